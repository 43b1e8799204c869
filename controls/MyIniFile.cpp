/*
 * Stores rectangles and string lists in the INI file as text, and splits comma-separated values
 * into items. ReadRect relies on SplitCommaText to read back the "left,top,right,bottom" text that
 * WriteRect writes. WriteStringList numbers the list's values as keys from 1, while ReadStringList
 * keeps the text after the first '=' of each section line.
 */
#include "controls/MyIniFile.h"

namespace {

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 32;
}

bool ParseWholeNumber(const QString &text, std::int32_t &value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

} // namespace

// Items are separated by a comma or by runs of blanks and control characters, and two commas in a
// row give an empty item. A quoted item may hold commas and blanks, with "" standing for one
// quote, and an unclosed quote runs to the end. Blank text gives no items.
QStringList SplitCommaText(const QString &value)
{
    QStringList items;
    const qsizetype n = value.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlankOrControl(value.at(i)))
            ++i;
    };
    skipBlanks();
    if (i == n)
        return items;
    for (;;) {
        QString item;
        if (i < n && value.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (value.at(i) == u'"') {
                    if (i + 1 < n && value.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += value.at(i++);
            }
        } else {
            while (i < n && value.at(i) != u',' && !IsBlankOrControl(value.at(i)))
                item += value.at(i++);
        }
        items << item;
        skipBlanks();
        if (i < n && value.at(i) == u',') {
            ++i;
            skipBlanks();
            if (i == n) { // a comma at the end gives one more, empty item
                items << QString();
                break;
            }
            continue;
        }
        if (i >= n)
            break;
        // Text after a blank that ended an unquoted item starts the next item.
    }
    return items;
}

void tMyINIFile::WriteRect(const QString &section, const QString &key, const TRect &rect)
{
    WriteString(section, key,
                QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
}

TRect tMyINIFile::ReadRect(const QString &section, const QString &key, const TRect &defaultRect) const
{
    // The fallback "0" splits into one item, so a missing key returns defaultRect like any value
    // that does not have exactly four items.
    const QStringList items = SplitCommaText(ReadString(section, key, QStringLiteral("0")));
    if (items.size() != 4)
        return defaultRect;
    TRect result{10, 10, 100, 100}; // each field's own fallback for an item that is no number
    // A failed parse leaves its field at its fallback: "5,x,30,40" gives 5, 10, 30, 40.
    ParseWholeNumber(items.at(0), result.left);
    ParseWholeNumber(items.at(1), result.top);
    ParseWholeNumber(items.at(2), result.right);
    ParseWholeNumber(items.at(3), result.bottom);
    return result;
}

void tMyINIFile::WriteStringList(const QString &section, const QStringList &list)
{
    // All keys at once: one at a time, each would look through the keys written before it.
    QList<std::pair<QString, QString>> values;
    values.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        values.append({QString::number(i + 1), list.at(i)});
    WriteStrings(section, values);
}

QStringList tMyINIFile::ReadStringList(const QString &section) const
{
    QStringList values = ReadSectionLines(section);
    for (QString &line : values) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' is kept whole.
        if (eq >= 0)
            line.remove(0, eq + 1);
    }
    return values;
}

void tMyINIFile::ReadStringList(const QString &section, WordList &list) const
{
    list.Assign(ReadStringList(section));
}
