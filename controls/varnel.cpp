/*
 * Maps suit characters to strains 0 to 4 (5 for none), maps strains to colours and texts, finds
 * "!"-suit tokens and reorders seat letters in bid texts. FindSuitToken relies on SuitFromChar to
 * judge the byte after each "!".
 */
#include "controls/varnel.h"

#include "controls/CheckedMath.h"

namespace varnel {

QString ReplaceAll(const QString &text, const QString &oldPattern, const QString &newPattern)
{
    // An empty pattern would match at every position without advancing, so the text comes back
    // unchanged.
    if (oldPattern.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(oldPattern, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += newPattern;
        from = at + oldPattern.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

int SuitFromChar(const QString &text)
{
    if (text.isEmpty())
        throw RangeError();
    switch (text.at(0).unicode()) {
    case '0': case 'C': case 'c': return 0;
    case '1': case 'D': case 'd': return 1;
    case '2': case 'H': case 'h': return 2;
    case '3': case 'S': case 's': return 3;
    case '4': case 'N': case 'n': case 'T': case 't': return 4;
    default: return 5;
    }
}

TColor SuitColor(int strain, bool fourColorSuits)
{
    // Strains outside 0 to 4 get purple, not an error; in two colours diamonds and hearts share
    // one colour.
    switch (strain) {
    case 0: return fourColorSuits ? clGreen : clBlack;
    case 1: return fourColorSuits ? TColor(0x024080FF) : TColor(0x221CA9);
    case 2: return 0x221CA9;
    case 3: return clBlack;
    case 4: return 0xA70000;
    default: return clPurple;
    }
}

QString StrainText(int strain, int languageNumber)
{
    if (strain < 0 || strain > 4)
        throw RangeError();
    if (strain < 4)
        return SuitSymbols[std::size_t(strain)];
    switch (languageNumber) {
    case 3: case 5: case 7: case 9: case 10: case 11: return QStringLiteral("SA");
    case 22: return QStringLiteral("Sz");
    default: return QStringLiteral("NT");
    }
}

int FindSuitToken(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    qsizetype offset = 0;
    QByteArray rest = bytes;
    while (!rest.isEmpty()) {
        // i is one past the index of "!": rest.at(i) is the byte after it, and offset + i is the
        // mark's 1-based place overall, so "a!x!H" gives 4.
        const qsizetype i = rest.indexOf('!') + 1; // 1-based
        if (i == 0)
            return 0;
        if (i < rest.size() && SuitFromChar(QString(QChar::fromLatin1(rest.at(i)))) != 5)
            return int(offset + i);
        rest = rest.mid(i);
        offset += i;
    }
    return 0;
}

QString NormaliseSeats(const QString &text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return text;
    QString head = text.left(blank + 1);
    const QString tail = text.mid(blank + 1);
    // Each seat letter is taken once, at its first place in the tail, in N, E, S, W order; k
    // follows the one taken last, so "1H NE" keeps no tail.
    qsizetype k = 0; // 1-based position in the tail of the last seat letter taken
    for (const QString &seat : SeatLetters) {
        const qsizetype at = tail.indexOf(seat, 0, Qt::CaseSensitive);
        if (at >= 0) {
            head += seat;
            k = at + 1;
        }
    }
    return head + tail.mid(k);
}

} // namespace varnel
