// Finding a language's dictionary: by name ignoring case, folder by folder, only where its
// affix file lies beside it; and telling whether a language's word tables were imported from
// the dictionary as it is now.

#include "platform/Database.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionarySource.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives the file a modification time of its own, so that no case depends on how finely the
// file system keeps the time of a write.
void SetModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestDictionaryFiles : public QObject {
    Q_OBJECT

private slots:
    // Some cases work in a folder of their own; every case starts where the test started.
    void initTestCase() { startFolder_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(startFolder_); }
    void resolves_data();
    void resolves();
    void everyLanguageOfTheTableResolvesOnThisSystem_data();
    void everyLanguageOfTheTableResolvesOnThisSystem();
    void workingFolderComesFirst();
    void tablesAreCurrent_data();
    void tablesAreCurrent();

private:
    QString startFolder_;
};

void TestDictionaryFiles::resolves_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "1/<file>" or "2/<file>", empty for none

    const QStringList english = {"en_US.dic", "en_US.aff"};
    QTest::newRow("other letter case") << QStringList() << english << "en_us.dic" << "2/en_US.dic";
    QTest::newRow("exact name") << QStringList() << english << "en_US.dic" << "2/en_US.dic";
    QTest::newRow("first folder wins") << QStringList {"EN_US.DIC", "EN_US.aff"} << english << "en_us.dic" << "1/EN_US.DIC";
    QTest::newRow("no affix beside it") << QStringList {"en_us.dic"} << english << "en_us.dic" << "2/en_US.dic";
    QTest::newRow("affix in another case") << QStringList {"en_us.dic", "en_us.AFF"} << QStringList() << "en_us.dic" << "";
    QTest::newRow("absent") << QStringList {"da_DK.dic", "da_DK.aff"} << english << "sv_SE.dic" << "";
    QTest::newRow("a path is no name") << QStringList() << english << "../en_US.dic" << "";
    QTest::newRow("empty name") << QStringList() << english << "" << "";
}

void TestDictionaryFiles::resolves()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QTemporaryDir one;
    QTemporaryDir two;
    for (const QString &file : first)
        Touch(one.filePath(file));
    for (const QString &file : second)
        Touch(two.filePath(file));
    const QStringList folders = {one.path(), QString(), two.path()};
    QString wanted;
    if (!expected.isEmpty())
        wanted = QDir(expected.startsWith(QLatin1Char('1')) ? one.path() : two.path()).absoluteFilePath(expected.mid(2));
    QCOMPARE(DictionaryFiles::Resolve(name, folders), wanted);
}

void TestDictionaryFiles::everyLanguageOfTheTableResolvesOnThisSystem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "en_us.dic" << "/usr/share/hunspell/en_US.dic";
    QTest::newRow("Danish") << "da_DK.dic" << "/usr/share/hunspell/da_DK.dic";
    QTest::newRow("French") << "fr_FR.dic" << "/usr/share/hunspell/fr_FR.dic";
    QTest::newRow("Swedish") << "sv_SE.dic" << "/usr/share/hunspell/sv_SE.dic";
    QTest::newRow("German") << "de_DE.dic" << "/usr/share/hunspell/de_DE.dic";
    QTest::newRow("Italian") << "it_IT.dic" << "/usr/share/hunspell/it_IT.dic";
    QTest::newRow("Spanish") << "es_ES.dic" << "/usr/share/hunspell/es_ES.dic";
}

void TestDictionaryFiles::everyLanguageOfTheTableResolvesOnThisSystem()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    QCOMPARE(DictionaryFiles::Resolve(name), expected);
}

void TestDictionaryFiles::workingFolderComesFirst()
{
    QTemporaryDir here;
    Touch(here.filePath(QStringLiteral("en_us.dic")));
    Touch(here.filePath(QStringLiteral("en_us.aff")));
    QVERIFY(QDir::setCurrent(here.path()));
    QCOMPARE(DictionaryFiles::Resolve(QStringLiteral("en_us.dic")), QDir(here.path()).absoluteFilePath(QStringLiteral("en_us.dic")));
}

void TestDictionaryFiles::tablesAreCurrent_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("current");
    QTest::newRow("unchanged") << "" << true;
    QTest::newRow("another word") << "another word" << false;
    QTest::newRow("same size, later time") << "same size" << false;
    QTest::newRow("same bytes, later time") << "touched" << false;
    QTest::newRow("affix file changed") << "affix" << false;
    QTest::newRow("found in another folder") << "moved" << false;
    QTest::newRow("tables kept before the record was") << "no record" << true;
    QTest::newRow("tables gone") << "no tables" << false;
}

void TestDictionaryFiles::tablesAreCurrent()
{
    QFETCH(QString, change);
    QFETCH(bool, current);
    QTemporaryDir folder;
    const QString dic = folder.filePath(QStringLiteral("da_DK.dic"));
    const QString aff = folder.filePath(QStringLiteral("da_DK.aff"));
    const QDateTime imported = QDateTime::currentDateTimeUtc().addDays(-3);
    const QDateTime later = imported.addSecs(3600);
    Write(dic, "2\nhuset\nærlig\n");
    Write(aff, "SET UTF-8\n");
    SetModified(dic, imported);
    SetModified(aff, imported);
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    db.Execute(QStringLiteral("CREATE TABLE da_Words (Wd,Pan, PRIMARY KEY (Wd))"));
    if (change != QStringLiteral("no record"))
        RecordDictionarySource(db, QStringLiteral("da_Words"), SourceOfDictionary(dic));
    db.Commit();

    QString path = dic;
    if (change == QStringLiteral("another word")) {
        Write(dic, "3\nhuset\nærlig\nøldrik\n");
        SetModified(dic, later);
    } else if (change == QStringLiteral("same size")) {
        Write(dic, "2\nhuset\nærlog\n");
        SetModified(dic, later);
    } else if (change == QStringLiteral("touched")) {
        SetModified(dic, later);
    } else if (change == QStringLiteral("affix")) {
        Write(aff, "SET UTF-8\nTRY e\n");
        SetModified(aff, imported);
    } else if (change == QStringLiteral("moved")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("other")));
        path = folder.filePath(QStringLiteral("other/da_DK.dic"));
        QVERIFY(QFile::copy(dic, path));
        QVERIFY(QFile::copy(aff, folder.filePath(QStringLiteral("other/da_DK.aff"))));
        SetModified(path, imported);
        SetModified(folder.filePath(QStringLiteral("other/da_DK.aff")), imported);
    } else if (change == QStringLiteral("no tables")) {
        db.Execute(QStringLiteral("DROP TABLE da_Words"));
        db.Commit();
    }
    QCOMPARE(WordTablesAreCurrent(db, QStringLiteral("da_Words"), path), current);
    QVERIFY(!db.InTransaction());
    // Asking again gives the same answer: only an import records a changed file.
    QCOMPARE(WordTablesAreCurrent(db, QStringLiteral("da_Words"), path), current);
    if (change != QStringLiteral("no record"))
        return;
    // Taken as imported from the file as it is, and kept so (committed): a change after this
    // counts.
    Database again(folder.filePath(QStringLiteral("Quillmoor.db")));
    const std::optional<DictionarySource> recorded = RecordedDictionarySource(again, QStringLiteral("da_Words"));
    QVERIFY(recorded);
    QVERIFY(*recorded == SourceOfDictionary(dic));
    SetModified(dic, later);
    QVERIFY(!WordTablesAreCurrent(again, QStringLiteral("da_Words"), dic));
}

QTEST_GUILESS_MAIN(TestDictionaryFiles)
#include "tst_dictionaryfiles.moc"
