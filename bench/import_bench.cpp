// Dictionary import against its floor. For each installed dictionary the import runs into a
// fresh database; the floor is what the import cannot avoid, measured in the same run: the
// same speller calls made in a bare loop on the same number of threads (handles opened
// beforehand), plus the same rows inserted by a bare prepared statement into tables of the
// same shape in one transaction. The import should stay within 1.2 times its floor.
//
// Every run's tables are summed up in a checksum; the column "same" says whether all runs of
// a language gave the same tables, as they must whatever the threads and the load.

#include "platform/Database.h"
#include "platform/HeapPages.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/Hunspell.h"
#include "wordstore/SpellerFanOut.h"
#include "wordstore/WordTables.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Language {
    int number;
    const char *code;
    const char *dictionary;
};

// The language table's dictionary names, resolved the way the program resolves them.
constexpr Language Languages[] = {
    {0, "en", "en_us.dic"}, {1, "da", "da_DK.dic"}, {2, "fr", "fr_FR.dic"}, {3, "sv", "sv_SE.dic"},
    {4, "de", "de_DE.dic"}, {5, "it", "it_IT.dic"}, {6, "es", "es_ES.dic"},
};

// The words of every speller call the import made, in its order: the import's own call
// sequence replayed with the answers it got.
std::vector<std::string> SpellerCalls(const std::vector<DictionaryEntry> &entries, bool german,
                                      const std::vector<unsigned char> &accepted)
{
    std::vector<std::string> calls;
    std::string buffer;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ImportForms::SpellForms(buffer, entries[i].word.toUtf8(), german, [&](int form, const std::string &word) {
            calls.push_back(word);
            return (accepted[i] & (1u << form)) != 0;
        });
    }
    return calls;
}

// The calls in a bare loop: every thread takes the next block of words and asks its own
// handle; the calling thread asks the speller itself, as the import does.
double SpellFloor(const THunspell &speller, const std::vector<std::string> &calls, int threads)
{
    std::vector<std::unique_ptr<HunspellHandle>> handles;
    for (int i = 1; i < threads; ++i)
        if (auto handle = speller.OpenHandle())
            handles.push_back(std::move(handle));
    std::atomic<std::size_t> next {0};
    std::atomic<bool> go {false};
    std::atomic<long> sink {0};
    const auto loop = [&](auto &&spell) {
        while (!go)
            std::this_thread::yield();
        long taken = 0;
        for (;;) {
            const std::size_t start = next.fetch_add(32);
            if (start >= calls.size())
                break;
            const std::size_t end = std::min(start + 32, calls.size());
            for (std::size_t i = start; i < end; ++i)
                taken += spell(calls[i].c_str());
        }
        sink += taken;
    };
    std::vector<std::thread> workers;
    for (auto &handle : handles)
        workers.emplace_back([&loop, h = handle.get()] { loop([h](const char *w) { return h->Spell(w); }); });
    QElapsedTimer clock;
    clock.start();
    go = true;
    loop([&speller](const char *w) { return speller.SpellUtf8(w); });
    for (std::thread &worker : workers)
        worker.join();
    return clock.nsecsElapsed() / 1e9;
}

struct Row {
    QString word;
    QString kind;
};

// The same rows through a bare prepared insert, one transaction, on a connection of its own.
double InsertFloor(const QString &file, const std::vector<Row> &rows, const QStringList &quintles)
{
    double seconds = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE w (Wd,Pan, PRIMARY KEY (Wd))"));
        query.exec(QStringLiteral("CREATE TABLE q (Wd, PRIMARY KEY (Wd))"));
        QElapsedTimer clock;
        clock.start();
        db.transaction();
        QSqlQuery words(db);
        words.prepare(QStringLiteral("INSERT INTO w VALUES (?,?)"));
        QSqlQuery fives(db);
        fives.prepare(QStringLiteral("INSERT INTO q VALUES (?)"));
        for (const Row &row : rows) {
            words.bindValue(0, row.word);
            words.bindValue(1, row.kind);
            words.exec();
        }
        for (const QString &word : quintles) {
            fives.bindValue(0, word);
            fives.exec();
        }
        db.commit();
        seconds = clock.nsecsElapsed() / 1e9;
        words.finish();
        fives.finish();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return seconds;
}

// A checksum of both tables, in word order, so that runs can be compared.
QByteArray TablesChecksum(Database &db, const QString &wordsTable, const QString &quintlesTable)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QSqlQuery &words = db.Open(QStringLiteral("SELECT Wd, Pan FROM ") + wordsTable + QStringLiteral(" ORDER BY Wd"));
    while (words.next()) {
        hash.addData(words.value(0).toString().toUtf8() + '\t' + words.value(1).toString().toUtf8() + '\n');
    }
    hash.addData(QByteArrayView("--\n"));
    QSqlQuery &fives = db.Open(QStringLiteral("SELECT Wd FROM ") + quintlesTable + QStringLiteral(" ORDER BY Wd"));
    while (fives.next())
        hash.addData(fives.value(0).toString().toUtf8() + '\n');
    db.Close();
    return hash.result();
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program sets it up (app/main.cpp).
    HeapPages::SetUp();
    QCoreApplication app(argc, argv);
    // import_bench [runs]: best of this many runs (5 when not given; at most 3 for a language
    // whose import takes seconds).
    const int maxRuns = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5);
    const QStringList folders = {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts")};
    std::printf("%-4s %8s %9s %8s %8s %9s %9s %9s %6s %8s %9s   %s\n", "lang", "entries", "calls", "rows", "threads",
                "import s", "spell s", "insert s", "ratio", "asked 2x", "same", "(import: read, words, alphabet, commit)");
    int failures = 0;
    for (const Language &language : Languages) {
        const QString path = DictionaryFiles::Resolve(QString::fromLatin1(language.dictionary), folders);
        if (path.isEmpty()) {
            std::printf("%-4s dictionary %s not installed\n", language.code, language.dictionary);
            ++failures;
            continue;
        }
        THunspell speller(false);
        if (!speller.SetDictionary(path)) {
            std::printf("%-4s speller not ready: %s\n", language.code, qPrintable(speller.LastError()));
            ++failures;
            continue;
        }
        const QString code = QString::fromLatin1(language.code);
        const QString wordsTable = WordTables::WordsTableOf(code);
        const QString quintlesTable = WordTables::QuintlesTableOf(code);
        QTemporaryDir folder;

        // Best of a few runs for the import and for each part of the floor, so that a hiccup
        // of the machine does not decide the ratio. The floor spells on as many threads as
        // the best import did.
        ImportStats stats;
        double importSeconds = 0;
        std::vector<Row> rows;
        QStringList quintles;
        // At least three runs, so that the checksums can tell whether the tables stay the same.
        int runs = std::max(3, maxRuns);
        QByteArray firstChecksum;
        bool same = true;
        int stillDoubtful = 0;
        for (int run = 0; run < runs; ++run) {
            const QString file = folder.filePath(QStringLiteral("Quillmoor%1.db").arg(run));
            Database db(file);
            ImportStats runStats;
            QElapsedTimer clock;
            clock.start();
            ImportDictionary(db, speller, path, wordsTable, quintlesTable, language.number, {}, &runStats);
            const double seconds = clock.nsecsElapsed() / 1e9;
            const QByteArray checksum = TablesChecksum(db, wordsTable, quintlesTable);
            if (run == 0)
                firstChecksum = checksum;
            same = same && checksum == firstChecksum;
            stillDoubtful += runStats.stillDoubtful;
            if (run == 0 || seconds < importSeconds) {
                importSeconds = seconds;
                stats = runStats;
            }
            if (run == 0) {
                if (seconds > 2)
                    runs = std::min(runs, 3);
                QSqlQuery &query = db.Open(QStringLiteral("SELECT Wd, Pan FROM ") + wordsTable + QStringLiteral(" ORDER BY rowid"));
                while (query.next())
                    rows.push_back({query.value(0).toString(), query.value(1).toString()});
                QSqlQuery &fives = db.Open(QStringLiteral("SELECT Wd FROM ") + quintlesTable + QStringLiteral(" ORDER BY rowid"));
                while (fives.next())
                    quintles.append(fives.value(0).toString());
                db.Close();
            }
        }

        const bool german = IsGermanWordsTable(wordsTable);
        const std::vector<DictionaryEntry> entries =
            DictionaryEntries(ReadDictionaryFile(path), german, language.number);
        const std::vector<std::string> calls = SpellerCalls(entries, german, stats.acceptedForms);
        if (qint64(calls.size()) != stats.spellerCalls) {
            std::printf("%-4s replayed %zu calls, the import made %lld\n", language.code, calls.size(),
                        static_cast<long long>(stats.spellerCalls));
            ++failures;
        }
        double spellFloor = 0;
        double insertFloor = 0;
        for (int run = 0; run < runs; ++run) {
            const double spell = SpellFloor(speller, calls, stats.threads);
            const double insert = InsertFloor(folder.filePath(QStringLiteral("floor%1.db").arg(run)), rows, quintles);
            spellFloor = run == 0 ? spell : std::min(spellFloor, spell);
            insertFloor = run == 0 ? insert : std::min(insertFloor, insert);
        }
        const double floor = spellFloor + insertFloor;
        if (!same)
            ++failures;
        const QByteArray sameText = (same ? QStringLiteral("yes, %1") : QStringLiteral("NO, %1")).arg(runs).toLatin1();
        std::printf("%-4s %8d %9lld %8zu %8d %9.2f %9.2f %9.2f %6.2f %8d %9s   (%.2f+%.2f+%.2f+%.2f)\n", language.code,
                    stats.entries, static_cast<long long>(stats.spellerCalls), rows.size() + std::size_t(quintles.size()),
                    stats.threads, importSeconds, spellFloor, insertFloor, importSeconds / floor, stats.askedAgain,
                    sameText.constData(), stats.readSeconds,
                    stats.wordsSeconds, stats.alphabetSeconds, stats.commitSeconds);
        if (stillDoubtful > 0)
            std::printf("%-4s %d refusals stayed at the time limit however often asked (see the log)\n", language.code,
                        stillDoubtful);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
