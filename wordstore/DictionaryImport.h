#pragma once
// Turning a language's Hunspell word file into its two word tables: every usable word with
// its kind plus the alphabet row in the word table, the five-letter words in the five-letter
// table (see WordTables.h). It runs the first time a language is chosen, again after the
// word tables were dropped for a new program version, and when the dictionary has changed
// since (DictionarySource.h).

#include "wordstore/DictionaryEntries.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Database;
class ImportSpeller;
class THunspell;

struct ImportOptions {
    // Spelling threads, the calling thread included, all started at once. 0 lets the size of
    // the file decide how many may help, and starts each only while it is of use.
    int threads = 0;
    // Called on the calling thread again and again while the import runs: after each block
    // of entries written, and every few hundredths of a second while it waits for the
    // spelling threads. The program keeps its windows painted there; it must not touch the
    // database, which is in the middle of the import's transaction.
    std::function<void()> progress;
};

// What an import did, for the benchmark and the tests.
struct ImportStats {
    int threads = 0;
    int entries = 0;
    qint64 spellerCalls = 0;
    int askedAgain = 0;  // speller calls made again on the calling thread (SpellerFanOut)
    int stillDoubtful = 0; // words refused at the time limit however often asked (logged)
    int wordRows = 0;    // rows written to the word table, the alphabet row included
    int quintleRows = 0;
    // Per entry of DictionaryEntries, the bits of the endings the speller took (ImportForms).
    std::vector<unsigned char> acceptedForms;
    double readSeconds = 0;     // reading and sifting the file
    double wordsSeconds = 0;    // spelling and writing the word rows, which overlap
    double alphabetSeconds = 0; // sorting the words for the alphabet and storing it
    double commitSeconds = 0;
};

// Creates and fills wordsTable and quintlesTable from the word file and returns the
// language's alphabet. Every entry gets the endings the speller takes (outside German "n",
// "en", "e", "r", "er"; for all languages "es" after a final "s", else "s"); "de_Words" as
// wordsTable turns on the German rules, languageNumber 0 the English ones (IsUnwanted).
//
// All or nothing: the tables are dropped when they are there, created and filled in one
// transaction that is committed at the end, together with what they were imported from
// (RecordDictionarySource), so a failure leaves the tables as they were (and a
// language without them is imported again the next time it is chosen) while work the caller
// had not yet committed stays as it was. Throws DictionaryReadError when the file cannot be
// read, DictionaryDamagedError when it is damaged (RequireWholeDictionary, or no usable word)
// or its affix file declares an encoding other than UTF-8 (DictionaryEncoding::RequireUtf8),
// all before anything is written, and DatabaseError when the database refuses. The speller
// calls run on worker threads with their own handles; the database is used from the calling
// thread only.
QString ImportDictionary(Database &db, const THunspell &speller, const QString &dictionaryPath,
                         const QString &wordsTable, const QString &quintlesTable, int languageNumber,
                         const ImportOptions &options = {}, ImportStats *stats = nullptr);
// The same with any speller; the tests drive the import with spellers and clocks of their own.
QString ImportDictionary(Database &db, const ImportSpeller &speller, const QString &dictionaryPath,
                         const QString &wordsTable, const QString &quintlesTable, int languageNumber,
                         const ImportOptions &options = {}, ImportStats *stats = nullptr);

// The alphabet of a sorted word list: "abcdefghijklmnopqrstuvwxyz" followed by the further
// lower-case letters of its words that hold a letter outside ASCII, in the order the list
// first shows them (IsAlphabetLetter of each character's lower case).
QString AlphabetOf(const QStringList &sortedWords);

// A letter an alphabet takes: a to z, or a lower-case letter beyond ASCII whose OEM 850 byte
// (through ANSI 1252) is at most $E1, so ß ($E1) is one and the micro sign ($E6) is not; a
// letter without case (the superscript letters of "xiiᵉ") is none.
bool IsAlphabetLetter(char32_t c);

// Whether a word goes into the five-letter table: five letters the player can type and the
// board can match, each a letter of the alphabet in lower case; a German noun's capital
// first letter counts as its letter. Mixed case ("eBays"), capitals ("ASCII"), a colon
// ("abc:n") or a superscript letter keep a word out.
bool IsGuesslyWord(const QString &word, bool german);

// Stores the alphabet row (kind "2") of the sorted word list in wordsTable, without
// committing, and returns the alphabet. It replaces a word row spelled the same.
QString StoreAlphabet(Database &db, const QString &wordsTable, const QStringList &sortedWords);
