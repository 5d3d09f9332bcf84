#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUICamera;
class ZoGUILabel;
class ZoGUIListBoxRow;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRemotePicture;
class ZoGUISwiper;

namespace VeyGame {
class ScoreAccountsImpl;
}  // namespace VeyGame

// The layout binder of the timed round's result page (page type 16). The gold panels, the daily
// quest, the pet bonus and the money panel repeat control names, so their children are looked up
// below their own panel; the rest in the whole window, depth first. While binding it hides the
// count-up's later parts and the optional panels. A reference is null when the layout lacks the
// control or has it of another class.
class ScoreAccountsDesign : public VeyGame::PageDesign<ScoreAccountsDesign, VeyGame::ScoreAccountsImpl> {
public:
    inline static const ZoRTTI sRTTI{"ScoreAccountsDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Account.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then the 126 lookups in order.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // One gold panel: the plain one, the IM membership's and the chat service's.
    struct GoldPanel {
        ZoGUIPanel* m_pan = nullptr;
        ZoGUIPicture* m_pic_getcoin = nullptr;
        ZoGUILabel* m_lab_getcoinPlus = nullptr;
        ZoGUILabel* m_lab_getcoin = nullptr;
        ZoGUIPictureCondition* m_picc_KoVIPIcon = nullptr;
        ZoGUIPicture* m_pic_VipLogo = nullptr;
        ZoGUIPicture* m_pic_ChirpyLogo = nullptr;
        ZoGUILabel* m_lab_VipAddtips = nullptr;
        ZoGUILabel* m_lab_VipAddNum = nullptr;
        ZoGUILabel* m_lab_MoneyAdd = nullptr;
    };

    // Score panel.
    ZoGUIPanel* m_pan_myscore = nullptr;
    ZoGUILabel* m_lab_Score = nullptr;
    ZoGUILabel* m_lab_BonusNum = nullptr;
    ZoGUILabel* m_lab_GetEXP = nullptr;
    ZoGUIProgressBar* m_PBar_EXP = nullptr;
    ZoGUILabel* m_lab_CurLevel = nullptr;
    ZoGUIPanel* m_pan_EffectBack = nullptr;
    ZoGUILabel* m_lab_ScoreTip = nullptr;
    ZoGUILabel* m_lab_ScoreNum = nullptr;
    ZoGUILabel* m_lab_ComboNum = nullptr;
    ZoGUIPanel* m_pan_Ani_EXP = nullptr;
    ZoGUIPanel* m_pan_AniCombo = nullptr;
    ZoGUIPanel* m_pan_ComboNum = nullptr;
    ZoGUIPictureCondition* m_picc_hightitle = nullptr;
    ZoGUIPicture* m_pic_AniDownFlower = nullptr;
    // Buttons.
    ZoGUIPanel* m_pan_noshare = nullptr;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_Restart1 = nullptr;
    ZoGUIButton* m_btn_Confirm1 = nullptr;
    ZoGUIButton* m_btn_Restart2 = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;  // the one in pan_noshare
    ZoGUIButton* m_btn_Back1 = nullptr;
    ZoGUIPanel* m_pan_Skip = nullptr;
    ZoGUIPanel* m_pan_bonus = nullptr;
    // Figure.
    std::vector<ZoGUILabel*> mActionLabels;
    ZoGUIPicture* m_pic_PetAnim = nullptr;
    ZoGUIButton* m_btn_PetAnim = nullptr;
    ZoGUIPanel* m_pan_Combo = nullptr;
    ZoGUILabel* m_lab_tips = nullptr;
    // Share strip.
    ZoGUIPanel* m_pan_share = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    // Share page and photo studio.
    ZoGUIPanel* m_pan_shareto = nullptr;
    ZoGUIButton* m_btn_CpFriendShare = nullptr;
    ZoGUIButton* m_btn_CpZoneShare = nullptr;
    ZoGUIButton* m_btn_KoFriendShare = nullptr;
    ZoGUIButton* m_btn_LumeoShare = nullptr;
    ZoGUIButton* m_btn_ShareBack = nullptr;  // the share page's btn_Back, the window's first
    ZoGUIPanel* m_pan_Photo = nullptr;
    ZoGUILabel* m_lab_PlayerName = nullptr;
    ZoGUISwiper* m_swip_picSelect = nullptr;
    ZoGUIListBoxRow* m_LBR_iconSelect = nullptr;
    ZoGUIPanel* m_pan_ShareUP = nullptr;
    ZoGUIPanel* m_pan_ShareDown = nullptr;
    ZoGUILabel* m_lab_SaveTips = nullptr;
    ZoGUIButton* m_btn_Camera = nullptr;
    ZoGUIPanel* m_pan_Select = nullptr;
    ZoGUIPanel* m_pan_Opiton = nullptr;
    ZoGUIButton* m_btn_photoDown = nullptr;
    ZoGUIButton* m_btn_picDown = nullptr;
    ZoGUIButton* m_btn_cancel = nullptr;
    ZoGUIPanel* m_pan_PhotoUP = nullptr;
    ZoGUIPanel* m_pan_PhotoDown = nullptr;
    ZoGUIButton* m_btn_CameraChan = nullptr;
    ZoGUIButton* m_btn_PressCa = nullptr;
    ZoGUIButton* m_btn_choose = nullptr;
    ZoGUIButton* m_btn_CancelCa = nullptr;
    ZoGUIButton* m_btn_Androidchoose = nullptr;
    ZoGUIButton* m_btn_AndroidCancel = nullptr;
    ZoGUIButton* m_btn_AndroidOk = nullptr;
    ZoGUIPanel* m_pan_PreviewDown = nullptr;
    ZoGUIButton* m_btn_Use = nullptr;
    ZoGUIButton* m_btn_ReCap = nullptr;
    ZoGUIButton* m_btn_ReChoose = nullptr;
    ZoGUICamera* m_pic_PhotoExtent = nullptr;
    ZoGUIPanel* m_pan_TopBG = nullptr;
    ZoGUIPicture* m_pic_AniCaremeShine = nullptr;
    ZoGUIPanel* m_pan_DownAni = nullptr;
    ZoGUIButton* m_btn_Album = nullptr;
    // Gold panels.
    GoldPanel m_NotKoVip;
    GoldPanel m_KoVip;
    GoldPanel m_Chirpy;
    ZoGUILabel* m_lab_tips250 = nullptr;
    // Daily quest.
    ZoGUIPanel* m_pan_TaskBonus = nullptr;
    ZoGUIPictureCondition* m_picc_Bonus = nullptr;
    ZoGUILabel* m_lab_Bonus = nullptr;
    ZoGUIButton* m_btn_Bonus = nullptr;
    ZoGUILabel* m_lab_Ani = nullptr;
    ZoGUILabel* m_lab_ExplainText = nullptr;
    // Pet bonus.
    ZoGUIPanel* m_pan_PetAdd = nullptr;
    ZoGUILabel* m_lab_PetAdd1 = nullptr;
    ZoGUILabel* m_lab_PetMoney = nullptr;
    ZoGUILabel* m_lab_PetEXP = nullptr;
    ZoGUILabel* m_lab_PetScore = nullptr;
    ZoGUILabel* m_lab_PetTime = nullptr;
    ZoGUIButton* m_PVEMap_Button = nullptr;
    ZoGUIRemotePicture* m_remotepic_Polaroid = nullptr;
    ZoGUIPicture* m_pic_CoinPicture = nullptr;
    // Bonus stage's money panel.
    ZoGUIPanel* m_pan_mycoin = nullptr;
    ZoGUILabel* m_lab_RichMoney = nullptr;
    ZoGUIPicture* m_pic_pet1 = nullptr;
    ZoGUILabel* m_lab_getcoinPlus1 = nullptr;
    ZoGUILabel* m_lab_getcoin1 = nullptr;
    ZoGUILabel* m_lab_shadow1 = nullptr;
    ZoGUIPicture* m_pic_pet2 = nullptr;
    ZoGUILabel* m_lab_getcoinPlus2 = nullptr;
    ZoGUILabel* m_lab_getcoin2 = nullptr;
    ZoGUILabel* m_lab_shadow2 = nullptr;
    ZoGUIPictureCondition* m_picc_MoneyKoVIPIcon = nullptr;
    ZoGUIPicture* m_pic_MoneyVipLogo = nullptr;
    ZoGUILabel* m_lab_MoneyVipAddtips = nullptr;
    ZoGUILabel* m_lab_MoneyVipAddNum = nullptr;
};
