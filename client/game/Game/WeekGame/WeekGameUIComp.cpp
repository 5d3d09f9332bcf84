/*
 * Connects the contest's world to its pages and to the contest system. Finalising fetches the
 * pages from the panel registry and points them back at this component, and destruction undoes
 * that. In between, entity events drive everything: a start that succeeded loads the level scene,
 * a refused one shows a message, and ranking, box, tips and invite events refresh the page they
 * concern. The signed-in player holds the contest and stage state, so it is looked up afresh on
 * each use and may be missing.
 */
#include "WeekGameUIComp.h"

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerUtil.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRankTipsWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekGameSystem.h"
#include "WeekGameWeeklyRewardUIController.h"
#include "WorldHooks.h"

namespace VeyGame {

namespace {

// Null when there is no registry or the page is not of the wanted class, so callers must test the
// result. Setting up passes create as true, tearing down passes false.
template <class Page>
Page* PageOf(PanelType type, bool create) {
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, create)) : nullptr;
}

}  // namespace

const Talum::RTTI WeekGameUIComp::sRTTI("WeekGameUIComp", &Talum::GUIComponent::sRTTI);

// The order of the BringToFront calls stacks the pages: the reward window is raised after the main
// window and so lies over it, and the shop is raised last, ready for when it is shown.
void WeekGameUIComp::OnFinalize() {
    GUIComponent::OnFinalize();
    mMainWindow = PageOf<WeekGameMainWindowImpl>(PanelType_WeekGameMainWindow, true);
    if (mMainWindow != nullptr) {
        mMainWindow->mWeekGameUIComp = this;
        mMainWindow->Show();
        mMainWindow->SetShowAnimPlay();
        mMainWindow->BringToFront();
    }
    Player* player = SignedInPlayer();
    // Without a player only the main window is bound; the other two pointers stay null, which
    // OnEvent allows for.
    if (player == nullptr) return;
    // Last week's reward waits while the record's first word is set.
    if (player->GetWeekGameSystem().GetWeeklyRankRewardInfo()->value1 != 0) {
        mRewardWindow = PageOf<WeekGameRewardWindowImpl>(PanelType_WeekGameReward, true);
        if (mRewardWindow != nullptr) {
            mRewardWindow->mWeekGameUIComp = this;
            mRewardWindow->Show();
            mRewardWindow->BringToFront();
        }
    }
    // Bound here but kept hidden until GameEvent_WeekRankTips shows it.
    mRankTipsWindow = PageOf<WeekGameRankTipsWindowImpl>(PanelType_WeekGameRankTips, true);
    if (mRankTipsWindow != nullptr) {
        mRankTipsWindow->mWeekGameUIComp = this;
        SetVisibleAtOnce(mRankTipsWindow, false);
    }
    if (auto* shop = PageOf<BuyShopImpl>(PanelType_BuyShop, true)) {
        shop->BringToFront();
        // The contest has nothing for the shop to go back to: with no owner the closing shop hides.
        shop->ForgetOwners();
        SetVisibleAtOnce(shop, false);
    }
}

void WeekGameUIComp::OnDestroy() {
    // The pages outlive the contest's world: none may keep calling into it.
    if (auto* page = PageOf<WeekGameMainWindowImpl>(PanelType_WeekGameMainWindow, false);
        page != nullptr && page->mWeekGameUIComp == this) {
        // Cleared only while it still points here, so a page that another component has bound
        // since keeps its new owner.
        page->mWeekGameUIComp = nullptr;
    }
    if (auto* reward = PageOf<WeekGameRewardWindowImpl>(PanelType_WeekGameReward, false);
        reward != nullptr && reward->mWeekGameUIComp == this) {
        reward->mWeekGameUIComp = nullptr;
    }
    if (auto* tips = PageOf<WeekGameRankTipsWindowImpl>(PanelType_WeekGameRankTips, false);
        tips != nullptr && tips->mWeekGameUIComp == this) {
        tips->mWeekGameUIComp = nullptr;
    }
    mMainWindow = nullptr;
    mRewardWindow = nullptr;
    mRankTipsWindow = nullptr;
    GUIComponent::OnDestroy();
}

// True only says that the contest system took the start. The level scene is entered later, when
// GameEvent_WeekGameStartSuccess reaches OnEvent and calls LoadWeekGame.
bool WeekGameUIComp::StartWeekGame() {
    Player* player = SignedInPlayer();
    return player != nullptr && player->GetWeekGameSystem().StartOneGame();
}

void WeekGameUIComp::LoadWeekGame() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (Talum::EntityManager::self != nullptr && GetEntity() != nullptr) {
        // This is the entity that carries this component. The lines below use only the player and
        // global objects, not the component's own members; keep it that way, as the component may
        // not outlast the removal.
        Talum::EntityManager::self->RemoveEntity(GetEntity(), true);
    }
    PuzzleSystem& puzzle = player->GetPuzzleSystem();
    puzzle.mBuyTimes = 0;
    puzzle.mCurStageID.activityId = WeekGameSystem::kActivityId;
    // The stage after the last finished one: 0 finished gives stage 1, 2 finished give stage 3. It
    // must be set before EnterPuzzleGame.
    puzzle.mCurStageID.stageId = static_cast<std::int32_t>(player->GetWeekGameSystem().mFinishedStageId) + 1;
    if (RecordOperate* recorder = RecordOperate::GetInstance(); recorder != nullptr && recorder->IsFastReplay()) {
        recorder->SetFastReplay(false);
    }
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterPuzzleGame();
}

// The player's flag is set and the main window hidden even when there are no world hooks to do the
// leaving.
void WeekGameUIComp::EnterPuzzle(int window) {
    if (Player* player = SignedInPlayer()) player->GetPuzzleSystem().mEnterPuzzle = true;
    HideControl(mMainWindow);
    if (WorldHooks::Get() == nullptr) return;
    // Stored before EnterPuzzle, so that the wanted window is already known when the change of
    // world begins.
    WorldHooks::Get()->SetEntryReason(window);
    WorldHooks::Get()->EnterPuzzle();
}

void WeekGameUIComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    // May be null; the cases that need a player test it themselves.
    Player* player = SignedInPlayer();
    switch (event->mID) {
        case GameEvent_RankPage:
            if (mMainWindow != nullptr) mMainWindow->InitRankList();
            break;
        case GameEvent_WeekGameStartSuccess:
            LoadWeekGame();
            break;
        case GameEvent_WeekStartRefused:
            if (PopupGUI::self != nullptr)
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(kTextContestStartRefused)});
            // The player stays on this screen after the refusal, so the start button has to work
            // again for another try.
            if (mMainWindow != nullptr) mMainWindow->SetStartGameBtnEnable(true);
            break;
        case GameEvent_WeekStartRefusedFull:
            if (PopupGUI::self != nullptr)
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(kTextStartFull)});
            break;
        case GameEvent_StageSummaryArrived:
            // Leaves with the entry reason already stored in the hooks, so whoever wants a certain
            // window must have set it before the summary arrives.
            if (WorldHooks::Get() != nullptr) EnterPuzzle(WorldHooks::Get()->EntryReason());
            break;
        case GameEvent_StageListArrived: {
            int stage = 0;
            if (player != nullptr && player->GetPuzzleSystem().GetMaxStageId(stage)) {
                // Lives to the end of this block, so the request below is made while the contest's
                // main window is marked as the asking page.
                const PageAsking asking(PanelType_WeekGameMainWindow);
                GameNetHandler::GetInstance()->ReqStageSimpleInfo(1, stage);
            }
            break;
        }
        case GameEvent_WeekBoxOpened:
            if (mMainWindow != nullptr && mMainWindow->GetRewardController() != nullptr) {
                WeekGameWeeklyRewardUIController* boxes = mMainWindow->GetRewardController();
                // The opening starts first, then the tips and the box animation are set up again
                // for the state after the box was opened.
                boxes->OpenBoxAndGetGift();
                boxes->InitBoxTips();
                boxes->InitBoxAnimation();
            }
            break;
        case GameEvent_WeekRankTips:
            if (mRankTipsWindow != nullptr) {
                mRankTipsWindow->Show(true);
                mRankTipsWindow->SetShowAnimPlay();
                mRankTipsWindow->BringToFront();
            }
            break;
        case GameEvent_WeekCloseTips:
            if (mRankTipsWindow != nullptr) PlayHideKeys(mRankTipsWindow);
            break;
        case GameEvent_WeeklyInviteShared:
            if (mMainWindow != nullptr) {
                mMainWindow->HideTicketPanel();
                mMainWindow->InitTicketTips();
            }
            if (player != nullptr) {
                if (mMainWindow != nullptr) mMainWindow->InitTicketTips();
                // A shared invite leads straight into a start, with no second press of the button;
                // the outcome arrives as one of the start events above.
                player->GetWeekGameSystem().StartOneGame();
            }
            break;
        case GameEvent_WeeklyInviteSent:
            if (mMainWindow != nullptr) mMainWindow->InitTicketTips();
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
