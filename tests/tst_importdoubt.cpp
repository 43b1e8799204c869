// A "no" from the speller that came as the process clock reached the compound time limit is
// not believed: the import asks again, alone, until it gets a "yes" or a "no" that came in
// under the limit. Driven here by a speller and a clock of the test's own, so every path is
// taken on purpose; then with Hunspell and the real Danish dictionary, whose long compounds
// are the words that meet the limit when eight threads spell at once.

#include "platform/Database.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/Hunspell.h"
#include "wordstore/ImportSpeller.h"
#include "wordstore/SpellDoubt.h"
#include "wordstore/WordTables.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// How the scripted speller answers one word: the first `refusals` askings are refused at
// the time limit, every later one gives the word's true answer quickly.
struct Script {
    bool taken = false;
    int refusals = 0;
};

// A speller whose answers and clock the test writes. Its clock moves by a tick for a quick
// answer and past the limit for a refusal at the limit; workers share it, as threads share
// the process clock.
class ScriptedSpeller final : public ImportSpeller {
public:
    explicit ScriptedSpeller(QHash<QString, Script> scripts) : scripts_(std::move(scripts)) {}

    bool Ready() const override { return true; }
    bool Spell(const char *utf8Word) const override { return Answer(utf8Word); }
    std::unique_ptr<WordSpeller> OpenHandle() const override { return std::make_unique<Handle>(*this); }
    std::clock_t ProcessClock() const override { return clock_.load(); }

    int Askings(const QString &word) const
    {
        const QMutexLocker lock(&mutex_);
        return askings_.value(word);
    }

private:
    class Handle final : public WordSpeller {
    public:
        explicit Handle(const ScriptedSpeller &owner) : owner_(owner) {}
        bool Spell(const char *utf8Word) override { return owner_.Answer(utf8Word); }

    private:
        const ScriptedSpeller &owner_;
    };

    bool Answer(const char *utf8Word) const
    {
        const QString word = QString::fromUtf8(utf8Word);
        const Script script = scripts_.value(word);
        int asking = 0;
        {
            const QMutexLocker lock(&mutex_);
            asking = ++askings_[word];
        }
        if (asking <= script.refusals) {
            clock_ += SpellDoubt::Limit + 1;
            return false;
        }
        clock_ += 1;
        return script.taken;
    }

    const QHash<QString, Script> scripts_;
    mutable std::atomic<std::clock_t> clock_ {0};
    mutable QMutex mutex_;
    mutable QHash<QString, int> askings_;
};

QString WriteWordFile(const QTemporaryDir &folder, const QByteArray &words)
{
    QFile dic(folder.filePath(QStringLiteral("words.dic")));
    if (!dic.open(QIODevice::WriteOnly))
        return {};
    dic.write(words);
    return dic.fileName();
}

struct Result {
    QSet<QString> words; // the word table, the alphabet row left out
    ImportStats stats;
};

Result Import(const ImportSpeller &speller, const QString &wordFile, int threads, int language = 1)
{
    Result result;
    QTemporaryDir folder;
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    ImportOptions options;
    options.threads = threads;
    const QString code = QStringLiteral("da");
    const QString alphabet = ImportDictionary(db, speller, wordFile, WordTables::WordsTableOf(code),
                                              WordTables::QuintlesTableOf(code), language, options, &result.stats);
    QSqlQuery &rows = db.Open(QStringLiteral("SELECT Wd FROM ") + WordTables::WordsTableOf(code));
    while (rows.next())
        if (rows.value(0).toString() != alphabet)
            result.words.insert(rows.value(0).toString());
    db.Close();
    return result;
}

QSet<QString> SetOf(const QString &words)
{
    const QStringList list = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(list.cbegin(), list.cend());
}

} // namespace

class TestImportDoubt : public QObject {
    Q_OBJECT

private slots:
    void askUntilSure_data();
    void askUntilSure();
    void refusalsAtTheLimitAreAskedAgain_data();
    void refusalsAtTheLimitAreAskedAgain();
    void wordStillRefusedAtTheLimitIsLogged();
    void manyThreadsGiveTheTrueAnswers();
    void danishSlowCompoundsGiveFixedForms_data();
    void danishSlowCompoundsGiveFixedForms();
};

void TestImportDoubt::askUntilSure_data()
{
    // Each entry of `costs` is one asking: the clock ticks it takes, and whether it said yes.
    QTest::addColumn<QList<int>>("costs");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("doubtful");
    QTest::addColumn<int>("tries");

    const int at = int(SpellDoubt::Limit);
    const int under = int(SpellDoubt::DoubtAfter) - 1;
    const int close = int(SpellDoubt::DoubtAfter);
    QTest::newRow("quick yes") << QList<int> {1} << QList<bool> {true} << true << false << 1;
    QTest::newRow("quick no") << QList<int> {1} << QList<bool> {false} << false << false << 1;
    QTest::newRow("slow yes is believed") << QList<int> {at * 3} << QList<bool> {true} << true << false << 1;
    QTest::newRow("no just under the doubt") << QList<int> {under} << QList<bool> {false} << false << false << 1;
    QTest::newRow("no close to the limit, then yes") << QList<int> {close, 1} << QList<bool> {false, true} << true
                                                     << false << 2;
    QTest::newRow("no at the limit twice, then a quick no")
        << QList<int> {at, at, 1} << QList<bool> {false, false, false} << false << false << 3;
    QList<int> always(SpellDoubt::MaxTries, at);
    QList<bool> never(SpellDoubt::MaxTries, false);
    QTest::newRow("no at the limit every time") << always << never << false << true << SpellDoubt::MaxTries;
}

void TestImportDoubt::askUntilSure()
{
    QFETCH(QList<int>, costs);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, taken);
    QFETCH(bool, doubtful);
    QFETCH(int, tries);

    std::clock_t now = 1000;
    int asking = 0;
    const SpellDoubt::Verdict verdict = SpellDoubt::AskUntilSure(
        [&] {
            if (asking >= costs.size())
                return false; // asked more often than the case allows: the tries check fails
            now += costs.at(asking);
            return answers.at(asking++);
        },
        [&] { return now; });
    QCOMPARE(verdict.taken, taken);
    QCOMPARE(verdict.doubtful, doubtful);
    QCOMPARE(verdict.tries, tries);
    QCOMPARE(asking, tries);
}

void TestImportDoubt::refusalsAtTheLimitAreAskedAgain_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("four threads") << 4;
}

void TestImportDoubt::refusalsAtTheLimitAreAskedAgain()
{
    QFETCH(int, threads);
    // "husbåd" is a word with the ending "en"; its first two askings meet the limit.
    // "husker" is not a word; its one refusal came in under the limit and stands.
    // "bordet" answers at once.
    ScriptedSpeller speller({
        {QStringLiteral("husbåden"), {true, 2}},
        {QStringLiteral("huskeren"), {false, 0}},
        {QStringLiteral("bordets"), {true, 0}},
    });
    QTemporaryDir folder;
    const Result result = Import(speller, WriteWordFile(folder, "3\nhusbåd\nhusker\nbordet\n"), threads);

    QCOMPARE(result.words, SetOf(QStringLiteral("husbåd husbåden husker bordet bordets")));
    // One asking in the block, then again until the yes: two more.
    QCOMPARE(speller.Askings(QStringLiteral("husbåden")), 3);
    QCOMPARE(speller.Askings(QStringLiteral("huskeren")), 1);
    QCOMPARE(result.stats.stillDoubtful, 0);
    if (threads == 1)
        QCOMPARE(result.stats.askedAgain, 2);
    else
        QVERIFY(result.stats.askedAgain >= 2); // other refusals may have overlapped the slow ones
}

void TestImportDoubt::wordStillRefusedAtTheLimitIsLogged()
{
    ScriptedSpeller speller({
        {QStringLiteral("kæmpeorden"), {true, 1000}},
    });
    QTemporaryDir folder;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Refused after %1 tries.*kæmpeorden$").arg(SpellDoubt::MaxTries)));
    const Result result = Import(speller, WriteWordFile(folder, "1\nkæmpeord\n"), 1);

    QCOMPARE(result.words, SetOf(QStringLiteral("kæmpeord")));
    QCOMPARE(result.stats.stillDoubtful, 1);
    QCOMPARE(speller.Askings(QStringLiteral("kæmpeorden")), 1 + SpellDoubt::MaxTries);
}

void TestImportDoubt::manyThreadsGiveTheTrueAnswers()
{
    // Enough entries that every worker spells; every third entry's "er" form is a word whose
    // first asking meets the limit, every fifth entry's "en" form a word that answers at once.
    QHash<QString, Script> scripts;
    QSet<QString> expected;
    QByteArray file = "4000\n";
    for (int i = 0; i < 4000; ++i) {
        const QString word = QStringLiteral("ord") + QChar(u'a' + i % 26) + QChar(u'a' + (i / 26) % 26)
                             + QChar(u'a' + i / 676);
        file += word.toUtf8() + '\n';
        expected.insert(word);
        if (i % 3 == 0) {
            scripts.insert(word + QStringLiteral("er"), {true, 1});
            expected.insert(word + QStringLiteral("er"));
        }
        if (i % 5 == 0) {
            scripts.insert(word + QStringLiteral("en"), {true, 0});
            expected.insert(word + QStringLiteral("en"));
        }
    }
    ScriptedSpeller speller(scripts);
    QTemporaryDir folder;
    const Result result = Import(speller, WriteWordFile(folder, file), 8);

    QCOMPARE(result.words.size(), expected.size());
    QCOMPARE(result.words, expected);
    QCOMPARE(result.stats.stillDoubtful, 0);
    QVERIFY(result.stats.askedAgain >= 1334); // each slow form at least once more
}

void TestImportDoubt::danishSlowCompoundsGiveFixedForms_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("eight threads") << 8;
}

void TestImportDoubt::danishSlowCompoundsGiveFixedForms()
{
#ifdef __SANITIZE_ADDRESS__
    // The speller's allocations go through AddressSanitizer, which makes the slowest of these
    // compounds take four times as long, close to the speller's own time limit when asked
    // alone: what is checked here, answers that do not depend on the load, no longer holds.
    QSKIP("the speller is several times slower under AddressSanitizer");
#endif
    QFETCH(int, threads);
    // Compounds that take the Danish speller several milliseconds each when asked alone, well
    // under the limit; eight threads spelling them at once push the process clock past it.
    // Beside each, the forms the import must take for it, whatever the load.
    const QList<QPair<QString, QString>> table = {
        {QStringLiteral("informationsteknologisk"), QStringLiteral("e er")},
        {QStringLiteral("billeddannelsesformål"), QStringLiteral("en e er s")},
        {QStringLiteral("selverkendelsesproces"), QStringLiteral("es")},
        {QStringLiteral("sygeplejerskestuderende"), QStringLiteral("n r s")},
        {QStringLiteral("mellemskoleeksamen"), QStringLiteral("en er s")},
        {QStringLiteral("højskolesangbog"), QStringLiteral("en er s")},
        {QStringLiteral("transformationsproces"), QStringLiteral("es")},
        {QStringLiteral("reservebedstemødre"), QStringLiteral("s")},
        {QStringLiteral("mellemskoleeksaminer"), QStringLiteral("en e er s")},
    };
    QSet<QString> expected;
    QSet<QString> entries;
    for (const auto &[entry, endings] : table) {
        entries.insert(entry);
        expected.insert(entry);
        for (const QString &ending : endings.split(QLatin1Char(' ')))
            expected.insert(entry + ending);
    }

    QFile source(QStringLiteral("/usr/share/hunspell/da_DK.dic"));
    QVERIFY2(source.open(QIODevice::ReadOnly), "the Danish dictionary (hunspell-da) is installed by scripts/setup");
    QByteArray lines;
    for (const QByteArray &line : source.readAll().split('\n'))
        if (entries.contains(QString::fromUtf8(line).section(QLatin1Char('/'), 0, 0)))
            lines += line + '\n';
    // Many times over, so that every thread has long words to spell at the same time. The
    // speller needs the whole dictionary for the parts of the compounds.
    QByteArray dic = QByteArray::number(24 * lines.count('\n')) + '\n';
    for (int i = 0; i < 24; ++i)
        dic += lines;
    QTemporaryDir folder;
    THunspell hunspell(false);
    QVERIFY(hunspell.SetDictionary(source.fileName()));
    const Result result = Import(HunspellImportSpeller(hunspell), WriteWordFile(folder, dic), threads);

    QCOMPARE(result.words, expected);
    QCOMPARE(result.stats.stillDoubtful, 0);
}

QTEST_GUILESS_MAIN(TestImportDoubt)
#include "tst_importdoubt.moc"
