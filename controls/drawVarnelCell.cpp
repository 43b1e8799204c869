/*
 * Paints one grid cell in a fixed order from a TFormatOptions that InitCellFormat has refilled.
 * DrawCellFrame paints the background, the hatch and the heading bevel, and returns the unit and
 * the background rectangle. PaintCell then rewrites the text for its data kind and draws it as one
 * or two lines. Last come the sort arrow, the raised box, the frame sides and the bottom line.
 * Each later step draws over the earlier ones, and every step leaves its pen, brush and font
 * settings on the shared canvas.
 */
#include "controls/drawVarnelCell.h"

#include "controls/LocaleText.h"
#include "controls/MyUtils.h"
#include "controls/SuitText.h"
#include "controls/varnel.h"

#include <QApplication>
#include <QStyle>

#include <stdexcept>

// The check-box images live in the library's resource file; a static library has to register
// its resources itself before the first look-up. Registering twice is harmless.
static void RegisterGridResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

using Checked::Add;
using Checked::Div;
using Checked::Mul;
using Checked::Sub;

// The value that stands for "does not read as a number" when ReadFloat gives nothing.
constexpr double NoNumber = -987654;

// A rectangle by its edges, right and bottom exclusive, as the painter's rules speak of it.
struct Edges {
    int left, top, right, bottom;
};

Edges EdgesOf(const QRect &r)
{
    // Right and bottom are computed as left plus width, so they lie one past the last pixel:
    // QRect(10, 5, 20, 8) gives edges 10, 5, 30, 13.
    return {r.left(), r.top(), Add(r.left(), r.width()), Add(r.top(), r.height())};
}

// What the frame step settles for the later steps: the unit and the background rectangle.
struct FrameResult {
    int u;
    Edges B;
};

// On screen the unit is 1; when printing it is the printer's scale of one pixel, and every later
// offset is multiplied by it.
FrameResult DrawCellFrame(Canvas &canvas, int ACol, int ARow, const Edges &R, TGridDrawState State,
                          const TFormatOptions &f)
{
    canvas.Brush.color = f.BackColor;
    const int u = f.Printing ? MyUtils::PrinterScale(1) : 1;
    // On screen the background reaches 3 units into each neighbour and 12 below, so that the
    // text rectangle's insets and the grid's own lines leave no seams; later cells cover it.
    const Edges B = (f.Printing || f.ListStyle)
                        ? R
                        : Edges{Sub(R.left, Mul(3, u)), R.top, Add(R.right, Mul(3, u)), Add(R.bottom, Mul(12, u))};
    if (f.Boxed) {
        canvas.Pen.color = clSilver;
        canvas.Pen.width = 1;
        canvas.Rectangle(B.left, B.top, B.right, B.bottom);
    } else {
        canvas.FillRect(B.left, B.top, B.right, B.bottom);
    }
    // The hatch is drawn over the whole background, then the brush goes back to solid BackColor so
    // that later fills are not hatched.
    if (f.Highlight != clWhite) {
        canvas.Brush.style = BrushStyle::DiagCross;
        canvas.Brush.color = f.Highlight;
        canvas.Rectangle(B.left, B.top, B.right, B.bottom);
        canvas.Brush.color = f.BackColor;
        canvas.Brush.style = BrushStyle::Solid;
    }
    if (!f.Printing) {
        if (State.testFlag(gdFixed)) {
            const int inset = ACol == 0 ? Mul(2, u) : 0;
            canvas.Brush.color = clWhite;
            canvas.FillRect(R.left, R.top, Sub(R.right, u), Add(R.top, u));
            canvas.FillRect(R.left, Add(R.top, u), Add(R.left, u), R.bottom);
            canvas.Brush.color = clGray;
            canvas.FillRect(Sub(R.right, Mul(2, u)), R.top, Sub(R.right, u), R.bottom);
            canvas.FillRect(Add(R.left, inset), Sub(R.bottom, Mul(3, u)), R.right, R.bottom);
        }
        // A selected or row-highlighted list cell is refilled sky blue when its background is sky
        // blue, and silver otherwise. It returns at once, so it gets no top line.
        if (f.BackColor != 0xF0F0F0 && (State & (gdSelected | gdRowHighlight)) && f.ListStyle) {
            canvas.Brush.color = f.BackColor == clSkyBlue ? clSkyBlue : clSilver;
            canvas.FillRect(B.left, B.top, B.right, B.bottom);
            return {u, B};
        }
    }
    // A printed boxed cell gets a black border with a 7-wide pen, and row 0 is filled silver.
    if (f.Printing && f.Boxed) {
        canvas.Pen.width = 7;
        if (ARow == 0)
            canvas.Brush.color = clSilver;
        canvas.Pen.color = clBlack;
        canvas.Pen.style = PenStyle::Solid;
        canvas.Rectangle(B.left, B.top, B.right, B.bottom);
        canvas.Brush.color = clWhite;
    }
    if (f.TopLineWidth > 0) {
        canvas.Pen.width = f.TopLineWidth;
        canvas.Pen.color = clBlack;
        canvas.Line(B.left, B.top, B.right, B.top);
    }
    canvas.Brush.color = f.BackColor;
    return {u, B};
}

QString RemoveCommas(const QString &text)
{
    return QString(text).remove(u',');
}

bool IsNumber(const QString &text)
{
    return LocaleText::ReadFloat(text).value_or(NoNumber) != NoNumber;
}

// The text a data kind shows: bids get their suit token, numbers their decimals and
// thousands separators, day numbers their date.
QString PrepareText(const QString &text, const TFormatOptions &f)
{
    switch (f.DataKind) {
    case dkBid: {
        const QString upper = text.toUpper();
        if (upper.startsWith(u'P') || upper.startsWith(u'X'))
            return text;
        QString bid = text;
        if (!bid.contains(u'!')) {
            const int first = bid.at(0).isHighSurrogate() && bid.size() > 1 ? 2 : 1;
            bid.insert(first, u'!');
        }
        return varnel::NormaliseSeats(bid);
    }
    case dkNumber: {
        const QString plain = RemoveCommas(text);
        const double value = LocaleText::ReadFloat(plain).value_or(NoNumber);
        return value != NoNumber ? LocaleText::FormatNumber(value, f.Decimals) : plain;
    }
    case dkDate: {
        if (!IsNumber(text))
            return text;
        const std::int32_t days = LocaleText::ReadInt(text).value_or(0);
        return days != 0 ? LocaleText::DayNumberToShortDate(days) : text;
    }
    default: return text;
    }
}

void DrawCheckBox(Canvas &canvas, const Edges &R, int X, const QString &Text, int Y, const TFormatOptions &f)
{
    // Only the exact text "0" shows the empty box; any other text, "1" or "yes", shows the marked
    // one.
    canvas.Draw(Add(R.left, X), Add(R.top, Y), f.CheckBoxImages[Text == QStringLiteral("0") ? 0 : 1]);
}

// K is the block width for the haBlock alignments. In title and fixed rows it is the text's own
// width, and with a negative FixedRowCount it is the whole width. In data rows it is the measured
// TextWidths entry times u, which raises RangeError beyond column 50. With A 100, K 60 and W 40,
// haBlockRight gives X = 20 + 60 - 40 = 40, and haBlockLeft gives 20.
void DrawOneLine(Canvas &canvas, int ACol, int ARow, const QRect &rect, const Edges &R, int u, int A,
                 const QString &Text, const TFormatOptions &f)
{
    const int W = TextWidthOf(canvas, Text);
    int K;
    if (ARow == f.TitleRow)
        K = W;
    else if (f.FixedRowCount < 0)
        K = A;
    else if (ARow < f.FixedRowCount)
        K = W;
    else
        K = Mul(u, f.TextWidths[ACol]);
    int X;
    switch (f.HorzAlign) {
    case haRight: X = Sub(Sub(A, W), Mul(2, u)); break;
    case haCenter: X = Div(Sub(A, W), 2); break;
    case haBlockRight: X = Sub(Add(Div(Sub(A, K), 2), K), W); break;
    case haBlockLeft: X = Div(Sub(A, K), 2); break;
    default: X = f.NoIndent ? 0 : canvas.TextWidth(QStringLiteral(" ")); break;
    }
    // H is the spare height: the cell height less the text height less one unit. Bottom alignment
    // uses all of it, centre uses half, and top uses none.
    const int H = Sub(Sub(Sub(R.bottom, R.top), canvas.TextHeight(Text)), u);
    const int Y = f.VertAlign == vaBottom ? H : f.VertAlign == vaCenter ? Div(H, 2) : 0;
    // The inner box runs from 11 units inside the left edge to 9 units inside the right edge.
    if (f.InnerBox)
        canvas.Rectangle(Add(R.left, Mul(11, u)), R.top, Sub(R.right, Mul(9, u)), Sub(R.bottom, u));
    if (f.DataKind == dkCheckBox)
        DrawCheckBox(canvas, R, X, Text, Add(Y, 1), f);
    else
        DrawSuitText(canvas, rect, X, Y, Text, true, true);
    canvas.Brush.style = BrushStyle::Solid;
}

// Two lines, each centred on its own; alignment, inner box and check box do not apply.
void DrawTwoLines(Canvas &canvas, const QRect &rect, int u, int A, const QString &Text)
{
    const int split = Text.indexOf(QStringLiteral("\r\n"));
    const QString first = Text.left(split), second = Text.mid(split + 2);
    const int X1 = Mul(u, Div(Sub(A, TextWidthOf(canvas, first)), 2));
    DrawSuitText(canvas, rect, X1, Mul(4, u), first, true, true);
    const int X2 = Mul(u, Div(Sub(A, TextWidthOf(canvas, second)), 2));
    DrawSuitText(canvas, rect, X2, Add(canvas.TextHeight(QStringLiteral("X")), Mul(3, u)), second, true, true);
    canvas.Brush.style = BrushStyle::Solid;
}

// Draws a bold yellow Arial arrow 8 units from the right and 17 up from the bottom: up for
// ascending, down for descending. The font stays changed on the canvas, and the bottom band is
// filled with the brush's current colour.
void DrawSortMarker(Canvas &canvas, const Edges &R, int u, bool ascending)
{
    canvas.Font.name = QStringLiteral("Arial");
    canvas.Font.color = clYellow;
    canvas.Font.style = CanvasFontStyle{};
    canvas.Font.style.bold = true;
    canvas.Font.size = 9;
    canvas.Font.height = 0;
    canvas.TextOut(Sub(R.right, Mul(8, u)), Sub(R.bottom, Mul(17, u)),
                   ascending ? QStringLiteral("\u2191") : QStringLiteral("\u2193"));
    // The marker replaces the grey band along the bottom of a heading.
    canvas.FillRect(R.left, Sub(R.bottom, Mul(3, u)), R.right, R.bottom);
}

// Offsets are in pixels, not units. The white top and left sides and the grey bottom and right
// sides reach 3 pixels beyond each side of the text rectangle.
void DrawRaisedBox(Canvas &canvas, const Edges &R)
{
    const int L = Sub(R.left, 3), Rt = Add(R.right, 3);
    canvas.Pen.width = 2;
    canvas.Pen.color = clWhite;
    canvas.Line(L, R.top, Rt, R.top);
    canvas.Line(L, R.top, L, R.bottom);
    canvas.Pen.color = clGray;
    canvas.Line(L, R.bottom, Rt, R.bottom);
    canvas.Line(Rt, R.top, Rt, R.bottom);
}

// Style 2 pushes the frame 1 pixel out sideways and 2 pixels up and down from the background. Any
// other nonzero style reaches 2 past its right edge and 1 above its bottom edge. FrameSides 15
// sets all four bits.
void DrawFrameSides(Canvas &canvas, const Edges &B, const TFormatOptions &f)
{
    const Edges e = f.FrameStyle == 2 ? Edges{Sub(B.left, 1), Sub(B.top, 2), Add(B.right, 1), Add(B.bottom, 2)}
                                      : Edges{B.left, B.top, Add(B.right, 2), Sub(B.bottom, 1)};
    canvas.Pen.color = f.FrameColor;
    if (f.FrameSides & fsTop)
        canvas.Line(e.left, e.top, e.right, e.top);
    if (f.FrameSides & fsLeft)
        canvas.Line(e.left, e.top, e.left, e.bottom);
    if (f.FrameSides & fsBottom)
        canvas.Line(e.left, e.bottom, e.right, e.bottom);
    if (f.FrameSides & fsRight)
        canvas.Line(e.right, e.top, e.right, e.bottom);
}

} // namespace

// Without a widget application, such as under a core application or before one exists, there is no
// style to ask, so 17 is used.
std::int32_t SystemScrollBarWidth()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return 17;
}

// The resource is a strip of 13 × 13 images side by side; image i is cut from x = 13 × i.
TFormatOptions::TFormatOptions() : ScrollBarWidth(SystemScrollBarWidth())
{
    RegisterGridResources();
    const QImage strip(QStringLiteral(":/ChkBox.png"));
    if (strip.isNull())
        throw std::runtime_error("Resource ChkBox not found");
    const QImage images = strip.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 2; ++i)
        CheckBoxImages[size_t(i)] = images.copy(13 * i, 0, 13, 13);
}

// Alignments, Font, BackColor, Highlight, Printing, NoIndent, TitleRow and the sort fields are not
// touched here. They keep whatever was last set unless InitCellFormat or the handler sets them.
void ResetFormat(TFormatOptions &format)
{
    format.DataKind = dkText;
    format.InnerBox = false;
    format.Decimals = 0;
    format.HideCell = false;
    format.TopLineWidth = 0;
    format.BottomLineWidth = 0;
    format.FrameSides = 15;
    format.FrameStyle = 0;
    format.FrameColor = clBlack;
    format.ScrollBarWidth = SystemScrollBarWidth();
    format.RaisedBox = false;
}

void InitCellFormat(TFormatOptions &format, const StringGrid &grid, int ACol, int ARow)
{
    ResetFormat(format);
    format.Font = grid.Font();
    format.Highlight = clWhite;
    // Every fixed column maps to column item 0, and data columns are counted from the first
    // non-fixed one.
    const int c = ACol < grid.FixedCols() ? 0 : Sub(ACol, grid.FixedCols());
    const bool fixed = ARow < grid.FixedRows() || ACol < grid.FixedCols();
    if (!grid.HasColumns()) {
        format.BackColor = fixed ? grid.FixedColor() : grid.Color();
    } else if (fixed) {
        const GridColumnTitle &title = grid.Column(c).Title;
        format.Font = grid.TitleFont(c);
        format.HorzAlign = title.Alignment == TextAlign::Right ? haRight
                           : title.Alignment == TextAlign::Center ? haCenter
                                                                  : haLeft;
        format.BackColor = title.Color == clDefault ? grid.FixedColor() : title.Color;
    } else {
        // The column's own colour and alignment are left to the base grid's drawing.
        format.Font = grid.ColumnFont(c);
        // Odd rows take the grid colour and even rows the alternate colour, so with one fixed row
        // the first data row, row 1, gets Color.
        format.BackColor = ARow % 2 != 0 ? grid.Color() : grid.AlternateColor();
    }
    format.FixedRowCount = grid.FixedRows();
    if (format.Printing)
        format.BackColor = clWhite;
}

// The background is painted even for an empty text, which returns right after it. Text is a copy,
// rewritten by PrepareText before it is drawn.
void PaintCell(Canvas &canvas, int ACol, int ARow, const QRect &rect, TGridDrawState State, QString Text,
               TFormatOptions &format)
{
    const TFormatOptions &f = format;
    const Edges R = EdgesOf(rect);
    const FrameResult frame = DrawCellFrame(canvas, ACol, ARow, R, State, f);
    const int u = frame.u;
    if (Text.isEmpty())
        return;
    canvas.Font = f.Font;
    if (f.Printing)
        canvas.Brush.color = f.Boxed && ARow == 0 ? clSilver : clWhite;
    // Texts of fewer than 3 bytes are shown as they are, whatever the kind.
    if (f.DataKind != dkCheckBox && Text.toUtf8().size() >= 3)
        Text = PrepareText(Text, f);
    int A = Sub(R.right, R.left);
    // In a list with a visible scroll bar, the last column's room is reduced by the scroll bar's
    // width, so its text does not run under the bar.
    if (ACol == f.LastColumn && f.ScrollBarVisible && f.ListStyle)
        A = MyUtils::PositiveDiff(A, f.ScrollBarWidth);
    // The text is drawn over a diagonal hatch; both line painters reset the brush to solid
    // afterwards.
    if (f.Highlight != clWhite)
        canvas.Brush.style = BrushStyle::BDiagonal;
    if (Text.contains(QStringLiteral("\r\n")))
        DrawTwoLines(canvas, rect, u, A, Text);
    else
        DrawOneLine(canvas, ACol, ARow, rect, R, u, A, Text, f);
    if (ARow == 0 && f.SortColumn == ACol && !f.Printing)
        DrawSortMarker(canvas, R, u, f.SortAscending);
    if (f.RaisedBox)
        DrawRaisedBox(canvas, R);
    if (f.FrameStyle != 0)
        DrawFrameSides(canvas, frame.B, f);
    if (f.BottomLineWidth > 0) {
        canvas.Pen.width = f.BottomLineWidth;
        canvas.Pen.color = clBlack;
        canvas.Line(R.left, Sub(R.bottom, 1), R.right, Sub(R.bottom, 1));
    }
}

// With the default separator, "Name;Score" measures as the wider of "Name" and "Score". An empty
// separator, or one that is not found, measures the whole text.
std::int32_t TextWidthOf(Canvas &canvas, const QString &text, const QString &separator)
{
    const int p = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (p < 0)
        return DrawSuitText(canvas, QRect(), 0, 0, text, false, true);
    return std::max(DrawSuitText(canvas, QRect(), 0, 0, text.left(p), false, true),
                    DrawSuitText(canvas, QRect(), 0, 0, text.mid(p + separator.size()), false, true));
}
