#include "game/LettrixWordTest.h"

#include "game/qmconst.h"
#include "platform/CodePoints.h"
#include "platform/WordList.h"
#include "wordstore/WordTables.h"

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

LettrixWordTest::Verdict LettrixWordTest::Test(const QString &word, int pass, bool &bannedHit) const
{
    bannedHit = false;
    if (UTF8Len(word) < 4)
        return Verdict::TooShort;
    const QString centre = CodePoints::At(letters_, 0);
    if (centre.isEmpty() || !word.contains(centre))
        return Verdict::NoCentre;
    if (pass == 0 && lists_.foundWords.Contains(word))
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
        outcome.verdict = Test(word, pass, outcome.bannedHit);
        if (outcome.verdict == Verdict::Accepted) {
            outcome.message.clear();
            outcome.recorded = AcceptWord(word);
            outcome.heptagram = IsHeptagram(outcome.recorded);
            // The word is in; testing its other case as well could only report a failure
            // beside the word just accepted.
            break;
        }
        if (PassShowsMessages(isGerman, pass))
            outcome.message = Message(outcome.verdict, texts);
    }
    return outcome;
}

bool LettrixWordTest::IsHeptagram(const QString &word) const
{
    return lists_.heptagramWords.Contains(word);
}

QString LettrixWordTest::AcceptWord(const QString &word)
{
    QString recorded = word;
    if (HasSevenLetters(recorded) && !lists_.heptagramWords.Contains(recorded))
        lists_.heptagramWords.Add(recorded);
    if (lists_.heptagramWords.Contains(recorded))
        recorded = CodePoints::Upper(recorded);
    RecordWord(recorded);
    return recorded;
}

void LettrixWordTest::RecordWord(const QString &word)
{
    lists_.foundWords.Add(word);
    if (!lists_.answerWords.Contains(word))
        lists_.answerWords.Add(word);
}
