// The stored Guessly results: numbering, the rank of a solved game's time, the messages that
// announce a result, and the time text the rank compares.

#include "game/QuintleHistory.h"
#include "game/qmconst.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a won result with score "3"; only the time and player vary between calls, so the rank
// checks differ by time alone.
QuintleResult Solved(const QString &time, const QString &player = QStringLiteral("Ann"))
{
    return {player, QStringLiteral("crane"), QStringLiteral("3"), time, QStringLiteral("2026.12.12"),
            QStringLiteral("English")};
}

// A lost result: score and time are both NotApplicable, which is stored as "N/A" and which
// FasterCount must leave out of its count.
QuintleResult Lost()
{
    return {QStringLiteral("Ann"), QStringLiteral("crane"), QuintleHistory::NotApplicable,
            QuintleHistory::NotApplicable, QStringLiteral("2026.12.12"), QStringLiteral("English")};
}

// Stores a result as the game does: number first, then the row.
int StoreNext(QuintleHistory &history, const QuintleResult &result)
{
    // NextId is asked before Store, so the returned number is the row's ID; NextId alone stores
    // nothing, which is why two calls on an empty table both give 1.
    const int id = history.NextId();
    history.Store(id, result);
    return id;
}

} // namespace

// Each slot opens its own database file in a fresh temporary directory, so every numbering check
// starts with no table.
class TestQuintleHistory : public QObject {
    Q_OBJECT
private slots:
    void firstResultCreatesTheTableWithNumberOne();
    void numbersFollowTheHighestAndRestartWhenEmpty();
    void rowsReachTheFileAndKeepQuotes();
    void handEditedIdsAreNeverReplaced();
    void fasterCountIgnoresLostAndEqualTimes();
    void rankMessage_data();
    void rankMessage();
    void lostMessageNamesTheWordInCapitals();
    void timeTextSortsInTimeOrder();
};

void TestQuintleHistory::firstResultCreatesTheTableWithNumberOne()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    QuintleHistory history(db);
    // Constructing the history does not create the table; the first NextId does.
    QVERIFY(!TableExists(db, QStringLiteral("QuintleHistory")));
    QCOMPARE(history.NextId(), 1);
    QVERIFY(TableExists(db, QStringLiteral("QuintleHistory")));
    // An empty table also starts at 1.
    QCOMPARE(history.NextId(), 1);
}

void TestQuintleHistory::handEditedIdsAreNeverReplaced()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    QuintleHistory history(db);
    QCOMPARE(StoreNext(history, Lost()), 1);
    QCOMPARE(StoreNext(history, Solved(QStringLiteral("00:01:00"))), 2);
    // Rows whose IDs a hand edit left as text or a fraction sort above every number.
    db.Execute(QStringLiteral("Insert into QuintleHistory Values ('zz','Bob','adieu','2','00:00:30','2026.12.12','English')"));
    // With integer IDs 1 and 2 plus a text ID and a fractional ID stored, the next numbers below
    // are still 3 and 4, so neither hand-made ID moves the numbering.
    db.Execute(QStringLiteral("Insert into QuintleHistory Values (7.5,'Bob','adieu','2','00:00:40','2026.12.12','English')"));
    // The hand edits are committed before the next NextId, so they are in the table it reads.
    db.Commit();

    QCOMPARE(StoreNext(history, Solved(QStringLiteral("00:02:00"), QStringLiteral("Cy"))), 3);
    QCOMPARE(StoreNext(history, Solved(QStringLiteral("00:03:00"), QStringLiteral("Di"))), 4);
    // Six rows: the two first results, the two hand-made rows and two new ones, so no row was
    // written over.
    QCOMPARE(db.Scalar(QStringLiteral("Select count(*) from QuintleHistory")).toInt(), 6);
    QCOMPARE(db.Scalar(QStringLiteral("Select Player from QuintleHistory where ID=1")).toString(), QStringLiteral("Ann"));
    QCOMPARE(db.Scalar(QStringLiteral("Select Time from QuintleHistory where ID='zz'")).toString(),
             QStringLiteral("00:00:30"));
    // A number already taken is refused rather than written over the stored result.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, history.Store(2, Lost()));
    // The refused Store left row 2 with the won time it already had.
    QCOMPARE(db.Scalar(QStringLiteral("Select Time from QuintleHistory where ID=2")).toString(),
             QStringLiteral("00:01:00"));
    // The exception must not leave a transaction open behind it.
    QVERIFY(!db.InTransaction());
}

void TestQuintleHistory::numbersFollowTheHighestAndRestartWhenEmpty()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    QuintleHistory history(db);
    QCOMPARE(StoreNext(history, Lost()), 1);
    QCOMPARE(StoreNext(history, Solved(QStringLiteral("00:01:00"))), 2);
    // Won and lost results draw from one sequence: 1, 2, 3.
    QCOMPARE(StoreNext(history, Lost()), 3);
    // The number is stored as an integer, so the order is numeric beyond 9.
    for (int i = 4; i <= 11; ++i)
        QCOMPARE(StoreNext(history, Lost()), i);
    // If IDs compared as text, the highest of 1 to 11 would be "9" and this call would return 10
    // again; 12 shows the maximum is taken numerically.
    QCOMPARE(StoreNext(history, Lost()), 12);

    // The history window deletes every row; numbering starts over.
    db.Execute(QStringLiteral("Delete from QuintleHistory where ID >0;"));
    db.Commit();
    // With every row gone, NextId starts again at 1 instead of continuing from 13.
    QCOMPARE(StoreNext(history, Lost()), 1);
}

void TestQuintleHistory::rowsReachTheFileAndKeepQuotes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    {
        Database db(file);
        QuintleHistory history(db);
        // The name holds double quotes and a comma, and it must read back unchanged through a
        // second connection.
        StoreNext(history, Solved(QStringLiteral("00:00:42"), QStringLiteral("Ann \"the Quick\", ok")));
        StoreNext(history, Lost());
    }
    // The first Database and history have gone out of scope, so this connection sees only what
    // reached the file.
    Database reader(file);
    QSqlQuery &rows = reader.Open(QStringLiteral("Select ID, Player, Game, Score, Time, Date, Lang, typeof(ID) "
                                                 "from QuintleHistory order by ID"));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), 1);
    QCOMPARE(rows.value(1).toString(), QStringLiteral("Ann \"the Quick\", ok"));
    QCOMPARE(rows.value(2).toString(), QStringLiteral("crane"));
    QCOMPARE(rows.value(3).toString(), QStringLiteral("3"));
    QCOMPARE(rows.value(4).toString(), QStringLiteral("00:00:42"));
    QCOMPARE(rows.value(5).toString(), QStringLiteral("2026.12.12"));
    QCOMPARE(rows.value(6).toString(), QStringLiteral("English"));
    // typeof reports the ID as integer, the storage that the numeric ordering checked above
    // depends on.
    QCOMPARE(rows.value(7).toString(), QStringLiteral("integer"));
    QVERIFY(rows.next());
    // The lost result's NotApplicable score and time are stored as the text "N/A".
    QCOMPARE(rows.value(3).toString(), QStringLiteral("N/A"));
    QCOMPARE(rows.value(4).toString(), QStringLiteral("N/A"));
    QVERIFY(!rows.next());
}

void TestQuintleHistory::fasterCountIgnoresLostAndEqualTimes()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    QuintleHistory history(db);
    StoreNext(history, Lost());
    StoreNext(history, Solved(QStringLiteral("00:02:00")));
    StoreNext(history, Solved(QStringLiteral("00:00:59"), QStringLiteral("Bob")));
    StoreNext(history, Solved(QStringLiteral("01:00:00")));
    // The German result is counted like the others, so FasterCount does not filter by language.
    QuintleResult german = Solved(QStringLiteral("00:01:30"));
    german.Lang = QStringLiteral("German");
    StoreNext(history, german);

    // No won time is below 00:00:10.
    QCOMPARE(history.FasterCount(QStringLiteral("00:00:10")), 0);
    // Equal to the best: nothing is strictly faster.
    QCOMPARE(history.FasterCount(QStringLiteral("00:00:59")), 0);
    // Every player and language counts; the lost game never does.
    QCOMPARE(history.FasterCount(QStringLiteral("00:01:45")), 2);
    // Below 00:10:00 lie 00:00:59, 00:01:30 and 00:02:00, which gives 3; 01:00:00 does not.
    QCOMPARE(history.FasterCount(QStringLiteral("00:10:00")), 3);
    // All four won times, the German one included, are below 10:00:00, and the lost row still
    // stays out.
    QCOMPARE(history.FasterCount(QStringLiteral("10:00:00")), 4);
}

void TestQuintleHistory::rankMessage_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    // The expected strings are compared whole against the default MessageTexts, punctuation
    // included.
    const QString wow = QStringLiteral("WOW!. That's your very fastest time!");
    const QString correct = QStringLiteral("That is correct");
    // Rank 0, with nothing faster, gives the top message whatever the result's number.
    QTest::newRow("fastest, first game") << 0 << 1 << wow;
    QTest::newRow("fastest, later game") << 0 << 17 << wow;
    // Ranks 1 to 4 with the numbers 4, 9 and 40 congratulate and put the rank into the text.
    QTest::newRow("rank 1, id 4") << 1 << 4 << QStringLiteral("Congratulations. Just 1 faster scores!");
    QTest::newRow("rank 3, id 9") << 3 << 9 << QStringLiteral("Congratulations. Just 3 faster scores!");
    QTest::newRow("rank 4, id 40") << 4 << 40 << QStringLiteral("Congratulations. Just 4 faster scores!");
    // The same rank 1 with number 3 gives the plain text, so the result's number decides as well
    // as the rank.
    QTest::newRow("rank 1, id 3") << 1 << 3 << correct;
    QTest::newRow("rank 2, id 2") << 2 << 2 << correct;
    // Rank 5 gives the plain text even at number 40, because congratulation stops at rank 4.
    QTest::newRow("rank 5, id 40") << 5 << 40 << correct;
}

void TestQuintleHistory::rankMessage()
{
    QFETCH(int, rank);
    QFETCH(int, id);
    QFETCH(QString, expected);
    // RankMessage is static and takes its texts as an argument, so no database is needed here.
    const MessageTexts messages;
    QCOMPARE(QuintleHistory::RankMessage(rank, id, messages), expected);
}

void TestQuintleHistory::lostMessageNamesTheWordInCapitals()
{
    const MessageTexts messages;
    QCOMPARE(QuintleHistory::LostMessage(QStringLiteral("crane"), messages),
             QStringLiteral(":( You lose, the word is: CRANE"));
    // Upper-casing covers non-ASCII letters: Ä stays Ä and the rest become capitals.
    QCOMPARE(QuintleHistory::LostMessage(QStringLiteral("Äpfel"), messages),
             QStringLiteral(":( You lose, the word is: ÄPFEL"));
}

void TestQuintleHistory::timeTextSortsInTimeOrder()
{
    QCOMPARE(QuintleHistory::TimeText(0), QStringLiteral("00:00:00"));
    // 59 999 ms shows 00:00:59: the leftover milliseconds are dropped, not rounded up to a minute.
    QCOMPARE(QuintleHistory::TimeText(59'999), QStringLiteral("00:00:59"));
    // 61 000 ms is 61 s, which is one minute and one second.
    QCOMPARE(QuintleHistory::TimeText(61'000), QStringLiteral("00:01:01"));
    // 36 000 000 ms is 36 000 s, exactly ten hours, which fills both hour digits.
    QCOMPARE(QuintleHistory::TimeText(36'000'000), QStringLiteral("10:00:00"));
    // A negative duration shows as zero.
    QCOMPARE(QuintleHistory::TimeText(-5), QStringLiteral("00:00:00"));
    // 1 000 000 000 ms is 1 000 000 s, more than 277 hours, which two hour digits cannot show, so
    // the text is capped at 99:59:59.
    QCOMPARE(QuintleHistory::TimeText(1'000'000'000), QStringLiteral("99:59:59"));
    // Text order is time order across the places where a digit count would change.
    const QList<qint64> seconds = {0, 9, 10, 59, 60, 599, 600, 3599, 3600, 35999, 36000};
    // Each listed value sits beside a place where an unpadded number would gain a digit, among
    // them 9 to 10 s, 599 to 600 s and 35 999 to 36 000 s; each text must compare below the next,
    // since the rank compares these texts.
    for (int i = 1; i < seconds.size(); ++i)
        QVERIFY(QuintleHistory::TimeText(seconds[i - 1] * 1000) < QuintleHistory::TimeText(seconds[i] * 1000));
}

// QTEST_GUILESS_MAIN runs the tests without a widget application, because none of them opens a
// window.
QTEST_GUILESS_MAIN(TestQuintleHistory)
#include "tst_quintlehistory.moc"
