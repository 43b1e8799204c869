#include "game/HistoryRecords.h"

#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace HistoryRecords {

namespace {

QString Field(const QSqlQuery &query, const char *name)
{
    return query.value(QString::fromLatin1(name)).toString();
}

} // namespace

QString TableName(HistoryGame game)
{
    return game == HistoryGame::Lettrix ? QStringLiteral("History") : QStringLiteral("QuintleHistory");
}

bool Exists(Database &db, HistoryGame game)
{
    return TableExists(db, TableName(game));
}

std::vector<HistoryRow> Rows(Database &db, HistoryGame game)
{
    std::vector<HistoryRow> rows;
    if (game == HistoryGame::Lettrix) {
        QSqlQuery &query = db.Open(QStringLiteral("Select * from History;"));
        while (query.next()) {
            HistoryRow row;
            row.Key = Field(query, "Letters");
            row.Cells = {Field(query, "ID"), Field(query, "Player"), Field(query, "Score") + QLatin1Char('%'),
                         row.Key, Field(query, "Date"), Field(query, "Lang")};
            rows.push_back(std::move(row));
        }
    } else {
        QSqlQuery &query = db.Open(QStringLiteral("Select * from QuintleHistory ORDER BY Score;"));
        while (query.next()) {
            HistoryRow row;
            row.Key = Field(query, "Game");
            row.Cells = {Field(query, "ID"),
                         Field(query, "Player"),
                         row.Key,
                         Field(query, "Score") + QStringLiteral(" - ") + Field(query, "Time"),
                         Field(query, "Date"),
                         Field(query, "Lang")};
            rows.push_back(std::move(row));
        }
    }
    db.Close();
    return rows;
}

qlonglong NextId(Database &db, HistoryGame game)
{
    const QString table = TableName(game);
    const QVariant highest =
        db.Scalar(QStringLiteral("Select max(ID) from %1 where typeof(ID) = 'integer'").arg(table));
    if (highest.isNull())
        return 1;
    // One past the largest number SQLite would turn into a fraction, which no ID can be.
    const qlonglong top = highest.toLongLong();
    if (top < std::numeric_limits<qlonglong>::max())
        return std::max<qlonglong>(top, 0) + 1;
    // The first number after one in use, or 1, that no row holds; the ID index finds each.
    const QVariant free = db.Scalar(
        QStringLiteral("Select 1 where not exists (Select 1 from %1 where ID = 1) "
                       "union all "
                       "Select t.ID + 1 from %1 t where typeof(t.ID) = 'integer' and t.ID >= 1 and t.ID < ? "
                       "and not exists (Select 1 from %1 u where u.ID = t.ID + 1) "
                       "order by 1 limit 1")
            .arg(table),
        {std::numeric_limits<qlonglong>::max()});
    if (free.isNull())
        throw DatabaseError(QStringLiteral("The table %1 has no number left for a new result.").arg(table));
    return free.toLongLong();
}

int DeleteIds(Database &db, HistoryGame game, const QStringList &ids)
{
    const RollbackOnFailure guard(db);
    // One bound statement per ID: no list length limit, and nothing of a cell's text can
    // become part of the statement.
    const QString sql = QStringLiteral("Delete from %1 where ID = ?").arg(TableName(game));
    int asked = 0;
    for (const QString &text : ids) {
        bool ok = false;
        const qlonglong id = text.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        db.Execute(sql, {id});
        ++asked;
    }
    if (asked > 0)
        db.Commit();
    return asked;
}

void DeleteAll(Database &db, HistoryGame game)
{
    const RollbackOnFailure guard(db);
    db.Execute(QStringLiteral("Delete from %1 where ID >0;").arg(TableName(game)));
    db.Commit();
}

} // namespace HistoryRecords
