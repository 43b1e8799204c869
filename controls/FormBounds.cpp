/*
 * Converts between a widget's position and size and a left, top, right, bottom rectangle, and
 * places windows by passing the frame margins and the screens' available areas to PlaceWindow,
 * whose result ApplyPlace then applies to the window.
 */
#include "controls/FormBounds.h"

#include "controls/CheckedMath.h"

#include <QGuiApplication>
#include <QScreen>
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
    // Both differences are checked before anything moves, so a rectangle whose width or height
    // overflows throws and leaves the window where and as large as it was.
    const int width = Checked::Sub(rect.right, rect.left);
    const int height = Checked::Sub(rect.bottom, rect.top);
    control.move(rect.left, rect.top);
    control.resize(width, height);
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    // A window not yet framed has equal inside and frame geometry, hence null margins; a window
    // without a parent returns them as they are.
    if (margins.isNull() && window.parentWidget())
        return FrameMargins(*window.parentWidget()->window());
    return margins;
}

QList<QRect> ScreenAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    // The primary screen is skipped here so that it is listed once; with no screens at all the
    // list is empty.
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

WindowPlace PlaceOnScreens(const TRect &wanted, const QSize &designed, const QWidget &window)
{
    return PlaceWindow(wanted, designed, FrameMargins(window), ScreenAreas());
}

void ApplyPlace(const WindowPlace &place, QWidget &window)
{
    window.setMinimumSize(place.minimum);
    SetFormBounds(place.bounds, window);
}

} // namespace MyUtils
