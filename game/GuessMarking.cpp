/*
 * Marks a guess against the hidden word, raises the on-screen alphabet's letter states and sizes
 * the alphabet grid. Both marking passes share one copy of the hidden word in which each claimed
 * letter becomes ".", so no hidden letter counts twice.
 */
#include "game/GuessMarking.h"

#include "platform/CodePoints.h"
#include "platform/WordList.h"

#include <algorithm>

namespace {

const QString Used = QStringLiteral(".");

void Raise(KeyStateArray &keyStates, const WordList &alphabet, const QString &letter, LetterState state)
{
    const int k = alphabet.IndexOf(letter);
    if (k < 0 || k >= int(keyStates.size()))
        return;
    // States are ordered unused < absent < present < correct, so a letter once green never falls
    // back.
    keyStates[std::size_t(k)] = std::max<std::uint8_t>(keyStates[std::size_t(k)], state);
}

} // namespace

GuessMarks MarkGuess(const QString &hiddenWord, const QString &guess, bool isGerman, const WordList &alphabet,
                     KeyStateArray &keyStates)
{
    GuessMarks result;
    // The hidden word's letters; a letter that a mark has used up becomes ".".
    QStringList copy = CodePoints::Split(hiddenWord);
    const QStringList guessed = CodePoints::Split(guess);
    // Past the end of either word the letter is empty and never matches.
    auto letterOf = [](const QStringList &letters, int i) { return i < letters.size() ? letters.at(i) : QString(); };

    std::array<bool, 5> green{};
    for (int i = 0; i < 5; ++i) {
        const QString g = letterOf(guessed, i);
        const QString c = letterOf(copy, i);
        if (g.isEmpty() || c.isEmpty() || c == Used)
            continue;
        const bool match = g == c || (isGerman && i == 0 && CodePoints::Upper(g) == c);
        if (!match)
            continue;
        green[std::size_t(i)] = true;
        result.marks[std::size_t(i)] = lsCorrect;
        copy[i] = Used;
        Raise(keyStates, alphabet, g, lsCorrect);
    }

    // Only a five-letter hidden word fully claimed by green marks counts as solved, and the second
    // pass is then skipped.
    result.solved = copy.size() == 5 && std::all_of(copy.cbegin(), copy.cend(), [](const QString &c) { return c == Used; });
    if (result.solved)
        return result;

    for (int i = 0; i < 5; ++i) {
        if (green[std::size_t(i)])
            continue;
        const QString g = letterOf(guessed, i);
        const QString lower = CodePoints::Lower(g);
        // With hidden "apple" and guess "paper", the middle p is green; then p takes the remaining
        // p, a the a and e the e as yellow, and r is grey.
        int p = -1;
        for (int j = 0; j < copy.size() && !g.isEmpty(); ++j)
            if (copy.at(j) != Used && CodePoints::Lower(copy.at(j)) == lower) {
                p = j;
                break;
            }
        if (p >= 0) {
            result.marks[std::size_t(i)] = lsPresent;
            copy[p] = Used;
            Raise(keyStates, alphabet, g, lsPresent);
        } else {
            result.marks[std::size_t(i)] = lsAbsent;
            Raise(keyStates, alphabet, g, lsAbsent);
        }
    }
    return result;
}

AlphabetGridShape UsedGridShape(int letterCount)
{
    const int n = std::max(letterCount, 0);
    // With 26 letters there are 3 rows to start, 26/3 + 1 = 9 columns, then 26/9 + 1 = 3 rows.
    const int rows0 = std::max(n / 11, 2) + 1;
    AlphabetGridShape shape;
    shape.cols = n / rows0 + 1;
    shape.rows = n / shape.cols + 1;
    return shape;
}
