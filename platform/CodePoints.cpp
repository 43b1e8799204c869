/*
 * Implements the code-point helpers by counting surrogate pairs directly for Length and by
 * converting to UCS-4 for splitting and slicing, so every index and count is in code points rather
 * than UTF-16 units.
 */
#include "platform/CodePoints.h"

namespace CodePoints {

namespace {

QString FromCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

} // namespace

int Length(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is one code point; an unpaired surrogate counts
        // on its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QStringList Split(const QString &text)
{
    QStringList result;
    for (char32_t c : text.toUcs4())
        result << FromCodePoint(c);
    return result;
}

QString At(const QString &text, int index)
{
    return Mid(text, index, 1);
}

QString Mid(const QString &text, int index, int count)
{
    // A negative index, a zero count or an index past the end gives the empty text.
    if (index < 0 || count == 0)
        return {};
    const QList<uint> points = text.toUcs4();
    if (index >= points.size())
        return {};
    // A negative count takes the rest; with 5 code points, index 3 and count 10 gives 2.
    const qsizetype n = count < 0 ? points.size() - index : std::min<qsizetype>(count, points.size() - index);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()) + index, n);
}

int IndexOf(const QString &text, const QString &needle)
{
    const qsizetype at = text.indexOf(needle);
    // QString finds a UTF-16 offset, which becomes a code-point index by counting the code points
    // before it.
    return at < 0 ? -1 : Length(text.left(at));
}

QString Upper(const QString &text) { return text.toUpper(); }
QString Lower(const QString &text) { return text.toLower(); }

} // namespace CodePoints
