// The progress bar: fill and remainder in all four directions, the kept bar image, the
// gradients, the tiled bitmap, the border, the position text and ColorBetween.

#include "controls/ALProgressBar.h"
#include "platform/Colors.h"

#include <QtTest>

#include <limits>

namespace {

// Fill and Back only need to differ, since Row and Column treat any pixel that is not Back as
// filled.
constexpr TColor Fill = clLime;
constexpr TColor Back = clBlue;

// Short form used throughout to compare TColor values with QImage pixels.
QColor Q(TColor c) { return Colors::ToQColor(c); }

// A one-colour bar with a distinct background, so fill and remainder are easy to tell.
struct BarFixture {
    // The bar is never shown; the tests read Image(), which the setters rebuild, so no paint event
    // is needed.
    TALProgressBar bar;
    // The default of 200 by 20 matches the size a new bar has, as constructionDefaults checks.
    explicit BarFixture(int width = 200, int height = 20)
    {
        bar.resize(width, height);
        // A single colour makes every filled pixel equal to Fill, with no gradient.
        bar.SetBarColorStyle(cs1Color);
        bar.SetBarColor1(Fill);
        bar.SetBackgroundColor(Back);
        // With no position text, no text pixels break up the rows and columns read below.
        bar.SetShowPosText(false);
    }
    // Which inner pixels of row y show the background.
    QString Row(int y) const
    {
        QString r;
        for (int x = 0; x < bar.Image().width(); ++x)
            r += bar.Image().pixelColor(x, y) == Q(Back) ? QLatin1Char('B') : QLatin1Char('.');
        return r;
    }
    QString Column(int x) const
    {
        QString c;
        for (int y = 0; y < bar.Image().height(); ++y)
            c += bar.Image().pixelColor(x, y) == Q(Back) ? QLatin1Char('B') : QLatin1Char('.');
        return c;
    }
};

// Builds n copies of c, to spell out expected rows and columns.
QString Run(QChar c, int n) { return QString(n, c); }

} // namespace

// Each _data slot supplies rows for the slot of the same name without the suffix.
class TestProgressBar : public QObject {
    Q_OBJECT

private slots:
    void constructionDefaults();
    void remainder_data();
    void remainder();
    void verticalRemainder();
    void positionIgnored_data();
    void positionIgnored();
    void maxLoweredShowsFull();
    void positionReusesBarImage();
    void border();
    void threeColourColumns_data();
    void threeColourColumns();
    void twoColourRows();
    void tiledBitmap();
    void colorBetween_data();
    void colorBetween();
    void colorBetweenRangeError_data();
    void colorBetweenRangeError();
    void posText_data();
    void posText();
    void posTextDrawnCentred();
    void wrappedArithmeticStaysInside_data();
    void wrappedArithmeticStaysInside();
    void emptyControl();
};

void TestProgressBar::constructionDefaults()
{
    TALProgressBar bar;
    QCOMPARE(bar.size(), QSize(200, 20));
    QCOMPARE(bar.BarColor1(), clLime);
    QCOMPARE(bar.BarColor2(), clYellow);
    QCOMPARE(bar.BarColor3(), clRed);
    QCOMPARE(bar.BarColorStyle(), cs3Colors);
    QCOMPARE(bar.BackgroundColor(), clBtnFace);
    QCOMPARE(bar.Max(), 100);
    QCOMPARE(bar.Min(), 0);
    QCOMPARE(bar.Position(), 0);
    QVERIFY(bar.ShowBorder());
    QVERIFY(bar.ShowPosText());
}

void TestProgressBar::remainder_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("row"); // row 1: the border column, then 198 inner pixels, then the border
    // 50 of 100 fills 99 of the 198 inner pixels; the remainder is (100, 1, 199, 19) or (1, 1, 100, 19).
    QTest::newRow("left to right, 50") << int(pdLeftToRight) << 50 << "." + Run('.', 99) + Run('B', 99) + ".";
    QTest::newRow("right to left, 50") << int(pdRightToLeft) << 50 << "." + Run('B', 99) + Run('.', 99) + ".";
    // 75 gives 148.5, rounded to the even 148.
    QTest::newRow("left to right, 75") << int(pdLeftToRight) << 75 << "." + Run('.', 148) + Run('B', 50) + ".";
    QTest::newRow("right to left, 75") << int(pdRightToLeft) << 75 << "." + Run('B', 50) + Run('.', 148) + ".";
    QTest::newRow("at Min, no fill") << int(pdLeftToRight) << 0 << "." + Run('B', 198) + ".";
    QTest::newRow("at Max, full") << int(pdLeftToRight) << 100 << "." + Run('.', 198) + ".";
    QTest::newRow("right to left at Max") << int(pdRightToLeft) << 100 << "." + Run('.', 198) + ".";
}

void TestProgressBar::remainder()
{
    QFETCH(int, direction);
    QFETCH(int, position);
    QFETCH(QString, row);
    BarFixture f;
    f.bar.SetDirection(TProgressDirection(direction));
    f.bar.SetPosition(1); // so that 0 is a change too
    f.bar.SetPosition(position);
    // Rows 1 and 18 are the first and last inner rows, and both must match the expected pattern.
    QCOMPARE(f.Row(1), row);
    QCOMPARE(f.Row(18), row);
    // Rows 0 and 19 are border, so they hold no background pixel at all.
    QCOMPARE(f.Row(0), Run('.', 200)); // the border row
    QCOMPARE(f.Row(19), Run('.', 200));
}

void TestProgressBar::verticalRemainder()
{
    // 20 x 102: an inner length of 100; 30 of 100 fills 30 rows.
    BarFixture f(20, 102);
    f.bar.SetPosition(30);
    f.bar.SetDirection(pdBottomToTop);
    // Column is read top down: bottom to top puts the 70 background rows above the 30 filled ones,
    // top to bottom the reverse.
    QCOMPARE(f.Column(5), "." + Run('B', 70) + Run('.', 30) + ".");
    f.bar.SetDirection(pdTopToBottom);
    QCOMPARE(f.Column(5), "." + Run('.', 30) + Run('B', 70) + ".");
    // Without the border the inner box is the whole control: 30 of 102 is 30.6, so 31 rows.
    f.bar.SetShowBorder(false);
    // Without the border column 0 is already an inner column.
    QCOMPARE(f.Column(0), Run('.', 31) + Run('B', 71));
}

void TestProgressBar::positionIgnored_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("equal") << 40;
    QTest::newRow("above Max") << 101;
    QTest::newRow("below Min") << -1;
}

void TestProgressBar::positionIgnored()
{
    QFETCH(int, value);
    BarFixture f;
    f.bar.SetPosition(40);
    // A resize is only drawn at the next paint: an ignored position leaves the old picture.
    f.bar.resize(120, 20);
    // Out-of-range values are dropped rather than clamped, and an equal value counts as no change,
    // so Position stays 40.
    f.bar.SetPosition(value);
    QCOMPARE(f.bar.Position(), 40);
    // The image is still the old 200 wide: nothing redrew it after the resize.
    QCOMPARE(f.bar.Image().size(), QSize(200, 20));
    f.bar.SetPosition(41);
    // A real change of position redraws at the new size of 120.
    QCOMPARE(f.bar.Image().size(), QSize(120, 20));
}

void TestProgressBar::maxLoweredShowsFull()
{
    BarFixture f;
    f.bar.SetPosition(80);
    // Lowering Max below Position keeps Position at 80, and the bar is drawn completely full.
    f.bar.SetMax(50);
    QCOMPARE(f.bar.Position(), 80);
    QCOMPARE(f.Row(10), Run('.', 200));
    // Min above Position: no fill at all.
    f.bar.SetMin(90);
    // With Min at 90, above Position, the inner area is entirely background.
    QCOMPARE(f.Row(10), "." + Run('B', 198) + ".");
}

void TestProgressBar::positionReusesBarImage()
{
    TALProgressBar bar;
    bar.SetPosition(10);
    // cacheKey identifies this image; it stays the same as long as the same full-length gradient
    // image is kept.
    const qint64 kept = bar.BarImage().cacheKey();
    QVERIFY(!bar.BarImage().isNull());
    bar.SetPosition(60);
    // Changing only the position reuses the kept gradient, so the key does not change.
    bar.SetPosition(20);
    QCOMPARE(bar.BarImage().cacheKey(), kept);
    bar.SetBarColor2(clAqua); // any other change draws the gradient anew
    QVERIFY(bar.BarImage().cacheKey() != kept);
    // The middle colour of the three-colour gradient lands at x = 100 of the 200-pixel bar image.
    QCOMPARE(bar.BarImage().pixelColor(100, 5), Q(clAqua));
}

void TestProgressBar::border()
{
    BarFixture f(30, 10);
    f.bar.SetBorderColor1(clRed);
    f.bar.SetBorderColor2(clYellow);
    const QImage &image = f.bar.Image();
    // BorderColor1 covers the top row and left column, including the top-right and bottom-left
    // corners.
    QCOMPARE(image.pixelColor(0, 0), Q(clRed));
    QCOMPARE(image.pixelColor(29, 0), Q(clRed)); // top-right corner
    QCOMPARE(image.pixelColor(0, 9), Q(clRed));  // bottom-left corner
    QCOMPARE(image.pixelColor(15, 0), Q(clRed));
    QCOMPARE(image.pixelColor(0, 5), Q(clRed));
    // BorderColor2 covers the bottom row from x = 1 and the right column from y = 1.
    QCOMPARE(image.pixelColor(1, 9), Q(clYellow));
    QCOMPARE(image.pixelColor(29, 9), Q(clYellow));
    QCOMPARE(image.pixelColor(29, 1), Q(clYellow));
    QCOMPARE(image.pixelColor(15, 9), Q(clYellow));
    QCOMPARE(image.pixelColor(1, 1), Q(Back));
    f.bar.SetShowBorder(false);
    // Without the border the corner pixel is inner area, and at position 0 that is background.
    QCOMPARE(f.bar.Image().pixelColor(0, 0), Q(Back));
}

void TestProgressBar::threeColourColumns_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(pdLeftToRight);
    QTest::newRow("right to left") << int(pdRightToLeft);
    QTest::newRow("top to bottom") << int(pdTopToBottom);
    QTest::newRow("bottom to top") << int(pdBottomToTop);
}

void TestProgressBar::threeColourColumns()
{
    QFETCH(int, direction);
    const auto d = TProgressDirection(direction);
    const bool horizontal = d == pdLeftToRight || d == pdRightToLeft;
    TALProgressBar bar;
    // Seven pixels long and three across, with no border, so every pixel belongs to the bar.
    bar.resize(horizontal ? QSize(7, 3) : QSize(3, 7));
    bar.SetShowBorder(false);
    bar.SetShowPosText(false);
    bar.SetBarColor1(clBlack);
    bar.SetBarColor2(clWhite);
    bar.SetBarColor3(clRed);
    bar.SetDirection(d);
    // Position 100 of the default Max 100 fills the whole length.
    bar.SetPosition(100);

    // A first run of 3 (black, grey, white) and a second of 4 ending in red, seen from the
    // bar's start.
    const std::array<TColor, 7> fromStart = {
        clBlack, 0x808080, clWhite, clWhite, TALProgressBar::ColorBetween(clWhite, clRed, 2, 4),
        TALProgressBar::ColorBetween(clWhite, clRed, 3, 4), clRed};
    // Backwards directions run the colours from BarColor3 to BarColor1, but the runs stay 3 and 4
    // pixels counted from the image's left or top, so this is not a mirror of fromStart.
    const std::array<TColor, 7> fromEnd = {
        clRed, TALProgressBar::ColorBetween(clRed, clWhite, 2, 3), clWhite, clWhite,
        TALProgressBar::ColorBetween(clWhite, clBlack, 2, 4), TALProgressBar::ColorBetween(clWhite, clBlack, 3, 4),
        clBlack};
    const bool backwards = d == pdRightToLeft || d == pdBottomToTop;
    for (int i = 0; i < 7; ++i) {
        const QColor expected = Q(backwards ? fromEnd[i] : fromStart[i]);
        // The colour depends only on the position along the bar, so all three pixels across must
        // match.
        for (int across = 0; across < 3; ++across)
            QCOMPARE(bar.Image().pixelColor(horizontal ? QPoint(i, across) : QPoint(across, i)), expected);
    }
}

void TestProgressBar::twoColourRows()
{
    TALProgressBar bar;
    bar.resize(5, 4);
    bar.SetShowBorder(false);
    bar.SetShowPosText(false);
    bar.SetBarColorStyle(cs2Colors);
    bar.SetBarColor1(clBlack);
    bar.SetBarColor2(clWhite);
    bar.SetPosition(100);
    // Step i of 5 from black to white: 255 × 1 / 4 = 63.75 gives 0x40, 127.5 gives 0x80 and 191.25
    // gives 0xBF.
    const std::array<QColor, 5> ramp = {Q(0x000000), Q(0x404040), Q(0x808080), Q(0xBFBFBF), Q(0xFFFFFF)};
    for (int x = 0; x < 5; ++x)
        QCOMPARE(bar.Image().pixelColor(x, 2), ramp[x]);
    // Bottom to top starts the gradient at the bottom row, so black appears at y = 3 and white at
    // y = 0.
    bar.SetDirection(pdBottomToTop);
    // Four rows from the top: white at the top (the bar's end), black at the bottom.
    QCOMPARE(bar.Image().pixelColor(2, 0), Q(clWhite));
    QCOMPARE(bar.Image().pixelColor(2, 3), Q(clBlack));
}

void TestProgressBar::tiledBitmap()
{
    QImage tile(2, 3, QImage::Format_RGB32);
    const std::array<QColor, 6> colours = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    for (int i = 0; i < 6; ++i)
        tile.setPixelColor(i % 2, i / 2, colours[i]);
    TALProgressBar bar;
    bar.resize(7, 8);
    bar.SetShowBorder(false);
    bar.SetShowPosText(false);
    bar.SetBackgroundColor(clBlack);
    bar.SetBarBitmap(tile);
    bar.SetPosition(50); // 4 of 8 pixels in the bar's length of 7: 3.5 rounds to 4
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x) {
            // The tile repeats from the image origin over the first 4 columns: pixel (3, 4) takes
            // row 1 and column 1, colour 3; the other columns are background.
            const QColor expected = x < 4 ? colours[(y % 3) * 2 + x % 2] : QColor(Qt::black);
            QCOMPARE(bar.Image().pixelColor(x, y), expected);
        }
}

void TestProgressBar::colorBetween_data()
{
    QTest::addColumn<quint32>("a");
    QTest::addColumn<quint32>("b");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("expected");
    // Each channel goes from a at step 1 to b at step n by a + (b - a)(i - 1)/(n - 1), with halves
    // rounded away from zero: 127.5 becomes 128, and 255 - 127.5 becomes 127.
    QTest::newRow("middle of three, 127.5 up") << quint32(clBlack) << quint32(clWhite) << 2 << 3 << quint32(0x808080);
    QTest::newRow("downward, -127.5 away from zero") << quint32(clWhite) << quint32(clBlack) << 2 << 3
                                                     << quint32(0x7F7F7F);
    // With one step the start colour is returned, without dividing by n - 1 = 0.
    QTest::newRow("single step is the start") << quint32(clRed) << quint32(clBlue) << 1 << 1 << quint32(clRed);
    QTest::newRow("first step") << quint32(clLime) << quint32(clRed) << 1 << 5 << quint32(clLime);
    QTest::newRow("last step") << quint32(clLime) << quint32(clRed) << 5 << 5 << quint32(clRed);
    // Each channel moves a third of the way: 255 / 3 = 85 (0x55) upward and 255 - 85 = 170 (0xAA)
    // downward.
    QTest::newRow("channels apart") << quint32(0x0000FF) << quint32(0xFF0000) << 2 << 4 << quint32(0x5500AA);
    // System colours are resolved to RGB before blending; step 1 of 2 returns the resolved start
    // unchanged.
    QTest::newRow("system colour resolved") << quint32(clBtnFace) << quint32(clBlack) << 1 << 2
                                            << quint32(Colors::RGBToColor(240, 240, 240));
}

void TestProgressBar::colorBetween()
{
    QFETCH(quint32, a);
    QFETCH(quint32, b);
    QFETCH(int, i);
    QFETCH(int, n);
    QFETCH(quint32, expected);
    QCOMPARE(quint32(TALProgressBar::ColorBetween(a, b, i, n)), expected);
}

void TestProgressBar::colorBetweenRangeError_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("message");
    // Any i outside 1 to n throws RangeError, and its message names n; with n = 0 no i is valid.
    QTest::newRow("step 0 of 5") << 0 << 5 << "ColorIndex can't be less than 1 or greater than 5";
    QTest::newRow("step 6 of 5") << 6 << 5 << "ColorIndex can't be less than 1 or greater than 5";
    QTest::newRow("no steps") << 1 << 0 << "ColorIndex can't be less than 1 or greater than 0";
}

void TestProgressBar::colorBetweenRangeError()
{
    QFETCH(int, i);
    QFETCH(int, n);
    QFETCH(QString, message);
    try {
        TALProgressBar::ColorBetween(clBlack, clWhite, i, n);
        // Reached only if ColorBetween returned instead of throwing.
        QFAIL("no range error");
    } catch (const RangeError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestProgressBar::posText_data()
{
    QTest::addColumn<bool>("percentage");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Without percentage the text is the position itself between the prefix and suffix.
    QTest::newRow("plain position") << false << 0 << 200 << 33 << "<33>";
    // The per cent is Position × 100 / Max with halves rounded to even: 33 of 200 gives 16.5 and
    // so 16, 35 of 200 gives 17.5 and so 18.
    QTest::newRow("16.5 per cent to even") << true << 0 << 200 << 33 << "<16>";
    // 150 of Max 200 gives 75, not (150 - 100) / (200 - 100) = 50.
    QTest::newRow("share of Max, not of the range") << true << 100 << 200 << 150 << "<75>";
    QTest::newRow("17.5 per cent to even") << true << 0 << 200 << 35 << "<18>";
    // Max 0 yields 0 rather than a division by zero.
    QTest::newRow("Max 0") << true << -10 << 0 << -5 << "<0>";
}

void TestProgressBar::posText()
{
    QFETCH(bool, percentage);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, text);
    TALProgressBar bar;
    bar.SetPosTextPrefix(QStringLiteral("<"));
    bar.SetPosTextSuffix(QStringLiteral(">"));
    bar.SetPercentage(percentage);
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetPosition(position);
    QCOMPARE(bar.PosText(), text);
}

void TestProgressBar::posTextDrawnCentred()
{
    BarFixture f(200, 30);
    CanvasFont font;
    font.height = 14;
    font.color = clRed;
    f.bar.SetFont(font);
    f.bar.SetPosition(50);
    QRect ink;
    // Recomputed on each call from the bar's current image, so it sees the result of the last
    // setter.
    const auto redInk = [&f] {
        QRect box;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 200; ++x)
                if (f.bar.Image().pixelColor(x, y) == Q(clRed))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // While ShowPosText is off no red pixel exists, so any red found later is the text.
    QVERIFY(redInk().isNull());
    f.bar.SetShowPosText(true);
    ink = redInk();
    QVERIFY(!ink.isNull());
    // The text's centre lies within 2 pixels of x = 100, the middle of the 200-pixel bar.
    QVERIFY(qAbs(ink.center().x() - 100) <= 2);
    // Drawn without a background of its own: both sides of the text keep the bar's colours.
    QCOMPARE(f.bar.Image().pixelColor(ink.left() - 1, ink.center().y()), Q(Fill));
    QCOMPARE(f.bar.Image().pixelColor(ink.right() + 1, ink.center().y()), Q(Back));
}

void TestProgressBar::wrappedArithmeticStaysInside_data()
{
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("direction");
    // Max - Min here is 4,000,000,000, more than an int holds.
    QTest::newRow("difference wraps, left to right") << -2000000000 << 2000000000 << 2000000000 << int(pdLeftToRight);
    QTest::newRow("difference wraps, right to left") << -2000000000 << 2000000000 << 2000000000 << int(pdRightToLeft);
    QTest::newRow("difference wraps, top to bottom") << -2000000000 << 2000000000 << 1999999999 << int(pdTopToBottom);
    QTest::newRow("difference wraps, bottom to top") << -2000000000 << 2000000000 << 1999999999 << int(pdBottomToTop);
    QTest::newRow("whole range") << lo << hi << 0 << int(pdLeftToRight);
    QTest::newRow("whole range, right to left") << lo << hi << hi << int(pdRightToLeft);
    // Min and Max reversed at the int extremes.
    QTest::newRow("range of -1") << hi << lo << 0 << int(pdLeftToRight);
}

void TestProgressBar::wrappedArithmeticStaysInside()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, direction);
    // Border colours are set so that any drawing that spills into the border shows up in the
    // checks below.
    BarFixture f(60, 60);
    f.bar.SetBorderColor1(clRed);
    f.bar.SetBorderColor2(clYellow);
    f.bar.SetDirection(TProgressDirection(direction));
    f.bar.SetMin(min);
    f.bar.SetMax(max);
    f.bar.SetPosition(position);
    // Whatever the arithmetic gives, the border stays whole and every inner pixel is either
    // the bar or the background.
    const QImage &image = f.bar.Image();
    for (int i = 0; i < 60; ++i) {
        QCOMPARE(image.pixelColor(i, 0), Q(clRed));
        QCOMPARE(image.pixelColor(0, i), Q(clRed));
        // Skipped at i = 0 because (0, 59) and (59, 0) are corners in BorderColor1.
        if (i > 0) {
            QCOMPARE(image.pixelColor(i, 59), Q(clYellow));
            QCOMPARE(image.pixelColor(59, i), Q(clYellow));
        }
    }
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 59; ++x)
            QVERIFY(image.pixelColor(x, y) == Q(Fill) || image.pixelColor(x, y) == Q(Back));
}

void TestProgressBar::emptyControl()
{
    TALProgressBar bar;
    bar.resize(0, 0);
    // Setters on a zero-size bar must not fail; the image stays null because there is nothing to
    // draw on.
    bar.SetPosition(50);
    bar.SetBarColor1(clRed);
    QVERIFY(bar.Image().isNull());
    bar.resize(1, 1);
    bar.SetBarColorStyle(cs3Colors);
    // After the resize a real change of position redraws at the new 1 by 1 size.
    bar.SetPosition(60);
    QCOMPARE(bar.Image().size(), QSize(1, 1));
}

// QTEST_MAIN supplies main and runs every slot of TestProgressBar.
QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
