#include "game/StoredSettings.h"

#include "game/LanguageTable.h"
#include "game/LettrixLetters.h"
#include "game/LettrixWordTest.h"
#include "platform/CodePoints.h"

void StoredSettings::Read(const tMyINIFile &file)
{
    const QString &s = OptionsSection;
    Player = file.ReadString(s, QStringLiteral("Player"), QStringLiteral("xx"));
    Game = file.ReadInteger(s, QStringLiteral("Game"), 0);
    Language = file.ReadInteger(s, QStringLiteral("Language"), 0);
    // A number no language has starts English (the window sees to that).
    const bool german = LanguageTable::Language(Language).number == LanguageTable::German;
    Letters = file.ReadString(s, QStringLiteral("Letters"), DefaultLetters);
    // Outside German every word is tested in lower case, so letters stored in capitals could
    // never make one; German keeps the case of its letters (a noun's capital is a letter).
    if (!german)
        Letters = CodePoints::Lower(Letters);
    // Letters that are not seven different letters (a hand-edited file) cannot be played:
    // no letters make the game draw a new set, and the words found with them go too.
    const bool unusableLetters = !Letters.isEmpty() && !LettrixLetters::IsSevenDifferentLetters(Letters);
    RefusedLetters = unusableLetters ? Letters : QString();
    if (unusableLetters)
        Letters.clear();
    TheGuessly = file.ReadString(s, QStringLiteral("TheGuessly"), QStringLiteral("TESTS"));
    ClockStyle = file.ReadInteger(s, QStringLiteral("ClockStyle"), 0);
    if (ClockStyle < 0 || ClockStyle > 2)
        ClockStyle = 0;
    ShowSeconds = file.ReadBool(s, QStringLiteral("ShowSeconds"), true);
    Elapsed = file.ReadInteger(s, QStringLiteral("Elapsed"), 0);
    if (Elapsed < 0)
        Elapsed = 0;
    MainScreen = file.ReadRect(s, QStringLiteral("MainScreen"), DefaultMainScreen);
    HistScreen = file.ReadRect(s, QStringLiteral("HistScreen"), DefaultHistScreen);
    // Only the words the word tests could have let through for these letters count; letters
    // that are no set take every word with them.
    FoundWords.Assign(LettrixWordTest::KeptFoundWords(file.ReadStringList(GameSection), Letters, german));
}

void StoredSettings::Write(tMyINIFile &file) const
{
    file.EraseSection(OptionsSection);
    file.EraseSection(GameSection);
    const QString &s = OptionsSection;
    file.WriteString(s, QStringLiteral("Player"), Player);
    file.WriteInteger(s, QStringLiteral("Game"), Game);
    file.WriteInteger(s, QStringLiteral("Language"), Language);
    file.WriteString(s, QStringLiteral("Letters"), Letters);
    file.WriteString(s, QStringLiteral("TheGuessly"), TheGuessly);
    file.WriteInteger(s, QStringLiteral("ClockStyle"), ClockStyle);
    file.WriteBool(s, QStringLiteral("ShowSeconds"), ShowSeconds);
    file.WriteInteger(s, QStringLiteral("Elapsed"), Elapsed);
    file.WriteRect(s, QStringLiteral("MainScreen"), MainScreen);
    file.WriteRect(s, QStringLiteral("HistScreen"), HistScreen);
    file.WriteStringList(GameSection, FoundWords.Items());
}
