#include "controls/FormBounds.h"

#include "controls/CheckedMath.h"

#include <QWidget>

namespace MyUtils {

TRect GetFormBounds(const QWidget &control)
{
    const QRect g = control.geometry();
    return TRect{g.x(), g.y(), Checked::Add(g.x(), g.width()), Checked::Add(g.y(), g.height())};
}

void SetFormBounds(const TRect &rect, QWidget &control)
{
    const int width = Checked::Sub(rect.right, rect.left);
    const int height = Checked::Sub(rect.bottom, rect.top);
    control.move(rect.left, rect.top);
    control.resize(width, height);
}

} // namespace MyUtils
