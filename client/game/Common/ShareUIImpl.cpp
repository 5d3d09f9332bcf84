/*
 * Takes one share through the dialog's states: the question, the loading panel while a share is
 * out, then success or failure with a retry. Share stores the type and text, showing the window
 * resets the panels, a confirm or retry click sends and stamps mWaitingSince, and Notify or the
 * time-out in Update ends the wait. Closing goes through the card: its hide keys play first, and
 * the card's hide event then hides the window. mShareId picks both the texts shown and the route
 * by which the share is sent.
 */
#include "ShareUIImpl.h"

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "Player.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "SignedInPlayer.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoImageLoader.h"
#include "ZoNetWorkUtils.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// These types are handed to the GUI manager as an event instead of to the game server, and take
// dialog index 2 unless the chat log-in overrides it.
bool IsResultShare(std::int32_t type) {
    return type == ShareUIImpl::kShareTimedRound || type == ShareUIImpl::kShareLevel;
}

void ShareEnable(ZoGUIButton* button, bool on) { SetControlActive(button, on); }

}  // namespace

const ZoRTTI ShareUIImpl::sRTTI("ShareUIImpl", &VeyWindow::sRTTI);

ShareUIImpl::ShareUIImpl() = default;

ShareUIImpl::~ShareUIImpl() = default;

void ShareUIImpl::OnBound() {
    using Handler = ZoGUIEventHandlerMem<ShareUIImpl>;
    RegisterCtrlHandler(ZoGUIEvent_Show, this, new Handler(this, &ShareUIImpl::CbOnBaseWindowShow));
    RegisterCtrlHandler(ZoGUIEvent_Hide, this, new Handler(this, &ShareUIImpl::CbOnBaseWindowHide));
    // The card's hide, not the click, closes the window, so the card can play its hide keys first.
    RegisterCtrlHandler(ZoGUIEvent_Hide, mUi.pan_Share, new Handler(this, &ShareUIImpl::CbOnSharePanelHide));
    // Confirm and retry share one handler, so a retry sends the same mShareId and mText again.
    for (ZoGUIButton* send : {mUi.btn_ConfirmQu, mUi.btn_Retry}) {
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, send, new Handler(this, &ShareUIImpl::CbDoSendShareMsg));
    }
    for (ZoGUIButton* close : {mUi.btn_CancelQu, mUi.btn_ConfirmCon, mUi.btn_CancelRetry}) {
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, close, new Handler(this, &ShareUIImpl::CbDoCloseSelf));
    }
}

// Call this before showing the page, since the show handler picks the logo and titles by mShareId.
// A type the table lacks gets an empty title and no picture, while text is still shown and kept
// for sending.
void ShareUIImpl::Share(int type, const std::string& text, bool skipStatusCheck) {
    mShareId = type;
    mSkipStatusCheck = skipStatusCheck;
    mText = text;
    const ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* msg = shares != nullptr ? shares->GetMsg(type) : nullptr;
    if (msg == nullptr) ubxLog("ShareUIImpl: share type %d is not in the share table\n", type);
    SetLabelText(mUi.lab_PopQu, msg != nullptr ? msg->Title() : std::string());
    SetLabelText(mUi.lab_PopQuTips, text);
    LoadSharePicture(msg != nullptr ? msg->pictureFile : std::string());
}

void ShareUIImpl::LoadSharePicture(const std::string& file) {
    // The old texture goes first, so a share with no picture, or one whose file does not read,
    // does not show the previous share's.
    mUi.rem_SharePic->DeleteTexture();
    if (file.empty() || ZoImageLoader::sInstance == nullptr) return;
    ZoPixelBuffer* image = ZoImageLoader::sInstance->ReadImageFile(file);
    if (image == nullptr) {
        ubxLog("ShareUIImpl: the share picture %s does not read\n", file.c_str());
        return;
    }
    if (image->IsValid()) {
        mUi.rem_SharePic->CreateTexture(image->GetWidth(), image->GetHeight(), image->mFormat, image->mData, file);
        mUi.rem_SharePic->SetSrcRT(
            ZoRect(0, 0, static_cast<int32_t>(image->GetWidth()), static_cast<int32_t>(image->GetHeight())));
    }
    // Released last and on both paths, valid or not, since the texture and the source rectangle
    // are set from its fields.
    ZoDeleteThis(image);
}

// The log-in kind is tested first: type 26 gives 0 under the chat log-in and 2 under the IM
// log-in, where type 5 would give 1.
int ShareUIImpl::DialogIndex() const {
    if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatLogin) return 0;
    return IsResultShare(mShareId) ? 2 : 1;
}

bool ShareUIImpl::CardMoving() const {
    // A card without a key controller counts as standing still, so its clicks go through.
    return mUi.pan_Share->mAnimKeyCtrl != nullptr && mUi.pan_Share->mAnimKeyCtrl->mPlay;
}

void ShareUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // A close asked while the card opens or closes would be asked twice.
    if (CardMoving()) return;
    VeyWindow::OnEventButtonClick(args);
}

void ShareUIImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

void ShareUIImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    if (!Waiting()) return;
    const ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    // Without a session service the wait is 20 seconds: a share sent at 100.0 fails in the first
    // update at 120.0 or later, and once only, as OnShareFailed clears the stamp.
    const double limit = session != nullptr ? session->GetTimeOut() : 20.0;
    if (ZoNetWorkUtils::GetCurTime() - mWaitingSince < limit) return;
    // No answer came (a lost reply, or no result component listening): offer the retry.
    ubxLog("ShareUIImpl: share type %d got no answer in %.0f s\n", mShareId, limit);
    OnShareFailed();
}

void ShareUIImpl::CbOnBaseWindowShow(ZoGUIEventArgs&) {
    // The reset comes before the show keys, so the card opens already in its question state.
    ResetPerformance();
    PlayShowKeys(mUi.pan_Share);
}

void ShareUIImpl::CbOnBaseWindowHide(ZoGUIEventArgs&) {
    // Ends the wait with the window, so a later update cannot time out a share whose dialog is
    // gone.
    mWaitingSince = -1.0;
    HideControl(mUi.pan_Share);
}

void ShareUIImpl::CbOnSharePanelHide(ZoGUIEventArgs&) { Hide(true); }

void ShareUIImpl::CbDoSendShareMsg(ZoGUIEventArgs&) {
    // The buttons go off before anything is sent, so a second click cannot send the share twice.
    // The outcome handlers switch on just those they need.
    SetEnableAll(false);
    for (ZoGUIControl* panel :
         {static_cast<ZoGUIControl*>(mUi.pan_btn), static_cast<ZoGUIControl*>(mUi.pan_Pop),
          static_cast<ZoGUIControl*>(mUi.pan_Succeed), static_cast<ZoGUIControl*>(mUi.pan_Failure)}) {
        HideControl(panel);
    }
    ShowControlIf(mUi.pan_loading, true);
    // Stamped before the send, so that an outcome arriving during the send clears the stamp
    // instead of being overwritten by it.
    mWaitingSince = ZoNetWorkUtils::GetCurTime();
    if (IsResultShare(mShareId)) {
        // Without a GUI manager nothing is sent, and the time-out in Update leads to the retry.
        // The event points at mShareId itself, so a listener reads the type from this object.
        if (Talum::GUIManager::self != nullptr) {
            Talum::Event event(Talum::kEventTypeEntity, GameEvent_SendResultShare, &mShareId);
            Talum::GUIManager::self->OnEvent(&event);
        }
        return;
    }
    ShareToHelper::Send2Server(mShareId, mText);
}

void ShareUIImpl::CbDoCloseSelf(ZoGUIEventArgs&) {
    SetEnableAll(false);
    // Keeps Update from turning the closing card into a failure.
    mWaitingSince = -1.0;
    PlayHideKeys(mUi.pan_Share);
}

void ShareUIImpl::ResetPerformance() {
    mWaitingSince = -1.0;
    ShowControlIf(mUi.pan_Pop, true);
    ShowControlIf(mUi.pan_btn, true);
    HideControl(mUi.pan_loading);
    HideControl(mUi.pan_Succeed);
    HideControl(mUi.pan_Failure);
    // One index serves the logo and the three conditional labels, so their entries must stand in
    // the same order.
    const int index = DialogIndex();
    mUi.picc_logo->SetIndex(static_cast<unsigned long>(index));
    for (ZoGUILabelCondition* label : {mUi.labc_title, mUi.labc_Succeed, mUi.labc_Failure}) {
        label->SetIndex(static_cast<unsigned long>(index));
    }
    SetEnableAll(true);
}

void ShareUIImpl::OnShareSuccessful() {
    mWaitingSince = -1.0;
    HideControl(mUi.pan_loading);
    ShowControlIf(mUi.pan_Succeed, true);
    ShareEnable(mUi.btn_ConfirmCon, true);
    CheckLumeoStatus();
}

void ShareUIImpl::OnShareFailed() {
    mWaitingSince = -1.0;
    ShowControlIf(mUi.pan_Failure, true);
    ShowControlIf(mUi.btn_Retry, true);
    ShowControlIf(mUi.btn_CancelRetry, true);
    HideControl(mUi.pan_loading);
    ShareEnable(mUi.btn_Retry, true);
    ShareEnable(mUi.btn_CancelRetry, true);
    // Runs after the retry button is switched on, so that it can switch it off again.
    CheckLumeoStatus();
}

// Applies to the IM log-in when Share did not ask to skip it. A share state of 1 or more switches
// off confirm and retry, which leaves the close buttons as the way out; without a signed-in player
// nothing changes.
void ShareUIImpl::CheckLumeoStatus() {
    if (CvPlatformUtil::GetIns()->GetLoginPlatform() != kImLogin || mSkipStatusCheck) return;
    const Player* player = SignedInPlayer();
    if (player == nullptr || player->mLumeoShareState < 1) return;
    ShareEnable(mUi.btn_ConfirmQu, false);
    ShareEnable(mUi.btn_Retry, false);
}

void ShareUIImpl::SetEnableAll(bool on) {
    for (ZoGUIButton* button :
         {mUi.btn_ConfirmQu, mUi.btn_CancelQu, mUi.btn_ConfirmCon, mUi.btn_Retry, mUi.btn_CancelRetry}) {
        ShareEnable(button, on);
    }
}

}  // namespace VeyGame
