#include "game/HistoryRecords.h"

#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>
#include <QVariant>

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

int NextId(Database &db, HistoryGame game)
{
    return db
        .Scalar(QStringLiteral("Select coalesce(max(ID), 0) + 1 from %1 where typeof(ID) = 'integer'")
                    .arg(TableName(game)))
        .toInt();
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
