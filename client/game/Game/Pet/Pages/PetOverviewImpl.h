#pragma once

#include "PetOverviewDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetBattleGrid;
class PetHomeWindowComp;
struct PetInfo;

// The pet overview (page type 51), the front page of the pet area: the lead pet, the fruit bullet
// with its level-up, the shield with the way to its page, the skill slots and the buttons into
// the other pet pages. Every action goes through the pet pages' controller.
class PetOverviewImpl : public PetOverviewDesign {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // The opening animation: the body and the two clouds.
    void SettingShowPlay();
    // Refreshes the view of attack-queue slot 0.
    void InitOverviewPetBattleGrid();
    void InitOverviewPetBattleGrid(int index);
    void ShowFruitUpgradeAni();
    void PlayFruitLevelUpBtnAnim();
    void ShowShieldUpgradeAni();
    // Enables or disables the fruit's and the shield's level-up controls.
    void SetButtonEnable(bool enable);

    void RefreshFruitUI();
    void RefreshShieldUI();
    void RefreshPetSkillGridUI();

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetOverViewStatue mState = 0;

private:
    static constexpr int kSkillSlots = 3;

    // One skill slot's controls, in the order lock, not-learned mark, icon, shine, level, plate.
    struct SkillSlotUI {
        ZoGUILabel* lab_lock;
        ZoGUILabel* lab_nolearn;
        ZoGUIPictureCondition* picc_Skill;
        ZoGUILabel* lab_AniSkillShine;
        ZoGUILabel* lab_lockLv;
        ZoGUIPanel* pan_lockLv;
    };

    ZoGUIPanel* GetOverviewBattlePanByIndex(int index) const;
    ZoGUIPanel* GetOverviewBattlePanByBattleGridID(int gridId) const;
    // Hides the lead pet slot's name, level, picture and stars.
    void SetOvervewBattleGridEmpty();
    void AddPetInOvervewBattleGrid(const PetBattleGrid& cell, const PetInfo& pet);
    bool PetMenuOpen() const;
    // The open states in which the fruit refreshes on showing and the home button leads home.
    bool OrdinaryState() const { return mState == 0 || mState == 1 || mState == 2; }
};

}  // namespace VeyGame
