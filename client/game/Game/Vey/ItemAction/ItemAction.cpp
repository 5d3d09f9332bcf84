/*
 * Moves a board item's entity along a straight road, frame by frame, and posts an event to that
 * entity when the move is over. Set or SetRoad lays the road, Start arms it, and Update hands the
 * frame time to the shared Step, which works out the point and places the entity on it. The move
 * types differ in how elapsed time becomes a share of the road.
 */
#include "ItemAction.h"

#include <algorithm>

#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "VeyEvents.h"
#include "VeyRound.h"

namespace VeyGame {

namespace {

Talum::Vec2D<float> Along(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float f) {
    return Talum::Vec2D<float>(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
}

}  // namespace

void ItemAction::Clear() {
    taken = false;
    finished = false;
    patch = -1;
    entityId = 0;
}

void ItemAction::OnActionOver() { VeyRound::PostToEntity(entityId, kEvtItemActionOver, this); }

void BaseMoveAction::Start() {
    finished = false;
    running = true;
}

void BaseMoveAction::OnPosChanged() {
    if (entityId == 0 || Talum::EntityManager::self == nullptr) return;
    Talum::Entity* entity = Talum::EntityManager::self->GetEntity(entityId);
    if (entity == nullptr) return;
    auto* transform = dynamic_cast<Talum::TransformComponent*>(entity->GetComponent(Talum::kFamilyTransform));
    if (transform != nullptr) transform->SetPosition(current);
}

template <class Fraction>
void BaseMoveAction::Step(float dt, Fraction fraction, bool outAndBack) {
    // Clearing finished makes the report go out once; running is already false by then, so later
    // updates do nothing.
    if (finished) {
        OnActionOver();
        finished = false;
        return;
    }
    if (!running) return;
    elapsed += dt;
    // With a duration of 2, elapsed 0.5 gives f 0.25 and a point halfway out; elapsed 1.5 gives f
    // 0.75, halfway back.
    if (outAndBack) {
        const float f = duration > 0.0f ? elapsed / duration : 1.0f;
        if (f <= 0.5f) {
            current = Along(start, end, 2.0f * f);
        } else {
            current = Along(end, start, 2.0f * (f - 0.5f));
        }
    } else {
        current = Along(start, end, fraction());
    }
    // A long frame can overshoot, so the last point is set exactly. A zero duration ends here on
    // its first update.
    if (elapsed >= duration) {
        current = outAndBack ? start : end;
        running = false;
        finished = true;
    }
    OnPosChanged();
}

void ConstantMoveAction::Set(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds) {
    start = from;
    end = to;
    duration = seconds;
    current = from;
    running = true;
    finished = false;
    elapsed = 0.0f;
}

void ConstantMoveAction::Start() {
    BaseMoveAction::Start();
    current = start;
    running = true;
    elapsed = 0.0f;
}

void ConstantMoveAction::Update(float dt) {
    Step(
        dt, [this] { return duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f; }, false);
}

// The start speed is solved so that the share reaches 1 at the given time: 0.5 seconds with accel
// 2 gives 1.5, and 1.5 * 0.5 + 0.5 * 2 * 0.25 = 1.
void AccelMoveAction::SetRoad(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds,
                              float accel) {
    start = from;
    end = to;
    duration = seconds;
    acceleration = accel;
    current = from;
    // A zero duration has no speed: the first update puts the item on its end point.
    startSpeed = seconds > 0.0f ? 1.0f / seconds - 0.5f * accel * seconds : 0.0f;
    elapsed = 0.0f;
    running = true;
}

void AccelMoveAction::Update(float dt) {
    Step(
        dt, [this] { return std::min(1.0f, startSpeed * elapsed + 0.5f * acceleration * elapsed * elapsed); }, false);
}

void MoveBackAction::Set(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds) {
    start = from;
    end = to;
    duration = seconds;
    current = from;
    elapsed = 0.0f;
    running = true;
}

void MoveBackAction::Update(float dt) {
    Step(
        dt, [] { return 0.0f; }, true);
}

void ItemDeadAction::Update(float dt) {
    // The road's elapsed time stands still during the wait, and the move begins on the update
    // after the crash event.
    if (waiting) {
        waited += dt;
        if (waited >= details.eraseDelay) {
            VeyRound::PostToEntity(entityId, kEvtItemCrashArrived);
            waiting = false;
        }
        return;
    }
    ConstantMoveAction::Update(dt);
}

}  // namespace VeyGame
