#pragma once
// The stored results of both games as the history window lists them, and their deletion.
// Lettrix scores live in the table "History", Guessly results in "QuintleHistory"; both are
// written by the games themselves and only read and deleted from here.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Database;

enum class HistoryGame { Lettrix = 0, Guessly = 1 };

// One stored result, with the six texts the list shows in its columns.
struct HistoryRow {
    // Lettrix: ID, Player, Score + "%", Letters, Date, Lang.
    // Guessly: ID, Player, Game, Score + " - " + Time, Date, Lang.
    std::array<QString, 6> Cells;
    // What marks the row of the current game: the letters (Lettrix) or the hidden word (Guessly).
    QString Key;
};

namespace HistoryRecords {

constexpr int ColumnCount = 6;

// The table of a game; only these two names ever reach a statement.
QString TableName(HistoryGame game);

bool Exists(Database &db, HistoryGame game);

// The results of a game. Lettrix rows come in stored order (the list sorts them by score);
// Guessly rows ordered by the turns text, so solved games ("1" … "6") come before lost ones
// ("N/A").
std::vector<HistoryRow> Rows(Database &db, HistoryGame game);

// The number of a new result in an existing table: one past the highest whole-number ID, 1
// for an empty table. An ID counts whatever its stored type (a text "7" is 7, as a table made
// by another tool may hold it); one that is no whole number (a fraction, a word) is passed
// over, so a new result never takes another result's row. When the highest ID is the largest
// number there is (a hand edit), the smallest positive number no result has is taken.
qlonglong NextId(Database &db, HistoryGame game);

// Deletes the results with these IDs (the texts of the list's first column) and commits.
// Texts that are not whole numbers are passed over. Returns how many IDs were asked for.
int DeleteIds(Database &db, HistoryGame game, const QStringList &ids);

// Deletes every result of the game and commits, so the next result is numbered 1 again.
void DeleteAll(Database &db, HistoryGame game);

} // namespace HistoryRecords
