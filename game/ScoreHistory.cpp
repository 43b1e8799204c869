#include "game/ScoreHistory.h"

#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

int ScoreHistory::Save(const QString &letters, const QString &player, const QString &language,
                       const QString &percent, const QString &date)
{
    int row = 1;
    if (!TableExists(db_, QStringLiteral("History"))) {
        db_.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang);"));
    } else {
        const QVariant own = db_.Scalar(QStringLiteral("Select ID from History where Letters=? and Player=? and Lang=?"),
                                        {letters, player, language});
        if (own.isValid() && !own.isNull()) {
            row = own.toInt();
        } else {
            const QVariant last = db_.Scalar(QStringLiteral("Select ID from History ORDER BY ID Desc Limit 1"));
            row = last.isValid() && !last.isNull() ? last.toInt() + 1 : 1;
        }
    }
    // The game number column has always held the row number as text.
    db_.Execute(QStringLiteral("Insert or Replace into History Values (?,?,?,?,?,?,?)"),
                {row, player, QString::number(row), percent, letters, date, language});
    return row;
}
