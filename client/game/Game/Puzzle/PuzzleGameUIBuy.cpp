// The level HUD page: the buy pages, the pause panel and the button handler.

#include <cstdint>
#include <string>
#include <vector>

#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerUtil.h"
#include "IconPicture.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "VeyViewEvents.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The two activity types use their keys differently. Tool discounts are looked up by prop id and
// row, and discounts on moves by 0 and the number of the purchase.
constexpr int kToolDiscountActivity = 110;
constexpr int kMovesDiscountActivity = 111;
// Keys of the buy-step table. OnBuyStep uses this one in modes 0 and 2, and OnBuyTime uses the
// next one in mode 1.
constexpr int kStepOffers = 0;
constexpr int kTimeOffers = 3;
constexpr int kCurrencyGold = 0;
constexpr int kCurrencyDiamond = 1;
constexpr PanelType kShopPage = PanelType_BuyShop;
constexpr int kRollbackSlot = 4;

const VeyGameConfig* Tables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

const VeyGameConfig::PuzzleShopPropData* ShopRecord(int propId) {
    const VeyGameConfig* tables = Tables();
    return tables != nullptr ? tables->GetPuzzleShopPropDataByPropID(propId) : nullptr;
}

// Gives 1 only when a player is signed in and a limited offer runs for this prop and row. In any
// other case the callers fall back to the shop's normal pack.
int ActProp(int propId, int row, PuzzleSystem::ActivityDiscountInfo& offer) {
    Player* player = SignedInPlayer();
    return player != nullptr && player->GetPuzzleSystem().CheckExistActProp(propId, row, offer) ? 1 : 0;
}

// What a buy row offers: the shop's pack, or a running limited offer's quantity and price.
struct RowDeal {
    int quantity = 0;
    int price = 0;
    bool limited = false;
};

// Rows count from 1 and the pack arrays from 0, so row 1 reads entry 0. A row below 1 would wrap
// to a huge index and must not be passed. A running offer replaces quantity and price together,
// never one of them alone.
RowDeal DealOf(const VeyGameConfig::PuzzleShopPropData& shop, int propId, int row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    RowDeal deal{shop.packCounts[i], shop.packPrices[i], false};
    PuzzleSystem::ActivityDiscountInfo offer;
    if (ActProp(propId, row, offer) == 1) deal = RowDeal{offer.w2, offer.w3, true};
    return deal;
}

// Balances read as 0 without a signed-in player.
std::int64_t Diamonds() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetDiamond() : 0;
}

// With a balance of 0, any price above 0 leads to the shop page instead of a request.
std::int64_t Gold() {
    Player* player = SignedInPlayer();
    return player != nullptr ? static_cast<std::int64_t>(player->GetGold()) : 0;
}

int WeeklyGameId() {
    Player* player = SignedInPlayer();
    return player != nullptr ? static_cast<int>(player->GetWeekGameSystem().GetWeekGameId()) : 0;
}

void Sound(std::int32_t id) { PuzzlePost::Entities(id); }

// Passes true to run the clock and false to stop it. Each page that stops the clock counts on its
// closing path to start it again.
void SwitchClock(bool run) { PuzzlePost::AI(EVENT_PUZZLE_CLOCK_SWITCH, &run); }

// The shop page on its diamond or gold tab, in front of the HUD.
void OpenShop(bool diamonds) {
    // Without a panel centre or a shop page of the expected type nothing opens. The buy handlers
    // still treat the click as handled.
    if (PanelCenter::self == nullptr) return;
    auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(kShopPage, true));
    if (shop == nullptr) return;
    shop->ControlRateBtn(false);
    if (diamonds) {
        shop->OnOpenBuyDiamond();
    } else {
        shop->OnOpenBuyCoin();
    }
    shop->BringToFront();
}

// One element of a countdown, a copy of a plain element with the number as its text.
void SetCountdownElem(ZoGUIRichText* text, unsigned long index, std::uint64_t value) {
    ZoGUIRichText::RichElem elem;
    elem.mText = ZoStringUtil::UTF8ToUnicode(std::to_string(value));
    // An element whose text has not changed is not set again, so a countdown refreshed many times
    // a minute touches the rich text only when a number moves.
    if (index < text->mRichElemList.size() && text->mRichElemList[index].mText == elem.mText) return;
    text->SetRichElem(index, elem);
}

}  // namespace

// Gives the share of the price that is still to be paid, not the share taken off: 80 on a price of
// 50 leaves 40. A result of 0 means that there is no discount, and callers then use the full
// price.
int PuzzleGameUIImpl::DiscountPercent(int activityType, int key1, int key2) {
    int percent = 0;
    if (mGameUIComp == nullptr || mGameUIComp->GetPropDiscount(activityType, key1, key2, percent) != 1) return 0;
    // A discount of 0 % would sell for nothing: it counts as no discount.
    return percent;
}

// Compares the sender with each known button in turn, and the first match ends the search. The
// helpers for tools and purchases return 0 for a button that is not theirs, which passes the click
// on to the next check.
void PuzzleGameUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (mGameUIComp == nullptr || sender == nullptr) return;
    if (sender == mUi.pan_Top.btn_Pause || sender == mUi.pan_WeeklyRankTop.btn_Pause) {
        OnPausePressed();
        return;
    }
    const bool quit = sender == mUi.panel_Pause.btn_quit || sender == mUi.panel_WeeklyPause.btn_quit;
    const bool carryOn = sender == mUi.panel_Pause.btn_continue || sender == mUi.panel_WeeklyPause.btn_continue;
    if (quit || carryOn) {
        // The panel keeps the choice until its hide animation ends.
        const bool normal = sender == mUi.panel_Pause.btn_quit || sender == mUi.panel_Pause.btn_continue;
        ZoGUIControl* panel = normal ? mUi.panel_Pause.self : mUi.panel_WeeklyPause.self;
        // The text must be in place before ClosePausePanel starts the hide, because
        // OnEventAnimStop acts on it when that animation ends: "1" ends the game and "0" does
        // nothing.
        if (panel != nullptr) panel->mUserText = quit ? "1" : "0";
        ClosePausePanel();
        // Only continuing starts the clock again. Quitting and replaying leave it stopped, since
        // the stage ends or restarts once the panel has gone.
        if (carryOn) SwitchClock(true);
        Sound(quit ? kEvtUiCloseSound : kEvtUiClickSound);
        return;
    }
    if (sender == mUi.panel_Pause.btn_replay) {
        mUi.panel_Pause.self->mUserText = "2";
        ClosePausePanel();
        Sound(kEvtUiClickSound);
        return;
    }
    if (sender == mUi.pan_Morestep.btn_use) {
        // The one button serves both pages, and the game mode decides what it buys. The result is
        // also nonzero when the shop was opened for lack of money, so the click sound plays then
        // too.
        const int handled = mGameMode == 1 ? OnBuyTime(args) : OnBuyStep(args);
        if (handled != 0) Sound(kEvtUiClickSound);
        return;
    }
    if (sender == mUi.pan_Morestep.btn_cancel) {
        ubxDebug("======WeekGame Failed not Go on======/n  OnEventButtonClick/n");
        // Closing comes first and, in mode 1, starts the clock again. Only then is the cancelled
        // purchase reported.
        CloseBuyStepPage(0);
        PuzzlePost::AI(EVENT_PUZZLE_BUY_STEP_CANCEL);
        Sound(kEvtUiCloseSound);
        return;
    }
    if (OnUseItem(args) != 0) {
        // The rollback tool plays its own sound.
        const bool rollback = kRollbackSlot < static_cast<int>(m_Tools.size()) && sender == m_Tools[kRollbackSlot].tool;
        if (!rollback) Sound(kEvtUiClickSound);
        return;
    }
    if (sender == mUi.pan_Buytool.btn_Back) {
        // CloseBuyPage does not post the close event itself, so it is sent here. CloseBuyStepPage,
        // by contrast, posts its own.
        PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_CLOSE);
        CloseBuyPage();
        Sound(kEvtUiCloseSound);
        return;
    }
    if (OnBuyItem(args) == 1) Sound(kEvtUiClickSound);
}

void PuzzleGameUIImpl::OnPausePressed() {
    // The answer comes back through the pointer. The unsigned comparison below accepts 0, 1 and 2
    // in one test, and -1 turns into 4294967295 and fails it, so an unanswered query counts as no
    // waiting tool.
    std::int32_t state = -1;
    PuzzlePost::Entities(EVENT_PUZZLE_QUERY_TOOL_STATE, &state);
    // A tool waiting for its target backs out first, as its button pressed again does, so that the
    // pause answers whatever the board waits for; a tool whose item is already asked for keeps it.
    if (static_cast<std::uint32_t>(state) < 3) {
        std::int32_t backOut = TOOL_HAMMER;
        PuzzlePost::Entities(EVENT_PUZZLE_TOOL_BUTTON, &backOut);
        PuzzlePost::Entities(EVENT_PUZZLE_QUERY_TOOL_STATE, &state);
        // The state is asked for again after the tool was told to back out. If it is still waiting
        // for its target, the pause is refused.
        if (static_cast<std::uint32_t>(state) < 3) return;
        UseToolFaile();
    }
    // Starts as false, so the panel opens only if the query is answered with a yes.
    bool allowed = false;
    PuzzlePost::Entities(EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE, &allowed);
    if (!allowed) return;
    OpenPausePanel();
    SwitchClock(false);
    Sound(kEvtUiClickSound);
}

void PuzzleGameUIImpl::OpenPausePanel() {
    PuzzlePost::AI(EVENT_PUZZLE_PAUSE_OPEN);
    PlayShowKeys(mGameMode == 2 ? mUi.panel_WeeklyPause.self : mUi.panel_Pause.self);
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

void PuzzleGameUIImpl::ClosePausePanel() {
    PuzzlePost::AI(EVENT_PUZZLE_PAUSE_CLOSE);
    // Only starts the hide. What the player chose is carried out when this animation ends, in
    // OnEventAnimStop.
    PlayHideKeys(mGameMode == 2 ? mUi.panel_WeeklyPause.self : mUi.panel_Pause.self);
    ShowControlIf(mUi.pic_PauseBG, false, true);
}

// Fills the whole tool page for one prop. It serves both for opening the page and for redrawing it
// while it is open, as RefreshLimitTime and RefreshBuyPageForBack do. Without a signed-in player
// nothing changes.
void PuzzleGameUIImpl::RefreshBuyPage(int propId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (mGameMode == 1) SwitchClock(false);
    PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_OPEN);
    // The show animation plays only when the page was hidden, so a redraw of the open page does
    // not make it appear again.
    if (!mUi.pan_Buytool.self->mVisible) mUi.pan_Buytool.self->SetShowAnimPlay();
    // The prop id is kept as the page's text. OnBuyItem and RefreshBuyPageForBack read it back
    // from there to know which tool the page is about.
    mUi.pan_Buytool.self->mUserText = std::to_string(propId);
    PutFrame(mUi.pan_Buytool.picc_Toolicon, propId - 4);
    ShowIcon(mUi.pan_Buytool.picc_Toolicon, ToolIcon(propId - TOOL_HAMMER, true));
    if (const VeyGameConfig::PuzzleShopPropData* shop = ShopRecord(propId)) {
        ZoGUILabel* tips = mUi.pan_Buytool.lab_Tooltips;
        for (int row = 1; row <= 3; ++row) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            ZoGUILabel* timeLabel = m_lab_ToolTime[i];
            ZoGUIRichText* countdown = m_rt_ToolTime[i];
            // Each row begins without its limited-offer controls, so a row whose offer has ended
            // since the last drawing does not keep them.
            ShowControlIf(timeLabel, false, true);
            ShowControlIf(countdown, false, true);
            const RowDeal deal = DealOf(*shop, propId, row);
            const int quantity = deal.quantity;
            const int price = deal.price;
            if (deal.limited) {
                ShowControlIf(timeLabel, true, true);
                // RefreshLimitTime reads the prop id from this value when it updates the
                // countdown.
                if (countdown != nullptr) countdown->mUserValue = propId;
                ShowControlIf(countdown, true, true);
                // Only the third row shares its place with the tips: a limited offer there hides
                // them, and a normal one brings them back.
                if (row == 3) ShowControlIf(tips, false, true);
            } else if (row == 3) {
                ShowControlIf(tips, true, true);
            }
            if (i >= m_ToolPrices.size()) continue;
            ToolPrice& prices = m_ToolPrices[i];
            // A row with no pack on sale is not drawn: no count of nothing for nothing to buy.
            const bool sold = quantity > 0;
            for (ZoGUIControl* part :
                 {static_cast<ZoGUIControl*>(prices.number), static_cast<ZoGUIControl*>(prices.buy),
                  static_cast<ZoGUIControl*>(prices.packIcon), static_cast<ZoGUIControl*>(prices.priceIcon)})
                ShowControlIf(part, sold, true);
            const int percent = DiscountPercent(kToolDiscountActivity, propId, row);
            if (!sold) {
                for (ZoGUIControl* part :
                     {static_cast<ZoGUIControl*>(prices.price), static_cast<ZoGUIControl*>(prices.discount),
                      static_cast<ZoGUIControl*>(prices.activityItem)})
                    ShowControlIf(part, false, true);
                continue;
            }
            // The count beside the tool it is of, the price beside the diamond it is paid in.
            PutText(prices.number, "x" + std::to_string(quantity));
            ShowIcon(prices.packIcon, ToolIcon(propId - TOOL_HAMMER, false));
            ShowIcon(prices.priceIcon, kIconPriceDiamond);
            PutText(prices.price, std::to_string(price));
            ShowControlIf(prices.discount, percent != 0, true);
            if (percent != 0) {
                ShowControlIf(prices.activityItem, true, true);
                ShowControlIf(prices.price, false, true);
                PutText(prices.oldPrice, std::to_string(price));
                ShowControlIf(prices.oldPrice, true, true);
                // Works in 64 bits and rounds down: 25 at 85 percent gives 21. OnBuyItem uses the
                // same formula, so the price checked on a click is the one shown here.
                PutText(prices.nowPrice, std::to_string(std::int64_t(price) * percent / 100));
                ShowControlIf(prices.nowPrice, true, true);
            } else {
                ShowControlIf(prices.activityItem, false, true);
                ShowControlIf(prices.price, true, true);
            }
        }
    }
    const VeyGameConfig* tables = Tables();
    if (const auto* prop = tables != nullptr ? tables->GetPuzzlePropDataByPropID(propId) : nullptr) {
        PutText(mUi.pan_Buytool.lab_Toolname, GameNetHandlerUtil::Text(prop->nameText));
        PutText(mUi.pan_Buytool.lab_Toolexplain, GameNetHandlerUtil::Text(prop->infoText));
        PutText(mUi.pan_Buytool.lab_Tooltipsmore, std::to_string(prop->useLimit));
    }
    ShowIcon(mUi.pan_Buytool.picc_Diamond, kIconPriceDiamond);
    PutText(mUi.pan_Buytool.lab_Diamondnumber, std::to_string(static_cast<std::uint32_t>(player->GetDiamond())));
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

void PuzzleGameUIImpl::CloseBuyPage() {
    if (mGameMode == 1) SwitchClock(true);
    ShowControlIf(mUi.pan_Buytool.self, false, true);
    // Without the prop id the closed page no longer names a tool.
    mUi.pan_Buytool.self->mUserText.clear();
    ShowControlIf(mUi.pic_PauseBG, false, true);
    // Takes back the selected look of each tool slot together with the dark layer behind it.
    for (SingleCommonToolUIModel& slot : m_Tools) ShowControlIf(slot.selectAnim, false, true);
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pic_BlackBG, false, true);
}

// Returns 0 when the sender is not a row button or the prop or row cannot be resolved. It returns
// 1 once the click is dealt with, even if no request goes out, so the caller can play the click
// sound.
int PuzzleGameUIImpl::OnBuyItem(ZoGUIEventArgs& args) {
    if (args.mSender == nullptr) return 0;
    bool rowButton = false;
    for (const ToolPrice& prices : m_ToolPrices) rowButton = rowButton || args.mSender == prices.buy;
    if (!rowButton) return 0;
    const int propId = TagNumber(mUi.pan_Buytool.self->mUserText);
    const int row = TagNumber(args.mSender->mUserText);
    const VeyGameConfig::PuzzleShopPropData* shop = ShopRecord(propId);
    if (shop == nullptr || row < 1 || row > 3) return 0;
    // A running limited offer is bought as the page shows it.
    const RowDeal deal = DealOf(*shop, propId, row);
    const int quantity = deal.quantity;
    std::int64_t price = deal.price;
    // A row without a pack has nothing to ask for; the click is used up without a request.
    if (quantity <= 0) return 1;
    if (const int percent = DiscountPercent(kToolDiscountActivity, propId, row)) price = price * percent / 100;
    // Too few diamonds lead to the diamond tab of the shop, and a balance equal to the price is
    // enough. The request below carries the prop and quantity but not the price, so the price
    // matters here only for this choice.
    if (Diamonds() < price) {
        OpenShop(true);
        return 1;
    }
    int activityId = PuzzleGameData::GetInstance()->GetActID();
    int weeklyGameId = 0;
    // Just one of the two ids is filled in: mode 2 sends the weekly game with activity 0, and the
    // other modes send the activity with weekly game 0.
    if (mGameMode == 2) {
        activityId = 0;
        weeklyGameId = WeeklyGameId();
    }
    // This object lives until the function returns, so it has to be created before the request and
    // needs a name; an unnamed one would be gone before the next line.
    const PageAsking asking(PanelType_PuzzleGameUI);
    GameNetHandler::GetInstance()->ReqBuyPuzzleItem(activityId, weeklyGameId, propId, quantity);
    return 1;
}

void PuzzleGameUIImpl::RefreshLimitTime() {
    Player* player = SignedInPlayer();
    if (player == nullptr || !mUi.pan_Buytool.self->mVisible) return;
    for (int row = 1; row <= 3; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        ZoGUIRichText* countdown = m_rt_ToolTime[i];
        // Only rows that RefreshBuyPage marked as limited have a visible countdown; the rest are
        // passed over.
        if (countdown == nullptr || !countdown->mVisible) continue;
        const int propId = countdown->mUserValue;
        if (ShopRecord(propId) == nullptr) return;
        PuzzleSystem::ActivityDiscountInfo offer;
        if (ActProp(propId, row, offer) != 1) {
            // The offer ended: the page shows the normal offer again.
            RefreshBuyPage(propId);
            continue;
        }
        ShowControlIf(m_lab_ToolTime[i], true, true);
        ShowControlIf(countdown, true, true);
        const double rest = offer.endTime - static_cast<double>(player->GetServerMoniTime());
        // The time left is held at 0 before the conversion, because turning a negative double into
        // an unsigned integer is undefined.
        const std::uint64_t left = rest > 0.0 ? static_cast<std::uint64_t>(rest) : 0;
        // With 93784 seconds left this gives 1 day, 2 hours and 3 full minutes, and the extra
        // minute makes it 4. The minutes therefore run from 1 to 60 and never show 0.
        const std::uint64_t days = left / 86400;
        const std::uint64_t hours = (left % 86400) / 3600;
        // The minute under way counts as a whole one.
        const std::uint64_t minutes = (left % 86400 % 3600) / 60 + 1;
        // The numbers sit in elements 0, 2 and 4 of the rich text. The elements between them are
        // left as they are.
        SetCountdownElem(countdown, 0, days);
        SetCountdownElem(countdown, 2, hours);
        SetCountdownElem(countdown, 4, minutes);
    }
}

void PuzzleGameUIImpl::RefreshBuyPageForBack() {
    if (mUi.pan_Buytool.self->mVisible) RefreshBuyPage(TagNumber(mUi.pan_Buytool.self->mUserText));
    if (SignedInPlayer() == nullptr) return;
    // The visible explanation tells which currency the page is in, as ShowBuyMovesCurrency left
    // it. Both balances are written to the same label.
    if (mUi.pan_Morestep.lab_Goldexplain->mVisible) {
        PutText(mUi.pan_Morestep.lab_Diamondnumber, std::to_string(Gold()));
    } else if (mUi.pan_Morestep.lab_Diamondexplain->mVisible) {
        PutText(mUi.pan_Morestep.lab_Diamondnumber, std::to_string(Diamonds()));
    }
}

void PuzzleGameUIImpl::ShowBuyMovesPrice(int price) {
    Player* player = SignedInPlayer();
    // Purchases count from 1 in the discount lookup: with mBuyTimes at 0 the discount of purchase
    // 1 is asked for. BuyMoves builds the key in the same way.
    const int purchase = (player != nullptr ? player->GetPuzzleSystem().mBuyTimes : 0) + 1;
    const int percent = DiscountPercent(kMovesDiscountActivity, 0, purchase);
    ShowControlIf(mUi.pan_Morestep.pan_Discount, percent != 0, true);
    if (percent != 0) {
        ShowControlIf(mUi.pan_Morestep.lab_Pricenumber, false, true);
        ShowControlIf(mUi.pan_Morestep.lab_Activityitem, true, true);
        PutText(mUi.pan_Morestep.lab_Pricenumberforgamepass, "X" + std::to_string(price));
        ShowControlIf(mUi.pan_Morestep.lab_Pricenumberforgamepass, true, true);
        ShowControlIf(mUi.pan_Morestep.lab_Toolthrough, true, true);
        PutText(mUi.pan_Morestep.lab_Toolnowprice, std::to_string(std::int64_t(price) * percent / 100));
        ShowControlIf(mUi.pan_Morestep.lab_Toolnowprice, true, true);
    } else {
        PutText(mUi.pan_Morestep.lab_Pricenumber, "X" + std::to_string(price));
        ShowControlIf(mUi.pan_Morestep.lab_Pricenumber, true, true);
    }
}

void PuzzleGameUIImpl::ShowBuyMovesCurrency(int costType) {
    // Any other cost type leaves the icons, explanations and balance as they were.
    if (costType != kCurrencyDiamond && costType != kCurrencyGold) return;
    const bool diamonds = costType == kCurrencyDiamond;
    PutFrame(mUi.pan_Morestep.picc_Diamond, diamonds ? 1 : 0);
    PutFrame(mUi.pan_Morestep.picc_dia, diamonds ? 1 : 0);
    ShowControlIf(mUi.pan_Morestep.lab_Goldexplain, !diamonds);
    ShowControlIf(mUi.pan_Morestep.lab_Diamondexplain, diamonds);
    if (SignedInPlayer() != nullptr)
        PutText(mUi.pan_Morestep.lab_Diamondnumber, std::to_string(diamonds ? Diamonds() : Gold()));
}

void PuzzleGameUIImpl::RefreshBuyStepPage(int costType, int price, int reserved, bool bomb) {
    ubxDebug("======WeekGame Failed not Go on======/n  RefreshBuyStepPage, costType:%d, moldId:%d /n", costType,
             reserved);
    PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_OPEN);
    PlayShowKeys(mUi.pan_Morestep.self);
    ShowControlIf(mUi.pan_Morestep.pan_PopStep, true, true);
    ShowControlIf(mUi.pan_Morestep.pan_PopTime, false, true);
    ShowControlIf(mUi.pan_Morestep.lab_Baofa, mGameMode != 2, true);
    ShowControlIf(mUi.pan_Morestep.pic_Paopao, !bomb, true);
    ShowControlIf(mUi.pan_Morestep.pic_Helpme, !bomb, true);
    ShowControlIf(mUi.pan_Morestep.pic_bomb, bomb, true);
    ShowControlIf(mUi.pan_Morestep.pic_Helpmebomb, bomb, true);
    // The same page also serves for buying time, so what RefreshBuyTimePage may have shown has to
    // be hidden here.
    ShowControlIf(mUi.pan_Morestep.pic_HelpmeTime, false, true);
    ShowControlIf(mUi.pan_Morestep.pic_Time, false, true);
    ShowControlIf(mUi.pan_Morestep.lab_TimeNumber, false, true);
    ShowBuyMovesPrice(price);
    ShowBuyMovesCurrency(costType);
    // Hidden and shown again, so that its show animation starts over.
    ShowControlIf(mUi.pic_PauseBG, false, true);
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

void PuzzleGameUIImpl::RefreshBuyTimePage(int costType, int price, int seconds, int popNumber) {
    // The clock stands still while the offer is up. CloseBuyStepPage starts it again in mode 1.
    SwitchClock(false);
    PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_OPEN);
    PlayShowKeys(mUi.pan_Morestep.self);
    ShowControlIf(mUi.pan_Morestep.pan_PopStep, false, true);
    ShowControlIf(mUi.pan_Morestep.pan_PopTime, true, true);
    ShowControlIf(mUi.pan_Morestep.lab_Baofa, mGameMode != 2, true);
    for (ZoGUIControl* picture : {mUi.pan_Morestep.pic_Paopao, mUi.pan_Morestep.pic_Helpme, mUi.pan_Morestep.pic_bomb,
                                  mUi.pan_Morestep.pic_Helpmebomb})
        ShowControlIf(picture, false, true);
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(mUi.pan_Morestep.pic_HelpmeTime),
                                  static_cast<ZoGUIControl*>(mUi.pan_Morestep.pic_Time),
                                  static_cast<ZoGUIControl*>(mUi.pan_Morestep.lab_TimeNumber)})
        ShowControlIf(control, true, true);
    PutText(mUi.pan_Morestep.lab_TimeNumber, std::to_string(seconds));
    PutText(mUi.pan_Morestep.lab_PopDecNum, std::to_string(popNumber));
    ShowBuyMovesPrice(price);
    ShowBuyMovesCurrency(costType);
    ShowControlIf(mUi.pic_PauseBG, false, true);
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

void PuzzleGameUIImpl::ShowBuyStepPage() {
    // Brings the page up with the contents it already has; prices and currency are set by
    // RefreshBuyStepPage and RefreshBuyTimePage.
    PlayShowKeys(mUi.pan_Morestep.self);
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

void PuzzleGameUIImpl::CloseBuyStepPage(int reserved) {
    ubxDebug("======WeekGame Failed not Go on======/n  CloseBuyStepPage, moldId:%d /n", reserved);
    if (mGameMode == 1) SwitchClock(true);
    PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_CLOSE);
    PlayHideKeys(mUi.pan_Morestep.self);
    ShowControlIf(mUi.pic_PauseBG, false, true);
}

int PuzzleGameUIImpl::OnBuyStep(ZoGUIEventArgs& args) {
    // Steps are sold in modes 0 and 2 and time in mode 1. In another mode the click is not
    // handled, and the 0 keeps the caller from playing a sound.
    if (mGameMode != 0 && mGameMode != 2) return 0;
    return BuyMoves(args, kStepOffers);
}

int PuzzleGameUIImpl::OnBuyTime(ZoGUIEventArgs& args) {
    if (mGameMode != 1) return 0;
    return BuyMoves(args, kTimeOffers);
}

int PuzzleGameUIImpl::BuyMoves(ZoGUIEventArgs& args, int offerKey) {
    if (args.mSender == nullptr || args.mSender != mUi.pan_Morestep.btn_use) return 0;
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    if (tables == nullptr) return 0;
    // The number of purchases so far picks the row: after two purchases the third row, at index 2,
    // is offered with the discount of purchase 3. When the rows run out nothing can be bought and
    // the result is 0.
    const int bought = player != nullptr ? player->GetPuzzleSystem().mBuyTimes : 0;
    const auto offers = tables->GetPuzzleBuyStepConfig().find(offerKey);
    if (bought < 0 || offers == tables->GetPuzzleBuyStepConfig().end() ||
        offers->second.size() <= static_cast<std::size_t>(bought))
        return 0;
    const VeyGameConfig::PuzzleBuyStepData& offer = offers->second[static_cast<std::size_t>(bought)];
    int price = offer.price;
    if (offer.currency == kCurrencyDiamond) {
        if (const int percent = DiscountPercent(kMovesDiscountActivity, 0, bought + 1)) price = price * percent / 100;
        if (Diamonds() < price) {
            OpenShop(true);
            return 1;
        }
    } else if (offer.currency == kCurrencyGold) {
        // A gold price is compared in full. When gold is short, the shop opens on its gold tab.
        if (Gold() < price) {
            OpenShop(false);
            return 1;
        }
    } else {
        return 0;
    }
    // Mode 2 names the weekly game and leaves the activity at 0. The other modes send the activity
    // of the current stage, or 0 without a signed-in player.
    if (mGameMode == 2) {
        GameNetHandler::GetInstance()->ReqBuyPuzzleStep(0, WeeklyGameId(), 0);
    } else {
        const int activityId = player != nullptr ? player->GetPuzzleSystem().mCurStageID.activityId : 0;
        GameNetHandler::GetInstance()->ReqBuyPuzzleStep(activityId, 0, 0);
    }
    return 1;
}

}  // namespace VeyGame
