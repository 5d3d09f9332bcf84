/*
 * Wraps the C maths functions for single-precision callers and fills the half-degree sine and
 * cosine tables. The functions keep no state; the tables hold zeros until SetupLUT has run, so it
 * must come before the first lookup.
 */
#include "ZoMathWrap.h"

#include <cmath>

float ZoMathWrap::mSinLUT[ZoMathWrap::kLUTSize];
float ZoMathWrap::mCosLUT[ZoMathWrap::kLUTSize];

float ZoMathWrap::Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

float ZoMathWrap::Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

float ZoMathWrap::Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

float ZoMathWrap::Tan(float angle) { return static_cast<float>(std::tan(static_cast<double>(angle))); }

float ZoMathWrap::ATan(float value) { return static_cast<float>(std::atan(static_cast<double>(value))); }

// Rounding can leave a cosine just above 1, for which acos would give NaN. A NaN argument fails
// both comparisons and passes through.
static double ClampUnit(float value) {
    if (value > 1.0f) {
        return 1.0;
    }
    if (value < -1.0f) {
        return -1.0;
    }
    return static_cast<double>(value);
}

float ZoMathWrap::ASin(float value) { return static_cast<float>(std::asin(ClampUnit(value))); }

float ZoMathWrap::ACos(float value) { return static_cast<float>(std::acos(ClampUnit(value))); }

float ZoMathWrap::Sqrt(float value) { return std::sqrt(value); }

float ZoMathWrap::Floor(float value) { return std::floor(value); }

float ZoMathWrap::Ceil(float value) { return std::ceil(value); }

void ZoMathWrap::SetupLUT() {
    // 720 half-degree steps cover 0 to 359.5 degrees, so 360 has no entry of its own; entry 60 is
    // 30 degrees, with a sine of about 0.5.
    for (int i = 0; i < kLUTSize; ++i) {
        // The angle itself in single precision, its sine and cosine in double.
        const float a = static_cast<float>(i) * 0.5f / 180.0f * 3.1415927f;
        mSinLUT[i] = static_cast<float>(std::sin(static_cast<double>(a)));
        mCosLUT[i] = static_cast<float>(std::cos(static_cast<double>(a)));
    }
}
