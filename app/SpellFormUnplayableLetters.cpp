// Letters in play that are no set of the language (its dictionary lost one of their letters,
// a hand-edited settings file): the score they reached, stored before they go, and what the
// player is told.

#include "app/SpellForm.h"

#include "game/LettrixLetters.h"
#include "game/LettrixScore.h"
#include "game/ScoreHistory.h"
#include "platform/Database.h"
#include "platform/WordList.h"
#include "wordstore/DictionaryEncoding.h"
#include "wordstore/DictionaryEntries.h"
#include "wordstore/DictionarySource.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QDate>

std::optional<double> TSpellForm::ScoreOnTheTablesInUse(const QString &dictionaryPath)
{
    // The words were spelled by the dictionary the tables came from. When that file is still
    // there as it was imported (a dictionary placed beside the program takes the place of the
    // system's, which stays), its speller judges the answers as it did in play; otherwise the
    // one just opened is the best there is.
    std::unique_ptr<THunspell> earlier;
    const std::optional<DictionarySource> recorded = RecordedDictionarySource(*state_.Db, state_.WordsTable);
    if (recorded && recorded->path != dictionaryPath && SourceOfDictionary(recorded->path) == *recorded) {
        try {
            DictionaryEncoding::RequireUtf8(recorded->path);
            earlier = std::make_unique<THunspell>(false, QString(), state_.SpellerLibraries);
            if (!earlier->SetDictionary(recorded->path))
                earlier.reset();
        } catch (const DictionaryReadError &) {
            earlier.reset();
        }
    }
    return ScoreOfLetters(earlier ? *earlier : *state_.SpellChecker);
}

std::optional<double> TSpellForm::ScoreOfLetters(const THunspell &speller)
{
    WordList banned;
    ReadBannedWords(*state_.Db, state_.WordsTable, banned);
    WordList answers;
    WordList heptagrams(true);
    LettrixLetters(
        LetterSetContext{*state_.Db, state_.WordsTable, speller, banned, answers, heptagrams, state_.Random, IsGerman})
        .NewListHeptagrams(Letters_);
    if (answers.IsEmpty())
        return std::nullopt;
    return LettrixScore::GradeOf(LettrixScore::SumScores(state_.FoundWords), LettrixScore::SumScores(answers))
        .ScoreRatio;
}

bool TSpellForm::StoreScoreOfLetters(double ratio)
{
    // As for every set left: a score below one per cent is none.
    if (ratio < 0.01)
        return false;
    Explained(tr("Your Lettrix score on the letters %1 could not be saved.").arg(Letters_), [&] {
        const RollbackOnFailure guard(*state_.Db);
        ScoreHistory(*state_.Db).Save(Letters_, state_.Player, state_.LanguageName, LettrixScore::PercentText(ratio),
                                      QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
        state_.Db->Commit();
    });
    return true;
}

QString TSpellForm::UnplayableLettersText(const QString &letters, bool dictionaryChanged,
                                          std::optional<double> storedScore) const
{
    QString text = tr("Your letters \"%1\" cannot be played in %2: they are not seven different letters of its "
                      "alphabet. A new letter set starts.")
                       .arg(letters, state_.LanguageName);
    if (dictionaryChanged)
        text += u'\n' + tr("The dictionary of %1 has changed, and with it the letters of its words.")
                             .arg(state_.LanguageName);
    if (storedScore)
        text += u'\n' + tr("Your score on them, %1 %, is stored in the history.")
                             .arg(LettrixScore::PercentText(*storedScore).trimmed());
    return text;
}
