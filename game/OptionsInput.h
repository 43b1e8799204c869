#pragma once
// What the options window accepts and what a confirmed window changes. The rules live here,
// apart from the window, so that they can be checked without one.

#include <QString>

struct ProgramState;

// What the player left in the options window when pressing Return.
struct OptionsEntry {
    QString Player;
    QString Letters;
    int ClockStyle = 0;   // 0 digital, 1 analog, 2 none
    bool ShowSeconds = true;
};

// What the main window has to do after the options window closed.
struct OptionsOutcome {
    bool Confirmed = false;   // Return: the settings were taken; the clock is set up again
    bool RestartGame = false; // the letters or the player changed: the game starts afresh
    QString Letters;          // the letters to play on (the current ones when none were typed)
};

namespace OptionsInput {

constexpr int LetterCount = 7;

// The text as one line: line breaks (from a paste) are dropped and blanks around the text
// trimmed. The settings file keeps every value on one line, and a letter set with a stray
// blank or line break would never count seven letters.
QString SingleLine(const QString &text);

// The letters typed as they would be played: one line (SingleLine), and in lower case
// outside German, where every word is tested in lower case.
QString PlayedLetters(const QString &typed, bool german);

// An empty letter field keeps the current letters; otherwise exactly seven characters.
bool IsLetterCountValid(const QString &letters);

// An empty letter field keeps the current letters; otherwise the letters (as PlayedLetters
// gives them) must be a set the settings file keeps: seven different letters. Letters it
// would refuse at the next start are not taken into the game either.
bool IsLetterSetValid(const QString &letters);

// Takes a confirmed entry into the program state (player, clock style, seconds display and
// the letters last entered) and tells the caller what changed. The entry's texts are taken
// as SingleLine gives them, and the letters in lower case outside German.
OptionsOutcome Apply(ProgramState &state, const QString &currentLetters, const OptionsEntry &entry);

} // namespace OptionsInput
