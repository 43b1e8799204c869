#include "wordstore/SpellerFanOut.h"

#include "wordstore/Hunspell.h"

#include <algorithm>

namespace {

// Entries handed out at a time: small enough that the threads finish together, large
// enough that taking work costs nothing next to the speller calls.
constexpr std::size_t ChunkSize = 32;

// Below this a word file is a test or a toy; the real ones are hundreds of kilobytes.
constexpr qsizetype ParallelFileSize = 64 * 1024;

} // namespace

int SpellerThreadsFor(qsizetype fileSize)
{
    if (fileSize < ParallelFileSize)
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
}

SpellerFanOut::SpellerFanOut(const THunspell &speller, int threads) : speller_(speller)
{
    const int workers = speller.Ready() ? std::clamp(threads, 1, 64) - 1 : 0;
    try {
        for (int i = 0; i < workers; ++i)
            workers_.emplace_back([this] { Worker(); });
    } catch (...) {
        // No more threads to be had: the ones started carry on.
    }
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

template <typename SpellWord>
void SpellerFanOut::Work(SpellWord &&spellWord)
{
    const std::size_t total = entries_->size();
    std::string buffer;
    qint64 calls = 0;
    const auto spell = [&](int, const std::string &word) {
        ++calls;
        return spellWord(word.c_str());
    };
    while (!stop_) {
        const std::size_t start = next_.fetch_add(ChunkSize);
        if (start >= total)
            break;
        const std::size_t end = std::min(start + ChunkSize, total);
        try {
            for (std::size_t i = start; i < end; ++i)
                accepted_[i] = ImportForms::SpellForms(buffer, (*entries_)[i].word.toUtf8(), german_, spell);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
        }
        // The count goes with the answers, so the caller sees both once the last one lands.
        const std::lock_guard<std::mutex> lock(mutex_);
        calls_ += calls;
        calls = 0;
        finished_ += end - start;
        if (finished_ == total)
            changed_.notify_all();
    }
}

void SpellerFanOut::Worker()
{
    std::unique_ptr<HunspellHandle> handle = speller_.OpenHandle();
    if (!handle)
        return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return published_ || stop_; });
    }
    try {
        Work([&handle](const char *word) { return handle->Spell(word); });
    } catch (...) {
        // Work keeps its own failures; nothing else here can fail.
    }
}

void SpellerFanOut::Spell(const std::vector<DictionaryEntry> &entries, bool german)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_ = &entries;
        german_ = german;
        accepted_.assign(entries.size(), 0);
        next_ = 0;
        finished_ = 0;
        published_ = true;
    }
    changed_.notify_all();
    Work([this](const char *word) { return speller_.SpellUtf8(word); });
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return finished_ == entries_->size(); });
    if (failure_)
        std::rethrow_exception(failure_);
}
