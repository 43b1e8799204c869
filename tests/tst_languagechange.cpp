// Switching the word language on the main window: dictionary, interface texts, word tables,
// alphabet, banned words and the letter set, with the real Debian dictionaries.

#include "LanguageFixture.h"

#include "game/LettrixScore.h"
#include "platform/CodePoints.h"

#include <QLibrary>
#include <QMessageBox>
#include <QTimer>

using namespace LanguageFixture;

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
    void brokenSpellerLibraryIsPassedOver();
    void noSpellerLibraryIsToldAsSuch();
    void newVersionDropsEveryWordTable();
    void tablesOfEarlierRulesAreImportedAgain();
    void firstStartIsPaintedInTheStoredLanguageAndClock();
    void dictionaryInAnotherEncodingIsRefusedAtStart_data();
    void dictionaryInAnotherEncodingIsRefusedAtStart();
    void dictionaryInAnotherEncodingIsRefusedFromTheMenu();
    void lettersNoSetOfAChangedDictionaryStoreTheirScoreFirst();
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
    // The draw takes a set by the answers the player gets.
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

void TestLanguageChange::brokenSpellerLibraryIsPassedOver()
{
    // An empty library file beside the program: the system's library is used instead.
    TestSupport::FreshDataHome();
    QTemporaryDir program;
    QFile empty(program.filePath(QStringLiteral("libhunspell-1.6.so.0")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    form->State().SpellerLibraries = HunspellSearch {program.path(), QStringLiteral("libhunspell-1.7.so.0")};
    Show(*form);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    QVERIFY(form->State().SpellChecker->Ready());
    QCOMPARE(form->State().SpellChecker->LibraryPath(), QStringLiteral("libhunspell-1.7.so.0"));
    QCOMPARE(form->Letters().size(), 7);
    QVERIFY(form->State().AnswerWords.Count() >= 25);
}

void TestLanguageChange::noSpellerLibraryIsToldAsSuch()
{
    // The only library files: an empty one beside the program, and none on the system. The
    // dictionary is there; what is missing is the library, and the player reads which file
    // could not be loaded and why.
    WriteOptions("[Options]\nLetters=tunogrw\n");
    QTemporaryDir program;
    const QString emptyFile = program.filePath(QStringLiteral("libhunspell-1.6.so.0"));
    QFile empty(emptyFile);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString absent = program.filePath(QStringLiteral("system/libhunspell-1.7.so.0"));
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    form->State().SpellerLibraries = HunspellSearch {program.path(), absent};
    Show(*form);
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QString told = boxes.texts.first();
    QVERIFY2(!told.contains(form->State().Messages[qm_nodict]), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("Hunspell spelling library could not be loaded")), qPrintable(told));
    for (const QString &path : {emptyFile, absent}) {
        QLibrary library(path);
        QVERIFY(!library.load());
        QVERIFY2(told.contains(library.errorString()), qPrintable(told));
        QVERIFY2(told.contains(path), qPrintable(told));
    }
    QVERIFY(!form->State().SpellChecker->Ready());
    QCOMPARE(form->Letters(), QStringLiteral("tunogrw"));
    QVERIFY(!QApplication::overrideCursor());

    // The same when the language is chosen from the menu: the game stays as it was.
    boxes.texts.clear();
    form->menuBar()->findChild<QAction *>(QStringLiteral("German"))->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(emptyFile), qPrintable(boxes.texts.first()));
    QVERIFY2(!boxes.texts.first().contains(QStringLiteral("Dictionary files not found")), qPrintable(boxes.texts.first()));
    QCOMPARE(int(form->State().LanguageNumber), 0);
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

void TestLanguageChange::dictionaryInAnotherEncodingIsRefusedAtStart_data()
{
    QTest::addColumn<QByteArray>("encoding"); // of the SET line; empty for none
    QTest::addColumn<QString>("named");       // in the message
    QTest::newRow("ISO8859-1") << QByteArray("ISO8859-1") << "ISO8859-1";
    QTest::newRow("ISO8859-15") << QByteArray("ISO8859-15") << "ISO8859-15";
    QTest::newRow("no SET line") << QByteArray() << "ISO8859-1";
}

void TestLanguageChange::dictionaryInAnotherEncodingIsRefusedAtStart()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, named);
    // A German game in progress, on a dictionary in UTF-8.
    WriteOptions("[Options]\nLanguage=4\nLetters=üAnfhre\n[Game]\n1=führen\n");
    QTemporaryDir dir;
    QVERIFY(!WriteGermanDictionary(dir.path(), GermanWords, "UTF-8").isEmpty());
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({dir.path()});
        Show(*form);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
        QCOMPARE(form->Letters(), QStringLiteral("üAnfhre"));
        QVERIFY(form->State().AnswerWords.Contains(QStringLiteral("führen")));
        form->FormDestroy();
    }
    // The same dictionary converted to another encoding takes its place.
    QVERIFY(!WriteGermanDictionary(dir.path(), GermanWords, encoding).isEmpty());
    TestSupport::MessageBoxWatcher boxes;
    {
        auto form = MakeForm({dir.path()});
        Show(*form);
        QTRY_COMPARE(boxes.texts.size(), 1);
        const QString told = boxes.texts.first();
        QVERIFY2(told.contains(named) && told.contains(QStringLiteral("UTF-8")) &&
                     told.contains(dir.filePath(QStringLiteral("de_DE.aff"))),
                 qPrintable(told));
        // Nothing imported, nothing emptied: the game stays in German with its letters and
        // found words, and has no words until the dictionary is in UTF-8.
        const ProgramState &state = form->State();
        QCOMPARE(int(state.LanguageNumber), 4);
        QCOMPARE(form->Letters(), QStringLiteral("üAnfhre"));
        QCOMPARE(state.FoundWords.Items(), QStringList {QStringLiteral("führen")});
        QVERIFY(!form->WordsReadyValue());
        QCOMPARE(state.Db->Scalar(QStringLiteral("SELECT count(*) FROM de_Words WHERE Wd = ?"), {QStringLiteral("rühren")})
                     .toInt(),
                 1);
        QVERIFY(!QApplication::overrideCursor());
        form->FormDestroy();
    }
    QCOMPARE(boxes.texts.size(), 1);
    const QByteArray file = ReadOptions();
    QVERIFY2(file.contains("Letters=üAnfhre\n") && file.contains("[Game]\n1=führen\n"), file.constData());
}

void TestLanguageChange::dictionaryInAnotherEncodingIsRefusedFromTheMenu()
{
    WriteOptions("[Options]\nLetters=tunogrw\n[Game]\n1=trout\n");
    QTemporaryDir dir;
    QVERIFY(!WriteGermanDictionary(dir.path(), GermanWords, "ISO8859-1").isEmpty());
    auto form = MakeForm({dir.path(), QStringLiteral("/usr/share/hunspell")});
    Show(*form);
    RequireTheGameInProgress(*form);

    TestSupport::MessageBoxWatcher boxes;
    form->menuBar()->findChild<QAction *>(QStringLiteral("German"))->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QString told = boxes.texts.first();
    QVERIFY2(told.contains(QStringLiteral("ISO8859-1")) && told.contains(dir.filePath(QStringLiteral("de_DE.aff"))),
             qPrintable(told));
    // The game stays in English, with its letters and found words, and goes on.
    const ProgramState &state = form->State();
    QCOMPARE(int(state.LanguageNumber), 0);
    QCOMPARE(state.LanguageName, QStringLiteral("English"));
    QVERIFY(form->WordsReadyValue());
    RequireTheGameInProgress(*form);
    QVERIFY(!TableExists(*state.Db, QStringLiteral("de_Words")));
    QVERIFY(!QApplication::overrideCursor());
}

void TestLanguageChange::lettersNoSetOfAChangedDictionaryStoreTheirScoreFirst()
{
    WriteOptions("[Options]\nPlayer=Ann\nLanguage=4\nLetters=üAnfhre\n[Game]\n1=führen\n");
    // The system's dictionary, and the folder of the program where the player places another.
    QTemporaryDir system;
    QTemporaryDir beside;
    QVERIFY(!WriteGermanDictionary(system.path(), GermanWords, "UTF-8").isEmpty());
    const auto storedScore = [] {
        Database db(DatabasePath());
        return db.Scalar(QStringLiteral("SELECT Score FROM History WHERE Letters = ? AND Player = ?"),
                         {QStringLiteral("üAnfhre"), QStringLiteral("Ann")})
            .toString()
            .trimmed();
    };
    QString reached;
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({beside.path(), system.path()});
        Show(*form);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
        for (const QString &letter : CodePoints::Split(QStringLiteral("rühren")))
            form->FormUTF8KeyPress(letter);
        form->EnterBtnClick();
        QCOMPARE(form->State().FoundWords.Count(), 2);
        reached = LettrixScore::PercentText(form->ScoreRatioValue()).trimmed();
        // What the history holds is the score as the game was resumed, before this word.
        QVERIFY(storedScore() != reached);
        // No FormDestroy: the program is gone as if killed, its found words in the settings.
    }

    // A dictionary without the ü: the letters are no set of German any more.
    QVERIFY(!WriteGermanDictionary(beside.path(), {"Hafen", "Rehe", "Ufer", "nahen"}, "UTF-8").isEmpty());
    QStringList told;
    QString storedWhenTold = QStringLiteral("not told");
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (told.isEmpty())
                storedWhenTold = storedScore();
            told << box->text();
            box->accept();
        }
    });
    answerer.start();
    auto form = MakeForm({beside.path(), system.path()});
    Show(*form);
    QTRY_VERIFY(!told.isEmpty());
    // The score is in the history before the player is told, and the message says so.
    QCOMPARE(storedWhenTold, reached);
    QVERIFY2(told.first().contains(QStringLiteral("üAnfhre")) && told.first().contains(reached),
             qPrintable(told.first()));
    Database db(DatabasePath());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Lang FROM History WHERE Letters = ?"), {QStringLiteral("üAnfhre")})
                 .toString(),
             form->State().LanguageName);
    // A new set starts (this small dictionary has none to give, and says so).
    QVERIFY(form->Letters() != QStringLiteral("üAnfhre"));
    QVERIFY(form->State().FoundWords.IsEmpty());
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(told.last(), form->State().Messages[qm_unable]);
    form->FormDestroy();
    QVERIFY(!ReadOptions().contains("üAnfhre"));
}

QTEST_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"
