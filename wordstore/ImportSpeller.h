#pragma once
// What the dictionary import asks of a speller: answers on the calling thread, one more
// speller per worker thread, and the process clock that the speller's compound time limit
// reads (SpellDoubt.h). The program imports with Hunspell; the tests put spellers and clocks
// of their own in its place to drive the doubt and re-asking rules exactly.

#include <ctime>
#include <memory>

class THunspell;

// A speller for one thread at a time.
class WordSpeller {
public:
    virtual ~WordSpeller() = default;
    virtual bool Spell(const char *utf8Word) = 0;
};

class ImportSpeller {
public:
    virtual ~ImportSpeller() = default;
    // Whether a dictionary is open; without one every answer is "no" and no worker helps.
    virtual bool Ready() const = 0;
    // The calling thread's answer.
    virtual bool Spell(const char *utf8Word) const = 0;
    // A speller of its own for a worker thread; null when none can be had. May be called
    // from any thread while this object lives.
    virtual std::unique_ptr<WordSpeller> OpenHandle() const = 0;
    // The clock the speller's time limit reads; thread-safe.
    virtual std::clock_t ProcessClock() const = 0;
};

// Hunspell as the import's speller, with std::clock() as its clock.
class HunspellImportSpeller final : public ImportSpeller {
public:
    explicit HunspellImportSpeller(const THunspell &speller) : speller_(speller) {}

    bool Ready() const override;
    bool Spell(const char *utf8Word) const override;
    std::unique_ptr<WordSpeller> OpenHandle() const override;
    std::clock_t ProcessClock() const override { return std::clock(); }

private:
    const THunspell &speller_;
};
