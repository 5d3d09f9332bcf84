/*
 * Runs the bottom bar of the level maps: which buttons and labels show, the activity clock, and
 * where a click leads. The puzzle data is fetched from the signed-in player on each use, while the
 * bar itself keeps just small state such as the mail count and the logged-out flag. Entering or
 * leaving a small map sets the controls and the ids of the star-reward controller, which gets its
 * share of clicks and animation ends. Update drives the clock as long as its background picture is
 * visible. Clicks open pages through mPuzzleWindowComp, or first ask the server for data that is
 * not there yet.
 */
#include "PuzzleCommonDownImpl.h"

#include <ctime>
#include <string>

#include "Amounts.h"
#include "ControlLookup.h"
#include "Game.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerUtil.h"
#include "PetEvents.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldLoader.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The pointer leads into the player's own data and is null when nobody is signed in. Callers fetch
// it anew each time and don't keep it, so it can't outlive the player.
PuzzleSystem* Model() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetPuzzleSystem() : nullptr;
}

// The model's current activity; 0 without a player.
std::int32_t CurrentActivity() {
    PuzzleSystem* model = Model();
    return model != nullptr ? model->mCurMapID.activityId : 0;
}

// Plays left in the scroll map's activity: the configuration's play limit less the plays used of
// activity 6's record; 0 without either.
std::int32_t PlaysLeft(PuzzleSystem& model, std::int32_t activityId) {
    const ActConfig* config = model.GetActivityConfig(activityId);
    if (config == nullptr) return 0;
    VeyGameConfig::ActStageInfo record;
    if (!model.GetActStageInfoByActId(PuzzleCommonDownImpl::kScrollMapActivity, record)) return 0;
    // Both numbers become signed before the subtraction, so a limit of 3 with 4 plays used gives
    // -1 and not a huge unsigned value.
    return static_cast<std::int32_t>(config->limit1) - static_cast<std::int32_t>(record.value1);
}

}  // namespace

const ZoRTTI PuzzleCommonDownImpl::sRTTI("PuzzleCommonDownImpl", &PuzzleCommonDownDesign::sRTTI);

// The star-reward controller receives the panel pointers as they stand at this moment, so it is
// built after the base class has loaded the children. Until then mStarReward is null, which is why
// its users test it.
void PuzzleCommonDownImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnLoadChildren(args);
    HideControl(m_pic_BlackBG);
    mStarReward = std::make_unique<StarRewardController>(m_pan_collectstar, m_pan_stargiftanim, m_pic_BlackBG);
    // -1 in both ids stands for "no small map"; LeaveSmallMap puts them back to this.
    mStarReward->mSmallMapId = -1;
    mStarReward->mActivityId = -1;
    m_btn_WeeklyRank = FindControl<ZoGUIButton>(this, "btn_WeeklyRank");
}

void PuzzleCommonDownImpl::ControlShow(std::int32_t activityId) {
    Show();
    ApplyActivityButtons(activityId);
}

// Calls the base Show directly, because this class's own Show() also raises the bar above its
// siblings.
void PuzzleCommonDownImpl::ControlShowButNotBringToFront(std::int32_t activityId) {
    PuzzleCommonDownDesign::Show(true);
    ApplyActivityButtons(activityId);
}

void PuzzleCommonDownImpl::ShowActivityShop() {
    ShowControlIf(m_pan_shop, true);
    ShowControlIf(m_btn_Activitytips, true);
    HideControl(m_btn_giveheart);
    HideControl(m_btn_mailbox);
    HideControl(m_lab_mailboxTips);
}

// An id of 0 or less leaves the shop controls as they were; hiding them is left to EnterSmallMap
// and LeaveSmallMap. The heart button is active unless the model still needs the newbie guide, and
// it is also active without a player.
void PuzzleCommonDownImpl::ApplyActivityButtons(std::int32_t activityId) {
    if (activityId > 0) ShowActivityShop();
    PuzzleSystem* model = Model();
    SetControlActive(m_btn_giveheart, !(model != nullptr && model->NeedPuzzleNewbieGuid()));
}

void PuzzleCommonDownImpl::Show() {
    PuzzleCommonDownDesign::Show(true);
    BringToFront();
}

// The count is stored before anything else, so LeaveSmallMap can apply it again later. With 3
// mails during an activity, the label gets the text "3" but is not shown; the repeat call shows it
// once the model's activity is 0.
void PuzzleCommonDownImpl::SetNewMailCount(std::int32_t count) {
    mNewMailCount = count;
    if (count <= 0) {
        HideControl(m_lab_mailboxTips);
        return;
    }
    if (CurrentActivity() <= 0) ShowControlIf(m_lab_mailboxTips, true);
    if (m_lab_mailboxTips != nullptr) m_lab_mailboxTips->SetTextA(std::to_string(count));
}

void PuzzleCommonDownImpl::EnterSmallMap(std::int32_t smallMap, std::int32_t activityId) {
    // Tests for non-zero while the shop below needs a positive id: a negative id hides the
    // activity button and the shop alike, and 0 leaves the activity button alone.
    if (activityId != 0) HideControl(m_btn_Activity);
    if (activityId > 0) {
        ShowActivityShop();
    } else {
        HideControl(m_pan_shop);
        HideControl(m_btn_Activitytips);
    }
    if (mStarReward != nullptr) {
        mStarReward->mSmallMapId = smallMap;
        mStarReward->mActivityId = activityId;
        // Refreshes last, after both ids are set, so the controller does not work with the ids of
        // the previous map.
        mStarReward->RefreshStarReward();
    }
}

void PuzzleCommonDownImpl::LeaveSmallMap() {
    if (mStarReward != nullptr) {
        mStarReward->mSmallMapId = -1;
        mStarReward->mActivityId = -1;
    }
    // The clock's background and its date panel must go together: Update takes a visible
    // background with a hidden date panel as a lost clock and logs out.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pan_LeftDate), static_cast<ZoGUIControl*>(m_pan_Lefttime),
          static_cast<ZoGUIControl*>(m_pan_shopscore), static_cast<ZoGUIControl*>(m_pic_BG),
          static_cast<ZoGUIControl*>(m_pan_shop), static_cast<ZoGUIControl*>(m_btn_Activitytips)}) {
        HideControl(control);
    }
    ShowControlIf(m_btn_giveheart, true);
    ShowControlIf(m_btn_mailbox, true);
    // Replays the stored count, since ShowActivityShop hid the mail label when the activity
    // opened.
    SetNewMailCount(mNewMailCount);
}

void PuzzleCommonDownImpl::ShowActivityTime(bool show) {
    if (show) {
        // Arms the logout in Update again for this new showing of the clock.
        mClockLoggedOut = false;
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(m_pan_LeftDate), static_cast<ZoGUIControl*>(m_pan_Lefttime),
              static_cast<ZoGUIControl*>(m_pic_BG), static_cast<ZoGUIControl*>(m_pan_shopscore)}) {
            ShowControlIf(control, true);
        }
        return;
    }
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pan_shopscore), static_cast<ZoGUIControl*>(m_pan_LeftDate),
          static_cast<ZoGUIControl*>(m_pan_Lefttime), static_cast<ZoGUIControl*>(m_pic_BG)}) {
        HideControl(control);
    }
}

void PuzzleCommonDownImpl::ShowActivityButtons(bool show) {
    mActivityButtonsShown = show;
    ShowControlIf(m_btn_Activity, show);
}

void PuzzleCommonDownImpl::LockUI(bool lock) { SetVisibleAtOnce(m_pic_Passuntouch, lock); }

void PuzzleCommonDownImpl::SetBlackBgVisible(bool visible) { SetVisibleAtOnce(m_pic_BlackBG, visible); }

void PuzzleCommonDownImpl::ShowAllPassPanel() {
    if (m_pan_AllPass != nullptr) m_pan_AllPass->Show(true);
}

void PuzzleCommonDownImpl::OpenRewardSuccess() {
    if (mStarReward != nullptr) mStarReward->OpenGiftBoxSuccess();
}

void PuzzleCommonDownImpl::OpenRewardFailed() {
    if (mStarReward != nullptr) mStarReward->OpenGiftBoxFailed();
}

void PuzzleCommonDownImpl::OnEventShow(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnEventShow(args);
    // The event can carry another control as its sender; the weekly entrance is checked just when
    // the bar itself is shown.
    if (args.mSender == this) WeekGameEntranceContoller();
}

// The weekly button belongs to the normal map: any non-zero activity hides it, otherwise the
// opening time decides. Without a player it stays as it is.
void PuzzleCommonDownImpl::WeekGameEntranceContoller() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (player->GetPuzzleSystem().mCurMapID.activityId != 0) {
        HideControl(m_btn_WeeklyRank);
        return;
    }
    ShowControlIf(m_btn_WeeklyRank, player->GetWeekGameSystem().CheckIsWeekGameOpenTime(0));
}

void PuzzleCommonDownImpl::Update(float seconds) {
    PuzzleCommonDownDesign::Update(seconds);
    // The background picture serves as the clock's switch; while it is hidden, neither the refresh
    // nor the logout below can run.
    if (m_pic_BG == nullptr || !m_pic_BG->mVisible) return;
    PuzzleSystem* model = Model();
    if (m_pan_LeftDate != nullptr && m_pan_LeftDate->mVisible && model != nullptr) {
        RefreshActivityTime(model->mCurMapID.activityId);
        return;
    }
    // Without a player or a time panel the activity cannot be shown any longer: the session ends,
    // once.
    if (mClockLoggedOut) return;
    // Set before the logout, so the following frames, which may still find the clock in this
    // state, don't log out again.
    mClockLoggedOut = true;
    ubxLog("Level bottom bar: the activity clock lost its player or time panel; logging out\n");
    ZoCSSocketService::GetInstance()->Close(true);
    GameNetHandler::GetInstance()->Logout();
}

void PuzzleCommonDownImpl::RefreshActivityTime(std::int32_t activityId) {
    if (m_pic_BG == nullptr || !m_pic_BG->mVisible) return;
    Player* player = SignedInPlayer();
    PuzzleSystem* model = Model();
    if (model != nullptr) {
        // The remaining seconds are read as a UTC time counted from 1 January 1970, so the
        // calendar fields become a duration. 90000 seconds gives day 1, hour 1, minute 0 and the
        // days text; 3661 seconds gives day 0 and the hours text with 1, 1 and 1.
        const std::time_t left = model->GetActivityTimeLimitLeft(activityId);
        std::tm parts{};
        gmtime_r(&left, &parts);
        std::string text;
        if (parts.tm_yday >= 1) {
            text =
                SafeFormat(UIText(kTextLeftDays), {FormatArg::Integer(parts.tm_yday), FormatArg::Integer(parts.tm_hour),
                                                   FormatArg::Integer(parts.tm_min)});
        } else {
            text =
                SafeFormat(UIText(kTextLeftHours), {FormatArg::Integer(parts.tm_hour), FormatArg::Integer(parts.tm_min),
                                                    FormatArg::Integer(parts.tm_sec)});
        }
        if (m_lab_ACleftDate != nullptr) m_lab_ACleftDate->SetTextA(text);
        if (m_lab_AClefttime != nullptr) m_lab_AClefttime->SetTextA(std::to_string(PlaysLeft(*model, activityId)));
    }
    // Without a player the score falls back to the first value of the empty store score, so the
    // label still gets a number.
    const std::int64_t score = player != nullptr ? UnsignedAmount(player->GetStoreScore())
                                                 : GameNetHandlerUtil::GetEmptyStoreScore().values[0];
    if (m_lab_shopscore != nullptr) m_lab_shopscore->SetTextA(addSplit(score, 3));
    if (model != nullptr && model->NeedRefreshActLeftTime()) GameNetHandler::GetInstance()->RefreshActivityInfo();
}

// Called for both press and release. The sender must be the panel itself, so a touch reported by
// one of its children doesn't close it.
void PuzzleCommonDownImpl::HideAllPassOnTouch(const ZoGUIEventArgs& args) {
    if (m_pan_AllPass != nullptr && args.mSender == m_pan_AllPass) m_pan_AllPass->Hide(false);
}

void PuzzleCommonDownImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnEventMouseDown(args);
    HideAllPassOnTouch(args);
}

void PuzzleCommonDownImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnEventMouseRise(args);
    HideAllPassOnTouch(args);
}

void PuzzleCommonDownImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnEventAnimStop(args);
    if (mStarReward != nullptr) mStarReward->CheckAniOver(args.mSender);
    // The end of an animation on the all-pass panel unlocks the monster map, whichever animation
    // it was.
    if (m_pan_AllPass != nullptr && args.mSender == m_pan_AllPass && mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->LockMonsterMap(false);
    }
}

void PuzzleCommonDownImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PuzzleCommonDownDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // Clicks are dropped while the bar is hidden or has no window controller, though the base
    // class has already seen them.
    if (mPuzzleWindowComp == nullptr || !mVisible || sender == nullptr) return;
    if (sender == m_btn_mailbox) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterMail(true);
    } else if (sender == m_btn_setting) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterPuzzleSetting(true);
    } else if (sender == m_btn_giveheart) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterGiveHeart(true);
    } else if (mStarReward != nullptr && mStarReward->CheckButtonClick(sender)) {
        mPuzzleWindowComp->StopScrollMap();
        PostPetEntityEvent(GameEvent_BoxButtonSound);
    } else if (sender == m_btn_Activity) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        PuzzleSystem* model = Model();
        if (model == nullptr) return;
        const int stages = model->GetActivityStageNum(kScrollMapActivity);
        // The map opens when the simple info of all stages is held. With 12 of 30 held, this click
        // requests stages 1 to 30 and opens nothing itself.
        if (model->GetActivityStageSimpleInfoCount(kScrollMapActivity) < stages) {
            GameNetHandler::GetInstance()->ReqActivityStageSimpleInfo(1, stages, kScrollMapActivity);
        } else {
            mPuzzleWindowComp->EnterActivityMap(kScrollMapActivity, 1, 0, false, true);
        }
    } else if (sender == m_btn_Shop) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        Player* player = SignedInPlayer();
        ShoppingMallSystem* mall = player != nullptr ? player->GetShoppingMallSystem() : nullptr;
        // The goods list is requested as long as none has been received, and that click does not
        // open the mall. Without a mall system the page is opened straight away.
        if (mall != nullptr && !mall->mGoodsListReceived) {
            GameNetHandler::GetInstance()->ReqStoreList();
        } else {
            mPuzzleWindowComp->EnterShoppingMall(true);
        }
    } else if (sender == m_btn_Activitytips) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        SetVisibleAtOnce(m_pan_Activitytips, true);
        if (m_pan_Activitytips != nullptr) {
            m_pan_Activitytips->Hide(false);
            m_pan_Activitytips->Show(true);
            m_pan_Activitytips->BringToFront();
        }
    } else if (sender == m_btn_Closed) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (m_pan_Activitytips != nullptr) m_pan_Activitytips->Hide(true);
    } else if (sender == m_btn_CollectStar) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Clears the all-pass panel away before the star window opens.
        HideControl(m_pan_AllPass);
        mPuzzleWindowComp->EnterMaxStarWindow(0, 0, true);
    } else if (sender == m_btn_WeeklyRank) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (Game::self != nullptr) {
            Game::self->GetWorldLoader()->EnterWeekGame();
            Game::self->GetWorldLoader()->SetBackToLevelMap(1);
        }
    }
}

}  // namespace VeyGame
