/*
 * Fills the feedback page when it is shown, passes the typed text to the window component and
 * opens the web links. Sending is a two-step exchange: a press switches the send button off and
 * calls Feedback, and SetSendFeedbackBtnEnable switches it on again. Sending and closing need
 * mPuzzleWindowComp, while the link buttons work without it.
 */
#include "PuzzleFeedBackImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameBaseConfig.h"
#include "GameNetHandler.h"
#include "Player.h"
#include "PuzzleWindowComp.h"
#include "UIText.h"
#include "WebLinks.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

namespace {

// Log-in platforms of the platform bridge.
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;

std::int32_t LoginPlatform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

// The event is a local object that ends with this call, so a receiver must not keep the pointer.
void PostToEntities(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id);
    Talum::EntityManager::self->OnEvent(&event);
}

void SetLabelText(ZoGUILabel* label, const std::string& text) {
    if (label != nullptr) label->SetTextA(text);
}

}  // namespace

void PuzzleFeedBackImpl::OnEventShow(ZoGUIEventArgs& args) {
    // The base marks the window's textures in use.
    PuzzleFeedBackDesign::OnEventShow(args);
    // A show event sent by another control stops here, so it cannot wipe text the player is
    // typing.
    if (args.mSender != this) return;
    PlayShowKeys(m_pan_FeedBack);
    std::string text;
    const Player* player = GameNetHandler::GetInstance()->GetPlayer();
    if (player != nullptr && LoginPlatform() == kPlatformGuest) text = UIText(kTextGuestNote) + player->GetOpenId();
    // Whatever was typed before is dropped.
    if (m_MultiEdit_Text != nullptr) m_MultiEdit_Text->SetTextA(text);
    SetFeedBackContactPanel(true);
}

void PuzzleFeedBackImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Send) {
        if (mPuzzleWindowComp == nullptr) return;
        PostToEntities(kGameEventSend);
        // Inactive until the component is done with this text, so a second press sends nothing.
        SetControlActive(m_btn_Send, false);
        // The button goes off before this call, so a Feedback that finishes at once and calls
        // SetSendFeedbackBtnEnable leaves it on.
        mPuzzleWindowComp->Feedback(m_MultiEdit_Text != nullptr ? m_MultiEdit_Text->GetTextA() : std::string());
        return;
    }
    if (sender == m_btn_Closed) {
        if (mPuzzleWindowComp == nullptr) return;
        PostToEntities(kGameEventClose);
        mPuzzleWindowComp->RollBack();
        return;
    }
    // The order must match the text ids that start at kBaseTextFirstLink: m_btn_service at index 3
    // opens kBaseTextFirstLink + 3. The loop bound is written out separately and must follow the
    // array's length.
    const ZoGUIButton* links[] = {m_btn_web, m_btn_bbs, m_btn_gameprotocol, m_btn_service, m_btn_privacy};
    for (int i = 0; i < 5; ++i) {
        if (links[i] != nullptr && sender == links[i]) {
            OpenGameBaseAddress(kBaseTextFirstLink + i, "PuzzleFeedBack");
            return;
        }
    }
}

void PuzzleFeedBackImpl::SetSendFeedbackBtnEnable() {
    RecordCall("SetSendFeedbackBtnEnable");
    SetControlActive(m_btn_Send, true);
}

void PuzzleFeedBackImpl::SetFeedBackContactPanel(bool show) {
    RecordCall("SetFeedBackContactPanel", show);
    SetVisibleAtOnce(m_pan_Contact, show);
    if (!show) return;
    const GameBaseConfig* base = ConfigCenter::self != nullptr ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    // Without the configuration the panel stays visible and its labels keep their former text.
    if (base == nullptr) return;
    SetLabelText(m_lab_phonenum, base->GetText(kBaseTextPhone));
    // Only chat-app players can reach the chat service's account.
    const bool chat = LoginPlatform() == kPlatformChat;
    if (m_labc_velkefuname != nullptr) m_labc_velkefuname->SetIndex(chat ? 0 : 1);
    SetLabelText(m_lab_velkefunum, base->GetText(chat ? kBaseTextChatAccount : kBaseTextOtherAccount));
    ShowControlIf(m_labc_velkefuname, chat);
    ShowControlIf(m_lab_velkefunum, chat);
}

}  // namespace VeyGame
