/*
 * Draws a StopWatch either as seven-segment digits built from polygons or as an analog face laid
 * out on a 136-pixel design and scaled to the widget. Every change to the time model goes through
 * Changed, which repaints and calls Tick; Tick repaints and re-arms a single-shot timer for just
 * after the next whole shown second, or stops it while the watch is inactive or held, so the face
 * is redrawn only while its time can move.
 */
#include "platform/StopWatchClock.h"

#include "platform/Colors.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

// Seven-segment geometry of the digital display, in pixels.
constexpr int DigitPitch = 18;   // room for one digit
constexpr int ColonPitch = 14;   // room for one colon
constexpr int DisplayHeight = 30;
// A digit's drawn width is DigitPitch minus both insets: 18 - 2 * 3 = 12 pixels.
constexpr int DigitInset = 3;    // space left and right of a digit inside its room
constexpr int DigitTop = 4;
constexpr int DigitHeight = 22;
constexpr double Thickness = 3.0;
// Trimmed from each end of a segment so that neighbouring segments do not touch.
constexpr double SegmentGap = 0.8;

// Segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle).
constexpr std::array<unsigned, 10> DigitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// A six-cornered bar Thickness high, pointed at x0 and x1, centred on y.
QPolygonF HorizontalSegment(double x0, double x1, double y)
{
    const double h = Thickness / 2;
    return QPolygonF({{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
}

// The upright bar, Thickness wide, pointed at y0 and y1, centred on x.
QPolygonF VerticalSegment(double x, double y0, double y1)
{
    const double h = Thickness / 2;
    return QPolygonF({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
}

void PaintDigit(QPainter &painter, double left, int digit)
{
    const double w = DigitPitch - 2 * DigitInset, h = DigitHeight, t = Thickness / 2;
    const double l = left + DigitInset, top = DigitTop, mid = top + h / 2, bottom = top + h;
    // Segment centres sit half a thickness inside the digit's box, so their outer edges fall on
    // it: with left 0, xl = 4.5 and xr = 13.5, and the right bars span 12 to 15.
    const double xl = l + t, xr = l + w - t;
    // Listed in the order of the table's letters, so index s here matches bit s of the mask.
    const std::array<QPolygonF, 7> segments = {
        HorizontalSegment(xl + SegmentGap, xr - SegmentGap, top + t),
        VerticalSegment(xr, top + t + SegmentGap, mid - SegmentGap),
        VerticalSegment(xr, mid + SegmentGap, bottom - t - SegmentGap),
        HorizontalSegment(xl + SegmentGap, xr - SegmentGap, bottom - t),
        VerticalSegment(xl, mid + SegmentGap, bottom - t - SegmentGap),
        VerticalSegment(xl, top + t + SegmentGap, mid - SegmentGap),
        HorizontalSegment(xl + SegmentGap, xr - SegmentGap, mid),
    };
    // digit must be 0 to 9; the low bit lights the top segment, and unlit segments are still
    // drawn, in the dim colour.
    const unsigned lit = DigitSegments[digit];
    for (int s = 0; s < 7; ++s) {
        painter.setBrush(Colors::ToQColor((lit >> s) & 1u ? StopWatchClock::SegmentColor
                                                          : StopWatchClock::UnlitSegmentColor));
        painter.drawPolygon(segments[s]);
    }
}

void PaintColon(QPainter &painter, double left)
{
    // A 3-pixel dot centred in the colon's 14-pixel room, with dots at one and two thirds of the
    // digit height.
    const double x = left + ColonPitch / 2.0 - 1.5;
    painter.setBrush(Colors::ToQColor(StopWatchClock::SegmentColor));
    painter.drawRect(QRectF(x, DigitTop + DigitHeight / 3.0 - 1.5, 3, 3));
    painter.drawRect(QRectF(x, DigitTop + 2 * DigitHeight / 3.0 - 1.5, 3, 3));
}

} // namespace

// An empty time source lets the StopWatch fall back to the steady clock.
StopWatchClock::StopWatchClock(QWidget *parent, StopWatch::TimeSource now) : QWidget(parent), watch_(std::move(now))
{
    // Single-shot because Tick computes each wait anew from the shown time.
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &StopWatchClock::Tick);
    // 6 * 18 + 2 * 14 = 136 by 30 pixels, the display with seconds.
    resize(DigitalSize(true));
}

void StopWatchClock::SetActive(bool active)
{
    watch_.SetActive(active);
    Changed();
}

void StopWatchClock::Hold()
{
    watch_.Hold();
    Changed();
}

void StopWatchClock::Resume()
{
    watch_.Resume();
    Changed();
}

void StopWatchClock::SetElapsedSeconds(std::int32_t seconds)
{
    watch_.SetElapsedSeconds(seconds);
    Changed();
}

void StopWatchClock::HoldAt(std::int32_t seconds)
{
    watch_.HoldAt(seconds);
    Changed();
}

void StopWatchClock::Restore(const StopWatch &kept)
{
    watch_ = kept;
    Changed();
}

void StopWatchClock::SetDisplayMode(ClockDisplayMode mode)
{
    mode_ = mode;
    updateGeometry();
    update();
}

void StopWatchClock::SetShowSeconds(bool show)
{
    showSeconds_ = show;
    updateGeometry();
    update();
}

void StopWatchClock::SetShowSecondHand(bool show)
{
    showSecondHand_ = show;
    update();
}

void StopWatchClock::Changed()
{
    update();
    // Tick re-arms or stops the timer for the new state, since a hold or stop must end the ticking
    // and a start must begin it.
    Tick();
}

void StopWatchClock::Tick()
{
    update();
    // Wake up just after the shown time reaches its next whole second.
    if (watch_.Active() && !watch_.Held()) {
        const std::int64_t intoSecond = watch_.ShownMilliseconds() % 1000;
        // For a shown time of 12,340 ms, intoSecond is 340 and the timer fires after 665 ms, 5 ms
        // past the boundary so the new second is already shown.
        tick_.start(int(1000 - intoSecond) + 5);
    } else {
        tick_.stop();
    }
}

QString StopWatchClock::DigitalText() const
{
    // Digits and colons only, 24-hour, wrapping at a day like ShownTime.
    return ShownTime().toString(showSeconds_ ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

QSize StopWatchClock::DigitalSize(bool withSeconds)
{
    // Four digits and one colon without seconds: 4 * 18 + 14 = 86 pixels wide.
    return withSeconds ? QSize(6 * DigitPitch + 2 * ColonPitch, DisplayHeight)
                       : QSize(4 * DigitPitch + ColonPitch, DisplayHeight);
}

QSize StopWatchClock::sizeHint() const
{
    return mode_ == ClockDisplayMode::Digital ? DigitalSize(showSeconds_) : QSize(136, 136);
}

void StopWatchClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (mode_ == ClockDisplayMode::Digital)
        PaintDigital(painter);
    else
        PaintAnalog(painter);
}

void StopWatchClock::PaintDigital(QPainter &painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), DigitalSize(showSeconds_)), Colors::ToQColor(DisplayBackground));
    painter.setPen(Qt::NoPen);
    double x = 0;
    for (const QChar c : DigitalText()) {
        if (c == QLatin1Char(':')) {
            PaintColon(painter, x);
            x += ColonPitch;
        } else {
            // digitValue is 0 to 9 here, since the text holds only digits and colons.
            PaintDigit(painter, x, c.digitValue());
            x += DigitPitch;
        }
    }
}

void StopWatchClock::PaintAnalog(QPainter &painter) const
{
    const int side = std::min(width(), height());
    if (side < 4)
        return;
    // Every length below is drawn for a 136-pixel face and multiplied by this.
    const double scale = side / 136.0;
    // The centre sits on a pixel's centre, so thin hands pointing along the axes stay crisp.
    const QPointF centre((width() - side) / 2 + side / 2 + 0.5, side / 2 + 0.5);
    // Leaves room for the rim's pen, 2 pixels at full size.
    const double radius = side / 2.0 - std::max(1.0, 2 * scale);

    painter.setPen(QPen(QColor(96, 96, 96), std::max(1.0, 2 * scale)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);

    const auto at = [&centre](double degrees, double distance) {
        const double a = qDegreesToRadians(degrees);
        // Angles run clockwise from twelve; y is subtracted because screen y grows downward.
        return QPointF(centre.x() + std::sin(a) * distance, centre.y() - std::cos(a) * distance);
    };
    // Marks: a long one at every hour, a short one at every other minute.
    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        painter.setPen(QPen(Qt::black, std::max(1.0, (hour ? 3.0 : 1.0) * scale), Qt::SolidLine, Qt::FlatCap));
        // Marks 6 degrees apart; hour marks reach inward to 80% of the radius, the others to 90%,
        // all ending at 96%.
        painter.drawLine(at(minute * 6.0, radius * (hour ? 0.80 : 0.90)), at(minute * 6.0, radius * 0.96));
    }

    const QTime t = ShownTime();
    const double seconds = t.second();
    const double minutes = t.minute() + seconds / 60.0;
    // The 24-hour time folds onto a 12-hour face; 15:30 gives 3.5 hours, 105 degrees.
    const double hours = t.hour() % 12 + minutes / 60.0;
    const auto hand = [&](double degrees, double lengthPercent, double width, const QColor &colour) {
        painter.setPen(QPen(colour, std::max(1.0, width * scale), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, at(degrees, radius * lengthPercent / 100.0));
    };
    hand(hours * 30.0, 60, 4, Qt::black);
    hand(minutes * 6.0, 80, 3, Qt::black);
    if (showSecondHand_)
        hand(seconds * 6.0, 90, 1, Colors::ToQColor(SecondHandColor));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, std::max(1.5, 3 * scale), std::max(1.5, 3 * scale));
}
