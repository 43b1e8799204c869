// Geometry of the string grid: column widths, row positions, the cell under a point,
// scrolling and the top row.

#include "platform/StringGrid.h"

#include <QScrollBar>

#include <algorithm>
#include <stdexcept>

int StringGrid::VisibleRowCount() const
{
    // Counts only whole rows. A 250-pixel viewport with one fixed row of 24 gives (250 - 24) / 24
    // = 9.
    if (defaultRowHeight_ <= 0)
        return 0;
    return std::max(0, (viewport()->height() - FixedHeight()) / defaultRowHeight_);
}

int StringGrid::MaxTopRow() const
{
    // The highest top row that still fills the view. 30 rows, 1 fixed and 9 visible give 21. With
    // fewer rows than the view holds it is fixedRows_.
    return std::max(fixedRows_, RowCount() - std::max(1, VisibleRowCount()));
}

void StringGrid::SetTopRow(int row)
{
    topRow_ = std::clamp(row, fixedRows_, MaxTopRow());
    UpdateScrollBars();
    viewport()->update();
}

int StringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= colCount_)
        throw std::out_of_range("Grid column out of range");
    return colWidths_[size_t(col)];
}

void StringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colCount_)
        throw std::out_of_range("Grid column out of range");
    colWidths_[size_t(col)] = std::max(0, width);
    UpdateScrollBars();
    viewport()->update();
}

// Resets every column, fixed ones included; FillColumns then overrides the widths when auto-fill
// is on.
void StringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(0, width);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    FillColumns();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(1, height);
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::max(0, width);
    viewport()->update();
}

void StringGrid::SetAutoFillColumns(bool on)
{
    autoFillColumns_ = on;
    FillColumns();
    UpdateScrollBars();
    viewport()->update();
}

// Shares the viewport's width among the fixed columns and the visible collection columns. The last
// of them takes the remainder: 250 pixels over 3 columns give 83, 83 and 84. Hidden columns keep
// their stored width.
void StringGrid::FillColumns()
{
    if (!autoFillColumns_)
        return;
    std::vector<int> shown;
    for (int c = 0; c < colCount_; ++c)
        if (!ColumnOf(c) || ColumnOf(c)->Visible)
            shown.push_back(c);
    if (shown.empty())
        return;
    const int room = viewport()->width();
    const int each = room / int(shown.size());
    for (int c : shown)
        colWidths_[size_t(c)] = each;
    colWidths_[size_t(shown.back())] = room - each * (int(shown.size()) - 1);
}

int StringGrid::EffectiveWidth(int col) const
{
    const GridColumn *item = ColumnOf(col);
    // A hidden collection column counts as zero width in all geometry.
    return item && !item->Visible ? 0 : colWidths_[size_t(col)];
}

int StringGrid::FixedWidth() const
{
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c)
        w += EffectiveWidth(c);
    return w;
}

int StringGrid::FixedHeight() const
{
    return fixedRows_ * defaultRowHeight_;
}

int StringGrid::ScrollableWidth() const
{
    int w = 0;
    for (int c = fixedCols_; c < colCount_; ++c)
        w += EffectiveWidth(c);
    return w;
}

// Fixed columns are placed from 0 and never scroll. Data columns begin after the fixed width,
// shifted left by the scroll value, so a scrolled-off column can lie left of FixedWidth or below
// 0.
int StringGrid::ColumnLeft(int col) const
{
    int x = 0;
    const int first = col < fixedCols_ ? 0 : fixedCols_;
    for (int c = first; c < col; ++c)
        x += EffectiveWidth(c);
    if (col >= fixedCols_)
        x += FixedWidth() - horizontalScrollBar()->value();
    return x;
}

int StringGrid::RowTop(int row) const
{
    if (row < fixedRows_)
        return row * defaultRowHeight_;
    // Rows above topRow_ give tops above the data area.
    return FixedHeight() + (row - topRow_) * defaultRowHeight_;
}

QRect StringGrid::CellRect(int col, int row) const
{
    CheckCell(col, row);
    // CheckCell makes an invalid cell throw.
    return QRect(ColumnLeft(col), RowTop(row), EffectiveWidth(col), defaultRowHeight_);
}

QPoint StringGrid::MouseToCell(const QPoint &point) const
{
    const int x = point.x(), y = point.y();
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return {-1, -1};
    int row = -1;
    if (y < FixedHeight())
        row = y / defaultRowHeight_;
    else
        row = topRow_ + (y - FixedHeight()) / defaultRowHeight_;
    // A point below the last row lies on no cell.
    if (row >= RowCount())
        return {-1, -1};
    // Searches only the columns of the part hit, so data columns scrolled under the fixed columns
    // cannot be hit.
    const bool inFixed = x < FixedWidth();
    for (int c = inFixed ? 0 : fixedCols_; c < (inFixed ? fixedCols_ : colCount_); ++c) {
        const int left = ColumnLeft(c), w = EffectiveWidth(c);
        if (w > 0 && x >= left && x < left + w)
            return {c, row};
    }
    return {-1, -1};
}

bool StringGrid::ColumnsOverflow() const
{
    // The grid's inside, less a vertical scroll bar the setting always shows or one that the
    // rows need; not the viewport, which a window not shown yet has not sized.
    int room = width() - 2 * frameWidth();
    const Qt::ScrollBarPolicy vertical = verticalScrollBarPolicy();
    if (vertical == Qt::ScrollBarAlwaysOn || (vertical == Qt::ScrollBarAsNeeded && MaxTopRow() > fixedRows_))
        room -= verticalScrollBar()->sizeHint().width();
    return FixedWidth() + ScrollableWidth() > room;
}

int StringGrid::HorizontalScrollBarHeight() const
{
    return horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : horizontalScrollBar()->sizeHint().height();
}

// Offsets are in the horizontal bar's units and skip zero-width columns. Widths 80, 0 and 120 give
// 0 and 80.
std::vector<int> StringGrid::ColumnOffsets() const
{
    std::vector<int> offsets;
    int x = 0;
    for (int c = fixedCols_; c < colCount_; ++c) {
        if (EffectiveWidth(c) <= 0)
            continue;
        offsets.push_back(x);
        x += EffectiveWidth(c);
    }
    return offsets;
}

void StringGrid::InvalidateCell(int col, int row)
{
    // Out-of-range cells are ignored here, where CellRect would throw.
    if (col >= 0 && col < colCount_ && row >= 0 && row < RowCount())
        viewport()->update(CellRect(col, row).adjusted(-4, 0, 4, 13));
}

void StringGrid::InvalidateRow(int row)
{
    if (row >= 0 && row < RowCount())
        viewport()->update(QRect(0, RowTop(row), viewport()->width(), defaultRowHeight_ + 13));
}

void StringGrid::Invalidate() { viewport()->update(); }

// The vertical bar counts rows: its value is topRow_ - fixedRows_. It is blocked so setting it
// does not reach scrollContentsBy. The horizontal bar counts pixels: 500 pixels of data columns in
// 300 pixels of room give a range of 0 to 200.
void StringGrid::UpdateScrollBars()
{
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    QScrollBar *v = verticalScrollBar();
    const QSignalBlocker blockV(v);
    v->setRange(0, MaxTopRow() - fixedRows_);
    v->setPageStep(std::max(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(topRow_ - fixedRows_);
    QScrollBar *h = horizontalScrollBar();
    const int room = std::max(0, viewport()->width() - FixedWidth());
    h->setRange(0, std::max(0, ScrollableWidth() - room));
    h->setPageStep(std::max(1, room));
    h->setSingleStep(20);
}

// The deltas are ignored: the top row is read back from the vertical bar, and painting reads the
// horizontal value through ColumnLeft. An open editor is committed, since it would stay at the old
// place.
void StringGrid::scrollContentsBy(int, int)
{
    if (EditorMode())
        CommitEditor();
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Widths are filled first because UpdateScrollBars derives the ranges from them.
    FillColumns();
    UpdateScrollBars();
}

void StringGrid::ScrollIntoView(int col, int row)
{
    if (row >= fixedRows_ && row < RowCount()) {
        const int shown = std::max(1, VisibleRowCount());
        if (row < topRow_)
            SetTopRow(row);
        else if (row >= topRow_ + shown)
            SetTopRow(row - shown + 1);
    }
    if (col >= fixedCols_ && col < colCount_) {
        QScrollBar *h = horizontalScrollBar();
        const int left = ColumnLeft(col), right = left + EffectiveWidth(col);
        const int fixedWidth = FixedWidth(), width = viewport()->width();
        if (left < fixedWidth)
            h->setValue(h->value() - (fixedWidth - left));
        else if (right > width && EffectiveWidth(col) <= width - fixedWidth)
            h->setValue(h->value() + (right - width));
    }
}
