#pragma once

#include "ControllerLinks.h"
#include "CpCardGiftDesign.h"

namespace VeyGame {

// The chat service's card gift page (page type 43). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class CpCardGiftImpl : public CpCardGiftDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"CpCardGiftImpl", &CpCardGiftDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SetGiftMoney(int money) { RecordCall("SetGiftMoney", money); }
};

}  // namespace VeyGame
