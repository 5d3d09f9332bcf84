#pragma once

#include "ZoBase.h"
#include "ZoMatrix4x4.h"
#include "ZoQuaternion.h"
#include "ZoVector3.h"

// Scale, rotation and translation with a cached matrix T * R * S (scale first, then rotation,
// then translation). Whoever changes a part sets mDirty (the setters do it); the matrix is
// rebuilt on the next product.
class ZoTransform : public ZoBase {
public:
    ZoTransform()
        : mScale(1.0f, 1.0f, 1.0f), mRotation(ZoQuaternion::Identity), mTranslation(0.0f, 0.0f, 0.0f), mDirty(true) {}
    ZoTransform(const ZoVector3& scale, const ZoQuaternion& rotation, const ZoVector3& translation)
        : mScale(scale), mRotation(rotation), mTranslation(translation), mDirty(true) {}

    void SetScale(const ZoVector3& scale) {
        mScale = scale;
        mDirty = true;
    }
    void SetRotation(const ZoQuaternion& rotation) {
        mRotation = rotation;
        mDirty = true;
    }
    void SetTranslation(const ZoVector3& translation) {
        mTranslation = translation;
        mDirty = true;
    }

    // The cached matrix, rebuilt first when dirty.
    const ZoMatrix4x4& GetMatrix() const;
    // (the transform's matrix) * m.
    ZoMatrix4x4 operator*(const ZoMatrix4x4& m) const;

    ZoVector3 mScale;
    ZoQuaternion mRotation;
    ZoVector3 mTranslation;
    mutable ZoMatrix4x4 mMatrix;
    mutable bool mDirty;
};
