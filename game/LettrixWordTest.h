#pragma once
// The road of a submitted Lettrix word: the candidate of each test pass, the tests in their
// fixed order, the message of a refusal, and the bookkeeping of an accepted word.

#include <QString>
#include <QStringList>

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

    // The found words read back from the settings file that the word tests' letter rules let
    // through: at least four letters, the centre letter, and only the seven letters, in the
    // case the passes test (outside German in lower case; in German as stored or with the
    // first letter in the other case), or, for a Heptagram kept in capitals, each letter the
    // capital of one of the seven. A Heptagram stored with "SS" for ß by earlier versions is
    // given its ß back. The rest (a hand-edited file) would only count toward the score.
    // Time linear in the number of entries.
    static QStringList KeptFoundWords(const QStringList &entries, const QString &letters, bool isGerman);

    // The tests in order; the first that fails gives the verdict. bannedHit tells whether the
    // speller test hit the banned list.
    Verdict Test(const QString &word, bool &bannedHit) const;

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
    // unless that was accepted, with the case of its first letter toggled; a word found before
    // ends the passes with its message in either case.
    Outcome Submit(const QString &typed, bool isGerman, const MessageTexts &texts);

    // The found words of a game resumed on an answer list built afresh join the answers that
    // lack them (a four-letter word, a word the list does not make), as finding them did, so
    // the game has the same total and answer count as before it was left.
    static void AnswerFoundWords(const WordList &foundWords, WordList &answerWords);

    // Records an accepted word in the found words (and in the answers when they lack it);
    // a Heptagram is recorded in its capitals (HeptagramCapitals). Returns the word as recorded.
    QString AcceptWord(const QString &word);
    // Whether the word is one of the Heptagrams.
    bool IsHeptagram(const QString &word) const;
    // The Heptagram a word spells: the word itself when it has seven letters, else the same
    // word in another case among the Heptagrams or the answers (German takes "abfahrt" as typed
    // before it tries "Abfahrt"; the answers know it still when a game is resumed); empty when
    // there is none. The found list, which ignores case, can hold only one of the two.
    QString HeptagramOf(const QString &word) const;

private:
    void RecordWord(const QString &word);

    QString letters_;
    Lists lists_;
    const THunspell &speller_;
};
