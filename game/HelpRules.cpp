/*
 * Builds the help window's rule lines for a game from the current message texts: headings bold and
 * underlined, rules plain behind Prefix, and a closing bold, underlined red line. A leading "\n"
 * puts an empty line above a line.
 */
#include "game/HelpRules.h"

#include "game/DefinitionLookup.h"
#include "game/qmconst.h"

namespace HelpRules {

namespace {

// Fields run Text, Bold, Underline, Red.
RuleLine Heading(const QString &text) { return {text, true, true, false}; }
RuleLine Rule(const QString &text) { return {Prefix + text, false, false, false}; }
// A heading after the first one leaves an empty line above it.
RuleLine LaterHeading(const QString &text) { return Heading(QLatin1Char('\n') + text); }

} // namespace

QList<RuleLine> RulesOf(int game, const MessageTexts &m)
{
    if (game == 0) {
        return {
            Heading(m[qm_rules]),
            Rule(m[qm_4let]),
            Rule(m[qm_center]),
            Rule(m[qm_capital]),
            LaterHeading(m[qm_scoring]),
            Rule(m[qm_trad3]),
            Rule(m[qm_pan]),
            LaterHeading(m[qm_nocontrol]),
            Rule(m[qm_dictionaries] + QLatin1Char(' ') + DefinitionLookup::DictionarySource()),
            Rule(m[qm_offcolor]),
            {QLatin1Char('\n') + m[qm_define], true, true, true},
        };
    }
    // Every game number but 0, negatives included, gets these lines; the backspace line is bold
    // but not underlined.
    return {
        Heading(m[qm_quintle_rules]),
        Rule(m[qm_quintle]),
        Rule(m[qm_enter]),
        Rule(m[qm_goal]),
        LaterHeading(m[qm_scoring]),
        Rule(m[qm_quintle_grn]),
        Rule(m[qm_quintle_yel]),
        {QLatin1Char('\n') + m[qm_backspace], true, false, false},
        {QLatin1Char('\n') + m[qm_word_define], true, true, true},
    };
}

} // namespace HelpRules
