// The lobby page's input: button clicks, released touches on item slots, taps on panels and the
// ends of animations.

#include <string>

#include "CallBackSystem.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "FreeSkillController.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GiftController.h"
#include "LabelText.h"
#include "LobbyAction.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "ServiceContacts.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "WorldHooks.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace VeyGame {

namespace {

// Log-in platforms: the chat service, a guest.
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;
// The membership page and the new-player reward window.
constexpr PanelType kPageKoVip = PanelType_KoVip;
constexpr PanelType kPageNewPlayerReward = PanelType_NewPlayerReward;
// The rank kind of the friends' rank list.
constexpr std::uint32_t kRankFriends = 7;
// The level world's map kinds: the normal world and the daily activity.
constexpr std::int32_t kMapNormal = 0;
constexpr std::int32_t kMapDaily = 6;

// Without installed world hooks the answer is false, so the code takes the ordinary connected
// path.
bool StandAlone() { return WorldHooks::Get() != nullptr && WorldHooks::Get()->StandAlone(); }
bool IsGuest() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == kPlatformGuest; }

// A missing control, or one without a key-frame controller, counts as not playing, so the input
// guards can pass members that may be null.
bool KeyFramesPlaying(const ZoGUIControl* control) {
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

// A sprite animation without an actor counts as not playing.
bool ActorPlaying(const ZoGUIControl* control) {
    const ZoGUIActorRef* actor = FireAnim(control, 0);
    return actor != nullptr && actor->WasPlay();
}

// Without a popup the refusal is silent. Both callers return after it either way, so a guest goes
// no further.
void ShowGuestRefusal() {
    if (PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextGuestRefused)}, kMessageButtonOk);
}

// Asks the level world for its stage list; the map of that kind opens when it arrives.
void RequestStageList(Player* player, std::int32_t kind) {
    // The requested kind is written before the request goes out, so it is already in place when
    // the reply comes. With no player only this bookkeeping is skipped; the request is still made.
    if (player != nullptr) {
        player->GetPuzzleSystem().mRequestMap[0] = kind;
        player->GetPuzzleSystem().mRequestMap[1] = 0;
    }
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->SetEntryReason(kind);
    // This has to be a named local: it then lives to the end of the function and so spans the
    // request below. An unnamed temporary would be destroyed before the request is made.
    const PageAsking asking(PanelType_MainWindow);
    GameNetHandler::GetInstance()->ReqStageGetStageList(0);
}

}  // namespace

// The namespace qualifier is needed. A plain IsWebAddress here would find this member first and
// call itself without end.
bool MainWindow::IsWebAddress(const std::string& address) { return VeyGame::IsWebAddress(address); }

// Leaving happens in two steps: the action is noted in mPendingAction, then the panel starts to
// hide. The action is stored first so that it is already set when the end of the hiding looks for
// it. This function itself opens nothing.
void MainWindow::LeaveAfterPanel(std::int32_t action) {
    PlaySound(kSoundButton);
    mPendingAction = action;
    HideCurrentPanel();
}

// The null test matters because a start button of a page may itself be null; without it a null
// control would compare equal to that member and pass as a start button.
bool MainWindow::IsStartButton(const ZoGUIControl* control) const {
    return control != nullptr &&
           (control == mPages[0].start || control == mPages[1].start || control == mUi.btn_startPVP);
}

// ---- Button clicks ----

void MainWindow::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The click runs down one ordered chain of tests, and a branch that claims it returns. Order
    // is therefore part of the behaviour: a new branch sees only what the earlier ones let
    // through. The give-heart test is the exception, as it can play a sound and let the click go
    // on.
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    Player* player = SignedInPlayer();
    // Clicks wait while the swiper slides, the random item unlocks or its tutorial plays.
    if (sender == nullptr || KeyFramesPlaying(mUi.ZoGUIPage1) || ActorPlaying(m_pic_Anilock) ||
        KeyFramesPlaying(mUi.ItemSP_Tutorial_Anim) || mComponent == nullptr || player == nullptr)
        return;
    // From here on sender, player and mComponent are not null. Comparing sender with a button
    // member that is null simply fails, so the tests below need no null checks of their own.
    GameNetHandler* hub = GameNetHandler::GetInstance();

    // 1 to 3: the sub-menu and the rank pages.
    if (sender == mUi.btn_more) {
        OpenSubMenuButtons();
        return;
    }
    if (sender == m_btn_Up || sender == m_btn_Down) {
        const bool up = sender == m_btn_Up;
        // Clearing this makes the give-heart branch ignore clicks on the rows of the page being
        // replaced, until the flag is set again.
        mRankListReady = false;
        if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
        const PageAsking asking(PanelType_MainWindow);
        // The request is relative to the first loaded page: if that is 3, the up button asks for
        // page 2 and the down button for page 4.
        hub->ReqRank(kRankFriends, player->GetFirstRankPage() + (up ? -1 : 1));
        // The loading mark has two places: index 0 belongs to the up button and index 1 to the
        // down button.
        SetRankLoad(up ? 0 : 1, true);
        return;
    }
    // The sub-menu and rank-page buttons above come before this test, so they still answer while
    // the page's input is off. Everything below needs input to be on.
    if (!mComponent->GetMainWin() || !mInputEnabled) return;

    // 4. A rank row's give-heart button: its sound, then the row's own handling below.
    if (sender->mName == "btn_giveheart") {
        // Returning here also keeps the click from the row handling further down, so no heart is
        // given from a list that is still loading.
        if (!mRankListReady) return;
        // The row is looked up from the clicked button. If none is found only the sound is left
        // out; the click still travels on to the row handling.
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(sender);
        if (row != nullptr) {
            const std::string& openId = row->mUserText;
            if (openId == player->GetOpenId()) {
                PlaySound(kSoundGiveOwnHeart);
            } else if (player->GetHeartControl(openId)) {
                // A friend without a stored record counts as having no waiting time. Otherwise the
                // sound needs the time to be over: with sendticketcd at 1000, server time 999
                // stays silent and 1000 plays it.
                const LocalPlayerInfo* friendInfo = player->GetPlayerBaseInfoByUin(openId);
                if (friendInfo == nullptr || friendInfo->sendticketcd <= player->GetServerMoniTime())
                    PlaySound(kSoundGiveHeart);
            }
        }
    }
    // 5. The start buttons.
    if (IsStartButton(sender)) {
        PlaySound(kSoundStart);
        // TryBattleTips runs only when panel 2 is current, because the left test fails first
        // otherwise. A false result means nothing holds the battle back, and it starts at once.
        if (mCurPanel == 2 && !TryBattleTips()) {
            StartBattle();
            return;
        }
        // Outside stand-alone mode the base information must have arrived before the item panel
        // opens. If its flag is missing, this click only asks for it again and the page stays
        // where it is.
        if (!StandAlone() && !hub->GetBaseInfoFlag(1)) {
            hub->ReGetBaseInfofacade();
            return;
        }
        // Set before the panel and the page change, so that anything they trigger already sees
        // that the start button led here.
        mEnteredByStart = true;
        ShowPropPanel();
        SetCurrPage(1, true);
        return;
    }
    // 6. The pet buttons.
    if (sender == m_btn_Mypet[0] || sender == m_btn_Mypet[1]) {
        PlaySound(kSoundButton);
        mComponent->EnterPetHome();
        return;
    }
    // 7. The settings buttons.
    if (sender == m_btn_setting[0] || sender == m_btn_setting[1]) {
        PlaySound(kSoundButton);
        // The same two steps as LeaveAfterPanel, with the common head hidden as well. The special
        // achievements below do likewise.
        ShowCommonHead(false);
        mPendingAction = kLobbyActionSettings;
        HideCurrentPanel();
        return;
    }
    // 8. The recall buttons.
    if (sender == mMenus[0].recall || sender == mMenus[1].recall || sender == mMenus[2].recall) {
        PlaySound(kSoundButton);
        // The sub-menu is closed first, so it is not left open behind the window or the guest
        // refusal that follows.
        CloseSubMenuButtons();
        OnRecallClicked();
        return;
    }
    // 9. The nearby buttons.
    if (sender == mMenus[0].lbs || sender == mMenus[1].lbs || sender == mMenus[2].lbs) {
        PlaySound(kSoundButton);
        CloseSubMenuButtons();
        mComponent->EnterLBS();
        return;
    }
    // 10 and 11. The shop and the mail buttons leave after the panel's hide animation.
    if (sender == mUi.btn_Shop || sender == mPages[0].mailbox || sender == mPages[1].mailbox) {
        LeaveAfterPanel(sender == mUi.btn_Shop ? kLobbyActionScoreShop : kLobbyActionMailBox);
        return;
    }
    // 12. The item panels' close buttons.
    if (sender == m_itemClose[0] || sender == m_itemClose[1]) {
        PlaySound(kSoundClose);
        OnItemPanelClose();
        return;
    }
    // 13. The item help.
    if (sender == mUi.pan_itemhelp_btn_close) {
        PlaySound(kSoundClose);
        ShowPropPanel();
        return;
    }
    if (sender == m_btn_itemhelp) {
        PlaySound(kSoundButton);
        ShowPropHelp();
        mUi.pan_itemhelp->SetShowAnimPlay();
        return;
    }
    // 14. The rank rows' buttons.
    if (RankAchievementButton(mUi.ChallengeList, args) == 1) {
        PlaySound(kSoundButton);
        return;
    }
    // A result other than zero means the row handling took the click. Zero lets it go on to the
    // tests below.
    if (RankListButtonClick(args) != 0) return;
    // 15. The buy-heart buttons.
    if (sender == mPages[0].addHeart || sender == mPages[1].addHeart) {
        PlaySound(kSoundButton);
        showBuyHeartUI();
        return;
    }
    // 16 and 17. The feedback panel.
    if (sender == mUi.btn_Closed) {
        PlaySound(kSoundClose);
        mUi.pan_FeedBack->SetHideAnimPlay();
        SetFeedBackContactPanel(false);
        // The panel is still hiding at this point. OnEventAnimStop reads this flag when the
        // animation ends, goes back to the settings and clears it; without it the feedback panel
        // would just close.
        mFeedbackBackToSetting = true;
        return;
    }
    if (sender == mUi.btn_Send) {
        PlaySound(kSoundSend);
        // The button is made inactive before the text goes out, so one message is not sent again
        // by a quick second tap.
        SetControlActive(mUi.btn_Send, false);
        std::string text = mUi.MultiEdit_Text->GetTextA();
        // A guest's open id is joined straight to the end of the text with no separator: "slow"
        // and "g42" become "slowg42".
        if (IsGuest()) text += player->GetOpenId();
        mComponent->Feedback(text);
        return;
    }
    // 18. The contact links.
    for (std::size_t i = 0; i < m_webButtons.size(); ++i) {
        if (sender == m_webButtons[i]) {
            // Buttons and text ids run in parallel: the first button uses kBaseTextFirstLink, the
            // third that id plus 2. Reordering m_webButtons means reordering the texts too.
            OpenGameBaseAddress(kBaseTextFirstLink + static_cast<int>(i), "MainWindow");
            return;
        }
    }
    // 19. The invite prompt: every button closes it; only the invite buttons invite after.
    if (sender == mUi.btn_KoInviteForce || sender == mUi.btn_CpInviteForce || sender == mUi.btn_Close) {
        mUi.pan_Force->SetHideAnimPlay();
        // Written on every close, so an earlier answer cannot linger. The invitation itself waits
        // for OnEventAnimStop to report the end of the hiding.
        mInviteOnClose = sender != mUi.btn_Close;
        return;
    }
    // 20. The pet home.
    if (sender == mUi.btn_PetHome) {
        LeaveAfterPanel(kLobbyActionPetHome);
        return;
    }
    // 21. The special achievements.
    if (sender == mMenus[0].special || sender == mMenus[2].special || sender == mUi.pan_more1_btn_Speical) {
        PlaySound(kSoundButton);
        CloseSubMenuButtons();
        // The guest test comes before mPendingAction is set, so a refused guest leaves no action
        // waiting for the next panel that hides.
        if (IsGuest()) {
            ShowGuestRefusal();
            return;
        }
        ShowCommonHead(false);
        mPendingAction = kLobbyActionSpecialShow;
        HideCurrentPanel();
        return;
    }
    // 22. PvP.
    if (sender == mUi.btn_PVP) {
        PlaySound(kSoundButton);
        mPendingAction = kLobbyActionMatch;
        mComponent->SetPanelAnimPlay(false);
        return;
    }
    // 23. The level world: at once when its stage list is here, else after it arrives.
    if (sender == mUi.btn_Puzzle) {
        PlaySound(kSoundStart);
        if (player->GetPuzzleSystem().mEnterPuzzle) {
            mComponent->EnterPuzzle(0);
        } else {
            RequestStageList(player, kMapNormal);
        }
        return;
    }
    // 24. The random-item panel and its tutorial.
    if (mUi.ItemSP_Panel->WasDescendant(sender)) {
        // These buttons are told apart by name alone, which is enough because the click is known
        // to come from inside the panel. Any other control in the panel is swallowed by the return
        // below.
        if (sender->mName == "btn_cancel" || sender->mName == "btn_hasthis") {
            CloseRandomItemPanel();
        } else if (sender->mName == "btn_gotit") {
            ReqRandomItem(0);
        } else if (sender->mName == "btn_tryagain") {
            mComponent->StartRollRandomItem();
        }
        return;
    }
    if (sender->mName == "btnItemSP_Close" || sender->mName == "btnItemSP_OK") {
        CloseRandomItemTutorial();
        // Both buttons end the tutorial, but only the OK button goes on to open the random-item
        // panel, after the tutorial is closed.
        if (sender->mName == "btnItemSP_OK") ShowRandomItemPanel();
        return;
    }
    // 25. The activity centre.
    if (sender == mUi.btn_ActivityCenter) {
        LeaveAfterPanel(kLobbyActionActivityCenter);
        return;
    }
    // 26. The gift boxes of the two pages.
    for (auto& gift : mGifts) {
        // The gift entries may be null, so each is tested before it is asked. The first one that
        // recognises the button opens its box and ends the search.
        if (gift != nullptr && gift->CheckGiftBoxClicked(sender)) {
            PlaySound(kSoundButton);
            gift->OpenGiftBox(0);
            return;
        }
    }
    // 27. The sub-menu's catcher.
    if (sender == mUi.btn_touchmore) {
        CloseSubMenuButtons();
        return;
    }
    // 28. The free pet-skill panel.
    if (mFreeSkill != nullptr && mFreeSkill->CheckButtonClick(sender)) {
        // A true result means the free-skill panel has already dealt with the click, so only the
        // sound is left to do here.
        PlaySound(kSoundButton);
        return;
    }
    // 29. The membership page.
    if (sender == mMenus[2].vip) {
        PlaySound(kSoundButton);
        if (PanelCenter::self != nullptr) {
            if (ZoGUIControl* vip = PanelCenter::self->GetPanel(kPageKoVip, true)) {
                vip->Show(true);
                vip->BringToFront();
            }
        }
        // The mark is cleared and its time saved only if it was showing, so opening the page again
        // without a mark writes nothing.
        if (mMenus[2].vipTips != nullptr && mMenus[2].vipTips->mVisible) {
            SetVisibleAtOnce(mMenus[2].vipTips, false);
            player->SavePlayerPersistentInfo("KoVipRedDotTime", std::to_string(player->GetServerMoniTime()));
            // The mark on the menu button is worked out again instead of being switched off, since
            // the invite bonus may still call for it.
            SetVisibleAtOnce(mUi.lab_moreTips, CheckShowInviteBonusRedPoint());
        }
        return;
    }
    // 30. The new-player reward window.
    if (sender == mUi.btn_Reward) {
        // If there is no panel centre, or the panel is missing or of another type, reward is null
        // and the click is used up without opening anything.
        auto* reward =
            PanelCenter::self != nullptr
                ? ZoDynamicCast<NewPlayerRewardWindowImpl>(PanelCenter::self->GetPanel(kPageNewPlayerReward, true))
                : nullptr;
        if (reward != nullptr) {
            // The window gets its component before it is shown, so it can already use it while
            // appearing.
            reward->mMainWindowComp = mComponent;
            reward->Show();
            reward->BringToFront();
        }
        return;
    }
    // 31. The weekly contest, entered from the lobby: leaving it returns here, not to the level world.
    if (sender == mUi.btn_weeklymatch) {
        PlaySound(kSoundButton);
        if (WorldHooks::Get() != nullptr) {
            WorldHooks::Get()->EnterWeekGame();
            WorldHooks::Get()->SetBackToLevelMap(0);
        }
        return;
    }
    // 32. The daily activity stage.
    if (sender == mUi.btn_activity) {
        PlaySound(kSoundButton);
        RequestStageList(player, kMapDaily);
        return;
    }
}

void MainWindow::OnRecallClicked() {
    Player* player = SignedInPlayer();
    // Guests are turned away before the candidate search and the marks, so neither is touched for
    // them. mComponent is used unchecked below, so a caller must have tested it, as
    // OnEventButtonClick does.
    if (IsGuest()) {
        ShowGuestRefusal();
        return;
    }
    if (player != nullptr) {
        if (CallBackSystem* recall = player->GetCallBackSystem()) recall->SearchCallBackCandidates();
    }
    mComponent->EnterCallBackWnd();
    // Each sub-menu has its own copy of the mark. All visible copies are hidden, and the viewing
    // time is then saved once, however many were showing.
    bool anyDot = false;
    for (SubMenu& menu : mMenus) {
        if (menu.addTips != nullptr && menu.addTips->mVisible) {
            SetVisibleAtOnce(menu.addTips, false);
            anyDot = true;
        }
    }
    if (anyDot && player != nullptr) {
        player->SavePlayerPersistentInfo("BackFlowTime", std::to_string(player->GetServerMoniTime()));
        SetVisibleAtOnce(mUi.lab_moreTips, CheckShowInviteBonusRedPoint());
    }
}

void MainWindow::OnItemPanelClose() {
    mComponent->OnExitItemUI();
    ControlStartGameBtn(false);
    ShowCommonHead(true);
    // Stand-alone mode ends here: the item panel is left, but no challenge, match or list is
    // handled.
    if (StandAlone()) return;
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player->GetChallengeSystem();
    MatchSystem* match = player->GetMatchSystem();
    // A kind of -1 stands for no pending challenge, and a mBetState of 1 for no chosen match.
    // Together they pick one of three ways back: the challenge list, the match page or the friend
    // list.
    const bool challenge = challenges != nullptr && challenges->GetPendingAction().kind != -1;
    const bool chosenMatch = match != nullptr && match->mBetState != 1;
    if (!challenge && !chosenMatch) {
        ShowChallengeListPanel();
        SetCurrPage(0, true);
        if (RateSystem* rate = player->GetRateSystem()) rate->StartRate();
        return;
    }
    // A pending challenge wins if both hold: the match is then left as it is and only the
    // challenge is dropped.
    if (!challenge) {
        // Abandoning the chosen match gives its stake back.
        if (match->mRematch) {
            // The leave message is sent only for a rematch, and while mRematch is still set; the
            // flag is cleared further down. The rival's status, values and chat are then emptied
            // so they do not show up in a later match.
            GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_LEAVE);
            LocalRivalInfo& rival = match->GetRival();
            rival.rivalStatus = 0;
            rival.lastValue = 0;
            rival.rivalLastValue = 0;
            rival.chatText.clear();
        }
        // Cancelled before the resets, while mBetState and mChosenType still describe the match
        // being abandoned.
        match->CancelABet();
        // This is the value tested above for no chosen match, so closing the item panel again does
        // not cancel the same stake twice.
        match->mBetState = 1;
        match->mChosenType = 0;
        match->mRematch = false;
        match->mRematchStage = -1;
        match->mAgainPollOn = false;
        match->mIdlePollOn = false;
        SetSwiperCanMove(true);
        mComponent->PushUIStatus(kUIStatusMatch);
        mComponent->BackPVPMatch();
        return;
    }
    DropPendingChallenge(*player);
    SetSwiperCanMove(true);
    // The match status is pushed first and the challenge status second, so the challenge is the
    // latest one when the friend list comes back.
    mComponent->PushUIStatus(kUIStatusMatch);
    mComponent->PushUIStatus(kUIStatusChallenge);
    mComponent->BackFriendList();
}

// ---- Touches ----

void MainWindow::OnEventMouseDown(ZoGUIEventArgs& args) { BoundPage::OnEventMouseDown(args); }

void MainWindow::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    // A slot whose choice mark is off looks normal again after a press.
    for (int k = 0; k < kItemSlots; ++k) {
        if (mUi.pan_item_pan_item_pan_Selectitem_picc_itemselect[k] != nullptr &&
            !mUi.pan_item_pan_item_pan_Selectitem_picc_itemselect[k]->mVisible)
            SetVisibleAtOnce(mUi.pan_item_pan_item_pan_Selectitem_picc_itemunlock[k], true);
    }
    for (int k = 0; k < kPvpItemSlots; ++k) {
        if (mUi.pan_item_PVP_pan_item_pan_Selectitem_picc_itemselect[k] != nullptr &&
            !mUi.pan_item_PVP_pan_item_pan_Selectitem_picc_itemselect[k]->mVisible)
            SetVisibleAtOnce(mUi.pan_item_PVP_pan_item_pan_Selectitem_picc_itemunlock[k], true);
    }
    // The slot pictures above are restored before this test, so a slot does not keep its pressed
    // look when input is off. Only acting on the touch waits for input and the animations.
    if (mComponent == nullptr || !mInputEnabled) return;
    if (ActorPlaying(m_pic_Anilock) || KeyFramesPlaying(mUi.ItemSP_Tutorial_Anim)) return;
    // Stays -1 unless the touch ended on a slot. Only one item panel is searched, the normal one
    // first, and a slot matches by its own panel or by the picture on its right.
    int slot = -1;
    if (mUi.ZoGUIPage2_pan_item->mVisible) {
        for (int k = 0; k < kItemSlots && slot < 0; ++k) {
            if (args.mSender != nullptr && (args.mSender == mUi.pan_item_pan_item_pan_Selectitem[k] ||
                                            args.mSender == mUi.pan_item_pan_item_pan_Selectitem_pic_right[k]))
                slot = k;
        }
    } else if (mUi.pan_item_PVP->mVisible) {
        for (int k = 0; k < kPvpItemSlots && slot < 0; ++k) {
            if (args.mSender != nullptr && (args.mSender == mUi.pan_item_PVP_pan_item_pan_Selectitem[k] ||
                                            args.mSender == mUi.pan_item_PVP_pan_item_pan_Selectitem_pic_right[k]))
                slot = k;
        }
    }
    if (slot < 0) return;
    // While the swiper moves, the touch does not add the item. It only changes the slot's pressed
    // look, and only for touch type 1.
    if (KeyFramesPlaying(mUi.ZoGUIPage1)) {
        if (mComponent->CheckPropTouchType(slot) == 1) PressItem(slot, true, true);
    } else {
        mComponent->AddProp(slot);
    }
}

void MainWindow::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || KeyFramesPlaying(mUi.ZoGUIPage1) || ActorPlaying(m_pic_Anilock) ||
        KeyFramesPlaying(mUi.ItemSP_Tutorial_Anim) || mComponent == nullptr || !mInputEnabled)
        return;
    if (sender == m_spSelectitem || sender == m_pan_seleced) {
        mComponent->OpenRandomItemGetPanel();
    } else if (sender == mUi.pan_HighTips || sender == mUi.pic_HighTipsCover) {
        mUi.pan_HighTips->SetHideAnimPlay();
        // Dismissing the tips counts as consent: the battle starts directly, without asking
        // TryBattleTips again.
        StartBattle();
    }
}

// ---- Ends of animations ----

void MainWindow::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    // The tests below compare sender with members that may be null, so a null sender must not get
    // that far.
    if (sender == nullptr) return;
    int slot = -1;
    if (sender == mUi.pan_Anibreak) {
        // Cleared whether or not a component is there, so the page does not stay marked as running
        // its start animation. The game itself starts only with a component.
        mStartAnimRunning = false;
        SetVisibleAtOnce(mUi.pan_Anistart, false);
        if (mComponent != nullptr) mComponent->StartGame();
    } else if (sender == mUi.ZoGUIPage2) {
        if (mUi.swip_main->mCurrPage == 1) ProcessPropTutorial();
    } else if (sender == mUi.pan_FeedBack) {
        // The flag tells a close by the button from the other animations of this panel. When the
        // panel's opening ends, the flag is normally false and nothing happens; it is cleared each
        // time so that it works once.
        if (mFeedbackBackToSetting && mComponent != nullptr) mComponent->BackSetting(2);
        mFeedbackBackToSetting = false;
    } else if (CheckPropUnlockAnim(args, slot)) {
        if (mComponent != nullptr) mComponent->SelectUnlockProp(slot);
    } else if (sender->mName == "lab_Send") {
        sender->Hide(true);
    } else if (sender == mUi.pan_ChallengeList || sender == m_ChallengeListBK) {
        AfterSwiperChildrenHideAnim();
    } else if (sender == mUi.pan_Force) {
        // The same panel reports the end of its showing too. Only the hide event leads on;
        // arguments of another type give a null cast and are ignored.
        const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
        if (anim != nullptr && anim->mEventID == ZoGUIEvent_Hide) {
            HideControl(mUi.pan_InviteForce);
            if (mInviteOnClose && mComponent != nullptr) mComponent->TryInviteFriend();
        }
    } else if (sender == m_pic_Anilock) {
        m_pic_Anilock->Hide(true);
        // The item is put in place once the lock picture is gone, and the tutorial opens last,
        // over the finished slot. Clicks are held back until the lock animation stops.
        SetRandomItem();
        OpenRandomItemTutorial();
    } else if (sender == mUi.pan_Ani) {
        OnPvpStartGroupShown();
    } else {
        // Any sender not matched above ends up here, so the function must ignore controls that
        // belong to no sub-menu.
        OnSubMenuPartShown(sender);
    }
}

void MainWindow::OnPvpStartGroupShown() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // The two groups exclude each other: showing one hides the other, and a challenge is tested
    // first. If the player is in neither state, both stay as they are.
    if (player->IsChallenge()) {
        HideControl(mUi.pan_PVPMatch);
        ShowControlIf(mUi.pan_PVP, true);
        ChallengeSystem* challenges = player->GetChallengeSystem();
        if (challenges == nullptr) return;
        const LocalPlayerInfo& rival = challenges->GetPlayerBaseInfoByUin(challenges->GetPendingAction().openId);
        // The label's layout size is turned into a real width for its current parent size, and the
        // name is shortened to fit that width.
        const float width = mUi.lab_name->mRenderSZ.ToReal(mUi.lab_name->mAcceptSZLS).x;
        // The name is shown as text, whatever marks it holds.
        const std::wstring text = AddDotStringSet(mUi.lab_name, rival.name, static_cast<unsigned>(width), 3);
        // An unchanged name is left alone, which saves a redraw each time the group appears.
        if (text != mUi.lab_name->mText) {
            mUi.lab_name->mText = text;
            mUi.lab_name->Redraw();
        }
    } else if (player->IsMatch()) {
        ShowControlIf(mUi.pan_PVPMatch, true);
        HideControl(mUi.pan_PVP);
        MatchSystem* match = player->GetMatchSystem();
        if (match == nullptr) return;
        const std::int32_t type = match->mChosenType;
        const bool money = match->IsMoneyMatch(type);
        // Picture and number must follow the same test: a money match shows picture 0 with value2,
        // any other picture 1 with value3. If the type has no configuration, the number keeps its
        // earlier text.
        mUi.picc_chang->SetIndex(money ? 0 : 1);
        if (const PkgCS::PvpMatchRewardConfig* config = match->GetConfigById(type); config != nullptr)
            mUi.lab_changnum->SetTextA(std::to_string(money ? config->value2 : config->value3));
    }
}

// Buttons take hits again only once their own part has finished appearing. The first sub-menu that
// knows the sender handles it and ends the search; a sender known to none changes nothing.
void MainWindow::OnSubMenuPartShown(ZoGUIControl* sender) {
    for (std::size_t v = 0; v < mMenus.size(); ++v) {
        SubMenu& menu = mMenus[v];
        if (menu.panel == nullptr) continue;
        if (sender == menu.special) {
            sender->mAcceptHits = true;
        } else if (sender == menu.lbsPanel) {
            if (menu.lbs != nullptr) menu.lbs->mAcceptHits = true;
        } else if (sender == menu.addPanel) {
            if (menu.recall != nullptr) menu.recall->mAcceptHits = true;
            // The mark is decided at this moment, so it appears together with the finished button
            // and matches the current state of the invite bonus.
            SetVisibleAtOnce(menu.addTips, CheckShowInviteBonusRedPoint());
        } else if (sender == menu.vipPanel) {
            if (menu.vip != nullptr) menu.vip->mAcceptHits = true;
            HideControl(menu.vipTips);
        } else {
            continue;
        }
        return;
    }
}

}  // namespace VeyGame
