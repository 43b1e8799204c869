#pragma once
// Small routines the controls and the game share: pixel scaling, a clamped difference, a
// blocking pause and the name of the logged-in user.

#include <QString>

#include <cstdint>

namespace MyUtils {

// size × resolution × (100 + percent) div 9600, in checked 32-bit arithmetic.
std::int32_t ScalePercent(std::int32_t size, std::int32_t percent, std::int32_t resolution = 96);
// pixels × 600 / 96, rounded half to even; a result beyond 32 bits raises RangeError.
std::int32_t PrinterScale(std::int32_t pixels);
// a − b when positive, else 0 (checked).
std::int32_t PositiveDiff(std::int32_t a, std::int32_t b);
// Waits on the monotonic clock without handling any events.
void Delay(std::int32_t milliseconds);
// The logged-in user's name, at most 255 bytes; empty when it cannot be had.
QString GetWindowsUserName();

} // namespace MyUtils
