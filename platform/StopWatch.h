#pragma once
// The time model of the games' stop-watch. It counts from its start, can be set to a number
// of seconds and counts on from there, and can be held and resumed. While held, the time
// it shows stands still, but its elapsed reading goes on growing until the hold is released,
// when the held time is taken out again. An inactive stop-watch reads 0 and keeps showing
// the time it had when it stopped.
//
// The time comes from an injectable source of milliseconds, so the behaviour can be driven
// without waiting.

#include <QTime>

#include <cstdint>
#include <functional>

class StopWatch {
public:
    // Milliseconds on a clock that never goes back.
    using TimeSource = std::function<std::int64_t()>;
    static std::int64_t SteadyMilliseconds();

    explicit StopWatch(TimeSource now = &StopWatch::SteadyMilliseconds);

    bool Active() const { return active_; }
    // Activating an inactive stop-watch starts it from 0; stopping it keeps the shown time.
    void SetActive(bool active);
    void Start() { SetActive(true); }
    void Stop() { SetActive(false); }

    bool Held() const { return held_; }
    void Hold();
    void Resume();

    // From now on the time since the start is this many seconds (negative counts as 0).
    // A held stop-watch shows it and stays held.
    void SetElapsedSeconds(std::int32_t seconds);
    // Active and held, showing exactly this many seconds, whatever state the watch was in:
    // one reading of the time source, so no time passes between the setting and the hold
    // (the games' set-up, which waits for the first word with the stored time on the face).
    void HoldAt(std::int32_t seconds);
    // The time since the start, rounded to whole seconds; 0 while inactive.
    std::int32_t ElapsedSeconds() const;
    std::int64_t ElapsedMilliseconds() const;

    // The time on the face: standing still while held, kept after a stop.
    std::int64_t ShownMilliseconds() const;
    // The shown time as a time of day (it wraps at 24 hours, like a clock's hands).
    QTime ShownTime() const;

private:
    std::int64_t Now() const;

    TimeSource now_;
    bool active_ = false;
    bool held_ = false;
    std::int64_t start_ = 0;     // when the count began, moved by settings and released holds
    std::int64_t holdStart_ = 0; // when the current hold began
    std::int64_t stoppedAt_ = 0; // the time shown while inactive
};
