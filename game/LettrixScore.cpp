#include "game/LettrixScore.h"

#include "platform/WordList.h"
#include "wordstore/WordTables.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace LettrixScore {

int ScoreOf(const QString &word)
{
    const int n = UTF8Len(word);
    return (n - 3) + std::max(n - 5, 0) + (HasSevenLetters(word) ? 7 : 0);
}

int SumScores(const WordList &words)
{
    int sum = 0;
    for (const QString &word : words)
        sum += ScoreOf(word);
    return sum;
}

Grade GradeOf(int score, int maxScore)
{
    Grade grade;
    grade.Score = score;
    grade.MaxScore = maxScore;
    // The thresholds grow by a tenth of the total as a fraction and are rounded only when
    // shown, a half to the even neighbour, so that 125 gives 12, 25, 38, 50, 62 ...
    const int savedRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double running = 0.0;
    for (std::size_t i = 0; i < grade.RankValues.size(); ++i) {
        grade.RankValues[i] = int(std::nearbyint(running));
        running += maxScore / 10.0;
    }
    std::fesetround(savedRounding);

    grade.BarMax = maxScore * 99 / 100;
    grade.BarPosition = std::max(1, std::min(score, grade.BarMax));
    grade.ScoreRatio = double(score) / double(std::max(1, grade.BarMax));
    grade.RankIndex = std::min(8, int(100.0 * grade.ScoreRatio) / 10);
    return grade;
}

QString RankTitle(const QString &title, const QString &languageName)
{
    QString result = title;
    const int at = result.indexOf(QStringLiteral("XXX"));
    if (at >= 0)
        result.replace(at, 3, languageName);
    return result;
}

QString RankRow(int value, const QString &title)
{
    return QStringLiteral("%1 %2").arg(value, 3).arg(title);
}

QString PercentText(double ratio)
{
    // The bar ends at 99 % of the answers' total, so a player who finds nearly every word
    // passes it; the stored share of the set still stops at the whole of it.
    return QString::asprintf("%5.1f", std::min(ratio, 1.0) * 100.0);
}

} // namespace LettrixScore
