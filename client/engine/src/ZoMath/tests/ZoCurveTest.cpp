/*
 * Checks how a curve channel orders its control points, interpolates between them and caches the
 * segment last sampled. The tests build channels point by point with a small helper and compare
 * samples with values worked out by hand. The cache test also reads the channel's cache fields
 * directly.
 */
#include <limits>

#include <gtest/gtest.h>

#include "ZoCurve.h"

namespace {

// The tangents default to 0, so tests that don't depend on them can leave them out.
ZoCurveControlPoint Point(uint32_t mode, float time, float value, float enter = 0, float leave = 0) {
    return ZoCurveControlPoint{mode, time, value, enter, leave};
}

TEST(ZoCurveChannel, LinearSamplingClampsAtTheEnds) {
    ZoCurveChannel c;
    c.Append(Point(0, 0, 0));
    c.Append(Point(0, 1, 10));
    // Times before the first point or after the last take that point's value; inside, 0.25 of the
    // way from 0 to 10 is 2.5.
    const struct { float t, value; } rows[] = {{0.5f, 5}, {-3, 0}, {7, 10}, {0, 0}, {1, 10}, {0.25f, 2.5f}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(c.Sample(row.t), row.value) << "t=" << row.t;
    }
}

TEST(ZoCurveChannel, StepAndCubicAndUnknownModes) {
    ZoCurveChannel step;
    step.Append(Point(2, 0, 0));
    step.Append(Point(0, 1, 10));
    // The mode of the segment's first point decides: the step holds 0 right up to the next point,
    // whose own mode is 0.
    EXPECT_EQ(step.Sample(0.99f), 0.0f);

    // Flat tangents: the Bezier's control values equal the end values, so the middle is the mean.
    ZoCurveChannel cubic;
    cubic.Append(Point(1, 0, 0));
    cubic.Append(Point(0, 2, 10));
    EXPECT_FLOAT_EQ(cubic.Sample(1.0f), 5.0f);
    // With tangents: c1 = 0 + 10 * 0.5 = 5 and c2 = 10 + 10 * (-0.5) = 5, so at u = 0.25 the value
    // is 3 * 0.5625 * 0.25 * 5 + 3 * 0.75 * 0.0625 * 5 + 0.015625 * 10.
    const ZoCurveControlPoint a = Point(1, 0, 0, 0, 0.5f), b = Point(0, 1, 10, -0.5f, 0);
    // This overload is given its two points directly, so the points stored in cubic don't enter
    // the expected value.
    EXPECT_FLOAT_EQ(cubic.Sample(0.25f, a, b), 2.109375f + 0.703125f + 0.15625f);

    ZoCurveChannel odd;
    odd.Append(Point(9, 0, 0));
    odd.Append(Point(0, 1, 1));
    // An unrecognised mode yields the largest float as a marker rather than an interpolated value.
    EXPECT_EQ(odd.Sample(0.5f), std::numeric_limits<float>::max());
}

TEST(ZoCurveChannel, AppendKeepsTimeOrderAndEqualTimesAfter) {
    ZoCurveChannel c;
    c.Append(Point(0, 2, 20));
    c.Append(Point(0, 0, 0));
    c.Append(Point(0, 2, 99));
    c.Append(Point(0, 1, 10));
    const auto& p = c.GetPoints();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].mValue, 0);
    EXPECT_EQ(p[1].mValue, 10);
    EXPECT_EQ(p[2].mValue, 20);
    EXPECT_EQ(p[3].mValue, 99);
    // Past the end, the later of two points with equal time wins.
    EXPECT_EQ(c.Sample(5), 99);
}

TEST(ZoCurveChannel, CacheRemembersTheSegmentAndIsClearedByChanges) {
    ZoCurveChannel c;
    c.Append(Point(0, 0, 0));
    c.Append(Point(0, 1, 10));
    c.Append(Point(0, 2, 30));
    // Halfway between the points at times 1 and 2: 10 + 0.5 * (30 - 10) = 20.
    EXPECT_FLOAT_EQ(c.Sample(1.5f), 20);
    EXPECT_EQ(c.mLastFirst, 1u);
    EXPECT_EQ(c.mLastSecond, 2u);
    EXPECT_TRUE(c.mCacheValid);

    // A new point must not be hidden by the cached sample.
    c.Append(Point(0, 1.5f, 0));
    EXPECT_FALSE(c.mCacheValid);
    EXPECT_EQ(c.mLastFirst, 0u);
    // Same time as the earlier sample, but now it hits the inserted point; a stale cache would
    // still answer 20.
    EXPECT_FLOAT_EQ(c.Sample(1.5f), 0);

    ZoCurveChannel copy(c);
    EXPECT_EQ(copy.GetPoints().size(), 4u);
    c.Delete();
    EXPECT_TRUE(c.GetPoints().empty());
    // A channel without points samples to 0.
    EXPECT_EQ(c.Sample(1), 0.0f);
}

}  // namespace
