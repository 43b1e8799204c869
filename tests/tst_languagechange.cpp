// Switching the word language on the main window: dictionary, interface texts, word tables,
// alphabet, banned words and the letter set, with the real Debian dictionaries.

#include "TestSupport.h"

#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"
#include "wordstore/DictionaryFiles.h"
#include "platform/StopWatchClock.h"
#include "wordstore/DictionarySource.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void WriteOptions(const QByteArray &content)
{
    const QString folder = TestSupport::FreshDataHome() + QStringLiteral("/Quillmoor");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Options.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

QByteArray ReadOptions()
{
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString DatabasePath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Quillmoor.db");
}

// A main window as the program makes it, reading its catalogues from the build.
std::unique_ptr<TSpellForm> MakeForm(const QStringList &dictionaryFolders = {})
{
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    if (!dictionaryFolders.isEmpty())
        form->State().DictionaryFolders = dictionaryFolders;
    return form;
}

void Show(TSpellForm &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

QString WriteDanishFixture(const QTemporaryDir &dir)
{
    QFile aff(dir.filePath(QStringLiteral("da_DK.aff")));
    aff.open(QIODevice::WriteOnly);
    aff.write("SET UTF-8\n");
    QFile dic(dir.filePath(QStringLiteral("da_DK.dic")));
    dic.open(QIODevice::WriteOnly);
    dic.write("5\næbler\nblåbær\nøldrik\nærlig\nhuset\n");
    return dir.path();
}

// The game in progress that the tests store (letters "tunogrw", "trout" found) goes on.
void RequireTheGameInProgress(TSpellForm &form)
{
    QCOMPARE(form.Letters(), QStringLiteral("tunogrw"));
    QCOMPARE(form.State().FoundWords.Items(), QStringList {QStringLiteral("trout")});
    QVERIFY(form.State().AnswerWords.Contains(QStringLiteral("trout")));
}

} // namespace

class TestLanguageChange : public QObject {
    Q_OBJECT
private slots:
    void dictionaryFilesAreFoundIgnoringCase();
    void firstStartImportsEnglishAndDrawsANewSet();
    void storedLettersStayWhenTheTableExists();
    void storedLettersOfAnotherLanguageMakeWayForANewSet();
    void switchingToGermanFromTheMenu();
    void danishLettersAreUpperCased();
    void missingDictionaryGivesOneMessageAndStaysUsable();
    void newVersionDropsEveryWordTable();
    void damagedDictionaryChangesNothing_data();
    void damagedDictionaryChangesNothing();
    void oneTableDroppedImportsBoth_data();
    void oneTableDroppedImportsBoth();
    void tablesOfEarlierRulesAreImportedAgain();
    void aLanguageThatCannotBeHadLeavesTheProgramInItsOwn_data();
    void aLanguageThatCannotBeHadLeavesTheProgramInItsOwn();
    void firstStartIsPaintedInTheStoredLanguageAndClock();
    void changedDictionaryIsImportedAgain();
};

void TestLanguageChange::dictionaryFilesAreFoundIgnoringCase()
{
    const QString english = DictionaryFiles::Resolve(QStringLiteral("en_us.dic"));
    QVERIFY2(english.endsWith(QStringLiteral("/en_US.dic")), qPrintable(english));
    QVERIFY(DictionaryFiles::Resolve(QStringLiteral("sv_SE.dic")).endsWith(QStringLiteral("/sv_SE.dic")));
    QVERIFY(DictionaryFiles::Resolve(QStringLiteral("da_DK.dic")).endsWith(QStringLiteral("/da_DK.dic")));
}

void TestLanguageChange::firstStartImportsEnglishAndDrawsANewSet()
{
    TestSupport::FreshDataHome();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    Show(*form);
    const ProgramState &state = form->State();
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillmoor 2.15"));
    QCOMPARE(state.WordsTable, QStringLiteral("en_Words"));
    QCOMPARE(state.QuintlesTable, QStringLiteral("en_Quintles"));
    QCOMPARE(state.LanguageName, QStringLiteral("English"));
    QVERIFY(!form->IsGermanLanguage());
    QCOMPARE(state.AlphabetLetters.Items().join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(form->Ranks()[0], QStringLiteral("Nursery School"));
    QCOMPARE(form->Letters().size(), 7);
    QVERIFY(form->Letters() != QStringLiteral("tunogrw"));
    QVERIFY(state.AnswerWords.Count() >= 25 && state.AnswerWords.Count() <= 140);
    QVERIFY(state.SpellChecker && state.SpellChecker->Ready());
}

void TestLanguageChange::storedLettersStayWhenTheTableExists()
{
    WriteOptions("[Options]\nLetters=tunogrw\n");
    {
        // The table is missing and no game is in progress: a new set is drawn.
        auto form = MakeForm();
        Show(*form);
        QVERIFY(form->Letters() != QStringLiteral("tunogrw"));
        QVERIFY(form->State().FoundWords.IsEmpty());
    }
    {
        auto form = MakeForm();
        Show(*form);
        form->LanguageChange(QStringLiteral("tunogrw"));
        QVERIFY(form->State().AnswerWords.Contains(QStringLiteral("trout")));
        form->FormDestroy();
    }
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Letters=tunogrw"));
    // Now the table exists: the stored letters are kept.
    auto form = MakeForm();
    Show(*form);
    QCOMPARE(form->Letters(), QStringLiteral("tunogrw"));
}

void TestLanguageChange::storedLettersOfAnotherLanguageMakeWayForANewSet()
{
    // Seven different letters, but not English ones: they cannot make an English word.
    WriteOptions("[Options]\nLetters=tunogrw\n");
    {
        auto form = MakeForm();
        Show(*form); // imports English
    }
    WriteOptions("[Options]\nLetters=æøåbcde\n[Game]\n1=æble\n");
    auto form = MakeForm();
    Show(*form);
    QCOMPARE(form->Letters().size(), 7);
    QVERIFY(form->Letters() != QStringLiteral("æøåbcde"));
    QVERIFY(form->State().FoundWords.IsEmpty());
    QVERIFY(form->State().AnswerWords.Count() >= 25);
}

void TestLanguageChange::switchingToGermanFromTheMenu()
{
    TestSupport::FreshDataHome();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    Show(*form);
    TQMForm options(form->State(), form.get());
    QCOMPARE(options.windowTitle(), QStringLiteral("Quillmoor Options"));
    auto *german = form->menuBar()->findChild<QAction *>(QStringLiteral("German"));
    QVERIFY(german);
    german->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    // Every open window follows the new language.
    QTRY_VERIFY(options.windowTitle() != QStringLiteral("Quillmoor Options"));
    QCOMPARE(options.windowTitle(), QCoreApplication::translate("TQMForm", "Quillmoor Options"));
    const ProgramState &state = form->State();
    QVERIFY(form->IsGermanLanguage());
    QCOMPARE(int(state.LanguageNumber), 4);
    QCOMPARE(state.WordsTable, QStringLiteral("de_Words"));
    QCOMPARE(state.LanguageName, QStringLiteral("Deutsch"));
    QCOMPARE(german->text(), QStringLiteral("Deutsch"));
    QCOMPARE(state.Messages[qm_nogood], QStringLiteral("Wort nicht akzeptiert"));
    const QStringList letters = state.AlphabetLetters.Items();
    QVERIFY(letters.contains(QStringLiteral("ß")));
    QVERIFY(!letters.contains(QStringLiteral("SS")));
    for (const char *upper : {"A", "Z", "Ä", "Ö", "Ü"})
        QVERIFY2(letters.contains(QString::fromUtf8(upper)), upper);
    for (const QString &letter : letters)
        QVERIFY(letter == QStringLiteral("ß") || letter == letter.toUpper());
    QVERIFY(state.AnswerWords.Count() >= 25 && state.AnswerWords.Count() <= 140);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    QVERIFY(!QApplication::overrideCursor());

    // And back: English texts return with the English catalogue.
    form->menuBar()->findChild<QAction *>(QStringLiteral("English"))->trigger();
    // The menu hands the switch on once it has closed.
    QCoreApplication::processEvents();
    QCOMPARE(state.LanguageName, QStringLiteral("English"));
    QCOMPARE(state.Messages[qm_nogood], QStringLiteral("Word not accepted"));
}

void TestLanguageChange::danishLettersAreUpperCased()
{
    WriteOptions("[Options]\nLanguage=1\n");
    QTemporaryDir dir;
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm({WriteDanishFixture(dir)});
    Show(*form);
    const QStringList letters = form->State().AlphabetLetters.Items();
    for (const char *upper : {"Æ", "Ø", "Å", "A", "Z"})
        QVERIFY2(letters.contains(QString::fromUtf8(upper)), upper);
    QVERIFY(!letters.contains(QStringLiteral("æ")));
    QCOMPARE(form->State().LanguageName, QStringLiteral("Dansk"));
    // The little table has no seven-letter word, so no set can be found.
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), form->State().Messages[qm_unable]);
}

void TestLanguageChange::missingDictionaryGivesOneMessageAndStaysUsable()
{
    WriteOptions("[Options]\nLanguage=2\nLetters=tunogrw\n");
    QTemporaryDir empty;
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm({empty.path()});
    Show(*form);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), form->State().LanguageName + u' ' + form->State().Messages[qm_nodict]);
    QCOMPARE(form->State().LanguageName, QStringLiteral("Français"));
    QVERIFY(!form->State().SpellChecker->Ready());
    QVERIFY(!form->State().SpellChecker->Spell(QStringLiteral("bonjour")));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(form->isVisible());
    // A language number from a hand-edited file that no menu item has is English.
    WriteOptions("[Options]\nLanguage=99\n");
    auto english = MakeForm();
    Show(*english);
    QCOMPARE(english->State().WordsTable, QStringLiteral("en_Words"));
    QCOMPARE(int(english->State().LanguageNumber), 0);
}

void TestLanguageChange::newVersionDropsEveryWordTable()
{
    TestSupport::FreshDataHome();
    QDir().mkpath(QFileInfo(DatabasePath()).path());
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver)"));
        db.Execute(QStringLiteral("INSERT INTO Version VALUES (0, ?)"), {QStringLiteral("2.14")});
        for (const char *table : {"en_Words", "de_Words", "de_Quintles", "History", "QuintleHistory"})
            db.Execute(QStringLiteral("CREATE TABLE %1 (Wd, Pan)").arg(QString::fromLatin1(table)));
        db.Execute(QStringLiteral("INSERT INTO History VALUES (?, ?)"), {QStringLiteral("kept"), 1});
        db.Commit();
    }
    {
        auto form = MakeForm();
        Show(*form);
        QVERIFY(form->State().AnswerWords.Count() >= 25);
    }
    Database db(DatabasePath());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID = 0")).toString(), QStringLiteral("2.15"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('de_Words','de_Quintles')"))
                 .toInt(),
             0);
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Words")).toInt() > 10000); // imported again
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Wd FROM History")).toString(), QStringLiteral("kept"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'QuintleHistory'")).toInt(), 1);
}

void TestLanguageChange::damagedDictionaryChangesNothing_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason"); // in the language switched to
    QTest::newRow("English, cut short") << 0 << "en_US" << "cut" << "of the 79013 entries it announces: the file was cut short";
    QTest::newRow("English, empty") << 0 << "en_US" << "empty" << "Its first line is not the number of its entries";
    QTest::newRow("German, cut short") << 4 << "de_DE" << "cut" << "angekündigten Einträge: Die Datei wurde abgeschnitten";
}

void TestLanguageChange::damagedDictionaryChangesNothing()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    WriteOptions(QStringLiteral("[Options]\nLanguage=%1\nLetters=tunogrw\n[Game]\n1=trout\n").arg(language).toUtf8());
    const QString system = QStringLiteral("/usr/share/hunspell/") + file;
    QFile whole(system + QStringLiteral(".dic"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray content = whole.readAll();
    QTemporaryDir dir;
    QVERIFY(QFile::copy(system + QStringLiteral(".aff"), dir.filePath(file + QStringLiteral(".aff"))));
    QFile dic(dir.filePath(file + QStringLiteral(".dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // The first fifth of the file: what a copy cut short leaves.
    dic.write(damage == QStringLiteral("cut") ? content.left(content.size() / 5) : QByteArray());
    dic.close();
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({dir.path()});
        Show(*form);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(dic.fileName()), qPrintable(boxes.texts.first()));
        QVERIFY2(boxes.texts.first().contains(reason), qPrintable(boxes.texts.first()));
        // Nothing imported, nothing emptied.
        QCOMPARE(form->State().FoundWords.Items(), QStringList {QStringLiteral("trout")});
        QCOMPARE(form->Letters(), QStringLiteral("tunogrw"));
        QVERIFY(!QApplication::overrideCursor());
        Database &db = *form->State().Db;
        QVERIFY(!TableExists(db, form->State().WordsTable));
        QVERIFY(!TableExists(db, form->State().QuintlesTable));
        form->FormDestroy();
    }
    QVERIFY(ReadOptions().contains("[Game]\n1=trout\n"));
    if (language != 0)
        return;
    // The file whole again: the language is imported, and the game in progress goes on.
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write(content);
    dic.close();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm({dir.path()});
    Show(*form);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    RequireTheGameInProgress(*form);
    QVERIFY(form->State().Db->Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles")).toInt() > 1000);
}

void TestLanguageChange::oneTableDroppedImportsBoth_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::newRow("the word table") << "en_Words";
    QTest::newRow("the five-letter table") << "en_Quintles";
}

void TestLanguageChange::oneTableDroppedImportsBoth()
{
    QFETCH(QString, dropped);
    TestSupport::FreshDataHome();
    {
        auto form = MakeForm();
        Show(*form);
        form->FormDestroy();
    }
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("DROP TABLE ") + dropped);
        db.Commit();
    }
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    Show(*form);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    Database &db = *form->State().Db;
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Words")).toInt() > 10000);
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles")).toInt() > 1000);
    QVERIFY(form->State().AnswerWords.Count() >= 25);
}

void TestLanguageChange::tablesOfEarlierRulesAreImportedAgain()
{
    // A database as the earlier rules left it: this version's text, five-letter words the
    // board cannot solve, a letter of no case in the alphabet, and the player's history; and
    // the player's game in progress on it.
    WriteOptions("[Options]\nPlayer=Bob\nLetters=tunogrw\n[Game]\n1=trout\n");
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver)"));
        db.Execute(QStringLiteral("INSERT INTO Version VALUES (0, ?)"), {QStringLiteral("2.15")});
        db.Execute(QStringLiteral("CREATE TABLE en_Words (Wd,Pan, PRIMARY KEY (Wd))"));
        db.Execute(QStringLiteral("INSERT INTO en_Words VALUES (?, '2')"), {QStringLiteral("abcdefghijklmnopqrstuvwxyzᵉ")});
        db.Execute(QStringLiteral("INSERT INTO en_Words VALUES ('eBays', '0')"));
        db.Execute(QStringLiteral("CREATE TABLE en_Quintles (Wd, PRIMARY KEY (Wd))"));
        db.Execute(QStringLiteral("INSERT INTO en_Quintles VALUES ('eBays')"));
        db.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang)"));
        db.Execute(QStringLiteral("INSERT INTO History VALUES (1,'Ann',1,' 50.0','tunogrw','2024.01.01','English')"));
        db.Execute(QStringLiteral("CREATE TABLE QuintleHistory (Player, Wd)"));
        db.Execute(QStringLiteral("INSERT INTO QuintleHistory VALUES ('Ann', 'hello')"));
        db.Commit();
    }
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm();
        Show(*form);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
        QCOMPARE(form->State().AlphabetText, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(form->State().AlphabetLetters.Count(), 26);
        // The game goes on over the new tables.
        QCOMPARE(form->Letters(), QStringLiteral("tunogrw"));
        QCOMPARE(form->State().FoundWords.Items(), QStringList {QStringLiteral("trout")});
        QVERIFY(form->State().AnswerWords.Contains(QStringLiteral("trout")));
        form->FormDestroy();
    }
    Database db(DatabasePath());
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles")).toInt() > 1000);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles WHERE Wd = 'eBays'")).toInt(), 0);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID = 0")).toString(), QStringLiteral("2.15"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Ver FROM Version WHERE ID = 1")).toString(), WordRulesText);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Player FROM History WHERE ID = 1")).toString(), QStringLiteral("Ann"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Wd FROM QuintleHistory")).toString(), QStringLiteral("hello"));
}

void TestLanguageChange::aLanguageThatCannotBeHadLeavesTheProgramInItsOwn_data()
{
    QTest::addColumn<QString>("german");   // what the folder holds of de_DE.dic
    QTest::addColumn<QString>("told");     // in English, the language the program stays in
    QTest::newRow("empty dictionary") << "empty" << "Its first line is not the number of its entries";
    QTest::newRow("a fifth of the dictionary") << "cut" << "the file was cut short";
    QTest::newRow("no dictionary") << "none" << "German Dictionary files not found!";
    QTest::newRow("import cannot be stored") << "whole"
                                            << "The words of German could not be read or stored in the game's "
                                               "database, so the game stays in English";
}

void TestLanguageChange::aLanguageThatCannotBeHadLeavesTheProgramInItsOwn()
{
    QFETCH(QString, german);
    QFETCH(QString, told);
    TestSupport::FreshDataHome();
    QTemporaryDir dir;
    const QString system = QStringLiteral("/usr/share/hunspell/");
    for (const char *file : {"en_US.aff", "en_US.dic"})
        QVERIFY(QFile::copy(system + QString::fromLatin1(file), dir.filePath(QString::fromLatin1(file))));
    if (german != QStringLiteral("none")) {
        QVERIFY(QFile::copy(system + QStringLiteral("de_DE.aff"), dir.filePath(QStringLiteral("de_DE.aff"))));
        QFile whole(system + QStringLiteral("de_DE.dic"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray content = whole.readAll();
        QFile dic(dir.filePath(QStringLiteral("de_DE.dic")));
        QVERIFY(dic.open(QIODevice::WriteOnly));
        dic.write(german == QStringLiteral("whole") ? content
                  : german == QStringLiteral("cut") ? content.left(content.size() / 5)
                                                     : QByteArray());
    }

    auto form = MakeForm({dir.path()});
    Show(*form);
    ProgramState &state = form->State();
    // Four words found in English.
    for (const QString &word : state.AnswerWords) {
        if (state.FoundWords.Count() == 4)
            break;
        QTest::keyClicks(form.get(), word);
        QTest::keyClick(form.get(), Qt::Key_Return);
    }
    QCOMPARE(state.FoundWords.Count(), 4);
    const QStringList found = state.FoundWords.Items();
    const QString letters = form->Letters();
    const int answers = state.AnswerWords.Count();
    // A disk that fills during the import: its first table cannot be made.
    state.Db->SetObserver([](const QString &statement) {
        if (statement.contains(QStringLiteral("de_Words"), Qt::CaseInsensitive) &&
            statement.startsWith(QStringLiteral("CREATE"), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("database or disk is full"), statement);
    });

    TestSupport::MessageBoxWatcher boxes;
    auto *germanItem = form->menuBar()->findChild<QAction *>(QStringLiteral("German"));
    germanItem->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(told), qPrintable(boxes.texts.first()));
    state.Db->SetObserver({});

    // Interface, menu tick, language, letters and found words: all still English.
    QCOMPARE(int(state.LanguageNumber), 0);
    QCOMPARE(state.LanguageName, QStringLiteral("English"));
    QCOMPARE(state.Messages[qm_nogood], QStringLiteral("Word not accepted"));
    QCOMPARE(germanItem->text(), QStringLiteral("German"));
    QVERIFY(!germanItem->isChecked());
    QVERIFY(form->menuBar()->findChild<QAction *>(QStringLiteral("English"))->isChecked());
    QCOMPARE(state.WordsTable, QStringLiteral("en_Words"));
    QVERIFY(!form->IsGermanLanguage());
    QCOMPARE(form->Letters(), letters);
    QCOMPARE(state.FoundWords.Items(), found);
    QCOMPARE(state.AnswerWords.Count(), answers);
    QVERIFY(form->WordsReadyValue());
    QVERIFY(!QApplication::overrideCursor());
    const QByteArray file = ReadOptions();
    QVERIFY2(file.contains("Language=0\n"), file.constData());
    QVERIFY(file.contains("Letters=" + letters.toUtf8() + "\n"));
    QVERIFY(file.contains("[Game]\n1=" + found.first().toUtf8() + "\n"));
    // The board still takes English words.
    const QString next = [&] {
        for (const QString &word : state.AnswerWords)
            if (!state.FoundWords.Contains(word))
                return word;
        return QString();
    }();
    QTest::keyClicks(form.get(), next);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(state.FoundWords.Count(), 5);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestLanguageChange::firstStartIsPaintedInTheStoredLanguageAndClock()
{
    // A first start in Danish with the digital clock: the window is on screen all through the
    // import, and must already speak Danish and show its clock.
    WriteOptions("[Options]\nLanguage=1\nClockStyle=0\n");
    QTemporaryDir dir;
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm({WriteDanishFixture(dir)});
    QString title;
    QString nameDuringImport;
    QString messageDuringImport;
    QString countDuringImport;
    bool digital = false;
    form->State().Db->SetObserver([&](const QString &statement) {
        if (!title.isEmpty() || !statement.contains(QStringLiteral("da_Words")))
            return;
        title = form->windowTitle();
        nameDuringImport = form->State().LanguageName;
        messageDuringImport = form->State().Messages[qm_nogood];
        countDuringImport = form->findChild<QLabel *>(QStringLiteral("WordCountLabel"))->text();
        auto *clock = form->findChild<StopWatchClock *>(QStringLiteral("Clock0"));
        digital = clock && clock->DisplayMode() == ClockDisplayMode::Digital && clock->isVisibleTo(form.get());
    });
    Show(*form);
    QTRY_VERIFY(!title.isEmpty());
    form->State().Db->SetObserver({});
    QCOMPARE(title, form->State().Messages[qm_quillmoor] + u' ' + ProgramState::VersionText);
    QVERIFY(title.endsWith(ProgramState::VersionText));
    QCOMPARE(nameDuringImport, QStringLiteral("Dansk"));
    QCOMPARE(messageDuringImport, form->State().Messages[qm_nogood]);
    QVERIFY(messageDuringImport != QStringLiteral("Word not accepted"));
    QVERIFY(digital);
    QCOMPARE(countDuringImport, QStringLiteral("0 ") + form->State().Messages[qm_words]);
    QVERIFY(!countDuringImport.endsWith(QStringLiteral("words")));
}

void TestLanguageChange::changedDictionaryIsImportedAgain()
{
    // A game in progress and the scores of both games, on an English dictionary of the
    // player's own.
    WriteOptions("[Options]\nPlayer=Bob\nLetters=tunogrw\n[Game]\n1=trout\n");
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang)"));
        db.Execute(QStringLiteral("INSERT INTO History VALUES (1,'Ann',1,' 50.0','tunogrw','2024.01.01','English')"));
        db.Execute(QStringLiteral("CREATE TABLE QuintleHistory (Player, Wd)"));
        db.Execute(QStringLiteral("INSERT INTO QuintleHistory VALUES ('Ann', 'hello')"));
        db.Commit();
    }
    QFile system(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    QVERIFY(system.open(QIODevice::ReadOnly));
    const QByteArray content = system.readAll();
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.aff"), dir.filePath(QStringLiteral("en_US.aff"))));
    const QString dicPath = dir.filePath(QStringLiteral("en_US.dic"));
    const auto writeDictionary = [&dicPath](const QByteArray &bytes, const QDateTime &modified) {
        QFile dic(dicPath);
        QVERIFY(dic.open(QIODevice::WriteOnly));
        dic.write(bytes);
        // A time of its own, so that nothing hangs on how finely the file system keeps it.
        QVERIFY(dic.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-2);
    writeDictionary(content, first);
    // Starts the program on the dictionary, checks the game went on, and ends it.
    const auto run = [&dir] {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({dir.path()});
        Show(*form);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
        RequireTheGameInProgress(*form);
        form->FormDestroy();
    };
    const auto count = [](const QString &sql) { return Database(DatabasePath()).Scalar(sql).toInt(); };
    const auto markTheTables = [] {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("INSERT INTO en_Words VALUES ('quillmoorish', '0')"));
        db.Commit();
    };
    const QString marked = QStringLiteral("SELECT count(*) FROM en_Words WHERE Wd = 'quillmoorish'");

    run(); // the first import
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM en_Words")) > 10000);
    markTheTables();

    // Unchanged: not imported again.
    run();
    QCOMPARE(count(marked), 1);

    // Rewritten with another word: imported again at the next start, the game and the
    // scores kept.
    QByteArray changed = content;
    changed.replace(0, changed.indexOf('\n'), "79014");
    changed += "frobnicate\n";
    writeDictionary(changed, first.addSecs(3600));
    run();
    QCOMPARE(count(marked), 0);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM en_Words WHERE Wd = 'frobnicate'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM History WHERE Player = 'Ann'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM QuintleHistory WHERE Wd = 'hello'")), 1);
    {
        Database db(DatabasePath());
        const std::optional<DictionarySource> recorded = RecordedDictionarySource(db, QStringLiteral("en_Words"));
        QVERIFY(recorded);
        QVERIFY(*recorded == SourceOfDictionary(dicPath));
    }

    // And not again after that.
    markTheTables();
    run();
    QCOMPARE(count(marked), 1);
}

QTEST_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"
