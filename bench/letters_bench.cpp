// What a player waits for on New Game: drawing a Lettrix letter set, and building the answer
// list of a set. For every installed language the word tables are imported first (not
// timed); then the letter search runs 20 times and the answer-list build runs on 200
// accepted sets, and the median and the maximum of each are printed per language. Language
// codes given as arguments ("da sv") limit the run to those languages.
//
// New Game as the player waits for it: the sets drawn ahead (LetterPrefetch) are taken the way
// the main window takes them, with the player looking at each new set for ThinkMs before the
// next click. Its p50, p95 and maximum are printed beside the search; "cold" is the very first
// take after the search ahead starts, with nothing kept (the first visit to a language).
// Then the player leaves the language and comes back, SwitchBacks times: leaving keeps the
// sets ready (LettersAhead), and the set a language click shows and the one of the New Game
// after it are taken as the main window takes them; "switch" is the slowest of those takes.

#include "game/LanguageTable.h"
#include "game/LetterPrefetch.h"
#include "game/LettersAhead.h"
#include "game/LettrixLetters.h"
#include "platform/Database.h"
#include "platform/HeapPages.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int Searches = 20;
constexpr int Builds = 200;
constexpr int Clicks = 30;
constexpr int ThinkMs = 2000;
constexpr int SwitchBacks = 5;
constexpr int KeptSets = 2; // as many as a language click draws

struct Spread {
    double median = 0;
    double maximum = 0;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

} // namespace

int main(int argc, char **argv)
{
    // The heap as the program sets it up (app/main.cpp).
    HeapPages::SetUp();
    QCoreApplication app(argc, argv);
    const QStringList only = app.arguments().mid(1);
    QTemporaryDir dir;
    std::printf("%-8s %8s %8s %8s %8s %10s %10s %8s %8s %8s %8s %8s %8s\n", "language", "search", "median", "max", "builds",
                "build med", "build max", "new game", "p50", "p95", "max", "cold", "switch");
    std::printf("%-8s %8s %8s %8s %8s %10s %10s %8s %8s %8s %8s %8s %8s\n", "", "runs", "ms", "ms", "per run", "ms", "ms",
                "clicks", "ms", "ms", "ms", "ms", "ms");
    for (int number = 0; number < LanguageTable::Count; ++number) {
        const LanguageInfo &language = LanguageTable::Language(number);
        if (!only.isEmpty() && !only.contains(language.code))
            continue;
        const QString dictionary = DictionaryFiles::Resolve(language.dictionaryFile);
        if (dictionary.isEmpty()) {
            std::printf("%-8s not installed\n", qPrintable(language.menuName));
            continue;
        }
        THunspell speller(false);
        if (!speller.SetDictionary(dictionary)) {
            std::printf("%-8s dictionary refused\n", qPrintable(language.menuName));
            continue;
        }
        Database db(dir.filePath(language.code + QStringLiteral(".db")));
        ImportDictionary(db, speller, dictionary, language.WordsTable(), language.QuintlesTable(), number);

        WordList banned(false);
        {
            QSqlQuery &rows = db.Open(QStringLiteral("Select Wd from ") + language.WordsTable() +
                                          QStringLiteral(" where Pan=?"),
                                      {QStringLiteral("x")});
            while (rows.next())
                banned.Add(rows.value(0).toString());
            db.Close();
        }
        banned.SetSorted(true);

        WordList answers(false), heptagrams(true);
        RandomSource random;
        random.Seed(std::uint32_t(20261212 + number));
        LetterSetContext context{db, language.WordsTable(), speller, banned, answers, heptagrams, random,
                                 number == LanguageTable::German};

        std::vector<double> searchMs;
        std::vector<QString> accepted;
        int buildsInSearches = 0;
        for (int i = 0; i < Searches; ++i) {
            LettrixLetters search(context);
            QString letters;
            bool stop = false;
            QElapsedTimer clock;
            clock.start();
            const bool found = search.SearchLetters(letters, stop);
            searchMs.push_back(clock.nsecsElapsed() / 1e6);
            buildsInSearches += search.BuildCount();
            if (found)
                accepted.push_back(letters);
        }
        // More accepted sets for the build timing, drawn the same way (not timed).
        for (int guard = 0; int(accepted.size()) < Builds && guard < 5 * Builds; ++guard) {
            LettrixLetters search(context);
            QString letters;
            bool stop = false;
            if (search.SearchLetters(letters, stop))
                accepted.push_back(letters);
        }
        std::vector<double> buildMs;
        for (const QString &letters : accepted) {
            QElapsedTimer clock;
            clock.start();
            LettrixLetters(context).NewListHeptagrams(letters);
            buildMs.push_back(clock.nsecsElapsed() / 1e6);
        }
        // New Game as the player waits: the wait for the set and its answer list.
        std::vector<double> newGameMs;
        std::vector<double> switchMs;
        double coldMs = 0;
        LetterPrefetch::Source source;
        source.databaseFile = db.FilePath();
        source.wordsTable = language.WordsTable();
        source.german = number == LanguageTable::German;
        source.banned = banned;
        const auto takeTimed = [&](LetterPrefetch &prefetch, std::optional<PreparedLetters> kept) {
            QElapsedTimer clock;
            clock.start();
            if (kept)
                prefetch.Adopt(*kept);
            const PreparedLetters set = kept ? *kept : prefetch.Take();
            prefetch.ListFor(set.letters, answers, heptagrams);
            return std::make_pair(set, clock.nsecsElapsed() / 1e6);
        };
        const auto play = [&speller](const PreparedLetters &set) {
            // The player looks at the letters, and types a few words the speller checks.
            for (int word = 0; word < 3; ++word) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ThinkMs / 3));
                speller.Spell(set.letters + QStringLiteral("er"));
            }
        };
        const auto leave = [&](LetterPrefetch &prefetch) {
            // Leaving keeps what is ready; the player played long enough for both sets.
            while (prefetch.ReadyCount() < KeptSets)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (int i = 0; i < KeptSets; ++i)
                if (std::optional<PreparedLetters> set = prefetch.TakeIfReady())
                    LettersAhead::Save(db, language.WordsTable(), *set);
        };
        std::uint32_t seed = std::uint32_t(4242 + number);
        {
            LetterPrefetch prefetch(source, db, speller, seed++);
            for (int click = 0; click <= Clicks; ++click) {
                const auto [set, ms] = takeTimed(prefetch, std::nullopt);
                (click == 0 ? coldMs : newGameMs.emplace_back()) = ms;
                play(set);
            }
            leave(prefetch);
        }
        for (int visit = 0; visit < SwitchBacks; ++visit) {
            LetterPrefetch prefetch(source, db, speller, seed++);
            for (int click = 0; click < KeptSets; ++click) {
                const auto [set, ms] = takeTimed(prefetch, LettersAhead::Take(db, language.WordsTable()));
                switchMs.push_back(ms);
            }
            play(PreparedLetters());
            leave(prefetch);
        }
        const Spread search = SpreadOf(searchMs);
        const Spread build = SpreadOf(buildMs);
        std::printf("%-8s %8d %8.0f %8.0f %8.1f %10.1f %10.1f %8d %8.0f %8.0f %8.0f %8.0f %8.0f\n", qPrintable(language.menuName),
                    Searches, search.median, search.maximum, double(buildsInSearches) / Searches, build.median,
                    build.maximum, Clicks, Percentile(newGameMs, 0.5), Percentile(newGameMs, 0.95),
                    *std::max_element(newGameMs.begin(), newGameMs.end()), coldMs,
                    *std::max_element(switchMs.begin(), switchMs.end()));
        std::fflush(stdout);
    }
    return 0;
}
