/*
 * Checks matrix products, projections, inverses, rectangle mapping, quaternion rotation and view
 * matrices, then the transform's cached matrix. Most tests map a few chosen points and compare
 * them with hand-worked positions, which pins down the multiplication order and axis directions.
 * Where trigonometry or inversion rounds, the two helpers compare within a tolerance.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ZoMathWrap.h"
#include "ZoMatrix4x4.h"
#include "ZoQuaternion.h"
#include "ZoTransform.h"

namespace {

void ExpectNear(const ZoVector3& a, const ZoVector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectNear(const ZoMatrix4x4& a, const ZoMatrix4x4& b, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(a.m[i], b.m[i], eps) << "m" << i;
    }
}

TEST(ZoMatrix4x4, ProductAppliesRightOperandFirst) {
    ZoMatrix4x4 translate;
    translate.m[12] = 10;
    ZoMatrix4x4 scale;
    scale.m[0] = 2;
    // translate * scale: scale first, then translate.
    ExpectNear((translate * scale).TransformPoint(ZoVector3(1, 0, 0)), ZoVector3(12, 0, 0));
    // Here the translation acts first: 1 becomes 11, and the scale doubles it to 22.
    ExpectNear((scale * translate).TransformPoint(ZoVector3(1, 0, 0)), ZoVector3(22, 0, 0));
}

TEST(ZoMatrix4x4, Ortho2DMapsPixelCornersToClipCorners) {
    ZoMatrix4x4 m;
    m.Ortho2D(480, 320, 0, -1000);
    const ZoVector3 origin = m.TransformPoint(ZoVector3(0, 0, 0));
    EXPECT_NEAR(origin.x, -1, 1e-6f);
    EXPECT_NEAR(origin.y, 1, 1e-6f);
    // The bottom right pixel corner lands at (1, -1), because y is flipped.
    const ZoVector3 far = m.TransformPoint(ZoVector3(480, 320, 0));
    EXPECT_NEAR(far.x, 1, 1e-6f);
    EXPECT_NEAR(far.y, -1, 1e-6f);
    EXPECT_EQ(m.m[15], 1.0f);
    EXPECT_EQ(m.m[1], 0.0f);
}

TEST(ZoMatrix4x4, Persp2DElements) {
    ZoMatrix4x4 m;
    m.Persp2D(480, 320, 1, 100, 240, 160);
    EXPECT_FLOAT_EQ(m.m[0], 2.0f / 480);
    EXPECT_FLOAT_EQ(m.m[5], -2.0f / 320);
    // With the centre at half the width and height, the off-centre terms vanish.
    EXPECT_FLOAT_EQ(m.m[8], 0.0f);
    EXPECT_FLOAT_EQ(m.m[9], 0.0f);
    // This is far / (near - far). At z = -1 the clip depth is 100/99 - 100/99 = 0; at z = -100 it
    // is 10000/99 - 100/99 = 100, and dividing by w = 100 gives 1.
    EXPECT_FLOAT_EQ(m.m[10], 100.0f / -99.0f);
    EXPECT_FLOAT_EQ(m.m[14], 100.0f / -99.0f);
    // Puts -z into w, so the later divide shrinks distant things.
    EXPECT_EQ(m.m[11], -1.0f);
    EXPECT_EQ(m.m[15], 0.0f);
}

TEST(ZoMatrix4x4, InverseOfSingularIsIdentity) {
    EXPECT_EQ(ZoMatrix4x4::Zero.GetInvert(), ZoMatrix4x4::Identity);
    EXPECT_EQ(ZoMatrix4x4::Identity.GetInvert(), ZoMatrix4x4::Identity);

    ZoMatrix4x4 flat;  // z collapsed: determinant exactly 0
    flat.m[10] = 0;
    EXPECT_EQ(flat.GetInvert(), ZoMatrix4x4::Identity);

    ZoTransform t(ZoVector3(2, 3, 4), ZoQuaternion::Identity, ZoVector3(5, -6, 7));
    // Writing mRotation directly needs no flag here: the constructor left the transform dirty and
    // no matrix has been built yet.
    t.mRotation.FmAxisAngle(0, 0, 1, 0.7f);
    const ZoMatrix4x4 m = t.GetMatrix();
    ExpectNear(m * m.GetInvert(), ZoMatrix4x4::Identity);
}

TEST(ZoMatrix4x4, RectangleBoundsAreTruncatedTowardZero) {
    ZoMatrix4x4 quarter = ZoMatrix4x4::Zero;
    quarter.m[0] = 0;
    quarter.m[4] = -1;
    quarter.m[1] = 1;
    quarter.m[5] = 0;
    quarter.m[10] = quarter.m[15] = 1;
    // The matrix maps (x, y) to (-y, x), so x spans -20 to 0 and y spans 0 to 10. The rectangle
    // holds its four edges, not a size.
    EXPECT_EQ(quarter * ZoRect(0, 0, 10, 20), ZoRect(-20, 0, 0, 10));

    ZoMatrix4x4 shift;
    shift.m[12] = -0.7f;
    shift.m[13] = 0.6f;
    // -0.7 becomes 0, 9.3 becomes 9, 0.6 becomes 0, 20.6 becomes 20.
    EXPECT_EQ(shift * ZoRect(0, 0, 10, 20), ZoRect(0, 0, 9, 20));
}

TEST(ZoMatrix4x4, QuaternionRotation) {
    ZoQuaternion q;
    q.FmAxisAngle(0, 0, 1, ZoMathWrap::PIHalf);
    ZoMatrix4x4 m;
    q.ToRotationMatrix(m);
    ExpectNear(m.TransformPoint(ZoVector3(1, 0, 0)), ZoVector3(0, 1, 0));
    ZoMatrix4x4 same;
    same.SetRotationQuat(q);
    // Exact equality holds because ToRotationMatrix delegates to SetRotationQuat.
    EXPECT_EQ(m, same);

    // Not normalised: a zero quaternion gives the identity's diagonal.
    ZoMatrix4x4 z;
    z.SetRotationQuat(ZoQuaternion::Zero);
    EXPECT_EQ(z, ZoMatrix4x4::Identity);
}

TEST(ZoMatrix4x4, LookAtMovesEyeToOrigin) {
    ZoMatrix4x4 view;
    view.LookAt(ZoVector3(0, 0, 10), ZoVector3(0, 0, 0), ZoVector3(0, 1, 0));
    ExpectNear(view.TransformPoint(ZoVector3(0, 0, 10)), ZoVector3(0, 0, 0));
    // The view looks down negative z, so a target 10 units ahead lands at z = -10.
    ExpectNear(view.TransformPoint(ZoVector3(0, 0, 0)), ZoVector3(0, 0, -10));
    ExpectNear(view.TransformPoint(ZoVector3(1, 2, 10)), ZoVector3(1, 2, 0));

    // Eye on the target: the axes collapse to zero instead of dividing by zero.
    ZoMatrix4x4 degenerate;
    degenerate.LookAt(ZoVector3(1, 1, 1), ZoVector3(1, 1, 1), ZoVector3(0, 1, 0));
    for (float v : degenerate.m) {
        EXPECT_FALSE(std::isnan(v));
    }
}

TEST(ZoTransform, ScaleThenRotateThenTranslate) {
    ZoTransform t(ZoVector3(2, 2, 2), ZoQuaternion::Identity, ZoVector3(5, 0, 0));
    // Scale takes 1 to 2 and the translation adds 5; translating first would give 12.
    ExpectNear(t.GetMatrix().TransformPoint(ZoVector3(1, 0, 0)), ZoVector3(7, 0, 0));

    t.mRotation.FmAxisAngle(0, 0, 1, ZoMathWrap::PIHalf);
    // GetMatrix has already cached a matrix, and a direct write to mRotation doesn't mark it
    // stale. Without this line the product would still use the unrotated one.
    t.mDirty = true;
    // (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and moves to (5, 2, 0).
    ExpectNear((t * ZoMatrix4x4::Identity).TransformPoint(ZoVector3(1, 0, 0)), ZoVector3(5, 2, 0));

    // The cached matrix follows the setters.
    t.SetTranslation(ZoVector3(0, 0, 3));
    // Scale and rotation leave the origin in place, so the result is the new translation alone.
    // This also exercises the product with the transform on the right.
    ExpectNear((ZoMatrix4x4::Identity * t).TransformPoint(ZoVector3(0, 0, 0)), ZoVector3(0, 0, 3));
}

}  // namespace
