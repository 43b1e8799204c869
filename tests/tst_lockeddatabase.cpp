// A database that another program holds (a lock) or that cannot be written: the player is
// told in the player's words, no false word or score gets in, a letter set whose score cannot
// be stored is left only when the player chooses so, and the settings that were read are kept.

#include "SavedProgressFixture.h"

using namespace SavedProgressFixture;

class TestLockedDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unreadableWordsTakeNoWordAndStoreNothing();
    void historyOpensWhenTheScoreCannotBeSaved();
    void aSetWhoseScoreCannotBeStoredIsNotLeft_data();
    void aSetWhoseScoreCannotBeStoredIsNotLeft();
    void aSetWhoseScoreCannotBeStoredMayBeLeft_data();
    void aSetWhoseScoreCannotBeStoredMayBeLeft();
    void aDatabaseThatCannotBeWrittenPlays_data();
    void aDatabaseThatCannotBeWrittenPlays();
    void storedClockOutlivesADatabaseLockedAtStart_data();
    void storedClockOutlivesADatabaseLockedAtStart();
};

void TestLockedDatabase::initTestCase()
{
    ImportEnglish();
}

void TestLockedDatabase::init()
{
    StartAsAnnOnANewSet();
}

void TestLockedDatabase::unreadableWordsTakeNoWordAndStoreNothing()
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

void TestLockedDatabase::historyOpensWhenTheScoreCannotBeSaved()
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

void TestLockedDatabase::aSetWhoseScoreCannotBeStoredIsNotLeft_data()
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

void TestLockedDatabase::aSetWhoseScoreCannotBeStoredIsNotLeft()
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
    const std::int64_t timeBefore = ShownMs(p.Clock(0));
    {
        ModalAnswerer answers;
        LeaveTheSet(p, path);
        QCOMPARE(answers.texts.size(), 1);
        // A question, answered with its default: keep the set.
        QCOMPARE(answers.questionDefaults, QStringList{QStringLiteral("KeepLetters")});
        QVERIFY2(answers.texts.first().startsWith(QStringLiteral("Your Lettrix score could not be saved.")),
                 qPrintable(answers.texts.first()));
        QVERIFY2(answers.texts.first().contains(QStringLiteral("locked")), qPrintable(answers.texts.first()));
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
    // The game goes on with its time, in the clock's whole seconds (Options sets its clock up
    // again, from the stored time).
    if (path == LeavingPath::NewGame || path == LeavingPath::Language) {
        QVERIFY(p.Clock(0)->Active());
        QVERIFY(ShownMs(p.Clock(0)) / 1000 >= timeBefore / 1000);
    }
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

namespace {

// Scores that the database refuses for good while everything else can be written, as a table
// made by another tool may refuse them; gone with the object, however the case ends.
class ScoreRefusal {
public:
    explicit ScoreRefusal(Database &db) : file_(db.FilePath())
    {
        db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS History (ID INT PRIMARY KEY,Player,Game,Score,Letters,"
                                  "Date,Lang);"));
        for (const char *change : {"INSERT", "UPDATE"})
            db.Execute(QStringLiteral("CREATE TRIGGER Refuse%1 BEFORE %1 ON History BEGIN SELECT RAISE(ABORT, "
                                      "'no score is taken here'); END;")
                           .arg(QString::fromLatin1(change)));
        db.Commit();
    }
    ~ScoreRefusal()
    {
        try {
            Database db(file_);
            db.Execute(QStringLiteral("DROP TRIGGER IF EXISTS RefuseINSERT"));
            db.Execute(QStringLiteral("DROP TRIGGER IF EXISTS RefuseUPDATE"));
            db.Commit();
        } catch (const DatabaseError &error) {
            qWarning("The score refusal stays: %s", qPrintable(error.Message()));
        }
    }

private:
    QString file_;
};

} // namespace

void TestLockedDatabase::aSetWhoseScoreCannotBeStoredMayBeLeft_data()
{
    QTest::addColumn<LeavingPath>("path");
    QTest::newRow("New Game") << LeavingPath::NewGame;
    QTest::newRow("language") << LeavingPath::Language;
    QTest::newRow("player") << LeavingPath::Player;
    QTest::newRow("letters") << LeavingPath::Letters;
}

// A score that can never be stored must not hold the player on one letter set for good: the
// player is told why and may leave the set without its score.
void TestLockedDatabase::aSetWhoseScoreCannotBeStoredMayBeLeft()
{
    QFETCH(LeavingPath, path);
    Program p;
    PlayToAStoredScore(p);
    const QString letters = p.form->Letters();
    const QStringList found = p.State().FoundWords.Items();
    QVERIFY(letters != QStringLiteral("tunogrw"));
    const ScoreRefusal refusal(*p.State().Db);

    // Asked, and answered with the default: the set stays, as under a lock that passes.
    {
        ModalAnswerer answers;
        LeaveTheSet(p, path);
        QCOMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.questionDefaults, QStringList{QStringLiteral("KeepLetters")});
        const QString told = answers.texts.first();
        QVERIFY2(told.startsWith(QStringLiteral("Your Lettrix score could not be saved.")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Reason: no score is taken here")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("this score is not saved")), qPrintable(told));
    }
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().FoundWords.Items(), found);
    QCOMPARE(SettingsOnDisk(p.State()).FoundWords.Items(), found);

    // Asked again, and left: the move is made, without the score.
    {
        ModalAnswerer answers(true);
        LeaveTheSet(p, path);
        QCOMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.questionDefaults.size(), 1);
    }
    if (path == LeavingPath::NewGame)
        QVERIFY(p.form->Letters() != letters);
    CheckTheMoveWasMade(p, path);
    QVERIFY(p.State().FoundWords.IsEmpty());
    const StoredSettings onDisk = SettingsOnDisk(p.State());
    QVERIFY(onDisk.FoundWords.IsEmpty());
    QCOMPARE(onDisk.Letters, p.form->Letters());
    QCOMPARE(Rows(*p.State().Db, QStringLiteral("History")), 0);
    QVERIFY(p.form->WordsReadyValue());
    PlayOneWord(p);
}

void TestLockedDatabase::aDatabaseThatCannotBeWrittenPlays_data()
{
    QTest::addColumn<LeavingPath>("path");
    QTest::addColumn<bool>("playing"); // a game with a score to store is in progress at the start
    QTest::newRow("New Game, a game in progress") << LeavingPath::NewGame << true;
    QTest::newRow("New Game, a new set") << LeavingPath::NewGame << false;
    QTest::newRow("language, a game in progress") << LeavingPath::Language << true;
}

// A database that can be read and not written (a read-only file or disk): the words are read
// and judged, a new set is drawn, and what cannot be written is told as such, with its
// reason, once; never as words that could not be read.
void TestLockedDatabase::aDatabaseThatCannotBeWrittenPlays()
{
    QFETCH(LeavingPath, path);
    QFETCH(bool, playing);
    QString letters;
    QStringList found;
    {
        Program p;
        if (path == LeavingPath::Language) {
            // French imported, with sets of its own kept for the next visit.
            ChooseLanguage(p, "French");
            ChooseLanguage(p, "English");
            QCOMPARE(int(p.State().LanguageNumber), 0);
        }
        if (playing)
            PlayToAStoredScore(p);
        letters = p.form->Letters();
        found = p.State().FoundWords.Items();
        // The sets drawn ahead are kept at exit, to be taken out at the next New Game.
        QTRY_COMPARE_WITH_TIMEOUT(p.form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
        const QString file = p.State().DatabaseFile();
        p.Quit();
        Database db(file);
        QVERIFY(Rows(db, QStringLiteral("LettersAhead")) > 0);
    }

    ModalAnswerer answers(true);
    Program p([](ProgramState &state) { state.Db->SetReadOnly(true); });
    // The game in progress goes on, its clock with it; the score it cannot store is told.
    const int atStart = playing ? 1 : 0;
    QTRY_VERIFY_WITH_TIMEOUT(p.form->WordsReadyValue(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), atStart, 60000);
    QCOMPARE(p.form->Letters(), letters);
    QCOMPARE(p.State().FoundWords.Items(), found);
    QVERIFY(p.Clock(0)->Active());
    if (playing)
        PlayOneWord(p);
    // A return to the tab tries again, and does not say the same again.
    ClickTab(p, 1);
    ClickTab(p, 0);
    QCOMPARE(answers.texts.size(), atStart);
    QVERIFY(p.Clock(0)->Active());

    // The set is left (without its score when it has one worth storing); the sets drawn ahead
    // cannot be taken out (New Game) or kept (a language switch, once the search ahead has
    // sets ready).
    const int questions = ScoreRatioNow(p.State()) >= 0.01 ? 1 : 0;
    QTRY_COMPARE_WITH_TIMEOUT(p.form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
    LeaveTheSet(p, path);
    QCOMPARE(answers.questionDefaults.size(), questions);
    QCOMPARE(answers.texts.size(), atStart + questions + 1);
    const QString aheadTold = answers.texts.last();
    QCOMPARE(int(p.State().LanguageNumber), path == LeavingPath::Language ? 2 : 0);
    QVERIFY(p.form->WordsReadyValue());
    QVERIFY(p.form->Letters() != letters);
    QVERIFY(p.State().FoundWords.IsEmpty());
    PlayOneWord(p);

    // Another set, and the end of the program: only the question, nothing told twice.
    PlayToAStoredScore(p);
    const QString second = p.form->Letters();
    const qsizetype before = answers.texts.size();
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
    QCOMPARE(answers.questionDefaults.size(), questions + 1);
    QVERIFY(p.form->Letters() != second);
    PlayOneWord(p);
    p.Quit();
    QCOMPARE(answers.texts.size(), before + 1);

    for (int i = 0; i < answers.texts.size(); ++i) {
        const QString &told = answers.texts.at(i);
        QVERIFY2(told.contains(QStringLiteral("attempt to write a readonly database")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("could not be read")), qPrintable(told));
        QCOMPARE(answers.cursors.at(i), Qt::ArrowCursor);
    }
    if (playing)
        QVERIFY2(answers.texts.first().startsWith(QStringLiteral("Your Lettrix score could not be saved.")),
                 qPrintable(answers.texts.first()));
    // In the interface language of the moment: French once the switch has begun.
    const QString ahead = path == LeavingPath::Language ? QStringLiteral("jeux de lettres préparés")
                                                        : QStringLiteral("drawn ahead");
    QVERIFY2(aheadTold.contains(ahead), qPrintable(aheadTold));
}

void TestLockedDatabase::storedClockOutlivesADatabaseLockedAtStart_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<ClockDisplayMode>("mode");
    QTest::newRow("digital") << 0 << true << ClockDisplayMode::Digital;
    QTest::newRow("analogue") << 1 << true << ClockDisplayMode::Analog;
    QTest::newRow("none") << 2 << false << ClockDisplayMode::Analog;
}

void TestLockedDatabase::storedClockOutlivesADatabaseLockedAtStart()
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

QTEST_MAIN(TestLockedDatabase)
#include "tst_lockeddatabase.moc"
