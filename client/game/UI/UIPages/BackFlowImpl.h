#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "BackFlowDesign.h"

namespace VeyGame {

// The returning-player reward page (page type 175). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class BackFlowImpl : public BackFlowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"BackFlowImpl", &BackFlowDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Fills the page: days away, the three gifts, the claim button.
    void OnInit() { RecordCall("OnInit"); }
    // The day counts of the three gifts (kinds 1 to 3) as the page loaded them; 0 unknown.
    std::int32_t mGiftDays[3] = {0, 0, 0};
};

}  // namespace VeyGame
