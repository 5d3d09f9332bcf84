/*
 * Runs the feedback page: showing it refills the message box, and a click either hands the text to
 * the window component, rolls back or opens a web link. The send button is switched off with each
 * send and stays off until SetSendFeedbackBtnEnable is called.
 */
#include "PuzzleFeedBackImpl.h"

#include <string>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "Player.h"
#include "PuzzleWindowComp.h"
#include "ServiceContacts.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIMultiEditBox.h"

namespace VeyGame {

namespace {

// The platform bridge's log-in kind of guests.
constexpr std::int32_t kPlatformGuest = 5;

// The event is a local object, so it is valid only while OnEvent runs. Without an entity manager
// the sound event is dropped.
void PostToEntities(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id);
    Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

void PuzzleFeedBackImpl::OnEventShow(ZoGUIEventArgs& args) {
    // The base marks the window's textures in use.
    BoundPage::OnEventShow(args);
    // A show event from another sender must stop here, or it would refill the box over what the
    // player has typed.
    if (args.mSender != this) return;
    PlayShowKeys(mUi.pan_FeedBack);
    std::string text;
    const Player* player = SignedInPlayer();
    const bool guest = CvPlatformUtil::GetIns()->GetLoginPlatform() == kPlatformGuest;
    if (player != nullptr && guest) text = UIText(kTextAccountPrefix) + player->GetOpenId();
    // Whatever was typed before is dropped.
    mUi.MultiEdit_Text->SetTextA(text);
    SetFeedBackContactPanel(true);
}

void PuzzleFeedBackImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Send) {
        if (mPuzzleWindowComp == nullptr) return;
        PostToEntities(GameEvent_UiConfirmSound);
        // Inactive until the component is done with this text, so a second press sends nothing.
        SetControlActive(mUi.btn_Send, false);
        mPuzzleWindowComp->Feedback(mUi.MultiEdit_Text->GetTextA());
        return;
    }
    if (sender == mUi.btn_Closed) {
        if (mPuzzleWindowComp == nullptr) return;
        PostToEntities(GameEvent_UiCloseSound);
        mPuzzleWindowComp->RollBack();
        return;
    }
    // The order matters: a button's index is added to kBaseTextFirstLink, so btn_service at index
    // 3 opens the address kBaseTextFirstLink + 3. These links work without the window component.
    const ZoGUIButton* links[] = {mUi.btn_web, mUi.btn_bbs, mUi.btn_gameprotocol, mUi.btn_service, mUi.btn_privacy};
    for (int i = 0; i < 5; ++i) {
        if (sender == links[i]) {
            OpenGameBaseAddress(kBaseTextFirstLink + i, "PuzzleFeedBack");
            return;
        }
    }
}

void PuzzleFeedBackImpl::SetSendFeedbackBtnEnable() { SetControlActive(mUi.btn_Send, true); }

void PuzzleFeedBackImpl::SetFeedBackContactPanel(bool show) {
    SetVisibleAtOnce(mUi.pan_Contact, show);
    // Filled on each showing; hiding leaves the labels as they are.
    if (show) FillServiceContacts(mUi.lab_phonenum, mUi.labc_velkefuname, mUi.lab_velkefunum);
}

}  // namespace VeyGame
