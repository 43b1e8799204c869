// The Lettrix letter set and its answer list, on small word tables with a speller of known
// words, and on the real English dictionary.

#include "game/LettrixLetters.h"
#include "game/LettrixScore.h"
#include "game/LettrixWordTest.h"
#include "game/qmconst.h"
#include "platform/CodePoints.h"
#include "platform/Database.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QFile>
#include <QSqlQuery>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A speller that knows exactly the given words, through a dictionary written for the test.
std::unique_ptr<THunspell> SpellerOf(const QTemporaryDir &dir, const QStringList &words)
{
    const QString dic = dir.filePath(QStringLiteral("fixture.dic"));
    QFile aff(dir.filePath(QStringLiteral("fixture.aff")));
    aff.open(QIODevice::WriteOnly);
    aff.write("SET UTF-8\n");
    aff.close();
    QFile file(dic);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::number(words.size()) + '\n');
    for (const QString &w : words)
        file.write(w.toUtf8() + '\n');
    file.close();
    auto speller = std::make_unique<THunspell>(false);
    speller->SetDictionary(dic);
    return speller;
}

void FillTable(Database &db, const QString &table, const QList<QPair<QString, QString>> &rows)
{
    db.Execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (Wd,Pan, PRIMARY KEY (Wd))"));
    for (const auto &row : rows)
        db.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (?, ?)"), {row.first, row.second});
    db.Commit();
}

struct Fixture {
    QTemporaryDir dir;
    Database db{dir.filePath(QStringLiteral("q.db"))};
    std::unique_ptr<THunspell> speller;
    WordList banned{true};
    WordList answers{false};
    WordList heptagrams{true};
    RandomSource random;

    LettrixLetters Letters(const QString &table, bool german = false)
    {
        return LettrixLetters(LetterSetContext{db, table, *speller, banned, answers, heptagrams, random, german});
    }
};

} // namespace

class TestLettrixLetters : public QObject {
    Q_OBJECT
private slots:
    void isLetterSetOf_data();
    void isLetterSetOf();
    void centreFirst_data();
    void centreFirst();
    void answerListKeepsWordsOfTheLettersOnly();
    void inflectedFormsFollowTheirRules();
    void germanFormsOnCapitalisedWords();
    void lettersOutsideAsciiCountExactly();
    void emptyLettersGiveAnEmptyList();
    void tableWithoutSevenLetterWordsStopsTheSearch();
    void searchThatKeepsFailingEnds();
    void singleSevenLetterWordIsAlwaysDrawn();
    void realEnglishLetterSets();
    void germanFirstLetterInTheOtherCase_data();
    void germanFirstLetterInTheOtherCase();
    void drawJudgesTheListPlayed_data();
    void drawJudgesTheListPlayed();
    void germanWordInTwoCasesIsOneAnswer_data();
    void germanWordInTwoCasesIsOneAnswer();
    void germanListAgreesWithTheWordTest_data();
    void germanListAgreesWithTheWordTest();
    void germanDrawFromASeed();

private:
    // The real German word table and speller, imported once for the tests that need them.
    Fixture *German();
    std::unique_ptr<Fixture> german_;
};

void TestLettrixLetters::isLetterSetOf_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<bool>("playable");
    const QString english = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString danish = english + QStringLiteral("æøå");
    QTest::newRow("seven English letters") << "tunogrw" << english << true;
    QTest::newRow("six letters") << "tunogr" << english << false;
    QTest::newRow("eight letters") << "tunogrwx" << english << false;
    QTest::newRow("a letter twice") << "tunogrt" << english << false;
    QTest::newRow("Danish letters in English") << "æøåbcde" << english << false;
    QTest::newRow("Danish letters in Danish") << "æøåbcde" << danish << true;
    QTest::newRow("a German noun's capital") << "egnulNi" << english + QStringLiteral("äöüß") << true;
    QTest::newRow("a digit") << "tunogr1" << english << false;
    QTest::newRow("nothing") << "" << english << false;
}

void TestLettrixLetters::isLetterSetOf()
{
    QFETCH(QString, letters);
    QFETCH(QString, alphabet);
    QTEST(LettrixLetters::IsLetterSetOf(letters, alphabet), "playable");
}

void TestLettrixLetters::centreFirst_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first stays") << "tunogrw" << 1 << "tunogrw";
    QTest::newRow("third comes first") << "tunogrw" << 3 << "ntuogrw";
    QTest::newRow("sixth") << "tunogrw" << 6 << "rtunogw";
    QTest::newRow("non-ASCII") << "æøåbcde" << 2 << "øæåbcde";
}

void TestLettrixLetters::centreFirst()
{
    QFETCH(QString, letters);
    QFETCH(int, position);
    QTEST(LettrixLetters::CentreFirst(letters, position), "expected");
}

void TestLettrixLetters::answerListKeepsWordsOfTheLettersOnly()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"trout", "grout", "tutor", "tout", "wrong", "outgrow", "outgrown", "turnout",
                                  "rotunda", "groutwork"});
    FillTable(f.db, QStringLiteral("en_Words"),
              {{"trout", "0"}, {"grout", "0"}, {"tutor", "0"}, {"tout", "0"}, {"wrong", "0"}, {"outgrow", "0"},
               {"outgrown", "1"}, {"turnout", "0"}, {"rotunda", "0"}, {"unknown", "0"}, {"groutwork", "0"},
               {"gutter", "x"}, {"abcdefghijklmnopqrstuvwxyz", "2"}});
    f.banned.Add(QStringLiteral("GroutWork")); // banned in another letter case
    f.Letters(QStringLiteral("en_Words")).NewListHeptagrams(QStringLiteral("tunogrw"));
    // No four-letter word, nothing with a letter outside the set ("rotunda"), nothing the
    // speller refuses ("unknown"), nothing banned; the Heptagram upper-cased.
    QCOMPARE(f.answers.Items(), QStringList({"grout", "outgrow", "OUTGROWN", "trout", "turnout", "tutor"}));
    QCOMPARE(f.heptagrams.Items(), QStringList({"outgrown"}));
    QVERIFY(f.answers.IsSorted());
}

void TestLettrixLetters::inflectedFormsFollowTheirRules()
{
    Fixture f;
    // "dresss" and "dressd" are known to the speller, so they show up only if a rule is wrong.
    f.speller = SpellerOf(f.dir, {"dress", "dresses", "dresss", "dressing", "dressed", "dressd", "singe", "singes",
                                  "singeing", "singer", "singed", "rinse", "rinsed", "dine", "dines"});
    FillTable(f.db, QStringLiteral("en_Words"), {{"dress", "0"}, {"singe", "0"}, {"rinse", "0"}, {"dine", "0"}});
    f.Letters(QStringLiteral("en_Words")).NewListHeptagrams(QStringLiteral("edingrs"));
    QCOMPARE(f.answers.Items(), QStringList({"dines", "dress", "dressed", "dresses", "DRESSING", "rinse", "rinsed",
                                             "singe", "singed", "singeing", "singer", "singes"}));
    QCOMPARE(f.heptagrams.Items(), QStringList({"dressing"}));

    // Outside the English table there is no "ing" form.
    Fixture fr;
    fr.speller = SpellerOf(fr.dir, {"dress", "dressing"});
    FillTable(fr.db, QStringLiteral("fr_Words"), {{"dress", "0"}});
    fr.Letters(QStringLiteral("fr_Words")).NewListHeptagrams(QStringLiteral("edingrs"));
    QCOMPARE(fr.answers.Items(), QStringList({"dress"}));
}

void TestLettrixLetters::germanFormsOnCapitalisedWords()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"Rosen", "Rose", "Roses", "Roser", "reise", "reisen", "reises", "Roseen"});
    FillTable(f.db, QStringLiteral("de_Words"), {{"Rose", "0"}, {"reise", "0"}});
    f.Letters(QStringLiteral("de_Words"), true).NewListHeptagrams(QStringLiteral("eiRosnr"));
    // Letters count with their case, so the noun needs the capital among the letters. "Rose"
    // (four letters, so not itself an answer) takes the German endings the speller knows and
    // "r" through the rule for every language; the lower-case "reise" takes no German ending,
    // and German has no plain "s" rule.
    QCOMPARE(f.answers.Items(), QStringList({"reise", "Roseen", "Rosen", "Roser", "Roses"}));
}

void TestLettrixLetters::lettersOutsideAsciiCountExactly()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"æbbed", "ødeåb", "æbler", "Æbbed", "ebbed", "dåbæde"});
    FillTable(f.db, QStringLiteral("da_Words"),
              {{"æbbed", "0"}, {"ødeåb", "0"}, {"æbler", "0"}, {"Æbbed", "0"}, {"ebbed", "0"}, {"dåbæde", "0"}});
    f.Letters(QStringLiteral("da_Words")).NewListHeptagrams(QStringLiteral("æøåbcde"));
    // "æbler" has an "r", "Æbbed" a capital the set lacks, "ebbed" and "ødeåb" lack the
    // centre "æ".
    const QStringList answers = f.answers.Items();
    QCOMPARE(QSet<QString>(answers.begin(), answers.end()), QSet<QString>({"æbbed", "dåbæde"}));
}

void TestLettrixLetters::emptyLettersGiveAnEmptyList()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"trout"});
    FillTable(f.db, QStringLiteral("en_Words"), {{"trout", "0"}});
    f.answers.Add(QStringLiteral("stale"));
    f.Letters(QStringLiteral("en_Words")).NewListHeptagrams(QString());
    QVERIFY(f.answers.IsEmpty());
}

void TestLettrixLetters::tableWithoutSevenLetterWordsStopsTheSearch()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"trout"});
    FillTable(f.db, QStringLiteral("en_Words"), {{"trout", "0"}});
    QString letters = QStringLiteral("tunogrw");
    bool stop = false;
    LettrixLetters search = f.Letters(QStringLiteral("en_Words"));
    QVERIFY(!search.SearchLetters(letters, stop));
    QVERIFY(stop);
    QVERIFY(letters.isEmpty());
    QCOMPARE(search.BuildCount(), 0);
}

void TestLettrixLetters::searchThatKeepsFailingEnds()
{
    Fixture f;
    f.speller = SpellerOf(f.dir, {"outgrown"});
    FillTable(f.db, QStringLiteral("en_Words"), {{"outgrown", "1"}});
    QString letters;
    bool stop = false;
    LettrixLetters search = f.Letters(QStringLiteral("en_Words"));
    QVERIFY(!search.SearchLetters(letters, stop, 3));
    QVERIFY(!stop);
    QCOMPARE(search.BuildCount(), 3 * LettrixLetters::AttemptsPerSeries * LettrixLetters::TriesPerAttempt);
    // The last set tried is left behind: the word's seven letters, "n" never in front.
    QCOMPARE(QSet<QChar>(letters.begin(), letters.end()), QSet<QChar>({'o', 'u', 't', 'g', 'r', 'w', 'n'}));
    QVERIFY(!letters.startsWith(u'n'));
}

void TestLettrixLetters::singleSevenLetterWordIsAlwaysDrawn()
{
    Fixture f;
    // 25 answers from one seven-letter word: the word itself plus 24 five-letter words that
    // hold "a" and none of "b"; only a set with "a" in the centre has all of them.
    QStringList words = {"abcdefg"};
    QList<QPair<QString, QString>> rows = {{"abcdefg", "1"}};
    const QString others = QStringLiteral("cdefg");
    for (int i = 0; i < others.size(); ++i)
        for (int j = 0; j < others.size() && words.size() < 25; ++j) {
            const QString w = QStringLiteral("aa") + others.at(i) + others.at(j) + QStringLiteral("a");
            words << w;
            rows << qMakePair(w, QStringLiteral("0"));
        }
    f.speller = SpellerOf(f.dir, words);
    FillTable(f.db, QStringLiteral("en_Words"), rows);
    for (int run = 0; run < 3; ++run) {
        QString chosen;
        bool stop = false;
        LettrixLetters search = f.Letters(QStringLiteral("en_Words"));
        // Only sets whose centre is "a" have 25 answers; the search keeps drawing the one word.
        QVERIFY(search.SearchLetters(chosen, stop));
        QCOMPARE(chosen.at(0), QChar(u'a'));
        QCOMPARE(f.answers.Count(), 25);
        QCOMPARE(f.heptagrams.Items(), QStringList({"abcdefg"}));
    }
}

void TestLettrixLetters::realEnglishLetterSets()
{
    const QString dic = DictionaryFiles::Resolve(QStringLiteral("en_us.dic"));
    if (dic.isEmpty())
        QSKIP("the English Hunspell dictionary is not installed");
    Fixture f;
    f.speller = std::make_unique<THunspell>(false);
    QVERIFY(f.speller->SetDictionary(dic));
    ImportDictionary(f.db, *f.speller, dic, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0);
    f.random.Seed(20261212);
    for (int run = 0; run < 3; ++run) {
        QString letters;
        bool stop = false;
        QVERIFY(f.Letters(QStringLiteral("en_Words")).SearchLetters(letters, stop));
        QCOMPARE(QSet<QChar>(letters.begin(), letters.end()).size(), 7);
        QVERIFY(f.answers.Count() >= 25 && f.answers.Count() <= 140);
        for (const QString &w : f.answers) {
            QVERIFY2(w.size() >= 5, qPrintable(w));
            QVERIFY2(w.contains(letters.at(0), Qt::CaseInsensitive), qPrintable(w));
            if (HasSevenLetters(w.toLower()))
                QVERIFY2(w == w.toUpper() && f.heptagrams.Contains(w), qPrintable(w));
        }
    }
    // The classic set: real words of the letters, five letters and more, no duplicates.
    f.Letters(QStringLiteral("en_Words")).NewListHeptagrams(QStringLiteral("tunogrw"));
    for (const char *w : {"trout", "grout", "tutor", "outgrow", "turnout"})
        QVERIFY2(f.answers.Contains(QString::fromLatin1(w)), w);
    QVERIFY(!f.answers.Contains(QStringLiteral("tout")));
    QCOMPARE(QSet<QString>(f.answers.begin(), f.answers.end()).size(), f.answers.Count());
}

void TestLettrixLetters::germanFirstLetterInTheOtherCase_data()
{
    QTest::addColumn<QStringList>("words"); // in the table and known to the speller
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("answers");
    // German words are tested as typed, then with the first letter in its other case: the
    // speller takes a lower-case word with a capital first letter, not a noun in lower case.
    QTest::newRow("capital centre") << QStringList{"entgegen"} << "Entsage" << true << QStringList{"Entgegen"};
    QTest::newRow("first letter in the set as a capital only")
        << QStringList{"nette", "netter"} << "eNtsrag" << true << QStringList{"Nette", "Netter"};
    QTest::newRow("capital centre outside ASCII")
        << QStringList{"ärger"} << "Ärgenst" << true << QStringList{"Ärger"};
    QTest::newRow("a noun in lower case") << QStringList{"Engel"} << "engltsa" << true << QStringList{};
    QTest::newRow("one test pass outside German") << QStringList{"nette"} << "eNtsrag" << false << QStringList{};
}

void TestLettrixLetters::germanFirstLetterInTheOtherCase()
{
    QFETCH(QStringList, words);
    QFETCH(QString, letters);
    QFETCH(bool, german);
    Fixture f;
    f.speller = SpellerOf(f.dir, words);
    const QString table = german ? QStringLiteral("de_Words") : QStringLiteral("fr_Words");
    QList<QPair<QString, QString>> rows;
    for (const QString &w : words)
        rows << qMakePair(w, QStringLiteral("0"));
    FillTable(f.db, table, rows);
    const int count = f.Letters(table, german).NewListHeptagrams(letters);
    QTEST(f.answers.Items(), "answers");
    QCOMPARE(count, f.answers.Count());

    // Each answer is what the word test records for it, typed as the table holds it.
    WordList found(true), answers(false), heptagrams(true);
    for (const QString &w : f.answers)
        answers.Add(w);
    answers.SetSorted(true);
    MessageTexts texts;
    LettrixWordTest test(letters, {found, answers, heptagrams, f.banned}, *f.speller);
    for (const QString &w : words) {
        const LettrixWordTest::Outcome outcome = test.Submit(w, german, texts);
        QCOMPARE(outcome.verdict == LettrixWordTest::Verdict::Accepted, f.answers.Contains(outcome.recorded));
    }
    QCOMPARE(answers.Items(), f.answers.Items());
}

void TestLettrixLetters::drawJudgesTheListPlayed_data()
{
    QTest::addColumn<int>("plain"); // answers in one spelling besides "Facde"
    QTest::addColumn<bool>("drawn");
    // "Facde" and "facde" are one answer of the list played: the set has plain + 1 answers.
    QTest::newRow("24 answers") << 23 << false;
    QTest::newRow("25 answers") << 24 << true;
    QTest::newRow("140 answers") << 139 << true;
    QTest::newRow("141 answers") << 140 << false;
}

void TestLettrixLetters::drawJudgesTheListPlayed()
{
    // The draw judges a set by the answers the player gets: a word the speller takes in two
    // letter cases is one answer there, so it counts once.
    QFETCH(int, plain);
    QFETCH(bool, drawn);
    Fixture f;
    // Every answer holds a, c, d and e, so a centre among them gives the same list; with F or
    // f in the centre only one spelling remains. "g", in seventh place, is never the centre.
    QStringList words = {"Facde", "facde"};
    QList<QPair<QString, QString>> rows = {{"aFfcdeg", "1"}, {"Facde", "0"}, {"facde", "0"}};
    const QString letters = QStringLiteral("acdeg");
    for (int i = 0; i < 3125 && words.size() < plain + 2; ++i) {
        QString w;
        for (int k = 0, n = i; k < 5; ++k, n /= 5)
            w += letters.at(n % 5);
        if (w.contains(u'a') && w.contains(u'c') && w.contains(u'd') && w.contains(u'e')) {
            words << w;
            rows << qMakePair(w, QStringLiteral("0"));
        }
    }
    QCOMPARE(words.size(), plain + 2);
    f.speller = SpellerOf(f.dir, words);
    FillTable(f.db, QStringLiteral("de_Words"), rows);
    QString chosen;
    bool stop = false;
    LettrixLetters search = f.Letters(QStringLiteral("de_Words"), true);
    QCOMPARE(search.SearchLetters(chosen, stop, 1), drawn);
    QVERIFY(!stop);
    if (drawn) {
        QCOMPARE(f.answers.Count(), plain + 1);
        QVERIFY(f.answers.Count() >= LettrixLetters::MinAnswers && f.answers.Count() <= LettrixLetters::MaxAnswers);
    }
    // The count the draw judges by is the list the game plays.
    QCOMPARE(search.NewListHeptagrams(QStringLiteral("aFfcdeg")), plain + 1);
    QCOMPARE(f.answers.Count(), plain + 1);
}

Fixture *TestLettrixLetters::German()
{
    if (!german_) {
        const QString dic = DictionaryFiles::Resolve(QStringLiteral("de_DE.dic"));
        if (dic.isEmpty())
            return nullptr;
        auto f = std::make_unique<Fixture>();
        f->speller = std::make_unique<THunspell>(false);
        if (!f->speller->SetDictionary(dic))
            return nullptr;
        ImportDictionary(f->db, *f->speller, dic, QStringLiteral("de_Words"), QStringLiteral("de_Quintles"), 4);
        german_ = std::move(f);
    }
    return german_.get();
}

void TestLettrixLetters::germanWordInTwoCasesIsOneAnswer_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("pairs"); // words the speller takes in both cases
    QTest::newRow("Entsage") << "Entsage" << QStringList{"Engen", "Enges", "Entgegnen", "Entsagen", "Essen"};
    QTest::newRow("heaScls") << "heaScls" << QStringList{"Schal", "Schale", "Schales", "Sechs"};
    QTest::newRow("naMheim") << "naMheim" << QStringList{"Mahnen", "Meinen"};
}

void TestLettrixLetters::germanWordInTwoCasesIsOneAnswer()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, pairs);
    Fixture *f = German();
    if (!f)
        QSKIP("the German Hunspell dictionary is not installed");
    f->answers.Clear();
    f->heptagrams.Clear();
    const int drawCount = f->Letters(QStringLiteral("de_Words"), true).NewListHeptagrams(letters);

    // One answer per word, whatever the case of its first letter.
    QSet<QString> distinct;
    for (const QString &w : f->answers)
        distinct.insert(w.left(1).toLower() + w.mid(1));
    QCOMPARE(f->answers.Count(), distinct.size());
    for (const QString &w : pairs) {
        QVERIFY2(f->speller->Spell(w) && f->speller->Spell(w.left(1).toLower() + w.mid(1)), qPrintable(w));
        QVERIFY2(f->answers.Contains(w), qPrintable(w));
    }
    // The draw judges the set by this list, each word counted once.
    QCOMPARE(drawCount, f->answers.Count());

    // Every answer can be entered, finding every answer reaches the total exactly, and the
    // other spelling of a found word is a word already found.
    WordList found(true);
    const WordList banned(true);
    MessageTexts texts;
    LettrixWordTest test(letters, {found, f->answers, f->heptagrams, banned}, *f->speller);
    const QStringList answers = f->answers.Items();
    const int total = LettrixScore::SumScores(f->answers);
    for (const QString &answer : answers) {
        // A Heptagram is typed as it is spelled, not in the capitals the list shows it in.
        const int at = f->heptagrams.IndexOf(answer);
        const QString typed = at >= 0 ? f->heptagrams.At(at) : answer;
        const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts);
        QVERIFY2(outcome.verdict == LettrixWordTest::Verdict::Accepted, qPrintable(typed + u' ' + outcome.message));
        const QString first = typed.left(1);
        const QString other = (first == first.toUpper() ? first.toLower() : first.toUpper()) + typed.mid(1);
        QCOMPARE(test.Submit(other, true, texts).message, texts[qm_found]);
    }
    QCOMPARE(f->answers.Items(), answers);
    QCOMPARE(found.Count(), answers.size());
    const int score = LettrixScore::SumScores(found);
    QCOMPARE(score, total);
    QCOMPARE(LettrixScore::PercentText(LettrixScore::GradeOf(score, total).ScoreRatio), QStringLiteral("100.0"));
}

void TestLettrixLetters::germanListAgreesWithTheWordTest_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("examples"); // answers of a lower-case word the second pass takes
    QTest::newRow("Entsage") << "Entsage" << QStringList{"Entgegen", "Entgangen", "Engstens", "Entsann"};
    QTest::newRow("heaScls") << "heaScls" << QStringList{};
    QTest::newRow("eSudans") << "eSudans" << QStringList{};
    QTest::newRow("entNwos") << "entNwos" << QStringList{};
    QTest::newRow("uTrmeid") << "uTrmeid" << QStringList{};
    // The speller refuses the table's "Analen"; typed, it is taken as "analen".
    QTest::newRow("labsten") << "labsten" << QStringList{"analen"};
}

void TestLettrixLetters::germanListAgreesWithTheWordTest()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, examples);
    Fixture *f = German();
    if (!f)
        QSKIP("the German Hunspell dictionary is not installed");
    f->answers.Clear();
    f->heptagrams.Clear();
    f->Letters(QStringLiteral("de_Words"), true).NewListHeptagrams(letters);
    const QStringList listed = f->answers.Items();
    const int total = LettrixScore::SumScores(f->answers);
    for (const QString &w : examples)
        QVERIFY2(listed.contains(w), qPrintable(w));

    // The player finds every answer, then types every word of the table in both cases of its
    // first letter, as the word test takes them: a word of five letters or more it accepts is
    // one of the answers already, so the list does not grow and the total is reached exactly.
    WordList found(true), answers(false), heptagrams(true);
    for (const QString &w : listed)
        answers.Add(w);
    answers.SetSorted(true);
    for (const QString &w : f->heptagrams)
        heptagrams.Add(w);
    MessageTexts texts;
    LettrixWordTest test(letters, {found, answers, heptagrams, f->banned}, *f->speller);
    for (const QString &answer : listed) {
        const int at = f->heptagrams.IndexOf(answer);
        const QString typed = at >= 0 ? f->heptagrams.At(at) : answer;
        const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts);
        QVERIFY2(outcome.verdict == LettrixWordTest::Verdict::Accepted, qPrintable(typed + u' ' + outcome.message));
        QCOMPARE(outcome.recorded, answer);
    }
    QStringList grew;
    QSqlQuery &rows = f->db.Open(QStringLiteral("Select Wd from de_Words where Pan<?"), {QStringLiteral("2")});
    QStringList tableWords;
    while (rows.next())
        tableWords << rows.value(0).toString();
    f->db.Close();
    for (const QString &w : std::as_const(tableWords)) {
        if (CodePoints::Length(w) < 5)
            continue;
        for (int pass = 0; pass < 2; ++pass) {
            const QString typed = LettrixWordTest::Candidate(w, true, pass);
            const LettrixWordTest::Outcome outcome = test.Submit(typed, true, texts);
            if (outcome.verdict == LettrixWordTest::Verdict::Accepted && !f->answers.Contains(outcome.recorded))
                grew << outcome.recorded;
        }
    }
    QVERIFY2(grew.isEmpty(), qPrintable(grew.join(u' ')));
    QCOMPARE(answers.Items(), listed);
    QCOMPARE(LettrixScore::SumScores(found), total);
}

void TestLettrixLetters::germanDrawFromASeed()
{
    // The sets a seed draws from the German table: the draw's own steps, taken here again on a
    // generator with the same seed, each set judged by the answer list it gives the player.
    Fixture *f = German();
    if (!f)
        QSKIP("the German Hunspell dictionary is not installed");
    const auto listPlayed = [f](const QString &letters) {
        WordList answers(false), heptagrams(true);
        RandomSource unused;
        LettrixLetters(LetterSetContext{f->db, QStringLiteral("de_Words"), *f->speller, f->banned, answers, heptagrams,
                                        unused, true})
            .NewListHeptagrams(letters);
        return answers.Count();
    };
    const int count =
        f->db.Scalar(QStringLiteral("Select count(*) from de_Words where Pan=?"), {QStringLiteral("1")}).toInt();
    RandomSource mirror;
    mirror.Seed(33);
    QStringList expected;
    int refusedBelow = 0;
    const QString drawSql = QStringLiteral("Select Wd from de_Words where Pan=? ORDER BY Wd LIMIT 1 OFFSET ?");
    while (expected.size() < 8) {
        const QString word = f->db.Scalar(drawSql, {QStringLiteral("1"), mirror.Below(count - 1)}).toString();
        QString letters = LettrixLetters::DistinctLetters(word);
        for (int attemptTry = 0; attemptTry < LettrixLetters::TriesPerAttempt; ++attemptTry) {
            letters = LettrixLetters::CentreFirst(letters, mirror.Below(6) + 1);
            const int n = listPlayed(letters);
            if (n >= LettrixLetters::MinAnswers && n <= LettrixLetters::MaxAnswers) {
                expected << letters;
                break;
            }
            refusedBelow += n < LettrixLetters::MinAnswers ? 1 : 0;
        }
    }

    f->random.Seed(33);
    QStringList drawn;
    for (int run = 0; run < 8; ++run) {
        QString letters;
        bool stop = false;
        QVERIFY(f->Letters(QStringLiteral("de_Words"), true).SearchLetters(letters, stop));
        drawn << letters;
        // The list the game plays is the one the set was judged by.
        QVERIFY2(f->answers.Count() >= LettrixLetters::MinAnswers && f->answers.Count() <= LettrixLetters::MaxAnswers,
                 qPrintable(letters));
    }
    QCOMPARE(drawn, expected);
    // The seed passes over sets whose list would hold too few answers.
    QVERIFY(refusedBelow > 0);
}

QTEST_GUILESS_MAIN(TestLettrixLetters)
#include "tst_lettrixletters.moc"
