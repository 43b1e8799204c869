#include "controls/FormBounds.h"

#include "controls/CheckedMath.h"

#include <QWidget>

namespace MyUtils {

TRect GetFormBounds(const QWidget &control)
{
    // For a window, x and y are where its frame starts and width and height its inside, the
    // same pair that SetFormBounds sets, so the two round-trip.
    return TRect{control.x(), control.y(), Checked::Add(control.x(), control.width()),
                 Checked::Add(control.y(), control.height())};
}

void SetFormBounds(const TRect &rect, QWidget &control)
{
    const int width = Checked::Sub(rect.right, rect.left);
    const int height = Checked::Sub(rect.bottom, rect.top);
    control.move(rect.left, rect.top);
    control.resize(width, height);
}

} // namespace MyUtils
