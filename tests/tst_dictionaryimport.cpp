// The dictionary import: filters, forms, kinds and the five-letter table on small word
// files written here, the real Debian dictionaries for real words, the all-or-nothing
// transaction, broken files, and sequential against parallel spelling.

#include "platform/Database.h"
#include "wordstore/DictionaryEntries.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/DictionarySource.h"
#include "wordstore/Hunspell.h"
#include "wordstore/WordTables.h"

#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

// The 26 lower-case ASCII letters. Every alphabet an import returns begins with them, and the
// letters a language adds follow in the order the words first show them.
const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// Enough of an affix file for the forms the import tries: S adds "s", or "es" after an "s";
// R adds "er".
const QByteArray FixtureAffix = "SET UTF-8\n"
                                "SFX S Y 2\n"
                                "SFX S 0 s [^s]\n"
                                "SFX S 0 es s\n"
                                "SFX R Y 1\n"
                                "SFX R 0 er .\n";

// What the two tables of one language hold after an import, read back for comparison.
struct Rows {
    // The kinds seen here are "2" for the one row holding the alphabet and "x" for a banned word
    // or form. "1" marks a word HasSevenLetters accepts, and "0" marks the rest.
    QMap<QString, QString> words; // word -> kind
    // Kept in the query's ORDER BY Wd order.
    QStringList quintles;
};

Rows ReadRows(Database &db, const QString &wordsTable, const QString &quintlesTable)
{
    Rows rows;
    // Table names are joined into the statement text; they come from WordTables or literals of
    // this file, never from a word file.
    QSqlQuery &words = db.Open(QStringLiteral("SELECT Wd, Pan FROM ") + wordsTable);
    while (words.next())
        rows.words.insert(words.value(0).toString(), words.value(1).toString());
    QSqlQuery &fives = db.Open(QStringLiteral("SELECT Wd FROM ") + quintlesTable + QStringLiteral(" ORDER BY Wd"));
    while (fives.next())
        rows.quintles << fives.value(0).toString();
    db.Close();
    return rows;
}

// A word file with its affix file in the folder; returns the word file's path.
QString WriteDictionary(const QTemporaryDir &folder, const QByteArray &words, const QByteArray &affix = FixtureAffix,
                        const QString &name = QStringLiteral("words"))
{
    // Existing files are truncated. An empty path comes back if either file cannot be opened.
    QFile dic(folder.filePath(name + QStringLiteral(".dic")));
    QFile aff(folder.filePath(name + QStringLiteral(".aff")));
    if (!dic.open(QIODevice::WriteOnly) || !aff.open(QIODevice::WriteOnly))
        return {};
    dic.write(words);
    aff.write(affix);
    // The QFile objects close, and so write their bytes out, as the function returns, before any
    // caller opens the files.
    return dic.fileName();
}

// alphabet is what ImportDictionary returned, stats is what it counted, and rows are the tables
// read back afterwards.
struct Imported {
    QString alphabet;
    Rows rows;
    ImportStats stats;
};

// Imports the word file into a fresh database with a speller of its own, on the same word
// file unless another is given.
Imported Import(const QString &dictionary, const QString &code, int language, int threads = 0,
                const QString &spellerDictionary = {})
{
    Imported result;
    THunspell speller(false);
    // A separate spellerDictionary lets the words come from one file and the spelling from
    // another. If the speller fails to load, the result stays empty.
    if (!speller.SetDictionary(spellerDictionary.isEmpty() ? dictionary : spellerDictionary))
        return result;
    // db is destroyed before the folder, which is removed once Import returns, after the rows have
    // been read out.
    QTemporaryDir folder;
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    ImportOptions options;
    options.threads = threads;
    const QString wordsTable = WordTables::WordsTableOf(code);
    const QString quintlesTable = WordTables::QuintlesTableOf(code);
    // The options carry the requested thread count, and result.stats is filled by the import.
    result.alphabet = ImportDictionary(db, speller, dictionary, wordsTable, quintlesTable, language, options, &result.stats);
    result.rows = ReadRows(db, wordsTable, quintlesTable);
    return result;
}

// The bytes of a literal, NULs included.
template <std::size_t Size>
QByteArray Bytes(const char (&literal)[Size])
{
    // Size counts the terminating NUL, so Size - 1 keeps every byte before it, embedded NULs
    // included. A plain char pointer would stop at the first NUL.
    return QByteArray(literal, Size - 1);
}

// Builds the expected word table: the alphabet row of kind "2" plus each space-separated
// "word:kind" pair. Each pair is split at its last colon, so "abc:n:0" gives the word "abc:n" of
// kind "0".
QMap<QString, QString> Expected(const QString &alphabet, const QString &pairs)
{
    QMap<QString, QString> words {{alphabet, QStringLiteral("2")}};
    for (const QString &pair : pairs.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.insert(pair.section(QLatin1Char(':'), 0, -2), pair.section(QLatin1Char(':'), -1));
    return words;
}

// A language's word table as an earlier import left it: one word.
void WriteEarlierTable(const QString &file, const QString &table, const QString &word)
{
    // The row is committed before db leaves scope, so the caller's own connection finds a stored
    // table with one word of kind "0".
    Database db(file);
    db.Execute(QStringLiteral("CREATE TABLE %1 (Wd,Pan, PRIMARY KEY (Wd))").arg(table));
    db.Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(table), {word, QStringLiteral("0")});
    db.Commit();
}

} // namespace

class TestDictionaryImport : public QObject {
    Q_OBJECT

private slots:
    void fixtureRows_data();
    void fixtureRows();
    void spellerCallsPerEntry_data();
    void spellerCallsPerEntry();
    void siftingOnThreadsKeepsFileOrder();
    void alphabetOf_data();
    void alphabetOf();
    void isUnwanted_data();
    void isUnwanted();
    void unreadableFileWritesNothing_data();
    void unreadableFileWritesNothing();
    void databaseFailureTakesBackTheImportAlone_data();
    void databaseFailureTakesBackTheImportAlone();
    void importReplacesTheTablesItFinds_data();
    void importReplacesTheTablesItFinds();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void dictionaryInAnotherEncodingIsRefused_data();
    void dictionaryInAnotherEncodingIsRefused();
    void cutShortAtTheThreshold_data();
    void cutShortAtTheThreshold();
    void realDictionariesAreWholeAndTheirCutsAreNot_data();
    void realDictionariesAreWholeAndTheirCutsAreNot();
    void failureWhileWorkersSpellLeavesNothing();
    void oneCommitAfterTheLastRow();
    void progressIsToldBetweenTheRows_data();
    void progressIsToldBetweenTheRows();
    void wordsNeverReachTheStatementText();
    void brokenFilesGiveOnlyWordsOfTheFile_data();
    void brokenFilesGiveOnlyWordsOfTheFile();
    void realEnglish();
    void realGerman();
    void realFrench();
    void sequentialAndParallelAgree();
};

void TestDictionaryImport::fixtureRows_data()
{
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("quintles");

    // "/SR" brings walks and walker, and class takes es. In English, Paris, cat, don't,
    // well-known, e.g., ice cream, 4ever and café stay out, and Walk adds nothing beside walk.
    // abcdefg, seven different letters, is kind 1, while abcdefa, with a repeated letter, is 0.
    // Only five-letter words reach the quintles.
    QTest::newRow("filters and forms, English")
        << QByteArray("14\nwalk/SR\nclass/S\nParis/S\ncat/S\nhello\ndon't\nwell-known\ne.g.\nice cream\n4ever\n"
                      "caf\xC3\xA9/S\nabcdefg/S\nabcdefa\nWalk\n")
        << "en" << 0 << Alphabet
        << "walk:0 walks:0 walker:0 class:0 classes:0 hello:0 abcdefg:1 abcdefgs:0 abcdefa:0"
        << QStringList {"class", "hello", "walks"};
    // Accented letters join the alphabet after z in the order they appear. A word holding Greek mu
    // is dropped, and so is the capitalised Paris.
    QTest::newRow("French keeps accents, drops names and mu")
        << QByteArray("4\ncaf\xC3\xA9/S\n\xC3\xA9l\xC3\xA8ve/S\nParis/S\na\xCE\xBC" "bcd\n")
        << "fr" << 2 << Alphabet + QStringLiteral("éè")
        << "café:0 cafés:0 élève:0 élèves:0" << QStringList {"cafés", "élève"};
    // German keeps capitalised words and tries only s and es, so gehen/R brings no gehener and
    // Haus/SR brings only Hauses. Äpfel enters the quintles as written, capital and all.
    QTest::newRow("German keeps capitals and tries only s and es")
        << QByteArray("4\nHaus/SR\nStra\xC3\x9F" "e\n\xC3\x84pfel\ngehen/R\n")
        << "de" << 4 << Alphabet + QStringLiteral("äß") // dictionary order puts "Äpfel" among the a-words
        << "Haus:0 Hauses:0 Straße:0 Äpfel:0 gehen:0" << QStringList {"gehen", "Äpfel"};
    // A "!" after the flags bans the line: its word and every form of it become kind "x". A banned
    // line outweighs an unbanned one of the same word, so hello and walks end as "x" and nothing
    // reaches the quintles.
    QTest::newRow("banned lines and their forms")
        << QByteArray("6\nshit/S!\nbully/S!\nhello\nhello/!\nwalk/S\nwalks/!\n")
        << "en" << 0 << Alphabet << "shit:x shits:x bully:x bullys:x hello:x walk:0 walks:x" << QStringList();
    // Words with a question mark and lines ending in "||--" are dropped, a double quote stays part
    // of its word, and the three hello lines give one row.
    QTest::newRow("question marks, quotes, ||-- and duplicates")
        << QByteArray("6\nwhat?/S\nsay\"so/S\nwalk/S||--\nhello||--\nhello\nhello\n")
        << "en" << 0 << Alphabet << "say\"so:0 say\"sos:0 hello:0" << QStringList {"hello"};
    // A word equal to the alphabet merges with the alphabet row, so the table holds that row
    // alone.
    QTest::newRow("a word spelled like the alphabet")
        << QByteArray("1\nabcdefghijklmnopqrstuvwxyz\n") << "en" << 0 << Alphabet << "" << QStringList();
    // Five-letter words the board can never match stay out of the five-letter table (they
    // remain words of the word table): capitals inside a word, a colon, superscript letters
    // (which are no letters of the alphabet either).
    QTest::newRow("Danish mixed case") << QByteArray("5\neBays\nmIBGs\nmiRNA\nmtDNA\nhuset\n") << "da" << 1 << Alphabet
                                       << "eBays:0 mIBGs:0 miRNA:0 mtDNA:0 huset:0" << QStringList {"huset"};
    // "abc:n" keeps its colon in the word table, and Expected splits each pair at its last colon.
    QTest::newRow("Swedish colon and mixed case")
        << QByteArray("4\nabc:n\nabc:s\niPods\nhuset\n") << "sv" << 3 << Alphabet
        << "abc:n:0 abc:s:0 iPods:0 huset:0" << QStringList {"huset"};
    // The superscript letters neither join the alphabet nor let their words into the quintles.
    QTest::newRow("French ordinals with superscript letters")
        << QByteArray("3\nxii\xE1\xB5\x89\xCB\xA2\nviii\xE1\xB5\x89\n\xC3\xA9l\xC3\xA8ve\n") << "fr" << 2
        << Alphabet + QStringLiteral("éè") << "xiiᵉˢ:0 viiiᵉ:0 élève:0" << QStringList {"élève"};
    // Words all in capitals, or with capitals inside, stay as German words. Only Äpfel, with a
    // capital first and the rest lower case, reaches the quintles; Straße has six letters.
    QTest::newRow("German capitals only at the start")
        << QByteArray("5\nASCII\nCeBIT\nEPROM\n\xC3\x84pfel\nStra\xC3\x9F" "e\n") << "de" << 4
        << Alphabet + QStringLiteral("äß") << "ASCII:0 CeBIT:0 EPROM:0 Äpfel:0 Straße:0" << QStringList {"Äpfel"};
}

void TestDictionaryImport::fixtureRows()
{
    QFETCH(QByteArray, dic);
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(QString, alphabet);
    QFETCH(QString, words);
    QFETCH(QStringList, quintles);

    QTemporaryDir folder;
    const Imported imported = Import(WriteDictionary(folder, dic), code, language);
    // The returned alphabet must match as well as the rows.
    QCOMPARE(imported.alphabet, alphabet);
    QCOMPARE(imported.rows.words, Expected(alphabet, words));
    // Sorted so the order matches the rows' ORDER BY Wd for these words.
    quintles.sort();
    QCOMPARE(imported.rows.quintles, quintles);
    // stats must count exactly the rows the tables hold.
    QCOMPARE(imported.stats.wordRows, int(imported.rows.words.size()));
    QCOMPARE(imported.stats.quintleRows, int(imported.rows.quintles.size()));
}

// calls is the number of speller calls for one entry. In English, n, en, e, r and er are tried
// every time; es is tried only after a final s, and s only when es was not taken. German tries
// only the last two, so gehen costs one call and Maus two.
void TestDictionaryImport::spellerCallsPerEntry_data()
{
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("calls");

    // n, en, e, r, er, then s (not ending in s).
    QTest::newRow("walk") << QByteArray("1\nwalk/SR\n") << "en" << 6;
    // n, en, e, r, er, es taken, so no s.
    QTest::newRow("class") << QByteArray("1\nclass/S\n") << "en" << 6;
    // n, en, e, r, er, es refused, then s.
    QTest::newRow("boss without forms") << QByteArray("1\nboss\n") << "en" << 7;
    // German: es taken.
    QTest::newRow("Haus") << QByteArray("1\nHaus/S\n") << "de" << 1;
    // German: es refused, then s.
    QTest::newRow("Maus") << QByteArray("1\nMaus\n") << "de" << 2;
    QTest::newRow("gehen") << QByteArray("1\ngehen\n") << "de" << 1;
}

void TestDictionaryImport::spellerCallsPerEntry()
{
    QFETCH(QByteArray, dic);
    QFETCH(QString, code);
    QFETCH(int, calls);
    QTemporaryDir folder;
    // Language 0 for English and 4 for German, as in the other cases.
    const Imported imported = Import(WriteDictionary(folder, dic), code, code == QStringLiteral("en") ? 0 : 4);
    QCOMPARE(imported.stats.spellerCalls, qint64(calls));
}

void TestDictionaryImport::siftingOnThreadsKeepsFileOrder()
{
    // The German system dictionary, large enough to be split between workers.
    QFile file(QStringLiteral("/usr/share/hunspell/de_DE.dic"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With a byte-order mark and CR LF line ends, so that no stretch starts inside a line end.
    const QByteArray data = "\xEF\xBB\xBF" + file.readAll().replace("\n", "\r\n");
    // Both settings of the german flag must give the same entries with one worker as with seven.
    for (const bool german : {true, false}) {
        const std::vector<DictionaryEntry> alone = DictionaryEntries(data, german, 4, 1);
        const std::vector<DictionaryEntry> together = DictionaryEntries(data, german, 4, 7);
        // Over ten thousand entries, so each of the seven workers gets a real stretch of the file.
        QVERIFY(alone.size() > 10000);
        QCOMPARE(together.size(), alone.size());
        // The same entries in the same order, the word and its ban mark alike.
        for (std::size_t i = 0; i < alone.size(); ++i) {
            QCOMPARE(together[i].word, alone[i].word);
            QCOMPARE(together[i].banned, alone[i].banned);
        }
    }
}

// extra is what must follow a to z. Letters keep their first-seen order and capitals give their
// lower case, while ß stays. µ, õ, þ and ý are left out, œ and Greek letters are kept, and
// superscript letters, underscores and plus signs add nothing.
void TestDictionaryImport::alphabetOf_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("extra");

    QTest::newRow("ASCII only") << QStringList {"walk", "Zebra"} << "";
    QTest::newRow("in the order first shown") << QStringList {"über", "ändern", "öl"} << "üä" "ö";
    QTest::newRow("capitals give lower case") << QStringList {"École"} << "é";
    QTest::newRow("ß is $E1 and stays") << QStringList {"Straße"} << "ß";
    QTest::newRow("above $E1 is left out") << QStringList {"µm", "põe", "þorn", "ýr"} << "";
    QTest::newRow("no OEM letter passes as ?") << QStringList {"cœur", "λόγος"} << "œλόγος";
    QTest::newRow("superscript letters have no case") << QStringList {"xiiᵉˢ", "1ʳᵉ", "2ᵈ"} << "";
    QTest::newRow("signs beside letters") << QStringList {"naïve_x", "é+"} << "ïé";
}

void TestDictionaryImport::alphabetOf()
{
    QFETCH(QStringList, words);
    QFETCH(QString, extra);
    // AlphabetOf works on the words alone, with no language given.
    QCOMPARE(AlphabetOf(words), Alphabet + extra);
}

// In English any letter beyond ASCII makes a word unwanted. French takes accents but not Greek mu,
// while the micro sign, a separate character that looks the same, passes.
void TestDictionaryImport::isUnwanted_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("unwanted");

    QTest::newRow("English ASCII") << "walk" << 0 << false;
    QTest::newRow("English accent") << "café" << 0 << true;
    QTest::newRow("French accent") << "café" << 2 << false;
    QTest::newRow("mu in French") << "aμb" << 2 << true;
    QTest::newRow("micro sign is no mu") << "aµb" << 2 << false;
}

void TestDictionaryImport::isUnwanted()
{
    QFETCH(QString, word);
    QFETCH(int, language);
    QFETCH(bool, unwanted);
    QCOMPARE(IsUnwanted(word, language), unwanted);
}

void TestDictionaryImport::unreadableFileWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "absent.dic";
    QTest::newRow("a folder") << "folder.dic";
}

void TestDictionaryImport::unreadableFileWritesNothing()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    // The folder exists in both rows; only "a folder" asks for it.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.dic")));
    THunspell speller(false);
    // The speller loads a working system dictionary, so only the word file can fail.
    QVERIFY(speller.SetDictionary(QStringLiteral("/usr/share/hunspell/en_US.dic")));
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    QStringList seen;
    // The observer receives the text of every statement db runs. An empty list proves that the
    // read failed before any database work.
    db.SetObserver([&seen](const QString &statement) { seen << statement; });
    QVERIFY_THROWS_EXCEPTION(DictionaryReadError,
                             ImportDictionary(db, speller, folder.filePath(name), QStringLiteral("en_Words"),
                                              QStringLiteral("en_Quintles"), 0));
    QCOMPARE(seen, QStringList());
    db.SetObserver({});
    // The language is imported again next time.
    QVERIFY(!TableExists(db, QStringLiteral("en_Words")));
    QVERIFY(!TableExists(db, QStringLiteral("en_Quintles")));
}

void TestDictionaryImport::databaseFailureTakesBackTheImportAlone_data()
{
    QTest::addColumn<QString>("refused"); // the start of the statement the database refuses
    QTest::newRow("the second table, after the word table was created") << "CREATE TABLE en_Quintles";
    // The tables are not kept without what they were imported from.
    QTest::newRow("the record of the dictionary, after the last row") << "Insert or replace into WordSources";
}

void TestDictionaryImport::databaseFailureTakesBackTheImportAlone()
{
    QFETCH(QString, refused);
    QTemporaryDir folder;
    const QString dictionary = WriteDictionary(folder, "2\nwalk/S\nhello\n");
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dictionary));
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    {
        // A committed leftover en_Quintles, plus a Notes table that belongs to the caller.
        Database db(file);
        // A five-letter table left behind alone; the import drops it and creates its own.
        db.Execute(QStringLiteral("CREATE TABLE en_Quintles (Wd)"));
        db.Execute(QStringLiteral("INSERT INTO en_Quintles VALUES (?)"), {QStringLiteral("stale")});
        db.Execute(QStringLiteral("CREATE TABLE Notes (Text)"));
        db.Commit();
        // Work of the caller's that is not committed yet.
        db.Execute(QStringLiteral("INSERT INTO Notes VALUES (?)"), {QStringLiteral("kept")});
        // Any statement starting with refused throws, as a failing database would. The import must
        // take back only what it did, under its own savepoint, and keep the caller's pending
        // insert.
        db.SetObserver([&refused](const QString &statement) {
            if (statement.startsWith(refused))
                throw DatabaseError(QStringLiteral("disk I/O error"), statement);
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"),
                                                                 QStringLiteral("en_Quintles"), 0));
        db.SetObserver({});
        // On the same connection, before anything is committed, the word table the import created
        // is already gone.
        QVERIFY(!TableExists(db, QStringLiteral("en_Words")));
        // Commits the caller's insert; the reopened file shows that it outlived the import's
        // rollback.
        db.Commit();
    }
    // A fresh connection sees only what reached the file.
    Database db(file);
    QVERIFY(!TableExists(db, QStringLiteral("en_Words")));
    // What the import dropped is back as it was.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Wd FROM en_Quintles")).toString(), QStringLiteral("stale"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Text FROM Notes")).toString(), QStringLiteral("kept"));
    QVERIFY(!RecordedDictionarySource(db, QStringLiteral("en_Words")));
}

void TestDictionaryImport::importReplacesTheTablesItFinds_data()
{
    // left lists leftover tables that have only a Wd column and a stale row.
    QTest::addColumn<QStringList>("left");
    QTest::newRow("only the five-letter table left") << QStringList {"en_Quintles"};
    QTest::newRow("only the word table left") << QStringList {"en_Words"};
    QTest::newRow("both left") << QStringList {"en_Words", "en_Quintles"};
}

void TestDictionaryImport::importReplacesTheTablesItFinds()
{
    QFETCH(QStringList, left);
    QTemporaryDir folder;
    const QString dictionary = WriteDictionary(folder, "2\nwalk/S\nhello\n");
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dictionary));
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    for (const QString &table : left) {
        db.Execute(QStringLiteral("CREATE TABLE %1 (Wd)").arg(table));
        db.Execute(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(table), {QStringLiteral("stale")});
    }
    db.Commit();
    // The import drops whatever it finds of the two tables and creates both with its own columns,
    // so no stale row survives.
    ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0);
    const Rows rows = ReadRows(db, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"));
    QCOMPARE(rows.words, Expected(Alphabet, QStringLiteral("walk:0 walks:0 hello:0")));
    // hello and walks, the five-letter words, in ORDER BY order.
    QCOMPARE(rows.quintles, QStringList({"hello", "walks"}));
}

void TestDictionaryImport::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<int>("fault"); // DictionaryDamagedError::Fault, or -1 for a file taken whole
    QTest::addColumn<qint64>("entries");
    // entries and announced are what the refusal reports; rows of other faults expect zero for
    // both.
    QTest::addColumn<qint64>("announced");
    using Fault = DictionaryDamagedError::Fault;

    QTest::newRow("empty") << QByteArray() << int(Fault::NoCountLine) << qint64(0) << qint64(0);
    QTest::newRow("only a line end") << QByteArray("\r\n") << int(Fault::NoCountLine) << qint64(0) << qint64(0);
    // A fixed seed keeps the noise the same on every run. None of these bytes is a line end, so
    // the file is a single line that is no count.
    std::mt19937 random(17);
    QByteArray noise;
    for (int i = 0; i < 5000; ++i)
        noise.append(char('a' + random() % 40));
    QTest::newRow("random bytes") << noise << int(Fault::NoCountLine) << qint64(0) << qint64(0);
    QTest::newRow("words without a count line") << QByteArray("hello\nwalk\n") << int(Fault::NoCountLine)
                                               << qint64(0) << qint64(0);
    // A count of zero is taken as no count line.
    QTest::newRow("a count of nothing") << QByteArray("0\nhello\n") << int(Fault::NoCountLine) << qint64(0)
                                       << qint64(0);
    // Two entries of a hundred announced.
    QTest::newRow("cut short") << QByteArray("100\nhello\nwalk\n") << int(Fault::Truncated) << qint64(2) << qint64(100);
    // 17905 entries under a count of 85421, about 21 in a hundred.
    QByteArray cut = "85421\n";
    for (int i = 0; i < 17905; ++i)
        cut += "word" + QByteArray::number(i) + "x/S\n";
    QTest::newRow("a fifth of the entries") << cut << int(Fault::Truncated) << qint64(17905) << qint64(85421);
    // The count fits, but neither line yields a word.
    QTest::newRow("no usable words") << QByteArray("2\ncat\n5\n") << int(Fault::NoWords) << qint64(0) << qint64(0);
    QTest::newRow("half the count") << QByteArray("4\nhello\nwalk\n") << int(Fault::Truncated) << qint64(2) << qint64(4);
    // Nineteen of twenty, 95 in a hundred, is accepted whole.
    QTest::newRow("nineteen of twenty is whole enough")
        << (QByteArray("20\n") + QByteArray("hello\n").repeated(19)) << -1 << qint64(0) << qint64(0);
    // Text after the count and CR LF line ends still give a count of 3.
    QTest::newRow("a remark after the count") << QByteArray("3#made by hand\r\nhello\r\nwalk\r\nokay\r\n") << -1
                                             << qint64(0) << qint64(0);
    // A byte-order mark and a blank before the count are passed over.
    QTest::newRow("byte-order mark and blanks") << QByteArray("\xEF\xBB\xBF 2\nhello\nwalk\n") << -1 << qint64(0)
                                               << qint64(0);
}

void TestDictionaryImport::damagedFilesAreRefused()
{
    QFETCH(QByteArray, dic);
    QFETCH(int, fault);
    QFETCH(qint64, entries);
    QFETCH(qint64, announced);
    QTemporaryDir folder;
    THunspell speller(false);
    // The speller gets a sound dictionary of its own, so SetDictionary succeeds whatever the word
    // file under test holds.
    QVERIFY(speller.SetDictionary(WriteDictionary(folder, "2\nwalk/S\nhello\n", FixtureAffix, QStringLiteral("speller"))));
    const QString dictionary = WriteDictionary(folder, dic);
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    // An earlier import left en_Words holding the word "earlier"; a refused file must leave it
    // alone.
    WriteEarlierTable(file, QStringLiteral("en_Words"), QStringLiteral("earlier"));
    Database db(file);
    QStringList seen;
    db.SetObserver([&seen](const QString &statement) { seen << statement; });
    bool refused = false;
    try {
        ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0);
    } catch (const DictionaryDamagedError &error) {
        refused = true;
        QCOMPARE(int(error.WhatIsWrong()), fault);
        QCOMPARE(error.Entries(), entries);
        QCOMPARE(error.Announced(), announced);
        QCOMPARE(error.Path(), dictionary);
    }
    db.SetObserver({});
    // Refused exactly in the rows with a fault.
    QCOMPARE(refused, fault >= 0);
    if (!refused) {
        // An accepted file is imported as usual.
        QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Words WHERE Wd = 'hello'")).toInt() == 1);
        return;
    }
    // Nothing ran: the tables are as they were.
    QCOMPARE(seen, QStringList());
    // No statement ran, so the file checks come before the import touches the database.
    // en_Quintles never existed and is not created.
    QVERIFY(TableExists(db, QStringLiteral("en_Words")));
    QVERIFY(!TableExists(db, QStringLiteral("en_Quintles")));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT group_concat(Wd) FROM en_Words")).toString(), QStringLiteral("earlier"));
}

void TestDictionaryImport::dictionaryInAnotherEncodingIsRefused_data()
{
    QTest::addColumn<QByteArray>("affix");
    QTest::addColumn<QString>("written"); // the encoding the words are written in
    QTest::addColumn<QString>("encoding"); // the encoding the refusal names; empty: imported
    QTest::addColumn<bool>("declared");

    // What a dictionary converted with iconv, or made on another system, looks like.
    QTest::newRow("ISO8859-1") << QByteArray("SET ISO8859-1\nTRY esianrtolc\n") << "ISO-8859-1" << "ISO8859-1"
                               << true;
    QTest::newRow("ISO8859-15") << QByteArray("SET ISO8859-15\n") << "ISO-8859-1" << "ISO8859-15" << true;
    QTest::newRow("microsoft-cp1252") << QByteArray("SET microsoft-cp1252\r\n") << "ISO-8859-1"
                                      << "microsoft-cp1252" << true;
    QTest::newRow("no SET line, Hunspell's default") << QByteArray("TRY esianrtolc\n") << "ISO-8859-1"
                                                     << "ISO8859-1" << false;
    // UTF-8 words, but the speller would read them as 8-bit text.
    QTest::newRow("utf-8 in small letters") << QByteArray("SET utf-8\n") << "UTF-8" << "utf-8" << true;
    QTest::newRow("UTF-8") << QByteArray("SET UTF-8\n") << "UTF-8" << "" << false;
}

void TestDictionaryImport::dictionaryInAnotherEncodingIsRefused()
{
    QFETCH(QByteArray, affix);
    QFETCH(QString, written);
    QFETCH(QString, encoding);
    QFETCH(bool, declared);
    // Six German words, four of them holding ä, ö, ü or ß, which take one byte in ISO-8859-1 and
    // two in UTF-8.
    const QStringList words = {"Äpfel", "Brücke", "Haus", "Möbel", "Straße", "gehen"};
    // Latin-1 bytes serve every 8-bit row, since ISO8859-15 and cp1252 encode these letters the
    // same way.
    QByteArray dic = QByteArray::number(words.size()) + '\n';
    for (const QString &word : words)
        dic += (written == QStringLiteral("UTF-8") ? word.toUtf8() : word.toLatin1()) + '\n';
    QTemporaryDir folder;
    const QString dictionary = WriteDictionary(folder, dic, affix);
    THunspell speller(false);
    // The speller must load the file even when it is in an encoding the import refuses.
    QVERIFY(speller.SetDictionary(dictionary));
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    // The table from an earlier import that a refusal must keep.
    WriteEarlierTable(file, QStringLiteral("de_Words"), QStringLiteral("früher"));
    Database db(file);
    QStringList seen;
    db.SetObserver([&seen](const QString &statement) { seen << statement; });
    QString alphabet;
    try {
        alphabet = ImportDictionary(db, speller, dictionary, QStringLiteral("de_Words"), QStringLiteral("de_Quintles"), 4);
        // Only the UTF-8 row may import without throwing.
        QVERIFY2(encoding.isEmpty(), "imported");
    } catch (const DictionaryDamagedError &refused) {
        QVERIFY2(!encoding.isEmpty(), qPrintable(refused.Message()));
        QCOMPARE(refused.WhatIsWrong(), DictionaryDamagedError::Fault::NotUtf8);
        QCOMPARE(refused.Encoding(), encoding);
        QCOMPARE(refused.EncodingDeclared(), declared);
        QCOMPARE(refused.Path(), dictionary);
        QVERIFY2(refused.Message().contains(encoding), qPrintable(refused.Message()));
    }
    db.SetObserver({});
    if (encoding.isEmpty()) {
        // Every word is there, and so is every letter of them.
        for (const QString &word : words)
            QVERIFY2(db.Scalar(QStringLiteral("SELECT count(*) FROM de_Words WHERE Wd = ?"), {word}).toInt() == 1,
                     qPrintable(word));
        // mid(26) skips a to z, and each umlaut and ß must follow.
        for (const QString &letter : {QStringLiteral("ä"), QStringLiteral("ö"), QStringLiteral("ü"), QStringLiteral("ß")})
            QVERIFY2(alphabet.mid(26).contains(letter), qPrintable(letter));
        return;
    }
    // Nothing ran: the tables are as they were.
    QCOMPARE(seen, QStringList());
    // A refusal creates nothing, keeps the earlier word and records no source.
    QVERIFY(!TableExists(db, QStringLiteral("de_Quintles")));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT group_concat(Wd) FROM de_Words")).toString(), QStringLiteral("früher"));
    QVERIFY(!RecordedDictionarySource(db, QStringLiteral("de_Words")));
}

void TestDictionaryImport::cutShortAtTheThreshold_data()
{
    // announced is the count line and lines the entries written after it. The line falls at 95 in
    // a hundred: 95 of 100 and 950000 of 1000000 pass, while 94 of 100, 18 of 20 and 949999 of
    // 1000000 are cut short. More lines than announced pass.
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<bool>("refused");
    QTest::newRow("all there") << qint64(100) << qint64(100) << false;
    QTest::newRow("more than announced") << qint64(75595) << qint64(75609) << false;
    QTest::newRow("five in a hundred missing") << qint64(100) << qint64(95) << false;
    QTest::newRow("six in a hundred missing") << qint64(100) << qint64(94) << true;
    QTest::newRow("nineteen of twenty") << qint64(20) << qint64(19) << false;
    QTest::newRow("eighteen of twenty") << qint64(20) << qint64(18) << true;
    QTest::newRow("the Danish count line") << qint64(160502) << qint64(157834) << false;
    QTest::newRow("at the line, large") << qint64(1000000) << qint64(950000) << false;
    QTest::newRow("one short of the line, large") << qint64(1000000) << qint64(949999) << true;
    QTest::newRow("German cut to half its bytes") << qint64(75595) << qint64(39141) << true;
    QTest::newRow("one of two") << qint64(2) << qint64(1) << true;
    QTest::newRow("a fifth") << qint64(85421) << qint64(17905) << true;
    QTest::newRow("nothing after the count") << qint64(10) << qint64(0) << true;
}

void TestDictionaryImport::cutShortAtTheThreshold()
{
    QFETCH(qint64, announced);
    QFETCH(qint64, lines);
    QFETCH(bool, refused);
    // Every line is the same entry, so only the two counts differ between rows.
    const QByteArray file = QByteArray::number(announced) + "\n" + QByteArray("walk/S\n").repeated(lines);
    // ShapeOfDictionary must read both numbers back.
    const DictionaryShape shape = ShapeOfDictionary(file);
    QCOMPARE(shape.announced, announced);
    QCOMPARE(shape.lines, lines);
    QCOMPARE(IsCutShort(shape), refused);
    try {
        // RequireWholeDictionary throws Truncated exactly when IsCutShort says so, reporting both
        // numbers.
        RequireWholeDictionary(QStringLiteral("words.dic"), file);
        QVERIFY(!refused);
    } catch (const DictionaryDamagedError &error) {
        QVERIFY(refused);
        QCOMPARE(error.WhatIsWrong(), DictionaryDamagedError::Fault::Truncated);
        QCOMPARE(error.Entries(), lines);
        QCOMPARE(error.Announced(), announced);
    }
}

void TestDictionaryImport::realDictionariesAreWholeAndTheirCutsAreNot_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"en_us.dic", "da_DK.dic", "fr_FR.dic", "sv_SE.dic", "de_DE.dic", "it_IT.dic", "es_ES.dic"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDictionaryImport::realDictionariesAreWholeAndTheirCutsAreNot()
{
    QFETCH(QString, name);
    // The lookup is given the names as written, en_us.dic among them, in two system folders; a
    // dictionary that is not found fails with its name.
    const QString path = DictionaryFiles::Resolve(name, {QStringLiteral("/usr/share/hunspell"),
                                                        QStringLiteral("/usr/share/myspell/dicts")});
    QVERIFY2(!path.isEmpty(), qPrintable(name));
    const QByteArray whole = ReadDictionaryFile(path);
    const DictionaryShape shape = ShapeOfDictionary(whole);
    QVERIFY(!IsCutShort(shape));
    RequireWholeDictionary(path, whole);
    // What a broken copy leaves: half the bytes, or nine tenths of them.
    for (const qsizetype kept : {whole.size() / 2, whole.size() * 9 / 10}) {
        const DictionaryShape cut = ShapeOfDictionary(whole.left(kept));
        QVERIFY2(IsCutShort(cut), qPrintable(QStringLiteral("%1 of %2").arg(cut.lines).arg(cut.announced)));
        QVERIFY_THROWS_EXCEPTION(DictionaryDamagedError, RequireWholeDictionary(path, whole.left(kept)));
    }
}

void TestDictionaryImport::failureWhileWorkersSpellLeavesNothing()
{
    const QString english = QStringLiteral("/usr/share/hunspell/en_US.dic");
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(english));
    QTemporaryDir folder;
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    // The database gives out half-way, as a full disk would, while the workers are busy.
    int statements = 0;
    // The 3000th statement throws while eight workers are spelling.
    db.SetObserver([&statements](const QString &statement) {
        if (++statements == 3000)
            throw DatabaseError(QStringLiteral("database or disk is full"), statement);
    });
    ImportOptions options;
    options.threads = 8;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ImportDictionary(db, speller, english, QStringLiteral("en_Words"),
                                                             QStringLiteral("en_Quintles"), 0, options));
    db.SetObserver({});
    // Neither table survives the failure.
    QVERIFY(!TableExists(db, QStringLiteral("en_Words")));
    QVERIFY(!TableExists(db, QStringLiteral("en_Quintles")));

    // The next time the language is chosen it is imported whole.
    ImportStats stats;
    // The same connection imports again at once, and the table then holds exactly the rows stats
    // counts.
    ImportDictionary(db, speller, english, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0, options, &stats);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Words")).toInt(), stats.wordRows);
}

void TestDictionaryImport::oneCommitAfterTheLastRow()
{
    QTemporaryDir folder;
    // Three entries give seven word rows (walk, walks, walker, hello, class, classes and the
    // alphabet) and three five-letter rows (walks, hello and class).
    const QString dictionary = WriteDictionary(folder, "3\nwalk/SR\nhello\nclass/S\n");
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dictionary));
    const QString file = folder.filePath(QStringLiteral("Quillmoor.db"));
    QStringList seen;
    {
        Database db(file);
        db.SetObserver([&seen](const QString &statement) { seen << statement; });
        ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0);
        db.SetObserver({});
    }
    // Both tables are created and filled under one commit, at the very end: a program that
    // is killed on the way leaves no half-filled table.
    QCOMPARE(seen.count(QStringLiteral("COMMIT")), 1);
    QCOMPARE(seen.last(), QStringLiteral("COMMIT"));
    // Whatever it finds of the two tables goes first, under the same commit.
    QCOMPARE(seen.at(1), QStringLiteral("Drop Table if Exists en_Words;"));
    QCOMPARE(seen.at(2), QStringLiteral("Drop Table if Exists en_Quintles;"));
    QCOMPARE(seen.at(3), QStringLiteral("CREATE TABLE en_Words (Wd,Pan, PRIMARY KEY (Wd));"));
    QCOMPARE(seen.at(4), QStringLiteral("CREATE TABLE en_Quintles (Wd, PRIMARY KEY (Wd));"));
    QCOMPARE(seen.count(QStringLiteral("Insert or replace into en_Words Values (?,?);")), 7);
    QCOMPARE(seen.count(QStringLiteral("Insert or replace into en_Quintles Values (?);")), 3);
    // What the tables were imported from is kept under the same commit, after the last row.
    const qsizetype record = seen.indexOf(QStringLiteral("Insert or replace into WordSources Values (?,?,?,?,?,?);"));
    QVERIFY(record > seen.lastIndexOf(QStringLiteral("Insert or replace into en_Words Values (?,?);")));
    // The record comes before the release of the import's savepoint.
    QVERIFY(record < seen.indexOf(QStringLiteral("RELEASE dictionary_import;")));
    // A fresh connection reads what was committed.
    Database db(file);
    QCOMPARE(ReadRows(db, QStringLiteral("en_Words"), QStringLiteral("en_Quintles")).words.size(), 7);
    const std::optional<DictionarySource> recorded = RecordedDictionarySource(db, QStringLiteral("en_Words"));
    QVERIFY(recorded);
    QCOMPARE(recorded->path, dictionary);
    // Both files' sizes are recorded; the affix file's size is the fixture's byte count.
    QCOMPARE(recorded->dicSize, QFileInfo(dictionary).size());
    QCOMPARE(recorded->affSize, qint64(FixtureAffix.size()));
    QVERIFY(*recorded == SourceOfDictionary(dictionary));
    // The fresh record makes the tables current for the same path.
    QVERIFY(WordTablesAreCurrent(db, QStringLiteral("en_Words"), dictionary));
}

void TestDictionaryImport::progressIsToldBetweenTheRows_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<int>("threads");
    const QString english = QStringLiteral("/usr/share/hunspell/en_US.dic");
    QTest::newRow("fixture, one thread") << QString() << 1;
    QTest::newRow("fixture, four threads") << QString() << 4;
    QTest::newRow("English, four threads") << english << 4;
}

void TestDictionaryImport::progressIsToldBetweenTheRows()
{
    QFETCH(QString, dictionary);
    QFETCH(int, threads);
    QTemporaryDir folder;
    // An empty dictionary column means a fixture written here.
    if (dictionary.isEmpty()) {
        // Two hundred entries: several blocks of the spelling threads.
        QByteArray words = "200\n";
        // Two hundred distinct six-letter entries, walk followed by the letters for i % 26 and i /
        // 26; for example, i = 27 gives walkbb.
        for (int i = 0; i < 200; ++i)
            words += "walk" + QByteArray(1, char('a' + i % 26)) + QByteArray(1, char('a' + i / 26)) + "/SR\n";
        dictionary = WriteDictionary(folder, words);
    }
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dictionary));
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    const QString progress = QStringLiteral("progress");
    QStringList seen;
    // Counts progress calls made on any thread other than the test's own.
    int otherThread = 0;
    db.SetObserver([&seen](const QString &statement) { seen << statement; });
    ImportOptions options;
    options.threads = threads;
    // Each call marks its place among the statements the observer collects.
    options.progress = [&] {
        seen << progress;
        // thread() is the test object's thread, the one that calls ImportDictionary.
        if (QThread::currentThread() != thread())
            ++otherThread;
    };
    ImportStats stats;
    ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0, options,
                     &stats);
    db.SetObserver({});
    QCOMPARE(otherThread, 0);
    // Once for each block of entries written at least, between the first row and the end
    // of the import's transaction.
    const qsizetype blocks = (stats.entries + 31) / 32;
    const qsizetype firstRow = seen.indexOf(QStringLiteral("Insert or replace into en_Words Values (?,?);"));
    const qsizetype end = seen.indexOf(QStringLiteral("RELEASE dictionary_import;"));
    QVERIFY(firstRow > 0 && end > firstRow);
    // Counts the progress calls made between the first word row and the release of the import's
    // savepoint.
    const qsizetype whileWriting = seen.mid(firstRow, end - firstRow).count(progress);
    QVERIFY2(whileWriting >= blocks, qPrintable(QStringLiteral("%1 of %2").arg(whileWriting).arg(blocks)));
    // No progress call comes after the release.
    QVERIFY(seen.lastIndexOf(progress) < end);
    // The same rows as an import that tells nothing.
    const Rows rows = ReadRows(db, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"));
    // A second import, without progress and in a fresh database, must give the same rows.
    const Imported plain = Import(dictionary, QStringLiteral("en"), 0, threads);
    QCOMPARE(rows.words, plain.rows.words);
    QCOMPARE(rows.quintles, plain.rows.quintles);
}

void TestDictionaryImport::wordsNeverReachTheStatementText()
{
    QTemporaryDir folder;
    // Two words holding a double quote, one of them with text that would end a statement if pasted
    // into one.
    const QString dictionary = WriteDictionary(folder, "2\nsay\"so/S\nbobby\");drop/S\n");
    THunspell speller(false);
    QVERIFY(speller.SetDictionary(dictionary));
    Database db(folder.filePath(QStringLiteral("Quillmoor.db")));
    QStringList seen;
    db.SetObserver([&seen](const QString &statement) { seen << statement; });
    ImportDictionary(db, speller, dictionary, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"), 0);
    db.SetObserver({});
    // No statement text holds a quote, so the words reach the database only as bound values.
    for (const QString &statement : seen)
        QVERIFY2(!statement.contains(QLatin1Char('"')), qPrintable(statement));
    const Rows rows = ReadRows(db, QStringLiteral("en_Words"), QStringLiteral("en_Quintles"));
    // Both words are stored unchanged.
    QCOMPARE(rows.words.value(QStringLiteral("say\"so")), QStringLiteral("0"));
    QCOMPARE(rows.words.value(QStringLiteral("bobby\");drop")), QStringLiteral("0"));
}

void TestDictionaryImport::brokenFilesGiveOnlyWordsOfTheFile_data()
{
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("present");

    // What the speller makes of such a file is its own affair; the words are the import's.
    const QByteArray mixed =
        Bytes("\xEF\xBB\xBF" "6\r\nhello\r\nwalk/S\rcaf\xE9/S\nwal\0king/S\nover\xC0\xAFlong\nokay\r\n");
    // The file has a byte-order mark, a count line, CR LF and lone CR line ends, a byte that is
    // not valid UTF-8, a NUL inside a word and another invalid sequence; Bytes keeps the NUL. The
    // sound lines must still give their words.
    QTest::newRow("mixed line ends, bad bytes") << mixed << "en" << QStringList {"hello", "walk", "okay"};

    // A word of 200000 letters with flags, between two ordinary lines.
    QByteArray longLine(200000, 'a');
    longLine.prepend("2\nhello\n");
    longLine.append("/S\nwalk\n");
    QTest::newRow("a very long line") << longLine << "en" << QStringList {"hello", "walk"};

    // A fixed seed keeps the garbage the same on every run. Bytes whose value divides by 23 become
    // line ends and some others become slashes; the rest take the value's second-lowest byte.
    std::mt19937 random(20260101);
    QByteArray garbage;
    for (int i = 0; i < 200000; ++i) {
        const unsigned value = random();
        garbage.append(value % 23 == 0 ? '\n' : value % 41 == 0 ? '/' : char(value >> 8));
    }
    // hello is the first line after the count.
    garbage.prepend("hello\n");
    // A count line as large as the lines that hold something, so that the file is taken as a
    // whole dictionary.
    qsizetype lines = 0;
    // Counts the non-empty parts between LF and CR bytes.
    for (const QByteArray &line : garbage.split('\n'))
        for (const QByteArray &part : line.split('\r'))
            lines += part.isEmpty() ? 0 : 1;
    garbage.prepend(QByteArray::number(lines) + '\n');
    // German takes words of any case, so more of the garbage comes through.
    QTest::newRow("binary garbage after a count line") << garbage << "de" << QStringList {"hello"};
}

void TestDictionaryImport::brokenFilesGiveOnlyWordsOfTheFile()
{
    QFETCH(QByteArray, dic);
    QFETCH(QString, code);
    QFETCH(QStringList, present);

    QTemporaryDir folder;
    const bool german = code == QStringLiteral("de");
    // German runs on language 4 and every other row as English.
    const Imported imported = Import(WriteDictionary(folder, dic), code, german ? 4 : 0);
    for (const QString &word : present)
        QVERIFY2(imported.rows.words.contains(word), qPrintable(word));

    // What may come out: the text before the first "/" of a line that is valid UTF-8, and
    // that text with one of the endings.
    QSet<QString> allowed {imported.alphabet};
    // The forms the import tries per language, as spellerCallsPerEntry counts them.
    const QStringList endings = german ? QStringList {"s", "es"} : QStringList {"n", "en", "e", "r", "er", "s", "es"};
    qsizetype at = 0;
    // Running to at == size lets a last line without a line end be read; at then steps past the
    // end.
    while (at <= dic.size()) {
        qsizetype end = at;
        // A line ends at LF or CR, so a CR LF pair leaves an empty line between, which adds only
        // an empty word.
        while (end < dic.size() && dic.at(end) != '\n' && dic.at(end) != '\r')
            ++end;
        const QByteArray line = dic.mid(at, end - at);
        // Only lines that are valid UTF-8 as a whole may have given words.
        if (IsValidUtf8(line.constData(), line.size())) {
            QString word = QString::fromUtf8(line).section(QLatin1Char('/'), 0, 0);
            // The byte-order mark is stripped from the file's first line only.
            if (at == 0 && word.startsWith(QChar(0xFEFF)))
                word.remove(0, 1);
            allowed.insert(word);
            for (const QString &ending : endings)
                allowed.insert(word + ending);
        }
        // Steps over the line-end byte.
        at = end + 1;
    }
    for (auto it = imported.rows.words.cbegin(); it != imported.rows.words.cend(); ++it) {
        // Keys are cut to 40 characters, so the very long word does not flood the message.
        QVERIFY2(allowed.contains(it.key()), qPrintable(it.key().left(40)));
        for (QChar c : it.key())
            QVERIFY2(c.unicode() >= 0x20 && c != QChar(0xFFFD), qPrintable(it.key().left(40)));
    }
    // No banned word may appear among the five-letter words.
    for (const QString &word : imported.rows.quintles)
        QVERIFY(imported.rows.words.value(word) != QStringLiteral("x"));
}

void TestDictionaryImport::realEnglish()
{
    const Imported english = Import(QStringLiteral("/usr/share/hunspell/en_US.dic"), QStringLiteral("en"), 0);
    const QMap<QString, QString> &words = english.rows.words;
    for (const char *word : {"walk", "walks", "walker", "class", "classes", "hello"})
        QVERIFY2(words.value(QString::fromLatin1(word)) == QStringLiteral("0"), word);
    // Forms the speller refuses are not stored, and neither are Paris, cat and don't.
    for (const char *word : {"walkn", "walken", "walke", "walkr", "classs", "Paris", "cat", "don't"})
        QVERIFY2(!words.contains(QString::fromLatin1(word)), word);
    // Accented words stay out of English.
    QVERIFY(!words.contains(QStringLiteral("café")));
    // A banned line: its word and forms are of kind "x" and no five-letter word.
    QCOMPARE(words.value(QStringLiteral("kraut")), QStringLiteral("x"));
    QCOMPARE(words.value(QStringLiteral("krauts")), QStringLiteral("x"));
    QVERIFY(!english.rows.quintles.contains(QStringLiteral("kraut")));
    QVERIFY(english.rows.quintles.contains(QStringLiteral("hello")));
    // Nothing outside ASCII is taken in English, so the alphabet is exactly a to z.
    QCOMPARE(english.alphabet, Alphabet);
    // The alphabet row is present with kind "2".
    QCOMPARE(words.value(Alphabet), QStringLiteral("2"));
    // Every other row is kind "1" exactly when it is not banned and HasSevenLetters accepts it.
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        if (it.value() != QStringLiteral("2"))
            QCOMPARE(it.value() == QStringLiteral("1"), it.value() != QStringLiteral("x") && HasSevenLetters(it.key()));
}

void TestDictionaryImport::realGerman()
{
    const Imported german = Import(QStringLiteral("/usr/share/hunspell/de_DE.dic"), QStringLiteral("de"), 4);
    QCOMPARE(german.rows.words.value(QStringLiteral("Haus")), QStringLiteral("0"));
    // German keeps the capitalised Paris, which English and French leave out.
    QCOMPARE(german.rows.words.value(QStringLiteral("Paris")), QStringLiteral("0"));
    QVERIFY(german.rows.quintles.contains(QStringLiteral("Äpfel")));
    // Begins with a to z, with the umlauts and ß after.
    QVERIFY(german.alphabet.startsWith(Alphabet));
    for (const QString &letter : {QStringLiteral("ä"), QStringLiteral("ö"), QStringLiteral("ü"), QStringLiteral("ß")})
        QVERIFY2(german.alphabet.mid(26).contains(letter), qPrintable(letter));
    QCOMPARE(german.rows.words.value(german.alphabet), QStringLiteral("2"));
    // Only "es" and "s" are tried: at most two calls per entry.
    QVERIFY(german.stats.spellerCalls >= german.stats.entries);
    QVERIFY(german.stats.spellerCalls <= 2 * german.stats.entries);
}

void TestDictionaryImport::realFrench()
{
    const Imported french = Import(QStringLiteral("/usr/share/hunspell/fr_FR.dic"), QStringLiteral("fr"), 2);
    QCOMPARE(french.rows.words.value(QStringLiteral("café")), QStringLiteral("0"));
    QCOMPARE(french.rows.words.value(QStringLiteral("cafés")), QStringLiteral("0"));
    QVERIFY(french.rows.quintles.contains(QStringLiteral("élève")));
    // French drops the capitalised Paris.
    QVERIFY(!french.rows.words.contains(QStringLiteral("Paris")));
    for (const QString &letter : {QStringLiteral("é"), QStringLiteral("è"), QStringLiteral("ç"), QStringLiteral("à")})
        QVERIFY2(french.alphabet.mid(26).contains(letter), qPrintable(letter));
    // The ordinals' superscript letters give the on-screen alphabet no cells, and their
    // words no five-letter rows.
    for (const QString &junk : {QStringLiteral("ᵈ"), QStringLiteral("ᵉ"), QStringLiteral("ʳ"), QStringLiteral("ˢ")})
        QVERIFY2(!french.alphabet.contains(junk), qPrintable(junk));
    // The ordinals stay in the word table.
    QVERIFY(french.rows.words.contains(QStringLiteral("xiiᵉˢ")));
    QVERIFY(!french.rows.quintles.contains(QStringLiteral("xiiᵉˢ")));
    QVERIFY(!french.rows.quintles.contains(QStringLiteral("viiiᵉ")));
    // Every letter of the alphabet has a capital of its own (ß aside), as the keys show it;
    // every five-letter word is spelled in them, in lower case.
    for (const QChar letter : french.alphabet)
        QVERIFY2(letter.isLower() && letter.toUpper() != letter, qPrintable(QString(letter)));
    for (const QString &word : french.rows.quintles)
        for (const QChar letter : word)
            QVERIFY2(french.alphabet.contains(letter), qPrintable(word));
}

void TestDictionaryImport::sequentialAndParallelAgree()
{
    const QString english = QStringLiteral("/usr/share/hunspell/en_US.dic");
    // One worker against six on the same file.
    const Imported alone = Import(english, QStringLiteral("en"), 0, 1);
    const Imported together = Import(english, QStringLiteral("en"), 0, 6);
    // stats.threads reports the number asked for.
    QCOMPARE(alone.stats.threads, 1);
    QCOMPARE(together.stats.threads, 6);
    // Six workers must spell the same forms, with as many calls and the same rows, as one.
    QCOMPARE(together.stats.spellerCalls, alone.stats.spellerCalls);
    QCOMPARE(together.alphabet, alone.alphabet);
    QVERIFY(together.rows.words == alone.rows.words);
    QCOMPARE(together.rows.quintles, alone.rows.quintles);
}

QTEST_GUILESS_MAIN(TestDictionaryImport)
#include "tst_dictionaryimport.moc"
