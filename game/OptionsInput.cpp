#include "game/OptionsInput.h"

#include "game/LanguageTable.h"
#include "game/LettrixLetters.h"
#include "game/ProgramState.h"
#include "platform/CodePoints.h"

#include <algorithm>

namespace OptionsInput {

QString SingleLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        // Line feed, carriage return, vertical tab, form feed, next line and the Unicode
        // line and paragraph separators all end a line somewhere.
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029)
            continue;
        line += c;
    }
    return line.trimmed();
}

QString PlayedLetters(const QString &typed, bool german)
{
    const QString letters = SingleLine(typed);
    // German keeps the letters as typed: a noun's capital is a letter of its own.
    return german ? letters : CodePoints::Lower(letters);
}

bool IsLetterCountValid(const QString &letters)
{
    return letters.isEmpty() || CodePoints::Length(letters) == LetterCount;
}

bool IsLetterSetValid(const QString &letters)
{
    return letters.isEmpty() || LettrixLetters::IsSevenDifferentLetters(letters);
}

OptionsOutcome Apply(ProgramState &state, const QString &currentLetters, const OptionsEntry &entry)
{
    OptionsOutcome outcome;
    outcome.Confirmed = true;
    // Outside German every word is tested in lower case: letters typed in capitals could
    // never make one.
    const QString letters = PlayedLetters(entry.Letters, state.LanguageNumber == LanguageTable::German);
    const QString player = SingleLine(entry.Player);

    state.OptionLetters = letters;
    outcome.Letters = letters.isEmpty() ? currentLetters : letters;
    outcome.RestartGame = outcome.Letters != currentLetters || player != state.Player;
    state.Player = player;
    state.ClockStyle = std::clamp(entry.ClockStyle, 0, 2);
    state.ShowSeconds = entry.ShowSeconds;
    return outcome;
}

} // namespace OptionsInput
