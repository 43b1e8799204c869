#pragma once
// The format of one grid cell and the painter that draws a cell by it. A grid keeps one
// TFormatOptions, resets and refills it for every cell (ResetFormat, InitCellFormat), lets the
// window adjust it, then hands it with the cell's text to PaintCell. The same object carries
// what the grid's column fitting measured and which column was sorted last.

#include "controls/CheckedMath.h"
#include "platform/Canvas.h"
#include "platform/StringGrid.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

class TFormatOptions;
class TVarnelGrid;

// The events a TVarnelGrid raises: a cell is about to be painted or measured (the handler
// changes the grid's format object in place), and a column sort begins or ends.
using TFormatDrawCellEvent =
    std::function<void(TVarnelGrid &Sender, int ACol, int ARow, TGridDrawState AState, TFormatOptions &FormatOptions)>;
using TBeginSortEvent = std::function<void(TVarnelGrid &Sender, int ACol)>;
using TEndSortEvent = std::function<void(TVarnelGrid &Sender, int ACol)>;

// Print settings kept with a grid's layout. Nothing prints; they are only stored.
struct TPrintOptions {
    QString JobTitle;
    QString SubTitle;
    QString SubSubTitle;
    QString FootNote;
    std::int32_t Copies = 0;
    bool Center = false;
    std::int32_t LineEvery = 0;
    bool PageLabels = false;
    std::int32_t FromRow = 0;
    std::int32_t ToRow = 0;
    std::int32_t PreviewPage = 0;
};

// Per-column widths for columns 0..50. Any other index raises RangeError, so a grid with
// more columns fails loudly instead of writing past the table.
class TColumnWidthArray {
public:
    static constexpr int Size = 51;
    std::int32_t &operator[](int index)
    {
        Check(index);
        return values_[size_t(index)];
    }
    std::int32_t operator[](int index) const
    {
        Check(index);
        return values_[size_t(index)];
    }

private:
    static void Check(int index)
    {
        if (index < 0 || index >= Size)
            throw RangeError();
    }
    std::array<std::int32_t, Size> values_{};
};

// Horizontal alignments of a cell text.
enum : std::int32_t {
    haLeft = 0,         // after one blank's width, unless NoIndent
    haRight = 1,        // 2 units in from the right edge
    haCenter = 2,
    haBlockRight = 3,   // right-aligned inside a centred block as wide as the column's widest text
    haBlockLeft = 4,    // left-aligned inside that block
};
// Vertical alignments.
enum : std::int32_t { vaTop = 0, vaBottom = 1, vaCenter = 2 };
// Data kinds.
enum : std::int32_t { dkText = 0, dkBid = 1, dkNumber = 2, dkDate = 3, dkCheckBox = 4 };
// Frame sides (bits of FrameSides).
enum : std::int32_t { fsTop = 1, fsBottom = 2, fsLeft = 4, fsRight = 8 };

class TFormatOptions {
public:
    // Loads the check-box images; throws std::runtime_error when the image resource is missing.
    TFormatOptions();

    CanvasFont Font;
    std::int32_t HorzAlign = haLeft;
    std::int32_t VertAlign = vaTop;
    TColor AltRowColor = clGray;
    TColor BackColor = clWhite;
    bool InnerBox = false;
    std::int32_t FrameSides = 15;
    std::array<QImage, 2> CheckBoxImages; // 0 the empty box, 1 the box with the mark, 13 × 13
    TColumnWidthArray ColumnWidths;       // widest title or data text per column, measured by the grid
    TColumnWidthArray TextWidths;         // widest data text per column: the block of haBlock*
    bool ListStyle = false;
    std::int32_t Decimals = 0;
    std::int32_t DataKind = dkText;
    std::int32_t FrameStyle = 0; // 0 none, 2 around the widened background, else on its edges
    TColor FrameColor = clBlack;
    bool Boxed = false;
    TColor Highlight = clWhite;  // hatch colour; white means no hatch
    std::int32_t FixedRowCount = 0;
    std::bitset<256> HiddenColumns;
    bool HideCell = false;
    std::int32_t LastColumn = -1;
    bool Printing = false;
    std::int32_t SortColumn = -1;
    bool SortAscending = true;
    std::int32_t ScrollBarWidth = 0;
    bool RaisedBox = false;
    bool NoIndent = false;
    std::int32_t TitleRow = -1;
    std::int32_t TopLineWidth = 0;
    std::int32_t BottomLineWidth = 0;
    bool ScrollBarVisible = false;
};

// The width of a vertical scroll bar on this desktop.
std::int32_t SystemScrollBarWidth();

// Resets the fields that hold for one cell only.
void ResetFormat(TFormatOptions &format);
// Resets the format and fills it from the grid (and its column item) for the cell.
void InitCellFormat(TFormatOptions &format, const StringGrid &grid, int ACol, int ARow);
// Paints one cell: background, text by data kind and alignment, decorations. R is the text
// rectangle the grid hands over; its right and bottom edges are exclusive.
void PaintCell(Canvas &canvas, int ACol, int ARow, const QRect &R, TGridDrawState State, QString Text,
               TFormatOptions &format);
// The width of a text as the painter draws it in the canvas's font; a text holding the
// separator measures as the wider of its parts before and after the separator's first occurrence.
std::int32_t TextWidthOf(Canvas &canvas, const QString &text, const QString &separator = QStringLiteral(";"));
