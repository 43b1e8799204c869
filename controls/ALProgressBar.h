#pragma once
// A bar that shows a value between a minimum and a maximum. Every paint is drawn into an
// off-screen image of the control's size, so the screen only ever receives the finished
// picture. The bar face is one colour, a two- or three-colour gradient, or a tiled bitmap;
// the part beyond the position shows the background colour; a two-colour border and a
// centred position text complete it.
//
// The gradient is kept in a bar image between paints: a change of position only redraws
// the remainder, the border and the text over it.

#include "controls/CheckedMath.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

enum TProgressDirection { pdLeftToRight, pdRightToLeft, pdBottomToTop, pdTopToBottom };
enum TBarColorStyle { cs1Color, cs2Colors, cs3Colors };

// A gradient step outside 1..count.
class ColorIndexError : public RangeError {
public:
    explicit ColorIndexError(std::int32_t count);
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class TALProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit TALProgressBar(QWidget *owner = nullptr);
    ~TALProgressBar() override;

    // Every setter stores the value and paints the off-screen image at once, also when the
    // value did not change; Position is the exception (see SetPosition).
    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor value);
    const QImage &BarBitmap() const { return barBitmap_; }
    void SetBarBitmap(const QImage &picture);
    TColor BarColor1() const { return barColor1_; }
    void SetBarColor1(TColor value);
    TColor BarColor2() const { return barColor2_; }
    void SetBarColor2(TColor value);
    TColor BarColor3() const { return barColor3_; }
    void SetBarColor3(TColor value);
    TBarColorStyle BarColorStyle() const { return barColorStyle_; }
    void SetBarColorStyle(TBarColorStyle value);
    TColor BorderColor1() const { return borderColor1_; }
    void SetBorderColor1(TColor value);
    TColor BorderColor2() const { return borderColor2_; }
    void SetBorderColor2(TColor value);
    TProgressDirection Direction() const { return direction_; }
    void SetDirection(TProgressDirection value);
    // Max and Min are stored without comparing them with each other or with Position.
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t value);
    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t value);
    bool Percentage() const { return percentage_; }
    void SetPercentage(bool value);
    std::int32_t Position() const { return position_; }
    // A value equal to the current one or outside Min..Max is ignored: nothing is stored
    // and nothing painted. Otherwise the kept bar image is reused, not rebuilt.
    void SetPosition(std::int32_t value);
    QString PosTextPrefix() const { return posTextPrefix_; }
    void SetPosTextPrefix(const QString &value);
    QString PosTextSuffix() const { return posTextSuffix_; }
    void SetPosTextSuffix(const QString &value);
    bool ShowBorder() const { return showBorder_; }
    void SetShowBorder(bool value);
    bool ShowPosText() const { return showPosText_; }
    void SetShowPosText(bool value);
    const CanvasFont &Font() const { return font_; }
    void SetFont(const CanvasFont &value);

    // The colour of step i of n steps of a gradient from a to b; a step outside 1..n
    // raises ColorIndexError.
    static TColor ColorBetween(TColor a, TColor b, std::int32_t i, std::int32_t n);

    // Draws the whole control into the off-screen image (the bar image rebuilt when the
    // rebuild flag is set) and asks for the screen to be updated.
    void Paint();
    // The finished picture of the last paint.
    const QImage &Image() const { return offscreen_; }
    // The bar face kept between paints (the gradient or the tiled bitmap).
    const QImage &BarImage() const { return barImage_; }
    // The number shown by the position text.
    QString PosText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Render();
    void DrawBar(Canvas &canvas, bool rebuild);
    void RebuildBarImage();
    void TileBarBitmap();
    void DrawBarBorder(Canvas &canvas);
    void DrawPosText(Canvas &canvas);

    TColor backgroundColor_ = clBtnFace;
    TColor barColor1_ = clLime;
    TColor barColor2_ = clYellow;
    TColor barColor3_ = clRed;
    TBarColorStyle barColorStyle_ = cs3Colors;
    TColor borderColor1_ = clBtnShadow;
    TColor borderColor2_ = clBtnHighlight;
    TProgressDirection direction_ = pdLeftToRight;
    std::int32_t max_ = 100;
    std::int32_t min_ = 0;
    bool percentage_ = false;
    std::int32_t position_ = 0;
    QString posTextPrefix_;
    QString posTextSuffix_;
    bool showBorder_ = true;
    bool showPosText_ = true;
    CanvasFont font_;

    QImage offscreen_;    // the whole control, drawn at every paint
    QImage barImage_;     // the bar face, kept between paints
    QImage barBitmap_;    // the picture tiled as the bar face, when not empty
    bool rebuild_ = true; // clear only while a change of position paints
    bool painted_ = false; // the off-screen image matches the control's state and size
};
