// Playing Lettrix on the main window with the English dictionary (and the German one for its
// second test pass): typing on the keyboard and on the drawn keys, the message line and its
// timer, the found-words grid, the grade, and the found words and score that outlast a restart.

#include "ProgramFixture.h"
#include "TestSupport.h"

#include "app/SpellForm.h"
#include "app/WordKey.h"
#include "controls/ALProgressBar.h"
#include "controls/VarnelGrid.h"
#include "game/LettrixScore.h"
#include "game/StoredSettings.h"
#include "platform/CodePoints.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

namespace {

std::unique_ptr<TSpellForm> ShowForm()
{
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    return form;
}

QLabel *Label(TSpellForm &form, const char *name)
{
    return form.findChild<QLabel *>(QString::fromLatin1(name));
}

void Type(TSpellForm &form, const QString &text)
{
    QTest::keyClicks(&form, text);
}

void Enter(TSpellForm &form)
{
    QTest::keyClick(&form, Qt::Key_Return);
}

// A word of the answer list that is no Heptagram, and one that is.
QString PlainAnswer(const TSpellForm &form)
{
    for (const QString &word : const_cast<TSpellForm &>(form).State().AnswerWords)
        if (!HasSevenLetters(word))
            return word;
    return {};
}

QString HeptagramAnswer(TSpellForm &form)
{
    for (const QString &word : form.State().AnswerWords)
        if (HasSevenLetters(word) && !form.State().FoundWords.Contains(word))
            return word;
    return {};
}

// The timer of the message line.
QTimer *MessageTimer(TSpellForm &form)
{
    return form.findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
}

// Holds back a timer's ticks while it lives: the timer stays active and its time runs down,
// but no tick ends its work, however long the machine keeps the test waiting.
class TickHold : public QObject {
public:
    explicit TickHold(QTimer &timer) : timer_(timer) { timer_.installEventFilter(this); }
    ~TickHold() override { timer_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == &timer_ && event->type() == QEvent::Timer;
    }

private:
    QTimer &timer_;
};

} // namespace

class TestLettrixPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keyLayoutAtDesignedHeight();
    void keyHitsIncludeTheEdges();
    void overlappingKeysLowerWins();
    void resizeMovesEveryKey();
    void typingShowsCapitalFirstLetter();
    void backspaceRemovesWholeLetter();
    void refusalsOnTheMessageLine();
    void tickKeepsAWordBegunAfterTheMessage_data();
    void tickKeepsAWordBegunAfterTheMessage();
    void secondMessageKeepsThePendingTick();
    void heptagramIsAnnounced();
    void foundWordsInColumns();
    void emptyAnswerListStoresNothing();
    void playQuitAndPlayOn();
    void longLetterSetStartsANewSet();
    void germanWordOfTheSecondPassOutlastsARestart();
};

void TestLettrixPlay::initTestCase()
{
    TestSupport::FreshDataHome();
    auto form = ShowForm();
    QVERIFY(form->State().AnswerWords.Count() > 0);
    form->FormDestroy();
}

void TestLettrixPlay::keyLayoutAtDesignedHeight()
{
    TSpellForm form;
    QCOMPARE(form.height(), 725);
    QCOMPARE(form.Key(1)->pos(), QPoint(130, 450));
    QCOMPARE(form.Key(3)->pos(), QPoint(215, 450));
    QCOMPARE(form.Key(1)->size(), QSize(58, 58));
    QCOMPARE(form.Key(1)->KeyColor, qRgba(255, 255, 0, 255));
    QCOMPARE(form.Key(2)->KeyColor, qRgba(255, 255, 255, 255));
}

void TestLettrixPlay::keyHitsIncludeTheEdges()
{
    auto form = ShowForm();
    auto *panel = form->findChild<QWidget *>(QStringLiteral("LettrixPanel"));
    QLabel *word = Label(*form, "NewWord");
    TWordKey *centre = form->Key(1);
    const QPoint corner(centre->x() + centre->width(), centre->y() + centre->height() - panel->y());

    word->setText(QString());
    QTest::mousePress(panel, Qt::RightButton, {}, corner);
    QCOMPARE(centre->pos(), QPoint(130 + 4, form->height() - 275 + 4)); // pressed in
    QTest::mouseRelease(panel, Qt::RightButton, {}, corner);
    QCOMPARE(centre->pos(), QPoint(130, form->height() - 275));
    QCOMPARE(word->text(), CodePoints::Upper(form->Letters().left(1)));

    // One pixel beyond the edge, and a click beside every key, type nothing.
    word->setText(QString());
    QTest::mouseClick(panel, Qt::LeftButton, {}, corner + QPoint(1, 1));
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 200));
    QCOMPARE(word->text(), QString());
    form->FormDestroy();
}

void TestLettrixPlay::overlappingKeysLowerWins()
{
    auto form = ShowForm();
    auto *panel = form->findChild<QWidget *>(QStringLiteral("LettrixPanel"));
    QLabel *word = Label(*form, "NewWord");
    // As in the middle of a shuffle frame: key 5 lies half over key 4.
    TWordKey *four = form->Key(4), *five = form->Key(5);
    five->MoveTo(four->x() + 20, four->y());
    word->setText(QString());
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(four->x() + 30, four->y() + 10 - panel->y()));
    QCOMPARE(word->text(), CodePoints::Upper(four->Letter));
    form->FormDestroy();
}

void TestLettrixPlay::resizeMovesEveryKey()
{
    auto form = ShowForm();
    std::array<QPoint, 7> before;
    for (int i = 1; i <= 7; ++i)
        before[std::size_t(i - 1)] = form->Key(i)->pos();
    form->resize(form->width(), form->height() + 40);
    QTRY_COMPARE(form->Key(1)->pos(), before[0] + QPoint(0, 40));
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(form->Key(i)->pos(), before[std::size_t(i - 1)] + QPoint(0, 40));
    form->resize(form->width(), form->height() - 40);
    QTRY_COMPARE(form->Key(1)->pos(), before[0]);
    form->FormDestroy();
}

void TestLettrixPlay::typingShowsCapitalFirstLetter()
{
    auto form = ShowForm();
    QLabel *word = Label(*form, "NewWord");
    Type(*form, QStringLiteral("tUNe"));
    QCOMPARE(word->text(), QStringLiteral("Tune"));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QCOMPARE(word->text(), QString());
    form->FormDestroy();
}

void TestLettrixPlay::backspaceRemovesWholeLetter()
{
    auto form = ShowForm();
    QLabel *word = Label(*form, "NewWord");
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QCOMPARE(word->text(), QString());
    form->FormUTF8KeyPress(QStringLiteral("b"));
    form->FormUTF8KeyPress(QStringLiteral("l"));
    form->FormUTF8KeyPress(QStringLiteral("å"));
    QCOMPARE(word->text(), QStringLiteral("Blå"));
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QCOMPARE(word->text(), QStringLiteral("Bl"));
    // The Delete button does the same.
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("DeleteBtn")), Qt::LeftButton);
    QCOMPARE(word->text(), QStringLiteral("B"));
    form->FormDestroy();
}

void TestLettrixPlay::refusalsOnTheMessageLine()
{
    auto form = ShowForm();
    QLabel *msg = Label(*form, "Msg");
    const QString centre = form->Letters().left(1);
    const QString other = form->Letters().mid(1, 1);
    struct Case {
        QString typed;
        QString message;
    };
    const QList<Case> cases = {
        {centre + other, QStringLiteral("At least 4 letters needed in every word")},
        {other + other + other + other, u'"' + centre + QStringLiteral("\" must be in your word")},
        {centre + QStringLiteral("9") + other + other, QStringLiteral("Illegal letters in word")},
        {centre + centre + centre + centre, QStringLiteral("Word not accepted")},
    };
    for (const Case &c : cases) {
        form->Timer1Timer();
        Type(*form, c.typed);
        Enter(*form);
        QCOMPARE(msg->text(), c.message);
        QVERIFY(msg->isVisibleTo(form.get()));
        QCOMPARE(msg->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!msg->font().bold());
        QCOMPARE(Label(*form, "NewWord")->text(), QString());
    }
    // A banned word gets the bold warning.
    form->Timer1Timer();
    form->State().BannedWords.Add(centre + centre + centre + other);
    Type(*form, centre + centre + centre + other);
    Enter(*form);
    QCOMPARE(msg->text(), QStringLiteral("Warning - We're sorry if Quillmoor contains any improper slang words."));
    QVERIFY(msg->font().bold());
    // Typing hides the message line.
    Type(*form, centre);
    QVERIFY(!msg->isVisibleTo(form.get()));
    form->FormDestroy();
}

void TestLettrixPlay::tickKeepsAWordBegunAfterTheMessage_data()
{
    // Steps: "refuse" a word too short, find a "heptagram", "type" or "click" the drawn keys
    // with these numbers, take a letter "back", "put" a word on the line without typing it,
    // "tick" the message timer. The word left after one more tick, as key numbers.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("word");
    QTest::newRow("letters typed after a refusal")
        << QStringList{"refuse", "type 23"} << QStringLiteral("23");
    QTest::newRow("letters clicked after a refusal")
        << QStringList{"refuse", "click 4", "click 1"} << QStringLiteral("41");
    QTest::newRow("letters typed, one taken back")
        << QStringList{"refuse", "type 234", "back"} << QStringLiteral("23");
    QTest::newRow("typed while a second refusal shows")
        << QStringList{"refuse", "refuse", "type 5"} << QStringLiteral("5");
    QTest::newRow("typed after a tick that cleared nothing")
        << QStringList{"refuse", "type 23", "tick", "refuse", "type 6"} << QStringLiteral("6");
    QTest::newRow("nothing typed since the message")
        << QStringList{"refuse", "put 23"} << QString();
    QTest::newRow("typed before the message only")
        << QStringList{"refuse", "type 23", "refuse", "put 23"} << QString();
    QTest::newRow("typed while a Heptagram is announced")
        << QStringList{"heptagram", "type 23", "tick"} << QStringLiteral("23");
    QTest::newRow("typed while a Heptagram's worth shows")
        << QStringList{"heptagram", "tick", "type 32"} << QStringLiteral("32");
}

// The message timer's tick hides the message and clears the word only when nothing was typed
// since the message showed: a quick player who begins the next word while a refusal or a
// Heptagram is shown keeps the letters. The ticks are the handler called, never the clock.
void TestLettrixPlay::tickKeepsAWordBegunAfterTheMessage()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, word);
    auto form = ShowForm();
    QTimer *timer = MessageTimer(*form);
    QVERIFY(timer);
    const TickHold hold(*timer);
    const QStringList foundBefore = form->State().FoundWords.Items();
    auto *panel = form->findChild<QWidget *>(QStringLiteral("LettrixPanel"));
    QLabel *msg = Label(*form, "Msg");
    QLabel *newWord = Label(*form, "NewWord");
    // The word the keys with these numbers spell, shown as typed: a capital, then lower case.
    const auto spelled = [&](const QString &keys) {
        QString text;
        for (const QChar k : keys)
            text += form->Key(k.digitValue())->Letter;
        return text.isEmpty() ? text : CodePoints::Upper(text.left(1)) + CodePoints::Lower(text.mid(1));
    };
    const QString centre = form->Letters().left(1);
    const QString other = form->Letters().mid(1, 1);

    for (const QString &step : steps) {
        const QString keys = step.section(u' ', 1);
        if (step == QLatin1String("refuse")) {
            QTest::keyClick(form.get(), Qt::Key_Escape);
            Type(*form, centre + other);
            Enter(*form);
            QCOMPARE(msg->text(), QStringLiteral("At least 4 letters needed in every word"));
        } else if (step == QLatin1String("heptagram")) {
            const QString heptagram = HeptagramAnswer(*form);
            QVERIFY2(!heptagram.isEmpty(), qPrintable(form->Letters()));
            Type(*form, CodePoints::Lower(heptagram));
            Enter(*form);
            QCOMPARE(msg->text(), QStringLiteral("Heptagram !!"));
        } else if (step.startsWith(QLatin1String("type "))) {
            for (const QChar k : keys)
                Type(*form, form->Key(k.digitValue())->Letter);
        } else if (step.startsWith(QLatin1String("click "))) {
            for (const QChar k : keys) {
                const TWordKey *key = form->Key(k.digitValue());
                QTest::mouseClick(panel, Qt::LeftButton, {}, key->geometry().center() - QPoint(0, panel->y()));
            }
        } else if (step == QLatin1String("back")) {
            QTest::keyClick(form.get(), Qt::Key_Backspace);
        } else if (step.startsWith(QLatin1String("put "))) {
            newWord->setText(spelled(keys));
        } else if (step == QLatin1String("tick")) {
            form->Timer1Timer();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QVERIFY(timer->isActive());
    form->Timer1Timer();
    QCOMPARE(newWord->text(), spelled(word));
    QVERIFY(!msg->isVisibleTo(form.get()));
    QVERIFY(!timer->isActive());

    // The letter set goes on as it was for the cases after this one.
    form->State().FoundWords.Assign(foundBefore);
    form->FormDestroy();
}

void TestLettrixPlay::secondMessageKeepsThePendingTick()
{
    auto form = ShowForm();
    QLabel *msg = Label(*form, "Msg");
    QTimer *timer = MessageTimer(*form);
    QVERIFY(timer);
    form->Timer1Timer(); // no message pending
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    // The tick an hour away instead of three seconds: however slowly the machine runs the
    // steps below, the pending tick neither comes nor comes round again while they run.
    timer->setInterval(3'600'000);

    const QString centre = form->Letters().left(1);
    const QString other = form->Letters().mid(1, 1);
    Type(*form, centre + other);
    Enter(*form);
    QCOMPARE(msg->text(), QStringLiteral("At least 4 letters needed in every word"));
    QVERIFY(timer->isActive());

    // The next refusal typed, then at least a second of the first message's time gone by.
    Type(*form, other + other + other + other);
    QTRY_VERIFY_WITH_TIMEOUT(timer->remainingTime() < timer->interval() - 1000, 60000);
    QVERIFY(timer->isActive());
    const int left = timer->remainingTime();

    // Nothing but the second message happens between the two readings: a timer started
    // again would have its full time once more; the pending tick only comes nearer.
    Enter(*form);
    QCOMPARE(msg->text(), u'"' + centre + QStringLiteral("\" must be in your word"));
    QVERIFY(msg->isVisibleTo(form.get()));
    QVERIFY(timer->isActive());
    const int after = timer->remainingTime();
    QVERIFY2(after <= left, qPrintable(QStringLiteral("%1 ms left before the second message, %2 ms after")
                                           .arg(left)
                                           .arg(after)));
    form->FormDestroy();
}

void TestLettrixPlay::heptagramIsAnnounced()
{
    auto form = ShowForm();
    const QString heptagram = HeptagramAnswer(*form);
    QVERIFY2(!heptagram.isEmpty(), qPrintable(form->Letters()));
    QLabel *msg = Label(*form, "Msg");
    Type(*form, CodePoints::Lower(heptagram));
    Enter(*form);
    QVERIFY(form->State().FoundWords.Items().contains(heptagram)); // in capitals
    QCOMPARE(msg->text(), QStringLiteral("Heptagram !!"));
    QVERIFY(msg->font().bold());
    QVERIFY(msg->isVisibleTo(form.get()));
    form->Timer1Timer();
    QCOMPARE(msg->text(), QStringLiteral("Worth %1 points").arg(LettrixScore::ScoreOf(heptagram)));
    QVERIFY(!msg->font().bold());
    QVERIFY(msg->isVisibleTo(form.get()));
    form->Timer1Timer();
    QVERIFY(!msg->isVisibleTo(form.get()));
    // The next refusal is plain red.
    Type(*form, QStringLiteral("ab"));
    Enter(*form);
    QVERIFY(!msg->font().bold());
    form->FormDestroy();
}

void TestLettrixPlay::foundWordsInColumns()
{
    auto form = ShowForm();
    auto *grid = form->findChild<TVarnelGrid *>(QStringLiteral("Grid"));
    QVERIFY(grid);
    const int rows = grid->height() / grid->DefaultRowHeight();
    QVERIFY(rows > 1);
    WordList &found = form->State().FoundWords;
    found.Clear();
    QStringList words;
    for (int k = 0; k < rows + 2; ++k)
        words << QStringLiteral("w%1").arg(k, 3, 10, QChar(u'0'));
    for (const QString &w : words)
        found.Add(w);
    form->FillGrid();
    QCOMPARE(grid->RowCount(), rows);
    QCOMPARE(grid->ColCount(), 2);
    for (int k = 0; k < words.size(); ++k)
        QCOMPARE(grid->Cells(k / rows, k % rows), words.at(k));
    QCOMPARE(Label(*form, "WordCountLabel")->text(), QStringLiteral("%1 words").arg(words.size()));

    // Exactly one column full: a second, empty column follows.
    found.Clear();
    for (int k = 0; k < rows; ++k)
        found.Add(words.at(k));
    form->FillGrid();
    QCOMPARE(grid->ColCount(), 2);
    QCOMPARE(grid->Cells(1, 0), QString());
    found.Clear();
    form->FillGrid();
    QCOMPARE(grid->ColCount(), 1);
    QCOMPARE(Label(*form, "WordCountLabel")->text(), QStringLiteral("0 words"));
    form->FormDestroy();
}

void TestLettrixPlay::emptyAnswerListStoresNothing()
{
    auto form = ShowForm();
    ProgramState &state = form->State();
    state.Db->Execute(QStringLiteral("DROP TABLE IF EXISTS History"));
    state.Db->Commit();
    // A grade from a letter set with words found...
    state.FoundWords.Add(PlainAnswer(*form));
    form->ShowGrade();
    QVERIFY(form->ScoreRatioValue() > 0.0);
    // ... then the current set has no answers: its score is unknown and nothing is stored.
    state.AnswerWords.Clear();
    form->SaveScore();
    QVERIFY(!TableExists(*state.Db, QStringLiteral("History")));
    state.FoundWords.Clear();
    form->FormDestroy();
}

void TestLettrixPlay::playQuitAndPlayOn()
{
    QString word;
    QString letters;
    {
        auto form = ShowForm();
        form->State().FoundWords.Clear();
        form->StartNewGame();
        letters = form->Letters();
        word = PlainAnswer(*form);
        QVERIFY(!word.isEmpty());
        auto *grid = form->findChild<TVarnelGrid *>(QStringLiteral("Grid"));
        auto *bar = form->findChild<TALProgressBar *>(QStringLiteral("PBar"));
        auto *rankGrid = form->findChild<TVarnelGrid *>(QStringLiteral("RankGrid"));
        const QString gradeBefore = Label(*form, "Grade")->text();
        QCOMPARE(gradeBefore, QStringLiteral("Nursery School - 0"));
        QCOMPARE(rankGrid->Cells(0, 0), QStringLiteral("  0 Nursery School"));
        QVERIFY(rankGrid->Cells(0, 6).endsWith(QStringLiteral("Master's in English")));

        Type(*form, word);
        QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("EnterBtn")), Qt::LeftButton);
        QCOMPARE(grid->Cells(0, 0), word);
        QCOMPARE(Label(*form, "WordCountLabel")->text(), QStringLiteral("1 words"));
        const int score = LettrixScore::ScoreOf(word);
        QCOMPARE(Label(*form, "Grade")->text(), QStringLiteral("Nursery School - %1").arg(score));
        QCOMPARE(bar->Position(), score);
        QVERIFY(!Label(*form, "Msg")->isVisibleTo(form.get()));

        // The same word again is refused.
        Type(*form, word);
        Enter(*form);
        QCOMPARE(Label(*form, "Msg")->text(), QStringLiteral("Word already found"));
        form->FormDestroy();
    }
    auto form = ShowForm();
    QCOMPARE(form->Letters(), letters);
    QVERIFY(form->State().FoundWords.Contains(word));
    auto *grid = form->findChild<TVarnelGrid *>(QStringLiteral("Grid"));
    QCOMPARE(grid->Cells(0, 0), word);
    QCOMPARE(Label(*form, "Grade")->text(), QStringLiteral("Nursery School - %1").arg(LettrixScore::ScoreOf(word)));
    Type(*form, word);
    Enter(*form);
    QCOMPARE(Label(*form, "Msg")->text(), QStringLiteral("Word already found"));
    form->FormDestroy();
}

void TestLettrixPlay::longLetterSetStartsANewSet()
{
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/");
    QFile file(folder + QStringLiteral("Options.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Options]\nLetters=tunogrwx\n[Game]\n1=grunt\n");
    file.close();
    TestSupport::MessageBoxWatcher boxes;
    auto form = ShowForm();
    // The player is told that the letters cannot be played and a new set starts.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("\"tunogrwx\"")), qPrintable(boxes.texts.first()));
    QCOMPARE(CodePoints::Length(form->Letters()), 7);
    QVERIFY(form->State().FoundWords.IsEmpty());
    QVERIFY(form->State().AnswerWords.Count() >= 25);
    QStringList shown;
    for (int i = 1; i <= 7; ++i)
        shown << form->Key(i)->Letter;
    QCOMPARE(form->Key(1)->Letter, CodePoints::At(form->Letters(), 0));
    shown.sort();
    QStringList letters = CodePoints::Split(form->Letters());
    letters.sort();
    QCOMPARE(shown, letters);
    form->FormDestroy();
}

// German words are tested as typed, then with the case of the first letter toggled. A noun
// typed in lower case is accepted only by that second test, in its capitalised form; it is in
// the settings file at once and still found after a restart, with its letter set that holds
// the noun's capital.
void TestLettrixPlay::germanWordOfTheSecondPassOutlastsARestart()
{
    using namespace ProgramFixture;
    const QString letters = QStringLiteral("uTrmeid");
    const QString settingsFile = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                                 QStringLiteral("/Quillmoor/Options.ini");
    {
        Program p;
        TestSupport::MessageBoxWatcher boxes;
        p.form->menuBar()->findChild<QAction *>(QStringLiteral("German"))->trigger();
        // The menu hands the switch on once it has closed.
        QCoreApplication::processEvents();
        QVERIFY(p.form->IsGermanLanguage());
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));

        ModalHook::WhenModal([&letters](QWidget *modal) {
            auto *window = qobject_cast<TQMForm *>(modal);
            QVERIFY(window);
            QTest::keyClicks(window->LetterEdit, letters);
            QTest::keyClick(window->LetterEdit, Qt::Key_Return);
        });
        ClickMenu(p, "Options");
        QCOMPARE(p.form->Letters(), letters);
        QVERIFY(p.State().FoundWords.IsEmpty());

        // Debian's German dictionary knows the word only capitalised.
        const THunspell &speller = *p.State().SpellChecker;
        QVERIFY(!speller.Spell(QStringLiteral("turm")));
        QVERIFY(speller.Spell(QStringLiteral("Turm")));

        Type(*p.form, QStringLiteral("turm"));
        Enter(*p.form);
        QCOMPARE(p.State().FoundWords.Items(), QStringList{QStringLiteral("Turm")});
        QVERIFY(!Label(*p.form, "Msg")->isVisibleTo(p.form.get()));
        QCOMPARE(p.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0), QStringLiteral("Turm"));

        // Already in the settings file, before any exit.
        StoredSettings stored;
        stored.Read(tMyINIFile(settingsFile));
        QCOMPARE(stored.Language, 4);
        QCOMPARE(stored.Letters, letters);
        QCOMPARE(stored.FoundWords.Items(), QStringList{QStringLiteral("Turm")});
        p.form->FormDestroy();
    }

    Program p;
    QVERIFY(p.form->IsGermanLanguage());
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().FoundWords.Items(), QStringList{QStringLiteral("Turm")});
    QCOMPARE(p.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0), QStringLiteral("Turm"));
    const int score = LettrixScore::ScoreOf(QStringLiteral("Turm"));
    QVERIFY(Label(*p.form, "Grade")->text().endsWith(QStringLiteral(" - %1").arg(score)));
    // Typed again it is not found a second time.
    Type(*p.form, QStringLiteral("turm"));
    Enter(*p.form);
    QCOMPARE(p.State().FoundWords.Count(), 1);
    p.form->FormDestroy();
}

QTEST_MAIN(TestLettrixPlay)
#include "tst_lettrixplay.moc"
