/*
 * Rebuilds the cached matrix when the dirty flag is set, then multiplies from that cache.
 */
#include "ZoTransform.h"

const ZoMatrix4x4& ZoTransform::GetMatrix() const {
    if (mDirty) {
        ZoMatrix4x4 rotation;
        rotation.SetRotationQuat(mRotation);
        ZoMatrix4x4 scale = ZoMatrix4x4::Identity;
        scale.m[0] = mScale.x;
        scale.m[5] = mScale.y;
        scale.m[10] = mScale.z;
        mMatrix = rotation * scale;
        // rotation * scale leaves the translation column at zero, so writing it directly equals
        // multiplying by T on the left.
        mMatrix.m[12] = mTranslation.x;
        mMatrix.m[13] = mTranslation.y;
        mMatrix.m[14] = mTranslation.z;
        mDirty = false;
    }
    return mMatrix;
}

ZoMatrix4x4 ZoTransform::operator*(const ZoMatrix4x4& m) const { return GetMatrix() * m; }
