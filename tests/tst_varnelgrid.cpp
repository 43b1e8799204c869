// The grid control: per-cell formatting, painting hooks, column fitting, row operations,
// selection, the editor, and a rendered table for a person to look at.

#include "controls/VarnelGrid.h"

#include "TestSupport.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace {

// Builds the font every grid here uses, so that measured widths and painted pixels in different
// tests come from the same face and height.
CanvasFont TestFont()
{
    CanvasFont f;
    f.name = QStringLiteral("DejaVu Sans");
    f.height = 13;
    f.color = clBlack;
    return f;
}

// Measures text as the grid's column sizing is expected to: always in bold, whatever the font
// passed in. The font is taken by value, so the caller's copy keeps its style.
int BoldWidth(const QString &text, CanvasFont font = TestFont())
{
    // A text measure needs a painter, and a painter needs a device, so a 1×1 image serves only as
    // scratch space; nothing is drawn on it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    font.style.bold = true;
    canvas.Font = font;
    return TextWidthOf(canvas, text);
}

// A grid without fixed rows or columns and without a column collection, like the word lists.
void MakeList(TVarnelGrid &grid, int cols, int rows, QSize size = {400, 300})
{
    // Without a border the viewport starts at the widget's edge, so the width given to resize is
    // the room the columns get in the width sums below.
    grid.SetBorder(false);
    grid.SetFont(TestFont());
    // Row 0 is an ordinary data row in these lists; tests that want a title row call
    // SetFixedRows(1) afterwards.
    grid.SetFixedRows(0);
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.resize(size);
}

// Painting and mouse tests need real geometry; QVERIFY returns from this helper on failure, and
// the test that called it then goes on.
void Show(QWidget &widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

// Grabs only the viewport, so CellRect coordinates can be used as pixel positions in the returned
// image without any offset for the frame.
QImage Render(TVarnelGrid &grid)
{
    return grid.viewport()->grab().toImage();
}

// Converts a pixel to the grid's colour type so it can be compared directly with colour constants
// such as clYellow or clWhite.
TColor At(const QImage &image, QPoint p)
{
    return Colors::FromQColor(image.pixelColor(p));
}

// Adds the width of every column, hidden ones included, to compare the total with the viewport
// width.
int SumOfWidths(const TVarnelGrid &grid)
{
    int sum = 0;
    for (int c = 0; c < grid.ColCount(); ++c)
        sum += grid.ColWidths(c);
    return sum;
}

// Records the arguments one format handler call received, read before the handler changes
// anything, so the test can check what each call was given.
struct FormatCall {
    int col, row;
    TGridDrawState state;
    std::int32_t horz, vert;
    TColor alt, back;
};

} // namespace

class VarnelGridTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed English locale keeps number and text formatting the same on every machine the tests
    // run on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void constructionDefaults();
    void formatEventForEveryPaintedDataCell();
    void handlerFormatIsPainted();
    void hiddenCellsAreNotPainted();
    void gridLines_data();
    void gridLines();
    void needsVScroll();
    void columnWidths_data();
    void columnWidths();
    void hiddenColumnsGetNoWidth();
    void onlyRowsFromTopRowToRow50Count();
    void scrollBarAllowance_data();
    void scrollBarAllowance();
    void boldArgumentChangesNothing();
    void fitColumnsWithExtra_data();
    void fitColumnsWithExtra();
    void noVisibleColumn();
    void measuringRaisesRowZeroOfEveryColumn();
    void moreThan51Columns();
    void clearCellsKeepsFixedRows();
    void moveRow_data();
    void moveRow();
    void editorWidensOverEmptyNeighbours();
    void mouseSelectsRanges();
    void keyboardMovesAndExtends();
    void mouseUpAndCellUnderPoint();
    void renderedTable();
    void nothingIsPaintedBelowTheLastRow_data();
    void nothingIsPaintedBelowTheLastRow();
    void lastColumnKeepsTheRoomOfItsTexts();
};

// Records the values a newly built grid starts with; the format options' back colour starts as the
// grid's own colour.
void VarnelGridTest::constructionDefaults()
{
    TVarnelGrid grid;
    QCOMPARE(grid.FixedCols(), 0);
    QVERIFY(!grid.Sortable);
    QVERIFY(grid.StretchColumns);
    QCOMPARE(grid.DefaultHorzAlign, haLeft);
    QCOMPARE(grid.DefaultVertAlign, vaCenter);
    QCOMPARE(grid.SortKind, 0);
    QCOMPARE(grid.SortDescending, 0);
    QVERIFY(!grid.PrintOptions.Center);
    const TFormatOptions &f = grid.FormatOptions();
    QCOMPARE(f.BackColor, grid.Color());
    QCOMPARE(f.SortColumn, -1);
    QVERIFY(f.SortAscending);
    QCOMPARE(f.LastColumn, -1);
    QCOMPARE(f.TitleRow, -1);
    QCOMPARE(f.FrameSides, 15);
    QCOMPARE(f.AltRowColor, clGray);
    QVERIFY(f.ScrollBarWidth > 0);
}

// The grid has four rows with one fixed, so the handler should run once per cell of the three data
// rows, and each call should start from the grid-wide defaults set just above.
void VarnelGridTest::formatEventForEveryPaintedDataCell()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 4);
    grid.SetFixedRows(1);
    grid.SetOptions(grid.Options() | goRowSelect);
    grid.SetAlternateColor(clCream);
    grid.DefaultHorzAlign = haBlockRight;
    grid.DefaultVertAlign = vaBottom;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            grid.SetCells(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    QList<FormatCall> calls;
    // The handler collects the incoming values before changing anything, so the record shows what
    // the grid passed in.
    grid.OnGetCellFormat = [&](TVarnelGrid &sender, int col, int row, TGridDrawState state, TFormatOptions &f) {
        QCOMPARE(&sender, &grid);
        calls << FormatCall{col, row, state, f.HorzAlign, f.VertAlign, f.AltRowColor, f.BackColor};
        f.HorzAlign = haCenter; // for this cell only
    };
    // Rendering the viewport triggers a paint, which is what raises the format handler.
    Render(grid);
    // Three data rows times three columns; row 0 is fixed and should raise no call.
    QCOMPARE(calls.size(), 9); // three data rows of three columns; the fixed row gets none
    for (const FormatCall &call : calls) {
        QVERIFY(call.row >= 1);
        // Although the handler set haCenter on the cell before, every call still sees
        // haBlockRight, so a change in the handler lasts for one cell only.
        QCOMPARE(call.horz, haBlockRight);
        QCOMPARE(call.vert, vaBottom);
        QCOMPARE(call.alt, clCream);
        QCOMPARE(call.back, grid.Color());
        QVERIFY(!call.state.testFlag(gdFixed));
        // With goRowSelect the whole current row is selected, and the current row starts at row 1,
        // the first row below the fixed one.
        QCOMPARE(call.state.testFlag(gdSelected), call.row == 1); // the current row is selected
    }
}

void VarnelGridTest::handlerFormatIsPainted()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 4);
    grid.SetFixedRows(1);
    grid.SetColor(clWhite);
    // Only cell (1,2) gets a new back colour; its neighbours in the same row and column must keep
    // the grid colour, showing the change does not leak into later cells.
    grid.OnGetCellFormat = [](TVarnelGrid &, int col, int row, TGridDrawState, TFormatOptions &f) {
        if (col == 1 && row == 2)
            f.BackColor = clYellow;
    };
    const QImage image = Render(grid);
    QCOMPARE(At(image, grid.CellRect(1, 2).center()), clYellow);
    QCOMPARE(At(image, grid.CellRect(2, 2).center()), clWhite);
    QCOMPARE(At(image, grid.CellRect(1, 3).center()), clWhite);
    // The fixed row is the base grid's: its fixed colour, no cell format.
    QCOMPARE(Colors::FromQColor(image.pixelColor(grid.CellRect(1, 0).center())), Colors::ColorToRGB(clBtnFace));
}

// Two ways of hiding are checked: a bit in HiddenColumns hides a whole column, and HideCell set by
// the handler hides one cell. Hidden cells show the grid's colour instead of the handler's lime.
void VarnelGridTest::hiddenCellsAreNotPainted()
{
    TVarnelGrid grid;
    MakeList(grid, 4, 3);
    grid.SetColor(clWhite);
    // HiddenColumns is indexed by column number; setting bit 1 hides column 1 in every row.
    grid.FormatOptions().HiddenColumns.set(1);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            grid.SetCells(c, r, QStringLiteral("W"));
    grid.OnGetCellFormat = [](TVarnelGrid &, int col, int row, TGridDrawState, TFormatOptions &f) {
        f.BackColor = clLime;
        // Only cell (3,1) is hidden; (3,2) in the same column must still be painted lime.
        f.HideCell = col == 3 && row == 1;
    };
    const QImage image = Render(grid);
    QCOMPARE(At(image, grid.CellRect(0, 1).center()), clLime);
    QCOMPARE(At(image, grid.CellRect(1, 1).center()), clWhite);
    QCOMPARE(At(image, grid.CellRect(2, 1).center()), clLime);
    QCOMPARE(At(image, grid.CellRect(3, 1).center()), clWhite);
    QCOMPARE(At(image, grid.CellRect(3, 2).center()), clLime);
    // IsCellHidden reports a HiddenColumns column as hidden in any row, here row 0, which the
    // handler never hid.
    QVERIFY(grid.IsCellHidden(1, 0));
    QVERIFY(!grid.IsCellHidden(2, 0));

    // With a column collection an item that is not visible hides its column and takes no room.
    TVarnelGrid columns;
    // A grid built from a column collection: column count is reset to 0 and each AddColumn appends
    // one item.
    columns.SetBorder(false);
    columns.SetColCount(0);
    for (int i = 0; i < 3; ++i)
        columns.AddColumn();
    // The column is read, changed and written back with SetColumn, so the Visible change takes
    // effect through SetColumn.
    GridColumn hidden = columns.Column(1);
    hidden.Visible = false;
    columns.SetColumn(1, hidden);
    QVERIFY(columns.IsCellHidden(1, 3));
    QVERIFY(!columns.IsCellHidden(2, 3));
    // The invisible column gets a zero-width rectangle, so column 2 starts right after column 0,
    // at column 0's width.
    QCOMPARE(columns.CellRect(1, 1).width(), 0);
    QCOMPARE(columns.CellRect(2, 1).left(), columns.ColWidths(0));
}

void VarnelGridTest::gridLines_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("lines");
    // The data shows vertical lines needed for any line at all: horizontal lines alone paint
    // nothing, and with both options set both lines appear.
    QTest::newRow("vertical and horizontal") << int(goVertLine | goHorzLine) << true;
    QTest::newRow("vertical only") << int(goVertLine) << true;
    QTest::newRow("horizontal only") << int(goHorzLine) << false;
    QTest::newRow("none") << 0 << false;
}

void VarnelGridTest::gridLines()
{
    QFETCH(int, options);
    QFETCH(bool, lines);
    TVarnelGrid grid;
    MakeList(grid, 3, 3);
    grid.SetColor(clWhite);
    grid.SetGridLineColor(clBlue);
    grid.SetOptions(GridOptions(options));
    const QImage image = Render(grid);
    const QRect cell = grid.CellRect(1, 1);
    // The last pixel column and pixel row of cell (1,1) are where the grid lines between cells
    // should be drawn.
    const QPoint rightEdge(cell.left() + cell.width() - 1, cell.center().y());
    const QPoint bottomEdge(cell.center().x(), cell.top() + cell.height() - 1);
    QCOMPARE(At(image, rightEdge), lines ? clBlue : clWhite);
    // The bottom edge is blue only when lines are drawn at all and the horizontal option is set.
    QCOMPARE(At(image, bottomEdge), (lines && (options & goHorzLine)) ? clBlue : clWhite);
}

void VarnelGridTest::needsVScroll()
{
    TVarnelGrid grid;
    MakeList(grid, 2, 10, {200, 254});
    // Each row takes its height plus the line width, 24 + 1 = 25 pixels; ten rows plus 4 give 254,
    // so a 254-pixel grid just fits.
    grid.SetDefaultRowHeight(24);
    grid.SetGridLineWidth(1);
    QVERIFY(!grid.NeedsVScroll()); // 10 × 25 + 4 = 254
    // One pixel less and the rows no longer fit, so the vertical scroll bar is needed.
    grid.resize(200, 253);
    QVERIFY(grid.NeedsVScroll());
    // NeedsVScroll judges by sizes alone, so turning scroll bars off does not change its answer.
    grid.SetScrollBars(ScrollBarsMode::None); // sizes only count, not the scroll bar setting
    QVERIFY(grid.NeedsVScroll());
}

void VarnelGridTest::columnWidths_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::newRow("stretched") << true;
    QTest::newRow("not stretched") << false;
}

// Three columns of texts at 420 pixels. Each column's measure is its widest bold text plus 2, and
// the room left after each column's measure plus 11 is shared by three. Stretched, the last column
// takes whatever is left; not stretched, it gets its measure plus twice (share + 10).
void VarnelGridTest::columnWidths()
{
    QFETCH(bool, stretch);
    TVarnelGrid grid;
    MakeList(grid, 3, 4, {420, 300});
    grid.StretchColumns = stretch;
    // The nine texts go row by row into rows 1 to 3: text i lands in column i % 3 and row 1 + i /
    // 3.
    const QStringList texts = {"ab", "wide text here", "x", "middle", "a", "b", "medium", "z", "longest of all"};
    for (int i = 0; i < texts.size(); ++i)
        grid.SetCells(i % 3, 1 + i / 3, texts[i]);
    grid.SizeColumnsToText(false);
    const TFormatOptions &f = grid.FormatOptions();
    // Every text is measured in bold, plus 2.
    int cw[3] = {0, 0, 0};
    // Recomputes the expected measure for each column as the widest of its three texts in bold
    // plus 2.
    for (int i = 0; i < texts.size(); ++i)
        cw[i % 3] = std::max(cw[i % 3], BoldWidth(texts[i]) + 2);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(f.ColumnWidths[c], cw[c]);
        QCOMPARE(f.TextWidths[c], cw[c]);
    }
    QCOMPARE(f.LastColumn, 2);
    QVERIFY(!f.ScrollBarVisible);
    // Example: with measures 30, 110 and 100 the room left is 420 − (41 + 121 + 111) = 147, so
    // share = 49; clamped to zero when the texts need more than the grid has.
    const int share = std::max(0, (420 - (cw[0] + 11 + cw[1] + 11 + cw[2] + 11)) / 3);
    QVERIFY(share > 0);
    if (stretch) {
        QCOMPARE(grid.ColWidths(0), cw[0] + 10 + share);
        QCOMPARE(grid.ColWidths(1), cw[1] + 10 + share);
        QCOMPARE(SumOfWidths(grid), 420); // the last column takes the rest
    } else {
        QCOMPARE(grid.ColWidths(0), cw[0] + 10);
        QCOMPARE(grid.ColWidths(1), cw[1] + 10);
        // Without stretching the last column gets twice share + 10 over its measure, so the total
        // falls short of 420.
        QCOMPARE(grid.ColWidths(2), cw[2] + 2 * (share + 10));
        QVERIFY(SumOfWidths(grid) < 420); // the columns need not reach the right edge
    }
}

void VarnelGridTest::hiddenColumnsGetNoWidth()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 3);
    for (int c = 0; c < 3; ++c)
        grid.SetCells(c, 1, QStringLiteral("text"));
    // The column is hidden before sizing, so both its measured width and its actual width stay 0.
    grid.FormatOptions().HiddenColumns.set(1);
    grid.SizeColumnsToText(false);
    QCOMPARE(grid.ColWidths(1), 0);
    QCOMPARE(grid.FormatOptions().ColumnWidths[1], 0);
    QVERIFY(grid.ColWidths(0) > 0);
    // FitColumns adds the extra pixels even to the hidden column, which then ends up 7 wide.
    grid.FitColumns(7, false);
    QCOMPARE(grid.ColWidths(1), 7); // the extra pixels, as for every column but the last
}

// Measuring looks only at rows from the top visible row down to row 50; rows above the top row or
// below row 50 do not count, as the cells placed around those limits show.
void VarnelGridTest::onlyRowsFromTopRowToRow50Count()
{
    TVarnelGrid grid;
    MakeList(grid, 1, 60, {300, 200});
    Show(grid);
    const QString wide = QStringLiteral("a very wide text indeed");
    grid.SetCells(0, 30, QStringLiteral("short"));
    // Row 51 lies past the limit, so its wide text is not measured and "short" in row 30 sets the
    // width.
    grid.SetCells(0, 51, wide);
    grid.SizeColumnsToText(false);
    QCOMPARE(grid.FormatOptions().TextWidths[0], BoldWidth("short") + 2);
    // Row 50 is the last row measured, so the wide text now sets the width.
    grid.SetCells(0, 50, wide);
    grid.SizeColumnsToText(false);
    QCOMPARE(grid.FormatOptions().TextWidths[0], BoldWidth(wide) + 2);
    // Scrolled down, the rows above the top row do not count.
    grid.SetTopRow(40);
    QCOMPARE(grid.TopRow(), 40);
    // Row 50 is cleared and the wide text goes to row 35, above the top row, so no non-empty text
    // is measured and the width falls to the bare 2.
    grid.SetCells(0, 50, QString());
    grid.SetCells(0, 35, wide);
    grid.SizeColumnsToText(false);
    QCOMPARE(grid.FormatOptions().TextWidths[0], 2);
    grid.SetCells(0, 45, QStringLiteral("short"));
    grid.SizeColumnsToText(false);
    QCOMPARE(grid.FormatOptions().TextWidths[0], BoldWidth("short") + 2);
}

void VarnelGridTest::scrollBarAllowance_data()
{
    QTest::addColumn<bool>("collection");
    QTest::newRow("without column collection") << false;
    QTest::newRow("with column collection") << true;
}

// With thirty rows in 200 pixels the rows overflow, so sizing leaves room for a vertical scroll
// bar even though scroll bars are turned off. That room is the scroll bar width plus 4.
void VarnelGridTest::scrollBarAllowance()
{
    QFETCH(bool, collection);
    TVarnelGrid grid;
    MakeList(grid, 2, 30, {400, 200});
    if (collection) {
        // Replaces the two plain columns with two collection items, the case where the allowance
        // is taken once only.
        grid.SetColCount(0);
        grid.AddColumn();
        grid.AddColumn();
    }
    grid.SetScrollBars(ScrollBarsMode::None);
    grid.SetCells(0, 1, QStringLiteral("one"));
    grid.SetCells(1, 1, QStringLiteral("two"));
    grid.SizeColumnsToText(false);
    const TFormatOptions &f = grid.FormatOptions();
    QVERIFY(f.ScrollBarVisible);
    // The allowance for a scroll bar: its width plus 4 pixels.
    const int a = f.ScrollBarWidth + 4;
    // The columns leave room for the scroll bar; without a collection the last column gives
    // up that room once more.
    QCOMPARE(SumOfWidths(grid), collection ? 400 - a : 400 - 2 * a);
    // The room left after the allowance and each column's measure plus 11, split between the two
    // columns; column 0 gets its measure plus 10 plus this share.
    const int share = (400 - (a + f.ColumnWidths[0] + 11 + f.ColumnWidths[1] + 11)) / 2;
    QCOMPARE(grid.ColWidths(0), f.ColumnWidths[0] + 10 + share);
    if (collection) // the last title is measured with the scroll bar's width
        QCOMPARE(f.ColumnWidths[1], std::max(BoldWidth("two") + 2, 2 + f.ScrollBarWidth));
    // Short enough, no allowance.
    grid.SetRowCount(4);
    grid.SizeColumnsToText(false);
    QVERIFY(!f.ScrollBarVisible);
    QCOMPARE(SumOfWidths(grid), 400);
}

// SizeColumnsToText gives the same widths whether its argument is true or false, since texts are
// measured in bold either way.
void VarnelGridTest::boldArgumentChangesNothing()
{
    TVarnelGrid plain, bold;
    for (TVarnelGrid *grid : {&plain, &bold}) {
        MakeList(*grid, 3, 3);
        grid->StretchColumns = false;
        for (int c = 0; c < 3; ++c)
            grid->SetCells(c, 0, QStringLiteral("row zero %1").arg(c));
    }
    plain.SizeColumnsToText(false);
    bold.SizeColumnsToText(true);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(bold.ColWidths(c), plain.ColWidths(c));
    // A handler that formats bold while measuring (as the windows do) widens row 0's measure.
    TVarnelGrid handled;
    MakeList(handled, 1, 1);
    handled.SetCells(0, 0, QStringLiteral("WWWWWWWW"));
    handled.SetRowCount(3); // the data rows after row 0 stay empty
    // The handler changes only the font height; the measure still comes out bold at that height,
    // since the measuring bolds the font itself.
    handled.OnGetCellFormat = [](TVarnelGrid &, int, int, TGridDrawState, TFormatOptions &f) {
        f.Font.height = 20;
    };
    // Measuring raises the format handler for row 0, so the height of 20 set there sets column 0's
    // measure.
    handled.SizeColumnsToText(false);
    CanvasFont big = TestFont();
    big.height = 20;
    QCOMPARE(handled.FormatOptions().ColumnWidths[0], BoldWidth("WWWWWWWW", big) + 2);
}

void VarnelGridTest::fitColumnsWithExtra_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("extra 10") << 10;
    QTest::newRow("extra 0") << 0;
    QTest::newRow("negative extra") << -5;
}

// Columns other than the last grow by the extra pixels, with negative extra counted as 0. The last
// column takes the larger of its width plus the raw extra and the width left over. That remainder
// is the grid width less the other columns, 5 pixels and the scroll bar width.
void VarnelGridTest::fitColumnsWithExtra()
{
    QFETCH(int, extra);
    TVarnelGrid grid;
    MakeList(grid, 3, 5, {500, 300});
    grid.StretchColumns = false;
    for (int c = 0; c < 3; ++c)
        grid.SetCells(c, 2, QStringLiteral("column %1").arg(c));
    grid.SizeColumnsToText(false);
    const int w0 = grid.ColWidths(0), w1 = grid.ColWidths(1), w2 = grid.ColWidths(2);
    grid.FitColumns(extra, false);
    const int e = std::max(0, extra);
    QCOMPARE(grid.ColWidths(0), w0 + e);
    QCOMPARE(grid.ColWidths(1), w1 + e);
    // Example: with 80-pixel columns and extra 10, 500 − 90 − 90 − 5 − the scroll bar width
    // remains for the last column.
    const int rest = 500 - (w0 + e) - (w1 + e) - 5 - grid.FormatOptions().ScrollBarWidth;
    QCOMPARE(grid.ColWidths(2), std::max(w2 + extra, rest));
    // Guards the test setup: with these short texts the remainder always wins, so the comparison
    // above really checks the remainder.
    QVERIFY(rest > w2 + extra); // here the last column takes the width left
}

void VarnelGridTest::noVisibleColumn()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 3);
    grid.SetColCount(0);
    for (int i = 0; i < 3; ++i) {
        // Every collection item is invisible; the widths set to 50 just below should all be
        // cleared by sizing.
        GridColumn hidden;
        hidden.Visible = false;
        grid.AddColumn(hidden);
        grid.SetColWidths(i, 50);
    }
    // With no visible column at all, sizing still sets every column to 0 rather than leaving the
    // old 50.
    grid.SizeColumnsToText(false);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(grid.ColWidths(c), 0);
}

// Sizing raises the format handler once per column, for row 0 only and with an empty draw state.
// The hidden column and the fixed title row are included.
void VarnelGridTest::measuringRaisesRowZeroOfEveryColumn()
{
    TVarnelGrid grid;
    grid.SetColCount(0);
    grid.SetRowCount(5);
    grid.SetFixedRows(1);
    for (int i = 0; i < 4; ++i) {
        GridColumn item;
        item.Title.Caption = QStringLiteral("Title %1").arg(i);
        // Column 2 is the invisible one, yet a call for it is still expected.
        item.Visible = i != 2;
        grid.AddColumn(item);
    }
    QList<FormatCall> calls;
    grid.OnGetCellFormat = [&](TVarnelGrid &, int col, int row, TGridDrawState state, TFormatOptions &) {
        calls << FormatCall{col, row, state, 0, 0, 0, 0};
    };
    // Rows 1 to 4 hold no text here, and only row 0 appears among the calls.
    grid.SizeColumnsToText(false);
    QCOMPARE(calls.size(), 4); // hidden column included, fixed title row included
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(calls[i].col, i);
        QCOMPARE(calls[i].row, 0);
        QCOMPARE(calls[i].state, TGridDrawState());
    }
}

// Sizing accepts at most 51 columns: at 52 it throws RangeError before touching any width, and at
// 51 it works.
void VarnelGridTest::moreThan51Columns()
{
    TVarnelGrid grid;
    MakeList(grid, 52, 2);
    for (int c = 0; c < 52; ++c)
        grid.SetColWidths(c, 33);
    // Every width still being 33 afterwards shows that sizing throws before it changes anything.
    QVERIFY_THROWS_EXCEPTION(RangeError, grid.SizeColumnsToText(false));
    for (int c = 0; c < 52; ++c)
        QCOMPARE(grid.ColWidths(c), 33);
    grid.SetColCount(51);
    grid.SizeColumnsToText(false);
    QVERIFY(grid.ColWidths(0) != 33);
}

// ClearCells empties every row below the fixed rows, keeps the fixed row's texts, and leaves the
// row count as it was.
void VarnelGridTest::clearCellsKeepsFixedRows()
{
    TVarnelGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            grid.SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    grid.ClearCells();
    for (int c = 0; c < 3; ++c) {
        // Row 0 is fixed and keeps its text, such as "10" for column 1; the fixed column is
        // cleared below row 0 like any other.
        QCOMPARE(grid.Cells(c, 0), QString::number(c) + u'0');
        for (int r = 1; r < 4; ++r)
            QVERIFY(grid.Cells(c, r).isEmpty());
    }
    QCOMPARE(grid.RowCount(), 4);
}

void VarnelGridTest::moveRow_data()
{
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("order");
    // Each case is fixed rows, the current row, the key passed to MoveRow, and the expected order
    // of column-0 texts afterwards. Example: row 2 moved up swaps with row 1, giving "0213".
    QTest::newRow("up") << 1 << 2 << 38 << "0213";
    QTest::newRow("down") << 1 << 2 << 40 << "0132";
    // Row 1 cannot move up past the fixed row, and the last row cannot move down, so the order
    // stays "0123".
    QTest::newRow("up from row 1") << 1 << 1 << 38 << "0123";
    QTest::newRow("down from the last row") << 1 << 3 << 40 << "0123";
    // Without fixed rows, row 0 moved up swaps with row 1, so "1023" is expected.
    QTest::newRow("up from row 0 without fixed rows") << 0 << 0 << 38 << "1023";
    // A key other than 38 and 40 is expected to act as 40 does and swap the row with the one
    // below.
    QTest::newRow("any other key") << 1 << 1 << 13 << "0213";
}

void VarnelGridTest::moveRow()
{
    QFETCH(int, fixedRows);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, order);
    TVarnelGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(4);
    grid.SetFixedRows(fixedRows);
    for (int r = 0; r < 4; ++r) {
        grid.SetCells(0, r, QString::number(r));
        grid.SetCells(1, r, QStringLiteral("r%1").arg(r));
    }
    grid.SetRow(row);
    // MoveRow moves whole rows, so column 1 must still match column 0 in every row.
    grid.MoveRow(key);
    QString got;
    for (int r = 0; r < 4; ++r) {
        got += grid.Cells(0, r);
        QCOMPARE(grid.Cells(1, r), QStringLiteral("r") + grid.Cells(0, r));
    }
    QCOMPARE(got, order);
    // The current row number stays the same while the row's contents move.
    QCOMPARE(grid.Row(), row);
}

// With editing on, the editor for a text wider than its cell spreads across empty neighbouring
// cells and stops at the first filled one. Return stores the typed text; Escape leaves the cell
// unchanged.
void VarnelGridTest::editorWidensOverEmptyNeighbours()
{
    TVarnelGrid grid;
    MakeList(grid, 4, 3, {400, 200});
    grid.SetOptions(grid.Options() | goEditing);
    for (int c = 0; c < 4; ++c)
        grid.SetColWidths(c, 60);
    // Column 0's text is far wider than 60 pixels; column 1 is empty and column 2 holds "x", which
    // limits the editor.
    grid.SetCells(0, 1, QStringLiteral("a text far wider than sixty pixels"));
    grid.SetCells(2, 1, QStringLiteral("x"));
    Show(grid);
    grid.SetCurrentCell(0, 1);
    grid.SetEditorMode(true);
    QVERIFY(grid.EditorMode());
    // Over the empty column 1, up to the filled column 2: 120 − 1 − 4.
    QCOMPARE(grid.Editor()->width(), 115);
    // Typing replaces the selected text, so after Return the cell holds just "new".
    QTest::keyClicks(grid.Editor(), QStringLiteral("new"));
    QTest::keyClick(grid.Editor(), Qt::Key_Return);
    QVERIFY(!grid.EditorMode());
    QCOMPARE(grid.Cells(0, 1), QStringLiteral("new"));
    // A text that fits keeps the editor in its own cell.
    grid.SetCurrentCell(2, 1);
    grid.SetEditorMode(true);
    // "x" fits in its cell, so the editor stays 60 − 1 − 4 = 55 pixels wide.
    QCOMPARE(grid.Editor()->width(), 60 - 1 - 4);
    QTest::keyClick(grid.Editor(), Qt::Key_Escape);
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("x"));
}

// Multi-range selection with whole rows: a click starts a range, Shift extends it, and Ctrl adds
// one. The handler refuses row 11 and records the rows it is asked about.
void VarnelGridTest::mouseSelectsRanges()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 12, {300, 340});
    grid.SetFixedRows(1);
    grid.SetOptions(grid.Options() | goRowSelect);
    grid.SetRangeSelect(RangeSelectMode::Multi);
    QList<int> asked;
    grid.OnSelectCell = [&](StringGrid &, int, int row, bool &canSelect) {
        asked << row;
        canSelect = row != 11;
    };
    Show(grid);
    // Clicks land at cell centres in viewport coordinates, which is where the mouse events are
    // sent.
    auto point = [&](int col, int row) { return grid.CellRect(col, row).center(); };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point(1, 3));
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.SelectedRangeCount(), 1);
    // With goRowSelect the range spans all three columns, 0 to 2, even though column 1 was
    // clicked.
    QCOMPARE(grid.Selection(), (TGridRect{0, 3, 2, 3}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, point(0, 5));
    QCOMPARE(grid.Selection(), (TGridRect{0, 3, 2, 5}));
    // Ctrl adds a new range instead of extending the first one, so two ranges exist.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, point(2, 8));
    QCOMPARE(grid.SelectedRangeCount(), 2);
    QCOMPARE(grid.SelectedRange(0), (TGridRect{0, 3, 2, 5}));
    QCOMPARE(grid.SelectedRange(1), (TGridRect{0, 8, 2, 8}));
    QVERIFY(grid.IsCellSelected(1, 4) && grid.IsCellSelected(0, 8) && !grid.IsCellSelected(1, 6));
    // A drag with Ctrl held adds a third range from where it starts.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, point(1, 9));
    // The move event carries the left button as held, which QTest's own mouse move does not set,
    // so it is built by hand.
    QMouseEvent move(QEvent::MouseMove, point(1, 10), grid.viewport()->mapToGlobal(point(1, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, point(1, 10));
    QCOMPARE(grid.SelectedRangeCount(), 3);
    QCOMPARE(grid.SelectedRange(2), (TGridRect{0, 9, 2, 10}));
    // After the drag the current row is the row where the drag ended.
    QCOMPARE(grid.Row(), 10);
    // A refused cell does not move the selection; a plain click starts afresh.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point(1, 11));
    // The refused click on row 11 leaves the current row and the ranges as they were.
    QCOMPARE(grid.Row(), 10);
    QCOMPARE(grid.SelectedRangeCount(), 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point(1, 2));
    QCOMPARE(grid.SelectedRangeCount(), 1);
    // ClearSelections drops the extra ranges and leaves one range on the current row, row 6.
    grid.SetRow(6);
    grid.ClearSelections();
    QCOMPARE(grid.SelectedRangeCount(), 1);
    QCOMPARE(grid.Selection(), (TGridRect{0, 6, 2, 6}));
    // The handler was asked only for clicked rows and for the row where the drag began, not for
    // row 10 reached by dragging or for SetRow.
    QCOMPARE(asked, QList<int>({3, 5, 8, 9, 11, 2}));
}

void VarnelGridTest::keyboardMovesAndExtends()
{
    TVarnelGrid grid;
    MakeList(grid, 3, 40, {300, 200});
    grid.SetFixedRows(1);
    Show(grid);
    grid.setFocus();
    grid.SetCurrentCell(0, 1);
    // Plain arrow keys move the current cell, from (0,1) to (1,2).
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(1, 2));
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    // Shift with the arrows extends the selection from (1,2) to (2,3).
    QCOMPARE(grid.Selection(), (TGridRect{1, 2, 2, 3}));
    // Ctrl+End goes to the last row and column, scrolls it into view, and leaves a single-cell
    // selection.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid.Row(), 39);
    QCOMPARE(grid.TopRow() + grid.VisibleRowCount() - 1, 39); // scrolled to show it
    QCOMPARE(grid.Selection(), (TGridRect{2, 39, 2, 39}));
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.TopRow(), 1);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.Row(), 1); // the fixed row is no place for the current cell
    // PageDown moves by one less than the visible row count, but by at least 1.
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QCOMPARE(grid.Row(), 1 + std::max(1, grid.VisibleRowCount() - 1));
}

void VarnelGridTest::mouseUpAndCellUnderPoint()
{
    TVarnelGrid grid;
    MakeList(grid, 4, 4, {300, 200});
    Show(grid);
    QPoint released(-1, -1);
    Qt::MouseButton button = Qt::NoButton;
    // The handler gets the button and the release point in viewport coordinates.
    grid.OnMouseUp = [&](StringGrid &, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        button = b;
        released = QPoint(x, y);
    };
    const QPoint inside = grid.CellRect(2, 3).topLeft() + QPoint(5, 5);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, inside);
    QCOMPARE(button, Qt::RightButton);
    QCOMPARE(released, inside);
    QCOMPARE(grid.MouseToCell(released), QPoint(2, 3));
    // The bottom-right corner of the viewport lies below the four rows, so no cell is there and
    // (-1, -1) comes back.
    QCOMPARE(grid.MouseToCell(QPoint(299, 199)), QPoint(-1, -1)); // beyond the last row
}

void VarnelGridTest::renderedTable()
{
    // A history-like table: titled columns, a few hundred rows, two selected ranges in yellow,
    // scrolled down; written out as a picture for a person to look at.
    TVarnelGrid grid;
    grid.SetColCount(0);
    grid.SetRowCount(301);
    grid.SetFixedRows(1);
    CanvasFont font;
    font.name = QStringLiteral("Segoe UI");
    font.height = 13;
    font.color = clBlack;
    grid.SetFont(font);
    // The grid colour is also the handler's colour for unselected rows, so unselected cells look
    // the same with or without the handler.
    grid.SetColor(clGradientInactiveCaption);
    grid.SetOptions(grid.Options() | goRowSelect);
    grid.SetRangeSelect(RangeSelectMode::Multi);
    grid.SetScrollBars(ScrollBarsMode::AutoVertical);
    grid.Sortable = true;
    const QStringList titles = {"#", "Player", "Score*", "Letters", "Date", "Language"};
    for (const QString &title : titles) {
        GridColumn item;
        item.Title.Caption = title;
        CanvasFont titleFont = font;
        titleFont.style.bold = true;
        item.Title.Font = titleFont;
        grid.AddColumn(item);
    }
    const QStringList players = {"Ann", "Bertil", "Carla", "Dmitri"};
    const QStringList languages = {"English", "Swedish", "German"};
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCells(0, r, QString::number(r));
        grid.SetCells(1, r, players[r % players.size()]);
        // Scores run from 0.0 to 99.9; "%5.1f" pads to five characters, which is why the top score
        // reads " 99.9%".
        grid.SetCells(2, r, QString::asprintf("%5.1f%%", (r * 37 % 1000) / 10.0));
        grid.SetCells(3, r, QStringLiteral("ABCDEFG").mid(r % 3, 7));
        grid.SetCells(4, r, QStringLiteral("2024.%1.%2").arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        grid.SetCells(5, r, languages[r % languages.size()]);
    }
    // Row 0 keeps the title fonts and is only centred; data rows get plain style and a back colour
    // that marks selected rows yellow.
    grid.OnGetCellFormat = [&](TVarnelGrid &, int col, int row, TGridDrawState state, TFormatOptions &f) {
        if (row == 0) {
            f.HorzAlign = haCenter;
            return;
        }
        f.HorzAlign = col == 0 ? haBlockRight : haBlockLeft;
        f.Font.style = CanvasFontStyle{};
        f.BackColor = state.testFlag(gdSelected) ? clYellow : clGradientInactiveCaption;
    };
    grid.OnHeaderClick = [&](StringGrid &, bool, int index) {
        // SortKind is set before SortByColumn, which is expected to sort with the kind set here.
        grid.SortKind = index == 0 ? 8 : index == 2 ? 6 : 0;
        grid.SortByColumn(index);
    };
    grid.resize(640, 360);
    Show(grid);
    // Sizing is called after Show, so the top row and visible rows are those of the shown window.
    grid.SizeColumnsToText(false);
    // Descending order is set before the call that sorts, so the highest score ends up in row 1.
    grid.SortDescending = 1;
    grid.SortByColumn(2); // highest score first
    QCOMPARE(grid.Cells(2, 1), QStringLiteral(" 99.9%"));
    grid.SetTopRow(40);
    QCOMPARE(grid.TopRow(), 40);
    auto point = [&](int row) { return grid.CellRect(1, row).center(); };
    // A click on 42 and Shift on 44 make one range; Ctrl on 47 adds a second range, two in all.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point(42));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, point(44));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, point(47));
    QCOMPARE(grid.SelectedRangeCount(), 2);

    // The picture grabs the whole widget, frame and scroll bar included, while the checks below
    // use only the viewport.
    const QImage image = grid.grab().toImage();
    const QString file = TestSupport::OutputFolder() + QStringLiteral("/varnelgrid.png");
    QVERIFY(image.save(file));
    const QImage cells = Render(grid);
    // Near the top-left corner of column 3 there is no text, so the pixel shows the cell's back
    // colour alone.
    auto beside = [&](int row) { return grid.CellRect(3, row).topLeft() + QPoint(2, 2); }; // no text there
    QCOMPARE(At(cells, beside(43)), clYellow);
    QCOMPARE(At(cells, beside(47)), clYellow);
    QCOMPARE(At(cells, beside(45)), Colors::ColorToRGB(clGradientInactiveCaption));
    const QRect title = grid.CellRect(3, 0);
    // A point near the right end of a title cell, away from its centred text, shows the fixed
    // row's own colour.
    QCOMPARE(At(cells, QPoint(title.left() + title.width() - 6, title.center().y())), Colors::ColorToRGB(clBtnFace));
    QVERIFY(grid.verticalScrollBar()->isVisible());
    // The columns fill the viewport: the allowance for the scroll bar is its width and the
    // two-pixel borders on either side.
    QCOMPARE(grid.frameWidth(), 2);
    // The last column's right edge meets the viewport's right edge exactly, so nothing is left
    // over or cut.
    const QRect last = grid.CellRect(5, 1);
    QCOMPARE(last.left() + last.width(), grid.viewport()->width());
}

void VarnelGridTest::nothingIsPaintedBelowTheLastRow_data()
{
    QTest::addColumn<bool>("lastRowSelected");
    QTest::newRow("last row selected") << true;
    QTest::newRow("another row selected") << false;
}

// Only the three data rows and the title row are painted; the space below them keeps the grid's
// own silver. The last data row takes the handler's colour whether or not it is selected.
void VarnelGridTest::nothingIsPaintedBelowTheLastRow()
{
    // As the history lists are: titled columns, whole rows selected, selected cells yellow
    // and the others in a colour that differs from the grid's own.
    QFETCH(bool, lastRowSelected);
    TVarnelGrid grid;
    grid.SetColCount(0);
    grid.SetFixedRows(1);
    grid.SetFont(TestFont());
    grid.SetColor(clSilver);
    for (int c = 0; c < 3; ++c)
        grid.AddColumn();
    grid.SetRowCount(4);
    grid.SetOptions(grid.Options() | goRowSelect);
    // At 24 pixels per row the four rows end at y = 96, and the checks below are laid out from
    // that edge.
    grid.SetDefaultRowHeight(24);
    grid.resize(300, 200);
    for (int r = 1; r < 4; ++r)
        grid.SetCells(0, r, QString::number(r));
    grid.OnGetCellFormat = [](TVarnelGrid &, int, int row, TGridDrawState state, TFormatOptions &f) {
        // Row 0 keeps the fixed colour; data rows are yellow when selected and another colour
        // otherwise, both unlike the silver grid colour.
        if (row > 0)
            f.BackColor = state.testFlag(gdSelected) ? clYellow : clGradientInactiveCaption;
    };
    grid.SizeColumnsToText(false);
    grid.SetRow(lastRowSelected ? 3 : 1);
    Show(grid);
    const QImage image = Render(grid);
    const int below = 4 * 24; // the last row's bottom edge
    // y = 84 is half a row above the edge, inside row 3.
    QCOMPARE(At(image, QPoint(40, below - 12)),
             Colors::ColorToRGB(lastRowSelected ? clYellow : clGradientInactiveCaption));
    // Sixteen pixel rows below the edge, at three points across the columns, must all be the grid
    // colour.
    for (int y = below; y < below + 16; ++y)
        for (int x : {5, 40, 150})
            QCOMPARE(At(image, QPoint(x, y)), clSilver);
}

// Four long texts in a 200-pixel grid: whether stretched or not, each column keeps at least its
// measure plus 10, the total goes past 200, and the grid reports that the columns overflow.
void VarnelGridTest::lastColumnKeepsTheRoomOfItsTexts()
{
    // Texts wider than the grid: every column, the last one too, keeps the room of its
    // widest text, and the grid scrolls sideways instead of cutting a column short.
    TVarnelGrid grid;
    MakeList(grid, 4, 2, {200, 100});
    for (int c = 0; c < 4; ++c)
        grid.SetCells(c, 1, QStringLiteral("a rather long text %1").arg(c));
    for (bool stretch : {true, false}) {
        grid.StretchColumns = stretch;
        grid.SizeColumnsToText(false);
        for (int c = 0; c < 4; ++c)
            QVERIFY(grid.ColWidths(c) >= grid.FormatOptions().ColumnWidths[c] + 10);
        QVERIFY(SumOfWidths(grid) > 200);
        QVERIFY(grid.ColumnsOverflow());
        // FitColumns afterwards must not shrink the last column below its measure plus 10 either.
        grid.FitColumns(10, false);
        QVERIFY(grid.ColWidths(3) >= grid.FormatOptions().ColumnWidths[3] + 10);
    }
}

QTEST_MAIN(VarnelGridTest)
#include "tst_varnelgrid.moc"
