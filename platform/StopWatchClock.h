#pragma once
// The games' stop-watch on screen: a StopWatch shown either as a 24-hour seven-segment
// display (lime segments on black, unlit segments faintly visible, with or without seconds)
// or as an analog face with hour marks, black hour and minute hands and an optional red
// second hand. While the stop-watch runs, the face is redrawn at every new second.

#include "platform/ColorValues.h"
#include "platform/StopWatch.h"

#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

enum class ClockDisplayMode { Digital, Analog };

class StopWatchClock : public QWidget {
    Q_OBJECT

public:
    // The display's colours, fixed by the windows' design.
    static constexpr TColor SegmentColor = clLime;
    static constexpr TColor UnlitSegmentColor = 0x0E3432;
    static constexpr TColor DisplayBackground = clBlack;
    static constexpr TColor SecondHandColor = clRed;

    explicit StopWatchClock(QWidget *parent = nullptr, StopWatch::TimeSource now = {});

    // The time model, as the games drive it.
    bool Active() const { return watch_.Active(); }
    void SetActive(bool active);
    void Start() { SetActive(true); }
    void Stop() { SetActive(false); }
    bool Held() const { return watch_.Held(); }
    void Hold();
    void Resume();
    void SetElapsedSeconds(std::int32_t seconds);
    void HoldAt(std::int32_t seconds);
    std::int32_t ElapsedSeconds() const { return watch_.ElapsedSeconds(); }
    // Puts back the time model as a copy of Watch() kept earlier had it: whatever stopped,
    // held or set the clock since is undone, and a clock that was running counts the time
    // in between as if it had never stopped.
    void Restore(const StopWatch &kept);
    QTime ShownTime() const { return watch_.ShownTime(); }
    const StopWatch &Watch() const { return watch_; }

    // The looks.
    ClockDisplayMode DisplayMode() const { return mode_; }
    void SetDisplayMode(ClockDisplayMode mode);
    bool ShowSeconds() const { return showSeconds_; } // of the digital display
    void SetShowSeconds(bool show);
    bool ShowSecondHand() const { return showSecondHand_; } // of the analog face
    void SetShowSecondHand(bool show);

    // What the digital display shows now: "hh:mm:ss", or "hh:mm" without seconds.
    QString DigitalText() const;
    // The size of the digital display; it is drawn from the widget's top-left corner.
    static QSize DigitalSize(bool withSeconds);
    QSize sizeHint() const override;
    // Whether the face is waiting for its next second (only while running, not held).
    bool Ticking() const { return tick_.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Changed();
    void Tick();
    void PaintDigital(QPainter &painter) const;
    void PaintAnalog(QPainter &painter) const;

    StopWatch watch_;
    QTimer tick_;
    ClockDisplayMode mode_ = ClockDisplayMode::Digital;
    bool showSeconds_ = true;
    bool showSecondHand_ = true;
};
