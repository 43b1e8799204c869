#include "wordstore/SpellerFanOut.h"

#include "wordstore/Hunspell.h"
#include "wordstore/SpellDoubt.h"

#include <algorithm>

namespace {

// Entries handed out at a time: small enough that the threads finish together, large
// enough that taking work costs nothing next to the speller calls.
constexpr std::size_t BlockSize = 32;

// A worker costs the opening of a Hunspell handle, worth it only with this much work left.
constexpr std::size_t MinBlocksForWorker = 64;

// Below this a word file is a test or a toy; the real ones are hundreds of kilobytes.
constexpr qsizetype ParallelFileSize = 64 * 1024;

int Processors()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 1024u));
}

} // namespace

int SpellerThreadsFor(qsizetype fileSize)
{
    if (fileSize < ParallelFileSize)
        return 1;
    return std::min(Processors(), 64);
}

SpellerFanOut::SpellerFanOut(const ImportSpeller &speller, int threads, bool onDemand)
    : speller_(speller), maxWorkers_(speller.Ready() ? std::clamp(threads, 1, 64) - 1 : 0), onDemand_(onDemand)
{
    for (int i = 0; i < (onDemand_ ? std::min(maxWorkers_, 1) : maxWorkers_); ++i)
        StartWorker();
}

SpellerFanOut::~SpellerFanOut()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

int SpellerFanOut::Threads() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return spellingWorkers_ + 1;
}

// One worker at a time opens its handle: Hunspell makes them one after another anyway.
void SpellerFanOut::StartWorker()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if ((onDemand_ && opening_) || int(workers_.size()) >= maxWorkers_)
            return;
        ++opening_;
    }
    try {
        workers_.emplace_back([this] { Worker(); });
    } catch (...) {
        // No more threads to be had: the ones started carry on.
        const std::lock_guard<std::mutex> lock(mutex_);
        --opening_;
    }
}

void SpellerFanOut::Release()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

// Takes the next block nobody has taken and spells it; false when none is left.
template <typename SpellWord>
bool SpellerFanOut::SpellNextBlock(std::string &buffer, SpellWord &&spellWord)
{
    if (stop_ || nextBlock_.load() >= blocks_)
        return false;
    const std::size_t block = nextBlock_.fetch_add(1);
    if (block >= blocks_)
        return false;
    const std::size_t first = block * BlockSize;
    const std::size_t last = std::min(first + BlockSize, entries_->size());
    qint64 calls = 0;
    unsigned char entryCalls = 0;
    unsigned char doubtful = 0;
    const auto spell = [&](int form, const std::string &word) {
        ++entryCalls;
        const std::clock_t before = speller_.ProcessClock();
        const bool taken = spellWord(word.c_str());
        if (SpellDoubt::IsDoubtful(taken, before, speller_.ProcessClock()))
            doubtful |= static_cast<unsigned char>(1u << form);
        return taken;
    };
    try {
        for (std::size_t i = first; i < last; ++i) {
            entryCalls = 0;
            doubtful = 0;
            accepted_[i] = ImportForms::SpellForms(buffer, (*entries_)[i].word.toUtf8(), german_, spell);
            entryCalls_[i] = entryCalls;
            doubtful_[i] = doubtful;
            calls += entryCalls;
        }
        if (prepare_)
            prepare_(first, last);
    } catch (...) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_)
            failure_ = std::current_exception();
    }
    calls_ += calls;
    {
        // Under the lock, so a caller about to wait for this block cannot miss the news.
        const std::lock_guard<std::mutex> lock(mutex_);
        blockDone_[block].store(true);
    }
    changed_.notify_all();
    return true;
}

void SpellerFanOut::Worker()
{
    std::unique_ptr<WordSpeller> handle = speller_.OpenHandle();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        --opening_;
        if (handle)
            ++spellingWorkers_;
        else
            ++idleWorkers_;
    }
    changed_.notify_all();
    if (!handle)
        return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return started_ || stop_; });
    }
    std::string buffer;
    try {
        while (SpellNextBlock(buffer, [&handle](const char *word) { return handle->Spell(word); })) {
        }
    } catch (...) {
        // SpellNextBlock keeps its own failures; nothing else here can fail.
    }
    // Freeing a handle takes processor time too, so it waits until the calling thread has
    // asked its doubtful questions again.
    std::unique_lock<std::mutex> lock(mutex_);
    ++idleWorkers_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_ || stop_; });
    lock.unlock();
    handle.reset();
}

void SpellerFanOut::Start(const std::vector<DictionaryEntry> &entries, bool german, BlockFunction prepare)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_ = &entries;
        german_ = german;
        prepare_ = std::move(prepare);
        accepted_.assign(entries.size(), 0);
        entryCalls_.assign(entries.size(), 0);
        doubtful_.assign(entries.size(), 0);
        blocks_ = (entries.size() + BlockSize - 1) / BlockSize;
        blockDone_.reset(new std::atomic<bool>[blocks_]());
        nextBlock_ = 0;
        started_ = true;
    }
    changed_.notify_all();
}

template <typename Ready>
void SpellerFanOut::WaitFor(std::unique_lock<std::mutex> &lock, Ready &&ready, const std::function<void()> &progress)
{
    if (!progress) {
        changed_.wait(lock, ready);
        return;
    }
    while (!changed_.wait_for(lock, ProgressWait, ready)) {
        lock.unlock();
        progress();
        lock.lock();
    }
}

void SpellerFanOut::ConsumeInOrder(const std::function<void(std::size_t)> &consume,
                                   const std::function<void()> &progress)
{
    std::string buffer;
    const auto spellHere = [this](const char *word) { return speller_.Spell(word); };
    std::vector<std::size_t> doubtful;
    for (std::size_t block = 0; block < blocks_; ++block) {
        while (!blockDone_[block].load()) {
            // Waiting for answers: one more speller would have been of use.
            if (onDemand_ && nextBlock_.load() + MinBlocksForWorker < blocks_)
                StartWorker();
            if (SpellNextBlock(buffer, spellHere)) {
                if (progress)
                    progress();
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex_);
            WaitFor(lock, [this, block] { return blockDone_[block].load(); }, progress);
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (failure_)
                std::rethrow_exception(failure_);
        }
        const std::size_t first = block * BlockSize;
        const std::size_t last = std::min(first + BlockSize, entries_->size());
        for (std::size_t i = first; i < last; ++i) {
            if (doubtful_[i])
                doubtful.push_back(i);
            else
                consume(i);
        }
        if (progress)
            progress();
    }

    // Every block is done; once no worker is still opening its handle, the calling thread
    // is alone on the processors and asks again.
    if (!doubtful.empty()) {
        std::unique_lock<std::mutex> lock(mutex_);
        WaitFor(lock, [this] { return opening_ == 0 && idleWorkers_ == workers_.size(); }, progress);
    }
    const SpellDoubt::ProcessClock clock = [this] { return speller_.ProcessClock(); };
    for (std::size_t i : doubtful) {
        // Only the doubtful calls are made again; every other answer stands. A "yes" where
        // there was a "no" can only save a later call (the "s" after "es"), never add one.
        unsigned char entryCalls = 0;
        const unsigned char before = accepted_[i];
        const unsigned char again = doubtful_[i];
        accepted_[i] = ImportForms::SpellForms(buffer, (*entries_)[i].word.toUtf8(), german_,
                                               [&](int form, const std::string &word) {
                                                   ++entryCalls;
                                                   if (!(again & (1u << form)))
                                                       return (before & (1u << form)) != 0;
                                                   const SpellDoubt::Verdict verdict = SpellDoubt::AskUntilSure(
                                                       [&] { return speller_.Spell(word.c_str()); }, clock);
                                                   askedAgain_ += verdict.tries;
                                                   if (verdict.doubtful) {
                                                       ++stillDoubtful_;
                                                       qCWarning(lcSpeller).noquote()
                                                           << QStringLiteral("Refused after %1 tries, each at the time limit: %2")
                                                                  .arg(verdict.tries)
                                                                  .arg(QString::fromStdString(word));
                                                   }
                                                   return verdict.taken;
                                               });
        calls_ += qint64(entryCalls) - entryCalls_[i];
        entryCalls_[i] = entryCalls;
        if (prepare_)
            prepare_(i, i + 1);
        consume(i);
        if (progress)
            progress();
    }
    Release();
}
