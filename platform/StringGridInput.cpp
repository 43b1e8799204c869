// Mouse, keyboard, selection and the in-place editor of the string grid.

#include "platform/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

// Ignores a cell outside the non-fixed data without raising any event, and OnSelectCell can veto
// the move. Otherwise it changes the selection first, then the current cell, then scrolls,
// repaints and raises OnSelection.
void StringGrid::MoveCurrent(int col, int row, Qt::KeyboardModifiers modifiers, bool byMouse)
{
    if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= RowCount())
        return;
    if (OnSelectCell) {
        bool canSelect = true;
        OnSelectCell(*this, col, row, canSelect);
        if (!canSelect)
            return;
    }
    const bool ranges = options_ & goRangeSelect;
    // Ctrl only opens a new range for a mouse click in Multi mode. Keyboard moves pass at most
    // Shift, so Ctrl never reaches this test from the keys.
    if (ranges && byMouse && (modifiers & Qt::ControlModifier) && rangeSelectMode_ == RangeSelectMode::Multi) {
        ranges_.push_back(RangeOf(col, row, col, row));
        anchor_ = QPoint(col, row);
    } else if (ranges && (modifiers & Qt::ShiftModifier)) {
        // The anchor stays put, so repeated Shift moves grow or shrink the range from the same
        // corner.
        ExtendLastRange(col, row);
    } else {
        // Drops every other range, so the selection becomes this one cell, or its whole row with
        // goRowSelect.
        ranges_ = {RangeOf(col, row, col, row)};
        anchor_ = QPoint(col, row);
    }
    col_ = col;
    row_ = row;
    ScrollIntoView(col, row);
    viewport()->update();
    if (OnSelection)
        OnSelection(*this, col, row);
}

// Relies on ranges_ holding at least one range. RangeOf orders the corners: anchor (2,3) and cell
// (1,5) give Left 1, Top 3, Right 2, Bottom 5.
void StringGrid::ExtendLastRange(int col, int row)
{
    ranges_.back() = RangeOf(anchor_.x(), anchor_.y(), col, row);
}

QPoint StringGrid::ClampToData(const QPoint &point) const
{
    // The cell a drag points at; beyond an edge of the scrolled area it is the next cell out
    // there, so dragging past the edge scrolls on.
    const QPoint cell = MouseToCell(point);
    int col = cell.x(), row = cell.y();
    // Above the data rows the target is one row above the top row. Below the shown rows it is the
    // row just past them: with topRow_ 5 and 9 visible rows that is row 14, and ScrollIntoView
    // then scrolls down a row.
    if (point.y() < FixedHeight())
        row = topRow_ - 1;
    else if (row < 0)
        row = topRow_ + std::max(1, VisibleRowCount());
    // Left of the data area the target is the column before the current one. Past the viewport's
    // right edge it is the next column. In an empty strip inside the viewport it stays on the
    // current column.
    if (point.x() < FixedWidth())
        col = col_ - 1;
    else if (col < 0)
        col = point.x() >= viewport()->width() ? col_ + 1 : col_;
    // The std::max keeps the clamp's bounds in order when there are no data columns or rows.
    return {std::clamp(col, fixedCols_, std::max(fixedCols_, colCount_ - 1)),
            std::clamp(row, fixedRows_, std::max(fixedRows_, RowCount() - 1))};
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // A grid that takes no focus from a click (a list beside a game that owns the keys)
    // keeps it where it is.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    // Commits first, so the edited text lands in the old cell before the current cell moves.
    if (EditorMode())
        CommitEditor();
    pressedHeading_ = QPoint(-1, -1);
    const QPoint cell = MouseToCell(event->position().toPoint());
    if (cell.x() < 0)
        return;
    // A heading press is only remembered; the click is raised on release.
    if (cell.x() < fixedCols_ || cell.y() < fixedRows_) {
        pressedHeading_ = cell;
        return;
    }
    // Buttons other than the left one do not move the current cell.
    if (event->button() != Qt::LeftButton)
        return;
    MoveCurrent(cell.x(), cell.y(), event->modifiers(), true);
    // Drags extend ranges only with goRangeSelect; mouseMoveEvent checks this flag.
    dragging_ = options_ & goRangeSelect;
}

// Works around MoveCurrent, so a drag raises neither OnSelectCell nor OnSelection.
void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = ClampToData(event->position().toPoint());
    // The bounds test catches the empty grid, where the clamp still yields fixedCols_ and
    // fixedRows_.
    if (cell == QPoint(col_, row_) || cell.x() >= colCount_ || cell.y() >= RowCount())
        return;
    ExtendLastRange(cell.x(), cell.y());
    col_ = cell.x();
    row_ = cell.y();
    ScrollIntoView(col_, row_);
    viewport()->update();
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    dragging_ = false;
    const QPoint pos = event->position().toPoint();
    // A heading click needs both the left-button press and the release on the same heading cell.
    if (pressedHeading_.x() >= 0 && MouseToCell(pos) == pressedHeading_ && event->button() == Qt::LeftButton) {
        const QPoint heading = pressedHeading_;
        pressedHeading_ = QPoint(-1, -1);
        // A cell in a fixed row, the corner cells included, reports its column. Any other heading
        // cell reports its row.
        if (heading.y() < fixedRows_)
            HeaderClick(true, heading.x());
        else
            HeaderClick(false, heading.y());
    }
    pressedHeading_ = QPoint(-1, -1);
    // Raised for every release, in viewport coordinates, whatever the press hit.
    if (OnMouseUp)
        OnMouseUp(*this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint cell = MouseToCell(event->position().toPoint());
    // Only the current data cell opens the editor. The first click of the pair has already gone
    // through mousePressEvent, so that click normally made the cell current.
    if ((options_ & goEditing) && cell == QPoint(col_, row_) && cell.x() >= fixedCols_ && cell.y() >= fixedRows_) {
        SetEditorMode(true);
        return;
    }
    mousePressEvent(event);
}

void StringGrid::HeaderClick(bool isColumn, int index)
{
    if (OnHeaderClick)
        OnHeaderClick(*this, isColumn, index);
}

// Left and Right step between column starts. With offsets 0, 80 and 200 and the bar at 80, Right
// goes to 200 and Left goes to 0. Up and Down step one row, because the vertical bar counts rows.
// A key it knows returns true even at a limit, so it never moves the current cell.
bool StringGrid::ScrollByKey(int key)
{
    QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
    // Sideways a column at a time, so that every column can be brought wholly into view.
    const std::vector<int> offsets = ColumnOffsets();
    auto nextColumn = [&] {
        for (int x : offsets)
            if (x > h->value())
                return std::min(x, h->maximum());
        return h->maximum();
    };
    auto previousColumn = [&] {
        int at = 0;
        for (int x : offsets)
            if (x < h->value())
                at = x;
        return at;
    };
    // Page keys and Home and End scroll the way the grid scrolls: up and down when it has
    // rows out of view, else sideways.
    const bool vertical = v->maximum() > 0;
    QScrollBar *paged = vertical ? v : h;
    switch (key) {
    case Qt::Key_Left: h->setValue(previousColumn()); return true;
    case Qt::Key_Right: h->setValue(nextColumn()); return true;
    case Qt::Key_Up: v->setValue(v->value() - 1); return true;
    case Qt::Key_Down: v->setValue(v->value() + 1); return true;
    case Qt::Key_PageUp: paged->setValue(paged->value() - paged->pageStep()); return true;
    case Qt::Key_PageDown: paged->setValue(paged->value() + paged->pageStep()); return true;
    case Qt::Key_Home: paged->setValue(paged->minimum()); return true;
    case Qt::Key_End: paged->setValue(paged->maximum()); return true;
    default: return false;
    }
}

void StringGrid::wheelEvent(QWheelEvent *event)
{
    // A grid with nothing to scroll up or down turns the wheel into sideways scrolling, so
    // that a list of columns can be read with the wheel alone.
    QScrollBar *h = horizontalScrollBar();
    const QPoint delta = event->angleDelta();
    // Only a purely vertical wheel turn on a grid that cannot scroll vertically but can scroll
    // sideways.
    if (verticalScrollBar()->maximum() == 0 && h->maximum() > 0 && delta.x() == 0 && delta.y() != 0) {
        const int step = QApplication::wheelScrollLines() * h->singleStep();
        // A notch is 120 units. With 3 wheel lines and the single step of 20, one notch away from
        // the user moves 60 pixels left.
        h->setValue(h->value() - delta.y() * step / 120);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    if ((options_ & goViewOnly) && ScrollByKey(event->key()))
        return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    // One row less than a screenful, at least 1: 9 visible rows page by 8.
    const int page = std::max(1, VisibleRowCount() - 1);
    const int lastCol = colCount_ - 1, lastRow = RowCount() - 1;
    // Keyboard moves extend a range from the anchor with Shift, else start afresh.
    auto go = [&](int col, int row) {
        // Clamping makes moves past an edge stop on the last cell. MoveCurrent still rejects the
        // cell when there are no data columns or rows.
        col = std::clamp(col, fixedCols_, std::max(fixedCols_, lastCol));
        row = std::clamp(row, fixedRows_, std::max(fixedRows_, lastRow));
        // Only Shift is passed on, so Ctrl never changes how the selection grows here.
        MoveCurrent(col, row, mods & Qt::ShiftModifier, false);
    };
    QScrollBar *h = horizontalScrollBar();
    const bool rowSelect = options_ & goRowSelect;
    switch (event->key()) {
    case Qt::Key_Up: go(col_, row_ - 1); break;
    case Qt::Key_Down: go(col_, row_ + 1); break;
    case Qt::Key_PageUp: go(col_, row_ - page); break;
    case Qt::Key_PageDown: go(col_, row_ + page); break;
    case Qt::Key_Left:
        // With row selection the selection already spans the row, so the arrows scroll the view by
        // the bar's single step instead.
        if (rowSelect)
            h->setValue(h->value() - h->singleStep());
        else
            go(col_ - 1, row_);
        break;
    case Qt::Key_Right:
        if (rowSelect)
            h->setValue(h->value() + h->singleStep());
        else
            go(col_ + 1, row_);
        break;
    case Qt::Key_Tab: go(col_ + 1, row_); break;
    case Qt::Key_Backtab: go(col_ - 1, row_); break;
    // Ctrl, or row selection, makes Home and End go to the first or last row; otherwise they go to
    // the first or last column of the row.
    case Qt::Key_Home: ctrl || rowSelect ? go(col_, fixedRows_) : go(fixedCols_, row_); break;
    case Qt::Key_End: ctrl || rowSelect ? go(col_, lastRow) : go(lastCol, row_); break;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (options_ & goEditing)
            SetEditorMode(true);
        else
            event->ignore();
        break;
    default:
        // A printable character without Ctrl opens the editor and becomes its whole text, with the
        // cursor after it. The check of EditorMode covers SetEditorMode refusing to open.
        if ((options_ & goEditing) && !event->text().isEmpty() && event->text().at(0).isPrint() && !ctrl) {
            SetEditorMode(true);
            if (EditorMode()) {
                editor_->setText(event->text());
                editor_->deselect();
            }
            break;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repaints so the focused-cell marking follows the focus.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool StringGrid::EditorMode() const
{
    // False when no editor exists or it is hidden.
    return editor_ && !editor_->isHidden();
}

void StringGrid::SetEditorMode(bool on)
{
    if (!on) {
        // Turning editor mode off keeps the typed text; only Escape restores the cell.
        CommitEditor();
        return;
    }
    if (EditorMode() || !(options_ & goEditing) || col_ < fixedCols_ || col_ >= colCount_ || row_ < fixedRows_ ||
        row_ >= RowCount())
        return;
    // Kept for CancelEditor to restore.
    editorOriginal_ = Cells(col_, row_);
    DoEditorShow();
}

void StringGrid::DoEditorShow()
{
    // Expects editor_ to exist. Selecting all makes typing replace the cell's text.
    editor_->setFont(Font().ToQFont());
    editor_->setGeometry(CellRect(col_, row_));
    editor_->setText(Cells(col_, row_));
    editor_->selectAll();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void StringGrid::DoEditorHide()
{
    editor_->hide();
}

void StringGrid::CommitEditor()
{
    // Hiding the editor moves the focus, which would commit a second time.
    if (closingEditor_ || editor_->isHidden())
        return;
    // The flag makes the nested call from the FocusOut in eventFilter return at the guard above.
    closingEditor_ = true;
    const QString text = editor_->text();
    DoEditorHide();
    closingEditor_ = false;
    // The cell is range-checked because the grid may have shrunk while the editor was open, and
    // SetCells would throw.
    if (col_ < colCount_ && row_ < RowCount())
        SetCells(col_, row_, text);
    setFocus(Qt::OtherFocusReason);
    // Also raised after a cancel, since CancelEditor ends here.
    if (OnEditingDone)
        OnEditingDone(*this);
}

void StringGrid::CancelEditor()
{
    if (editor_->isHidden())
        return;
    // Putting the original text back and committing leaves the cell unchanged, but it still raises
    // OnEditingDone.
    editor_->setText(editorOriginal_);
    CommitEditor();
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Escape: CancelEditor(); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: CommitEditor(); return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                // Commits, then moves the current row as the grid's own arrow keys do. Returning
                // true keeps the keys from the editor.
                CommitEditor();
                keyPressEvent(key);
                return true;
            default: break;
            }
        } else if (event->type() == QEvent::FocusOut && !editor_->isHidden()) {
            // The event still passes on to the base filter.
            CommitEditor();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

TGridRect StringGrid::RangeOf(int col1, int row1, int col2, int row2) const
{
    // Orders the corners. With goRowSelect the range spans all data columns, from fixedCols_ to
    // the last column.
    TGridRect r{std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)};
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = std::max(fixedCols_, colCount_ - 1);
    }
    return r;
}

TGridRect StringGrid::SelectedRange(int index) const
{
    // An index outside the ranges throws std::out_of_range.
    return ranges_.at(size_t(index));
}

void StringGrid::ClearSelections()
{
    ranges_ = {RangeOf(col_, row_, col_, row_)};
    anchor_ = QPoint(col_, row_);
    viewport()->update();
}

bool StringGrid::IsCellSelected(int col, int row) const
{
    // Ranges may overlap; the cell only needs to lie in one of them.
    return std::any_of(ranges_.begin(), ranges_.end(), [&](const TGridRect &r) { return r.Contains(col, row); });
}
