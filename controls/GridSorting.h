#pragma once
// How the grid compares two cell texts when it sorts a column. Each sort kind maps the texts
// to keys that are totally ordered, so a row sort never meets a contradiction: texts that
// cannot be read (no date, no number where one is needed) sort together before all others.

#include <QCollator>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace GridSorting {

// The bid code of a text (see TVarnelGrid::ParseBid).
std::int32_t ParseBid(const QString &text);

enum SortKinds : std::int32_t {
    skText = 0, skText1 = 1, skText2 = 2,   // case ignored, the user's collation
    skCaseSensitive = 3,
    skNumber4 = 4, skNumber5 = 5, skPercent = 6, skNumber7 = 7, skNumber = 8,
    skTrailingNumber = 9,                    // "Board 9" before "Board 12"
    skDateTime = 10, skDate = 11,
    skBid = 12,
    skNoMarkup = 13,                         // "~" and "!" ignored
    skHolding = 14, skRanks = 15,            // card holdings and card ranks
    skNone = 16,                             // every pair equal
    skPair = 17,                             // "3-7" before "3-12"
    skNumberThenText = 18,                   // "3-Jones" before "12-Smith"
};

// Compares two texts by one sort kind in ascending order: negative, 0 or positive. Kinds
// outside 0..18 find every pair equal. Keep one comparer for a whole sort: it holds the
// collators of the locale.
class CellComparer {
public:
    explicit CellComparer(std::int32_t kind, const QLocale &locale = QLocale());
    int Compare(const QString &a, const QString &b) const;

private:
    int CompareCased(const QString &a, const QString &b) const;
    int CompareRanks(const QString &a, const QString &b) const;
    double NumberKey(const QString &text) const;
    double PairKey(const QString &text) const;

    std::int32_t kind_;
    QLocale locale_;
    QCollator caseless_;
    QCollator cased_;
};

// The natural order of texts that end in numbers: digit runs compare by their value, every
// other byte by its code, an empty text first; texts equal in this sense (05 and 5) fall back
// to their bytes, so only identical texts compare equal.
int CompareTrailingNumbers(const QString &a, const QString &b);

} // namespace GridSorting
