// The database session: one transaction begun by the first write after a commit, rolled
// back when the session ends; reads that hold no lock between statements; after a failed
// commit the session and SQLite agree that no transaction is open; every failure raised as
// DatabaseError.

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

// A second program on the same file that never waits for a lock: a write it cannot make at
// once fails at once, so a lock left behind shows as a failure, not as a delay.
class ImpatientWriter {
public:
    explicit ImpatientWriter(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.open();
    }
    ~ImpatientWriter() { QSqlDatabase::removeDatabase(Name); }
    bool Write(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(Name));
        return query.exec(sql);
    }

private:
    static inline const QString Name = QStringLiteral("impatient");
};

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
    void readsHoldNoLockBetweenStatements();
    void failedCommitEndsTheTransaction();
    void failureThatEndsTheTransactionInsideSqlite();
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

void TestDatabase::readsHoldNoLockBetweenStatements()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    Database db(file);
    db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    db.Execute(QStringLiteral("INSERT INTO T VALUES (1), (2), (3)"));
    db.Commit();

    ImpatientWriter other(file);
    // A scalar read, and a query stepped part of the way and closed, as a game does between
    // two clicks: the other program can still write.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 3);
    QVERIFY(!db.InTransaction());
    QVERIFY(other.Write(QStringLiteral("INSERT INTO T VALUES (4)")));
    QSqlQuery &rows = db.Open(QStringLiteral("SELECT A FROM T ORDER BY A"));
    QVERIFY(rows.next());
    db.Close();
    QVERIFY(other.Write(QStringLiteral("INSERT INTO T VALUES (5)")));

    // A read inside a write belongs to that write: it sees the uncommitted row.
    db.Execute(QStringLiteral("INSERT INTO T VALUES (6)"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 6);
    QVERIFY(!other.Write(QStringLiteral("INSERT INTO T VALUES (7)"))); // the write holds the file
    db.Commit();
    QVERIFY(other.Write(QStringLiteral("INSERT INTO T VALUES (7)")));
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T")), 7);
}

void TestDatabase::failedCommitEndsTheTransaction()
{
    // A deferred constraint fails at COMMIT and SQLite keeps the transaction open: the
    // session takes it back, so the refused row is not stored by a later commit, and the
    // next save is a transaction of its own that stores its row without complaint.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    Database db(file);
    db.Scalar(QStringLiteral("PRAGMA foreign_keys = ON")); // outside a transaction, where it counts
    db.Execute(QStringLiteral("CREATE TABLE P (Id PRIMARY KEY)"));
    db.Execute(QStringLiteral("CREATE TABLE C (Ref REFERENCES P(Id) DEFERRABLE INITIALLY DEFERRED)"));
    db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    db.Commit();

    db.Execute(QStringLiteral("INSERT INTO C VALUES (42)"));
    db.Execute(QStringLiteral("INSERT INTO T VALUES ('refused')"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.Commit());
    QVERIFY(!db.InTransaction());

    db.Execute(QStringLiteral("INSERT INTO T VALUES ('later')"));
    QVERIFY(db.InTransaction());
    db.Commit();
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE A='later'")), 1);
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE A='refused'")), 0);
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM C")), 0);
}

void TestDatabase::failureThatEndsTheTransactionInsideSqlite()
{
    // A statement that fails with SQLITE_FULL inside a transaction: whatever SQLite did with
    // the transaction, the session agrees, and the next save neither fails with "no
    // transaction is active" nor drags the earlier rows in.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("q.db"));
    Database db(file);
    db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    db.Commit();
    const int pages = db.Scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 4));
    db.Commit();

    db.Execute(QStringLiteral("INSERT INTO T VALUES ('first')"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             db.Execute(QStringLiteral("INSERT INTO T VALUES (zeroblob(1000000))")));
    db.Rollback(); // the caller gives up the save, as every save does on a failure
    QVERIFY(!db.InTransaction());

    db.Execute(QStringLiteral("INSERT INTO T VALUES ('second')"));
    QVERIFY(db.InTransaction());
    db.Commit();
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE A='second'")), 1);
    QCOMPARE(CountOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE A='first'")), 0);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
