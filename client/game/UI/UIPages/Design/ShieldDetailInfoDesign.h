#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

// The layout binder of the pet shield page (page type 54): the current and next shield, the dye
// time and lock count bars, the cost group and the level-up animation.
class ShieldDetailInfoDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/SheldLvUP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPictureCondition* m_picc_Sheld = nullptr;
    ZoGUILabel* m_lab_SheldLv = nullptr;
    ZoGUILabel* m_lab_AtNextnum = nullptr;
    ZoGUILabel* m_lab_NowLvUPSh = nullptr;
    ZoGUIPanel* m_pan_NextLvtips = nullptr;
    // The next level's picture, inside "pan_NextLvtips".
    ZoGUIPictureCondition* m_picc_NextSheld = nullptr;
    ZoGUILabel* m_lab_NextSheldUP = nullptr;
    ZoGUILabelCondition* m_labc_Change = nullptr;
    ZoGUILabelCondition* m_labc_ChangeCon = nullptr;
    ZoGUIPanel* m_pan_FullSheldtips = nullptr;
    ZoGUILabel* m_lab_AniLvUPSheld = nullptr;
    ZoGUIProgressBar* m_ProgressBar_Color = nullptr;
    ZoGUIProgressBar* m_PB_NextProgressBarCo = nullptr;
    ZoGUIPicture* m_pic_show = nullptr;
    // The same control as m_pic_show: the layout's first match of the name.
    ZoGUIPicture* m_pic_show2 = nullptr;
    ZoGUILabel* m_lab_ColorMAXTips = nullptr;
    ZoGUILabel* m_lab_NowLvUPCo = nullptr;
    ZoGUIPicture* m_pic_AniColorAdd = nullptr;
    ZoGUIProgressBar* m_ProgressBar_Lock = nullptr;
    ZoGUIProgressBar* m_PB_NextProgressBarLo = nullptr;
    ZoGUILabel* m_lab_LockMAXTips = nullptr;
    ZoGUILabel* m_lab_NowLvUPLo = nullptr;
    ZoGUIPicture* m_pic_AniLockAdd = nullptr;
    ZoGUILabel* m_lab_MoneyTips = nullptr;
    ZoGUILabel* m_lab_SheldMoney = nullptr;
    ZoGUIButton* m_btn_SheldLevelUP = nullptr;
    // The cost group's further label, literally named "ZoGUILabel".
    ZoGUILabel* m_ZoGUILabel = nullptr;
};
