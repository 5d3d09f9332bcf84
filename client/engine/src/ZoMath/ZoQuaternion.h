#pragma once

#include "ZoBase.h"

class ZoMatrix4x4;

// A rotation quaternion, scalar first: w, x, y, z. Never normalised implicitly.
class ZoQuaternion : public ZoBase {
public:
    // The identity rotation.
    constexpr ZoQuaternion() : w(1.0f), x(0.0f), y(0.0f), z(0.0f) {}
    constexpr ZoQuaternion(float qw, float qx, float qy, float qz) : w(qw), x(qx), y(qy), z(qz) {}

    bool operator==(const ZoQuaternion& o) const { return w == o.w && x == o.x && y == o.y && z == o.z; }
    bool operator!=(const ZoQuaternion& o) const { return !(*this == o); }

    // Becomes the rotation by angle (radians) about the axis (x, y, z); the axis is used as given.
    void FmAxisAngle(float ax, float ay, float az, float angle);
    // Writes the rotation matrix of this quaternion into out.
    void ToRotationMatrix(ZoMatrix4x4& out) const;

    static const ZoQuaternion Zero;
    static const ZoQuaternion Identity;

    float w;
    float x;
    float y;
    float z;
};
