#pragma once

#include <list>

#include "Core/Vec2D.h"
#include "Entity/Component/Physics/PhysComponent.h"

namespace Talum {
class TransformComponent;
}

namespace VeyGame {

// Moves its entity along a queue of points, one straight segment per segment time, at constant
// speed or accelerating from rest. The first segment starts at (0, 0), the default segment end.
class GameRoadComponent : public Talum::PhysComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new GameRoadComponent(); }
    // Registers as a physics component and finds the owner's transform (may be none).
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // The transform's position, (0, 0) without one.
    virtual Talum::Vec2D<float> GetOwnerPos();
    // Moves the transform; nothing without one.
    virtual void OnPosChanged(const Talum::Vec2D<float>& position);

    // Starts the segment to the route's first point.
    void Move();
    void UpdatePos(float seconds);

    Talum::Vec2D<float> mStart{0.0f, 0.0f};
    Talum::Vec2D<float> mEnd{0.0f, 0.0f};
    std::list<Talum::Vec2D<float>> mRoute;
    float mSegmentTime = 2.0f;
    float mAcceleration = 0.0f;
    bool mAccelerate = false;
    float mElapsed = 0.0f;
    float mSpeed = 0.0f;
    Talum::TransformComponent* mTransform = nullptr;  // not owned
    bool mMoving = false;
};

}  // namespace VeyGame
