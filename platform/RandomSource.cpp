/*
 * Draws uniform whole numbers below a bound from the run's engine.
 */
#include "platform/RandomSource.h"

int RandomSource::Below(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
