#pragma once
// Numbers and dates read from and written to text in the user's locale notation, as the grid's
// cell formats and sort kinds need them. Reading never throws: a text that does not convert
// gives no value.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace LocaleText {

// A floating-point number in the locale's notation: its decimal separator, blanks around the
// number allowed, no thousands separators. Not-a-number texts give no value.
std::optional<double> ReadFloat(const QString &text, const QLocale &locale = QLocale());
// A whole 32-bit number: optional sign and decimal digits, blanks around it allowed.
std::optional<std::int32_t> ReadInt(const QString &text);

// Fixed notation with the given decimals (0 to 18) and the locale's thousands separators.
QString FormatNumber(double value, int decimals, const QLocale &locale = QLocale());
// The date the given number of days after 30 December 1899, as month/day/two-digit year
// without leading zeros on month and day, joined by the locale's date separator.
QString DayNumberToShortDate(std::int32_t days, const QLocale &locale = QLocale());

// A date with a time in one of the locale's date-time formats, or a date alone.
std::optional<QDateTime> ReadDateTime(const QString &text, const QLocale &locale = QLocale());
// A date in the locale's short date format (also with a four-digit year).
std::optional<QDate> ReadShortDate(const QString &text, const QLocale &locale = QLocale());

} // namespace LocaleText
