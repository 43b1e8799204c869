// The main window's life cycle: first-run defaults, the settings it reads at first show and
// writes at exit, and the database session it ends.

#include "TestSupport.h"

#include "app/HistoryForm.h"
#include "app/SpellForm.h"
#include "game/StoredSettings.h"
#include "platform/CodePoints.h"
#include "platform/UserName.h"

#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

namespace {

// The path follows XDG_DATA_HOME, so every test here reads and writes the options file of whatever
// data folder that variable names; with the variable unset the path would start at "/Quillmoor/".
QString OptionsPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini");
}

void WriteOptions(const QByteArray &content)
{
    // The folder is made first because a fresh data home may not have it yet, and opening for
    // writing empties any file already there.
    const QString path = OptionsPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed QVERIFY here records the failure but returns only from this helper, so the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadOptions()
{
    // An open that fails leaves readAll empty, so the calling checks on the written text then fail
    // rather than crash.
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Shows a main window as the program does and hands it over for the checks.
std::unique_ptr<TSpellForm> ShowSpellForm()
{
    // The options file must be written before this call, since the window reads its settings when
    // it is first shown.
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form->show();
    // A window that is never exposed only gives a warning, so the checks that follow still run and
    // report what went wrong.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    return form;
}

} // namespace

// Every test that shows a window writes or removes its options file first, so no test depends on
// what an earlier one left there.
class TestSpellForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutHasMenuAndTabs();
    void firstRunDefaults();
    void playerName_data();
    void playerName();
    void gameOutOfRangeLeavesLettrixTab();
    void exitRewritesBothSectionsAndKeepsOthers();
    void exitRollsBackWhatNoCommitCovered();
    void handEditedFileStartsOnScreen();
    void settingsThatCannotBeUsed_data();
    void settingsThatCannotBeUsed();
};

// Ten thousand different words of the letters "tunogrw", each with the centre letter.
QByteArray ManyFoundWords()
{
    QByteArray section = "[Game]\n";
    const QByteArray letters = "tunogrw";
    for (int n = 0; n < 10000; ++n) {
        QByteArray word = "t";
        // The word is "t" followed by n written as five base-7 digits, lowest digit first, each
        // mapped to a letter: n = 8 gives digits 1,1,0,0,0 and so "tuuttt". With 7^5 = 16807
        // codes, all ten thousand words differ.
        for (int rest = n, i = 0; i < 5; ++i, rest /= 7)
            word += letters.at(rest % 7);
        section += QByteArray::number(n + 1) + '=' + word + '\n';
    }
    return section;
}

// One run imports the English dictionary; the tests after it share the word tables and
// start from their own settings file.
void TestSpellForm::initTestCase()
{
    TestSupport::FreshDataHome();
    auto form = ShowSpellForm();
    // A count above zero shows that the import has finished before any later test relies on the
    // word tables.
    QVERIFY(form->State().AnswerWords.Count() > 0);
}

void TestSpellForm::layoutHasMenuAndTabs()
{
    // The window is never shown here, so only what the constructor builds is checked.
    TSpellForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillmoor"));
    QStringList menu;
    for (QAction *action : form.menuBar()->actions())
        menu << action->text();
    QCOMPARE(menu, QStringList({"Options", "Language", "History", "Help"}));
    // The Language menu is looked up by object name, not by its text, and a missing one gives
    // null.
    auto *language = form.menuBar()->findChild<QMenu *>(QStringLiteral("Language"));
    QVERIFY(language);
    QStringList languages;
    for (QAction *action : language->actions())
        languages << action->text();
    QCOMPARE(languages, QStringList({"English", "Danish", "French", "Swedish", "German", "Italian", "Spanish"}));
    auto *tab = form.findChild<QTabBar *>(QStringLiteral("Tab"));
    QVERIFY(tab);
    QCOMPARE(tab->count(), 2);
    QCOMPARE(tab->tabText(0), QStringLiteral("Lettrix"));
    QCOMPARE(tab->tabText(1), QStringLiteral("Guessly!"));
    QCOMPARE(form.minimumSize(), QSize(775, 725));
    // Every board letter panel is in place, named by row letter and position.
    for (const char *name : {"wa1", "wa5", "wf1", "wf5", "wc3"})
        QVERIFY2(form.findChild<QWidget *>(QString::fromLatin1(name)), name);
}

void TestSpellForm::firstRunDefaults()
{
    // Removing the file makes this a first run, whatever earlier tests stored.
    QFile::remove(OptionsPath());
    auto form = ShowSpellForm();
    ProgramState &state = form->State();
    QCOMPARE(state.Player, CurrentUserName());
    QCOMPARE(state.Game, 0);
    QCOMPARE(int(state.LanguageNumber), 0);
    QCOMPARE(state.ClockStyle, 0);
    QVERIFY(state.ShowSeconds);
    QCOMPARE(state.Elapsed, 0);
    // The default place, cut to the width of the test screen (800 × 800, frames of 2 pixels
    // each side), which its 805 pixels overrun, and moved up so that its bottom is on it.
    QCOMPARE(form->pos(), QPoint(0, 800 - 2 - 725 - 2));
    // The width 796 is the 800-pixel screen less a 2-pixel frame on each side.
    QCOMPARE(form->width(), 796);
    QCOMPARE(form->height(), 725); // 438 stored, raised to the minimum
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("LettrixPanel"))->isVisible());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("QuintlePanel"))->isVisible());
    QVERIFY(state.DataFolder.endsWith(QStringLiteral("/Quillmoor/")));
    QVERIFY(QDir(state.DataFolder).exists());
}

void TestSpellForm::playerName_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    // Only lower-case "xx" is replaced, since the next row keeps "XX", and an empty value is kept
    // apart from a missing key.
    QTest::newRow("xx becomes the user name") << QByteArray("Player=xx") << CurrentUserName();
    QTest::newRow("XX stays") << QByteArray("Player=XX") << "XX";
    QTest::newRow("empty stays empty") << QByteArray("Player=") << "";
    QTest::newRow("missing becomes the user name") << QByteArray() << CurrentUserName();
    // This row passes only if the file's bytes are read as UTF-8, as the expected string is.
    QTest::newRow("a name") << QByteArray("Player=Søren") << "Søren";
}

void TestSpellForm::playerName()
{
    QFETCH(QByteArray, line);
    WriteOptions("[Options]\n" + line + "\n");
    auto form = ShowSpellForm();
    QTEST(form->State().Player, "expected");
}

void TestSpellForm::gameOutOfRangeLeavesLettrixTab()
{
    // Game=5 names no tab, because there are only indices 0 and 1, so the window falls back to the
    // first tab and stores 0.
    WriteOptions("[Options]\nGame=5\n");
    auto form = ShowSpellForm();
    QCOMPARE(form->findChild<QTabBar *>(QStringLiteral("Tab"))->currentIndex(), 0);
    QCOMPARE(form->State().Game, 0);
}

void TestSpellForm::exitRewritesBothSectionsAndKeepsOthers()
{
    WriteOptions("[Options]\nPlayer=Ann\nStale=1\nGame=1\n[Links]\nDonate=https://a.example/give\n"
                 "[Game]\n2=tout\n1=grout\n9=wort\n");
    {
        auto form = ShowSpellForm();
        QCOMPARE(form->State().FoundWords.Items(), QStringList({"grout", "tout", "wort"}));
        QCOMPARE(form->State().Game, 1);
        // Deleting item 2 drops "wort". The written section is then numbered again from 1, with no
        // gap.
        form->State().FoundWords.Delete(2);
        form->FormDestroy();
    }
    const QByteArray written = ReadOptions();
    QVERIFY(!written.contains("Stale"));
    QVERIFY(written.contains("[Links]\nDonate=https://a.example/give\n"));
    QVERIFY(written.contains("[Game]\n1=grout\n2=tout\n"));
    QVERIFY(!written.contains("wort"));
    QVERIFY(written.contains("Player=Ann\nGame=1\n"));
    // The stored place is left, top, right and bottom: right is 0 + 796 and bottom is 71 + 725,
    // which gives 796 for both.
    QVERIFY(written.contains("MainScreen=0,71,796,796\n")); // the default place, made whole on the test screen
}

void TestSpellForm::exitRollsBackWhatNoCommitCovered()
{
    QString dbFile;
    {
        auto form = ShowSpellForm();
        Database &db = *form->State().Db;
        dbFile = db.FilePath();
        db.Execute(QStringLiteral("CREATE TABLE Probe (A)"));
        db.Execute(QStringLiteral("INSERT INTO Probe VALUES (?)"), {1});
        db.Commit();
        db.Execute(QStringLiteral("INSERT INTO Probe VALUES (?)"), {2});
        // The exit's own saves commit (the letter sets kept for the next visit among them):
        // wait until there are sets to keep, so that they do.
        QTRY_COMPARE_WITH_TIMEOUT(form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
        form->FormDestroy();
    }
    // A second connection to the same file sees only committed rows. "1" alone shows that the exit
    // rolled back the uncommitted insert of 2 instead of committing it.
    Database reader(dbFile);
    QCOMPARE(reader.Scalar(QStringLiteral("SELECT group_concat(A) FROM Probe")).toString(), QStringLiteral("1"));
}

void TestSpellForm::handEditedFileStartsOnScreen()
{
    // The three-part MainScreen, the language 99 and the ClockStyle "x" cannot be used, so each
    // falls back to its default; the [Mine] section must survive the rewrite.
    WriteOptions("[Options]\nMainScreen=a,b,c\nLanguage=99\nLetters=abcdefghijkl\nClockStyle=x\n"
                 "HistScreen=-90000,-90000,-89000,-89000\n[Mine]\nKeep=me\n");
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = ShowSpellForm();
        QCOMPARE(form->pos(), QPoint(0, 71)); // the default place, made whole on the test screen
        // Twelve letters are no set: a new one is drawn, and the player is told.
        QCOMPARE(CodePoints::Length(form->Letters()), 7);
        // The check keeps polling, so a message box that appears after the window is shown is
        // still counted.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("\"abcdefghijkl\"")), qPrintable(boxes.texts.first()));
        QCOMPARE(form->State().ClockStyle, 0);
        form->FormDestroy();
    }
    QVERIFY(ReadOptions().contains("[Mine]\nKeep=me\n"));

    // A place off every screen moves onto the nearest corner of the screen, its size cut to it.
    WriteOptions("[Options]\nMainScreen=-5000,-5000,-4000,-4000\n");
    auto form = ShowSpellForm();
    QCOMPARE(form->pos(), QPoint(0, 0));
    // The stored 1000 × 1000 size (−4000 − (−5000)) is cut to 796 in both directions.
    QCOMPARE(form->size(), QSize(796, 796));
}

void TestSpellForm::settingsThatCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a main window larger than the screen")
        << QByteArray("[Options]\nMainScreen=0,0,100000,100000\n") << "main window fits" << "";
    QTest::newRow("a main window far larger, far out")
        << QByteArray("[Options]\nMainScreen=-90000,-90000,2147483647,2147483647\n") << "main window fits" << "";
    QTest::newRow("a history window larger than the screen")
        << QByteArray("[Options]\nHistScreen=0,0,100000,100000\n") << "history window fits" << "";
    QTest::newRow("letters in capitals outside German")
        << QByteArray("[Options]\nLetters=MSCLAHE\n") << "word played" << "schema";
    QTest::newRow("found words that are no words of the letters")
        << QByteArray("[Options]\nLetters=tunogrw\n[Game]\n1=trout\n2=grow\n3=zebra\n4=tug\n") << "found words"
        << "trout";
    QTest::newRow("ten thousand found words") << "[Options]\nLetters=tunogrw\n" + ManyFoundWords()
                                              << "found words counted" << "10000";
    QTest::newRow("a language number beyond a byte") << QByteArray("[Options]\nLanguage=257\n") << "words table"
                                                     << "en_Words";
}

void TestSpellForm::settingsThatCannotBeUsed()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, check);
    QFETCH(QString, expected);
    WriteOptions(options);
    TestSupport::MessageBoxWatcher boxes;
    auto form = ShowSpellForm();
    // The available geometry leaves out areas the system reserves, and frameGeometry counts the
    // window frame, so "fits" means the whole frame lies inside the usable screen.
    const QRect screen = form->screen()->availableGeometry();
    if (check == QStringLiteral("main window fits")) {
        QVERIFY2(screen.contains(form->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(form->x())
                                                                    .arg(form->y())
                                                                    .arg(form->width())
                                                                    .arg(form->height())));
    } else if (check == QStringLiteral("history window fits")) {
        THistoryForm history(form->State(), form.get());
        history.FormShow();
        QVERIFY(screen.contains(history.pos()));
        QVERIFY(history.width() <= screen.width() && history.height() <= screen.height());
    } else if (check == QStringLiteral("word played")) {
        // The word is typed one code point at a time, the way key presses arrive, and then
        // entered.
        for (const QString &letter : CodePoints::Split(expected))
            form->FormUTF8KeyPress(letter);
        form->EnterBtnClick();
        QCOMPARE(form->State().FoundWords.Items(), QStringList {expected});
    } else if (check == QStringLiteral("found words")) {
        QCOMPARE(form->State().FoundWords.Items().join(u' '), expected);
    } else if (check == QStringLiteral("found words counted")) {
        QCOMPARE(QString::number(form->State().FoundWords.Count()), expected);
    } else if (check == QStringLiteral("words table")) {
        QCOMPARE(form->State().WordsTable, expected);
        QCOMPARE(int(form->State().LanguageNumber), 0);
    } else {
        // An unknown check name fails the row under its own name, so a misspelt check cannot pass
        // silently.
        QFAIL(qPrintable(check));
    }
    // Settings that cannot be used are corrected without any message box, in every row.
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    form->FormDestroy();
    // What is stored again can be used again.
    StoredSettings stored;
    // The file the exit wrote is read back, so the correction must reach storage and not only the
    // open window.
    stored.Read(tMyINIFile(OptionsPath()));
    QVERIFY(stored.MainScreen.right - stored.MainScreen.left <= screen.width());
    QVERIFY(stored.HistScreen.right - stored.HistScreen.left <= screen.width());
    // The range 0 to 6 matches the seven entries of the Language menu.
    QVERIFY(stored.Language >= 0 && stored.Language <= 6);
}

// QTEST_MAIN sets up a full application object here, because these tests create and show widgets.
QTEST_MAIN(TestSpellForm)
#include "tst_spellform.moc"
