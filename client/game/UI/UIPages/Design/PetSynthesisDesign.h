#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;

// The layout binder of the pet synthesis page (page type 48): the back button, the page body, the
// candidate grid, the synthesis button with its panel, the empty-pack panel with its own button of
// the same name, the auto-select button and the grid's tip.
class PetSynthesisDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/Pet_Com.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another
    // class); the grid is made visible.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIListBoxCol* m_ListC_Pet = nullptr;
    // The window's first "btn_LevelUP" in depth-first order: the synthesis button.
    ZoGUIButton* m_btn_LevelUP = nullptr;
    ZoGUIPanel* m_pan_LevelUPBtn = nullptr;
    ZoGUIPanel* m_pan_havepet = nullptr;
    ZoGUIButton* m_btn_LevelUP_havepet = nullptr;
    ZoGUIButton* m_btn_AutoSelect = nullptr;
    ZoGUILabel* m_lab_PetLvUPtips = nullptr;
};
