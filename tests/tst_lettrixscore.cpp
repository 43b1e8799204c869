// Lettrix scoring and the score history, without a window: word scores, the rank values,
// the bar and the rank of a score, the stored percentage and the rows of History.

#include "game/LettrixScore.h"
#include "game/ScoreHistory.h"
#include "platform/Database.h"
#include "platform/WordList.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rows a statement reads, each as its values joined by "|".
QStringList RowsOf(Database &db, const QString &sql)
{
    // Open returns a reference to a query that db owns, so every row is read before Close is
    // called, and the rows come back in the statement's own order.
    QSqlQuery &rows = db.Open(sql);
    QStringList seen;
    while (rows.next()) {
        QStringList row;
        // Every column of the current record is taken, so each string has as many bar-separated
        // parts as the statement selects, and a NULL value becomes an empty part.
        for (int i = 0; i < rows.record().count(); ++i)
            row << rows.value(i).toString();
        seen << row.join(u'|');
    }
    db.Close();
    return seen;
}

} // namespace

// Runs without a window through QTEST_GUILESS_MAIN; each _data slot feeds the case of the same
// name row by row, read back with QFETCH and QTEST.
class TestLettrixScore : public QObject {
    Q_OBJECT
private slots:
    void scoreOf_data();
    void scoreOf();
    void sumScores();
    void gradeOfMaxScore125();
    void gradeEdges_data();
    void gradeEdges();
    void rankTitleAndRow();
    void percentText_data();
    void percentText();
    void historyRowsAreNumberedAndReplaced();
    void historyValuesAreStoredAsGiven();
    void handEditedIdsAreNeverReplaced();
    void storedScoreNeverGoesDown_data();
    void storedScoreNeverGoesDown();
    void bestScoreIsKeptPerPlayerAndLanguage();
};

void TestLettrixScore::scoreOf_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("score");
    // In these rows the plain score grows with length, from 1 point for four letters to 8 for
    // eight, and the number of distinct letters does not change it, as the two eight-letter rows
    // show.
    QTest::newRow("4 letters") << "tune" << 1;
    QTest::newRow("5 letters") << "tunes" << 2;
    QTest::newRow("6 letters") << "tuners" << 4;
    QTest::newRow("7 letters, 6 distinct") << "tonnage" << 6;
    QTest::newRow("8 letters, 5 distinct") << "untuning" << 8;
    QTest::newRow("8 letters, 8 distinct") << "sturgeon" << 8;
    // A Heptagram adds 7 to the plain score of its length: 6 + 7 = 13 for seven letters and 8 + 7
    // = 15 for eight, and the capitals of OUTGROWN score the same.
    QTest::newRow("Heptagram of 7") << "outgrew" << 13;
    QTest::newRow("Heptagram of 8") << "OUTGROWN" << 15;
    // "blåbær" has six letters but more UTF-8 bytes, and it scores like the six-letter "tuners",
    // so letters are counted, not bytes.
    QTest::newRow("two-byte letters count once") << QStringLiteral("blåbær") << 4;
}

void TestLettrixScore::scoreOf()
{
    QFETCH(QString, word);
    QFETCH(int, score);
    QCOMPARE(LettrixScore::ScoreOf(word), score);
}

void TestLettrixScore::sumScores()
{
    WordList words(true);
    for (const char *w : {"tune", "tunes", "outgrew"})
        words.Add(QString::fromLatin1(w));
    // The sum is the ScoreOf of each word, 1 + 2 + 13 = 16, and an empty list sums to 0.
    QCOMPARE(LettrixScore::SumScores(words), 1 + 2 + 13);
    QCOMPARE(LettrixScore::SumScores(WordList(true)), 0);
}

void TestLettrixScore::gradeOfMaxScore125()
{
    const LettrixScore::Grade grade = LettrixScore::GradeOf(62, 125);
    // The rank values are eighths of 100, with halves going to the even neighbour: 12.5 becomes
    // 12, 37.5 becomes 38, 62.5 becomes 62 and 87.5 becomes 88.
    QCOMPARE(grade.RankValues, (std::array<int, 9>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
    // A total of 125 gives a bar of 123, and the ratio is taken against the bar rather than the
    // total: 62 / 123 is about 0.504, which gives rank index 5 of the nine.
    QCOMPARE(grade.BarMax, 123);
    QCOMPARE(grade.BarPosition, 62);
    QCOMPARE(grade.ScoreRatio, 62.0 / 123.0);
    QCOMPARE(grade.RankIndex, 5);
}

void TestLettrixScore::gradeEdges_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("maxScore");
    QTest::addColumn<int>("barMax");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rank");
    // A score of 0 still shows at bar position 1, so the position never reads below 1 in these
    // rows.
    QTest::newRow("nothing found") << 0 << 125 << 123 << 1 << 0;
    // A score above the bar is clipped to the bar's end, 123, and takes the top rank, index 8.
    QTest::newRow("above the bar") << 125 << 125 << 123 << 123 << 8;
    // A total of 1 gives a bar of 0, and the ratio is then taken against 1, so the single point
    // reaches the top rank.
    QTest::newRow("total of 1: ratio against 1") << 1 << 1 << 0 << 1 << 8;
    // The rank turns at a tenth of the bar: 12 / 123 is about 0.098 and stays at rank 0, while 13
    // / 123 is about 0.106 and reaches rank 1.
    QTest::newRow("just below a tenth") << 12 << 125 << 123 << 12 << 0;
    QTest::newRow("a tenth") << 13 << 125 << 123 << 13 << 1;
}

void TestLettrixScore::gradeEdges()
{
    QFETCH(int, score);
    QFETCH(int, maxScore);
    const LettrixScore::Grade grade = LettrixScore::GradeOf(score, maxScore);
    QTEST(grade.BarMax, "barMax");
    QTEST(grade.BarPosition, "position");
    QTEST(grade.RankIndex, "rank");
}

void TestLettrixScore::rankTitleAndRow()
{
    // RankTitle puts the language in place of the XXX mark, and a title without the mark comes
    // back unchanged.
    QCOMPARE(LettrixScore::RankTitle(QStringLiteral("Master's in XXX"), QStringLiteral("English")),
             QStringLiteral("Master's in English"));
    QCOMPARE(LettrixScore::RankTitle(QStringLiteral("PhD"), QStringLiteral("English")), QStringLiteral("PhD"));
    // RankRow right-aligns the value in three places, and a four-digit value is written whole, not
    // cut.
    QCOMPARE(LettrixScore::RankRow(0, QStringLiteral("Nursery School")), QStringLiteral("  0 Nursery School"));
    QCOMPARE(LettrixScore::RankRow(1000, QStringLiteral("PhD")), QStringLiteral("1000 PhD"));
}

void TestLettrixScore::percentText_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    // The text is five characters wide with one decimal and right-aligned, so a ratio of 0.01
    // gives "  1.0".
    QTest::newRow("one per cent") << 0.01 << "  1.0";
    QTest::newRow("half") << 62.0 / 123.0 << " 50.4";
    // Ratios over 1 show as 100.0 and never more, however far past the bar they go.
    QTest::newRow("every word, above the bar") << 125.0 / 123.0 << "100.0";
    QTest::newRow("far above the bar") << 5.733 << "100.0";
}

void TestLettrixScore::percentText()
{
    QFETCH(double, ratio);
    QTEST(LettrixScore::PercentText(ratio), "text");
}

void TestLettrixScore::historyRowsAreNumberedAndReplaced()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    ScoreHistory history(db);
    // Save returns the row's ID; the same set saved again by the same player in the same language
    // gets its old ID back, so the third call returns 1 and reuses that row.
    QCOMPARE(history.Save("tunogrw", "Ann", "English", " 10.0", "2026.01.02"), 1);
    QCOMPARE(history.Save("abcdefg", "Ann", "English", " 20.0", "2026.01.02"), 2);
    QCOMPARE(history.Save("tunogrw", "Ann", "English", " 30.5", "2026.01.03"), 1);
    // Another player or language is a row of its own.
    QCOMPARE(history.Save("tunogrw", "Bob", "English", "  5.0", "2026.01.03"), 3);
    db.Commit();

    // The Game column holds the same number as the ID, and row 1 carries the later, higher score
    // 30.5 together with its new date.
    QCOMPARE(RowsOf(db, QStringLiteral("Select ID, Player, Game, Score, Letters, Date, Lang from History order by ID")),
             QStringList({"1|Ann|1| 30.5|tunogrw|2026.01.03|English", "2|Ann|2| 20.0|abcdefg|2026.01.02|English",
                                "3|Bob|3|  5.0|tunogrw|2026.01.03|English"}));
}

void TestLettrixScore::historyValuesAreStoredAsGiven()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    ScoreHistory history(db);
    // The name holds both kinds of quote mark and SQL text, and it must come back unchanged
    // character for character.
    const QString player = QStringLiteral("O\"Brien'); DROP TABLE History; --");
    QCOMPARE(history.Save("tunogrw", player, "English", " 10.0", "2026.01.02"), 1);
    QCOMPARE(history.Save("tunogrw", player, "English", " 12.0", "2026.01.02"), 1);
    db.Commit();
    QCOMPARE(db.Scalar(QStringLiteral("Select Player from History where ID=1")).toString(), player);
    // A single row afterwards shows that the second save matched the first by this name and that
    // the table still exists.
    QCOMPARE(db.Scalar(QStringLiteral("Select count(*) from History")).toInt(), 1);
}

void TestLettrixScore::handEditedIdsAreNeverReplaced()
{
    // A hand-edited table with IDs that are no whole numbers: a new set gets the next whole
    // number after the highest, and no row of another set changes.
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    ScoreHistory history(db);
    QCOMPARE(history.Save("tunogrw", "Ann", "English", " 10.0", "2026.01.02"), 1);
    QCOMPARE(history.Save("abcdefg", "Ann", "English", " 20.0", "2026.01.02"), 2);
    // A text ID 'abc' and a fractional ID 2.5 are put in by hand, each with Game set to match.
    db.Execute(QStringLiteral("Insert into History Values ('abc','Ann','abc',' 40.0','hijklmn','2026.01.02','English')"));
    db.Execute(QStringLiteral("Insert into History Values (2.5,'Ann','2.5',' 50.0','opqrstu','2026.01.02','English')"));
    db.Commit();

    // The next new set gets 3, the next whole number after the highest whole ID, 2, and the
    // hand-made rows keep their IDs.
    QCOMPARE(history.Save("vwxyzab", "Ann", "English", " 60.0", "2026.01.03"), 3);
    QCOMPARE(history.Save("cdefghi", "Ann", "English", " 70.0", "2026.01.03"), 4);
    // The hand-edited row's own set is updated in its row.
    history.Save("hijklmn", "Ann", "English", " 45.0", "2026.01.04");
    db.Commit();

    // Ordered by letters there are six rows, the four saved here and the two hand-made ones, with
    // opqrstu still at 50.0.
    QCOMPARE(RowsOf(db, QStringLiteral("Select Letters, Score from History order by Letters")),
             QStringList({"abcdefg| 20.0", "cdefghi| 70.0", "hijklmn| 45.0", "opqrstu| 50.0", "tunogrw| 10.0",
                          "vwxyzab| 60.0"}));
}

void TestLettrixScore::storedScoreNeverGoesDown_data()
{
    QTest::addColumn<QVariant>("stored"); // what the set's row holds, as text or as put there by hand
    QTest::addColumn<QString>("percent");  // the new save
    QTest::addColumn<QString>("score");    // what the row holds afterwards
    QTest::addColumn<QString>("date");
    const QString before = QStringLiteral("2026.01.01");
    const QString today = QStringLiteral("2026.02.02");
    // Every row starts from one saved row whose Score is overwritten with the stored value, so the
    // second save meets exactly that value.
    QTest::newRow("higher replaces") << QVariant(" 10.0") << " 30.5" << " 30.5" << today;
    QTest::newRow("lower keeps the row") << QVariant("  5.8") << "  1.9" << "  5.8" << before;
    // An equal score counts as a save: the date moves to the new day while the score text stays
    // the same.
    QTest::newRow("equal takes the new day") << QVariant("  5.8") << "  5.8" << "  5.8" << today;
    QTest::newRow("a whole set beats 99.9") << QVariant(" 99.9") << "100.0" << "100.0" << today;
    QTest::newRow("99.9 does not beat a whole set") << QVariant("100.0") << " 99.9" << "100.0" << before;
    // Compared as text, "9.5" would sort after " 10.0".
    QTest::newRow("unpadded lower stored") << QVariant("9.5") << " 10.0" << " 10.0" << today;
    // The stored "50" stays as it was, unpadded, because 49.0 is lower, so the row is not
    // rewritten in the padded form.
    QTest::newRow("unpadded higher stored") << QVariant("50") << " 49.0" << "50" << before;
    // A stored number 5.8 reads back as "5.8" and beats 1.9 when compared as a number.
    QTest::newRow("stored as a number") << QVariant(5.8) << "  1.9" << "5.8" << before;
    // A decimal comma is read as 5.8, so the stored text wins over 1.9 and stays with its comma.
    QTest::newRow("decimal comma") << QVariant("  5,8") << "  1.9" << "  5,8" << before;
    // Junk, empty text, NULL, nan, inf and a number with a percent sign all fail to read as a
    // finite number, and each loses to the new score.
    QTest::newRow("junk stored") << QVariant("abc") << "  1.0" << "  1.0" << today;
    QTest::newRow("empty stored") << QVariant("") << "  1.0" << "  1.0" << today;
    QTest::newRow("nothing stored") << QVariant() << "  1.0" << "  1.0" << today;
    QTest::newRow("not-a-number stored") << QVariant("nan") << "  1.0" << "  1.0" << today;
    QTest::newRow("infinity stored") << QVariant("inf") << "  1.0" << "  1.0" << today;
    QTest::newRow("number with a tail") << QVariant("80.0%") << "  2.0" << "  2.0" << today;
}

void TestLettrixScore::storedScoreNeverGoesDown()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, percent);
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    ScoreHistory history(db);
    QCOMPARE(history.Save("Entsage", "Ann", "Deutsch", "  1.0", "2026.01.01"), 1);
    // The row's Score is overwritten with the stored value of the data row before the second save.
    db.Execute(QStringLiteral("Update History set Score=?"), {stored});
    db.Commit();

    QCOMPARE(history.Save("Entsage", "Ann", "Deutsch", percent, "2026.02.02"), 1);
    db.Commit();
    QCOMPARE(db.Scalar(QStringLiteral("Select count(*) from History")).toInt(), 1);
    QTEST(db.Scalar(QStringLiteral("Select Score from History")).toString(), "score");
    QTEST(db.Scalar(QStringLiteral("Select Date from History")).toString(), "date");
    // The other columns of the row, Game "1" included, stay as the first save left them, whatever
    // happens to the score.
    QCOMPARE(db.Scalar(QStringLiteral("Select Player || '|' || Letters || '|' || Lang || '|' || Game from History")).toString(),
             QStringLiteral("Ann|Entsage|Deutsch|1"));
}

void TestLettrixScore::bestScoreIsKeptPerPlayerAndLanguage()
{
    // The best score belongs to one set, player and language: a lower score of another player
    // or in another language is a row of its own, and leaves the best one alone.
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    ScoreHistory history(db);
    // The same letters saved under three pairs of player and language take IDs 1 to 3, and later
    // saves return those IDs.
    QCOMPARE(history.Save("heaScls", "Ann", "Deutsch", " 50.0", "2026.01.01"), 1);
    QCOMPARE(history.Save("heaScls", "Bob", "Deutsch", "  5.0", "2026.01.02"), 2);
    QCOMPARE(history.Save("heaScls", "Ann", "English", "  4.0", "2026.01.03"), 3);
    QCOMPARE(history.Save("heaScls", "Ann", "Deutsch", " 20.0", "2026.01.04"), 1);
    QCOMPARE(history.Save("heaScls", "Bob", "Deutsch", "  6.0", "2026.01.05"), 2);
    QCOMPARE(history.Save("heaScls", "Ann", "English", "  3.0", "2026.01.06"), 3);
    db.Commit();

    // Ann's lower 20.0 in Deutsch leaves her 50.0 and its first date; Bob's higher 6.0 replaces
    // his 5.0 and its date; Ann's lower 3.0 in English leaves her 4.0.
    QCOMPARE(RowsOf(db, QStringLiteral("Select ID, Player, Score, Date, Lang from History order by ID")),
             QStringList({"1|Ann| 50.0|2026.01.01|Deutsch", "2|Bob|  6.0|2026.01.05|Deutsch",
                                "3|Ann|  4.0|2026.01.03|English"}));
}

QTEST_GUILESS_MAIN(TestLettrixScore)
#include "tst_lettrixscore.moc"
