/*
 * Stores and ranks Guessly results in the table QuintleHistory. NextId creates the table when it
 * is missing, Store adds one row and commits, and FasterCount counts the stored times that beat a
 * time. The static helpers build the time and date texts stored in a row and the message shown
 * after a game.
 */
#include "game/QuintleHistory.h"

#include "game/HistoryRecords.h"
#include "game/qmconst.h"
#include "controls/varnel.h"
#include "platform/CodePoints.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

#include <algorithm>

qlonglong QuintleHistory::NextId()
{
    // A missing table is created empty, so the first result is numbered 1 without a query.
    if (!TableExists(db_, QStringLiteral("QuintleHistory"))) {
        db_.Execute(QStringLiteral("CREATE TABLE QuintleHistory (ID INT PRIMARY KEY,Player,Game,Score,Time,Date,Lang);"));
        return 1;
    }
    return HistoryRecords::NextId(db_, HistoryGame::Guessly);
}

void QuintleHistory::Store(qlonglong id, const QuintleResult &result)
{
    const RollbackOnFailure guard(db_);
    // A new result gets a row of its own: an ID already taken fails rather than replace it.
    const int changed =
        db_.Execute(QStringLiteral("Insert into QuintleHistory Values (?,?,?,?,?,?,?);"),
                    {id, result.Player, result.Game, result.Score, result.Time, result.Date, result.Lang});
    // Execute reports the rows changed; anything but exactly one throws before Commit is reached.
    if (changed != 1)
        throw DatabaseError(QStringLiteral("The result was not stored: %1 rows of QuintleHistory changed.").arg(changed));
    db_.Commit();
}

int QuintleHistory::FasterCount(const QString &time)
{
    // Rows timed "N/A" are left out. The remaining texts compare as times because every field has
    // two digits, so "00:01:05" < "00:02:00". No row faster gives 0.
    return db_
        .Scalar(QStringLiteral("Select Count(*) as Rank from QuintleHistory where (Time<>?) and Time < ?;"),
                {NotApplicable, time})
        .toInt();
}

QString QuintleHistory::TimeText(qint64 milliseconds)
{
    // 3723500 ms gives 3723 s, shown as "01:02:03". The upper bound 359999 s keeps hours at two
    // digits, and negative readings become zero.
    const qint64 seconds = std::clamp<qint64>(milliseconds / 1000, 0, 99 * 3600 + 59 * 60 + 59);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString QuintleHistory::DateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy.MM.dd"));
}

QString QuintleHistory::RankMessage(int rank, qlonglong id, const MessageTexts &messages)
{
    // Rank 2 with id 10 gives the congratulation with "XXX" replaced by "2". Rank 2 with id 3
    // gives the plain congratulation.
    if (rank == 0)
        return messages[qm_wow];
    if (rank >= 1 && rank <= 4 && id >= 4)
        return varnel::ReplaceAll(messages[qm_congrat], QStringLiteral("XXX"), QString::number(rank));
    return messages[qm_correct];
}

QString QuintleHistory::LostMessage(const QString &hiddenWord, const MessageTexts &messages)
{
    return QStringLiteral(":( ") + messages[qm_lose] + u' ' + CodePoints::Upper(hiddenWord);
}
