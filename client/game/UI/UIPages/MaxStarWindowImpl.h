#pragma once

#include "ControllerLinks.h"
#include "MaxStarWindowDesign.h"

namespace VeyGame {

// The collect-stars page (page type 176). So far it keeps the controllers it reports to and
// records the orders it gets; its controls come with its layout.
class MaxStarWindowImpl : public MaxStarWindowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"MaxStarWindowImpl", &MaxStarWindowDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void RefreshMaxStarWindow(int map, int activity) { RecordCall("RefreshMaxStarWindow", map, activity); }
};

}  // namespace VeyGame
