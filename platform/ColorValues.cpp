#include "platform/ColorValues.h"

#include <array>

namespace Colors {
namespace {

// The desktop's standard colour scheme, as a Windows desktop ships it. Fixed here so the
// cells, buttons and bars never take their colours from whatever theme Qt happens to use.
constexpr std::array<TColor, 31> DesktopDefaults = {
    RGBToColor(200, 200, 200), // 0 scroll bar
    RGBToColor(0, 0, 0),       // 1 desktop background
    RGBToColor(153, 180, 209), // 2 active caption
    RGBToColor(191, 205, 219), // 3 inactive caption
    RGBToColor(240, 240, 240), // 4 menu
    RGBToColor(255, 255, 255), // 5 window
    RGBToColor(100, 100, 100), // 6 window frame
    RGBToColor(0, 0, 0),       // 7 menu text
    RGBToColor(0, 0, 0),       // 8 window text
    RGBToColor(0, 0, 0),       // 9 caption text
    RGBToColor(180, 180, 180), // 10 active border
    RGBToColor(244, 247, 252), // 11 inactive border
    RGBToColor(171, 171, 171), // 12 application workspace
    RGBToColor(0, 120, 215),   // 13 highlight
    RGBToColor(255, 255, 255), // 14 highlight text
    RGBToColor(240, 240, 240), // 15 button face
    RGBToColor(160, 160, 160), // 16 button shadow
    RGBToColor(109, 109, 109), // 17 grey text
    RGBToColor(0, 0, 0),       // 18 button text
    RGBToColor(0, 0, 0),       // 19 inactive caption text
    RGBToColor(255, 255, 255), // 20 button highlight
    RGBToColor(105, 105, 105), // 21 3-D dark shadow
    RGBToColor(227, 227, 227), // 22 3-D light
    RGBToColor(0, 0, 0),       // 23 tooltip text
    RGBToColor(255, 255, 225), // 24 tooltip background
    RGBToColor(0, 0, 0),       // 25 unused
    RGBToColor(0, 102, 204),   // 26 hot light
    RGBToColor(185, 209, 234), // 27 gradient of the active caption
    RGBToColor(215, 228, 242), // 28 gradient of the inactive caption
    RGBToColor(51, 153, 255),  // 29 menu highlight
    RGBToColor(240, 240, 240), // 30 menu bar
};

} // namespace

bool IsSystemColor(TColor c)
{
    return (c & 0xFF000000u) == SystemColorBase;
}

TColor ColorToRGB(TColor c)
{
    if (IsSystemColor(c)) {
        const TColor index = c & 0x00FFFFFFu;
        return index < DesktopDefaults.size() ? DesktopDefaults[index] : clBlack;
    }
    if (c == clDefault || c == clNone)
        return clWhite;
    return c & 0x00FFFFFFu;
}

int Red(TColor c) { return int(ColorToRGB(c) & 0xFF); }
int Green(TColor c) { return int((ColorToRGB(c) >> 8) & 0xFF); }
int Blue(TColor c) { return int((ColorToRGB(c) >> 16) & 0xFF); }

} // namespace Colors
