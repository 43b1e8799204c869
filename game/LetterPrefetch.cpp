/*
 * Runs the Lettrix letter search ahead on a worker thread and hands the finished sets to the
 * taking thread. The worker loops under mutex_: while fewer than ahead_ sets wait, it copies
 * random_ and generation_, searches with the mutex released, and queues the set only if
 * generation_ is unchanged. TakeReady pops a set and asks its doubtful words again alone. When one
 * of them turns out to be a word, it drops the queue and searches again from the set's starting
 * random state, moving generation_ on so that the worker's stale sets are discarded. The lists
 * last handed out are remembered so that ListFor can reuse them. The destructor stops and joins
 * the worker before it clears the speller's guard.
 */
#include "game/LetterPrefetch.h"

#include "platform/Database.h"
#include "wordstore/Hunspell.h"

#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcPrefetch, "quillmoor.prefetch")

namespace {

// Clears first, so the list holds exactly the given words, which are added with sorting off and
// then marked sorted.
void Fill(WordList &list, const QStringList &words)
{
    list.Clear();
    list.SetSorted(false);
    for (const QString &w : words)
        list.Add(w);
    list.SetSorted(true);
}

} // namespace

bool LetterPrefetch::AskAlone(SpellGate &gate, const std::function<bool()> &ask, const SpellDoubt::ProcessClock &clock)
{
    // gate.Alone holds the worker still while AskUntilSure repeats the check for as long as the
    // verdict stays doubtful; only the taken flag goes back to the speller.
    return gate.Alone([&] { return SpellDoubt::AskUntilSure(ask, clock).taken; });
}

LetterPrefetch::LetterPrefetch(Source source, Database &db, THunspell &speller, std::uint32_t seed, int ahead,
                               int verdictCapacity)
    : LetterPrefetch(
          std::move(source), db, speller,
          // The worker asks the speller's own handle: each of its calls is a step of the gate,
          // and every other check of the speller waits at the guard for the step to end, so the
          // handle never has two callers. A second handle would hold a second copy of the
          // dictionary (8 to 17 MB) for a worker that sleeps most of the time.
          [&speller]() -> SpellCall {
              // Without a loaded dictionary the worker gets an empty call, which Worker turns into
              // an error and failed_.
              if (!speller.Ready())
                  return {};
              return [&speller](const QString &word) { return speller.SpellUnguarded(word.toUtf8().constData()); };
          },
          [&speller](const QString &word) { return speller.Spell(word); }, SpellDoubt::SystemProcessClock, seed, ahead,
          verdictCapacity)
{
    // The guard captures this, so guarded_ remembers the speller and the destructor can take the
    // guard off again.
    guarded_ = &speller;
    speller.SetGuard([this](const std::function<bool()> &ask) { return AskAlone(gate_, ask, clock_); });
}

LetterPrefetch::LetterPrefetch(Source source, Database &db, const THunspell &speller,
                               std::function<SpellCall()> openWorker, SpellCall askAlone,
                               SpellDoubt::ProcessClock clock, std::uint32_t seed, int ahead, int verdictCapacity)
    : source_(std::move(source)), db_(db), speller_(speller), openWorker_(std::move(openWorker)),
      askAlone_(std::move(askAlone)), clock_(std::move(clock)), ahead_(std::max(1, ahead)), verdicts_(verdictCapacity)
{
    random_.Seed(seed);
    worker_ = std::thread([this] { Worker(); });
}

LetterPrefetch::~LetterPrefetch()
{
    {
        // stopping_ is set under the mutex so that a worker about to wait cannot miss the notify;
        // a worker inside a search sees it at its next step through context.cancel.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (worker_.joinable())
        worker_.join();
    // The guard is cleared only after the join, so no worker step is running when the speller's
    // checks stop going through the gate.
    if (guarded_)
        guarded_->SetGuard({});
}

PreparedLetters LetterPrefetch::Search(Database &db, RandomSource &random, const Ask &ask, bool worker)
{
    PreparedLetters set;
    // before keeps the generator as the search found it, so TakeReady can repeat the same search
    // from it.
    set.before = random;
    WordList answers(false), heptagrams(true);
    LetterSetContext context{db, source_.wordsTable, speller_, source_.banned, answers, heptagrams, random, source_.german};
    context.verdicts = &verdicts_;
    context.ask = ask;
    // Only the worker's search goes through the gate and can be cancelled; askedAlone false makes
    // it keep doubtful verdicts instead of settling them.
    if (worker) {
        context.gate = &gate_;
        context.askedAlone = false;
        context.cancel = &stopping_;
    }
    LettrixLetters search(context);
    set.found = search.SearchLetters(set.letters, set.stop);
    set.triedHeptagrams = heptagrams.Items();
    set.doubtful = search.DoubtfulWords();
    // The list of the set left behind, with the Heptagrams of that set alone; every verdict
    // it needs is kept already, so this costs one query.
    heptagrams.Clear();
    LettrixLetters last(context);
    last.NewListHeptagrams(set.letters);
    set.answers = answers.Items();
    set.heptagrams = heptagrams.Items();
    // Both the doubts of the sets tried and those of the final list are kept, since every one of
    // them may have steered which set was chosen.
    set.doubtful.unite(last.DoubtfulWords());
    // Between searches; a list built meanwhile on the other thread asks again what it misses.
    verdicts_.Trim();
    return set;
}

void LetterPrefetch::Worker()
{
    try {
        // The handle is opened on the worker thread itself; a missing one ends the loop, and
        // failed_ is set below.
        const SpellCall spell = openWorker_();
        if (!spell)
            throw std::runtime_error("no speller handle for the letter search");
        const Ask ask = [this, &spell](const QString &word) {
            // A "no" is marked doubtful by IsDoubtful from the process clock read before and after
            // the call.
            const std::clock_t before = clock_();
            const bool taken = spell(word);
            return LetterVerdicts::Verdict{taken, SpellDoubt::IsDoubtful(taken, before, clock_())};
        };
        // A connection of the worker's own, since db_ belongs to the taking thread.
        Database db(source_.databaseFile);
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            // Sleeps while ahead_ sets wait; TakeReady's notify after it removes a set wakes the
            // worker again.
            if (int(ready_.size()) >= ahead_) {
                changed_.wait(lock);
                continue;
            }
            // Copies are taken under the lock: the search runs unlocked on the copy, and random_
            // moves on only when the set is kept.
            RandomSource random = random_;
            const quint64 generation = generation_;
            lock.unlock();
            PreparedLetters set = Search(db, random, ask, true);
            ++workerSearches_;
            lock.lock();
            // If a re-search in TakeReady moved generation_ meanwhile (read 3, now 5), this set
            // started from a stale state, so it is dropped and the loop draws again from the new
            // random_.
            if (generation != generation_)
                continue;
            random_ = random;
            ready_.push_back(std::move(set));
            changed_.notify_all();
        }
    } catch (const SearchCancelled &) {
    } catch (const std::exception &error) {
        qCWarning(lcPrefetch).noquote() << QStringLiteral("The letter search ahead stopped: ") + QString::fromLocal8Bit(error.what());
    }
    // However the loop ends, failed_ wakes any Take that is waiting; with an empty queue,
    // TakeReady then searches on the taking thread.
    const std::lock_guard<std::mutex> lock(mutex_);
    failed_ = true;
    changed_.notify_all();
}

PreparedLetters LetterPrefetch::Take(const std::function<void()> &whileWaiting)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto ready = [this] { return !ready_.empty() || failed_; };
    if (!whileWaiting)
        changed_.wait(lock, ready);
    // Without a callback, the wait above has already returned with the predicate true, so this
    // loop ends at once.
    while (!changed_.wait_for(lock, WaitStep, ready)) {
        lock.unlock();
        whileWaiting();
        lock.lock();
    }
    return TakeReady(lock);
}

std::optional<PreparedLetters> LetterPrefetch::TakeIfReady()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (ready_.empty())
        return std::nullopt;
    return TakeReady(lock);
}

int LetterPrefetch::ReadyCount()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(ready_.size());
}

void LetterPrefetch::Adopt(const PreparedLetters &set)
{
    Remember(set);
}

PreparedLetters LetterPrefetch::TakeReady(std::unique_lock<std::mutex> &lock)
{
    const Ask alone = [this](const QString &word) { return LetterVerdicts::Verdict{askAlone_(word), false}; };
    PreparedLetters set;
    // An empty queue (the worker failed) means the set is searched here, starting from random_.
    bool again = ready_.empty();
    RandomSource start = random_;
    if (!again) {
        set = std::move(ready_.front());
        ready_.pop_front();
        // The mutex is released for the slow checks, so the worker can keep queuing sets in the
        // meantime.
        lock.unlock();
        // A doubtful "no" that a lone check turns into a word may change the whole search.
        for (const QString &word : std::as_const(set.doubtful)) {
            std::optional<LetterVerdicts::Verdict> verdict = verdicts_.Find(word);
            // A sure verdict kept from earlier is reused; a missing or doubtful one is asked alone
            // and stored over the doubt.
            if (!verdict || verdict->doubtful) {
                verdict = alone(word);
                verdicts_.Store(word, *verdict);
            }
            again = again || verdict->taken;
        }
        verdicts_.Trim();
        // A re-search starts from the state this set was drawn from, so it repeats exactly the
        // draws a lone thread would make.
        start = set.before;
        lock.lock();
    }
    if (again) {
        // The worker's sets after this one started from a state that no longer holds.
        ready_.clear();
        // Moved before unlocking so that the worker's search under way is dropped, and moved again
        // below so that a search the worker starts from the old random_ during this one is dropped
        // too (4 to 5, then 6).
        ++generation_;
        lock.unlock();
        RandomSource random = start;
        set = Search(db_, random, alone, false);
        ++searchedAgain_;
        lock.lock();
        // The worker carries on from where this re-search left the generator.
        random_ = random;
        ++generation_;
    }
    changed_.notify_all();
    lock.unlock();
    // Remembered so that ListFor for these letters returns the lists without building them again.
    Remember(set);
    return set;
}

void LetterPrefetch::Remember(const PreparedLetters &set)
{
    listed_ = set.letters;
    listedAnswers_ = set.answers;
    listedHeptagrams_ = set.heptagrams;
}

void LetterPrefetch::ListFor(const QString &letters, WordList &answers, WordList &heptagrams)
{
    // The list is built anew when the letters differ from the last ones handed out, or when
    // nothing has been handed out yet.
    if (letters != listed_ || listed_.isEmpty()) {
        WordList built(false), found(true);
        // NewListHeptagrams draws nothing, so a default generator is enough.
        RandomSource unused;
        LetterSetContext context{db_, source_.wordsTable, speller_, source_.banned, built, found, unused, source_.german};
        context.verdicts = &verdicts_;
        // Asked directly on this thread, with no gate and no doubt recorded.
        context.ask = [this](const QString &word) { return LetterVerdicts::Verdict{askAlone_(word), false}; };
        LettrixLetters(context).NewListHeptagrams(letters);
        verdicts_.Trim();
        listed_ = letters;
        listedAnswers_ = built.Items();
        listedHeptagrams_ = found.Items();
    }
    Fill(answers, listedAnswers_);
    // The Heptagrams are added to whatever the caller's list holds, while Fill replaces the
    // answers.
    for (const QString &w : std::as_const(listedHeptagrams_))
        heptagrams.Add(w);
}
