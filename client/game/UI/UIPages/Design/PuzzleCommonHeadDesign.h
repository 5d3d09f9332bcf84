#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

// The layout binder of the level mode's top bar (page type 160).
class PuzzleCommonHeadDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelCommon_Heart.zoLayout";

    PuzzleCommonHeadDesign() = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // The gold and diamond change effects.
    ZoGUIPicture* m_pic_AniCoin = nullptr;
    ZoGUIPicture* m_pic_AniDiamond = nullptr;
    ZoGUIButton* m_btn_adddiamond = nullptr;
    // The diamond count.
    ZoGUILabel* m_label_crystal = nullptr;
    ZoGUIButton* m_btn_addcoin = nullptr;
    // The gold count.
    ZoGUILabel* m_label_coin = nullptr;
    ZoGUIButton* m_btn_addheart = nullptr;
    // The heart count.
    ZoGUILabel* m_lab_Nowtime = nullptr;
    // The refill time, the large heart count or the activity coins.
    ZoGUILabel* m_lab_Newtime = nullptr;
    // Shown on activity maps.
    ZoGUIPicture* m_pic_snow = nullptr;
    ZoGUIPictureCondition* m_picc_heart = nullptr;
    // Where flying hearts land.
    ZoGUILabel* m_lab_Fuheart1 = nullptr;
};
