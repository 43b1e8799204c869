#pragma once
// The seven word languages: number, two-letter code (naming the word tables and the
// translation catalogues), the untranslated menu caption and the Hunspell dictionary file.

#include <QString>

struct LanguageInfo {
    int number;
    QString code;
    QString menuName;
    QString dictionaryFile;

    QString WordsTable() const { return code + QStringLiteral("_Words"); }
    QString QuintlesTable() const { return code + QStringLiteral("_Quintles"); }
};

namespace LanguageTable {

constexpr int Count = 7;
constexpr int German = 4;

// The language of a number; a number outside 0..6 (only a hand-edited settings file holds
// one) is English.
const LanguageInfo &Language(int number);
bool IsKnown(int number);

} // namespace LanguageTable
