#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPicture;

// The layout binder of the gold and diamond bar (page type 21).
class CommonHeartDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/Common_HeartCoin.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The base's, then the named controls (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_addcoin = nullptr;
    ZoGUIButton* m_btn_adddiamond = nullptr;
    ZoGUILabel* m_label_coin = nullptr;
    ZoGUILabel* m_label_crystal = nullptr;
    // Replays its show animation when the gold changes.
    ZoGUIPicture* m_pic_AniCoin = nullptr;
    ZoGUILabel* m_lab_num = nullptr;
};
