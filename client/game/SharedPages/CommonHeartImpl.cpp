/*
 * Shows the signed-in player's gold and diamonds as two rolling numbers and sends clicks on the
 * two "+" buttons to the buy shop. Update compares the amounts with the last roll targets,
 * mShownCoin and mShownDiamond, starts a roll when one differs, then steps both rolls and writes
 * the labels. The targets change as soon as a roll starts, so they can be ahead of the numbers on
 * screen.
 */
#include "CommonHeartImpl.h"

#include <string>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "ControlAdaptor.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The amounts as the unsigned counts the server sends.
std::int64_t PlayerGold() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetGold() : 0;
}

std::int64_t PlayerDiamonds() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetDiamond() : 0;
}

}  // namespace

const ZoRTTI CommonHeartImpl::sRTTI("CommonHeartImpl", &VeyWindow::sRTTI);

// Keeps the laid-out x and replaces y with minus the top margin: a margin of 40 puts the bar at y
// = -40.
void CommonHeartImpl::OnBound() {
    const ZoVector2 pixels = mRenderPT.ToReal(mAcceptPTLS);
    ControlAdaptor::SetRenderPosition(this, ZoVector2(pixels.x, -static_cast<float>(GetTopMargin())));
}

void CommonHeartImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    CheckChanged();
    RefreshCoin();
    UpdateDiamod();
}

// The first call rolls both amounts up from 0 even when mAutoRefresh is off; later changes are
// followed only while it is on. With nobody signed in both amounts read as 0.
void CommonHeartImpl::CheckChanged() {
    const std::int64_t gold = PlayerGold();
    const std::int64_t diamonds = PlayerDiamonds();
    if (!mRollStarted) {
        SetCoinActionNum(0, gold, kScrollSteps);
        SetDimondActionNum(0, diamonds, kScrollSteps);
        mRollStarted = true;
    }
    if (!mAutoRefresh) return;
    if (mShownCoin != gold) SetCoinActionNum(mShownCoin, gold, kScrollSteps);
    if (mShownDiamond != diamonds) SetDimondActionNum(mShownDiamond, diamonds, kScrollSteps);
}

// A target equal to mShownCoin starts at its end value, without a count or the coin animation.
// With 500 shown, a call for 0 to 500 stays at 500, while 500 to 450 replays the picture and
// counts down.
void CommonHeartImpl::SetCoinActionNum(std::int64_t from, std::int64_t to, std::int32_t steps) {
    if (from != to && to != mShownCoin) {
        mUi.pic_AniCoin->Hide(true);
        mUi.pic_AniCoin->Show(true);
    }
    mCoinScroll.Init(to == mShownCoin ? to : from, to, steps);
    mShownCoin = to;
}

void CommonHeartImpl::SetDimondActionNum(std::int64_t from, std::int64_t to, std::int32_t steps) {
    mDiamondScroll.Init(to == mShownDiamond ? to : from, to, steps);
    mShownDiamond = to;
}

void CommonHeartImpl::RefreshCoin() {
    if (mCoinScroll.Update() == 0) mUi.label_coin->SetTextA(std::to_string(mCoinScroll.GetCurrent()));
}

void CommonHeartImpl::UpdateDiamod() {
    if (mDiamondScroll.Update() == 0) mUi.label_crystal->SetTextA(std::to_string(mDiamondScroll.GetCurrent()));
}

void CommonHeartImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    if (args.mSender != this || SignedInPlayer() == nullptr) return;
    const std::int64_t diamonds = PlayerDiamonds();
    // Equal ends make the amount jump. If this runs before the first Update, the opening roll from
    // 0 finds its target already shown and does not count either.
    SetDimondActionNum(diamonds, diamonds, kScrollSteps);
}

void CommonHeartImpl::Show() {
    VeyWindow::Show(true);
    BringToFront();
}

void CommonHeartImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    VeyWindow::OnEventButtonClick(args);
    // The null check keeps an event without a sender from matching a button pointer that is null.
    const bool coin = args.mSender != nullptr && args.mSender == mUi.btn_addcoin;
    const bool diamond = args.mSender != nullptr && args.mSender == mUi.btn_adddiamond;
    if (!coin && !diamond) return;
    auto* shop = PanelCenter::self != nullptr
                     ? ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))
                     : nullptr;
    if (shop == nullptr || !shop->mVisible) return;
    if (coin) {
        shop->OnOpenBuyCoin();
    } else {
        shop->OnOpenBuyDiamond();
    }
    // Showing the bar again after the shop has turned its page puts it back in front.
    Show();
}

}  // namespace VeyGame
