/*
 * Creates the share dialog and connects its members to the layout's controls. CreateInstance hands
 * the layout path and the Create factory to LoadTopWindow, and Create supplies the behaviour
 * object, not a bare binder. OnLoadChildren then fills the pointers, which are null from
 * construction until that point.
 */
#include "ShareUIDesign.h"

#include "ControlLookup.h"
#include "ShareUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

const ZoRTTI ShareUIDesign::sRTTI("ShareUIDesign", &VeyGame::VeyWindow::sRTTI);

// The header gives these pointers no initializers, so this list alone makes them null before
// binding. A new control member needs an entry here too, in declaration order.
ShareUIDesign::ShareUIDesign()
    : pan_Share(nullptr),
      picc_logo(nullptr),
      labc_title(nullptr),
      pan_Pop(nullptr),
      lab_PopQu(nullptr),
      lab_PopQuTips(nullptr),
      rem_SharePic(nullptr),
      pan_btn(nullptr),
      btn_ConfirmQu(nullptr),
      btn_CancelQu(nullptr),
      pan_loading(nullptr),
      pan_Succeed(nullptr),
      btn_ConfirmCon(nullptr),
      labc_Succeed(nullptr),
      pan_Failure(nullptr),
      btn_Retry(nullptr),
      btn_CancelRetry(nullptr),
      labc_Failure(nullptr) {}

// Deletes no control; the members only refer to them.
ShareUIDesign::~ShareUIDesign() {}

ZoGUIWindow* ShareUIDesign::CreateInstance() { return LoadTopWindow(kLayout, &ShareUIDesign::Create); }

ZoGUIWindow* ShareUIDesign::Create() { return new VeyGame::ShareUIImpl(); }

void ShareUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base's step runs before any lookup of this class.
    VeyGame::VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    pan_Share = FindControl<ZoGUIPanel>(this, "pan_Share");
    picc_logo = FindControl<ZoGUIPictureCondition>(this, "picc_logo");
    labc_title = FindControl<ZoGUILabelCondition>(this, "labc_title");
    pan_Pop = FindControl<ZoGUIPanel>(this, "pan_Pop");
    lab_PopQu = FindControl<ZoGUILabel>(pan_Pop, "lab_PopQu");
    lab_PopQuTips = FindControl<ZoGUILabel>(pan_Pop, "lab_PopQuTips");
    rem_SharePic = FindControl<ZoGUIRemotePicture>(pan_Pop, "rem_SharePic");
    // The question's buttons sit in a panel of their own, searched from the window and not from
    // pan_Pop.
    pan_btn = FindControl<ZoGUIPanel>(this, "pan_btn");
    btn_ConfirmQu = FindControl<ZoGUIButton>(pan_btn, "btn_ConfirmQu");
    btn_CancelQu = FindControl<ZoGUIButton>(pan_btn, "btn_CancelQu");
    pan_loading = FindControl<ZoGUIPanel>(this, "pan_loading");
    // Each outcome panel is bound before its children, as it is the root of their lookups.
    pan_Succeed = FindControl<ZoGUIPanel>(this, "pan_Succeed");
    btn_ConfirmCon = FindControl<ZoGUIButton>(pan_Succeed, "btn_ConfirmCon");
    labc_Succeed = FindControl<ZoGUILabelCondition>(pan_Succeed, "labc_Succeed");
    pan_Failure = FindControl<ZoGUIPanel>(this, "pan_Failure");
    btn_Retry = FindControl<ZoGUIButton>(pan_Failure, "btn_Retry");
    btn_CancelRetry = FindControl<ZoGUIButton>(pan_Failure, "btn_CancelRetry");
    labc_Failure = FindControl<ZoGUILabelCondition>(pan_Failure, "labc_Failure");
}
