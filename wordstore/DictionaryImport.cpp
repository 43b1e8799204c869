#include "wordstore/DictionaryImport.h"

#include "platform/CodePage.h"
#include "platform/Database.h"
#include "platform/WordList.h"
#include "wordstore/SpellerFanOut.h"
#include "wordstore/WordTables.h"

#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

struct WorkingWord {
    QString word;
    bool banned;
};

// Table names are part of the statement text, so only plain names are let through; they
// come from the fixed language table.
void RequireTableName(const QString &name)
{
    const auto plain = [](QChar c) { return c == QLatin1Char('_') || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    if (name.isEmpty() || name.at(0).isDigit() || !std::all_of(name.cbegin(), name.cend(), plain))
        throw std::invalid_argument("not a word-table name: " + name.toStdString());
}

// The entries and the forms the speller took, in file order, then in the order of the word
// list: ignoring case first; the same word in another case next to it; the same word twice
// (a form that is also an entry) together, the banned one first so that it is the one
// stored: a word that the dictionary forbids anywhere stays forbidden.
std::vector<WorkingWord> SortedWorkingList(const std::vector<DictionaryEntry> &entries,
                                           const std::vector<unsigned char> &accepted)
{
    std::vector<WorkingWord> list;
    list.reserve(entries.size() * 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DictionaryEntry &entry = entries[i];
        list.push_back({entry.word, entry.banned});
        for (std::size_t form = 0; form < ImportForms::Suffixes.size(); ++form)
            if (accepted[i] & (1u << form))
                list.push_back({entry.word + QLatin1String(ImportForms::Suffixes[form]), entry.banned});
    }
    const WordList order(true);
    std::stable_sort(list.begin(), list.end(), [&order](const WorkingWord &a, const WorkingWord &b) {
        if (const int c = order.Compare(a.word, b.word); c != 0)
            return c < 0;
        if (const int c = QString::compare(a.word, b.word, Qt::CaseSensitive); c != 0)
            return c < 0;
        return a.banned && !b.banned;
    });
    return list;
}

void StoreWords(Database &db, const QString &wordsTable, const QString &quintlesTable,
                const std::vector<WorkingWord> &sorted, ImportStats &stats)
{
    const QString wordInsert = QStringLiteral("Insert or replace into ") + wordsTable + QStringLiteral(" Values (?,?);");
    const QString quintleInsert = QStringLiteral("Insert or replace into ") + quintlesTable + QStringLiteral(" Values (?);");
    const QString banned = QStringLiteral("x");
    const QString heptagram = QStringLiteral("1");
    const QString ordinary = QStringLiteral("0");
    db.Close();
    QString lastStored;
    for (const WorkingWord &item : sorted) {
        if (item.word.contains(QLatin1Char('?')) || item.word == lastStored)
            continue;
        lastStored = item.word;
        const QString &kind = item.banned ? banned : HasSevenLetters(item.word) ? heptagram : ordinary;
        db.Execute(wordInsert, {item.word, kind});
        ++stats.wordRows;
        if (!item.banned && UTF8Len(item.word) == 5) {
            db.Execute(quintleInsert, {item.word});
            ++stats.quintleRows;
        }
    }
}

} // namespace

QString AlphabetOf(const QStringList &sortedWords)
{
    QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // A character gives the same answer every time it comes back, so each is looked at once.
    QSet<char32_t> examined;
    for (const QString &word : sortedWords) {
        const bool beyondAscii = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() >= 0x80; });
        if (!beyondAscii)
            continue;
        for (char32_t c : word.toUcs4()) {
            if (examined.contains(c))
                continue;
            examined.insert(c);
            const QString lower = QString::fromUcs4(&c, 1).toLower();
            if (alphabet.contains(lower) || lower.at(0).unicode() < 'A')
                continue;
            if (static_cast<unsigned char>(CodePage::CharToOem(lower).at(0)) > 0xE1)
                continue;
            alphabet += lower;
        }
    }
    return alphabet;
}

QString StoreAlphabet(Database &db, const QString &wordsTable, const QStringList &sortedWords)
{
    RequireTableName(wordsTable);
    const QString alphabet = AlphabetOf(sortedWords);
    db.Close();
    db.Execute(QStringLiteral("Insert into ") + wordsTable + QStringLiteral(" Values (?,?);"), {alphabet, QStringLiteral("2")});
    return alphabet;
}

QString ImportDictionary(Database &db, const THunspell &speller, const QString &dictionaryPath,
                         const QString &wordsTable, const QString &quintlesTable, int languageNumber,
                         const ImportOptions &options, ImportStats *stats)
{
    RequireTableName(wordsTable);
    RequireTableName(quintlesTable);
    ImportStats local;
    ImportStats &result = stats ? *stats : local;
    result = ImportStats();
    const bool german = IsGermanWordsTable(wordsTable);
    QElapsedTimer clock;
    clock.start();

    // The file is read before anything is written: a file that cannot be read leaves the
    // database as it was.
    const QByteArray data = ReadDictionaryFile(dictionaryPath);
    SpellerFanOut fanOut(speller, options.threads > 0 ? options.threads : SpellerThreadsFor(data.size()));
    const std::vector<DictionaryEntry> entries = DictionaryEntries(data, german, languageNumber);
    result.readSeconds = clock.nsecsElapsed() / 1e9;

    fanOut.Spell(entries, german);
    result.spellSeconds = clock.nsecsElapsed() / 1e9 - result.readSeconds;
    result.threads = fanOut.Threads();
    result.entries = int(entries.size());
    result.spellerCalls = fanOut.Calls();
    if (stats)
        result.acceptedForms = fanOut.Accepted();

    const std::vector<WorkingWord> sorted = SortedWorkingList(entries, fanOut.Accepted());
    QStringList sortedWords;
    sortedWords.reserve(qsizetype(sorted.size()));
    for (const WorkingWord &item : sorted)
        sortedWords.append(item.word);
    result.sortSeconds = clock.nsecsElapsed() / 1e9 - result.readSeconds - result.spellSeconds;

    // A savepoint rather than the whole transaction, so that a failure takes back the
    // import alone.
    db.Close();
    db.Execute(QStringLiteral("SAVEPOINT dictionary_import;"));
    QString alphabet;
    try {
        db.Execute(QStringLiteral("CREATE TABLE ") + wordsTable + QStringLiteral(" (Wd,Pan, PRIMARY KEY (Wd));"));
        db.Execute(QStringLiteral("CREATE TABLE ") + quintlesTable + QStringLiteral(" (Wd, PRIMARY KEY (Wd));"));
        alphabet = StoreAlphabet(db, wordsTable, sortedWords);
        result.wordRows = 1;
        StoreWords(db, wordsTable, quintlesTable, sorted, result);
        db.Execute(QStringLiteral("RELEASE dictionary_import;"));
    } catch (...) {
        try {
            db.Execute(QStringLiteral("ROLLBACK TO dictionary_import;"));
            db.Execute(QStringLiteral("RELEASE dictionary_import;"));
        } catch (...) {
            // The engine already ended the transaction (a full disk does that): end ours too.
            try {
                db.Rollback();
            } catch (...) {
            }
        }
        throw;
    }
    db.Commit();
    result.storeSeconds = clock.nsecsElapsed() / 1e9 - result.readSeconds - result.spellSeconds - result.sortSeconds;
    return alphabet;
}
