/*
 * Checks the conversion of GUI unit vectors, a fraction of a reference length plus a pixel offset
 * on both axes, to real pixels and back. The conversions read the desktop sizes and the adapter
 * flag from ZoConfig statics, so a test calls Screen before it converts. The fixture saves those
 * statics before a test and puts them back afterwards, which keeps one test's screen out of the
 * next.
 */
#include <gtest/gtest.h>

#include "ZoConfig.h"
#include "ZoGUIUnit.h"
#include "ZoMathWrap.h"

namespace {

class ZoGUIUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSaved[0] = ZoConfig::mGUIDesktop;
        mSaved[1] = ZoConfig::mOriDesktop;
        mSavedAdapter = ZoConfig::mGUIAdapter;
    }
    void TearDown() override {
        ZoConfig::mGUIDesktop = mSaved[0];
        ZoConfig::mOriDesktop = mSaved[1];
        ZoConfig::mGUIAdapter = mSavedAdapter;
    }
    static void Screen(float w, float h, float ow, float oh, uint32_t adapter) {
        ZoConfig::mGUIDesktop = ZoVector2(w, h);
        ZoConfig::mOriDesktop = ZoVector2(ow, oh);
        ZoConfig::mGUIAdapter = adapter;
    }
    ZoVector2 mSaved[2];
    uint32_t mSavedAdapter = 0;
};

TEST_F(ZoGUIUnitTest, ReferenceLengthsFollowFlagAndAdapter) {
    const ZoGUIUnitVec2 half(ZoGUIUnit::PositiveHalf, ZoGUIUnit::PositiveHalf);
    Screen(1136, 640, 960, 640, 0);
    EXPECT_EQ(half.ToReal(false), ZoVector2(320, 320));
    // With true the axes use their own lengths, 1136 / 2 and 640 / 2; with false both use the
    // shorter side, 640.
    EXPECT_EQ(half.ToReal(true), ZoVector2(568, 320));

    // The adapter fits 960x640 into 1136x640: width 960, height 640, shorter side 640.
    Screen(1136, 640, 960, 640, 1);
    EXPECT_EQ(ZoGUIUnitVec2::ReferenceLengths(false), ZoVector2(640, 640));
    // A taller screen: 960x900 with design 960x640 fits to 960x640.
    Screen(960, 900, 960, 640, 1);
    EXPECT_EQ(ZoGUIUnitVec2::ReferenceLengths(false), ZoVector2(640, 640));
    Screen(960, 900, 960, 640, 0);
    EXPECT_EQ(ZoGUIUnitVec2::ReferenceLengths(false), ZoVector2(900, 900));
    EXPECT_EQ(ZoGUIUnitVec2::ReferenceLengths(true), ZoVector2(960, 900));
}

TEST_F(ZoGUIUnitTest, ToRealRoundsHalfAwayFromZeroAndToUnitInverts) {
    Screen(1136, 640, 960, 640, 0);
    EXPECT_EQ(ZoGUIUnitVec2(0, -2.5f, 0, 2.5f).ToReal(false), ZoVector2(-3, 3));
    // 0.25 * 1136 + 10 = 294, while 0.4 alone rounds down to 0.
    EXPECT_EQ(ZoGUIUnitVec2(0.25f, 10, 0, 0.4f).ToReal(true), ZoVector2(294, 0));

    // Offsets start at 7 to show that ToUnit clears them.
    ZoGUIUnitVec2 u(1, 7, 1, 7);
    u.ToUnit(false, ZoVector2(100, 50));
    // 100 / 640 and 50 / 640, both exact in binary, so equality holds.
    EXPECT_EQ(u, ZoGUIUnitVec2(0.15625f, 0, 0.078125f, 0));

    // Before the desktop is known there is no length to divide by.
    Screen(0, 0, 960, 640, 0);
    u.ToUnit(true, ZoVector2(100, 50));
    EXPECT_EQ(u, ZoGUIUnitVec2::Zero);
}

TEST_F(ZoGUIUnitTest, LerpOfUnitVectors) {
    const ZoGUIUnitVec2 a(0, 0, 1, 10), b(1, 20, 0, 0);
    EXPECT_EQ(ZoMathWrap::Lerp(a, b, 0.5f), ZoGUIUnitVec2(0.5f, 10, 0.5f, 5));
}

}  // namespace
