// The main window's life cycle: first-run defaults, the settings it reads at first show and
// writes at exit, and the database session it ends.

#include "TestSupport.h"

#include "app/SpellForm.h"
#include "platform/CodePoints.h"
#include "platform/UserName.h"

#include <QFile>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

namespace {

QString OptionsPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini");
}

void WriteOptions(const QByteArray &content)
{
    const QString path = OptionsPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadOptions()
{
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Shows a main window as the program does and hands it over for the checks.
std::unique_ptr<TSpellForm> ShowSpellForm()
{
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    return form;
}

} // namespace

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
};

// One run imports the English dictionary; the tests after it share the word tables and
// start from their own settings file.
void TestSpellForm::initTestCase()
{
    TestSupport::FreshDataHome();
    auto form = ShowSpellForm();
    QVERIFY(form->State().AnswerWords.Count() > 0);
}

void TestSpellForm::layoutHasMenuAndTabs()
{
    TSpellForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillmoor"));
    QStringList menu;
    for (QAction *action : form.menuBar()->actions())
        menu << action->text();
    QCOMPARE(menu, QStringList({"Options", "Language", "History", "Help"}));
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
    QFile::remove(OptionsPath());
    auto form = ShowSpellForm();
    ProgramState &state = form->State();
    QCOMPARE(state.Player, CurrentUserName());
    QCOMPARE(state.Game, 0);
    QCOMPARE(int(state.LanguageNumber), 0);
    QCOMPARE(state.ClockStyle, 0);
    QVERIFY(state.ShowSeconds);
    QCOMPARE(state.Elapsed, 0);
    QCOMPARE(form->pos(), QPoint(557, 158));
    QCOMPARE(form->width(), 805);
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
    QTest::newRow("xx becomes the user name") << QByteArray("Player=xx") << CurrentUserName();
    QTest::newRow("XX stays") << QByteArray("Player=XX") << "XX";
    QTest::newRow("empty stays empty") << QByteArray("Player=") << "";
    QTest::newRow("missing becomes the user name") << QByteArray() << CurrentUserName();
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
        form->State().FoundWords.Delete(2);
        form->FormDestroy();
    }
    const QByteArray written = ReadOptions();
    QVERIFY(!written.contains("Stale"));
    QVERIFY(written.contains("[Links]\nDonate=https://a.example/give\n"));
    QVERIFY(written.contains("[Game]\n1=grout\n2=tout\n"));
    QVERIFY(!written.contains("wort"));
    QVERIFY(written.contains("Player=Ann\nGame=1\n"));
    QVERIFY(written.contains("MainScreen=557,158,1362,883\n"));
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
        form->FormDestroy();
    }
    Database reader(dbFile);
    QCOMPARE(reader.Scalar(QStringLiteral("SELECT group_concat(A) FROM Probe")).toString(), QStringLiteral("1"));
}

void TestSpellForm::handEditedFileStartsOnScreen()
{
    WriteOptions("[Options]\nMainScreen=a,b,c\nLanguage=99\nLetters=abcdefghijkl\nClockStyle=x\n"
                 "HistScreen=-90000,-90000,-89000,-89000\n[Mine]\nKeep=me\n");
    {
        auto form = ShowSpellForm();
        QCOMPARE(form->pos(), QPoint(557, 158));
        // Twelve letters are no set: a new one is drawn.
        QCOMPARE(CodePoints::Length(form->Letters()), 7);
        QCOMPARE(form->State().ClockStyle, 0);
        form->FormDestroy();
    }
    QVERIFY(ReadOptions().contains("[Mine]\nKeep=me\n"));

    WriteOptions("[Options]\nMainScreen=-5000,-5000,-4000,-4000\n");
    auto form = ShowSpellForm();
    QCOMPARE(form->pos(), QPoint(557, 158));
}

QTEST_MAIN(TestSpellForm)
#include "tst_spellform.moc"
