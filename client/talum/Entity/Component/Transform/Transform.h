#pragma once

#include "Core/AllocObject.h"
#include "Core/Vec2D.h"

namespace Talum {

// A 2D placement in game points. Rotation is in the game's unit; the framework only adds it.
struct Transform {
    Vec2D<float> mPosition;
    float mRotation;
    Vec2D<float> mScale;

    Transform() : mPosition(0.0f, 0.0f), mRotation(0.0f), mScale(1.0f, 1.0f) {}
    Transform(const Vec2D<float>& position, float rotation, const Vec2D<float>& scale)
        : mPosition(position), mRotation(rotation), mScale(scale) {}

    // Exact comparison of all five values.
    bool operator==(const Transform& o) const {
        return mPosition == o.mPosition && mRotation == o.mRotation && mScale == o.mScale;
    }
    bool operator!=(const Transform& o) const { return !(*this == o); }
};

// The data of a transform-changed entity event, and of a transform copy request.
class TransformChangeData : public AllocObject<StdAlloc> {
public:
    TransformChangeData() {}
    TransformChangeData(const Transform& oldLocal, const Transform& newLocal, const Transform& oldWorld,
                        const Transform& newWorld)
        : mOldLocal(oldLocal), mNewLocal(newLocal), mOldWorld(oldWorld), mNewWorld(newWorld) {}
    virtual ~TransformChangeData() {}

    Transform mOldLocal;
    Transform mNewLocal;
    Transform mOldWorld;
    Transform mNewWorld;
};

}  // namespace Talum
