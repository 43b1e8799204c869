#pragma once
// The Lettrix letter set and its answer list: drawing seven letters from a seven-letter word
// of the word table so that the set has neither too few nor too many answers, and building
// the list of words (with their inflected forms) that can be spelled from the set.

#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Database;
class RandomSource;
class SpellGate;
class THunspell;
class WordList;

// The speller's verdicts on the words of one language, shared by the threads that build answer
// lists. A "no" that may be Hunspell's compound time limit rather than the word's (SpellDoubt.h)
// is kept as doubtful until a lone check settles it.
//
// They only save speller calls: a verdict that is not found is asked again, and a doubtful one
// is kept doubtful wherever it came from, so forgetting them never changes a list. A search
// ahead keeps them from one search to the next, where they grow with every set drawn (by tens
// of KB a Danish game); past the capacity they are all forgotten between searches.
class LetterVerdicts {
public:
    struct Verdict {
        bool taken = false;
        bool doubtful = false;
    };
    // A search keeps all its own verdicts whatever the capacity (they go only between
    // searches); this many, more than the longest Danish search asks about (some 7,000),
    // keeps a good share for the sets after it, at about 130 bytes a verdict: 1.3 MB.
    static constexpr int DefaultCapacity = 10000;

    explicit LetterVerdicts(int capacity = DefaultCapacity);

    std::optional<Verdict> Find(const QString &word) const;
    void Store(const QString &word, Verdict verdict);
    int Size() const;
    // Run between searches: when more verdicts than the capacity are kept, all go.
    void Trim();

private:
    const int capacity_;
    mutable std::mutex mutex_;
    QHash<QString, Verdict> verdicts_;
};

struct LetterSetContext {
    Database &db;
    QString wordsTable;
    const THunspell &speller;
    const WordList &bannedWords;
    WordList &answerWords;
    WordList &heptagramWords;
    RandomSource &random;
    bool isGerman = false;
    // Verdicts kept beyond one search; without them each search keeps its own.
    LetterVerdicts *verdicts = nullptr;
    // Asks the speller about a word in place of `speller` (a worker's own handle); its doubtful
    // "no"s are kept as doubtful. Without it the speller's answers are taken as sure.
    std::function<LetterVerdicts::Verdict(const QString &word)> ask = {};
    // Where a worker stands still for the GUI thread: each speller call and each query is one
    // step. Null on the GUI thread.
    SpellGate *gate = nullptr;
    // False for a worker: its doubtful verdicts are kept as doubtful. Where the speller is
    // asked alone, a doubtful verdict found in `verdicts` is asked again and settled.
    bool askedAlone = true;
    // Set by the owner of a worker to end its search at the next step (SearchCancelled).
    const std::atomic<bool> *cancel = nullptr;
};

// Thrown out of a worker's search when its cancel flag is set.
struct SearchCancelled {};

class LettrixLetters {
public:
    // An accepted set has this many answers, both ends included.
    static constexpr int MinAnswers = 25;
    static constexpr int MaxAnswers = 140;
    static constexpr int AttemptsPerSeries = 20;
    static constexpr int TriesPerAttempt = 5;
    // A table whose seven-letter words never give an accepted set would keep the search
    // going for ever; after this many series of attempts it gives up.
    static constexpr int MaxSeries = 5;

    explicit LettrixLetters(LetterSetContext context);

    // The letter at the 1-based position followed by the other letters in their order.
    static QString CentreFirst(const QString &letters, int position);
    // Whether the letters can make words at all: seven characters, each a letter and each
    // different from the others (a capital differs from its small letter). The settings file
    // keeps no other set, and the options window takes no other.
    static bool IsSevenDifferentLetters(const QString &letters);
    // Whether the letters can be played in a language: seven different letters, each of the
    // language's alphabet (its lower-case letters; a German noun's capital counts as its letter).
    static bool IsLetterSetOf(const QString &letters, const QString &alphabet);
    // The different characters of a word in the order they first appear.
    static QString DistinctLetters(const QString &word);

    // Fills the answer list (sorted) for the letters, centre first: the words of five letters
    // or more a player can enter, each once and as finding it records it (German words also
    // with the first letter in the other case, as the word test's second pass takes them).
    // Heptagrams go into the answer list upper-cased and into the Heptagram list as spelled.
    // Returns the number of answers, by which the letter draw judges a set.
    int NewListHeptagrams(const QString &letters);

    // One series of up to 20 attempts; true when a set with an accepted answer list is in
    // letters. stopSearch is set when the table gave no word to draw from.
    bool PickLetters(QString &letters, bool &stopSearch);

    // Series after series until a set is accepted, the search is stopped or MaxSeries
    // series have failed; true when letters holds an accepted set.
    bool SearchLetters(QString &letters, bool &stopSearch, int maxSeries = MaxSeries);

    // How many times NewListHeptagrams ran; the benchmark reads it.
    int BuildCount() const { return builds_; }
    // The words whose doubtful "no" this object's lists rest on.
    const QSet<QString> &DoubtfulWords() const { return doubtful_; }

private:
    void AddAnswer(const QString &word);
    // Of the answers that differ in letter case only, keeps the one finding the word records.
    void KeepOneSpelling();
    bool IsGood(const QString &word);
    template <typename Step>
    auto InStep(Step &&step);

    LetterSetContext c_;
    int builds_ = 0;
    // The tries of one search build lists for the same seven letters with other centres, and
    // ask about the same words again and again.
    std::unique_ptr<LetterVerdicts> own_;
    QSet<QString> doubtful_;
};
