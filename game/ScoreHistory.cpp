#include "game/ScoreHistory.h"

#include "game/HistoryRecords.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

int ScoreHistory::Save(const QString &letters, const QString &player, const QString &language,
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
            const int id = own.value(1).toInt();
            db_.Close();
            db_.Execute(QStringLiteral("Update History set Score=?, Date=? where rowid=?"), {percent, date, rowid});
            return id;
        }
        db_.Close();
    }
    const int row = HistoryRecords::NextId(db_, HistoryGame::Lettrix);
    // The game number column has always held the row number as text.
    db_.Execute(QStringLiteral("Insert into History Values (?,?,?,?,?,?,?)"),
                {row, player, QString::number(row), percent, letters, date, language});
    return row;
}
