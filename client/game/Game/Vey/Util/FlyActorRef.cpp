/*
 * Flies sprite actors along a timed path and draws one actor at many places. TimedFlight turns
 * elapsed time into a share of the path, which Update applies between the two stored points.
 */
#include "FlyActorRef.h"

namespace VeyGame {

void TimedFlight::Start(float seconds, float accel) {
    duration = seconds;
    acceleration = accel;
    elapsed = 0.0f;
    // Solved from startSpeed * T + acceleration * T * T / 2 = 1: for 0.5 seconds and acceleration
    // 3 it is 2 - 0.75 = 1.25, so after 0.25 seconds 0.406 of the path is flown.
    startSpeed = seconds > 0.0f ? 1.0f / seconds - accel * seconds / 2.0f : 0.0f;
    flying = true;
}

bool TimedFlight::Advance(float dt, float& fraction) {
    if (!flying) {
        return false;
    }
    elapsed += dt;
    if (elapsed >= duration) {
        elapsed = duration;
        flying = false;
        fraction = 1.0f;
        return true;
    }
    fraction = startSpeed * elapsed + acceleration * elapsed * elapsed / 2.0f;
    return false;
}

FlyActorRef::FlyActorRef() : Zo2DSActorRef(nullptr) {}

void FlyActorRef::SetTarget(const ZoVector3& start, const ZoVector3& end, float duration, float acceleration) {
    Reset();
    mStartPoint = start;
    mEndPoint = end;
    LocalTrans = start;
    mLocalChanged = true;
    mFlight.Start(duration, acceleration);
}

void FlyActorRef::Update(float dt) {
    Zo2DSActorRef::Update(dt);
    float fraction = 0.0f;
    if (!mFlight.flying) {
        return;
    }
    mFlight.Advance(dt, fraction);
    LocalTrans = mStartPoint + (mEndPoint - mStartPoint) * fraction;
    mLocalChanged = true;
}

void FlyActorRef::Clear() {
    Reset();
    mFlight.flying = false;
    mFlight.startSpeed = 0.0f;
    mFlight.elapsed = 0.0f;
}

void EffectActorRef::Render() {
    for (const ZoVector3& position : mPositions) {
        // The transform is marked changed just when the position differs from the current one.
        if (LocalTrans != position) {
            LocalTrans = position;
            mLocalChanged = true;
        }
        Zo2DSActorRef::Render();
    }
}

}  // namespace VeyGame
