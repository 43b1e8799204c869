/*
 * Converts colours between the program's values and QColor, passing only red, green and blue.
 */
#include "platform/Colors.h"

namespace Colors {

QColor ToQColor(TColor c)
{
    return QColor(Red(c), Green(c), Blue(c));
}

TColor FromQColor(const QColor &c)
{
    return RGBToColor(c.red(), c.green(), c.blue());
}

} // namespace Colors
