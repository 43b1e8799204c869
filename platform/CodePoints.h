#pragma once
// Text is QString throughout; a "character" is a Unicode code point. Counting and stepping
// through letters goes through these helpers, so letters outside the Basic Multilingual
// Plane count once, not twice.

#include <QString>
#include <QStringList>

namespace CodePoints {

// Number of code points; 0 for the empty text.
int Length(const QString &text);
// Each code point of the text as a text of its own, in order.
QStringList Split(const QString &text);
// The code point at a 0-based code-point index, as a text; empty when out of range.
QString At(const QString &text, int index);
// Up to count code points starting at the 0-based code-point index.
QString Mid(const QString &text, int index, int count = -1);
// 0-based code-point index of the first occurrence of needle, or -1.
int IndexOf(const QString &text, const QString &needle);
// Upper and lower case of a whole text, by the Unicode rules.
QString Upper(const QString &text);
QString Lower(const QString &text);

} // namespace CodePoints
