#pragma once
// A drawing surface with the pixel rules the controls were designed against: integer
// coordinates, no antialiasing, a line's end point left out, Rectangle filled with the brush
// and outlined with the pen, TextOut placing the top-left corner of the text and painting
// behind it with a solid brush. Wraps a QPainter that the caller owns.

#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

enum class BrushStyle { Solid, Clear, DiagCross, BDiagonal, FDiagonal, Cross, Horizontal, Vertical };
enum class PenStyle { Solid, Clear, Dash, Dot };

struct CanvasFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const CanvasFontStyle &) const = default;
};

struct CanvasFont {
    QString name = QStringLiteral("Segoe UI");
    int size = 9;            // points; 0 means the default of 9 (toolkit default)
    int height = 0;          // pixels; when non-zero it wins over size (a layout's "height -13")
    TColor color = clWindowText;
    CanvasFontStyle style;

    bool operator==(const CanvasFont &) const = default;

    int PixelSize() const;   // the character height in pixels at 96 pixels per inch
    QFont ToQFont() const;
    bool IsMonospace() const;
};

struct CanvasBrush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct CanvasPen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

enum class TextAlign { Left, Center, Right };
enum class TextLayout { Top, Center, Bottom };

struct CanvasTextStyle {
    TextAlign alignment = TextAlign::Left;
    TextLayout layout = TextLayout::Top;
    bool clipping = true;
    bool opaque = false;
    bool singleLine = true;
};

enum class BevelCut { Lowered, Raised };

class Canvas {
public:
    explicit Canvas(QPainter &painter);

    CanvasFont Font;
    CanvasBrush Brush;
    CanvasPen Pen;
    CanvasTextStyle TextStyle;

    QPainter &Painter() { return painter_; }

    void FillRect(const QRect &r);
    void FillRect(int left, int top, int right, int bottom);
    void Rectangle(const QRect &r);
    void Rectangle(int left, int top, int right, int bottom);
    void FrameRect(const QRect &r); // a one-pixel outline in the brush colour
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void Ellipse(int left, int top, int right, int bottom);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    QPoint PenPos() const { return penPos_; }

    // The arc of the ellipse inscribed in the box, drawn counter-clockwise from the ray
    // through (startX, startY) to the ray through (endX, endY), both rays from the centre.
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);

    // A three-dimensional frame of the given width on the rectangle's edge; the rectangle
    // shrinks by the width on every side.
    void Frame3D(QRect &r, int width, BevelCut cut);
    // A frame of the given width in one colour; shrinks the rectangle like Frame3D.
    void Frame(QRect &r, int width, TColor color);

    void TextOut(int x, int y, const QString &text);
    void TextRect(const QRect &r, int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;

    void Draw(int x, int y, const QImage &image);
    void StretchDraw(const QRect &r, const QImage &image);
    void CopyRect(const QRect &destination, const QImage &source, const QRect &sourceRect);

    void SetPixel(int x, int y, TColor color);

private:
    void ApplyPen();
    void ApplyBrush();
    QPen MakePen() const;
    QBrush MakeBrush() const;
    void StrokeLine(int x1, int y1, int x2, int y2);

    QPainter &painter_;
    QPoint penPos_;
};
