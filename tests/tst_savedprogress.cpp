// Nothing the player earns is lost: the score of every letter set the player leaves reaches
// the history, found words are in the settings file as soon as they are found, a Guessly
// result is stored before it is announced, and a database that cannot be read or written
// is told in the player's words without a false word or score getting in.

#include "ProgramFixture.h"
#include "TestSupport.h"

#include "controls/MyIniFile.h"
#include "game/StoredSettings.h"
#include "platform/Database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using namespace ProgramFixture;

namespace {

enum class LeavingPath { NewGame, Language, Player, Letters };

// A second program holding the database file, as `sqlite3` with BEGIN EXCLUSIVE (nobody
// reads) or BEGIN IMMEDIATE (nobody writes) would.
class LockHolder {
public:
    LockHolder(const QString &file, const QString &begin)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        held_ = db.open() && QSqlQuery(db).exec(begin);
    }
    ~LockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release()
    {
        if (!QSqlDatabase::contains(Name))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(Name);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }

private:
    static inline const QString Name = QStringLiteral("lock-holder");
    bool held_ = false;
};

// Answers the message boxes and the history window that open while it lives, keeping what
// the boxes said and how many rows the history showed.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->text();
                box->accept();
            } else if (auto *history = qobject_cast<THistoryForm *>(modal)) {
                historyRows = history->HistoryGrid->RowCount() - 1;
                historyFirstId = history->HistoryGrid->Cells(0, 1);
                history->ReturnClick();
            }
        });
        timer_.start();
    }
    QStringList texts;
    int historyRows = -1;
    QString historyFirstId;

private:
    QTimer timer_;
};

StoredSettings SettingsOnDisk(ProgramState &state)
{
    StoredSettings stored;
    const tMyINIFile file(state.SettingsFile());
    stored.Read(file);
    return stored;
}

void ClearHistory(Database &db)
{
    for (const QString &table : {QStringLiteral("History"), QStringLiteral("QuintleHistory")})
        if (TableExists(db, table)) {
            db.Execute(QStringLiteral("Delete from ") + table);
            db.Commit();
        }
}

int Rows(Database &db, const QString &table)
{
    return TableExists(db, table) ? db.Scalar(QStringLiteral("Select count(*) from ") + table).toInt() : 0;
}

void ChooseLanguage(Program &p, const char *language)
{
    p.form->menuBar()->findChild<QAction *>(QString::fromLatin1(language))->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
}

void AnswerOptions(std::function<void(TQMForm *)> step)
{
    ModalHook::WhenModal([step = std::move(step)](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        step(window);
        Click(window->EnterlBtn);
    });
}

// The cases that hold the database locked on purpose wait a second for it, not a player's
// five.
void WaitBriefly(ProgramState &state)
{
    state.Db->SetBusyTimeout(1000);
}

// Leaves the letter set in play the way the path says: New Game, French from the menu, or
// Options with the player Bob or the letters "tunogrw".
void LeaveTheSet(Program &p, LeavingPath path)
{
    switch (path) {
    case LeavingPath::NewGame:
        Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
        break;
    case LeavingPath::Language:
        ChooseLanguage(p, "French");
        break;
    case LeavingPath::Player:
        AnswerOptions([](TQMForm *window) {
            window->PlayerEdit->selectAll();
            QTest::keyClicks(window->PlayerEdit, QStringLiteral("Bob"));
        });
        ClickMenu(p, "Options");
        break;
    case LeavingPath::Letters:
        AnswerOptions([](TQMForm *window) {
            window->LetterEdit->clear();
            QTest::keyClicks(window->LetterEdit, QStringLiteral("tunogrw"));
        });
        ClickMenu(p, "Options");
        break;
    }
}

} // namespace

class TestSavedProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void scoreOfTheSetLeftIsStored_data();
    void scoreOfTheSetLeftIsStored();
    void foundWordsAreInTheSettingsFileAtOnce();
    void guesslyResultIsStoredBeforeItIsAnnounced_data();
    void guesslyResultIsStoredBeforeItIsAnnounced();
    void unreadableWordsTakeNoWordAndStoreNothing();
    void historyOpensWhenTheScoreCannotBeSaved();
    void aSetWhoseScoreCannotBeStoredIsNotLeft_data();
    void aSetWhoseScoreCannotBeStoredIsNotLeft();
    void storedClockOutlivesADatabaseLockedAtStart_data();
    void storedClockOutlivesADatabaseLockedAtStart();
};

void TestSavedProgress::initTestCase()
{
    TestSupport::FreshDataHome();
    Program p; // imports the English dictionary once
    QVERIFY(p.State().SpellChecker->Ready());
    p.form->FormDestroy();
}

void TestSavedProgress::init()
{
    // Every case starts in English on the Lettrix tab, as the player Ann, on a new letter set
    // with no word found, and no stored result.
    Program p;
    if (p.State().LanguageNumber != 0)
        ChooseLanguage(p, "English");
    ClickTab(p, 0);
    p.State().Player = QStringLiteral("Ann");
    p.State().FoundWords.Clear();
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0"))); // never the letters a case chose
    ClearHistory(*p.State().Db);
    p.form->FormDestroy();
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
    switch (path) {
    case LeavingPath::NewGame:
        break;
    case LeavingPath::Language:
        QCOMPARE(p.State().LanguageNumber, 2);
        break;
    case LeavingPath::Player:
        QCOMPARE(p.State().Player, QStringLiteral("Bob"));
        break;
    case LeavingPath::Letters:
        QCOMPARE(p.form->Letters(), QStringLiteral("tunogrw"));
        break;
    }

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

void TestSavedProgress::unreadableWordsTakeNoWordAndStoreNothing()
{
    QString letters;
    QString expected;
    QString file;
    QStringList found;
    {
        Program p;
        expected = PlayToAStoredScore(p);
        letters = p.form->Letters();
        found = p.State().FoundWords.Items();
        file = p.State().DatabaseFile();
        // No shutdown: a score stored at exit would hide what comes later.
    }

    // Another program holds the database for a moment while the game starts.
    LockHolder lock(file, QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(lock.Held());
    ModalAnswerer answers;
    Program p(WaitBriefly);
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 60000);
    const QString told = answers.texts.first();
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("locked")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive), qPrintable(told));
    QVERIFY(!p.form->WordsReadyValue());

    // The board takes no word and says why; the found words stay as they were.
    QCOMPARE(p.State().FoundWords.Items(), found);
    QTest::keyClicks(p.form.get(), QStringLiteral("tout"));
    QTest::keyClick(p.form.get(), Qt::Key_Return);
    QCOMPARE(p.State().FoundWords.Items(), found);
    auto *msg = p.Find<QLabel>(QStringLiteral("Msg"));
    QVERIFY(msg->isVisible());
    QVERIFY2(msg->text().contains(QStringLiteral("could not be read")), qPrintable(msg->text()));
    QCOMPARE(p.form->Letters(), letters);

    // Nothing was stored for the board that could not be scored.
    lock.Release();
    Database &db = *p.State().Db;
    QCOMPARE(Rows(db, QStringLiteral("History")), 0);

    // New Game reads the words again, stores the score of the set left, and plays on.
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(p.form->WordsReadyValue());
    QCOMPARE(StoredScore(p.State(), letters, QStringLiteral("Ann")), expected);
    QVERIFY(db.Scalar(QStringLiteral("Select max(Score + 0) from History")).toDouble() <= 100.0);
    QVERIFY(p.form->Letters() != letters);
    PlayOneWord(p);
}

void TestSavedProgress::historyOpensWhenTheScoreCannotBeSaved()
{
    Program p(WaitBriefly);
    const QString expected = PlayToAStoredScore(p);
    Database &db = *p.State().Db;
    db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang);"));
    db.Execute(QStringLiteral("Insert into History Values (7,'Cy','7',' 12.0','abcdefg','2026.12.01','English')"));
    db.Commit();

    // Another program holds the write lock: the score cannot be stored, the list can be read.
    LockHolder lock(p.State().DatabaseFile(), QStringLiteral("BEGIN IMMEDIATE"));
    QVERIFY(lock.Held());
    ModalAnswerer answers;
    ClickMenu(p, "History");
    QCOMPARE(answers.texts.size(), 1);
    const QString told = answers.texts.first();
    QVERIFY2(told.startsWith(QStringLiteral("Your Lettrix score could not be saved.")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive) &&
                 !told.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive),
             qPrintable(told));
    QCOMPARE(answers.historyRows, 1);
    QCOMPARE(answers.historyFirstId, QStringLiteral("7"));

    // Once the file is free the next save stores the score, with no transaction left over.
    lock.Release();
    QVERIFY(!db.InTransaction());
    ClickMenu(p, "History");
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(answers.historyRows, 2);
    QCOMPARE(StoredScore(p.State(), p.form->Letters()), expected);
}

void TestSavedProgress::aSetWhoseScoreCannotBeStoredIsNotLeft_data()
{
    QTest::addColumn<LeavingPath>("path");
    QTest::addColumn<QString>("lock");
    for (const char *lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        QTest::addRow("New Game, %s", lock) << LeavingPath::NewGame << QString::fromLatin1(lock);
        QTest::addRow("language, %s", lock) << LeavingPath::Language << QString::fromLatin1(lock);
        QTest::addRow("player, %s", lock) << LeavingPath::Player << QString::fromLatin1(lock);
        QTest::addRow("letters, %s", lock) << LeavingPath::Letters << QString::fromLatin1(lock);
    }
}

void TestSavedProgress::aSetWhoseScoreCannotBeStoredIsNotLeft()
{
    QFETCH(LeavingPath, path);
    QFETCH(QString, lock);
    Program p(WaitBriefly);
    const QString expected = PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    const QStringList found = p.State().FoundWords.Items();
    QVERIFY(letters != QStringLiteral("tunogrw"));

    // Another program holds the database: the score of the set cannot be stored, so the set
    // stays in play, on screen and in the settings file, and the player is told so once.
    // (The search ahead reads the file until its sets are ready; then the file is free.)
    QTRY_COMPARE_WITH_TIMEOUT(p.form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
    LockHolder holder(p.State().DatabaseFile(), lock);
    QVERIFY(holder.Held());
    {
        ModalAnswerer answers;
        LeaveTheSet(p, path);
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(answers.texts.first().startsWith(QStringLiteral("Your Lettrix score could not be saved, so you go on "
                                                                 "playing the same letters")),
                 qPrintable(answers.texts.first()));
    }
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().FoundWords.Items(), found);
    QCOMPARE(int(p.State().LanguageNumber), 0);
    QCOMPARE(p.State().Player, QStringLiteral("Ann"));
    QVERIFY(p.form->findChild<QAction *>(QStringLiteral("English"))->isChecked());
    QVERIFY(!p.form->findChild<QAction *>(QStringLiteral("French"))->isChecked());
    StoredSettings onDisk = SettingsOnDisk(p.State());
    QCOMPARE(onDisk.Letters, letters);
    QCOMPARE(onDisk.FoundWords.Items(), found);
    QCOMPARE(onDisk.Language, 0);
    QCOMPARE(onDisk.Player, QStringLiteral("Ann"));
    // The board still takes words.
    PlayOneWord(p);
    const QString expectedNow = LettrixScore::PercentText(ScoreRatioNow(p.State())).trimmed();
    QVERIFY(expectedNow.toDouble() >= expected.toDouble());

    // Once the database is free the same move stores the score and leaves the set.
    holder.Release();
    {
        ModalAnswerer answers;
        LeaveTheSet(p, path);
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join(u'|')));
    }
    QCOMPARE(StoredScore(p.State(), letters, QStringLiteral("Ann")), expectedNow);
    QVERIFY(p.State().FoundWords.IsEmpty());
    onDisk = SettingsOnDisk(p.State());
    QVERIFY(onDisk.FoundWords.IsEmpty());
    QCOMPARE(onDisk.Letters, p.form->Letters());
}

void TestSavedProgress::storedClockOutlivesADatabaseLockedAtStart_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<ClockDisplayMode>("mode");
    QTest::newRow("digital") << 0 << true << ClockDisplayMode::Digital;
    QTest::newRow("analogue") << 1 << true << ClockDisplayMode::Analog;
    QTest::newRow("none") << 2 << false << ClockDisplayMode::Analog;
}

void TestSavedProgress::storedClockOutlivesADatabaseLockedAtStart()
{
    QFETCH(int, style);
    QFETCH(bool, visible);
    QFETCH(ClockDisplayMode, mode);
    QString file;
    {
        Program p;
        file = p.State().SettingsFile();
        p.Quit();
    }
    {
        tMyINIFile settings(file);
        settings.WriteInteger(StoredSettings::OptionsSection, QStringLiteral("ClockStyle"), style);
        settings.WriteInteger(StoredSettings::OptionsSection, QStringLiteral("Elapsed"), 125);
        QVERIFY(settings.UpdateFile());
    }
    const QString database = QFileInfo(file).path() + QStringLiteral("/Quillmoor.db");
    LockHolder lock(database, QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(lock.Held());
    ModalAnswerer answers;
    Program p(WaitBriefly);
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 60000);
    QVERIFY(!p.form->WordsReadyValue());
    StopWatchClock *clock = p.Clock(0);
    QCOMPARE(clock->isVisible(), visible);
    if (visible) {
        QCOMPARE(clock->DisplayMode(), mode);
        QCOMPARE(ShownMs(clock) / 1000, 125);
    }
    p.Quit();
    const StoredSettings onDisk = SettingsOnDisk(p.State());
    QCOMPARE(onDisk.ClockStyle, style);
    QCOMPARE(onDisk.Elapsed, 125);
}

QTEST_MAIN(TestSavedProgress)
#include "tst_savedprogress.moc"
