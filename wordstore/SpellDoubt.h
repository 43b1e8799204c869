#pragma once
// Hunspell gives up on a compound word once its check has used 1/20 s of *process* processor
// time, read with std::clock(): every thread of the process counts, and a refused compound
// looks like any other "no". A "no" is therefore only believed when the process clock moved
// clearly less than that limit during the call; otherwise it is doubtful and the word is asked
// again, alone, until the answer is "yes" or a "no" that came in under the limit.

#include <ctime>
#include <functional>

namespace SpellDoubt {

// Hunspell's limit for one compound check, in ticks of std::clock().
inline constexpr std::clock_t Limit = CLOCKS_PER_SEC / 20;
// A "no" whose call moved the process clock this far may be the limit's, not the word's.
// The speller starts its own reading after ours, so it never sees more than we do; the margin
// covers the clock's granularity.
inline constexpr std::clock_t DoubtAfter = Limit * 9 / 10;
// How often a doubtful word is asked before its "no" is taken as it stands.
inline constexpr int MaxTries = 8;

// The clock the speller's limit reads. Tests put a clock of their own in its place.
using ProcessClock = std::function<std::clock_t()>;
inline std::clock_t SystemProcessClock()
{
    return std::clock();
}

inline bool IsDoubtful(bool taken, std::clock_t before, std::clock_t after)
{
    return !taken && after - before >= DoubtAfter;
}

struct Verdict {
    bool taken = false;
    bool doubtful = false; // still doubtful after MaxTries askings
    int tries = 0;
};

// Asks until the answer can be believed, at most MaxTries times. The caller makes sure no
// other thread of the process is spelling meanwhile, or the clock is not its own.
template <typename Spell>
Verdict AskUntilSure(Spell &&spell, const ProcessClock &clock, int maxTries = MaxTries)
{
    Verdict verdict;
    do {
        const std::clock_t before = clock();
        verdict.taken = spell();
        verdict.doubtful = IsDoubtful(verdict.taken, before, clock());
        ++verdict.tries;
    } while (verdict.doubtful && verdict.tries < maxTries);
    return verdict;
}

} // namespace SpellDoubt
