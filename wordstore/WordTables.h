#pragma once
// The word tables of the database and the small word tests that both games use.
//
// Tables: "Version" (ID INT PRIMARY KEY, Ver) holds the program version that built the word
// tables; per language "<code>_Words" (Wd, Pan) holds every usable word with its kind and
// "<code>_Quintles" (Wd) the five-letter words. Kinds: "0" a word, "1" a word of exactly seven
// distinct letters, "2" the row holding the language's alphabet, "x" a banned word, so
// Pan < "2" picks the playable words.

#include <QString>

#include <array>

class Database;
class THunspell;
class WordList;

namespace WordTables {

// The language codes in the order of the language menu; each names the two word tables of
// its language.
inline constexpr std::array<const char *, 7> LanguageCodes = {"en", "da", "fr", "sv", "de", "it", "es"};

inline QString WordsTableOf(const QString &code) { return code + QStringLiteral("_Words"); }
inline QString QuintlesTableOf(const QString &code) { return code + QStringLiteral("_Quintles"); }

} // namespace WordTables

// Makes sure the database's word tables were built by this version of the program: creates
// "Version" when it is missing and, when the stored text differs from versionText, stores
// versionText and drops the word tables of every language (never the score tables), all
// committed together. With the same version nothing runs after the version is read.
void CheckDatabaseVersion(Database &db, const QString &versionText);

// The rules that decide which words the word tables take (the five-letter words a player can
// type and the board can solve, the alphabet's letters) are kept with the tables, in row 1 of
// "Version" beside the program's version in row 0. Tables built by other rules are dropped,
// as for a new version, so that each language is imported again when next chosen; the score
// tables stay. With the same rules nothing runs after the row is read. An earlier program,
// which reads row 0 alone, is not troubled by the row.
inline const QString WordRulesText = QStringLiteral("2");
void CheckWordRules(Database &db);

// True when the database holds a table of exactly this name.
bool TableExists(Database &db, const QString &tableName);

// Fills the list with the banned words (kind "x") of a word table, sorted.
void ReadBannedWords(Database &db, const QString &wordsTable, WordList &banned);

// The speller's answer for the word; false while it has no dictionary open.
bool IsSpelled(const THunspell &speller, const QString &word);

// True when the speller accepts the word and it is not among the banned words; bannedHit
// tells whether it was banned. The speller is asked in every case. A banned list that was
// never loaded holds nothing.
bool IsGoodWord(const QString &word, const WordList &bannedWords, const THunspell &speller, bool &bannedHit);

// Number of characters (code points); 0 for the empty text.
int UTF8Len(const QString &text);

// True when the word has at least seven characters and exactly seven distinct ones; upper
// and lower case of a letter count as two.
bool HasSevenLetters(const QString &word);

// The capitals a Heptagram is shown and stored in. Each letter becomes its capital only when
// that is one character, so ß (whose capitals are "SS") stays ß and the word keeps its length,
// its score and the score of the set. A word whose capitals would run two of its seven letters
// together (a German set holding a letter in both cases: "Abfahrt") stays as it is, so that
// it stays a Heptagram.
QString HeptagramCapitals(const QString &word);
