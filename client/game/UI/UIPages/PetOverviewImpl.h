#pragma once

#include "PageCallLog.h"
#include "PetOverviewDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet overview (page type 51): attack queue, fruit bullet and shield. So far it keeps its
// state and controller and records the orders it gets.
class PetOverviewImpl : public PetOverviewDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    // Rebuilds the attack queue from the controller's attack-queue cells.
    void InitOverviewPetBattleGrid() { Record("InitOverviewPetBattleGrid"); }
    void ShowFruitUpgradeAni() { Record("ShowFruitUpgradeAni"); }
    void PlayFruitLevelUpBtnAnim() { Record("PlayFruitLevelUpBtnAnim"); }
    void ShowShieldUpgradeAni() { Record("ShowShieldUpgradeAni"); }
    void SetButtonEnable(bool enable) { Record(enable ? "SetButtonEnable(1)" : "SetButtonEnable(0)"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetOverViewStatue mState = 0;
};

}  // namespace VeyGame
