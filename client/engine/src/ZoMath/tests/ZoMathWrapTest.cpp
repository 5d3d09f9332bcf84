/*
 * Checks the clamped inverse trigonometry, the half-degree sine and cosine tables, and linear
 * interpolation of vectors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ZoMathWrap.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

namespace {

TEST(ZoMathWrap, InverseTrigClampsItsArgument) {
    EXPECT_EQ(ZoMathWrap::ASin(1.5f), ZoMathWrap::ASin(1.0f));
    EXPECT_EQ(ZoMathWrap::ASin(-7.0f), ZoMathWrap::ASin(-1.0f));
    EXPECT_EQ(ZoMathWrap::ACos(-2.0f), ZoMathWrap::ACos(-1.0f));
    // Rounding can push a computed cosine slightly above 1, where an unclamped arc cosine would
    // return NaN.
    EXPECT_FALSE(std::isnan(ZoMathWrap::ACos(1.0001f)));
    EXPECT_FLOAT_EQ(ZoMathWrap::ASin(1.0f), ZoMathWrap::PIHalf);
}

TEST(ZoMathWrap, HalfDegreeTables) {
    ZoMathWrap::SetupLUT();
    EXPECT_EQ(ZoMathWrap::mSinLUT[0], 0.0f);
    EXPECT_EQ(ZoMathWrap::mCosLUT[0], 1.0f);
    EXPECT_NEAR(ZoMathWrap::mSinLUT[180], 1.0f, 1e-7f);   // 90 degrees
    EXPECT_NEAR(ZoMathWrap::mCosLUT[360], -1.0f, 1e-7f);  // 180 degrees
    // The index is twice the angle in degrees, so 719 is the last half-degree step before a full
    // turn.
    EXPECT_NEAR(ZoMathWrap::mSinLUT[719], std::sin(359.5 / 180 * 3.14159265358979), 1e-6);
}

TEST(ZoMathWrap, LerpOfVectors) {
    // Exact equality works because these inputs and results are representable in binary.
    EXPECT_EQ(ZoMathWrap::Lerp(ZoVector2(0, 10), ZoVector2(10, 20), 0.5f), ZoVector2(5, 15));
    EXPECT_EQ(ZoMathWrap::Lerp(ZoVector3(1, 1, 1), ZoVector3(3, 5, 1), 0.25f), ZoVector3(1.5f, 2, 1));
}

}  // namespace
