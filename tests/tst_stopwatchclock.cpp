// The stop-watch: its time model driven by a fake clock, and the widget's two faces.

#include "platform/Colors.h"
#include "platform/StopWatch.h"
#include "platform/StopWatchClock.h"

#include <QtTest>

namespace {

// A clock the test moves by hand, in milliseconds.
struct FakeTime {
    std::int64_t now = 1'000'000;
    StopWatch::TimeSource Source()
    {
        return [this] { return now; };
    }
    void Advance(std::int64_t ms) { now += ms; }
};

// A clock on a busy machine: every reading finds it a millisecond further on.
struct CreepingTime {
    std::int64_t now = 1'000'000;
    StopWatch::TimeSource Source()
    {
        return [this] { return ++now; };
    }
};

QImage Render(StopWatchClock &clock)
{
    QImage image(clock.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    clock.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
    return image;
}

int Count(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TestStopWatchClock : public QObject {
    Q_OBJECT

private slots:
    void inactiveReadsZero();
    void countsAndRounds_data();
    void countsAndRounds();
    void setElapsedCountsOn();
    void holdAndResume();
    void holdTwiceKeepsFirstHold();
    void setElapsedWhileHeld();
    void holdAtShowsExactlyItsSeconds_data();
    void holdAtShowsExactlyItsSeconds();
    void stopKeepsShownTime();
    void restartCountsFromZero();
    void shownTimeWrapsAtADay();
    void ticksOnlyWhileRunning();
    void restoreUndoesAStop_data();
    void restoreUndoesAStop();
    void digitalText();
    void digitalFace();
    void analogFace();
    void facesDiffer();
};

void TestStopWatchClock::inactiveReadsZero()
{
    FakeTime t;
    StopWatch watch(t.Source());
    QVERIFY(!watch.Active());
    QVERIFY(!watch.Held());
    t.Advance(5000);
    QCOMPARE(watch.ElapsedSeconds(), 0);
    QCOMPARE(watch.ShownMilliseconds(), 0);
    // Setting seconds on an inactive watch shows them, but the reading stays 0.
    watch.SetElapsedSeconds(42);
    QCOMPARE(watch.ElapsedSeconds(), 0);
    QCOMPARE(watch.ShownTime(), QTime(0, 0, 42));
}

void TestStopWatchClock::countsAndRounds_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("seconds");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("just under a half") << 499 << 0;
    QTest::newRow("a half rounds up") << 500 << 1;
    QTest::newRow("3.4 s") << 3400 << 3;
    QTest::newRow("3.6 s") << 3600 << 4;
    QTest::newRow("an hour") << 3'600'000 << 3600;
}

void TestStopWatchClock::countsAndRounds()
{
    QFETCH(int, ms);
    QFETCH(int, seconds);
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    t.Advance(ms);
    QCOMPARE(watch.ElapsedSeconds(), seconds);
    QCOMPARE(watch.ShownMilliseconds(), ms);
}

void TestStopWatchClock::setElapsedCountsOn()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    t.Advance(7000);
    watch.SetElapsedSeconds(100);
    QCOMPARE(watch.ElapsedSeconds(), 100);
    t.Advance(5000);
    QCOMPARE(watch.ElapsedSeconds(), 105);
    QCOMPARE(watch.ShownTime(), QTime(0, 1, 45));
    watch.SetElapsedSeconds(-20); // a damaged setting counts as 0
    QCOMPARE(watch.ElapsedSeconds(), 0);
}

void TestStopWatchClock::holdAndResume()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    watch.SetElapsedSeconds(100);
    t.Advance(5000);
    watch.Hold();
    QVERIFY(watch.Held());
    t.Advance(10'000);
    // Held: the face stands at 1:45 while the reading goes on growing.
    QCOMPARE(watch.ShownMilliseconds(), 105'000);
    QCOMPARE(watch.ElapsedSeconds(), 115);
    watch.Resume();
    QVERIFY(!watch.Held());
    // Released: the held time no longer counts, and counting goes on from the face.
    QCOMPARE(watch.ElapsedSeconds(), 105);
    t.Advance(2000);
    QCOMPARE(watch.ElapsedSeconds(), 107);
    QCOMPARE(watch.ShownMilliseconds(), 107'000);
    watch.Resume(); // resuming a running watch changes nothing
    QCOMPARE(watch.ElapsedSeconds(), 107);
}

void TestStopWatchClock::holdTwiceKeepsFirstHold()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    t.Advance(3000);
    watch.Hold();
    t.Advance(4000);
    watch.Hold();
    t.Advance(5000);
    watch.Resume();
    QCOMPARE(watch.ElapsedSeconds(), 3);
}

void TestStopWatchClock::setElapsedWhileHeld()
{
    // The games' set-up: start, load the stored seconds, hold until the first word.
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    watch.Hold();
    t.Advance(60'000);
    watch.SetElapsedSeconds(30);
    QVERIFY(watch.Held());
    QCOMPARE(watch.ShownMilliseconds(), 30'000);
    t.Advance(20'000);
    QCOMPARE(watch.ShownMilliseconds(), 30'000);
    QCOMPARE(watch.ElapsedSeconds(), 50);
    watch.Resume();
    QCOMPARE(watch.ElapsedSeconds(), 30);
    t.Advance(1000);
    QCOMPARE(watch.ElapsedSeconds(), 31);
}

void TestStopWatchClock::holdAtShowsExactlyItsSeconds_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("never started") << QStringLiteral("inactive");
    QTest::newRow("running") << QStringLiteral("running");
    QTest::newRow("held") << QStringLiteral("held");
    QTest::newRow("stopped") << QStringLiteral("stopped");
    QTest::newRow("set to other seconds") << QStringLiteral("set");
}

// The games' set-up puts the stored time on the face and waits: however long the machine
// takes between reading the clock and holding it, the face shows the stored seconds to the
// millisecond, and counting on from there starts at them.
void TestStopWatchClock::holdAtShowsExactlyItsSeconds()
{
    QFETCH(QString, before);
    CreepingTime t;
    StopWatch watch(t.Source());
    if (before != QLatin1String("inactive"))
        watch.Start();
    if (before == QLatin1String("held"))
        watch.Hold();
    if (before == QLatin1String("stopped"))
        watch.Stop();
    if (before == QLatin1String("set"))
        watch.SetElapsedSeconds(7);

    watch.HoldAt(125);
    QVERIFY(watch.Active());
    QVERIFY(watch.Held());
    QCOMPARE(watch.ShownMilliseconds(), 125'000);
    QCOMPARE(watch.ShownMilliseconds(), 125'000); // a held face stands still
    QCOMPARE(watch.ShownTime(), QTime(0, 2, 5));

    watch.Resume();
    const std::int64_t resumedAt = t.now;
    const std::int64_t shown = watch.ShownMilliseconds();
    QCOMPARE(shown, 125'000 + (t.now - resumedAt));
}

void TestStopWatchClock::stopKeepsShownTime()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    t.Advance(83'000);
    watch.Stop();
    QVERIFY(!watch.Active());
    QCOMPARE(watch.ElapsedSeconds(), 0);
    t.Advance(10'000);
    QCOMPARE(watch.ShownTime(), QTime(0, 1, 23));
}

void TestStopWatchClock::restartCountsFromZero()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    t.Advance(9000);
    watch.Stop();
    watch.Start();
    QCOMPARE(watch.ElapsedSeconds(), 0);
    watch.Start(); // starting a running watch does not restart it
    t.Advance(2000);
    QCOMPARE(watch.ElapsedSeconds(), 2);
}

void TestStopWatchClock::shownTimeWrapsAtADay()
{
    FakeTime t;
    StopWatch watch(t.Source());
    watch.Start();
    watch.SetElapsedSeconds(25 * 3600 + 61);
    QCOMPARE(watch.ShownTime(), QTime(1, 1, 1));
    QCOMPARE(watch.ElapsedSeconds(), 25 * 3600 + 61);
}

void TestStopWatchClock::ticksOnlyWhileRunning()
{
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    QVERIFY(!clock.Ticking());
    clock.Start();
    QVERIFY(clock.Ticking());
    clock.Hold();
    QVERIFY(!clock.Ticking());
    clock.Resume();
    QVERIFY(clock.Ticking());
    clock.Stop();
    QVERIFY(!clock.Ticking());
}

void TestStopWatchClock::restoreUndoesAStop_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("shownAfter"); // milliseconds, 5 s after the stop
    // A running clock counts the time it was stopped, as if it had never stopped.
    QTest::newRow("running") << false << 45'000;
    // A held clock still shows the time of its hold, and a resume counts on from there.
    QTest::newRow("held") << true << 40'000;
}

void TestStopWatchClock::restoreUndoesAStop()
{
    QFETCH(bool, held);
    QFETCH(int, shownAfter);
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    clock.Start();
    clock.SetElapsedSeconds(40);
    if (held)
        clock.Hold();
    const StopWatch kept = clock.Watch();
    clock.Stop();
    t.Advance(5000);
    QVERIFY(!clock.Active());
    clock.Restore(kept);
    QVERIFY(clock.Active());
    QCOMPARE(clock.Held(), held);
    QCOMPARE(clock.Ticking(), !held);
    QCOMPARE(clock.Watch().ShownMilliseconds(), std::int64_t(shownAfter));
    clock.Resume();
    t.Advance(2000);
    QCOMPARE(clock.Watch().ShownMilliseconds(), std::int64_t(shownAfter + 2000));
}

void TestStopWatchClock::digitalText()
{
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    clock.Start();
    clock.SetElapsedSeconds(13 * 3600 + 4 * 60 + 5);
    QCOMPARE(clock.DigitalText(), QStringLiteral("13:04:05"));
    QCOMPARE(clock.ElapsedSeconds(), 13 * 3600 + 4 * 60 + 5);
    clock.SetShowSeconds(false);
    QCOMPARE(clock.DigitalText(), QStringLiteral("13:04"));
    QCOMPARE(clock.sizeHint().width(), StopWatchClock::DigitalSize(false).width());
    QVERIFY(StopWatchClock::DigitalSize(false).width() < StopWatchClock::DigitalSize(true).width());
}

void TestStopWatchClock::digitalFace()
{
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    clock.resize(136, 30);
    clock.Start();
    const QColor lit = Colors::ToQColor(StopWatchClock::SegmentColor);
    const QColor unlit = Colors::ToQColor(StopWatchClock::UnlitSegmentColor);
    clock.SetElapsedSeconds(8 * 3600 + 8 * 60 + 8); // "08:08:08": all but three segments lit
    const QImage eights = Render(clock);
    QCOMPARE(eights.pixelColor(1, 1), Colors::ToQColor(StopWatchClock::DisplayBackground));
    clock.SetElapsedSeconds(11 * 3600 + 11 * 60 + 11); // "11:11:11": two segments of seven lit
    const QImage ones = Render(clock);
    QVERIFY(Count(eights, lit) > 2 * Count(ones, lit));
    QVERIFY(Count(ones, unlit) > 4 * Count(eights, unlit));
    QVERIFY(Count(eights, unlit) > 0); // the unlit middle segment of each "0" still shows

    // Without seconds the display is narrower: its right part is not drawn at all.
    clock.SetShowSeconds(false);
    const QImage short_ = Render(clock);
    QVERIFY(short_ != ones);
    const int right = StopWatchClock::DigitalSize(false).width();
    QCOMPARE(short_.pixelColor(right + 2, 15), QColor(Qt::gray));
    QCOMPARE(ones.pixelColor(right + 2, 15), Colors::ToQColor(StopWatchClock::DisplayBackground));
}

void TestStopWatchClock::analogFace()
{
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    clock.resize(136, 136);
    clock.SetDisplayMode(ClockDisplayMode::Analog);
    clock.Start();
    clock.SetShowSecondHand(false);
    clock.SetElapsedSeconds(3 * 3600); // hour hand at three, minute hand at twelve
    const QImage face = Render(clock);
    const QColor red = Colors::ToQColor(StopWatchClock::SecondHandColor);
    QCOMPARE(face.pixelColor(1, 1), QColor(Qt::gray)); // outside the round face
    QCOMPARE(face.pixelColor(40, 100), QColor(Qt::white));
    // The hour hand points right, the minute hand up, both black; nothing points left.
    QCOMPARE(face.pixelColor(68 + 30, 68), QColor(Qt::black));
    QCOMPARE(face.pixelColor(68, 68 - 45), QColor(Qt::black));
    QCOMPARE(face.pixelColor(68 - 30, 68), QColor(Qt::white));
    QCOMPARE(Count(face, red), 0);

    // The second hand at 45 seconds points left.
    clock.SetShowSecondHand(true);
    clock.SetElapsedSeconds(3 * 3600 + 45);
    const QImage withSeconds = Render(clock);
    QCOMPARE(withSeconds.pixelColor(68 - 30, 68), red);
    QVERIFY(Count(withSeconds, red) > 20);
}

void TestStopWatchClock::facesDiffer()
{
    FakeTime t;
    StopWatchClock clock(nullptr, t.Source());
    clock.resize(136, 136);
    clock.Start();
    clock.SetElapsedSeconds(600);
    const QImage digital = Render(clock);
    clock.SetDisplayMode(ClockDisplayMode::Analog);
    const QImage analog = Render(clock);
    QVERIFY(digital != analog);
    QVERIFY(Count(digital, Colors::ToQColor(StopWatchClock::SegmentColor)) > 0);
    QCOMPARE(Count(analog, Colors::ToQColor(StopWatchClock::SegmentColor)), 0);
    QCOMPARE(Count(digital, QColor(Qt::white)), 0);

    // The face follows the time.
    t.Advance(60'000);
    QVERIFY(Render(clock) != analog);
}

QTEST_MAIN(TestStopWatchClock)
#include "tst_stopwatchclock.moc"
