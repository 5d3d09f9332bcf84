#pragma once

#include "CommonGiftBoxDesign.h"
#include "ControllerLinks.h"

namespace VeyGame {

// The level mode's gift box (page type 161). So far it keeps the controllers it reports to and
// records the orders it gets; its controls come with its layout.
class CommonGiftBoxImpl : public CommonGiftBoxDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"CommonGiftBoxImpl", &CommonGiftBoxDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the box without changing the window order.
    void ControlShowButNotBringToFront() {
        RecordCall("ControlShowButNotBringToFront");
        Show(true);
    }
    // Ignores touches while locked.
    void LockUI(bool lock) { RecordCall("LockUI", lock); }
    // 1 a gift can be taken, 2 none.
    void UpdateGiftBoxButtonState(int state) { RecordCall("UpdateGiftBoxButtonState", state); }
};

}  // namespace VeyGame
