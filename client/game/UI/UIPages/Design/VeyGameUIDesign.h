#pragma once

#include <list>

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRichText;

// The layout binder of the timed round's head-up display (page type 2): score, coins, time and
// timer bars, super-mode lights, phase animations, pause panel, cross bomb, pet skills, slow time,
// chess markers, the keep-life offer and the developer panel.
class VeyGameUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI.zoLayout";

    // The keep-life offer's controls; the two "richT_CostNum" are told apart by their panels.
    struct KeepLifeCtrlContainer {
        ZoGUIPanel* m_pan_MoreTips = nullptr;
        ZoGUIPanel* m_panel_TimeWalk = nullptr;
        ZoGUIProgressBar* m_PB_Count = nullptr;
        ZoGUIPanel* m_pan_btn = nullptr;
        ZoGUIButton* m_btn_cancel = nullptr;
        ZoGUIButton* m_btn_freeuse = nullptr;
        ZoGUIButton* m_btn_use = nullptr;
        ZoGUIButton* m_btn_useAll = nullptr;
        ZoGUIPanel* m_panel_AddTime = nullptr;
        ZoGUILabel* m_lab_PopQu = nullptr;
        ZoGUIRichText* m_richT_AddTimeCost = nullptr;
        ZoGUIPanel* m_panel_ChangeFace = nullptr;
        ZoGUIRichText* m_richT_ChangeFaceCost = nullptr;
        ZoGUIRichText* m_richT_Free = nullptr;
        ZoGUIPicture* m_pic_dia = nullptr;
        ZoGUIPicture* m_pic_free = nullptr;
        ZoGUIPanel* m_pan_DiaNotEnough = nullptr;
        ZoGUIButton* m_btn_ConfirmQu = nullptr;
        ZoGUIButton* m_btn_CancelQu = nullptr;
        ZoGUIPanel* m_pan_PVPDiaNotEnough = nullptr;
        // The face-change offer on show is free.
        bool mIsFree = false;

        // Price and seconds of an added-seconds offer into its sentence, label and button.
        void SetAddTimeParams(const std::string& price, const std::string& seconds);
        void SetChangeFaceParams(bool free, int price);
        // The buttons once the offer panel's animation is over.
        void setButtonsForAddTime();
        void setButtonsForChangeFace();
        // Every panel of the group hidden with its animation.
        void HideAll();
        void EnableKeepLifeButton(bool on);
    };

    VeyGameUIDesign();
    ~VeyGameUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class) and their
    // load-time states.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_pause;
    ZoGUILabel* m_label_jifen;
    ZoGUILabel* m_label_RichMoney;
    ZoGUIPicture* m_pic_IconFly;
    ZoGUIButton* m_btn_Debug;
    ZoGUIPanel* m_panel_Debug;
    ZoGUIButton* m_btn_Restart;
    ZoGUIButton* m_btn_SavePic;
    ZoGUIButton* m_btn_SaveVideo;
    ZoGUIButton* m_btn_LoadPic;
    ZoGUIButton* m_btn_LoadVideo;
    ZoGUIButton* m_btn_AddTime;
    ZoGUIButton* m_btn_DefaultPic;
    ZoGUIButton* m_btn_StopRecord;
    ZoGUIPanel* m_pan_Ani_CrossBomb;
    ZoGUILabel* m_lab_CrossBombTips;
    ZoGUIPanel* m_pan_Money;
    ZoGUIPicture* m_pic_Money;
    ZoGUILabel* m_lab_Money;
    ZoGUIPanel* m_panel_Pause;
    ZoGUIPicture* m_pic_PauseBG;
    ZoGUIButton* m_btn_continue;
    ZoGUIButton* m_btn_quit;
    ZoGUIButton* m_btn_replay;
    ZoGUILabel* m_lab_TimeNum;
    ZoGUILabel* m_lab_Left5;
    ZoGUIProgressBar* m_proBar_Time;
    ZoGUIButton* m_btn_SpeedPlay;
    ZoGUIButton* m_btn_Play;
    ZoGUIProgressBar* m_ProgressBar_Red;
    ZoGUIProgressBar* m_ProgressBar_Blue;
    ZoGUIProgressBar* m_ProgressBar_White;
    ZoGUILabel* m_lab_GameNO;
    ZoGUIPanel* m_pan_ProgressBar;
    ZoGUILabel* m_lab_Secrecy;
    ZoGUIPanel* m_pan_AniCount;
    ZoGUIPanel* m_pan_SuperMode;
    ZoGUIPanel* m_pan_Move;
    ZoGUILabel* m_lab_Super;
    ZoGUIPanel* m_pan_petSkillAd;
    ZoGUILabel* m_lab_SuperAddNum;
    ZoGUILabel* m_lab_SuperAddPet;
    ZoGUIPanel* m_pan_SlowTimePB;
    ZoGUIPicture* m_pic_SlowTimePB;
    ZoGUIPanel* m_pan_PVP;
    ZoGUILabel* m_debug_Combo;
    ZoGUIPanel* m_panel_ReadyAni;
    ZoGUIPanel* m_panel_Timeover;
    ZoGUIPanel* m_panel_ReadyAniPVP;
    ZoGUIPanel* m_panel_TimeoverPVP;
    ZoGUIPanel* m_panel_ReadyAniCoin;
    ZoGUIPanel* m_panel_ReadyAniCoin1;
    ZoGUIPanel* m_panel_TimeoverCoin;
    ZoGUIPanel* m_panel_PetFire1;
    ZoGUIPanel* m_panel_PetIn1;
    ZoGUIPanel* m_panel_PetStay1;
    ZoGUIPanel* m_panel_PetOut1;
    ZoGUIPanel* m_pan_Skill;
    ZoGUIPictureCondition* m_picc_Skill[3];
    ZoGUILabel* m_lab_AniSkill[3];
    ZoGUIPanel* m_pan_Skill1;
    ZoGUIPictureCondition* m_picc_EneSkill[3];
    ZoGUILabel* m_lab_EneAniSkill[3];
    ZoGUIPanel* m_panel_LastSmileAni;
    ZoGUIPanel* m_pan_petSkill;
    ZoGUIPanel* m_pan_AniSlowTime;
    ZoGUIPanel* m_pan_XiangQi;
    ZoGUIPanel* m_panel_LaserAniPVP;
    KeepLifeCtrlContainer mKeepLife;
    // The five super-mode lights and the six chess row markers, in order.
    std::list<ZoGUIPictureCondition*> mSuperLights;
    std::list<ZoGUIPanel*> mChessMarkers;

protected:
    void OnLoadKeepLifeCtrls();
};
