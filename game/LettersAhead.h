#pragma once
// A letter set drawn ahead and not yet played, kept in the database per language, so that the
// first New Game after a switch back to that language needs no search. The set is stored with
// its answer list and Heptagrams as the letter search left them (its doubtful refusals settled
// before it is stored), and taken back out when it is used. A new import of the language drops
// it, since the set rests on the language's old tables.

#include "game/LetterPrefetch.h"

#include <optional>

class Database;

namespace LettersAhead {

// A language click plays one set, and the player's New Game after it the next: as many are
// kept for the next visit to a language, and no more.
constexpr int KeptPerLanguage = 2;

// Stores the set for the language of wordsTable after those stored before, and commits; a
// language that has its sets already keeps those (the set is not stored, false). Rows beyond
// the kept number, left by an earlier version, go.
bool Save(Database &db, const QString &wordsTable, const PreparedLetters &set);
// A stored set and its place among the language's sets.
struct KeptLetters {
    PreparedLetters set;
    int position = 0;
};
// The language's first stored set, left where it is; none when nothing is stored.
std::optional<KeptLetters> First(Database &db, const QString &wordsTable);
// Removes a stored set (as First gave it) and commits.
void Remove(Database &db, const QString &wordsTable, const KeptLetters &kept);
// The language's first stored set, removed from the database; none when nothing is stored.
std::optional<PreparedLetters> Take(Database &db, const QString &wordsTable);
// Drops the stored sets of the language, if any, without committing.
void Forget(Database &db, const QString &wordsTable);

} // namespace LettersAhead
