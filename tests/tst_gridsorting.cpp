// Sorting of the grid: the nineteen sort kinds, bid codes, heading clicks and the column sort.

#include "controls/GridSorting.h"
#include "controls/VarnelGrid.h"

#include <QtTest>

#include <random>

using GridSorting::CellComparer;

namespace {

// Collapses any comparison result to -1, 0 or 1, so the tables can give expected signs while
// Compare or a handler may return any size, such as a length difference of 3.
int Sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Reads one column from row from to the last row; the default 1 skips the title row. The tests
// compare these lists to check the order a sort left behind.
QStringList Column(const StringGrid &grid, int col, int from = 1)
{
    QStringList texts;
    for (int r = from; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

// A shown grid with one title row and the given columns of data.
void Fill(TVarnelGrid &grid, const QList<QStringList> &columns)
{
    // The counts change while no row is fixed, and row 0 is fixed again once the grid has its new
    // size, so the title row is the only fixed row whatever state the grid was in before.
    grid.SetFixedRows(0);
    grid.SetColCount(int(columns.size()));
    // Every column is taken to be as long as the first, plus one row for the titles; columns must
    // not be empty, since front() is read.
    grid.SetRowCount(int(columns.front().size()) + 1);
    grid.SetFixedRows(1);
    for (int c = 0; c < columns.size(); ++c) {
        // Titles read Title 0, Title 1 and so on; data item r of column c lands one row lower, in
        // grid row r + 1.
        grid.SetCells(c, 0, QStringLiteral("Title %1").arg(c));
        for (int r = 0; r < columns[c].size(); ++r)
            grid.SetCells(c, r + 1, columns[c][r]);
    }
}

void ShowGrid(TVarnelGrid &grid)
{
    // A fixed size keeps every cell the tests click inside the viewport. QVERIFY in this void
    // helper returns only from the helper, but the failure is still recorded for the running test.
    grid.resize(420, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

void ClickCell(TVarnelGrid &grid, int col, int row)
{
    // The click lands on the centre of the rectangle CellRect gives in viewport coordinates, with
    // no keyboard modifier.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(col, row).center());
}

} // namespace

class GridSortingTest : public QObject {
    Q_OBJECT
private slots:
    // The default locale is fixed so the tables' month/day dates, AM/PM times and comma-grouped
    // numbers read the same on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void compare_data();
    void compare();
    void parseBid_data();
    void parseBid();
    void everyKindIsAStrictWeakOrder_data();
    void everyKindIsAStrictWeakOrder();
    void sortManyRowsWithEmpties_data();
    void sortManyRowsWithEmpties();
    void headingClicksAlternateDirection();
    void headingClicksNeedSortableColumnHeadings();
    void headerClickHandlerDecides();
    void compareHandlerIsNotReversed();
    void sortByColumnEventsAndRange();
    void columnOutsideGridDoesNothing();
};

void GridSortingTest::compare_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // Each row gives a kind, two texts and the expected sign of Compare(a, b). Kind 0 ignores
    // case, so spade equals SPADE, kind 2 orders like kind 0, and kind 3 counts case, putting
    // spade before Spade.
    QTest::newRow("0 apple Banana") << 0 << "apple" << "Banana" << -1;
    QTest::newRow("0 Banana cherry") << 0 << "Banana" << "cherry" << -1;
    QTest::newRow("0 case ignored") << 0 << "spade" << "SPADE" << 0;
    QTest::newRow("2 like 0") << 2 << "cherry" << "Banana" << 1;
    QTest::newRow("3 Tea Team") << 3 << "Tea" << "Team" << -1;
    QTest::newRow("3 Team Tea") << 3 << "Team" << "Tea" << 1;
    QTest::newRow("3 case counts") << 3 << "spade" << "Spade" << -1;
    QTest::newRow("3 letters first") << 3 << "abc" << "abd" << -1;
    // Kind 8 reads numbers: commas and surrounding blanks are dropped, so 1,200 equals 1200 and "
    // 12.5 " is above 12.25. A text with no number reads as 0, equal to "0" and below "1".
    QTest::newRow("8 950 1,200") << 8 << "950" << "1,200" << -1;
    QTest::newRow("8 abc 1") << 8 << "abc" << "1" << -1;
    QTest::newRow("8 abc 0") << 8 << "abc" << "0" << 0;
    QTest::newRow("8 commas ignored") << 8 << "1,200" << "1200" << 0;
    QTest::newRow("8 blanks around") << 8 << " 12.5 " << "12.25" << 1;
    QTest::newRow("4 numbers") << 4 << "10" << "9" << 1;
    QTest::newRow("5 numbers") << 5 << "-3" << "2" << -1;
    QTest::newRow("7 numbers") << 7 << "2.5" << "2.50" << 0;
    // Kind 6 reads percentages: leading blanks and the % sign are skipped, so 5.2% is below 45.3%
    // and 7 equals 7%.
    QTest::newRow("6 5.2 45.3") << 6 << "  5.2%" << "45.3%" << -1;
    QTest::newRow("6 45.3 100.0") << 6 << "45.3%" << "100.0%" << -1;
    QTest::newRow("6 no percent") << 6 << "7" << "7%" << 0;
    // Kind 9 compares digit runs by value, so Board 9 comes before Board 12. A prefix comes before
    // the longer text, at equal value the longer run 05 comes before 5, and an empty text comes
    // before any other.
    QTest::newRow("9 Board 9 12") << 9 << "Board 9" << "Board 12" << -1;
    QTest::newRow("9 9 10") << 9 << "9" << "10" << -1;
    QTest::newRow("9 Boa Board") << 9 << "Boa" << "Board" << -1;
    QTest::newRow("9 Board Boa") << 9 << "Board" << "Boa" << 1;
    QTest::newRow("9 05 5") << 9 << "05" << "5" << -1;
    QTest::newRow("9 5 05") << 9 << "5" << "05" << 1;
    QTest::newRow("9 same") << 9 << "Board 7" << "Board 7" << 0;
    QTest::newRow("9 empty first") << 9 << "" << "a" << -1;
    QTest::newRow("9 empty last in reverse") << 9 << "a" << "" << 1;
    QTest::newRow("9 empty empty") << 9 << "" << "" << 0;
    // Kind 10 orders by date and time: 1:05 PM is after 9:15 AM on the same day, and a date alone
    // comes before the same date with a time. An unreadable text comes before every readable one
    // but equals any other unreadable text.
    QTest::newRow("10 by moment") << 10 << "1/2/23 1:05 PM" << "1/2/23 9:15 AM" << 1;
    QTest::newRow("10 date alone") << 10 << "1/2/23" << "1/2/23 9:15 AM" << -1;
    QTest::newRow("10 unreadable first") << 10 << "soon" << "1/2/23 9:15 AM" << -1;
    QTest::newRow("10 unreadables equal") << 10 << "soon" << "later" << 0;
    // Kind 11 orders by date alone, reading two- and four-digit years alike, so 1/2/2023 falls one
    // day before 1/3/23.
    QTest::newRow("11 within a year") << 11 << "1/2/23" << "12/31/23" << -1;
    QTest::newRow("11 across years") << 11 << "12/31/22" << "1/2/23" << -1;
    QTest::newRow("11 four-digit year") << 11 << "1/2/2023" << "1/3/23" << -1;
    QTest::newRow("11 unreadable first") << 11 << "junk" << "1/1/23" << -1;
    // Kind 12 puts XX before X before Pass before any bid, then orders bids by level and strain. A
    // doubled bid comes right after its plain form and before the next strain: 1H, 1HX, 1HXX, 1NT.
    // It takes pass as Pass, though ParseBid alone reads pass as no bid.
    QTest::newRow("12 XX X") << 12 << "XX" << "X" << -1;
    QTest::newRow("12 X Pass") << 12 << "X" << "Pass" << -1;
    QTest::newRow("12 Pass 1C") << 12 << "Pass" << "1C" << -1;
    QTest::newRow("12 1C 1H") << 12 << "1C" << "1H" << -1;
    QTest::newRow("12 1H 1HX") << 12 << "1H" << "1HX" << -1;
    QTest::newRow("12 1HX 1NT") << 12 << "1HX" << "1NT" << -1;
    QTest::newRow("12 1HX 1HXX") << 12 << "1HX" << "1HXX" << -1;
    QTest::newRow("12 1NT 2C") << 12 << "1NT" << "2C" << -1;
    QTest::newRow("12 pass sorts with Pass") << 12 << "pass" << "Pass" << 0;
    QTest::newRow("12 after the token") << 12 << "1H" << "1!H" << -1;
    // Kind 13 ignores case and a leading ! or ~, so !Spade, ~spade and spade are all equal.
    QTest::newRow("13 heart Spade") << 13 << "heart" << "!Spade" << -1;
    QTest::newRow("13 !Spade spade") << 13 << "!Spade" << "spade" << 0;
    QTest::newRow("13 ~spade spade") << 13 << "~spade" << "spade" << 0;
    // Kind 14 puts the shorter holding first, so AK comes before Q32; at equal length AQ comes
    // before AK.
    QTest::newRow("14 shorter first") << 14 << "AK" << "Q32" << -1;
    QTest::newRow("14 AQ AK") << 14 << "AQ" << "AK" << -1;
    // Kind 15 compares card by card with T between 9 and J and A above K, so AKJ comes before AKQ.
    QTest::newRow("15 AKJ AKQ") << 15 << "AKJ" << "AKQ" << -1;
    QTest::newRow("15 ten after nine") << 15 << "T" << "9" << 1;
    QTest::newRow("15 ten before jack") << 15 << "T" << "J" << -1;
    QTest::newRow("15 king before ace") << 15 << "K" << "A" << -1;
    // Kind 16, like any kind past 18, finds every pair equal.
    QTest::newRow("16 all equal") << 16 << "a" << "b" << 0;
    // Kind 17 compares the whole numbers before and after the dash in turn: 3-7, 3-12, 4-1. A text
    // without both numbers equals "0".
    QTest::newRow("17 3-7 3-12") << 17 << "3-7" << "3-12" << -1;
    QTest::newRow("17 3-12 4-1") << 17 << "3-12" << "4-1" << -1;
    QTest::newRow("17 no whole number") << 17 << "3-x" << "0" << 0;
    // Kind 18 compares the number before the dash, then the text after it, so 3-Jones comes before
    // 12-Smith. A text with no dash reads as number 0, so x equals 0-x.
    QTest::newRow("18 3-Jones 12-Smith") << 18 << "3-Jones" << "12-Smith" << -1;
    QTest::newRow("18 3-a 3-b") << 18 << "3-a" << "3-b" << -1;
    QTest::newRow("18 no dash reads 0") << 18 << "x" << "0-x" << 0;
    QTest::newRow("outside the kinds") << 19 << "a" << "b" << 0;
}

void GridSortingTest::compare()
{
    QFETCH(int, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(Sign(CellComparer(kind).Compare(a, b)), expected);
}

void GridSortingTest::parseBid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // Codes 0, 1 and 2 are redouble, double and pass in their written forms, with an empty text
    // and a dash read as pass. A bid is 3 + 5 × (level − 1) plus the strain's place in C, D, H, S,
    // NT: 1C is 3, 1NT is 7, 2NT is 12 and 7NT is 37.
    QTest::newRow("XX") << "XX" << 0;
    QTest::newRow("Rdbl") << "Rdbl" << 0;
    QTest::newRow("eR") << "eR" << 0;
    QTest::newRow("X") << "X" << 1;
    QTest::newRow("Dbl") << "Dbl" << 1;
    QTest::newRow("XD") << "XD" << 1;
    QTest::newRow("DX") << "DX" << 1;
    QTest::newRow("Pass") << "Pass" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("dash") << "-" << 2;
    QTest::newRow("aP") << "aP" << 2;
    QTest::newRow("1C") << "1C" << 3;
    QTest::newRow("1!H") << "1!H" << 5;
    QTest::newRow("1NT") << "1NT" << 7;
    QTest::newRow("2NT") << "2NT" << 12;
    QTest::newRow("7NT") << "7NT" << 37;
    // A level above 7 counts as 7, so 9S is 3 + 30 + 3 = 36, and level 0 counts as 1, so 0D is 4.
    // A lower-case strain reads like a capital, so 2h is 10.
    QTest::newRow("level above 7") << "9S" << 36;
    QTest::newRow("level 0 is 1") << "0D" << 4;
    QTest::newRow("lower-case strain") << "2h" << 10;
    // A double adds 36 and a redouble 72: 3S is 16, so 3SX is 52, and 1H is 5, so 1HXX is 77.
    QTest::newRow("3SX") << "3SX" << 52;
    QTest::newRow("1HXX") << "1HXX" << 77;
    // Parentheses around a bid are dropped, but an unclosed one makes the text unreadable. Text
    // from =, * or $ on is cut off, and surrounding blanks are trimmed, so "  4S  " is 3 + 15 + 3
    // = 21.
    QTest::newRow("(1C)") << "(1C)" << 3;
    QTest::newRow("(1C without close") << "(1C" << 38;
    QTest::newRow("=1C") << "=1C" << 38;
    QTest::newRow("cut at =") << "1C=4" << 3;
    QTest::newRow("cut at *") << "2D*x" << 9;
    QTest::newRow("cut at $") << "2D$" << 9;
    QTest::newRow("blanks") << "  4S  " << 21;
    // Texts read as no bid, such as a single letter, an unknown strain or lower-case pass, all
    // give 38.
    QTest::newRow("one byte") << "H" << 38;
    QTest::newRow("no strain") << "1Z" << 38;
    QTest::newRow("lower-case pass") << "pass" << 38;
}

void GridSortingTest::parseBid()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(TVarnelGrid::ParseBid(text), code);
}

void GridSortingTest::everyKindIsAStrictWeakOrder_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind <= 18; ++kind)
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind;
}

void GridSortingTest::everyKindIsAStrictWeakOrder()
{
    // A row sort with a comparison that contradicts itself is undefined; every kind must order
    // every mix of texts consistently, including empty and unreadable ones. x9, x10 and x1a
    // would form a cycle if numbers were only compared where the texts' tails both are numbers.
    QFETCH(int, kind);
    // The texts mix empty ones, case variants, digit tails, percentages, dates, bids, card
    // holdings, dashed pairs and odd numbers such as nan, 1e3 and -4, so every kind meets texts it
    // cannot read.
    const QStringList texts = {"", "a", "A", "b", "x9", "x10", "x1a", "05", "5", "Board 9", "Board 12", "Boa",
                               "1,200", "950", "abc", "45.3%", " 5.2%", "3-7", "3-12", "3-x", "1/2/23",
                               "12/31/22", "1/2/23 9:15 AM", "junk", "1H", "1HX", "Pass", "XX", "!Spade", "spade",
                               "~spade", "AKQ", "AK", "Q32", "12-Smith", "3-Jones", "nan", "1e3", "-4", "0"};
    const CellComparer comparer(kind);
    const qsizetype n = texts.size();
    // Each ordered pair is compared once and stored as a sign in an n × n table. The checks below
    // then make 40 × 40 × 40 = 64,000 lookups without calling Compare again.
    std::vector<int> m(size_t(n * n));
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = 0; j < n; ++j)
            m[size_t(i * n + j)] = Sign(comparer.Compare(texts[i], texts[j]));
    auto at = [&](qsizetype i, qsizetype j) { return m[size_t(i * n + j)]; };
    for (qsizetype i = 0; i < n; ++i) {
        QCOMPARE(at(i, i), 0);
        for (qsizetype j = 0; j < n; ++j) {
            // Swapping the texts must flip the sign.
            QVERIFY2(at(i, j) == -at(j, i), qPrintable(texts[i] + " / " + texts[j]));
            for (qsizetype k = 0; k < n; ++k) {
                // Not-after must be transitive: a ≤ b and b ≤ c give a ≤ c.
                if (at(i, j) <= 0 && at(j, k) <= 0)
                    QVERIFY2(at(i, k) <= 0, qPrintable(texts[i] + " / " + texts[j] + " / " + texts[k]));
                // Before followed by not-after must give before. Together with the check above,
                // this keeps equality transitive, so equal texts form classes a sort can rely on.
                if (at(i, j) < 0 && at(j, k) <= 0)
                    QVERIFY2(at(i, k) < 0, qPrintable(texts[i] + " / " + texts[j] + " / " + texts[k]));
            }
        }
    }
}

void GridSortingTest::sortManyRowsWithEmpties_data()
{
    // The column is an int because it is written straight into SortDescending, an int field.
    QTest::addColumn<int>("descending");
    QTest::newRow("ascending") << 0;
    QTest::newRow("descending") << 1;
}

void GridSortingTest::sortManyRowsWithEmpties()
{
    QFETCH(int, descending);
    TVarnelGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(601);
    grid.SetFixedRows(1);
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const QStringList stems = {"Board ", "Table ", "", "x", "Boa"};
    QStringList all;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QString text;
        // About one row in four stays empty. The others join a stem, which may itself be empty,
        // with a number from 0 to 39, as in Board 12, x7, Boa3 or a bare 25.
        if (random() % 4 != 0)
            text = stems[int(random() % stems.size())] + QString::number(random() % 40);
        grid.SetCells(0, r, text);
        // The second column keeps each row's original number, 1 to 600, so moved rows can be
        // traced.
        grid.SetCells(1, r, QString::number(r));
        all << text;
    }
    grid.SortKind = 9;
    grid.SortDescending = descending;
    grid.SortByColumn(0);
    const QStringList sorted = Column(grid, 0);
    QStringList expected = all;
    // Both lists are sorted in plain text order only to compare them as multisets; equal lists
    // show the sort neither lost nor duplicated a text.
    std::sort(expected.begin(), expected.end());
    QStringList got = sorted;
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected); // every row is still there, once
    const CellComparer comparer(9);
    const int empties = int(all.count(QString()));
    // This ensures the seed really gives many empty texts, so the checks on them test something.
    QVERIFY(empties > 100);
    // Neighbouring texts must follow kind 9's order in the chosen direction; equal neighbours give
    // 0 and pass either way.
    for (int i = 0; i + 1 < sorted.size(); ++i) {
        const int c = comparer.Compare(sorted[i], sorted[i + 1]);
        QVERIFY2(descending ? c >= 0 : c <= 0, qPrintable(sorted[i] + " / " + sorted[i + 1]));
    }
    // Empty texts together, first when ascending and last when descending.
    const int firstEmpty = descending ? int(sorted.size()) - empties : 0;
    // When descending, the empty texts fill the last places, starting at sorted.size() − empties.
    for (int i = 0; i < empties; ++i)
        QVERIFY(sorted[firstEmpty + i].isEmpty());
    // Whole rows moved: the second column followed its row.
    for (int r = 1; r < grid.RowCount(); ++r)
        QCOMPARE(grid.Cells(0, r), all[grid.Cells(1, r).toInt() - 1]);
}

void GridSortingTest::headingClicksAlternateDirection()
{
    TVarnelGrid grid;
    Fill(grid, {{"3", "1", "2"}, {"b", "c", "a"}, {"z", "x", "y"}});
    // Heading clicks sort only a grid marked Sortable.
    grid.Sortable = true;
    ShowGrid(grid);
    // The current row is moved away from row 1 to show that a sort leaves it at the same index
    // instead of following its data.
    grid.SetRow(2);
    // The first click sorts ascending, since SortDescending starts at 0, and then flips it to 1.
    // FormatOptions records the direction and column of the sort just done.
    ClickCell(grid, 1, 0);
    QCOMPARE(Column(grid, 1), QStringList({"a", "b", "c"}));
    // Whole rows moved: 2 was beside a, 3 beside b and 1 beside c.
    QCOMPARE(Column(grid, 0), QStringList({"2", "3", "1"}));
    QCOMPARE(grid.SortDescending, 1);
    QVERIFY(grid.FormatOptions().SortAscending);
    QCOMPARE(grid.FormatOptions().SortColumn, 1);
    QCOMPARE(grid.Row(), 2); // the current row stays where it is
    // A second heading sorts the other way.
    ClickCell(grid, 2, 0);
    // The direction alternates across the whole grid, not per column: column 2 had never been
    // sorted, yet it comes out descending.
    QCOMPARE(Column(grid, 2), QStringList({"z", "y", "x"}));
    QCOMPARE(grid.SortDescending, 0);
    QVERIFY(!grid.FormatOptions().SortAscending);
    QCOMPARE(grid.FormatOptions().SortColumn, 2);
    ClickCell(grid, 2, 0);
    QCOMPARE(Column(grid, 2), QStringList({"x", "y", "z"}));
    // A click on a data cell sorts nothing.
    ClickCell(grid, 0, 1);
    // A click on a data cell leaves both the order and the pending direction as they were.
    QCOMPARE(Column(grid, 2), QStringList({"x", "y", "z"}));
    QCOMPARE(grid.SortDescending, 1);
}

void GridSortingTest::headingClicksNeedSortableColumnHeadings()
{
    TVarnelGrid grid;
    Fill(grid, {{"3", "1", "2"}, {"b", "c", "a"}});
    int raised = 0;
    // The handler only counts calls, so the test can show that no heading click reached it.
    grid.OnHeaderClick = [&](StringGrid &, bool, int) { ++raised; };
    ShowGrid(grid);
    ClickCell(grid, 1, 0); // not sortable
    QCOMPARE(Column(grid, 1), QStringList({"b", "c", "a"}));
    QCOMPARE(raised, 0);
    QCOMPARE(grid.SortDescending, 0);
    // A row heading of a sortable grid does nothing either.
    grid.Sortable = true;
    // With one fixed column, column 0 is a row heading, and the click at (0, 2) hits the heading
    // of the second data row.
    grid.SetFixedCols(1);
    ClickCell(grid, 0, 2);
    QCOMPARE(Column(grid, 1), QStringList({"b", "c", "a"}));
    QCOMPARE(raised, 0);
    QCOMPARE(grid.SortDescending, 0);
}

void GridSortingTest::headerClickHandlerDecides()
{
    TVarnelGrid grid;
    Fill(grid, {{"3", "1", "2"}, {"b", "c", "a"}});
    grid.Sortable = true;
    QList<std::pair<bool, int>> clicks;
    // The handler checks that it receives the grid itself, and logs whether a column heading was
    // clicked and at which index.
    grid.OnHeaderClick = [&](StringGrid &sender, bool isColumn, int index) {
        QCOMPARE(&sender, &grid);
        clicks << std::make_pair(isColumn, index);
    };
    ShowGrid(grid);
    ClickCell(grid, 1, 0);
    QCOMPARE(clicks, (QList<std::pair<bool, int>>{{true, 1}}));
    // With a handler set, the grid sorts nothing itself; the column keeps b, c, a and the
    // direction stays 0.
    QCOMPARE(Column(grid, 1), QStringList({"b", "c", "a"}));
    QCOMPARE(grid.SortDescending, 0);
    // The history window's way: choose the kind, then sort.
    grid.OnHeaderClick = [&](StringGrid &, bool, int index) {
        // Kind 8 reads column 0 as numbers. The handler, not the click, starts the sort, so 3, 1,
        // 2 becomes 1, 2, 3.
        grid.SortKind = index == 0 ? 8 : 0;
        grid.SortByColumn(index);
    };
    ClickCell(grid, 0, 0);
    QCOMPARE(Column(grid, 0), QStringList({"1", "2", "3"}));
}

void GridSortingTest::compareHandlerIsNotReversed()
{
    TVarnelGrid grid;
    Fill(grid, {{"ccc", "a", "bb", "dddd"}});
    int calls = 0;
    // The grid passes result as 0 on each call. The handler sets it to the length difference,
    // which may be any size, such as -3 for a against dddd.
    grid.OnCompareCells = [&](StringGrid &sender, int aCol, int aRow, int bCol, int bRow, int &result) {
        QCOMPARE(result, 0);
        ++calls;
        result = int(sender.Cells(aCol, aRow).size() - sender.Cells(bCol, bRow).size());
    };
    // SortByColumn sorts directly, with no Sortable flag or heading click; this first call is
    // ascending and flips the direction afterwards.
    grid.SortByColumn(0);
    QCOMPARE(Column(grid, 0), QStringList({"a", "bb", "ccc", "dddd"}));
    QCOMPARE(grid.SortDescending, 1);
    // Row 1 now holds the longest text, so the second sort must move rows.
    grid.SetCells(0, 1, QStringLiteral("eeeee"));
    grid.SortByColumn(0); // descending, but the handler's answers are taken as they are
    QCOMPARE(Column(grid, 0), QStringList({"bb", "ccc", "dddd", "eeeee"}));
    QVERIFY(calls > 0);
}

void GridSortingTest::sortByColumnEventsAndRange()
{
    TVarnelGrid grid;
    Fill(grid, {{"5", "4", "3", "2", "1"}});
    grid.SortKind = 8;
    QStringList seen;
    // Each event records its column and the column's texts at that moment, so the list shows the
    // order before and after the sort.
    grid.OnBeginSort = [&](TVarnelGrid &, int col) { seen << QStringLiteral("begin %1 ").arg(col) + Column(grid, 0).join(u','); };
    grid.OnEndSort = [&](TVarnelGrid &, int col) { seen << QStringLiteral("end %1 ").arg(col) + Column(grid, 0).join(u','); };
    // The two extra arguments bound the sort to rows 2 to 4. By kind 8, their values 4, 3, 2
    // become 2, 3, 4, while rows 1 and 5 keep 5 and 1.
    grid.SortByColumn(0, 2, 4);
    QCOMPARE(seen, QStringList({"begin 0 5,4,3,2,1", "end 0 5,2,3,4,1"}));
    QCOMPARE(grid.SortDescending, 1);
    // With no data rows the events still come and the direction still flips.
    seen.clear();
    // Only the title row remains.
    grid.SetRowCount(1);
    grid.SortByColumn(0);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(grid.SortDescending, 0);
}

void GridSortingTest::columnOutsideGridDoesNothing()
{
    TVarnelGrid grid;
    Fill(grid, {{"2", "1"}, {"b", "a"}});
    // Column 0 becomes a fixed heading column, so only column 1 holds data.
    grid.SetFixedCols(1);
    int events = 0;
    grid.OnBeginSort = [&](TVarnelGrid &, int) { ++events; };
    // -1 lies before the grid, 0 is fixed and 2 is past the last of two columns. For each, no
    // event is raised, the direction does not flip and SortColumn keeps -1.
    for (int col : {-1, 0, 2}) {
        grid.SortByColumn(col);
        QCOMPARE(events, 0);
        QCOMPARE(grid.SortDescending, 0);
        QCOMPARE(grid.FormatOptions().SortColumn, -1);
    }
    grid.SortByColumn(1);
    QCOMPARE(events, 1);
    QCOMPARE(Column(grid, 1), QStringList({"a", "b"}));
}

QTEST_MAIN(GridSortingTest)
#include "tst_gridsorting.moc"
