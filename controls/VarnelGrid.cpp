#include "controls/VarnelGrid.h"

#include "controls/CheckedMath.h"
#include "controls/GridSorting.h"

#include <QLineEdit>

#include <algorithm>
#include <vector>

using Checked::Add;
using Checked::Mul;
using Checked::Sub;

TVarnelGrid::TVarnelGrid(QWidget *parent) : StringGrid(parent)
{
    PrintOptions.Center = false;
    formatOptions_.BackColor = Color();
    SetFixedCols(0);
}

TVarnelGrid::~TVarnelGrid() = default;

void TVarnelGrid::PrepareCell(int ACol, int ARow, TGridDrawState AState)
{
    TFormatOptions &F = formatOptions_;
    F.AltRowColor = AlternateColor();
    F.VertAlign = DefaultVertAlign;
    F.HorzAlign = DefaultHorzAlign;
    if (ACol >= 0 && ARow >= 0 && ACol < ColCount() && ARow < RowCount()) {
        InitCellFormat(F, *this, ACol, ARow);
        if (OnGetCellFormat)
            OnGetCellFormat(*this, ACol, ARow, AState, F);
    }
}

bool TVarnelGrid::IsCellHidden(int ACol, int ARow) const
{
    if (HasColumns()) {
        const GridColumn *item = ColumnOf(ACol);
        return item && !item->Visible;
    }
    if (ACol < FixedCols() || ARow < FixedRows())
        return false;
    const TFormatOptions &F = formatOptions_;
    return F.HideCell || (ACol >= 0 && ACol <= 255 && F.HiddenColumns.test(size_t(ACol)));
}

bool TVarnelGrid::NeedsVScroll() const
{
    return height() < Add(Mul(RowCount(), Add(DefaultRowHeight(), GridLineWidth())), 4);
}

void TVarnelGrid::DrawCellText(Canvas &canvas, int ACol, int ARow, const QRect &rect, TGridDrawState state,
                               const QString &text)
{
    if (ColCount() == 0)
        return;
    const QRect textRect = TextRectOf(rect, canvas.TextStyle);
    formatOptions_.ScrollBarVisible = NeedsVScroll();
    if (state.testFlag(gdFixed)) {
        DrawTextInRect(canvas, textRect, text);
        return;
    }
    if (textRect.width() == 0 || textRect.height() == 0 || ARow >= RowCount())
        return;
    PrepareCell(ACol, ARow, state);
    if (!IsCellHidden(ACol, ARow))
        PaintCell(canvas, ACol, ARow, textRect, state, text, formatOptions_);
}

void TVarnelGrid::DrawCellGrid(Canvas &canvas, int ACol, int ARow, const QRect &rect, TGridDrawState state)
{
    // Grid lines follow the vertical-line option alone, and hidden columns get none.
    const GridColumn *item = ColumnOf(ACol);
    if ((Options() & goVertLine) && (!item || item->Visible))
        StringGrid::DrawCellGrid(canvas, ACol, ARow, rect, state);
}

void TVarnelGrid::MeasureColumns()
{
    TFormatOptions &F = formatOptions_;
    Canvas &canvas = GridCanvas();
    const int t = F.TitleRow > 0 ? F.TitleRow : 0;
    for (int c = 0; c < ColCount(); ++c) {
        F.TextWidths[c] = 0;
        F.ColumnWidths[c] = 0;
        PrepareCell(c, 0, TGridDrawState());
        if (IsCellHidden(c, t))
            continue;
        QString text = t < RowCount() ? Cells(c, t) : QString();
        if (HasColumns()) {
            if (c < FixedCols()) {
                canvas.Font = Font();
            } else {
                canvas.Font = TitleFont(c - FixedCols());
                text = Column(c - FixedCols()).Title.Caption;
            }
        } else {
            canvas.Font = F.Font;
        }
        int w = Add(TextWidthOf(canvas, text), 2);
        if (HasColumns() && c == ColCount() - 1)
            w = Add(w, F.ScrollBarWidth);
        F.ColumnWidths[c] = w;
    }
    // Only the rows from the top row to row 50 count, so long tables stay quick to fit.
    const int last = F.TitleRow > 0 ? std::min(50, RowCount() - 2) : std::min(50, RowCount() - 1);
    canvas.Font = F.Font;
    canvas.Font.style.bold = true;
    measuredIndent_ = canvas.TextWidth(QStringLiteral(" "));
    std::vector<QPoint> measured;
    for (int c = 0; c < ColCount(); ++c)
        for (int r = TopRow(); r <= last; ++r) {
            if (IsCellHidden(c, r))
                continue;
            const int w = Add(TextWidthOf(canvas, Cells(c, r)), 2);
            F.TextWidths[c] = std::max(F.TextWidths[c], w);
            F.ColumnWidths[c] = std::max(F.ColumnWidths[c], w);
            if (!Cells(c, r).isEmpty() && r >= FixedRows())
                measured.emplace_back(c, r);
        }
    // A cell is painted in its own format, which need not be the measuring font: bold upright
    // is wider than the bold italic a found word in row 0 may leave. Each text is measured
    // in its own format too, so that no cell is cut inside its column. The format object is
    // left as the measuring left it.
    const TFormatOptions kept = F;
    for (const QPoint &cell : measured) {
        PrepareCell(cell.x(), cell.y(), TGridDrawState());
        canvas.Font = F.Font;
        const int w = Add(TextWidthOf(canvas, Cells(cell.x(), cell.y())), 2);
        const int c = cell.x();
        if (w > F.TextWidths[c]) {
            F.TextWidths[c] = w;
            F.ColumnWidths[c] = std::max(F.ColumnWidths[c], w);
        }
    }
    TColumnWidthArray textWidths = F.TextWidths, columnWidths = F.ColumnWidths;
    F = kept;
    F.TextWidths = textWidths;
    F.ColumnWidths = columnWidths;
}

int TVarnelGrid::TextRoom(int ACol) const
{
    // The cell painter draws a text 3 pixels in from either side of its cell, after a blank's
    // width; the measured width already holds 2 of those pixels.
    const int measured = formatOptions_.ColumnWidths[ACol];
    return Add(measured, std::max(10, Add(measuredIndent_, 4)));
}

void TVarnelGrid::SizeColumnsToText(bool Bold)
{
    TFormatOptions &F = formatOptions_;
    if (Bold)
        F.Font.style.bold = true;
    MeasureColumns();
    const bool s = NeedsVScroll();
    F.ScrollBarVisible = s;
    const int a = s ? Add(F.ScrollBarWidth, 4) : 0;
    int visible = 0, total = a;
    for (int c = 0; c < ColCount(); ++c) {
        SetColWidths(c, 0);
        if (!IsCellHidden(c, 0)) {
            ++visible;
            F.LastColumn = c;
            total = Add(total, Add(F.ColumnWidths[c], 11));
        }
    }
    if (visible == 0)
        return;
    // Where the texts need more than the grid's width, every column still gets the room of
    // its texts and the grid scrolls sideways; no column is squeezed to fit.
    const int share = std::max(0, Sub(width(), total) / visible);
    int used = a;
    for (int c = 0; c < F.LastColumn; ++c) {
        if (IsCellHidden(c, 0))
            continue;
        int w = Add(F.ColumnWidths[c], 10);
        if (StretchColumns)
            w = Add(w, share);
        w = std::max(w, TextRoom(c));
        SetColWidths(c, w);
        used = Add(used, w);
    }
    const int rest = Sub(width(), used);
    const int last = StretchColumns ? rest : std::min(rest, Add(F.ColumnWidths[F.LastColumn], Mul(2, Add(share, 10))));
    SetColWidths(F.LastColumn, std::max(last, TextRoom(F.LastColumn)));
    // Without a column collection the scroll bar takes its room from the last column, as far
    // as its texts allow.
    if (!HasColumns())
        SetColWidths(F.LastColumn, std::max(Sub(ColWidths(F.LastColumn), a), std::min(ColWidths(F.LastColumn),
                                                                                      TextRoom(F.LastColumn))));
}

void TVarnelGrid::FitColumns(std::int32_t Extra, bool Bold)
{
    SizeColumnsToText(Bold);
    if (ColCount() == 0)
        return;
    int sum = 0;
    for (int c = 0; c < ColCount() - 1; ++c) {
        if (Extra > 0)
            SetColWidths(c, Add(ColWidths(c), Extra));
        sum = Add(sum, ColWidths(c));
    }
    const int rest = Sub(Sub(Sub(width(), sum), 5), formatOptions_.ScrollBarWidth);
    const int last = ColCount() - 1;
    const int room = IsCellHidden(last, 0) ? 0 : TextRoom(last);
    SetColWidths(last, std::max({Add(ColWidths(last), Extra), rest, room}));
}

void TVarnelGrid::ClearCells()
{
    for (int r = FixedRows(); r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            SetCells(c, r, QString());
}

void TVarnelGrid::MoveRow(int Key)
{
    const int row = Row();
    if (row < 0 || row >= RowCount())
        return;
    const int target = Key == 38 ? std::max(row - 1, 1) : std::min(row + 1, RowCount() - 1);
    if (target == row || target >= RowCount())
        return;
    for (int c = 0; c < ColCount(); ++c) {
        const QString moving = Cells(c, row);
        SetCells(c, row, Cells(c, target));
        SetCells(c, target, moving);
    }
}

QRect TVarnelGrid::EditorCellRect(int col, int row)
{
    const QRect cell = CellRect(col, row);
    int right = cell.left() + cell.width();
    // A text wider than its column gets the room of the empty cells to its right.
    if (GridCanvas().TextWidth(Cells(col, row)) > ColWidths(col)) {
        for (int c = col + 1; c < ColCount(); ++c) {
            if (!Cells(c, row).isEmpty())
                break;
            const QRect next = CellRect(c, row);
            right = next.left() + next.width();
        }
    }
    return QRect(cell.left(), cell.top(), right - 1 - cell.left(), cell.height() - 1);
}

void TVarnelGrid::DoEditorShow()
{
    StringGrid::DoEditorShow();
    const QRect r = EditorCellRect(Col(), Row());
    Editor()->resize(r.width() - 4, Editor()->height());
    InvalidateRow(Row());
}

void TVarnelGrid::DoEditorHide()
{
    StringGrid::DoEditorHide();
    InvalidateRow(Row());
}
