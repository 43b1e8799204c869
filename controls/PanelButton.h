#pragma once
// The push button of every window: a panel that paints itself as a button with a face in
// one colour, rounded corners with a two-colour bevel (or the panel's square bevels), a
// caption wrapped to its width and drawn through the suit-text painter, an optional glyph,
// and a bevel that goes down while a mouse button is held on it. It takes no keyboard focus;
// a left-button click released inside the button fires OnClick and clicked().

#include "platform/Canvas.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle };
using TModalResult = std::int32_t;

class TPanelButton : public QWidget {
    Q_OBJECT

public:
    // Every size of the button is scaled by this percentage on top of the screen resolution.
    static constexpr std::int32_t ButtonScalePercent = 0;

    explicit TPanelButton(QWidget *owner = nullptr);
    ~TPanelButton() override;

    // The caption font every button of the game's windows uses: white bold "Segoe UI", 13
    // pixels high.
    static CanvasFont ProgramFont();
    // The look every button of the game's windows shares: rounded, bevel 4, no margin, the
    // program font, on the given face colour.
    void ApplyProgramLook(TColor faceColor);

    // Properties of the button itself. Each setter ignores an unchanged value and repaints.
    TColor BevelDownColor() const { return bevelDownColor_; } // kept only, never painted
    void SetBevelDownColor(TColor value);
    TColor DisableColor() const { return disableColor_; }
    void SetDisableColor(TColor value);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value);
    std::int32_t Margin() const { return margin_; }
    void SetMargin(std::int32_t value);
    // Corner radius; 0 or less gives the square face. Limited to half the current height.
    std::int32_t Rounding() const { return rounding_; }
    void SetRounding(std::int32_t value);
    const QImage &Glyph() const { return glyph_; }
    // Copies the picture; its top-left pixel's colour becomes transparent.
    void SetGlyph(const QImage &picture);
    TModalResult ModalResult() const { return modalResult_; } // kept only
    void SetModalResult(TModalResult value);

    // Panel properties that the painting reads.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);
    const CanvasFont &Font() const { return font_; }
    void SetFont(const CanvasFont &value);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value);
    std::int32_t BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(std::int32_t value);
    TColor BevelColor() const { return bevelColor_; }
    void SetBevelColor(TColor value);
    std::int32_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(std::int32_t value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);

    // Handlers a window may hang on the button.
    std::function<void()> OnClick;
    std::function<void(TPanelButton &)> OnPaint; // runs after the button has painted itself

    // The button's whole face drawn on the canvas, at the button's own size.
    void Paint(Canvas &canvas);
    void RoundedCorners(Canvas &canvas);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct CaptionLines {
        QString wrapped;
        QString line1, line2;
        std::int32_t w1 = 0, w2 = 0, tw = 0;
    };

    static std::int32_t Scaled(std::int32_t n);
    TColor ParentColor() const;
    void SquareFace(Canvas &canvas, QRect &box);
    void BevelStep(Canvas &canvas, QRect &box, TPanelBevel bevel);
    static std::int32_t MeasureCaption(const Canvas &canvas, const QString &text);
    CaptionLines LayOutCaption(const Canvas &canvas, std::int32_t glyphSpace) const;
    std::int32_t PlaceGlyph(Canvas &canvas, std::int32_t gw, std::int32_t gh, std::int32_t tw);
    void DrawCaption(Canvas &canvas, const QRect &captionBox, const CaptionLines &lines, std::int32_t x);

    TColor bevelDownColor_ = clBlack;
    TColor disableColor_ = clBtnFace;
    TButtonLayout layout_ = blGlyphLeft;
    std::int32_t margin_ = 0;
    std::int32_t rounding_ = 2;
    QImage glyph_;
    TModalResult modalResult_ = 0;

    TColor color_ = clBtnFace;
    QString caption_;
    CanvasFont font_;
    TPanelBevel bevelOuter_ = bvRaised;
    TPanelBevel bevelInner_ = bvNone;
    std::int32_t bevelWidth_ = 2;
    TColor bevelColor_ = clDefault;
    std::int32_t borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;

    TColor faceColor_ = clBtnFace; // worked out anew at every paint
    bool leftPressed_ = false;     // a left-button press began on the button
};
