#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIPanel;
class ZoGUIPicture;

// The layout binder of the scrolling level map (page type 159): the back button, the dark and
// touch-blocking covers, the map panel the world-map helper fills and the first-time guide.
class PuzzleScrollMapDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelScrollMap.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads layout into the desktop, hidden, keeping the activity flag (the scroll map never is
    // one); null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance(const char* layout, bool activity);
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_NormalMode = nullptr;
    ZoGUIPicture* m_pic_BlackBG = nullptr;
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    ZoGUIPanel* m_Pan_Map = nullptr;
    ZoGUIPanel* m_pan_PuzzleGuide = nullptr;
    // Set for an activity map.
    bool mIsActivityMap = false;
};
