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
#include "IconPicture.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "PopupGUI.h"
#include "PuzzlePropParts.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

using namespace PuzzlePropParts;

PuzzlePropImpl::PuzzlePropImpl() = default;

// Defined here, where GiftController is a complete type, because destroying the page also destroys
// the controller it owns.
PuzzlePropImpl::~PuzzlePropImpl() = default;

// The controller needs the purchase panel, which exists for this page once its controls are bound,
// so it cannot be made in the constructor.
void PuzzlePropImpl::OnBound() { mGiftController = std::make_unique<GiftController>(mUi.pan_buyflower, 1); }

// False as well when there is no model. The flight uses this to choose between the flower controls
// and the heart controls.
bool PuzzlePropImpl::InActivity() const {
    const PuzzleSystem* model = Model();
    return model != nullptr && model->mCurStageID.activityId > 0;
}

// ---- Orders of the window component ----

void PuzzlePropImpl::ControlShow() { Show(true); }

// Hiding gives no money back; that is left to LeaveWithCharges.
void PuzzlePropImpl::ControlHide() { Hide(true); }

void PuzzlePropImpl::Leave() { LeaveWithCharges(); }

// Ends a visit once. The flag is cleared before the money goes back, so the several paths that
// leave the page can each call this without a second refund.
void PuzzlePropImpl::LeaveWithCharges() {
    if (!mEntered) return;
    mEntered = false;
    ReturnAllMoney();
}

// Both start buttons must be switched together: OnEventButtonClick drops every click while
// btn_start is disabled, even on an activity stage where btn_start is hidden.
void PuzzlePropImpl::EnableStartGameBtn(bool enable) {
    SetControlActive(mUi.btn_startChrisActivityGame, enable);
    SetControlActive(mUi.btn_start, enable);
    SetControlActive(this, enable);
}

void PuzzlePropImpl::RefreshGiftBox() { RefreshBuyActivityCoinPanel(); }

void PuzzlePropImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Child controls report their show here too; the purchase panel appearing, for example, must
    // not count as entering the page.
    if (args.mSender == this) Enter();
}

// A hide does not end the visit. mEntered, the ticks and the charges stay, so a page shown again
// continues where it was.
void PuzzlePropImpl::OnEventHide(ZoGUIEventArgs& args) { BoundPage::OnEventHide(args); }

// ---- A visit ----

void PuzzlePropImpl::Enter() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    // The setup runs once per visit. Running it again while items are chosen would clear the ticks
    // and forget what was charged for them.
    if (!mEntered) {
        InitPropData();
        // Taken before RestoreSelectHistory, because each choice rewrites the player's history.
        // The snapshot keeps the list as it was on entry, for the repeat price and for undoing the
        // visit's choices on close.
        mHistorySnapshot = player->mPropSelectHistory;
        if (model.IsInNewGuideStage(model.mCurStageID)) {
            InitNewGuideUI();
            player->mPropSelectConfirmed = false;  // nothing can be chosen on a guide stage
        } else {
            InitUI();
            RestoreSelectHistory();
        }
        mEntered = true;
    }
    // These two run on each show, even within a visit, since the pet, the fruit and the random
    // item may have changed while the page was hidden.
    ResetFruitUI();
    RefreshRandomItemPro();
}

void PuzzlePropImpl::InitPropData() {
    mProps.clear();
    const VeyGameConfig* tables = Tables();
    if (tables == nullptr) return;
    for (const VeyGameConfig::PuzzlePropData& row : tables->GetPuzzlePropConfig()) {
        // Skipped rows take no place, so the order of the remaining rows decides which slot each
        // item gets.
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
            prop.price = shop->packPrices[0];
            prop.repeatPrice = shop->packPrices[1];
            prop.shopValue9 = shop->packPrices[2];
        }
        mProps.push_back(prop);
    }
    // One empty charge record per slot. This drops any amount still noted, so it must not run
    // while a charge is outstanding; Enter's mEntered test sees to that.
    mTaken.assign(mUi.pan_item.size(), Taken{});
}

void PuzzlePropImpl::ShowStartArea() {
    const PuzzleSystem* model = Model();
    const int activity = model != nullptr ? model->mCurStageID.activityId : 0;
    // A config is looked up just for an activity stage, and an id of at least 1 also proves that
    // the model is not null.
    const ActConfig* config = activity >= 1 ? model->GetActivityConfig(activity) : nullptr;
    if (config != nullptr) {
        SetNumber(mUi.lab_Activity, config->limit2);
        ShowControlIf(mUi.lab_Activity, true);
        ShowControlIf(mUi.pan_Activity, true);
        ShowControlIf(mUi.btn_startChrisActivityGame, true);
        ShowControlIf(mUi.btn_start, false);
    } else {
        ShowControlIf(mUi.lab_Activity, false);
        ShowControlIf(mUi.pan_Activity, false);
        ShowControlIf(mUi.btn_startChrisActivityGame, false);
        ShowControlIf(mUi.btn_start, true);
    }
}

void PuzzlePropImpl::InitUI() {
    for (std::size_t i = 0; i < mUi.pan_item.size(); ++i) {
        // IsChosen reads the visibility of pan_normal and pic_right, so showing the one and hiding
        // the other below is what starts each slot as not chosen.
        ShowControlIf(mUi.pan_normal[i], true);
        ShowControlIf(mUi.pan_newguide[i], false);
        ShowControlIf(mUi.pan_normal_pan_seleced[i], true);
        // Each slot's pictures show its own item, drawn as what it is.
        const IconId icon = i < mProps.size() ? StageItemIcon(mProps[i].propId) : kNoIcon;
        for (ZoGUIPictureCondition* frame :
             {mUi.picc_itemunlock[i], mUi.pan_normal_picc_itemselect[i], mUi.picc_selecting[i]}) {
            ShowIcon(frame, icon);
            ShowControlIf(frame, false);
        }
        ShowControlIf(mUi.pic_right[i], false);
        // Slots beyond the last item stay locked with the waiting text. With three items loaded,
        // the slots at index 3 and above take the other branch.
        if (i < mProps.size()) {
            ShowControlIf(mUi.pan_normal_pic_itemlock[i], false);
            ShowControlIf(mUi.picc_itemunlock[i], true);
            ShowControlIf(mUi.pan_normal_lab_itemname[i], true);
            SetLabelText(mUi.pan_normal_lab_itemname[i], UIText(mProps[i].nameText));
            ShowControlIf(mUi.pan_normal_lab_waiting[i], false);
            ShowItemPrice(static_cast<int>(i), false);
        } else {
            ShowControlIf(mUi.pan_normal_pic_itemlock[i], true);
            ShowControlIf(mUi.pan_normal_lab_itemname[i], false);
            ShowControlIf(mUi.pan_normal_lab_waiting[i], true);
        }
    }
    SetLabelText(mUi.lab_puzzleitemdesc, UIText(kTextChooseHint));
    ShowStartArea();
    const PuzzleSystem* model = Model();
    const bool timeLimit = model != nullptr && model->IsInTimeLimitStage(model->mCurStageID);
    // A time limit stage bars the first slot and the random item. OnItemSelect, RefreshSelectFlag
    // and SetDataToGame apply the same rule to the first slot.
    SetControlActive(mUi.pan_normal[0], !timeLimit);
    SetControlActive(mUi.pan_Selectitem, !timeLimit);
}

void PuzzlePropImpl::InitNewGuideUI() {
    // The totals are written by hand because RestoreSelectHistory, which otherwise computes them,
    // is not called on a guide stage.
    SetLabelText(mUi.lab_totalmoney1, "0");
    SetLabelText(mUi.lab_totalmoney2, "0");
    ShowControlIf(mUi.lab_cutinfo, false);
    ShowControlIf(mUi.lab_cutmoney, false);
    ShowControlIf(mUi.lab_Strikethrough, false);
    for (std::size_t i = 0; i < mUi.pan_item.size(); ++i) {
        // With pan_normal hidden IsChosen is false for the slot, so on a guide stage nothing is
        // counted, refunded or handed to the game.
        ShowControlIf(mUi.pan_normal[i], false);
        ShowControlIf(mUi.pan_newguide[i], true);
        const bool item = i < mProps.size();
        if (item) {
            SetLabelText(mUi.pan_newguide_lab_itemname[i], UIText(mProps[i].nameText));
            // Not yet to be taken in the guide: the item's icon, dimmed.
            ShowIcon(mUi.picc_itemnewguide[i], StageItemIcon(mProps[i].propId), ZoColor(0.45f, 0.45f, 0.45f, 1.0f));
        }
        ShowControlIf(mUi.pan_newguide_lab_itemname[i], item);
        ShowControlIf(mUi.picc_itemnewguide[i], item);
        ShowControlIf(mUi.lab_locked[i], item);
        ShowControlIf(mUi.pan_newguide_lab_waiting[i], !item);
        ShowControlIf(mUi.pan_newguide_pic_itemlock[i], !item);
    }
    SetLabelText(mUi.lab_puzzleitemdesc, "");
    ShowStartArea();
}

std::int64_t PuzzlePropImpl::DiscountedPrice(const MyPropData& prop) const {
    int discount = 0;
    if (mPuzzleWindowComp != nullptr) {
        // A failed lookup may have left something in discount, so it is set back to 0, which
        // stands for no discount.
        if (!mPuzzleWindowComp->GetPropDiscount(kDiscountKind, prop.discountKey, -1, discount)) discount = 0;
    } else if (!GameNetHandler::GetInstance()->GetPuzzleItemActivity(kDiscountKind, prop.discountKey, -1, discount)) {
        discount = 0;
    }
    return discount != 0 ? DiscountedAmount(prop.price, discount) : ClampAmount(prop.price);
}

// Redraws one slot, and in doing so sets its state: the tick shown here is what IsChosen reads
// later. Callers must therefore read the old choice before calling this.
void PuzzlePropImpl::ShowItemPrice(int i, bool chosen) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= kItemSlots || i >= static_cast<int>(mProps.size())) {
        return;
    }
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    // Held counts are looked up by slot index, not by prop id.
    const int held = player->GetStageItemData(i);
    // Everything that depends on the state is hidden first, so that each branch below just shows
    // what it needs and nothing from the former state remains.
    for (ZoGUIControl* control : std::initializer_list<ZoGUIControl*>{
             mUi.lab_Activityitem[i], mUi.lab_Strikew[i], mUi.lab_Strikey[i], mUi.lab_discount[i],
             mUi.pan_seleced_lab_pricenumse[i], mUi.pan_seleced_lab_pricenum[i], mUi.pan_normal_lab_ItemNum[i],
             mUi.lab_HeldTip[i], mUi.pan_normal_pic_free[i], mUi.pan_normal_lab_FreeTip[i], mUi.pic_right[i],
             mUi.picc_itemunlock[i], mUi.pan_normal_picc_itemselect[i], mUi.picc_cost1[i]}) {
        ShowControlIf(control, false);
    }
    if (held < 1) {
        ShowControlIf(mUi.picc_cost1[i], true);
        // Frame 1 is the diamond and frame 0 the gold; for another currency the frame stays as it
        // was.
        if (prop.currency == kCurrencyDiamond || prop.currency == kCurrencyGold) {
            SetIndex(mUi.picc_cost1[i], prop.currency == kCurrencyDiamond ? 1 : 0);
        }
    } else {
        SetNumber(mUi.pan_normal_lab_ItemNum[i], held);
        ShowControlIf(mUi.pan_normal_lab_ItemNum[i], true);
        ShowControlIf(mUi.lab_HeldTip[i], true);
        // A held item is taken for nothing: the free mark says so.
        ShowControlIf(mUi.pan_normal_pic_free[i], true);
        ShowControlIf(mUi.pan_normal_lab_FreeTip[i], true);
    }
    int discount = 0;
    // A successful lookup with a discount of 0 still counts as no discount, as in DiscountedPrice.
    const bool discounted =
        (mPuzzleWindowComp != nullptr
             ? mPuzzleWindowComp->GetPropDiscount(kDiscountKind, prop.discountKey, -1, discount)
             : GameNetHandler::GetInstance()->GetPuzzleItemActivity(kDiscountKind, prop.discountKey, -1, discount)) &&
        discount != 0;
    const std::int64_t shownPrice = discounted ? DiscountedAmount(prop.price, discount) : ClampAmount(prop.price);
    if (chosen) {
        ShowControlIf(mUi.pic_right[i], true);
        ShowControlIf(mUi.pan_normal_picc_itemselect[i], true);
        if (held < 1) {
            if (discounted) ShowControlIf(mUi.lab_Activityitem[i], true);
            ShowControlIf(mUi.pan_seleced_lab_pricenumse[i], true);
            if (shownPrice != 0) SetNumber(mUi.pan_seleced_lab_pricenumse[i], shownPrice);
        }
    } else {
        ShowControlIf(mUi.picc_itemunlock[i], true);
        if (held < 1) {
            // A slot not chosen shows both amounts when discounted: for a price of 100 reduced to
            // 80, lab_discount shows 80 and the normal price label keeps 100 beside the strike.
            // Once chosen, just the 80 is shown.
            if (discounted) {
                ShowControlIf(mUi.lab_Activityitem[i], true);
                ShowControlIf(mUi.lab_Strikey[i], true);
                ShowControlIf(mUi.lab_discount[i], true);
                SetNumber(mUi.lab_discount[i], shownPrice);
            }
            ShowControlIf(mUi.pan_seleced_lab_pricenum[i], true);
            if (prop.price != 0) SetNumber(mUi.pan_seleced_lab_pricenum[i], prop.price);
        }
    }
}

// There is no separate flag: the visible tick is the choice. Code that hides or shows pic_right or
// pan_normal thereby changes what is refunded, counted and sent to the game.
bool PuzzlePropImpl::IsChosen(int i) const {
    if (i < 0 || i >= kItemSlots) return false;
    return Visible(mUi.pan_normal[i]) && Visible(mUi.pic_right[i]);
}

void PuzzlePropImpl::OnItemSelect(int i) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= kItemSlots || i >= static_cast<int>(mProps.size())) {
        return;
    }
    const PuzzleSystem& model = player->GetPuzzleSystem();
    if (i == 0 && model.IsInTimeLimitStage(model.mCurStageID)) return;
    // Read before ShowItemPrice flips the tick; the rest of the method works from this old state.
    const bool chosen = IsChosen(i);
    // Money moves just for items the player does not hold. Held ones are toggled without a charge,
    // so there is nothing to give back for them either.
    if (player->GetStageItemData(i) < 1) {
        if (chosen) {
            ReturnMoney(i);
        } else if (!DeductMoney(i)) {
            // When the charge fails the slot stays unchosen: no sound, no new description and no
            // change to the history.
            return;
        }
    }
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    if (chosen) {
        PostPetEntityEvent(GameEvent_PropTakenBackSound);
        SetLabelText(mUi.lab_puzzleitemdesc, UIText(kTextChooseHint));
    } else {
        PostPetEntityEvent(GameEvent_PropChosenSound);
        SetLabelText(mUi.lab_puzzleitemdesc, UIText(prop.descText));
    }
    ShowItemPrice(i, !chosen);
    // Must follow ShowItemPrice, since the history is built from the ticks it has just changed.
    RecordSelectHistory();
}

// Takes the money at the moment of choosing and notes currency and amount in mTaken, from which
// ReturnMoney refunds. On false nothing has been taken.
bool PuzzlePropImpl::DeductMoney(int i) {
    Player* player = SignedInPlayer();
    if (player == nullptr || i < 0 || i >= static_cast<int>(mProps.size())) return false;
    if (mTaken.size() < mUi.pan_item.size()) mTaken.resize(mUi.pan_item.size());
    const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
    if (prop.currency == kCurrencyDiamond) {
        // The discount in force now decides the charge; a later change does not alter the amount
        // noted.
        const std::int64_t cost = DiscountedPrice(prop);
        const std::uint32_t diamonds = player->GetDiamond();
        if (!CoversCost(diamonds, cost)) {
            if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
            // The player is told why the shop opened in place of the item.
            if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {UIText(kTextNoDiamondsShort)}, 0);
            return false;
        }
        player->SetDiamond(diamonds - static_cast<std::uint32_t>(cost));
        if (static_cast<std::size_t>(i) < mTaken.size())
            mTaken[static_cast<std::size_t>(i)] = Taken{kCurrencyDiamond, cost};
        return true;
    }
    if (prop.currency == kCurrencyGold) {
        const bool repeat =
            std::find(mHistorySnapshot.begin(), mHistorySnapshot.end(), i + 1) != mHistorySnapshot.end();
        const int cost = repeat ? prop.repeatPrice : prop.price;
        // A reference into the player's data, so the subtraction below changes the balance itself.
        std::uint32_t& gold = player->GetGold();
        // A negative cost is refused before the cast to unsigned, where it would turn into a huge
        // number.
        if (cost < 0 || gold < static_cast<std::uint32_t>(cost)) {
            if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyGold, true);
            return false;
        }
        gold -= static_cast<std::uint32_t>(cost);
        if (static_cast<std::size_t>(i) < mTaken.size())
            mTaken[static_cast<std::size_t>(i)] = Taken{kCurrencyGold, cost};
        return true;
    }
    // An item with neither currency cannot be bought, so OnItemSelect lets it be chosen only when
    // it is held.
    return false;
}

bool PuzzlePropImpl::ReturnMoney(int i) {
    // Exactly what was taken goes back, even when a discount began or ended meanwhile.
    Player* player = SignedInPlayer();
    // Nothing to give back counts as success, and so does a slot without a charge record.
    if (player == nullptr || i < 0 || static_cast<std::size_t>(i) >= mTaken.size()) return true;
    Taken& taken = mTaken[static_cast<std::size_t>(i)];
    // An item charged 80 under a discount returns 80, even if its price now stands at 100 again.
    if (taken.currency == kCurrencyDiamond) {
        player->SetDiamond(player->GetDiamond() + static_cast<std::uint32_t>(taken.amount));
    } else if (taken.currency == kCurrencyGold) {
        player->GetGold() += static_cast<std::uint32_t>(taken.amount);
    }
    // Clearing the record makes a second call for the slot refund nothing.
    taken = Taken{};
    return true;
}

// Refunds the choices but leaves the ticks visible. The held test matches the one in OnItemSelect,
// which charges nothing for a held item.
void PuzzlePropImpl::ReturnAllMoney() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (int i = 0; i < kItemSlots; ++i) {
        if (IsChosen(i) && player->GetStageItemData(i) < 1) ReturnMoney(i);
    }
}

// Changes no balance and opens no shop, unlike DeductMoney. RestoreSelectHistory can thus ask
// first and pass over an item the player cannot pay for.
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
        // Both sides are compared as long long: a balance of 3000000000 does not fit a signed
        // 32-bit int.
        return static_cast<long long>(player->GetGold()) >= cost;
    }
    return false;
}

// Adds up from the ticks each time and keeps no running sum, so it has to be called again after
// any choice changes. Nothing is charged here.
void PuzzlePropImpl::CalculateTotalCost() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    long long gold = 0;
    long long diamonds = 0;
    for (int i = 0; i < static_cast<int>(mProps.size()) && i < kItemSlots; ++i) {
        if (!IsChosen(i) || player->GetStageItemData(i) >= 1) continue;
        const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
        if (prop.currency == kCurrencyGold) {
            gold += prop.price;
        } else if (prop.currency == kCurrencyDiamond) {
            // The same discounted amount DeductMoney charges, as long as the discount has not
            // changed since the item was taken.
            diamonds += DiscountedPrice(prop);
        }
    }
    SetNumber(mUi.lab_totalmoney1, gold);
    SetNumber(mUi.lab_totalmoney2, diamonds);
}

void PuzzlePropImpl::CalculateCutCost() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    long long cut = 0;
    for (int i = 0; i < static_cast<int>(mProps.size()) && i < kItemSlots; ++i) {
        if (!IsChosen(i) || player->GetStageItemData(i) >= 1) continue;
        const MyPropData& prop = mProps[static_cast<std::size_t>(i)];
        const bool repeat =
            std::find(mHistorySnapshot.begin(), mHistorySnapshot.end(), i + 1) != mHistorySnapshot.end();
        if (prop.currency == kCurrencyGold && repeat) cut += prop.repeatPrice;
    }
    const bool show = cut >= 1;
    // This label is more than display: StartStage and StartActivityBattle pass its visibility on
    // to EnterPuzzleSelect, so it has to be up to date before a start.
    ShowControlIf(mUi.lab_cutinfo, show);
    ShowControlIf(mUi.lab_cutmoney, show);
    ShowControlIf(mUi.lab_Strikethrough, show);
    if (show) SetNumber(mUi.lab_cutmoney, cut);
}

void PuzzlePropImpl::RefreshSelectFlag() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    int count = 0;
    for (int i = 0; i < kItemSlots; ++i) {
        if (i == 0 && timeLimit) continue;
        if (IsChosen(i)) ++count;
    }
    // The marks fill from the left and show how many items are chosen, not which: with the second
    // and fourth slots chosen, the first two marks light up.
    for (std::size_t k = 0; k < mUi.piccon_item.size(); ++k)
        SetIndex(mUi.piccon_item[k], static_cast<int>(k) < count ? 1 : 0);
    // Lit under the same conditions under which SetDataToGame hands over a random item.
    SetIndex(mUi.piccon_itemSP, !guide && !timeLimit && player->GetStageRandomItemType(0) >= 1 ? 1 : 0);
}

void PuzzlePropImpl::RecordSelectHistory() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    std::vector<std::int32_t> history;
    for (int i = 0; i < kItemSlots && i < static_cast<int>(mProps.size()); ++i) {
        if (IsChosen(i)) history.push_back(mProps[static_cast<std::size_t>(i)].propId);
    }
    // The whole list is replaced, in slot order, so an item taken back also disappears from the
    // history.
    player->mPropSelectHistory = history;
}

void PuzzlePropImpl::RestoreSelectHistory() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Only items the player took on a priced offer come back chosen. The last stage's choice is
    // not chosen again for him: a slot is charged when he takes it, and the history snapshot gives
    // a gold item taken again its repeat price.
    if (player->mPropSelectConfirmed) {
        // Cleared at once, so that one confirmed offer brings the items back a single time.
        player->mPropSelectConfirmed = false;
        // A copy, because OnItemSelect rewrites the player's list during the loop. With {2, 4},
        // choosing item 2 leaves just {2} there, and item 4 would never be reached.
        const std::vector<std::int32_t> history = player->mPropSelectHistory;
        for (std::size_t k = 0; k < history.size() && k < mProps.size(); ++k) {
            for (int i = 0; i < static_cast<int>(mProps.size()) && i < kItemSlots; ++i) {
                if (mProps[static_cast<std::size_t>(i)].propId != history[k]) continue;
                // OnItemSelect toggles, so an id that occurs twice would be taken back again
                // without the IsChosen test.
                if (!IsChosen(i) && IsEnoughMoneyForItem(i)) OnItemSelect(i);
                break;
            }
        }
    }
    // These run even when nothing was restored, so the labels and marks of an earlier visit do not
    // remain.
    CalculateTotalCost();
    CalculateCutCost();
    RefreshSelectFlag();
}

// Copies the choice into the model as prop ids, not slot numbers. It reads the ticks, so they must
// still be in place when it is called.
void PuzzlePropImpl::SetDataToGame() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    std::vector<int> items;
    for (int i = 0; i < kItemSlots && i < static_cast<int>(mProps.size()); ++i) {
        if (i == 0 && timeLimit) continue;
        if (IsChosen(i)) items.push_back(mProps[static_cast<std::size_t>(i)].propId);
    }
    model.mChooseItems = items;
    // Guide and time limit stages get 0, meaning no random item, even when the player has one.
    model.mStageRandomItem = guide || timeLimit ? 0 : player->GetStageRandomItemType(0);
}

void PuzzlePropImpl::ResetFruitUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    char score[16];
    char gold[16];
    // Without an equipped pet, or when its record is not found, both labels keep this +0%.
    std::snprintf(score, sizeof score, "+%d%%", 0);
    std::snprintf(gold, sizeof gold, "+%d%%", 0);
    PetSystem* pets = player->GetPetSystem();
    PetInfo* pet = nullptr;
    if (pets != nullptr && pets->GetAttackQueue().IsEquipted(0))
        pet = pets->FindPetInfo(pets->GetAttackQueue().GetEquiptPet(0));
    if (pet != nullptr) {
        pets->SetAnimationWithPetHeadAvatar(mUi.pic_petselect, 0, pet->typeId);
        ShowControlIf(mUi.pic_petselect, true);
        // The bonus is divided by ten and the remainder dropped, so 125 is shown as +12%.
        std::snprintf(score, sizeof score, "+%d%%", pet->GetScoreAddtion() / 10);
        std::snprintf(gold, sizeof gold, "+%d%%", pet->GetMoneyAddtion() / 10);
    } else {
        ShowControlIf(mUi.pic_petselect, false);
    }
    SetLabelText(mUi.lab_PetScore, score);
    SetLabelText(mUi.lab_PetMoney, gold);
    FruitBulletSystem& fruit = player->GetFruitBulletSystem();
    fruit.SetPicWithFruitAvatar(mUi.pic_Fruit, fruit.mLevel);
    SetNumber(mUi.lab_lvnum, fruit.mLevel);
    SetNumber(mUi.lab_At, fruit.GetFruitAttackPower());
    ShowControlIf(mUi.pan_Fruit, true);
}

// ---- Touches and buttons ----

int PuzzlePropImpl::SlotOf(const ZoGUIControl* control, bool rightToo) const {
    // Null is turned away first, as it would otherwise match a slot whose control is null.
    if (control == nullptr) return -1;
    // Bounded by the items too, so a touch on a locked slot without an item gives -1 and does
    // nothing.
    for (std::size_t i = 0; i < mUi.pan_item.size() && i < mProps.size(); ++i) {
        if (control == mUi.pan_normal[i] || (rightToo && control == mUi.pic_right[i])) return static_cast<int>(i);
    }
    return -1;
}

void PuzzlePropImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    // The tick is not counted on the press, so a press that lands on it shows no selecting frame,
    // though its release still toggles the slot.
    const int slot = SlotOf(args.mSender, false);
    if (slot >= 0) ShowControlIf(mUi.picc_selecting[static_cast<std::size_t>(slot)], true);
}

void PuzzlePropImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    const int slot = SlotOf(args.mSender, true);
    if (slot < 0 || Model() == nullptr) return;
    ShowControlIf(mUi.picc_selecting[static_cast<std::size_t>(slot)], false);
    OnItemSelect(slot);
    // OnItemSelect does not update the marks or the totals itself, so the three refreshes follow
    // it here, as they follow the loop in RestoreSelectHistory.
    RefreshSelectFlag();
    CalculateTotalCost();
    CalculateCutCost();
}

void PuzzlePropImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    if (args.mSender == mUi.pan_Selectitem || args.mSender == mUi.pan_itemSP_pan_seleced) {
        OpenGetRandomItemPanel();
    }
}

void PuzzlePropImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (mPuzzleWindowComp == nullptr || !mVisible || Model() == nullptr || sender == nullptr) return;
    // Once a start has disabled btn_start, this stops every button of the page, so a second tap
    // cannot start the stage twice or close the page meanwhile.
    if (!mUi.btn_start->mEnable) return;
    if (sender == mUi.btn_start) {
        PostPetEntityEvent(GameEvent_StartSound);
        StartStage();
    } else if (sender == mUi.btn_startChrisActivityGame) {
        PostPetEntityEvent(GameEvent_StartSound);
        StartActivityBattle();
    } else if (sender == mUi.btn_close) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Choices made during the visit have already overwritten the history; closing without a
        // start puts back the list from entry.
        if (Player* player = SignedInPlayer()) player->mPropSelectHistory = mHistorySnapshot;
        mPuzzleWindowComp->RollBack();
        LeaveWithCharges();
    } else if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        mUi.pan_buyflower->SetHideAnimPlay();
    } else if (sender == mUi.btn_buyflower) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        TryBuyActivityCoin();
    } else if (sender == mUi.btn_frombox) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (mGiftController != nullptr && mGiftController->CheckGiftBoxClicked(sender) != 0) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            mGiftController->OpenGiftBox(0);
        }
    } else if (CheckPropButtonClick(sender) == 1) {
        PostPetEntityEvent(GameEvent_UiClickSound);
    } else if (sender == mUi.btn_Mypet) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mPuzzleWindowComp->EnterPetHome();
    }
}

void PuzzlePropImpl::StartStage() {
    Player* player = SignedInPlayer();
    if (player == nullptr || mPuzzleWindowComp == nullptr) return;
    // With no heart left the shop opens and the visit goes on, so the chosen items and their
    // charges are kept for when the player returns.
    if (player->GetHeart().Total() == 0) {
        mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyHeart, true);
        return;
    }
    // The choice goes into the model before the window component is told to go on. The page's
    // charges last for the visit alone: LeaveWithCharges returns them at the end, while
    // mChooseItems keeps what was chosen.
    SetDataToGame();
    mPuzzleWindowComp->EnterPuzzleSelect(Visible(mUi.lab_cutinfo));
    EnableStartGameBtn(false);
    LeaveWithCharges();
}

void PuzzlePropImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    UpdateDropHeart(seconds);
    // The balance can change while the purchase panel is open, for instance after a visit to the
    // diamond shop, so its label is rewritten on each update.
    if (Visible(mUi.pan_buyflower)) {
        if (Player* player = SignedInPlayer()) SetNumber(mUi.lab_Diamondnumber, player->GetDiamond());
    }
}

void PuzzlePropImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.pan_Anibreak || sender == mUi.pan_AniFlowerbreak) {
        mFlying = false;
        // Each burst belongs to its own flight panel, so the sender decides which panel to hide,
        // whatever stage the model points at by now.
        SetVisibleAtOnce(sender == mUi.pan_Anibreak ? mUi.pan_Anistart : mUi.pan_AnistartFlower, false);
        // At or past the limit UpdateDropHeart has already started the level, so a late animation
        // stop just cleans up.
        if (mFlightElapsed < kFlightFailSafeSeconds) StartLevel();
    } else if (sender == mUi.pic_AniCircle) {
        ShowRandomItemResult();
    }
}

}  // namespace VeyGame
