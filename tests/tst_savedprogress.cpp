// Nothing the player earns is lost: the score of every letter set the player leaves reaches
// the history, found words are in the settings file as soon as they are found, and a Guessly
// result is stored before it is announced.

#include "SavedProgressFixture.h"

#include "controls/ALProgressBar.h"
#include "game/qmconst.h"

using namespace SavedProgressFixture;

class TestSavedProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void scoreOfTheSetLeftIsStored_data();
    void scoreOfTheSetLeftIsStored();
    void foundWordsAreInTheSettingsFileAtOnce();
    void totalsAreTheSameAfterARestart();
    void guesslyResultIsStoredBeforeItIsAnnounced_data();
    void guesslyResultIsStoredBeforeItIsAnnounced();
};

void TestSavedProgress::initTestCase()
{
    ImportEnglish();
}

void TestSavedProgress::init()
{
    StartAsAnnOnANewSet();
}

void TestSavedProgress::scoreOfTheSetLeftIsStored_data()
{
    QTest::addColumn<LeavingPath>("path");
    QTest::addColumn<int>("tab");
    // A Guessly New Game leaves no letter set: it is not a way out of one.
    QTest::newRow("New Game on the Lettrix tab") << LeavingPath::NewGame << 0;
    QTest::newRow("language on the Lettrix tab") << LeavingPath::Language << 0;
    QTest::newRow("language on the Guessly tab") << LeavingPath::Language << 1;
    QTest::newRow("player on the Lettrix tab") << LeavingPath::Player << 0;
    QTest::newRow("player on the Guessly tab") << LeavingPath::Player << 1;
    QTest::newRow("letters on the Lettrix tab") << LeavingPath::Letters << 0;
    QTest::newRow("letters on the Guessly tab") << LeavingPath::Letters << 1;
}

void TestSavedProgress::scoreOfTheSetLeftIsStored()
{
    QFETCH(LeavingPath, path);
    QFETCH(int, tab);
    Program p;
    const QString expected = PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    QVERIFY(letters != QStringLiteral("tunogrw"));
    ClickTab(p, tab);
    QCOMPARE(StoredScore(p.State(), letters, QStringLiteral("Ann")), QString()); // nothing stored yet

    LeaveTheSet(p, path);
    CheckTheMoveWasMade(p, path);

    QVERIFY(p.State().FoundWords.IsEmpty());
    // The set left is stored for the player who played it, in the language it was played in.
    QCOMPARE(StoredScore(p.State(), letters, QStringLiteral("Ann")), expected);
    QCOMPARE(p.State().Db->Scalar(QStringLiteral("Select Lang from History where Letters=?"), {letters}).toString(),
             QStringLiteral("English"));
    QCOMPARE(Rows(*p.State().Db, QStringLiteral("History")), 1);
}

void TestSavedProgress::foundWordsAreInTheSettingsFileAtOnce()
{
    // What a kill right after an accepted word leaves: the file as it is on disk, with no
    // shutdown of the window.
    QStringList found;
    QString letters;
    {
        Program p;
        PlayOneWord(p);
        PlayOneWord(p);
        found = p.State().FoundWords.Items();
        letters = p.form->Letters();
        const StoredSettings onDisk = SettingsOnDisk(p.State());
        QCOMPARE(onDisk.FoundWords.Items(), found);
        QCOMPARE(onDisk.Letters, letters);

        // A new letter set is on disk at once too, with its empty list.
        Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
        const StoredSettings afterNewGame = SettingsOnDisk(p.State());
        QCOMPARE(afterNewGame.Letters, p.form->Letters());
        QVERIFY(afterNewGame.FoundWords.IsEmpty());
        PlayOneWord(p);
        found = p.State().FoundWords.Items();
        letters = p.form->Letters();
        // No FormDestroy: the program is gone as if killed.
    }
    Program next;
    QCOMPARE(next.form->Letters(), letters);
    QCOMPARE(next.State().FoundWords.Items(), found);
    QCOMPARE(next.Find<TVarnelGrid>(QStringLiteral("Grid"))->Cells(0, 0), found.first());
}

namespace {

// What the player sees of a letter set's total: the hint on the progress bar (the total and
// the answer count), the bar's end, the rank list, the count in the Answers window and the
// share of the total the found words hold.
struct Totals {
    QString hint;
    int barEnd = 0;
    QStringList ranks;
    QString answerCount;
    double ratio = 0.0;
};

Totals TotalsShown(Program &p)
{
    Totals totals;
    const TALProgressBar *bar = p.Find<TALProgressBar>(QStringLiteral("PBar"));
    totals.hint = bar->toolTip();
    totals.barEnd = bar->Max();
    const TVarnelGrid *ranks = p.Find<TVarnelGrid>(QStringLiteral("RankGrid"));
    for (int row = 0; row < ranks->RowCount(); ++row)
        totals.ranks << ranks->Cells(0, row);
    ModalHook::WhenModal([&totals](QWidget *modal) {
        auto *window = qobject_cast<TAnswerForm *>(modal);
        QVERIFY(window);
        totals.answerCount = window->TotalWds->text();
        window->EnterBtnClick();
    });
    Click(p.Find<TPanelButton>(QStringLiteral("AnswerBtn")));
    totals.ratio = p.form->ScoreRatioValue();
    return totals;
}

} // namespace

void TestSavedProgress::totalsAreTheSameAfterARestart()
{
    // "dean" is a word of the letters the speller takes, too short for the answer list:
    // finding it adds it to the answers, and the game resumed after a restart has it there too.
    const QString letters = QStringLiteral("aedigns");
    const QString dean = QStringLiteral("dean");
    Totals before;
    QString stored;
    {
        Program p;
        AnswerOptions([&letters](TQMForm *window) {
            window->LetterEdit->clear();
            QTest::keyClicks(window->LetterEdit, letters);
        });
        ClickMenu(p, "Options");
        QCOMPARE(p.form->Letters(), letters);
        QVERIFY(!p.State().AnswerWords.Contains(dean));
        const int listed = p.State().AnswerWords.Count();
        const int total = LettrixScore::SumScores(p.State().AnswerWords);
        PlayToAStoredScore(p);
        QTest::keyClicks(p.form.get(), dean);
        QTest::keyClick(p.form.get(), Qt::Key_Return);
        QVERIFY(p.State().FoundWords.Contains(dean));
        QCOMPARE(p.State().AnswerWords.Count(), listed + 1);
        before = TotalsShown(p);
        const MessageTexts &texts = p.State().Messages;
        QCOMPARE(before.hint, QStringLiteral("%1:  %2\n%3:  %4")
                                  .arg(texts[qm_maxscore])
                                  .arg(LettrixScore::GradeOf(0, total + LettrixScore::ScoreOf(dean)).BarMax)
                                  .arg(texts[qm_maxwords])
                                  .arg(listed + 1));
        QCOMPARE(before.answerCount, QStringLiteral("%1 words").arg(listed + 1));
        p.form->SaveScore();
        stored = StoredScore(p.State(), letters);
        QVERIFY(!stored.isEmpty());
        p.Quit();
    }
    Program p;
    QCOMPARE(p.form->Letters(), letters);
    QVERIFY(p.State().FoundWords.Contains(dean));
    const Totals after = TotalsShown(p);
    QCOMPARE(after.hint, before.hint);
    QCOMPARE(after.barEnd, before.barEnd);
    QCOMPARE(after.ranks, before.ranks);
    QCOMPARE(after.answerCount, before.answerCount);
    QCOMPARE(after.ratio, before.ratio);
    // Stored again, the score is the one stored before the restart (the history keeps the
    // best: a share of a smaller total would replace it).
    p.form->SaveScore();
    QCOMPARE(StoredScore(p.State(), letters), stored);
    // With every answer found the score is the total.
    while (!UnfoundAnswer(p.State()).isEmpty() && !QTest::currentTestFailed())
        PlayOneWord(p);
    QCOMPARE(LettrixScore::SumScores(p.State().FoundWords), LettrixScore::SumScores(p.State().AnswerWords));
    QVERIFY(p.State().AnswerWords.Contains(dean));
}

void TestSavedProgress::guesslyResultIsStoredBeforeItIsAnnounced_data()
{
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QString>("score");
    QTest::newRow("won") << QStringList{QStringLiteral("stone"), QStringLiteral("crane")} << QStringLiteral("2");
    QTest::newRow("lost") << QStringList{QStringLiteral("apple"), QStringLiteral("mouse"), QStringLiteral("house"),
                                         QStringLiteral("stone"), QStringLiteral("light"), QStringLiteral("paper")}
                          << QStringLiteral("N/A");
}

void TestSavedProgress::guesslyResultIsStoredBeforeItIsAnnounced()
{
    QFETCH(QStringList, guesses);
    QFETCH(QString, score);
    Program p;
    ClickTab(p, 1);
    p.State().HiddenWord = QStringLiteral("crane");
    Database &db = *p.State().Db;

    // What is stored while the player reads the message, before the box is closed.
    QString storedScore = QStringLiteral("nothing");
    bool announced = false;
    ModalHook::WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        announced = true;
        storedScore = Rows(db, QStringLiteral("QuintleHistory")) == 1
                          ? db.Scalar(QStringLiteral("Select Score from QuintleHistory")).toString()
                          : QStringLiteral("nothing");
        box->accept();
    });
    for (const QString &guess : guesses) {
        QTest::keyClicks(p.form.get(), guess);
        QTest::keyClick(p.form.get(), Qt::Key_Return);
    }
    QVERIFY(announced);
    QCOMPARE(storedScore, score);
}

QTEST_MAIN(TestSavedProgress)
#include "tst_savedprogress.moc"
