#pragma once

#include "PageCallLog.h"

class ZoGUILabel;
class ZoGUIPicture;
class ZoGUIProgressBar;
#include "PetSynthesisDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;
class PetUpgradeVirtualInfo;

// The host panel's controls (the upper half of the synthesis page); each null when the layout
// lacks it or it is of another class. The window owns them.
struct HostPetInfoUI {
    ZoGUIProgressBar* ProgressBar_level = nullptr;
    ZoGUIProgressBar* PB_NextProgressBar = nullptr;
    ZoGUIProgressBar* PB_ThirdProgressBar = nullptr;
    ZoGUILabel* lab_LevelMAXTips = nullptr;
    ZoGUIPicture* pic_AniPetIn = nullptr;
    ZoGUILabel* lab_PetName = nullptr;
    ZoGUILabel* lab_PetLv = nullptr;
    ZoGUILabel* lab_ScoreUP = nullptr;
    ZoGUIProgressBar* PB_ScorePro = nullptr;
    ZoGUIProgressBar* PB_NextScorePro = nullptr;
    ZoGUILabel* lab_MoneyUP = nullptr;
    ZoGUIProgressBar* PB_MoneyPro = nullptr;
    ZoGUIProgressBar* PB_NextMoneyPro = nullptr;
    ZoGUILabel* lab_Attack = nullptr;
    ZoGUILabel* lab_AttackNext = nullptr;
    ZoGUIPicture* pic_Anilight = nullptr;
    ZoGUIPicture* pic_AniCombine = nullptr;
    ZoGUIPicture* pic_AniPetLvUP = nullptr;
    ZoGUIPicture* pic_AniSuck = nullptr;
};

// The pet synthesis page (page type 48). So far it shows its host panel: the host pet's avatar
// and name, the level it would reach, three experience bars, its score and gold bonuses present
// and projected against its species' best, and its attack with the attack it would gain, all
// read from the controller's synthesis preview. It records the orders it gets, with the host or
// cell pet ids they name (-1 for none), for the parts of the page still to come.
class PetSynthesisImpl : public PetSynthesisDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    // The binder's binding, then the host panel.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // Binds the host panel: the avatar shown, the absorb animation's effects hidden.
    void GetHostPetInfoUI(HostPetInfoUI& record);
    // Shows the preview's host with its avatar and name, then its projected values; the preview is
    // not kept.
    void ShowHostPetInfo(PetUpgradeVirtualInfo* preview);
    // The projected values after a material was chosen or unchosen.
    void UpdateHostPetInfo(PetUpgradeVirtualInfo* preview);
    // Fills record from the preview; without a preview, host or host species it changes nothing.
    void UpdateHostPetInfo(HostPetInfoUI& record, PetUpgradeVirtualInfo* preview);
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
    HostPetInfoUI mHostUI;
};

}  // namespace VeyGame
