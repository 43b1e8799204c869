#include "wordstore/DictionaryImport.h"

#include "platform/CodePage.h"
#include "platform/Database.h"
#include "platform/HeapPages.h"
#include "platform/WordList.h"
#include "wordstore/DictionaryEncoding.h"
#include "wordstore/DictionarySource.h"
#include "wordstore/SpellerFanOut.h"
#include "wordstore/WordTables.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

// Table names are part of the statement text, so only plain names are let through; they
// come from the fixed language table.
void RequireTableName(const QString &name)
{
    const auto plain = [](QChar c) { return c == QLatin1Char('_') || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    if (name.isEmpty() || name.at(0).isDigit() || !std::all_of(name.cbegin(), name.cend(), plain))
        throw std::invalid_argument("not a word-table name: " + name.toStdString());
}

bool HoldsNonAscii(const QString &word)
{
    return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

// One word of an entry (the entry itself or a form the speller took) with what its row
// needs, worked out on the thread that spelled it.
struct PreparedWord {
    QString word;
    std::size_t hash; // for the calling thread's table of stored words
    bool question;   // holds "?": never stored
    bool nonAscii;   // may add letters to the alphabet
    bool heptagram;  // HasSevenLetters
    bool quintle;    // a word for the five-letter table (IsGuesslyWord), unless banned
};
using PreparedEntry = std::vector<PreparedWord>;

PreparedWord Prepare(QString word, bool german)
{
    PreparedWord prepared {std::move(word), 0, false, false, false, false};
    prepared.hash = qHash(prepared.word);
    prepared.question = prepared.word.contains(QLatin1Char('?'));
    prepared.nonAscii = HoldsNonAscii(prepared.word);
    prepared.heptagram = HasSevenLetters(prepared.word);
    prepared.quintle = IsGuesslyWord(prepared.word, german);
    return prepared;
}

void PrepareEntry(const DictionaryEntry &entry, unsigned char accepted, bool german, PreparedEntry &words)
{
    words.clear();
    words.push_back(Prepare(entry.word, german));
    for (std::size_t form = 0; form < ImportForms::Suffixes.size(); ++form)
        if (accepted & (1u << form))
            words.push_back(Prepare(entry.word + QLatin1String(ImportForms::Suffixes[form]), german));
}

// The rows of the words as they come, in file order. Each word is stored once; a word that
// comes again with the banned mark becomes banned (and leaves the five-letter table), one
// that comes again without it changes nothing: a word that the dictionary forbids anywhere
// stays forbidden. Words with "?" are not stored.
class WordRows {
public:
    WordRows(Database &db, const QString &wordsTable, const QString &quintlesTable, std::size_t expectedWords)
        : db_(db),
          wordInsert_(QStringLiteral("Insert or replace into ") + wordsTable + QStringLiteral(" Values (?,?);")),
          quintleInsert_(QStringLiteral("Insert or replace into ") + quintlesTable + QStringLiteral(" Values (?);")),
          quintleDelete_(QStringLiteral("Delete from ") + quintlesTable + QStringLiteral(" where Wd=?;"))
    {
        stored_.reserve(expectedWords);
    }

    void Add(const PreparedWord &item, bool banned)
    {
        if (item.nonAscii)
            alphabetWords_.append(item.word);
        if (item.question)
            return;
        const auto [found, added] = stored_.try_emplace(StoredKey {item.word, item.hash}, banned);
        if (added) {
            db_.Execute(wordInsert_, {item.word, banned ? banned_ : item.heptagram ? heptagram_ : ordinary_});
            if (!banned && item.quintle) {
                db_.Execute(quintleInsert_, {item.word});
                ++quintleRows_;
            }
            return;
        }
        if (found->second || !banned)
            return;
        found->second = true;
        db_.Execute(wordInsert_, {item.word, banned_});
        if (item.quintle) {
            db_.Execute(quintleDelete_, {item.word});
            --quintleRows_;
        }
    }

    bool Holds(const QString &word) const { return stored_.count(StoredKey {word, qHash(word)}) > 0; }
    int WordCount() const { return int(stored_.size()); }
    int QuintleCount() const { return quintleRows_; }

    // The words that can add letters to the alphabet, in the order of the word list:
    // ignoring case first, then the exact text, so the same words always come out the same.
    QStringList AlphabetWords()
    {
        const WordList order(true);
        std::stable_sort(alphabetWords_.begin(), alphabetWords_.end(), [&order](const QString &a, const QString &b) {
            if (const int c = order.Compare(a, b); c != 0)
                return c < 0;
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
        return alphabetWords_;
    }

private:
    Database &db_;
    const QString wordInsert_;
    const QString quintleInsert_;
    const QString quintleDelete_;
    const QString banned_ = QStringLiteral("x");
    const QString heptagram_ = QStringLiteral("1");
    const QString ordinary_ = QStringLiteral("0");
    // The words stored so far and whether each is banned; their hashes were worked out on
    // the spelling threads, which leaves the calling thread free for the database.
    struct StoredKey {
        QString word;
        std::size_t hash;
        bool operator==(const StoredKey &other) const { return hash == other.hash && word == other.word; }
    };
    struct StoredHash {
        std::size_t operator()(const StoredKey &key) const { return key.hash; }
    };
    std::unordered_map<StoredKey, bool, StoredHash> stored_;
    QStringList alphabetWords_;
    int quintleRows_ = 0;
};

} // namespace

bool IsAlphabetLetter(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z';
    // A lower-case letter: the modifier letters of abbreviations and ordinals ("xiiᵉ") are
    // letters too, but of no case, and no player can type them.
    if (QChar::category(c) != QChar::Letter_Lowercase)
        return false;
    return static_cast<unsigned char>(CodePage::CharToOem(QString::fromUcs4(&c, 1)).at(0)) <= 0xE1;
}

bool IsGuesslyWord(const QString &word, bool german)
{
    const QList<uint> letters = word.toUcs4();
    if (letters.size() != 5)
        return false;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        char32_t c = letters[i];
        // A German noun's capital is typed as its letter; the board matches it so.
        if (german && i == 0 && QChar::category(c) == QChar::Letter_Uppercase)
            c = QChar::toLower(c);
        if (!IsAlphabetLetter(c))
            return false;
    }
    return true;
}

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
            const QList<uint> lowerPoints = lower.toUcs4();
            if (alphabet.contains(lower) || lowerPoints.size() != 1 || !IsAlphabetLetter(lowerPoints.front()))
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
    // Replacing, so the row is there even when the file holds a word spelled like the
    // alphabet: the games cannot do without it.
    db.Execute(QStringLiteral("Insert or replace into ") + wordsTable + QStringLiteral(" Values (?,?);"),
               {alphabet, QStringLiteral("2")});
    return alphabet;
}

QString ImportDictionary(Database &db, const THunspell &speller, const QString &dictionaryPath,
                         const QString &wordsTable, const QString &quintlesTable, int languageNumber,
                         const ImportOptions &options, ImportStats *stats)
{
    return ImportDictionary(db, HunspellImportSpeller(speller), dictionaryPath, wordsTable, quintlesTable,
                            languageNumber, options, stats);
}

QString ImportDictionary(Database &db, const ImportSpeller &speller, const QString &dictionaryPath,
                         const QString &wordsTable, const QString &quintlesTable, int languageNumber,
                         const ImportOptions &options, ImportStats *stats)
{
    // Declared first, so it runs last: the workers' spellers and every buffer of the import
    // are freed by then, and their pages go back to the system.
    const HeapPages::GiveBackAtEnd giveBack;
    RequireTableName(wordsTable);
    RequireTableName(quintlesTable);
    ImportStats local;
    ImportStats &result = stats ? *stats : local;
    result = ImportStats();
    const bool german = IsGermanWordsTable(wordsTable);
    QElapsedTimer clock;
    clock.start();
    const auto lap = [&clock] {
        const double seconds = clock.nsecsElapsed() / 1e9;
        clock.restart();
        return seconds;
    };

    // Taken before the file is read: a file that changes while it is read is imported again
    // on the next use, never recorded as imported when it was not.
    const DictionarySource source = SourceOfDictionary(dictionaryPath);
    // The files are read, and looked at, before anything is written: a file that cannot be
    // read, that is damaged, or that is in an encoding the import does not read, leaves the
    // database as it was.
    DictionaryEncoding::RequireUtf8(dictionaryPath);
    const QByteArray data = ReadDictionaryFile(dictionaryPath);
    RequireWholeDictionary(dictionaryPath, data);
    // Declared before the fan-out, so that whatever ends the import, the workers are gone
    // before the entries they read and the words they prepare.
    std::vector<DictionaryEntry> entries;
    std::vector<PreparedEntry> prepared;
    const int threads = options.threads > 0 ? options.threads : SpellerThreadsFor(data.size());
    SpellerFanOut fanOut(speller, threads, options.threads <= 0);
    entries = DictionaryEntries(data, german, languageNumber, threads);
    // Not one word to play with, nor any letter to take an alphabet from.
    if (entries.empty())
        throw DictionaryDamagedError(dictionaryPath, DictionaryDamagedError::Fault::NoWords);
    prepared.resize(entries.size());
    const std::vector<unsigned char> &accepted = fanOut.Accepted();
    fanOut.Start(entries, german, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            PrepareEntry(entries[i], accepted[i], german, prepared[i]);
    });
    result.readSeconds = lap();

    // A savepoint rather than the whole transaction, so that a failure takes back the
    // import alone.
    db.Close();
    db.Execute(QStringLiteral("SAVEPOINT dictionary_import;"));
    QString alphabet;
    try {
        // Whatever the import finds of the language's tables (one of the two dropped by hand,
        // say) is replaced whole.
        db.Execute(QStringLiteral("Drop Table if Exists ") + wordsTable + QStringLiteral(";"));
        db.Execute(QStringLiteral("Drop Table if Exists ") + quintlesTable + QStringLiteral(";"));
        db.Execute(QStringLiteral("CREATE TABLE ") + wordsTable + QStringLiteral(" (Wd,Pan, PRIMARY KEY (Wd));"));
        db.Execute(QStringLiteral("CREATE TABLE ") + quintlesTable + QStringLiteral(" (Wd, PRIMARY KEY (Wd));"));
        // The rows are written while the workers are still spelling the blocks after them.
        WordRows rows(db, wordsTable, quintlesTable, entries.size() * 2);
        fanOut.ConsumeInOrder(
            [&](std::size_t i) {
                for (const PreparedWord &word : prepared[i])
                    rows.Add(word, entries[i].banned);
                PreparedEntry().swap(prepared[i]);
            },
            options.progress);
        result.wordsSeconds = lap();
        alphabet = StoreAlphabet(db, wordsTable, rows.AlphabetWords());
        result.wordRows = rows.WordCount() + (rows.Holds(alphabet) ? 0 : 1);
        result.quintleRows = rows.QuintleCount();
        RecordDictionarySource(db, wordsTable, source);
        db.Execute(QStringLiteral("RELEASE dictionary_import;"));
        result.alphabetSeconds = lap();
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
    result.commitSeconds = lap();
    result.threads = fanOut.Threads();
    result.entries = int(entries.size());
    result.spellerCalls = fanOut.Calls();
    result.askedAgain = fanOut.AskedAgain();
    result.stillDoubtful = fanOut.StillDoubtful();
    if (stats)
        result.acceptedForms = fanOut.Accepted();
    return alphabet;
}
