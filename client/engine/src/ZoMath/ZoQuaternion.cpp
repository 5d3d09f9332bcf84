/*
 * Builds quaternions from an axis and an angle, and leaves the conversion to a matrix to
 * ZoMatrix4x4.
 */
#include "ZoQuaternion.h"

#include "ZoMathWrap.h"
#include "ZoMatrix4x4.h"

const ZoQuaternion ZoQuaternion::Zero(0.0f, 0.0f, 0.0f, 0.0f);
const ZoQuaternion ZoQuaternion::Identity(1.0f, 0.0f, 0.0f, 0.0f);

void ZoQuaternion::FmAxisAngle(float ax, float ay, float az, float angle) {
    // Half the angle goes in: a quarter turn about z gives w and z near 0.7071.
    const float half = angle * 0.5f;
    const float s = ZoMathWrap::Sin(half);
    w = ZoMathWrap::Cos(half);
    x = ax * s;
    y = ay * s;
    z = az * s;
}

void ZoQuaternion::ToRotationMatrix(ZoMatrix4x4& out) const { out.SetRotationQuat(*this); }
