#pragma once
// The rules of a Guessly guess: how each letter of a guessed word is marked against the hidden
// word, how the marks raise the state of the letters of the on-screen alphabet, and how that
// alphabet is laid out in rows and columns.

#include <QString>

#include <array>
#include <cstdint>

class WordList;

// The state of one letter of the alphabet, also the mark of one letter of a guess.
enum LetterState : std::uint8_t {
    lsUnused = 0,  // not guessed yet (white)
    lsAbsent = 1,  // not in the hidden word (grey)
    lsPresent = 2, // in the hidden word, elsewhere (yellow)
    lsCorrect = 3, // in the right place (green)
};

// One state per letter, indexed by the letter's place in the sorted alphabet list.
using KeyStateArray = std::array<std::uint8_t, 61>;

struct GuessMarks {
    std::array<LetterState, 5> marks{}; // per position, left to right
    bool solved = false;
};

// Marks a guess (lower case) against the hidden word, position by position, in two passes: a
// letter in its place is green and takes that letter of the hidden word out of play; then each
// other letter is yellow when an unused copy of it is left in the hidden word (that one copy is
// used up) and grey otherwise. Letters compare ignoring case in the second pass, and a German
// noun's capital first letter matches the guessed lower-case letter in the first; so a German
// hidden word's capital counts wherever it is guessed. A solved guess is all green. The state
// of each guessed letter in keyStates only rises; letters not in the alphabet, or beyond the
// states the array holds, keep no state.
GuessMarks MarkGuess(const QString &hiddenWord, const QString &guess, bool isGerman, const WordList &alphabet,
                     KeyStateArray &keyStates);

// The on-screen alphabet's grid: at least three rows, as many columns as that needs, so the
// letters read left to right, top to bottom, with blank cells after the last letter.
struct AlphabetGridShape {
    int cols = 1;
    int rows = 1;
};
AlphabetGridShape UsedGridShape(int letterCount);
