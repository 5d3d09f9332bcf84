#pragma once

#include "VeyWindow.h"

class ZoGUIButton;

// The layout binder of the level mode's common head (page type 160).
class PuzzleCommonHeadDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelCommon_Heart.zoLayout";

    PuzzleCommonHeadDesign();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_AddHeart;
    ZoGUIButton* m_btn_AddGold;
    ZoGUIButton* m_btn_AddDiamond;
};
