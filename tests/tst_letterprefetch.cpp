// Letter sets drawn ahead on a worker: the same sets, answer lists and Heptagrams as the
// letter search gives on the same random seed, and doubtful speller refusals of the worker
// settled by a lone check. Spellers and the process clock are the test's own where the
// clock matters, so nothing here depends on timing.

#include "game/LetterPrefetch.h"
#include "game/LettrixLetters.h"
#include "platform/Database.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/Hunspell.h"
#include "wordstore/SpellDoubt.h"

#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <limits>

namespace {

// Three seven-letter words. Only "abcdefg" with "a" or "c" in the centre has enough answers
// (thirty words of "a", all with a "c", and ten of "b"); "b" in the centre gives eleven with
// the Heptagram, every other set too few. So searches take different numbers of tries.
struct Words {
    QStringList known;
    QList<QPair<QString, QString>> rows;
    Words()
    {
        for (const QString &w : {QStringLiteral("abcdefg"), QStringLiteral("hijklmn"), QStringLiteral("opqrstu")}) {
            known << w;
            rows << qMakePair(w, QStringLiteral("1"));
        }
        const QString others = QStringLiteral("cdefg");
        int made = 0;
        for (int i = 0; i < 5 && made < 30; ++i)
            for (int j = 0; j < 5 && made < 30; ++j)
                for (int k = 0; k < 5 && made < 30; ++k) {
                    const QString w = QStringLiteral("a") + others.at(i) + others.at(j) + others.at(k) + QStringLiteral("a");
                    known << w;
                    rows << qMakePair(w, QStringLiteral("0"));
                    ++made;
                }
        for (int i = 0; i < 10; ++i) {
            const QString w = QStringLiteral("bb") + others.at(i / 2) + others.at((i / 2 + 1 + i % 2) % 5) + QStringLiteral("b");
            known << w;
            rows << qMakePair(w, QStringLiteral("0"));
        }
    }
};

void WriteSpeller(const QTemporaryDir &dir, const QStringList &words, THunspell &speller)
{
    QFile aff(dir.filePath(QStringLiteral("fixture.aff")));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    QFile dic(dir.filePath(QStringLiteral("fixture.dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write(QByteArray::number(words.size()) + '\n');
    for (const QString &w : words)
        dic.write(w.toUtf8() + '\n');
    dic.close();
    QVERIFY(speller.SetDictionary(dic.fileName()));
}

struct Fixture {
    QTemporaryDir dir;
    Database db{dir.filePath(QStringLiteral("q.db"))};
    Words words;
    THunspell speller{false};
    WordList banned{true};

    Fixture()
    {
        db.Execute(QStringLiteral("CREATE TABLE en_Words (Wd,Pan, PRIMARY KEY (Wd))"));
        for (const auto &row : std::as_const(words.rows))
            db.Execute(QStringLiteral("INSERT INTO en_Words VALUES (?, ?)"), {row.first, row.second});
        db.Commit();
    }

    LetterPrefetch::Source Source() const
    {
        LetterPrefetch::Source source;
        source.databaseFile = db.FilePath();
        source.wordsTable = QStringLiteral("en_Words");
        source.banned = banned;
        return source;
    }

    // The letter search itself, one set after the other on one generator, with a speller
    // that takes exactly the given words.
    QList<PreparedLetters> Searched(std::uint32_t seed, int sets, const QSet<QString> &taken)
    {
        RandomSource random;
        random.Seed(seed);
        LetterVerdicts verdicts;
        QList<PreparedLetters> result;
        for (int i = 0; i < sets; ++i) {
            WordList answers(false), heptagrams(true);
            LetterSetContext context{db, QStringLiteral("en_Words"), speller, banned, answers, heptagrams, random};
            context.verdicts = &verdicts;
            context.ask = [&taken](const QString &w) { return LetterVerdicts::Verdict{taken.contains(w), false}; };
            PreparedLetters set;
            set.found = LettrixLetters(context).SearchLetters(set.letters, set.stop);
            set.answers = answers.Items();
            set.triedHeptagrams = heptagrams.Items();
            result << set;
        }
        db.Rollback();
        return result;
    }
};

// What the stand-in Hunspell library (tests/fixtures/PartialSpeller.cpp) counts.
int PartialCount(const char *name)
{
    QLibrary library(QStringLiteral(QUILLMOOR_PARTIAL_HUNSPELL));
    const auto count = reinterpret_cast<int (*)()>(library.resolve(name));
    return count ? count() : -1;
}

void CompareSets(const PreparedLetters &taken, const PreparedLetters &searched)
{
    QCOMPARE(taken.found, searched.found);
    QCOMPARE(taken.stop, searched.stop);
    QCOMPARE(taken.letters, searched.letters);
    QCOMPARE(taken.answers, searched.answers);
    QCOMPARE(taken.triedHeptagrams, searched.triedHeptagrams);
}

} // namespace

class TestLetterPrefetch : public QObject {
    Q_OBJECT
private slots:
    void setsEqualTheSearchOnTheSameSeed_data();
    void setsEqualTheSearchOnTheSameSeed();
    void doubtfulRefusalIsSettledAlone_data();
    void doubtfulRefusalIsSettledAlone();
    void guardAsksAgainWhatTheClockMakesDoubtful_data();
    void guardAsksAgainWhatTheClockMakesDoubtful();
    void listOfTheSameLettersIsNotBuiltAgain();
    void takeThatWaitsHandsTheWaitToTheCaller();
    void verdictsStayWithinTheirCapacity_data();
    void verdictsStayWithinTheirCapacity();
    void searchAheadLoadsNoSecondDictionary();
};

void TestLetterPrefetch::setsEqualTheSearchOnTheSameSeed_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("ahead");
    QTest::addColumn<int>("capacity");
    const int kept = LetterVerdicts::DefaultCapacity;
    QTest::newRow("seed 1, one ahead") << 1u << 1 << kept;
    QTest::newRow("seed 20261212, two ahead") << 20261212u << 2 << kept;
    QTest::newRow("seed 77, four ahead") << 77u << 4 << kept;
    // Verdicts forgotten after every search, or kept for part of one: the same sets.
    QTest::newRow("seed 1, one ahead, none kept") << 1u << 1 << 0;
    QTest::newRow("seed 77, four ahead, ten kept") << 77u << 4 << 10;
}

void TestLetterPrefetch::setsEqualTheSearchOnTheSameSeed()
{
    QFETCH(uint, seed);
    QFETCH(int, ahead);
    QFETCH(int, capacity);
    Fixture f;
    WriteSpeller(f.dir, f.words.known, f.speller);
    const QSet<QString> taken(f.words.known.begin(), f.words.known.end());
    const QList<PreparedLetters> searched = f.Searched(seed, 6, taken);
    // The real speller asked by the worker in steps, as the program runs it.
    LetterPrefetch prefetch(f.Source(), f.db, f.speller, seed, ahead, capacity);
    for (const PreparedLetters &expected : searched) {
        const PreparedLetters set = prefetch.Take();
        CompareSets(set, expected);
        QVERIFY(set.found);
        QVERIFY(set.letters.at(0) == u'a' || set.letters.at(0) == u'c');
        // The list handed to the game is the accepted set's, Heptagram upper-cased.
        WordList answers(false), heptagrams(true);
        prefetch.ListFor(set.letters, answers, heptagrams);
        QCOMPARE(answers.Items(), expected.answers);
        QCOMPARE(heptagrams.Items(), QStringList({"abcdefg"}));
        QVERIFY(answers.Contains(QStringLiteral("ABCDEFG")));
    }
    QCOMPARE(prefetch.SearchedAgain(), 0);
}

void TestLetterPrefetch::doubtfulRefusalIsSettledAlone_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("wordAlone");
    QTest::addColumn<int>("searchedAgain");
    QTest::addColumn<int>("capacity");
    const int kept = LetterVerdicts::DefaultCapacity;
    // A word of the accepted sets that the worker's busy clock refused: asked again alone, it
    // is a word, and the set is searched again from the same state.
    QTest::newRow("refused word of the answers") << "accca" << true << 1 << kept;
    QTest::newRow("refused answer, a word alone") << "acdea" << true << 1 << kept;
    // Refused alone too: the worker's set stands.
    QTest::newRow("refused alone as well") << "acdea" << false << 0 << kept;
    // The worker's doubtful verdict is forgotten before the set is taken: it is asked again
    // alone all the same. The lone "yes" is forgotten too, so the worker doubts the word
    // again in each of the four sets, and each is searched again: the same sets, more work.
    QTest::newRow("refused answer, none kept") << "acdea" << true << 4 << 0;
    QTest::newRow("refused alone as well, none kept") << "acdea" << false << 0 << 0;
}

void TestLetterPrefetch::doubtfulRefusalIsSettledAlone()
{
    QFETCH(QString, word);
    QFETCH(bool, wordAlone);
    QFETCH(int, searchedAgain);
    QFETCH(int, capacity);
    Fixture f;
    QSet<QString> known(f.words.known.begin(), f.words.known.end());
    QSet<QString> alone = known;
    if (wordAlone)
        alone.insert(word);
    else
        alone.remove(word);
    const bool matters = known.contains(word);

    // The worker's speller refuses the word while the process clock runs past the doubt mark,
    // as when another thread spelled at the same time.
    std::atomic<long> ticks{0};
    const SpellDoubt::ProcessClock clock = [&ticks] { return std::clock_t(ticks.load()); };
    int workerAsked = 0;
    const auto openWorker = [&]() -> LetterPrefetch::SpellCall {
        return [&](const QString &w) {
            if (w == word) {
                ++workerAsked;
                ticks += SpellDoubt::DoubtAfter;
                return false;
            }
            ++ticks;
            return known.contains(w);
        };
    };
    const auto askAlone = [&alone](const QString &w) { return alone.contains(w); };
    const QList<PreparedLetters> searched = f.Searched(5, 4, alone);
    int again = 0;
    {
        LetterPrefetch prefetch(f.Source(), f.db, f.speller, openWorker, askAlone, clock, 5, 1, capacity);
        for (const PreparedLetters &expected : searched) {
            const PreparedLetters set = prefetch.Take();
            CompareSets(set, expected);
            QCOMPARE(set.answers.contains(word), wordAlone && matters);
        }
        again = prefetch.SearchedAgain();
    }
    QVERIFY(!matters || workerAsked > 0);
    QCOMPARE(again, matters ? searchedAgain : 0);
}

void TestLetterPrefetch::guardAsksAgainWhatTheClockMakesDoubtful_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("asked");
    const int slow = int(SpellDoubt::DoubtAfter);
    QTest::newRow("quick no believed") << QList<bool>{false} << QList<int>{1} << false << 1;
    QTest::newRow("yes believed") << QList<bool>{true} << QList<int>{slow * 3} << true << 1;
    QTest::newRow("slow no asked again") << QList<bool>{false, true} << QList<int>{slow, 1} << true << 2;
    QTest::newRow("slow then quick no") << QList<bool>{false, false} << QList<int>{slow, 1} << false << 2;
}

void TestLetterPrefetch::guardAsksAgainWhatTheClockMakesDoubtful()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QList<int>, ticks);
    QFETCH(bool, taken);
    QFETCH(int, asked);
    SpellGate gate;
    long now = 0;
    int calls = 0;
    const auto ask = [&] {
        const int i = std::min<int>(calls++, int(answers.size()) - 1);
        now += ticks.at(i);
        return answers.at(i);
    };
    QCOMPARE(LetterPrefetch::AskAlone(gate, ask, [&now] { return std::clock_t(now); }), taken);
    QCOMPARE(calls, asked);
    // The worker's step runs after the lone check has let go of the gate.
    QCOMPARE(gate.Worker([] { return 7; }), 7);
}

void TestLetterPrefetch::listOfTheSameLettersIsNotBuiltAgain()
{
    Fixture f;
    WriteSpeller(f.dir, f.words.known, f.speller);
    int asked = 0;
    // No speller for the worker: it draws nothing, so every verdict below is this thread's
    // own and the counts do not depend on how far a worker got.
    const auto openWorker = []() -> LetterPrefetch::SpellCall { return {}; };
    const auto askAlone = [&](const QString &w) {
        ++asked;
        return f.words.known.contains(w);
    };
    LetterPrefetch prefetch(f.Source(), f.db, f.speller, openWorker, askAlone, SpellDoubt::SystemProcessClock, 9, 1);
    WordList answers(false), heptagrams(true);
    // A set of the player's own: built here, once; the speller's verdicts are kept.
    prefetch.ListFor(QStringLiteral("bacdefg"), answers, heptagrams);
    const QStringList first = answers.Items();
    const int askedOnce = asked;
    QVERIFY(askedOnce > 0);
    QCOMPARE(first.size(), 11);
    prefetch.ListFor(QStringLiteral("bacdefg"), answers, heptagrams);
    QCOMPARE(answers.Items(), first);
    prefetch.ListFor(QStringLiteral("cabdefg"), answers, heptagrams);
    prefetch.ListFor(QStringLiteral("bacdefg"), answers, heptagrams);
    QCOMPARE(answers.Items(), first);
    QVERIFY(asked > askedOnce); // the "c" centre asked about words of its own
    const int afterAll = asked;
    prefetch.ListFor(QStringLiteral("cabdefg"), answers, heptagrams);
    QCOMPARE(asked, afterAll);
}

void TestLetterPrefetch::takeThatWaitsHandsTheWaitToTheCaller()
{
    Fixture f;
    const QSet<QString> known(f.words.known.begin(), f.words.known.end());
    const QList<PreparedLetters> searched = f.Searched(9, 1, known);
    // The worker starts searching only once the taking thread has been handed its wait; the
    // minute is a bound for a Take that never hands it over, so the test ends all the same.
    std::promise<void> waited;
    std::shared_future<void> handedOver = waited.get_future().share();
    const auto openWorker = [&known, handedOver]() -> LetterPrefetch::SpellCall {
        handedOver.wait_for(std::chrono::minutes(1));
        return [&known](const QString &w) { return known.contains(w); };
    };
    const auto askAlone = [&known](const QString &w) { return known.contains(w); };
    const SpellDoubt::ProcessClock clock = [] { return std::clock_t(0); };
    LetterPrefetch prefetch(f.Source(), f.db, f.speller, openWorker, askAlone, clock, 9, 1);
    int calls = 0;
    int otherThread = 0;
    const std::thread::id taking = std::this_thread::get_id();
    const PreparedLetters set = prefetch.Take([&] {
        if (calls++ == 0)
            waited.set_value();
        if (std::this_thread::get_id() != taking)
            ++otherThread;
    });
    QVERIFY(calls >= 1);
    QCOMPARE(otherThread, 0);
    CompareSets(set, searched.first());
}

void TestLetterPrefetch::verdictsStayWithinTheirCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::newRow("none kept") << 0;
    QTest::newRow("five kept") << 5;
    QTest::newRow("forty kept") << 40;
}

// A long session draws set after set: the verdicts kept between searches stay within the
// capacity, and the sets and lists are those of a search that keeps every verdict.
void TestLetterPrefetch::verdictsStayWithinTheirCapacity()
{
    QFETCH(int, capacity);
    Fixture f;
    const QSet<QString> taken(f.words.known.begin(), f.words.known.end());
    const QList<PreparedLetters> searched = f.Searched(11, 8, taken);
    // No speller for the worker: every search runs here, in Take, so the count read after it
    // is the one between searches whatever a worker would be doing.
    const auto openWorker = []() -> LetterPrefetch::SpellCall { return {}; };
    const auto askAlone = [&taken](const QString &w) { return taken.contains(w); };
    // Plays the sets; most is the largest count seen between searches.
    const auto play = [&](LetterPrefetch &prefetch, bool bounded, int &most) {
        for (const PreparedLetters &expected : searched) {
            const PreparedLetters set = prefetch.Take();
            CompareSets(set, expected);
            most = std::max(most, prefetch.VerdictCount());
            if (bounded)
                QVERIFY2(prefetch.VerdictCount() <= capacity, qPrintable(QString::number(prefetch.VerdictCount())));
            // The player's own letters: a list built outside a search.
            WordList answers(false), heptagrams(true);
            prefetch.ListFor(QStringLiteral("bacdefg"), answers, heptagrams);
            QCOMPARE(answers.Count(), 11);
            if (bounded)
                QVERIFY(prefetch.VerdictCount() <= capacity);
            prefetch.ListFor(set.letters, answers, heptagrams);
            QCOMPARE(answers.Items(), expected.answers);
        }
    };
    int keptWhenUnbounded = 0;
    {
        LetterPrefetch everything(f.Source(), f.db, f.speller, openWorker, askAlone, SpellDoubt::SystemProcessClock,
                                  11, 1, std::numeric_limits<int>::max());
        play(everything, false, keptWhenUnbounded);
        if (QTest::currentTestFailed())
            return;
    }
    // The session asks about more words than the capacity holds, so the bound is at work.
    QVERIFY(keptWhenUnbounded > capacity);
    LetterPrefetch prefetch(f.Source(), f.db, f.speller, openWorker, askAlone, SpellDoubt::SystemProcessClock, 11, 1,
                            capacity);
    // The verdicts belong to the prefetch: a new one (a language chosen again) starts without.
    QCOMPARE(prefetch.VerdictCount(), 0);
    int kept = 0;
    play(prefetch, true, kept);
}

// The worker spells with the speller's own handle, so no second copy of the dictionary is
// loaded for it, and the game's own checks still answer while it lives.
void TestLetterPrefetch::searchAheadLoadsNoSecondDictionary()
{
    Fixture f;
    WriteSpeller(f.dir, f.words.known, f.speller);
    THunspell speller(false, QStringLiteral(QUILLMOOR_PARTIAL_HUNSPELL));
    QVERIFY(speller.SetDictionary(f.dir.filePath(QStringLiteral("fixture.dic"))));
    const int handles = PartialCount("partial_live_handles");
    const int calls = PartialCount("partial_spell_calls");
    QVERIFY(handles >= 1);
    {
        LetterPrefetch prefetch(f.Source(), f.db, speller, 3, 1);
        const PreparedLetters set = prefetch.Take();
        // The set is the worker's, asked of the library through the one handle.
        QVERIFY(prefetch.WorkerSearches() >= 1);
        QCOMPARE(prefetch.SearchedAgain(), 0);
        QVERIFY(PartialCount("partial_spell_calls") > calls);
        QCOMPARE(PartialCount("partial_live_handles"), handles);
        // The stand-in takes "yes" alone: no set of these words has enough answers.
        QVERIFY(!set.found);
        QVERIFY(speller.Spell(QStringLiteral("yes")));
        QVERIFY(!speller.Spell(QStringLiteral("abcdefg")));
        QCOMPARE(PartialCount("partial_live_handles"), handles);
    }
    QCOMPARE(PartialCount("partial_live_handles"), handles);
}

QTEST_GUILESS_MAIN(TestLetterPrefetch)
#include "tst_letterprefetch.moc"
