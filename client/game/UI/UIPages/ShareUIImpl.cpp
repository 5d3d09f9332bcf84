/*
 * Takes the share dialog from its question through sending to a success or failure panel. Share
 * stores the request and fills the texts and picture; showing the page then resets it to the
 * question. Confirm or retry sends the stored request and starts a wait, which ends with a message
 * to Notify, with the time limit in Update, or with a close. mWaitingSince carries that state: the
 * time of sending while an answer is due, -1 otherwise. A close plays the hide keys of pan_Share,
 * and the hide event of that card hides the page.
 */
#include "ShareUIImpl.h"

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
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

// Result shares differ twice: they are sent as an event through GUIManager, and outside the chat
// login they use their own dialog index.
bool IsResultShare(std::int32_t type) {
    return type == ShareUIImpl::kShareTimedRound || type == ShareUIImpl::kShareLevel;
}

void ShareEnable(ZoGUIButton* button, bool on) { SetControlActive(button, on); }

}  // namespace

const ZoRTTI ShareUIImpl::sRTTI("ShareUIImpl", &ShareUIDesign::sRTTI);

ShareUIImpl::ShareUIImpl() = default;

ShareUIImpl::~ShareUIImpl() = default;

void ShareUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    ShareUIDesign::OnLoadChildren(args);
    using Handler = ZoGUIEventHandlerMem<ShareUIImpl>;
    RegisterCtrlHandler(ZoGUIEvent_Show, this, new Handler(this, &ShareUIImpl::CbOnBaseWindowShow));
    RegisterCtrlHandler(ZoGUIEvent_Hide, this, new Handler(this, &ShareUIImpl::CbOnBaseWindowHide));
    // Missing controls get no handler.
    if (pan_Share != nullptr) {
        RegisterCtrlHandler(ZoGUIEvent_Hide, pan_Share, new Handler(this, &ShareUIImpl::CbOnSharePanelHide));
    }
    for (ZoGUIButton* send : {btn_ConfirmQu, btn_Retry}) {
        if (send != nullptr) {
            // Confirm and retry run the same handler, so a retry sends the stored mShareId and
            // mText again.
            RegisterCtrlHandler(ZoGUIEvent_ButtonClick, send, new Handler(this, &ShareUIImpl::CbDoSendShareMsg));
        }
    }
    for (ZoGUIButton* close : {btn_CancelQu, btn_ConfirmCon, btn_CancelRetry}) {
        if (close != nullptr) {
            RegisterCtrlHandler(ZoGUIEvent_ButtonClick, close, new Handler(this, &ShareUIImpl::CbDoCloseSelf));
        }
    }
}

// Call this before the page is shown: the show handler picks the logo and labels from mShareId,
// and the send handler reads mShareId and mText later.
void ShareUIImpl::Share(int type, const std::string& text, bool skipStatusCheck) {
    mShareId = type;
    mSkipStatusCheck = skipStatusCheck;
    mText = text;
    const ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* msg = shares != nullptr ? shares->GetMsg(type) : nullptr;
    // A type outside the table is logged but not refused. The empty title and picture name then
    // replace those of the share before.
    if (msg == nullptr) ubxLog("ShareUIImpl: share type %d is not in the share table\n", type);
    SetLabelText(lab_PopQu, msg != nullptr ? msg->Title() : std::string());
    SetLabelText(lab_PopQuTips, text);
    LoadSharePicture(msg != nullptr ? msg->pictureFile : std::string());
}

void ShareUIImpl::LoadSharePicture(const std::string& file) {
    if (rem_SharePic == nullptr) return;
    // The old texture goes first, so each early return below leaves no picture instead of the
    // previous share's.
    rem_SharePic->DeleteTexture();
    if (file.empty() || ZoImageLoader::sInstance == nullptr) return;
    ZoPixelBuffer* image = ZoImageLoader::sInstance->ReadImageFile(file);
    if (image == nullptr) {
        ubxLog("ShareUIImpl: the share picture %s does not read\n", file.c_str());
        return;
    }
    if (image->IsValid()) {
        rem_SharePic->CreateTexture(image->GetWidth(), image->GetHeight(), image->mFormat, image->mData, file);
        // The source rectangle is set to the whole image, since the last picture may have had
        // another size.
        rem_SharePic->SetSrcRT(
            ZoRect(0, 0, static_cast<int32_t>(image->GetWidth()), static_cast<int32_t>(image->GetHeight())));
    }
    // This method releases the image it read, also when the image is not valid and no texture was
    // made.
    ZoDeleteThis(image);
}

// The index chooses the logo and the three condition labels. The chat login comes first:
// kShareLevel gives 0 there and 2 on another platform, while a type that is no result share gives
// 1.
int ShareUIImpl::DialogIndex() const {
    if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatLogin) return 0;
    return IsResultShare(mShareId) ? 2 : 1;
}

bool ShareUIImpl::CardMoving() const {
    return pan_Share != nullptr && pan_Share->mAnimKeyCtrl != nullptr && pan_Share->mAnimKeyCtrl->mPlay;
}

void ShareUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // A close asked while the card opens or closes would be asked twice.
    if (CardMoving()) return;
    ShareUIDesign::OnEventButtonClick(args);
}

void ShareUIImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

void ShareUIImpl::Update(float seconds) {
    ShareUIDesign::Update(seconds);
    if (!Waiting()) return;
    const ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    // Without a session the limit is 20 seconds: a share sent at 100.0 still waits at 119.9 and
    // fails at 120.0.
    const double limit = session != nullptr ? session->GetTimeOut() : 20.0;
    if (ZoNetWorkUtils::GetCurTime() - mWaitingSince < limit) return;
    // No answer came (a lost reply, or no result component listening): offer the retry.
    ubxLog("ShareUIImpl: share type %d got no answer in %.0f s\n", mShareId, limit);
    // This clears mWaitingSince, so one unanswered request reports its timeout once.
    OnShareFailed();
}

void ShareUIImpl::CbOnBaseWindowShow(ZoGUIEventArgs&) {
    ResetPerformance();
    PlayShowKeys(pan_Share);
}

void ShareUIImpl::CbOnBaseWindowHide(ZoGUIEventArgs&) {
    // Without this Update could report a timeout on a page that is already hidden.
    mWaitingSince = -1.0;
    HideControl(pan_Share);
}

void ShareUIImpl::CbOnSharePanelHide(ZoGUIEventArgs&) { Hide(true); }

void ShareUIImpl::CbDoSendShareMsg(ZoGUIEventArgs&) {
    // The buttons go off before anything is sent, so a second click cannot send the same share
    // twice.
    SetEnableAll(false);
    for (ZoGUIControl* panel : {static_cast<ZoGUIControl*>(pan_btn), static_cast<ZoGUIControl*>(pan_Pop),
                                static_cast<ZoGUIControl*>(pan_Succeed), static_cast<ZoGUIControl*>(pan_Failure)}) {
        HideControl(panel);
    }
    ShowControlIf(pan_loading, true);
    // The wait starts before the request leaves. An answer delivered during the call can then
    // clear it; set afterwards, it would run on to a false timeout.
    mWaitingSince = ZoNetWorkUtils::GetCurTime();
    if (IsResultShare(mShareId)) {
        if (Talum::GUIManager::self != nullptr) {
            // The event carries the address of mShareId, not a copy. With no GUIManager nothing is
            // sent, and the time limit leads to the retry panel.
            Talum::Event event(Talum::kEventTypeEntity, GameEvent_SendResultShare, &mShareId);
            Talum::GUIManager::self->OnEvent(&event);
        }
        return;
    }
    ShareToHelper::Send2Server(mShareId, mText);
}

void ShareUIImpl::CbDoCloseSelf(ZoGUIEventArgs&) {
    SetEnableAll(false);
    // Ending the wait here keeps a timeout from bringing up the failure panel while the card
    // closes.
    mWaitingSince = -1.0;
    PlayHideKeys(pan_Share);
}

// Undoes what an earlier run left behind: a result panel still shown, the loading panel, and the
// buttons that CbDoCloseSelf turned off.
void ShareUIImpl::ResetPerformance() {
    mWaitingSince = -1.0;
    ShowControlIf(pan_Pop, true);
    ShowControlIf(pan_btn, true);
    HideControl(pan_loading);
    HideControl(pan_Succeed);
    HideControl(pan_Failure);
    const int index = DialogIndex();
    if (picc_logo != nullptr) picc_logo->SetIndex(static_cast<unsigned long>(index));
    for (ZoGUILabelCondition* label : {labc_title, labc_Succeed, labc_Failure}) {
        if (label != nullptr) label->SetIndex(static_cast<unsigned long>(index));
    }
    SetEnableAll(true);
}

void ShareUIImpl::OnShareSuccessful() {
    mWaitingSince = -1.0;
    HideControl(pan_loading);
    ShowControlIf(pan_Succeed, true);
    // The other buttons stay off as CbDoSendShareMsg left them, so the dialog can now only be
    // closed.
    ShareEnable(btn_ConfirmCon, true);
    CheckLumeoStatus();
}

void ShareUIImpl::OnShareFailed() {
    mWaitingSince = -1.0;
    ShowControlIf(pan_Failure, true);
    ShowControlIf(btn_Retry, true);
    ShowControlIf(btn_CancelRetry, true);
    HideControl(pan_loading);
    ShareEnable(btn_Retry, true);
    ShareEnable(btn_CancelRetry, true);
    // Must follow the enabling above, because it may turn btn_Retry off again.
    CheckLumeoStatus();
}

// Turns off both sending buttons for a kImLogin player whose mLumeoShareState is 1 or more, unless
// Share was told to skip the check. The close buttons are left alone, so the dialog can still be
// dismissed.
void ShareUIImpl::CheckLumeoStatus() {
    if (CvPlatformUtil::GetIns()->GetLoginPlatform() != kImLogin || mSkipStatusCheck) return;
    const Player* player = SignedInPlayer();
    if (player == nullptr || player->mLumeoShareState < 1) return;
    ShareEnable(btn_ConfirmQu, false);
    ShareEnable(btn_Retry, false);
}

void ShareUIImpl::SetEnableAll(bool on) {
    for (ZoGUIButton* button : {btn_ConfirmQu, btn_CancelQu, btn_ConfirmCon, btn_Retry, btn_CancelRetry}) {
        ShareEnable(button, on);
    }
}

}  // namespace VeyGame
