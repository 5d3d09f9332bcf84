#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "LeveltoolsBinder.h"
#include "PageDesign.h"
#include "ZoVector2.h"

namespace VeyGame {

class GiftController;
class PuzzleWindowComp;
class Player;

// The item choice page (page type 164), between a stage's card and its start: five item slots with
// their prices in gold or diamonds (discounts, held counts, the cheaper repeat price of last time's
// choice), the totals, the pet and fruit area, the stage's random item with its draw, the activity
// start with its ticket purchase, and the heart (or flower) that flies into the start button when
// the server accepts the start. Prices are taken from the player's money while choosing, as a
// preview, and given back when the page is left or the start is sent; the server charges the items
// the start names. The level-mode window component owns the page.
// Main thread only.
class PuzzlePropImpl : public BoundPage<LeveltoolsBinder, PuzzlePropImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePropImpl", &VeyWindow::sRTTI};
    // The item slots, pan_item0 to pan_item4.
    static constexpr int kItemSlots = static_cast<int>(std::tuple_size<decltype(LeveltoolsBinder::pan_item)>::value);

    // Texts.
    static constexpr std::int32_t kTextChooseHint = 100038;
    static constexpr std::int32_t kTextNoRandomItem = 530157;
    static constexpr std::int32_t kTextActivityClosed = 530344;
    static constexpr std::int32_t kTextNoPlaysLeft = 530345;
    static constexpr std::int32_t kTextFailed = 100013;
    static constexpr std::int32_t kTextNoDiamonds = 530082;
    // The operations-activity kind of item discounts, and the activity set whose ticket record the
    // purchase panel reads.
    static constexpr int kDiscountKind = 110;
    static constexpr int kTicketActivity = 6;
    static constexpr int kCurrencyGold = 0;
    static constexpr int kCurrencyDiamond = 1;
    // A frame step this long during the flight starts the level at once.
    static constexpr float kFlightFailSafeSeconds = 10.0f;

    // One listed item: its prop row and its shop row.
    struct MyPropData {
        std::int32_t propId = 0;
        std::int32_t nameText = 0;
        std::int32_t descText = 0;
        std::int32_t value4 = 0;
        std::int32_t hidden = 0;
        std::int32_t value6 = 0;
        std::int32_t shopValue1 = 0;
        std::int32_t discountKey = 0;
        std::int32_t currency = -1;
        std::int32_t price = 0;
        std::int32_t repeatPrice = 0;
        std::int32_t shopValue9 = 0;
    };
    // What a chosen slot took from the player, given back exactly on unchoosing.
    struct Taken {
        std::int32_t currency = -1;
        std::int64_t amount = 0;
    };

    PuzzlePropImpl();
    ~PuzzlePropImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // ---- Orders of the window component ----
    void ControlShow();
    void ControlHide();
    // Ends the visit: every outstanding deduction given back.
    void Leave();
    void EnableStartGameBtn(bool enable);
    void RefreshGiftBox();

    // ---- A visit ----
    void Enter();
    void InitPropData();
    void InitUI();
    void InitNewGuideUI();
    void ShowItemPrice(int slot, bool chosen);
    void OnItemSelect(int slot);
    bool DeductMoney(int slot);
    bool ReturnMoney(int slot);
    void ReturnAllMoney();
    bool IsEnoughMoneyForItem(int slot) const;
    void CalculateTotalCost();
    void CalculateCutCost();
    void RefreshSelectFlag();
    void RecordSelectHistory();
    void RestoreSelectHistory();
    void SetDataToGame();
    void ResetFruitUI();
    // Whether slot i is chosen: its normal face and tick are shown.
    bool IsChosen(int slot) const;
    // The discounted price: the running kind-110 discount in percent of the price, the price when
    // none runs or it is 0.
    // The price after the running discount, worked in 64 bits and held to 0 .. 4294967295.
    std::int64_t DiscountedPrice(const MyPropData& prop) const;

    // ---- The random item ----
    void RefreshRandomItemPro();
    void OpenGetRandomItemPanel();
    // 1 when the control is a draw panel button (and handled), else 0.
    int CheckPropButtonClick(ZoGUIControl* control);
    void StartGetRandomItem();
    void ShowRandomItemResultAni(int);
    void ShowRandomItemResult();
    void CloseGetRandomItemPanel();

    // ---- Activity stages ----
    void StartActivityBattle();
    void TryBuyActivityCoin();
    void RefreshBuyActivityCoinPanel();
    void BuyActivityCoinResult(bool bought);

    // ---- The heart flight ----
    void PlaySubHeartAct();
    void UpdateDropHeart(float seconds);
    // Where the flight stands at t (0 to 1): a quarter ellipse easing out vertically, straight
    // when start and end are level.
    static ZoVector2 FlightPoint(const ZoVector2& from, const ZoVector2& to, float t);

    std::vector<MyPropData> mProps;
    std::vector<Taken> mTaken;
    bool mEntered = false;
    std::vector<std::int32_t> mHistorySnapshot;
    std::unique_ptr<GiftController> mGiftController;
    // The flight: absolute pixel points, seconds since it began.
    ZoVector2 mFlightFrom;
    ZoVector2 mFlightTo;
    float mFlightProgress = 0.0f;
    float mFlightElapsed = 0.0f;
    bool mFlying = false;
    // Set between a start's acceptance and the level start, so that the level starts once.
    bool mStartPending = false;

    // The level-mode window component that drives the page; not owned, null when none.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;

protected:
    void OnBound() override;

private:
    void StartStage();
    void ShowStartArea();
    void LeaveWithCharges();
    bool InActivity() const;
    ZoGUIPanel* FlightPanel() const;
    ZoGUIPicture* FlightPicture() const;
    ZoGUIPanel* FlightBurst() const;
    void StartLevel();
    void SetRandomPriceLine(int price);
    // Whether the player's diamonds cover a draw's price; opens the diamond shop when not.
    bool DrawAffordable(const Player& player, int price);
    int SlotOf(const ZoGUIControl* control, bool rightToo) const;
};

}  // namespace VeyGame
