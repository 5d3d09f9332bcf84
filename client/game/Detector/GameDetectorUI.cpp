/*
 * Decides whether a wake-up by another app concerns a different account, and if so asks the player
 * whether to switch. The event's record is compared with the bridge's current platform and the
 * SDK's stored record; the popup's answer comes back through CbChangeAccount, which either drops
 * the noted wake-up or logs out. The noted wake-up lives in the bridge's mWokenPlatform.
 */
#include "GameDetectorUI.h"

#include "CvPlatformUtil.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "PopupGUI.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoCSSocketService.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {
// The chat service's platform kind.
constexpr std::int32_t kChirpyPlatform = 1;
}  // namespace

const Talum::RTTI GameDetectorUI::sRTTI("GameDetectorUI", &Talum::GUIComponent::sRTTI);

void GameDetectorUI::OnEvent(Talum::Event* event) {
    Talum::GUIComponent::OnEvent(event);
    if (event != nullptr && event->mType == Talum::kEventTypeEntity && event->mID == GameEvent_AppWokenUp) {
        OnAppWakeUp(event->mData);
    }
}

void GameDetectorUI::OnAppWakeUp(void* wakeup) {
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    const std::int32_t current = platform->GetLoginPlatform();
    if (current == 0) {
        return;
    }
    if (wakeup == nullptr) {
        ubxLog("GameDetectorUI: a wake-up without its record is ignored\n");
        return;
    }
    const WakeupRet& waking = *static_cast<const WakeupRet*>(wakeup);
    const std::int32_t pending = platform->mWokenPlatform;
    // Cleared up front so that the returns below, which ask nothing, leave no wake-up noted; it is
    // put back only when there is a question.
    platform->mWokenPlatform = 0;
    LoginRet stored;
    platform->GetPlatformRecord(stored);
    // Without both open ids, accounts on the same platform cannot be compared, so nothing is
    // asked.
    if (stored.platform == waking.platform && (stored.open_id.empty() || waking.open_id.empty())) {
        return;
    }
    // The question of the other service follows each: another platform (+1 when the chat service
    // woke the game), another account on the same platform (+1 when logged in through the chat service).
    std::int32_t question = 0;
    // Logged in through the IM service (2) and woken by the chat service (1), this gives
    // kTextOtherPlatform + 1.
    if (current != waking.platform) {
        question = kTextOtherPlatform + (waking.platform == kChirpyPlatform ? 1 : 0);
    } else if (waking.open_id == stored.open_id) {
        return;
    } else {
        question = kTextOtherAccount + (current == kChirpyPlatform ? 1 : 0);
    }
    platform->mWokenPlatform = pending;
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->ShowMessage(
            kMessageTypePopUpQu, {UIText(question)}, kMessageButtonYes, kMessageButtonLater,
            new ZoMemberSlot2<GameDetectorUI, int, void*>(this, &GameDetectorUI::CbChangeAccount));
    }
}

void GameDetectorUI::CbChangeAccount(int result, void* data) {
    (void)data;
    if (result != 0) {
        CvPlatformUtil::GetIns()->mWokenPlatform = 0;
        return;
    }
    // Unlike a refusal, this path does not clear mWokenPlatform itself before logging out.
    CvPlatformUtil::GetIns()->LogoutPlatform();
    ZoCSSocketService::GetInstance()->Close(1);
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->ResetNetworkLoad();
    }
    GameNetHandler::GetInstance()->Logout();
}

}  // namespace VeyGame
