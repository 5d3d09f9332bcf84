/*
 * Switches the bottom bar between its normal and activity looks, runs the activity clock and turns
 * button presses into page changes or requests. EnterSmallMap and LeaveSmallMap change the look
 * and keep the star-reward controller's map ids in step, while Update refreshes the clock for as
 * long as pic_BG is visible. A press normally opens a page through mPuzzleWindowComp, but the
 * activity and shop buttons first ask the server when their data has not arrived. Many methods use
 * the bound controls without a null check, so the layout has to be bound before they are called.
 */
#include "PuzzleCommonDownImpl.h"

#include <ctime>
#include <string>

#include "Amounts.h"
#include "ControlLookup.h"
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
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldHooks.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Looked up afresh on each call, so a change of player is noticed; the pointer belongs to the
// player.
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
    // Both numbers are made signed before the subtraction: 5 plays allowed and 2 used give 3, and
    // 6 used would give -1, not a huge unsigned value.
    return static_cast<std::int32_t>(config->limit1) - static_cast<std::int32_t>(record.value1);
}

}  // namespace

const ZoRTTI PuzzleCommonDownImpl::sRTTI("PuzzleCommonDownImpl", &VeyWindow::sRTTI);

void PuzzleCommonDownImpl::OnBound() {
    // Touches pass through the mail and shop panels to their buttons.
    mUi.pan_mailbox->mAcceptHits = false;
    mUi.pan_shop->mAcceptHits = false;
    mStarReward = std::make_unique<StarRewardController>(mUi);
    // -1 in both ids stands for no map; LeaveSmallMap puts the same values back.
    mStarReward->mSmallMapId = -1;
    mStarReward->mActivityId = -1;
}

void PuzzleCommonDownImpl::ControlShow(std::int32_t activityId) {
    Show();
    ApplyActivityButtons(activityId);
}

void PuzzleCommonDownImpl::ControlShowButNotBringToFront(std::int32_t activityId) {
    // Calls the base directly because this class's own Show() would also raise the bar.
    BoundPage::Show(true);
    ApplyActivityButtons(activityId);
}

void PuzzleCommonDownImpl::ShowActivityShop() {
    ShowControlIf(mUi.pan_shop, true);
    ShowControlIf(mUi.btn_Activitytips, true);
    HideControl(mUi.btn_giveheart);
    HideControl(mUi.btn_mailbox);
    HideControl(mUi.lab_mailboxTips);
}

// An id of 0 or below adds nothing here and does not take an earlier activity look away;
// EnterSmallMap and LeaveSmallMap do that. Send hearts is inactive while the model still needs the
// beginner's guide, and active without a model.
void PuzzleCommonDownImpl::ApplyActivityButtons(std::int32_t activityId) {
    if (activityId > 0) ShowActivityShop();
    PuzzleSystem* model = Model();
    SetControlActive(mUi.btn_giveheart, !(model != nullptr && model->NeedPuzzleNewbieGuid()));
}

void PuzzleCommonDownImpl::Show() {
    BoundPage::Show(true);
    BringToFront();
}

void PuzzleCommonDownImpl::SetNewMailCount(std::int32_t count) {
    // Kept even when no badge is shown, because LeaveSmallMap applies it again. The initial -1
    // counts as no mail.
    mNewMailCount = count;
    if (count <= 0) {
        HideControl(mUi.lab_mailboxTips);
        return;
    }
    // On an activity map the number is still written below, but the badge is not brought up.
    if (CurrentActivity() <= 0) ShowControlIf(mUi.lab_mailboxTips, true);
    mUi.lab_mailboxTips->SetTextA(std::to_string(count));
}

// Entering a normal map hides the shop and tips but does not bring back the mail and heart buttons
// that ShowActivityShop hid. LeaveSmallMap does, so it belongs between an activity map and the
// next normal one.
void PuzzleCommonDownImpl::EnterSmallMap(std::int32_t smallMap, std::int32_t activityId) {
    if (activityId != 0) HideControl(mUi.btn_Activity);
    if (activityId > 0) {
        ShowActivityShop();
    } else {
        HideControl(mUi.pan_shop);
        HideControl(mUi.btn_Activitytips);
    }
    if (mStarReward != nullptr) {
        // The ids go in before the refresh, which takes no arguments and so depends on what the
        // controller holds.
        mStarReward->mSmallMapId = smallMap;
        mStarReward->mActivityId = activityId;
        mStarReward->RefreshStarReward();
    }
}

void PuzzleCommonDownImpl::LeaveSmallMap() {
    if (mStarReward != nullptr) {
        mStarReward->mSmallMapId = -1;
        mStarReward->mActivityId = -1;
    }
    // The casts give the braced list a single element type, which the loop needs since the
    // controls are of different classes.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.pan_LeftDate), static_cast<ZoGUIControl*>(mUi.pan_Lefttime),
          static_cast<ZoGUIControl*>(mUi.pan_shopscore), static_cast<ZoGUIControl*>(mUi.pic_BG),
          static_cast<ZoGUIControl*>(mUi.pan_shop), static_cast<ZoGUIControl*>(mUi.btn_Activitytips)}) {
        HideControl(control);
    }
    ShowControlIf(mUi.btn_giveheart, true);
    ShowControlIf(mUi.btn_mailbox, true);
    // Brings the mail badge back from the stored count. It reads the model's current activity, so
    // the badge returns only if the model has already left the activity map.
    SetNewMailCount(mNewMailCount);
}

// pic_BG is the switch of the clock in Update, and it has to be shown and hidden together with
// pan_LeftDate: with pic_BG visible alone, Update takes the time panel as lost and logs out.
void PuzzleCommonDownImpl::ShowActivityTime(bool show) {
    if (show) {
        // Each new showing of the clock may end the session once more if its player or panel goes
        // missing.
        mClockLoggedOut = false;
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(mUi.pan_LeftDate), static_cast<ZoGUIControl*>(mUi.pan_Lefttime),
              static_cast<ZoGUIControl*>(mUi.pic_BG), static_cast<ZoGUIControl*>(mUi.pan_shopscore)}) {
            ShowControlIf(control, true);
        }
        return;
    }
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.pan_shopscore), static_cast<ZoGUIControl*>(mUi.pan_LeftDate),
          static_cast<ZoGUIControl*>(mUi.pan_Lefttime), static_cast<ZoGUIControl*>(mUi.pic_BG)}) {
        HideControl(control);
    }
}

void PuzzleCommonDownImpl::ShowActivityButtons(bool show) {
    // Holds what was last asked for; EnterSmallMap hides btn_Activity without changing it.
    mActivityButtonsShown = show;
    ShowControlIf(mUi.btn_Activity, show);
}

void PuzzleCommonDownImpl::LockUI(bool lock) { SetVisibleAtOnce(mUi.pic_Passuntouch, lock); }

void PuzzleCommonDownImpl::SetBlackBgVisible(bool visible) { SetVisibleAtOnce(mUi.pic_BlackBG, visible); }

// The panel goes away on a touch or with the collect-stars button. When one of its animations
// stops, OnEventAnimStop unlocks the level map.
void PuzzleCommonDownImpl::ShowAllPassPanel() { mUi.pan_AllPass->Show(true); }

void PuzzleCommonDownImpl::OpenRewardSuccess() {
    if (mStarReward != nullptr) mStarReward->OpenGiftBoxSuccess();
}

void PuzzleCommonDownImpl::OpenRewardFailed() {
    if (mStarReward != nullptr) mStarReward->OpenGiftBoxFailed();
}

void PuzzleCommonDownImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events sent by other controls do not run the entrance rule again.
    if (args.mSender == this) WeekGameEntranceContoller();
}

// Any activity id other than 0 hides the entrance, negative ones included; otherwise the contest's
// opening time decides. This runs on show, so the button keeps its state until the bar is shown
// again.
void PuzzleCommonDownImpl::WeekGameEntranceContoller() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (player->GetPuzzleSystem().mCurMapID.activityId != 0) {
        HideControl(mUi.btn_WeeklyRank);
        return;
    }
    ShowControlIf(mUi.btn_WeeklyRank, player->GetWeekGameSystem().CheckIsWeekGameOpenTime(0));
}

void PuzzleCommonDownImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (!mUi.pic_BG->mVisible) return;
    PuzzleSystem* model = Model();
    if (mUi.pan_LeftDate->mVisible && model != nullptr) {
        RefreshActivityTime(model->mCurMapID.activityId);
        return;
    }
    // Without a player or a time panel the activity cannot be shown any longer: the session ends,
    // once.
    if (mClockLoggedOut) return;
    // Set before the session is closed, so the following frames stop at the test above and do not
    // log out again.
    mClockLoggedOut = true;
    ubxLog("Level bottom bar: the activity clock lost its player or time panel; logging out\n");
    ZoCSSocketService::GetInstance()->Close(true);
    GameNetHandler::GetInstance()->Logout();
}

void PuzzleCommonDownImpl::RefreshActivityTime(std::int32_t activityId) {
    if (!mUi.pic_BG->mVisible) return;
    Player* player = SignedInPlayer();
    PuzzleSystem* model = Model();
    if (model != nullptr) {
        const std::time_t left = model->GetActivityTimeLimitLeft(activityId);
        // The remaining seconds are read as a moment after the epoch, so the calendar fields serve
        // as days, hours, minutes and seconds. 93784 seconds give day 1, 02:03:04 and the text
        // with 1, 2 and 3; 3784 seconds give day 0 and the text with 1, 3 and 4. It has to be UTC,
        // as a local time zone would shift the hours.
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
        mUi.lab_ACleftDate->SetTextA(text);
        mUi.lab_AClefttime->SetTextA(std::to_string(PlaysLeft(*model, activityId)));
    }
    // Without a player the first value of the empty score is used, so the label still gets a
    // number.
    const std::int64_t score = player != nullptr ? UnsignedAmount(player->GetStoreScore())
                                                 : GameNetHandlerUtil::GetEmptyStoreScore().values[0];
    mUi.lab_shopscore->SetTextA(addSplit(score, 3));
    // Update comes through here every frame while the clock is shown, so this test is all that
    // holds back the requests.
    if (model != nullptr && model->NeedRefreshActLeftTime()) {
        const PageAsking asking(PanelType_PuzzleCommonDown);
        GameNetHandler::GetInstance()->RefreshActivityInfo();
    }
}

// Called for both press and release, so either one on the panel is enough to dismiss it.
void PuzzleCommonDownImpl::HideAllPassOnTouch(const ZoGUIEventArgs& args) {
    if (args.mSender == mUi.pan_AllPass) mUi.pan_AllPass->Hide(false);
}

void PuzzleCommonDownImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    HideAllPassOnTouch(args);
}

void PuzzleCommonDownImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    HideAllPassOnTouch(args);
}

void PuzzleCommonDownImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    if (mStarReward != nullptr) mStarReward->CheckAniOver(args.mSender);
    // Only the sender is tested, not which animation ended, so the end of the panel's show
    // animation frees the map as well as the end of its hide animation.
    if (args.mSender == mUi.pan_AllPass && mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->LockMonsterMap(false);
    }
}

void PuzzleCommonDownImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // The branches below use the owner without testing it again, so this check has to stay ahead
    // of them.
    if (mPuzzleWindowComp == nullptr || !mVisible || sender == nullptr) return;
    if (sender == mUi.btn_mailbox) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterMail(true);
    } else if (sender == mUi.btn_setting) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterPuzzleSetting(true);
    } else if (sender == mUi.btn_giveheart) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterGiveHeart(true);
    } else if (mStarReward != nullptr && mStarReward->CheckButtonClick(sender)) {
        mPuzzleWindowComp->StopScrollMap();
        PostPetEntityEvent(GameEvent_BoxButtonSound);
    } else if (sender == mUi.btn_Activity) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        PuzzleSystem* model = Model();
        if (model == nullptr) return;
        const int stages = model->GetActivityStageNum(kScrollMapActivity);
        // With 40 stages and 25 records received, the press asks for stages 1 to 40 and opens
        // nothing here. Once all 40 are there, a press enters the map.
        if (model->GetActivityStageSimpleInfoCount(kScrollMapActivity) < stages) {
            const PageAsking asking(PanelType_PuzzleCommonDown);
            GameNetHandler::GetInstance()->ReqActivityStageSimpleInfo(1, stages, kScrollMapActivity);
        } else {
            mPuzzleWindowComp->EnterActivityMap(kScrollMapActivity, 1, 0, false, true);
        }
    } else if (sender == mUi.btn_Shop) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        Player* player = SignedInPlayer();
        ShoppingMallSystem* mall = player != nullptr ? player->GetShoppingMallSystem() : nullptr;
        // While the goods list has not arrived, the press only requests it and the shop is not
        // opened from here.
        if (mall != nullptr && !mall->mGoodsListReceived) {
            const PageAsking asking(PanelType_PuzzleCommonDown);
            GameNetHandler::GetInstance()->ReqStoreList();
        } else {
            mPuzzleWindowComp->EnterShoppingMall(true);
        }
    } else if (sender == mUi.btn_Activitytips) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The panel is taken through hide and show even if it is already open, and raised last so
        // that it lies in front.
        SetVisibleAtOnce(mUi.pan_Activitytips, true);
        mUi.pan_Activitytips->Hide(false);
        mUi.pan_Activitytips->Show(true);
        mUi.pan_Activitytips->BringToFront();
    } else if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mUi.pan_Activitytips->Hide(true);
    } else if (sender == mUi.btn_CollectStar) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The all-pass panel is put away before the collect-stars page opens, so it is not left
        // showing on return.
        HideControl(mUi.pan_AllPass);
        mPuzzleWindowComp->EnterMaxStarWindow(0, 0, true);
    } else if (sender == mUi.btn_WeeklyRank) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Without the world hooks the press does no more than play its sound.
        if (WorldHooks::Get() != nullptr) {
            WorldHooks::Get()->EnterWeekGame();
            WorldHooks::Get()->SetBackToLevelMap(1);
        }
    }
}

}  // namespace VeyGame
