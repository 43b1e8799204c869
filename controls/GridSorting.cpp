/*
 * Compares grid cell texts for column sorts: CellComparer picks a comparison by sort kind, reading
 * numbers and dates through LocaleText and comparing texts with two collators of one locale, while
 * free functions handle bids, natural numbers and number-text pairs. SortByColumn creates one
 * comparer for the whole sort and frees it afterwards. DoCompareCells uses that comparer for each
 * pair of cells and reverses the result for a descending sort. A heading click reaches
 * SortByColumn only on a sortable grid without a click handler.
 */
#include "controls/GridSorting.h"

#include "controls/LocaleText.h"
#include "controls/VarnelGrid.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace GridSorting {
namespace {

// Uses only operator<, so a pair where neither is less than the other gives 0.
template <typename T>
int Sign(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Values that may be missing: a missing one sorts before every present one.
template <typename T>
int CompareOptional(const std::optional<T> &a, const std::optional<T> &b)
{
    if (a.has_value() != b.has_value())
        return a.has_value() ? 1 : -1;
    // Two missing values compare equal; two present ones compare by value.
    return a ? Sign(*a, *b) : 0;
}

int CompareBytes(const QByteArray &a, const QByteArray &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString CutBefore(const QString &text, QChar c)
{
    const int p = text.indexOf(c);
    return p < 0 ? text : text.left(p);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Maps a code in either raised range back into the base range by subtracting 36 or 72: 51 gives
// 15, and 87 gives 15.
std::int32_t Undoubled(std::int32_t code)
{
    return code <= 37 ? code : code <= 73 ? code - 36 : code - 72;
}

// Tells which of the three ranges a code lies in: 15 gives 0, 51 gives 1, 87 gives 2.
std::int32_t DoublingLevel(std::int32_t code)
{
    return code < 39 ? 0 : code < 75 ? 1 : 2;
}

// Bids compare by base code, then by range, then by the UTF-8 bytes after the first '!'; a text
// without '!' gives empty bytes and so comes first among otherwise equal bids.
int CompareBids(const QString &a, const QString &b)
{
    const std::int32_t ca = ParseBid(a), cb = ParseBid(b);
    if (const int c = Sign(Undoubled(ca), Undoubled(cb)))
        return c;
    if (const int c = Sign(DoublingLevel(ca), DoublingLevel(cb)))
        return c;
    auto afterBang = [](const QString &t) {
        const int p = t.indexOf(u'!');
        return p < 0 ? QByteArray() : t.mid(p + 1).toUtf8();
    };
    return CompareBytes(afterBang(a), afterBang(b));
}

int CompareNumberThenText(const QString &a, const QString &b)
{
    // The number is the whole number before the first '-', or 0 when there is no '-' or it does
    // not read; the text is what follows the '-', or the whole text, so "x-Ann" gives 0 and "Ann".
    auto split = [](const QString &t) {
        const int p = t.indexOf(u'-');
        const std::int32_t n = p < 0 ? 0 : LocaleText::ReadInt(t.left(p)).value_or(0);
        return std::make_pair(n, (p < 0 ? t : t.mid(p + 1)).toUtf8());
    };
    const auto [na, ta] = split(a);
    const auto [nb, tb] = split(b);
    if (const int c = Sign(na, nb))
        return c;
    return CompareBytes(ta, tb);
}

// Every '~' and '!' is removed, wherever it stands.
QString WithoutMarkup(const QString &text)
{
    return QString(text).remove(u'~').remove(u'!');
}

} // namespace

// The text is trimmed down to one core before it is mapped: the first '!' is dropped and
// everything from the first '*' or '$' is cut. A '(' or, without one, an '=' after the start cuts
// the text there; at the very start, the text must end in ')' and only its inside is kept,
// otherwise the result is 38.
std::int32_t ParseBid(const QString &text)
{
    QByteArray t = text.toUtf8();
    if (const int bang = t.indexOf('!'); bang >= 0)
        t.remove(bang, 1);
    if (const int star = t.indexOf('*'); star >= 0)
        t.truncate(star);
    if (const int dollar = t.indexOf('$'); dollar >= 0)
        t.truncate(dollar);
    int p = t.indexOf('(');
    if (p < 0)
        p = t.indexOf('=');
    if (p > 0) {
        t.truncate(p);
    } else if (p == 0) {
        t.remove(0, 1);
        if (t.isEmpty() || !t.endsWith(')'))
            return 38;
        t.chop(1);
    }
    // Bytes up to and including a space, control bytes among them, are trimmed from both ends.
    while (!t.isEmpty() && quint8(t.front()) <= ' ')
        t.remove(0, 1);
    while (!t.isEmpty() && quint8(t.back()) <= ' ')
        t.chop(1);
    if (t.isEmpty() || t[0] == 'P' || t == "aP" || t[0] == '-')
        return 2;
    if (t[0] == 'D' || t == "X" || t == "XD" || t == "DX")
        return 1;
    if (t == "XX" || t[0] == 'R' || t == "eR")
        return 0;
    // A one-byte core that matched none of the cases above gives 38.
    if (t.size() == 1)
        return 38;
    // The second byte picks a strain from 0 to 4; any other byte gives 38.
    std::int32_t strain;
    switch (quint8(t[1])) {
    case 'C': case 'c': case 0xC0: strain = 0; break;
    case 'D': case 'd': case 0xC1: strain = 1; break;
    case 'H': case 'h': case 0xC2: strain = 2; break;
    case 'S': case 's': case 0xC3: strain = 3; break;
    case 'N': case 'n': case 0xC8: strain = 4; break;
    default: return 38;
    }
    // A leading digit gives the level, clamped to 1..7; any other first byte counts as level 1.
    const std::int32_t level = IsDigit(t[0]) ? std::clamp(t[0] - '0', 1, 7) : 1;
    // Base codes run from 3 to 37; an 'X' after the first byte adds 36 and "XX" adds 72, so "3H"
    // gives 3 + 10 + 2 = 15 and "3HX" gives 51.
    std::int32_t code = 3 + 5 * (level - 1) + strain;
    if (t.indexOf("XX", 1) >= 0)
        code += 72;
    else if (t.indexOf('X', 1) >= 0)
        code += 36;
    return code;
}

int CompareTrailingNumbers(const QString &a, const QString &b)
{
    // An empty text sorts before any other; two empty texts are equal.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    qsizetype i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (IsDigit(x[i]) && IsDigit(y[j])) {
            // Two digit runs compare by value: leading zeros aside, the longer is larger,
            // and runs of one length compare digit by digit.
            qsizetype ei = i, ej = j;
            while (ei < x.size() && IsDigit(x[ei]))
                ++ei;
            while (ej < y.size() && IsDigit(y[ej]))
                ++ej;
            // Leading zeros are skipped but the run's last digit is kept, so "007" compares as 7
            // and "000" as a single zero.
            while (i < ei - 1 && x[i] == '0')
                ++i;
            while (j < ej - 1 && y[j] == '0')
                ++j;
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            for (; i < ei; ++i, ++j)
                if (x[i] != y[j])
                    return x[i] < y[j] ? -1 : 1;
            j = ej;
            continue;
        }
        // Other bytes compare as unsigned values, so the bytes of non-ASCII characters sort after
        // ASCII ones.
        if (x[i] != y[j])
            return quint8(x[i]) < quint8(y[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    // When one text runs out first, the shorter one sorts first: "Board" comes before "Board 2".
    if (i < x.size() || j < y.size())
        return i < x.size() ? 1 : -1;
    // Texts equal by value, such as "a05" and "a5", are ordered by their raw bytes, which puts
    // "a05" first.
    return CompareBytes(x, y);
}

// Both collators copy the comparer's locale; the caseless one serves the text, markup, holding and
// rank kinds, and the cased one serves CompareCased.
CellComparer::CellComparer(std::int32_t kind, const QLocale &locale)
    : kind_(kind), locale_(locale), caseless_(locale), cased_(locale)
{
    caseless_.setCaseSensitivity(Qt::CaseInsensitive);
    cased_.setCaseSensitivity(Qt::CaseSensitive);
}

double CellComparer::NumberKey(const QString &text) const
{
    // Every comma is removed before reading, and a text that does not read takes the key 0, so it
    // sorts among the zeros.
    return LocaleText::ReadFloat(QString(text).remove(u','), locale_).value_or(0.0);
}

double CellComparer::PairKey(const QString &text) const
{
    // "a-b" reads as the number a.(b + 1000), so that 3-7 comes before 3-12; the decimal
    // separator is the locale's, as the number is read in the locale's notation.
    const int p = text.indexOf(u'-');
    // When the part after '-' is not a whole number, the whole text is read as one number instead;
    // "3-7" reads as 3.1007 and "3-12" as 3.1012.
    if (p >= 0) {
        if (const auto second = LocaleText::ReadInt(text.mid(p + 1)))
            return NumberKey(text.left(p) + locale_.decimalPoint() + QString::number(qint64(*second) + 1000));
    }
    return NumberKey(text);
}

int CellComparer::CompareCased(const QString &a, const QString &b) const
{
    const QList<uint> x = a.toUcs4(), y = b.toUcs4();
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i])
            continue;
        // The first differing characters decide, by the collation with case counting and,
        // where that finds them alike, by their code points.
        const int c = cased_.compare(QString::fromUcs4(reinterpret_cast<const char32_t *>(&x[i]), 1),
                                     QString::fromUcs4(reinterpret_cast<const char32_t *>(&y[i]), 1));
        return c != 0 ? Sign(c) : (x[i] < y[i] ? -1 : 1);
    }
    // When one text is a prefix of the other, the shorter one comes first.
    return Sign(x.size(), y.size());
}

int CellComparer::CompareRanks(const QString &a, const QString &b) const
{
    // Upper-case A, K, Q and J become Z, Y, X and W, so under the caseless collation they sort
    // after every letter before W, in the order J, Q, K, A.
    auto ranked = [](QString t) {
        return t.replace(u'A', u'Z').replace(u'K', u'Y').replace(u'Q', u'X').replace(u'J', u'W');
    };
    return caseless_.compare(ranked(a), ranked(b));
}

int CellComparer::Compare(const QString &a, const QString &b) const
{
    switch (kind_) {
    case skText:
    case skText1:
    case skText2: return caseless_.compare(a, b);
    case skCaseSensitive: return CompareCased(a, b);
    case skNumber4:
    case skNumber5:
    case skNumber7:
    case skNumber: return Sign(NumberKey(a), NumberKey(b));
    case skPercent: return Sign(NumberKey(CutBefore(a, u'%')), NumberKey(CutBefore(b, u'%')));
    case skTrailingNumber: return CompareTrailingNumbers(a, b);
    case skDateTime: return CompareOptional(LocaleText::ReadDateTime(a, locale_), LocaleText::ReadDateTime(b, locale_));
    case skDate: return CompareOptional(LocaleText::ReadShortDate(a, locale_), LocaleText::ReadShortDate(b, locale_));
    case skBid: return CompareBids(a, b);
    case skNoMarkup: return caseless_.compare(WithoutMarkup(a), WithoutMarkup(b));
    case skHolding:
        // A holding with more UTF-8 bytes sorts after a shorter one; only holdings of equal length
        // reach the rank comparison.
        if (const int c = Sign(a.toUtf8().size(), b.toUtf8().size()))
            return c;
        return CompareRanks(a, b);
    case skRanks: return CompareRanks(a, b);
    case skPair: return Sign(PairKey(a), PairKey(b));
    case skNumberThenText: return CompareNumberThenText(a, b);
    default: return 0;
    }
}

} // namespace GridSorting

// Sorting of TVarnelGrid: heading clicks, the column sort and the cell comparison.

void TVarnelGrid::HeaderClick(bool IsColumn, int Index)
{
    // Only column headings of a sortable grid sort; a set OnHeaderClick handler takes the click in
    // place of the default sort.
    if (!IsColumn || !Sortable)
        return;
    if (OnHeaderClick) {
        OnHeaderClick(*this, IsColumn, Index);
        return;
    }
    SortByColumn(Index, -1, 0);
}

void TVarnelGrid::SortByColumn(int ACol, int FromRow, int ToRow)
{
    // A column outside the non-fixed range is ignored, and neither sort event is raised for it.
    if (ACol < FixedCols() || ACol > ColCount() - 1)
        return;
    if (OnBeginSort)
        OnBeginSort(*this, ACol);
    {
        // One comparer, with its collators, serves every comparison of this sort.
        comparer_ = std::make_unique<GridSorting::CellComparer>(SortKind);
        // The guard frees the comparer when the block ends, also when a sort throws, so
        // DoCompareCells called outside a sort builds a fresh comparer for each call.
        struct Reset {
            std::unique_ptr<GridSorting::CellComparer> &held;
            ~Reset() { held.reset(); }
        } reset{comparer_};
        // FromRow -1 sorts every non-fixed row and is skipped when there are none; any other
        // FromRow and ToRow are passed on unchecked.
        if (FromRow == -1) {
            if (FixedRows() <= RowCount() - 1)
                SortRows(ACol, FixedRows(), RowCount() - 1);
        } else {
            SortRows(ACol, FromRow, ToRow);
        }
    }
    if (OnEndSort)
        OnEndSort(*this, ACol);
    // The flag flips after each sort, so the next sort of any column runs the other way;
    // SortAscending records the direction just used, because a flag of 0 sorted ascending and now
    // reads 1.
    SortDescending = SortDescending == 0 ? 1 : 0;
    formatOptions_.SortAscending = SortDescending != 0;
    formatOptions_.SortColumn = ACol;
}

int TVarnelGrid::DoCompareCells(int ACol, int ARow, int BCol, int BRow)
{
    // A handler's result is returned as given, without the descending reversal.
    if (OnCompareCells) {
        int result = 0;
        OnCompareCells(*this, ACol, ARow, BCol, BRow, result);
        return result;
    }
    const QString A = Cells(ACol, ARow), B = Cells(BCol, BRow);
    // Outside a running sort, a comparer of the current SortKind is built just for this one
    // comparison.
    int result = comparer_ ? comparer_->Compare(A, B) : GridSorting::CellComparer(SortKind).Compare(A, B);
    if (SortDescending == 1)
        result = -result;
    return result;
}

std::int32_t TVarnelGrid::ParseBid(const QString &text)
{
    return GridSorting::ParseBid(text);
}
