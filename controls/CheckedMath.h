#pragma once
// Checked 32-bit arithmetic of the control library: a result beyond the signed 32-bit range
// raises an error instead of wrapping.

#include <cstdint>
#include <limits>
#include <stdexcept>

struct OverflowError : std::overflow_error {
    OverflowError() : std::overflow_error("Arithmetic overflow") {}
};

struct RangeError : std::out_of_range {
    RangeError() : std::out_of_range("Range check error") {}
};

namespace Checked {

inline std::int32_t Narrow(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowError();
    return std::int32_t(value);
}

inline std::int32_t Add(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t(a) + b); }
inline std::int32_t Sub(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t(a) - b); }
inline std::int32_t Mul(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t(a) * b); }
// Division truncating toward zero; the one overflow is the smallest number divided by -1.
inline std::int32_t Div(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw std::domain_error("Division by zero");
    return Narrow(std::int64_t(a) / b);
}

} // namespace Checked
