#include "game/HistoryRecords.h"

#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace HistoryRecords {

namespace {

QString Field(const QSqlQuery &query, const char *name)
{
    return query.value(QString::fromLatin1(name)).toString();
}

// The whole number an ID stands for, if any. A new result's number is stored in the column's
// own type, so it clashes with an integer, a fraction-free real or (in a text column) a text
// of that number: all of these count. Any other text, a fraction or a blob is passed over.
std::optional<qlonglong> IdNumber(const QString &type, const QVariant &value)
{
    if (type == QLatin1String("integer"))
        return value.toLongLong();
    if (type == QLatin1String("real")) {
        const double real = value.toDouble();
        // 2^63 is the first double past the 64-bit numbers.
        constexpr double limit = 9223372036854775808.0;
        if (std::isfinite(real) && real == std::trunc(real) && real >= -limit && real < limit)
            return qlonglong(real);
        return std::nullopt;
    }
    if (type == QLatin1String("text")) {
        bool ok = false;
        const qlonglong number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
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
    // Every ID, whatever its type: a table made by another tool may hold them as text.
    std::vector<qlonglong> numbers;
    {
        QSqlQuery &query = db.Open(QStringLiteral("Select typeof(ID), ID from %1").arg(table));
        while (query.next())
            if (const std::optional<qlonglong> number = IdNumber(query.value(0).toString(), query.value(1)))
                numbers.push_back(*number);
        db.Close();
    }
    if (numbers.empty())
        return 1;
    const qlonglong top = *std::max_element(numbers.begin(), numbers.end());
    if (top < std::numeric_limits<qlonglong>::max())
        return std::max<qlonglong>(top, 0) + 1;
    // No number past the highest: the smallest positive one that no row holds.
    std::sort(numbers.begin(), numbers.end());
    qlonglong candidate = 1;
    for (const qlonglong number : numbers) {
        if (number < candidate)
            continue;
        if (number > candidate)
            break;
        if (candidate == std::numeric_limits<qlonglong>::max())
            throw DatabaseError(QStringLiteral("The table %1 has no number left for a new result.").arg(table));
        ++candidate;
    }
    return candidate;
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
