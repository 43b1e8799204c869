#include "game/HistoryColumnOrder.h"

#include "game/ScoreHistory.h"

#include <QDate>
#include <QStringList>

#include <cmath>
#include <optional>
#include <variant>

namespace {

template <typename T>
int Sign(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Missing values sort after the present ones when lastWhenMissing is set, else before them.
template <typename T>
int CompareOptional(const std::optional<T> &a, const std::optional<T> &b, bool lastWhenMissing)
{
    if (a.has_value() != b.has_value())
        return a.has_value() == lastWhenMissing ? -1 : 1;
    return a ? Sign(*a, *b) : 0;
}

// A number as the games write it: a whole number kept exact, or a fraction with a full stop
// (a decimal comma when the text has no full stop). The desktop's notation plays no part.
using WrittenNumber = std::variant<qlonglong, double>;

std::optional<WrittenNumber> ReadNumber(const QString &text)
{
    QString t = text.trimmed();
    bool ok = false;
    if (const qlonglong whole = t.toLongLong(&ok, 10); ok)
        return whole;
    if (!t.contains(u'.'))
        t.replace(u',', u'.');
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int CompareNumbers(const WrittenNumber &a, const WrittenNumber &b)
{
    if (std::holds_alternative<qlonglong>(a) && std::holds_alternative<qlonglong>(b))
        return Sign(std::get<qlonglong>(a), std::get<qlonglong>(b));
    // A long double holds every 64-bit whole number and every double.
    const auto value = [](const WrittenNumber &n) {
        return std::visit([](auto v) { return static_cast<long double>(v); }, n);
    };
    return Sign(value(a), value(b));
}

int CompareOptionalNumbers(const std::optional<WrittenNumber> &a, const std::optional<WrittenNumber> &b)
{
    if (a.has_value() != b.has_value())
        return a.has_value() ? 1 : -1;
    return a ? CompareNumbers(*a, *b) : 0;
}

std::optional<QDate> ReadDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyy.MM.dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<qlonglong> ReadWhole(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

// "hh:mm:ss" as seconds; the hours may run past a day.
std::optional<qlonglong> ReadSeconds(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    qlonglong seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || part.isEmpty() || !part.at(0).isDigit())
            return std::nullopt;
        seconds = seconds * 60 + value;
    }
    return seconds;
}

// Guessly's "turns - time": the turns used ("N/A" for a lost game) and the time taken ("N/A"
// when the clock was hidden).
struct TurnsTime {
    std::optional<qlonglong> turns;
    std::optional<qlonglong> seconds;
};

TurnsTime ReadTurnsTime(const QString &text)
{
    const int dash = text.indexOf(QStringLiteral(" - "));
    if (dash < 0)
        return {ReadWhole(text), std::nullopt};
    return {ReadWhole(text.left(dash)), ReadSeconds(text.mid(dash + 3))};
}

} // namespace

HistoryColumnOrder::HistoryColumnOrder(HistoryGame game, int column)
    : kind_(Kind::Text)
{
    if (column == 0)
        kind_ = Kind::Number;
    else if (column == 4)
        kind_ = Kind::Date;
    else if (column == 2 && game == HistoryGame::Lettrix)
        kind_ = Kind::Percent;
    else if (column == 3 && game == HistoryGame::Guessly)
        kind_ = Kind::TurnsTime;
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int HistoryColumnOrder::CompareText(const QString &a, const QString &b) const
{
    const int c = collator_.compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int HistoryColumnOrder::Compare(const QString &a, const QString &b) const
{
    int c = 0;
    switch (kind_) {
    case Kind::Number:
        c = CompareOptionalNumbers(ReadNumber(a), ReadNumber(b));
        break;
    case Kind::Percent: {
        const auto percent = [](const QString &t) {
            const int sign = t.indexOf(u'%');
            return ScoreHistory::PercentValue(sign < 0 ? t : t.left(sign));
        };
        c = Sign(percent(a), percent(b));
        break;
    }
    case Kind::Date:
        c = CompareOptional(ReadDate(a), ReadDate(b), false);
        break;
    case Kind::TurnsTime: {
        const TurnsTime x = ReadTurnsTime(a), y = ReadTurnsTime(b);
        c = CompareOptional(x.turns, y.turns, true);
        if (c == 0)
            c = CompareOptional(x.seconds, y.seconds, true);
        break;
    }
    case Kind::Text:
        break;
    }
    return c != 0 ? c : CompareText(a, b);
}
