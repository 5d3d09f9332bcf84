#pragma once

#include <vector>

#include "Zo2DSActorRef.h"
#include "ZoVector3.h"

namespace VeyGame {

// The fraction of a timed flight flown after t seconds: it starts at 0 and is exactly 1 at the
// duration whatever the acceleration (positive: slow start, fast end; negative: the reverse).
struct TimedFlight {
    float duration = 1.0f;
    float acceleration = 0.0f;
    float startSpeed = 0.0f;
    float elapsed = 0.0f;
    bool flying = false;

    // A duration of 0 or less lands on the first update.
    void Start(float seconds, float accel);
    // Advances the clock; true on the update in which the flight ends. fraction gets the share.
    bool Advance(float dt, float& fraction);
};

// A sprite actor flying between two points in a fixed time along an accelerated path.
class FlyActorRef : public Zo2DSActorRef {
public:
    FlyActorRef();

    // Restarts the animation and the flight from start.
    void SetTarget(const ZoVector3& start, const ZoVector3& end, float duration, float acceleration);
    void Update(float dt) override;
    // Restarts the animation; the flight stops.
    void Clear();
    bool IsFlying() const { return mFlight.flying; }

    ZoVector3 mStartPoint;
    ZoVector3 mEndPoint;
    TimedFlight mFlight;
};

// One animated actor drawn at many positions (hint stamps and the like).
class EffectActorRef : public Zo2DSActorRef {
public:
    EffectActorRef() : Zo2DSActorRef(nullptr) {}

    // Draws the actor once at each stored position, in order.
    void Render() override;
    void ClearEffects() { mPositions.clear(); }

    std::vector<ZoVector3> mPositions;
};

}  // namespace VeyGame
