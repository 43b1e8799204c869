#pragma once
// The Lettrix letter set and its answer list: drawing seven letters from a seven-letter word
// of the word table so that the set has neither too few nor too many answers, and building
// the list of words (with their inflected forms) that can be spelled from the set.

#include <QHash>
#include <QString>

class Database;
class RandomSource;
class THunspell;
class WordList;

struct LetterSetContext {
    Database &db;
    QString wordsTable;
    const THunspell &speller;
    const WordList &bannedWords;
    WordList &answerWords;
    WordList &heptagramWords;
    RandomSource &random;
    bool isGerman = false;
};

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

    explicit LettrixLetters(LetterSetContext context) : c_(std::move(context)) {}

    // The letter at the 1-based position followed by the other letters in their order.
    static QString CentreFirst(const QString &letters, int position);
    // Whether the letters can be played in a language: seven different letters, each of the
    // language's alphabet (its lower-case letters; a German noun's capital counts as its letter).
    static bool IsLetterSetOf(const QString &letters, const QString &alphabet);
    // The different characters of a word in the order they first appear.
    static QString DistinctLetters(const QString &word);

    // Fills the answer list (sorted, exact duplicates removed) for the letters, centre first;
    // Heptagrams go into the answer list upper-cased and into the Heptagram list as spelled.
    void NewListHeptagrams(const QString &letters);

    // One series of up to 20 attempts; true when a set with an accepted answer list is in
    // letters. stopSearch is set when the table gave no word to draw from.
    bool PickLetters(QString &letters, bool &stopSearch);

    // Series after series until a set is accepted, the search is stopped or MaxSeries
    // series have failed; true when letters holds an accepted set.
    bool SearchLetters(QString &letters, bool &stopSearch, int maxSeries = MaxSeries);

    // How many times NewListHeptagrams ran; the benchmark reads it.
    int BuildCount() const { return builds_; }

private:
    void AddAnswer(const QString &word);
    bool IsGood(const QString &word) const;

    LetterSetContext c_;
    int builds_ = 0;
    // The speller's verdicts so far: the tries of one search build lists for the same seven
    // letters with other centres, and ask about the same words again and again.
    mutable QHash<QString, bool> verdicts_;
};
