/*
 * Connects the round's events to its two panels, the head-up display and the effect page.
 * OnFinalize hands both panels a pointer to this component and OnDestroy takes it back. In
 * between, OnEvent splits incoming events by type: entity events go to OnGameEvent and HUD events
 * to OnHudEvent, while OnUpdate refreshes the clock every frame. Some events start a flight across
 * the display, and OnFlyItemAnimOver finishes the matching change when that flight ends. Pause
 * gathers the conditions under which the round may be halted.
 */
#include "VeyGameUI.h"

#include <string>

#include "Board.h"
#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameCenter.h"
#include "InGameEffectImp.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimerManager.h"
#include "TranslationConfig.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyRound.h"
#include "VeyTutorial.h"
#include "VeyViewEvents.h"
#include "WorldHooks.h"
#include "ZoGUIControl.h"

namespace VeyGame {

const Talum::RTTI VeyGameUI::sRTTI("VeyGameUI", &Talum::GUIComponent::sRTTI);

namespace {

// Looked up anew on every call instead of being kept, and null when the panel centre or the panel
// is missing or has another type. Callers therefore test the result each time.
VeyGameUIImp* HeadUpDisplay() {
    PanelCenter* panels = PanelCenter::self;
    return panels != nullptr ? ZoDynamicCast<VeyGameUIImp>(panels->GetPanel(PanelType_VeyGameUI, false)) : nullptr;
}

InGameEffectImp* EffectPage() {
    PanelCenter* panels = PanelCenter::self;
    return panels != nullptr ? ZoDynamicCast<InGameEffectImp>(panels->GetPanel(PanelType_InGameEffect, false))
                             : nullptr;
}

// Reads one 32-bit word of the payload, or 0 when there is none. The event must not be null, and
// the caller must know that the payload is an array of such words reaching at least to index,
// since no length is carried.
std::int32_t Word(const Talum::Event* event, int index = 0) {
    return event->mData != nullptr ? static_cast<const std::int32_t*>(event->mData)[index] : 0;
}

}  // namespace

void VeyGameUI::OnFinalize() {
    Talum::GUIComponent::OnFinalize();
    PanelCenter* panels = PanelCenter::self;
    if (panels == nullptr) {
        return;
    }
    if (auto* effects = ZoDynamicCast<InGameEffectImp>(panels->GetPanel(PanelType_InGameEffect, true))) {
        // The panels belong to the panel centre and not to this component, so these back pointers
        // have to be cleared again in OnDestroy.
        effects->mRoundComponent = this;
    }
    if (VeyGameUIImp* page = ZoDynamicCast<VeyGameUIImp>(panels->GetPanel(PanelType_VeyGameUI, true))) {
        page->mGameUI = this;
        page->Show(false);
        page->BringToFront();
    }
}

// Clears the back pointers before the base class tears down, so that neither panel keeps a pointer
// to a component that is going away.
void VeyGameUI::OnDestroy() {
    if (VeyGameUIImp* page = HeadUpDisplay()) {
        page->mGameUI = nullptr;
        page->Hide(false);
    }
    if (InGameEffectImp* effects = EffectPage()) {
        effects->mRoundComponent = nullptr;
        effects->Hide(false);
    }
    Talum::GUIComponent::OnDestroy();
}

void VeyGameUI::OnUpdate(float seconds) {
    (void)seconds;
    VeyGameUIImp* page = HeadUpDisplay();
    if (page == nullptr || PlayerData::self == nullptr) {
        return;
    }
    const UserGameVO& values = PlayerData::self->userGameVO;
    const float full = values.maxRemainTime;
    // The second argument is the filled share of the time bar: 45 seconds left of 60 gives 0.75. A
    // maximum of zero, as before the round's values are set, gives an empty bar instead of a
    // division by zero.
    page->RefreshTime(values.remainTime, full > 0.0f ? values.remainTime / full : 0.0f);
}

// Shows the score with the pet bonus, which is counted in thousandths: a score of 1001 with an
// addition of 250 gives 1251.25, shown as 1251. The bonus stage is skipped here; its gold total is
// written by OnFlyItemAnimOver.
void VeyGameUI::OnGameDataChanged(Talum::Event* event) {
    (void)event;
    VeyGameUIImp* page = HeadUpDisplay();
    const Player* player = SignedInPlayer();
    if (page == nullptr || player == nullptr || VeyRound::IsBonusStage()) {
        return;
    }
    const UserGameVO& values = VeyRound::Values();
    int shown = static_cast<int>(static_cast<double>(values.score) *
                                 (1.0 + static_cast<double>(values.myPets.scoreAddition) / 1000.0));
    if (player->IsPVP()) {
        // Added after the multiplication, so the pet bonus does not raise the attack part.
        shown += values.GetPvpAttackToScore();
    }
    page->SetScore(shown);
}

void VeyGameUI::OnEvent(Talum::Event* event) {
    Talum::GUIComponent::OnEvent(event);
    if (event == nullptr) {
        return;
    }
    if (event->mType == Talum::kEventTypeEntity) {
        OnGameEvent(event);
    } else if (event->mType == kEventTypeHud) {
        OnHudEvent(event);
    }
}

// The cell is read as (row, column) from the start of the payload, so longer payloads that begin
// with these two words can be passed unchanged. A null cell starts the flight at 0, 0.
void VeyGameUI::Fly(FlyItemType kind, const std::int32_t* cell) {
    if (VeyGameUIImp* page = HeadUpDisplay()) {
        page->AddFlyActorRef(kind, cell != nullptr ? cell[0] : 0, cell != nullptr ? cell[1] : 0);
    }
}

// The type of the payload depends on the event id, so every case must cast to what its sender
// posts. Cases test the page separately because several of them also have work that must happen
// without a display.
void VeyGameUI::OnGameEvent(Talum::Event* event) {
    VeyGameUIImp* page = HeadUpDisplay();
    const auto* words = static_cast<const std::int32_t*>(event->mData);
    switch (event->mID) {
        case kEvtStageStarted:
            if (page != nullptr) {
                // Super mode may still be on display from the stage before, so it is removed
                // before the new stage number is set.
                page->HideSuperModel();
                page->SetGameNO(Word(event, 0));
                // The second word is a flag: non-zero means the stage starts with the cross bomb
                // shown.
                if (words != nullptr && words[1] != 0) {
                    page->ShowCrossBomb();
                }
            }
            break;
        case kEvtTimedRoundReadyGo:
            // OnHudEvent answers this one by hiding the pause control, which stays away until
            // kHudRoundGo shows it again.
            VeyRound::PostToGUI(kHudPreTimeOver);
            if (page != nullptr) {
                page->PlayReadyGo();
            }
            break;
        case kEvtTimedRoundTimeOver:
            if (TimerManager::self != nullptr) {
                TimerManager::self->PauseAllTimer();
            }
            if (page != nullptr) {
                page->PlayTimeOver();
            }
            break;
        case kEvtTimedRoundLastBlik:
            if (page != nullptr) {
                page->PlayLastBlik();
            }
            break;
        case kEvtTimedRoundOut:
            if (page != nullptr) {
                page->GameOut();
            }
            if (GameCenter::self != nullptr) {
                // The round may have changed the game speed, so it is set back to normal on
                // leaving, with or without a page.
                GameCenter::self->mSpeedFactor = 1.0f;
            }
            break;
        case kEvtFlyAttachItem:
            if (words != nullptr) {
                // The payload is (row, column, attachment kind).
                if (words[2] == 2) {
                    Fly(FlyCoin, words);
                } else if (words[2] == 1) {
                    Fly(FlyTimeIcon, words);
                } else if (words[2] == 4) {
                    Fly(FlySlippers, words);
                }
            }
            break;
        case kEvtGoldItemCrashed:
            Fly(FlyBonusGold, words);
            break;
        case kEvtSpecialItemPlaced:
            if (words != nullptr) {
                // (row, column, entity id).
                mSpecialItemEntity = words[2];
            }
            if (VeyRound::Values().dropSpecialType == 2) {
                Fly(FlySpecialItem, words);
            }
            break;
        case kEvtMissileLaunch:
            Fly(FlyMissileTool, words);
            break;
        case kEvtHintShow:
            if (page != nullptr && event->mData != nullptr) {
                const auto* hint = static_cast<const Board::AliveCell*>(event->mData);
                page->ShowHandTips(hint->cell.row, hint->cell.col, static_cast<int>(hint->direction));
            }
            break;
        case kEvtHintHide:
            if (page != nullptr) {
                page->HideHandTips();
            }
            break;
        case kEvtSuperModeStart:
            if (page != nullptr) {
                page->ShowSuperModel(event->mData != nullptr ? *static_cast<const float*>(event->mData) : 0.0f);
            }
            break;
        case kEvtSuperModeEnd:
            if (page != nullptr) {
                page->HideSuperModel();
            }
            break;
        case kEvtRoundFreeze:
            if (page != nullptr) {
                page->EnableCrossBomb(false);
            }
            break;
        case kEvtRoundUnfreeze:
            if (page != nullptr) {
                page->EnableCrossBomb(true);
            }
            break;
        case kEvtChessSkillShow:
            if (page != nullptr) {
                page->PlayChessUIAnim(Word(event));
            }
            break;
        case kEvtChessUIAnimOver:
            if (page != nullptr) {
                page->HideChessUIAnim();
            }
            // Posted even without a page: the board's part of the skill waits for this event and
            // not for the display.
            VeyRound::PostToEntityManager(kEvtChessBoardTrigger);
            break;
        case kEvtHackSkillShow:
            if (page != nullptr) {
                page->PlaySlowTime(Word(event));
            }
            break;
        case kEvtHideSlowTime:
            if (page != nullptr) {
                page->HideSlowTime();
            }
            break;
        case kEvtPauseRequest:
            // The payload says whether to show the pause panel. Without one the round still
            // pauses, but no panel appears.
            Pause(event->mData != nullptr && *static_cast<const bool*>(event->mData));
            break;
        case kEvtResumeRequest:
            if (page != nullptr) {
                page->HidePause();
            }
            if (WorldHooks* worlds = WorldHooks::Get()) worlds->ResumeRound();
            break;
        case kEvtAppBecameActive: {
            const Player* player = SignedInPlayer();
            if (player == nullptr) {
                break;
            }
            // A match is not paused when the app comes back: the player is taken out of the game
            // and told so in a popup. Other rounds are paused through the same checks as a pause
            // request.
            if (player->IsMatch()) {
                if (page != nullptr) {
                    page->InGameOut();
                }
                if (PopupGUI::self != nullptr) {
                    const TranslationConfig* texts =
                        ConfigCenter::self != nullptr ? ConfigCenter::self->GetTranslationConfig() : nullptr;
                    // A missing text table gives an empty message, but the popup with its OK
                    // button still appears.
                    const std::string text =
                        texts != nullptr ? texts->GetTranslation(kTextMatchLeftAway) : std::string();
                    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk);
                }
            } else {
                Pause(event->mData != nullptr && *static_cast<const bool*>(event->mData));
            }
            break;
        }
        // A question answered in place: the position is written into the sender's own payload. If
        // the query is for another page or the name is not found, x and y keep what the sender put
        // there, so it should fill in a default first.
        case kEvtControlPositionQuery: {
            auto* query = static_cast<Control_Data*>(event->mData);
            if (query == nullptr || query->pageType != PanelType_VeyGameUI || page == nullptr) {
                break;
            }
            if (ZoGUIControl* control = page->RecChildByName(query->name)) {
                const ZoVector2& at = control->GetRenderRealPTAbs();
                query->x = at.x;
                query->y = at.y;
            }
            break;
        }
        default:
            break;
    }
}

void VeyGameUI::OnHudEvent(Talum::Event* event) {
    VeyGameUIImp* page = HeadUpDisplay();
    switch (event->mID) {
        case kHudReset:
            OnGameDataChanged(event);
            break;
        case kHudComboGrade:
            if (InGameEffectImp* effects = EffectPage()) {
                // The number shown comes from the round's values, while the payload only gives the
                // grade.
                effects->PlayComboAnim(std::to_string(VeyRound::Values().currNormalCombo), Word(event));
            }
            break;
        case kHudPowerReset:
            if (page != nullptr) {
                page->SetPower(Word(event));
            }
            break;
        case kHudNoAliveCell:
            if (page != nullptr) {
                page->HideCrossBomb();
            }
            break;
        case kHudRoundGo:
            if (page != nullptr) {
                page->SetPauseVisible(true);
            }
            break;
        case kHudPreTimeOver:
            if (page != nullptr) {
                page->SetPauseVisible(false);
            }
            break;
        case kHudSuperCombo:
            if (page != nullptr) {
                // The payload counts from 1 and the lights from 0, so a payload of 3 turns on
                // light 2.
                page->TurnOnSMLight(Word(event) - 1);
            }
            break;
        case kHudTimeAdded:
            if (page != nullptr) {
                page->ShowAddTime();
            }
            break;
        default:
            break;
    }
}

// Checks every reason not to pause before touching anything, so a refused pause leaves neither a
// panel nor a halted world. A missing AI component or tutorial does not block the pause; missing
// world hooks do.
void VeyGameUI::Pause(bool showPanel) {
    const auto* ai =
        GetEntity() != nullptr ? dynamic_cast<const VeyGameAI*>(GetEntity()->GetComponent(Talum::kFamilyAI)) : nullptr;
    // While the AI waits in this state the round must not be paused on top of it.
    if (ai != nullptr && ai->status == VeyGameAI::GameStatus::WaitKeepLife) {
        return;
    }
    if (VeyTutorial::self != nullptr && VeyTutorial::self->GetRunningAction() != 0) {
        return;
    }
    // A second request during a pause ends here, so the panel is not opened twice and PauseRound
    // is not repeated.
    if (WorldHooks::Get() == nullptr || WorldHooks::Get()->IsPaused()) {
        return;
    }
    if (showPanel) {
        if (VeyGameUIImp* page = HeadUpDisplay()) {
            page->ShowPause();
        }
    }
    WorldHooks::Get()->PauseRound();
}

// Applies what had to wait for the flying item to land. Kinds without a case, such as the time
// icon and the slippers, need nothing more.
void VeyGameUI::OnFlyItemAnimOver(FlyItemType kind) {
    VeyGameUIImp* page = HeadUpDisplay();
    const UserGameVO& values = VeyRound::Values();
    switch (kind) {
        case FlyCoin:
            if (page != nullptr) {
                // Writes the whole total instead of adding one coin, so flights may land in any
                // order: 7 erased coins show 70.
                page->SetCoin(values.currErasedCoinCount * 10);
            }
            break;
        case FlyMissileTool:
            VeyRound::PostToAIManager(kEvtToolItemLanded);
            break;
        case FlySpecialItem:
            // The item can die while its special is still in flight, so the entity is looked up
            // again by id before the event is posted. An id of 0 means no item was placed.
            if (mSpecialItemEntity != 0 && Talum::EntityManager::self != nullptr &&
                Talum::EntityManager::self->GetEntity(static_cast<std::uint32_t>(mSpecialItemEntity)) != nullptr) {
                VeyRound::PostToEntity(static_cast<unsigned>(mSpecialItemEntity), kEvtItemSpecialChanged);
            }
            break;
        case FlyBonusGold:
            if (page != nullptr) {
                // Also a full total: 6 bonus coins worth 50 each show 300.
                page->SetGoldCoinInBonusStage(values.bonusCoinCount * values.bonusCoinValue);
            }
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
