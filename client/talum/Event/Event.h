#pragma once

#include <cstdint>

#include "Core/AllocObject.h"
#include "Core/RTTI.h"

namespace Talum {

// Event types the framework sends; the game uses further types of its own.
constexpr uint32_t kEventTypeInput = 2;          // raw touch, interaction manager to components
constexpr uint32_t kEventTypeTransformCopy = 3;  // set a transform from a change record
constexpr uint32_t kEventTypeEntity = 10;        // entity events; the game's ids share the space

// Ids of entity events (type 10) the framework sends or reacts to.
constexpr int32_t kEntityEventTransformChanged = 1;  // data: TransformChangeData*
constexpr int32_t kEntityEventDepthChanged = 2;      // data: float*, the depth without its fraction
constexpr int32_t kEntityEventEnableBehaviour = 3;   // no data
constexpr int32_t kEntityEventDisableBehaviour = 4;  // no data
constexpr int32_t kEntityEventTouchDown = 5;         // data: IATouchData*
constexpr int32_t kEntityEventTouchUp = 6;
constexpr int32_t kEntityEventTouchMove = 7;
constexpr int32_t kEntityEventTap = 8;
constexpr int32_t kEntityEventContactBegin = 9;  // data: ContactEntities*
constexpr int32_t kEntityEventContactEnd = 10;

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
