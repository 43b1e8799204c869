// The shared utility routines: checked scaling and differences, text replacement, the
// card vocabulary, code-point helpers, the word lists and window bounds.

#include "controls/CheckedMath.h"
#include "controls/FormBounds.h"
#include "controls/MyUtils.h"
#include "controls/varnel.h"
#include "platform/CodePoints.h"
#include "platform/UserName.h"
#include "platform/WordList.h"

#include <QElapsedTimer>
#include <QList>
#include <QMargins>
#include <QWidget>
#include <QtTest>

#include <algorithm>

// Registers TRect with Qt's meta-type system, which QTest::addColumn and QFETCH need before the
// placement rows can carry it as a column.
Q_DECLARE_METATYPE(TRect)

class TestUtilities : public QObject {
    Q_OBJECT
private slots:
    // QTest runs each private slot as a test; a slot ending in _data runs first and fills the rows
    // that its namesake then fetches one by one.
    void scalePercent_data();
    void scalePercent();
    void scalePercentOverflowRaises();
    void printerScale_data();
    void printerScale();
    void printerScaleOutOfRangeRaises();
    void positiveDiff_data();
    void positiveDiff();
    void positiveDiffOverflowRaises();
    void replaceAll_data();
    void replaceAll();
    void delayWaitsWithoutEvents();
    void suitFromChar_data();
    void suitFromChar();
    void strainTextFollowsLanguage();
    void findSuitToken_data();
    void findSuitToken();
    void normaliseSeats_data();
    void normaliseSeats();
    void codePointsCountLettersNotUnits();
    void sortedWordListIgnoresCaseAndDuplicates();
    void unsortedWordListKeepsOrder();
    void assignAddsAsOneByOne_data();
    void assignAddsAsOneByOne();
    void formBoundsRoundTrip();
    void placeWindow_data();
    void placeWindow();
    void userNameIsBounded();
};

void TestUtilities::scalePercent_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("expected");
    QTest::newRow("unchanged") << 10 << 0 << 96 << 10;
    QTest::newRow("half more truncates") << 2 << 50 << 96 << 3;
    QTest::newRow("negative truncates toward zero") << -3 << 0 << 96 << -3;
    // Traced: 10 at resolution 120 against the base of 96 is 12.5, and it comes back as 12.
    QTest::newRow("larger screen") << 10 << 0 << 120 << 12;
    QTest::newRow("minus 100 percent") << 40 << -100 << 96 << 0;
}

void TestUtilities::scalePercent()
{
    QFETCH(int, size);
    QFETCH(int, percent);
    QFETCH(int, resolution);
    QFETCH(int, expected);
    QCOMPARE(MyUtils::ScalePercent(size, percent, resolution), expected);
}

void TestUtilities::scalePercentOverflowRaises()
{
    // size × 96 alone leaves 32 bits long before the division would bring it back.
    QVERIFY_THROWS_EXCEPTION(OverflowError, MyUtils::ScalePercent(30000000, 0));
}

void TestUtilities::printerScale_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("expected");
    // The rows fit a factor of 6.25: 1 gives 6.25 and rounds to 6, while 2 and 6 give 12.5 and
    // 37.5, whose halves go to the even neighbours 12 and 38; -2 gives -12.5 and so -12.
    QTest::newRow("one") << 1 << 6;
    QTest::newRow("half goes to even, down") << 2 << 12;
    QTest::newRow("half goes to even, up") << 6 << 38;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -2 << -12;
}

void TestUtilities::printerScale()
{
    QFETCH(int, pixels);
    QFETCH(int, expected);
    QCOMPARE(MyUtils::PrinterScale(pixels), expected);
}

void TestUtilities::printerScaleOutOfRangeRaises()
{
    // 400000000 × 6.25 is 2.5 billion, past the largest int, so the call must raise RangeError
    // rather than wrap.
    QVERIFY_THROWS_EXCEPTION(RangeError, MyUtils::PrinterScale(400000000));
}

void TestUtilities::positiveDiff_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    // The result is a - b clamped from below at zero, so 4 - 5 gives 0 rather than -1.
    QTest::newRow("positive") << 7 << 5 << 2;
    QTest::newRow("equal") << 5 << 5 << 0;
    QTest::newRow("negative clamps") << 4 << 5 << 0;
}

void TestUtilities::positiveDiff()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(MyUtils::PositiveDiff(a, b), expected);
}

void TestUtilities::positiveDiffOverflowRaises()
{
    // int max minus -1 is one past int max; the routine must raise OverflowError instead of
    // clamping or wrapping.
    QVERIFY_THROWS_EXCEPTION(OverflowError, MyUtils::PositiveDiff(std::numeric_limits<int>::max(), -1));
}

void TestUtilities::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldPattern");
    QTest::addColumn<QString>("newPattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("placeholder") << "Worth XX points" << "XX" << "12" << "Worth 12 points";
    QTest::newRow("case-sensitive") << "Worth XX points" << "xx" << "12" << "Worth XX points";
    // Matches are taken left to right without overlap: "aaaa" holds two separate "aa", giving
    // "bb", not three overlapping matches.
    QTest::newRow("no overlaps") << "aaaa" << "aa" << "b" << "bb";
    // Scanning resumes after the inserted text, so replacing "a" with "aa" ends at once instead of
    // finding its own output again.
    QTest::newRow("replacement not searched again") << "ab" << "a" << "aa" << "aab";
    QTest::newRow("every occurrence") << "a-b-c" << "-" << "" << "abc";
    // The pattern matches whole letters, so both é in "été" are replaced.
    QTest::newRow("non-ASCII") << "été" << "é" << "e" << "ete";
}

void TestUtilities::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, oldPattern);
    QFETCH(QString, newPattern);
    QFETCH(QString, expected);
    QCOMPARE(varnel::ReplaceAll(text, oldPattern, newPattern), expected);
}

void TestUtilities::delayWaitsWithoutEvents()
{
    bool fired = false;
    // A zero-delay timer only posts an event, which fires only when something processes the queue;
    // fired therefore shows whether Delay ran the event loop.
    QTimer::singleShot(0, this, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    // How soon a wait of nothing returns is the machine's business; that it waits at least
    // as long as asked, and handles no event meanwhile, is the routine's.
    MyUtils::Delay(0);
    QVERIFY2(!fired, "Delay must not process events while it waits");
    MyUtils::Delay(100);
    // The clock started before both calls, so this bounds Delay(0) and Delay(100) together from
    // below at 100 ms.
    QVERIFY(clock.elapsed() >= 100);
    QVERIFY2(!fired, "Delay must not process events while it waits");
    // The timer is still pending here; processing the queue now proves it was queued all along and
    // merely skipped by Delay.
    QCoreApplication::processEvents();
    QVERIFY(fired);
}

void TestUtilities::suitFromChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("strain");
    // Only the first letter counts and case is ignored: "Club" maps like "C", "NT" like "N", and
    // lower-case "d", "s" and "t" like their capitals; the digits 0 to 4 give their own strain.
    // Any other letter, ASCII or not, gives 5.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("C") << "Club" << 0;
    QTest::newRow("d") << "d" << 1;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("H") << "H" << 2;
    QTest::newRow("s") << "s" << 3;
    QTest::newRow("N") << "NT" << 4;
    QTest::newRow("t") << "t" << 4;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("other") << "x" << 5;
    QTest::newRow("non-ASCII") << "ñ" << 5;
}

void TestUtilities::suitFromChar()
{
    QFETCH(QString, text);
    QFETCH(int, strain);
    QCOMPARE(varnel::SuitFromChar(text), strain);
}

void TestUtilities::strainTextFollowsLanguage()
{
    // Strain 3 comes back as the spade sign.
    QCOMPARE(varnel::StrainText(3), QStringLiteral("\u2660"));
    // Strain 4's text depends on the second argument: 0 and 4 give "NT", 3 and 5 give "SA", 22
    // gives "Sz".
    QCOMPARE(varnel::StrainText(4, 0), QStringLiteral("NT"));
    QCOMPARE(varnel::StrainText(4, 3), QStringLiteral("SA"));
    QCOMPARE(varnel::StrainText(4, 5), QStringLiteral("SA"));
    QCOMPARE(varnel::StrainText(4, 4), QStringLiteral("NT"));
    QCOMPARE(varnel::StrainText(4, 22), QStringLiteral("Sz"));
    // Strain 5, the value SuitFromChar gives for an unknown letter, has no text and raises
    // RangeError; an empty string has no first letter and raises too.
    QVERIFY_THROWS_EXCEPTION(RangeError, varnel::StrainText(5));
    QVERIFY_THROWS_EXCEPTION(RangeError, varnel::SuitFromChar(QString()));
}

void TestUtilities::findSuitToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // The result is the index of the suit letter after a bang, and 0 means none found: a letter
    // that follows a bang is never at index 0, so 0 cannot clash with a real find. Only a suit
    // letter counts, so "a!b" gives 0, and in "a!x!h" the first bang is passed over for the
    // second, giving 4.
    QTest::newRow("none") << "plain" << 0;
    QTest::newRow("bang alone") << "!" << 0;
    QTest::newRow("bang then other") << "a!b" << 0;
    QTest::newRow("token") << "1!S" << 2;
    QTest::newRow("second bang") << "a!x!h" << 4;
    QTest::newRow("trailing bang") << "ab!" << 0;
    // Positions are byte offsets in UTF-8: é takes two bytes, so the S in "é!S" is at 3, not 2.
    QTest::newRow("counted in bytes") << "é!S" << 3;
}

void TestUtilities::findSuitToken()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(varnel::FindSuitToken(text), position);
}

void TestUtilities::normaliseSeats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Text with no blank is returned unchanged.
    QTest::newRow("no blank") << "3NT" << "3NT";
    // The dash between the seats is dropped.
    QTest::newRow("in order with dash") << "4S N-S" << "4S NS";
    QTest::newRow("out of order keeps what follows the last in N-E-S-W order") << "2H WE" << "2H EWE";
    QTest::newRow("trailing text kept") << "1C N x" << "1C N x";
}

void TestUtilities::normaliseSeats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(varnel::NormaliseSeats(text), expected);
}

void TestUtilities::codePointsCountLettersNotUnits()
{
    // Length counts code points: é is one, and a letter outside the Basic Multilingual Plane,
    // stored as two UTF-16 units, is one too, so Split, Mid and IndexOf all treat index 1 as the
    // whole script A.
    QCOMPARE(CodePoints::Length(QStringLiteral("été")), 3);
    QCOMPARE(CodePoints::Length(QString()), 0);
    const QString outsideBmp = QStringLiteral("a\U0001D49Cb"); // a, mathematical script A, b
    QCOMPARE(CodePoints::Length(outsideBmp), 3);
    QCOMPARE(CodePoints::Split(outsideBmp).at(1), QStringLiteral("\U0001D49C"));
    QCOMPARE(CodePoints::Mid(outsideBmp, 1, 2), QStringLiteral("\U0001D49Cb"));
    QCOMPARE(CodePoints::IndexOf(outsideBmp, QStringLiteral("b")), 2);
    // A start past the end yields an empty string rather than raising.
    QCOMPARE(CodePoints::Mid(QStringLiteral("abc"), 5), QString());
}

void TestUtilities::sortedWordListIgnoresCaseAndDuplicates()
{
    // Comparison ignores case but not accents: "apple" and "WALK" are dropped as repeats and the
    // first spelling seen stays; "Éclair" is found but "eclair" is not, and é sorts among the e
    // words, before "walk", not after "zebra".
    WordList list(true);
    for (const char *w : {"walk", "Apple", "zebra", "apple", "WALK", "éclair", "eagle"})
        list.Add(QString::fromUtf8(w));
    QCOMPARE(list.Items(), QStringList({"Apple", "eagle", "éclair", "walk", "zebra"}));
    QCOMPARE(list.IndexOf(QStringLiteral("ZEBRA")), 4);
    QVERIFY(list.Contains(QStringLiteral("Éclair")));
    QVERIFY(!list.Contains(QStringLiteral("eclair")));
    // A repeat is refused, and Add reports it by returning -1.
    QCOMPARE(list.Add(QStringLiteral("APPLE")), -1);
}

void TestUtilities::unsortedWordListKeepsOrder()
{
    // Unsorted, duplicates stay in insertion order, yet IndexOf still ignores case, so "A" finds
    // "a" at 1.
    WordList list(false);
    list.Add(QStringLiteral("b"));
    list.Add(QStringLiteral("a"));
    list.Add(QStringLiteral("b"));
    QCOMPARE(list.Items(), QStringList({"b", "a", "b"}));
    QCOMPARE(list.IndexOf(QStringLiteral("A")), 1);
    // Switching to sorted reorders the items already held, bringing "a" to the front.
    list.SetSorted(true);
    QCOMPARE(list.At(0), QStringLiteral("a"));
}

void TestUtilities::assignAddsAsOneByOne_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("words");
    // Each row compares Assign with adding the same words one at a time: sorted input, repeats in
    // mixed case, an unsorted list with repeats, and no words at all.
    QTest::newRow("in order") << true << QStringList {"apple", "Eagle", "éclair", "walk"};
    QTest::newRow("out of order, the same word in other cases")
        << true << QStringList {"walk", "Apple", "zebra", "apple", "WALK", "éclair", "eagle", "Zebra"};
    QTest::newRow("in order but for a repeat") << true << QStringList {"apple", "apple", "Apple", "bee"};
    QTest::newRow("unsorted keeps everything") << false << QStringList {"b", "a", "B", "b"};
    QTest::newRow("nothing") << true << QStringList();
}

void TestUtilities::assignAddsAsOneByOne()
{
    QFETCH(bool, sorted);
    QFETCH(QStringList, words);
    WordList added(sorted);
    for (const QString &word : words)
        added.Add(word);
    WordList assigned(sorted);
    // "gone" must vanish: Assign replaces the list's contents rather than appending to them.
    assigned.Add(QStringLiteral("gone"));
    assigned.Assign(words);
    QCOMPARE(assigned.Items(), added.Items());
}

void TestUtilities::placeWindow_data()
{
    QTest::addColumn<TRect>("wanted");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<TRect>("placed");
    QTest::addColumn<QSize>("minimum");
    // The main window: its default place and designed size, and a window manager's frame.
    const TRect firstStart{557, 158, 1362, 596};
    const QSize main(775, 725);
    const QMargins frame(4, 24, 4, 4);
    const QMargins none;
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const QList<QRect> twoScreens{fullHd, QRect(1920, 0, 1366, 768)};

    // Traced: height 725 plus the frame's 28 is 753, so the top becomes 768 - 753 = 15; width 805
    // plus the frame's 8 is 813, so the left becomes 1366 - 813 = 553.
    QTest::newRow("1366x768, first start: moved up whole, designed size")
        << firstStart << main << frame << QList<QRect>{laptop} << TRect{553, 15, 1358, 740} << main;
    // An area 736 high cannot take 753, so the height shrinks to 736 - 28 = 708 at the top, and
    // the minimum height falls to 708 with it, leaving the content to scroll.
    QTest::newRow("1366x768 with a panel below, first start: as high as the area, scrolls")
        << firstStart << main << frame << QList<QRect>{QRect(0, 0, 1366, 736)} << TRect{553, 0, 1358, 708}
        << QSize(775, 708);
    QTest::newRow("800x600, first start: the whole area, scrolls")
        << firstStart << main << frame << QList<QRect>{QRect(0, 0, 800, 600)} << TRect{0, 0, 792, 572}
        << QSize(775, 572);
    QTest::newRow("1600x1000 at scale 2 (800x500), first start: the whole area, scrolls")
        << firstStart << main << frame << QList<QRect>{QRect(0, 0, 800, 500)} << TRect{0, 0, 792, 472}
        << QSize(775, 472);
    QTest::newRow("1920x1080 at 150 % (1280x720), first start: as high as the area, scrolls")
        << firstStart << main << frame << QList<QRect>{QRect(0, 0, 1280, 720)} << TRect{467, 0, 1272, 692}
        << QSize(775, 692);
    QTest::newRow("a stored place on the screen: kept")
        << TRect{100, 50, 1000, 810} << main << frame << QList<QRect>{fullHd} << TRect{100, 50, 1000, 810} << main;
    // Height 760 plus 28 is 788; to end at 1080 the top moves from 500 to 292.
    QTest::newRow("a stored place below the screen's bottom: moved up, size kept")
        << TRect{100, 500, 1000, 1260} << main << frame << QList<QRect>{fullHd} << TRect{100, 292, 1000, 1052}
        << main;
    QTest::newRow("a stored place off every screen: moved to the nearest corner")
        << TRect{-5000, -5000, -4000, -4000} << main << frame << QList<QRect>{fullHd} << TRect{0, 0, 1000, 1000}
        << main;
    // The window is 900 wide, 908 with the frame, so its left moves to 1920 - 908 = 1012, against
    // the right edge of the only screen.
    QTest::newRow("a stored place on a screen that is gone: moved to the nearest edge")
        << TRect{2000, 100, 2900, 900} << main << frame << QList<QRect>{fullHd} << TRect{1012, 100, 1912, 900}
        << main;
    QTest::newRow("on the second screen: kept")
        << TRect{2000, 10, 2800, 735} << main << frame << twoScreens << TRect{2000, 10, 2800, 735} << main;
    // With the frame it is 753 high, so the top moves to 768 - 753 = 15 on the second screen.
    QTest::newRow("below the second screen's bottom: moved up on it")
        << TRect{2000, 300, 2800, 1025} << main << frame << twoScreens << TRect{2000, 15, 2800, 740} << main;
    // The height is cut to 768 - 28 = 740, while the width of 900 fits and is kept.
    QTest::newRow("taller than the second screen: cut to it")
        << TRect{2000, 0, 2900, 1000} << main << frame << twoScreens << TRect{2000, 0, 2900, 740} << main;
    // Most of it lies on the first screen, so it goes whole onto that one: 800 + 8 = 808 taken
    // from 1920 gives the left 1112.
    QTest::newRow("mostly on the first screen: whole on the first")
        << TRect{1500, 100, 2300, 825} << main << frame << twoScreens << TRect{1112, 100, 1912, 825} << main;
    // The stored 520 × 260 is raised to the designed 670 × 300, 678 × 328 with the frame, so it
    // moves to 800 - 678 = 122 and 500 - 328 = 172.
    QTest::newRow("a small window at its stored place on 800x500: moved whole onto it")
        << TRect{600, 300, 1120, 560} << QSize(670, 300) << frame << QList<QRect>{QRect(0, 0, 800, 500)}
        << TRect{122, 172, 792, 472} << QSize(670, 300);
    QTest::newRow("huge: the whole area") << TRect{0, 0, 100000, 100000} << main << none
                                          << QList<QRect>{QRect(0, 0, 1280, 1024)} << TRect{0, 0, 1280, 1024} << main;
    // The frame is taken off the area: 1280 - 2 = 1278 wide and 1024 - 25 = 999 high.
    QTest::newRow("huge with a frame: the frame fits")
        << TRect{0, 0, 100000, 100000} << main << QMargins(1, 24, 1, 1) << QList<QRect>{QRect(0, 0, 1280, 1024)}
        << TRect{0, 0, 1278, 999} << main;
    // An empty designed size sets no lower bound, and the minimum comes back as 0 × 0; the 2000
    // width is cut to the area's 1280 at its left edge.
    QTest::newRow("too wide only: height and top kept") << TRect{300, 100, 2300, 800} << QSize() << none
                                                        << QList<QRect>{QRect(0, 0, 1280, 1024)}
                                                        << TRect{0, 100, 1280, 800} << QSize(0, 0);
    QTest::newRow("a panel at the top") << TRect{10, 10, 900, 5000} << QSize() << none
                                        << QList<QRect>{QRect(0, 30, 1280, 994)} << TRect{10, 30, 900, 1024}
                                        << QSize(0, 0);
    QTest::newRow("far too wide, mostly on the second screen")
        << TRect{1300, -50, 9000, 900} << QSize() << none
        << QList<QRect>{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)} << TRect{1280, 0, 3200, 950}
        << QSize(0, 0);
    // The wanted width spans the whole int range; it must be clamped to the area without the
    // arithmetic overflowing.
    QTest::newRow("extremes do not overflow") << TRect{-2147483647 - 1, 0, 2147483647, 10} << main << none
                                              << QList<QRect>{QRect(0, 0, 1280, 1024)} << TRect{0, 0, 1280, 725}
                                              << main;
    // A rectangle whose right and bottom lie before its left and top keeps its corner and takes
    // the designed size: 100 + 775 and 100 + 725.
    QTest::newRow("negative size: the designed size") << TRect{100, 100, 50, 40} << main << none
                                                      << QList<QRect>{QRect(0, 0, 1280, 1024)}
                                                      << TRect{100, 100, 875, 825} << main;
    // With no area to fit, only the height is raised to the designed 725: 158 + 725 = 883.
    QTest::newRow("no screen known: the place kept, the designed size")
        << firstStart << main << frame << QList<QRect>{} << TRect{557, 158, 1362, 883} << main;
    // The right edge stays at int max instead of being pushed past it; only the height becomes the
    // designed 725.
    QTest::newRow("no screen known, far out: no overflow")
        << TRect{2147483000, 0, 2147483647, 10} << main << none << QList<QRect>{} << TRect{2147483000, 0, 2147483647, 725}
        << main;
}

void TestUtilities::placeWindow()
{
    QFETCH(TRect, wanted);
    QFETCH(QSize, designed);
    QFETCH(QMargins, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(TRect, placed);
    QFETCH(QSize, minimum);
    // Besides the bounds, the placement returns a minimum size, which the rows show falling below
    // the designed size only where the area is too small.
    const MyUtils::WindowPlace place = MyUtils::PlaceWindow(wanted, designed, frame, areas);
    const auto text = [](const TRect &r) {
        return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    };
    QCOMPARE(text(place.bounds), text(placed));
    QCOMPARE(place.minimum, minimum);
    // Wherever there is a screen, the window with its frame lies whole on one.
    if (!areas.isEmpty()) {
        // The check treats the bounds' left and top as the frame's outer corner and right - left
        // and bottom - top as the inner size, so the frame margins are added to the size only.
        const QRect framed(placed.left, placed.top, placed.right - placed.left + frame.left() + frame.right(),
                           placed.bottom - placed.top + frame.top() + frame.bottom());
        QVERIFY(std::any_of(areas.cbegin(), areas.cend(), [&framed](const QRect &area) { return area.contains(framed); }));
    }
}

void TestUtilities::formBoundsRoundTrip()
{
    QWidget widget;
    // Setting and reading back must give the same TRect, in both directions, so the conversion to
    // and from the widget's geometry loses nothing.
    MyUtils::SetFormBounds(TRect{30, 40, 230, 190}, widget);
    const TRect bounds = MyUtils::GetFormBounds(widget);
    QCOMPARE(bounds, (TRect{30, 40, 230, 190}));
    MyUtils::SetFormBounds(bounds, widget);
    QCOMPARE(MyUtils::GetFormBounds(widget), bounds);
    // A left edge at the int minimum makes the width 10 minus that minimum, which no int can hold;
    // setting it must raise OverflowError.
    QVERIFY_THROWS_EXCEPTION(OverflowError,
                             MyUtils::SetFormBounds(TRect{std::numeric_limits<int>::min(), 0, 10, 10}, widget));
}

void TestUtilities::userNameIsBounded()
{
    const QString name = CurrentUserName();
    // The name must be non-empty and fit 255 bytes in the local 8-bit encoding, and the
    // Windows-named helper must return the same name wherever these tests run.
    QVERIFY(!name.isEmpty());
    QVERIFY(name.toLocal8Bit().size() <= 255);
    QCOMPARE(MyUtils::GetWindowsUserName(), name);
}

// QTEST_MAIN builds the application object and runs every private slot; the tests that create a
// QWidget need it to be a QApplication, which QTest chooses when the widgets module is linked.
QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
