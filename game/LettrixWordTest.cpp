#include "game/LettrixWordTest.h"

#include "game/qmconst.h"
#include "platform/CodePoints.h"
#include "platform/WordList.h"
#include "wordstore/WordTables.h"

#include <algorithm>
#include <vector>

QString LettrixWordTest::Candidate(const QString &typed, bool isGerman, int pass)
{
    if (!isGerman)
        return CodePoints::Lower(typed);
    if (pass == 0 || typed.isEmpty())
        return typed;
    const QString first = CodePoints::At(typed, 0);
    const QString toggled = first == CodePoints::Upper(first) ? CodePoints::Lower(first) : CodePoints::Upper(first);
    return toggled + CodePoints::Mid(typed, 1);
}

bool LettrixWordTest::LettersAllowed(const QString &word, const QString &letters)
{
    const QStringList allowed = CodePoints::Split(letters);
    for (const QString &character : CodePoints::Split(word))
        if (!allowed.contains(character))
            return false;
    return true;
}

namespace {

// The letter rules of the word tests, for many words against one set of letters.
class LetterRules {
public:
    explicit LetterRules(const QString &letters)
    {
        const QList<uint> each = letters.toUcs4();
        letters_.assign(each.cbegin(), each.cend());
        for (char32_t letter : letters_)
            capitals_.push_back(HeptagramCapitals(QString::fromUcs4(&letter, 1)).toUcs4().value(0));
    }

    bool Pass(const QString &word) const { return Pass(word, letters_); }
    // The word spelled in the capitals of the letters, as a Heptagram is stored.
    bool PassInCapitals(const QString &word) const { return Pass(word, capitals_); }
    bool Holds(char32_t letter) const { return std::find(letters_.cbegin(), letters_.cend(), letter) != letters_.cend(); }

private:
    static bool Pass(const QString &word, const std::vector<char32_t> &letters)
    {
        if (letters.empty())
            return false;
        const QList<uint> each = word.toUcs4();
        if (each.size() < 4)
            return false;
        bool centre = false;
        for (char32_t c : each) {
            if (std::find(letters.cbegin(), letters.cend(), c) == letters.cend())
                return false;
            centre = centre || c == letters.front();
        }
        return centre;
    }

    std::vector<char32_t> letters_;
    std::vector<char32_t> capitals_;
};

} // namespace

QStringList LettrixWordTest::KeptFoundWords(const QStringList &entries, const QString &letters, bool isGerman)
{
    const LetterRules rules(letters);
    const QString sharpS = QStringLiteral("ß");
    const bool sharpSOnly = rules.Holds(U'ß') && !rules.Holds(U's') && !rules.Holds(U'S');
    QStringList kept;
    kept.reserve(entries.size());
    for (const QString &entry : entries) {
        bool pass = false;
        for (int p = 0; p < PassCount(isGerman) && !pass; ++p)
            pass = rules.Pass(Candidate(entry, isGerman, p));
        if (pass || rules.PassInCapitals(entry)) {
            kept << entry;
            continue;
        }
        // Earlier versions stored a Heptagram with ß in the two capitals of "SS", which no
        // set holding ß (and no s) can spell; with its ß back it is the word it was.
        if (sharpSOnly && entry.contains(QStringLiteral("SS"))) {
            QString repaired = entry;
            repaired.replace(QStringLiteral("SS"), sharpS);
            if (rules.PassInCapitals(repaired))
                kept << repaired;
        }
    }
    return kept;
}

LettrixWordTest::Verdict LettrixWordTest::Test(const QString &word, bool &bannedHit) const
{
    bannedHit = false;
    if (UTF8Len(word) < 4)
        return Verdict::TooShort;
    const QString centre = CodePoints::At(letters_, 0);
    if (centre.isEmpty() || !word.contains(centre))
        return Verdict::NoCentre;
    // Every pass asks: in German the second pass tests the word with its first letter in the
    // other case, and the found list, which ignores case, holds that word just the same.
    if (lists_.foundWords.Contains(word))
        return Verdict::AlreadyFound;
    if (!LettersAllowed(word, letters_))
        return Verdict::IllegalLetters;
    if (IsGoodWord(word, lists_.bannedWords, speller_, bannedHit))
        return Verdict::Accepted;
    return bannedHit ? Verdict::Banned : Verdict::NotAccepted;
}

QString LettrixWordTest::Message(Verdict verdict, const MessageTexts &texts) const
{
    switch (verdict) {
    case Verdict::TooShort:
        return texts[qm_4let];
    case Verdict::NoCentre:
        return u'"' + CodePoints::At(letters_, 0) + QStringLiteral("\" ") + texts[qm_must];
    case Verdict::AlreadyFound:
        return texts[qm_found];
    case Verdict::IllegalLetters:
        return texts[qm_ill];
    case Verdict::Accepted:
        return {};
    case Verdict::Banned:
        return texts[qm_smut];
    case Verdict::NotAccepted:
        return texts[qm_nogood];
    }
    return {};
}

LettrixWordTest::Outcome LettrixWordTest::Submit(const QString &typed, bool isGerman, const MessageTexts &texts)
{
    Outcome outcome;
    for (int pass = 0; pass < PassCount(isGerman); ++pass) {
        const QString word = Candidate(typed, isGerman, pass);
        outcome.passes = pass + 1;
        outcome.verdict = Test(word, outcome.bannedHit);
        if (outcome.verdict == Verdict::Accepted) {
            outcome.message.clear();
            outcome.recorded = AcceptWord(word);
            outcome.heptagram = HasSevenLetters(outcome.recorded);
            // The word is in; testing its other case as well could only report a failure
            // beside the word just accepted.
            break;
        }
        // A word found before is said so, also by the silent German pass: the pass after it
        // could only report something beside the point, or nothing.
        if (outcome.verdict == Verdict::AlreadyFound || PassShowsMessages(isGerman, pass))
            outcome.message = Message(outcome.verdict, texts);
        if (outcome.verdict == Verdict::AlreadyFound)
            break;
    }
    return outcome;
}

bool LettrixWordTest::IsHeptagram(const QString &word) const
{
    return lists_.heptagramWords.Contains(word);
}

QString LettrixWordTest::HeptagramOf(const QString &word) const
{
    if (HasSevenLetters(word))
        return word;
    for (const WordList *list : {&lists_.heptagramWords, &lists_.answerWords}) {
        const int at = list->IndexOf(word);
        if (at >= 0 && HasSevenLetters(list->At(at)))
            return list->At(at);
    }
    return {};
}

QString LettrixWordTest::AcceptWord(const QString &word)
{
    // The word recorded is the Heptagram itself, so that it keeps the score it was accepted
    // with: in capitals that keep its seven letters apart (or as spelled when they cannot).
    QString recorded = word;
    if (const QString heptagram = HeptagramOf(word); !heptagram.isEmpty()) {
        lists_.heptagramWords.Add(heptagram);
        recorded = HeptagramCapitals(heptagram);
    }
    RecordWord(recorded);
    return recorded;
}

void LettrixWordTest::RecordWord(const QString &word)
{
    lists_.foundWords.Add(word);
    if (!lists_.answerWords.Contains(word))
        lists_.answerWords.Add(word);
}

void LettrixWordTest::AnswerFoundWords(const WordList &foundWords, WordList &answerWords)
{
    for (const QString &word : foundWords)
        if (!answerWords.Contains(word))
            answerWords.Add(word);
}
