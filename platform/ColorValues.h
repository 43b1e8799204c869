#pragma once
// Colours as the program stores them: 32-bit values laid out $00BBGGRR (red in the low
// byte), where $80000000 + n names the desktop colour n. Desktop colours resolve through a
// fixed table so the game looks the same whatever Qt style or theme is active.

#include <cstdint>

using TColor = std::uint32_t;

namespace Colors {

constexpr TColor RGBToColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

constexpr TColor SystemColorBase = 0x80000000u;
constexpr TColor SystemColor(int index) { return SystemColorBase + TColor(index); }

bool IsSystemColor(TColor c);
// The $00BBGGRR value of a colour, desktop colours resolved through the fixed table.
TColor ColorToRGB(TColor c);

int Red(TColor c);
int Green(TColor c);
int Blue(TColor c);

} // namespace Colors

// The named colours of the toolkit.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// Desktop colours, $80000000 + the index of the colour in the desktop's table.
constexpr TColor clScrollBar = Colors::SystemColor(0);
constexpr TColor clBackground = Colors::SystemColor(1);
constexpr TColor clActiveCaption = Colors::SystemColor(2);
constexpr TColor clInactiveCaption = Colors::SystemColor(3);
constexpr TColor clMenu = Colors::SystemColor(4);
constexpr TColor clWindow = Colors::SystemColor(5);
constexpr TColor clWindowFrame = Colors::SystemColor(6);
constexpr TColor clMenuText = Colors::SystemColor(7);
constexpr TColor clWindowText = Colors::SystemColor(8);
constexpr TColor clCaptionText = Colors::SystemColor(9);
constexpr TColor clActiveBorder = Colors::SystemColor(10);
constexpr TColor clInactiveBorder = Colors::SystemColor(11);
constexpr TColor clAppWorkspace = Colors::SystemColor(12);
constexpr TColor clHighlight = Colors::SystemColor(13);
constexpr TColor clHighlightText = Colors::SystemColor(14);
constexpr TColor clBtnFace = Colors::SystemColor(15);
constexpr TColor clBtnShadow = Colors::SystemColor(16);
constexpr TColor clGrayText = Colors::SystemColor(17);
constexpr TColor clBtnText = Colors::SystemColor(18);
constexpr TColor clInactiveCaptionText = Colors::SystemColor(19);
constexpr TColor clBtnHighlight = Colors::SystemColor(20);
constexpr TColor cl3DDkShadow = Colors::SystemColor(21);
constexpr TColor cl3DLight = Colors::SystemColor(22);
constexpr TColor clInfoText = Colors::SystemColor(23);
constexpr TColor clInfoBk = Colors::SystemColor(24);
constexpr TColor clHotLight = Colors::SystemColor(26);
constexpr TColor clGradientActiveCaption = Colors::SystemColor(27);
constexpr TColor clGradientInactiveCaption = Colors::SystemColor(28);
constexpr TColor clMenuHighlight = Colors::SystemColor(29);
constexpr TColor clMenuBar = Colors::SystemColor(30);
