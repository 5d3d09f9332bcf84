/*
 * Drives the bar of hearts, gold and diamonds by polling: Update compares the player's amounts
 * with the targets last given to the two scrolls, starts a roll where they differ and then writes
 * the scrolls' numbers into the labels. Hearts bypass the scrolls and are drawn anew on each
 * update, as the normal world's refill timer or as an activity's value, depending on mActivityId.
 * A "+" click ends in BuyFor, which takes the first linked owner in a fixed order, so an owner
 * left set from an earlier page would catch the purchase.
 */
#include "PuzzleCommonHeadImpl.h"

#include <algorithm>
#include <string>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerUtil.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetHomePageHost.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The toolkit's alignment 4: centred horizontally and vertically.
constexpr std::uint8_t kAlignCentre = 4;
// Exactly this many hearts reads as "MAX", fewer shows the refill countdown, and more shows the
// bare count.
constexpr std::int32_t kHeartsFull = 5;
constexpr std::int64_t kHeartsShownMost = 9999;

// The amounts as the unsigned counts the server sends.
std::int64_t PlayerGold(Player* player) {
    return player != nullptr ? player->GetGold() : GameNetHandlerUtil::GetEmptyGold();
}

std::int64_t PlayerDiamonds(Player* player) {
    return player != nullptr ? player->GetDiamond() : GameNetHandlerUtil::GetEmptyDiamond().values[0];
}

// Hides and shows a control at once, which starts its show animation again.
void Replay(ZoGUIControl* control) {
    if (control == nullptr) return;
    control->Hide(false);
    control->Show(false);
}

}  // namespace

const ZoRTTI PuzzleCommonHeadImpl::sRTTI("PuzzleCommonHeadImpl", &VeyWindow::sRTTI);

void PuzzleCommonHeadImpl::OnBound() {
    // The bar stands at the screen's top edge, above the fitting's top margin.
    const ZoVector2 pixels = mRenderPT.ToReal(mAcceptPTLS);
    // The negative offset undoes the fitting's margin: with a top margin of 44 the bar is placed
    // at y = -44. The horizontal position is kept.
    ControlAdaptor::SetRenderPosition(this, ZoVector2(pixels.x, -static_cast<float>(GetTopMargin())));
}

void PuzzleCommonHeadImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // Runs before the two counters are refreshed, so a changed amount starts rolling in the same
    // frame.
    CheckChanged();
    RefreshCoin();
    UpdateDiamod();
    RefreshHeartStatus();
}

void PuzzleCommonHeadImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender != this) return;
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    BringToFront();
    const std::int64_t diamonds = PlayerDiamonds(player);
    // Equal start and end values set the counter without its effect. They also make mShownDiamond
    // current, so the next CheckChanged finds no difference and does not roll the diamonds.
    SetDimondActionNum(diamonds, diamonds, kScrollSteps);
}

void PuzzleCommonHeadImpl::ControlShow(std::int32_t activityId) {
    mActivityId = activityId;
    Show(true);
    BringToFront();
}

void PuzzleCommonHeadImpl::ControlShowButNotBringToFront(std::int32_t activityId) {
    mActivityId = activityId;
    Show(true);
}

void PuzzleCommonHeadImpl::ControlHide() { Hide(true); }

void PuzzleCommonHeadImpl::ShowBuyButtons() {
    for (ZoGUIButton* button : {mUi.btn_addcoin, mUi.btn_adddiamond, mUi.btn_addheart}) {
        ShowControlIf(button, true);
        SetControlActive(button, true);
    }
}

// Despite its name it covers all three "+" buttons. It changes whether they can be pressed and
// leaves their visibility alone, unlike ShowBuyButtons.
void PuzzleCommonHeadImpl::SetHeartButton(bool enabled) {
    for (ZoGUIButton* button : {mUi.btn_addcoin, mUi.btn_adddiamond, mUi.btn_addheart})
        SetControlActive(button, enabled);
}

ZoVector2 PuzzleCommonHeadImpl::GetHeartPos() const { return mUi.lab_Fuheart1->GetRenderRealPTAbs(); }

float PuzzleCommonHeadImpl::GetBarBottom() const {
    return mUi.pan_HeadBar != nullptr ? static_cast<float>(mUi.pan_HeadBar->GetOwnRealRTAbs().bottom) : 0.0f;
}

// Plays the coin effect only for a real change towards a new target. With 100 shown, a call from
// 100 to 150 plays it and rolls; the same call again finds 150 already the target and sets the
// counter to 150 at once. The diamond counter follows the same rule.
void PuzzleCommonHeadImpl::SetCoinActionNum(std::int64_t from, std::int64_t to, std::int32_t steps) {
    if (from != to && to != mShownCoin) Replay(mUi.pic_AniCoin);
    mCoinScroll.Init(to == mShownCoin ? to : from, to, steps);
    mShownCoin = to;
}

void PuzzleCommonHeadImpl::SetDimondActionNum(std::int64_t from, std::int64_t to, std::int32_t steps) {
    if (from != to && to != mShownDiamond) Replay(mUi.pic_AniDiamond);
    mDiamondScroll.Init(to == mShownDiamond ? to : from, to, steps);
    mShownDiamond = to;
}

void PuzzleCommonHeadImpl::CheckChanged() {
    Player* player = SignedInPlayer();
    const std::int64_t gold = PlayerGold(player);
    const std::int64_t diamonds = PlayerDiamonds(player);
    // The first pass rolls both counters up from 0, even while tracking is off. It leaves the
    // shown values equal to the player's, so the comparisons below find nothing to do in that
    // pass.
    if (!mCountersPrimed) {
        SetCoinActionNum(0, gold, kScrollSteps);
        SetDimondActionNum(0, diamonds, kScrollSteps);
        mCountersPrimed = true;
    }
    // While tracking is off the counters keep their last targets. Once it is on again, the whole
    // difference rolls in a single change.
    if (!mTrackPlayerValues) return;
    if (mShownCoin != gold) SetCoinActionNum(mShownCoin, gold, kScrollSteps);
    if (mShownDiamond != diamonds) SetDimondActionNum(mShownDiamond, diamonds, kScrollSteps);
}

void PuzzleCommonHeadImpl::RefreshCoin() {
    if (mCoinScroll.Update() == 0) SetLabelText(mUi.label_coin, std::to_string(mCoinScroll.GetCurrent()));
}

void PuzzleCommonHeadImpl::UpdateDiamod() {
    if (mDiamondScroll.Update() == 0) SetLabelText(mUi.label_crystal, std::to_string(mDiamondScroll.GetCurrent()));
}

void PuzzleCommonHeadImpl::RefreshHeartStatus() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Tested first because this runs on every update; the label is realigned and redrawn only when
    // its alignment differs.
    if (mUi.lab_Newtime->mTextAlign != kAlignCentre) {
        mUi.lab_Newtime->mTextAlign = kAlignCentre;
        mUi.lab_Newtime->Redraw();
    }
    mUi.lab_Newtime->Show(false);
    if (mActivityId == 0) {
        HideControl(mUi.pic_snow);
        VeyHeart& heart = player->GetHeart();
        const std::int64_t total = heart.Total();
        if (total == kHeartsFull) {
            SetLabelText(mUi.lab_Nowtime, "5");
            mUi.picc_heart->SetIndex(1);
            ShowControlIf(mUi.picc_heart, true);
            SetLabelText(mUi.lab_Newtime, "MAX");
        } else if (total > kHeartsFull) {
            SetLabelText(mUi.lab_Nowtime, "");
            HideControl(mUi.lab_Nowtime);
            mUi.picc_heart->SetIndex(0);
            ShowControlIf(mUi.picc_heart, true);
            // 9999 is still written out in full; 10000 and above become ">9999".
            SetLabelText(mUi.lab_Newtime, total > kHeartsShownMost ? ">9999" : std::to_string(total));
        } else {
            SetLabelText(mUi.lab_Nowtime, std::to_string(total));
            ShowControlIf(mUi.lab_Nowtime, true);
            mUi.picc_heart->SetIndex(1);
            ShowControlIf(mUi.picc_heart, true);
            // Adding 1 before cutting off the fraction rounds a started second up, so the timer
            // does not reach 0:00 early. 125.3 seconds left gives 126 and reads "2:06". The
            // interval caps the result: at a full 1800.0 the sum would be 1801, and the cap keeps
            // it at "30:00".
            const std::int32_t left =
                std::min(heart.GetInterval(), static_cast<std::int32_t>(heart.GetCountdown() + 1.0f));
            const std::int32_t seconds = left % 60;
            SetLabelText(mUi.lab_Newtime,
                         std::to_string(left / 60) + ":" + (seconds <= 9 ? "0" : "") + std::to_string(seconds));
        }
        ShowControlIf(mUi.btn_addheart, true);
        return;
    }
    VeyGameConfig::ActStageInfo activity;
    // If the activity is not found, the label and pictures stay as they were; the heart button is
    // hidden in either case.
    if (player->GetPuzzleSystem().GetActStageInfoByActId(mActivityId, activity)) {
        SetLabelText(mUi.lab_Newtime, std::to_string(activity.value2));
        ShowControlIf(mUi.pic_snow, true);
        HideControl(mUi.lab_Nowtime);
        HideControl(mUi.picc_heart);
    }
    HideControl(mUi.btn_addheart);
}

void PuzzleCommonHeadImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    BoundPage::OnEventButtonClick(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.btn_addcoin) {
        BuyFor(LevelWorldPageHost::kWndBuyGold, 4);
    } else if (args.mSender == mUi.btn_adddiamond) {
        BuyFor(LevelWorldPageHost::kWndBuyDiamond, 5);
    } else if (args.mSender == mUi.btn_addheart) {
        BuyFor(LevelWorldPageHost::kWndBuyHeart, 3);
    }
}

// The level world and the pet pages have a shop of their own and take the request whole. The lobby
// first gives its pop-ups the chance to take it, and the round result opens the shared shop
// directly.
void PuzzleCommonHeadImpl::BuyFor(std::int32_t page, std::int32_t showType) {
    if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->EnterBuyShop(page, true);
        return;
    }
    if (mPetHomeWindowComp != nullptr) {
        mPetHomeWindowComp->EnterPuzzleBuyShop(page, true);
        return;
    }
    const bool heart = page == LevelWorldPageHost::kWndBuyHeart;
    if (mMainWindowComp != nullptr) {
        // The lobby's pop-ups that take a purchase over, each asked with its own show type.
        const bool diamond = page == LevelWorldPageHost::kWndBuyDiamond;
        const std::int32_t other = heart ? 3 : 4;
        bool all = mMainWindowComp->HideMailBoxForBuy(showType);
        // The call stands before "&& all" on purpose: with the operands swapped, one false answer
        // would short-circuit the rest and leave the later pop-ups open.
        all = mMainWindowComp->HideChallengeForBuy(other) && all;
        all = mMainWindowComp->HideMatchForBuy(other) && all;
        all = mMainWindowComp->HidePetHomeForBuy(showType) && all;
        all = mMainWindowComp->HideCallBackWndForBuy(showType) && all;
        all = mMainWindowComp->HideShoppingMallForBuy(diamond ? 4 : other) && all;
        Hide(true);
        // When all of them answer true nothing more is opened here; a single false is enough to go
        // on to the shop.
        if (all) return;
        mMainWindowComp->HideRandomItemPanelForBuy();
    } else if (heart || mAccountsComp == nullptr) {
        return;
    }
    auto* shop = ZoDynamicCast<BuyShopImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_BuyShop, true) : nullptr);
    if (shop == nullptr) return;
    auto open = [shop, page] {
        if (page == LevelWorldPageHost::kWndBuyGold) {
            shop->OnOpenBuyCoin();
        } else if (page == LevelWorldPageHost::kWndBuyDiamond) {
            shop->OnOpenBuyDiamond();
        } else {
            shop->OnOpenBuyHeart();
        }
    };
    // A shop that is already up just changes its page. The bar is shown again because the lobby
    // branch above has hidden it.
    if (shop->mVisible) {
        open();
        Show(true);
        return;
    }
    // With the shop closed, the lobby is given the show type and the shop is not opened from here.
    // The code below therefore serves the round result alone.
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->SetShowType(showType);
        mMainWindowComp->SetPanelAnimPlay(false);
        return;
    }
    shop->BringToFront();
    open();
}

}  // namespace VeyGame
