#pragma once
// The rules the help window shows for each game, line by line with their look. The texts are
// read from the current message texts every time, so they follow the interface language.

#include <QList>
#include <QString>

class MessageTexts;

struct RuleLine {
    QString Text;           // without the line's own end; a leading empty line is "\n"
    bool Bold = false;
    bool Underline = false;
    bool Red = false;
};

namespace HelpRules {

// Every rule line starts with this: six blanks, a full stop and two blanks.
inline const QString Prefix = QStringLiteral("      .  ");

// The lines for the game (0 Lettrix, anything else Guessly), in the order they are shown.
QList<RuleLine> RulesOf(int game, const MessageTexts &messages);

} // namespace HelpRules
