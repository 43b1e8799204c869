#include "game/ScoreHistory.h"

#include "game/HistoryRecords.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

namespace {

// A statement that should have stored the score but changed no row has lost it: that is told
// like any other failure, never passed over.
void StoredOne(int changed)
{
    if (changed != 1)
        throw DatabaseError(QStringLiteral("The score was not stored: %1 rows of History changed.").arg(changed));
}

} // namespace

qlonglong ScoreHistory::Save(const QString &letters, const QString &player, const QString &language,
                       const QString &percent, const QString &date)
{
    if (!TableExists(db_, QStringLiteral("History"))) {
        db_.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang);"));
    } else {
        // The set's own row gets the new score and date, whatever its ID looks like.
        QSqlQuery &own = db_.Open(QStringLiteral("Select rowid, ID from History where Letters=? and Player=? and Lang=?"),
                                  {letters, player, language});
        if (own.next()) {
            const QVariant rowid = own.value(0);
            const qlonglong id = own.value(1).toLongLong();
            db_.Close();
            StoredOne(db_.Execute(QStringLiteral("Update History set Score=?, Date=? where rowid=?"),
                                  {percent, date, rowid}));
            return id;
        }
        db_.Close();
    }
    const qlonglong row = HistoryRecords::NextId(db_, HistoryGame::Lettrix);
    // The game number column has always held the row number as text.
    StoredOne(db_.Execute(QStringLiteral("Insert into History Values (?,?,?,?,?,?,?)"),
                          {row, player, QString::number(row), percent, letters, date, language}));
    return row;
}
