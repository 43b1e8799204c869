/*
 * Records and checks what a word table was imported from, using the size and modification time of
 * the dictionary and its affix file. SourceOfDictionary takes the files as they are now,
 * RecordDictionarySource writes that into the WordSources table without committing, and
 * RecordedDictionarySource reads it back. WordTablesAreCurrent compares what was recorded with
 * what is there now.
 */
#include "wordstore/DictionarySource.h"

#include "platform/Database.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/WordTables.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

const QString SourcesTable = QStringLiteral("WordSources");

// The size and modification time of the file a link leads to, as the speller reads it.
void Stat(const QString &path, qint64 &size, qint64 &modified)
{
    const QFileInfo info(path);
    // A missing path, or a folder, gives -1 for both values. A dictionary recorded while present
    // then compares unequal once it is gone.
    if (!info.isFile()) {
        size = -1;
        modified = -1;
        return;
    }
    size = info.size();
    // Milliseconds since the epoch, the same unit the recorded row holds. Touching a file without
    // changing it still gives a new value, which costs one import.
    modified = info.lastModified().toMSecsSinceEpoch();
}

} // namespace

DictionarySource SourceOfDictionary(const QString &dictionaryPath)
{
    DictionarySource source;
    source.path = dictionaryPath;
    Stat(dictionaryPath, source.dicSize, source.dicModified);
    Stat(DictionaryFiles::AffixFileOf(dictionaryPath), source.affSize, source.affModified);
    return source;
}

void RecordDictionarySource(Database &db, const QString &wordsTable, const DictionarySource &source)
{
    db.Close();
    db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + SourcesTable +
               QStringLiteral(" (WordsTable PRIMARY KEY, Path, DicSize, DicModified, AffSize, AffModified);"));
    db.Execute(QStringLiteral("Insert or replace into ") + SourcesTable + QStringLiteral(" Values (?,?,?,?,?,?);"),
               {wordsTable, source.path, source.dicSize, source.dicModified, source.affSize, source.affModified});
}

std::optional<DictionarySource> RecordedDictionarySource(Database &db, const QString &wordsTable)
{
    // Without the table, nothing was recorded for any word table, so no row is looked for.
    if (!TableExists(db, SourcesTable))
        return std::nullopt;
    QSqlQuery &query = db.Open(QStringLiteral("Select Path, DicSize, DicModified, AffSize, AffModified from ") +
                                   SourcesTable + QStringLiteral(" where WordsTable=?"),
                               {wordsTable});
    std::optional<DictionarySource> recorded;
    // WordsTable is the primary key, so there is at most one row. When there is none, the optional
    // stays empty.
    if (query.next()) {
        recorded.emplace();
        recorded->path = query.value(0).toString();
        recorded->dicSize = query.value(1).toLongLong();
        recorded->dicModified = query.value(2).toLongLong();
        recorded->affSize = query.value(3).toLongLong();
        recorded->affModified = query.value(4).toLongLong();
    }
    db.Close();
    return recorded;
}

bool WordTablesAreCurrent(Database &db, const QString &wordsTable, const QString &dictionaryPath)
{
    if (!TableExists(db, wordsTable))
        return false;
    const DictionarySource now = SourceOfDictionary(dictionaryPath);
    // Every field counts, the path included: the same dictionary found in another folder also
    // makes the tables stale.
    if (const std::optional<DictionarySource> recorded = RecordedDictionarySource(db, wordsTable))
        return *recorded == now;
    const RollbackOnFailure guard(db);
    // Tables without a record are taken as current: the record is written for them and committed
    // here, outside any import.
    RecordDictionarySource(db, wordsTable, now);
    db.Commit();
    return true;
}
