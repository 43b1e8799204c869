#pragma once
// What a language's word tables were imported from: the dictionary file, and the size and
// modification time of it and of its affix file, kept in the database beside the tables.
// A dictionary that has changed since (mended after a broken copy, or updated by the system)
// is imported again when its language is next used.
//
// Size and modification time rather than a checksum: every way a dictionary gets changed (a
// package update, a download, a copy, an editor) gives it a new modification time, and most
// a new size, while a checksum would read and hash both files at every language start and
// New Game (10 ms for the Danish 3.6 MB). A file touched without a change costs one import.
//
// Table "WordSources" (WordsTable PRIMARY KEY, Path, DicSize, DicModified, AffSize,
// AffModified): one row per word table, written in the transaction of its import.

#include <QString>

#include <optional>

class Database;

struct DictionarySource {
    QString path;             // the dictionary file as the game found it
    qint64 dicSize = -1;      // -1 when the file is not there
    qint64 dicModified = -1;  // milliseconds since the epoch
    qint64 affSize = -1;
    qint64 affModified = -1;
    bool operator==(const DictionarySource &) const = default;
};

// The dictionary file and its affix file as they are now.
DictionarySource SourceOfDictionary(const QString &dictionaryPath);

// Keeps what wordsTable was imported from, replacing what was kept before; not committed,
// so that it is stored together with the tables or not at all.
void RecordDictionarySource(Database &db, const QString &wordsTable, const DictionarySource &source);

// What was recorded for wordsTable, if anything.
std::optional<DictionarySource> RecordedDictionarySource(Database &db, const QString &wordsTable);

// Whether wordsTable exists and was imported from the dictionary as it is now. Tables that
// exist without a record were imported before the record was kept, by this program's word
// rules (CheckWordRules drops any others): they are taken as imported from the dictionary as
// it is now, and that is recorded (and committed), so an upgrade does not import every
// language again while a dictionary changed afterwards still is.
bool WordTablesAreCurrent(Database &db, const QString &wordsTable, const QString &dictionaryPath);
