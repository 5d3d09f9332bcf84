/*
 * Turns raw touches into entity events and keeps a depth and a world rectangle up to date from the
 * entity's own events. OnCreate parses the local rectangle, and OnFinalize and OnRelease enter and
 * leave the manager's list. OnEvent works in both directions: entity events update the stored
 * state, while touches are repackaged and sent to the entity. The outcome of that dispatch flows
 * back to the manager through mPropagate.
 */
#include "Entity/Component/InterAction/IAComponent.h"

#include <cstdio>
#include <string>

#include "Core/TalumMath.h"
#include "Entity/Component/InterAction/IAManager.h"
#include "Entity/Component/Transform/Transform.h"
#include "Entity/Entity.h"
#include "Entity/TemplateSettings.h"
#include "Event/Event.h"

namespace Talum {

const RTTI IAComponent::sRTTI("IAComponent", &Component::sRTTI);

namespace {

void ParseRect(const std::string& text, IARect& rect) {
    // sscanf stops at the first mismatch and leaves the remaining edges as they were: "10,20" sets
    // left and top only.
    sscanf(text.c_str(), "%d,%d,%d,%d", &rect.mLeft, &rect.mTop, &rect.mRight, &rect.mBottom);
}

// The entity event a raw touch becomes; 0 for none.
int32_t TouchEventFor(int32_t inputId) {
    switch (inputId) {
        case kInputEventDown:
            return kEntityEventTouchDown;
        case kInputEventUp:
            return kEntityEventTouchUp;
        case kInputEventMove:
            return kEntityEventTouchMove;
        case kInputEventTap:
            return kEntityEventTap;
        default:
            return 0;
    }
}

}  // namespace

void IAComponent::OnCreate(TiXmlNode* settings) {
    std::string text;
    if (GetSettingText(settings, "LocalRect", text)) {
        ParseRect(text, mLocalRect);
    }
}

void IAComponent::OnCreate(Json::Value* settings) {
    // Starts from zeros, so edges the text leaves out do not keep older values.
    mLocalRect = IARect();
    std::string text;
    if (GetSettingText(settings, "LocalRect", text)) {
        ParseRect(text, mLocalRect);
    }
}

void IAComponent::OnFinalize() {
    if (IAManager::self != nullptr) {
        IAManager::self->AddComponent(this);
    }
}

void IAComponent::OnRelease() {
    if (IAManager::self != nullptr) {
        IAManager::self->RemoveComponent(this);
    }
}

void IAComponent::OnEvent(Event* event) {
    if (event == nullptr) {
        return;
    }
    if (event->mType == kEventTypeEntity) {
        if (event->mID == kEntityEventDepthChanged && event->mData != nullptr) {
            mDepth = *static_cast<const float*>(event->mData);
            if (IAManager::self != nullptr) {
                IAManager::self->SetNeedSort();
            }
        } else if (event->mID == kEntityEventTransformChanged && event->mData != nullptr) {
            const Vec2D<float>& at = static_cast<const TransformChangeData*>(event->mData)->mNewWorld.mPosition;
            // A left edge of 10 on an entity at x 5.5 becomes 15. Rotation and scale play no part.
            mWorldRect = IARect(TruncToInt32(static_cast<float>(mLocalRect.mLeft) + at.x),
                                TruncToInt32(static_cast<float>(mLocalRect.mTop) + at.y),
                                TruncToInt32(static_cast<float>(mLocalRect.mRight) + at.x),
                                TruncToInt32(static_cast<float>(mLocalRect.mBottom) + at.y));
        }
        // Entity events end here; the touch event sent to mEntity below can come back to this
        // component and must not be dispatched again.
        return;
    }
    if (event->mType != kEventTypeInput || event->mData == nullptr || mEntity == nullptr) {
        return;
    }
    const int32_t touchEvent = TouchEventFor(event->mID);
    if (touchEvent == 0) {
        return;
    }
    const InputData* input = static_cast<const InputData*>(event->mData);
    IATouchData touch;
    touch.mLocalRect = mLocalRect;
    touch.mWorldRect = mWorldRect;
    touch.mPrevious = input->mPrevious;
    touch.mCurrent = input->mCurrent;
    touch.mID = input->mID;
    // The event and its touch data live on this stack frame, so a receiver must copy what it wants
    // to keep.
    Event entityEvent(kEventTypeEntity, touchEvent, &touch);
    mEntity->OnEvent(&entityEvent);
    // A component of the entity that took the touch stops it reaching lower components.
    event->mPropagate = entityEvent.mPropagate;
}

}  // namespace Talum
