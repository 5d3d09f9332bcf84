/*
 * Asks the player about an application update and reports the answer to the log-in component.
 * mForced is read when the page is shown, so it must be set before that, while mLoginComp is read
 * at the click. Declining passes 1 to OnUpdateApp and updating now passes 0, and both then hide
 * the page; the save-update buttons open a question and leave the page up.
 */
#include "AndroidAppDownImpl.h"

#include "LoginUIComp.h"
#include "PopupGUI.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIProgressBar.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

void ShowPanel(ZoGUIPanel* panel, bool show) {
    if (panel == nullptr) {
        return;
    }
    if (show) {
        panel->Show(true);
    } else {
        panel->Hide(true);
    }
}
}  // namespace

const ZoRTTI AndroidAppDownImpl::sRTTI("AndroidAppDownImpl", &VeyWindow::sRTTI);

AndroidAppDownImpl::AndroidAppDownImpl() : mForced(0), mLoginComp(nullptr), mReserved0(0), mReserved1(-1) {}

AndroidAppDownImpl::~AndroidAppDownImpl() {
    mReserved0 = 0;
    mReserved1 = -1;
}

void AndroidAppDownImpl::OnBound() {
    mUi.ProgressBar_task->SetProgress(0.0f);
    mUi.ProgressBar_task->SetTextA("0%");
}

void AndroidAppDownImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    // Only the page's own show picks the panels; a show event from another sender ends here.
    if (args.mSender != this) {
        return;
    }
    // With mForced 1, pan_button2 shows and pan_button1 hides; with 0 it is the other way round.
    ShowPanel(mUi.pan_button2, mForced != 0);
    ShowPanel(mUi.pan_button1, mForced == 0);
    ShowPanel(mUi.pan_button3, false);
}

void AndroidAppDownImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) {
        return;
    }
    if (sender == mUi.btn_noUpdate) {
        // Without a log-in component the answer reaches nobody, but the page still closes.
        if (mLoginComp != nullptr) {
            mLoginComp->OnUpdateApp(1, nullptr);
        }
        Hide(true);
    } else if (sender == mUi.pan_button1_btn_nowUpdate || sender == mUi.pan_button2_btn_nowUpdate) {
        if (mLoginComp != nullptr) {
            mLoginComp->OnUpdateApp(0, nullptr);
        }
        Hide(true);
    } else if (sender == mUi.pan_button1_btn_saveUpdate || sender == mUi.pan_button2_btn_saveUpdate) {
        if (PopupGUI::self != nullptr) {
            PopupGUI::self->ShowMessage(
                kMessageTypePopUpQu, {UIText(kTextSaveUpdate)}, kMessageButtonUpdate, kMessageButtonUpdateLater,
                new ZoMemberSlot2<AndroidAppDownImpl, int, void*>(this, &AndroidAppDownImpl::StartSaveUpdate));
        }
    }
}

void AndroidAppDownImpl::StartSaveUpdate(int result, void* data) {
    (void)result;
    (void)data;
}

}  // namespace VeyGame
