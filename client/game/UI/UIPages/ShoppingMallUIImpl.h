#pragma once

#include <cstdint>
#include <string>

#include "ControllerLinks.h"
#include "NumberScroll.h"
#include "ShoppingMallUIDesign.h"

namespace Talum {
class Event;
}  // namespace Talum
namespace PkgCS {
struct GoodsInfo;
}  // namespace PkgCS

namespace VeyGame {

// The score shop (page type 173): the signed-in player's shop goods on up to three swiped pages of
// six slots, the shop score as a rolling number, purchases with score or diamonds (1221), the item
// detail and gift-pack panels, and the lottery and score-package panels. It opens over the lobby
// or the level map; the controller that owns it sets its owner pointer (the other one null) and
// routes the shop's replies (game events 745 to 750) to it. The first InitShoppingMall fills it;
// the page object keeps what it showed until the page registry deletes it. Main thread only.
class ShoppingMallUIImpl : public ShoppingMallUIDesign, public ControllerLinks {
public:
    static const ZoRTTI sRTTI;
    // Frames a change of the shop score takes to roll.
    static constexpr std::int32_t kScoreSteps = 20;
    // The back sound (game event, kind 10, to the entity manager).
    static constexpr std::int32_t kEventBackSound = 297;

    ShoppingMallUIImpl() = default;
    // Forgets the message-box answers still queued for this page.
    ~ShoppingMallUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // ---- The page ----

    // Each frame while shown: the ten-draw reveal, then the shop score's check and roll.
    void Update(float seconds) override;
    // After binding: the arrow to the left, every grid slot and the gift-pack panel hide.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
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
    void SetScoreActionNum(std::int32_t from, std::int32_t to, std::int32_t steps);
    // Hands a shop reply (game events 745 to 750) to its handler; the event is not owned.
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

    // ---- The lottery (least form: the draws and reveals come with their panels) ----
    void DoLottery(int drawKind) { RecordCall("DoLottery", drawKind); }
    void HandleLotterySuccess(Talum::Event*) { RecordCall("HandleLotterySuccess"); }
    void HandleLotteryFail(Talum::Event*) { RecordCall("HandleLotteryFail"); }
    void UpdateChou10Ani(float) {}
    // The draw prices, part of the first fill.
    void FillLotteryPrices() {}
    // "btn_SingleBack" or "btn_OK": closes its result panel.
    void CloseLotteryPanel(ZoGUIControl*) {}

    // ---- The score packages (least form: the packages and name icons come with their panel) ----
    // Opens "pan_BuyScore".
    void ShowBuyScoreUI();
    void DoBuyScoreWithDiamond(int n) { RecordCall("DoBuyScoreWithDiamond", n); }
    void HandleBuyScoreWithDiamondSuccess(Talum::Event*) { RecordCall("HandleBuyScoreWithDiamondSuccess"); }
    void HandleBuyScoreWithDiamondFail(Talum::Event*) { RecordCall("HandleBuyScoreWithDiamondFail"); }
    // The packages and the name-icon marks, part of the first fill.
    void FillBuyScoreUI() {}
    // "btn_Confirm" of "pan_BuyScore": closes the panel.
    void ConfirmNameIcon();

    // ---- State ----

    // An item last shown in a slot of the gift-pack panel.
    struct PackageItem {
        int kind = 0;
        int itemId = 0;
        std::string name;
    };
    PackageItem mPackageItems[kPackSlots];
    // The swiper page shown, from 0.
    int mCurPage = 0;
    // The pages the offered goods need, six to a page, at most the three swiper pages.
    int mPageCount = 0;
    // Where HideShoppingMallWnd goes: 0 the lobby, 3, 4 or 5 the lobby's buy page on that tab.
    int mBackTarget = 0;
    bool mFilled = false;
    // The shop score the rolling display heads for.
    std::int32_t mScoreTarget = 0;
    NumberScroll mScoreScroll;
    // Which not-enough-score message is open: 0 the one leading to the activity, 1 the other.
    int mTipContext = 0;

private:
    // The goods is not offered: tag 1, or a gift pack without a pack valid at `now`.
    bool NotOffered(const PkgCS::GoodsInfo& goods, std::uint64_t now) const;
    void FillGrid(std::uint64_t now);
    void FillSlot(ProductDesign& slot, const PkgCS::GoodsInfo& goods, std::uint64_t now);
    void PageLeft();
    void PageRight();
    void MoveSwiper(int page);
    void LeavePage();
    // A click on a slot's buy or detail button on the current page; false when none was hit.
    bool SlotClicked(const ZoGUIControl* sender);
    void ShowPackage(const PkgCS::GoodsInfo& goods);
    // The score shown: the player's shop score, 0 without a player.
    static std::int32_t ShopScore();
};

}  // namespace VeyGame
