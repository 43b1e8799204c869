#pragma once
// The table History: one row per letter set, player and language with the best-known
// percentage of that set; a later save of the same set replaces the row.

#include <QString>

class Database;

class ScoreHistory {
public:
    explicit ScoreHistory(Database &db) : db_(db) {}

    // Writes (or replaces) the row of the letter set, player and language and returns its
    // row number. Creates the table on the first save. Does not commit. A save that stores
    // nothing throws DatabaseError.
    qlonglong Save(const QString &letters, const QString &player, const QString &language, const QString &percent,
             const QString &date);

private:
    Database &db_;
};
