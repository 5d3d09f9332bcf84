// The lobby controller's pre-game items and round start: which items the player takes into the
// round, what they cost in gold (reserved locally while the item page is open, charged by the
// server at the start), the random item's diamond check, and the start request with its reply.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "ChallengeSystem.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MainWindowCompPages.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedTables.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldHooks.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Turns taps on item slots into a chosen set, held in boughtProps of the round's PlayerData, and
// keeps the player's gold in step with it. OnEnterItemUI reserves the price of the set, AddProp
// then moves gold by the difference that each toggle makes, and OnExitItemUI gives back what the
// set costs at that point; mItemCostReserved pairs the two ends. Two prices run through the code:
// the full one, and the repeat one that applies while IsBuyOldProps holds. StartBattle sends the
// same set to the server, and OnStartBattleFailed undoes the waiting state after a refusal.
constexpr int kMaxChosenItems = 3;
// Below this many diamonds the not-enough-gold prompt offers diamonds first.
constexpr std::int32_t kFewDiamonds = 10;
// Start refusals: gold, hearts, a bonus stage that is gone.
constexpr int kRefusedGold = -1;
constexpr int kRefusedHearts = -3;
constexpr int kRefusedBonusStage = -900005;
// Item tutorial actions: 14 + item for items 1 to 5, 24 for the random item.
constexpr int kTutorialRandomItem = 24;
constexpr int kTutorialItemBase = 14;

// The player's gold, or the scratch value while nobody is signed in. It is an unsigned word that a
// refund may take "below 0" for a moment; Signed reads it so.
std::uint32_t& Gold() {
    // Returns a reference, so AddGold writes straight into the balance the player object holds.
    // Look it up afresh for each use, because the signed-in player decides which word is meant.
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetGold() : GameNetHandlerUtil::GetEmptyGold();
}
std::int64_t Signed(std::uint32_t gold) { return static_cast<std::int32_t>(gold); }
// The sum is worked in 64 bits and wraps on the way back to 32: 100 gold less 150 is stored as
// 4294967246, which Signed reads as -50. A later refund of 150 brings the word back to 100.
void AddGold(std::int64_t amount) { Gold() = static_cast<std::uint32_t>(static_cast<std::int64_t>(Gold()) + amount); }

PlayerData* Round() { return PlayerData::self; }

bool Bought(int item) {
    PlayerData* round = Round();
    if (round == nullptr) return false;
    for (const PropBuy& entry : round->userGameVO.boughtProps) {
        if (entry.propId == item) return true;
    }
    return false;
}

// Gives -1 when there is no round or no stock entry for the item, which is not the same as 0, an
// entry with none left. CheckPropTouchType tests for exactly 0, and AddProp for at least 1.
int StockOf(int item) {
    PlayerData* round = Round();
    if (round == nullptr) return -1;
    auto it = round->propStock.find(item);
    return it != round->propStock.end() ? it->second : -1;
}

int Cost(int item, bool repeat) { return Round() != nullptr ? Round()->GetCost(item, repeat) : 0; }

// A price after a discount of percent per cent (both may come from the server at any size), worked
// in 64 bits and held to what an int holds.
int Discounted(std::int64_t price, int percent) {
    // The cap keeps the cast to int from wrapping a huge price into a negative one, which would
    // turn a charge into a gift of gold.
    return static_cast<int>(std::min<std::int64_t>(DiscountedAmount(price, percent), INT32_MAX));
}

// The number of item-page slots: every item-table row in PvP, the rows without the PvP flag else.
int SlotCount(const Player* player) {
    const VeyGameConfig* tables = TimedTables();
    if (player == nullptr || tables == nullptr) return 0;
    const bool pvp = player->IsPVP();
    int count = 0;
    for (const VeyGameConfig::PropData& prop : tables->props) {
        if (pvp || !prop.flag) ++count;
    }
    return count;
}

// Takes ownership of callback: it goes on to the popup, or is deleted here when there is no popup
// to hand it to. Callers pass a fresh slot or null and must not touch it afterwards.
void ShowBox(std::vector<std::string> lines, int button, MessageSlot* callback) {
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, std::move(lines), button, callback);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched words is not replaced again. The searched text must not be empty, since an empty
    // one is found at every position and the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

// ---- Set-up and reservation ----

void MainWindowComp::RefreshItemPanel() {
    PlayerData* round = Round();
    if (round == nullptr) return;
    Player* player = SignedInPlayer();
    const int slots = SlotCount(player);
    // Reset before the early return, so that a signed-out player or an empty table leaves no count
    // from an earlier visit.
    round->unlockedPropSlots = 0;
    if (player == nullptr || slots < 1) return;
    const VeyGameConfig* tables = TimedTables();
    const int level = static_cast<int>(player->GetLevel());
    // Indexes 1 to S, as the unlock count has always been taken.
    for (int k = slots; k >= 1; --k) {
        const int unlock = tables != nullptr ? tables->GetPropUnlockValue(PlayerData::GetPropIdOfSlot(k), 0) : 0;
        // Counts the slots the level reaches rather than marking them one by one. With unlock
        // levels 1, 5 and 9, a player at level 6 gets 2.
        if (level >= unlock) ++round->unlockedPropSlots;
    }
    for (int k = 0; k < slots; ++k) {
        const int item = PlayerData::GetPropIdOfSlot(k);
        // Copies the player's stock into the round, where StockOf reads it. Until this has run for
        // an item, StockOf answers from the older entry or with -1.
        round->propStock[item] = player->GetItemStockNum(item);
    }
}

void MainWindowComp::InitItemUI() {
    Player* player = SignedInPlayer();
    PlayerData* round = Round();
    if (player == nullptr || round == nullptr) return;
    const int level = static_cast<int>(player->GetLevel());
    if (mMainWindow != nullptr) mMainWindow->mUnlockedItems.clear();
    std::vector<PropBuy>& bought = round->userGameVO.boughtProps;
    if (mFirstItemInit) {
        // A visit's first item page chooses nothing for the player: what he takes is charged when
        // he takes it. Last round's set stays the backup, so choosing it again costs its repeat price.
        mFirstItemInit = false;
        bought.clear();
    } else if (!bought.empty()) {
        round->CheckProps(level);
    }
    // The set is already settled here, so the cost can be reserved even without a window; only the
    // display steps below are skipped.
    if (mMainWindow == nullptr) return;
    const bool pvp = player->IsPVP();
    const int slots = SlotCount(player);
    for (int k = 0; k < slots; ++k) mMainWindow->SetPropItem(pvp, k);
    const VeyGameConfig* tables = TimedTables();
    // The slots are filled first and the chosen ones pressed afterwards, once for each item that
    // survived the step above.
    for (const PropBuy& entry : bought) {
        mMainWindow->PressItem(tables != nullptr ? tables->GetPropIndex(entry.propId) : -1, true, false);
    }
    mMainWindow->InitSelectNum(static_cast<int>(bought.size()));
    mMainWindow->SetPropShortInfo(-1);
    mMainWindow->SetPropInfoList();
    mMainWindow->PrepareSwiperMain();
    mMainWindow->ClearRandomProp();
}

int MainWindowComp::OnEnterItemUI() {
    // A second entry without an exit in between must not reserve again, or the gold would be taken
    // twice and given back once.
    if (mItemCostReserved) return 0;
    mItemCostReserved = true;
    // The order matters: the stock and unlock count come first, then InitItemUI may empty or trim
    // the set, and only the set that is left is priced, shown and charged.
    RefreshItemPanel();
    InitItemUI();
    RefreshItemCost(true);
    SetItemCost();
    return 0;
}

void MainWindowComp::OnExitItemUI() {
    if (!mItemCostReserved) return;
    mItemCostReserved = false;
    ReturnItemCost();
}

void MainWindowComp::SetItemCost() {
    int payable = 0;
    GetTotalCost(payable);
    AddGold(-payable);
}

// The reserved sum is not remembered but worked out again from the present set. That balances
// because AddProp moves gold with each change, so code that alters boughtProps while the page is
// open has to move gold as well.
void MainWindowComp::ReturnItemCost() {
    int payable = 0;
    GetTotalCost(payable);
    AddGold(payable);
}

void MainWindowComp::RefreshItemCost(bool flag) {
    int payable = 0;
    const int total = GetTotalCost(payable);
    if (mMainWindow != nullptr) mMainWindow->SetItemCostUI(total, payable, flag);
}

// ---- Prices ----

int MainWindowComp::GetPropDiscount() const {
    // 100 means full price and stands unless GetItemActivity writes another percentage.
    int percent = 100;
    std::uint64_t end = 0;
    GameNetHandler::GetInstance()->GetItemActivity(percent, end);
    return percent;
}

// Returns the full price of the set and puts what the player really pays into payable. For two
// items at 500 and 400 with repeat prices 300 and 200 and no discount, the result is 900, and
// payable is 500 for the old set or 900 otherwise.
int MainWindowComp::GetTotalCost(int& payable) {
    const int d = GetPropDiscount();
    PlayerData* round = Round();
    std::int64_t total = 0;
    std::int64_t repeat = 0;
    if (round != nullptr) {
        for (const PropBuy& entry : round->userGameVO.boughtProps) {
            total += Cost(entry.propId, false);
            repeat += Cost(entry.propId, true);
        }
    }
    // The incoming value of payable is added to the repeat sum, so callers must set it to 0 before
    // the call.
    payable = Discounted(payable + repeat, d);
    if (round == nullptr || !round->IsBuyOldProps()) payable = Discounted(total, d);
    return Discounted(total, d);
}

// Prices one item against the present set, which must already contain it. With toggle the result
// is the change in gold that adding or removing the item causes, and it can be negative; without
// it, the item's own price.
int MainWindowComp::GetItemCost(int item, bool toggle) {
    const int d = GetPropDiscount();
    PlayerData* round = Round();
    if (round == nullptr || !round->IsBuyOldProps()) return Discounted(Cost(item, false), d);
    if (!toggle) return Discounted(Cost(item, true), d);
    // Moves the player from the price of the old set to the price of the new one.
    std::int64_t correction = 0;
    for (const PropBuy& other : round->userGameVO.boughtProps) {
        if (other.propId != item) {
            // Others chosen earlier were charged in full until this item completed the old set, so
            // their difference is given back here. Say A costs 1000 or 800 on repeat, B 500 or
            // 400: A is charged 1000, then B 400 - 200 = 200, together 1200, the repeat price of
            // both.
            correction += std::int64_t{d} * (std::int64_t{Cost(other.propId, false)} - Cost(other.propId, true)) / 100;
        }
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(Discounted(Cost(item, true), d) - correction, INT32_MIN, INT32_MAX));
}

// ---- Choosing ----

int MainWindowComp::CheckPropTouchType(int slot) {
    const int item = PlayerData::GetPropIdOfSlot(slot);
    PlayerData* round = Round();
    const int unlocked = round != nullptr ? round->unlockedPropSlots : 0;
    if (slot >= unlocked && StockOf(item) == 0) return -1;
    // Asked before the size test, so that a chosen item can still be taken back when the set is
    // full.
    if (Bought(item)) return 1;
    if (round != nullptr && round->userGameVO.boughtProps.size() >= kMaxChosenItems) return -2;
    return 0;
}

void MainWindowComp::AddProp(int slot) {
    PlayerData* round = Round();
    if (round == nullptr) return;
    const int touch = CheckPropTouchType(slot);
    const int item = PlayerData::GetPropIdOfSlot(slot);
    if (touch == -2) {
        ShowBox({UIText(kTextTooManyItems)}, 0, nullptr);
    } else if (touch == 1) {
        // The refund has to be worked out while the item is still in the set, because UseProp can
        // end the repeat price on which it depends.
        const int refund = GetItemCost(item, true);
        AddGold(refund);
        round->UseProp(item);
        if (mMainWindow != nullptr) mMainWindow->PressItem(slot, false, true);
        // Breaking up the old set puts the others back to full price, so the refund can be
        // negative and take gold below 0. With 0 gold left, a refund of 400 - 600 leaves -200, and
        // the remaining items are then taken back too.
        if (Signed(Gold()) < 0) {
            ClearSelectedProps();
            return;
        }
        int payable = 0;
        const int total = GetTotalCost(payable);
        if (mMainWindow != nullptr) {
            mMainWindow->SetItemCostUI(total, payable, true);
            mMainWindow->SetSelectNum(false);
        }
        PostToLobby(GameEvent_PropTakenBackSound);
    } else if (touch == 0) {
        // The item goes in before it is priced, because it may complete the old set and change
        // what the others cost. A failed gold check below takes it out again before any gold or
        // button has changed.
        round->BuyProp(item, StockOf(item) >= 1 ? PropBuy::kFromStock : PropBuy::kPaidWithGold);
        int payable = 0;
        const int total = GetTotalCost(payable);
        const int charge = GetItemCost(item, true);
        if (Signed(Gold()) < charge) {
            round->UseProp(item);
            ShowNotEnoughMoney();
            return;
        }
        AddGold(-charge);
        if (mMainWindow != nullptr) {
            mMainWindow->SetItemCostUI(total, payable, true);
            mMainWindow->PressItem(slot, true, true);
        }
        PostToLobby(GameEvent_PropChosenSound);
    }
}

// Takes items back through AddProp, so each one is refunded and its button released. AddProp may
// call this again while gold is below 0; the set is then empty on return and the loop ends.
void MainWindowComp::ClearSelectedProps() {
    PlayerData* round = Round();
    const VeyGameConfig* tables = TimedTables();
    if (round == nullptr || tables == nullptr) return;
    std::vector<PropBuy>& bought = round->userGameVO.boughtProps;
    while (!bought.empty()) {
        const std::size_t before = bought.size();
        AddProp(tables->GetPropIndex(bought.front().propId));
        // An item without a slot cannot be taken back by a toggle: drop it so that the loop ends.
        if (bought.size() == before) bought.erase(bought.begin());
    }
}

void MainWindowComp::SelectUnlockProp(int slot) {
    PlayerData* round = Round();
    // Without emptying a full set first, AddProp would only show the too-many-items message.
    if (round != nullptr && round->userGameVO.boughtProps.size() >= kMaxChosenItems) ClearSelectedProps();
    AddProp(slot);
}

// Returns the tutorial action due at the player's present level, or 0. Item 3 gives 14 + 3 = 17,
// provided the level unlocks it and the player's flag for 17 is not yet set; the random item goes
// first when its level matches.
int MainWindowComp::GetPropTutorial() const {
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = TimedTables();
    if (player == nullptr || tables == nullptr) return 0;
    const int level = static_cast<int>(player->GetLevel());
    int candidate = 0;
    if (level == tables->GetRandomPropUnlockLevel()) {
        candidate = kTutorialRandomItem;
    } else {
        const int item = tables->GetUnlockPropIDOfLevel(level);
        if (item < 1 || item > 5 || level < tables->GetPropUnlockValue(item, 0)) return 0;
        candidate = kTutorialItemBase + item;
    }
    return player->GetNewPlayerFlag(candidate) ? 0 : candidate;
}

// ---- Not enough money ----

void MainWindowComp::OpenRandomItemGetPanel() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (!CoversCost(player->GetDiamond(), player->GetRandomItemCost())) {
        ShowBox({UIText(kTextNoDiamondForRoll)}, kMessageButtonGo,
                new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnBuyDiamond));
        return;
    }
    if (mMainWindow != nullptr) mMainWindow->ShowRandomItemPanel();
}

void MainWindowComp::StartRollRandomItem() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Checked again at the roll itself, since the diamonds may have changed after the panel was
    // opened. No diamonds are deducted here.
    if (!CoversCost(player->GetDiamond(), player->GetRandomItemCost())) {
        if (mMainWindow != nullptr) mMainWindow->ClearRandomProp();
        ShowBox({UIText(kTextNoDiamondForRoll)}, kMessageButtonGo,
                new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnBuyDiamond));
        return;
    }
    if (mMainWindow != nullptr) mMainWindow->ReqRandomItem(1);
}

void MainWindowComp::ShowNotEnoughMoney() {
    Player* player = SignedInPlayer();
    std::string text;
    const VeyGameConfig* tables = TimedTables();
    // OnBuyCoin uses the same limit when the button is pressed, so with 9 diamonds the text and
    // the shop page both lead to diamonds, and with 10 both lead to gold.
    if (player != nullptr && player->GetDiamond() < kFewDiamonds && tables != nullptr) {
        text = UIText(kTextBuyGoldWithDiamonds);
        // The table's accessor hands out a shared zeroed entry for a missing one, hence the copy.
        const ShopDiamondData offer = const_cast<VeyGameConfig*>(tables)->GetShopDiamondData(0, 2);
        ReplaceAll(text, "$coin$", std::to_string(offer.goldCount));
    } else {
        text = UIText(kTextNotPossibleNow);
    }
    ShowBox({text}, kMessageButtonGo, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnBuyCoin));
}

void MainWindowComp::OnBuyCoin(int, void*) {
    auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop);
    if (shop == nullptr) return;
    shop->BringToFront();
    Player* player = SignedInPlayer();
    if (player != nullptr && player->GetDiamond() < kFewDiamonds) {
        shop->OnOpenBuyDiamond();
    } else {
        shop->OnOpenBuyCoin();
    }
}

void MainWindowComp::OnBuyDiamond(int, void*) {
    auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop);
    if (shop == nullptr) return;
    shop->BringToFront();
    shop->OnOpenBuyDiamond();
}

// ---- The round start ----

void MainWindowComp::StartGame() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    ChallengeSystem* challenges = player->GetChallengeSystem();
    const int kind = challenges != nullptr ? challenges->GetPendingAction().kind : -1;
    // With no challenge action pending, the round starts at once; otherwise only the result page
    // is set up here and RealStartGame is not called.
    if (kind == -1) {
        RealStartGame();
        return;
    }
    // The PvP result page starts the round itself once its matching display is done.
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) {
        result->ControlModule(kind == 0 ? 0 : 3);
        result->RefreshPVPScoreInfo(0, "", 0);
    }
}

void MainWindowComp::RealStartGame() {
    Player* player = SignedInPlayer();
    // Only an ordinary round replaces the backup set, so a bonus stage in between leaves the
    // player's repeat price as it was.
    if (player != nullptr && player->mPendingBonusStageId == 0 && Round() != nullptr) Round()->BackupProps();
    if (GetEntity() != nullptr && Talum::EntityManager::self != nullptr) {
        Talum::EntityManager::self->RemoveEntity(GetEntity()->GetID(), true);
    }
    if (mMainWindow != nullptr) mMainWindow->ControlStartGameBtn(false);
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterGame();
}

// Sends the start request and locks the page's input while the answer is out. The items go along
// as ids with a flag for the repeat price, while a bonus stage outside PvP is asked for by its id
// alone, without items.
void MainWindowComp::StartBattle() {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        if (mMainWindow != nullptr) mMainWindow->PlaySubHeartAct();
        return;
    }
    player->SetBossDrop(nullptr);
    std::vector<std::uint32_t> items;
    bool repeat = false;
    if (PlayerData* round = Round()) {
        for (const PropBuy& entry : round->userGameVO.boughtProps)
            items.push_back(static_cast<std::uint32_t>(entry.propId));
        repeat = round->IsBuyOldProps();
    }
    GameNetHandler* hub = GameNetHandler::GetInstance();
    hub->ReqSpecialHeartBeat();
    if (!player->IsPVP() && player->mPendingBonusStageId != 0) {
        hub->ReqClassicBonusStage(player->mPendingBonusStageId);
    } else {
        hub->ReqStartBattle(items, repeat ? 1 : 0, false);
    }
    if (mMainWindow != nullptr) {
        mMainWindow->mInputEnabled = false;
        mMainWindow->SetSwiperCanMove(false);
    }
    mBattleRequested = true;
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event requested(Talum::kEventTypeEntity, GameEvent_PetSkillMatchMarkCleared, nullptr);
        Talum::EntityManager::self->OnEvent(&requested);
    }
}

void MainWindowComp::OnStartBattleFailed(int code) {
    if (auto* head = Panel<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, false);
        head != nullptr && head->mVisible) {
        head->SetHeartButton(true);
    }
    mBattleRequested = false;
    if (mMainWindow != nullptr) mMainWindow->mBattleStarting = false;
    Player* player = SignedInPlayer();
    switch (code) {
        case kRefusedBonusStage:
            // Without clearing the id, the next StartBattle outside PvP would ask for the same
            // refused stage again.
            if (player != nullptr) player->mPendingBonusStageId = 0;
            ShowBox({UIText(kTextRoundStartRefused)}, 0, nullptr);
            break;
        case kRefusedGold:
            ShowNotEnoughMoney();
            break;
        case kRefusedHearts:
            // The heart shop opens only when the local count is 0 too; with hearts left, this
            // refusal shows no message.
            if (player != nullptr && player->GetHeart().GetHeartNum() == 0) {
                if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) {
                    shop->BringToFront();
                    shop->OnOpenBuyHeart();
                }
            }
            break;
        default:
            ShowBox({UIText(kTextRoundStartRefused)}, 0, nullptr);
            break;
    }
    // Runs after the switch for every code, so each refusal gives back the button, the input and
    // the swiping that StartBattle locked.
    if (mMainWindow != nullptr) {
        mMainWindow->SetStartBtnStatus(true);
        mMainWindow->mInputEnabled = true;
        mMainWindow->SetSwiperCanMove(true);
    }
    if (player != nullptr && player->IsMatch()) {
        if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false)) result->Hide(true);
    }
}

void MainWindowComp::PlayHeartExplode() { PostToLobby(GameEvent_HeartBurstSound); }

void MainWindowComp::PostToLobby(std::int32_t id) {
    if (GetEntity() == nullptr) return;
    // The event lives on the stack for the length of this call and carries no data, so a handler
    // must not keep the pointer.
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    GetEntity()->OnEvent(&event);
}

}  // namespace VeyGame
