#pragma once
// Scoring of a Lettrix game: the score of a word, the totals of the found words and of the
// answer list, the nine rank thresholds, the progress bar's range and the rank reached.

#include <QString>

#include <array>

class WordList;

namespace LettrixScore {

// (n − 3) + the letters beyond five, plus 7 for a Heptagram: 4 letters 1, 5 letters 2,
// 6 letters 4, 7 letters 6, 8 letters 8; a Heptagram of 7 letters 13, of 8 letters 15.
int ScoreOf(const QString &word);
int SumScores(const WordList &words);

struct Grade {
    int Score = 0;
    int MaxScore = 0;
    std::array<int, 9> RankValues{}; // the score each rank title starts at
    int BarMax = 0;
    int BarPosition = 1;
    double ScoreRatio = 0.0;
    int RankIndex = 0;
};

// The grade of a score against the total of the answer list.
Grade GradeOf(int score, int maxScore);

// A rank title with the language name in place of the first "XXX".
QString RankTitle(const QString &title, const QString &languageName);
// One row of the rank list: the value right-aligned in three places, a blank, the title.
QString RankRow(int value, const QString &title);
// The stored percentage of a ratio: "%5.1f" of ratio × 100, at most "100.0".
QString PercentText(double ratio);

} // namespace LettrixScore
