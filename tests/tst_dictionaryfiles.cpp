// Finding a language's dictionary: by name ignoring case, folder by folder, only where its
// affix file lies beside it; the encoding its affix file declares, read as the speller reads
// it; and telling whether a language's word tables were imported from the dictionary as it
// is now.

#include "platform/Database.h"
#include "wordstore/DictionaryEncoding.h"
#include "wordstore/DictionaryEntries.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionarySource.h"
#include "wordstore/Hunspell.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates an empty file, or empties an existing one, since WriteOnly truncates. A failed QVERIFY
// here returns from this helper alone, while the failure is still recorded against the running
// case.
void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Replaces the file's whole content. QFile closes the file and writes the bytes out when it leaves
// scope at the end of the helper, so a caller that reads the file next sees all of it.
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
    // ReadWrite leaves the content as it is, unlike WriteOnly, and setFileTime acts only on an
    // open file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

// Each case with a _data slot runs once per row. The cases that change the working folder rely on
// cleanup, which QtTest calls after every case.
class TestDictionaryFiles : public QObject {
    Q_OBJECT

private slots:
    // Some cases work in a folder of their own; every case starts where the test started.
    void initTestCase() { startFolder_ = QDir::currentPath(); }
    // Resolve without a folder list looks in the working folder first, so a case that moved into a
    // temporary folder must not leave the next case searching there.
    void cleanup() { QDir::setCurrent(startFolder_); }
    void resolves_data();
    void resolves();
    void everyLanguageOfTheTableResolvesOnThisSystem_data();
    void everyLanguageOfTheTableResolvesOnThisSystem();
    void workingFolderComesFirst();
    void declaredEncoding_data();
    void declaredEncoding();
    void affixFileMissingOrUnreadable();
    void everyLanguageOfTheTableIsInUtf8OnThisSystem_data();
    void everyLanguageOfTheTableIsInUtf8OnThisSystem();
    void tablesAreCurrent_data();
    void tablesAreCurrent();

private:
    // The working folder as it was before the first case, taken once in initTestCase.
    QString startFolder_;
};

// Each row names the files to create in two temporary folders, the name to look up, and where the
// match must come from: "1/" means the first folder and "2/" the second. A word file counts only
// with its affix file beside it. EN_US.DIC with EN_US.aff is taken, while en_us.dic with only
// en_us.AFF beside it gives no match. A lone en_us.dic in the first folder lets the search go on
// to the second.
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
    // A name carrying a folder part gives no match, and neither does an empty name.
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
    // Rows that expect a file from the second folder show that the search goes on past the empty
    // entry in the middle.
    const QStringList folders = {one.path(), QString(), two.path()};
    QString wanted;
    if (!expected.isEmpty())
        wanted = QDir(expected.startsWith(QLatin1Char('1')) ? one.path() : two.path()).absoluteFilePath(expected.mid(2));
    QCOMPARE(DictionaryFiles::Resolve(name, folders), wanted);
}

// The lower-case "en_us.dic" must still come back as the system's en_US.dic, so the search of the
// default folders ignores case too.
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
    // An empty working folder, searched before the default folders, can offer no match; cleanup
    // moves back afterwards.
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    QCOMPARE(DictionaryFiles::Resolve(name), expected);
}

// The working folder holds an English pair in lower case. Because that folder is searched first,
// its copy wins over the system copy found in everyLanguageOfTheTableResolvesOnThisSystem.
void TestDictionaryFiles::workingFolderComesFirst()
{
    QTemporaryDir here;
    Touch(here.filePath(QStringLiteral("en_us.dic")));
    Touch(here.filePath(QStringLiteral("en_us.aff")));
    QVERIFY(QDir::setCurrent(here.path()));
    QCOMPARE(DictionaryFiles::Resolve(QStringLiteral("en_us.dic")), QDir(here.path()).absoluteFilePath(QStringLiteral("en_us.dic")));
}

// affix is the whole affix file. name is the encoding read from it, declared tells whether a SET
// line supplied it, and utf8 tells whether IsUtf8 accepts it. Only an exact, upper-case "UTF-8"
// counts as UTF-8.
void TestDictionaryFiles::declaredEncoding_data()
{
    QTest::addColumn<QByteArray>("affix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("utf8");

    // A SET line counts only with SET in capitals at the very start of a line, followed by a space
    // or tab, with the value as the next field. Other lines before it, later fields and a leading
    // byte-order mark do not stop it.
    QTest::newRow("UTF-8") << QByteArray("SET UTF-8\n") << "UTF-8" << true << true;
    QTest::newRow("after remarks and other lines") << QByteArray("# German\nTRY esianrtolc\nSET UTF-8\nFLAG long\n")
                                                  << "UTF-8" << true << true;
    QTest::newRow("after the affix rules") << QByteArray("SFX A Y 1\nSFX A 0 s .\nSET UTF-8\n") << "UTF-8" << true
                                          << true;
    QTest::newRow("CR LF") << QByteArray("SET UTF-8\r\nTRY e\r\n") << "UTF-8" << true << true;
    QTest::newRow("a tab and more fields") << QByteArray("SET\tUTF-8 \t# the encoding\n") << "UTF-8" << true << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFSET UTF-8\n") << "UTF-8" << true << true;
    QTest::newRow("no line end") << QByteArray("SET UTF-8") << "UTF-8" << true << true;
    QTest::newRow("the first SET line wins") << QByteArray("SET UTF-8\nSET ISO8859-1\n") << "UTF-8" << true << true;
    QTest::newRow("ISO8859-1") << QByteArray("SET ISO8859-1\n") << "ISO8859-1" << true << false;
    QTest::newRow("ISO8859-15") << QByteArray("SET ISO8859-15\n") << "ISO8859-15" << true << false;
    QTest::newRow("KOI8-R") << QByteArray("SET KOI8-R\n") << "KOI8-R" << true << false;
    QTest::newRow("microsoft-cp1252") << QByteArray("SET microsoft-cp1252\n") << "microsoft-cp1252" << true << false;
    QTest::newRow("ISO8859-1 first") << QByteArray("SET ISO8859-1\nSET UTF-8\n") << "ISO8859-1" << true << false;
    // The speller reads these as 8-bit encodings, so the game cannot take them as UTF-8.
    QTest::newRow("utf-8 in small letters") << QByteArray("SET utf-8\n") << "utf-8" << true << false;
    QTest::newRow("UTF8 without the dash") << QByteArray("SET UTF8\n") << "UTF8" << true << false;
    // Nothing declared: Hunspell's default.
    QTest::newRow("no SET line") << QByteArray("TRY e\nSFX A Y 1\nSFX A 0 s .\n") << "ISO8859-1" << false << false;
    QTest::newRow("empty affix file") << QByteArray() << "ISO8859-1" << false << false;
    QTest::newRow("a remark naming UTF-8") << QByteArray("# SET UTF-8\n") << "ISO8859-1" << false << false;
    QTest::newRow("indented") << QByteArray("  SET UTF-8\n") << "ISO8859-1" << false << false;
    QTest::newRow("keyword in small letters") << QByteArray("set UTF-8\n") << "ISO8859-1" << false << false;
    // A bare SET line is taken as the first SET line but declares nothing, so the valid line after
    // it is never read.
    QTest::newRow("SET without a value hides the next") << QByteArray("SET\nSET UTF-8\n") << "ISO8859-1" << false
                                                       << false;
    // A CR on its own ends no line here, so SET and UTF-8 stay on one line joined by a CR, which
    // is no separator between fields.
    QTest::newRow("a lone CR is no line end") << QByteArray("SET\rUTF-8\n") << "ISO8859-1" << false << false;
}

void TestDictionaryFiles::declaredEncoding()
{
    QFETCH(QByteArray, affix);
    QFETCH(QString, name);
    QFETCH(bool, declared);
    QFETCH(bool, utf8);
    // DeclaredEncoding reads only the bytes it is given; the first three checks involve no file.
    const DictionaryEncoding::Declaration declaration = DictionaryEncoding::DeclaredEncoding(affix);
    QCOMPARE(declaration.name, name);
    QCOMPARE(declaration.declared, declared);
    QCOMPARE(DictionaryEncoding::IsUtf8(declaration), utf8);

    // The speller reads the affix file the same way: only a dictionary it reads as UTF-8 takes
    // the capital of a word whose first letter lies beyond ASCII, as the game hands it over.
    QTemporaryDir folder;
    const QString dic = folder.filePath(QStringLiteral("words.dic"));
    // One entry after the count line, its ä written as UTF-8 bytes whatever the affix file
    // declares.
    Write(dic, "1\näpfel\n");
    Write(folder.filePath(QStringLiteral("words.aff")), affix);
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dic));
    // The lower-case entry matches byte for byte in every row; only the capital form shows how the
    // speller read the affix file.
    QVERIFY(speller.Spell(QStringLiteral("äpfel")));
    QCOMPARE(speller.Spell(QStringLiteral("Äpfel")), utf8);

    // What the import and the language switch make of the files.
    try {
        // RequireUtf8 takes the word file's path and looks at the affix file beside it. Whether it
        // throws must agree with IsUtf8 above, and any other exception type fails the case.
        DictionaryEncoding::RequireUtf8(dic);
        QVERIFY(utf8);
    } catch (const DictionaryDamagedError &refused) {
        QVERIFY(!utf8);
        QCOMPARE(refused.WhatIsWrong(), DictionaryDamagedError::Fault::NotUtf8);
        QCOMPARE(refused.Path(), dic);
        QCOMPARE(refused.Encoding(), name);
        QCOMPARE(refused.EncodingDeclared(), declared);
        // The message carries the encoding name, whether declared or taken as the default.
        QVERIFY2(refused.Message().contains(name), qPrintable(refused.Message()));
    }
}

void TestDictionaryFiles::affixFileMissingOrUnreadable()
{
    QTemporaryDir folder;
    const QString dic = folder.filePath(QStringLiteral("words.dic"));
    Write(dic, "1\nwalk\n");
    // Nothing to go by: the word file is read as UTF-8, as it always was.
    DictionaryEncoding::RequireUtf8(dic);
    // With no affix file beside it, RequireUtf8 returns quietly. A folder under the affix file's
    // name cannot be read as a file, and that gives a read error rather than counting as no affix
    // file.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("words.aff")));
    QVERIFY_THROWS_EXCEPTION(DictionaryReadError, DictionaryEncoding::RequireUtf8(dic));
}

void TestDictionaryFiles::everyLanguageOfTheTableIsInUtf8OnThisSystem_data()
{
    // The same rows; the next case uses only the expected path.
    everyLanguageOfTheTableResolvesOnThisSystem_data();
}

void TestDictionaryFiles::everyLanguageOfTheTableIsInUtf8OnThisSystem()
{
    QFETCH(QString, expected);
    // AffixFileOf gives the affix path belonging to a word file path.
    QFile affix(DictionaryFiles::AffixFileOf(expected));
    QVERIFY(affix.open(QIODevice::ReadOnly));
    const DictionaryEncoding::Declaration declaration = DictionaryEncoding::DeclaredEncoding(affix.readAll());
    // On failure, the message shows the encoding the system file declares.
    QVERIFY2(DictionaryEncoding::IsUtf8(declaration), qPrintable(declaration.name));
    DictionaryEncoding::RequireUtf8(expected);
}

// change picks what happens to the files or tables after the import was recorded. current is the
// answer WordTablesAreCurrent must give for the path asked about.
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
    // Three days back, so that imported and later, an hour after it, both lie in the past.
    const QDateTime imported = QDateTime::currentDateTimeUtc().addDays(-3);
    const QDateTime later = imported.addSecs(3600);
    // The "same size" row later writes ærlog in place of ærlig, giving the same byte count with
    // different bytes.
    Write(dic, "2\nhuset\nærlig\n");
    Write(aff, "SET UTF-8\n");
    // Both files get the import time before SourceOfDictionary reads them, so the record holds
    // these times.
    SetModified(dic, imported);
    SetModified(aff, imported);
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    // The table exists before the record, as it would after an import; the "no tables" row drops
    // it later.
    db.Execute(QStringLiteral("CREATE TABLE da_Words (Wd,Pan, PRIMARY KEY (Wd))"));
    // Each changing row shows one part of what is compared: the word file's size, its time, the
    // affix file and the path.
    if (change != QStringLiteral("no record"))
        RecordDictionarySource(db, QStringLiteral("da_Words"), SourceOfDictionary(dic));
    db.Commit();

    QString path = dic;
    if (change == QStringLiteral("another word")) {
        // Three entries now, so both the size and the time differ.
        Write(dic, "3\nhuset\nærlig\nøldrik\n");
        SetModified(dic, later);
    } else if (change == QStringLiteral("same size")) {
        Write(dic, "2\nhuset\nærlog\n");
        SetModified(dic, later);
    } else if (change == QStringLiteral("touched")) {
        // Same bytes and size; only the time is newer.
        SetModified(dic, later);
    } else if (change == QStringLiteral("affix")) {
        Write(aff, "SET UTF-8\nTRY e\n");
        // The time goes back to the import time, so only the affix file's content and size differ
        // from the record.
        SetModified(aff, imported);
    } else if (change == QStringLiteral("moved")) {
        // An identical pair with the same times in another folder, so only the path differs from
        // the record.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("other")));
        path = folder.filePath(QStringLiteral("other/da_DK.dic"));
        QVERIFY(QFile::copy(dic, path));
        QVERIFY(QFile::copy(aff, folder.filePath(QStringLiteral("other/da_DK.aff"))));
        SetModified(path, imported);
        SetModified(folder.filePath(QStringLiteral("other/da_DK.aff")), imported);
    } else if (change == QStringLiteral("no tables")) {
        // The record stays while the table is gone.
        db.Execute(QStringLiteral("DROP TABLE da_Words"));
        db.Commit();
    }
    // For "no record", the check takes the tables as imported from the file as it is and writes a
    // record, as the rest of the case shows. Either way it must leave no transaction open.
    QCOMPARE(WordTablesAreCurrent(db, QStringLiteral("da_Words"), path), current);
    QVERIFY(!db.InTransaction());
    // Asking again gives the same answer: only an import records a changed file.
    QCOMPARE(WordTablesAreCurrent(db, QStringLiteral("da_Words"), path), current);
    // Only the row without a record goes on to look at what the check stored.
    if (change != QStringLiteral("no record"))
        return;
    // Taken as imported from the file as it is, and kept so (committed): a change after this
    // counts.
    Database again(folder.filePath(QStringLiteral("Quillmoor.db")));
    const std::optional<DictionarySource> recorded = RecordedDictionarySource(again, QStringLiteral("da_Words"));
    QVERIFY(recorded);
    QVERIFY(*recorded == SourceOfDictionary(dic));
    // Once the word file is newer than the record written by the check, the tables are no longer
    // current.
    SetModified(dic, later);
    QVERIFY(!WordTablesAreCurrent(again, QStringLiteral("da_Words"), dic));
}

QTEST_GUILESS_MAIN(TestDictionaryFiles)
#include "tst_dictionaryfiles.moc"
