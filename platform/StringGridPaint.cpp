// Painting of the string grid: the cells of the scrolled area first, then the headings over
// them, each cell through the hooks a derived grid may take over.

#include "platform/StringGrid.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollBar>

namespace {

// A title row of a grid with a column collection.
bool IsTitleCell(const StringGrid &grid, int col, int row)
{
    // A row-zero cell is a title only with a column collection, at least one fixed row and an
    // entry for this column; PaintOneCell relies on that last test, since DrawColumnTitle uses
    // ColumnOf(col) unchecked.
    return grid.HasColumns() && row == 0 && grid.FixedRows() > 0 && grid.ColumnOf(col) != nullptr;
}

} // namespace

TGridDrawState StringGrid::StateOf(int col, int row) const
{
    // A cell of any fixed row or column is only gdFixed, so headings never show selection, focus
    // or row highlight.
    if (col < fixedCols_ || row < fixedRows_)
        return gdFixed;
    TGridDrawState state;
    // A list to look at has no current cell to show.
    if (options_ & goViewOnly)
        return state;
    const bool current = col == col_ && row == row_;
    // The current cell of a cell grid shows the focus, not the selection colour; in a row
    // grid its whole row is selected.
    if (IsCellSelected(col, row) && (!current || (options_ & goRowSelect)))
        state |= gdSelected;
    // The focus mark needs keyboard focus, so the current cell of an unfocused cell grid gets no
    // state here.
    if (current && hasFocus())
        state |= gdFocused;
    if ((options_ & goRowHighlight) && row == row_)
        state |= gdRowHighlight;
    return state;
}

void StringGrid::PrepareCanvas(Canvas &canvas, int col, int row, TGridDrawState state)
{
    const GridColumn *item = ColumnOf(col);
    // One Canvas serves every cell of a paint, so each call resets pen, text style, brush and
    // font; later steps override in order: column settings, stripes, then selection.
    canvas.Pen = CanvasPen{gridLineColor_, 1, PenStyle::Solid};
    canvas.TextStyle = CanvasTextStyle{};
    canvas.TextStyle.layout = TextLayout::Center;
    canvas.Brush = CanvasBrush{color_, BrushStyle::Solid};
    canvas.Font = font_;
    // Only heading cells of fixed rows take the column title's font, alignment, layout and colour;
    // a fixed column in a scrolled row keeps fixedColor_ and the grid font.
    if (state & gdFixed) {
        canvas.Brush.color = fixedColor_;
        if (item && row < fixedRows_) {
            canvas.Font = item->Title.Font.value_or(font_);
            canvas.TextStyle.alignment = item->Title.Alignment;
            canvas.TextStyle.layout = item->Title.Layout;
            if (item->Title.Color != clDefault)
                canvas.Brush.color = item->Title.Color;
        }
        return;
    }
    if (item) {
        canvas.Font = item->Font.value_or(font_);
        canvas.TextStyle.alignment = item->Alignment;
        canvas.TextStyle.layout = item->Layout;
        if (item->Color != clDefault)
            canvas.Brush.color = item->Color;
    }
    // Stripes count from the first scrolled row: with fixedRows_ 1, row 1 gives 0 and color_, row
    // 2 gives 1 and alternateColor_. A column with its own colour is not striped.
    if (!item || item->Color == clDefault)
        canvas.Brush.color = (row - fixedRows_) % 2 == 1 ? alternateColor_ : color_;
    if (state & gdSelected) {
        canvas.Brush.color = selectedColor_;
        canvas.Font.color = clHighlightText;
    }
}

// Text keeps 3 pixels from the right edge, 3 more from the left when left-aligned or 1 more on the
// right when right-aligned, and 3 from top or bottom for those layouts. A cell at x 10, width 50,
// gives x 10, width 47 centred, or x 13, width 44 left-aligned.
QRect StringGrid::TextRectOf(const QRect &cell, const CanvasTextStyle &style)
{
    int left = cell.left(), top = cell.top();
    int right = cell.left() + cell.width(), bottom = cell.top() + cell.height();
    right -= 3;
    if (style.alignment == TextAlign::Left)
        left += 3;
    else if (style.alignment == TextAlign::Right)
        right -= 1;
    if (style.layout == TextLayout::Top)
        top += 3;
    else if (style.layout == TextLayout::Bottom)
        bottom -= 3;
    return QRect(left, top, right - left, bottom - top);
}

void StringGrid::DrawTextInRect(Canvas &canvas, const QRect &rect, const QString &text)
{
    // Empty text, or a rectangle the insets have shrunk to nothing, draws nothing.
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    canvas.TextStyle.clipping = true;
    // Transparent text keeps the background PaintOneCell already filled; clipping keeps long text
    // inside the rectangle.
    canvas.TextStyle.opaque = false;
    canvas.TextRect(rect, rect.left(), rect.top(), text);
}

void StringGrid::DrawCellText(Canvas &canvas, int, int, const QRect &rect, TGridDrawState, const QString &text)
{
    DrawTextInRect(canvas, TextRectOf(rect, canvas.TextStyle), text);
}

void StringGrid::DrawColumnTitle(Canvas &canvas, int col, const QRect &rect)
{
    DrawTextInRect(canvas, TextRectOf(rect, canvas.TextStyle), ColumnOf(col)->Title.Caption);
}

void StringGrid::DrawCellGrid(Canvas &canvas, int, int, const QRect &rect, TGridDrawState state)
{
    const bool fixed = state.testFlag(gdFixed);
    const bool vert = options_ & (fixed ? goFixedVertLine : goVertLine);
    const bool horz = options_ & (fixed ? goFixedHorzLine : goHorzLine);
    const int w = gridLineWidth_;
    if (w <= 0 || (!vert && !horz))
        return;
    QPainter &p = canvas.Painter();
    const int left = rect.left(), top = rect.top(), right = rect.left() + rect.width(),
              bottom = rect.top() + rect.height();
    if (fixed) {
        // Headings look raised: a light edge above and to the left, a dark one below and right.
        const QColor light = Colors::ToQColor(clBtnHighlight);
        if (horz)
            p.fillRect(QRect(left, top, rect.width(), 1), light);
        if (vert)
            p.fillRect(QRect(left, top, 1, rect.height()), light);
    }
    // Each cell draws its lines inside its own right and bottom edges, gridLineWidth_ wide, so
    // neighbours never draw one line twice; headings use gray there.
    const QColor line = Colors::ToQColor(fixed ? clGray : gridLineColor_);
    if (vert)
        p.fillRect(QRect(right - w, top, w, rect.height()), line);
    if (horz)
        p.fillRect(QRect(left, bottom - w, rect.width(), w), line);
}

void StringGrid::PaintOneCell(Canvas &canvas, int col, int row)
{
    const QRect rect = CellRect(col, row);
    // Columns of zero width are hidden and skipped.
    if (rect.width() <= 0)
        return;
    const TGridDrawState state = StateOf(col, row);
    PrepareCanvas(canvas, col, row, state);
    canvas.FillRect(rect);
    // With DefaultDrawing off, the handler replaces the text and the grid lines go on after it;
    // with it on, the handler runs last, over text and lines.
    if (OnDrawCell && !DefaultDrawing) {
        OnDrawCell(*this, canvas, col, row, rect, state);
        DrawCellGrid(canvas, col, row, rect, state);
        return;
    }
    if (IsTitleCell(*this, col, row))
        DrawColumnTitle(canvas, col, rect);
    else
        DrawCellText(canvas, col, row, rect, state, rows_[size_t(row)][size_t(col)]);
    DrawCellGrid(canvas, col, row, rect, state);
    if (OnDrawCell)
        OnDrawCell(*this, canvas, col, row, rect, state);
}

void StringGrid::DrawFocus(QPainter &painter)
{
    // No frame in editor mode, for a view-only list, without focus, or when the current cell is
    // out of range or in the headings.
    if (!hasFocus() || (options_ & goViewOnly) || EditorMode() || col_ >= colCount_ || row_ >= RowCount() || col_ < fixedCols_ ||
        row_ < fixedRows_)
        return;
    QRect r = CellRect(col_, row_);
    if (options_ & goRowSelect) {
        const int left = ColumnLeft(fixedCols_);
        const int right = ColumnLeft(colCount_ - 1) + EffectiveWidth(colCount_ - 1);
        r = QRect(left, r.top(), right - left, r.height());
    }
    painter.save();
    // The clip keeps the frame off the headings when the current cell is partly scrolled under
    // them.
    painter.setClipRect(QRect(FixedWidth(), FixedHeight(), viewport()->width(), viewport()->height()));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Shrunk on the right and bottom by the grid line width plus one, so the frame stays clear of
    // the cell's own grid lines.
    painter.drawRect(r.adjusted(0, 0, -1 - gridLineWidth_, -1 - gridLineWidth_));
    painter.restore();
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    Canvas canvas(painter);
    const QRect area = viewport()->rect();
    // The whole damaged area gets color_ first, which shows past the last cell.
    painter.fillRect(event->rect(), Colors::ToQColor(color_));
    const int fixedWidth = FixedWidth(), fixedHeight = FixedHeight();

    // Columns and rows that reach into the visible area.
    std::vector<int> scrolledCols, scrolledRows;
    for (int c = fixedCols_; c < colCount_; ++c) {
        const int left = ColumnLeft(c), w = EffectiveWidth(c);
        // A column is kept while any part lies right of the headings and left of the viewport's
        // edge: with fixedWidth 64, a column at 40, width 30, ends at 70 and is kept.
        if (w > 0 && left + w > fixedWidth && left < area.width())
            scrolledCols.push_back(c);
    }
    // Rows run from topRow_ and stop at the first whose top is below the viewport.
    for (int r = topRow_; r < RowCount() && RowTop(r) < area.height(); ++r)
        scrolledRows.push_back(r);

    // A cell's background may reach past its edges (the cell painter widens it to leave no
    // seams between cells); past the last row and column there is no cell to cover that.
    const int cellsRight = colCount_ > 0 ? ColumnLeft(colCount_ - 1) + EffectiveWidth(colCount_ - 1) : 0;
    const int cellsBottom = RowCount() > 0 ? RowTop(RowCount() - 1) + defaultRowHeight_ : 0;
    // Every block is clipped to the cells' extent, at least the headings' size; the last row
    // counts as defaultRowHeight_ tall.
    const QRect cells(0, 0, std::max(cellsRight, fixedWidth), std::max(cellsBottom, fixedHeight));
    auto paintBlock = [&](const QRect &clip, auto &&cols, auto &&rows) {
        const QRect visible = clip.intersected(event->rect()).intersected(cells);
        if (visible.isEmpty())
            return;
        painter.save();
        painter.setClipRect(visible);
        for (int r : rows)
            for (int c : cols)
                PaintOneCell(canvas, c, r);
        painter.restore();
    };
    std::vector<int> fixedColList, fixedRowList;
    for (int c = 0; c < fixedCols_; ++c)
        fixedColList.push_back(c);
    for (int r = 0; r < fixedRows_; ++r)
        fixedRowList.push_back(r);

    // The scrolled cells first: their widened backgrounds may spill over the headings' edges,
    // and the headings painted afterwards cover that.
    paintBlock(QRect(fixedWidth, fixedHeight, area.width() - fixedWidth, area.height() - fixedHeight),
               scrolledCols, scrolledRows);
    // Then column headings over the scrolled columns, row headings beside the scrolled rows, and
    // the corner, each clipped to its own region.
    paintBlock(QRect(fixedWidth, 0, area.width() - fixedWidth, fixedHeight), scrolledCols, fixedRowList);
    paintBlock(QRect(0, fixedHeight, fixedWidth, area.height() - fixedHeight), fixedColList, scrolledRows);
    paintBlock(QRect(0, 0, fixedWidth, fixedHeight), fixedColList, fixedRowList);
    DrawFocus(painter);
}
