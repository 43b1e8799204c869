// The database session: one transaction begun by the first statement after a commit,
// rolled back when the session ends; every failure raised as DatabaseError.

#include "platform/Database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads a count through a second, independent connection: what it sees is what is on disk.
int CountOnDisk(const QString &file, const QString &sql)
{
    Database reader(file);
    return reader.Scalar(sql).toInt();
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void committedStatementsReachTheFile();
    void uncommittedStatementsAreRolledBackWhenTheSessionEnds();
    void transactionBeginsAgainAfterACommit();
    void valuesAreBoundNotPasted();
    void openQueryStepsThroughRows();
    void failingStatementRaisesWithItsText();
    void fileThatIsNotADatabaseRaises();
    void missingFolderRaises();
};

void TestDatabase::committedStatementsReachTheFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    {
        Database db(file);
        QVERIFY(!db.IsOpen()); // nothing happens until the first statement
        db.Execute(QStringLiteral("CREATE TABLE T (A)"));
        QVERIFY(db.IsOpen());
        QVERIFY(db.InTransaction());
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1});
        db.Commit();
        QVERIFY(!db.InTransaction());
    }
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T")), 1);
}

void TestDatabase::uncommittedStatementsAreRolledBackWhenTheSessionEnds()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    {
        Database db(file);
        db.Execute(QStringLiteral("CREATE TABLE T (A)"));
        db.Commit();
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1});
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {2});
        QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 2);
    }
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T")), 0);
}

void TestDatabase::transactionBeginsAgainAfterACommit()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    {
        Database db(file);
        db.Execute(QStringLiteral("CREATE TABLE T (A)"));
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1});
        db.Commit();
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {2});
        QVERIFY(db.InTransaction());
        db.Rollback();
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {3});
        db.Commit();
    }
    Database reader(file);
    QSqlQuery &rows = reader.Open(QStringLiteral("SELECT A FROM T ORDER BY A"));
    QList<int> values;
    while (rows.next())
        values << rows.value(0).toInt();
    QCOMPARE(values, QList<int>({1, 3}));
}

void TestDatabase::valuesAreBoundNotPasted()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    db.Execute(QStringLiteral("CREATE TABLE T (Wd, PRIMARY KEY (Wd))"));
    const QStringList hostile = {QStringLiteral("say \"hi\""), QStringLiteral("o'clock"),
                                 QStringLiteral("x\"); DROP TABLE T; --")};
    for (const QString &word : hostile)
        db.Execute(QStringLiteral("INSERT OR REPLACE INTO T VALUES (?)"), {word});
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 3);
    for (const QString &word : hostile)
        QCOMPARE(db.Scalar(QStringLiteral("SELECT Wd FROM T WHERE Wd = ?"), {word}).toString(), word);
}

void TestDatabase::openQueryStepsThroughRows()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    for (int i = 0; i < 5; ++i)
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {i});
    QSqlQuery &rows = db.Open(QStringLiteral("SELECT A FROM T WHERE A >= ? ORDER BY A"), {3});
    QVERIFY(rows.next());
    QCOMPARE(rows.value(QStringLiteral("A")).toInt(), 3);
    // A new statement closes the open one, as the shared query always did.
    db.Execute(QStringLiteral("DROP TABLE T"));
    db.Commit();
    QVERIFY(!db.InTransaction());
}

void TestDatabase::failingStatementRaisesWithItsText()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    try {
        db.Execute(QStringLiteral("SELECT * FROM NoSuchTable"));
        QFAIL("a failing statement must raise");
    } catch (const DatabaseError &error) {
        QVERIFY(error.Message().contains(QStringLiteral("NoSuchTable")));
        QCOMPARE(error.Statement(), QStringLiteral("SELECT * FROM NoSuchTable"));
    }
    // The session stays usable afterwards.
    db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    db.Commit();
}

void TestDatabase::fileThatIsNotADatabaseRaises()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Quillmoor.db"));
    QFile junk(file);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    Database db(file);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.Execute(QStringLiteral("CREATE TABLE T (A)")));
    QFile check(file);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray(8192, 'x')); // the player's file is left as it was
}

void TestDatabase::missingFolderRaises()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("no/such/folder/Quillmoor.db")));
    try {
        db.Scalar(QStringLiteral("SELECT 1"));
        QFAIL("opening in a missing folder must raise");
    } catch (const DatabaseError &error) {
        QVERIFY(error.Message().contains(QStringLiteral("no/such/folder")));
    }
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
