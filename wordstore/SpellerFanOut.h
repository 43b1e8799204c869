#pragma once
// The speller calls of a dictionary import, spread over worker threads. Each call is
// independent of every other, so the answers are the same in any order; each worker spells
// with a Hunspell handle of its own on the same dictionary (a handle answers one caller at a
// time), and the answers land by entry, so the caller reads them in file order.
//
// One thing is not independent: Hunspell gives up on a compound word after 1/20 s of the
// *process's* processor time (std::clock()), so with eight threads spelling, a long Danish
// compound is refused although it is a word, and a lone thread can lose a slow one too. A
// "no" during which the process clock came close to that limit is doubtful (SpellDoubt.h):
// once every worker is idle, the calling thread asks it again, alone, until the answer can
// be believed, so the answers are those of a single thread that never met the limit.

#include "wordstore/DictionaryEntries.h"
#include "wordstore/ImportSpeller.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    // Up to threads - 1 workers help the calling thread; they start at once, so their
    // handles open while the caller is still reading the file. On demand, only the first
    // starts at once and each further one only while the caller finds itself waiting for
    // answers, so a dictionary whose words are quick to spell does not pay for handles (and
    // processors) that its database writer cannot use. threads 1 runs every call on the
    // calling thread with the speller itself.
    SpellerFanOut(const ImportSpeller &speller, int threads, bool onDemand);
    // Stops the workers and waits for them to free their handles.
    ~SpellerFanOut();
    SpellerFanOut(const SpellerFanOut &) = delete;
    SpellerFanOut &operator=(const SpellerFanOut &) = delete;

    // Hands the entries to the workers; they start spelling at once. Called once: the
    // workers end when the entries run out. The entries must outlive the fan-out. After a
    // block of entries has its answers, the thread that spelled it calls prepare(first, last)
    // for it, so work on the answers that needs no database is spread too; prepare must
    // touch nothing but what belongs to those entries.
    using BlockFunction = std::function<void(std::size_t first, std::size_t last)>;
    void Start(const std::vector<DictionaryEntry> &entries, bool german, BlockFunction prepare = {});

    // Calls consume(index) for every entry on the calling thread, as soon as it has its
    // answers: in file order, except that an entry whose answers are asked again comes
    // after the others. While the next block is still being spelled the calling thread
    // spells blocks of its own instead of waiting. Returns when every entry was consumed;
    // the workers then free their handles. Rethrows a failure of a worker. progress, when
    // given, is called on the calling thread after each block it consumed or spelled, after
    // each entry asked again, and every ProgressWait while it waits for the workers.
    void ConsumeInOrder(const std::function<void(std::size_t index)> &consume,
                        const std::function<void()> &progress = {});
    static constexpr std::chrono::milliseconds ProgressWait {20};

    // Per entry, the bits of the endings taken (ImportForms); complete once ConsumeInOrder
    // has returned.
    const std::vector<unsigned char> &Accepted() const { return accepted_; }
    // The speller calls whose answers were kept, as many as one thread makes.
    qint64 Calls() const { return calls_.load(); }
    // Speller calls made again on the calling thread.
    int AskedAgain() const { return askedAgain_; }
    // Words whose "no" was still doubtful after SpellDoubt::MaxTries askings; each is logged.
    int StillDoubtful() const { return stillDoubtful_; }
    // The threads that spelled: the calling thread and the workers that opened a handle.
    int Threads() const;

private:
    template <typename SpellWord>
    bool SpellNextBlock(std::string &buffer, SpellWord &&spellWord);
    // Waits under lock until ready() holds, calling progress (unlocked) every ProgressWait.
    template <typename Ready>
    void WaitFor(std::unique_lock<std::mutex> &lock, Ready &&ready, const std::function<void()> &progress);
    void StartWorker();
    void Worker();
    void Release();

    const ImportSpeller &speller_;
    const int maxWorkers_;
    const bool onDemand_;
    const std::vector<DictionaryEntry> *entries_ = nullptr;
    bool german_ = false;
    BlockFunction prepare_;
    std::vector<unsigned char> accepted_;
    std::vector<unsigned char> entryCalls_;
    // Per entry, the forms whose "no" may be the clock limit's (see above).
    std::vector<unsigned char> doubtful_;
    int askedAgain_ = 0;
    int stillDoubtful_ = 0;
    std::size_t blocks_ = 0;
    std::unique_ptr<std::atomic<bool>[]> blockDone_;
    std::atomic<std::size_t> nextBlock_ {0};
    std::atomic<qint64> calls_ {0};
    std::atomic<bool> stop_ {false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool released_ = false;
    int opening_ = 0;             // workers opening their handle
    std::size_t idleWorkers_ = 0; // done spelling, or without a handle
    int spellingWorkers_ = 0;     // workers that opened a handle
    std::exception_ptr failure_;

    std::vector<std::thread> workers_;
};

// The number of spelling threads an import uses when the caller leaves it open: one per
// processor for a real dictionary, the calling thread alone for a small file, where opening
// more handles would cost more than it saves.
int SpellerThreadsFor(qsizetype fileSize);
