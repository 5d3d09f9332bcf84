/*
 * Walks an entity through its queued points, one timed segment after another. OnUpdate either
 * advances the current segment or, when idle with points left, lets Move start the next one. When
 * the last segment ends, the entity gets a route-done event.
 */
#include "GameRoadComponent.h"

#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"

namespace VeyGame {

const Talum::RTTI GameRoadComponent::sRTTI("GameRoadComponent", &Talum::PhysComponent::sRTTI);

void GameRoadComponent::OnFinalize() {
    Talum::PhysComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
}

void GameRoadComponent::OnUpdate(float seconds) {
    if (mMoving) {
        UpdatePos(seconds);
    } else if (!mRoute.empty()) {
        Move();
    }
}

Talum::Vec2D<float> GameRoadComponent::GetOwnerPos() {
    return mTransform != nullptr ? mTransform->GetTransform().mPosition : Talum::Vec2D<float>(0.0f, 0.0f);
}

void GameRoadComponent::OnPosChanged(const Talum::Vec2D<float>& position) {
    if (mTransform != nullptr) {
        mTransform->SetPosition(position);
    }
}

void GameRoadComponent::Move() {
    if (mRoute.empty()) {
        return;
    }
    // The old end becomes the new start, so consecutive segments join without a gap.
    mStart = mEnd;
    OnPosChanged(mStart);
    mEnd = mRoute.front();
    mRoute.pop_front();
    mElapsed = 0.0f;
    if (mAccelerate) {
        mSpeed = 0.0f;
        // From rest the covered share is half of a*t*t, so a = 2/(T*T) gives exactly 1 at t = T.
        // With T = 2, a is 0.5 and half the time covers a quarter of the way.
        mAcceleration = 2.0f / (mSegmentTime * mSegmentTime);
    } else {
        mSpeed = 1.0f / mSegmentTime;
        mAcceleration = 0.0f;
    }
    mMoving = true;
}

void GameRoadComponent::UpdatePos(float seconds) {
    mElapsed += seconds;
    bool finished = false;
    if (mElapsed >= mSegmentTime) {
        mElapsed = mSegmentTime;
        mMoving = false;
        finished = true;
    }
    float f = mSpeed * mElapsed;
    if (mAccelerate) {
        f += 0.5f * mAcceleration * mElapsed * mElapsed;
    }
    if (f > 1.0f) {
        f = 1.0f;
    }
    OnPosChanged(Talum::Vec2D<float>(mStart.x + f * (mEnd.x - mStart.x), mStart.y + f * (mEnd.y - mStart.y)));
    if (finished) {
        // Sets the exact end, as the interpolated point may be off by rounding.
        OnPosChanged(mEnd);
        if (mRoute.empty() && mEntity != nullptr) {
            Talum::Event done(Talum::kEventTypeEntity, Talum::kEntityEventRouteDone);
            mEntity->OnEvent(&done);
        }
    }
}

}  // namespace VeyGame
