#pragma once
// The order of each column of the history lists. The games store their results in notations
// of their own, not in the desktop's: percentages written "%5.1f" with a full stop, dates
// "yyyy.mm.dd", times "hh:mm:ss" and whole-number IDs. The columns that hold them are read in
// those notations, so a list sorts alike under every locale; a decimal comma, which rows kept
// from older programs may hold, is read too. Only names and words compare by the user's
// collation.

#include "game/HistoryRecords.h"

#include <QCollator>
#include <QString>

class HistoryColumnOrder {
public:
    // The order of one column of the game's list (the columns of HistoryRow::Cells). Keep one
    // for a whole sort: it holds the collation of the texts.
    HistoryColumnOrder(HistoryGame game, int column);

    // Negative, 0 or positive as a comes before, with or after b in ascending order:
    // - IDs by their value, exact for every whole number an ID can be; a text that is no
    //   number comes before every number;
    // - scores by the percentage they stand for, one that is no number lowest;
    // - dates by the day, a text that is no date first;
    // - Guessly's "turns - time" by the turns, then by the time: a lost game ("N/A") after
    //   every solved one, an untimed game after the timed ones with its turns;
    // - every other column by the user's collation, letter case ignored.
    // Texts that read alike (two that are no number) fall back to the collation, so only
    // texts that are the same to the reader compare equal.
    int Compare(const QString &a, const QString &b) const;

private:
    enum class Kind { Number, Percent, Date, TurnsTime, Text };

    int CompareText(const QString &a, const QString &b) const;

    Kind kind_;
    QCollator collator_;
};
