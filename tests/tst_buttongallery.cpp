// Renders the push buttons, progress bars and stop-watch faces side by side into
// buttongallery.png under the build folder, for a person to look at, and checks a few
// pixels of the picture so that a blank or broken gallery fails.

#include "TestSupport.h"
#include "controls/ALProgressBar.h"
#include "controls/PanelButton.h"
#include "platform/Colors.h"
#include "platform/StopWatchClock.h"

#include <QLabel>
#include <QtTest>

namespace {

// Each button gets the same 30-pixel height, program font and bevel width before its colour and
// caption; the page owns it, and the pointer is returned so a caller can change that one button
// further.
TPanelButton *ProgramButton(QWidget *parent, const QString &caption, TColor color, int width, QPoint at)
{
    auto *button = new TPanelButton(parent);
    button->setGeometry(at.x(), at.y(), width, 30);
    button->SetFont(TPanelButton::ProgramFont());
    button->SetBevelWidth(4);
    button->SetColor(color);
    button->SetCaption(caption);
    return button;
}

// adjustSize fits the label to its text, so a long caption is not cut off at the label's default
// width.
void Label(QWidget *parent, const QString &text, QPoint at)
{
    auto *label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
}

} // namespace

class TestButtonGallery : public QObject {
    Q_OBJECT

private slots:
    void rendersGallery();
};

void TestButtonGallery::rendersGallery()
{
    QWidget page;
    page.resize(820, 560);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Colors::ToQColor(clBtnFace));
    page.setPalette(palette);
    // With auto-fill on, the page paints its palette's button-face colour when rendered, so every
    // control sits on the colour it is drawn for.
    page.setAutoFillBackground(true);

    Label(&page, QStringLiteral("Buttons: enabled, disabled, pressed"), {10, 4});
    const std::array<TColor, 3> faces = {clGreen, clMenuHighlight, clHighlight};
    // Each row uses one face colour; across a row the buttons show the enabled, disabled and
    // pressed states, pressed being drawn with a lowered outer bevel.
    for (int row = 0; row < 3; ++row) {
        const int y = 24 + row * 40;
        ProgramButton(&page, QStringLiteral("New Game"), faces[row], 136, {10, y});
        ProgramButton(&page, QStringLiteral("Backspace"), faces[row], 136, {156, y})->setEnabled(false);
        ProgramButton(&page, QStringLiteral("Enter"), faces[row], 136, {302, y})->SetBevelOuter(bvLowered);
        ProgramButton(&page, QStringLiteral("Shuffle"), faces[row], 114, {448, y});
        ProgramButton(&page, QStringLiteral("Cancel"), faces[row], 147, {572, y});
    }
    ProgramButton(&page, QStringLiteral("Return"), clHighlight, 162, {10, 144});
    TPanelButton *wrapped = ProgramButton(&page, QStringLiteral("Start a new game"), clGreen, 96, {182, 144});
    // This button is made 44 high instead of 30 to show its caption wrapped inside 96 pixels.
    wrapped->resize(96, 44);
    // Rounding 0: the panel's square bevel, drawn on the caption box only.
    TPanelButton *square = ProgramButton(&page, QStringLiteral("Square"), clBtnFace, 114, {288, 144});
    square->SetRounding(0);
    square->SetFont([] { CanvasFont f = TPanelButton::ProgramFont(); f.color = clBlack; return f; }());
    TPanelButton *rounder = ProgramButton(&page, QStringLiteral("Rounding 10"), clTeal, 136, {412, 144});
    rounder->SetBevelWidth(2);
    rounder->SetRounding(10);

    Label(&page, QStringLiteral("Bars: 0, 30, 75, 100 of 100; two colours; right to left; vertical"), {10, 200});
    const std::array<int, 4> positions = {0, 30, 75, 100};
    for (int i = 0; i < 4; ++i) {
        auto *bar = new TALProgressBar(&page);
        bar->setGeometry(10, 222 + i * 32, 388, 26);
        bar->SetBackgroundColor(clGradientInactiveCaption);
        // Only the bar at 30 shows its position text, so the picture has one bar with text and
        // three without.
        bar->SetShowPosText(i == 1);
        bar->SetPosition(positions[i]);
    }
    auto *twoColours = new TALProgressBar(&page);
    twoColours->setGeometry(410, 222, 388, 26);
    // This bar shows its position as a percentage with a suffix, drawn in two colours.
    twoColours->SetBarColorStyle(cs2Colors);
    twoColours->SetPercentage(true);
    twoColours->SetPosTextSuffix(QStringLiteral(" %"));
    twoColours->SetPosition(60);
    auto *backwards = new TALProgressBar(&page);
    backwards->setGeometry(410, 254, 388, 26);
    backwards->SetDirection(pdRightToLeft);
    backwards->SetPosition(40);
    for (int i = 0; i < 2; ++i) {
        auto *upright = new TALProgressBar(&page);
        // Two narrow upright bars at 65, one filling from the bottom and one from the top.
        upright->setGeometry(420 + i * 40, 290, 26, 90);
        upright->SetDirection(i == 0 ? pdBottomToTop : pdTopToBottom);
        upright->SetShowPosText(false);
        upright->SetPosition(65);
    }

    Label(&page, QStringLiteral("Clocks: digital with and without seconds, analog with and without second hand"),
          {10, 358});
    // The clocks read time from this lambda, which captures now by reference, so changing now
    // after the clocks are made changes what they read.
    std::int64_t now = 0;
    const auto source = [&now] { return now; };
    const auto makeClock = [&](ClockDisplayMode mode, bool seconds, QRect where) {
        auto *clock = new StopWatchClock(&page, source);
        clock->setGeometry(where);
        clock->SetDisplayMode(mode);
        clock->SetShowSeconds(seconds);
        clock->SetShowSecondHand(seconds);
        clock->Start();
        // 1 * 3600 + 52 * 60 + 38 = 6758 seconds, which the digital face shows as 01:52:38,
        // checked at the end.
        clock->SetElapsedSeconds(1 * 3600 + 52 * 60 + 38);
        return clock;
    };
    StopWatchClock *digital = makeClock(ClockDisplayMode::Digital, true, {10, 380, 136, 30});
    makeClock(ClockDisplayMode::Digital, false, {10 + 25, 420, 136, 30});
    StopWatchClock *analog = makeClock(ClockDisplayMode::Analog, true, {170, 380, 136, 136});
    makeClock(ClockDisplayMode::Analog, false, {320, 380, 136, 136});
    now = 400; // the faces show the set time, not a rounded-up second

    QImage picture(page.size(), QImage::Format_RGB32);
    // Magenta marks any pixel the page leaves unpainted, so a blank render cannot pass the colour
    // checks below.
    picture.fill(Qt::magenta);
    page.render(&picture);
    const QString file = TestSupport::OutputFolder() + QStringLiteral("/buttongallery.png");
    QVERIFY(picture.save(file));
    // The top-left buttons and the digital clock four times as large, to judge the pixels.
    QVERIFY(picture.copy(0, 20, 450, 100).scaled(1800, 400).save(TestSupport::OutputFolder() +
                                                                 QStringLiteral("/buttongallery-buttons-x4.png")));
    QVERIFY(picture.copy(0, 376, 160, 80).scaled(640, 320).save(TestSupport::OutputFolder() +
                                                               QStringLiteral("/buttongallery-digital-x4.png")));

    // Faces in their colours: an enabled green button, the disabled one in the button face
    // colour, the digital display's black, and the analog face's white.
    QCOMPARE(picture.pixelColor(10 + 20, 24 + 26), Colors::ToQColor(clGreen));
    // (286, 44) lies inside the disabled Backspace button, which runs from 156 to 292, and must
    // show the button face instead of the row's green.
    QCOMPARE(picture.pixelColor(156 + 130, 24 + 20), Colors::ToQColor(clBtnFace));
    // (11, 381) is one pixel inside the first digital clock, placed at (10, 380).
    QCOMPARE(picture.pixelColor(10 + 1, 380 + 1), Colors::ToQColor(clBlack));
    // (238, 480) lies on the first analog face's middle column, 100 pixels down its 136-pixel
    // height.
    QCOMPARE(picture.pixelColor(170 + 68, 380 + 100), QColor(Qt::white));
    QCOMPARE(digital->DigitalText(), QStringLiteral("01:52:38"));
    // The analog clock must still be running after Start and the later time change.
    QVERIFY(analog->Active());
}

QTEST_MAIN(TestButtonGallery)
#include "tst_buttongallery.moc"
