// The lobby page's item panels: each slot's look (icon, lock, name, price with discount, owned
// count, new and activity marks), the chosen look, the three choice marks, the cost bars, the item
// information list with its arrows, the unlock animation, the item tutorial and the weekly-contest
// ticket count. What may be chosen and what it costs is the controller's; the page only draws.

#include <iterator>
#include <string>

#include "Amounts.h"
#include "ControlLookup.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerSession.h"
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

// The discount value that means full price. GetPropDiscount falls back to it when the page has no
// controller, so a page without one shows plain prices.
constexpr int kNoDiscount = 100;
// Levels for which the newest unlocked item keeps its new mark.
constexpr int kNewMarkLevels = 3;
// Scroll distance within which an arrow counts as at its end.
constexpr float kArrowSlack = 10.0f;
// The information list's panels, in row order before the offset the mode picks.
const char* const kIntroPanels[] = {"pan_UnlockItemPVP1", "pan_UnlockItemPVP2", "pan_UnlockItemSP", "pan_UnlockItem1",
                                    "pan_UnlockItem2",    "pan_UnlockItem3",    "pan_UnlockItem4",  "pan_UnlockItem5"};

const VeyGameConfig* Tables() { return TimedTables(); }
PlayerData* Round() { return PlayerData::self; }

// The owned count of the item: -1 without an entry.
int Owned(int item) {
    // No round gives the same -1 as a missing entry. The tests below ask for more than zero, so -1
    // and 0 both count as not owned.
    PlayerData* round = Round();
    if (round == nullptr) return -1;
    auto it = round->propStock.find(item);
    return it != round->propStock.end() ? it->second : -1;
}

int Price(int item) { return Tables() != nullptr ? Tables()->GetPropPrice(item, 0) : 0; }

template <class T>
T* Child(ZoGUIControl* slot, const char* name) {
    return FindControl<T>(slot, name);
}
// Shows or hides a child with its key-frame show or hide animation.
void ShowChild(ZoGUIControl* slot, const char* name, bool show, bool play = true) {
    // An animated show is skipped when the child is already visible, so drawing the same state
    // twice does not start its animation again. With play false both showing and hiding take
    // effect at once.
    ZoGUIControl* child = Child<ZoGUIControl>(slot, name);
    if (!play) {
        SetVisibleAtOnce(child, show);
    } else if (show) {
        if (child != nullptr && !child->mVisible) PlayShowKeys(child);
    } else {
        PlayHideKeys(child);
    }
}
void SetShownAtOnce(ZoGUIControl* slot, const char* name, bool show) {
    SetVisibleAtOnce(Child<ZoGUIControl>(slot, name), show);
}
void SetText(ZoGUIControl* slot, const char* name, const std::string& text) {
    if (auto* label = Child<ZoGUILabel>(slot, name)) label->SetTextA(text);
}

void Tint(ZoGUIControl* slot, const ZoColor& colour) {
    // The comparison comes first so that a slot whose colour stays the same skips the
    // recalculation. The slot is read straight away, so it must not be null.
    if (slot->mColor == colour) return;
    slot->mColor = colour;
    slot->RecalcRecur();
}

// The choice mark to frame; replay plays its show animation again.
void Mark(ZoGUIPictureCondition* mark, unsigned long frame, bool replay) {
    if (mark == nullptr) return;
    // Frame 1 stands for a taken choice and frame 0 for a free one, as SetSelectNum and
    // InitSelectNum use them.
    mark->SetIndex(frame);
    if (replay) PlayShowKeys(mark);
}

}  // namespace

int MainWindow::GetPropDiscount() const { return mComponent != nullptr ? mComponent->GetPropDiscount() : kNoDiscount; }

bool MainWindow::IsPvpPanelShown() const { return mUi.pan_item_PVP != nullptr && mUi.pan_item_PVP->mVisible; }

// Maps a slot number to the control on whichever item panel is visible. It gives null for a
// negative slot, for one past that panel's own slot count, and when neither panel is visible.
ZoGUIControl* MainWindow::VisibleSlot(int slot) const {
    if (slot < 0) return nullptr;
    if (mUi.ZoGUIPage2_pan_item != nullptr && mUi.ZoGUIPage2_pan_item->mVisible)
        return slot < kItemSlots ? mUi.pan_item_pan_item_pan_Selectitem[slot] : nullptr;
    if (IsPvpPanelShown()) return slot < kPvpItemSlots ? mUi.pan_item_PVP_pan_item_pan_Selectitem[slot] : nullptr;
    return nullptr;
}

// Tests the panels in the same order as VisibleSlot. The two must agree, or a loop up to this
// count would ask for slots of the other panel.
int MainWindow::VisibleSlotCount() const {
    if (mUi.ZoGUIPage2_pan_item != nullptr && mUi.ZoGUIPage2_pan_item->mVisible) return kItemSlots;
    return IsPvpPanelShown() ? kPvpItemSlots : 0;
}

// Redraws one slot from scratch in its unchosen look. The panel is picked by the flag and not by
// visibility, so a hidden panel can be prepared before it is shown.
void MainWindow::SetPropItem(bool pvpPanel, int slot) {
    if (slot < 0 || slot >= (pvpPanel ? kPvpItemSlots : kItemSlots)) return;
    ZoGUIControl* control =
        pvpPanel ? mUi.pan_item_PVP_pan_item_pan_Selectitem[slot] : mUi.pan_item_pan_item_pan_Selectitem[slot];
    if (control == nullptr) return;
    PlayerData* round = Round();
    const int unlocked = round != nullptr ? round->unlockedPropSlots : 0;
    // With no slot unlocked at all the control is dimmed. An owned item sets it back to full
    // colour further down.
    Tint(control, unlocked == 0 ? ZoColor(0.5f, 0.5f, 0.5f, 0.5f) : ZoColor(1.0f, 1.0f, 1.0f, 1.0f));

    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    // Stays 0 without a signed-in player or without tables. The slot test below then always
    // returns, which is what makes the later uses of player and tables valid.
    int usable = 0;
    if (player != nullptr && tables != nullptr) {
        for (const VeyGameConfig::PropData& prop : tables->props) {
            // Flagged props count only in PVP. With eight props of which two are flagged, PVP has
            // eight usable slots and the other modes six.
            if (player->IsPVP() || !prop.flag) ++usable;
        }
    }
    // A slot with no prop behind it keeps its tint, and its children are left as they were.
    if (slot >= usable) return;

    SetShownAtOnce(control, "pan_seleced", false);
    const int item = PlayerData::GetPropIdOfSlot(slot);
    const int price = Price(item);
    const int discount = GetPropDiscount();
    const int owned = Owned(item);
    const int level = static_cast<int>(player->GetLevel());
    const int unlockLevel = tables->GetPropUnlockValue(item, 0);

    // The new and activity marks.
    if (unlocked >= 1 && slot == unlocked - 1) {
        if (discount == kNoDiscount || owned > 0) {
            SetShownAtOnce(control, "lab_Activityitem", false);
            // For an unlock level of 10 the new mark shows up to level 12 and is gone from level
            // 13.
            SetShownAtOnce(control, "lab_newitem", level < unlockLevel + kNewMarkLevels);
        } else {
            SetShownAtOnce(control, "lab_Activityitem", true);
        }
    } else if (slot < unlocked) {
        SetShownAtOnce(control, "lab_newitem", false);
        // Someone who already owns the item pays nothing for it, so a discount is not advertised
        // on its slot.
        SetShownAtOnce(control, "lab_Activityitem", discount != kNoDiscount && owned <= 0);
    } else {
        SetShownAtOnce(control, "lab_newitem", false);
        SetShownAtOnce(control, "lab_Activityitem", false);
    }

    SetShownAtOnce(control, "picc_itemselect", false);
    SetText(control, "lab_itemname", tables->GetPropName(item));

    // Owning the item is enough to open its slot, even when the slot itself has not been unlocked
    // yet.
    if (slot < unlocked || owned >= 1) {
        Tint(control, ZoColor(1.0f, 1.0f, 1.0f, 1.0f));
        SetShownAtOnce(control, "lab_locked", false);
        SetShownAtOnce(control, "picc_itemlock", false);
        SetShownAtOnce(control, "picc_itemunlock", true);
        SetShownAtOnce(control, "lab_itemname", true);
        // SetPropInfoList takes its row count from this list, so the slots have to be drawn before
        // the information list is built.
        mUnlockedItems.push_back(item);
    } else {
        SetText(control, "lab_locked", "Lv." + std::to_string(unlockLevel));
        SetShownAtOnce(control, "lab_locked", true);
        SetShownAtOnce(control, "picc_itemlock", true);
        SetShownAtOnce(control, "picc_itemunlock", false);
        SetShownAtOnce(control, "lab_itemname", false);
    }

    SetText(control, "lab_pricenum", std::to_string(price));
    SetText(control, "lab_pricenumse", std::to_string(DiscountedAmount(price, discount)));
    // The text can read -1 or 0 here, but the label is hidden below in both cases.
    SetText(control, "lab_ItemNum", std::to_string(owned));

    // Nothing in stock: an unlocked slot shows what the item costs, while a locked one shows no
    // price controls at all.
    if (owned <= 0) {
        SetShownAtOnce(control, "pic_free", false);
        SetShownAtOnce(control, "lab_ItemNum", false);
        if (slot < unlocked) {
            for (const char* name : {"pan_price", "pic_coin", "lab_pricenum"}) SetShownAtOnce(control, name, true);
            // The strike line and the reduced price go together, so the full price is crossed out
            // only when a lower figure stands beside it.
            SetShownAtOnce(control, "lab_Strikey", discount != kNoDiscount);
            SetShownAtOnce(control, "lab_discount", discount != kNoDiscount);
            if (discount != kNoDiscount)
                SetText(control, "lab_discount", std::to_string(DiscountedAmount(price, discount)));
            SetShownAtOnce(control, "lab_pricenumse", false);
            SetShownAtOnce(control, "lab_Strikew", false);
        } else {
            for (const char* name : {"pan_price", "pic_coin", "lab_pricenum", "lab_Strikey", "lab_pricenumse",
                                     "lab_Strikew", "lab_discount"}) {
                SetShownAtOnce(control, name, false);
            }
        }
    } else {
        // With stock in hand the owned count and the free mark take the place of the price
        // figures.
        for (const char* name : {"lab_ItemNum", "pan_price", "pic_coin"}) SetShownAtOnce(control, name, true);
        for (const char* name : {"lab_pricenum", "lab_Strikey", "lab_pricenumse", "lab_Strikew", "lab_discount"}) {
            SetShownAtOnce(control, name, false);
        }
        SetShownAtOnce(control, "pic_free", true);
    }
}

// Switches a slot on the visible panel between its chosen and unchosen look. It sets only the
// children that differ between the two, so SetPropItem must have drawn the slot before.
void MainWindow::PressItem(int slot, bool chosen, bool animate) {
    ZoGUIControl* control = VisibleSlot(slot);
    if (control == nullptr) return;
    const int item = PlayerData::GetPropIdOfSlot(slot);
    const int price = Price(item);
    const int discount = GetPropDiscount();
    const bool owned = Owned(item) > 0;
    if (chosen) {
        // A chosen slot drops its full price and strike line. An item still to be paid for then
        // shows one figure, the amount that will be charged.
        for (const char* name : {"lab_pricenum", "lab_Strikey", "lab_Strikew", "picc_itemunlock"})
            ShowChild(control, name, false, true);
        ShowChild(control, "picc_itemselect", true, true);
        ShowChild(control, "lab_discount", false, true);
        if (!owned) {
            ShowChild(control, "pic_free", false, true);
            SetText(control, "lab_pricenumse", std::to_string(DiscountedAmount(price, discount)));
            ShowChild(control, "lab_pricenumse", true, true);
        } else {
            ShowChild(control, "pic_free", true, true);
            ShowChild(control, "lab_pricenumse", false, true);
        }
        // Only the chosen frame and the choice marks follow the animate flag. The other children
        // of the slot play their animations either way.
        ShowChild(control, "pan_seleced", true, animate);
        // SetSelectNum reads the round's list of bought props, so that list must already hold this
        // item. The marks are not touched when an item is released.
        SetSelectNum(animate);
    } else {
        SetText(control, "lab_pricenum", std::to_string(price));
        for (const char* name : {"lab_pricenumse", "lab_Strikew", "pan_seleced"}) ShowChild(control, name, false, true);
        ShowChild(control, "picc_itemunlock", true, true);
        ShowChild(control, "picc_itemselect", false, true);
        // Releasing an item that must be paid for brings its full price back, along with the
        // strike line and reduced price if there is a discount.
        if (!owned) {
            ShowChild(control, "pic_free", false, true);
            ShowChild(control, "lab_pricenum", true, true);
            if (discount != kNoDiscount) {
                ShowChild(control, "lab_Strikey", true, true);
                SetText(control, "lab_discount", std::to_string(DiscountedAmount(price, discount)));
                ShowChild(control, "lab_discount", true, true);
            } else {
                ShowChild(control, "lab_Strikey", false, true);
            }
        } else {
            ShowChild(control, "pic_free", true, true);
            for (const char* name : {"lab_pricenum", "lab_Strikey", "lab_discount"})
                ShowChild(control, name, false, true);
        }
    }
    // A released slot passes -1, so the short information no longer names a slot.
    SetPropShortInfo(chosen ? slot : -1);
}

// Updates the one mark that changed. The number of bought props is read as it stands after the
// change, and the flag tells whether it rose or fell to that number.
void MainWindow::SetSelectNum(bool added) {
    PlayerData* round = Round();
    const std::size_t chosen = round != nullptr ? round->userGameVO.boughtProps.size() : 0;
    switch (chosen) {
        case 0:
            Mark(m_piccon_item[0], 0, false);
            break;
        case 1:
            // Rising to one fills mark 0. Falling to one means the second choice was given back,
            // so mark 1 is emptied.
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
        // Three is the highest count handled, so it can only be reached by adding and the flag is
        // not asked.
        case 3:
            Mark(m_piccon_item[2], 1, true);
            break;
        default:
            break;
    }
}

// Sets the three marks for a known count without animation. All are filled first and those from
// count onwards are then emptied: a count of 1 leaves mark 0 filled and marks 1 and 2 empty.
void MainWindow::InitSelectNum(int count) {
    for (ZoGUIPictureCondition* mark : m_piccon_item) Mark(mark, 1, false);
    // A negative count is taken as 0, which keeps the index in range. A count of three or more
    // leaves all the marks filled.
    for (int i = count < 0 ? 0 : count; i < static_cast<int>(m_piccon_item.size()); ++i)
        Mark(m_piccon_item[i], 0, false);
}

void MainWindow::SetItemCostUI(int total, int otherTotal, bool) {
    // The bars of both panels are written whichever is visible, so switching panels does not bring
    // up an old total.
    for (ZoGUIControl* bar : {FindControl<ZoGUIControl>(mUi.ZoGUIPage2_pan_item, "pan_bottom"),
                              FindControl<ZoGUIControl>(mUi.pan_item_PVP, "pan_bottom_pvp")}) {
        if (bar == nullptr) continue;
        SetText(bar, "lab_totalmoney", std::to_string(total));
        // The second amount appears only when it differs from the total. With equal amounts its
        // labels are hidden and its old text is left in place.
        const bool cut = otherTotal != total;
        SetShownAtOnce(bar, "lab_cutinfo", cut);
        SetShownAtOnce(bar, "lab_cutmoney", cut);
        SetShownAtOnce(bar, "lab_Strikethrough", cut);
        if (cut) SetText(bar, "lab_cutmoney", std::to_string(otherTotal));
    }
    // The total is also stored in the round's data, so calling this changes more than the display.
    if (Round() != nullptr) Round()->userGameVO.itemCost = total;
}

// Rewrites the price texts of the visible slots after a change of discount. It leaves visibility
// alone, so the strike lines and marks stay as SetPropItem or PressItem last set them.
void MainWindow::RefreshItemActivity() {
    const int count = VisibleSlotCount();
    const int discount = GetPropDiscount();
    for (int slot = 0; slot < count; ++slot) {
        ZoGUIControl* control = VisibleSlot(slot);
        if (control == nullptr) continue;
        const int item = PlayerData::GetPropIdOfSlot(slot);
        const int price = Price(item);
        SetText(control, "lab_pricenum", std::to_string(price));
        // An owned item costs nothing to take, so its reduced price reads 0 whatever the discount.
        const std::string cut = Owned(item) > 0 ? "0" : std::to_string(DiscountedAmount(price, discount));
        SetText(control, "lab_discount", cut);
        SetText(control, "lab_pricenumse", cut);
    }
}

void MainWindow::SetPropInfoList() {
    if (mUi.ListBox_itemIntro == nullptr) return;
    mUi.ListBox_itemIntro->DelItemAll();
    Player* player = SignedInPlayer();
    // Without a signed-in player the list is built as for level 1.
    const int level = player != nullptr ? static_cast<int>(player->GetLevel()) : 1;
    int rows = static_cast<int>(mUnlockedItems.size());
    // The random item has a row of its own once its level is reached. Four unlocked items then
    // give five rows, and four before that level.
    if (Tables() != nullptr && level >= Tables()->GetRandomPropUnlockLevel()) ++rows;
    SetControlActive(m_btn_itemhelp, rows >= 1);
    if (rows >= 1) mUi.ListBox_itemIntro->AddItem(0, static_cast<unsigned long>(rows));
}

void MainWindow::ShowItemIntroList(ZoGUIEventArgs& args) {
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row == nullptr) return;
    // A row holds all the description panels, so they are hidden first and just the one picked
    // below is left showing.
    for (const char* name : kIntroPanels) SetShownAtOnce(row, name, false);
    CalItemIntroList();
    Player* player = SignedInPlayer();
    if (player == nullptr || Tables() == nullptr) return;
    const int r = static_cast<int>(args.mParam1);
    const bool randomLocked = static_cast<int>(player->GetLevel()) < Tables()->GetRandomPropUnlockLevel();
    int panel = 0;
    if (player->IsPVP()) {
        // The random item's panel is third in the table, at index 2. While it is locked, PVP rows
        // 0 and 1 keep their places and row 2 moves on to index 3.
        panel = randomLocked && r > 1 ? r + 1 : r;
    } else {
        // Outside PVP the first two panels are passed over. Row 0 shows the random item's panel at
        // index 2, or the first ordinary item at index 3 while the random item is locked.
        panel = randomLocked ? r + 3 : r + 2;
    }
    // A row that would point past the table stays blank.
    if (panel >= 0 && panel < static_cast<int>(std::size(kIntroPanels)))
        ShowChild(row, kIntroPanels[panel], true, true);
}

void MainWindow::CalItemIntroList() {
    if (mUi.ListBox_itemIntro == nullptr || mUi.ListBox_itemIntro->mItemTemplateCtrl == nullptr) return;
    const float value = static_cast<float>(mUi.ListBox_itemIntro->mVScrollValue);
    // With a largest scroll value of 200 and a position of 195 the rest is 5, inside the slack:
    // the down arrow is hidden and the up arrow shown.
    const float rest = static_cast<float>(mUi.ListBox_itemIntro->mVMaxScrollValue) - value;
    SetVisibleAtOnce(FindControl<ZoGUIControl>(mUi.pan_itemhelp, "pic_UpArrow"), value > kArrowSlack);
    SetVisibleAtOnce(FindControl<ZoGUIControl>(mUi.pan_itemhelp, "pic_DownArrow"), rest > kArrowSlack);
}

void MainWindow::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventVScrollChanged(args);
    // Scroll events of other controls go to the base class only, so they cannot change this list's
    // arrows.
    if (args.mSender != nullptr && args.mSender == mUi.ListBox_itemIntro) CalItemIntroList();
}

void MainWindow::UnlockProp(int slot) {
    ZoGUIControl* control = VisibleSlot(slot);
    auto* anim = Child<ZoGUIControl>(control, "pic_Anilock");
    if (anim == nullptr) return;
    // Hiding first makes the show start the animation again even when the lock picture is still
    // visible from an earlier unlock.
    anim->Hide(true);
    anim->Show(true);
}

// Tells whether the event came from the lock animation of a visible slot. The slot argument is
// written only on a match, so callers must not read it after false.
bool MainWindow::CheckPropUnlockAnim(ZoGUIEventArgs& args, int& slot) {
    const int count = VisibleSlotCount();
    for (int k = 0; k < count; ++k) {
        ZoGUIControl* control = VisibleSlot(k);
        if (control != nullptr && args.mSender != nullptr &&
            Child<ZoGUIControl>(control, "pic_Anilock") == args.mSender) {
            slot = k;
            return true;
        }
    }
    return false;
}

void MainWindow::ProcessPropTutorial() {
    if (mComponent == nullptr || VeyTutorial::self == nullptr) return;
    // An action of 0 means that there is no item tutorial to start.
    const int action = mComponent->GetPropTutorial();
    if (action != 0) VeyTutorial::self->StartAction(action);
}

void MainWindow::InitWeekGameTicketNumber() {
    auto* label = FindControl<ZoGUILabel>(mUi.pan_weeklymatch, "lab_weeklymatchTips");
    Player* player = SignedInPlayer();
    if (label == nullptr || player == nullptr) return;
    const int tickets = player->GetWeekGameSystem().mTicketCount;
    // No tickets hides the label with its animation. Its old text stays, as the next non-zero
    // count overwrites it.
    if (tickets == 0) {
        PlayHideKeys(label);
        return;
    }
    // The show animation plays only when the label was hidden, so a changed count on a visible
    // label just replaces the text.
    if (!label->mVisible) PlayShowKeys(label);
    label->SetTextA(std::to_string(tickets));
}

}  // namespace VeyGame
