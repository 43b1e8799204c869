#pragma once
// New Game without the wait: the next Lettrix letter sets of a language are drawn ahead, on a
// worker thread with a database connection of its own, while the current game is played. The
// worker spells with the speller's one handle, one call per step of a SpellGate: the game's
// own checks wait at the speller's guard for the step under way, so the handle never answers
// two threads at once and no second copy of the dictionary is loaded for the worker. The sets are those of the letter search (LettrixLetters) on the
// prefetch's own random generator, in the order it would draw them: the worker runs the very
// same search, one set after the other.
//
// Hunspell refuses a compound once the whole process has used 1/20 s of processor time in
// its check (SpellDoubt.h), so two threads spelling at once can turn each other's "yes" into
// "no". Therefore:
//  - the worker keeps every "no" that took that long as doubtful; when a set is taken, its
//    doubtful words are asked again on the taking thread with the worker standing still, and
//    when one of them turns out a word, the set is searched again there from the same random
//    state, so the result is always what a lone thread gives;
//  - the GUI thread's own checks (the player's words) run through the speller's guard: the
//    worker stands still meanwhile and a doubtful "no" is asked again.
//
// The verdicts are kept from one search to the next while the prefetch lives (one language),
// up to a capacity past which they are forgotten between searches, so that a long session
// holds no more than a short one; the answer list last handed out is kept too, so one click
// never builds the same list twice.

#include "game/LettrixLetters.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/SpellDoubt.h"
#include "wordstore/SpellGate.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class THunspell;

// One letter set as the search leaves it.
struct PreparedLetters {
    bool found = false;
    bool stop = false;
    QString letters;
    QStringList answers;        // the answer list of letters, sorted
    QStringList heptagrams;     // the Heptagrams of that answer list
    QStringList triedHeptagrams; // the Heptagrams of every set the search tried
    QSet<QString> doubtful;     // words whose doubtful "no" the set rests on
    RandomSource before;        // the generator as the search found it
};

class LetterPrefetch {
public:
    struct Source {
        QString databaseFile;
        QString wordsTable;
        bool german = false;
        WordList banned{true};
    };
    // A plain speller call, true when the word is taken.
    using SpellCall = std::function<bool(const QString &word)>;

    // db is the taking thread's connection, used on that thread only.
    // The program's case: the worker asks the speller's handle in its steps, and the
    // speller's own checks go through the guard until the prefetch ends. The speller must
    // outlive the prefetch and keep its dictionary while it lives.
    // verdictCapacity bounds the speller's verdicts kept between searches (LetterVerdicts).
    LetterPrefetch(Source source, Database &db, THunspell &speller, std::uint32_t seed, int ahead = 2,
                   int verdictCapacity = LetterVerdicts::DefaultCapacity);
    // The general case, for tests: openWorker runs on the worker and gives its speller (empty
    // when none can be had); askAlone answers surely for the taking thread; clock is the
    // process clock that the worker's doubts are judged by.
    LetterPrefetch(Source source, Database &db, const THunspell &speller, std::function<SpellCall()> openWorker,
                   SpellCall askAlone, SpellDoubt::ProcessClock clock, std::uint32_t seed, int ahead = 2,
                   int verdictCapacity = LetterVerdicts::DefaultCapacity);
    // Stops the worker at its next step and waits for it to free its handle and connection.
    ~LetterPrefetch();
    LetterPrefetch(const LetterPrefetch &) = delete;
    LetterPrefetch &operator=(const LetterPrefetch &) = delete;

    const QString &WordsTable() const { return source_.wordsTable; }

    // The next set of the series: waits for the worker when it has none ready yet, settles
    // the set's doubtful verdicts and lets the worker draw the next one. While it waits,
    // whileWaiting (when given) is called on the taking thread every WaitStep.
    PreparedLetters Take(const std::function<void()> &whileWaiting = {});
    static constexpr std::chrono::milliseconds WaitStep {20};
    // The next set when the worker has one ready, settled as Take settles it; none otherwise.
    std::optional<PreparedLetters> TakeIfReady();
    // How many sets wait ready.
    int ReadyCount();
    // A set drawn earlier (LettersAhead) becomes the one handed out: ListFor gives its lists.
    void Adopt(const PreparedLetters &set);

    // The answer list of the letters (sorted) and its Heptagrams, built on the calling thread
    // unless they are the last ones handed out.
    void ListFor(const QString &letters, WordList &answers, WordList &heptagrams);

    // The guard's rule: the work runs with the worker standing still, and a doubtful "no" is
    // asked again (SpellDoubt::AskUntilSure).
    static bool AskAlone(SpellGate &gate, const std::function<bool()> &ask, const SpellDoubt::ProcessClock &clock);

    // How many sets the worker searched, and how many the taking thread searched again.
    int WorkerSearches() const { return workerSearches_.load(); }
    int SearchedAgain() const { return searchedAgain_; }
    // How many of the speller's verdicts are kept; at most the capacity between searches.
    int VerdictCount() const { return verdicts_.Size(); }

private:
    void Worker();
    PreparedLetters TakeReady(std::unique_lock<std::mutex> &lock);
    using Ask = std::function<LetterVerdicts::Verdict(const QString &word)>;
    PreparedLetters Search(Database &db, RandomSource &random, const Ask &ask, bool worker);
    void Remember(const PreparedLetters &set);

    Source source_;
    Database &db_;
    const THunspell &speller_;
    THunspell *guarded_ = nullptr;
    std::function<SpellCall()> openWorker_;
    SpellCall askAlone_;
    SpellDoubt::ProcessClock clock_;
    const int ahead_;
    LetterVerdicts verdicts_;
    SpellGate gate_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedLetters> ready_;
    RandomSource random_;  // where the worker's next search starts
    quint64 generation_ = 0;
    bool failed_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> workerSearches_{0};
    int searchedAgain_ = 0;

    // The list last handed out.
    QString listed_;
    QStringList listedAnswers_;
    QStringList listedHeptagrams_;

    std::thread worker_;
};
