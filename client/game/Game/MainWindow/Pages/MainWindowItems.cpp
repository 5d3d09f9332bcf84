// The lobby page's item panels: each slot's look (icon, lock, name, price with discount, owned
// count, new and activity marks), the chosen look, the three choice marks, the cost bars, the item
// information list with its arrows, the unlock animation, the item tutorial and the weekly-contest
// ticket count. What may be chosen and what it costs is the controller's; the page only draws.

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "Amounts.h"
#include "ControlLookup.h"
#include "IconPicture.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "TimedTables.h"
#include "VeyGameConfig.h"
#include "VeyTutorial.h"
#include "WeekGameSystem.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Draws item slots from the round's data, the price tables and the controller's discount, and
// keeps the marks, cost bars and information list in step with them. SetPropItem gives a slot its
// resting look and records open items in mUnlockedItems; SetPropInfoList later turns that record
// into a row count, so slots must be drawn before the list is built. The list then raises an event
// for a row, and ShowItemIntroList picks the panel that row shows. PressItem changes a slot
// between its resting and chosen looks, and SetSelectNum moves the choice marks by the number of
// items in the round. Functions that take a bare slot number work on whichever item panel is
// visible.
constexpr int kNoDiscount = 100;
// Levels for which the newest unlocked item keeps its new mark.
constexpr int kNewMarkLevels = 3;
// Scroll distance within which an arrow counts as at its end.
constexpr float kArrowSlack = 10.0f;
// The information list's panels of a row, in row order before the offset the mode picks.
std::array<ZoGUIPanel*, 8> IntroPanels(const ItemIntroRowBinder& row) {
    // ShowItemIntroList addresses these by number: 0 and 1 are the PVP panels, 2 is the SP panel,
    // and 3 to 7 are the rest. Changing the order changes which panel a row shows.
    return {row.pan_UnlockItemPVP1.self, row.pan_UnlockItemPVP2.self, row.pan_UnlockItemSP.self,
            row.pan_UnlockItem1.self,    row.pan_UnlockItem2.self,    row.pan_UnlockItem3.self,
            row.pan_UnlockItem4.self,    row.pan_UnlockItem5.self};
}

// The information list's item pictures, each with the prop id of the item it shows (the random item's
// row shows its die).
std::array<std::pair<ZoGUIPicture*, int>, 7> IntroIcons(const ItemIntroRowBinder& row) {
    // The prop ids do not follow the panel order: ids 6 and 7 belong to panels 0 and 1, while id 1
    // belongs to panel 3.
    return {{{row.pan_UnlockItemPVP1.pic_icon, 6},
             {row.pan_UnlockItemPVP2.pic_icon, 7},
             {row.pan_UnlockItem1.pic_icon, 1},
             {row.pan_UnlockItem2.pic_icon, 2},
             {row.pan_UnlockItem3.pic_icon, 3},
             {row.pan_UnlockItem4.pic_icon, 4},
             {row.pan_UnlockItem5.pic_icon, 5}}};
}

// May be null, so callers test the result before reading a price or level from it.
const VeyGameConfig* Tables() { return TimedTables(); }
PlayerData* Round() { return PlayerData::self; }

// The owned count of the item: -1 without an entry.
int Owned(int item) {
    // Callers test for above 0 or for 0 and below, so a missing entry and a used-up one look the
    // same to them.
    PlayerData* round = Round();
    if (round == nullptr) return -1;
    auto it = round->propStock.find(item);
    return it != round->propStock.end() ? it->second : -1;
}

int Price(int item) { return Tables() != nullptr ? Tables()->GetPropPrice(item, 0) : 0; }

// Shows or hides a part with its key-frame show or hide animation.
void ShowChild(ZoGUIControl* part, bool show, bool play = true) {
    // Without play the part changes at once. With play, a part that is already visible is left
    // alone, so its show animation does not start again; a hide is passed on whatever the current
    // state. The part must not be null when it is shown with play.
    if (!play) {
        SetVisibleAtOnce(part, show);
    } else if (show) {
        if (!part->mVisible) PlayShowKeys(part);
    } else {
        PlayHideKeys(part);
    }
}
void SetShownAtOnce(ZoGUIControl* part, bool show) { SetVisibleAtOnce(part, show); }
void SetText(ZoGUILabel* label, const std::string& text) { label->SetTextA(text); }

// Recalculates the slot just when its colour really changes, so drawing an unchanged slot again
// skips that work. The slot must not be null.
void Tint(ZoGUIControl* slot, const ZoColor& colour) {
    if (slot->mColor == colour) return;
    slot->mColor = colour;
    slot->RecalcRecur();
}

// The choice mark to frame; replay plays its show animation again.
void Mark(ZoGUIPictureCondition* mark, unsigned long frame, bool replay) {
    if (mark == nullptr) return;
    mark->SetIndex(frame);
    if (replay) PlayShowKeys(mark);
}

}  // namespace

// A page without a controller behaves as if there were no discount.
int MainWindow::GetPropDiscount() const { return mComponent != nullptr ? mComponent->GetPropDiscount() : kNoDiscount; }

bool MainWindow::IsPvpPanelShown() const { return mUi.pan_item_PVP->mVisible; }

// Gives null for a slot number outside the visible panel, or when neither panel is visible. If
// both were visible, the ordinary item panel would win; VisibleSlotParts and VisibleSlotCount test
// in the same order, so the three agree on the panel.
ZoGUIControl* MainWindow::VisibleSlot(int slot) const {
    if (slot < 0) return nullptr;
    if (mUi.ZoGUIPage2_pan_item->mVisible)
        return slot < kItemSlots ? mUi.pan_item_pan_item_pan_Selectitem[slot] : nullptr;
    if (IsPvpPanelShown()) return slot < kPvpItemSlots ? mUi.pan_item_PVP_pan_item_pan_Selectitem[slot] : nullptr;
    return nullptr;
}

// The pointer leads into the page's own slot arrays, so the caller must not free it. Any slot from
// 0 up to VisibleSlotCount() - 1 gives a non-null result, which the loops over the slots rely on
// when they use it untested.
const MainWindow::SlotParts* MainWindow::VisibleSlotParts(int slot) const {
    if (slot < 0) return nullptr;
    if (mUi.ZoGUIPage2_pan_item->mVisible) return slot < kItemSlots ? &mItemSlots[slot] : nullptr;
    if (IsPvpPanelShown()) return slot < kPvpItemSlots ? &mPvpSlots[slot] : nullptr;
    return nullptr;
}

// Zero with neither panel visible, which makes the loops over the slots do nothing.
int MainWindow::VisibleSlotCount() const {
    if (mUi.ZoGUIPage2_pan_item->mVisible) return kItemSlots;
    return IsPvpPanelShown() ? kPvpItemSlots : 0;
}

// Takes the panel by name instead of asking which is visible, so a hidden panel can be prepared
// before it is shown. Everything here changes at once, without animation.
void MainWindow::SetPropItem(bool pvpPanel, int slot) {
    if (slot < 0 || slot >= (pvpPanel ? kPvpItemSlots : kItemSlots)) return;
    ZoGUIControl* control =
        pvpPanel ? mUi.pan_item_PVP_pan_item_pan_Selectitem[slot] : mUi.pan_item_pan_item_pan_Selectitem[slot];
    const SlotParts& parts = pvpPanel ? mPvpSlots[slot] : mItemSlots[slot];
    PlayerData* round = Round();
    const int unlocked = round != nullptr ? round->unlockedPropSlots : 0;
    // The tint comes before the check on usable slots, so even a slot without an item gets it. The
    // grey is lifted again further down if the player owns the item.
    Tint(control, unlocked == 0 ? ZoColor(0.5f, 0.5f, 0.5f, 0.5f) : ZoColor(1.0f, 1.0f, 1.0f, 1.0f));

    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    // Stays 0 without a player or tables, so the return after the count also protects the later
    // uses of both pointers.
    int usable = 0;
    if (player != nullptr && tables != nullptr) {
        for (const VeyGameConfig::PropData& prop : tables->props) {
            // Outside PVP, flagged props are not counted. With 7 props of which 2 are flagged,
            // slots 0 to 4 are drawn, and slots 5 and 6 keep what they had apart from the tint.
            if (player->IsPVP() || !prop.flag) ++usable;
        }
    }
    if (slot >= usable) return;

    // Drawing a slot drops its chosen look; PressItem has to be called afterwards for an item that
    // is still chosen.
    SetShownAtOnce(parts.seleced, false);
    const int item = PlayerData::GetPropIdOfSlot(slot);
    // The slot's pictures: the item drawn as what it is, dimmed while it is locked.
    const IconId icon = TimedItemIcon(item, pvpPanel);
    ShowIcon(parts.picc_itemunlock, icon);
    ShowIcon(parts.picc_itemselect, icon);
    ShowIcon(parts.picc_itemlock, icon, ZoColor(0.45f, 0.45f, 0.45f, 1.0f));
    const int price = Price(item);
    const int discount = GetPropDiscount();
    const int owned = Owned(item);
    const int level = static_cast<int>(player->GetLevel());
    const int unlockLevel = tables->GetPropUnlockValue(item, 0);

    // The new and activity marks.
    if (unlocked >= 1 && slot == unlocked - 1) {
        // An owned item costs nothing to use, so a discount is not announced for it. The new mark
        // then depends on level: an item unlocked at level 10 has it below level 13, so it is gone
        // once the player reaches 13.
        if (discount == kNoDiscount || owned > 0) {
            SetShownAtOnce(parts.lab_Activityitem, false);
            SetShownAtOnce(parts.lab_newitem, level < unlockLevel + kNewMarkLevels);
        } else {
            SetShownAtOnce(parts.lab_Activityitem, true);
        }
    } else if (slot < unlocked) {
        // Slots older than the newest one lose the new mark whatever the level, and announce a
        // discount just while none of the item is owned.
        SetShownAtOnce(parts.lab_newitem, false);
        SetShownAtOnce(parts.lab_Activityitem, discount != kNoDiscount && owned <= 0);
    } else {
        SetShownAtOnce(parts.lab_newitem, false);
        SetShownAtOnce(parts.lab_Activityitem, false);
    }

    SetShownAtOnce(parts.picc_itemselect, false);
    SetText(parts.lab_itemname, tables->GetPropName(item));

    // Owning at least one opens a slot even when it lies beyond the unlocked ones.
    if (slot < unlocked || owned >= 1) {
        // Needed for an owned item while no slot is unlocked: the grey set at the top would
        // otherwise stay on a slot that can be used.
        Tint(control, ZoColor(1.0f, 1.0f, 1.0f, 1.0f));
        SetShownAtOnce(parts.lab_locked, false);
        SetShownAtOnce(parts.picc_itemlock, false);
        SetShownAtOnce(parts.picc_itemunlock, true);
        SetShownAtOnce(parts.lab_itemname, true);
        // Appended without looking for an earlier entry, so a slot drawn twice counts as two rows
        // in SetPropInfoList unless the list is emptied in between.
        mUnlockedItems.push_back(item);
    } else {
        // The level label stands in place of the name: one of the two is visible, never both.
        SetText(parts.lab_locked, "Lv." + std::to_string(unlockLevel));
        SetShownAtOnce(parts.lab_locked, true);
        SetShownAtOnce(parts.picc_itemlock, true);
        SetShownAtOnce(parts.picc_itemunlock, false);
        SetShownAtOnce(parts.lab_itemname, false);
    }

    // All three texts are written whatever the state; the branches below decide which labels are
    // seen. lab_pricenumse stays hidden here because it belongs to the chosen look, where
    // PressItem shows it.
    SetText(parts.lab_pricenum, std::to_string(price));
    SetText(parts.lab_pricenumse, std::to_string(DiscountedAmount(price, discount)));
    SetText(parts.lab_ItemNum, std::to_string(owned));

    // Covers both a count of 0 and the -1 for no entry, so that -1 is written to the label but not
    // seen.
    if (owned <= 0) {
        SetShownAtOnce(parts.pic_free, false);
        SetShownAtOnce(parts.lab_ItemNum, false);
        if (slot < unlocked) {
            for (ZoGUIControl* part :
                 {static_cast<ZoGUIControl*>(parts.pan_price), static_cast<ZoGUIControl*>(parts.pic_coin),
                  static_cast<ZoGUIControl*>(parts.lab_pricenum)})
                SetShownAtOnce(part, true);
            // With a discount, the ordinary price stays visible with a strike through it and the
            // reduced one appears beside it.
            SetShownAtOnce(parts.lab_Strikey, discount != kNoDiscount);
            SetShownAtOnce(parts.lab_discount, discount != kNoDiscount);
            if (discount != kNoDiscount) SetText(parts.lab_discount, std::to_string(DiscountedAmount(price, discount)));
            SetShownAtOnce(parts.lab_pricenumse, false);
            SetShownAtOnce(parts.lab_Strikew, false);
        } else {
            // A locked slot shows no price at all, since its level label says what is missing.
            for (ZoGUIControl* part :
                 {static_cast<ZoGUIControl*>(parts.pan_price), static_cast<ZoGUIControl*>(parts.pic_coin),
                  static_cast<ZoGUIControl*>(parts.lab_pricenum), static_cast<ZoGUIControl*>(parts.lab_Strikey),
                  static_cast<ZoGUIControl*>(parts.lab_pricenumse), static_cast<ZoGUIControl*>(parts.lab_Strikew),
                  static_cast<ZoGUIControl*>(parts.lab_discount)}) {
                SetShownAtOnce(part, false);
            }
        }
    } else {
        // An owned item shows its count and the free mark. The price panel and coin stay visible,
        // but every price text and strike is hidden.
        for (ZoGUIControl* part :
             {static_cast<ZoGUIControl*>(parts.lab_ItemNum), static_cast<ZoGUIControl*>(parts.pan_price),
              static_cast<ZoGUIControl*>(parts.pic_coin)})
            SetShownAtOnce(part, true);
        for (ZoGUIControl* part :
             {static_cast<ZoGUIControl*>(parts.lab_pricenum), static_cast<ZoGUIControl*>(parts.lab_Strikey),
              static_cast<ZoGUIControl*>(parts.lab_pricenumse), static_cast<ZoGUIControl*>(parts.lab_Strikew),
              static_cast<ZoGUIControl*>(parts.lab_discount)}) {
            SetShownAtOnce(part, false);
        }
        SetShownAtOnce(parts.pic_free, true);
    }
}

// The animate flag governs the selection frame and the choice mark; the other parts always use
// their animations. The round's boughtProps must already hold the new choice, because SetSelectNum
// reads its size. Out-of-range slots, or no visible panel, do nothing.
void MainWindow::PressItem(int slot, bool chosen, bool animate) {
    const SlotParts* visible = VisibleSlotParts(slot);
    if (visible == nullptr) return;
    const SlotParts& parts = *visible;
    const int item = PlayerData::GetPropIdOfSlot(slot);
    const int price = Price(item);
    const int discount = GetPropDiscount();
    const bool owned = Owned(item) > 0;
    if (chosen) {
        for (ZoGUIControl* part :
             {static_cast<ZoGUIControl*>(parts.lab_pricenum), static_cast<ZoGUIControl*>(parts.lab_Strikey),
              static_cast<ZoGUIControl*>(parts.lab_Strikew), static_cast<ZoGUIControl*>(parts.picc_itemunlock)})
            ShowChild(part, false, true);
        ShowChild(parts.picc_itemselect, true, true);
        ShowChild(parts.lab_discount, false, true);
        // An item that must be bought shows its price after discount in the chosen look's own
        // label. One in stock shows the free mark instead.
        if (!owned) {
            ShowChild(parts.pic_free, false, true);
            SetText(parts.lab_pricenumse, std::to_string(DiscountedAmount(price, discount)));
            ShowChild(parts.lab_pricenumse, true, true);
        } else {
            ShowChild(parts.pic_free, true, true);
            ShowChild(parts.lab_pricenumse, false, true);
        }
        ShowChild(parts.seleced, true, animate);
        SetSelectNum(animate);
    } else {
        // Back to the resting look, which must match what SetPropItem draws for an unlocked slot.
        // The choice marks are not touched on this path.
        SetText(parts.lab_pricenum, std::to_string(price));
        for (ZoGUIControl* part :
             {static_cast<ZoGUIControl*>(parts.lab_pricenumse), static_cast<ZoGUIControl*>(parts.lab_Strikew),
              static_cast<ZoGUIControl*>(parts.seleced)})
            ShowChild(part, false, true);
        ShowChild(parts.picc_itemunlock, true, true);
        ShowChild(parts.picc_itemselect, false, true);
        if (!owned) {
            ShowChild(parts.pic_free, false, true);
            ShowChild(parts.lab_pricenum, true, true);
            // The strike and the reduced price go together; without a discount the plain price
            // stands alone.
            if (discount != kNoDiscount) {
                ShowChild(parts.lab_Strikey, true, true);
                SetText(parts.lab_discount, std::to_string(DiscountedAmount(price, discount)));
                ShowChild(parts.lab_discount, true, true);
            } else {
                ShowChild(parts.lab_Strikey, false, true);
            }
        } else {
            ShowChild(parts.pic_free, true, true);
            for (ZoGUIControl* part :
                 {static_cast<ZoGUIControl*>(parts.lab_pricenum), static_cast<ZoGUIControl*>(parts.lab_Strikey),
                  static_cast<ZoGUIControl*>(parts.lab_discount)})
                ShowChild(part, false, true);
        }
    }
    // A slot of -1 stands for no item, so undoing a choice passes that instead of the slot's
    // number.
    SetPropShortInfo(chosen ? slot : -1);
}

// Works from the count after the change. An added item fills the mark at count - 1, and without
// added the mark at count is emptied. With 2 items, adding sets mark 1 to frame 1 and replays its
// animation, while the other case sets mark 2 to frame 0.
void MainWindow::SetSelectNum(bool added) {
    PlayerData* round = Round();
    // Without a round the count is 0, which empties the first mark.
    const std::size_t chosen = round != nullptr ? round->userGameVO.boughtProps.size() : 0;
    switch (chosen) {
        case 0:
            Mark(m_piccon_item[0], 0, false);
            break;
        case 1:
            if (added) {
                Mark(m_piccon_item[0], 1, true);
            } else {
                Mark(m_piccon_item[1], 0, false);
            }
            break;
        case 2:
            if (added) {
                Mark(m_piccon_item[1], 1, true);
            } else {
                Mark(m_piccon_item[2], 0, false);
            }
            break;
        case 3:
            // With three chosen there is no fourth mark to empty, so the flag is not asked. Higher
            // counts change nothing.
            Mark(m_piccon_item[2], 1, true);
            break;
        default:
            break;
    }
}

// Sets all marks without animation: first every one to frame 1, then those from count onwards to
// frame 0. A count of 1 leaves mark 0 filled and empties marks 1 and 2. A negative count empties
// all, and one beyond the last mark leaves all filled.
void MainWindow::InitSelectNum(int count) {
    for (ZoGUIPictureCondition* mark : m_piccon_item) Mark(mark, 1, false);
    for (int i = count < 0 ? 0 : count; i < static_cast<int>(m_piccon_item.size()); ++i)
        Mark(m_piccon_item[i], 0, false);
}

void MainWindow::SetItemCostUI(int total, int otherTotal, bool) {
    struct CostBar {
        ZoGUILabel* total;
        ZoGUILabel* info;
        ZoGUILabel* other;
        ZoGUILabel* strike;
    };
    // Equal totals mean there is nothing to compare, so the second amount, its caption and the
    // strike are hidden.
    const bool cut = otherTotal != total;
    // Both bars are written whichever one is visible, so changing between the ordinary and PVP bar
    // needs no refresh.
    for (const CostBar& bar : {CostBar{mUi.pan_bottom_lab_totalmoney, mUi.pan_bottom_lab_cutinfo,
                                       mUi.pan_bottom_lab_cutmoney, mUi.pan_bottom_lab_Strikethrough},
                               CostBar{mUi.pan_bottom_pvp_lab_totalmoney, mUi.pan_bottom_pvp_lab_cutinfo,
                                       mUi.pan_bottom_pvp_lab_cutmoney, mUi.pan_bottom_pvp_lab_Strikethrough}}) {
        SetText(bar.total, std::to_string(total));
        SetShownAtOnce(bar.info, cut);
        SetShownAtOnce(bar.other, cut);
        SetShownAtOnce(bar.strike, cut);
        if (cut) SetText(bar.other, std::to_string(otherTotal));
    }
    // The round keeps the first total, not the other one, as its item cost.
    if (Round() != nullptr) Round()->userGameVO.itemCost = total;
}

// Rewrites the price texts of the visible panel after a change of discount or stock. It leaves
// visibility alone, so parts appear or vanish through SetPropItem or PressItem.
void MainWindow::RefreshItemActivity() {
    const int count = VisibleSlotCount();
    const int discount = GetPropDiscount();
    for (int slot = 0; slot < count; ++slot) {
        const SlotParts& parts = *VisibleSlotParts(slot);
        const int item = PlayerData::GetPropIdOfSlot(slot);
        const int price = Price(item);
        SetText(parts.lab_pricenum, std::to_string(price));
        // An item in stock is used without paying, so both reduced-price labels read 0.
        const std::string cut = Owned(item) > 0 ? "0" : std::to_string(DiscountedAmount(price, discount));
        SetText(parts.lab_discount, cut);
        SetText(parts.lab_pricenumse, cut);
    }
}

// Rebuilds the rows from the number of open items, plus one for the random item once the player's
// level allows it: 3 open items and a high enough level give 4 rows. Without a player, level 1 is
// assumed. With no rows the help button is switched off.
void MainWindow::SetPropInfoList() {
    mUi.ListBox_itemIntro->DelItemAll();
    Player* player = SignedInPlayer();
    const int level = player != nullptr ? static_cast<int>(player->GetLevel()) : 1;
    int rows = static_cast<int>(mUnlockedItems.size());
    if (Tables() != nullptr && level >= Tables()->GetRandomPropUnlockLevel()) ++rows;
    SetControlActive(m_btn_itemhelp, rows >= 1);
    if (rows >= 1) mUi.ListBox_itemIntro->AddItem(0, static_cast<unsigned long>(rows));
}

void MainWindow::ShowItemIntroList(ZoGUIEventArgs& args) {
    // The event carries the row's control in mParam2 and its index in mParam1.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    ItemIntroRowBinder cells;
    if (row == nullptr || !cells.Bind(row)) return;
    const std::array<ZoGUIPanel*, 8> panels = IntroPanels(cells);
    // All eight go first, so that the row ends up with one visible panel at most.
    for (ZoGUIPanel* part : panels) SetShownAtOnce(part, false);
    for (const auto& [picture, item] : IntroIcons(cells)) ShowIcon(picture, TimedItemHelpIcon(item));
    CalItemIntroList();
    Player* player = SignedInPlayer();
    if (player == nullptr || Tables() == nullptr) return;
    const int r = static_cast<int>(args.mParam1);
    const bool randomLocked = static_cast<int>(player->GetLevel()) < Tables()->GetRandomPropUnlockLevel();
    // Turns the row index into a place in IntroPanels. Outside PVP the two PVP panels are skipped,
    // so row 0 becomes panel 2, or panel 3 while the random item is locked. In PVP rows 0 and 1
    // keep their number, and a locked random item moves later rows past panel 2: row 2 becomes
    // panel 3.
    int panel = 0;
    if (player->IsPVP()) {
        panel = randomLocked && r > 1 ? r + 1 : r;
    } else {
        panel = randomLocked ? r + 3 : r + 2;
    }
    // A row that falls past the last panel stays blank, such as row 6 outside PVP with the random
    // item open, which gives 8.
    if (panel >= 0 && panel < static_cast<int>(panels.size()))
        ShowChild(panels[static_cast<std::size_t>(panel)], true, true);
}

// Shows an arrow when more than the slack remains in its direction. With a scroll range of 100 and
// a value of 92, the up arrow shows and the down arrow does not, as 8 remain.
void MainWindow::CalItemIntroList() {
    if (mUi.ListBox_itemIntro->mItemTemplateCtrl == nullptr) return;
    const float value = static_cast<float>(mUi.ListBox_itemIntro->mVScrollValue);
    const float rest = static_cast<float>(mUi.ListBox_itemIntro->mVMaxScrollValue) - value;
    SetVisibleAtOnce(mUi.pan_itemhelp_pic_UpArrow, value > kArrowSlack);
    SetVisibleAtOnce(mUi.pan_itemhelp_pic_DownArrow, rest > kArrowSlack);
}

void MainWindow::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventVScrollChanged(args);
    // Scroll events of other controls also arrive here, so the sender is compared before the
    // arrows are worked out.
    if (args.mSender != nullptr && args.mSender == mUi.ListBox_itemIntro) CalItemIntroList();
}

void MainWindow::UnlockProp(int slot) {
    const SlotParts* parts = VisibleSlotParts(slot);
    if (parts == nullptr) return;
    ZoGUIPicture* anim = parts->pic_Anilock;
    // Hidden first, so that a picture still visible from an earlier unlock goes through a full
    // show again.
    anim->Hide(true);
    anim->Show(true);
}

// Tells whether the event came from the unlock picture of a visible slot. The slot argument is
// written just when the result is true.
bool MainWindow::CheckPropUnlockAnim(ZoGUIEventArgs& args, int& slot) {
    const int count = VisibleSlotCount();
    for (int k = 0; k < count; ++k) {
        if (args.mSender != nullptr && VisibleSlotParts(k)->pic_Anilock == args.mSender) {
            slot = k;
            return true;
        }
    }
    return false;
}

void MainWindow::ProcessPropTutorial() {
    if (mComponent == nullptr || VeyTutorial::self == nullptr) return;
    const int action = mComponent->GetPropTutorial();
    // Action 0 means that no item tutorial is due.
    if (action != 0) VeyTutorial::self->StartAction(action);
}

// Without a player the label keeps its state; with no tickets it is hidden with its animation.
void MainWindow::InitWeekGameTicketNumber() {
    ZoGUILabel* label = mUi.lab_weeklymatchTips;
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const int tickets = player->GetWeekGameSystem().mTicketCount;
    if (tickets == 0) {
        PlayHideKeys(label);
        return;
    }
    // A label already visible just gets the new number, so its show animation does not replay on
    // every update.
    if (!label->mVisible) PlayShowKeys(label);
    label->SetTextA(std::to_string(tickets));
}

}  // namespace VeyGame
