/*
 * Fits the membership buttons to the signed-in player's two flags and reports purchase outcomes in
 * a message box. The flags are read when the page's own show event arrives, and the outcome
 * handlers only pass a text id to ShowResult. The buttons therefore keep their state after a
 * purchase until the page is shown again.
 */
#include "KoVipUIImpl.h"

#include <string>
#include <vector>

#include "MessageInfo.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

namespace {

void ShowMembershipButton(ZoGUIButton* button, bool shown) {
    // A button already in the wanted state gets no second Show or Hide call.
    if (button->mVisible == shown) return;
    if (shown) {
        button->Show(false);
    } else {
        button->Hide(false);
    }
}

}  // namespace

const ZoRTTI KoVipUIImpl::sRTTI("KoVipUIImpl", &VeyWindow::sRTTI);

KoVipUIImpl::KoVipUIImpl() {}

KoVipUIImpl::~KoVipUIImpl() {}

void KoVipUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A show event sent by another control stops here, so the card's animation runs for the page
    // alone.
    if (args.mSender != this) return;
    mUi.pan_PopUpVIP->SetShowAnimPlay();
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const bool member = player->GetKoVipFlag();
    const bool superMember = player->GetKoSuperVipFlag();
    // A super member renews both, whether or not the plain flag is set.
    ShowMembershipButton(mUi.btn_OpenVIP, !member && !superMember);
    ShowMembershipButton(mUi.btn_OpenSVIP, !member && !superMember);
    // A plain member (true, false) sees btn_ContinuVIP and btn_UpdateSVIP; a super member sees
    // btn_ContinuVIP and btn_ContinuSVIP.
    ShowMembershipButton(mUi.btn_ContinuVIP, member || superMember);
    ShowMembershipButton(mUi.btn_UpdateSVIP, member && !superMember);
    ShowMembershipButton(mUi.btn_ContinuSVIP, superMember);
}

void KoVipUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender == mUi.btn_Closed) Hide(true);
}

void KoVipUIImpl::ShowResult(std::int32_t text) {
    // With no popup object the outcome is dropped without a message.
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {UIText(text)};
    info.kind1 = kMessageButtonOk;
    PopupGUI::self->ShowMessage(info);
}

void KoVipUIImpl::OnOpenKoVipSuccess() { ShowResult(kTextMembershipActive); }
void KoVipUIImpl::OnOpenKoSuperVipSuccess() { ShowResult(kTextMembershipActive); }
void KoVipUIImpl::OnUpgradeKoVipSuccess() { ShowResult(kTextMembershipActive); }
void KoVipUIImpl::OnOpenKoVipFail() { ShowResult(kTextMembershipFailed); }
void KoVipUIImpl::OnOpenKoSuperVipFail() { ShowResult(kTextMembershipFailed); }
void KoVipUIImpl::OnUpgradeKoVipFail() {}

}  // namespace VeyGame
