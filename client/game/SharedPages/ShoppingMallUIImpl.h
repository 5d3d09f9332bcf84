#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "NumberScroll.h"
#include "PageHostLinks.h"
#include "ShoppingMallUIDesign.h"

namespace Talum {
class Event;
}  // namespace Talum
namespace PkgCS {
struct CSStoreLotteryRes;
struct GoodsInfo;
}  // namespace PkgCS

namespace VeyGame {

class Player;

// The score shop (page type 173): the signed-in player's shop goods on up to three swiped pages of
// six slots, the shop score as a rolling number, purchases with score or diamonds (1221), the item
// detail and gift-pack panels, and the lottery and score-package panels. It opens over the lobby
// or the level map; the controller that owns it sets its owner pointer (the other one null) and
// routes the shop's replies (GameEvent_LotteryDrawn to GameEvent_DiamondBuyFailed) to it. The first InitShoppingMall
// fills it; the page object keeps what it showed until the page registry deletes it. Main thread only.
class ShoppingMallUIImpl : public ShoppingMallUIDesign, public PageHostLinks {
public:
    static const ZoRTTI sRTTI;
    static constexpr int kPageCount = 3;
    static constexpr int kSlotsPerPage = 6;
    static constexpr int kPackSlots = 4;
    // Frames a change of the shop score takes to roll.
    static constexpr std::int32_t kScoreSteps = 20;

    ShoppingMallUIImpl() = default;
    // Forgets the message-box answers still queued for this page.
    ~ShoppingMallUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // ---- The page ----

    // Each frame while shown: the ten-draw reveal, then the shop score's check and roll.
    void Update(float seconds) override;
    // After binding: the arrow to the left, every grid slot, the ten-draw entries and the gift-pack
    // panel hide.
    void OnBound() override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventSwiperChanged(ZoGUIEventArgs& args) override;

    // Fills the grid, the score packages and the lottery prices on the first call only (set before
    // anything else, so that a first call without a player leaves this page object empty).
    void InitShoppingMall();
    // The opening animations; called after the owner has shown the page.
    void ShowInitAni();
    // Stores on the player's shop system that the shop was entered; nothing without a player.
    void SetHadEnterShoppingMall(bool entered);
    // Hides the page at once when the lobby owns it, then goes where mBackTarget says (0 the lobby,
    // 3 to 5 the lobby's buy page on that tab) and sets it back to 0.
    void HideShoppingMallWnd();
    // Starts the roll of the shop score from `from` to `to` over `steps` frames; a real change
    // flashes "pic_AniScoreChange".
    void SetScoreActionNum(std::int64_t from, std::int64_t to, std::int32_t steps);
    // Hands a shop reply (GameEvent_LotteryDrawn to GameEvent_DiamondBuyFailed) to its handler; the event is not owned.
    void HandleMallEvent(Talum::Event* event);

    // ---- Purchases, the item detail and the gift-pack panel ----

    // Buys the goods from a grid slot once the local score or diamond check passes (1221).
    void DoBuyGoodsWithScore(int goodsId);
    // A grid slot's detail: the item detail, or the contents of a gift pack.
    void ShowProductDetail(int goodsId);
    // The item detail panel; kinds 4 to 6 have none. name is not owned.
    void ShowNormalItem(int kind, int itemId, const char* name);
    // The not-enough-score message: with activity stage set 6 open it leads to the activity.
    void ShowNoEnoughScoreTips();
    // The buy shop on its diamond page; the score-package confirm is deactivated.
    void OnNoEnoughDiamond();
    // The no-longer-sold message.
    void OnInvalidItem();
    // The not-enough-score message's answer; context points at mTipContext.
    void CallBackToActivity(int button, void* context);
    // Game events 747 (bought: goods id and flag) and 748 (refused: the code).
    void HandleBuyGoodsWithScoreSuccess(Talum::Event* event);
    void HandleBuyGoodsWithScoreFail(Talum::Event* event);

    // The price shown and checked: price × discount / 100, rounded up.
    static std::uint32_t DiscountedPrice(std::uint32_t price, std::uint32_t discount);
    // The product picture's frame of an item of kind 2 to 6; -1 leaves the frame as it is.
    static int ProductFrame(int kind, int itemId);

    // ---- Lottery draws and their reveals ----
    // Game events to the entity manager: a one-draw and a ten-draw reveal start.
    static constexpr std::int32_t kChouEntryCount = 10;
    // Seconds between two entries of the ten-draw reveal.
    static constexpr float kChouStep = 0.1f;

    // The end of a ten-draw entry's reveal animation.
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    // The result panels hidden: their reveal controls hide with them.
    void OnEventHide(ZoGUIEventArgs& args) override;
    // The draw prices, when the shop holds exactly two lottery costs (part of the first fill).
    void FillLotteryPrices();
    // Draws once (1) or ten times (10): the local score check, then one request for the click.
    void DoLottery(int drawKind);
    // Game event 745: the accepted draw (the reply record is the event's data, valid only while
    // the event is handled); GameEvent_LotteryFailed: the refusal code in value 1.
    void HandleLotterySuccess(Talum::Event* event);
    void HandleLotteryFail(Talum::Event* event);
    // The ten-draw reveal step of one frame of that many seconds.
    void UpdateChou10Ani(float seconds);
    // "btn_SingleBack" or "btn_OK": closes the one-draw or the ten-draw panel (the currency bar
    // shows again); another control closes nothing.
    void CloseLotteryPanel(ZoGUIControl* button);
    // The number of entries the current ten-draw fills and reveals (at most 10).
    std::int32_t Chou10Count() const { return mChou10Count; }

    // The goods id each ten-draw entry shows, -1 until a draw fills it.
    std::array<std::int32_t, kChouEntryCount> mChouGoods{};
    bool mChou10Playing = false;
    float mChou10Time = 0.0f;

    // ---- Score packages and name icons ----
    static constexpr std::int32_t kIconCount = 2;

    // The selection of a name icon.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    // The package texts, the icon durations and the marks of the current icon (part of the first fill).
    void FillBuyScoreUI();
    // Opens the score-package panel over a hidden currency bar.
    void ShowBuyScoreUI();
    // Buys package 1 or 2 with diamonds; a package the shop does not hold is not bought.
    void DoBuyScoreWithDiamond(int n);
    // Game event 749: value 1 the granted icon; event 750: value 1 the refusal code.
    void HandleBuyScoreWithDiamondSuccess(Talum::Event* event);
    void HandleBuyScoreWithDiamondFail(Talum::Event* event);
    // "btn_Confirm" of the panel: closes it and makes the selected icon current.
    void ConfirmNameIcon();
    // Whether the player's name icon 1 or 2 is still valid (the seconds since its record arrived
    // within its remaining seconds).
    static bool IsNameIconValid(const Player& player, int icon);

    // The name icon selected in the panel; -1 until the first fill.
    std::int32_t mSelectedIcon = -1;

    // ---- State ----

    // An item last shown in a slot of the gift-pack panel.
    struct PackageItem {
        int kind = 0;
        int itemId = 0;
        std::string name;
    };
    PackageItem mPackageItems[kPackSlots];
    // The goods id each grid slot shows (by swiper page, then slot), -1 until the grid is filled.
    std::array<std::array<int, kSlotsPerPage>, kPageCount> mSlotGoods{};
    // The swiper page shown, from 0.
    int mCurPage = 0;
    // The pages the offered goods need, six to a page, at most the three swiper pages.
    int mPageCount = 0;
    // Where HideShoppingMallWnd goes: 0 the lobby, 3, 4 or 5 the lobby's buy page on that tab.
    int mBackTarget = 0;
    bool mFilled = false;
    // The shop score the rolling display heads for.
    std::int64_t mScoreTarget = 0;
    NumberScroll mScoreScroll;
    // Which not-enough-score message is open: 0 the one leading to the activity, 1 the other.
    int mTipContext = 0;

private:
    // The goods is not offered: tag 1, or a gift pack without a pack valid at `now`.
    bool NotOffered(const PkgCS::GoodsInfo& goods, std::uint64_t now) const;
    void FillGrid(std::uint64_t now);
    void FillSlot(int page, int slot, const PkgCS::GoodsInfo& goods, std::uint64_t now);
    void PageLeft();
    void PageRight();
    void MoveSwiper(int page);
    void LeavePage();
    // A click on a slot's buy or detail button on the current page; false when none was hit.
    bool SlotClicked(const ZoGUIControl* sender);
    void ShowPackage(const PkgCS::GoodsInfo& goods);
    // The score shown: the player's shop score, 0 without a player.
    // The player's shop score as the unsigned count the server sends.
    static std::int64_t ShopScore();

    // The shared currency bar (page 160) shown or hidden; the showing only with an owner.
    void ShowCurrencyBar();
    void HideCurrencyBar();
    // The lottery's reveals.
    void ShowOnceReveal(const PkgCS::CSStoreLotteryRes& reply);
    void ShowChou10Reveal(const PkgCS::CSStoreLotteryRes& reply);
    void RevealChouEntry(std::size_t index);
    // The end of an entry's reveal animation; false when sender is no reveal control.
    bool OnChouRevealEnd(ZoGUIControl* sender);
    // The eight controls of ten-draw entry i, its panel first.
    std::array<ZoGUIControl*, 8> ChouEntryControls(std::size_t i) const;
    // Marks icon n (1 or 2) as selected.
    void SelectIcon(int n);

    std::int32_t mChou10Count = 0;
};

}  // namespace VeyGame
