#pragma once
// How the answers window lays the answer list out in columns, and how each answer looks:
// Heptagrams bold, words already found italic, underlined and blue.

#include "platform/ColorValues.h"

#include <QString>

class WordList;

struct AnswerColumns {
    int Columns = 1;
    int Rows = 1;

    // Balanced columns for count answers when rowsThatFit whole rows fit the grid's height:
    // as few columns as needed, then as few rows as those columns need. A grid that holds at
    // most maxColumns columns gets longer columns instead of more of them.
    static AnswerColumns Arrange(int count, int rowsThatFit, int maxColumns = 1 << 20);
    // Whole rows of the given height (plus the grid line) that fit a height; at least 1.
    static int RowsThatFit(int height, int rowHeight, int lineWidth);

    // Answers run down the columns in list order: answer k is in this column and row.
    int ColumnOf(int k) const { return k / Rows; }
    int RowOf(int k) const { return k % Rows; }
};

struct AnswerLook {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Recolour = false; // take FoundColor instead of the grid's font colour
};

namespace AnswerStyle {

// Blue: red 18, green 134, blue 238.
constexpr TColor FoundColor = 0x02EE8612;

// The look of an answer's cell; measuringBold makes every cell bold while columns are measured.
AnswerLook Of(const QString &text, const WordList &foundWords, bool measuringBold);

} // namespace AnswerStyle
