#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

// The layout binder of the share dialog (page type 37): the card, its logo and title by the dialog
// index, the question with its picture and buttons, the waiting panel and the two outcome panels.
class ShareUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Share.zoLayout";

    ShareUIDesign();
    ~ShareUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named controls (null when missing or of another class); those of the
    // question and outcome panels are looked up inside their panels.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* pan_Share;
    ZoGUIPictureCondition* picc_logo;
    ZoGUILabelCondition* labc_title;
    ZoGUIPanel* pan_Pop;
    ZoGUILabel* lab_PopQu;
    ZoGUILabel* lab_PopQuTips;
    ZoGUIRemotePicture* rem_SharePic;
    ZoGUIPanel* pan_btn;
    ZoGUIButton* btn_ConfirmQu;
    ZoGUIButton* btn_CancelQu;
    ZoGUIPanel* pan_loading;
    ZoGUIPanel* pan_Succeed;
    ZoGUIButton* btn_ConfirmCon;
    ZoGUILabelCondition* labc_Succeed;
    ZoGUIPanel* pan_Failure;
    ZoGUIButton* btn_Retry;
    ZoGUIButton* btn_CancelRetry;
    ZoGUILabelCondition* labc_Failure;
};
