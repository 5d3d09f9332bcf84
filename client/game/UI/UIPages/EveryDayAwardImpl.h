#pragma once

#include "ControllerLinks.h"
#include "EveryDayAwardDesign.h"

namespace VeyGame {

// The daily sign-in page (page type 20). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class EveryDayAwardImpl : public EveryDayAwardDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"EveryDayAwardImpl", &EveryDayAwardDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SetLoginDay(int day) { RecordCall("SetLoginDay", day); }
    // Starts today's reward animation once.
    virtual void TriggerAnimation() { RecordCall("TriggerAnimation"); }
};

}  // namespace VeyGame
