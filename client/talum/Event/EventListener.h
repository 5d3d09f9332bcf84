#pragma once

#include "Core/AllocObject.h"

namespace Talum {

class Event;

// Anything that receives events.
class EventListener : public AllocObject<StdAlloc> {
public:
    virtual ~EventListener() {}
    // event is owned by the sender and valid only during the call.
    virtual void OnEvent(Event* event) { (void)event; }
};

}  // namespace Talum
