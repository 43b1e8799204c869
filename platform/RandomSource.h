#pragma once
// The one random generator of a run: seeded once, then every random choice of the games
// draws from it. Owned by the program state, never global.

#include <cstdint>
#include <random>

class RandomSource {
public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // A whole number from 0 to n - 1, uniformly; 0 when n is 0 or less.
    int Below(int n);

private:
    std::mt19937 engine_{5489u};
};
