#include "controls/FormBounds.h"

#include "controls/CheckedMath.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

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

namespace {

// One direction of FitToArea: the start and the inside length, cut to the area.
void FitSpan(qint64 &start, qint64 &length, qint64 areaStart, qint64 areaLength, qint64 frame, bool move)
{
    const qint64 room = std::max<qint64>(0, areaLength - frame);
    length = std::max<qint64>(0, length);
    if (length <= room)
        return;
    length = room;
    if (move)
        start = areaStart;
}

} // namespace

bool IsOnSomeScreen(const TRect &rect)
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    return std::any_of(screens.cbegin(), screens.cend(), [&rect](const QScreen *screen) {
        const QRect area = screen->availableGeometry();
        return rect.left < qint64(area.left()) + area.width() && rect.right > area.left() &&
               rect.top < qint64(area.top()) + area.height() && rect.bottom > area.top();
    });
}

TRect FitToArea(const TRect &rect, const QRect &area, const QMargins &frame, bool move)
{
    qint64 left = rect.left;
    qint64 top = rect.top;
    qint64 width = qint64(rect.right) - rect.left;
    qint64 height = qint64(rect.bottom) - rect.top;
    FitSpan(left, width, area.left(), area.width(), qint64(frame.left()) + frame.right(), move);
    FitSpan(top, height, area.top(), area.height(), qint64(frame.top()) + frame.bottom(), move);
    // A window that fits and starts far out can still end past what an int holds.
    constexpr qint64 most = std::numeric_limits<std::int32_t>::max();
    width = std::min(width, most - left);
    height = std::min(height, most - top);
    return TRect{std::int32_t(left), std::int32_t(top), std::int32_t(left + width), std::int32_t(top + height)};
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    if (margins.isNull() && window.parentWidget())
        return FrameMargins(*window.parentWidget()->window());
    return margins;
}

TRect FitToScreen(const TRect &rect, const QWidget &window)
{
    const QScreen *screen = QGuiApplication::screenAt(QPoint(rect.left, rect.top));
    if (!screen)
        screen = window.screen();
    if (!screen)
        return rect;
    return FitToArea(rect, screen->availableGeometry(), FrameMargins(window), IsOnSomeScreen(rect));
}

} // namespace MyUtils
