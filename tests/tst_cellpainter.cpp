// The cell format and painter, drawn onto fixed-size images and read back pixel by pixel.

#include "controls/drawVarnelCell.h"
#include "controls/SuitText.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

constexpr TColor Outside = 0xFF00FF; // what the image holds before the cell is painted
constexpr TColor Back = 0xE0F0D0;    // the cell's background in most tests
const QRect Cell(40, 20, 100, 30);   // the text rectangle handed to the painter

// A named font with a fixed height, shared by the painter and every measurement, so the expected
// positions and the drawn ink agree.
CanvasFont TestFont()
{
    CanvasFont f;
    f.name = QStringLiteral("DejaVu Sans");
    f.height = 14;
    f.color = clBlack;
    return f;
}

// With one fixed row, row 0 is the title row and row 1, Paint's default, a data cell.
TFormatOptions TestFormat()
{
    TFormatOptions f;
    f.Font = TestFont();
    f.BackColor = Back;
    f.FixedRowCount = 1;
    return f;
}

// Paints one cell onto a fresh 220 by 90 image filled with Outside, so every pixel the painter
// leaves alone reads back as Outside; column 0 and row 1 give a data cell unless a test asks
// otherwise.
QImage Paint(TFormatOptions &f, const QString &text, int col = 0, int row = 1, TGridDrawState state = {},
             const QRect &rect = Cell)
{
    QImage image(220, 90, QImage::Format_RGB32);
    image.fill(Colors::ToQColor(Outside));
    QPainter painter(&image);
    Canvas canvas(painter);
    PaintCell(canvas, col, row, rect, state, text, f);
    return image;
}

TColor At(const QImage &image, int x, int y)
{
    return Colors::FromQColor(image.pixelColor(x, y));
}

// A pixel counts as ink when its grey level is below 100, which black text passes and the light
// backgrounds used here do not.
bool IsInk(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

// The first column (from the left) and row (from the top) holding dark text pixels, -1 if none.
int FirstInkColumn(const QImage &image, const QRect &area)
{
    // Scans column by column, so the result is the leftmost x holding any ink in the area.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (IsInk(image, x, y))
                return x;
    return -1;
}

int FirstInkRow(const QImage &image, const QRect &area)
{
    // The row-first counterpart: the topmost y holding any ink in the area.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image, x, y))
                return y;
    return -1;
}

// Measures with TextWidthOf rather than canvas.TextWidth, so a text holding a semicolon is
// measured as textWidthOfSeparatedText shows.
int Measure(const CanvasFont &font, const QString &text)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = font;
    return TextWidthOf(canvas, text);
}

// The ink of H starts this many pixels after the pen position, so every expected first-ink column
// adds it to the computed text start.
int LeftBearingOfH()
{
    return QFontMetrics(TestFont().ToQFont()).leftBearing(u'H');
}

} // namespace

class CellPainterTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed English locale keeps the separators, decimals and short dates checked in
    // preparedTexts the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void horizontalAlignment_data();
    void horizontalAlignment();
    void verticalAlignment();
    void widenedBackground_data();
    void widenedBackground();
    void titleCellBevel();
    void hatchOnlyForNonWhiteHighlight();
    void checkBoxImages();
    void checkBoxCells_data();
    void checkBoxCells();
    void preparedTexts_data();
    void preparedTexts();
    void twoLinesAreCentred();
    void sortMarker_data();
    void sortMarker();
    void decorationsNeedText();
    void frameSides();
    void blockWidthBeyondColumn50();
    void resetAndInitFormat();
    void textWidthOfSeparatedText();
};

// Traced: right alignment in a cell 40 wider than the text puts it at 40 - 2 = 38, centring at 40
// / 2 = 20. For block right the block starts at (75 - 15) / 2 = 30 and the text at 30 + 15 = 45,
// whatever W is; block left, a fixed 40 in 100, starts at (100 - 40) / 2 = 30. Align values 0 and
// 7 indent by one blank unless NoIndent is set.
void CellPainterTest::horizontalAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("noIndent");
    QTest::addColumn<int>("widthOverText");  // the cell's width A minus the text's width W
    QTest::addColumn<int>("blockOverText");  // TextWidths[c] minus W, or -1 for a fixed 40
    QTest::addColumn<int>("expectedX");      // -1: one blank's width

    // Right-aligned: 100 wide, 60 of text gives 38; centred gives 20.
    QTest::newRow("right") << 1 << false << 40 << 0 << 38;
    QTest::newRow("centre") << 2 << false << 40 << 0 << 20;
    // A block of 40 in a cell of 100: right inside it at 45 for a text of 25, left at 30.
    QTest::newRow("block right") << 3 << false << 75 << 15 << 45;
    QTest::newRow("block left") << 4 << false << -1 << -1 << 30;
    QTest::newRow("left without indent") << 0 << true << 40 << 0 << 0;
    QTest::newRow("left") << 0 << false << 40 << 0 << -1;
    QTest::newRow("unknown acts as left") << 7 << false << 40 << 0 << -1;
}

void CellPainterTest::horizontalAlignment()
{
    QFETCH(int, align);
    QFETCH(bool, noIndent);
    QFETCH(int, widthOverText);
    QFETCH(int, blockOverText);
    QFETCH(int, expectedX);
    const QString text = QStringLiteral("HHH");
    TFormatOptions f = TestFormat();
    const int W = Measure(f.Font, text);
    f.HorzAlign = align;
    f.NoIndent = noIndent;
    // The block width is read from TextWidths at the cell's column, which is why the cell is
    // painted in column 2.
    f.TextWidths[2] = blockOverText < 0 ? 40 : W + blockOverText;
    const QRect rect(Cell.left(), Cell.top(), widthOverText < 0 ? 100 : W + widthOverText, Cell.height());
    const QImage image = Paint(f, text, 2, 1, {}, rect);
    if (expectedX < 0) {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        Canvas canvas(painter);
        canvas.Font = f.Font;
        // The indent is one blank's width as the canvas measures it; it must be positive, or the
        // left and no-indent rows could not be told apart.
        expectedX = canvas.TextWidth(QStringLiteral(" "));
        QVERIFY(expectedX > 0);
    }
    QCOMPARE(FirstInkColumn(image, QRect(0, 0, image.width(), image.height())),
             rect.left() + expectedX + LeftBearingOfH());
}

void CellPainterTest::verticalAlignment()
{
    const QString text = QStringLiteral("H");
    TFormatOptions f = TestFormat();
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = f.Font;
    // H is the height left over after the text and one pixel; bottom alignment moves the ink down
    // by all of it and centring by half, while the top position itself need only lie inside the
    // cell.
    const int H = Cell.height() - canvas.TextHeight(text) - 1;
    QVERIFY(H > 2);
    f.VertAlign = vaTop;
    // The scan area reaches 20 pixels below the cell, so ink drawn low is still found.
    const int top = FirstInkRow(Paint(f, text), Cell.adjusted(0, 0, 0, 20));
    QVERIFY(top >= Cell.top());
    f.VertAlign = vaBottom;
    QCOMPARE(FirstInkRow(Paint(f, text), Cell.adjusted(0, 0, 0, 20)), top + H);
    f.VertAlign = vaCenter;
    QCOMPARE(FirstInkRow(Paint(f, text), Cell.adjusted(0, 0, 0, 20)), top + H / 2);
}

void CellPainterTest::widenedBackground_data()
{
    QTest::addColumn<bool>("listStyle");
    QTest::addColumn<QString>("text");
    QTest::newRow("screen, empty cell") << false << QString();
    QTest::newRow("screen, with text") << false << QStringLiteral("x");
    QTest::newRow("list style") << true << QStringLiteral("x");
}

void CellPainterTest::widenedBackground()
{
    QFETCH(bool, listStyle);
    QFETCH(QString, text);
    TFormatOptions f = TestFormat();
    f.ListStyle = listStyle;
    const QImage image = Paint(f, text);
    const int left = Cell.left(), right = Cell.left() + Cell.width(), bottom = Cell.top() + Cell.height();
    // Three pixels into each neighbour and twelve below, unless the cell is drawn list style.
    const int spillX = listStyle ? 0 : 3, spillY = listStyle ? 0 : 12;
    QCOMPARE(At(image, left - spillX, Cell.top() + 1), Back);
    QCOMPARE(At(image, left - spillX - 1, Cell.top() + 1), Outside);
    // right is one past the cell's last column, so right + spillX - 1 is the last background pixel
    // and right + spillX the first one outside.
    QCOMPARE(At(image, right + spillX - 1, Cell.top() + 1), Back);
    QCOMPARE(At(image, right + spillX, Cell.top() + 1), Outside);
    QCOMPARE(At(image, right - 2, bottom + spillY - 1), Back);
    QCOMPARE(At(image, right - 2, bottom + spillY), Outside);
    // Nothing spills above the cell in either style.
    QCOMPARE(At(image, right - 2, Cell.top() - 1), Outside);
}

void CellPainterTest::titleCellBevel()
{
    TFormatOptions f = TestFormat();
    const int left = Cell.left(), top = Cell.top(), right = Cell.left() + Cell.width(),
              bottom = Cell.top() + Cell.height();
    for (int col : {0, 1}) {
        // Row 0 in the fixed state is a title cell; columns 0 and 1 differ only where the bottom
        // band starts.
        const QImage image = Paint(f, QString(), col, 0, gdFixed);
        // Light along the top and the left edge.
        QCOMPARE(At(image, left + 5, top), clWhite);
        QCOMPARE(At(image, right - 3, top), clWhite);
        // The last pixel column, right - 1, keeps the background on the top row and below it, so
        // the bevel ends one pixel inside the cell.
        QCOMPARE(At(image, right - 1, top), Back);
        QCOMPARE(At(image, left, bottom - 5), clWhite);
        QCOMPARE(At(image, left + 1, top + 5), Back);
        // Dark one pixel in from the right edge, over the light top, and along the bottom
        // three rows.
        QCOMPARE(At(image, right - 2, top), clGray);
        QCOMPARE(At(image, right - 2, top + 5), clGray);
        QCOMPARE(At(image, right - 1, top + 5), Back);
        QCOMPARE(At(image, left + 20, bottom - 3), clGray);
        QCOMPARE(At(image, left + 20, bottom - 1), clGray);
        QCOMPARE(At(image, left + 20, bottom - 4), Back);
        // In column 0 the band starts two pixels in.
        QCOMPARE(At(image, left + 1, bottom - 1), col == 0 ? Back : clGray);
        QCOMPARE(At(image, left + 2, bottom - 1), clGray);
    }
    // A data cell gets no bevel.
    const QImage plain = Paint(f, QString(), 1, 1, {});
    // The same places on a data cell, light and dark above, now hold the background.
    QCOMPARE(At(plain, left + 5, top), Back);
    QCOMPARE(At(plain, right - 2, top + 5), Back);
}

void CellPainterTest::hatchOnlyForNonWhiteHighlight()
{
    TFormatOptions f = TestFormat();
    auto count = [](const QImage &image, TColor c) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += At(image, x, y) == c;
        return n;
    };
    f.Highlight = clRed;
    const QImage hatched = Paint(f, QString());
    const int red = count(hatched, clRed);
    // A diagonal cross over the widened background: many red pixels, but not a solid fill,
    // and none outside the background.
    const int area = (Cell.width() + 6) * (Cell.height() + 12);
    QVERIFY2(red > area / 10 && red < area / 2, qPrintable(QString::number(red)));
    QCOMPARE(At(hatched, Cell.left() - 4, Cell.top() + 5), Outside);
    f.Highlight = clWhite;
    const QImage plain = Paint(f, QString());
    QCOMPARE(count(plain, clRed), 0);
    // With a white highlight no hatch is drawn, and exactly the widened area holds the background
    // colour, since the cell has no text.
    QCOMPARE(count(plain, Back), area);
}

void CellPainterTest::checkBoxImages()
{
    // A default TFormatOptions already holds the two 13 by 13 check-box images, empty at index 0
    // and checked at index 1.
    const TFormatOptions f;
    for (const QImage &image : f.CheckBoxImages)
        QCOMPARE(image.size(), QSize(13, 13));
    const QImage &empty = f.CheckBoxImages[0], &checked = f.CheckBoxImages[1];
    // A sunken box: grey then black on the upper and left edges, silver then white on the
    // lower and right edges, white inside.
    QCOMPARE(Colors::FromQColor(empty.pixelColor(5, 0)), clGray);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(0, 5)), clGray);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(5, 1)), clBlack);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(1, 5)), clBlack);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(5, 11)), clSilver);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(11, 5)), clSilver);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(5, 12)), clWhite);
    QCOMPARE(Colors::FromQColor(empty.pixelColor(12, 5)), clWhite);
    int inkEmpty = 0, inkChecked = 0;
    // The inner 9 by 9 square, from 2 to 10: the empty box holds no black there, the checked one
    // at least 15 black pixels and only white besides.
    for (int y = 2; y <= 10; ++y)
        for (int x = 2; x <= 10; ++x) {
            inkEmpty += Colors::FromQColor(empty.pixelColor(x, y)) == clBlack;
            inkChecked += Colors::FromQColor(checked.pixelColor(x, y)) == clBlack;
            if (Colors::FromQColor(checked.pixelColor(x, y)) != clBlack)
                QCOMPARE(Colors::FromQColor(checked.pixelColor(x, y)), clWhite);
        }
    QCOMPARE(inkEmpty, 0);
    QVERIFY(inkChecked >= 15);
    // The same box around the mark.
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(checked.pixel(i, 0), empty.pixel(i, 0));
        QCOMPARE(checked.pixel(0, i), empty.pixel(0, i));
        QCOMPARE(checked.pixel(i, 12), empty.pixel(i, 12));
        QCOMPARE(checked.pixel(12, i), empty.pixel(12, i));
    }
}

void CellPainterTest::checkBoxCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("image"); // -1: no box at all
    // Only the text 0 gives the empty box; 1, yes and even 00 give the checked one, and an empty
    // text gives no box at all.
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("1") << QStringLiteral("1") << 1;
    QTest::newRow("yes") << QStringLiteral("yes") << 1;
    QTest::newRow("00") << QStringLiteral("00") << 1;
    QTest::newRow("empty") << QString() << -1;
}

void CellPainterTest::checkBoxCells()
{
    QFETCH(QString, text);
    QFETCH(int, image);
    TFormatOptions f = TestFormat();
    f.DataKind = dkCheckBox;
    f.NoIndent = true; // the box then stands at the cell's left edge, one pixel down
    const QImage painted = Paint(f, text);
    if (image < 0) {
        for (int y = Cell.top(); y < Cell.top() + Cell.height(); ++y)
            for (int x = Cell.left(); x < Cell.left() + Cell.width(); ++x)
                QCOMPARE(At(painted, x, y), Back);
        return;
    }
    // The painted box is compared pixel by pixel with the image itself, at the cell's left edge
    // and one pixel down.
    const QImage &box = f.CheckBoxImages[size_t(image)];
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            QCOMPARE(painted.pixel(Cell.left() + x, Cell.top() + 1 + y), box.pixel(x, y));
    // No text is drawn beside the box.
    QCOMPARE(FirstInkColumn(painted, QRect(Cell.left() + 14, Cell.top(), Cell.width() - 14, Cell.height())), -1);
}

void CellPainterTest::preparedTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Traced rows: with two decimals 12 stays as it is while 1234 becomes 1,234.00; 1234.6 with
    // none rounds to 1,235, and 1,234.5 is read past its comma. A text that is no number only
    // loses its commas, and -987654 stays as written. As a date 44927 shows as 1/1/23, but a
    // fraction, zeros or letters leave the text alone. Bids gain a ! after the leading digit and
    // N-S loses its dash; the text kind changes nothing.
    QTest::newRow("two bytes stay") << 2 << 2 << QStringLiteral("12") << QStringLiteral("12");
    QTest::newRow("decimals and separators") << 2 << 2 << QStringLiteral("1234") << QStringLiteral("1,234.00");
    QTest::newRow("rounded") << 2 << 0 << QStringLiteral("1234.6") << QStringLiteral("1,235");
    QTest::newRow("commas read over") << 2 << 1 << QStringLiteral("1,234.5") << QStringLiteral("1,234.5");
    QTest::newRow("no number loses commas") << 2 << 0 << QStringLiteral("a,b") << QStringLiteral("ab");
    QTest::newRow("the no-number value") << 2 << 0 << QStringLiteral("-987654") << QStringLiteral("-987654");
    QTest::newRow("date") << 3 << 0 << QStringLiteral("44927") << QStringLiteral("1/1/23");
    QTest::newRow("date with fraction") << 3 << 0 << QStringLiteral("44927.5") << QStringLiteral("44927.5");
    QTest::newRow("date zero") << 3 << 0 << QStringLiteral("000") << QStringLiteral("000");
    QTest::newRow("date no number") << 3 << 0 << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("pass") << 1 << 0 << QStringLiteral("Pass") << QStringLiteral("Pass");
    QTest::newRow("redouble") << 1 << 0 << QStringLiteral("XX") << QStringLiteral("XX");
    QTest::newRow("no trump") << 1 << 0 << QStringLiteral("1NT") << QStringLiteral("1!NT");
    QTest::newRow("doubled spades") << 1 << 0 << QStringLiteral("3SX") << QStringLiteral("3!SX");
    QTest::newRow("seats") << 1 << 0 << QStringLiteral("2H N-S") << QStringLiteral("2!H NS");
    QTest::newRow("text kind") << 0 << 2 << QStringLiteral("1234") << QStringLiteral("1234");
}

void CellPainterTest::preparedTexts()
{
    QFETCH(int, kind);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TFormatOptions f = TestFormat();
    f.DataKind = kind;
    f.Decimals = decimals;
    // The prepared text is checked through pixels: the cell is painted once with the kind and once
    // as plain text holding the expected result, and the two images must match.
    const QImage painted = Paint(f, text);
    f.DataKind = dkText;
    const QImage expected = Paint(f, shown);
    // Guards against both paints being blank, which would match without proving anything.
    QVERIFY(FirstInkColumn(expected, Cell) >= 0);
    QCOMPARE(painted, expected);
}

void CellPainterTest::twoLinesAreCentred()
{
    TFormatOptions f = TestFormat();
    const QString first = QStringLiteral("HH"), second = QStringLiteral("HHHHHH");
    const QRect tall(Cell.left(), Cell.top(), Cell.width(), 44);
    // The \r\n pair splits the text into two lines inside a cell 44 pixels high.
    const QImage image = Paint(f, first + QStringLiteral("\r\n") + second, 0, 1, {}, tall);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = f.Font;
    const int lineHeight = canvas.TextHeight(QStringLiteral("X"));
    // The first line from 4 pixels down, the second from a line's height + 3, each centred.
    const QRect firstBand(0, tall.top(), image.width(), 4 + lineHeight - 1);
    const QRect secondBand(0, tall.top() + lineHeight + 3, image.width(), lineHeight);
    const int x1 = FirstInkColumn(image, firstBand), x2 = FirstInkColumn(image, secondBand);
    QCOMPARE(x1, tall.left() + (tall.width() - Measure(f.Font, first)) / 2 + LeftBearingOfH());
    QCOMPARE(x2, tall.left() + (tall.width() - Measure(f.Font, second)) / 2 + LeftBearingOfH());
    // The longer second line, centred on its own width, starts further left.
    QVERIFY(x2 < x1);
    QVERIFY(FirstInkRow(image, firstBand) >= tall.top() + 4);
    // Alignment does not apply to two lines.
    f.HorzAlign = haRight;
    f.VertAlign = vaBottom;
    QCOMPARE(Paint(f, first + QStringLiteral("\r\n") + second, 0, 1, {}, tall), image);
}

void CellPainterTest::sortMarker_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::newRow("ascending") << true;
    QTest::newRow("descending") << false;
}

void CellPainterTest::sortMarker()
{
    QFETCH(bool, ascending);
    TFormatOptions f = TestFormat();
    // The marker is expected in row 0 of the sort column even with no fixed rows.
    f.FixedRowCount = 0;
    f.SortColumn = 3;
    f.SortAscending = ascending;
    const int right = Cell.left() + Cell.width(), bottom = Cell.top() + Cell.height();
    const QImage image = Paint(f, QStringLiteral("A"), 3, 0);
    // Yellow only in the marker's place: from 8 left of the right edge, 17 above the bottom.
    int top = -1, last = -1, widestRow = -1, widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == clYellow) {
                // The marker lies no further left than right - 8 and between bottom - 17 and
                // bottom - 4.
                QVERIFY2(x >= right - 8 && y >= bottom - 17 && y < bottom - 3,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++n;
            }
        if (n > 0) {
            top = top < 0 ? y : top;
            last = y;
        }
        if (n > widest) {
            widest = n;
            widestRow = y;
        }
    }
    QVERIFY(top >= 0);
    // The arrow head is its widest part: at the top for up, at the bottom for down.
    QCOMPARE(widestRow < (top + last) / 2, ascending);
    // Another row, another column, or no text: no marker.
    for (const QImage &none : {Paint(f, QStringLiteral("A"), 3, 1), Paint(f, QStringLiteral("A"), 2, 0),
                               Paint(f, QString(), 3, 0)})
        for (int y = 0; y < none.height(); ++y)
            for (int x = 0; x < none.width(); ++x)
                QVERIFY(At(none, x, y) != clYellow);
}

void CellPainterTest::decorationsNeedText()
{
    TFormatOptions f = TestFormat();
    f.BottomLineWidth = 1;
    f.RaisedBox = true;
    const int right = Cell.left() + Cell.width(), bottom = Cell.top() + Cell.height();
    // With empty text neither the bottom line nor the raised box is drawn; both places keep the
    // background.
    const QImage empty = Paint(f, QString());
    QCOMPARE(At(empty, Cell.left() + 50, bottom - 1), Back);
    QCOMPARE(At(empty, Cell.left() - 3, Cell.top()), Back);
    const QImage text = Paint(f, QStringLiteral("x"));
    // The bottom line along the cell's last pixel row.
    QCOMPARE(At(text, Cell.left() + 50, bottom - 1), clBlack);
    QCOMPARE(At(text, Cell.left() + 50, bottom - 2), Back);
    // The raised box: light top and left edges from 3 pixels outside, dark bottom and right.
    QCOMPARE(At(text, Cell.left() + 20, Cell.top()), clWhite);
    QCOMPARE(At(text, Cell.left() - 3, Cell.top() + 10), clWhite);
    QCOMPARE(At(text, Cell.left() + 20, bottom), clGray);
    QCOMPARE(At(text, right + 3, Cell.top() + 10), clGray);
}

void CellPainterTest::frameSides()
{
    TFormatOptions f = TestFormat();
    f.FrameStyle = 1;
    f.FrameColor = clBlue;
    // FrameSides is a set of flags, and only the sides named in it are drawn.
    f.FrameSides = fsTop | fsRight;
    const int left = Cell.left() - 3, right = Cell.left() + Cell.width() + 3, bottom = Cell.top() + Cell.height() + 12;
    const QImage image = Paint(f, QStringLiteral("x"));
    // Sides on the widened background's edges: top along its top, right 2 beyond its right.
    QCOMPARE(At(image, left + 10, Cell.top()), clBlue);
    QCOMPARE(At(image, right + 2, Cell.top() + 10), clBlue);
    QVERIFY(At(image, left, Cell.top() + 10) != clBlue);
    QVERIFY(At(image, left + 10, bottom - 1) != clBlue);
    // Style 2 draws one pixel further out: the left side at left - 1 and the bottom at bottom + 2,
    // while the top, not named, stays clear.
    f.FrameStyle = 2;
    f.FrameSides = fsLeft | fsBottom;
    const QImage outer = Paint(f, QStringLiteral("x"));
    QCOMPARE(At(outer, left - 1, Cell.top() + 10), clBlue);
    QCOMPARE(At(outer, left + 10, bottom + 2), clBlue);
    QVERIFY(At(outer, left + 10, Cell.top() - 2) != clBlue);
}

void CellPainterTest::blockWidthBeyondColumn50()
{
    TFormatOptions f = TestFormat();
    f.FixedRowCount = 0;
    // Column 50 still paints text, while text in column 51 raises RangeError, as does index -1
    // into ColumnWidths.
    QVERIFY(FirstInkColumn(Paint(f, QStringLiteral("x"), 50, 1), Cell) >= 0);
    QVERIFY_THROWS_EXCEPTION(RangeError, Paint(f, QStringLiteral("x"), 51, 1));
    // Cells that need no block width paint in any column: empty ones and the title row.
    QCOMPARE(At(Paint(f, QString(), 51, 1), Cell.left(), Cell.top()), Back);
    f.TitleRow = 1;
    // With TitleRow set to 1, row 1 is the title row, which needs no block width, so column 51
    // paints.
    QVERIFY(FirstInkColumn(Paint(f, QStringLiteral("x"), 51, 1), Cell) >= 0);
    QVERIFY_THROWS_EXCEPTION(RangeError, f.ColumnWidths[-1]);
}

void CellPainterTest::resetAndInitFormat()
{
    // A grid without a column collection: fixed cells take the fixed colour, data cells the grid
    // colour.
    StringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetColor(clAqua);
    grid.SetFixedColor(clYellow);
    grid.SetAlternateColor(clLime);
    CanvasFont gridFont = TestFont();
    grid.SetFont(gridFont);

    // Every per-cell setting is first moved away from its default, so that the reset can be seen.
    TFormatOptions f;
    f.DataKind = dkDate;
    f.InnerBox = f.HideCell = f.RaisedBox = true;
    f.Decimals = f.TopLineWidth = f.BottomLineWidth = f.FrameStyle = 3;
    f.FrameSides = 1;
    f.FrameColor = clRed;
    f.Highlight = clRed;
    f.HorzAlign = haCenter;
    f.ListStyle = true;
    f.SortColumn = 2;
    // InitCellFormat resets the per-cell decorations: the data kind back to text, boxes and lines
    // off, FrameSides 15, a black frame and a white highlight.
    InitCellFormat(f, grid, 1, 0);
    QCOMPARE(f.DataKind, dkText);
    QVERIFY(!f.InnerBox && !f.HideCell && !f.RaisedBox);
    QCOMPARE(f.Decimals + f.TopLineWidth + f.BottomLineWidth + f.FrameStyle, 0);
    QCOMPARE(f.FrameSides, 15);
    QCOMPARE(f.FrameColor, clBlack);
    QCOMPARE(f.Highlight, clWhite);
    // Alignment, grid-level flags and the sort state survive.
    QCOMPARE(f.HorzAlign, haCenter);
    QVERIFY(f.ListStyle);
    QCOMPARE(f.SortColumn, 2);
    // Font and fixed row count are taken from the grid.
    QCOMPARE(f.Font, gridFont);
    QCOMPARE(f.FixedRowCount, 1);
    QCOMPARE(f.BackColor, clYellow); // a fixed cell of a grid without columns
    // Row 2 gets the grid colour although an alternate colour is set; without a column collection
    // the alternate colour does not apply here.
    InitCellFormat(f, grid, 1, 2);
    QCOMPARE(f.BackColor, clAqua);

    // With a column collection: titles take the title font, alignment and colour; data rows
    // the column's font, the grid's colour on odd rows and the alternate colour on even ones.
    StringGrid columns;
    // No fixed and no plain columns, so both columns come from AddColumn and column 1 is the
    // second item.
    columns.SetFixedCols(0);
    columns.SetColCount(0);
    columns.SetRowCount(4);
    columns.SetColor(clAqua);
    columns.SetAlternateColor(clLime);
    GridColumn item;
    item.Title.Alignment = TextAlign::Right;
    item.Title.Color = clMoneyGreen;
    CanvasFont titleFont = TestFont();
    titleFont.style.bold = true;
    item.Title.Font = titleFont;
    CanvasFont dataFont = TestFont();
    dataFont.color = clRed;
    item.Font = dataFont;
    item.Color = clPurple;
    columns.AddColumn(item);
    columns.AddColumn(item);
    // HorzAlign is set to left first, so reading haRight afterwards shows the title's alignment
    // was taken.
    f.HorzAlign = haLeft;
    InitCellFormat(f, columns, 1, 0);
    QCOMPARE(f.Font, titleFont);
    QCOMPARE(f.HorzAlign, haRight);
    QCOMPARE(f.BackColor, clMoneyGreen);
    InitCellFormat(f, columns, 1, 1);
    QCOMPARE(f.Font, dataFont);
    // The column's own purple shows on neither data row.
    QCOMPARE(f.BackColor, clAqua);
    InitCellFormat(f, columns, 1, 2);
    QCOMPARE(f.BackColor, clLime);
}

void CellPainterTest::textWidthOfSeparatedText()
{
    const CanvasFont font = TestFont();
    // TextWidthOf splits at the first semicolon and returns the width of the wider part, on
    // whichever side it stands.
    const int shortPart = Measure(font, QStringLiteral("ab")), longPart = Measure(font, QStringLiteral("cdefgh"));
    QVERIFY(longPart > shortPart);
    QCOMPARE(Measure(font, QStringLiteral("ab;cdefgh")), longPart);
    QCOMPARE(Measure(font, QStringLiteral("cdefgh;ab")), longPart);
    // Only the first separator splits; the rest is measured whole.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = font;
    const int rest = canvas.TextWidth(QStringLiteral("ab;cdefghcdefgh"));
    QVERIFY(rest > longPart);
    // The parts here are cdefgh and ab;cdefghcdefgh, and the second, measured whole, is the wider.
    QCOMPARE(Measure(font, QStringLiteral("cdefgh;ab;cdefghcdefgh")), rest);
    // An empty text measures 0.
    QCOMPARE(Measure(font, QString()), 0);
}

QTEST_MAIN(CellPainterTest)
#include "tst_cellpainter.moc"
