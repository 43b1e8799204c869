#include "controls/MyUtils.h"

#include "controls/CheckedMath.h"
#include "platform/UserName.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace MyUtils {

std::int32_t ScalePercent(std::int32_t size, std::int32_t percent, std::int32_t resolution)
{
    return Checked::Div(Checked::Mul(Checked::Mul(size, resolution), Checked::Add(100, percent)), 9600);
}

std::int32_t PrinterScale(std::int32_t pixels)
{
    const double scaled = std::nearbyint(pixels * 600.0 / 96.0); // the default mode rounds half to even
    if (scaled < -2147483648.0 || scaled > 2147483647.0)
        throw RangeError();
    return std::int32_t(scaled);
}

std::int32_t PositiveDiff(std::int32_t a, std::int32_t b)
{
    const std::int32_t d = Checked::Sub(a, b);
    return d > 0 ? d : 0;
}

void Delay(std::int32_t milliseconds)
{
    // The steady clock never jumps back or over midnight, so every wait ends.
    const auto target = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < target)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

QString GetWindowsUserName()
{
    return CurrentUserName();
}

} // namespace MyUtils
