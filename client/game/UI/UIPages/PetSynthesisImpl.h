#pragma once

#include "PageCallLog.h"
#include "PetSynthesisDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;
class PetUpgradeVirtualInfo;

// The pet synthesis page (page type 48). So far it keeps its state and controller and records
// the orders it gets, with the host or cell pet ids they name (-1 for none).
class PetSynthesisImpl : public PetSynthesisDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    // Shows the preview's host pet and projected values; the preview is not kept.
    void ShowHostPetInfo(PetUpgradeVirtualInfo* preview);
    void UpdateHostPetInfo(PetUpgradeVirtualInfo* preview);
    void RefreshPetPack() { Record("RefreshPetPack"); }
    // The synthesis animation; its end is game event 433.
    void ShowUpgradeAnim() { Record("ShowUpgradeAnim"); }
    void LockScreen(bool lock) { Record(lock ? "LockScreen(1)" : "LockScreen(0)"); }
    // Tutorial steps.
    void OnFirstUpgradeHeadClick() { Record("OnFirstUpgradeHeadClick"); }
    void OnFirstUpgradePageA() { Record("OnFirstUpgradePageA"); }
    void SelectPetPackGrid(PetPackGrid& cell, bool animate);
    void UnSelectPetPackGrid(PetPackGrid& cell, bool animate);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetSynthesisStatue mState = 0;
};

}  // namespace VeyGame
