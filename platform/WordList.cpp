/*
 * Holds words in a QStringList, in the order added or, while sorted_ is set, in the order of
 * Compare: a case-insensitive US English collation with a case-insensitive tiebreak. Add and
 * IndexOf use LowerBound's binary search only while sorted, so the list must then stay in Compare
 * order; Add, Assign and SetSorted keep it there.
 */
#include "platform/WordList.h"

#include <algorithm>

WordList::WordList(bool sorted) : sorted_(sorted), collator_(QLocale(QLocale::English, QLocale::UnitedStates))
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric mode off, digits compare as characters, so "10" sorts before "9".
    collator_.setNumericMode(false);
}

int WordList::Compare(const QString &a, const QString &b) const
{
    const int c = collator_.compare(a, b);
    if (c != 0)
        return c;
    // Letters the collation cannot tell apart but which are not the same word ignoring case
    // still get a fixed order, so the list never holds two words it cannot tell apart.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void WordList::SetSorted(bool sorted)
{
    // Only turning sorting on sorts; turning it off keeps the current order.
    if (sorted && !sorted_) {
        sorted_ = true;
        Sort();
    }
    sorted_ = sorted;
}

void WordList::Sort()
{
    std::stable_sort(words_.begin(), words_.end(),
                     [this](const QString &a, const QString &b) { return Compare(a, b) < 0; });
}

int WordList::LowerBound(const QString &word) const
{
    const auto it = std::lower_bound(words_.cbegin(), words_.cend(), word,
                                     [this](const QString &item, const QString &w) { return Compare(item, w) < 0; });
    return int(it - words_.cbegin());
}

int WordList::Add(const QString &word)
{
    if (!sorted_) {
        words_.append(word);
        return int(words_.size()) - 1;
    }
    const int at = LowerBound(word);
    // Compare decides duplicates ignoring case: adding "Apple" while "apple" is held returns -1.
    // An unsorted list appends duplicates freely.
    if (at < words_.size() && Compare(words_.at(at), word) == 0)
        return -1;
    words_.insert(at, word);
    return at;
}

void WordList::Assign(const QStringList &words)
{
    words_ = words;
    if (!sorted_ || words_.size() < 2)
        return;
    const auto before = [this](const QString &a, const QString &b) { return Compare(a, b) < 0; };
    bool inOrder = true;
    // The check asks for strictly increasing words, so equal neighbours also lead to the sort and
    // the removal of duplicates.
    for (qsizetype i = 1; i < words_.size() && inOrder; ++i)
        inOrder = before(words_.at(i - 1), words_.at(i));
    if (inOrder)
        return;
    // Stable, so that of words the list holds once the first one added stays.
    std::stable_sort(words_.begin(), words_.end(), before);
    const auto same = [this](const QString &a, const QString &b) { return Compare(a, b) == 0; };
    words_.erase(std::unique(words_.begin(), words_.end(), same), words_.end());
}

void WordList::Delete(int index)
{
    if (index >= 0 && index < words_.size())
        words_.removeAt(index);
}

int WordList::IndexOf(const QString &word) const
{
    if (sorted_) {
        const int at = LowerBound(word);
        return at < words_.size() && Compare(words_.at(at), word) == 0 ? at : -1;
    }
    // Unsorted lists are searched in order, returning the first word equal ignoring case.
    for (int i = 0; i < words_.size(); ++i)
        if (Compare(words_.at(i), word) == 0)
            return i;
    return -1;
}
