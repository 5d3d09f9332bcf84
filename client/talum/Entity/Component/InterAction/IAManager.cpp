/*
 * Keeps the touchable components sorted by depth, offers touches to them in that order, and runs
 * their updates. The mouse handlers track touches in mInputs and, when not paused, send raw events
 * through SendInput to OnEvent, which walks mComponentList until a receiver clears mPropagate.
 * mHoldTimes and mDownPositions hold the tap candidates: OnMouseDown fills them, Update drops
 * those held too long, and OnMouseUp tests what is left. A depth change takes effect in Update, so
 * touches that arrive before it see the older order.
 */
#include "Entity/Component/InterAction/IAManager.h"

#include <algorithm>

#include "Entity/Entity.h"
#include "Event/Event.h"

namespace Talum {

IAManager::IAManager() : mNeedSort(true), mInPass(false) {}

void IAManager::AddComponent(IAComponent* component) {
    if (component == nullptr || component->GetEntity() == nullptr) {
        return;
    }
    const uint32_t id = component->GetEntity()->GetID();
    // The first component registered for an id stays and a later one is ignored, where the base
    // manager would replace it.
    for (IAComponent* held : mComponentList) {
        if (held->GetEntity() != nullptr && held->GetEntity()->GetID() == id) {
            return;
        }
    }
    mComponentList.push_back(component);
    mNeedSort = true;
}

void IAManager::RemoveComponent(IAComponent* component) {
    mComponentList.erase(std::remove(mComponentList.begin(), mComponentList.end(), component), mComponentList.end());
    // The slot is nulled, not erased, so the indices of a pass under way stay valid.
    std::replace(mPass.begin(), mPass.end(), component, static_cast<IAComponent*>(nullptr));
}

// Strictly greater, as std::stable_sort requires of its comparison; equal depths keep their
// present order.
bool IAManager::IASortPredicate(const IAComponent* a, const IAComponent* b) { return a->GetDepth() > b->GetDepth(); }

void IAManager::Update(float seconds) {
    for (auto it = mHoldTimes.begin(); it != mHoldTimes.end();) {
        it->second += seconds;
        // Age grows only here, by whole update steps: steps of 0.125 give 0.125, still a
        // candidate, then 0.25, which is dropped.
        if (it->second > kTapTime) {
            // Held too long to be a tap.
            mDownPositions.erase(it->first);
            it = mHoldTimes.erase(it);
        } else {
            ++it;
        }
    }
    if (mNeedSort) {
        std::stable_sort(mComponentList.begin(), mComponentList.end(), IASortPredicate);
        mNeedSort = false;
    }
    // The pass covers the components registered when it started; one removed meanwhile is
    // cleared from it by RemoveComponent, one added waits for the next pass. An update asked for
    // from inside the pass does nothing.
    if (mInPass) {
        return;
    }
    mInPass = true;
    mPass.assign(mComponentList.begin(), mComponentList.end());
    for (size_t i = 0; i < mPass.size(); ++i) {
        IAComponent* component = mPass[i];
        Entity* entity = component != nullptr ? component->GetEntity() : nullptr;
        if (entity != nullptr && entity->GetState() == Entity::kStateLive) {
            component->OnUpdate(seconds);
        }
    }
    mPass.clear();
    mInPass = false;
}

void IAManager::SendInput(int32_t id, InputData& record) {
    Event event(kEventTypeInput, id, &record);
    // Dispatch is direct: the walk over the components has finished when this returns, so record
    // may be the caller's local.
    OnEvent(&event);
}

void IAManager::OnMouseDown(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused) {
    InputData record(previous, current, id);
    mInputs.push_back(record);
    if (paused) {
        return;
    }
    // Not reached while paused, so a touch that goes down during a pause gets no tap entry here.
    mHoldTimes[id] = 0.0f;
    mDownPositions[id] = current;
    SendInput(kInputEventDown, record);
}

void IAManager::OnMouseMove(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused) {
    InputData record(previous, current, id);
    if (!AdjustInputID(record, false)) {
        return;
    }
    if (!paused) {
        SendInput(kInputEventMove, record);
    }
}

void IAManager::OnMouseUp(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused) {
    InputData record(previous, current, id);
    // AdjustInputID runs before the pause test so that a touch lifted during a pause still leaves
    // mInputs.
    if (!AdjustInputID(record, true) || paused) {
        return;
    }
    // For a tap, the up event is sent first and the tap after it.
    SendInput(kInputEventUp, record);
    auto hold = mHoldTimes.find(id);
    if (hold != mHoldTimes.end()) {
        auto down = mDownPositions.find(id);
        if (down != mDownPositions.end()) {
            // In double: squares of 32-bit differences overflow any integer type.
            const double dx = static_cast<double>(down->second.x) - current.x;
            const double dy = static_cast<double>(down->second.y) - current.y;
            // Moving 18 across and 23 down gives 853, a tap; 18 and 24 gives exactly 900, which is
            // not.
            if (static_cast<float>(dx * dx + dy * dy) < kTapDistanceSquared) {
                InputData tap(previous, current, id);
                SendInput(kInputEventTap, tap);
            }
        }
    }
    mHoldTimes.erase(id);
    mDownPositions.erase(id);
}

bool IAManager::AdjustInputID(const InputData& record, bool remove) {
    for (auto it = mInputs.begin(); it != mInputs.end(); ++it) {
        if (it->mID == record.mID) {
            it->mPrevious = record.mPrevious;
            it->mCurrent = record.mCurrent;
            if (remove) {
                mInputs.erase(it);
            }
            return true;
        }
    }
    return false;
}

void IAManager::OnEvent(Event* event) {
    if (event == nullptr) {
        return;
    }
    // By index: a receiver may add or remove components.
    for (size_t i = 0; i < mComponentList.size() && event->mPropagate; ++i) {
        IAComponent* component = mComponentList[i];
        Entity* entity = component->GetEntity();
        if (event->mType == kEventTypeEntity) {
            if (entity != nullptr) {
                entity->OnEvent(event);
            }
        } else if (entity == nullptr || entity->GetState() != Entity::kStateDead) {
            component->OnEvent(event);
        }
    }
}

}  // namespace Talum
