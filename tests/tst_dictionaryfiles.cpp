// Finding a language's dictionary: by name ignoring case, folder by folder, only where its
// affix file lies beside it.

#include "wordstore/DictionaryFiles.h"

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

QTEST_GUILESS_MAIN(TestDictionaryFiles)
#include "tst_dictionaryfiles.moc"
