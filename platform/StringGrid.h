#pragma once
// The string grid every list and board of the program is built on: a table of texts with
// fixed (heading) rows and columns, an optional column collection with titles, current cell
// and multi-range row selection, an in-place editor, and a row sort driven by a compare hook.
// It paints its own cells through a Canvas, calling a few virtual hooks per cell (background,
// text, grid lines) so that a derived grid can take over the text and line drawing.
//
// Coordinates given to and taken from the grid (cell rectangles, mouse positions) are those of
// the viewport, the area inside the frame and scroll bars. A cell rectangle's right and bottom
// edges are exclusive: left + width, top + height.

#include "platform/Canvas.h"

#include <QAbstractScrollArea>
#include <QFlags>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

// The drawing state of one cell, handed to the cell hooks and the format handlers.
enum GridDrawFlag {
    gdSelected = 0x01,     // the cell lies in a selected range
    gdFocused = 0x02,      // the current cell of a grid that has the keyboard focus
    gdFixed = 0x04,        // a heading cell (fixed row or fixed column)
    gdRowHighlight = 0x08, // a cell of the current row when goRowHighlight is set
};
Q_DECLARE_FLAGS(TGridDrawState, GridDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

enum GridOption {
    goFixedVertLine = 0x001,
    goFixedHorzLine = 0x002,
    goVertLine = 0x004,
    goHorzLine = 0x008,
    goRangeSelect = 0x010,  // the mouse and Shift+keys select ranges of cells
    goRowSelect = 0x020,    // a selection always spans whole rows
    goEditing = 0x040,      // cells can be edited in place (F2, Enter or typing)
    goRowHighlight = 0x080, // cells of the current row get gdRowHighlight
    goSmoothScroll = 0x100, // kept for layouts that name it; scrolling is always smooth here
    goViewOnly = 0x200,     // a list to look at: no current cell is marked, the keys scroll the view
};
Q_DECLARE_FLAGS(GridOptions, GridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridOptions)

enum class RangeSelectMode { Single, Multi };
enum class ScrollBarsMode { None, Horizontal, Vertical, Both, AutoHorizontal, AutoVertical, AutoBoth };

// A block of cells, both corners included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    bool operator==(const TGridRect &) const = default;
};

struct GridColumnTitle {
    QString Caption;
    std::optional<CanvasFont> Font; // unset: the grid's font
    TextAlign Alignment = TextAlign::Left;
    TextLayout Layout = TextLayout::Center;
    TColor Color = clDefault;       // clDefault: the grid's fixed colour
};

// One item of the column collection. Item i describes grid column FixedCols + i.
struct GridColumn {
    bool Visible = true;            // a hidden column takes no room on screen
    std::optional<CanvasFont> Font; // unset: the grid's font
    TextAlign Alignment = TextAlign::Left;
    TextLayout Layout = TextLayout::Center;
    TColor Color = clDefault;       // clDefault: the grid's colour
    GridColumnTitle Title;
};

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);
    ~StringGrid() override;

    // Cells, fixed rows and columns included. An index outside the grid throws std::out_of_range.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return int(rows_.size()); }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    // The current cell. Setting it selects that cell (its row with goRowSelect) alone and
    // scrolls it into view; it raises no event.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    void SetRow(int row);
    void SetCurrentCell(int col, int row);

    // First non-fixed row shown below the fixed rows.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    // Non-fixed rows that fit wholly below the fixed rows.
    int VisibleRowCount() const;

    // Whether the columns are wider than the room the grid has for them, so that it scrolls
    // sideways (with its horizontal scroll bar when the scroll-bar setting allows one).
    bool ColumnsOverflow() const;
    // The height a horizontal scroll bar takes from the grid when it is shown; 0 when the
    // scroll-bar setting never shows one.
    int HorizontalScrollBarHeight() const;

    int ColWidths(int col) const;
    void SetColWidths(int col, int width); // a negative width is taken as 0
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);
    // Share the viewport's width evenly among the visible columns whenever it changes.
    bool AutoFillColumns() const { return autoFillColumns_; }
    void SetAutoFillColumns(bool on);

    GridOptions Options() const { return options_; }
    void SetOptions(GridOptions options);
    RangeSelectMode RangeSelect() const { return rangeSelectMode_; }
    void SetRangeSelect(RangeSelectMode mode) { rangeSelectMode_ = mode; }
    ScrollBarsMode ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollBarsMode mode);
    void SetBorder(bool on); // a sunken two-pixel frame around the grid (the default), or none

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor c);
    TColor AlternateColor() const { return alternateColor_; }
    void SetAlternateColor(TColor c);
    TColor SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(TColor c);
    TColor GridLineColor() const { return gridLineColor_; }
    void SetGridLineColor(TColor c);
    const CanvasFont &Font() const { return font_; }
    void SetFont(const CanvasFont &font);

    // Column collection. With items, the column count is FixedCols + the number of items.
    int ColumnCount() const { return int(columns_.size()); }
    bool HasColumns() const { return !columns_.empty(); }
    const GridColumn &Column(int index) const;
    void SetColumn(int index, const GridColumn &column);
    void AddColumn(const GridColumn &column = {});
    void ClearColumns();
    // The collection item of a grid column, or nullptr for a fixed column or a grid without one.
    const GridColumn *ColumnOf(int col) const;
    CanvasFont ColumnFont(int index) const;
    CanvasFont TitleFont(int index) const;

    QRect CellRect(int col, int row) const;
    // The cell under a viewport point, or (-1, -1) when the point lies on no cell.
    QPoint MouseToCell(const QPoint &point) const;
    void InvalidateCell(int col, int row);
    void InvalidateRow(int row);
    void Invalidate();

    // Selection: ranges of cells; the last range holds the current cell.
    int SelectedRangeCount() const { return int(ranges_.size()); }
    TGridRect SelectedRange(int index) const;
    TGridRect Selection() const { return ranges_.back(); }
    void ClearSelections(); // keeps only the current cell's (or row's) range
    bool IsCellSelected(int col, int row) const;

    // In-place editor.
    bool EditorMode() const;
    void SetEditorMode(bool on);
    QLineEdit *Editor() const { return editor_; }

    // Orders the rows fromRow..toRow by the cells of column col through DoCompareCells; rows
    // that compare equal keep their order. The current cell and the selection stay where they
    // are. A range outside the rows throws std::out_of_range.
    void SortRows(int col, int fromRow, int toRow);

    // A surface for measuring texts in the grid's fonts outside painting; its Font is kept
    // from call to call.
    Canvas &GridCanvas();

    bool DefaultDrawing = true; // with OnDrawCell assigned: also draw the cell as usual

    // Events.
    std::function<void(StringGrid &sender, bool isColumn, int index)> OnHeaderClick;
    std::function<void(StringGrid &sender, int aCol, int aRow, int bCol, int bRow, int &result)> OnCompareCells;
    std::function<void(StringGrid &sender, int col, int row, bool &canSelect)> OnSelectCell;
    std::function<void(StringGrid &sender, int col, int row)> OnSelection;
    std::function<void(StringGrid &sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>
        OnMouseUp;
    std::function<void(StringGrid &sender)> OnEditingDone;
    std::function<void(StringGrid &sender, Canvas &canvas, int col, int row, const QRect &rect,
                       TGridDrawState state)>
        OnDrawCell;

protected:
    // Hooks of the cell painting, called per cell in this order: PrepareCanvas and the
    // background fill, DrawCellText (or the title drawing of a column-collection heading),
    // DrawCellGrid.
    virtual void PrepareCanvas(Canvas &canvas, int col, int row, TGridDrawState state);
    virtual void DrawCellText(Canvas &canvas, int col, int row, const QRect &rect, TGridDrawState state,
                              const QString &text);
    virtual void DrawCellGrid(Canvas &canvas, int col, int row, const QRect &rect, TGridDrawState state);
    // A heading cell was clicked: a cell of a fixed row gives isColumn and its column, a cell
    // of a fixed column its row. Raises OnHeaderClick.
    virtual void HeaderClick(bool isColumn, int index);
    // Negative, 0 or positive as cell A comes before, with or after cell B. Raises
    // OnCompareCells when assigned, else compares the texts ignoring case.
    virtual int DoCompareCells(int aCol, int aRow, int bCol, int bRow);
    virtual void DoEditorShow(); // places and shows the editor on the current cell
    virtual void DoEditorHide(); // hides the editor after its text went into the cell

    // The rectangle the text of a cell is drawn in: 3 pixels in from the cell's edges on the
    // sides the canvas's text style aligns to.
    static QRect TextRectOf(const QRect &cell, const CanvasTextStyle &style);
    // Draws a text into a rectangle by the canvas's text style, clipped to the rectangle.
    static void DrawTextInRect(Canvas &canvas, const QRect &rect, const QString &text);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct MeasureSurface;

    void CheckCell(int col, int row) const;
    int EffectiveWidth(int col) const;
    int FixedWidth() const;
    int FixedHeight() const;
    int ScrollableWidth() const;
    int ColumnLeft(int col) const;
    int RowTop(int row) const;
    int MaxTopRow() const;
    void UpdateScrollBars();
    void FillColumns();
    void ResizeColumns(int count);
    void ClampCurrent();
    TGridRect RangeOf(int col1, int row1, int col2, int row2) const;
    void ScrollIntoView(int col, int row);
    TGridDrawState StateOf(int col, int row) const;
    void PaintOneCell(Canvas &canvas, int col, int row);
    void DrawColumnTitle(Canvas &canvas, int col, const QRect &rect);
    void DrawFocus(QPainter &painter);
    void MoveCurrent(int col, int row, Qt::KeyboardModifiers modifiers, bool byMouse);
    void ExtendLastRange(int col, int row);
    void CommitEditor();
    void CancelEditor();
    QPoint ClampToData(const QPoint &point) const;
    // Keys of a goViewOnly grid: true when the key scrolled (or could have scrolled) the view.
    bool ScrollByKey(int key);
    // The scroll offsets at which the non-fixed columns begin.
    std::vector<int> ColumnOffsets() const;

    std::vector<std::vector<QString>> rows_;
    std::vector<int> colWidths_;
    std::vector<GridColumn> columns_;
    std::vector<TGridRect> ranges_;
    int colCount_ = 0;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    bool autoFillColumns_ = false;
    GridOptions options_;
    RangeSelectMode rangeSelectMode_ = RangeSelectMode::Single;
    ScrollBarsMode scrollBars_ = ScrollBarsMode::AutoBoth;
    TColor color_ = clWindow;
    TColor fixedColor_ = clBtnFace;
    TColor alternateColor_ = clWindow;
    TColor selectedColor_ = clHighlight;
    TColor gridLineColor_ = clSilver;
    CanvasFont font_;

    QPoint anchor_;           // the cell a Shift+click or a drag extends from
    QPoint pressedHeading_{-1, -1};
    bool dragging_ = false;
    bool closingEditor_ = false;
    QLineEdit *editor_ = nullptr;
    QString editorOriginal_;
    std::unique_ptr<MeasureSurface> measure_;
};
