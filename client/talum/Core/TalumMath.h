#pragma once

#include <cmath>
#include <cstdint>

namespace Talum {

// Depths closer than this count as equal.
constexpr float Epselon = 1e-6f;
constexpr float PI = 3.1415927f;

// value truncated toward zero into the 32-bit range: values beyond it give its ends, NaN gives 0
// (a plain conversion of such values is undefined).
inline int32_t TruncToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace Talum
