#include "controls/WrapCaption.h"

#include <QList>

namespace {

constexpr char32_t Space = U' ';
constexpr char32_t Tab = U'\t';
constexpr char32_t CR = U'\r';
constexpr char32_t LF = U'\n';

bool IsLineBreak(char32_t c) { return c == CR || c == LF; }

// Characters after which a too-long line may be broken; the character stays on the line.
bool IsBreakCharacter(char32_t c)
{
    switch (c) {
    case U' ': case U'!': case U')': case U',': case U'-': case U'.': case U'/': case U':':
    case U';': case U'>': case U'?': case U'\\': case U']': case U'}':
        return true;
    default:
        return false;
    }
}

} // namespace

QString WrapCaption(const Canvas &canvas, const QString &text, int maxWidth)
{
    // Work on code points so that a break never splits a letter outside the BMP.
    const QList<uint> cps = text.toUcs4();
    const qsizetype n = cps.size();
    const auto slice = [&cps](qsizetype from, qsizetype through) {
        return through < from ? QString() : QString::fromUcs4(reinterpret_cast<const char32_t *>(cps.constData()) + from,
                                                              through - from + 1);
    };
    const auto skipSpaces = [&cps, n](qsizetype &i) {
        while (i < n && cps[i] == Space)
            ++i;
    };

    QString result;
    bool firstLine = true;
    qsizetype i = 0;
    skipSpaces(i);
    while (i < n) {
        const qsizetype lineStart = i;
        qsizetype lineEnd = i - 1; // the last character taken; none yet
        qsizetype j = i;
        bool overflowed = false;
        while (j < n && !IsLineBreak(cps[j])) {
            if (j > lineStart && canvas.TextWidth(slice(lineStart, j)) > maxWidth) {
                overflowed = true;
                if (cps[j] == Space || cps[j] == Tab) {
                    lineEnd = j - 1;
                } else {
                    // Prefer to break after punctuation or a space earlier on the line, so
                    // "well-known" splits as "well-" / "known" rather than mid-word.
                    qsizetype k = j - 1;
                    while (k >= lineStart && !IsBreakCharacter(cps[k]))
                        --k;
                    lineEnd = k >= lineStart ? k : j - 1;
                }
                break;
            }
            lineEnd = j;
            ++j;
        }

        qsizetype last = lineEnd;
        while (last >= lineStart && cps[last] == Space)
            --last;
        QString line = slice(lineStart, last);

        qsizetype next;
        if (!overflowed && j < n) {
            // A line break in the text: CR LF and LF CR count as one, CR CR as two.
            const char32_t first = cps[j++];
            if (j < n && IsLineBreak(cps[j]) && cps[j] != first)
                ++j;
            if (j == n)
                line += QStringLiteral("\r\n");
            next = j;
        } else if (overflowed) {
            next = lineEnd + 1;
        } else {
            next = n;
        }
        i = next;
        skipSpaces(i);

        if (!firstLine)
            result += QStringLiteral("\r\n");
        result += line;
        firstLine = false;
    }
    return result;
}
