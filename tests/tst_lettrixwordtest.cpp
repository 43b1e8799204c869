// The tests a submitted Lettrix word goes through, in their order, with a small dictionary:
// the message of each refusal, German's two passes, and what an accepted word records.

#include "game/LettrixWordTest.h"
#include "game/qmconst.h"
#include "platform/WordList.h"
#include "wordstore/Hunspell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Verdict = LettrixWordTest::Verdict;
Q_DECLARE_METATYPE(LettrixWordTest::Verdict)

class TestLettrixWordTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusalsInOrder_data();
    void refusalsInOrder();
    void firstFailureSpeaks_data();
    void firstFailureSpeaks();
    void candidates_data();
    void candidates();
    void lettersAllowed();
    void acceptedWordsAreRecorded();
    void germanTwoPasses_data();
    void germanTwoPasses();

private:
    struct Game {
        WordList found{true};
        WordList answers{true};
        WordList heptagrams{true};
        WordList banned{true};
    };
    LettrixWordTest Make(Game &game, const QString &letters)
    {
        return LettrixWordTest(letters, {game.found, game.answers, game.heptagrams, game.banned}, *speller_);
    }

    QTemporaryDir dir_;
    std::unique_ptr<THunspell> speller_;
    MessageTexts texts_;
};

void TestLettrixWordTest::initTestCase()
{
    QFile aff(dir_.filePath(QStringLiteral("words.aff")));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    QFile dic(dir_.filePath(QStringLiteral("words.dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write("9\ntune\ngrunt\nturn\ntorn\ntrog\noutgrown\nGurt\nTor\nwort\n");
    dic.close();
    speller_ = std::make_unique<THunspell>(false);
    QVERIFY(speller_->SetDictionary(dir_.filePath(QStringLiteral("words.dic"))));
}

void TestLettrixWordTest::refusalsInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing typed") << "" << Verdict::TooShort << "At least 4 letters needed in every word";
    QTest::newRow("three letters, illegal too") << "tue" << Verdict::TooShort << "At least 4 letters needed in every word";
    QTest::newRow("no centre letter") << "grow" << Verdict::NoCentre << "\"t\" must be in your word";
    QTest::newRow("found before") << "turn" << Verdict::AlreadyFound << "Word already found";
    QTest::newRow("found before, other case") << "TURN" << Verdict::AlreadyFound << "Word already found";
    QTest::newRow("letter not in the set") << "tune" << Verdict::IllegalLetters << "Illegal letters in word";
    QTest::newRow("a digit") << "t0rn" << Verdict::IllegalLetters << "Illegal letters in word";
    QTest::newRow("banned and spelled") << "trog" << Verdict::Banned
                                        << "Warning - We're sorry if Quillmoor contains any improper slang words.";
    QTest::newRow("banned, not spelled") << "grot" << Verdict::Banned
                                         << "Warning - We're sorry if Quillmoor contains any improper slang words.";
    QTest::newRow("not a word") << "tutu" << Verdict::NotAccepted << "Word not accepted";
    QTest::newRow("a word") << "Grunt" << Verdict::Accepted << "";
}

void TestLettrixWordTest::refusalsInOrder()
{
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, message);
    Game game;
    game.found.Add(QStringLiteral("turn"));
    game.banned.Add(QStringLiteral("trog"));
    game.banned.Add(QStringLiteral("grot"));
    LettrixWordTest test = Make(game, QStringLiteral("tunogrw"));
    const LettrixWordTest::Outcome outcome = test.Submit(typed, false, texts_);
    QCOMPARE(outcome.verdict, verdict);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.bannedHit, verdict == Verdict::Banned);
    // No refusal changes the lists.
    QCOMPARE(game.found.Count(), verdict == Verdict::Accepted ? 2 : 1);
}

void TestLettrixWordTest::firstFailureSpeaks_data()
{
    // Words that fail two tests at once: the earlier test gives the verdict and the message,
    // never the later one. found and banned add a word to those lists for the row.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("banned");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("message");
    const QString noCentre = QStringLiteral("\"t\" must be in your word");
    QTest::newRow("too short, no centre letter") << "gro" << "" << "" << Verdict::TooShort
                                                 << "At least 4 letters needed in every word";
    QTest::newRow("no centre letter, illegal letters") << "grew" << "" << "" << Verdict::NoCentre << noCentre;
    QTest::newRow("no centre letter, found before") << "grow" << "grow" << "" << Verdict::NoCentre << noCentre;
    QTest::newRow("no centre letter, banned") << "grow" << "" << "grow" << Verdict::NoCentre << noCentre;
    QTest::newRow("found before, illegal letters") << "tune" << "tune" << "" << Verdict::AlreadyFound
                                                   << "Word already found";
    QTest::newRow("found before, banned") << "trout" << "trout" << "trout" << Verdict::AlreadyFound
                                          << "Word already found";
    QTest::newRow("illegal letters, banned") << "tote" << "" << "tote" << Verdict::IllegalLetters
                                             << "Illegal letters in word";
}

void TestLettrixWordTest::firstFailureSpeaks()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(QString, banned);
    QFETCH(Verdict, verdict);
    QFETCH(QString, message);
    Game game;
    if (!found.isEmpty())
        game.found.Add(found);
    if (!banned.isEmpty())
        game.banned.Add(banned);
    LettrixWordTest test = Make(game, QStringLiteral("tunogrw"));
    const LettrixWordTest::Outcome outcome = test.Submit(typed, false, texts_);
    QCOMPARE(outcome.verdict, verdict);
    QCOMPARE(outcome.message, message);
    // The banned list is only looked at when every earlier test passed.
    QVERIFY(!outcome.bannedHit);
    QCOMPARE(game.found.Count(), found.isEmpty() ? 0 : 1);
}

void TestLettrixWordTest::candidates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("pass");
    QTest::addColumn<QString>("candidate");
    QTest::newRow("lower case") << "TuNe" << false << 0 << "tune";
    QTest::newRow("German as typed") << "gurt" << true << 0 << "gurt";
    QTest::newRow("German first letter raised") << "gurt" << true << 1 << "Gurt";
    QTest::newRow("German first letter lowered") << "GuRT" << true << 1 << "guRT";
    QTest::newRow("German umlaut") << QStringLiteral("ärger") << true << 1 << QStringLiteral("Ärger");
    QTest::newRow("German empty") << "" << true << 1 << "";
}

void TestLettrixWordTest::candidates()
{
    QFETCH(QString, typed);
    QFETCH(bool, german);
    QFETCH(int, pass);
    QTEST(LettrixWordTest::Candidate(typed, german, pass), "candidate");
}

void TestLettrixWordTest::lettersAllowed()
{
    QVERIFY(LettrixWordTest::LettersAllowed(QStringLiteral("grunt"), QStringLiteral("tunogrw")));
    QVERIFY(LettrixWordTest::LettersAllowed(QString(), QStringLiteral("tunogrw")));
    QVERIFY(!LettrixWordTest::LettersAllowed(QStringLiteral("Grunt"), QStringLiteral("tunogrw")));
    QVERIFY(LettrixWordTest::LettersAllowed(QStringLiteral("blåbær"), QStringLiteral("bælåræ")));
    QVERIFY(!LettrixWordTest::LettersAllowed(QStringLiteral("blåbær"), QStringLiteral("blabær")));
}

void TestLettrixWordTest::acceptedWordsAreRecorded()
{
    Game game;
    game.answers.Add(QStringLiteral("grunt"));
    game.answers.Add(QStringLiteral("OUTGROWN"));
    LettrixWordTest test = Make(game, QStringLiteral("tunogrw"));

    const auto heptagram = test.Submit(QStringLiteral("outgrown"), false, texts_);
    QCOMPARE(heptagram.verdict, Verdict::Accepted);
    QVERIFY(heptagram.heptagram);
    QCOMPARE(heptagram.recorded, QStringLiteral("OUTGROWN"));
    QCOMPARE(game.found.Items(), QStringList({"OUTGROWN"}));
    QVERIFY(game.heptagrams.Contains(QStringLiteral("outgrown")));

    // A four-letter word the answer list lacked joins it.
    const auto torn = test.Submit(QStringLiteral("torn"), false, texts_);
    QVERIFY(!torn.heptagram);
    QCOMPARE(game.found.Items(), QStringList({"OUTGROWN", "torn"}));
    QCOMPARE(game.answers.Items(), QStringList({"grunt", "OUTGROWN", "torn"}));
}

void TestLettrixWordTest::germanTwoPasses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("recorded");
    // Known only capitalised: pass 0 fails silently, pass 1 accepts it with a capital.
    QTest::newRow("lower case accepted in pass 1") << "gurt" << Verdict::Accepted << 2 << "" << "Gurt";
    // Accepted as typed: the toggled form ("gurt", no small g among the letters) is not
    // tried, so no failure is shown beside the accepted word.
    QTest::newRow("as typed accepted in pass 0") << "Gurt" << Verdict::Accepted << 1 << "" << "Gurt";
    // Only pass 1 speaks.
    QTest::newRow("refused twice") << "tutu" << Verdict::NotAccepted << 2 << "Word not accepted" << "";
    QTest::newRow("found: pass 1 skips that test") << "wort" << Verdict::IllegalLetters << 2
                                                  << "Illegal letters in word" << "";
}

void TestLettrixWordTest::germanTwoPasses()
{
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(int, passes);
    QFETCH(QString, message);
    QFETCH(QString, recorded);
    Game game;
    game.found.Add(QStringLiteral("wort"));
    LettrixWordTest test = Make(game, QStringLiteral("tGuTrnw"));
    const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts_);
    QCOMPARE(outcome.verdict, verdict);
    QCOMPARE(outcome.passes, passes);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.recorded, recorded);
}

QTEST_GUILESS_MAIN(TestLettrixWordTest)
#include "tst_lettrixwordtest.moc"
