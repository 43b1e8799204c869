// The push button: its faces, caption layout, pressed look, setters and click; and the
// caption wrapping it relies on.

#include "controls/PanelButton.h"
#include "controls/WrapCaption.h"
#include "platform/Colors.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// Paint never draws this colour itself, so pixels showing it come from the parent's Window role;
// roundedCornersShowParent and pressedFaceSinks rely on that.
constexpr TColor ParentBack = 0xFF00FF; // a colour no button part uses
// Paint fills its image with this before drawing, so a pixel still equal to it was not touched by
// the button; squareFace and noBevelsFillNothing compare against it.
const QColor Sentinel(1, 2, 3);         // what an image shows where Paint drew nothing

// A button as the program's windows lay them out, on a parent of a known colour.
struct ButtonFixture {
    // The button is created as a child of this widget, so Qt deletes it together with the
    // fixture's parent; no explicit delete is needed.
    QWidget parent;
    TPanelButton *button;

    // The expected coordinates in the tests assume these defaults: 136 by 30 pixels, BevelWidth 4
    // and Margin 0, which put the caption box at BevelWidth + 3 = 7 from the left and top.
    explicit ButtonFixture(int width = 136, int height = 30, TColor color = clGreen)
    {
        // The parent's Window colour is set to ParentBack so that any pixel the face leaves
        // uncovered can be recognised in the painted image.
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Colors::ToQColor(ParentBack));
        parent.setPalette(palette);
        // Large enough that the button at (10, 10) with any size the tests pass lies inside the
        // parent.
        parent.resize(400, 200);
        button = new TPanelButton(&parent);
        // Paint renders in the button's own coordinates, so image pixel (0, 0) is the button's
        // top-left, not (10, 10) of the parent.
        button->setGeometry(10, 10, width, height);
        // The caption tests measure text with the same ProgramFont, so expected positions and the
        // drawn caption use identical metrics.
        button->SetFont(TPanelButton::ProgramFont());
        button->SetBevelWidth(4);
        button->SetMargin(0);
        button->SetColor(color);
    }

    // Renders straight into an offscreen image through the button's Paint, so no window has to be
    // shown or wait for a paint event.
    QImage Paint() const
    {
        // RGB32 has no alpha channel, so every pixel compares as an opaque colour.
        QImage image(button->size(), QImage::Format_RGB32);
        image.fill(Sentinel);
        QPainter painter(&image);
        Canvas canvas(painter);
        button->Paint(canvas);
        return image;
    }
};

// The bounding box of the pixels inside region whose colour is not background.
QRect InkBox(const QImage &image, const QRect &region, const QColor &background)
{
    // A null QRect united with a pixel rect becomes that rect, so the first ink pixel starts the
    // box; a region with no ink returns a null rect, which callers test with isNull.
    QRect box;
    // QRect's bottom() and right() are inclusive, so the loops visit every pixel of region exactly
    // once.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the ink of a text drawn with TextOut at (0, 0) begins, so that a caption's ink can
// be turned back into the point it was drawn at.
QPoint InkOffset(const CanvasFont &font, const QString &text)
{
    // White text on black means any non-black pixel is ink, whatever antialiasing produces.
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Font = font;
    canvas.Font.color = clWhite;
    canvas.Brush.color = clBlack;
    canvas.TextOut(0, 0, text);
    painter.end();
    // For example, if ink starts at (1, 3) here and at (40, 12) in the button image, the caption
    // was drawn at (39, 9).
    return InkBox(image, image.rect(), Qt::black).topLeft();
}

// The 1 by 1 image exists only so that Canvas has a painter to measure with; nothing is drawn.
int TextWidth(const CanvasFont &font, const QString &text)
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Font = font;
    return canvas.TextWidth(text);
}

// The rows holding caption ink, grouped into bands separated by empty rows.
QList<QPair<int, int>> InkBands(const QImage &image, const QRect &region, const QColor &face)
{
    // For example, ink on rows 5 to 9 and 14 to 18 gives the two bands (5, 9) and (14, 18).
    QList<QPair<int, int>> bands;
    std::optional<int> start;
    // The loop runs one row past the bottom, where ink is forced false, so a band that reaches the
    // last row is still closed and appended.
    for (int y = region.top(); y <= region.bottom() + 1; ++y) {
        // A row counts as ink when any of its pixels inside region differs from face, checked
        // through a one-row InkBox.
        const bool ink = y <= region.bottom() && !InkBox(image, QRect(region.left(), y, region.width(), 1), face).isNull();
        if (ink && !start)
            start = y;
        if (!ink && start) {
            bands.append({*start, y - 1});
            start.reset();
        }
    }
    return bands;
}

} // namespace

// QTest runs each private slot as a test case; a slot whose name ends in _data supplies the rows
// that the slot of the same name runs once each.
class TestPanelButton : public QObject {
    Q_OBJECT

private slots:
    void constructionDefaults();
    void programButtonBevel();
    void roundedCornersShowParent();
    void pressedFaceSinks();
    void faceFollowsEnabled();
    void captionCentredWhenItFits();
    void pressedCaptionMoves();
    void captionWrapsToButtonWidth();
    void twoLinesNarrowerCentred();
    void trailingBreakDrawnAsOneLine();
    void roundingLimit_data();
    void roundingLimit();
    void squareFace();
    void noBevelsFillNothing();
    void glyphBesideCaption();
    void anyMouseButtonLowersBevel_data();
    void anyMouseButtonLowersBevel();
    void clickOnReleaseInside();
    void wrapCaption_data();
    void wrapCaption();
};

void TestPanelButton::constructionDefaults()
{
    // Built without the fixture, so these are the values before any setGeometry or setter.
    TPanelButton button;
    QCOMPARE(button.size(), QSize(154, 26));
    QCOMPARE(button.Rounding(), 2);
    QCOMPARE(button.BevelWidth(), 2);
    QCOMPARE(button.Margin(), 0);
    QCOMPARE(button.Color(), clBtnFace);
    QCOMPARE(button.DisableColor(), clBtnFace);
    QCOMPARE(button.BevelOuter(), bvRaised);
    QCOMPARE(button.Font().name, QStringLiteral("Tahoma"));
    QVERIFY(button.Font().style.bold);
    // NoFocus means clicking the button does not take keyboard focus.
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
}

void TestPanelButton::programButtonBevel()
{
    // BevelWidth 4: the light lines are 5 wide and centred on the top and left edges, so 3
    // rows and columns show; the dark ones 2 at the bottom and right.
    ButtonFixture f;
    // Samples at x = 68 and y = 15 lie in the middle of the 136 by 30 button, away from the
    // corners that the default Rounding of 2 curves.
    const QImage image = f.Paint();
    const QColor white = Colors::ToQColor(clWhite), shadow = Colors::ToQColor(clBtnShadow);
    const QColor face = Colors::ToQColor(clGreen);
    for (int y : {0, 1, 2})
        QCOMPARE(image.pixelColor(68, y), white);
    // Row 3 is already face, so exactly rows 0 to 2 carry the light line.
    QCOMPARE(image.pixelColor(68, 3), face);
    for (int x : {0, 1, 2})
        QCOMPARE(image.pixelColor(x, 15), white);
    QCOMPARE(image.pixelColor(3, 15), face);
    // Rows 28 and 29 of 30 are the two dark rows; row 27 above them is face.
    QCOMPARE(image.pixelColor(68, 27), face);
    QCOMPARE(image.pixelColor(68, 28), shadow);
    QCOMPARE(image.pixelColor(68, 29), shadow);
    QCOMPARE(image.pixelColor(133, 15), face);
    QCOMPARE(image.pixelColor(134, 15), shadow);
    QCOMPARE(image.pixelColor(135, 15), shadow);

    // Pressed, the two bevel colours change sides.
    f.button->SetBevelOuter(bvLowered);
    const QImage pressed = f.Paint();
    QCOMPARE(pressed.pixelColor(68, 0), shadow);
    QCOMPARE(pressed.pixelColor(0, 15), shadow);
    QCOMPARE(pressed.pixelColor(68, 29), white);
    QCOMPARE(pressed.pixelColor(135, 15), white);
}

void TestPanelButton::roundedCornersShowParent()
{
    ButtonFixture f;
    // A thinner bevel than the fixture's and a rounding of 10 make the curved corners wide enough
    // to sample.
    f.button->SetBevelWidth(2);
    f.button->SetRounding(10);
    const QImage image = f.Paint();
    const QColor parent = Colors::ToQColor(ParentBack);
    // (1, 1) lies inside the curve, so the rounding cuts away more than the single corner pixel.
    for (const QPoint corner : {QPoint(0, 0), QPoint(135, 0), QPoint(0, 29), QPoint(135, 29), QPoint(1, 1)})
        QCOMPARE(image.pixelColor(corner), parent);
    // x = 10 is past the 2-pixel bevel and the corner curve at mid-height, so only face shows
    // there.
    QCOMPARE(image.pixelColor(10, 15), Colors::ToQColor(clGreen));
    // The edges between the corners carry the bevel.
    QCOMPARE(image.pixelColor(68, 0), Colors::ToQColor(clWhite));
    QCOMPARE(image.pixelColor(68, 29), Colors::ToQColor(clBtnShadow));
}

void TestPanelButton::pressedFaceSinks()
{
    // With the thinnest bevel the rounded face's own top edge is visible: row 1 belongs to
    // the face while raised and to the parent once the face has sunk by 2 pixels.
    ButtonFixture f;
    // With BevelWidth 0 no bevel line covers the face's rounded top edge.
    f.button->SetBevelWidth(0);
    f.button->SetRounding(4);
    const QColor face = Colors::ToQColor(clGreen);
    QCOMPARE(f.Paint().pixelColor(68, 1), face);
    f.button->SetBevelOuter(bvLowered);
    const QImage pressed = f.Paint();
    QCOMPARE(pressed.pixelColor(68, 1), Colors::ToQColor(ParentBack));
    // Once sunk, the face's top edge at row 2 shows a light line, and the face proper starts at
    // row 3.
    QCOMPARE(pressed.pixelColor(68, 2), Colors::ToQColor(cl3DLight));
    QCOMPARE(pressed.pixelColor(68, 3), face);
}

void TestPanelButton::faceFollowsEnabled()
{
    ButtonFixture f;
    f.button->SetCaption(QStringLiteral("Enter"));
    f.button->SetDisableColor(clSilver);
    // The caption box spans x 7 to 131 and y 7 to 25, matching the loop bounds below (x < 132, y <
    // 26).
    const QRect captionArea(7, 7, 125, 19);

    const QImage enabled = f.Paint();
    // x = 20 is left of the short centred caption "Enter", so it shows plain face.
    QCOMPARE(enabled.pixelColor(20, 15), Colors::ToQColor(clGreen));
    QVERIFY(!InkBox(enabled, captionArea, Colors::ToQColor(clGreen)).isNull());
    // While enabled the caption has at least one white pixel somewhere in the caption box.
    bool white = false;
    for (int y = 7; y < 26; ++y)
        for (int x = 7; x < 132; ++x)
            white = white || enabled.pixelColor(x, y) == Colors::ToQColor(clWhite);
    QVERIFY(white);

    // Disabling switches the face to DisableColor and the caption to the shadow colour, with no
    // white pixel left.
    f.button->setEnabled(false);
    const QImage disabled = f.Paint();
    QCOMPARE(disabled.pixelColor(20, 15), Colors::ToQColor(clSilver));
    bool shadowText = false;
    for (int y = 7; y < 26; ++y)
        for (int x = 7; x < 132; ++x) {
            const QColor c = disabled.pixelColor(x, y);
            QVERIFY2(c != Colors::ToQColor(clWhite), "a disabled caption is drawn in the shadow colour");
            shadowText = shadowText || c == Colors::ToQColor(clBtnShadow);
        }
    QVERIFY(shadowText);
}

void TestPanelButton::captionCentredWhenItFits()
{
    // Within the caption box that starts at (7, 7), a caption that fits goes at
    // x = (136 - width) div 2 - 2; y = (30 - height - 2 * 4) div 2 - 3.
    for (const QString &caption : {QStringLiteral("New Game"), QStringLiteral("Enter"), QStringLiteral("Backspace")}) {
        ButtonFixture f;
        f.button->SetCaption(caption);
        const QImage image = f.Paint();
        // The region 3 to 132 by 3 to 26 lies inside the bevel lines, so only caption pixels
        // differ from the face colour.
        const QRect ink = InkBox(image, QRect(3, 3, 130, 24), Colors::ToQColor(clGreen));
        const int width = TextWidth(TPanelButton::ProgramFont(), caption);
        const int height = QFontMetrics(TPanelButton::ProgramFont().ToQFont()).height();
        const QPoint drawnAt = ink.topLeft() - InkOffset(TPanelButton::ProgramFont(), caption);
        // For example, a caption 60 wide with a line height of 16 is drawn at x = 7 + (136 - 60) /
        // 2 - 2 = 43 and y = 7 + (30 - 16 - 8) / 2 - 3 = 7.
        QCOMPARE(drawnAt.x(), 7 + (136 - width) / 2 - 2);
        QCOMPARE(drawnAt.y(), 7 + (30 - height - 8) / 2 - 3);
    }
}

void TestPanelButton::pressedCaptionMoves()
{
    ButtonFixture f;
    f.button->SetCaption(QStringLiteral("New Game"));
    const QColor face = Colors::ToQColor(clGreen);
    // The same region and face colour are measured released and pressed, so the difference of the
    // boxes is the caption's shift.
    const QRect released = InkBox(f.Paint(), QRect(3, 3, 130, 24), face);
    f.button->SetBevelOuter(bvLowered);
    const QRect pressed = InkBox(f.Paint(), QRect(3, 3, 130, 24), face);
    // A press moves the caption 4 pixels right and 2 down without changing its drawn size.
    QCOMPARE(pressed.topLeft() - released.topLeft(), QPoint(4, 2));
    QCOMPARE(pressed.size(), released.size());
}

void TestPanelButton::captionWrapsToButtonWidth()
{
    // The caption may be 136 - 2 * 4 - 2 = 126 pixels wide before it wraps.
    QString fits;
    // Builds the longest run of x whose width stays at or below 126; one more x crosses the limit.
    while (TextWidth(TPanelButton::ProgramFont(), fits + QLatin1Char('x')) <= 126)
        fits += QLatin1Char('x');
    // A height of 60 leaves room for two separate lines, so a wrap shows as a second band.
    ButtonFixture f(136, 60);
    const QRect area(3, 3, 130, 54);
    const QColor face = Colors::ToQColor(clGreen);
    f.button->SetCaption(fits);
    // One band means one line; the next assertion, with one x more, expects two.
    QCOMPARE(InkBands(f.Paint(), area, face).size(), 1);
    f.button->SetCaption(fits + QLatin1Char('x'));
    QCOMPARE(InkBands(f.Paint(), area, face).size(), 2);
}

void TestPanelButton::twoLinesNarrowerCentred()
{
    // Line 2 starts (text height of line 1) - 1 below line 1, centred under the wider line 1.
    ButtonFixture f(136, 50);
    const QString wide = QStringLiteral("Backspace"), narrow = QStringLiteral("OK");
    // The CR LF in the caption forces a break, independently of width.
    f.button->SetCaption(wide + QStringLiteral("\r\n") + narrow);
    const QImage image = f.Paint();
    const QColor face = Colors::ToQColor(clGreen);
    const QList<QPair<int, int>> bands = InkBands(image, QRect(3, 3, 130, 44), face);
    QCOMPARE(bands.size(), 2);
    // Each line's ink is boxed within its own band's rows so the two lines are measured apart.
    const QRect ink1 = InkBox(image, QRect(3, bands[0].first, 130, bands[0].second - bands[0].first + 1), face);
    const QRect ink2 = InkBox(image, QRect(3, bands[1].first, 130, bands[1].second - bands[1].first + 1), face);
    const QPoint at1 = ink1.topLeft() - InkOffset(TPanelButton::ProgramFont(), wide);
    const QPoint at2 = ink2.topLeft() - InkOffset(TPanelButton::ProgramFont(), narrow);
    const int w1 = TextWidth(TPanelButton::ProgramFont(), wide), w2 = TextWidth(TPanelButton::ProgramFont(), narrow);
    const int lineHeight = QFontMetrics(TPanelButton::ProgramFont().ToQFont()).height();
    QCOMPARE(at1.x(), 7 + (136 - w1) / 2 - 2);
    QCOMPARE(at2.x(), at1.x() + (w1 - w2) / 2);
    QCOMPARE(at2.y() - at1.y(), lineHeight - 1);
    // The block of two lines is centred as a whole: with a line height of 16, y = 7 + (50 - 32 -
    // 8) / 2 - 3 = 9.
    QCOMPARE(at1.y(), 7 + (50 - 2 * lineHeight - 8) / 2 - 3);
}

void TestPanelButton::trailingBreakDrawnAsOneLine()
{
    ButtonFixture plain, trailing;
    plain.button->SetCaption(QStringLiteral("Return"));
    trailing.button->SetCaption(QStringLiteral("Return\r\n"));
    // Identical images mean the trailing break adds no empty line, so the vertical centring is
    // that of one line.
    QCOMPARE(trailing.Paint(), plain.Paint());
}

void TestPanelButton::roundingLimit_data()
{
    // value is passed to SetRounding, stored is what Rounding then returns.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // The fixture is 30 high, so the limit is 15: any larger value is stored as 15, while 15 and
    // below, zero and negatives included, are kept as given.
    QTest::newRow("limited to half the height") << 20 << 15;
    QTest::newRow("program setting") << 2 << 2;
    QTest::newRow("half the height") << 15 << 15;
    QTest::newRow("square") << 0 << 0;
    QTest::newRow("negative") << -3 << -3;
    QTest::newRow("the height itself") << 30 << 15;
    QTest::newRow("beyond the height") << 1000 << 15;
}

void TestPanelButton::roundingLimit()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    ButtonFixture f;
    f.button->SetRounding(value);
    QCOMPARE(f.button->Rounding(), stored);
    // The limit uses the height at the time of setting; a later resize keeps it.
    f.button->resize(136, 10);
    QCOMPARE(f.button->Rounding(), stored);
}

void TestPanelButton::squareFace()
{
    // Rounding 0 draws the panel's bevel on the caption box only: the strip left and above
    // it (BevelWidth + 3 = 7 pixels) is left alone.
    ButtonFixture f;
    f.button->SetRounding(0);
    const QImage image = f.Paint();
    // The top-left corner, the strip at x = 6 and the bottom-right corner are untouched, so the
    // square face draws nothing outside its box.
    QCOMPARE(image.pixelColor(0, 0), Sentinel);
    QCOMPARE(image.pixelColor(6, 15), Sentinel);
    QCOMPARE(image.pixelColor(135, 29), Sentinel);
    // At x = 7 the light side of the frame begins, x = 131 is its dark side and x = 11 is inside
    // the face.
    QCOMPARE(image.pixelColor(7, 15), Colors::ToQColor(clBtnHighlight)); // raised 3-D frame, light side
    QCOMPARE(image.pixelColor(131, 15), Colors::ToQColor(clBtnShadow));  // and its dark side
    QCOMPARE(image.pixelColor(11, 15), Colors::ToQColor(clGreen));

    // A bevel colour replaces both the light and the dark side, so both sample points turn red.
    f.button->SetBevelColor(clRed);
    const QImage coloured = f.Paint();
    QCOMPARE(coloured.pixelColor(7, 15), Colors::ToQColor(clRed));
    QCOMPARE(coloured.pixelColor(131, 15), Colors::ToQColor(clRed));
}

void TestPanelButton::noBevelsFillNothing()
{
    ButtonFixture f;
    // With rounding 0 and both bevels bvNone, Paint leaves every pixel at Sentinel, so not even
    // the face colour is filled.
    f.button->SetRounding(0);
    f.button->SetBevelOuter(bvNone);
    f.button->SetBevelInner(bvNone);
    const QImage image = f.Paint();
    QImage untouched(image.size(), image.format());
    untouched.fill(Sentinel);
    QCOMPARE(image, untouched);
}

void TestPanelButton::glyphBesideCaption()
{
    // A 10 x 8 glyph whose top-left colour is its background: that colour becomes clear.
    QImage glyph(10, 8, QImage::Format_RGB32);
    glyph.fill(Qt::blue);
    // The top-left pixel sets the transparent colour, so the pixel at (9, 7) in the same colour
    // becomes clear too.
    glyph.setPixelColor(0, 0, Qt::magenta);
    glyph.setPixelColor(9, 7, Qt::magenta);
    ButtonFixture f;
    f.button->SetGlyph(glyph);
    // Glyph returns the converted image: both background pixels now have alpha 0 while the rest
    // keep their colour.
    QCOMPARE(f.button->Glyph().pixelColor(0, 0).alpha(), 0);
    QCOMPARE(f.button->Glyph().pixelColor(9, 7).alpha(), 0);
    QCOMPARE(f.button->Glyph().pixelColor(5, 5), QColor(Qt::blue));
    // The second glyph has only its top-left corner in the background colour, so the stretched
    // bottom-right corner can be seen as blue.
    glyph.setPixelColor(9, 7, Qt::blue);
    f.button->SetGlyph(glyph);

    // No caption: x = (136 - 10 - 0) div 2 = 63, y = (30 - 8) div 2 = 11; the glyph is
    // stretched one pixel wider and higher than its size.
    const QImage image = f.Paint();
    // The box includes the clear corner (63, 11) because other pixels in its row and column are
    // blue; its size is 11 by 9 for a 10 by 8 glyph.
    QCOMPARE(InkBox(image, QRect(3, 3, 130, 24), Colors::ToQColor(clGreen)), QRect(63, 11, 11, 9));
    QCOMPARE(image.pixelColor(63, 11), Colors::ToQColor(clGreen)); // the clear corner shows the face
    QCOMPARE(image.pixelColor(63 + 5, 11 + 5), QColor(Qt::blue));
    // (73, 19) is the last pixel of the 11 by 9 area, blue from the glyph's bottom-right corner.
    QCOMPARE(image.pixelColor(63 + 10, 11 + 8), QColor(Qt::blue));
}

void TestPanelButton::anyMouseButtonLowersBevel_data()
{
    // Each row runs anyMouseButtonLowersBevel with one mouse button.
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestPanelButton::anyMouseButtonLowersBevel()
{
    QFETCH(Qt::MouseButton, mouseButton);
    ButtonFixture f;
    f.parent.show();
    QTest::mousePress(f.button, mouseButton, {}, QPoint(20, 15));
    // A press with any of the three mouse buttons lowers the outer bevel, and the matching release
    // raises it again.
    QCOMPARE(f.button->BevelOuter(), bvLowered);
    QTest::mouseRelease(f.button, mouseButton, {}, QPoint(20, 15));
    QCOMPARE(f.button->BevelOuter(), bvRaised);
}

void TestPanelButton::clickOnReleaseInside()
{
    ButtonFixture f;
    f.parent.show();
    int handled = 0;
    // Both OnClick and the clicked signal are counted, so each click is checked through both
    // paths.
    f.button->OnClick = [&handled] { ++handled; };
    QSignalSpy clicked(f.button, &TPanelButton::clicked);

    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(clicked.count(), 0); // nothing happens until the release
    // The release is at a different point from the press but still inside the 136 by 30 button,
    // which is enough for a click.
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(handled, 1);

    // Released outside: the press is abandoned.
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 15));
    // x = 200 is beyond the button's width of 136, so the release neither clicks nor leaves the
    // bevel lowered.
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(200, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.button->BevelOuter(), bvRaised);

    // Other mouse buttons and disabled buttons do not click.
    QTest::mouseClick(f.button, Qt::RightButton, {}, QPoint(20, 15));
    f.button->setEnabled(false);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(handled, 1);
}

void TestPanelButton::wrapCaption_data()
{
    // The maximum width is the width of widthOf in the test font plus delta, so the cases
    // hold whatever font the machine has.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("expected");
    // Wide enough that the short texts using it never wrap for width, so only their spaces and
    // breaks are tested.
    const QString big = QStringLiteral("a very long line of text that fits easily");

    QTest::newRow("fits") << "Hello World" << big << 0 << "Hello World";
    QTest::newRow("empty") << "" << big << 0 << "";
    QTest::newRow("only spaces") << "    " << big << 0 << "";
    QTest::newRow("leading and trailing spaces dropped") << "  ab  " << big << 0 << "ab";
    QTest::newRow("space break dropped") << "Hello you" << "Hello" << 0 << "Hello\r\nyou";
    // The limit falls inside World, so the line breaks back at the last space, and the space is
    // dropped.
    QTest::newRow("break back at space") << "Hello World" << "Hello Wor" << 0 << "Hello\r\nWorld";
    QTest::newRow("spaces at break dropped") << "ab    cd" << "ab" << 0 << "ab\r\ncd";
    // Hyphen, comma and slash stay at the end of the first line when the break is taken after
    // them.
    QTest::newRow("hyphen kept") << "long-run" << "long-r" << 0 << "long-\r\nrun";
    QTest::newRow("comma kept") << "ab,cd" << "ab,c" << 0 << "ab,\r\ncd";
    QTest::newRow("slash kept") << "and/or" << "and/o" << 0 << "and/\r\nor";
    // A word with no break point is cut at the width of three x: 8 characters become lines of 3, 3
    // and 2.
    QTest::newRow("long word split") << "xxxxxxxx" << "xxx" << 0 << "xxx\r\nxxx\r\nxx";
    // A limit of 1 pixel is narrower than any W, yet each line takes at least one character, so
    // the text never loops without progress.
    QTest::newRow("never before the first character") << "WWW" << "" << 1 << "W\r\nW\r\nW";
    QTest::newRow("zero width") << "ab" << "" << 0 << "a\r\nb";
    // Every line-end form becomes CR LF; LF CR counts as one break, while CR CR and LF LF count as
    // two.
    QTest::newRow("CR LF") << "ab\r\ncd" << big << 0 << "ab\r\ncd";
    QTest::newRow("LF") << "ab\ncd" << big << 0 << "ab\r\ncd";
    QTest::newRow("CR") << "ab\rcd" << big << 0 << "ab\r\ncd";
    QTest::newRow("LF CR") << "ab\n\rcd" << big << 0 << "ab\r\ncd";
    QTest::newRow("CR CR") << "ab\r\rcd" << big << 0 << "ab\r\n\r\ncd";
    QTest::newRow("LF LF") << "ab\n\ncd" << big << 0 << "ab\r\n\r\ncd";
    QTest::newRow("CR LF CR LF") << "ab\r\n\r\ncd" << big << 0 << "ab\r\n\r\ncd";
    QTest::newRow("spaces after a break skipped") << "ab\r\n  cd" << big << 0 << "ab\r\ncd";
    // A trailing break is kept in the wrapped text; trailingBreakDrawnAsOneLine shows that the
    // button draws it as one line.
    QTest::newRow("trailing CR LF") << "ab\r\n" << big << 0 << "ab\r\n";
    QTest::newRow("trailing LF") << "ab\n" << big << 0 << "ab\r\n";
    QTest::newRow("break then wrap") << "ab\r\nxxxxx" << "xxx" << 0 << "ab\r\nxxx\r\nxx";
    // Each of these letters is a surrogate pair in QString; a width of one letter must break
    // between pairs, never inside one.
    const QString wide = QString::fromUcs4(U"\U0001D538\U0001D538\U0001D538");
    const QString one = QString::fromUcs4(U"\U0001D538");
    QTest::newRow("letters beyond the BMP stay whole") << wide << one << 0
                                                       << one + "\r\n" + one + "\r\n" + one;
}

void TestPanelButton::wrapCaption()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(int, delta);
    QFETCH(QString, expected);
    // The 1 by 1 image only gives Canvas a painter to measure text with.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Font = TPanelButton::ProgramFont();
    // The limit is the width of widthOf plus delta, measured with the same canvas and font that
    // WrapCaption uses.
    QCOMPARE(WrapCaption(canvas, text, canvas.TextWidth(widthOf) + delta), expected);
}

// QTEST_MAIN supplies main and runs every slot; the moc include below is needed because this
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
