#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {

// The layout binder of the tutorial overlay (page type 30): one panel set per tutorial action,
// each with the controls of its own (names repeat between sets: each occurrence is bound inside
// its set), the skip button of the pet guides and the backdrop with its touch catcher. A control
// that is missing or of another class stays null.
class TutorialUIDesign : public VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/NewbieGuide.zoLayout";

    // A panel set whose only control is its continue button (actions 11, 12, 13, 15, 20).
    struct ContinueSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // The first log-in's set: its swipe area and continue button (action 10).
    struct FirstEnterSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_Enter = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // A rank reached (actions 21 and 22; the second set has no titles).
    struct RankGotSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUILabelCondition* labc_AccTitle = nullptr;
        ZoGUILabelCondition* labc_Title = nullptr;
        ZoGUIPictureCondition* picc_invite = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // The friend invitation (action 14).
    struct InviteSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUILabelCondition* labc_Title = nullptr;
        ZoGUILabelCondition* labc_text = nullptr;
        ZoGUIRemotePicture* rem_logo = nullptr;
        ZoGUIButton* btn_Back = nullptr;
        ZoGUIButton* btn_KoInvite = nullptr;
        ZoGUIButton* btn_CpInvite = nullptr;
    };
    // The first pet battle's two hints (action 25).
    struct PetBattleSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_prevMoveTips = nullptr;
        ZoGUIPanel* pan_postMoveTips = nullptr;
    };
    // The first pet (action 26).
    struct PetGotMainSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot1 = nullptr;
        ZoGUIPanel* pan_petguidegot2 = nullptr;
        ZoGUIButton* btn_PetHomeGuide = nullptr;
    };
    // Summoning (action 27).
    struct PetGotOverSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot = nullptr;
        ZoGUIButton* btn_GotPetGuide = nullptr;
    };
    // Equipping (actions 28 and 29).
    struct PetGotExtSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot1 = nullptr;
        ZoGUILabel* lab_moretips = nullptr;
        ZoGUIButton* btn_FreeGotGuide = nullptr;
    };
    // A pet guide set whose only control is its guide button (actions 30, 32, 35, 36, 37, 38).
    struct GuideButtonSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* button = nullptr;
    };
    // The battle pet's card (action 31).
    struct PetLvupOverSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_Pet = nullptr;
        ZoGUIButton* btn_PetMore = nullptr;
    };
    // The first synthesis (action 33).
    struct PetLvupComSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petLvupCom1 = nullptr;
        ZoGUIPanel* pan_Pet1 = nullptr;
        ZoGUIPanel* pan_petLvupCom2 = nullptr;
        ZoGUIButton* btn_LevelUP = nullptr;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's loading, then the binding; the skip button and the eleven pet sets start
    // hidden.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // When the page itself hides, every panel set hides at once.
    void OnEventHide(ZoGUIEventArgs& args) override;

    // Hides a control at once; a key animation it was playing stops with it, so that it cannot
    // end later, inside another action. Null is ignored.
    static void HideAtOnce(ZoGUIControl* control);

    // The eleven pet panel sets, in action order (26 to 38).
    static constexpr int kPetSetCount = 11;
    ZoGUIControl* PetSet(int index) const;
    // The ten panel sets of the explanation actions (10 to 25).
    static constexpr int kExplainSetCount = 10;
    ZoGUIControl* ExplainSet(int index) const;

    ZoGUIButton* m_btn_NewSkip = nullptr;
    FirstEnterSet m_FirstEnter;
    ContinueSet m_FirstLastBlik;
    ContinueSet m_FirstSuperCombo;
    ContinueSet m_FirstConsume;
    ContinueSet m_FirstSendHeart;
    ContinueSet m_UnlockItem1;
    RankGotSet m_FirstRankGotAtLv3;
    RankGotSet m_FirstRankGotAtLv4;
    InviteSet m_FirstInvite;
    PetBattleSet m_FirstPetBattleMove;
    PetGotMainSet m_petguidegotMain;
    PetGotOverSet m_petguidegotOver;
    PetGotExtSet m_petguidegotExt;
    GuideButtonSet m_petLvupMain;
    PetLvupOverSet m_petLvupOver;
    GuideButtonSet m_petLvupPetInfo;
    PetLvupComSet m_petLvupCom;
    GuideButtonSet m_SkillGuideMain;
    GuideButtonSet m_SkillGuideView;
    GuideButtonSet m_SkillGuideSkill;
    GuideButtonSet m_PuzzleGuideMain;
    // The backdrop and, inside it, the touch catcher of the pet steps.
    ZoGUIPanel* m_DerivedPanel = nullptr;
    ZoGUIPicture* m_pic_BG = nullptr;
};

}  // namespace VeyGame
