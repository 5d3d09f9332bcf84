#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;

// The layout binder of the pet home grid (page type 47): the back, handbook and summon buttons,
// the page body, the pet grid and the few-pets panel.
class PetHomeDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/Pet.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIListBoxCol* m_ListC_Pet = nullptr;
    ZoGUIButton* m_btn_tujian = nullptr;
    ZoGUIButton* m_btn_LevelUP = nullptr;
    ZoGUIPanel* m_pan_less4 = nullptr;
};
