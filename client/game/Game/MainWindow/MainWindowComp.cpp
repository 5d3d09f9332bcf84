#include "MainWindowComp.h"

#include "AboutUIImpl.h"
#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "AchievementSpecialShowImpl.h"
#include "BackFlowImpl.h"
#include "BoardCastImpl.h"
#include "BulletinImpl.h"
#include "BuyShopImpl.h"
#include "CallBackWindowImpl.h"
#include "ChallengeRankImpl.h"
#include "ControlLookup.h"
#include "CpCardGiftImpl.h"
#include "EveryDayAwardImpl.h"
#include "GameEvent.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "GetMedalImpl.h"
#include "LBSRankCallYouImp.h"
#include "MailBoxWnd.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowCompPages.h"
#include "MainWindowLBSRank.h"
#include "MarketingCenterImpl.h"
#include "MasterWindowImpl.h"
#include "MonsterMapImpl.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpNewMatchImpl.h"
#include "QAGuideImpl.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "WeekRankImpl.h"
#include "WorldData.h"
#include "WorldHooks.h"
#include "ubxDebug.h"

namespace VeyGame {

const Talum::RTTI MainWindowComp::sRTTI("MainWindowComp", &Talum::GUIComponent::sRTTI);

void MainWindowComp::Remember(PanelType type, Unlinker unlink) {
    for (const auto& linked : mLinked) {
        if (linked.first == type) return;
    }
    mLinked.emplace_back(type, unlink);
}

// ---- Life cycle ----

void MainWindowComp::OnFinalize() {
    GUIComponent::OnFinalize();
    mInviteTalkTried = false;
    mInviteWaiting = false;
    mOpenMessagesOnMail = false;
    mFirstItemInit = true;
    mLBSRankType = 0;
    GameNetHandler::GetInstance()->SetLBSRankType(0);
    mBattleRequested = false;
    mUIStatus.clear();
    mUIStatus.push_back(kUIStatusMain);

    if (PlayerData::self != nullptr) {
        UserGameVO& round = PlayerData::self->userGameVO;
        round.boughtProps.clear();
        round.randomPropIndex = -1;
        round.SetRandomPropID(-1);
    }
    Player* player = SignedInPlayer();
    if (WorldHooks::Get() != nullptr && WorldHooks::Get()->StandAlone() && player != nullptr &&
        player->GetGold() == 0) {
        player->SetGold(kStandAloneGold);
    }
    if (player == nullptr) return;

    SetUpPages(*player);
    CheckPreRank();
    PostPetGuiEvent(GameEvent_RanksMerged);
    PostPetGuiEvent(GameEvent_LobbyEntered);
    PostPetGuiEvent(GameEvent_GiftBoxesChanged);
}

void MainWindowComp::SetUpPages(Player& player) {
    if ((mMainWindowBG = Link<MainWindowBG>(PanelType_MainWindowBG)) != nullptr) {
        mMainWindowBG->BringToBack();
        mMainWindowBG->Show(true);
    }
    SetUpMainWindow(player);
    // The broadcast strip lies just in front of the lobby page: every page brought to the front
    // after it, the mailbox, the sign-in calendar and the shop among them, covers it.
    if ((mBoardCast = Link<BoardCastImpl>(PanelType_BoardCast)) != nullptr) {
        SetControlActive(mBoardCast, true);
        mBoardCast->BringToFront();
        mBoardCast->Show(true);
    }
    if ((mLBSRank = Link<MainWindowLBSRank>(PanelType_LBSRank)) != nullptr) mLBSRank->Hide(true);
    if ((mLBSCallYou = Link<LBSRankCallYouImp>(PanelType_LBSCallYou)) != nullptr) mLBSCallYou->Hide(true);
    // The settings page shows where it stands: it waits for its first use in that place.
    SetUpInPlace(mSettingUI, PanelType_Setting, [](MainWindowComp& lobby) {
        auto* page = lobby.Link<VeyGameSettingUIImpl>(PanelType_Setting);
        if (page != nullptr) {
            page->mPuzzleWindowComp = nullptr;
            SetVisibleAtOnce(page, false);
        }
        return page;
    });
    if ((mMailBox = Link<MailBoxWnd>(PanelType_MailBox)) != nullptr) {
        mMailBox->mPuzzleWindowComp = nullptr;
        SetVisibleAtOnce(mMailBox, false);
        mMailBox->BringToFront();
    }
    if (auto* profile = Link<AchievementImpl>(PanelType_Achievement)) profile->Hide(true);
    if (auto* nearby = Link<AchievementImplLBS>(PanelType_AchievementLBS)) nearby->Hide(true);
    if (auto* shop = Link<BuyShopImpl>(PanelType_BuyShop)) {
        shop->BringToFront();
        shop->mOpenPage = BuyShopImpl::kPageNone;
        shop->Hide(true);
    }
    // The sign-in calendar, the card gift and the announcement show where they stand, without
    // coming to the front; each waits for its first show in the place it would have had now.
    SetUpInPlace(mEveryDayAward, PanelType_EveryDayAward, &LinkHidden<EveryDayAwardImpl, PanelType_EveryDayAward>);
    // The pages that start hidden and cost most to build wait for their first use.
    SetUpOnFirstUse(mQAGuide, PanelType_QAGuide, [](MainWindowComp& lobby) {
        auto* page = lobby.Link<QAGuideImpl>(PanelType_QAGuide);
        if (page != nullptr) {
            page->mPuzzleWindowComp = nullptr;
            page->BringToFront();
            page->Hide(true);
        }
        return page;
    });
    // The board-style and about pages come to the front when they open, so they can wait.
    SetUpOnFirstUse(mStyleSelection, PanelType_StyleSelection, [](MainWindowComp& lobby) {
        return lobby.LinkFrontHidden<StyleSelectionUIImpl>(PanelType_StyleSelection);
    });
    // The traffic page shows itself where it stands, behind the broadcast strip and the pages
    // brought to the front after it here: it waits for its first use in that place.
    SetUpInPlace(mStatistic, PanelType_Statistic, [](MainWindowComp& lobby) {
        auto* page = lobby.Link<StatisticImpl>(PanelType_Statistic);
        if (page != nullptr) {
            page->mPuzzleWindowComp = nullptr;
            page->Hide(true);
        }
        return page;
    });
    SetUpOnFirstUse(mAboutUI, PanelType_About,
                    [](MainWindowComp& lobby) { return lobby.LinkFrontHidden<AboutUIImpl>(PanelType_About); });
    // The monster map waits for its first showing (the round result builds its own); the pet pages'
    // controller sets itself on it as its owner when it is built.
    SetUpOnFirstUse(mMonsterMap, PanelType_MonsterMap, [](MainWindowComp& lobby) {
        auto* map = lobby.Link<MonsterMapImpl>(PanelType_MonsterMap);
        if (map != nullptr) {
            map->BringToFront();
            map->ControlHide();
        }
        return map;
    });
    if (auto* head = Panel<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead)) {
        head->mPuzzleWindowComp = nullptr;
        head->mPetHomeWindowComp = nullptr;
        head->mAccountsComp = nullptr;
        lobby_links::SetLobbyLink(head, this);
        Remember(PanelType_PuzzleCommonHead, &lobby_links::Unlink<PuzzleCommonHeadImpl>);
        head->Show(true);
    }
    if ((mMasterWindow = Link<MasterWindowImpl>(PanelType_MasterWindow)) != nullptr) {
        mMasterWindow->BringToFront();
        mMasterWindow->Hide(true);
    }
    // The special-achievement show comes to the front when it opens.
    SetUpOnFirstUse(mSpecialShow, PanelType_SpecialShow,
                    &LinkHidden<AchievementSpecialShowImpl, PanelType_SpecialShow>);

    GameNetHandler* hub = GameNetHandler::GetInstance();
    const PageAsking asking(PanelType_MainWindow);
    hub->ReqNotice(0);
    hub->GetMailCount();
    hub->ReqBattleTips();
    if (mMainWindow != nullptr) mMainWindow->RefreshRankList();

    // The PvP result page shows only for a challenge or a match, which the registry's callers
    // open: it is built and linked then.
    SetUpWhenBuilt<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts,
                                         [](PVPScoreAccountsImpl& page) { page.Hide(true); });
    SetUpOnFirstUse(mChallengeRank, PanelType_ChallengeRank, &LinkHidden<ChallengeRankImpl, PanelType_ChallengeRank>);
    SetUpOnFirstUse(mPvpNewMatch, PanelType_PvpNewMatch, &LinkHidden<PvpNewMatchImpl, PanelType_PvpNewMatch>);
    SetUpInPlace(mCpCardGift, PanelType_CpCardGift, &LinkHidden<CpCardGiftImpl, PanelType_CpCardGift>);
    // The recall window, like the mailbox and the activity centre, answers replies while hidden,
    // so it is built now.
    if ((mCallBackWindow = Link<CallBackWindowImpl>(PanelType_CallBackWindow)) != nullptr) {
        mCallBackWindow->BringToFront();
        mCallBackWindow->Hide(true);
    }
    SetUpOnFirstUse(mShoppingMall, PanelType_ShoppingMall, [](MainWindowComp& lobby) {
        auto* page = lobby.Link<ShoppingMallUIImpl>(PanelType_ShoppingMall);
        if (page != nullptr) {
            page->mPuzzleWindowComp = nullptr;
            page->BringToFront();
            page->Hide(true);
        }
        return page;
    });
    if ((mMarketingCenter = Link<MarketingCenterImpl>(PanelType_MarketingCenter)) != nullptr) {
        mMarketingCenter->mPuzzleWindowComp = nullptr;
        mMarketingCenter->BringToFront();
        mMarketingCenter->Hide(true);
    }
    // The returning-player page shows where it stands; its check reads the page's table itself.
    SetUpInPlace(mBackFlow, PanelType_BackFlow, &LinkHidden<BackFlowImpl, PanelType_BackFlow>);
    SetUpInPlace(mBulletin, PanelType_Bulletin, &LinkHidden<BulletinImpl, PanelType_Bulletin>);
}

void MainWindowComp::HoldPlaceAtFront(PanelType type) {
    ZoGUIControl* place = PanelCenter::self != nullptr ? PanelCenter::self->HoldPlace(type) : nullptr;
    if (place != nullptr) place->BringToFront();
}

void MainWindowComp::SetUpMainWindow(Player& player) {
    mMainWindow = Link<MainWindow>(PanelType_MainWindow);
    if (mMainWindow == nullptr) return;
    if (WorldData::self != nullptr && WorldData::self->mMainEntered) {
        mMainWindow->mCurPanel = 1;
        WorldData::self->mMainEntered = false;
    }
    mMainWindow->InitMainWindowUI();
    mMainWindow->BringToFront();
    mMainWindow->Hide(true);
    mMainWindow->Show(true);
    mMainWindow->SetStartBtnStatus(true);
    mMainWindow->SetDropHeartPanStatus(false);
    mMainWindow->SetSwiperCanMove(true);
    mMainWindow->SetAchieveSpBtnVisible(player.mSpecialAchievement);
    mMainWindow->ShowActivityCenterTip(player.mActivityCenterRedPoint);
}

void MainWindowComp::OnDestroy() {
    GUIComponent::OnDestroy();
    if (PanelCenter::self != nullptr) {
        // The lobby page may outlive the lobby: whatever prompt it lay under, it no longer shows next.
        if (ZoGUIControl* page = PanelCenter::self->GetPanel(PanelType_MainWindow, false)) page->mShowsNext = false;
        PanelCenter::self->ForgetCreationHooks(this);
        for (const auto& linked : mLinked) linked.second(PanelCenter::self->GetPanel(linked.first, false), this);
    }
    mLinked.clear();
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- Lobby show state ----

void MainWindowComp::ControlMainWin(bool show) {
    ShowMainWinAtOnce(show);
    SetShowCommonHeart(show);
}

void MainWindowComp::ShowMainWinAtOnce(bool show) {
    mMainWinShown = show;
    SetVisibleAtOnce(mMainWindow, show);
    if (mMainWindow != nullptr) mMainWindow->mShowsNext = false;
}

void MainWindowComp::HideMainWinUnderPrompt() {
    ControlMainWin(false);
    if (mMainWindow != nullptr) mMainWindow->mShowsNext = true;
}

void MainWindowComp::SetPanelAnimPlay(bool play) {
    if (play) {
        mMainWinShown = true;
        SetVisibleAtOnce(mMainWindow, true);
        if (mMainWindow != nullptr) mMainWindow->SetSwiperChildAnimPlay(true);
        CheckCatAnim();
        return;
    }
    if (mMainWindow != nullptr) mMainWindow->SetSwiperChildAnimPlay(false);
    SetCatAnim(true);
}

void MainWindowComp::CheckCatAnim() {
    if (mMainWindow == nullptr) return;
    switch (mMainWindow->mCurPanel) {
        case 1:
            SetCatAnim(false);
            break;
        case 2:
        case 3:
            SetCatAnim(true);
            break;
        default:
            break;
    }
}

void MainWindowComp::SetCatAnim(bool on) {
    if (mMainWindowBG != nullptr) mMainWindowBG->SetCatAnim(on);
}

void MainWindowComp::SetMainWindowBGShow() {
    if (mMainWindowBG != nullptr) mMainWindowBG->Show(true);
}

void MainWindowComp::SetShowCommonHeart(bool show) {
    auto* head = Panel<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    if (head == nullptr) return;
    if (show) {
        head->Show(true);
    } else {
        head->Hide(true);
    }
}

void MainWindowComp::SetShowType(int action) {
    if (mMainWindow != nullptr) mMainWindow->mPendingAction = action;
}

void MainWindowComp::ResetMainState() {
    if (mMainWindow != nullptr) mMainWindow->mCurPanel = 1;
}

void MainWindowComp::ControlStartGameBtn(bool enable) {
    if (mMainWindow != nullptr) mMainWindow->ControlStartGameBtn(enable);
}

void MainWindowComp::PopUIStatus() {
    if (!mUIStatus.empty()) mUIStatus.pop_back();
}

}  // namespace VeyGame
