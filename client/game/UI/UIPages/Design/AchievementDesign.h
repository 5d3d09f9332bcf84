#pragma once

#include "PetInfoDesignTemplate.h"
#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUICheckBox;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRemotePicture;

// The layout binder of the profile page of the player or a friend (page type 12): the page body,
// the info list with its one row, the medal detail's three panels, the enlarged avatar and the
// pet block. Every member is null when its control is missing or of another class.
class AchievementDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Menu/PlayerInfo.zoLayout";

    AchievementDesign();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then the controls by name. The info list is shown and gets its
    // one row, whose pet block and panels are bound under the list; the detail and its backdrop
    // start hidden and the master list button shown.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIListBoxCol* m_listbox_infolist;
    ZoGUIButton* m_btn_close;
    ZoGUIPanel* m_pan_medalmore;
    ZoGUIPicture* m_pic_medalmoreBG;
    // The detail's panels: an own achievement reached (with the hide toggle), an own graded one
    // not reached, another player's; each with its own close button.
    ZoGUIPanel* m_pan_unlock;
    ZoGUIButton* m_btn_CancelQu_unlock;
    ZoGUICheckBox* m_cb_heartshare;
    ZoGUILabel* m_lab_text;
    ZoGUIPanel* m_pan_lock;
    ZoGUIButton* m_btn_CancelQu_lock;
    ZoGUIPanel* m_pan_other;
    ZoGUIButton* m_btn_CancelQu_other;
    ZoGUIPanel* m_pan_background;
    ZoGUIButton* m_btn_PVE;
    ZoGUIButton* m_btn_MasterList;
    ZoGUIPanel* m_pan_bigFace;
    ZoGUIRemotePicture* m_Remote_bigFace;
    ZoGUIPicture* m_pic_Default;
    ZoGUIPicture* m_pic_AniLoading;
    VeyGame::PetInfoDesignTemplate mPetTemplate;
    ZoGUIPanel* m_pan_middle;
    ZoGUIPanel* m_pan_bottom;
    ZoGUIButton* m_btn_OpeningKoVIP;
    ZoGUIButton* m_btn_RenewalsKoVIP;

    // The info list row's controls, bound by the page each time the row shows.
    ZoGUILabel* m_lab_level;
    ZoGUIPanel* m_pan_levelprogress;
    ZoGUIProgressBar* m_ProgressBar_level;
    ZoGUIPicture* m_pic_Defaule;
    ZoGUIRemotePicture* m_pic_User;
    ZoGUIButton* m_btn_clickimage;
    ZoGUILabel* m_lab_bestscore;
    ZoGUILabel* m_lab_NoResult;
    ZoGUILabel* m_lab_scorerank;
    ZoGUIPictureCondition* m_PicCon_Sex;
    ZoGUIPictureCondition* m_picc_KoVIPIcon;
    ZoGUILabel* m_lab_playername;
    ZoGUIListBoxCol* m_list_medal;
    ZoGUIPicture* m_pic_RichIcon;
    ZoGUIPictureCondition* m_picc_bordercover;

protected:
    // Binds the row-level controls (pet block, "pan_middle", "pan_bottom") under the info list
    // once its row exists; called again harmlessly.
    void BindInfoRow();
};
