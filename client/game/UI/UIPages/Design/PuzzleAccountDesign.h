/*
 * Declares the control pointers of the level result page, grouped into one record per panel, and
 * the private steps that fill them. The records are plain data held by value inside the page, so
 * they live as long as it does. Everything starts as null, or empty for the star list, and becomes
 * usable once OnLoadChildren has run. The pointers refer to controls of the loaded layout, and
 * nothing declared here deletes them.
 */
#pragma once

#include <vector>

#include "PageDesign.h"

// The members are pointers, so these declarations are enough here; the .cpp file includes the full
// classes for its typed lookups.
class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {
class PuzzleAccountImpl;
}  // namespace VeyGame

// The layout binder of the level result (page type 165). Names repeat across the layout's panels
// (btn_Back, btn_Restart, lab_levelnum, the reward labels), so each control is looked up below the
// panel that holds it; the records group them by panel. Every reference is null when the layout
// lacks the control or has it of another class.
class PuzzleAccountDesign : public VeyGame::PageDesign<PuzzleAccountDesign, VeyGame::PuzzleAccountImpl> {
public:
    // Being inline, the object is defined here and needs no definition in the .cpp file. Its
    // parent entry is VeyWindow, so the PageDesign template between the two classes does not
    // appear in this chain.
    inline static const ZoRTTI sRTTI{"PuzzleAccountDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelAccoun.zoLayout";

    // The experience block of a normal level. Its panel is found through the success panel and is
    // hidden at binding.
    struct NormalGameExpPanUIModel {
        ZoGUIPanel* m_pan_EXP = nullptr;
        ZoGUILabel* m_lab_EXPAdd = nullptr;
        ZoGUILabel* m_lab_LvGetEXP = nullptr;
        ZoGUILabel* m_lab_LvCurLevel = nullptr;
        ZoGUIPanel* m_pan_Ani_LvEXP = nullptr;
        ZoGUIProgressBar* m_PBar_LvEXP = nullptr;
    };
    struct NormalGameAccountSuccessPanUIModel {
        ZoGUIPanel* m_pan_success = nullptr;
        // The success panel's own level number; the failure and weekly records each hold another
        // label of this name.
        ZoGUILabel* m_lab_levelnum = nullptr;
        ZoGUILabel* m_lab_AniSuccedShine = nullptr;
        // The one-, two- and three-star animations, in this order.
        std::vector<ZoGUILabel*> m_lab_AniSucceds;
        ZoGUILabel* m_lab_PuzzleScore = nullptr;
    };
    struct NormalGameAccountFailedPanUIModel {
        ZoGUIPanel* m_pan_failure = nullptr;
        ZoGUIPanel* m_pan_levelnum = nullptr;
        ZoGUILabel* m_lab_whyfailure = nullptr;
        ZoGUILabel* m_lab_levelnum = nullptr;
        ZoGUILabel* m_lab_AniBG = nullptr;
    };
    // The normal level's result. The order of the members is not the binding order: m_Exp is
    // declared before m_Success but is bound after it, because its search starts there.
    struct NormalGameAccountPanUIModel {
        ZoGUIPanel* m_pan_LevelAni = nullptr;
        NormalGameExpPanUIModel m_Exp;
        NormalGameAccountSuccessPanUIModel m_Success;
        NormalGameAccountFailedPanUIModel m_Failed;
    };
    // The weekly level's result. Each control is searched below m_pan_WeeklyAni, including those
    // named after the key panel.
    struct WeekGameAccountPanUIModel {
        ZoGUIPanel* m_pan_WeeklyAni = nullptr;
        ZoGUIButton* m_btn_BackSingle = nullptr;
        ZoGUIPictureCondition* m_picc_pass = nullptr;
        // Hidden at binding together with m_btn_finishkeymore, while m_btn_keymore is left as the
        // layout has it.
        ZoGUIPanel* m_pan_keymore = nullptr;
        ZoGUILabel* m_lab_keymore = nullptr;
        ZoGUILabel* m_lab_getkey1 = nullptr;
        ZoGUILabel* m_lab_getkey2 = nullptr;
        ZoGUIButton* m_btn_finishkeymore = nullptr;
        ZoGUILabel* m_lab_levelnum = nullptr;
        ZoGUILabel* m_lab_WeeklyScore = nullptr;
        ZoGUILabel* m_lab_getkey = nullptr;
        ZoGUIButton* m_btn_keymore = nullptr;
        ZoGUILabel* m_lab_AniFailure = nullptr;
        ZoGUILabel* m_lab_AniSuccess1 = nullptr;
        ZoGUILabel* m_lab_AniSuccess2 = nullptr;
        ZoGUILabel* m_lab_AniCheat = nullptr;
    };
    struct DailyRewardPanUIModel {
        // Starts hidden, and is the panel in which the record's other controls are searched.
        ZoGUIPanel* m_pan_TaskBonus = nullptr;
        ZoGUIPictureCondition* m_picc_Bonus = nullptr;
        ZoGUILabel* m_lab_Bonus = nullptr;
        ZoGUIButton* m_btn_Bonus = nullptr;
        ZoGUILabel* m_lab_Ani = nullptr;
        ZoGUILabel* m_lab_ExplainText = nullptr;
    };
    // One record serves the four reward panels; a panel lacking a field leaves it null.
    struct StageRewardPanUIModel {
        // Decides which of the four panels the record stands for; the other fields are searched
        // below it.
        ZoGUIPanel* m_pan = nullptr;
        ZoGUILabel* m_lab_getcoin = nullptr;
        ZoGUILabel* m_lab_VipAddNum = nullptr;
        ZoGUILabel* m_lab_MoneyAdd = nullptr;
        ZoGUIPicture* m_pic_ChirpyLogo = nullptr;
        ZoGUIPictureCondition* m_picc_KoVIPIcon = nullptr;
        ZoGUILabel* m_lab_numFirst = nullptr;
        ZoGUIPictureCondition* m_picc_First = nullptr;
        ZoGUIPicture* m_pic_getcoin = nullptr;
        ZoGUIPicture* m_pic_getscore = nullptr;
    };
    struct SharePanUIModel {
        ZoGUIPanel* m_pan_shareto = nullptr;
        ZoGUIButton* m_btn_CpFriendShare = nullptr;
        ZoGUIButton* m_btn_CpZoneShare = nullptr;
        ZoGUIButton* m_btn_KoFriendShare = nullptr;
        ZoGUIButton* m_btn_LumeoShare = nullptr;
        ZoGUIButton* m_btn_Back = nullptr;
        // Found inside m_pan_shareto, and in turn the starting point for m_lab_PlayerName.
        ZoGUIPanel* m_pan_Photo = nullptr;
        ZoGUILabel* m_lab_PlayerName = nullptr;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then every reference and record; the panels that start hidden
    // are hidden.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPictureCondition* m_picc_AccountBG = nullptr;
    ZoGUIPanel* m_pan_PetAdd = nullptr;
    ZoGUILabel* m_lab_PetMoney = nullptr;
    ZoGUILabel* m_lab_PetScore = nullptr;
    ZoGUIPicture* m_pic_PetAnim = nullptr;
    ZoGUIButton* m_btn_PetAnim = nullptr;
    ZoGUIButton* m_btn_Mypet = nullptr;
    ZoGUILabel* m_lab_AnigotoUP = nullptr;
    ZoGUILabel* m_lab_ClickIt = nullptr;
    ZoGUIPanel* m_pan_succeedBtn = nullptr;
    ZoGUIButton* m_btn_SucceedBack = nullptr;
    ZoGUIButton* m_btn_Next = nullptr;
    ZoGUIButton* m_btn_SucceedRestart = nullptr;
    ZoGUIPanel* m_pan_FailureBtn = nullptr;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_FailureRestart = nullptr;
    ZoGUIButton* m_btn_BackSingle = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    ZoGUIPanel* m_pan_levelfriend = nullptr;
    NormalGameAccountPanUIModel m_NormalGame;
    WeekGameAccountPanUIModel m_WeekGame;
    DailyRewardPanUIModel m_DailyReward;
    // The panels behind the four reward records are, in this order, pan_KoVip, pan_KoVipFirst,
    // pan_notKoVipFirst and pan_notKoVip. Note that the last two have the first-pass record ahead
    // of the plain one.
    StageRewardPanUIModel m_KoVipStagePassReward;
    StageRewardPanUIModel m_KoVipStageFirstPassReward;
    StageRewardPanUIModel m_StageFirstPassReward;
    StageRewardPanUIModel m_StagePassReward;
    SharePanUIModel m_Share;

private:
    // Calls the success, failure and experience steps itself, so OnLoadChildren does not call
    // those three directly.
    void InitNormalGameAccountPanUIModel();
    void InitNormalGameAccountSuccessPanUIModel();
    void InitNormalGameAccountFailedPanUIModel();
    void InitNormalGameExpPanUIModel();
    void InitWeekGameAccountPanUIModel();
    void InitDailyRewardPanUIModel();
    // Writes into the caller's record, so one method can serve all four reward members.
    void InitRewardPanUIModel(StageRewardPanUIModel& record, const char* panel);
    void InitSharePanUIModel();
};
