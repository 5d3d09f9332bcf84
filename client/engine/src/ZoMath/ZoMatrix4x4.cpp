/*
 * Implements 4x4 matrix products, inversion, and the building of rotation, view and projection
 * matrices. Elements are stored column by column, so column c, row r is m[4 * c + r] and a
 * translation sits in m[12] to m[14]. Points are column vectors: in a * b, b is applied first. The
 * building methods overwrite all sixteen elements, so nothing of the earlier matrix remains.
 */
#include "ZoMatrix4x4.h"

#include <cmath>
#include <cstdint>

#include "ZoQuaternion.h"
#include "ZoTransform.h"

const ZoMatrix4x4 ZoMatrix4x4::Zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
const ZoMatrix4x4 ZoMatrix4x4::Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// Exact comparison without tolerance: 0 equals -0, and a matrix that holds a NaN is not even equal
// to itself.
bool ZoMatrix4x4::operator==(const ZoMatrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

ZoMatrix4x4 ZoMatrix4x4::operator*(const ZoMatrix4x4& o) const {
    // A separate result keeps both operands intact while it is filled, so an operand may also be
    // the target of the assignment.
    ZoMatrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[4 * c + row] = m[row] * o.m[4 * c] + m[4 + row] * o.m[4 * c + 1] + m[8 + row] * o.m[4 * c + 2] +
                               m[12 + row] * o.m[4 * c + 3];
        }
    }
    return r;
}

ZoMatrix4x4 ZoMatrix4x4::operator*(const ZoTransform& t) const { return *this * t.GetMatrix(); }

// Truncation toward zero that stays defined for values outside the 32-bit range.
static int32_t TruncToInt(float v) {
    // Tested first, because a NaN would fail both range checks and reach the cast.
    if (std::isnan(v)) {
        return 0;
    }
    // As a float this constant rounds to 2147483648, the first value that no longer fits, hence
    // >=.
    if (v >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (v <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

// Transforms the four corners at z = 0 and returns the axis-aligned box around them, so a rotated
// rectangle grows to its bounds. A quarter turn that maps (x, y) to (-y, x) takes left 0, top 0,
// right 10, bottom 20 to left -20, top 0, right 0, bottom 10. The edges are truncated toward zero:
// -0.5 becomes 0 and 10.9 becomes 10.
ZoRect ZoMatrix4x4::operator*(const ZoRect& r) const {
    const float xs[4] = {static_cast<float>(r.left), static_cast<float>(r.right), static_cast<float>(r.left),
                         static_cast<float>(r.right)};
    const float ys[4] = {static_cast<float>(r.top), static_cast<float>(r.top), static_cast<float>(r.bottom),
                         static_cast<float>(r.bottom)};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const float x = m[0] * xs[i] + m[4] * ys[i] + m[12];
        const float y = m[1] * xs[i] + m[5] * ys[i] + m[13];
        // The first corner sets all four bounds, since the initial zeros need not lie inside the
        // box.
        if (i == 0 || x < minX) {
            minX = x;
        }
        if (i == 0 || x > maxX) {
            maxX = x;
        }
        if (i == 0 || y < minY) {
            minY = y;
        }
        if (i == 0 || y > maxY) {
            maxY = y;
        }
    }
    return ZoRect(TruncToInt(minX), TruncToInt(minY), TruncToInt(maxX), TruncToInt(maxY));
}

// Takes w as 1 and ignores the bottom row, so there is no perspective divide.
ZoVector3 ZoMatrix4x4::TransformPoint(const ZoVector3& p) const {
    return ZoVector3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                     m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

ZoMatrix4x4 ZoMatrix4x4::GetInvert() const {
    // Adjugate by cofactor expansion, in single precision.
    float inv[16];
    // The cofactors are written already transposed: inv[4], for example, is the cofactor of m[1].
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];

    // Expands along the first column, reusing the four cofactors computed above.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Only an exact zero counts as singular; the caller then gets the identity and no other sign
    // of failure. A tiny determinant still yields very large elements.
    if (det == 0.0f) {
        return Identity;
    }
    const float invDet = 1.0f / det;
    ZoMatrix4x4 r;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = inv[i] * invDet;
    }
    return r;
}

// Expects a unit quaternion, as nothing is normalised here; another length would distort the
// result. With w = z = 0.7071 and x = y = 0, m[0] is about 0, m[1] about 1 and m[4] about -1, a
// quarter turn from x to y.
void ZoMatrix4x4::SetRotationQuat(const ZoQuaternion& q) {
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    m[0] = 1.0f - 2.0f * y * y - 2.0f * z * z;
    m[4] = 2.0f * x * y - 2.0f * w * z;
    m[8] = 2.0f * x * z + 2.0f * w * y;
    m[1] = 2.0f * x * y + 2.0f * w * z;
    m[5] = 1.0f - 2.0f * x * x - 2.0f * z * z;
    m[9] = 2.0f * y * z - 2.0f * x * w;
    m[2] = 2.0f * x * z - 2.0f * w * y;
    m[6] = 2.0f * y * z + 2.0f * x * w;
    m[10] = 1.0f - 2.0f * x * x - 2.0f * y * y;
    // Clears any translation the matrix held.
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;
}

// v divided by its length; the zero vector when the length is exactly 0.
static ZoVector3 NormalOrZero(const ZoVector3& v) {
    const float len = v.Length();
    if (len == 0.0f) {
        return ZoVector3::Zero;
    }
    return v / len;
}

// Builds a view matrix whose rows are the camera's axes. The z axis points from the target back to
// the eye, so the camera looks along negative z. For eye (0, 0, 5), target at the origin and up
// (0, 1, 0), the axes are the unit axes and m[14] is -5, which puts the target at z = -5.
void ZoMatrix4x4::LookAt(const ZoVector3& eye, const ZoVector3& target, const ZoVector3& up) {
    const ZoVector3 zAxis = NormalOrZero(eye - target);
    // Zero when up is parallel to the viewing direction or the eye is at the target; the matrix
    // then has zero rows and cannot be inverted.
    const ZoVector3 xAxis = NormalOrZero(up.Cross(zAxis));
    // Needs no normalising, being the cross product of two perpendicular unit vectors.
    const ZoVector3 yAxis = zAxis.Cross(xAxis);
    m[0] = xAxis.x;
    m[4] = xAxis.y;
    m[8] = xAxis.z;
    m[1] = yAxis.x;
    m[5] = yAxis.y;
    m[9] = yAxis.z;
    m[2] = zAxis.x;
    m[6] = zAxis.y;
    m[10] = zAxis.z;
    // Minus the eye's coordinate along each axis, which moves the eye to the origin.
    m[12] = -xAxis.Dot(eye);
    m[13] = -yAxis.Dot(eye);
    m[14] = -zAxis.Dot(eye);
    m[3] = m[7] = m[11] = 0.0f;
    m[15] = 1.0f;
}

// Maps pixels with y pointing down to clip space: (0, 0) goes to (-1, 1) and (width, height) to
// (1, -1). Depth runs from -1 at z = -nearZ to 1 at z = -farZ. Width and height must not be 0, and
// nearZ and farZ must differ.
void ZoMatrix4x4::Ortho2D(float width, float height, float nearZ, float farZ) {
    *this = Zero;
    m[0] = 2.0f / width;
    m[5] = -2.0f / height;
    m[10] = 2.0f / (nearZ - farZ);
    m[12] = -1.0f;
    m[13] = 1.0f;
    m[14] = (nearZ + farZ) / (nearZ - farZ);
    m[15] = 1.0f;
}

// Perspective projection with a movable vanishing point, where one unit on the near plane is one
// pixel. Depth after the divide runs from 0 at z = -nearZ to 1 at z = -farZ.
void ZoMatrix4x4::Persp2D(float width, float height, float nearZ, float farZ, float centreX, float centreY) {
    *this = Zero;
    m[0] = 2.0f * nearZ / width;
    m[5] = -2.0f * nearZ / height;
    // Shifts x = 0 to the pixel column centreX at any depth: with width 800 and centreX 200, m[8]
    // is 0.5 and x = 0 lands at -0.5. A centre in the middle of the screen makes both shifts 0.
    m[8] = 1.0f - 2.0f * centreX / width;
    m[9] = 2.0f * centreY / height - 1.0f;
    m[10] = farZ / (nearZ - farZ);
    m[14] = nearZ * farZ / (nearZ - farZ);
    // Makes w equal to -z, so the later divide shrinks distant points.
    m[11] = -1.0f;
}
