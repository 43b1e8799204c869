// The history window: the stored results of both games listed, sorted and deleted, on a
// database file that is opened again to see what lasted.

#include "ModalHook.h"
#include "TestSupport.h"

#include "app/HistoryForm.h"
#include "controls/VarnelGrid.h"
#include "game/HistoryColumnOrder.h"
#include "game/HistoryRecords.h"
#include "game/QuintleHistory.h"
#include "game/ScoreHistory.h"
#include "wordstore/WordTables.h"

#include <QMenuBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QtTest>

#include <limits>

using ModalHook::WhenModal;

namespace {

QString DatabasePath()
{
    // init() renews the data folder through TestSupport::FreshDataHome before each test, so each
    // test works on its own file.
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/history-test.db");
}

// A Lettrix score row as the score keeping stores it: "%5.1f" percentages, all values bound.
void AddScore(Database &db, int id, const QString &player, double percent, const QString &letters,
              const QString &date = QStringLiteral("2026.01.02"), const QString &lang = QStringLiteral("English"))
{
    // The table is created on the first score and reused after that.
    if (!TableExists(db, QStringLiteral("History")))
        db.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang);"));
    // Insert or Replace makes a score stored again under the same ID replace that row. The Game
    // column repeats the ID. "%5.1f" pads to five characters, so 5.2 is stored as "  5.2" and
    // 100.0 as "100.0", which the list shows as they are.
    db.Execute(QStringLiteral("Insert or Replace into History Values (?,?,?,?,?,?,?)"),
               {QString::number(id), player, QString::number(id), QString::asprintf("%5.1f", percent), letters, date,
                lang});
    // Each score is committed at once, so a Database opened again on the file later sees it.
    db.Commit();
}

// A finished Guessly game as the results keeping stores it: the next ID after the highest.
int AddGuesslyResult(Database &db, const QString &player, const QString &word, const QString &turns,
                     const QString &time)
{
    int id = 1;
    // On an existing table the next ID is one above the highest; a table created here starts at 1.
    if (TableExists(db, QStringLiteral("QuintleHistory")))
        id = db.Scalar(QStringLiteral("Select ID from QuintleHistory ORDER BY ID Desc Limit 1")).toInt() + 1;
    else
        db.Execute(QStringLiteral("CREATE TABLE QuintleHistory (ID INT PRIMARY KEY,Player,Game,Score,Time,Date,Lang);"));
    db.Execute(QStringLiteral("Insert or Replace into QuintleHistory Values (?,?,?,?,?,?,?)"),
               {QString::number(id), player, word, turns, time, QStringLiteral("2026.01.02"),
                QStringLiteral("English")});
    db.Commit();
    return id;
}

QStringList StoredIds(Database &db, const QString &table)
{
    QStringList ids;
    // The query is read to its end and then closed.
    QSqlQuery &q = db.Open(QStringLiteral("Select ID from %1 ORDER BY ID").arg(table));
    while (q.next())
        ids << q.value(0).toString();
    db.Close();
    return ids;
}

// Every stored row of a table, all its values, in ID order.
QStringList StoredRows(Database &db, const QString &table)
{
    QStringList rows;
    // Each row's values are joined with '|' into one string, so whole rows can be compared as one
    // list.
    QSqlQuery &q = db.Open(QStringLiteral("Select * from %1 ORDER BY ID").arg(table));
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(u'|');
    }
    db.Close();
    return rows;
}

QStringList Column(const TVarnelGrid &grid, int col)
{
    QStringList texts;
    // Row 0 is the heading row, so the texts start at row 1.
    for (int r = 1; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

QPoint CellCentre(const TVarnelGrid &grid, int col, int row)
{
    return grid.CellRect(col, row).center();
}

void ClickMenu(QMenuBar *bar, QAction *action)
{
    // The click lands in the middle of the item in the menu bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

// Each test gets a fresh database: the file is removed before the Database is opened on it.
struct Fixture {
    ProgramState state;
    std::unique_ptr<THistoryForm> form;

    Fixture()
    {
        QFile::remove(DatabasePath());
        state.Db = std::make_unique<Database>(DatabasePath());
    }
    // Open sets the active game and builds a new window for it. The window is shown and exposed so
    // that clicks hit the cells where they are drawn.
    void Open(int game)
    {
        state.Game = game;
        form = std::make_unique<THistoryForm>(state);
        form->FormShow();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("history window not exposed");
    }
    // The window is destroyed before a new Database is opened on the same file. What the checks
    // read after that is only what reached the file.
    void Reopen()
    {
        form.reset();
        state.Db = std::make_unique<Database>(DatabasePath());
    }
};

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    // The starting locale is kept here and put back after each test, since several tests change
    // the default locale.
    void initTestCase() { startLocale_ = QLocale(); }
    void init() { TestSupport::FreshDataHome(); }
    void cleanup() { QLocale::setDefault(startLocale_); }
    void scoresHighestFirst();
    void scoresHighestFirstInEveryLocale_data();
    void scoresHighestFirstInEveryLocale();
    void everyColumnSortsInEveryLocale_data();
    void everyColumnSortsInEveryLocale();
    void columnOrderReadsTheWrittenNotation_data();
    void columnOrderReadsTheWrittenNotation();
    void highlightFollowsItsRecord();
    void numberHeadingSortsNumericallyAndReverses();
    void guesslyListSelectsCurrentWord();
    void deleteTwoRanges();
    void deleteAnsweredNoKeepsRows();
    void deletingGuesslyRowsKeepsTheLettrixScores();
    void deleteAllThenNextResultIsOne();
    void deletionOnMissingTableShowsMessage();
    void deletionBindsTheIds();
    void executeOpensOnActiveGameAndKeepsPlace();
    void damagedDatabaseIsReported();
    void hugeIdsLeaveRoomForLaterResults_data();
    void hugeIdsLeaveRoomForLaterResults();
    void idsCountWhateverTheirType_data();
    void idsCountWhateverTheirType();
    void resultThatIsNotStoredIsTold_data();
    void resultThatIsNotStoredIsTold();

private:
    QLocale startLocale_;
};

namespace {

// Stores a result of the game as the game itself does and returns its number: a Lettrix score
// of its own letter set (the n-th set), or a finished Guessly game.
qlonglong SaveResult(Database &db, HistoryGame game, int n)
{
    if (game == HistoryGame::Lettrix) {
        // The score keeping takes back a save that fails before its commit.
        const RollbackOnFailure guard(db);
        // "set%1xyz" is cut to seven letters: n=0 gives "set0xyz", n=12 "set12xy". Each n is a
        // letter set of its own, so a save adds a row instead of updating one; n=0 again reaches
        // the same set's row.
        const QString letters = QStringLiteral("set%1xyz").arg(n).left(7);
        const qlonglong id = ScoreHistory(db).Save(letters, QStringLiteral("Ann"), QStringLiteral("English"),
                                                   QStringLiteral(" 20.0"), QStringLiteral("2026.01.03"));
        db.Commit();
        return id;
    }
    QuintleHistory history(db);
    // The next number is asked for first, and the row is then stored under it.
    const qlonglong id = history.NextId();
    history.Store(id, {QStringLiteral("Ann"), QStringLiteral("crane"), QStringLiteral("3"), QStringLiteral("00:01:00"),
                       QStringLiteral("2026.01.03"), QStringLiteral("English")});
    return id;
}

// Stores that many results, the numbers given into the list; a save that fails fails the test.
void SaveResults(Database &db, HistoryGame game, int count, QList<qlonglong> &given)
{
    for (int n = 0; n < count; ++n) {
        // QFAIL leaves this helper at the first failed save, giving its n and the error message;
        // the numbers given so far stay in the list.
        try {
            given << SaveResult(db, game, n);
        } catch (const DatabaseError &error) {
            QFAIL(qPrintable(QStringLiteral("save %1 failed: %2").arg(n).arg(error.Message())));
        }
    }
}

// The table of the game as the game creates it, holding rows with these numbers (a hand edit).
void TableWithIds(Database &db, HistoryGame game, const QList<qlonglong> &ids)
{
    const QString table = HistoryRecords::TableName(game);
    // Only the fifth column differs between the games: Letters for Lettrix, Time for Guessly. Each
    // row is player Zed with score " 40.0" and "old<id>" in that column.
    db.Execute(QStringLiteral("CREATE TABLE %1 (ID INT PRIMARY KEY,Player,Game,Score,%2,Date,Lang);")
                   .arg(table, game == HistoryGame::Lettrix ? QStringLiteral("Letters") : QStringLiteral("Time")));
    for (const qlonglong id : ids)
        db.Execute(QStringLiteral("Insert into %1 Values (?,'Zed','old',' 40.0',?,'2026.01.02','English')").arg(table),
                   {id, QStringLiteral("old%1").arg(id)});
    db.Commit();
}

} // namespace

void TestHistoryWindow::hugeIdsLeaveRoomForLaterResults_data()
{
    QTest::addColumn<HistoryGame>("game");
    QTest::addColumn<QList<qlonglong>>("stored");
    QTest::addColumn<QList<qlonglong>>("expected");
    // top is the largest qlonglong, so no number above it exists.
    constexpr qlonglong top = std::numeric_limits<qlonglong>::max();
    for (const HistoryGame game : {HistoryGame::Lettrix, HistoryGame::Guessly}) {
        const char *name = game == HistoryGame::Lettrix ? "Lettrix" : "Guessly";
        // Nothing fits above top, so the numbers start again at the lowest unused positive one: 1,
        // 2, 3.
        QTest::addRow("%s: only the largest number", name) << game << QList<qlonglong>{top} << QList<qlonglong>{1, 2, 3};
        QTest::addRow("%s: the largest after a gap", name)
            << game << QList<qlonglong>{1, 2, 4, top} << QList<qlonglong>{3, 5, 6};
        QTest::addRow("%s: one below the largest", name)
            << game << QList<qlonglong>{top - 1} << QList<qlonglong>{top, 1, 2};
        QTest::addRow("%s: the largest beside negatives", name)
            << game << QList<qlonglong>{-5, top} << QList<qlonglong>{1, 2, 3};
    }
}

// A hand-edited table whose highest ID is the largest number there is: every later result is
// still stored, each under a number of its own, and the list shows them all.
void TestHistoryWindow::hugeIdsLeaveRoomForLaterResults()
{
    QFETCH(HistoryGame, game);
    QFETCH(QList<qlonglong>, stored);
    QFETCH(QList<qlonglong>, expected);
    Fixture f;
    Database &db = *f.state.Db;
    TableWithIds(db, game, stored);
    QList<qlonglong> given;
    SaveResults(db, game, int(expected.size()), given);
    QCOMPARE(given, expected);

    const QString table = HistoryRecords::TableName(game);
    // Old and new IDs, sorted as numbers, must be exactly what the table holds in ID order.
    QList<qlonglong> all = stored + expected;
    std::sort(all.begin(), all.end());
    QStringList ids;
    for (const qlonglong id : all)
        ids << QString::number(id);
    QCOMPARE(StoredIds(db, table), ids);
    // typeof(ID) finds rows whose ID is stored as anything but an SQLite integer; there must be
    // none.
    QCOMPARE(db.Scalar(QStringLiteral("Select count(*) from %1 where typeof(ID) <> 'integer'").arg(table)).toInt(), 0);

    f.Open(int(game));
    const TVarnelGrid &grid = game == HistoryGame::Lettrix ? *f.form->HistoryGrid : *f.form->HistoryGrid1;
    // The list is in score order, not ID order, so both sides are sorted as text and compared as
    // sets.
    QStringList shown = Column(grid, 0);
    std::sort(shown.begin(), shown.end());
    std::sort(ids.begin(), ids.end());
    QCOMPARE(shown, ids);
}

void TestHistoryWindow::idsCountWhateverTheirType_data()
{
    QTest::addColumn<HistoryGame>("game");
    QTest::addColumn<QString>("idType"); // as the column is declared
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QList<qlonglong>>("expected");
    // In the untyped row, 14.0 is read as 14, the highest whole value there, while 20.5 and "abc"
    // are passed over; so the results take 15 to 17.
    for (const HistoryGame game : {HistoryGame::Lettrix, HistoryGame::Guessly}) {
        const char *name = game == HistoryGame::Lettrix ? "Lettrix" : "Guessly";
        // The text "1" counts as 1, so the new results follow at 2.
        QTest::addRow("%s: a text column holding 1", name)
            << game << QStringLiteral("TEXT") << QVariantList{QStringLiteral("1")} << QList<qlonglong>{2, 3, 4};
        // "x12", "12.5" and the empty text are no whole numbers and are passed over. The highest
        // number read is 10, so the results get 11 to 13.
        QTest::addRow("%s: text numbers beside texts that are none", name)
            << game << QStringLiteral("TEXT")
            << QVariantList{QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("x12"), QStringLiteral("12.5"),
                            QStringLiteral("")}
            << QList<qlonglong>{11, 12, 13};
        // The largest number, stored here as text, again leaves nothing above it. 1 and 2 are
        // taken, so the results get 3, 4 and 5.
        QTest::addRow("%s: the largest number as text", name)
            << game << QStringLiteral("TEXT")
            << QVariantList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9223372036854775807")}
            << QList<qlonglong>{3, 4, 5};
        // A column without a type keeps every value as it came.
        QTest::addRow("%s: an untyped column with values of every type", name)
            << game << QString() << QVariantList{qlonglong(3), QStringLiteral("9"), 14.0, 20.5, QStringLiteral("abc")}
            << QList<qlonglong>{15, 16, 17};
    }
}

// A table that another tool made, or filled, holds its IDs in other types: a number stored as
// text is the number it spells, and every later result is stored under a number of its own.
void TestHistoryWindow::idsCountWhateverTheirType()
{
    QFETCH(HistoryGame, game);
    QFETCH(QString, idType);
    QFETCH(QVariantList, stored);
    QFETCH(QList<qlonglong>, expected);
    Fixture f;
    Database &db = *f.state.Db;
    const QString table = HistoryRecords::TableName(game);
    // An empty idType leaves the ID column with no declared type.
    db.Execute(QStringLiteral("CREATE TABLE %1 (ID %2 PRIMARY KEY,Player,Game,Score,%3,Date,Lang);")
                   .arg(table, idType, game == HistoryGame::Lettrix ? QStringLiteral("Letters") : QStringLiteral("Time")));
    // Each stored value is bound as it is and keeps its QVariant type: text, integer or double.
    for (int i = 0; i < stored.size(); ++i)
        db.Execute(QStringLiteral("Insert into %1 Values (?,'Zed','old',' 40.0',?,'2026.01.02','English')").arg(table),
                   {stored.at(i), QStringLiteral("old%1").arg(i)});
    db.Commit();

    QList<qlonglong> given;
    SaveResults(db, game, int(expected.size()), given);
    QCOMPARE(given, expected);
    // Each result in a row of its own under its number, beside every row that was there.
    QCOMPARE(db.Scalar(QStringLiteral("Select count(*) from %1").arg(table)).toInt(),
             int(stored.size() + expected.size()));
    // Each new number holds a row of Ann's, so no Zed row was written over.
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(db.Scalar(QStringLiteral("Select Player from %1 where ID = ?").arg(table), {expected.at(n)}).toString(),
                 QStringLiteral("Ann"));
}

void TestHistoryWindow::resultThatIsNotStoredIsTold_data()
{
    QTest::addColumn<HistoryGame>("game");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("sameSetAgain");
    // A new letter set inserts a row, and the same set again updates its own row; the trigger
    // refuses whichever of the two statements the case reaches.
    QTest::newRow("Lettrix: a new set's row") << HistoryGame::Lettrix << QStringLiteral("INSERT") << false;
    QTest::newRow("Lettrix: the set's own row") << HistoryGame::Lettrix << QStringLiteral("UPDATE") << true;
    QTest::newRow("Guessly: a new result") << HistoryGame::Guessly << QStringLiteral("INSERT") << false;
}

// A statement that stores nothing without failing (here a trigger that drops the change) must
// not pass for a stored result: the save fails, so the player is told, and nothing is left
// half written.
void TestHistoryWindow::resultThatIsNotStoredIsTold()
{
    QFETCH(HistoryGame, game);
    QFETCH(QString, refused);
    QFETCH(bool, sameSetAgain);
    Fixture f;
    Database &db = *f.state.Db;
    SaveResult(db, game, 0);
    const QString table = HistoryRecords::TableName(game);
    // A BEFORE trigger that does RAISE(IGNORE) makes SQLite skip the row change without an error,
    // so the statement succeeds while writing nothing.
    db.Execute(QStringLiteral("CREATE TRIGGER Drop%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(IGNORE); END;").arg(refused, table));
    db.Commit();
    const QStringList before = StoredRows(db, table);

    // Set 0 again reaches the UPDATE and set 1 the INSERT; in each case the save must throw
    // DatabaseError.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, SaveResult(db, game, sameSetAgain ? 0 : 1));
    // After the throw no transaction is left open, and every row is exactly as before.
    QVERIFY(!db.InTransaction());
    QCOMPARE(StoredRows(db, table), before);
}


void TestHistoryWindow::scoresHighestFirst()
{
    Fixture f;
    AddScore(*f.state.Db, 1, QStringLiteral("Ann"), 5.2, QStringLiteral("abcdefg"));
    AddScore(*f.state.Db, 2, QStringLiteral("Ann"), 100.0, QStringLiteral("bcdefgh"));
    AddScore(*f.state.Db, 3, QStringLiteral("Bo"), 45.3, QStringLiteral("cdefghi"));
    f.Open(0);
    const TVarnelGrid &grid = *f.form->HistoryGrid;
    QVERIFY(f.form->LettrixPanel->isVisible());
    // Four rows: the heading and three scores.
    QCOMPARE(grid.RowCount(), 4);
    // Highest score first; the padding stored with each score is kept, and a % is added.
    QCOMPARE(Column(grid, 2), (QStringList{"100.0%", " 45.3%", "  5.2%"}));
    QCOMPARE(Column(grid, 0), (QStringList{"2", "3", "1"}));
    QCOMPARE(grid.Column(2).Title.Caption, QStringLiteral("Score*"));
    QCOMPARE(grid.Column(3).Title.Caption, QStringLiteral("Letters"));
    // No letters chosen in the options: the top row is the current one, drawn yellow.
    QCOMPARE(grid.Row(), 1);
    // With no letters in the options, row 1 is current.
    TVarnelGrid &paint = *f.form->HistoryGrid;
    // A selected cell is painted yellow, block-left.
    paint.PrepareCell(1, 1, gdSelected);
    QCOMPARE(paint.FormatOptions().BackColor, clYellow);
    QCOMPARE(paint.FormatOptions().HorzAlign, haBlockLeft);
    // This cell, outside the selection, gets the inactive-caption gradient colour, block-right.
    paint.PrepareCell(0, 2, {});
    QCOMPARE(paint.FormatOptions().BackColor, clGradientInactiveCaption);
    QCOMPARE(paint.FormatOptions().HorzAlign, haBlockRight);
}

void TestHistoryWindow::highlightFollowsItsRecord()
{
    Fixture f;
    // Stored first, shown second after the sort by score.
    AddScore(*f.state.Db, 1, QStringLiteral("Ann"), 45.3, QStringLiteral("rstlnea"));
    AddScore(*f.state.Db, 2, QStringLiteral("Ann"), 100.0, QStringLiteral("bcdefgh"));
    AddScore(*f.state.Db, 3, QStringLiteral("Ann"), 5.2, QStringLiteral("cdefghi"));
    // OptionLetters names the current letter set. Its score, 45.3, comes second by score, so row 2
    // is current and the only one selected.
    f.state.OptionLetters = QStringLiteral("rstlnea");
    f.Open(0);
    const TVarnelGrid &grid = *f.form->HistoryGrid;
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Cells(3, grid.Row()), QStringLiteral("rstlnea"));
    QVERIFY(grid.IsCellSelected(0, 2));
    QVERIFY(!grid.IsCellSelected(0, 1));
}

void TestHistoryWindow::numberHeadingSortsNumericallyAndReverses()
{
    Fixture f;
    // Scores are 10 + (7·id mod 12). 7 and 12 share no factor, so the twelve IDs get twelve
    // different scores (id 1 gets 17, id 2 gets 12, id 3 gets 19) and the list opens out of ID
    // order.
    for (int id = 1; id <= 12; ++id)
        AddScore(*f.state.Db, id, QStringLiteral("Ann"), 10.0 + (id * 7) % 12, QStringLiteral("abcdef%1").arg(id));
    f.Open(0);
    TVarnelGrid &grid = *f.form->HistoryGrid;
    // The first click on the # heading sorts by number, with 10 after 9 rather than after 1; the
    // second click reverses the order.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 0));
    QCOMPARE(Column(grid, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 0));
    QCOMPARE(Column(grid, 0), (QStringList{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

void TestHistoryWindow::guesslyListSelectsCurrentWord()
{
    Fixture f;
    // crane was lost: its turns and time are N/A.
    AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("crane"), QStringLiteral("N/A"),
                     QStringLiteral("N/A"));
    AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("slate"), QStringLiteral("4"),
                     QStringLiteral("00:01:10"));
    AddGuesslyResult(*f.state.Db, QStringLiteral("Bo"), QStringLiteral("pride"), QStringLiteral("2"),
                     QStringLiteral("00:00:40"));
    AddGuesslyResult(*f.state.Db, QStringLiteral("Bo"), QStringLiteral("flute"), QStringLiteral("6"),
                     QStringLiteral("00:03:01"));
    f.state.HiddenWord = QStringLiteral("slate");
    f.Open(1);
    QVERIFY(f.form->QuintlePanel->isVisible());
    QVERIFY(!f.form->LettrixPanel->isVisible());
    TVarnelGrid &grid = *f.form->HistoryGrid1;
    // The list is ordered by turns, then by time, with the lost game last.
    QCOMPARE(Column(grid, 2), (QStringList{"pride", "slate", "flute", "crane"}));
    // Turns and time are shown joined by " - " under one heading.
    QCOMPARE(Column(grid, 3), (QStringList{"2 - 00:00:40", "4 - 00:01:10", "6 - 00:03:01", "N/A - N/A"}));
    QCOMPARE(grid.Column(3).Title.Caption, QStringLiteral("Turns - Time"));
    // HiddenWord is slate, second in the list, so row 2 is current; selected, its cell is yellow.
    QCOMPARE(grid.Row(), 2);
    QVERIFY(grid.IsCellSelected(2, 2));
    grid.PrepareCell(2, 2, gdSelected);
    QCOMPARE(grid.FormatOptions().BackColor, clYellow);
}

void TestHistoryWindow::deleteTwoRanges()
{
    Fixture f;
    // Scores fall as IDs rise, so the list opens in ID order and row n holds ID n.
    for (int id = 1; id <= 10; ++id)
        AddScore(*f.state.Db, id, QStringLiteral("Ann"), 100.0 - id, QStringLiteral("abcdef%1").arg(id));
    f.Open(0);
    TVarnelGrid &grid = *f.form->HistoryGrid;
    QCOMPARE(Column(grid, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Rows 2 to 4 with one drag, row 7 as a second range.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 2));
    QTest::mouseMove(grid.viewport(), CellCentre(grid, 1, 3));
    QTest::mouseMove(grid.viewport(), CellCentre(grid, 1, 4));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 4));
    // Ctrl keeps the dragged range and adds row 7 as a second one.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(grid, 1, 7));
    QCOMPARE(f.form->SelectedIds(), (QStringList{"2", "3", "4", "7"}));

    QString question;
    // The next message box is answered Yes, and its text is kept in question.
    ModalHook::AnswerMessageBox(&question, QMessageBox::Yes);
    ClickMenu(f.form->MainMenu1, f.form->DeleteSelectedRows);
    QCOMPARE(question, QStringLiteral("Delete the rows highlighted in yellow"));
    // Only the selected IDs leave the list; after Reopen, the file shows the deletion was
    // committed.
    QCOMPARE(Column(grid, 0), (QStringList{"1", "5", "6", "8", "9", "10"}));

    f.Reopen();
    QCOMPARE(StoredIds(*f.state.Db, QStringLiteral("History")), (QStringList{"1", "5", "6", "8", "9", "10"}));
}

// The two games' tables number their rows alike: deleting Guessly results deletes no
// Lettrix score, not even those with the same IDs.
void TestHistoryWindow::deletingGuesslyRowsKeepsTheLettrixScores()
{
    Fixture f;
    // Both tables get IDs 1 to 4.
    for (int id = 1; id <= 4; ++id) {
        AddScore(*f.state.Db, id, QStringLiteral("Ann"), 40.0 + id, QStringLiteral("abcdef%1").arg(id));
        AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("word%1").arg(id), QString::number(id),
                         QStringLiteral("00:01:0%1").arg(id));
    }
    const QStringList scores = StoredRows(*f.state.Db, QStringLiteral("History"));
    QCOMPARE(scores.size(), 4);
    f.Open(1);
    TVarnelGrid &grid = *f.form->HistoryGrid1;
    QCOMPARE(Column(grid, 0), (QStringList{"1", "2", "3", "4"}));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 2));
    QTest::mouseMove(grid.viewport(), CellCentre(grid, 1, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 3));
    QCOMPARE(f.form->SelectedIds(), (QStringList{"2", "3"}));

    // With nullptr the box is only answered; its text is not kept.
    ModalHook::AnswerMessageBox(nullptr, QMessageBox::Yes);
    ClickMenu(f.form->MainMenu1, f.form->DeleteSelectedRows);
    QCOMPARE(Column(grid, 0), (QStringList{"1", "4"}));

    f.Reopen();
    QCOMPARE(StoredIds(*f.state.Db, QStringLiteral("QuintleHistory")), (QStringList{"1", "4"}));
    QCOMPARE(StoredRows(*f.state.Db, QStringLiteral("History")), scores);
    // And the Lettrix tab still lists every score.
    f.Open(0);
    // Five rows: the heading and all four scores.
    QCOMPARE(f.form->HistoryGrid->RowCount(), 5);
}

void TestHistoryWindow::deleteAnsweredNoKeepsRows()
{
    Fixture f;
    for (int id = 1; id <= 3; ++id)
        AddScore(*f.state.Db, id, QStringLiteral("Ann"), 50.0 + id, QStringLiteral("abcdef%1").arg(id));
    f.Open(0);
    // Both deletions are answered No, so the heading and all three scores remain, in the list and
    // in the file.
    ModalHook::AnswerMessageBox(nullptr, QMessageBox::No);
    ClickMenu(f.form->MainMenu1, f.form->DeleteSelectedRows);
    ModalHook::AnswerMessageBox(nullptr, QMessageBox::No);
    ClickMenu(f.form->MainMenu1, f.form->DeleteAllRows);
    QCOMPARE(f.form->HistoryGrid->RowCount(), 4);
    f.Reopen();
    QCOMPARE(StoredIds(*f.state.Db, QStringLiteral("History")), (QStringList{"1", "2", "3"}));
}

void TestHistoryWindow::deleteAllThenNextResultIsOne()
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("slate"), QStringLiteral("3"),
                         QStringLiteral("00:00:5%1").arg(i));
    f.Open(1);
    QCOMPARE(f.form->HistoryGrid1->RowCount(), 4);
    QString question;
    ModalHook::AnswerMessageBox(&question, QMessageBox::Yes);
    ClickMenu(f.form->MainMenu1, f.form->DeleteAllRows);
    QCOMPARE(question, QStringLiteral("Delete all rows"));
    // After everything is deleted, the first data row is blank.
    QCOMPARE(f.form->HistoryGrid1->Cells(0, 1), QString());

    f.Reopen();
    QVERIFY(StoredIds(*f.state.Db, QStringLiteral("QuintleHistory")).isEmpty());
    // With the table empty, the next result is numbered 1 again.
    QCOMPARE(AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("pride"), QStringLiteral("2"),
                              QStringLiteral("00:00:30")),
             1);
}

void TestHistoryWindow::deletionOnMissingTableShowsMessage()
{
    Fixture f;
    AddScore(*f.state.Db, 1, QStringLiteral("Ann"), 50.0, QStringLiteral("abcdefg"));
    f.Open(1); // Guessly: no game finished yet, so its table does not exist
    QVERIFY(f.form->QuintlePanel->isVisible());
    // Both menu items meet the missing table and give the same message, one box each.
    for (QAction *item : {f.form->DeleteSelectedRows, f.form->DeleteAllRows}) {
        QString message;
        ModalHook::AnswerMessageBox(&message);
        ClickMenu(f.form->MainMenu1, item);
        QCOMPARE(message, QStringLiteral("There are no stored results of this game."));
    }
    // Neither deletion creates the Guessly table.
    QVERIFY(!TableExists(*f.state.Db, QStringLiteral("QuintleHistory")));
}

void TestHistoryWindow::deletionBindsTheIds()
{
    Fixture f;
    AddScore(*f.state.Db, 41, QStringLiteral("Ann"), 50.0, QStringLiteral("abcdefg"));
    AddScore(*f.state.Db, 42, QStringLiteral("Ann"), 60.0, QStringLiteral("bcdefgh"));
    QStringList statements;
    // The observer gets the text of every statement the Database runs, until it is cleared.
    f.state.Db->SetObserver([&](const QString &sql) { statements << sql; });
    // A cell text that is no number never reaches the database.
    QCOMPARE(HistoryRecords::DeleteIds(*f.state.Db, HistoryGame::Lettrix, {"41", "42) or (1=1", ""}), 1);
    f.state.Db->SetObserver({});
    // No statement text holds 41 or 1=1, so the IDs reach SQLite as bound values and not as part
    // of the SQL.
    for (const QString &sql : statements)
        QVERIFY2(!sql.contains(QStringLiteral("41")) && !sql.contains(QStringLiteral("1=1")), qPrintable(sql));
    QVERIFY(statements.contains(QStringLiteral("COMMIT")));
    f.Reopen();
    // Only "41" was a number: one row was deleted, and 42 is still stored.
    QCOMPARE(StoredIds(*f.state.Db, QStringLiteral("History")), QStringList{"42"});
}

void TestHistoryWindow::executeOpensOnActiveGameAndKeepsPlace()
{
    Fixture f;
    AddScore(*f.state.Db, 1, QStringLiteral("Ann"), 50.0, QStringLiteral("abcdefg"));
    AddGuesslyResult(*f.state.Db, QStringLiteral("Ann"), QStringLiteral("slate"), QStringLiteral("3"),
                     QStringLiteral("00:00:50"));
    f.state.Game = 1;
    // HistScreen holds left, top, right and bottom, so the window opens at 700 by 320.
    f.state.HistScreen = TRect{40, 50, 40 + 700, 50 + 320};
    THistoryForm form(f.state);
    int shownTab = -1;
    // Execute is modal, so the checks and the closing ReturnClick run in the callback that
    // receives the window.
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<THistoryForm *>(modal);
        QVERIFY(window);
        // Game 1 opens on tab 1, the Guessly list.
        shownTab = window->Tab->currentIndex();
        QCOMPARE(window->size(), QSize(700, 320));
        // The other tab shows the other game's list.
        window->Tab->setCurrentIndex(0);
        QVERIFY(window->LettrixPanel->isVisible());
        QCOMPARE(window->HistoryGrid->Cells(3, 1), QStringLiteral("abcdefg"));
        window->resize(900, 340);
        window->ReturnClick();
    });
    form.Execute();
    QCOMPARE(shownTab, 1);
    // After Execute returns, HistScreen holds the size the window was left at.
    QCOMPARE(f.state.HistScreen.right - f.state.HistScreen.left, 900);
    QCOMPARE(f.state.HistScreen.bottom - f.state.HistScreen.top, 340);
}

void TestHistoryWindow::damagedDatabaseIsReported()
{
    ProgramState state;
    {
        QFile file(DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x')); // not a database at all
    }
    state.Db = std::make_unique<Database>(DatabasePath());
    THistoryForm form(state);
    QString message;
    ModalHook::AnswerMessageBox(&message);
    // The file cannot be read as a database, so FormShow tells the player in a message that
    // mentions the database.
    form.FormShow();
    QVERIFY2(message.contains(QStringLiteral("database")), qPrintable(message));
    // The form is never shown, so isVisibleTo checks that the Lettrix panel would be visible; its
    // grid stays empty.
    QVERIFY(form.LettrixPanel->isVisibleTo(&form));
    QCOMPARE(form.HistoryGrid->Cells(0, 1), QString());
    // The file is left as it was.
    QFile file(DatabasePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every byte is as it was written: the damaged file is not replaced.
    QCOMPARE(file.readAll(), QByteArray(4096, 'x'));
}

namespace {

// Six stored results per game whose every column orders them differently. The texts are
// stored as the games write them ("%5.1f" scores, "yyyy.mm.dd" dates, "hh:mm:ss" times),
// with one score kept from a program that wrote a decimal comma, and two IDs beyond the
// whole numbers a double holds exactly.
struct StoredResult {
    // The fields follow the table's columns: ID, player, Game, score, Letters or Time, date and
    // language.
    const char *id, *player, *third, *score, *fifth, *date, *lang;
};

// In the Lettrix rows, "bo" is lower case so that the player order must ignore case. The IDs
// 9007199254740992 and 9007199254740993 (2^53 and 2^53+1) become one and the same value as
// doubles.
const std::array<StoredResult, 6> LettrixResults = {{
    {"10", "Cy", "10", "  9.7", "gaeilmn", "2026.03.05", "German"},
    {"2", "Ann", "2", "100.0", "rstlnea", "2025.12.31", "Swedish"},
    {"9007199254740993", "bo", "3", " 12.5", "aedigns", "2026.10.01", "English"},
    {"9", "Eli", "9", " 45,3", "pcaelnt", "2026.01.02", "French"},
    {"9007199254740992", "Dee", "5", "  5.0", "uoblrts", "2026.02.10", "Italian"},
    {"1", "Flo", "1", " 99.9", "hcimnoe", "2024.07.15", "Danish"},
}};

// In the Guessly rows, crane is a lost game (N/A turns and time), and mango was won in 3 turns
// with no time.
const std::array<StoredResult, 6> GuesslyResults = {{
    {"3", "Flo", "slate", "4", "00:01:10", "2026.02.10", "English"},
    {"11", "Ann", "crane", "N/A", "N/A", "2025.12.31", "Swedish"},
    {"2", "Eli", "pride", "2", "00:00:40", "2026.10.01", "Danish"},
    {"20", "bo", "flute", "4", "00:00:59", "2026.03.05", "Italian"},
    {"1", "Dee", "mango", "3", "N/A", "2024.07.15", "French"},
    {"100", "Cy", "biker", "6", "00:03:01", "2026.01.02", "German"},
}};

// Each language's own locale with its interface, and the case seen on a desktop: a German
// locale under the English interface.
QList<std::pair<const char *, const char *>> DesktopSettings()
{
    // Eight settings; the last pairs a German locale with English windows.
    return {{"en_US", "en"}, {"da_DK", "da"}, {"fr_FR", "fr"}, {"sv_SE", "sv"},
            {"de_DE", "de"}, {"it_IT", "it"}, {"es_ES", "es"}, {"de_DE", "en"}};
}

void StoreResults(Database &db, HistoryGame game)
{
    const bool lettrix = game == HistoryGame::Lettrix;
    const QString table = HistoryRecords::TableName(game);
    db.Execute(QStringLiteral("CREATE TABLE %1 (ID INT PRIMARY KEY,Player,Game,Score,%2,Date,Lang);")
                   .arg(table, lettrix ? QStringLiteral("Letters") : QStringLiteral("Time")));
    // The ID is bound as a 64-bit integer, so the INT column stores it as an integer, even past
    // 2^53.
    for (const StoredResult &r : lettrix ? LettrixResults : GuesslyResults)
        db.Execute(QStringLiteral("Insert into %1 Values (?,?,?,?,?,?,?)").arg(table),
                   {QString::fromLatin1(r.id).toLongLong(), QString::fromLatin1(r.player), QString::fromLatin1(r.third),
                    QString::fromLatin1(r.score), QString::fromLatin1(r.fifth), QString::fromLatin1(r.date),
                    QString::fromLatin1(r.lang)});
    db.Commit();
}

} // namespace

void TestHistoryWindow::scoresHighestFirstInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("interface");
    for (const auto &[locale, interface] : DesktopSettings())
        QTest::addRow("%s, %s windows", locale, interface) << QString::fromLatin1(locale) << QString::fromLatin1(interface);
}

// The list opens with the best score first whatever the desktop's notation of numbers.
void TestHistoryWindow::scoresHighestFirstInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, interface);
    // The default locale decides how QLocale writes and reads numbers; cleanup() puts the starting
    // one back.
    QLocale::setDefault(QLocale(locale));
    Fixture f;
    f.state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(f.state.Interface.SwitchTo(interface, f.state.Messages));
    AddScore(*f.state.Db, 1, QStringLiteral("Ann"), 9.7, QStringLiteral("abcdefg"));
    AddScore(*f.state.Db, 2, QStringLiteral("Ann"), 100.0, QStringLiteral("bcdefgh"));
    AddScore(*f.state.Db, 3, QStringLiteral("Bo"), 12.5, QStringLiteral("cdefghi"));
    f.Open(0);
    const TVarnelGrid &grid = *f.form->HistoryGrid;
    QCOMPARE(Column(grid, 2), (QStringList{"100.0%", " 12.5%", "  9.7%"}));
    QCOMPARE(Column(grid, 0), (QStringList{"2", "3", "1"}));
}

void TestHistoryWindow::everyColumnSortsInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<HistoryGame>("game");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending"); // the IDs, in the order of the column

    // In the score order, " 45,3" falls between 12.5 and 99.9 because it is read as 45.3. The two
    // huge IDs still sort 2^53 before 2^53+1.
    const QList<QStringList> lettrix = {
        {"1", "2", "9", "10", "9007199254740992", "9007199254740993"},  // #
        {"2", "9007199254740993", "10", "9007199254740992", "9", "1"},  // player, case ignored
        {"9007199254740992", "10", "9007199254740993", "9", "1", "2"},  // score, 45,3 read as 45.3
        {"9007199254740993", "10", "1", "9", "2", "9007199254740992"},  // letters
        {"1", "2", "9", "9007199254740992", "10", "9007199254740993"},  // date
        {"1", "9007199254740993", "9", "10", "9007199254740992", "2"},  // language
    };
    // In the turns order, ID 1, with 3 turns and no time, comes before the 4-turn games, because
    // turns are compared before time.
    const QList<QStringList> guessly = {
        {"1", "2", "3", "11", "20", "100"},  // #
        {"11", "20", "100", "1", "2", "3"},  // player
        {"100", "11", "20", "1", "2", "3"},  // word
        {"2", "1", "20", "3", "100", "11"},  // turns, then time; untimed after timed, lost games last
        {"1", "11", "100", "3", "20", "2"},  // date
        {"2", "3", "1", "100", "20", "11"},  // language
    };
    // The rows are each setting times each game times each column.
    for (const auto &[locale, interface] : DesktopSettings())
        for (const HistoryGame game : {HistoryGame::Lettrix, HistoryGame::Guessly})
            for (int column = 0; column < HistoryRecords::ColumnCount; ++column)
                QTest::addRow("%s, %s windows: %s column %d", locale, interface,
                              game == HistoryGame::Lettrix ? "Lettrix" : "Guessly", column)
                    << QString::fromLatin1(locale) << QString::fromLatin1(interface) << game << column
                    << (game == HistoryGame::Lettrix ? lettrix : guessly).at(column);
}

// The list orders every column by what its texts stand for, whatever notation the desktop's
// locale writes numbers and dates in and whatever the language of the windows: the numbers
// the games store are read as they are written.
void TestHistoryWindow::everyColumnSortsInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, interface);
    QFETCH(HistoryGame, game);
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QLocale::setDefault(QLocale(locale));
    // This checks that the locale took effect before the list is filled.
    QCOMPARE(QLocale().name(), locale);
    Fixture f;
    f.state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(f.state.Interface.SwitchTo(interface, f.state.Messages));
    StoreResults(*f.state.Db, game);
    f.Open(int(game));
    TVarnelGrid &grid = game == HistoryGame::Lettrix ? *f.form->HistoryGrid : *f.form->HistoryGrid1;
    // Seven rows: the heading and six results.
    QCOMPARE(grid.RowCount(), 7);

    // Each column holds six different values, so the second click must give the exact reverse.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // The click lands on the column's heading cell, row 0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, column, 0));
    QCOMPARE(Column(grid, 0), ascending);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, column, 0));
    QCOMPARE(Column(grid, 0), descending);
}

void TestHistoryWindow::columnOrderReadsTheWrittenNotation_data()
{
    QTest::addColumn<HistoryGame>("game");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");
    const HistoryGame L = HistoryGame::Lettrix, G = HistoryGame::Guessly;
    // Both numbers lie beyond 2^53 and one apart, so they differ only when read as whole 64-bit
    // numbers.
    QTest::newRow("# beyond a double's whole numbers") << L << 0 << "9223372036854775806" << "9223372036854775807";
    QTest::newRow("# negative") << G << 0 << "-3" << "2";
    // 2.5 falls between 2 and 3, so it is not cut down to a whole number.
    QTest::newRow("# a fraction between whole numbers") << L << 0 << "2.5" << "3";
    // A text that is no number comes before every number, even a negative one.
    QTest::newRow("# a text before every number") << L << 0 << "abc" << "-7";
    QTest::newRow("score with a full stop") << L << 2 << " 99.9%" << "100.0%";
    QTest::newRow("score with a decimal comma") << L << 2 << " 12,5%" << " 45.3%";
    // "100%" without decimals is still read as 100.
    QTest::newRow("score without decimals") << L << 2 << " 99.9%" << "100%";
    QTest::newRow("score that is no number first") << L << 2 << "n/a%" << "  0.0%";
    QTest::newRow("date across a year") << G << 4 << "2025.12.31" << "2026.01.01";
    // A date not written as yyyy.mm.dd sorts before every date that is.
    QTest::newRow("date that is no date first") << L << 4 << "31.12.2026" << "2020.01.01";
    QTest::newRow("fewer turns first") << G << 3 << "3 - 00:09:00" << "4 - 00:00:10";
    QTest::newRow("faster first") << G << 3 << "4 - 00:00:59" << "4 - 00:01:00";
    // Hours do not wrap at a day: 99:00:00 comes after 23:59:59.
    QTest::newRow("hours beyond a day") << G << 3 << "4 - 23:59:59" << "4 - 99:00:00";
    QTest::newRow("untimed after timed") << G << 3 << "4 - 99:59:59" << "4 - N/A";
    QTest::newRow("lost after six turns") << G << 3 << "6 - N/A" << "N/A - N/A";
    QTest::newRow("player, case ignored") << L << 1 << "ann" << "Bo";
}

// A pair of texts compared both ways, under a locale whose notation is not the one written.
void TestHistoryWindow::columnOrderReadsTheWrittenNotation()
{
    QFETCH(HistoryGame, game);
    QFETCH(int, column);
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    // Each pair is tried under three locales. The order must hold both ways, and a text must
    // compare equal to itself.
    for (const char *locale : {"en_US", "de_DE", "fr_FR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const HistoryColumnOrder order(game, column);
        QVERIFY2(order.Compare(lower, higher) < 0, locale);
        QVERIFY2(order.Compare(higher, lower) > 0, locale);
        QCOMPARE(order.Compare(lower, lower), 0);
    }
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
