#pragma once
// The settings file: an INI file that also keeps a rectangle as one value ("l,t,r,b") and a
// whole list as the numbered keys "1", "2", ... of one section.

#include "platform/IniFile.h"
#include "platform/WordList.h"

#include <QStringList>

#include <cstdint>

struct TRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const TRect &) const = default;
};

class tMyINIFile : public IniFile {
public:
    using IniFile::IniFile;

    void WriteRect(const QString &section, const QString &key, const TRect &rect);
    TRect ReadRect(const QString &section, const QString &key, const TRect &defaultRect) const;
    void WriteStringList(const QString &section, const QStringList &list);
    // Clears the list, then adds the value of every line of the section in file order; a
    // sorted list puts each where it belongs.
    void ReadStringList(const QString &section, WordList &list) const;
    // The value of every line of the section in file order (the whole line when it holds no
    // "=").
    QStringList ReadStringList(const QString &section) const;
};

// Splits a value the way the toolkit's comma text does: commas separate items, blanks and
// control characters around an unquoted item are dropped and end it, double quotes enclose
// an item with "" standing for one quote.
QStringList SplitCommaText(const QString &value);
