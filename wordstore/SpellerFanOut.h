#pragma once
// The speller calls of a dictionary import, spread over worker threads. Each call is
// independent of every other, so the answers are the same in any order; each worker spells
// with a Hunspell handle of its own on the same dictionary (a handle answers one caller at a
// time), and the answers land by entry, so the caller reads them in file order.

#include "wordstore/DictionaryEntries.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class THunspell;

namespace ImportForms {

// The endings the import tries, in the order it tries them, and the bit each sets in an
// entry's answer. Outside German the first five are tried for every entry; then an entry
// that ends in "s" tries "es", and "s" is tried unless "es" was taken.
inline constexpr std::array<const char *, 7> Suffixes = {"n", "en", "e", "r", "er", "es", "s"};
inline constexpr int Es = 5;
inline constexpr int S = 6;

// The speller calls for one entry (its UTF-8 bytes), in order; returns the bits of the
// endings the speller took. spell(form, word) is asked about entry + Suffixes[form].
template <typename SpellFunction>
unsigned char SpellForms(std::string &buffer, const QByteArray &entry, bool german, SpellFunction &&spell)
{
    unsigned char accepted = 0;
    const auto tryForm = [&](int form) {
        buffer.assign(entry.constData(), std::size_t(entry.size()));
        buffer.append(Suffixes[std::size_t(form)]);
        const bool taken = spell(form, static_cast<const std::string &>(buffer));
        if (taken)
            accepted |= static_cast<unsigned char>(1u << form);
        return taken;
    };
    if (!german)
        for (int form = 0; form < Es; ++form)
            tryForm(form);
    if (!(entry.endsWith('s') && tryForm(Es)))
        tryForm(S);
    return accepted;
}

} // namespace ImportForms

class SpellerFanOut {
public:
    // Starts threads - 1 workers at once, so their handles open while the caller is still
    // reading the file; the calling thread is the last speller. threads 1 runs every call on
    // the calling thread with the speller itself.
    SpellerFanOut(const THunspell &speller, int threads);
    // Stops the workers and waits for them to free their handles.
    ~SpellerFanOut();
    SpellerFanOut(const SpellerFanOut &) = delete;
    SpellerFanOut &operator=(const SpellerFanOut &) = delete;

    // Spells every entry's forms and returns once every entry has its answer (the workers
    // may still be freeing their handles). Rethrows a failure of a worker. Called once: the
    // workers end when the entries run out.
    void Spell(const std::vector<DictionaryEntry> &entries, bool german);

    // Per entry, the bits of the endings taken (ImportForms).
    const std::vector<unsigned char> &Accepted() const { return accepted_; }
    qint64 Calls() const { return calls_.load(); }
    int Threads() const { return int(workers_.size()) + 1; }

private:
    template <typename SpellWord>
    void Work(SpellWord &&spellWord);
    void Worker();

    const THunspell &speller_;
    const std::vector<DictionaryEntry> *entries_ = nullptr;
    bool german_ = false;
    std::vector<unsigned char> accepted_;
    std::atomic<std::size_t> next_ {0};
    std::atomic<qint64> calls_ {0};
    std::atomic<bool> stop_ {false};

    std::mutex mutex_;
    std::condition_variable changed_;
    bool published_ = false;
    std::size_t finished_ = 0;
    std::exception_ptr failure_;

    std::vector<std::thread> workers_;
};

// The number of spelling threads an import uses when the caller leaves it open: one per
// processor for a real dictionary, the calling thread alone for a small file, where opening
// more handles would cost more than it saves.
int SpellerThreadsFor(qsizetype fileSize);
