#pragma once

#include <cstdint>

// Single-precision maths: wrappers of the C library, sine and cosine tables, interpolation.
// Angles are in radians unless a name says otherwise.
class ZoMathWrap {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float PIHalf = 1.5707964f;
    static constexpr int kLUTSize = 720;

    // Half-degree tables: entry i holds sin and cos of i * 0.5 degrees. Filled by SetupLUT.
    static float mSinLUT[kLUTSize];
    static float mCosLUT[kLUTSize];

    // The following go through double precision.
    static float Pow(float base, float exponent);
    static float Sin(float angle);
    static float Cos(float angle);
    static float Tan(float angle);
    static float ATan(float value);
    // The argument is clamped to [-1, 1] first.
    static float ASin(float value);
    static float ACos(float value);

    // Single precision.
    static float Sqrt(float value);
    static float Floor(float value);
    static float Ceil(float value);

    // Fills the two tables; the renderer calls it once at start-up.
    static void SetupLUT();

    // Whole pixels: sizes and positions past this are clamped to it before they become integers.
    // No screen or layout comes near it, and sums and differences of a few such values stay far
    // inside 32 bits.
    static constexpr int32_t kMaxPixel = 1 << 24;
    // Truncates toward zero as a cast does, within [-kMaxPixel, kMaxPixel]; NaN gives 0. A value
    // read from a file can be anything, and casting a float past the 32-bit range is undefined.
    static constexpr int32_t ToPixel(float value) {
        if (!(value == value)) return 0;
        if (value >= float(kMaxPixel)) return kMaxPixel;
        if (value <= -float(kMaxPixel)) return -kMaxPixel;
        return int32_t(value);
    }

    // a + (b - a) * t, for the vector types.
    template <class T>
    static T Lerp(const T& a, const T& b, float t) {
        return a + (b - a) * t;
    }
};
