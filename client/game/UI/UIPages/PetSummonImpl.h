#pragma once

#include <string>

#include "PageCallLog.h"
#include "PetSummonDesign.h"
#include "PetWndInfo.h"

namespace PkgCS {
struct CSPetBatchSummonRes;
}  // namespace PkgCS

namespace VeyGame {

class PetHomeWindowComp;
struct PetInfo;

// The pet summon page (page type 50). So far it keeps its state and controller and records the
// orders it gets, with the pet ids and codes they carry.
class PetSummonImpl : public PetSummonDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    // Lays the eggs out afresh.
    void InitializeEggUI() { Record("InitializeEggUI"); }
    // The summoned pet (not kept), or null.
    void SummonPetSuccess(PetInfo* pet);
    void SummonPetFail() { Record("SummonPetFail"); }
    // The ten-pet reply (not kept), or null.
    void SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply);
    void SummonBatchPetFail() { Record("SummonBatchPetFail"); }
    // The tutorial's battle could not start: the start-battle result code.
    void StartBattleForNoviceFail(int code) { Record("StartBattleForNoviceFail(" + std::to_string(code) + ")"); }
    // A tutorial step.
    void OnFirstSummonPageA() { Record("OnFirstSummonPageA"); }
    void ChangeVisibleInSummon(bool visible) { Record(visible ? "ChangeVisibleInSummon(1)" : "ChangeVisibleInSummon(0)"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetSummonImplStatue mState = 0;
};

}  // namespace VeyGame
