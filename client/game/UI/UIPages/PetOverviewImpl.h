#pragma once

#include "PetOverviewDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetBattleGrid;
class PetHomeWindowComp;
struct PetInfo;

// The fruit bullet's controls, looked up inside "pan_Fruit".
struct FruitBulletUpragdeUI {
    ZoGUILabel* lab_AniNowFruit = nullptr;
    ZoGUILabel* lab_NowLvUP = nullptr;
    ZoGUILabel* lab_Atnownum = nullptr;
    ZoGUIPanel* pan_NextLvtips = nullptr;
    ZoGUIPanel* pan_FullLvtips = nullptr;
    ZoGUILabel* lab_AniNextFruit = nullptr;
    ZoGUILabel* lab_NextLvUP = nullptr;
    ZoGUILabel* lab_AtNextnum = nullptr;
    ZoGUILabel* lab_AniLvUPFruit = nullptr;
    ZoGUILabel* lab_MoneyTips = nullptr;
    ZoGUILabel* lab_Money = nullptr;
    ZoGUIButton* btn_FruitLevelUP = nullptr;
    ZoGUIPanel* ZoGUIPanel_ = nullptr;  // the level-up button's highlight, named "ZoGUIPanel"
};

// The shield's controls.
struct PetShieldUpgradeUIModel {
    ZoGUIPanel* pan_Sheld = nullptr;
    ZoGUIPanel* pan_SheldAtNow = nullptr;
    ZoGUILabel* lab_Sheldnownum = nullptr;
    ZoGUIPictureCondition* picc_Sheld = nullptr;
    ZoGUILabel* lab_AniNowLvSheld = nullptr;
    ZoGUILabel* lab_AniLvUPSheld = nullptr;
    ZoGUILabel* lab_NowLvUP = nullptr;
    ZoGUIPanel* pan_NextSheldtips = nullptr;
    ZoGUILabel* lab_MoneyTips = nullptr;
    ZoGUIButton* btn_SheldLevelUP = nullptr;
    ZoGUIButton* btn_SheldMAXUP = nullptr;
    ZoGUILabel* lab_NextSheldUP = nullptr;
    ZoGUILabel* lab_NextSheldUPTips2 = nullptr;
    ZoGUILabel* lab_NextSheldUPTips1 = nullptr;
    ZoGUIButton* btn_Sheldmore = nullptr;
    ZoGUIPanel* pan_PVPSheldtips = nullptr;
    ZoGUIButton* btn_Closed = nullptr;
};

// One attack-queue slot's controls, looked up inside its "pan_petpos<n>".
struct OverviewBattleGridUI {
    ZoGUILabel* lab_PetName = nullptr;
    ZoGUILabel* lab_Petlv = nullptr;
    ZoGUIPicture* pic_AniPetIn = nullptr;
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabel* lab_MaxLV = nullptr;
    ZoGUILabel* lab_PetGotoLV = nullptr;
    ZoGUIButton* btn_PetMore = nullptr;
};

// The pet overview (page type 51), the front page of the pet area: the lead pet, the fruit bullet
// with its level-up, the shield with the way to its page, the skill slots and the buttons into
// the other pet pages. Every action goes through the pet pages' controller.
class PetOverviewImpl : public PetOverviewDesign {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;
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
    FruitBulletUpragdeUI mFruitUI;
    PetShieldUpgradeUIModel mShieldUI;

private:
    void GetFruitBulletUpragdeUI();
    void GetShieldUpgradeUI();
    ZoGUIPanel* GetOverviewBattlePanByIndex(int index) const;
    ZoGUIPanel* GetOverviewBattlePanByBattleGridID(int gridId) const;
    static bool GetOverviewBattleGridUI(const ZoGUIPanel* panel, OverviewBattleGridUI& ui);
    static void SetOvervewBattleGridEmpty(const OverviewBattleGridUI& ui);
    void AddPetInOvervewBattleGrid(const PetBattleGrid& cell, const PetInfo& pet);
    bool PetMenuOpen() const;
    // The open states in which the fruit refreshes on showing and the home button leads home.
    bool OrdinaryState() const { return mState == 0 || mState == 1 || mState == 2; }
};

}  // namespace VeyGame
