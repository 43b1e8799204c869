#pragma once
// A window's bounds as one rectangle: left, top, left + width, top + height.

#include "controls/MyIniFile.h"

class QWidget;

namespace MyUtils {

TRect GetFormBounds(const QWidget &control);
// Sets left, top, width and height in that order (checked arithmetic).
void SetFormBounds(const TRect &rect, QWidget &control);

} // namespace MyUtils
