// The item choice page: the visit, the five slots, their prices and the buttons.
#include "PuzzlePropImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ActivitySystem.h"
#include "Amounts.h"
#include "ControlLookup.h"
#include "FruitBulletSystem.h"
#include "GameEvent.h"
#include "GiftController.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "PuzzlePropParts.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

using namespace PuzzlePropParts;

PuzzlePropImpl::PuzzlePropImpl() = default;

// Defaulted in this file, where GiftController is a complete type, as the destruction of the owned
// mGiftController requires.
PuzzlePropImpl::~PuzzlePropImpl() = default;

void PuzzlePropImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnLoadChildren(args);
    mGiftController = std::make_unique<GiftController>(m_pan_buyflower, 1);
}

bool PuzzlePropImpl::InActivity() const {
    const PuzzleSystem* model = Model();
    return model != nullptr && model->mCurStageID.activityId > 0;
}

// ---- Orders of the window component ----

void PuzzlePropImpl::ControlShow() { Show(true); }

void PuzzlePropImpl::ControlHide() { Hide(true); }

void PuzzlePropImpl::Leave() { LeaveWithCharges(); }

// Ends the visit once. mEntered is cleared first, so a later call, such as Leave after StartStage,
// returns at once. The next Enter then sets the page up afresh.
void PuzzlePropImpl::LeaveWithCharges() {
    if (!mEntered) return;
    mEntered = false;
    ReturnAllMoney();
}

// Both start buttons and the page itself switch together. OnEventButtonClick tests m_btn_start
// alone, whichever of the two is on show, so the buttons must stay in step.
void PuzzlePropImpl::EnableStartGameBtn(bool enable) {
    SetControlActive(m_btn_startChrisActivityGame, enable);
    SetControlActive(m_btn_start, enable);
    SetControlActive(this, enable);
}

void PuzzlePropImpl::RefreshGiftBox() { RefreshBuyActivityCoinPanel(); }

void PuzzlePropImpl::OnEventShow(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventShow(args);
    if (args.mSender == this) Enter();
}

// Hiding does not end a visit: mEntered, the ticks and the charges stay until LeaveWithCharges
// runs.
void PuzzlePropImpl::OnEventHide(ZoGUIEventArgs& args) { PuzzlePropDesign::OnEventHide(args); }

// ---- A visit ----

void PuzzlePropImpl::Enter() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    // Setup belongs to the start of a visit. When the page is shown again within the same visit,
    // the choices, their charges and the snapshot are kept, and just the pet, fruit and random
    // item parts are refreshed.
    if (!mEntered) {
        InitPropData();
        // Copied before RestoreSelectHistory, which rewrites the player's list with each item it
        // picks. The copy decides the repeat prices during the visit and is put back when the
        // player closes the page.
        mHistorySnapshot = player->mPropSelectHistory;
        if (model.IsInNewGuideStage(model.mCurStageID)) {
            InitNewGuideUI();
        } else {
            InitUI();
            // Needs the slots InitUI has just cleared: it picks the remembered items through
            // OnItemSelect, just as a touch does, charges included.
            RestoreSelectHistory();
        }
        mEntered = true;
    }
    ResetFruitUI();
    RefreshRandomItemPro();
}

// Builds the list that the slots are matched to by position: mProps[i] belongs to m_ItemList[i],
// and the same i goes to GetStageItemData. The order of the table rows therefore decides which
// item a slot offers. Without tables the list stays empty and the slots show as waiting.
void PuzzlePropImpl::InitPropData() {
    mProps.clear();
    const VeyGameConfig* tables = Tables();
    if (tables == nullptr) return;
    for (const VeyGameConfig::PuzzlePropData& row : tables->GetPuzzlePropConfig()) {
        // A skipped row takes up no position, so the rows after it move up one slot.
        if (row.extra != 0) continue;
        MyPropData prop;
        prop.propId = row.propId;
        prop.nameText = row.nameText;
        prop.descText = row.infoText;
        prop.value4 = row.maxHold;
        prop.hidden = row.extra;
        prop.value6 = row.useLimit;
        // A prop without a shop row has no currency: it can be taken only when held.
        if (const VeyGameConfig::PuzzleShopPropData* shop = tables->GetPuzzleShopPropDataByPropID(row.propId)) {
            prop.shopValue1 = shop->shopRowId;
            prop.discountKey = shop->propId;
            prop.currency = shop->shopValue;
            // The first pack price is the normal one. The second is what DeductMoney charges in
            // gold for a repeat choice.
            prop.price = shop->packPrices[0];
            prop.repeatPrice = shop->packPrices[1];
            prop.shopValue9 = shop->packPrices[2];
        }
        mProps.push_back(prop);
    }
    // Old charge records are dropped here, which loses no money as long as the previous visit
    // ended through LeaveWithCharges and paid them back. Enter keeps to this by calling here only
    // while mEntered is false.
    mTaken.assign(m_ItemList.size(), Taken{});
}

void PuzzlePropImpl::ShowStartArea() {
    const PuzzleSystem* model = Model();
    const int activity = model != nullptr ? model->mCurStageID.activityId : 0;
    // A null model gives activity 0, so the pointer is not used in that case. An activity without
    // a configuration falls back to the normal start button.
    const ActConfig* config = activity >= 1 ? model->GetActivityConfig(activity) : nullptr;
    if (config != nullptr) {
        SetNumber(m_lab_Activity, config->limit2);
        ShowControlIf(m_lab_Activity, true);
        ShowControlIf(m_pan_Activity, true);
        ShowControlIf(m_btn_startChrisActivityGame, true);
        ShowControlIf(m_btn_start, false);
    } else {
        ShowControlIf(m_lab_Activity, false);
        ShowControlIf(m_pan_Activity, false);
        ShowControlIf(m_btn_startChrisActivityGame, false);
        ShowControlIf(m_btn_start, true);
    }
}

// Puts the slots into the unchosen state. With five slots and four props, slots 0 to 3 show a name
// and a price, and slot 4 shows the lock and the waiting label. Hiding m_pic_right matters beyond
// looks, because IsChosen reads the choice from it.
void PuzzlePropImpl::InitUI() {
    for (std::size_t i = 0; i < m_ItemList.size(); ++i) {
        ItemDesign& slot = m_ItemList[i];
        ShowControlIf(slot.m_pan_normal, true);
        ShowControlIf(slot.m_pan_newguide, false);
        ShowControlIf(slot.m_pan_seleced, true);
        for (ZoGUIPictureCondition* frame : {slot.m_picc_itemunlock, slot.m_picc_itemselect, slot.m_picc_selecting}) {
            SetIndex(frame, static_cast<int>(i));
            ShowControlIf(frame, false);
        }
        ShowControlIf(slot.m_pic_right, false);
        if (i < mProps.size()) {
            ShowControlIf(slot.m_pic_itemlock, false);
            ShowControlIf(slot.m_picc_itemunlock, true);
            ShowControlIf(slot.m_lab_itemname, true);
            SetLabelText(slot.m_lab_itemname, UIText(mProps[i].nameText));
            ShowControlIf(slot.m_lab_waiting, false);
            ShowItemPrice(static_cast<int>(i), false);
        } else {
            ShowControlIf(slot.m_pic_itemlock, true);
            ShowControlIf(slot.m_lab_itemname, false);
            ShowControlIf(slot.m_lab_waiting, true);
        }
    }
    SetLabelText(m_lab_puzzleitemdesc, UIText(kTextChooseHint));
    ShowStartArea();
    const PuzzleSystem* model = Model();
    const bool timeLimit = model != nullptr && model->IsInTimeLimitStage(model->mCurStageID);
    // The first item cannot be used in a time limit stage. OnItemSelect, RefreshSelectFlag and
    // SetDataToGame apply the same rule to index 0, so a change here must reach them too.
    if (!m_ItemList.empty()) SetControlActive(m_ItemList[0].m_pan_normal, !timeLimit);
    SetControlActive(m_pan_Selectitem, !timeLimit);
}

// Shows the items for viewing only. With m_pan_normal hidden, IsChosen is false for each slot, so
// nothing can be charged, recorded or passed to the stage, even if a tick remains from an earlier
// visit.
void PuzzlePropImpl::InitNewGuideUI() {
    SetLabelText(m_lab_totalmoney1, "0");
    SetLabelText(m_lab_totalmoney2, "0");
    ShowControlIf(m_lab_cutinfo, false);
    ShowControlIf(m_lab_cutmoney, false);
    ShowControlIf(m_lab_Strikethrough, false);
    for (std::size_t i = 0; i < m_ItemList.size(); ++i) {
        ItemDesign& slot = m_ItemList[i];
        ShowControlIf(slot.m_pan_normal, false);
        ShowControlIf(slot.m_pan_newguide, true);
        const bool item = i < mProps.size();
        if (item) {
            SetLabelText(slot.m_lab_itemname_guide, UIText(mProps[i].nameText));
            SetIndex(slot.m_picc_itemnewguide, static_cast<int>(i));
        }
        ShowControlIf(slot.m_lab_itemname_guide, item);
        ShowControlIf(slot.m_picc_itemnewguide, item);
        ShowControlIf(slot.m_lab_locked, item);
        ShowControlIf(slot.m_lab_waiting_guide, !item);
        ShowControlIf(slot.m_pic_itemlock_guide, !item);
    }
    SetLabelText(m_lab_puzzleitemdesc, "");
    ShowStartArea();
}

std::int64_t PuzzlePropImpl::DiscountedPrice(const MyPropData& prop) const {
    int discount = 0;
    if (mPuzzleWindowComp != nullptr) {
        // A failed query counts as no discount, whatever it left in the variable.
        if (!mPuzzleWindowComp->GetPropDiscount(kDiscountKind, prop.discountKey, -1, discount)) discount = 0;
    } else if (!GameNetHandler::GetInstance()->GetPuzzleItemActivity(kDiscountKind, prop.discountKey, -1, discount)) {
        discount = 0;
    }
    return discount != 0 ? DiscountedAmount(prop.price, discount) : ClampAmount(prop.price);
}

// Redraws one slot and, by showing or hiding m_pic_right, also sets whether the item counts as
// chosen. Everything that varies is hidden first, so each branch below has to turn on only what
// its own state needs. An item the player holds shows its count and the free mark in place of a
// price.
void PuzzlePropImpl::ShowItemPrice(int i, bool chosen) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= static_cast<int>(m_ItemList.size()) ||
        i >= static_cast<int>(mProps.size())) {
        return;
    }
    ItemDesign& slot = m_ItemList[static_cast<std::size_t>(i)];
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    const int held = player->GetStageItemData(i);
    for (ZoGUIControl* control : std::initializer_list<ZoGUIControl*>{
             slot.m_lab_Activityitem, slot.m_lab_Strikew, slot.m_lab_Strikey, slot.m_lab_discount,
             slot.m_lab_pricenumse, slot.m_lab_pricenum, slot.m_lab_ItemNum, slot.m_pic_free, slot.m_pic_right,
             slot.m_picc_itemunlock, slot.m_picc_itemselect, slot.m_picc_cost1}) {
        ShowControlIf(control, false);
    }
    if (held < 1) {
        ShowControlIf(slot.m_picc_cost1, true);
        // Frame 1 is the diamond and frame 0 the gold. With another currency the picture keeps its
        // former frame.
        if (prop.currency == kCurrencyDiamond || prop.currency == kCurrencyGold) {
            SetIndex(slot.m_picc_cost1, prop.currency == kCurrencyDiamond ? 1 : 0);
        }
    } else {
        SetNumber(slot.m_lab_ItemNum, held);
        ShowControlIf(slot.m_lab_ItemNum, true);
        ShowControlIf(slot.m_pic_free, true);
    }
    int discount = 0;
    const bool discounted =
        (mPuzzleWindowComp != nullptr
             ? mPuzzleWindowComp->GetPropDiscount(kDiscountKind, prop.discountKey, -1, discount)
             : GameNetHandler::GetInstance()->GetPuzzleItemActivity(kDiscountKind, prop.discountKey, -1, discount)) &&
        discount != 0;
    const std::int64_t shownPrice = discounted ? DiscountedAmount(prop.price, discount) : ClampAmount(prop.price);
    if (chosen) {
        ShowControlIf(slot.m_pic_right, true);
        ShowControlIf(slot.m_picc_itemselect, true);
        if (held < 1) {
            if (discounted) ShowControlIf(slot.m_lab_Activityitem, true);
            ShowControlIf(slot.m_lab_pricenumse, true);
            if (shownPrice != 0) SetNumber(slot.m_lab_pricenumse, shownPrice);
        }
    } else {
        ShowControlIf(slot.m_picc_itemunlock, true);
        if (held < 1) {
            // The full price stays visible with a line through it next to the reduced one. Once
            // the item is chosen, a single label shows the reduced price instead.
            if (discounted) {
                ShowControlIf(slot.m_lab_Activityitem, true);
                ShowControlIf(slot.m_lab_Strikey, true);
                ShowControlIf(slot.m_lab_discount, true);
                SetNumber(slot.m_lab_discount, shownPrice);
            }
            ShowControlIf(slot.m_lab_pricenum, true);
            if (prop.price != 0) SetNumber(slot.m_lab_pricenum, prop.price);
        }
    }
}

// The tick on the slot is the one record of a choice; no separate flag exists. Code that asks for
// the choices must therefore run after ShowItemPrice has updated the slot.
bool PuzzlePropImpl::IsChosen(int i) const {
    if (i < 0 || i >= static_cast<int>(m_ItemList.size())) return false;
    const ItemDesign& slot = m_ItemList[static_cast<std::size_t>(i)];
    return Visible(slot.m_pan_normal) && Visible(slot.m_pic_right);
}

// Switches one item between chosen and not chosen. Money moves first: if DeductMoney refuses, the
// slot, the description and the history stay as they were. The totals are left to the caller,
// which refreshes them afterwards.
void PuzzlePropImpl::OnItemSelect(int i) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= static_cast<int>(m_ItemList.size()) ||
        i >= static_cast<int>(mProps.size())) {
        return;
    }
    const PuzzleSystem& model = player->GetPuzzleSystem();
    if (i == 0 && model.IsInTimeLimitStage(model.mCurStageID)) return;
    const bool chosen = IsChosen(i);
    // An item the player already holds is chosen and released without any payment.
    if (player->GetStageItemData(i) < 1) {
        if (chosen) {
            ReturnMoney(i);
        } else if (!DeductMoney(i)) {
            return;
        }
    }
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    if (chosen) {
        PostPetEntityEvent(GameEvent_PropTakenBackSound);
        SetLabelText(m_lab_puzzleitemdesc, UIText(kTextChooseHint));
    } else {
        PostPetEntityEvent(GameEvent_PropChosenSound);
        SetLabelText(m_lab_puzzleitemdesc, UIText(prop.descText));
    }
    ShowItemPrice(i, !chosen);
    // Must follow ShowItemPrice, since the history is collected from the ticks.
    RecordSelectHistory();
}

// Takes the price from the player's balance at once and notes currency and amount in mTaken, so
// that ReturnMoney can undo it. If the balance is too small it opens the matching shop and returns
// false with nothing changed. An item with neither currency is refused too.
bool PuzzlePropImpl::DeductMoney(int i) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= static_cast<int>(mProps.size())) return false;
    // Growing the list keeps the charges already noted for other slots.
    if (mTaken.size() < m_ItemList.size()) mTaken.resize(m_ItemList.size());
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    if (prop.currency == kCurrencyDiamond) {
        const std::int64_t cost = DiscountedPrice(prop);
        const std::uint32_t diamonds = player->GetDiamond();
        if (!CoversCost(diamonds, cost)) {
            if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
            return false;
        }
        player->SetDiamond(diamonds - static_cast<std::uint32_t>(cost));
        if (static_cast<std::size_t>(i) < mTaken.size())
            mTaken[static_cast<std::size_t>(i)] = Taken{kCurrencyDiamond, cost};
        return true;
    }
    if (prop.currency == kCurrencyGold) {
        // The snapshot is searched rather than the player's live history, because the live list
        // changes with each choice. Releasing an item and choosing it again therefore costs the
        // same within a visit.
        const bool repeat =
            std::find(mHistorySnapshot.begin(), mHistorySnapshot.end(), i + 1) != mHistorySnapshot.end();
        const int cost = repeat ? prop.repeatPrice : prop.price;
        std::uint32_t& gold = player->GetGold();
        // The balance is unsigned, so this test must come before the subtraction: 200 gold less a
        // cost of 300 would wrap round to 4294967196. A negative cost is refused before the cast
        // could turn it into a huge number.
        if (cost < 0 || gold < static_cast<std::uint32_t>(cost)) {
            if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyGold, true);
            return false;
        }
        gold -= static_cast<std::uint32_t>(cost);
        if (static_cast<std::size_t>(i) < mTaken.size())
            mTaken[static_cast<std::size_t>(i)] = Taken{kCurrencyGold, cost};
        return true;
    }
    return false;
}

bool PuzzlePropImpl::ReturnMoney(int i) {
    // Exactly what was taken goes back, even when a discount began or ended meanwhile.
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || static_cast<std::size_t>(i) >= mTaken.size()) return true;
    Taken& taken = mTaken[static_cast<std::size_t>(i)];
    if (taken.currency == kCurrencyDiamond) {
        player->SetDiamond(player->GetDiamond() + static_cast<std::uint32_t>(taken.amount));
    } else if (taken.currency == kCurrencyGold) {
        player->GetGold() += static_cast<std::uint32_t>(taken.amount);
    }
    // Clearing the record makes a second return of the same slot add nothing.
    taken = Taken{};
    return true;
}

// Pays back the chosen items that were paid for and leaves the ticks alone, so the choices can
// still be read afterwards. Held items are passed over because no money was taken for them.
void PuzzlePropImpl::ReturnAllMoney() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (int i = 0; i < static_cast<int>(m_ItemList.size()); ++i) {
        if (IsChosen(i) && player->GetStageItemData(i) < 1) ReturnMoney(i);
    }
}

// Answers in advance whether an item could be chosen, without moving money or opening a shop. One
// held item is enough, whatever the balance.
bool PuzzlePropImpl::IsEnoughMoneyForItem(int i) const {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= static_cast<int>(mProps.size())) return false;
    if (player->GetStageItemData(i) >= 1) return true;
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    if (prop.currency == kCurrencyDiamond) return CoversCost(player->GetDiamond(), prop.price);
    if (prop.currency == kCurrencyGold) {
        const bool repeat =
            std::find(mHistorySnapshot.begin(), mHistorySnapshot.end(), i + 1) != mHistorySnapshot.end();
        const long long cost = repeat ? prop.repeatPrice : prop.price;
        return static_cast<long long>(player->GetGold()) >= cost;
    }
    return false;
}

// Sums the chosen items that are not held. Gold counts at the full price even for a repeat choice,
// whose repeat price is summed by CalculateCutCost; diamonds count at the current discount.
void PuzzlePropImpl::CalculateTotalCost() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    long long gold = 0;
    long long diamonds = 0;
    for (int i = 0; i < static_cast<int>(mProps.size()) && i < static_cast<int>(m_ItemList.size()); ++i) {
        if (!IsChosen(i) || player->GetStageItemData(i) >= 1) continue;
        const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
        if (prop.currency == kCurrencyGold) {
            gold += prop.price;
        } else if (prop.currency == kCurrencyDiamond) {
            diamonds += DiscountedPrice(prop);
        }
    }
    SetNumber(m_lab_totalmoney1, gold);
    SetNumber(m_lab_totalmoney2, diamonds);
}

// Sums the repeat prices of the chosen gold items found in the snapshot. Two of them at 30 and 50
// give 80 and show the cut labels; a sum of 0 hides them. StartStage later reads the visibility of
// m_lab_cutinfo, so it is more than decoration.
void PuzzlePropImpl::CalculateCutCost() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    long long cut = 0;
    for (int i = 0; i < static_cast<int>(mProps.size()) && i < static_cast<int>(m_ItemList.size()); ++i) {
        if (!IsChosen(i) || player->GetStageItemData(i) >= 1) continue;
        const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
        const bool repeat =
            std::find(mHistorySnapshot.begin(), mHistorySnapshot.end(), i + 1) != mHistorySnapshot.end();
        if (prop.currency == kCurrencyGold && repeat) cut += prop.repeatPrice;
    }
    const bool show = cut >= 1;
    ShowControlIf(m_lab_cutinfo, show);
    ShowControlIf(m_lab_cutmoney, show);
    ShowControlIf(m_lab_Strikethrough, show);
    if (show) SetNumber(m_lab_cutmoney, cut);
}

void PuzzlePropImpl::RefreshSelectFlag() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    int count = 0;
    for (int i = 0; i < static_cast<int>(m_ItemList.size()); ++i) {
        if (i == 0 && timeLimit) continue;
        if (IsChosen(i)) ++count;
    }
    // The pictures count the choices and do not stand for particular slots: with slots 1 and 3
    // chosen, pictures 0 and 1 get index 1 and the rest index 0.
    for (std::size_t k = 0; k < m_ItemPicList.size(); ++k)
        SetIndex(m_ItemPicList[k], static_cast<int>(k) < count ? 1 : 0);
    SetIndex(m_piccon_itemSP, !guide && !timeLimit && player->GetStageRandomItemType(0) >= 1 ? 1 : 0);
}

// Replaces the whole list with the prop ids of the chosen slots in slot order. With no choice the
// list becomes empty.
void PuzzlePropImpl::RecordSelectHistory() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    std::vector<std::int32_t> history;
    for (int i = 0; i < static_cast<int>(m_ItemList.size()) && i < static_cast<int>(mProps.size()); ++i) {
        if (IsChosen(i)) history.push_back(mProps[static_cast<std::size_t>(i)].propId);
    }
    player->mPropSelectHistory = history;
}

void PuzzlePropImpl::RestoreSelectHistory() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // A copy is needed: OnItemSelect ends in RecordSelectHistory, which replaces the player's list
    // while this loop is still reading it.
    const std::vector<std::int32_t> history = player->mPropSelectHistory;
    for (std::size_t k = 0; k < history.size() && k < mProps.size(); ++k) {
        for (int i = 0; i < static_cast<int>(mProps.size()) && i < static_cast<int>(m_ItemList.size()); ++i) {
            if (mProps[static_cast<std::size_t>(i)].propId != history[k]) continue;
            // The IsChosen test keeps a duplicate id from switching the item off again. The money
            // test comes first because DeductMoney would open a shop on a short balance, here
            // without any touch by the player.
            if (!IsChosen(i) && IsEnoughMoneyForItem(i)) OnItemSelect(i);
            break;
        }
    }
    CalculateTotalCost();
    CalculateCutCost();
    RefreshSelectFlag();
}

// Hands the choices to the model as prop ids, not slot numbers. The random item is passed on as 0
// in guide and time limit stages, matching the mark RefreshSelectFlag shows.
void PuzzlePropImpl::SetDataToGame() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    std::vector<int> items;
    for (int i = 0; i < static_cast<int>(m_ItemList.size()) && i < static_cast<int>(mProps.size()); ++i) {
        if (i == 0 && timeLimit) continue;
        if (IsChosen(i)) items.push_back(mProps[static_cast<std::size_t>(i)].propId);
    }
    model.mChooseItems = items;
    model.mStageRandomItem = guide || timeLimit ? 0 : player->GetStageRandomItemType(0);
}

void PuzzlePropImpl::ResetFruitUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    char score[16];
    char gold[16];
    // Both texts start at +0%, which is what shows when no pet is equipped or its data is not
    // found.
    std::snprintf(score, sizeof score, "+%d%%", 0);
    std::snprintf(gold, sizeof gold, "+%d%%", 0);
    PetSystem* pets = player->GetPetSystem();
    PetInfo* pet = nullptr;
    if (pets != nullptr && pets->GetAttackQueue().IsEquipted(0))
        pet = pets->FindPetInfo(pets->GetAttackQueue().GetEquiptPet(0));
    if (pet != nullptr) {
        pets->SetAnimationWithPetHeadAvatar(m_pic_petselect, 0, pet->typeId);
        ShowControlIf(m_pic_petselect, true);
        // The value is in tenths of a percent and the division drops the rest: 125 shows as +12%.
        std::snprintf(score, sizeof score, "+%d%%", pet->GetScoreAddtion() / 10);
        std::snprintf(gold, sizeof gold, "+%d%%", pet->GetMoneyAddtion() / 10);
    } else {
        ShowControlIf(m_pic_petselect, false);
    }
    SetLabelText(m_lab_PetScore, score);
    SetLabelText(m_lab_PetMoney, gold);
    FruitBulletSystem& fruit = player->GetFruitBulletSystem();
    fruit.SetPicWithFruitAvatar(m_pic_Fruit, fruit.mLevel);
    SetNumber(m_lab_lvnum, fruit.mLevel);
    SetNumber(m_lab_At, fruit.GetFruitAttackPower());
    ShowControlIf(m_pan_Fruit, true);
}

// ---- Touches and buttons ----

int PuzzlePropImpl::SlotOf(const ZoGUIControl* control, bool rightToo) const {
    if (control == nullptr) return -1;
    // Stops at the shorter of the two lists, so a slot without an item never answers to a touch.
    for (std::size_t i = 0; i < m_ItemList.size() && i < mProps.size(); ++i) {
        const ItemDesign& slot = m_ItemList[i];
        // Releasing on the tick of a chosen item counts as releasing on its slot, which lets the
        // player take the choice back there. The press handler passes false and so ignores the
        // tick.
        if (control == slot.m_pan_normal || (rightToo && control == slot.m_pic_right)) return static_cast<int>(i);
    }
    return -1;
}

void PuzzlePropImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventMouseDown(args);
    const int slot = SlotOf(args.mSender, false);
    if (slot >= 0) ShowControlIf(m_ItemList[static_cast<std::size_t>(slot)].m_picc_selecting, true);
}

void PuzzlePropImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventMouseRise(args);
    const int slot = SlotOf(args.mSender, true);
    if (slot < 0 || Model() == nullptr) return;
    ShowControlIf(m_ItemList[static_cast<std::size_t>(slot)].m_picc_selecting, false);
    // The choice has to change first, because the three refreshes below work from the ticks.
    OnItemSelect(slot);
    RefreshSelectFlag();
    CalculateTotalCost();
    CalculateCutCost();
}

void PuzzlePropImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventMouseClick(args);
    // The null test keeps an event without a sender from matching a panel pointer that is itself
    // null.
    if (args.mSender != nullptr && (args.mSender == m_pan_Selectitem || args.mSender == m_SP_pan_seleced)) {
        OpenGetRandomItemPanel();
    }
}

void PuzzlePropImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (mPuzzleWindowComp == nullptr || !mVisible || Model() == nullptr || sender == nullptr) return;
    // This one flag gates all the buttons below, the close button included, and it applies in
    // activity stages too, where m_btn_start is hidden. After StartStage has called
    // EnableStartGameBtn(false), a further press is meant to do nothing.
    if (m_btn_start == nullptr || !m_btn_start->mEnable) return;
    if (sender == m_btn_start) {
        PostPetEntityEvent(GameEvent_StartSound);
        StartStage();
    } else if (sender == m_btn_startChrisActivityGame) {
        PostPetEntityEvent(GameEvent_StartSound);
        StartActivityBattle();
    } else if (sender == m_btn_close) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Choices made in a visit that ends by closing are forgotten: the history goes back to
        // what it was when the visit began.
        if (Player* player = SignedInPlayer()) player->mPropSelectHistory = mHistorySnapshot;
        mPuzzleWindowComp->RollBack();
        LeaveWithCharges();
    } else if (sender == m_btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        if (m_pan_buyflower != nullptr) m_pan_buyflower->SetHideAnimPlay();
    } else if (sender == m_btn_buyflower) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        TryBuyActivityCoin();
    } else if (sender == m_btn_frombox) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (mGiftController != nullptr && mGiftController->CheckGiftBoxClicked(sender) != 0) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            mGiftController->OpenGiftBox(0);
        }
    } else if (CheckPropButtonClick(sender) == 1) {
        PostPetEntityEvent(GameEvent_UiClickSound);
    } else if (sender == m_btn_Mypet) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterPetHome();
    }
}

// Starts a normal stage, or opens the heart shop and leaves the choices untouched when no heart is
// left. The choices go to the model before EnterPuzzleSelect is called, and the start buttons are
// switched off after it.
void PuzzlePropImpl::StartStage() {
    Player* player = SignedInPlayer();
    if (player == nullptr || mPuzzleWindowComp == nullptr) return;
    if (player->GetHeart().Total() == 0) {
        mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyHeart, true);
        return;
    }
    SetDataToGame();
    // The argument tells whether any chosen item has a repeat price, as CalculateCutCost last left
    // the label.
    mPuzzleWindowComp->EnterPuzzleSelect(Visible(m_lab_cutinfo));
    EnableStartGameBtn(false);
    // Starting pays the charges back just as closing does, so the deductions on this page last no
    // longer than the visit. The chosen ids remain in the model.
    LeaveWithCharges();
}

void PuzzlePropImpl::Update(float seconds) {
    PuzzlePropDesign::Update(seconds);
    UpdateDropHeart(seconds);
    // The diamond number is read anew on each update while the panel is open, so a purchase shows
    // without a separate refresh.
    if (Visible(m_pan_buyflower)) {
        if (Player* player = SignedInPlayer()) SetNumber(m_lab_Diamondnumber, player->GetDiamond());
    }
}

// Carries on after an animation has ended. Either break animation ends the flight and hides its
// own start panel; the end of the circle animation shows the random item result.
void PuzzlePropImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PuzzlePropDesign::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_pan_Anibreak || sender == m_pan_AniFlowerbreak) {
        mFlying = false;
        SetVisibleAtOnce(sender == m_pan_Anibreak ? m_pan_Anistart : m_pan_AnistartFlower, false);
        // The level starts from here only while the flight time is below the limit. An animation
        // that stops later just clears up.
        if (mFlightElapsed < kFlightFailSafeSeconds) StartLevel();
    } else if (sender == m_pic_AniCircle) {
        ShowRandomItemResult();
    }
}

}  // namespace VeyGame
