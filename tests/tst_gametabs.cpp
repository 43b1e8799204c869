// The main window's game tabs and commands, played as a person would with the real English
// dictionary: the stop-watch of each game, switching tabs, New Game on either tab, the
// options that restart a game, and the windows the menu opens.

#include "ModalHook.h"
#include "ProgramFixture.h"
#include "TestSupport.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/LettrixScore.h"
#include "game/StoredSettings.h"
#include "platform/StopWatchClock.h"
#include "wordstore/WordTables.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using ModalHook::WhenModal;

using namespace ProgramFixture;

namespace {

// Earlier cases stored scores of the same letters.
void ForgetScores(ProgramState &state)
{
    if (TableExists(*state.Db, QStringLiteral("History"))) {
        state.Db->Execute(QStringLiteral("Delete from History"));
        state.Db->Commit();
    }
}

} // namespace

class TestGameTabs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void clockSetup_data();
    void clockSetup();
    void hiddenClockStaysHeld();
    void tabSwitchKeepsFoundWords();
    void newGameOnLettrix();
    void newGameOnGuessly();
    void playerChangeRestartsTheGame_data();
    void playerChangeRestartsTheGame();
    void newLettersFromOptions();
    void cancelChangesNothing();
    void refusedLanguageKeepsTheLettrixClock_data();
    void refusedLanguageKeepsTheLettrixClock();
    void historyStoresTheScoreFirst();
    void enteringLettrixStoresTheScore();
    void exitStoresTheScoreOnLettrixOnly_data();
    void exitStoresTheScoreOnLettrixOnly();
    void answersRefillTheFoundWords();
    void helpShowsTheActiveGame();
    void layoutAtDesignedWidth();
};

void TestGameTabs::initTestCase()
{
    TestSupport::FreshDataHome();
    Program p; // imports the English dictionary once
    QVERIFY(p.State().SpellChecker->Ready());
    QVERIFY(p.State().AnswerWords.Count() > 0);
    p.form->FormDestroy();
}

void TestGameTabs::init()
{
    // Every case starts on the Lettrix tab with a digital clock showing seconds, and no word
    // found yet by the player Ann (an earlier case's words and options are in the settings file
    // as soon as they are chosen).
    Program p;
    p.State().ClockStyle = 0;
    p.State().ShowSeconds = true;
    p.State().Elapsed = 0;
    p.State().FoundWords.Clear();
    p.State().Player = QStringLiteral("Ann");
    ClickTab(p, 0);
    p.form->FormDestroy();
}

void TestGameTabs::clockSetup_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("digital");

    for (int game : {0, 1}) {
        const QByteArray tab = game == 0 ? "Lettrix: " : "Guessly: ";
        QTest::newRow(tab + "digital with seconds") << game << 0 << true << 0 << true;
        QTest::newRow(tab + "digital without seconds") << game << 0 << false << 25 << true;
        QTest::newRow(tab + "analog with second hand") << game << 1 << true << 0 << false;
        QTest::newRow(tab + "analog without second hand") << game << 1 << false << 0 << false;
    }
}

// The options window's Return sets the clock of the active tab up again: its style, its
// place under the New Game button, and the stored seconds (0 for Guessly), held.
void TestGameTabs::clockSetup()
{
    QFETCH(int, game);
    QFETCH(int, style);
    QFETCH(bool, seconds);
    QFETCH(int, indent);
    QFETCH(bool, digital);

    Program p;
    ClickTab(p, game);
    QCOMPARE(p.State().Game, game);
    if (game == 0)
        PlayOneWord(p); // the clock runs
    p.State().Elapsed = 125;

    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        Click(Radio(window->ClockStyleRG, style));
        Click(Radio(window->ShowSecsRG, seconds ? 1 : 0));
        Click(window->EnterlBtn);
    });
    ClickMenu(p, "Options");

    StopWatchClock *clock = p.Clock(game);
    QCOMPARE(p.form->ActiveClock(), clock);
    auto *anchor = p.Find<TPanelButton>(QStringLiteral("NewGameBtn%1").arg(game));
    QCOMPARE(clock->x(), anchor->x() + indent);
    QCOMPARE(clock->DisplayMode(), digital ? ClockDisplayMode::Digital : ClockDisplayMode::Analog);
    if (digital)
        QCOMPARE(clock->ShowSeconds(), seconds);
    else
        QCOMPARE(clock->ShowSecondHand(), seconds);
    QVERIFY(clock->isVisible());
    QVERIFY(clock->Active());
    QVERIFY(clock->Held());
    QCOMPARE(ShownMs(clock), game == 0 ? 125000 : 0);
    QCOMPARE(p.State().Elapsed, game == 0 ? 125 : 0);
}

// A clock set to None is hidden and never resumed by play; set visible again, it shows the
// stored time.
void TestGameTabs::hiddenClockStaysHeld()
{
    Program p;
    p.State().Elapsed = 61;
    WhenModal([](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        Click(Radio(window->ClockStyleRG, 2));
        Click(window->EnterlBtn);
    });
    ClickMenu(p, "Options");
    StopWatchClock *clock = p.Clock(0);
    QVERIFY(clock->isHidden());
    QVERIFY(clock->Held());
    PlayOneWord(p);
    QVERIFY(clock->Held());
    QCOMPARE(ShownMs(clock), 61000);

    p.State().ClockStyle = 1;
    p.form->SetupClock();
    QVERIFY(clock->isVisible());
    QCOMPARE(clock->DisplayMode(), ClockDisplayMode::Analog);
    QCOMPARE(ShownMs(clock), 61000);
    PlayOneWord(p);
    QVERIFY(!clock->Held());
}

void TestGameTabs::tabSwitchKeepsFoundWords()
{
    Program p;
    PlayOneWord(p);
    const QStringList found = p.State().FoundWords.Items();
    const QString letters = p.form->Letters();
    QVERIFY(!p.Clock(0)->Held());

    p.State().HiddenWord = QStringLiteral("zzzzz");
    ClickTab(p, 1);
    QCOMPARE(p.State().Game, 1);
    QVERIFY(p.Find<QFrame>(QStringLiteral("QuintlePanel"))->isVisible());
    QVERIFY(!p.Find<QFrame>(QStringLiteral("LettrixPanel"))->isVisible());
    // A new hidden word from the five-letter table, and its clock at 0, held.
    QCOMPARE(p.State().HiddenWord.size(), 5);
    QVERIFY(p.State().HiddenWord != QStringLiteral("zzzzz"));
    QCOMPARE(p.form->ActiveClock(), p.Clock(1));
    QVERIFY(p.Clock(1)->Held());
    QCOMPARE(ShownMs(p.Clock(1)), 0);
    // The Lettrix clock goes on counting unseen.
    QVERIFY(p.Clock(0)->Active());
    QVERIFY(!p.Clock(0)->Held());

    ClickTab(p, 0);
    QCOMPARE(p.State().Game, 0);
    QVERIFY(p.Find<QFrame>(QStringLiteral("LettrixPanel"))->isVisible());
    QVERIFY(p.Clock(1)->Held());
    // The Guessly visit zeroed the Lettrix time; the clock waits at 0 for the next word.
    QCOMPARE(p.form->ActiveClock(), p.Clock(0));
    QVERIFY(p.Clock(0)->Held());
    QCOMPARE(ShownMs(p.Clock(0)), 0);
    QCOMPARE(p.State().FoundWords.Items(), found);
    QCOMPARE(p.form->Letters(), letters);
    auto *grid = p.Find<TVarnelGrid>(QStringLiteral("Grid"));
    QCOMPARE(grid->Cells(0, 0), found.first());
    QVERIFY(p.Find<QLabel>(QStringLiteral("WordCountLabel"))->text().startsWith(QStringLiteral("1 ")));
}

void TestGameTabs::newGameOnLettrix()
{
    Program p;
    PlayOneWord(p);
    const QString letters = p.form->Letters();
    p.State().Elapsed = 300;
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
    QVERIFY(p.form->Letters() != letters);
    QCOMPARE(p.form->Letters().size(), 7);
    QVERIFY(p.State().FoundWords.IsEmpty());
    QVERIFY(p.State().AnswerWords.Count() > 0);
    for (const QString &word : p.State().AnswerWords)
        QVERIFY2(word.contains(p.form->Letters().left(1), Qt::CaseInsensitive), qPrintable(word));
    QCOMPARE(p.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0), QString());
    QVERIFY(p.Find<QLabel>(QStringLiteral("WordCountLabel"))->text().startsWith(QStringLiteral("0 ")));
    QVERIFY(p.Clock(0)->Held());
    QCOMPARE(ShownMs(p.Clock(0)), 0);
    // The new set is playable at once.
    PlayOneWord(p);
}

void TestGameTabs::newGameOnGuessly()
{
    Program p;
    ClickTab(p, 1);
    QTest::keyClicks(p.form.get(), QStringLiteral("ab"));
    QCOMPARE(p.Find<QLabel>(QStringLiteral("wa1"))->text(), QStringLiteral("A"));
    QTest::keyClick(p.form.get(), Qt::Key_Return); // starts the clock
    QVERIFY(!p.Clock(1)->Held());
    p.State().HiddenWord = QStringLiteral("zzzzz");
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn1")));
    QCOMPARE(p.State().HiddenWord.size(), 5);
    QVERIFY(p.State().HiddenWord != QStringLiteral("zzzzz"));
    QCOMPARE(p.Find<QLabel>(QStringLiteral("wa1"))->text(), QString());
    QVERIFY(p.Clock(1)->Held());
    QCOMPARE(ShownMs(p.Clock(1)), 0);
}

void TestGameTabs::playerChangeRestartsTheGame_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("on the Lettrix tab") << 0;
    QTest::newRow("on the Guessly tab") << 1;
}

void TestGameTabs::playerChangeRestartsTheGame()
{
    QFETCH(int, game);
    Program p;
    PlayOneWord(p);
    const QString letters = p.form->Letters();
    const int answers = p.State().AnswerWords.Count();
    ClickTab(p, game);
    p.State().HiddenWord = QStringLiteral("zzzzz");
    p.State().Elapsed = 90;

    WhenModal([](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        window->PlayerEdit->selectAll();
        QTest::keyClicks(window->PlayerEdit, QStringLiteral("Someone Else"));
        Click(window->EnterlBtn);
    });
    ClickMenu(p, "Options");

    QCOMPARE(p.State().Player, QStringLiteral("Someone Else"));
    QVERIFY(p.State().FoundWords.IsEmpty());
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().Game, game);
    if (game == 0) {
        // The same letters afresh: the answer list rebuilt, the time back to 0, held.
        QCOMPARE(p.State().AnswerWords.Count(), answers);
        QCOMPARE(p.State().Elapsed, 0);
        QVERIFY(p.Clock(0)->Held());
        QCOMPARE(ShownMs(p.Clock(0)), 0);
        QCOMPARE(p.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0), QString());
        QCOMPARE(p.Find<QLabel>(QStringLiteral("Grade"))->text(),
                 p.form->Ranks()[0] + QStringLiteral(" - 0"));
    } else {
        QVERIFY(p.State().HiddenWord != QStringLiteral("zzzzz"));
        QVERIFY(p.Clock(1)->Held());
        ClickTab(p, 0);
        QVERIFY(p.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0).isEmpty());
        QCOMPARE(p.State().AnswerWords.Count(), answers);
    }
}

void TestGameTabs::newLettersFromOptions()
{
    Program p;
    PlayOneWord(p);
    WhenModal([](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        QTest::keyClicks(window->LetterEdit, QStringLiteral("tunogrw"));
        QTest::keyClick(window->LetterEdit, Qt::Key_Return);
    });
    ClickMenu(p, "Options");
    QCOMPARE(p.form->Letters(), QStringLiteral("tunogrw"));
    QVERIFY(p.State().FoundWords.IsEmpty());
    QVERIFY(p.State().AnswerWords.Count() > 0);
    QVERIFY(p.State().AnswerWords.Contains(QStringLiteral("TURNOUT")) ||
            p.State().AnswerWords.Contains(QStringLiteral("trout")));
    PlayOneWord(p);
}

void TestGameTabs::cancelChangesNothing()
{
    Program p;
    PlayOneWord(p);
    const QString player = p.State().Player;
    const QStringList found = p.State().FoundWords.Items();
    const QString letters = p.form->Letters();
    QVERIFY(!p.Clock(0)->Held());

    WhenModal([](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        window->PlayerEdit->selectAll();
        QTest::keyClicks(window->PlayerEdit, QStringLiteral("Someone Else"));
        QTest::keyClicks(window->LetterEdit, QStringLiteral("tunogrw"));
        Click(Radio(window->ClockStyleRG, 2));
        Click(window->CancelBtn);
    });
    ClickMenu(p, "Options");

    QCOMPARE(p.State().Player, player);
    QCOMPARE(p.State().FoundWords.Items(), found);
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().ClockStyle, 0);
    // The running clock was not set up again.
    QVERIFY(p.Clock(0)->isVisible());
    QVERIFY(!p.Clock(0)->Held());
}

void TestGameTabs::refusedLanguageKeepsTheLettrixClock_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("playing"); // a word found since the clock was set up
    QTest::newRow("running") << 0 << true;
    QTest::newRow("waiting for the first word") << 0 << false;
    QTest::newRow("counting unseen on the Guessly tab") << 1 << true;
}

// A language whose dictionary is refused leaves the game in its language; the Lettrix set in
// play goes on with its clock as before the click, and the settings file keeps its time.
void TestGameTabs::refusedLanguageKeepsTheLettrixClock()
{
    QFETCH(int, game);
    QFETCH(bool, playing);
    // A French dictionary that holds no word list is found before the system's.
    QTemporaryDir damaged;
    for (const char *name : {"fr_FR.dic", "fr_FR.aff"}) {
        QFile file(damaged.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (QByteArray(name).endsWith(".aff"))
            file.write("SET UTF-8\n");
    }
    Program p;
    p.State().DictionaryFolders.prepend(damaged.path());
    if (playing)
        PlayOneWord(p);
    StopWatchClock *clock = p.Clock(0);
    clock->SetElapsedSeconds(125);
    ClickTab(p, game);
    QVERIFY(clock->Active());
    QCOMPARE(clock->Held(), !playing);
    const QString letters = p.form->Letters();
    const std::int64_t shownBefore = ShownMs(clock);

    TestSupport::MessageBoxWatcher boxes;
    p.Find<QAction>(QStringLiteral("French"))->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(damaged.filePath(QStringLiteral("fr_FR.dic"))),
             qPrintable(boxes.texts.first()));
    QCOMPARE(int(p.State().LanguageNumber), 0);
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().Game, game);

    QVERIFY(clock->Active());
    QCOMPARE(clock->Held(), !playing);
    if (playing)
        QVERIFY(ShownMs(clock) >= shownBefore);
    else
        QCOMPARE(ShownMs(clock), shownBefore);
    StoredSettings stored;
    stored.Read(tMyINIFile(p.State().SettingsFile()));
    QVERIFY2(stored.Elapsed >= 125, qPrintable(QString::number(stored.Elapsed)));
    QCOMPARE(stored.Language, 0);

    // The next word counts on from the time the set had.
    if (game == 0) {
        PlayOneWord(p);
        QVERIFY(!clock->Held());
        QVERIFY(ShownMs(clock) >= 125000);
    }
}

void TestGameTabs::historyStoresTheScoreFirst()
{
    Program p;
    ForgetScores(p.State());
    // Enough words for a score that is stored (at least 1 %).
    const QString expected = PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    QCOMPARE(StoredScore(p.State(), letters), QString());

    QString storedWhileOpen;
    int rowsShown = 0;
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<THistoryForm *>(modal);
        QVERIFY(window);
        storedWhileOpen = StoredScore(p.State(), letters);
        QCOMPARE(window->ShownGame(), HistoryGame::Lettrix);
        for (int row = 1; row < window->HistoryGrid->RowCount(); ++row)
            for (int col = 0; col < window->HistoryGrid->ColCount(); ++col)
                if (window->HistoryGrid->Cells(col, row).trimmed() == expected + u'%')
                    ++rowsShown;
        window->ReturnClick();
    });
    ClickMenu(p, "History");
    QCOMPARE(storedWhileOpen, expected);
    QVERIFY(rowsShown >= 1);
    // The Lettrix clock stays stopped until its next set-up.
    QVERIFY(!p.Clock(0)->Active());
    QCOMPARE(p.Clock(0)->ElapsedSeconds(), 0);
}

// Back from the Guessly tab, the Lettrix score is stored as it stands.
void TestGameTabs::enteringLettrixStoresTheScore()
{
    Program p;
    ForgetScores(p.State());
    const QString expected = PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    ClickTab(p, 1);
    // Whatever the way to the Guessly tab stored, only the way back can store it now.
    ForgetScores(p.State());
    QCOMPARE(StoredScore(p.State(), letters), QString());
    ClickTab(p, 0);
    QCOMPARE(p.State().Game, 0);
    QCOMPARE(StoredScore(p.State(), letters), expected);
}

void TestGameTabs::exitStoresTheScoreOnLettrixOnly_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("stored");
    QTest::newRow("exit on the Lettrix tab") << 0 << true;
    QTest::newRow("exit on the Guessly tab") << 1 << false;
}

void TestGameTabs::exitStoresTheScoreOnLettrixOnly()
{
    QFETCH(int, game);
    QFETCH(bool, stored);
    Program p;
    ForgetScores(p.State());
    const QString expected = PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    ClickTab(p, game);
    ForgetScores(p.State());
    p.form->FormDestroy();
    // The exit closed the program's database; what it left is read afresh.
    p.State().Db = std::make_unique<Database>(p.State().DatabaseFile());
    QCOMPARE(StoredScore(p.State(), letters, QStringLiteral("Ann")), stored ? expected : QString());
}

void TestGameTabs::answersRefillTheFoundWords()
{
    Program p;
    PlayOneWord(p);
    const QString found = p.State().FoundWords.At(0);
    auto *grid = p.Find<TVarnelGrid>(QStringLiteral("Grid"));
    grid->ClearCells();
    bool shown = false;
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TAnswerForm *>(modal);
        QVERIFY(window);
        shown = true;
        window->EnterBtnClick();
    });
    Click(p.Find<TPanelButton>(QStringLiteral("AnswerBtn")));
    QVERIFY(shown);
    QCOMPARE(grid->Cells(0, 0), found);
    QVERIFY(!grid->StretchColumns);
    QVERIFY(grid->ColWidths(0) > 0);
    QVERIFY(grid->isVisible());
}

void TestGameTabs::helpShowsTheActiveGame()
{
    Program p;
    for (int game : {0, 1}) {
        ClickTab(p, game);
        QString rules;
        WhenModal([&](QWidget *modal) {
            auto *window = qobject_cast<THelpForm *>(modal);
            QVERIFY(window);
            rules = window->aMemo->toPlainText();
            window->EnterBtnClick();
        });
        ClickMenu(p, "Help");
        QVERIFY(rules.contains(game == 0 ? QStringLiteral("Lettrix") : QStringLiteral("Guessly")));
    }
}

void TestGameTabs::layoutAtDesignedWidth()
{
    Program p;
    p.form->resize(775, 725);
    QTest::qWait(0);
    auto *grid = p.Find<TVarnelGrid>(QStringLiteral("Grid"));
    QCOMPARE(grid->RowCount(), grid->height() / 30);
    auto *count = p.Find<QLabel>(QStringLiteral("WordCountLabel"));
    auto *newGame = p.Find<TPanelButton>(QStringLiteral("NewGameBtn0"));
    QCOMPARE(count->geometry().center().x(), newGame->geometry().center().x());
    QVERIFY(count->alignment() & Qt::AlignHCenter);

    ClickTab(p, 1);
    QCOMPARE(p.form->width(), 775);
    auto *block = p.Find<QFrame>(QStringLiteral("Block"));
    QCOMPARE(block->x(), 202);
    QCOMPARE(p.Find<TVarnelGrid>(QStringLiteral("UsedGrid"))->x(), 202);
    // The board keeps clear of the buttons on the right.
    QVERIFY(block->geometry().right() < p.Find<TPanelButton>(QStringLiteral("NewGameBtn1"))->x());
}

QTEST_MAIN(TestGameTabs)
#include "tst_gametabs.moc"
