/*
 * Drives one guide at a time through start, step and finish, with mRunningAction as the only state
 * kept here. A start marks the action as running and shows it on the overlay page, or goes
 * straight to FinishAction when the action has no overlay step. FinishAction records the running
 * number, clears it, hides the page and posts the event, in that order.
 */
#include "VeyTutorial.h"

#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "TutorialUIImpl.h"

namespace VeyGame {

namespace {

void PostTutorialEvent(void* data) {
    if (Talum::EntityManager::self == nullptr) {
        return;
    }
    // The event and, for both callers here, the data are locals or borrowed, so a handler must
    // read the data during delivery and not keep the pointer.
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_TutorialActionOver, data);
    Talum::EntityManager::self->OnEvent(&event);
}

// The overlay page, built when missing and create is set; null without a registry or a page.
TutorialUIImpl* OverlayPage(bool create) {
    if (PanelCenter::self == nullptr) return nullptr;
    return ZoDynamicCast<TutorialUIImpl>(PanelCenter::self->GetPanel(TutorialUIImpl::kPanelType, create));
}

}  // namespace

bool VeyTutorial::FinishesAtOnce(TutorialAction action) {
    switch (action) {
        case 16:
        case 17:
        case 18:
        case 19:
        case 24:
            return true;
        default:
            return false;
    }
}

TutorialRecord VeyTutorial::ServerRecordOf(TutorialAction action) {
    // 33 and 37 lie outside both ranges tested below. So does 32, which therefore gets the
    // new-player flag, like any other number not named here.
    if (action == 33) return kTutorialRecordPetStage2;
    if (action == 37) return kTutorialRecordPetStage3;
    // The pet guides record their own progress.
    if ((action >= 26 && action <= 31) || (action >= 34 && action <= 36)) return kTutorialRecordNone;
    return kTutorialRecordNewPlayerFlag;
}

void VeyTutorial::RecordOnServer(TutorialAction action) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    Player* player = hub->GetPlayer();
    if (action == 0 || player == nullptr) return;
    switch (ServerRecordOf(action)) {
        case kTutorialRecordPetStage2:
            if (player->GetPetSystem() != nullptr) player->GetPetSystem()->CompletePetNewbieStage(kNewbieStage2);
            break;
        case kTutorialRecordPetStage3:
            if (player->GetPetSystem() != nullptr) player->GetPetSystem()->CompletePetNewbieStage(kNewbieStage3);
            break;
        case kTutorialRecordNewPlayerFlag:
            hub->ReqAddNewPlayerFlag(action, true);
            break;
        case kTutorialRecordNone:
            break;
    }
}

void VeyTutorial::StartAction(TutorialAction action) {
    // A start during a running action is dropped, not queued, even for the same number.
    if (mRunningAction != 0) {
        return;
    }
    // Set before the finish below, because FinishAction records mRunningAction and not the number
    // in the event.
    mRunningAction = action;
    if (FinishesAtOnce(action)) {
        ActionEvent event;
        event.mFirst = action;
        FinishAction(&event);
        return;
    }
    if (TutorialUIImpl* page = OverlayPage(true)) page->ShowAction(action);
}

void VeyTutorial::StepAction(TutorialAction action) {
    if (action == 0 || action != mRunningAction) return;
    if (TutorialUIImpl* page = OverlayPage(false)) page->StepAction();
}

void VeyTutorial::FinishAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The server keeps what the player has seen, so that a guide shows once.
    if (event->mFirst != 1) RecordOnServer(mRunningAction);
    // Cleared only after recording, which needs the number, and before the event is posted, so
    // that a handler that starts the next guide is not turned away by StartAction.
    mRunningAction = 0;
    if (TutorialUIImpl* page = OverlayPage(false)) page->Hide(false);
    if (event->mSecond == 0) {
        PostTutorialEvent(event);
    }
}

// Shares its event id with a finished action, but the data is a plain int here and an ActionEvent
// there, so a receiver has to know which one it is reading.
void VeyTutorial::SendSkipEvent() {
    int skipped = 1;
    PostTutorialEvent(&skipped);
}

}  // namespace VeyGame
