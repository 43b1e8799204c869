#include "game/ScoreHistory.h"

#include "game/HistoryRecords.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

#include <cmath>
#include <limits>

namespace {

// A statement that should have stored the score but changed no row has lost it: that is told
// like any other failure, never passed over.
void StoredOne(int changed)
{
    if (changed != 1)
        throw DatabaseError(QStringLiteral("The score was not stored: %1 rows of History changed.").arg(changed));
}

} // namespace

double ScoreHistory::PercentValue(const QString &text)
{
    // Written as "%5.1f", so blanks may stand in front; a row kept from a program that wrote
    // the locale's decimal comma still counts as the score it shows.
    QString number = text.trimmed();
    if (!number.contains(u'.'))
        number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return -std::numeric_limits<double>::infinity();
    return value;
}

qlonglong ScoreHistory::Save(const QString &letters, const QString &player, const QString &language,
                       const QString &percent, const QString &date)
{
    if (!TableExists(db_, QStringLiteral("History"))) {
        db_.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang);"));
    } else {
        // The set's own row, whatever its ID looks like.
        QSqlQuery &own = db_.Open(
            QStringLiteral("Select rowid, ID, Score from History where Letters=? and Player=? and Lang=?"),
            {letters, player, language});
        if (own.next()) {
            const QVariant rowid = own.value(0);
            const qlonglong id = own.value(1).toLongLong();
            const QString stored = own.value(2).toString();
            db_.Close();
            // A set that comes round again and goes worse keeps its best score, with the day
            // that score was reached; as good or better, the row takes the new score and day.
            if (PercentValue(percent) >= PercentValue(stored))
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
