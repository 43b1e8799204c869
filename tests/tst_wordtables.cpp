// The word tables' version check, the table test and the small word tests.

#include "platform/Database.h"
#include "platform/WordList.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QFile>
#include <QLibrary>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Version = QStringLiteral("2.15");

// Each language's words table and then its quintles table, in LanguageCodes order. versionCheck
// expects the drops in exactly this order.
QStringList WordTableNames()
{
    QStringList names;
    for (const char *code : WordTables::LanguageCodes) {
        names << WordTables::WordsTableOf(QString::fromLatin1(code));
        names << WordTables::QuintlesTableOf(QString::fromLatin1(code));
    }
    return names;
}

// Every table of the database, by name.
QStringList Tables(Database &db)
{
    QStringList names;
    // Only tables are listed, not indexes, sorted by name; the query is closed before the names
    // are returned.
    QSqlQuery &query = db.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (query.next())
        names << query.value(0).toString();
    db.Close();
    return names;
}

// The number of spell calls reported by the library named QUILLMOOR_PARTIAL_HUNSPELL, read before
// and after a call to count what it asked.
int PartialSpellCalls()
{
    QLibrary library(QStringLiteral(QUILLMOOR_PARTIAL_HUNSPELL));
    return reinterpret_cast<int (*)()>(library.resolve("partial_spell_calls"))();
}

// A database with every word table, a row in each history table, and the Version rows given
// as "ID:text" (no Version table when none are given).
void WriteTablesAndHistory(const QString &file, const QStringList &versionRows)
{
    Database db(file);
    for (const QString &table : WordTableNames())
        db.Execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (Wd)"));
    db.Execute(QStringLiteral("CREATE TABLE History (Score)"));
    db.Execute(QStringLiteral("INSERT INTO History VALUES (42)"));
    db.Execute(QStringLiteral("CREATE TABLE QuintleHistory (Score)"));
    db.Execute(QStringLiteral("INSERT INTO QuintleHistory VALUES (7)"));
    if (!versionRows.isEmpty()) {
        db.Execute(QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver)"));
        // The ID is the text before the first colon, and the rest is the text, colons included. So
        // "1:" + WordRulesText stores the rules text whole under ID 1.
        for (const QString &row : versionRows)
            db.Execute(QStringLiteral("INSERT INTO Version VALUES (?,?)"),
                       {row.section(QLatin1Char(':'), 0, 0).toInt(), row.section(QLatin1Char(':'), 1)});
    }
    // Committed so that the tables and rows outlast this Database, since each check opens the file
    // anew.
    db.Commit();
}

} // namespace

// Each *_data slot gives the rows that the slot of the same name runs once each.
class TestWordTables : public QObject {
    Q_OBJECT

private slots:
    void versionCheck_data();
    void versionCheck();
    void wordRulesCheck_data();
    void wordRulesCheck();
    void tableExists_data();
    void tableExists();
    void isGoodWord_data();
    void isGoodWord();
    void spellerWithoutDictionarySaysNo();
    void utf8Len_data();
    void utf8Len();
    void hasSevenLetters_data();
    void hasSevenLetters();
};

void TestWordTables::versionCheck_data()
{
    QTest::addColumn<QString>("setup"); // "none", or the Version row as "id:text"
    QTest::addColumn<bool>("dropped");

    QTest::newRow("no Version table") << "none" << true;
    // Only an exact match keeps the tables. A trailing space or a row under another ID counts as
    // another version.
    QTest::newRow("this version") << "0:2.15" << false;
    QTest::newRow("another version") << "0:2.14" << true;
    QTest::newRow("a version text that only starts the same") << "0:2.15 " << true;
    QTest::newRow("no row 0") << "1:2.15" << true;
}

void TestWordTables::versionCheck()
{
    QFETCH(QString, setup);
    QFETCH(bool, dropped);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    WriteTablesAndHistory(file, setup == QStringLiteral("none") ? QStringList() : QStringList {setup});

    QStringList seen;
    {
        Database db(file);
        // Records, in order, every statement the Database runs until the observer is cleared
        // below.
        db.SetObserver([&seen](const QString &statement) { seen << statement; });
        CheckDatabaseVersion(db, Version);
        db.SetObserver({});
        // Whatever was not committed goes with the session.
    }

    // The check always asks first whether Version exists. Without it, the table is created and row
    // 0 set before that row is read.
    QStringList expected = {QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?")};
    if (setup == QStringLiteral("none"))
        expected << QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver);")
                 << QStringLiteral("Insert or Replace into Version Values (0,?);");
    expected << QStringLiteral("Select * from Version where ID=0");
    // On a mismatch, row 0 is rewritten, every word table dropped, and the whole change committed
    // once. A match writes and commits nothing.
    if (dropped) {
        expected << QStringLiteral("Replace into Version (ID,VER) Values (0,?);");
        for (const QString &table : WordTableNames())
            expected << QStringLiteral("Drop Table if Exists ") + table + QStringLiteral(";");
        expected << QStringLiteral("COMMIT");
    }
    QCOMPARE(seen, expected);

    Database db(file);
    QStringList tables = Tables(db);
    QVERIFY(tables.contains(QStringLiteral("Version")));
    QVERIFY(tables.contains(QStringLiteral("History")));
    QVERIFY(tables.contains(QStringLiteral("QuintleHistory")));
    for (const QString &table : WordTableNames())
        QCOMPARE(tables.contains(table), !dropped);
    // Row 0 holds Version in every case afterwards, also for "no row 0", where the Replace added
    // it.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID=0")).toString(), Version);
    // The history tables survive every case, dropped or not.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Score FROM History")).toInt(), 42);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Score FROM QuintleHistory")).toInt(), 7);
}

void TestWordTables::wordRulesCheck_data()
{
    QTest::addColumn<QStringList>("versionRows"); // "id:text" each; "none" for no Version table
    QTest::addColumn<bool>("dropped");
    QTest::newRow("built by the earlier rules (no row 1)") << QStringList {"0:2.15"} << true;
    // Row 1 must hold exactly WordRulesText. A missing row 1, other text, or no Version table
    // drops the word tables.
    QTest::newRow("built by these rules") << QStringList {"0:2.15", "1:" + WordRulesText} << false;
    QTest::newRow("built by other rules") << QStringList {"0:2.15", "1:1"} << true;
    QTest::newRow("no Version table") << QStringList {"none"} << true;
}

void TestWordTables::wordRulesCheck()
{
    QFETCH(QStringList, versionRows);
    QFETCH(bool, dropped);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    // "none" becomes an empty list, so no Version table is written at all.
    WriteTablesAndHistory(file, versionRows == QStringList {"none"} ? QStringList() : versionRows);
    QStringList seen;
    {
        Database db(file);
        db.SetObserver([&seen](const QString &statement) { seen << statement; });
        CheckWordRules(db);
        db.SetObserver({});
    }
    // With these rules nothing is written, so nothing is committed either.
    QCOMPARE(seen.contains(QStringLiteral("COMMIT")), dropped);
    Database db(file);
    const QStringList tables = Tables(db);
    for (const QString &table : WordTableNames())
        QCOMPARE(tables.contains(table), !dropped);
    // Row 1 ends up holding WordRulesText in every case, so the check also creates the Version
    // table when it is missing.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID=1")).toString(), WordRulesText);
    // Row 0 exists only when the row was given; for "none" the first item is "none" and this is
    // skipped.
    if (versionRows.first() == QStringLiteral("0:2.15"))
        QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID=0")).toString(), Version);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Score FROM History")).toInt(), 42);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Score FROM QuintleHistory")).toInt(), 7);
}

void TestWordTables::tableExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("as created") << "en_Words" << true;
    // The match is exact and case-sensitive, and a quote in the name cannot widen the lookup.
    QTest::newRow("another letter case") << "EN_WORDS" << false;
    QTest::newRow("a prefix") << "en_Word" << false;
    QTest::newRow("holding a quote") << "en_Words' OR '1'='1" << false;
    QTest::newRow("an index, not a table") << "sqlite_autoindex_en_Words_1" << false;
}

void TestWordTables::tableExists()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);

    QTemporaryDir folder;
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    // A PRIMARY KEY on a column that is not INTEGER makes SQLite create
    // sqlite_autoindex_en_Words_1. The last row proves indexes are not counted as tables.
    db.Execute(QStringLiteral("CREATE TABLE en_Words (Wd,Pan, PRIMARY KEY (Wd));"));
    QCOMPARE(TableExists(db, name), exists);
}

void TestWordTables::isGoodWord_data()
{
    QTest::addColumn<QStringList>("banned");
    // Passed to the WordList constructor; the empty list is built unsorted.
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("good");
    // The value IsGoodWord is expected to leave in its bannedHit argument.
    QTest::addColumn<bool>("hit");

    // The stand-in speller knows "yes" and "été" only.
    QTest::newRow("a word") << QStringList {"nope"} << true << "yes" << true << false;
    // Banned words match whatever the letter case, accented letters included, as "ÉTÉ" against
    // "été" shows.
    QTest::newRow("banned in another case") << QStringList {"YES"} << true << "yes" << false << true;
    QTest::newRow("banned with accents") << QStringList {"ÉTÉ"} << true << "été" << false << true;
    // A banned word reports a hit even when the speller does not know it.
    QTest::newRow("banned and unknown") << QStringList {"maybe"} << true << "maybe" << false << true;
    QTest::newRow("unknown") << QStringList {"yes"} << true << "maybe" << false << false;
    QTest::newRow("no banned list loaded yet") << QStringList() << false << "yes" << true << false;
}

void TestWordTables::isGoodWord()
{
    QFETCH(QStringList, banned);
    QFETCH(bool, sorted);
    QFETCH(QString, word);
    QFETCH(bool, good);
    QFETCH(bool, hit);

    QTemporaryDir folder;
    // Two empty files, so SetDictionary finds both the word file and the affix file it needs.
    for (const char *name : {"words.dic", "words.aff"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    THunspell speller(false, QStringLiteral(QUILLMOOR_PARTIAL_HUNSPELL));
    QVERIFY(speller.SetDictionary(folder.filePath(QStringLiteral("words.dic"))));
    WordList bannedWords(sorted);
    for (const QString &item : banned)
        bannedWords.Add(item);

    // Starts as the opposite of the expected value, so the check proves IsGoodWord sets it either
    // way.
    bool bannedHit = !hit;
    const int calls = PartialSpellCalls();
    QCOMPARE(IsGoodWord(word, bannedWords, speller, bannedHit), good);
    QCOMPARE(bannedHit, hit);
    // The speller is asked in every case, banned or not.
    QCOMPARE(PartialSpellCalls(), calls + 1);
    // IsSpelled accepts only the words the library knows, with no banned list involved.
    QCOMPARE(IsSpelled(speller, word), word == QStringLiteral("yes") || word == QStringLiteral("été"));
}

void TestWordTables::spellerWithoutDictionarySaysNo()
{
    // No dictionary is ever set on this speller.
    const THunspell speller(false);
    const WordList banned(true);
    // Starts true, so the last check proves IsGoodWord clears it.
    bool bannedHit = true;
    QVERIFY(!IsSpelled(speller, QStringLiteral("walk")));
    QVERIFY(!IsGoodWord(QStringLiteral("walk"), banned, speller, bannedHit));
    QVERIFY(!bannedHit);
}

void TestWordTables::utf8Len_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << "" << 0;
    // Counts code points, not bytes or UTF-16 units. "été" is 5 bytes and 3 units, giving 3; the
    // last row is 4 units and 6 bytes, giving 3.
    QTest::newRow("ASCII") << "walk" << 4;
    QTest::newRow("accents") << "été" << 3;
    QTest::newRow("outside the BMP") << QStringLiteral("a\U0001D11Eb") << 3;
}

void TestWordTables::utf8Len()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(UTF8Len(text), length);
}

void TestWordTables::hasSevenLetters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("seven");
    QTest::newRow("seven distinct") << "abcdefg" << true;
    // Exactly seven distinct characters are needed; the word may be longer, and letter case makes
    // characters distinct ("Abcdefa" has seven).
    QTest::newRow("six distinct in seven") << "abcdefa" << false;
    QTest::newRow("seven distinct in nine") << "abcdefgab" << true;
    QTest::newRow("cases differ") << "Abcdefa" << true;
    QTest::newRow("too short") << "abcdef" << false;
    QTest::newRow("eight distinct") << "abcdefgh" << false;
    QTest::newRow("accents count as letters") << "éabcdeé" << false;
    QTest::newRow("accents, seven distinct") << "éèabcde" << true;
    // A surrogate pair counts as one character. Counted by UTF-16 units, its two halves would make
    // eight distinct characters.
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001D11Eabcdef\U0001D11E") << true;
}

void TestWordTables::hasSevenLetters()
{
    QFETCH(QString, word);
    QFETCH(bool, seven);
    QCOMPARE(HasSevenLetters(word), seven);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestWordTables)
#include "tst_wordtables.moc"
