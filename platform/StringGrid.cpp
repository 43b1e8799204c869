/*
 * Keeps a grid of strings as rows of cell vectors, shown in a scroll area's viewport, with
 * optional GridColumn descriptions for the columns after the first fixedCols_ ones. Changes of
 * size, fixed counts and current cell end in ClampCurrent, which keeps the current cell, top row
 * and selection ranges inside the non-fixed area. Cell access outside the grid throws
 * std::out_of_range, and sorting moves whole rows only after every comparison is done.
 */
#include "platform/StringGrid.h"

#include <QCollator>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

// A painter on a one-pixel image, so texts can be measured in the grid's fonts at any time.
struct StringGrid::MeasureSurface {
    QImage image{1, 1, QImage::Format_ARGB32_Premultiplied};
    // Members are built in order, image before painter before canvas, and destroyed in reverse, so
    // the painter ends before its image goes.
    QPainter painter{&image};
    Canvas canvas{painter};
};

StringGrid::StringGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goSmoothScroll;
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    // Columns before rows, so the five new rows are made with five cells each.
    SetColCount(5);
    SetRowCount(5);
    SetScrollBars(scrollBars_);
    SetBorder(true);
    ranges_ = {RangeOf(col_, row_, col_, row_)};
}

StringGrid::~StringGrid() = default;

void StringGrid::CheckCell(int col, int row) const
{
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount())
        throw std::out_of_range("Grid index out of range");
}

QString StringGrid::Cells(int col, int row) const
{
    CheckCell(col, row);
    return rows_[size_t(row)][size_t(col)];
}

void StringGrid::SetCells(int col, int row, const QString &text)
{
    CheckCell(col, row);
    QString &cell = rows_[size_t(row)][size_t(col)];
    // Equal text neither changes nor repaints the cell.
    if (cell == text)
        return;
    cell = text;
    InvalidateCell(col, row);
}

void StringGrid::SetColCount(int count)
{
    count = std::max(0, count);
    // With descriptions, one is kept per non-fixed column: 4 columns with 1 fixed keep 3.
    if (HasColumns())
        columns_.resize(size_t(std::max(0, count - fixedCols_)));
    fixedCols_ = std::min(fixedCols_, count);
    ResizeColumns(count);
}

// Every row and the width list follow a new column count.
void StringGrid::ResizeColumns(int count)
{
    colCount_ = count;
    for (auto &row : rows_)
        row.resize(size_t(count));
    // Columns added get the default width; existing ones keep theirs.
    colWidths_.resize(size_t(count), defaultColWidth_);
    FillColumns();
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetRowCount(int count)
{
    count = std::max(0, count);
    // Rows added get colCount_ empty cells.
    rows_.resize(size_t(count), std::vector<QString>(size_t(colCount_)));
    fixedRows_ = std::min(fixedRows_, count);
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetFixedCols(int count)
{
    count = std::max(0, count);
    if (HasColumns()) {
        fixedCols_ = count;
        // Described columns stay and the fixed ones come in front of them: 3 descriptions and
        // SetFixedCols(2) make 5 columns.
        SetColCount(count + ColumnCount());
        return;
    }
    fixedCols_ = std::min(count, colCount_);
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetFixedRows(int count)
{
    fixedRows_ = std::clamp(count, 0, RowCount());
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::ClampCurrent()
{
    const int oldCol = col_, oldRow = row_;
    // 5 columns with 1 fixed bring col_ 7 back to 4; with every column fixed, col_ stays at
    // fixedCols_.
    col_ = std::clamp(col_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, RowCount() - 1));
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    // Ranges that reach beyond the grid are dropped; the current cell always has one.
    std::vector<TGridRect> kept;
    for (const TGridRect &r : ranges_)
        if (r.Right < colCount_ && r.Bottom < RowCount() && r.Left >= fixedCols_ && r.Top >= fixedRows_)
            kept.push_back(RangeOf(r.Left, r.Top, r.Right, r.Bottom));
    // Once the current cell moves, the selection falls back to that single cell.
    if (kept.empty() || oldCol != col_ || oldRow != row_)
        kept = {RangeOf(col_, row_, col_, row_)};
    ranges_ = kept;
}

void StringGrid::SetCol(int col) { SetCurrentCell(col, row_); }
void StringGrid::SetRow(int row) { SetCurrentCell(col_, row); }

void StringGrid::SetCurrentCell(int col, int row)
{
    // Committed first, so the edited text lands in the cell it was made for.
    if (EditorMode())
        CommitEditor();
    col_ = col;
    row_ = row;
    // Emptied so that ClampCurrent leaves just the new current cell selected.
    ranges_.clear();
    ClampCurrent();
    anchor_ = QPoint(col_, row_);
    ScrollIntoView(col_, row_);
    viewport()->update();
}

void StringGrid::SetOptions(GridOptions options)
{
    options_ = options;
    ranges_ = {RangeOf(col_, row_, col_, row_)};
    viewport()->update();
}

void StringGrid::SetScrollBars(ScrollBarsMode mode)
{
    scrollBars_ = mode;
    auto policy = [](bool always, bool asNeeded) {
        // Always-on wins over as-needed; a mode naming neither side turns that bar off, so
        // AutoVertical gives no horizontal bar and an as-needed vertical one.
        return always ? Qt::ScrollBarAlwaysOn : asNeeded ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    using M = ScrollBarsMode;
    setHorizontalScrollBarPolicy(policy(mode == M::Horizontal || mode == M::Both,
                                        mode == M::AutoHorizontal || mode == M::AutoBoth));
    setVerticalScrollBarPolicy(
        policy(mode == M::Vertical || mode == M::Both, mode == M::AutoVertical || mode == M::AutoBoth));
    UpdateScrollBars();
}

void StringGrid::SetBorder(bool on)
{
    // The classic two-pixel sunken border, whatever the Qt style draws for its own panels.
    setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(on ? 2 : 0);
}

void StringGrid::SetColor(TColor c) { color_ = c; viewport()->update(); }
void StringGrid::SetFixedColor(TColor c) { fixedColor_ = c; viewport()->update(); }
void StringGrid::SetAlternateColor(TColor c) { alternateColor_ = c; viewport()->update(); }
void StringGrid::SetSelectedColor(TColor c) { selectedColor_ = c; viewport()->update(); }
void StringGrid::SetGridLineColor(TColor c) { gridLineColor_ = c; viewport()->update(); }

void StringGrid::SetFont(const CanvasFont &font)
{
    font_ = font;
    viewport()->update();
}

const GridColumn &StringGrid::Column(int index) const
{
    // at throws std::out_of_range for an index without a description.
    return columns_.at(size_t(index));
}

void StringGrid::SetColumn(int index, const GridColumn &column)
{
    columns_.at(size_t(index)) = column;
    FillColumns();
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::AddColumn(const GridColumn &column)
{
    columns_.push_back(column);
    ResizeColumns(fixedCols_ + ColumnCount());
}

void StringGrid::ClearColumns()
{
    columns_.clear();
    viewport()->update();
}

const GridColumn *StringGrid::ColumnOf(int col) const
{
    // Grid columns map past the fixed ones: with 1 fixed, column 0 gives null and column 1 the
    // first description.
    const int index = col - fixedCols_;
    if (index < 0 || index >= ColumnCount())
        return nullptr;
    return &columns_[size_t(index)];
}

CanvasFont StringGrid::ColumnFont(int index) const
{
    return Column(index).Font.value_or(font_);
}

CanvasFont StringGrid::TitleFont(int index) const
{
    return Column(index).Title.Font.value_or(font_);
}

Canvas &StringGrid::GridCanvas()
{
    // Made on first use, starting with the grid's font of that moment.
    if (!measure_) {
        measure_ = std::make_unique<MeasureSurface>();
        measure_->canvas.Font = font_;
    }
    return measure_->canvas;
}

int StringGrid::DoCompareCells(int aCol, int aRow, int bCol, int bRow)
{
    int result = 0;
    if (OnCompareCells) {
        // The hook's answer in result stands; the cells themselves are not read.
        OnCompareCells(*this, aCol, aRow, bCol, bRow, result);
        return result;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Without a hook, locale-aware order that ignores case.
    return collator.compare(Cells(aCol, aRow), Cells(bCol, bRow));
}

void StringGrid::SortRows(int col, int fromRow, int toRow)
{
    if (col < 0 || col >= colCount_)
        throw std::out_of_range("Grid column out of range");
    // Checked before the bounds, so an empty range returns without throwing.
    if (fromRow > toRow)
        return;
    if (fromRow < 0 || toRow >= RowCount())
        throw std::out_of_range("Grid rows out of range");
    // A merge sort over row numbers: it never reads outside the range whatever the compare
    // hook answers, keeps equal rows in order, and leaves the cells untouched when the hook
    // throws.
    std::vector<int> order(size_t(toRow - fromRow + 1));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = fromRow + int(i);
    std::vector<int> merged(order.size());
    // Bottom-up merging of runs of 1, 2, 4 and so on; a run without a partner is copied as it
    // stands, and swap makes each pass's output the next pass's input.
    for (size_t width = 1; width < order.size(); width *= 2) {
        for (size_t lo = 0; lo < order.size(); lo += 2 * width) {
            const size_t mid = std::min(lo + width, order.size());
            const size_t hi = std::min(lo + 2 * width, order.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                merged[k++] = DoCompareCells(col, order[j], col, order[i]) < 0 ? order[j++] : order[i++];
            while (i < mid)
                merged[k++] = order[i++];
            while (j < hi)
                merged[k++] = order[j++];
        }
        order.swap(merged);
    }
    std::vector<std::vector<QString>> sorted;
    sorted.reserve(order.size());
    for (int r : order)
        sorted.push_back(std::move(rows_[size_t(r)]));
    for (size_t i = 0; i < sorted.size(); ++i)
        rows_[size_t(fromRow) + i] = std::move(sorted[i]);
    viewport()->update();
}
