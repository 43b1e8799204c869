/*
 * Implements the Canvas drawing calls on the caller's QPainter, turning the Font, Brush and Pen
 * fields into Qt objects afresh on each call, so a change to those fields takes effect on the next
 * drawing. Rectangles, frames, text backgrounds and axis-aligned or thin solid lines are painted
 * as filled pixel rectangles rather than stroked paths, which keeps every pixel on whole
 * coordinates; dashed, dotted and slanted wide strokes, arcs, ellipses and rounded boxes go
 * through QPainter's stroking. Several methods set the painter's pen and brush and leave them set,
 * while TextRect saves and restores the painter state. MoveTo, LineTo and TextOut move the pen
 * position.
 */
#include "platform/Canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtMath>

#include <cmath>
#include <cstdlib>

int CanvasFont::PixelSize() const
{
    // A non-zero height wins and its sign is ignored, so -13 and 13 both give 13 pixels.
    if (height != 0)
        return std::abs(height);
    // Points convert at 96 pixels per inch with at least one pixel: 9 points give 12 pixels, 10
    // give 13 (13.33 rounded), and 0 falls back to 9.
    const int points = size == 0 ? 9 : std::abs(size);
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

QFont CanvasFont::ToQFont() const
{
    QFont f(name);
    f.setPixelSize(PixelSize());
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setStrikeOut(style.strikeOut);
    // Asks Qt not to antialias the glyphs, whatever text hint the painter carries.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool CanvasFont::IsMonospace() const
{
    // QFontInfo describes the font Qt actually matched, so the answer follows the installed font
    // that stands in for name.
    return QFontInfo(ToQFont()).fixedPitch();
}

Canvas::Canvas(QPainter &painter) : painter_(painter)
{
    // Shape antialiasing is off so edges fall on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPen Canvas::MakePen() const
{
    // Flat caps and miter joins keep a stroke from reaching past its end points and corners; the
    // width is at least 1.
    if (Pen.style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen pen(Colors::ToQColor(Pen.color));
    pen.setWidth(std::max(1, Pen.width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (Pen.style) {
    case PenStyle::Dash: pen.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: pen.setStyle(Qt::DotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

QBrush Canvas::MakeBrush() const
{
    // Solid has no pattern, so it falls through to the plain brush below.
    const QColor c = Colors::ToQColor(Brush.color);
    switch (Brush.style) {
    case BrushStyle::Clear: return QBrush(Qt::NoBrush);
    case BrushStyle::DiagCross: return QBrush(c, Qt::DiagCrossPattern);
    case BrushStyle::BDiagonal: return QBrush(c, Qt::BDiagPattern);
    case BrushStyle::FDiagonal: return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case BrushStyle::Horizontal: return QBrush(c, Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(c, Qt::VerPattern);
    case BrushStyle::Solid: break;
    }
    return QBrush(c);
}

void Canvas::ApplyPen() { painter_.setPen(MakePen()); }
void Canvas::ApplyBrush() { painter_.setBrush(MakeBrush()); }

void Canvas::FillRect(const QRect &r)
{
    // QRect's right() is left plus width minus one, so the exclusive edge is built from width:
    // QRect(10, 10, 5, 5) becomes 10, 10, 15, 15.
    FillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    // Empty or inverted boxes and a clear brush paint nothing.
    if (right <= left || bottom <= top || Brush.style == BrushStyle::Clear)
        return;
    painter_.fillRect(QRect(left, top, right - left, bottom - top), MakeBrush());
}

void Canvas::Rectangle(const QRect &r)
{
    Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    // Reversed corners are swapped so they describe the same box.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // The pen is drawn inside the box, as the desktop's Rectangle does; the interior is
    // filled with the brush.
    const int w = Pen.style == PenStyle::Clear ? 0 : std::max(1, Pen.width);
    if (Brush.style != BrushStyle::Clear)
        painter_.fillRect(QRect(left, top, right - left, bottom - top), MakeBrush());
    if (w == 0 || right - left <= 0 || bottom - top <= 0)
        return;
    const QColor pc = Colors::ToQColor(Pen.color);
    // Four bands of the pen's width along the inside of the box.
    const int bw = std::min(w, right - left), bh = std::min(w, bottom - top);
    if (Pen.style == PenStyle::Solid) {
        painter_.fillRect(QRect(left, top, right - left, bh), pc);
        painter_.fillRect(QRect(left, bottom - bh, right - left, bh), pc);
        painter_.fillRect(QRect(left, top, bw, bottom - top), pc);
        painter_.fillRect(QRect(right - bw, top, bw, bottom - top), pc);
    } else {
        // Dashed and dotted outlines are stroked by QPainter with no brush, so the fill painted
        // above stays; shrinking the box by one keeps a one-pixel outline inside the exclusive
        // right and bottom edges.
        painter_.setPen(MakePen());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
}

void Canvas::FrameRect(const QRect &r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Uses the brush colour whatever the brush style, even Clear; right() and bottom() are the
    // last pixel column and row inside the box.
    const QColor c = Colors::ToQColor(Brush.color);
    painter_.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    painter_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    painter_.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    painter_.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // Pen and brush are applied before the size check, so even an empty box leaves them set on the
    // painter.
    ApplyPen();
    ApplyBrush();
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0)
        return;
    // Qt takes corner radii, so the ellipse sizes are halved; width and height lose one pixel to
    // stay inside the exclusive edges.
    painter_.drawRoundedRect(QRect(left, top, w - 1, h - 1), ellipseWidth / 2.0, ellipseHeight / 2.0);
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    ApplyPen();
    ApplyBrush();
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    // Drawing from the pen position and then moving it lets LineTo calls chain, each shared point
    // drawn once because every segment leaves out its end point.
    StrokeLine(penPos_.x(), penPos_.y(), x, y);
    penPos_ = QPoint(x, y);
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::StrokeLine(int x1, int y1, int x2, int y2)
{
    // A zero-length line draws nothing, since its only pixel would be the end point.
    if (Pen.style == PenStyle::Clear || (x1 == x2 && y1 == y2))
        return;
    const QColor c = Colors::ToQColor(Pen.color);
    const int w = std::max(1, Pen.width);
    if (w == 1 && Pen.style == PenStyle::Solid) {
        // Bresenham, leaving out the end point.
        const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy, x = x1, y = y1;
        painter_.setPen(QPen(c, 1));
        // For x1 = 2, x2 = 7 the run covers x 2..6; for x1 = 7, x2 = 2 it starts at 3 and covers
        // 3..7, leaving out the end point 2 either way.
        if (y1 == y2) {
            painter_.fillRect(QRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1), c);
            return;
        }
        if (x1 == x2) {
            painter_.fillRect(QRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1)), c);
            return;
        }
        // The loop stops before plotting (x2, y2); err steps x, y or both toward the end point.
        while (!(x == x2 && y == y2)) {
            painter_.drawPoint(x, y);
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
        return;
    }
    // A wide pen is centred on the line and, like the thin one, stops at the end point.
    if (y1 == y2 || x1 == x2) {
        // For width 3 lo is 1 and the band covers the line's row and one on each side; for width 4
        // the extra pixel falls below or to the right.
        const int lo = (w - 1) / 2; // pixels of the pen above/left of the line
        if (y1 == y2)
            painter_.fillRect(QRect(std::min(x1, x2 + 1), y1 - lo, std::abs(x2 - x1), w), c);
        else
            painter_.fillRect(QRect(x1 - lo, std::min(y1, y2 + 1), w, std::abs(y2 - y1)), c);
        return;
    }
    ApplyPen();
    // Offsetting by half a pixel puts the stroke through pixel centres.
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    if (Pen.style == PenStyle::Clear || right <= left || bottom <= top)
        return;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // Angles in Qt's sense: counter-clockwise from three o'clock with y pointing down.
    const double a0 = qRadiansToDegrees(std::atan2(-(startY - cy), startX - cx));
    const double a1 = qRadiansToDegrees(std::atan2(-(endY - cy), endX - cx));
    double span = a1 - a0;
    // The span ends up in (0, 360]: a start at 90 degrees and an end at 0 give 270, and equal rays
    // give a full ellipse.
    while (span <= 0)
        span += 360.0;
    QPen pen = MakePen();
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // Qt takes angles in sixteenths of a degree.
    painter_.drawArc(QRectF(left, top, right - left - 1, bottom - top - 1), int(std::lround(a0 * 16)),
                     int(std::lround(span * 16)));
}

void Canvas::Frame3D(QRect &r, int width, BevelCut cut)
{
    // Raised puts the highlight on the top and left and the shadow on the bottom and right;
    // Lowered swaps them.
    const QColor light = Colors::ToQColor(cut == BevelCut::Raised ? clBtnHighlight : clBtnShadow);
    const QColor dark = Colors::ToQColor(cut == BevelCut::Raised ? clBtnShadow : clBtnHighlight);
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        // The light bands stop one pixel short so the dark bands own the bottom-left and top-right
        // corners; each pass then shrinks the box by one and the loop ends early once it is down
        // to one pixel.
        painter_.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
        painter_.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
        painter_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
        painter_.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
        r.adjust(1, 1, -1, -1);
    }
}

void Canvas::Frame(QRect &r, int width, TColor color)
{
    const QColor c = Colors::ToQColor(color);
    // Each pass outlines the box one pixel in and shrinks it; a width of 0 or less leaves r
    // unchanged.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        painter_.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        painter_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        painter_.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        painter_.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
        r.adjust(1, 1, -1, -1);
    }
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    // Empty text draws nothing and leaves the pen position where it was.
    if (text.isEmpty())
        return;
    const QFont f = Font.ToQFont();
    const QFontMetrics fm(f);
    // Only a solid brush paints a background, as wide as the text's advance and as tall as the
    // font.
    if (Brush.style == BrushStyle::Solid)
        painter_.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), Colors::ToQColor(Brush.color));
    painter_.setFont(f);
    painter_.setPen(Colors::ToQColor(Font.color));
    // y is the top of the text, so the baseline sits at y plus the ascent.
    painter_.drawText(QPoint(x, y + fm.ascent()), text);
    // The pen position moves to the end of the text on the same top line.
    penPos_ = QPoint(x + fm.horizontalAdvance(text), y);
}

void Canvas::TextRect(const QRect &r, int x, int y, const QString &text)
{
    const QFont f = Font.ToQFont();
    const QFontMetrics fm(f);
    // Saving and restoring keeps the clip, font and pen set here from reaching later drawing.
    painter_.save();
    if (TextStyle.clipping)
        painter_.setClipRect(r, Qt::IntersectClip);
    if (TextStyle.opaque && Brush.style != BrushStyle::Clear)
        painter_.fillRect(r, MakeBrush());
    const int w = fm.horizontalAdvance(text), h = fm.height();
    int px = x, py = y;
    // x counts only for left alignment and y only for Top layout: in a box 100 wide a text 40 wide
    // centred starts 30 pixels in.
    if (TextStyle.alignment == TextAlign::Center)
        px = r.left() + (r.width() - w) / 2;
    else if (TextStyle.alignment == TextAlign::Right)
        px = r.left() + r.width() - w;
    if (TextStyle.layout == TextLayout::Center)
        py = r.top() + (r.height() - h) / 2;
    else if (TextStyle.layout == TextLayout::Bottom)
        py = r.top() + r.height() - h;
    painter_.setFont(f);
    painter_.setPen(Colors::ToQColor(Font.color));
    painter_.drawText(QPoint(px, py + fm.ascent()), text);
    painter_.restore();
}

int Canvas::TextWidth(const QString &text) const
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString &text) const
{
    Q_UNUSED(text);
    // The height comes from the font alone; the text does not change it.
    return QFontMetrics(Font.ToQFont()).height();
}

void Canvas::Draw(int x, int y, const QImage &image)
{
    painter_.drawImage(QPoint(x, y), image);
}

void Canvas::StretchDraw(const QRect &r, const QImage &image)
{
    painter_.drawImage(r, image);
}

void Canvas::CopyRect(const QRect &destination, const QImage &source, const QRect &sourceRect)
{
    painter_.drawImage(destination, source, sourceRect);
}

void Canvas::SetPixel(int x, int y, TColor color)
{
    // A one-pixel fill sets the pixel without touching the painter's pen.
    painter_.fillRect(QRect(x, y, 1, 1), Colors::ToQColor(color));
}
