#pragma once

#include <vector>

#include "MovingActorRef.h"

namespace VeyGame {

// A sprite actor moving in a straight line from a start point to an end point with a start speed
// and an acceleration. Board items, bullets and trails use it; it can replace the pictures of its
// parts and carries one particle effect, which disappears on arrival.
class EnhanceActorRef : public MovingActorRef {
public:
    EnhanceActorRef() = default;

    // Stores both points and puts the actor at the start; it does not move yet.
    void SetTarget(const ZoVector3& start, const ZoVector3& end);
    // Starts the move: speed in units per second, acceleration in units per second squared.
    void SetSpeedParam(float speed, float acceleration);
    void Update(float dt) override;
};

// A sprite actor running along a list of points at constant speed. The points belong to the
// caller, who keeps them alive while the actor runs; a reused actor must be cleared first, since
// only Clear rewinds the segment index.
class ArrayActorRef : public MovingActorRef {
public:
    ArrayActorRef() = default;

    // Ignored for null or fewer than two points.
    void SetTarget(std::vector<ZoVector3>* points);
    // The acceleration is kept and not used.
    void SetSpeedParam(float speed, float acceleration);
    void Update(float dt) override;
    void Clear() override;

    std::vector<ZoVector3>* mPoints = nullptr;  // not owned
    int mIndex = 0;
};

// A beam stretched between two points that shrinks into its end point: its far end stays on the
// end point while its near end runs towards it.
class PullActorRef : public MovingActorRef {
public:
    PullActorRef() = default;

    void SetTarget(const ZoVector3& start, const ZoVector3& end);
    void SetSpeedParam(float speed, float acceleration);
    void Update(float dt) override;

    float mWidth = 0.0f;
    float mHeight = 0.0f;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
    float mLength = 0.0f;
    float mBaseScaleX = 1.0f;
    float mBaseScaleY = 1.0f;
    float mAngle = 0.0f;
    ZoVector3 mDirection;
};

}  // namespace VeyGame
