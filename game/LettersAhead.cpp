/*
 * Keeps up to KeptPerLanguage letter sets per language in the table LettersAhead, keyed by words
 * table and position. Save appends after the highest position and First reads the lowest, so the
 * sets come back in the order they were saved. Each list is stored as one text, joined with line
 * breaks. Every function first closes the connection's open query, and Save and Remove run under a
 * rollback guard and commit.
 */
#include "game/LettersAhead.h"

#include "platform/Database.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

namespace {

const QString Table = QStringLiteral("LettersAhead");
// Words never hold a line break, so one joins a list into one value.
const QChar Separator = QLatin1Char('\n');

QString Joined(const QStringList &words)
{
    return words.join(Separator);
}

QStringList Split(const QString &value)
{
    // An empty value gives an empty list, since splitting an empty text would give one empty word.
    return value.isEmpty() ? QStringList() : value.split(Separator);
}

void EnsureTable(Database &db)
{
    db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS LettersAhead (Language, Position INTEGER, Letters, "
                              "Answers, Heptagrams, Tried, PRIMARY KEY (Language, Position));"));
}

} // namespace

namespace LettersAhead {

bool Save(Database &db, const QString &wordsTable, const PreparedLetters &set)
{
    db.Close();
    const RollbackOnFailure guard(db);
    EnsureTable(db);
    // Keeps only the first KeptPerLanguage positions: positions 1, 2 and 3 with a limit of 2 lose
    // position 3.
    db.Execute(QStringLiteral("DELETE FROM LettersAhead WHERE Language=? AND Position NOT IN (SELECT Position FROM "
                              "LettersAhead WHERE Language=? ORDER BY Position LIMIT ?);"),
               {wordsTable, wordsTable, KeptPerLanguage});
    const int stored = db.Scalar(QStringLiteral("SELECT count(*) FROM LettersAhead WHERE Language=?"), {wordsTable})
                           .toInt();
    // With 2 of 2 stored, the new set is not stored and false is returned; the commit still keeps
    // the trim.
    const bool room = stored < KeptPerLanguage;
    if (room) {
        // One past the highest rather than the count plus one: after position 1 is removed, the
        // stored {2} gives 3, so the order holds.
        const int position = db.Scalar(QStringLiteral("SELECT coalesce(max(Position), 0) + 1 FROM LettersAhead "
                                                      "WHERE Language=?"),
                                       {wordsTable})
                                 .toInt();
        db.Execute(QStringLiteral("INSERT INTO LettersAhead VALUES (?,?,?,?,?,?);"),
                   {wordsTable, position, set.letters, Joined(set.answers), Joined(set.heptagrams),
                    Joined(set.triedHeptagrams)});
    }
    db.Commit();
    return room;
}

std::optional<KeptLetters> First(Database &db, const QString &wordsTable)
{
    db.Close();
    // No table means nothing was saved; checking first means a read never creates the table.
    if (!TableExists(db, Table))
        return std::nullopt;
    std::optional<KeptLetters> kept;
    QSqlQuery &row = db.Open(QStringLiteral("SELECT Letters, Answers, Heptagrams, Tried, Position FROM "
                                            "LettersAhead WHERE Language=? ORDER BY Position LIMIT 1"),
                             {wordsTable});
    if (row.next()) {
        kept.emplace();
        kept->position = row.value(4).toInt();
        PreparedLetters &set = kept->set;
        // Only sets the search found are saved, so found is set; the doubtful words and the
        // starting generator are not stored and stay empty.
        set.found = true;
        set.letters = row.value(0).toString();
        set.answers = Split(row.value(1).toString());
        set.heptagrams = Split(row.value(2).toString());
        set.triedHeptagrams = Split(row.value(3).toString());
    }
    // Closed before returning, so that Remove can run its statement on the same connection.
    db.Close();
    return kept;
}

void Remove(Database &db, const QString &wordsTable, const KeptLetters &kept)
{
    db.Close();
    const RollbackOnFailure guard(db);
    db.Execute(QStringLiteral("DELETE FROM LettersAhead WHERE Language=? AND Position=?;"), {wordsTable, kept.position});
    db.Commit();
}

std::optional<PreparedLetters> Take(Database &db, const QString &wordsTable)
{
    std::optional<KeptLetters> kept = First(db, wordsTable);
    if (!kept)
        return std::nullopt;
    // Removed at once, so a taken set is not handed out a second time.
    Remove(db, wordsTable, *kept);
    return std::move(kept->set);
}

void Forget(Database &db, const QString &wordsTable)
{
    db.Close();
    if (TableExists(db, Table))
        db.Execute(QStringLiteral("DELETE FROM LettersAhead WHERE Language=?;"), {wordsTable});
}

} // namespace LettersAhead
