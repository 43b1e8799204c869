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

// Stores the set for the language of wordsTable after those stored before, and commits.
void Save(Database &db, const QString &wordsTable, const PreparedLetters &set);
// The language's first stored set, removed from the database; none when nothing is stored.
std::optional<PreparedLetters> Take(Database &db, const QString &wordsTable);
// Drops the stored sets of the language, if any, without committing.
void Forget(Database &db, const QString &wordsTable);

} // namespace LettersAhead
