/*
 * Keeps the stop-watch as millisecond marks on one time source: start_ is when the count began,
 * holdStart_ when the current hold began, stoppedAt_ the reading kept while inactive. Readings
 * subtract start_ from now, or from holdStart_ while held, so settings and released holds work by
 * moving start_.
 */
#include "platform/StopWatch.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

} // namespace

std::int64_t StopWatch::SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An empty source, which StopWatchClock passes by default, falls back to the steady clock, so now_
// can always be called.
StopWatch::StopWatch(TimeSource now) : now_(now ? std::move(now) : TimeSource(&StopWatch::SteadyMilliseconds))
{
}

std::int64_t StopWatch::Now() const
{
    return now_();
}

void StopWatch::SetActive(bool active)
{
    if (active == active_)
        return;
    if (active) {
        start_ = Now();
        // holdStart_ follows start_, so a watch started while held shows 0 until it is resumed.
        holdStart_ = start_;
    } else {
        // Taken before active_ turns false, since ShownMilliseconds answers stoppedAt_ once
        // inactive.
        stoppedAt_ = ShownMilliseconds();
    }
    active_ = active;
}

void StopWatch::Hold()
{
    if (held_)
        return;
    held_ = true;
    holdStart_ = Now();
}

void StopWatch::Resume()
{
    if (!held_)
        return;
    held_ = false;
    // The time spent held does not count: the count goes on from the time that was shown.
    if (active_)
        start_ += Now() - holdStart_;
}

void StopWatch::SetElapsedSeconds(std::int32_t seconds)
{
    const std::int64_t ms = std::max<std::int64_t>(0, seconds) * 1000;
    const std::int64_t now = Now();
    start_ = now - ms;
    // A held watch shows exactly ms at once: for 90 seconds, start_ = now - 90000 and holdStart_ -
    // start_ = 90000.
    holdStart_ = now;
    if (!active_)
        stoppedAt_ = ms;
}

void StopWatch::HoldAt(std::int32_t seconds)
{
    const std::int64_t ms = std::max<std::int64_t>(0, seconds) * 1000;
    const std::int64_t now = Now();
    active_ = true;
    held_ = true;
    start_ = now - ms;
    holdStart_ = now;
}

std::int64_t StopWatch::ElapsedMilliseconds() const
{
    if (!active_)
        return 0;
    return std::max<std::int64_t>(0, Now() - start_);
}

std::int32_t StopWatch::ElapsedSeconds() const
{
    // Rounds half up: 1499 ms gives 1, 1500 ms gives 2.
    const std::int64_t seconds = (ElapsedMilliseconds() + 500) / 1000;
    return std::int32_t(std::min<std::int64_t>(seconds, INT32_MAX));
}

std::int64_t StopWatch::ShownMilliseconds() const
{
    if (!active_)
        return stoppedAt_;
    const std::int64_t until = held_ ? holdStart_ : Now();
    return std::max<std::int64_t>(0, until - start_);
}

QTime StopWatch::ShownTime() const
{
    // 90,000,000 ms (25 hours) shows 01:00:00; the reading is never negative, so the remainder is
    // too.
    return QTime::fromMSecsSinceStartOfDay(int(ShownMilliseconds() % MillisecondsPerDay));
}
