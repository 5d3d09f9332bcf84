#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;

// The layout binder of the pet species handbook (page type 49): the back button, the page body
// and the species grid.
class PetSpeciesHandbookDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/PetHandBook.zoLayout";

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
};
