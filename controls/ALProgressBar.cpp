/*
 * Draws a progress bar into an off-screen image and copies that image to the widget when painting.
 * Each setter stores its value and calls Paint, which renders at once and then asks for an update;
 * paintEvent renders again only when nothing was painted yet or the size changed. DrawBar first
 * draws the whole bar (a solid colour, or a tiled bitmap or gradient cached in barImage_), then
 * covers the unfilled remainder with the background colour. The border and the position text are
 * drawn over that. SetPosition renders without rebuilding barImage_, because only the remainder
 * moves.
 */
#include "controls/ALProgressBar.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The bar's integer arithmetic wraps around like the machine's; only the rectangles that
// come out of it are kept inside the image.
std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    // Subtracts through unsigned values, so an overflow wraps instead of being undefined:
    // INT32_MIN minus 1 gives INT32_MAX.
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t WrapAbs(std::int32_t a)
{
    // The negation also wraps, so INT32_MIN comes back as INT32_MIN and stays negative.
    return a < 0 ? std::int32_t(0u - std::uint32_t(a)) : a;
}

// Clamps to the int32 range and turns NaN into 0, because converting an out-of-range double to an
// integer is undefined.
std::int32_t Saturate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(value);
}

bool IsHorizontal(TProgressDirection d)
{
    return d == pdLeftToRight || d == pdRightToLeft;
}

// Seen from the bar's start, the colours always run 1, 2, 3; these directions start at the
// image's right or bottom edge, so their gradients are drawn backwards.
bool StartsAtFarEdge(TProgressDirection d)
{
    return d == pdRightToLeft || d == pdBottomToTop;
}

} // namespace

ColorIndexError::ColorIndexError(std::int32_t count)
    : message_("ColorIndex can't be less than 1 or greater than " + std::to_string(count))
{
}

TALProgressBar::TALProgressBar(QWidget *owner) : QWidget(owner)
{
    // Every pixel comes from the off-screen image, so nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(200, 20);
}

TALProgressBar::~TALProgressBar() = default;

// Returns step i of n on a straight line from a to b, channel by channel (shifts 0, 8 and 16): i
// of 1 gives a and i of n gives b. With channel 0 to 255, n 3 and i 2, this is 0 + lround(255 /
// 2.0) = 128, since lround rounds halves away from zero. An i outside 1..n throws ColorIndexError.
TColor TALProgressBar::ColorBetween(TColor a, TColor b, std::int32_t i, std::int32_t n)
{
    if (i < 1 || i > n)
        throw ColorIndexError(n);
    const TColor ra = Colors::ColorToRGB(a), rb = Colors::ColorToRGB(b);
    const auto channel = [i, n](int shift, TColor from, TColor to) {
        const int ca = int((from >> shift) & 0xFF), cb = int((to >> shift) & 0xFF);
        if (n == 1)
            return ca;
        // The product is taken in 64 bits, so a large i times a channel difference of up to 255
        // cannot overflow int.
        return ca + int(std::lround(double(std::int64_t(i - 1) * (cb - ca)) / double(n - 1)));
    };
    return Colors::RGBToColor(channel(0, ra, rb), channel(8, ra, rb), channel(16, ra, rb));
}

// These setters repaint while rebuild_ is true, so a cached gradient or tiling is drawn anew with
// the new value.
void TALProgressBar::SetBackgroundColor(TColor value) { backgroundColor_ = value; Paint(); }
void TALProgressBar::SetBarColor1(TColor value) { barColor1_ = value; Paint(); }
void TALProgressBar::SetBarColor2(TColor value) { barColor2_ = value; Paint(); }
void TALProgressBar::SetBarColor3(TColor value) { barColor3_ = value; Paint(); }
void TALProgressBar::SetBarColorStyle(TBarColorStyle value) { barColorStyle_ = value; Paint(); }
void TALProgressBar::SetBorderColor1(TColor value) { borderColor1_ = value; Paint(); }
void TALProgressBar::SetBorderColor2(TColor value) { borderColor2_ = value; Paint(); }
void TALProgressBar::SetDirection(TProgressDirection value) { direction_ = value; Paint(); }
void TALProgressBar::SetMax(std::int32_t value) { max_ = value; Paint(); }
void TALProgressBar::SetMin(std::int32_t value) { min_ = value; Paint(); }
void TALProgressBar::SetPercentage(bool value) { percentage_ = value; Paint(); }
void TALProgressBar::SetPosTextPrefix(const QString &value) { posTextPrefix_ = value; Paint(); }
void TALProgressBar::SetPosTextSuffix(const QString &value) { posTextSuffix_ = value; Paint(); }
void TALProgressBar::SetShowBorder(bool value) { showBorder_ = value; Paint(); }
void TALProgressBar::SetShowPosText(bool value) { showPosText_ = value; Paint(); }
void TALProgressBar::SetFont(const CanvasFont &value) { font_ = value; Paint(); }

void TALProgressBar::SetBarBitmap(const QImage &picture)
{
    // A null picture clears the bitmap, and the bar falls back to its colour style.
    barBitmap_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    Paint();
}

void TALProgressBar::SetPosition(std::int32_t value)
{
    // Values that are unchanged or outside min_..max_ are dropped, not clamped.
    if (value == position_ || value > max_ || value < min_)
        return;
    position_ = value;
    // Only the remainder moves; the gradient kept from the last paint still fits.
    rebuild_ = false;
    Paint();
    rebuild_ = true;
}

void TALProgressBar::Paint()
{
    Render();
    update();
}

void TALProgressBar::Render()
{
    const int W = std::max(0, width()), H = std::max(0, height());
    if (W == 0 || H == 0) {
        offscreen_ = QImage();
    } else {
        if (offscreen_.size() != QSize(W, H))
            offscreen_ = offscreen_.isNull() ? QImage(W, H, QImage::Format_RGB32) : offscreen_.copy(0, 0, W, H);
        QPainter painter(&offscreen_);
        Canvas canvas(painter);
        canvas.Font = font_;
        DrawBar(canvas, rebuild_);
        if (showBorder_)
            DrawBarBorder(canvas);
        if (showPosText_)
            DrawPosText(canvas);
    }
    painted_ = true;
}

void TALProgressBar::paintEvent(QPaintEvent *)
{
    // Setters paint the off-screen image at once; a paint the window system asks for only
    // draws it anew when the control changed size since.
    if (!painted_ || offscreen_.size() != size())
        Render();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), offscreen_);
}

void TALProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Makes the next paintEvent render at the new size.
    painted_ = false;
}

void TALProgressBar::DrawBar(Canvas &canvas, bool rebuild)
{
    const int W = offscreen_.width(), H = offscreen_.height();
    // A bar image of another size than the control (a resize not yet painted) is rebuilt
    // even for a change of position, so no stale or missing part of it is shown.
    const bool stale = barImage_.size() != offscreen_.size();
    if (!barBitmap_.isNull()) {
        if (rebuild || stale) {
            barImage_ = QImage(W, H, QImage::Format_RGB32);
            barImage_.fill(Colors::ToQColor(backgroundColor_));
            // The tiles go over a background fill, so the background shows through any transparent
            // parts of the bitmap.
            TileBarBitmap();
        }
        canvas.Draw(0, 0, barImage_);
    } else if (barColorStyle_ == cs1Color) {
        canvas.Brush.style = BrushStyle::Solid;
        canvas.Brush.color = barColor1_;
        canvas.FillRect(0, 0, W, H);
    } else {
        if (rebuild || stale) {
            barImage_ = QImage(W, H, QImage::Format_RGB32);
            RebuildBarImage();
        }
        canvas.Draw(0, 0, barImage_);
    }

    const bool horizontal = IsHorizontal(direction_);
    // L is the bar's length along its direction, less one pixel at each end when a border is
    // shown.
    std::int32_t L = horizontal ? W : H;
    if (showBorder_)
        L = WrapSub(L, 2);
    const int x0 = showBorder_ ? 1 : 0, y0 = x0;
    const int x1 = showBorder_ ? W - 1 : W, y1 = showBorder_ ? H - 1 : H;

    std::int32_t F = 0;
    // F is the filled length, (position - min) / |max - min| of L. With min 0, max 100, position
    // 50 and a 200-wide bordered bar: L 198, F 99, R 99. A position at or below min, or equal min
    // and max, gives F 0 and covers the whole bar.
    if (!(position_ <= min_ || max_ == min_)) {
        const double share = double(WrapSub(position_, min_)) / double(WrapAbs(WrapSub(max_, min_)));
        F = Saturate(std::nearbyint(share * L)); // the default rounding mode: halves to even
    }
    const std::int32_t R = WrapSub(L, F);
    // A full bar has no remainder to cover.
    if (R <= 0)
        return;

    std::int64_t left = x0, top = y0, right = x1, bottom = y1;
    switch (direction_) {
    // The remainder lies at the end opposite the start: left to right with x1 199 and R 99 puts
    // left at 100.
    case pdLeftToRight: left = std::int64_t(x1) - R; break;
    case pdRightToLeft: right = std::int64_t(x0) + R; break;
    case pdTopToBottom: top = std::int64_t(y1) - R; break;
    case pdBottomToTop: bottom = std::int64_t(y0) + R; break;
    }
    // A remainder longer than the bar (wrapped arithmetic) still stays inside the border.
    left = std::max<std::int64_t>(left, x0);
    top = std::max<std::int64_t>(top, y0);
    right = std::min<std::int64_t>(right, x1);
    bottom = std::min<std::int64_t>(bottom, y1);
    canvas.Brush.style = BrushStyle::Solid;
    canvas.Brush.color = backgroundColor_;
    canvas.FillRect(int(left), int(top), int(right), int(bottom));
}

void TALProgressBar::RebuildBarImage()
{
    const int w = barImage_.width(), h = barImage_.height();
    const bool horizontal = IsHorizontal(direction_);
    const int length = horizontal ? w : h;
    QPainter painter(&barImage_);
    Canvas canvas(painter);
    canvas.Pen.width = 1;
    canvas.Pen.style = PenStyle::Solid;

    // Draws steps one-pixel lines from offset, across the bar, graded from "from" to "to"; zero
    // steps draws nothing.
    const auto run = [&](int offset, int steps, TColor from, TColor to) {
        for (int i = 1; i <= steps; ++i) {
            canvas.Pen.color = ColorBetween(from, to, i, steps);
            const int at = offset + i - 1;
            if (horizontal)
                canvas.Line(at, 0, at, h);
            else
                canvas.Line(0, at, w, at);
        }
    };

    const bool backwards = StartsAtFarEdge(direction_);
    if (barColorStyle_ == cs2Colors) {
        if (backwards)
            run(0, length, barColor2_, barColor1_);
        else
            run(0, length, barColor1_, barColor2_);
        return;
    }
    // For three colours the first half (k = length / 2) runs 1 to 2 and the rest runs 2 to 3. A
    // length of 201 gives 100 and 101 lines.
    const int k = length / 2;
    if (backwards) {
        run(0, k, barColor3_, barColor2_);
        run(k, length - k, barColor2_, barColor1_);
    } else {
        run(0, k, barColor1_, barColor2_);
        run(k, length - k, barColor2_, barColor3_);
    }
}

void TALProgressBar::TileBarBitmap()
{
    const int bw = barBitmap_.width(), bh = barBitmap_.height();
    // One tile more than fits covers the partial edge: a width of 200 with 64-pixel tiles gives 4
    // columns, reaching 256.
    const int columns = width() / bw + 1, rows = height() / bh + 1;
    QPainter painter(&barImage_);
    Canvas canvas(painter);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            canvas.Draw(column * bw, row * bh, barBitmap_);
}

void TALProgressBar::DrawBarBorder(Canvas &canvas)
{
    const int W = offscreen_.width(), H = offscreen_.height();
    canvas.Pen.width = 1;
    canvas.Pen.style = PenStyle::Solid;
    // The top and left edges take the first border colour, and the bottom and right edges take the
    // second.
    canvas.Pen.color = borderColor1_;
    canvas.MoveTo(W - 1, 0);
    canvas.LineTo(0, 0);
    canvas.LineTo(0, H);
    canvas.Pen.color = borderColor2_;
    canvas.MoveTo(1, H - 1);
    canvas.LineTo(W - 1, H - 1);
    canvas.LineTo(W - 1, 0);
}

QString TALProgressBar::PosText() const
{
    std::int64_t number = position_;
    if (percentage_) {
        // A share of Max; with Max 0 there is no share to show, and 0 is shown.
        number = max_ == 0 ? 0 : std::int64_t(std::nearbyint(double(position_) / double(max_) * 100.0));
    }
    return posTextPrefix_ + QString::number(number) + posTextSuffix_;
}

void TALProgressBar::DrawPosText(Canvas &canvas)
{
    const int W = offscreen_.width(), H = offscreen_.height();
    const QString text = PosText();
    // The text is centred in the image using the canvas font's measured width and height.
    const int x = W / 2 - canvas.TextWidth(text) / 2;
    const int y = H / 2 - canvas.TextHeight(text) / 2;
    canvas.Brush.style = BrushStyle::Clear; // the bar shows around the letters
    canvas.TextOut(x, y, text);
}
