#pragma once

#include "ZoBase.h"
#include "ZoRectangle.h"
#include "ZoVector3.h"

class ZoQuaternion;
class ZoTransform;

// A 4x4 matrix of floats, column-major with column vectors: the element in row r and column c
// is m[4c + r], the translation sits in m[12], m[13], m[14], and A * B applies B first.
class ZoMatrix4x4 : public ZoBase {
public:
    // The identity.
    constexpr ZoMatrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    constexpr ZoMatrix4x4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
                          float m9, float m10, float m11, float m12, float m13, float m14, float m15)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

    bool operator==(const ZoMatrix4x4& o) const;
    bool operator!=(const ZoMatrix4x4& o) const { return !(*this == o); }

    ZoMatrix4x4 operator*(const ZoMatrix4x4& o) const;
    // this * (the transform's matrix); rebuilds the transform's cached matrix when it is dirty.
    ZoMatrix4x4 operator*(const ZoTransform& t) const;
    // The bounding rectangle of the rectangle's four corners mapped in the z = 0 plane (no
    // perspective divide), each edge truncated toward zero.
    ZoRect operator*(const ZoRect& r) const;

    // Maps a point (w = 1) without perspective divide.
    ZoVector3 TransformPoint(const ZoVector3& p) const;

    // The inverse; Identity when the determinant is exactly 0.
    ZoMatrix4x4 GetInvert() const;

    // Becomes the rotation matrix of q (q is not normalised first).
    void SetRotationQuat(const ZoQuaternion& q);
    // Becomes a view matrix looking from eye at target.
    void LookAt(const ZoVector3& eye, const ZoVector3& target, const ZoVector3& up);
    // Becomes the 2D orthographic projection: pixel (0, 0) maps to (-1, 1), y grows downwards.
    void Ortho2D(float width, float height, float nearZ, float farZ);
    // Becomes the 2D perspective projection centred on (centreX, centreY); depth maps to 0..1.
    void Persp2D(float width, float height, float nearZ, float farZ, float centreX, float centreY);

    static const ZoMatrix4x4 Zero;
    static const ZoMatrix4x4 Identity;

    float m[16];
};
