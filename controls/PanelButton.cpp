/*
 * Paints and drives the panel-styled push button. A paint event wraps the painter in a Canvas and
 * runs Paint. Paint works out the face colour and draws either the rounded face with its
 * two-colour bevel or the square bevels. It then lays the caption out in at most two parts, places
 * the optional glyph and draws the caption through DrawSuitText. Sizes pass through Scaled, so the
 * screen resolution stretches them. A press lowers the outer bevel and a release raises it; a
 * left-button release inside the button runs OnClick, then emits clicked() if the button still
 * exists.
 */
#include "controls/PanelButton.h"

#include "controls/CheckedMath.h"
#include "controls/MyUtils.h"
#include "controls/SuitText.h"
#include "controls/WrapCaption.h"
#include "controls/varnel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

using Checked::Add;
using Checked::Div;
using Checked::Mul;
using Checked::Sub;

namespace {

// The break that MeasureCaption and LayOutCaption split on; it is two characters long, which is
// why LayOutCaption takes line2 from p + 2.
const QString LineBreak = QStringLiteral("\r\n");

// A rectangle given by its edges, the right and bottom ones exclusive.
QRect Edges(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Width and height are the edge differences: edges (2, 3, 10, 8) give an 8×5 rectangle at (2,
    // 3).
    return QRect(left, top, Sub(right, left), Sub(bottom, top));
}

} // namespace

TPanelButton::TPanelButton(QWidget *owner) : QWidget(owner)
{
    // Start size 154×26 and a bold 10-point black Tahoma caption; ApplyProgramLook replaces this
    // font when a window calls it.
    resize(154, 26);
    font_.name = QStringLiteral("Tahoma");
    font_.size = 10;
    font_.color = clBlack;
    font_.style.bold = true;
    // The disabled face starts equal to the normal face colour, so a disabled button keeps its
    // colour until SetDisableColor is called; only its caption turns to the shadow colour in
    // DrawCaption.
    disableColor_ = color_;
    // The button is worked with the mouse only, like the panel it is drawn on.
    setFocusPolicy(Qt::NoFocus);
}

TPanelButton::~TPanelButton() = default;

std::int32_t TPanelButton::Scaled(std::int32_t n)
{
    // With ButtonScalePercent 0 this is n × resolution / 96 in integer division: at resolution
    // 144, Scaled(2) = 2 × 144 × 100 / 9600 = 3, and at 96 n comes back unchanged.
    return MyUtils::ScalePercent(n, ButtonScalePercent, varnel::ScreenResolution);
}

void TPanelButton::SetBevelDownColor(TColor value)
{
    if (value == bevelDownColor_)
        return;
    bevelDownColor_ = value;
    update();
}

void TPanelButton::SetDisableColor(TColor value)
{
    if (value == disableColor_)
        return;
    disableColor_ = value;
    update();
}

void TPanelButton::SetLayout(TButtonLayout value)
{
    if (value == layout_)
        return;
    layout_ = value;
    update();
}

void TPanelButton::SetMargin(std::int32_t value)
{
    if (value == margin_)
        return;
    margin_ = value;
    update();
}

void TPanelButton::SetRounding(std::int32_t value)
{
    if (value == rounding_)
        return;
    // Corner ellipses are twice the radius, so more than half the height would let the
    // corners of the top and bottom edges cross. The limit uses the height of this moment;
    // a later resize leaves the stored radius alone. A radius of the full height or more is
    // limited the same way.
    rounding_ = std::min(value, height() / 2);
    update();
}

void TPanelButton::SetGlyph(const QImage &picture)
{
    // A null picture clears the glyph, and Paint then centres the caption alone; otherwise the
    // 32-bit ARGB copy lets the loop below rewrite pixels in place.
    glyph_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    if (!glyph_.isNull()) {
        // The top-left pixel names the glyph's background, which lets the face show through.
        const QRgb key = glyph_.pixel(0, 0);
        for (int y = 0; y < glyph_.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(glyph_.scanLine(y));
            for (int x = 0; x < glyph_.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    update();
}

void TPanelButton::SetModalResult(TModalResult value)
{
    if (value == modalResult_)
        return;
    // No repaint, since the value is never drawn.
    modalResult_ = value;
}

void TPanelButton::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    update();
}

void TPanelButton::SetCaption(const QString &value)
{
    if (value == caption_)
        return;
    caption_ = value;
    update();
}

void TPanelButton::SetFont(const CanvasFont &value)
{
    // Unlike the other setters this has no unchanged-value check, so every call repaints.
    font_ = value;
    update();
}

void TPanelButton::SetBevelOuter(TPanelBevel value)
{
    if (value == bevelOuter_)
        return;
    bevelOuter_ = value;
    update();
}

void TPanelButton::SetBevelInner(TPanelBevel value)
{
    if (value == bevelInner_)
        return;
    bevelInner_ = value;
    update();
}

void TPanelButton::SetBevelWidth(std::int32_t value)
{
    if (value == bevelWidth_)
        return;
    bevelWidth_ = value;
    update();
}

void TPanelButton::SetBevelColor(TColor value)
{
    if (value == bevelColor_)
        return;
    bevelColor_ = value;
    update();
}

void TPanelButton::SetBorderWidth(std::int32_t value)
{
    if (value == borderWidth_)
        return;
    borderWidth_ = value;
    update();
}

void TPanelButton::SetBorderStyle(TBorderStyle value)
{
    if (value == borderStyle_)
        return;
    borderStyle_ = value;
    update();
}

TColor TPanelButton::ParentColor() const
{
    const QWidget *parent = parentWidget();
    if (parent == nullptr)
        return clBtnFace;
    // Without a parent the corners take the button-face colour; otherwise they take the parent's
    // background-role colour.
    return Colors::FromQColor(parent->palette().color(parent->backgroundRole()));
}

void TPanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Canvas canvas(painter);
    Paint(canvas);
}

void TPanelButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    // Any mouse button pushes the face down while it is held.
    SetBevelOuter(bvLowered);
}

void TPanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A click needs three things: the released button is the left one, a left press was recorded
    // on this widget, and the release point lies inside the button. Pressing here and releasing
    // outside, or releasing a left button pressed elsewhere, does nothing.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    // The face comes up before the click runs: a click that opens a modal window or closes
    // this one must not leave the button drawn pressed, nor touch it afterwards.
    SetBevelOuter(bvRaised);
    if (click) {
        // If OnClick deletes the button, this pointer becomes null and clicked() is not emitted.
        const QPointer<TPanelButton> alive(this);
        if (OnClick) {
            const auto handler = OnClick; // the handler may replace or destroy itself
            handler();
        }
        if (alive)
            emit clicked();
    }
}

void TPanelButton::Paint(Canvas &canvas)
{
    const std::int32_t W = width(), H = height();
    canvas.Font = font_;

    // Inset on the left and top by the bevel plus Scaled(1) + Scaled(2), and on the right and
    // bottom by the bevel alone: with bevel 2 at resolution 96, a 154×26 button gives a 147×19 box
    // at (5, 5). DrawSuitText measures the caption's x from this box's left edge.
    QRect captionBox = Edges(Add(bevelWidth_, Add(Scaled(1), Scaled(2))), Add(bevelWidth_, Add(Scaled(1), Scaled(2))),
                             Sub(W, bevelWidth_), Sub(H, bevelWidth_));
    // Set before any drawing, because RoundedCorners, BevelStep and DrawCaption read faceColor_
    // instead of choosing the colour themselves.
    faceColor_ = isEnabled() ? color_ : disableColor_;
    // Only the square face narrows captionBox by the border width; a rounded button keeps the box
    // as computed above.
    if (rounding_ >= 1)
        RoundedCorners(canvas);
    else
        SquareFace(canvas, captionBox);

    std::int32_t gw = 0, gh = 0;
    if (!glyph_.isNull()) {
        gw = Scaled(glyph_.width());
        gh = Scaled(glyph_.height());
    }
    const CaptionLines lines = LayOutCaption(canvas, Add(Mul(2, margin_), gw));

    std::int32_t x;
    if (!glyph_.isNull()) {
        x = PlaceGlyph(canvas, gw, gh, lines.tw);
    } else {
        // With no glyph the caption is centred between the margins and moved Scaled(2) left, a
        // shift the pressed state undoes. W 154, margin 0 and caption width 60 at resolution 96
        // give (154 − 60) / 2 − 2 = 45, or 47 pressed.
        x = Sub(Div(Sub(Sub(W, Mul(2, margin_)), lines.tw), 2), Scaled(2));
        if (bevelOuter_ == bvLowered)
            x = Add(x, Scaled(2));
    }
    // An empty caption leaves wrapped empty, so no text is drawn, though a glyph is still placed.
    if (!lines.wrapped.isEmpty())
        DrawCaption(canvas, captionBox, lines, x);

    // Runs last, so a window's handler draws on top of the finished face.
    if (OnPaint)
        OnPaint(*this);
}

void TPanelButton::RoundedCorners(Canvas &canvas)
{
    // Reads faceColor_, which Paint sets; called from outside Paint, it draws with the face colour
    // of the last paint.
    const std::int32_t W = width(), H = height(), r = rounding_;

    // The corners outside the rounded face show whatever the button sits on.
    canvas.Brush.style = BrushStyle::Solid;
    canvas.Brush.color = ParentColor();
    canvas.FillRect(0, 0, W, H);

    canvas.Pen.style = PenStyle::Solid;
    canvas.Pen.color = cl3DLight;
    canvas.Pen.width = borderStyle_ == bsSingle ? 1 : 0;
    canvas.Brush.color = faceColor_;
    // While pressed, the face is drawn Scaled(2) lower, leaving a strip of parent colour above it.
    const std::int32_t sink = bevelOuter_ == bvLowered ? Scaled(2) : 0;
    canvas.RoundRect(0, sink, W, H, Scaled(Mul(2, r)), Scaled(Mul(2, r)));

    // Raised puts white on the top and left edges and shadow on the bottom and right. Every other
    // outer bevel, bvNone and bvSpace included, gets the swapped colours.
    const bool raised = bevelOuter_ == bvRaised;
    const TColor light = raised ? clWhite : clBtnShadow;
    const TColor dark = raised ? clBtnShadow : clWhite;
    const std::int32_t lineWidth = Scaled(Add(bevelWidth_, 1)), arcWidth = Scaled(bevelWidth_);
    const std::int32_t r2 = Mul(2, r);

    canvas.Pen.color = light;
    canvas.Pen.width = lineWidth;
    // Each straight edge stops r short of the corners, where the quarter arcs of the 2r-wide
    // corner ellipses meet it.
    canvas.Line(0, Sub(H, r), 0, r);
    canvas.Line(r, 0, Sub(W, r), 0);
    canvas.Pen.width = arcWidth;
    canvas.Arc(0, 0, r2, r2, r, 0, 0, r);
    canvas.Arc(Sub(W, r2), 0, W, r2, W, r, Sub(W, r), 0);

    canvas.Pen.color = dark;
    canvas.Pen.width = lineWidth;
    canvas.Line(W, r, W, Sub(H, r));
    canvas.Line(Sub(W, r), H, r, H);
    canvas.Pen.width = arcWidth;
    canvas.Arc(Sub(W, r2), Sub(H, r2), W, H, Sub(W, r), H, W, Sub(H, r));
    canvas.Arc(0, Sub(H, r2), r2, H, 0, Sub(H, r), r, H);
}

void TPanelButton::SquareFace(Canvas &canvas, QRect &box)
{
    // box is passed by reference, so the border shrink between the two steps reaches the box Paint
    // draws the caption in.
    BevelStep(canvas, box, bevelOuter_);
    box.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    BevelStep(canvas, box, bevelInner_);
}

void TPanelButton::BevelStep(Canvas &canvas, QRect &box, TPanelBevel bevel)
{
    // bvNone draws nothing at all, not even the face fill; bvSpace is framed like bvRaised.
    if (bevel == bvNone)
        return;
    canvas.Brush.style = BrushStyle::Solid;
    canvas.Brush.color = faceColor_;
    canvas.FillRect(box);
    // clDefault gives the two-colour 3D frame; any other bevel colour gives a flat frame in that
    // colour.
    if (bevelColor_ == clDefault)
        canvas.Frame3D(box, bevelWidth_, bevel == bvLowered ? BevelCut::Lowered : BevelCut::Raised);
    else
        canvas.Frame(box, bevelWidth_, bevelColor_);
}

std::int32_t TPanelButton::MeasureCaption(const Canvas &canvas, const QString &text)
{
    // A line break inside a text has no width of its own: the widest line counts.
    std::int32_t widest = 0;
    for (QString line : text.split(LineBreak)) {
        // A no-trump token after the start is drawn wider than its letters measure.
        if (line.indexOf(QStringLiteral("!N")) > 0)
            line += QLatin1Char('.');
        widest = std::max(widest, std::int32_t(canvas.TextWidth(line)));
    }
    return widest;
}

TPanelButton::CaptionLines TPanelButton::LayOutCaption(const Canvas &canvas, std::int32_t glyphSpace) const
{
    CaptionLines lines;
    // An empty caption returns all widths as zero.
    if (caption_.isEmpty())
        return lines;
    // The wrapping width is the button width less the glyph space, both bevels and 2 pixels.
    lines.wrapped = WrapCaption(canvas, caption_, Sub(Sub(Sub(width(), glyphSpace), Mul(2, bevelWidth_)), 2));
    const qsizetype p = lines.wrapped.indexOf(LineBreak);
    // p == size − 2 means the only break ends the text, as in "Pass\r\n", so the caption counts as
    // one line. line1 then holds the caption as set, while its width comes from the wrapped text.
    if (p < 0 || p == lines.wrapped.size() - 2) {
        lines.line1 = caption_;
        lines.w1 = MeasureCaption(canvas, lines.wrapped);
        lines.tw = lines.w1;
    } else {
        // Split at the first break; any later breaks stay in line2, and MeasureCaption takes its
        // widest part.
        lines.line1 = lines.wrapped.left(p);
        lines.line2 = lines.wrapped.mid(p + 2);
        lines.w1 = MeasureCaption(canvas, lines.line1);
        lines.w2 = MeasureCaption(canvas, lines.line2);
        lines.tw = std::max(lines.w1, lines.w2);
    }
    return lines;
}

std::int32_t TPanelButton::PlaceGlyph(Canvas &canvas, std::int32_t gw, std::int32_t gh, std::int32_t tw)
{
    const std::int32_t W = width(), H = height();
    // Glyph and caption are centred together, then shifted by the margin: W 154, gw 16 and tw 60
    // give (154 − 16 − 60) / 2 = 39. A glyph taller than the button is held at the top instead of
    // getting a negative y.
    std::int32_t x = Add(Div(Sub(Sub(W, gw), tw), 2), margin_);
    std::int32_t y = Add(std::max(Div(Sub(H, gh), 2), 0), margin_);
    if (bevelOuter_ == bvLowered) {
        x = Add(x, Scaled(2));
        y = Add(y, Scaled(2));
    }
    // The glyph keeps its size in inches on a screen of any resolution.
    const std::int32_t dpi = std::max(1, logicalDpiX());
    const auto drawn = [dpi](std::int32_t pixels) {
        // A 16-pixel glyph at resolution 120 on a 96-dpi screen is drawn 16 × 120 × 100 / 9600 =
        // 20 pixels wide. dpi is at least 1, so the divisor is never zero.
        return Div(Mul(Mul(pixels, varnel::ScreenResolution), Add(100, ButtonScalePercent)), Mul(dpi, 100));
    };
    const std::int32_t sw = drawn(glyph_.width()), sh = drawn(glyph_.height());
    // blGlyphRight puts the glyph Scaled(2) after the caption; every other layout, top and bottom
    // included, puts it at x.
    const std::int32_t left = layout_ == blGlyphRight ? Add(Add(x, tw), Scaled(2)) : x;
    // The target spans sw + Scaled(1) by sh + Scaled(1), and StretchDraw fits the glyph to it.
    canvas.StretchDraw(Edges(left, y, Add(Add(left, sw), Scaled(1)), Add(Add(y, sh), Scaled(1))), glyph_);
    // Returns where the caption starts: right after the glyph for a left glyph, or Scaled(8) left
    // of the shared start for a right glyph.
    return layout_ == blGlyphRight ? Sub(x, Scaled(8)) : Add(x, sw);
}

void TPanelButton::DrawCaption(Canvas &canvas, const QRect &captionBox, const CaptionLines &lines, std::int32_t x)
{
    const bool enabled = isEnabled();
    canvas.Brush.style = BrushStyle::Solid;
    canvas.Brush.color = faceColor_;
    canvas.Font.color = enabled ? font_.color : clBtnShadow;

    const std::int32_t h1 = lines.line1.isEmpty() ? 0 : canvas.TextHeight(lines.line1);
    const std::int32_t h2 = lines.line2.isEmpty() ? 0 : canvas.TextHeight(lines.line2);
    // Centres both lines inside the margins and bevels, then moves them up 3: H 26, one 16-pixel
    // line, margin 0 and bevel 2 give (26 − 16 − 0 − 4) / 2 − 3 = 0.
    std::int32_t y = Sub(Div(Sub(Sub(Sub(height(), Add(h1, h2)), Mul(2, margin_)), Mul(2, bevelWidth_)), 2), 3);
    if (bevelOuter_ == bvLowered) {
        // Pressed, the caption moves a fixed 2 pixels right and down, not passed through Scaled.
        x = Add(x, 2);
        y = Add(y, 2);
    }
    // The narrower line is centred under (or over) the wider one.
    const std::int32_t x1 = lines.w1 > lines.w2 ? x : Add(x, Div(Sub(lines.w2, lines.w1), 2));
    DrawSuitText(canvas, captionBox, x1, y, lines.line1, true, enabled);
    if (!lines.line2.isEmpty()) {
        // The second line starts one pixel less than the first line's height below it.
        y = Add(y, Sub(h1, 1));
        const std::int32_t x2 = lines.w2 > lines.w1 ? x : Add(x, Div(Sub(lines.w1, lines.w2), 2));
        DrawSuitText(canvas, captionBox, x2, y, lines.line2, true, enabled);
    }
}

CanvasFont TPanelButton::ProgramFont()
{
    CanvasFont font;
    font.name = QStringLiteral("Segoe UI");
    font.height = -13;
    font.style.bold = true;
    font.color = clWhite;
    return font;
}

void TPanelButton::ApplyProgramLook(TColor faceColor)
{
    SetBevelDownColor(clBlack);
    SetMargin(0);
    // SetRounding caps the radius at half the current height, so a button under 4 pixels high gets
    // a smaller radius, and a later resize does not raise it back to 2.
    SetRounding(2);
    SetBevelWidth(4);
    // SetFont repaints even for an equal font; the other setters here repaint only on a change.
    SetFont(ProgramFont());
    SetColor(faceColor);
}
