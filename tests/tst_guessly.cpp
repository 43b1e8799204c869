// The Guessly game on the main window, played as a person would: typed letters and clicks,
// with the real English and German dictionaries.

#include "ModalHook.h"
#include "ProgramFixture.h"
#include "TestSupport.h"

#include "app/SpellForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/QuintleHistory.h"
#include "platform/Colors.h"
#include "platform/StopWatchClock.h"
#include "wordstore/WordTables.h"

#include <QLabel>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTabBar>
#include <QtTest>

namespace {

// Shows the main window and clicks the Guessly tab.
std::unique_ptr<TSpellForm> GuesslyForm()
{
    auto form = std::make_unique<TSpellForm>();
    // The language folder comes from a build-time macro, so the form reads its word lists from
    // there.
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form->show();
    // QVERIFY needs a void function and this helper returns a value, so a window that never shows
    // only raises a warning.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    auto *tab = form->findChild<QTabBar *>(QStringLiteral("Tab"));
    // Index 1 is the second tab; clicking it starts a game, as initTestCase checks.
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(1).center());
    return form;
}

QLabel *Panel(TSpellForm &form, int row, int position)
{
    // Panel names are w, then a row letter counted from a, then a 1-based position: row 0,
    // position 0 is wa1, and row 5, position 4 is wf5.
    return form.findChild<QLabel *>(QStringLiteral("w%1%2").arg(QChar(u'a' + row)).arg(position + 1));
}

TColor ColorOf(const QColor &color)
{
    // Red goes in the low byte, green in the next and blue in the third, so pure red (255, 0, 0)
    // gives 0xFF. The result compares directly with TColor constants such as clBlack.
    return TColor(color.red() | color.green() << 8 | color.blue() << 16);
}

// The colours of a board row: G green, Y yellow, X grey, - unmarked.
QString RowMarks(TSpellForm &form, int row)
{
    QString marks;
    for (int position = 0; position < 5; ++position) {
        const QColor c = Panel(form, row, position)->palette().color(QPalette::Window);
        // Any colour other than these four gives ?, so an unexpected colour shows up in the failed
        // comparison.
        marks += c == Colors::ToQColor(clGreen)    ? u'G'
                 : c == Colors::ToQColor(clYellow) ? u'Y'
                 : c == Colors::ToQColor(clGray)   ? u'X'
                 : c == Colors::ToQColor(clBtnFace) ? u'-'
                                                    : u'?';
    }
    return marks;
}

QString RowText(TSpellForm &form, int row)
{
    QString text;
    for (int position = 0; position < 5; ++position)
        text += Panel(form, row, position)->text();
    return text;
}

TVarnelGrid *UsedGrid(TSpellForm &form)
{
    return form.findChild<TVarnelGrid *>(QStringLiteral("UsedGrid"));
}

QPoint CellOf(TVarnelGrid &grid, const QString &letter)
{
    // The scan goes row by row and returns the first cell holding the letter, or (-1, -1) when the
    // alphabet does not show it.
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (grid.Cells(col, row) == letter)
                return {col, row};
    return {-1, -1};
}

// The background the on-screen alphabet paints for a letter.
TColor AlphabetColor(TSpellForm &form, const QString &letter)
{
    TVarnelGrid &grid = *UsedGrid(form);
    const QPoint cell = CellOf(grid, letter);
    // clNone stands for a letter that is not on the alphabet.
    if (cell.x() < 0)
        return clNone;
    // PrepareCell works out the cell's look, here with no state flags, and leaves it in
    // FormatOptions, where the background is read.
    grid.PrepareCell(cell.x(), cell.y(), {});
    return grid.FormatOptions().BackColor;
}

void Type(TSpellForm &form, const QString &text)
{
    // keyClicks sends one key press per character to the form, as typing would.
    QTest::keyClicks(&form, text);
}

void Enter(TSpellForm &form)
{
    QTest::keyClick(&form, Qt::Key_Return);
}

void Tick(TSpellForm &form, const char *timer)
{
    // Invoking the timer's timeout signal runs whatever the timer drives at once, without waiting;
    // the check fails if the call cannot be made.
    QVERIFY(QMetaObject::invokeMethod(form.findChild<QTimer *>(QString::fromLatin1(timer)), "timeout"));
}

int StoredResults(TSpellForm &form)
{
    Database &db = *form.State().Db;
    // The table may not exist before any game is stored, and that counts as no results.
    return TableExists(db, QStringLiteral("QuintleHistory"))
               ? db.Scalar(QStringLiteral("Select count(*) from QuintleHistory")).toInt()
               : 0;
}

QStringList LastResult(TSpellForm &form)
{
    // The newest result is the row with the highest ID. Its five fields come back as texts in the
    // order ID, Game, Score, Time, Lang, or as an empty list when there is no row.
    QSqlQuery &row = form.State().Db->Open(
        QStringLiteral("Select ID, Game, Score, Time, Lang from QuintleHistory order by ID desc limit 1"));
    QStringList values;
    if (row.next())
        for (int i = 0; i < 5; ++i)
            values << row.value(i).toString();
    form.State().Db->Close();
    return values;
}

void StartGame(TSpellForm &form, const QString &hidden)
{
    // The click draws a random hidden word, which is overwritten afterwards. The order matters:
    // the expected marks hold only for a known word.
    QTest::mouseClick(form.findChild<TPanelButton *>(QStringLiteral("NewGameBtn1")), Qt::LeftButton);
    form.State().HiddenWord = hidden;
}

} // namespace

class TestGuessly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedRowIsMarkedAndTheAlphabetFollows();
    void aFullRowRefusesMoreLetters();
    void rejectedWordStaysUntilTakenBack();
    void sixWrongGuessesLoseTheGame();
    void solvedGameIsRankedAndTheTitleBlinks();
    void storedTimeIsTheClocksTime();
    void hiddenClockStoresNoTime();
    void alphabetCellsTypeLetters();
    void boardLettersLookUpTheirRow();
    void alphabetOfThirtyLetters();
    void germanNounTypedInCapitals();
};

void TestGuessly::initTestCase()
{
    // The data home is made fresh before the first form is built.
    TestSupport::FreshDataHome();
    auto form = GuesslyForm();
    QVERIFY(form->State().SpellChecker->Ready());
    // Game 1 goes with the tab at index 1 that GuesslyForm clicks.
    QCOMPARE(form->State().Game, 1);
    // Entering the tab drew a word from the five-letter table.
    QCOMPARE(form->State().HiddenWord.size(), 5);
}

void TestGuessly::typedRowIsMarkedAndTheAlphabetFollows()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("apple"));
    auto *clock = form->findChild<StopWatchClock *>(QStringLiteral("Clock1"));
    // The clock is held while no guess has been accepted.
    QVERIFY(clock->Held());
    // The alphabet has 9 × 3 = 27 cells for 26 letters, so the last cell, (8, 2), is a blank.
    QCOMPARE(UsedGrid(*form)->ColCount(), 9);
    QCOMPARE(UsedGrid(*form)->RowCount(), 3);
    QCOMPARE(UsedGrid(*form)->Cells(8, 2), QStringLiteral(" "));

    Type(*form, QStringLiteral("paper"));
    QCOMPARE(RowText(*form, 0), QStringLiteral("PAPER"));
    // Typed letters show in capitals and stay unmarked until Enter.
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("-----"));
    Enter(*form);
    // Against apple, the first P and the A are in the word but elsewhere (Y), the middle P matches
    // (G), the E is elsewhere (Y) and the R is absent (X).
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("YYGYX"));
    QVERIFY(!clock->Held());
    // The alphabet keeps a letter's best mark, so P is green though the first P of PAPER was
    // yellow; B was never typed and stays white.
    QCOMPARE(AlphabetColor(*form, QStringLiteral("P")), clGreen);
    QCOMPARE(AlphabetColor(*form, QStringLiteral("A")), clYellow);
    QCOMPARE(AlphabetColor(*form, QStringLiteral("E")), clYellow);
    QCOMPARE(AlphabetColor(*form, QStringLiteral("R")), clGray);
    QCOMPARE(AlphabetColor(*form, QStringLiteral("B")), clWhite);

    // Play moves to the next row.
    Type(*form, QStringLiteral("a"));
    // The next letter goes to row 1, and row 0 keeps its word.
    QCOMPARE(Panel(*form, 1, 0)->text(), QStringLiteral("A"));
    QCOMPARE(RowText(*form, 0), QStringLiteral("PAPER"));

    // A new game clears the board and the alphabet.
    StartGame(*form, QStringLiteral("apple"));
    QCOMPARE(RowText(*form, 0), QString());
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("-----"));
    QCOMPARE(AlphabetColor(*form, QStringLiteral("P")), clWhite);
    QVERIFY(clock->Held());
}

void TestGuessly::aFullRowRefusesMoreLetters()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("apple"));
    // Enter on a short row does nothing to the board.
    Type(*form, QStringLiteral("pap"));
    Enter(*form);
    // A short row is not judged.
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("-----"));
    // A sixth letter and keys that are no letters go nowhere.
    Type(*form, QStringLiteral("er7s-"));
    // e and r complete the row; s is refused as a sixth letter, and 7 and - are not letters, so
    // nothing reaches row 1.
    QCOMPARE(RowText(*form, 0), QStringLiteral("PAPER"));
    QCOMPARE(RowText(*form, 1), QString());
    Enter(*form);
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("YYGYX"));
}

void TestGuessly::rejectedWordStaysUntilTakenBack()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("apple"));
    auto *badWord = form->findChild<QLabel *>(QStringLiteral("BadWord"));
    Type(*form, QStringLiteral("xqzvk"));
    Enter(*form);
    // The refused row stays unmarked but keeps its letters, so they can be taken back.
    QVERIFY(badWord->isVisible());
    QCOMPARE(badWord->text(), QStringLiteral("Word not accepted"));
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("-----"));
    QCOMPARE(RowText(*form, 0), QStringLiteral("XQZVK"));
    // Timer2's timeout hides the notice.
    Tick(*form, "Timer2");
    QVERIFY(!badWord->isVisible());

    // Backspace takes back the fifth letter, then the row is typed anew.
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    // A letter taken back leaves a blank panel.
    QCOMPARE(Panel(*form, 0, 4)->text(), QStringLiteral(" "));
    // The on-screen backspace button takes back a letter just as the key does.
    QTest::mouseClick(form->findChild<TPanelButton *>(QStringLiteral("BackspaceBtn1")), Qt::LeftButton);
    QCOMPARE(Panel(*form, 0, 3)->text(), QStringLiteral(" "));
    // Three letters remain. Five presses clear them, and the extra presses on the empty row keep
    // play in row 0, where apple is then typed and solved.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form.get(), Qt::Key_Backspace);
    Type(*form, QStringLiteral("apple"));
    // The watcher records the texts of the message boxes shown while it exists, here the win's.
    TestSupport::MessageBoxWatcher boxes;
    QTest::mouseClick(form->findChild<TPanelButton *>(QStringLiteral("EnterBtn1")), Qt::LeftButton);
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("GGGGG"));
}

void TestGuessly::sixWrongGuessesLoseTheGame()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("crane"));
    const int before = StoredResults(*form);
    TestSupport::MessageBoxWatcher boxes;
    // Six guesses fill all six rows without finding crane.
    const QStringList guesses = {"apple", "mouse", "house", "stone", "light", "paper"};
    for (const QString &guess : guesses) {
        Type(*form, guess);
        Enter(*form);
    }
    QCOMPARE(boxes.texts, QStringList{QStringLiteral(":( You lose, the word is: CRANE")});
    // Against crane, both Ps are absent (X), and A, E and R are in the word but elsewhere (Y).
    QCOMPARE(RowMarks(*form, 5), QStringLiteral("XYXYY"));
    QCOMPARE(StoredResults(*form), before + 1);
    const QStringList stored = LastResult(*form);
    // A lost game stores N/A for both score and time; the ID is skipped because it differs between
    // runs.
    QCOMPARE(stored.mid(1), QStringList({"crane", "N/A", "N/A", "English"}));

    // The finished board stays as it is: no letter, Backspace or Enter changes it or stores more.
    Type(*form, QStringLiteral("a"));
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    Enter(*form);
    QCOMPARE(RowText(*form, 5), QStringLiteral("PAPER"));
    QCOMPARE(StoredResults(*form), before + 1);
    QCOMPARE(boxes.texts.size(), 1);

    // A new game accepts letters again.
    StartGame(*form, QStringLiteral("crane"));
    Type(*form, QStringLiteral("c"));
    QCOMPARE(Panel(*form, 0, 0)->text(), QStringLiteral("C"));
}

void TestGuessly::solvedGameIsRankedAndTheTitleBlinks()
{
    auto form = GuesslyForm();
    // With earlier results deleted, this game is the only one stored, so it is the fastest and the
    // test expects its ID to be 1.
    if (TableExists(*form->State().Db, QStringLiteral("QuintleHistory"))) {
        form->State().Db->Execute(QStringLiteral("Delete from QuintleHistory where ID >0;"));
        form->State().Db->Commit();
    }
    StartGame(*form, QStringLiteral("crane"));
    TestSupport::MessageBoxWatcher boxes;
    Type(*form, QStringLiteral("stone"));
    Enter(*form);
    Type(*form, QStringLiteral("crane"));
    Enter(*form);
    QCOMPARE(RowMarks(*form, 1), QStringLiteral("GGGGG"));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("WOW!. That's your very fastest time!")});
    const QStringList stored = LastResult(*form);
    QCOMPARE(stored.at(0), QStringLiteral("1"));
    // The score is the number of guesses, here 2, and the time is stored as hh:mm:ss.
    QCOMPARE(stored.at(2), QStringLiteral("2"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(stored.at(3)).hasMatch(),
             qPrintable(stored.at(3)));
    QVERIFY(!form->findChild<StopWatchClock *>(QStringLiteral("Clock1"))->Active());

    auto *title = form->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *blink = form->findChild<QTimer *>(QStringLiteral("Timer3"));
    QVERIFY(blink->isActive());
    // The title starts black. The first three Timer3 ticks turn it aqua, hot light and yellow, and
    // the fourth turns it black again and stops the timer.
    QCOMPARE(ColorOf(title->palette().color(QPalette::WindowText)), clBlack);
    for (TColor next : {clAqua, clHotLight, clYellow}) {
        Tick(*form, "Timer3");
        QCOMPARE(title->palette().color(QPalette::WindowText), Colors::ToQColor(next));
        QVERIFY(blink->isActive());
    }
    Tick(*form, "Timer3");
    QCOMPARE(ColorOf(title->palette().color(QPalette::WindowText)), clBlack);
    QVERIFY(!blink->isActive());
}

// The time stored for a solved game is the time its clock shows, not merely a time in the
// right form: the clock is put at a known time during the game.
void TestGuessly::storedTimeIsTheClocksTime()
{
    auto form = GuesslyForm();
    // Style 0 shows the clock.
    form->State().ClockStyle = 0;
    StartGame(*form, QStringLiteral("crane"));
    auto *clock = form->findChild<StopWatchClock *>(QStringLiteral("Clock1"));
    QVERIFY(clock->isVisible());
    TestSupport::MessageBoxWatcher boxes;
    Type(*form, QStringLiteral("stone"));
    Enter(*form);
    // The first accepted guess starts the clock.
    QVERIFY(!clock->Held());
    // One hour, two minutes and five seconds into the game.
    constexpr std::int32_t known = 3600 + 2 * 60 + 5;
    clock->SetElapsedSeconds(known);
    Type(*form, QStringLiteral("crane"));
    Enter(*form);
    QCOMPARE(RowMarks(*form, 1), QStringLiteral("GGGGG"));
    QCOMPARE(boxes.texts.size(), 1);

    QVERIFY(!clock->Active());
    const std::int64_t shown = ProgramFixture::ShownMs(clock);
    // The clock shows at least 3725 × 1000 = 3,725,000 ms, plus however long the last guess took.
    QVERIFY2(shown >= known * 1000, qPrintable(QString::number(shown)));
    const QString stored = LastResult(*form).at(3);
    // The stored text is exactly the shown time as TimeText writes it.
    QCOMPARE(stored, QuintleHistory::TimeText(shown));
    // The stored text compares in time order: never below the time the clock was put at.
    QVERIFY2(stored >= QStringLiteral("01:02:05"), qPrintable(stored));
}

void TestGuessly::hiddenClockStoresNoTime()
{
    auto form = GuesslyForm();
    // Style 2 hides the clock.
    form->State().ClockStyle = 2;
    StartGame(*form, QStringLiteral("crane"));
    auto *clock = form->findChild<StopWatchClock *>(QStringLiteral("Clock1"));
    QVERIFY(clock->isHidden());
    TestSupport::MessageBoxWatcher boxes;
    Type(*form, QStringLiteral("crane"));
    Enter(*form);
    // With the clock hidden, a win gives the plain message instead of the fastest-time one.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("That is correct")});
    const QStringList stored = LastResult(*form);
    // A one-guess win stores score 1 and time N/A.
    QCOMPARE(stored.mid(1), QStringList({"crane", "1", "N/A", "English"}));
    // An untimed result never counts as faster than a timed one.
    QuintleHistory history(*form->State().Db);
    QCOMPARE(history.FasterCount(QStringLiteral("00:00:00")), 0);
}

void TestGuessly::alphabetCellsTypeLetters()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("apple"));
    TVarnelGrid &grid = *UsedGrid(*form);
    // Each click on an alphabet cell types its letter into the current row.
    for (const char *letter : {"P", "A", "P", "E", "R"}) {
        const QPoint cell = CellOf(grid, QString::fromLatin1(letter));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(cell.x(), cell.y()).center());
    }
    // The blank cell after Z types nothing.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.CellRect(8, 2).center());
    // The right click on the blank cell after Z added nothing.
    QCOMPARE(RowText(*form, 0), QStringLiteral("PAPER"));
    Enter(*form);
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("YYGYX"));
    QCOMPARE(AlphabetColor(*form, QStringLiteral("P")), clGreen);
}

void TestGuessly::boardLettersLookUpTheirRow()
{
    auto form = GuesslyForm();
    StartGame(*form, QStringLiteral("apple"));
    ModalHook::BrowserStandIn browser;
    // Each opened URL is cut down to its last path segment, the word that was looked up.
    const auto lookedUp = [&browser] {
        QStringList words;
        for (const QUrl &url : browser.opened)
            words << url.toString().section(u'/', -1);
        return words;
    };
    QTest::mouseClick(Panel(*form, 0, 0), Qt::LeftButton);
    // A panel in an empty row looks nothing up.
    QVERIFY(browser.opened.isEmpty());
    Type(*form, QStringLiteral("pap"));
    // A click on any panel of the row, here its empty fifth panel, looks up the letters typed so
    // far, in lower case.
    QTest::mouseClick(Panel(*form, 0, 4), Qt::LeftButton);
    QCOMPARE(lookedUp(), QStringList{QStringLiteral("pap")});
    QCOMPARE(browser.opened.first().host(), QStringLiteral("www.dictionary.com"));
    Type(*form, QStringLiteral("er"));
    Enter(*form);
    // An accepted row is looked up whole; an empty row below it looks nothing up.
    QTest::mouseClick(Panel(*form, 0, 2), Qt::LeftButton);
    QTest::mouseClick(Panel(*form, 1, 2), Qt::LeftButton);
    // The click on row 0 adds paper; the click on the empty row 1 adds nothing.
    QCOMPARE(lookedUp(), QStringList({"pap", "paper"}));
    // Letters taken back leave no word behind.
    Type(*form, QStringLiteral("ab"));
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QTest::mouseClick(Panel(*form, 1, 0), Qt::LeftButton);
    // After two letters are taken back, row 1 is empty again, so the click opens nothing.
    QCOMPARE(browser.opened.size(), 2);
}

void TestGuessly::alphabetOfThirtyLetters()
{
    auto form = GuesslyForm();
    // The alphabet is replaced by 30 letters, four beyond Z.
    WordList &alphabet = form->State().AlphabetLetters;
    alphabet.Clear();
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜÅ"))
        alphabet.Add(QString(c));
    // A new game rebuilds the alphabet grid from the list.
    form->StartNewQuintleGame();
    TVarnelGrid &grid = *UsedGrid(*form);
    // 30 letters give 11 columns by 3 rows, 33 cells.
    QCOMPARE(grid.ColCount(), 11);
    QCOMPARE(grid.RowCount(), 3);
    // The last letter, index 29, lands in row 2, column 7, since 2 × 11 + 7 = 29.
    QCOMPARE(grid.Cells(7, 2), alphabet.At(29));
    for (int col = 8; col <= 10; ++col) {
        QCOMPARE(grid.Cells(col, 2), QStringLiteral(" "));
        grid.PrepareCell(col, 2, {});
        QCOMPARE(grid.FormatOptions().BackColor, clWhite);
    }
    // The grid ends where its last row ends: nothing cut off, no strip of an empty row.
    const QRect last = grid.CellRect(10, 2);
    // The viewport ends exactly at the bottom of the last row.
    QCOMPARE(grid.viewport()->height(), last.top() + last.height());
}

void TestGuessly::germanNounTypedInCapitals()
{
    auto form = GuesslyForm();
    TestSupport::MessageBoxWatcher boxes;
    form->menuBar()->findChild<QAction *>(QStringLiteral("German"))->trigger();
    // The menu hands the switch on once it has closed.
    QCoreApplication::processEvents();
    QVERIFY(form->IsGermanLanguage());
    // The language switch raised no message box.
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    // The German word list brings 35 letters (loan words add accents): four rows of nine.
    const int letters = form->State().AlphabetLetters.Count();
    QVERIFY(letters > 30);
    TVarnelGrid &grid = *UsedGrid(*form);
    // The grid has more cells than letters, so at least one cell stays blank.
    QCOMPARE(grid.ColCount() * grid.RowCount() > letters, true);
    // The row count follows UsedGridShape for the German letter count.
    QCOMPARE(grid.RowCount(), UsedGridShape(letters).rows);
    QVERIFY(grid.RowCount() >= 4);
    const QRect last = grid.CellRect(0, grid.RowCount() - 1);
    QCOMPARE(grid.viewport()->height(), last.top() + last.height());
    // ß from the German list is on the alphabet.
    QVERIFY(CellOf(grid, QStringLiteral("ß")).x() >= 0);
    // The notice of a refused word sits below the alphabet, whatever its height.
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("BadWord"))->y() >= grid.geometry().bottom());
    // The language switch started a German game with a word from the German table.
    QVERIFY(form->State().HiddenWord.size() >= 5);
    // A known noun replaces the drawn word.
    form->State().HiddenWord = QStringLiteral("Apfel");
    // The nouns are known only with their capital; the board has only capitals.
    const THunspell &speller = *form->State().SpellChecker;
    QVERIFY(!speller.Spell(QStringLiteral("apfel")) && speller.Spell(QStringLiteral("Apfel")));
    // The plural: the umlaut is another letter than the hidden word's A.
    Type(*form, QStringLiteral("ÄPFEL"));
    Enter(*form);
    // Ä is a different letter from the hidden word's A, so the first place is grey while PFEL
    // matches.
    QCOMPARE(RowMarks(*form, 0), QStringLiteral("XGGGG"));
    QCOMPARE(AlphabetColor(*form, QStringLiteral("Ä")), clGray);
    Type(*form, QStringLiteral("APFEL"));
    Enter(*form);
    QCOMPARE(RowMarks(*form, 1), QStringLiteral("GGGGG"));
    QCOMPARE(AlphabetColor(*form, QStringLiteral("A")), clGreen);
    QCOMPARE(boxes.texts.size(), 1);
    // The game is stored as the hidden word with its capital, with score 2 for two guesses.
    QCOMPARE(LastResult(*form).mid(1, 2), QStringList({"Apfel", "2"}));
    QCOMPARE(LastResult(*form).at(4), QStringLiteral("Deutsch"));
}

QTEST_MAIN(TestGuessly)
#include "tst_guessly.moc"
