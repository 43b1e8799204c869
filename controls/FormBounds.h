#pragma once
// A window's bounds as one rectangle: left, top, left + width, top + height.

#include "controls/MyIniFile.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace MyUtils {

TRect GetFormBounds(const QWidget &control);
// Sets left, top, width and height in that order (checked arithmetic).
void SetFormBounds(const TRect &rect, QWidget &control);

// Whether the bounds share a pixel with the available area of some screen; true where no
// screen is known. Bounds off every screen (a monitor that is gone, a hand-edited file) would
// put a window out of reach.
bool IsOnSomeScreen(const TRect &rect);

// A window's bounds cut to an area of the screen. Left and top are where the window's frame
// starts, width and height its inside, and the frame adds its margins around the inside. A
// window (frame included) wider or taller than the area is cut to it in that direction and,
// when move is set, moved to the area's edge there; one that fits is left where it is, on
// screen or not. A negative width or height counts as 0. Worked out in 64 bits, so no stored
// value overflows.
TRect FitToArea(const TRect &rect, const QRect &area, const QMargins &frame = {}, bool move = true);

// The margins the window manager's frame adds around the window's inside; before the window
// was first framed, those of the window it belongs to (the same window manager frames both).
QMargins FrameMargins(const QWidget &window);

// The bounds cut to the available area (without panels and docks) of the screen they start on,
// or of the window's own screen when they start on none. Bounds that lie off every screen
// keep their place, for the caller to move the window on as it always has, and only their
// size is cut.
TRect FitToScreen(const TRect &rect, const QWidget &window);

} // namespace MyUtils
