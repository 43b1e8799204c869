// The answers window: the answer list laid out in balanced columns for the grid's height,
// Heptagrams bold, found words italic, underlined and blue, and a click that looks a word up.

#include "ModalHook.h"
#include "TestSupport.h"

#include "app/AnswerForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/AnswerColumns.h"
#include "game/LettrixLetters.h"
#include "game/LettrixWordTest.h"
#include "wordstore/Hunspell.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using ModalHook::WhenModal;

namespace {

// The window height at which the answers grid has room for exactly this many whole rows:
// 28 pixels a row plus the grid line, the panel's bevel above and below, the bottom panel.
int WindowHeightForRows(int rows)
{
    // For 20 rows this gives 20 * 29 + 10 + 50 = 640; the 580 left for the grid is exactly what
    // rowsThatFit needs for 20 rows, while one pixel less gives only 19.
    return rows * 29 + 2 * 5 + 50;
}

// Clears the list first so the count is exact, then adds word000, word001 and so on, zero-padded
// to three digits, so the checks can name the first answer directly.
void FillAnswers(ProgramState &state, int count)
{
    state.AnswerWords.Clear();
    for (int k = 0; k < count; ++k)
        state.AnswerWords.Add(QStringLiteral("word%1").arg(k, 3, 10, QLatin1Char('0')));
}

// Counts the non-empty cells down one column; the layout test uses it on the last column, which
// holds what is left after the full columns.
int FilledInColumn(const TVarnelGrid &grid, int col)
{
    int n = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        n += grid.Cells(col, r).isEmpty() ? 0 : 1;
    return n;
}

// PrepareCell fills the grid's shared format options for one cell, so the font has to be read
// straight after it and belongs only to the cell just prepared.
CanvasFont FontOf(TVarnelGrid &grid, int col, int row)
{
    grid.PrepareCell(col, row, {});
    return grid.FormatOptions().Font;
}

} // namespace

// Each slot builds its own ProgramState and TAnswerForm, so no answers or window size carry over
// from one slot to the next.
class TestAnswersWindow : public QObject {
    Q_OBJECT
private slots:
    void arrange_data();
    void arrange();
    void rowsThatFit();
    void layoutForGridHeight_data();
    void layoutForGridHeight();
    void emptyListShowsOneEmptyCell();
    void answerLooks();
    void resizingLaysOutAgain();
    void clickLooksUpAndReturnCloses();
    void veryLowWindowDoesNotFail();
    void germanWordInTwoCasesIsListedOnce();
};

// Every expected pair follows columns = count div fit + 1, with fit taken as at least 1 and capped
// at maxColumns, then rows = count div columns + 1: 100 in 20 gives 6 columns and 100 div 6 + 1 =
// 17 rows, 20 in 20 already needs 2 columns of 11, and 140 with room for one row gives 141
// columns, capped at 51, of 3 rows.
void TestAnswersWindow::arrange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("fit");
    QTest::addColumn<int>("maxColumns");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("100 in 20") << 100 << 20 << 51 << 6 << 17;
    QTest::newRow("20 in 20") << 20 << 20 << 51 << 2 << 11;
    QTest::newRow("19 in 20") << 19 << 20 << 51 << 1 << 20;
    QTest::newRow("40 in 20") << 40 << 20 << 51 << 3 << 14;
    QTest::newRow("empty") << 0 << 20 << 51 << 1 << 1;
    QTest::newRow("no room is room for one") << 3 << 0 << 51 << 4 << 1;
    QTest::newRow("more columns than the grid holds") << 140 << 1 << 51 << 51 << 3;
}

// Besides the column and row counts, each answer index must map into the grid, and the set of
// cells must be as large as the count, so no two answers share a cell.
void TestAnswersWindow::arrange()
{
    QFETCH(int, count);
    QFETCH(int, fit);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, maxColumns);
    const AnswerColumns layout = AnswerColumns::Arrange(count, fit, maxColumns);
    QCOMPARE(layout.Columns, columns);
    QCOMPARE(layout.Rows, rows);
    // Every answer has a cell of its own inside the grid.
    QSet<QPair<int, int>> cells;
    for (int k = 0; k < count; ++k) {
        QVERIFY(layout.ColumnOf(k) < columns && layout.RowOf(k) < rows);
        cells.insert({layout.ColumnOf(k), layout.RowOf(k)});
    }
    QCOMPARE(int(cells.size()), count);
}

// The expected values are height div (row height + line), never below 1: 580 div 29 = 20, 579
// gives 19, 10 still gives one row, and a zero row size also gives 1.
void TestAnswersWindow::rowsThatFit()
{
    QCOMPARE(AnswerColumns::RowsThatFit(580, 28, 1), 20);
    QCOMPARE(AnswerColumns::RowsThatFit(579, 28, 1), 19);
    QCOMPARE(AnswerColumns::RowsThatFit(10, 28, 1), 1);
    QCOMPARE(AnswerColumns::RowsThatFit(100, 0, 0), 1);
}

// inLastColumn is what the full columns leave over: 100 answers in 6 columns of 17 leave 100 - 5 *
// 17 = 15, and 20 in 2 columns of 11 leave 9.
void TestAnswersWindow::layoutForGridHeight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("inLastColumn");
    QTest::newRow("100 answers") << 100 << 6 << 17 << 15;
    QTest::newRow("20 answers") << 20 << 2 << 11 << 9;
}

// Execute runs the window modally, so the checks run inside the WhenModal callback while the
// window is up; checked proves that the callback ran at all.
void TestAnswersWindow::layoutForGridHeight()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, inLastColumn);
    ProgramState state;
    FillAnswers(state, count);
    TAnswerForm form(state);
    form.resize(850, WindowHeightForRows(20));
    bool checked = false;
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TAnswerForm *>(modal);
        QVERIFY(window);
        const TVarnelGrid &grid = *window->Grid;
        // Confirms that WindowHeightForRows(20) left the grid room for exactly 20 rows, which the
        // expected column and row counts rest on.
        QCOMPARE(AnswerColumns::RowsThatFit(grid.height(), 28, 1), 20);
        QCOMPARE(grid.ColCount(), columns);
        QCOMPARE(grid.RowCount(), rows);
        QCOMPARE(FilledInColumn(grid, columns - 1), inLastColumn);
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("word000"));
        // The top of column 1 holds answer number rows, so the answers fill each column from top
        // to bottom before the next column starts.
        QCOMPARE(grid.Cells(1, 0), state.AnswerWords.At(rows)); // down the columns
        QCOMPARE(window->TotalWds->text(), QStringLiteral("%1 words").arg(count));
        checked = true;
        window->EnterBtnClick();
    });
    form.Execute();
    QVERIFY(checked);
}

// FormShow is called on a window that was never shown; with no answers the grid still gets one
// column and one row, left empty, and the count reads 0 words.
void TestAnswersWindow::emptyListShowsOneEmptyCell()
{
    ProgramState state;
    TAnswerForm form(state);
    form.resize(850, 509);
    form.FormShow();
    QCOMPARE(form.Grid->ColCount(), 1);
    QCOMPARE(form.Grid->RowCount(), 1);
    QCOMPARE(form.Grid->Cells(0, 0), QString());
    QCOMPARE(form.TotalWds->text(), QStringLiteral("0 words"));
}

void TestAnswersWindow::answerLooks()
{
    ProgramState state;
    // A Heptagram stands in the answer list in capitals; "chin" was found and joined the list.
    for (const char *word : {"MACHINE", "ACHE", "CHIN", "EACH", "CHAIN", "MANIC"})
        state.AnswerWords.Add(QString::fromLatin1(word));
    // The found words are given in lower case while the answers are in capitals, so a found answer
    // is matched without regard to case.
    for (const char *word : {"machine", "chin"})
        state.FoundWords.Add(QString::fromLatin1(word));
    TAnswerForm form(state);
    form.resize(850, 509);
    form.FormShow();
    TVarnelGrid &grid = *form.Grid;
    QCOMPARE(grid.ColCount(), 1);

    struct Expected {
        const char *word;
        bool bold, found;
    };
    const Expected expected[] = {{"MACHINE", true, true}, {"ACHE", false, false}, {"CHIN", false, true},
                                 {"EACH", false, false},  {"CHAIN", false, false}, {"MANIC", false, false}};
    // Rows keep the order in which the answers were added; only the Heptagram is bold, found words
    // are italic, underlined and in the blue 18, 134, 238, the rest black, and every cell has the
    // clInactiveCaption background.
    for (int row = 0; row < 6; ++row) {
        const Expected &e = expected[row];
        QCOMPARE(grid.Cells(0, row), QString::fromLatin1(e.word));
        const CanvasFont font = FontOf(grid, 0, row);
        QCOMPARE(font.style.bold, e.bold);
        QCOMPARE(font.style.italic, e.found);
        QCOMPARE(font.style.underline, e.found);
        QCOMPARE(Colors::ColorToRGB(font.color), e.found ? Colors::RGBToColor(18, 134, 238) : clBlack);
        QCOMPARE(grid.FormatOptions().BackColor, clInactiveCaption);
    }
    // While the columns are measured every cell counts as bold.
    form.MeasuringBold = true;
    // Row 1, ACHE, is no Heptagram, yet it reads bold while the flag is set.
    QVERIFY(FontOf(grid, 0, 1).style.bold);
    form.MeasuringBold = false;
}

// The first layout comes from FormShow after the window is exposed; the later resize has to lay
// the grid out again with no further FormShow.
void TestAnswersWindow::resizingLaysOutAgain()
{
    ProgramState state;
    FillAnswers(state, 100);
    TAnswerForm form(state);
    form.resize(850, WindowHeightForRows(20));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.FormShow();
    QCOMPARE(form.Grid->ColCount(), 6);
    // Wide enough for eleven columns, so that no scroll bar takes a row.
    form.resize(1100, WindowHeightForRows(10));
    // The bold measuring must be switched off again once the new layout is done, or every cell
    // would go on painting bold.
    QVERIFY(!form.MeasuringBold);
    QVERIFY(!form.Grid->ColumnsOverflow());
    QCOMPARE(form.Grid->ColCount(), 11); // 100 div 10 + 1
    QCOMPARE(form.Grid->RowCount(), 10); // 100 div 11 + 1
}

void TestAnswersWindow::clickLooksUpAndReturnCloses()
{
    // With language number 3 a clicked word is looked up at the address compared at the end, with
    // the word in the query.
    ProgramState state;
    state.LanguageNumber = 3;
    state.AnswerWords.Add(QStringLiteral("solsken"));
    TAnswerForm form(state);
    // browser collects the URLs the window asks to open, so the test can count and compare them.
    ModalHook::BrowserStandIn browser;
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TAnswerForm *>(modal);
        QVERIFY(window);
        TVarnelGrid &grid = *window->Grid;
        // The click goes to the grid's viewport, at the centre of cell (0, 0), since a scroll
        // area's viewport is where its mouse events arrive.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(0, 0).center());
        QTest::mouseClick(window->ReturnBtn, Qt::LeftButton, {}, window->ReturnBtn->rect().center());
    });
    form.Execute();
    // Clicking Return must close the window, and the one click on the cell must have opened
    // exactly one address.
    QVERIFY(!form.isVisible());
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(QString::fromLatin1(browser.opened.first().toEncoded()),
             QStringLiteral("https://svenska.se/tre/?sok=solsken&pz=1"));
}

void TestAnswersWindow::veryLowWindowDoesNotFail()
{
    ProgramState state;
    FillAnswers(state, 140);
    TAnswerForm form(state);
    // Without clearing the minimum size, Qt would hold the window at its minimum and the grid
    // could get more than one row.
    form.setMinimumSize(0, 0);
    form.resize(850, 80); // room for one row
    form.FormShow();
    // With room for one row the answers would want 140 div 1 + 1 = 141 columns, so the count caps
    // at the column-width array's size and the answers spread over more rows: column 0 holds 3, as
    // in the capped row of arrange_data.
    QCOMPARE(form.Grid->ColCount(), TColumnWidthArray::Size);
    QCOMPARE(FilledInColumn(*form.Grid, 0), 3);
}

void TestAnswersWindow::germanWordInTwoCasesIsListedOnce()
{
    // The speller takes "Schal" and "schal", "Schale" and "schale": each is one word to find,
    // one cell in the window and one in the count; the one found is shown found.
    QTemporaryDir dir;
    // The .aff file only sets the encoding; the .dic file starts with its word count, as Hunspell
    // expects, then one word per line.
    QFile aff(dir.filePath(QStringLiteral("de.aff")));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    const QStringList words = {"Schal", "schal", "Schale", "schale", "Schals", "Schach"};
    QFile dic(dir.filePath(QStringLiteral("de.dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write(QByteArray::number(words.size()) + '\n' + words.join(u'\n').toUtf8() + '\n');
    dic.close();
    ProgramState state;
    state.SpellChecker = std::make_unique<THunspell>(false);
    QVERIFY(state.SpellChecker->SetDictionary(dic.fileName()));
    state.Db = std::make_unique<Database>(dir.filePath(QStringLiteral("q.db")));
    state.Db->Execute(QStringLiteral("CREATE TABLE de_Words (Wd,Pan, PRIMARY KEY (Wd))"));
    // The table holds both cases of Schal and Schale and leaves out Schals, which only the
    // dictionary knows.
    for (const QString &w : QStringList{"Schal", "schal", "Schale", "schale", "Schach"})
        state.Db->Execute(QStringLiteral("INSERT INTO de_Words VALUES (?, '0')"), {w});
    state.Db->Commit();
    const QString letters = QStringLiteral("heaScls");
    // Builds the answer and Heptagram lists for these letters into the state's own lists, which
    // the window reads afterwards.
    LettrixLetters(LetterSetContext{*state.Db, QStringLiteral("de_Words"), *state.SpellChecker, state.BannedWords,
                                    state.AnswerWords, state.HeptagramWords, state.Random, true})
        .NewListHeptagrams(letters);
    LettrixWordTest test(letters, {state.FoundWords, state.AnswerWords, state.HeptagramWords, state.BannedWords},
                         *state.SpellChecker);
    // The lower-case schale must be accepted; it is the word the window then has to show as found.
    QCOMPARE(test.Submit(QStringLiteral("schale"), true, state.Messages).verdict, LettrixWordTest::Verdict::Accepted);

    TAnswerForm form(state);
    form.resize(850, 509);
    form.FormShow();
    TVarnelGrid &grid = *form.Grid;
    // Cells are gathered in lower case and sorted, so the check depends neither on which case of a
    // word was kept nor on the column layout.
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int row = 0; row < grid.RowCount(); ++row)
            if (!grid.Cells(col, row).isEmpty())
                cells << grid.Cells(col, row).toLower();
    cells.sort();
    QCOMPARE(cells, QStringList({"schach", "schal", "schale", "schals"}));
    QCOMPARE(form.TotalWds->text(), QStringLiteral("4 words"));
    // schale stands third in the one column and is italic, as found, while schal just above it,
    // never submitted, is not.
    QCOMPARE(grid.Cells(0, 2).toLower(), QStringLiteral("schale"));
    QVERIFY(FontOf(grid, 0, 2).style.italic);
    QVERIFY(!FontOf(grid, 0, 1).style.italic);
}

QTEST_MAIN(TestAnswersWindow)
#include "tst_answerswindow.moc"
