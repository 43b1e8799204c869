// The tests a submitted Lettrix word goes through, in their order, with a small dictionary:
// the message of each refusal, German's two passes, and what an accepted word records.

#include "game/LettrixLetters.h"
#include "game/LettrixScore.h"
#include "game/LettrixWordTest.h"
#include "game/qmconst.h"
#include "platform/Database.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Verdict = LettrixWordTest::Verdict;
// Registers Verdict with the meta-type system so it can be a QTest data column and be read with
// QFETCH.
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
    void germanHeptagramsAndFoundWords_data();
    void germanHeptagramsAndFoundWords();
    void heptagramCapitals_data();
    void heptagramCapitals();
    void keptFoundWords_data();
    void keptFoundWords();

private:
    // Holds the four lists a word test works over; each case makes its own Game, so no words carry
    // over from another row.
    struct Game {
        WordList found{true};
        WordList answers{true};
        WordList heptagrams{true};
        WordList banned{true};
    };
    // Passes the lists in the order found, answers, heptagrams, banned, together with the speller
    // made in initTestCase, so it may be called only after that slot has run.
    LettrixWordTest Make(Game &game, const QString &letters)
    {
        return LettrixWordTest(letters, {game.found, game.answers, game.heptagrams, game.banned}, *speller_);
    }

    // The temporary folder holds the dictionary files for the whole run and lives as long as the
    // test object.
    QTemporaryDir dir_;
    std::unique_ptr<THunspell> speller_;
    MessageTexts texts_;
};

void TestLettrixWordTest::initTestCase()
{
    // The affix file has only the encoding line, so the dictionary words are taken as they stand,
    // with no affix rules.
    QFile aff(dir_.filePath(QStringLiteral("words.aff")));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    QFile dic(dir_.filePath(QStringLiteral("words.dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // A Hunspell .dic starts with its number of entries, here 9; Gurt and Tor are listed only with
    // capitals.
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
    // The length test comes first, so both the empty input and the three-letter "tue", whose e is
    // not in the set, are too short.
    QTest::newRow("nothing typed") << "" << Verdict::TooShort << "At least 4 letters needed in every word";
    QTest::newRow("three letters, illegal too") << "tue" << Verdict::TooShort << "At least 4 letters needed in every word";
    // The message names t as the letter every word needs; "grow" uses only letters of tunogrw but
    // lacks the t.
    QTest::newRow("no centre letter") << "grow" << Verdict::NoCentre << "\"t\" must be in your word";
    QTest::newRow("found before") << "turn" << Verdict::AlreadyFound << "Word already found";
    // Found words are matched without regard to case, so TURN meets the found "turn".
    QTest::newRow("found before, other case") << "TURN" << Verdict::AlreadyFound << "Word already found";
    QTest::newRow("letter not in the set") << "tune" << Verdict::IllegalLetters << "Illegal letters in word";
    QTest::newRow("a digit") << "t0rn" << Verdict::IllegalLetters << "Illegal letters in word";
    QTest::newRow("banned and spelled") << "trog" << Verdict::Banned
                                        << "Warning - We're sorry if Quillmoor contains any improper slang words.";
    // grot is not in the dictionary yet still comes out as banned, so the banned list is checked
    // before the speller.
    QTest::newRow("banned, not spelled") << "grot" << Verdict::Banned
                                         << "Warning - We're sorry if Quillmoor contains any improper slang words.";
    QTest::newRow("not a word") << "tutu" << Verdict::NotAccepted << "Word not accepted";
    // Outside German the typed word is lowered first, so "Grunt" is tested as "grunt" and accepted
    // with an empty message.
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
    // "grew" lacks the t and has an e, so the centre test comes before the letter test.
    QTest::newRow("no centre letter, illegal letters") << "grew" << "" << "" << Verdict::NoCentre << noCentre;
    QTest::newRow("no centre letter, found before") << "grow" << "grow" << "" << Verdict::NoCentre << noCentre;
    QTest::newRow("no centre letter, banned") << "grow" << "" << "grow" << Verdict::NoCentre << noCentre;
    // "tune" is already found and has an e, so the found test comes before the letter test.
    QTest::newRow("found before, illegal letters") << "tune" << "tune" << "" << Verdict::AlreadyFound
                                                   << "Word already found";
    QTest::newRow("found before, banned") << "trout" << "trout" << "trout" << Verdict::AlreadyFound
                                          << "Word already found";
    // "tote" has an e and is banned, so the letter test comes before the banned test.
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
    // Whatever the verdict, the found list holds only what the row put in it.
    QCOMPARE(game.found.Count(), found.isEmpty() ? 0 : 1);
}

void TestLettrixWordTest::candidates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("pass");
    QTest::addColumn<QString>("candidate");
    // Outside German the whole word is lowered, whatever the pass.
    QTest::newRow("lower case") << "TuNe" << false << 0 << "tune";
    QTest::newRow("German as typed") << "gurt" << true << 0 << "gurt";
    // In German, pass 0 keeps the word as typed and pass 1 toggles the case of the first letter
    // only, so "GuRT" becomes "guRT"; an umlaut toggles as well, and an empty word stays empty.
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
    // Letters are compared with case, so the capital G of "Grunt" is not allowed by tunogrw, while
    // an empty word passes.
    QVERIFY(LettrixWordTest::LettersAllowed(QStringLiteral("grunt"), QStringLiteral("tunogrw")));
    QVERIFY(LettrixWordTest::LettersAllowed(QString(), QStringLiteral("tunogrw")));
    QVERIFY(!LettrixWordTest::LettersAllowed(QStringLiteral("Grunt"), QStringLiteral("tunogrw")));
    // A letter may be used more than once (b appears twice), and å counts as one letter that must
    // be in the set: with a in its place the word fails.
    QVERIFY(LettrixWordTest::LettersAllowed(QStringLiteral("blåbær"), QStringLiteral("bælåræ")));
    QVERIFY(!LettrixWordTest::LettersAllowed(QStringLiteral("blåbær"), QStringLiteral("blabær")));
}

void TestLettrixWordTest::acceptedWordsAreRecorded()
{
    Game game;
    game.answers.Add(QStringLiteral("grunt"));
    game.answers.Add(QStringLiteral("OUTGROWN"));
    LettrixWordTest test = Make(game, QStringLiteral("tunogrw"));

    // The answer list holds OUTGROWN in capitals, and the accepted word is recorded in that form,
    // in the found list too, while the Heptagram list is asked for the lower-case form.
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
    // A word found before is said so, in either case of its first letter; the pass with the
    // other case would only show something beside the point ("W" is no letter of the set).
    QTest::newRow("found: said so, not what the other case would fail") << "wort" << Verdict::AlreadyFound << 1
                                                                      << "Word already found" << "";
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
    // The set holds G and T as capitals beside a small t, so the case of a letter decides whether
    // a word may use it.
    LettrixWordTest test = Make(game, QStringLiteral("tGuTrnw"));
    const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts_);
    QCOMPARE(outcome.verdict, verdict);
    QCOMPARE(outcome.passes, passes);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.recorded, recorded);
}

void TestLettrixWordTest::germanHeptagramsAndFoundWords_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("table");    // the word table, and what the speller knows
    QTest::addColumn<QStringList>("spelled");  // more that the speller knows
    QTest::addColumn<QStringList>("foundBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("foundAfter");
    QTest::addColumn<int>("score");            // of the found words
    QTest::addColumn<int>("total");            // of the answer list

    // begrüßen has eight letters, seven of them distinct; Abfahrt has seven distinct letters only
    // while A and a count apart.
    const QStringList begruessen {QStringLiteral("begrüßen")};
    const QStringList abfahrt {QStringLiteral("Abfahrt")};
    // ß has no capital of one letter: the Heptagram keeps its eight letters, 15 points.
    QTest::newRow("ß Heptagram") << "ßbegrün" << begruessen << QStringList() << QStringList() << "begrüßen" << ""
                                 << QStringList {"BEGRÜßEN"} << 15 << 15;
    // "A" and "a" are two of the seven letters; in capitals they would be one.
    QTest::newRow("a set with a letter in both cases") << "aAbfhrt" << abfahrt << QStringList() << QStringList() << "abfahrt" << ""
                                                       << abfahrt << 13 << 13;
    // "abfahrt" is a word too ("dass ihr abfahrt"), taken as typed: the list can hold one of
    // the two, and it holds the Heptagram the set was drawn for.
    QTest::newRow("the Heptagram in lower case, a word as well")
        << "aAbfhrt" << abfahrt << QStringList {"abfahrt"} << QStringList() << "abfahrt" << "" << abfahrt << 13 << 13;
    // With the Heptagram already found in capitals, typing it again in lower case is refused as
    // found, and the found list and both totals stay the same.
    QTest::newRow("ß Heptagram typed again") << "ßbegrün" << begruessen << QStringList() << QStringList {"BEGRÜßEN"} << "begrüßen"
                                             << "Word already found" << QStringList {"BEGRÜßEN"} << 15 << 15;
    // Typed with a capital A this time, Abfahrt still meets its found entry.
    QTest::newRow("both-case Heptagram typed again") << "aAbfhrt" << abfahrt << QStringList() << abfahrt << "Abfahrt"
                                                     << "Word already found" << abfahrt << 13 << 13;
    // The centre is the noun's capital: only the pass with the other case finds it.
    QTest::newRow("a noun typed again in lower case") << "Gurtabe" << QStringList {"Gurt"} << QStringList() << QStringList {"Gurt"}
                                                      << "gurt" << "Word already found" << QStringList {"Gurt"} << 1
                                                      << 0;
}

void TestLettrixWordTest::germanHeptagramsAndFoundWords()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, table);
    QFETCH(QStringList, spelled);
    QFETCH(QStringList, foundBefore);
    QFETCH(QString, typed);

    QTemporaryDir dir;
    QFile aff(dir.filePath(QStringLiteral("de.aff")));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    QFile dic(dir.filePath(QStringLiteral("de.dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // The speller knows the table words and the extra ones, and the .dic starts with their count,
    // as Hunspell needs.
    const QStringList known = table + spelled;
    dic.write(QByteArray::number(known.size()) + '\n' + known.join(u'\n').toUtf8() + '\n');
    dic.close();
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dic.fileName()));
    Database db(dir.filePath(QStringLiteral("q.db")));
    // Wd is the key, and Pan marks with "1" the words that HasSevenLetters accepts and with "0"
    // the rest.
    db.Execute(QStringLiteral("CREATE TABLE de_Words (Wd,Pan, PRIMARY KEY (Wd))"));
    for (const QString &word : table)
        db.Execute(QStringLiteral("INSERT INTO de_Words VALUES (?, ?)"),
                   {word, HasSevenLetters(word) ? QStringLiteral("1") : QStringLiteral("0")});
    db.Commit();

    Game game;
    RandomSource random;
    // Drawing the list for the given letters fills the game's answers and Heptagrams from the
    // table and the speller; the words found before are added after that.
    LettrixLetters(LetterSetContext {db, QStringLiteral("de_Words"), speller, game.banned, game.answers,
                                     game.heptagrams, random, true})
        .NewListHeptagrams(letters);
    for (const QString &word : foundBefore)
        game.found.Add(word);
    LettrixWordTest test(letters, {game.found, game.answers, game.heptagrams, game.banned}, speller);
    const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts_);
    QTEST(outcome.message, "message");
    QTEST(game.found.Items(), "foundAfter");
    // Score sums the found list and total sums the answer list, so a Heptagram counts its bonus in
    // both.
    QTEST(LettrixScore::SumScores(game.found), "score");
    QTEST(LettrixScore::SumScores(game.answers), "total");
}

void TestLettrixWordTest::heptagramCapitals_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("capitals");
    QTest::newRow("plain") << "outgrown" << "OUTGROWN";
    QTest::newRow("ß stays, one letter") << "begrüßen" << "BEGRÜßEN";
    QTest::newRow("accents") << "démolir" << "DÉMOLIR";
    QTest::newRow("both cases stay apart") << "Abfahrt" << "Abfahrt";
    QTest::newRow("no Heptagram: every letter raised") << "Haus" << "HAUS";
}

void TestLettrixWordTest::heptagramCapitals()
{
    QFETCH(QString, word);
    QFETCH(QString, capitals);
    // The letters are raised only while seven distinct letters survive: ß has no capital of one
    // letter and stays, Abfahrt keeps its A and a apart, and a word that is no Heptagram is raised
    // whole.
    QCOMPARE(HeptagramCapitals(word), capitals);
    // In every row the letter count and the seven-letter test give the same result before and
    // after raising.
    QCOMPARE(UTF8Len(HeptagramCapitals(word)), UTF8Len(word));
    QCOMPARE(HasSevenLetters(HeptagramCapitals(word)), HasSevenLetters(word));
}

void TestLettrixWordTest::keptFoundWords_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("kept");

    // Outside German the kept words keep their spelling, their case and their order.
    QTest::newRow("words of the letters") << "tunogrw" << false << QStringList {"trout", "OUTGROWN", "Tour"}
                                          << QStringList {"trout", "OUTGROWN", "Tour"};
    QTest::newRow("no centre letter") << "tunogrw" << false << QStringList {"grow", "trout"} << QStringList {"trout"};
    // A letter outside the set, a digit or a space each drops the word.
    QTest::newRow("letters of no set") << "tunogrw" << false << QStringList {"zebra", "tutu1", "t t t", "trout"}
                                       << QStringList {"trout"};
    // Words under four letters, the empty one included, are dropped.
    QTest::newRow("too short") << "tunogrw" << false << QStringList {"tug", "", "tugs"} << QStringList();
    // Wort is dropped for its o, which is not a letter of tGuTrnw.
    QTest::newRow("German: case as the passes test it") << "tGuTrnw" << true
                                                        << QStringList {"Gurt", "gurt", "Wort", "GURT"}
                                                        << QStringList {"Gurt", "gurt", "GURT"};
    // BEGRÜNT is dropped for its T, which ßbegrün lacks.
    QTest::newRow("German Heptagram in capitals") << "ßbegrün" << true << QStringList {"BEGRÜßEN", "BEGRÜNT"}
                                                  << QStringList {"BEGRÜßEN"};
    // A stored BEGRÜSSEN comes back as BEGRÜßEN, the form in which the Heptagram is recorded.
    QTest::newRow("German ß that earlier versions stored as SS") << "ßbegrün" << true << QStringList {"BEGRÜSSEN"}
                                                                 << QStringList {"BEGRÜßEN"};
    // With an empty letter set no word is kept.
    QTest::newRow("no letters, no words") << "" << false << QStringList {"trout"} << QStringList();
}

void TestLettrixWordTest::keptFoundWords()
{
    QFETCH(QString, letters);
    QFETCH(bool, german);
    QFETCH(QStringList, entries);
    QTEST(LettrixWordTest::KeptFoundWords(entries, letters, german), "kept");
}

QTEST_GUILESS_MAIN(TestLettrixWordTest)
#include "tst_lettrixwordtest.moc"
