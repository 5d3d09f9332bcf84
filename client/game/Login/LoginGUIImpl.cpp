/*
 * Runs the log-in page: it shows and hides the page's parts as the log-in flow asks, and passes
 * the player's choices to mOwner, which may be null. OnBound records the designed position of the
 * Lumeo button, and ShowQPlatforms relies on it whenever it puts the button back. A platform click
 * disables the three platform buttons, and they stay so until ShowQPlatforms or EnablePlatformBtn
 * enables them again.
 */
#include "LoginGUIImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LoginUIComp.h"
#include "PopupGUI.h"
#include "SmallConfigTables.h"
#include "SystemUtil.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace VeyGame {

namespace {

// The bar's animation step per update.
constexpr float kProgressStep = 0.02f;

// Sets a control's enabled flag and lets it run its enable or disable handler on a change.
void SetEnabled(ZoGUIControl* control, bool enable) {
    if (control == nullptr || control->mEnable == enable) return;
    // The flag changes before the handler runs, so the handler sees the new state.
    control->mEnable = enable;
    ZoGUIEventArgs args(control, 0, 0);
    if (enable) {
        control->OnActivate(args);
    } else {
        control->OnDeactive(args);
    }
}

// The cast drops the fraction: 0.256 gives "25%" and 1.0 gives "100%".
std::string PercentText(float progress) { return std::to_string(static_cast<int>(progress * 100.0f)) + "%"; }

}  // namespace

const ZoRTTI LoginGUIImpl::sRTTI("LoginGUIImpl", &VeyWindow::sRTTI);

LoginGUIImpl::LoginGUIImpl() : mOwner(nullptr), mLumeoX(0) {}

LoginGUIImpl::~LoginGUIImpl() {}

void LoginGUIImpl::OnBound() {
    // Read before ShowQPlatforms below, which may move the button; afterwards the designed x would
    // be lost.
    mLumeoX = static_cast<std::int32_t>(mUi.btn_Lumeo->mRenderPT.ToReal(mUi.btn_Lumeo->mAcceptPTLS).x);
    mUi.PasswordEditBox->mPassword = true;
    // The developer panel, the start panel and the waiting text load hidden and wait for the flow;
    // the platform buttons are set up, then wait hidden too.
    ShowQPlatforms(true);
    UpdateBgFrame();
    HideControl(mUi.pan_platforms);
}

void LoginGUIImpl::PlaceLumeo(float x) {
    ZoGUIButton* button = mUi.btn_Lumeo;
    // The position is relative to the parent: take its offset off so the button sits at x on the
    // desktop.
    float parentX = 0.0f;
    if (button->mParent != nullptr) parentX = button->mParent->GetRenderRealPTAbs().x;
    ZoGUIUnitVec2 moved;
    // For x 400 under a parent at 100 the stored offset stands for 300. Only the x of the result
    // is used, so the 0 for y does not move the button vertically, and an unchanged x skips the
    // handler.
    moved.ToUnit(button->mAcceptPTLS, ZoVector2(x - parentX, 0.0f));
    if (button->mRenderPT.x == moved.x) return;
    button->mRenderPT.x = moved.x;
    ZoGUIEventArgs changed(button, 0, 0);
    button->OnRenderPTChanged(changed);
}

void LoginGUIImpl::ShowQPlatforms(bool show) {
    // With show false the installation is not looked up and the one-button arrangement is used,
    // but the panel ends up hidden anyway.
    const bool chat = show && CvPlatformUtil::GetIns()->HasInstalled(kPlatformChat);
    if (chat) {
        // The argument of Show is not a visibility flag: Show(false) still shows the control, and
        // Hide is the call that hides it.
        mUi.btn_Chirpy->Show(false);
        float parentX = 0.0f;
        if (mUi.btn_Lumeo->mParent != nullptr) parentX = mUi.btn_Lumeo->mParent->GetRenderRealPTAbs().x;
        // mLumeoX is relative to the parent while PlaceLumeo expects a desktop x. With 120 under a
        // parent at 100, 220 is passed and the button lands at 120 again.
        PlaceLumeo(static_cast<float>(mLumeoX) + parentX);
    } else {
        HideControl(mUi.btn_Chirpy);
        const float width = mUi.btn_Lumeo->mRenderSZ.ToReal(mUi.btn_Lumeo->mAcceptSZLS).x;
        // Alone, the button is centred: a desktop width of 1280 and a button width of 200 give 640
        // - 100 = 540.
        PlaceLumeo(ZoConfig::mGUIDesktop.x * 0.5f - width * 0.5f);
    }
    mUi.pan_Guest->Show(false);
    // Coming back to the platform choice also ends the waiting state that a click in
    // OnEventButtonClick left behind.
    EnablePlatformBtn(true);
    HideControl(mUi.pan_Loading);
    ShowControlIf(mUi.pan_platforms, show);
}

void LoginGUIImpl::EnablePlatformBtn(bool enable) {
    SetEnabled(mUi.btn_Lumeo, enable);
    SetEnabled(mUi.btn_Chirpy, enable);
    SetEnabled(mUi.btn_Guest, enable);
}

void LoginGUIImpl::ShowStartPanel(bool show) { ShowControlIf(mUi.pan_Press, show); }

void LoginGUIImpl::ShowWaitingTime(bool show) { ShowControlIf(mUi.RichT_waiting, show); }

void LoginGUIImpl::SetWaitingTime(std::int32_t seconds) {
    ZoGUIRichText* text = mUi.RichT_waiting;
    // The seconds go into the second element, so a text with fewer than two is left alone.
    if (text->mRichElemList.size() < 2) return;
    // A copy is edited and then set back, which keeps the element's other attributes.
    ZoGUIRichText::RichElem elem = text->mRichElemList[1];
    const std::string digits = std::to_string(seconds);
    elem.mText.assign(digits.begin(), digits.end());
    text->SetRichElem(1, elem);
}

void LoginGUIImpl::ShowUpdateProgress(bool show) {
    if (!show) {
        HideControl(mUi.pan_PBUpdate);
        return;
    }
    mUi.pan_PBUpdate->Show(false);
    // The bar may still hold the value of an earlier run, so it starts again from 0.
    if (mUi.PB_Update->mProgress != 0.0f) mUi.PB_Update->SetProgress(0.0f);
    mUi.PB_Update->mSpeed = kProgressStep;
    mUi.PB_Update->SetTextA("0%");
}

void LoginGUIImpl::SetUpdateProgress(float progress) {
    mUi.PB_Update->SetProgress(progress);
    mUi.PB_Update->SetTextA(PercentText(progress));
}

void LoginGUIImpl::ShowTips() {
    mUi.lab_LoginTips->Show(false);
    LoginTipDataConfig* tips = ConfigCenter::self ? ConfigCenter::self->GetLoginTipDataConfig() : nullptr;
    if (tips != nullptr) mUi.lab_LoginTips->SetTextA(tips->GetRandomTips());
    // The tip is set even when the system font is not ready, but the label is then hidden again.
    // Without a tip table the label keeps its former text.
    if (!SystemUtil::IsSystemFontReady()) mUi.lab_LoginTips->Hide(false);
}

void LoginGUIImpl::ShowLoading() { HideControl(mUi.pan_Login); }

void LoginGUIImpl::HideBlack() { HideControl(mUi.pic_BlackBG); }

void LoginGUIImpl::UpdateBgFrame() {
    // A missing config center counts as no holiday, so one of the two panels is always chosen.
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    ShowControlIf(mUi.panel_Animal, !holiday);
    ShowControlIf(mUi.panel_AnimalChris, holiday);
    Redraw();
    ZoGUIEventArgs args(this, 0, 0);
    RenderSelfBg(args);
}

void LoginGUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The click sound is asked for before the sender is identified, so buttons without a branch
    // below sound too. The event lives on the stack and is valid only during this call.
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event click(Talum::kEventTypeEntity, GameEvent_UiClickSound);
        Talum::EntityManager::self->OnEvent(&click);
    }
    std::int32_t kind = 0;
    if (sender == mUi.btn_Lumeo) {
        kind = kPlatformIm;
    } else if (sender == mUi.btn_Chirpy) {
        kind = kPlatformChat;
    } else if (sender == mUi.btn_Guest) {
        // No answer slot is passed, and the guest log-in goes on below without waiting for a
        // reply.
        if (PopupGUI::self != nullptr)
            PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextGuestNotice)}, kMessageButtonOk);
        kind = kPlatformGuest;
    } else {
        return;
    }
    // Disabled before the owner is called: if the owner enables the buttons again during the call,
    // disabling them afterwards would undo that.
    EnablePlatformBtn(false);
    if (kind == kPlatformGuest) mUi.pan_Loading->Show(false);
    if (mOwner != nullptr) mOwner->TryLoginPlatform(kind);
}

void LoginGUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.LoginButton) {
        // Both fields must be filled; with either one empty the click does nothing.
        const std::string account = mUi.AccountEditBox->GetTextA();
        const std::string password = mUi.PasswordEditBox->GetTextA();
        if (!account.empty() && !password.empty() && mOwner != nullptr) mOwner->Login(account, password);
    } else if (sender == mUi.pan_Press && mUi.pan_Press->mVisible) {
        // Hidden before the owner is told, so that the visibility check above turns away a further
        // click.
        mUi.pan_Press->Hide(false);
        if (mOwner != nullptr) mOwner->EnterFinished();
    }
}

void LoginGUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) { VeyWindow::OnEventMouseDown(args); }

void LoginGUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) { VeyWindow::OnEventMouseRise(args); }

void LoginGUIImpl::Update(float seconds) { VeyWindow::Update(seconds); }

}  // namespace VeyGame
