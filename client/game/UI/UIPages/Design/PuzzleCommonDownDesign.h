#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;

// The layout binder of the level mode's bottom bar (page type 162).
class PuzzleCommonDownDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelCommon_Down.zoLayout";

    PuzzleCommonDownDesign() = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class); touches pass
    // through the mail and shop panels, and the activity parts start hidden.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_mailbox = nullptr;
    ZoGUIButton* m_btn_mailbox = nullptr;
    // The unread mail badge.
    ZoGUILabel* m_lab_mailboxTips = nullptr;
    ZoGUIButton* m_btn_giveheart = nullptr;
    ZoGUIButton* m_btn_setting = nullptr;
    // The dark background behind the star boxes (inside AdaptorPanel).
    ZoGUIPicture* m_pic_BlackBG = nullptr;
    // The touch blocker.
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    ZoGUIPanel* m_pan_collectstar = nullptr;
    ZoGUIPanel* m_pan_stargiftanim = nullptr;
    ZoGUIButton* m_btn_Activity = nullptr;
    ZoGUIPanel* m_pan_LeftDate = nullptr;
    // The activity's remaining time.
    ZoGUILabel* m_lab_ACleftDate = nullptr;
    ZoGUIPanel* m_pan_Lefttime = nullptr;
    // The activity's remaining plays.
    ZoGUILabel* m_lab_AClefttime = nullptr;
    // The activity background.
    ZoGUIPicture* m_pic_BG = nullptr;
    ZoGUIPanel* m_pan_shop = nullptr;
    ZoGUIButton* m_btn_Shop = nullptr;
    ZoGUIButton* m_btn_Activitytips = nullptr;
    ZoGUIPanel* m_pan_Activitytips = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
    ZoGUIPanel* m_pan_shopscore = nullptr;
    ZoGUILabel* m_lab_shopscore = nullptr;
    // May be absent.
    ZoGUIPanel* m_pan_AllPass = nullptr;
    ZoGUIButton* m_btn_CollectStar = nullptr;
};
