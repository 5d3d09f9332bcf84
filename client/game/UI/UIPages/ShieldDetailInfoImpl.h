#pragma once

#include "PageCallLog.h"
#include "ShieldDetailInfoDesign.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet shield page (page type 54). So far it keeps its controller and records the orders it
// gets; its level-up button comes with the page.
class ShieldDetailInfoImpl : public ShieldDetailInfoDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void ShowShieldUpgradeAni() { Record("ShowShieldUpgradeAni"); }
    void SetButtonEnable(bool enable) { Record(enable ? "SetButtonEnable(1)" : "SetButtonEnable(0)"); }
    void RefreshShieldUI(bool animate) { Record(animate ? "RefreshShieldUI(1)" : "RefreshShieldUI(0)"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
};

}  // namespace VeyGame
