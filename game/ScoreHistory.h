#pragma once
// The table History: one row per letter set, player and language with the best percentage
// reached on that set; a later save of the same set replaces the row unless it scores lower.

#include <QString>

class Database;

class ScoreHistory {
public:
    explicit ScoreHistory(Database &db) : db_(db) {}

    // Writes the row of the letter set, player and language and returns its row number. An
    // existing row takes the new percentage and date only when the percentage is not lower
    // than the stored one; otherwise it stays as it was (that is no failure: the row holds a
    // better score). Creates the table on the first save. Does not commit. A save that should
    // store and stores nothing throws DatabaseError.
    qlonglong Save(const QString &letters, const QString &player, const QString &language, const QString &percent,
             const QString &date);

    // The number a stored percentage text stands for; a text that is no number (a hand-edited
    // row) stands below every score.
    static double PercentValue(const QString &text);

private:
    Database &db_;
};
