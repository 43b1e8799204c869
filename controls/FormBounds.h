#pragma once
// A window's bounds as one rectangle: left, top, left + width, top + height.

#include "controls/MyIniFile.h"
#include "controls/WindowPlace.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace MyUtils {

TRect GetFormBounds(const QWidget &control);
// Sets left, top, width and height in that order (checked arithmetic).
void SetFormBounds(const TRect &rect, QWidget &control);

// The margins the window manager's frame adds around the window's inside; before the window
// was first framed, those of the window it belongs to (the same window manager frames both).
QMargins FrameMargins(const QWidget &window);

// The available areas of the screens (without panels and docks), the primary screen's first.
QList<QRect> ScreenAreas();

// PlaceWindow for the window on the screens as they are now, with the window's frame.
WindowPlace PlaceOnScreens(const TRect &wanted, const QSize &designed, const QWidget &window);

// Gives the window its place: the minimum first, so that a window cut to a small screen can
// be smaller than designed, then its bounds.
void ApplyPlace(const WindowPlace &place, QWidget &window);

} // namespace MyUtils
