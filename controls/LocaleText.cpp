/*
 * Reads and writes numbers and dates in a locale's notation, and returns no value instead of
 * throwing when a text does not convert. Date reading tries a fixed series of the locale's
 * formats, and the first one that reads wins. Any format with a two-digit year puts that year into
 * a window around the current year. Number reading rejects thousands separators, while number
 * formatting adds them.
 */
#include "controls/LocaleText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace LocaleText {
namespace {

// A format counts as having a two-digit year only when it contains "yy" but not "yyyy".
bool HasTwoDigitYear(const QString &format)
{
    return format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy"));
}

// Two-digit years are read into the century that puts them nearest today (within 50 years
// back and 49 ahead), not into the 1900s.
QDate WindowYear(const QDate &date)
{
    // For example, a year 60 years before the current one moves 100 years ahead, to 40 years after
    // it.
    const int now = QDate::currentDate().year();
    int year = date.year();
    while (year < now - 50)
        year += 100;
    while (year > now + 49)
        year -= 100;
    return QDate(year, date.month(), date.day());
}

std::optional<QDate> TryDate(const QString &text, const QString &format, const QLocale &locale)
{
    const QDate d = locale.toDate(text, format);
    if (!d.isValid())
        return std::nullopt;
    return HasTwoDigitYear(format) ? WindowYear(d) : d;
}

std::optional<QDateTime> TryDateTime(const QString &text, const QString &format, const QLocale &locale)
{
    const QDateTime dt = locale.toDateTime(text, format);
    if (!dt.isValid())
        return std::nullopt;
    return HasTwoDigitYear(format) ? QDateTime(WindowYear(dt.date()), dt.time()) : dt;
}

QStringList ShortDateFormats(const QLocale &locale)
{
    // The short format comes first; when it has a two-digit year, a copy with each "yy" widened to
    // "yyyy" follows, so a full year also reads.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QStringList formats{format};
    if (HasTwoDigitYear(format))
        formats << QString(format).replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return formats;
}

} // namespace

std::optional<double> ReadFloat(const QString &text, const QLocale &locale)
{
    QLocale strict = locale;
    // Group separators are rejected, so "1,234" does not read in a locale that groups digits with
    // commas.
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text.trimmed(), &ok);
    if (!ok || std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadInt(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    if (i >= t.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        value = value * 10 + (t[i].unicode() - u'0');
        // The bound is one above the largest value so that the smallest negative number still
        // reads, and a positive value that large is rejected once the sign is applied:
        // "-2147483648" reads, "2147483648" gives no value.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

QString FormatNumber(double value, int decimals, const QLocale &locale)
{
    QLocale grouped = locale;
    // The default options turn group separators on, even when the caller's locale omits them.
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(value, 'f', std::clamp(decimals, 0, 18));
}

QString DayNumberToShortDate(std::int32_t days, const QLocale &locale)
{
    const QDate date = QDate(1899, 12, 30).addDays(days);
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The separator is the first character of the short format that is neither a letter nor a
    // blank, or "/" when there is none.
    const auto separator =
        std::find_if(format.begin(), format.end(), [](QChar c) { return !c.isLetter() && !c.isSpace(); });
    const QString sep = separator == format.end() ? QStringLiteral("/") : QString(*separator);
    // The year is taken modulo 100, made non-negative and padded to two digits, so day 0 gives
    // "12/30/99".
    const int year = ((date.year() % 100) + 100) % 100;
    return QString::number(date.month()) + sep + QString::number(date.day()) + sep +
           QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0'));
}

std::optional<QDateTime> ReadDateTime(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    // The formats are tried in this order: short and long date-time, then short date with long
    // time. After them a date alone is tried, at the start of its day, the short formats before
    // the long one.
    for (const QString &format : {locale.dateTimeFormat(QLocale::ShortFormat),
                                  locale.dateTimeFormat(QLocale::LongFormat),
                                  locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::LongFormat)})
        if (const auto dt = TryDateTime(t, format, locale))
            return dt;
    if (const auto d = ReadShortDate(t, locale))
        return d->startOfDay();
    if (const auto d = TryDate(t, locale.dateFormat(QLocale::LongFormat), locale))
        return d->startOfDay();
    return std::nullopt;
}

std::optional<QDate> ReadShortDate(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    for (const QString &format : ShortDateFormats(locale))
        if (const auto d = TryDate(t, format, locale))
            return d;
    return std::nullopt;
}

} // namespace LocaleText
