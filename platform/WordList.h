#pragma once
// A list of words shared by the games and windows. A sorted list keeps case-insensitive
// dictionary order, ignores a word it already holds in any letter case, and finds words
// regardless of case; an unsorted list keeps the order in which words were added.

#include <QCollator>
#include <QString>
#include <QStringList>

class WordList {
public:
    explicit WordList(bool sorted = false);

    bool IsSorted() const { return sorted_; }
    // Turning sorting on sorts the words already held.
    void SetSorted(bool sorted);
    void Sort();

    // Adds a word; returns its index, or -1 when a sorted list already holds it.
    int Add(const QString &word);
    // Replaces the words with these, as adding them one by one would, in one go: a sorted list
    // sorts them once (words already in order, as the settings file keeps them, are only
    // checked, in time linear in their number) and keeps the first of words it holds once.
    void Assign(const QStringList &words);
    void Delete(int index);
    void Clear() { words_.clear(); }

    // Index of the word ignoring letter case, or -1.
    int IndexOf(const QString &word) const;
    bool Contains(const QString &word) const { return IndexOf(word) >= 0; }

    int Count() const { return int(words_.size()); }
    bool IsEmpty() const { return words_.isEmpty(); }
    const QString &At(int index) const { return words_.at(index); }
    const QStringList &Items() const { return words_; }
    QStringList::const_iterator begin() const { return words_.cbegin(); }
    QStringList::const_iterator end() const { return words_.cend(); }

    // The order the list sorts by: negative, zero or positive.
    int Compare(const QString &a, const QString &b) const;

private:
    // The first index whose word does not sort before the given one.
    int LowerBound(const QString &word) const;

    bool sorted_;
    QCollator collator_;
    QStringList words_;
};
