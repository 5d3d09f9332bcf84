#pragma once

#include "ControllerLinks.h"
#include "WorldIntruductionDesign.h"

namespace VeyGame {

class WorldIntruductionComp;

// The opening world introduction (page type 55). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class WorldIntruductionImpl : public WorldIntruductionDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"WorldIntruductionImpl", &WorldIntruductionDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The world introduction scene that shows the page; not owned.
    WorldIntruductionComp* mOwner = nullptr;
};

}  // namespace VeyGame
