#pragma once

#include "VeyWindow.h"

class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;

// The layout binder of the timed round's praise layer (page type 5).
class VeyGameUIEffectDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_UIEffect_InGame.zoLayout";

    VeyGameUIEffectDesign();
    ~VeyGameUIEffectDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_Ani_Combo;
    ZoGUILabel* m_lab_Combo;
    ZoGUIPanel* m_pan_effect_supermode;
    ZoGUIPicture* m_pic_supermodeBG;
    ZoGUIPanel* m_pan_Ani_Cool;
    ZoGUILabel* m_lab_Cool;
    ZoGUIPanel* m_pan_Ani_Perfect;
    ZoGUILabel* m_lab_Perfect;
    ZoGUIPanel* m_pan_Ani_Good;
    ZoGUILabel* m_lab_Good;
};
