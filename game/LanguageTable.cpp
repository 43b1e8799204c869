/*
 * Holds the seven word languages in one table that is built on first use, and hands out an entry
 * by its number. A number outside the table gets the entry at index 0 instead.
 */
#include "game/LanguageTable.h"

#include <array>

namespace LanguageTable {
namespace {

const std::array<LanguageInfo, Count> &Languages()
{
    // Each row's number equals its index in the array, which Language relies on when it indexes by
    // number.
    static const std::array<LanguageInfo, Count> table = {{
        {0, QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("en_us.dic")},
        {1, QStringLiteral("da"), QStringLiteral("Danish"), QStringLiteral("da_DK.dic")},
        {2, QStringLiteral("fr"), QStringLiteral("French"), QStringLiteral("fr_FR.dic")},
        {3, QStringLiteral("sv"), QStringLiteral("Swedish"), QStringLiteral("sv_SE.dic")},
        {4, QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("de_DE.dic")},
        {5, QStringLiteral("it"), QStringLiteral("Italian"), QStringLiteral("it_IT.dic")},
        {6, QStringLiteral("es"), QStringLiteral("Spanish"), QStringLiteral("es_ES.dic")},
    }};
    return table;
}

} // namespace

bool IsKnown(int number)
{
    return number >= 0 && number < Count;
}

const LanguageInfo &Language(int number)
{
    // Language(7) and Language(-1) both fail IsKnown and return the row at index 0, so no number
    // ever reads past the seven rows.
    return Languages()[std::size_t(IsKnown(number) ? number : 0)];
}

} // namespace LanguageTable
