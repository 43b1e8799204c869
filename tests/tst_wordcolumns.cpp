// The word lists laid out in columns: the answers window and the found words on the Lettrix
// page. Every word can be read whole: a list wider than its window scrolls sideways, by its
// scroll bar's arrows and thumb, by the keyboard and by the wheel, up to its last column; a
// list that fits shows no scroll bar; no word is cut inside its column.

#include "TestSupport.h"

#include "app/AnswerForm.h"
#include "app/SpellForm.h"
#include "game/StoredSettings.h"
#include "controls/VarnelGrid.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Words of six to eleven letters in list order, every ninth one a Heptagram in capitals
// (drawn bold) and every fourth one found (drawn italic).
void FillWords(ProgramState &state, int count)
{
    state.AnswerWords.Clear();
    state.FoundWords.Clear();
    const QString letters = QStringLiteral("prositn");
    for (int k = 0; k < count; ++k) {
        // Three letters tell the words apart and keep them in list order.
        QString word;
        for (int n = k, i = 0; i < 3; ++i, n /= 7)
            word.prepend(letters.at(n % 7));
        for (int i = 0; i < 3 + (k * 5) % 6; ++i)
            word += letters.at((k + i) % letters.size());
        if (k % 9 == 0)
            word = word.toUpper();
        state.AnswerWords.Add(word);
        if (k % 4 == 1)
            state.FoundWords.Add(word);
    }
}

// The room a cell's text needs as the cell painter draws it: 3 pixels in from the left
// after a blank of the cell's font, and 3 pixels clear of the right edge.
int TextNeed(TVarnelGrid &grid, int col, int row)
{
    grid.PrepareCell(col, row, {});
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = grid.FormatOptions().Font;
    return 3 + canvas.TextWidth(QStringLiteral(" ")) + canvas.TextWidth(grid.Cells(col, row)) + 3;
}

// Every word is whole inside its column.
void CheckNoWordIsCut(TVarnelGrid &grid)
{
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            if (!grid.Cells(c, r).isEmpty())
                QVERIFY2(TextNeed(grid, c, r) <= grid.ColWidths(c),
                         qPrintable(QStringLiteral("%1 needs %2 in a column of %3")
                                        .arg(grid.Cells(c, r))
                                        .arg(TextNeed(grid, c, r))
                                        .arg(grid.ColWidths(c))));
}

// The column's cells lie wholly inside the grid's viewport, and so do its rows.
bool ColumnWhollyShown(const TVarnelGrid &grid, int col)
{
    const QRect view = grid.viewport()->rect();
    for (int r = 0; r < grid.RowCount(); ++r) {
        const QRect cell = grid.CellRect(col, r);
        if (cell.left() < 0 || cell.left() + cell.width() > view.width() || cell.top() + cell.height() > view.height())
            return false;
    }
    return true;
}

// A scroll bar is shown exactly when the columns do not fit, and then it does not cover a row.
void CheckScrollBar(TVarnelGrid &grid)
{
    QCoreApplication::processEvents(); // the scroll area shows or hides its bar from the event queue
    int total = 0;
    for (int c = 0; c < grid.ColCount(); ++c)
        total += grid.ColWidths(c);
    const bool fits = total <= grid.width();
    QCOMPARE(grid.horizontalScrollBar()->isVisible(), !fits);
    QCOMPARE(grid.ColumnsOverflow(), !fits);
    const int rowsBottom = grid.RowCount() * grid.DefaultRowHeight();
    QVERIFY2(rowsBottom <= grid.viewport()->height(),
             qPrintable(QStringLiteral("rows end at %1, the view at %2").arg(rowsBottom).arg(grid.viewport()->height())));
}

QPoint CentreOf(const QRect &r)
{
    return r.center();
}

QRect ScrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.direction = bar->layoutDirection();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

enum class Reach { Arrow, Thumb, EndKey, RightKey, Wheel };
}
Q_DECLARE_METATYPE(Reach)
namespace {

// Scrolls to the end of the list as a player would, one way.
void ScrollToEnd(TVarnelGrid &grid, Reach reach)
{
    QScrollBar *bar = grid.horizontalScrollBar();
    switch (reach) {
    case Reach::Arrow:
        for (int i = 0; i < 400 && bar->value() < bar->maximum(); ++i) {
            const QPoint arrow = CentreOf(ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine));
            QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        }
        break;
    case Reach::Thumb: {
        // The thumb dragged past the right end of the bar and let go there.
        const QPoint from = CentreOf(ScrollBarPart(bar, QStyle::SC_ScrollBarSlider));
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        for (int x = from.x(); x <= bar->width() + 40; x += 10) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, from.y()), bar->mapToGlobal(QPointF(x, from.y())),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &move);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 40, from.y()));
        break;
    }
    case Reach::EndKey:
        QTest::keyClick(&grid, Qt::Key_End);
        break;
    case Reach::RightKey:
        for (int i = 0; i < grid.ColCount() + 2; ++i)
            QTest::keyClick(&grid, Qt::Key_Right);
        break;
    case Reach::Wheel:
        for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i) {
            const QPointF at = grid.viewport()->rect().center();
            QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(grid.viewport(), &wheel);
        }
        break;
    }
    QCoreApplication::processEvents();
}

// The main window without dictionaries: its found-words grid shows the words it is given.
struct MainWindow {
    QTemporaryDir noDictionaries;
    TestSupport::MessageBoxWatcher boxes;
    std::unique_ptr<TSpellForm> form;

    MainWindow()
    {
        TestSupport::FreshDataHome();
        form = std::make_unique<TSpellForm>();
        form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
        form->State().DictionaryFolders = {noDictionaries.path()};
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("main window not exposed");
    }
    ~MainWindow() { form->FormDestroy(); }
    TVarnelGrid &Grid() const { return *form->findChild<TVarnelGrid *>(QStringLiteral("Grid")); }
};

} // namespace

class TestWordColumns : public QObject {
    Q_OBJECT
private slots:
    void answersScrolledToTheEndShowTheLastColumn_data();
    void answersScrolledToTheEndShowTheLastColumn();
    void everyAnswerColumnCanBeBroughtIntoView();
    void answersThatFitShowNoScrollBar();
    void foundWordsShowTheirLastWord_data();
    void foundWordsShowTheirLastWord();
    void foundWordsThatFitLookAsDesigned();
};

void TestWordColumns::answersScrolledToTheEndShowTheLastColumn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<Reach>("reach");
    const std::pair<Reach, const char *> reaches[] = {{Reach::Arrow, "arrow"},
                                                      {Reach::Thumb, "thumb"},
                                                      {Reach::EndKey, "End key"},
                                                      {Reach::RightKey, "right key"},
                                                      {Reach::Wheel, "wheel"}};
    // The designed height, and one whose rows fill the grid so that the scroll bar must take
    // a row's room.
    for (int height : {509, 12 * 29 + 2 * 5 + 50})
        for (int count : {119, 120, 134, 297})
            for (const auto &[reach, name] : reaches)
                QTest::addRow("%d answers, height %d, %s", count, height, name) << count << height << reach;
}

void TestWordColumns::answersScrolledToTheEndShowTheLastColumn()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(Reach, reach);
    ProgramState state;
    FillWords(state, count);
    TAnswerForm form(state);
    form.resize(850, height);
    form.FormShow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TVarnelGrid &grid = *form.Grid;
    CheckScrollBar(grid);
    CheckNoWordIsCut(grid);
    // The last column that holds a word (the layout may leave an empty one after it).
    int last = grid.ColCount() - 1;
    while (last > 0 && grid.Cells(last, 0).isEmpty())
        --last;
    QVERIFY2(!ColumnWhollyShown(grid, last), "the last column is in view before any scrolling");
    grid.setFocus();
    ScrollToEnd(grid, reach);
    QCOMPARE(grid.horizontalScrollBar()->value(), grid.horizontalScrollBar()->maximum());
    QVERIFY(ColumnWhollyShown(grid, last));
    // The view stays at the end when the grid is painted again.
    grid.viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(ColumnWhollyShown(grid, last));
}

void TestWordColumns::everyAnswerColumnCanBeBroughtIntoView()
{
    ProgramState state;
    FillWords(state, 297);
    TAnswerForm form(state);
    form.resize(850, 509);
    form.FormShow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TVarnelGrid &grid = *form.Grid;
    grid.setFocus();
    // Step by step to the right every column is once wholly in view, and back to the left.
    QSet<int> seen;
    for (int step = 0; step <= grid.ColCount(); ++step) {
        for (int c = 0; c < grid.ColCount(); ++c)
            if (ColumnWhollyShown(grid, c))
                seen.insert(c);
        QTest::keyClick(&grid, Qt::Key_Right);
    }
    QCOMPARE(int(seen.size()), grid.ColCount());
    QTest::keyClick(&grid, Qt::Key_Home);
    QCOMPARE(grid.horizontalScrollBar()->value(), 0);
    QVERIFY(ColumnWhollyShown(grid, 0));
}

void TestWordColumns::answersThatFitShowNoScrollBar()
{
    ProgramState state;
    FillWords(state, 60);
    TAnswerForm form(state);
    form.resize(850, 509);
    form.FormShow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CheckScrollBar(*form.Grid);
    QVERIFY(!form.Grid->horizontalScrollBar()->isVisible());
    for (int c = 0; c < form.Grid->ColCount(); ++c)
        QVERIFY(ColumnWhollyShown(*form.Grid, c));
    CheckNoWordIsCut(*form.Grid);
}

void TestWordColumns::foundWordsShowTheirLastWord_data()
{
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<Reach>("reach");
    // At the size of a first start, and 11 pixels taller, where the rows fill the grid and
    // the scroll bar must take a row's room.
    for (int extra : {0, 11}) {
        QTest::addRow("scroll bar arrow, %d taller", extra) << extra << Reach::Arrow;
        QTest::addRow("scroll bar thumb, %d taller", extra) << extra << Reach::Thumb;
        QTest::addRow("wheel, %d taller", extra) << extra << Reach::Wheel;
    }
}

void TestWordColumns::foundWordsShowTheirLastWord()
{
    QFETCH(int, extraHeight);
    QFETCH(Reach, reach);
    MainWindow main;
    TSpellForm &form = *main.form;
    // The size of a first start on a screen wide enough for it (the offscreen test screen is
    // 800 wide, and a stored window is cut to its screen).
    form.resize(StoredSettings::DefaultMainScreen.right - StoredSettings::DefaultMainScreen.left, 725 + extraHeight);
    QCOMPARE(form.width(), 805);
    ProgramState &state = form.State();
    FillWords(state, 140);
    for (int k = 0; k < state.AnswerWords.Count(); ++k)
        state.FoundWords.Add(state.AnswerWords.At(k));
    form.FormResize();
    TVarnelGrid &grid = main.Grid();
    CheckScrollBar(grid);
    CheckNoWordIsCut(grid);
    // The last word is in the last column with a word; it is out of view until scrolled to.
    const QString lastWord = state.FoundWords.At(state.FoundWords.Count() - 1);
    int col = -1, row = -1;
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Cells(c, r) == lastWord)
                col = c, row = r;
    QVERIFY(col > 0);
    QVERIFY(!ColumnWhollyShown(grid, col));
    ScrollToEnd(grid, reach);
    QVERIFY(ColumnWhollyShown(grid, col));
    const QRect cell = grid.CellRect(col, row);
    QVERIFY(grid.viewport()->rect().contains(cell.adjusted(0, 0, -1, -1)));
    // The keys still go to the game, not to the list.
    QVERIFY(!grid.hasFocus());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!grid.hasFocus());
}

void TestWordColumns::foundWordsThatFitLookAsDesigned()
{
    MainWindow main;
    TSpellForm &form = *main.form;
    FillWords(form.State(), 15);
    for (int k = 0; k < form.State().AnswerWords.Count(); ++k)
        form.State().FoundWords.Add(form.State().AnswerWords.At(k));
    form.FormResize();
    TVarnelGrid &grid = main.Grid();
    CheckScrollBar(grid);
    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    // One column of as many rows of 30 pixels as the grid's height holds.
    QCOMPARE(grid.RowCount(), grid.height() / 30);
    QCOMPARE(grid.ColCount(), 1);
    QVERIFY(ColumnWhollyShown(grid, 0));
}

QTEST_MAIN(TestWordColumns)
#include "tst_wordcolumns.moc"
