#pragma once

#include <cstdint>

#include "Core/AllocObject.h"
#include "Core/RTTI.h"

namespace Talum {

// Event types the framework sends; the game uses further types of its own.
constexpr uint32_t kEventTypeInput = 2;          // raw touch, interaction manager to components
constexpr uint32_t kEventTypeTransformCopy = 3;  // set a transform from a change record
constexpr uint32_t kEventTypeEntity = 10;        // entity events; the game's ids share the space

// Ids of entity events (type 10): the framework's and its components' events to an entity. The
// game's own events (the game's catalogue) share the type above these ids.
enum EntityEventID : int32_t {
    // Transform component: the transform changed; data: TransformChangeData*
    kEntityEventTransformChanged = 1,
    // Transform component: the depth changed; data: float*, the depth without its fraction
    kEntityEventDepthChanged = 2,
    // Entity: turn the behaviours on; no data
    kEntityEventEnableBehaviour = 3,
    // Entity: turn the behaviours off; no data
    kEntityEventDisableBehaviour = 4,
    // Interaction component: touches; data: IATouchData*
    kEntityEventTouchDown = 5,
    kEntityEventTouchUp = 6,
    kEntityEventTouchMove = 7,
    kEntityEventTap = 8,
    // Physics world: a contact began or ended; data: ContactEntities*
    kEntityEventContactBegin = 9,
    kEntityEventContactEnd = 10,
    // Sprite component (the game's JqVisualComponent): an animation ended; data: the actor reference
    kEntityEventAnimDone = 12,
    // Sprite component: a key-frame event; data: const std::string*, the event's name
    kEntityEventAnimKey = 13,
    // Sprite component: touches on a sprite; data: JqTouchRecord*
    kEntityEventSpriteDown = 14,
    kEntityEventSpriteUp = 15,
    kEntityEventSpriteMove = 16,
    kEntityEventSpriteTap = 17,
    kEntityEventSpriteLeave = 18,
    kEntityEventSpriteEnter = 19,
    // Road component (the game's GameRoadComponent): the route was walked to its last point
    kEntityEventRouteDone = 22,
};

// Ids of raw touch events (type 2); data: InputData*.
constexpr int32_t kInputEventDown = 1;
constexpr int32_t kInputEventUp = 2;
constexpr int32_t kInputEventMove = 3;
constexpr int32_t kInputEventTap = 4;

// Id of the transform copy request (type 3); data: TransformChangeData*.
constexpr int32_t kTransformCopyEvent = 3;

// An event, made on the stack and delivered synchronously. Any receiver may clear mPropagate to
// stop the delivery to the receivers after it.
class Event : public AllocObject<StdAlloc> {
public:
    static const RTTI sRTTI;

    // data is not owned and need only live until the delivery returns.
    Event(uint32_t type, int32_t id, void* data = nullptr)
        : mType(type), mID(id), mPropagate(true), mFlag(true), mData(data) {}

    virtual const RTTI* GetRTTI() const { return &sRTTI; }
    virtual ~Event() {}

    uint32_t mType;
    int32_t mID;
    bool mPropagate;
    // Set in every event the framework makes; the framework itself does not read it.
    bool mFlag;
    void* mData;
};

}  // namespace Talum
