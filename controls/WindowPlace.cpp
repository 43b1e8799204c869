#include "controls/WindowPlace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace MyUtils {

namespace {

constexpr qint64 MostInt = std::numeric_limits<std::int32_t>::max();

// The pixels two spans share; when they share none, minus the gap between them.
qint64 Shared(qint64 start, qint64 length, qint64 otherStart, qint64 otherLength)
{
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// A span of the given length moved as little as it takes to lie inside the area's span; at
// the area's start when it is longer than the area.
qint64 Inside(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The area that holds the most of the window (its frame included), or, when none holds any
// of it, the nearest; the first of equals, so the primary screen wins a tie.
QRect AreaOf(qint64 left, qint64 top, qint64 width, qint64 height, const QList<QRect> &areas)
{
    QRect best = areas.first();
    qint64 bestShare = -1;
    qint64 bestGap = std::numeric_limits<qint64>::max();
    for (const QRect &area : areas) {
        const qint64 across = Shared(left, width, area.left(), area.width());
        const qint64 down = Shared(top, height, area.top(), area.height());
        const qint64 share = across > 0 && down > 0 ? across * down : 0;
        const qint64 gap = std::max<qint64>(0, -across) + std::max<qint64>(0, -down);
        if (share > bestShare || (share == 0 && gap < bestGap)) {
            best = area;
            bestShare = share;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace

WindowPlace PlaceWindow(const TRect &wanted, const QSize &designed, const QMargins &frame, const QList<QRect> &areas)
{
    const qint64 designedWidth = std::max(0, designed.width());
    const qint64 designedHeight = std::max(0, designed.height());
    const qint64 frameWidth = qint64(frame.left()) + frame.right();
    const qint64 frameHeight = qint64(frame.top()) + frame.bottom();
    const qint64 left = wanted.left;
    const qint64 top = wanted.top;
    qint64 width = std::max({qint64(0), qint64(wanted.right) - wanted.left, designedWidth});
    qint64 height = std::max({qint64(0), qint64(wanted.bottom) - wanted.top, designedHeight});
    if (areas.isEmpty()) {
        // Nowhere to fit it to: only what an int holds.
        width = std::min(width, MostInt - left);
        height = std::min(height, MostInt - top);
        return {TRect{wanted.left, wanted.top, std::int32_t(left + width), std::int32_t(top + height)},
                QSize(int(designedWidth), int(designedHeight))};
    }

    const QRect area = AreaOf(left, top, width + frameWidth, height + frameHeight, areas);
    // What the area leaves for the inside once the frame is on it.
    const qint64 roomWidth = std::max<qint64>(0, area.width() - frameWidth);
    const qint64 roomHeight = std::max<qint64>(0, area.height() - frameHeight);
    width = std::min(width, roomWidth);
    height = std::min(height, roomHeight);
    const qint64 placedLeft = Inside(left, width + frameWidth, area.left(), area.width());
    const qint64 placedTop = Inside(top, height + frameHeight, area.top(), area.height());
    return {TRect{std::int32_t(placedLeft), std::int32_t(placedTop), std::int32_t(placedLeft + width),
                  std::int32_t(placedTop + height)},
            QSize(int(std::min(designedWidth, roomWidth)), int(std::min(designedHeight, roomHeight)))};
}

} // namespace MyUtils
