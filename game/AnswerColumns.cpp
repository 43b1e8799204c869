/*
 * Computes the answer grid's columns and rows from how many rows fit, and each answer cell's style
 * flags.
 */
#include "game/AnswerColumns.h"

#include "platform/WordList.h"
#include "wordstore/WordTables.h"

#include <algorithm>

AnswerColumns AnswerColumns::Arrange(int count, int rowsThatFit, int maxColumns)
{
    AnswerColumns layout;
    count = std::max(0, count);
    rowsThatFit = std::max(1, rowsThatFit);
    maxColumns = std::max(1, maxColumns);
    // With 25 answers and 10 rows fitting, 25/10 + 1 = 3 columns, then 25/3 + 1 = 9 rows.
    layout.Columns = count / rowsThatFit + 1;
    if (layout.Columns > maxColumns) {
        // A very low window: the columns grow longer and the grid scrolls instead.
        layout.Columns = maxColumns;
        // Rounded-up division: 25 answers in at most 2 columns need 13 rows.
        layout.Rows = (count + maxColumns - 1) / maxColumns;
        return layout;
    }
    layout.Rows = count / layout.Columns + 1;
    return layout;
}

int AnswerColumns::RowsThatFit(int height, int rowHeight, int lineWidth)
{
    const int step = rowHeight + lineWidth;
    // A zero or negative step would divide by zero, so one row is assumed.
    if (step <= 0)
        return 1;
    return std::max(1, height / step);
}

namespace AnswerStyle {

AnswerLook Of(const QString &text, const WordList &foundWords, bool measuringBold)
{
    AnswerLook look;
    look.Bold = measuringBold || HasSevenLetters(text);
    if (!text.isEmpty() && foundWords.Contains(text)) {
        look.Italic = true;
        look.Underline = true;
        look.Recolour = true;
    }
    return look;
}

} // namespace AnswerStyle
