// The base string grid: cells and counts, the column collection, scrolling, the painting
// hooks and the row sort.

#include "platform/StringGrid.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <random>

namespace {

// Counts the text hook's calls per cell, to see which cells the base grid hands to it.
class HookedGrid : public StringGrid {
public:
    using StringGrid::StringGrid;
    // Each (col, row) whose text hook ran, in call order; a cell painted twice is listed twice.
    QList<QPoint> textCells;
    // Counts every grid-line hook call across all paints, not per cell.
    int gridCells = 0;

protected:
    // Records the cell, then defers to the base, so the painting itself is unchanged and only the
    // call is observed.
    void DrawCellText(Canvas &canvas, int col, int row, const QRect &rect, TGridDrawState state,
                      const QString &text) override
    {
        textCells << QPoint(col, row);
        StringGrid::DrawCellText(canvas, col, row, rect, state, text);
    }
    // Counts, then defers to the base drawing of the cell's lines.
    void DrawCellGrid(Canvas &canvas, int col, int row, const QRect &rect, TGridDrawState state) override
    {
        ++gridCells;
        StringGrid::DrawCellGrid(canvas, col, row, rect, state);
    }
};

// Reads rows 0 to RowCount() - 1, fixed rows included, so comparisons cover the title row as well.
QStringList ColumnTexts(const StringGrid &grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

} // namespace

class StringGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAndCounts();
    void columnCollection();
    void topRowAndScrollBar();
    void autoFillColumns();
    void titlesAreDrawnWithoutTheTextHook();
    void sortRowsIsStable();
    void sortRowsSurvivesAnyCompareHook();
    void sortRowsLeavesCellsWhenTheHookThrows();
    void defaultCompareIgnoresCase();
    void clickTakesFocusOnlyWhenThePolicyAllows();
    void viewOnlyGridScrollsByKeysAndMarksNoCell();
    void wheelScrollsSidewaysWhenNothingScrollsDown();
};

// A new grid is 5 by 5 with one fixed column and row, and its current cell is the first non-fixed
// one. Growing keeps existing text and gives new cells empty text. Index 6 of 6 columns, or 7 of 7
// rows, is one past the end and throws out_of_range, as does any negative index.
void StringGridTest::cellsAndCounts()
{
    StringGrid grid;
    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.FixedCols(), 1);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(1, 1));
    grid.SetCells(4, 4, QStringLiteral("corner"));
    grid.SetColCount(6);
    grid.SetRowCount(7);
    QCOMPARE(grid.Cells(4, 4), QStringLiteral("corner"));
    QVERIFY(grid.Cells(5, 6).isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.Cells(6, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.Cells(0, 7));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SetCells(-1, 0, QString()));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.ColWidths(6));
    // Shrinking moves the current cell back inside.
    grid.SetCurrentCell(5, 6);
    grid.SetRowCount(3);
    QCOMPARE(grid.Row(), 2);
    // A negative width is stored as 0.
    grid.SetColWidths(2, -20);
    QCOMPARE(grid.ColWidths(2), 0);
}

// Column items belong only to non-fixed columns: adding two items to a grid of one fixed column
// gives three columns, and ColumnOf(c) returns item c - FixedCols(), or nullptr for a fixed
// column. Setting the column count resizes the item list to count minus fixed columns: 5 gives 4
// items, 2 gives 1.
void StringGridTest::columnCollection()
{
    StringGrid grid;
    grid.SetFixedCols(1);
    grid.SetColCount(1);
    GridColumn item;
    item.Title.Caption = QStringLiteral("Name");
    grid.AddColumn(item);
    grid.AddColumn();
    QCOMPARE(grid.ColumnCount(), 2);
    QCOMPARE(grid.ColCount(), 3);
    QVERIFY(grid.ColumnOf(0) == nullptr); // the fixed column has no item
    QCOMPARE(grid.ColumnOf(1)->Title.Caption, QStringLiteral("Name"));
    QCOMPARE(grid.ColumnOf(2), &grid.Column(1));
    // Fonts not set on an item follow the grid's font.
    CanvasFont font;
    font.name = QStringLiteral("DejaVu Serif");
    grid.SetFont(font);
    QCOMPARE(grid.ColumnFont(0).name, QStringLiteral("DejaVu Serif"));
    QCOMPARE(grid.TitleFont(1).name, QStringLiteral("DejaVu Serif"));
    grid.SetColCount(5);
    QCOMPARE(grid.ColumnCount(), 4);
    grid.SetColCount(2);
    QCOMPARE(grid.ColumnCount(), 1);
}

// With 20-pixel rows and a 220-pixel view, the title row and ten data rows fit. Of 101 rows the
// highest top row is 101 - 10 = 91, and the scroll bar value is the top row minus the one fixed
// row (91 gives 90). Below the first non-fixed row, the top row is pulled up to 1. Scroll value 30
// gives top row 31, drawn just under the title at y = 20, and y = 45 lands in the second data row
// (40 to 60), row 32. A point in the fixed corner maps to (0, 0).
void StringGridTest::topRowAndScrollBar()
{
    StringGrid grid;
    grid.SetBorder(false);
    grid.SetColCount(2);
    grid.SetRowCount(101);
    grid.SetDefaultRowHeight(20);
    grid.resize(200, 220); // the title row and ten data rows fit
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.VisibleRowCount(), 10);
    grid.SetTopRow(500);
    QCOMPARE(grid.TopRow(), 91);
    QCOMPARE(grid.verticalScrollBar()->value(), 90);
    grid.SetTopRow(-4);
    QCOMPARE(grid.TopRow(), 1);
    grid.verticalScrollBar()->setValue(30);
    QCOMPARE(grid.TopRow(), 31);
    QCOMPARE(grid.CellRect(1, 31).top(), 20);
    QCOMPARE(grid.MouseToCell(QPoint(grid.ColWidths(0) + 3, 45)), QPoint(1, 32));
    QCOMPARE(grid.MouseToCell(QPoint(3, 5)), QPoint(0, 0));
    // Making a row current scrolls it into view.
    grid.SetRow(80);
    QCOMPARE(grid.TopRow(), 71);
    grid.SetRow(5);
    QCOMPARE(grid.TopRow(), 5);
}

// With no border, no scroll bars and no fixed columns, the nine widths must fill exactly 455
// pixels and none may fall under 50, so the 5 pixels left after 9 × 50 = 450 are spread over the
// columns.
void StringGridTest::autoFillColumns()
{
    StringGrid grid;
    grid.SetBorder(false);
    grid.SetScrollBars(ScrollBarsMode::None);
    grid.SetColCount(9);
    grid.SetRowCount(3);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetAutoFillColumns(true);
    grid.resize(455, 90);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    int sum = 0;
    for (int c = 0; c < 9; ++c) {
        QVERIFY(grid.ColWidths(c) >= 50);
        sum += grid.ColWidths(c);
    }
    QCOMPARE(sum, 455);
}

// One plain column plus two items makes three columns (the fixed one and two titled ones), and
// three rows, so one paint of the viewport gives 9 grid-hook calls. The titled header cells (1, 0)
// and (2, 0) bypass the text hook, while the fixed corner (0, 0) and data cells still go through
// it.
void StringGridTest::titlesAreDrawnWithoutTheTextHook()
{
    HookedGrid grid;
    grid.SetBorder(false);
    grid.SetColCount(1);
    grid.SetRowCount(3);
    GridColumn item;
    item.Title.Caption = QStringLiteral("HEADING");
    item.Title.Color = clMoneyGreen;
    grid.AddColumn(item);
    grid.AddColumn(item);
    grid.SetCells(1, 2, QStringLiteral("data"));
    grid.resize(300, 120);
    const QImage image = grid.viewport()->grab().toImage();
    // Hooks: every cell gets grid lines; the column titles get no text hook.
    QCOMPARE(grid.gridCells, 9);
    QVERIFY(!grid.textCells.contains(QPoint(1, 0)) && !grid.textCells.contains(QPoint(2, 0)));
    QVERIFY(grid.textCells.contains(QPoint(0, 0)) && grid.textCells.contains(QPoint(1, 2)));
    // The title is painted in its colour with its caption.
    const QRect title = grid.CellRect(1, 0);
    // A point 6 pixels inside the title's right edge, on its middle line, is expected to show the
    // title colour rather than caption ink.
    QCOMPARE(Colors::FromQColor(image.pixelColor(title.left() + title.width() - 6, title.center().y())),
             clMoneyGreen);
    // Dark pixels (grey level under 80) inside the title cell are taken as the caption's ink.
    int ink = 0;
    for (int x = title.left(); x < title.left() + title.width(); ++x)
        for (int y = title.top(); y < title.top() + title.height(); ++y)
            ink += qGray(image.pixel(x, y)) < 80;
    QVERIFY(ink > 20);
}

// Column 1 holds each row's original index, so the order of equal keys can be checked: the "a"
// rows 2, 4 and 6 keep that order, as do the "b" rows. Row 0 and row 8 lie outside the sorted
// range 1 to 7 and stay put.
void StringGridTest::sortRowsIsStable()
{
    StringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(9);
    const QStringList keys = {"title", "b", "a", "b", "a", "c", "a", "b", "z"};
    for (int r = 0; r < 9; ++r) {
        grid.SetCells(0, r, keys[r]);
        grid.SetCells(1, r, QString::number(r));
    }
    grid.SortRows(0, 1, 7);
    QCOMPARE(ColumnTexts(grid, 0), QStringList({"title", "a", "a", "a", "b", "b", "b", "c", "z"}));
    QCOMPARE(ColumnTexts(grid, 1), QStringList({"0", "2", "4", "6", "1", "3", "7", "5", "8"}));
    // The third argument is the last row, inclusive: 9 is past the nine rows (0 to 8); column 2 is
    // past the two columns.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SortRows(0, 1, 9));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SortRows(2, 1, 3));
    // A first row after the last row is an empty range: row 1 keeps the "2" placed there by the
    // sort above.
    grid.SortRows(0, 5, 4); // an empty range sorts nothing
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("2"));
}

// The fixed seed makes the random answers repeat from run to run. Rows 0 and 499 lie outside the
// range 1 to 498 and must not move, and the numeric re-sort checks that each of 0 to 499 appears
// exactly once.
void StringGridTest::sortRowsSurvivesAnyCompareHook()
{
    // A hook that answers at random is no order at all; the sort must still stay inside its
    // rows and keep every row exactly once.
    StringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(500);
    for (int r = 0; r < 500; ++r)
        grid.SetCells(0, r, QString::number(r));
    std::mt19937 random(11);
    grid.OnCompareCells = [&](StringGrid &, int, int, int, int, int &result) { result = int(random() % 3) - 1; };
    grid.SortRows(0, 1, 498);
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("0"));
    QCOMPARE(grid.Cells(0, 499), QStringLiteral("499"));
    QStringList texts = ColumnTexts(grid, 0);
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    for (int r = 0; r < 500; ++r)
        QCOMPARE(texts[r].toInt(), r);
}

// The rows start in descending order, so a finished sort would move every row; the hook throws on
// its 30th call, part-way through. The cells must then read exactly as before, with no rows half
// moved.
void StringGridTest::sortRowsLeavesCellsWhenTheHookThrows()
{
    StringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(20);
    for (int r = 0; r < 20; ++r)
        grid.SetCells(0, r, QString::number(19 - r));
    const QStringList before = ColumnTexts(grid, 0);
    int calls = 0;
    grid.OnCompareCells = [&](StringGrid &sender, int aCol, int aRow, int bCol, int bRow, int &result) {
        if (++calls == 30)
            throw std::runtime_error("compare failed");
        result = sender.Cells(aCol, aRow).toInt() - sender.Cells(bCol, bRow).toInt();
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, grid.SortRows(0, 0, 19));
    QCOMPARE(ColumnTexts(grid, 0), before);
}

// With no fixed rows, the range 0 to 3 takes every row. The two spellings of banana compare equal
// and keep their original order, "Banana" (row 1) before "BANANA" (row 3).
void StringGridTest::defaultCompareIgnoresCase()
{
    StringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(4);
    grid.SetFixedRows(0);
    const QStringList texts = {"cherry", "Banana", "apple", "BANANA"};
    for (int r = 0; r < 4; ++r)
        grid.SetCells(0, r, texts[r]);
    grid.SortRows(0, 0, 3);
    QCOMPARE(ColumnTexts(grid, 0), QStringList({"apple", "Banana", "BANANA", "cherry"}));
}



namespace {

// A grid of columns 100 pixels wide in a viewport 250 wide: four columns out of view.
void MakeWideList(StringGrid &grid, GridOptions options)
{
    // Seven columns of 100 pixels make 700 pixels of content in a 250-pixel view, and the
    // horizontal scroll bar is asked for only when needed. The pending events are run before the
    // caller reads the scroll bar.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColCount(7);
    grid.SetRowCount(3);
    grid.SetDefaultColWidth(100);
    grid.SetBorder(false);
    grid.SetOptions(options);
    grid.SetScrollBars(ScrollBarsMode::AutoHorizontal);
    grid.resize(250, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
}

} // namespace

// The click lands inside the grid's viewport. Under NoFocus the line edit keeps the focus; under
// StrongFocus the grid takes it.
void StringGridTest::clickTakesFocusOnlyWhenThePolicyAllows()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *grid = new StringGrid(&window);
    grid->setGeometry(0, 30, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    grid->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(80, 30));
    QVERIFY(other->hasFocus());
    grid->setFocusPolicy(Qt::StrongFocus);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(80, 30));
    QVERIFY(grid->hasFocus());
}

// The scroll range is 700 - 250 = 450. Right moves one 100-pixel column and End goes to 450. Left
// from there lands on 400, the column boundary before it, not 350.
void StringGridTest::viewOnlyGridScrollsByKeysAndMarksNoCell()
{
    StringGrid grid;
    MakeWideList(grid, goViewOnly);
    grid.setFocus();
    QScrollBar *bar = grid.horizontalScrollBar();
    QCOMPARE(bar->maximum(), 700 - 250);
    const int current = grid.Col();
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(bar->value(), 100);   // a column at a time
    QCOMPARE(grid.Col(), current); // no current cell moves
    QTest::keyClick(&grid, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(&grid, Qt::Key_Left);
    QCOMPARE(bar->value(), 400);
    QTest::keyClick(&grid, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    // The focused current cell of a list to look at is drawn as any other: no focus frame.
    auto framed = [](StringGrid &g) {
        g.activateWindow();
        g.setFocus();
        if (!QTest::qWaitForWindowActive(&g) || !g.hasFocus())
            qWarning("grid without the focus");
        const QRect cell = g.CellRect(g.Col(), g.Row());
        const QImage image = g.viewport()->grab().toImage();
        for (int x = cell.left(); x < cell.left() + cell.width(); ++x)
            if (image.pixelColor(x, cell.top()) != image.pixelColor(cell.center()))
                return true;
        return false;
    };
    QVERIFY(!framed(grid));
    // A grid of cells marks its current cell while it has the focus.
    StringGrid cells;
    // The same wide list, but with goSmoothScroll in place of goViewOnly.
    MakeWideList(cells, goSmoothScroll);
    QVERIFY(framed(cells));
}

// Three rows fit in the 120-pixel view, so there is nothing to scroll down. One wheel notch down
// (delta -120) moves the horizontal bar right, and a notch up moves it back.
void StringGridTest::wheelScrollsSidewaysWhenNothingScrollsDown()
{
    StringGrid grid;
    MakeWideList(grid, goSmoothScroll);
    QScrollBar *bar = grid.horizontalScrollBar();
    const QPointF at(100, 40);
    QWheelEvent down(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &down);
    QVERIFY(bar->value() > 0);
    const int scrolled = bar->value();
    QWheelEvent up(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &up);
    QVERIFY(bar->value() < scrolled);
}

QTEST_MAIN(StringGridTest)
#include "tst_stringgrid.moc"
