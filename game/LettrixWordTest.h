#pragma once
// The road of a submitted Lettrix word: the candidate of each test pass, the tests in their
// fixed order, the message of a refusal, and the bookkeeping of an accepted word.

#include <QString>

class MessageTexts;
class THunspell;
class WordList;

class LettrixWordTest {
public:
    enum class Verdict { TooShort, NoCentre, AlreadyFound, IllegalLetters, Accepted, Banned, NotAccepted };

    struct Lists {
        WordList &foundWords;
        WordList &answerWords;
        WordList &heptagramWords;
        const WordList &bannedWords;
    };

    LettrixWordTest(const QString &letters, Lists lists, const THunspell &speller)
        : letters_(letters), lists_(lists), speller_(speller)
    {
    }

    // German words get two passes; every other language one.
    static int PassCount(bool isGerman) { return isGerman ? 2 : 1; }
    // The word a pass tests: lower case in one-pass languages; in German as typed (pass 0),
    // then with the case of its first letter toggled (pass 1).
    static QString Candidate(const QString &typed, bool isGerman, int pass);
    // Whether a pass shows its messages: all but German pass 0.
    static bool PassShowsMessages(bool isGerman, int pass) { return !isGerman || pass == 1; }

    // Every character of the word is one of the letters (case counts); an empty word passes.
    static bool LettersAllowed(const QString &word, const QString &letters);

    // The tests in order; the first that fails gives the verdict. The found-word test runs in
    // pass 0 only. bannedHit tells whether the speller test hit the banned list.
    Verdict Test(const QString &word, int pass, bool &bannedHit) const;

    // The message line of a refusal; empty for an accepted word.
    QString Message(Verdict verdict, const MessageTexts &texts) const;

    // What a submission came to: the verdict of its last pass, the message the player sees
    // (none from a silent pass), and the word as recorded when it was accepted.
    struct Outcome {
        Verdict verdict = Verdict::TooShort;
        int passes = 0;
        QString message;
        bool bannedHit = false;
        QString recorded;
        bool heptagram = false;
    };
    // Runs the passes of a typed word. German tests the word as typed without messages, then,
    // unless that was accepted, with the case of its first letter toggled.
    Outcome Submit(const QString &typed, bool isGerman, const MessageTexts &texts);

    // Records an accepted word in the found words (and in the answers when they lack it);
    // a Heptagram is recorded in capitals. Returns the word as recorded.
    QString AcceptWord(const QString &word);
    // Whether the word is one of the Heptagrams.
    bool IsHeptagram(const QString &word) const;

private:
    void RecordWord(const QString &word);

    QString letters_;
    Lists lists_;
    const THunspell &speller_;
};
