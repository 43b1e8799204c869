#pragma once
// Where a window goes on the screens, worked out from rectangles alone, so that every screen
// a player may have can be tried without one.

#include "controls/MyIniFile.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace MyUtils {

// A window's bounds (left and top where its frame starts, width and height its inside) and
// the smallest inside it may be given.
struct WindowPlace {
    TRect bounds;
    QSize minimum;
};

// The place of a window on the available areas of the screens (without panels and docks;
// the first is the primary screen's). `wanted` is where the window was or would go, as
// bounds; `designed` the inside size its contents are laid out for, which is also its
// minimum; `frame` the margins the window manager's frame adds around the inside.
// - The window goes to the area it shares the most with, frame included; to the nearest one
//   when it lies off every area (a screen that is gone, a hand-edited file).
// - It keeps its size, raised to the designed size, and is moved as little as it takes to lie
//   whole on that area; a window that lies whole on it stays where it is.
// - Where the area is smaller than that size, the window takes the area's length in that
//   direction, and its minimum is cut to it: the window's contents then scroll.
// With no area at all the window keeps its place and its size, raised to the designed size.
// Worked out in 64 bits, so no stored value overflows.
WindowPlace PlaceWindow(const TRect &wanted, const QSize &designed, const QMargins &frame, const QList<QRect> &areas);

} // namespace MyUtils
