#pragma once
// Conversion of the program's colour values to Qt colours for painting.

#include "platform/ColorValues.h"

#include <QColor>

namespace Colors {

QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

} // namespace Colors
