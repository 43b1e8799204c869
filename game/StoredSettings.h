#pragma once
// The player's settings as "Options.ini" holds them: section Options with its ten keys and
// section Game with the found words under "1", "2", … Read at first show; written whenever
// the player's game changes (a word found, a new game, new options) and at exit.

#include "controls/MyIniFile.h"

#include <QString>
#include <QStringList>

struct StoredSettings {
    static inline const QString OptionsSection = QStringLiteral("Options");
    static inline const QString GameSection = QStringLiteral("Game");
    static inline const QString DefaultLetters = QStringLiteral("tunogrw");
    static constexpr TRect DefaultMainScreen{557, 158, 1362, 596};
    static constexpr TRect DefaultHistScreen{600, 300, 1120, 560};

    QString Player = QStringLiteral("xx");
    int Game = 0;
    int Language = 0;
    QString Letters = DefaultLetters;
    QString TheGuessly = QStringLiteral("TESTS");
    int ClockStyle = 0;
    bool ShowSeconds = true;
    int Elapsed = 0;
    TRect MainScreen = DefaultMainScreen;
    TRect HistScreen = DefaultHistScreen;
    WordList FoundWords{true};
    // The letters the file held when they are not seven different letters (Letters is then
    // empty, so that a new set is drawn, and the found words are gone with them).
    QString RefusedLetters;

    // Reads both sections; what is missing or unusable keeps its default.
    void Read(const tMyINIFile &file);
    // Erases both sections and writes them anew; other sections of the file stay as they are.
    void Write(tMyINIFile &file) const;
};
