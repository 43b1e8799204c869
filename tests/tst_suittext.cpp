// The suit-symbol text painter: plain text passes through, "!"-tokens become coloured
// symbols, and the measured width equals the drawn width.

#include "controls/SuitText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The members are built in order: image, painter, canvas. The comma expression fills the image
// white before the painter opens on it, and the canvas then draws 12-point black DejaVu Sans on a
// white brush.
struct Surface {
    QImage image{240, 40, QImage::Format_RGB32};
    QPainter painter;
    Canvas canvas;
    Surface() : painter(&(image.fill(Qt::white), image)), canvas(painter)
    {
        canvas.Font.name = QStringLiteral("DejaVu Sans");
        canvas.Font.size = 12;
        canvas.Font.color = clBlack;
        canvas.Brush.color = clWhite;
    }
};

// Number of pixels of exactly this colour in the columns [x0, x1).
int CountColour(const QImage &image, QRgb colour, int x0, int x1)
{
    // Only the RGB bits are compared, with alpha masked off, and the column range is clipped to
    // the image.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

// The TColor goes through Colors::ToQColor, so expected pixels match what the painter draws.
QRgb Rgb(TColor c)
{
    return Colors::ToQColor(c).rgb();
}

} // namespace

class TestSuitText : public QObject {
    Q_OBJECT
private slots:
    void emptyTextDrawsNothing();
    void plainTextIsOneTextOut();
    void spadeTokenWidthAndColour();
    void noTrumpTokenSpellings();
    void diamondTokensAreRed();
    void greyAndDisabledKeepSymbolsGrey();
    void measuringDrawsNothingAndMatchesDrawing();
    void fontIsRestoredAfterSymbols();
    void severalLinesMeasureTheWidest();
};

// Empty text returns width 0 and leaves every pixel white. The painter is ended before comparing,
// so any pending drawing would show.
void TestSuitText::emptyTextDrawsNothing()
{
    Surface s;
    const QImage before = s.image.copy();
    QCOMPARE(DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 2, 2, QString(), true, true), 0);
    s.painter.end();
    QCOMPARE(s.image, before);
}

// A lone "!" and "a!b" hold no token the painter recognises, so each is drawn as plain text, and
// the returned width equals the canvas width of the whole string.
void TestSuitText::plainTextIsOneTextOut()
{
    for (const QString &text : {QStringLiteral("Lettrix"), QStringLiteral("!"), QStringLiteral("a!b")}) {
        Surface s;
        const int width = DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 0, 0, text, true, true);
        QCOMPARE(width, s.canvas.TextWidth(text));
        s.painter.end();
        QVERIFY(CountColour(s.image, qRgb(0, 0, 0), 0, 240) > 0);
    }
}

// The symbol is measured in a font one point larger, and a 1-pixel gap sits on each side of it:
// width = digit + 1 + symbol + 1.
void TestSuitText::spadeTokenWidthAndColour()
{
    Surface s;
    const int digit = s.canvas.TextWidth(QStringLiteral("1"));
    CanvasFont symbolFont = s.canvas.Font;
    symbolFont.size += 1;
    Canvas measure(s.painter);
    measure.Font = symbolFont;
    const int symbol = measure.TextWidth(QStringLiteral("\u2660"));
    const int width = DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 0, 0, QStringLiteral("1!S"), true, true);
    QCOMPARE(width, digit + 1 + symbol + 1);
    s.painter.end();
    // The spade is black, drawn right of the digit.
    QVERIFY(CountColour(s.image, qRgb(0, 0, 0), digit + 1, digit + 1 + symbol) > 10);
}

// "!NT" and "!N" give the same width and the same image, while "!nt" comes out wider than "!NT".
void TestSuitText::noTrumpTokenSpellings()
{
    Surface a, b, c;
    const QRect r(0, 0, 240, 40);
    const int wa = DrawSuitText(a.canvas, r, 0, 0, QStringLiteral("1!NT"), true, true);
    const int wb = DrawSuitText(b.canvas, r, 0, 0, QStringLiteral("1!N"), true, true);
    const int wc = DrawSuitText(c.canvas, r, 0, 0, QStringLiteral("1!nt"), true, true);
    a.painter.end();
    b.painter.end();
    c.painter.end();
    QCOMPARE(wa, wb);
    QCOMPARE(a.image, b.image);
    QVERIFY(CountColour(a.image, Rgb(0xA70000), 0, 240) > 10);
    // Only the upper-case spelling is folded, so "!nt" leaves a trailing "t".
    QVERIFY(wc > wa);
    // Swedish and Italian say "SA" instead.
    Surface sv;
    // Under this scheme the no-trump token becomes the text "SA" in bold, two points smaller, with
    // the same 1-pixel gaps around it.
    const int wsv = DrawSuitText(sv.canvas, r, 0, 0, QStringLiteral("1!N"), false, true, varnel::SuitScheme{3, false});
    CanvasFont bold = sv.canvas.Font;
    bold.size -= 2;
    bold.style.bold = true;
    Canvas m(sv.painter);
    m.Font = bold;
    QCOMPARE(wsv, sv.canvas.TextWidth(QStringLiteral("1")) + 1 + m.TextWidth(QStringLiteral("SA")) + 1);
}

// Both spellings are expected to draw in the diamond colour.
void TestSuitText::diamondTokensAreRed()
{
    for (const QString &text : {QStringLiteral("!d"), QStringLiteral("!1")}) {
        Surface s;
        DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 0, 0, text, true, true);
        s.painter.end();
        QVERIFY2(CountColour(s.image, Rgb(0x221CA9), 0, 240) > 5, qPrintable(text));
    }
}

// A grey font colour is kept for the symbol in place of its suit colour. With the enabled flag
// false, the symbol is drawn in clBtnShadow; neither image contains the heart colour.
void TestSuitText::greyAndDisabledKeepSymbolsGrey()
{
    Surface grey;
    grey.canvas.Font.color = clGray;
    DrawSuitText(grey.canvas, QRect(0, 0, 240, 40), 0, 0, QStringLiteral("!h"), true, true);
    grey.painter.end();
    QCOMPARE(CountColour(grey.image, Rgb(0x221CA9), 0, 240), 0);
    QVERIFY(CountColour(grey.image, Rgb(clGray), 0, 240) > 5);

    Surface disabled;
    DrawSuitText(disabled.canvas, QRect(0, 0, 240, 40), 0, 0, QStringLiteral("!h"), true, false);
    disabled.painter.end();
    QCOMPARE(CountColour(disabled.image, Rgb(0x221CA9), 0, 240), 0);
    QVERIFY(CountColour(disabled.image, Rgb(clBtnShadow), 0, 240) > 5);
}

// With the draw flag false nothing is painted, yet the width returned for the same rectangle,
// offsets and text matches the drawn width.
void TestSuitText::measuringDrawsNothingAndMatchesDrawing()
{
    const QString text = QStringLiteral("4!S by N !h x");
    Surface measured, drawn;
    const QImage blank = measured.image.copy();
    const int mw = DrawSuitText(measured.canvas, QRect(3, 4, 200, 30), 5, 1, text, false, true);
    const int dw = DrawSuitText(drawn.canvas, QRect(3, 4, 200, 30), 5, 1, text, true, true);
    measured.painter.end();
    QCOMPARE(measured.image, blank);
    QCOMPARE(mw, dw);
}

// Drawing several symbols changes the font on the way, but its size, colour and style must be back
// as they were afterwards.
void TestSuitText::fontIsRestoredAfterSymbols()
{
    Surface s;
    const CanvasFont before = s.canvas.Font;
    DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 0, 0, QStringLiteral("!c!NT!s"), true, true);
    QCOMPARE(s.canvas.Font.size, before.size);
    QCOMPARE(s.canvas.Font.color, before.color);
    QVERIFY(s.canvas.Font.style == before.style);
}

// The text splits at CRLF, and the width returned is that of the widest line alone.
void TestSuitText::severalLinesMeasureTheWidest()
{
    Surface s;
    const int w = DrawSuitText(s.canvas, QRect(0, 0, 240, 40), 0, 0, QStringLiteral("ab\r\nlonger line\r\nc"), false,
                               true);
    QCOMPARE(w, s.canvas.TextWidth(QStringLiteral("longer line")));
}

QTEST_MAIN(TestSuitText)
#include "tst_suittext.moc"
