#pragma once
// The Western European Windows code pages, as fixed tables: ANSI 1252 for text and OEM 850
// for the console. The alphabet of a language is screened by the OEM byte of each letter,
// and that must give the same answer on every system, so it does not depend on the locale
// of the machine the program runs on.

#include <QByteArray>
#include <QString>

namespace CodePage {

// The ANSI 1252 byte of a code point; '?' when 1252 has no such character, as the system's
// converter substitutes.
unsigned char ToAnsi(char32_t codePoint);

// The OEM 850 byte of an ANSI 1252 byte; '?' for the few 1252 characters that 850 lacks
// (the euro sign, typographic quotes and dashes, Š, Œ, Ž and their kin).
unsigned char AnsiToOem(unsigned char ansi);

// One OEM 850 byte per code point of the text, through ANSI 1252.
QByteArray CharToOem(const QString &text);

} // namespace CodePage
