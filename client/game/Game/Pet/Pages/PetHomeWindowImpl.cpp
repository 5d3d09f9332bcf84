/*
 * Fills a four-column list of pet cells and turns taps and button presses into calls on the
 * controller. Showing the page sizes the list and recreates its rows; the item-show event then
 * hands over a row, whose four panels ShowRow and ShowCell fill. RefreshPetPack recreates the rows
 * too, but refills the ones in view itself. A panel carries its cell's grid id as text, and a tap
 * looks that id up again among the controller's current cells. The static cell helpers share one
 * record of controls and rely on their order: bind, empty, pet data, then the equip look.
 */
#include "PetHomeWindowImpl.h"

#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "Player.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIUnit.h"
#include "ZoStringUtil.h"

namespace VeyGame {

const ZoRTTI PetHomeWindowImpl::sRTTI("PetHomeWindowImpl", &VeyWindow::sRTTI);

namespace {

// Both conditions of the label show text, each keeping its own font, colours and offsets. The
// text is set as typed: no translation key and no template is applied to it.
void SetBothConditions(ZoGUILabelCondition* label, const std::string& utf8) {
    if (label == nullptr) return;
    const std::wstring text = ZoStringUtil::UTF8ToUnicode(utf8);
    // Writes at most two entries, and fewer when the label has fewer, so a label with a single
    // condition is not indexed past its end.
    for (unsigned long i = 0; i < 2 && i < label->mRenderTextList.size(); ++i) {
        ZoGUILabelCondition::RenderText entry = label->mRenderTextList[i];
        entry.mText = text;
        entry.mTextKey.clear();
        label->SetRenderText(i, entry);
    }
}

// Index 1 goes with a cell in the attack queue and 0 with the rest. SetBothConditions has put the
// same text in both entries, so switching changes the look and not the words.
void SetCondition(ZoGUILabelCondition* label, unsigned long index) {
    if (label != nullptr) label->SetIndex(index);
}

// Rows the pack needs: one up to four pets, else one per four begun; never fewer than one.
unsigned long RowsFor(int pets) { return pets <= 4 ? 1ul : static_cast<unsigned long>((pets + 3) / 4); }

}  // namespace

void PetHomeWindowImpl::SettingShowPlay() { mUi.pan_background->SetShowAnimPlay(); }

void PetHomeWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A show event sent by another control stops here, so only the page's own showing rebuilds the
    // rows.
    if (args.mSender != this) return;
    InitPackGridList();
    if (mMode == 1) {
        SetVisibleAtOnce(mUi.btn_tujian, false);
        SetVisibleAtOnce(mUi.pan_less4, false);
    } else {
        SetVisibleAtOnce(mUi.btn_tujian, true);
        // True from 0 to 4 pets, which is the range in which RowsFor gives a single row.
        SetVisibleAtOnce(mUi.pan_less4, PetHomeWindowComp::GetPackPetsCnt() <= 4);
    }
    // A scroll glide left over from the last visit stops.
    if (mUi.ListC_Pet->mVScrollCtrl != nullptr) mUi.ListC_Pet->mVScrollCtrl->Clear();
}

void PetHomeWindowImpl::InitPackGridList() { InitPackGridRows(mUi.ListC_Pet, PetHomeWindowComp::GetPackPetsCnt()); }

// With 9 pets this gives (9 + 3) / 4 = 3 rows, the last holding one pet; with none it still gives
// one row.
void PetHomeWindowImpl::InitPackGridRows(ZoGUIListBoxCol* list, int pets) { SizeGridRows(list, RowsFor(pets)); }

void PetHomeWindowImpl::SizeGridRows(ZoGUIListBoxCol* list, unsigned long rows) {
    if (list == nullptr || list->mItemTemplateCtrl == nullptr) return;
    // The list's client size follows the row height and its own width, in whole pixels.
    const ZoVector2 row = list->mItemTemplateCtrl->mClientSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS);
    const ZoVector2 own = list->mClientSZ.ToReal(list->mAcceptSZLS);
    ZoGUIUnitVec2 size = list->mClientSZ;
    // The casts drop the fractions: a width of 612.7 and a row height of 148.9 become 612 and 148.
    size.ToUnit(list->mAcceptSZLS,
                ZoVector2(static_cast<float>(static_cast<int>(own.x)), static_cast<float>(static_cast<int>(row.y))));
    // The size is written straight into the field, so the change has to be announced by hand, and
    // only when it really differs.
    if (!(size == list->mClientSZ)) {
        list->mClientSZ = size;
        ZoGUIEventArgs changed(list, 0, 0);
        list->OnClientSZChanged(changed);
    }
    // The old rows go first; otherwise each showing or refresh would add its rows to those already
    // there.
    list->DelItemAll();
    list->AddItem(0, rows);
}

void PetHomeWindowImpl::RefreshPetPack() {
    InitPackGridList();
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    const int n = PetHomeWindowComp::GetPackPetsCnt();
    // The pet count rounded up to whole rows: 5 pets give 8, 8 give 8 and none gives 0, in which
    // case no cell is filled.
    const int limit = 4 * ((n + 3) / 4);
    const long first = list->GetViewStart();
    const long last = list->GetViewFinal();
    // GetItem takes an unsigned row, so a negative view start must not reach the loop.
    if (first < 0) return;
    for (long row = first; row <= last; ++row) {
        ZoGUIControl* item = list->GetItem(static_cast<unsigned long>(row));
        if (item == nullptr) continue;
        for (int column = 0; column < kColumns; ++column) {
            const int index = static_cast<int>(row) * kColumns + column;
            // The index only grows through both loops, so the first one at the limit ends the
            // whole refill.
            if (index >= limit) return;
            // Indexes between the pet count and the limit are passed on as well, so that ShowCell
            // hides their panels: with 5 pets, these are 5 to 7.
            ShowCell(PackCellOfRow<PetPackRowBinder>(item, column), index);
        }
    }
}

void PetHomeWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListC_Pet) return;
    // The event carries the row number in its first parameter and the row's control, as an
    // integer, in its second.
    ShowRow(static_cast<unsigned long>(args.mParam1), reinterpret_cast<ZoGUIControl*>(args.mParam2));
}

void PetHomeWindowImpl::ShowRow(unsigned long row, ZoGUIControl* item) {
    if (item == nullptr) return;
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 1 shows pack cell 2 * 4 + 1 = 9.
        ShowCell(PackCellOfRow<PetPackRowBinder>(item, column), static_cast<int>(row) * kColumns + column);
    }
}

void PetHomeWindowImpl::ShowCell(ZoGUIPanel* panel, int index) {
    if (panel == nullptr) return;
    PetPackGrid* cell = mController != nullptr ? mController->GetPetPackGridByIndex(index) : nullptr;
    // An index at or past the pet count counts as no cell even if the controller has one there.
    // ShowCellPanel returns true only with a cell, so cell is not null below.
    if (!ShowCellPanel(panel, index < PetHomeWindowComp::GetPackPetsCnt() ? cell : nullptr)) return;
    PetPackGridUI record;
    if (!GetPackGridUIByPan(panel, record)) return;
    // The panel may still show another pet, so it is emptied before anything is filled in.
    SetPackGridEmpty(record);
    if (cell->HasPet()) AddPetInPackGrid(*cell, record);
    if (!cell->IsSelect()) HideControl(record.pan_seleced);
    // The equip look comes last because emptying hides the selected background and the queue tag
    // that it may have to show.
    if (cell->IsUpload()) {
        SetPetEquiped(record);
    } else {
        SetPetUnEquiped(record);
    }
}

bool PetHomeWindowImpl::ShowCellPanel(ZoGUIPanel* panel, const PetPackGrid* cell) {
    if (panel == nullptr) return false;
    if (cell == nullptr) {
        // With the id gone, CellOfPanel finds no cell for this panel until it is shown for one
        // again.
        panel->mUserText.clear();
        SetVisibleAtOnce(panel, false);
        return false;
    }
    SetVisibleAtOnce(panel, true);
    panel->mUserText = std::to_string(cell->mGridId);
    return true;
}

PetPackGrid* PetHomeWindowImpl::CellOfPanel(const ZoGUIControl* panel, PetHomeWindowComp* controller) {
    if (panel == nullptr || controller == nullptr || panel->mUserText.empty()) return nullptr;
    int id = -1;
    if (std::sscanf(panel->mUserText.c_str(), "%d", &id) != 1) return nullptr;
    // The search compares grid ids, not positions, so the result stays right if the cells have
    // changed order since the panel was filled.
    for (PetPackGrid* cell : controller->GetPackGrids()) {
        if (cell->mGridId == id) return cell;
    }
    return nullptr;
}

void PetHomeWindowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || mController == nullptr) return;
    // Only panels inside the pet list count as cells; a tap reported by another kind of control is
    // dropped.
    if (!mUi.ListC_Pet->WasDescendant(sender) || ZoDynamicCast<ZoGUIPanel>(sender) == nullptr) return;
    PetPackGrid* cell = CellOfPanel(sender, mController);
    if (cell == nullptr) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    mController->PetPackClickByID(cell->mGridId, mMode);
}

void PetHomeWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        // Going back is left to whoever handles the posted event; the page does not hide itself
        // here.
        PostPetEntityEvent(GameEvent_UiCloseSound);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == mUi.btn_tujian) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (mController != nullptr) mController->EnterPetHandBook(true);
    } else if (sender == mUi.btn_LevelUP) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (mController != nullptr) mController->EnterSummon(true, 0, true);
    }
}

// ---- The pet pack cell view ----

PetPackGridUI PetHomeWindowImpl::CellOfRow(const PetPackRowBinder& row, int column) {
    // Used as an array index without a check, so the caller must pass a column from 0 to 3.
    const auto i = static_cast<std::size_t>(column);
    PetPackGridUI record;
    record.lab_bringtag = row.lab_bringtag[i];
    record.lab_Maxlv = row.lab_Maxlv[i];
    record.picc_Star = row.picc_Star[i];
    record.lab_pethead = row.lab_pethead[i];
    record.labc_PetName = row.labc_PetName[i];
    record.labc_Petlv = row.labc_Petlv[i];
    record.lab_locked = row.lab_locked[i];
    record.pic_unseleced = row.pic_unseleced[i];
    record.pan_seleced = row.pan_seleced[i];
    record.pic_unselcedBG = row.pic_unselcedBG[i];
    record.pic_selecedBG = row.pic_selecedBG[i];
    return record;
}

bool PetHomeWindowImpl::GetPackGridUIByPan(ZoGUIControl* panel, PetPackGridUI& record) {
    PetPackRowBinder row;
    // Binds the whole row around the panel and yields the panel's column; a negative result leaves
    // record untouched.
    const int column = BindRowOfCell(panel, row);
    if (column < 0) return false;
    record = CellOfRow(row, column);
    return true;
}

void PetHomeWindowImpl::SetPackGridEmpty(PetPackGridUI& record) {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(record.lab_bringtag), static_cast<ZoGUIControl*>(record.picc_Star),
          static_cast<ZoGUIControl*>(record.lab_pethead), static_cast<ZoGUIControl*>(record.labc_PetName),
          static_cast<ZoGUIControl*>(record.labc_Petlv), static_cast<ZoGUIControl*>(record.lab_Maxlv),
          static_cast<ZoGUIControl*>(record.pic_unseleced), static_cast<ZoGUIControl*>(record.pan_seleced),
          static_cast<ZoGUIControl*>(record.pic_selecedBG), static_cast<ZoGUIControl*>(record.lab_locked)}) {
        HideControl(control);
    }
}

void PetHomeWindowImpl::AddPetInPackGrid(const PetPackGrid& cell, PetPackGridUI& record) {
    const PetInfo* pet = cell.GetPetInfo();
    if (pet == nullptr) return;
    ShowControlIf(record.labc_PetName, true);
    SetBothConditions(record.labc_PetName, pet->name);
    ShowControlIf(record.labc_Petlv, true);
    SetBothConditions(record.labc_Petlv, "Lv" + std::to_string(pet->level));
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
    // Without its species a pet's maximum level is unknown, so the mark stays hidden. A species
    // with feedKind 1 gets no mark even at its maximum.
    ShowControlIf(record.lab_Maxlv, species != nullptr && pet->level >= species->maxLevel && species->feedKind != 1);
    ShowControlIf(record.lab_pethead, true);
    if (pets != nullptr && record.lab_pethead != nullptr) pets->SetPicWithPetAvatar(record.lab_pethead, pet->typeId);
    ShowControlIf(record.picc_Star, true);
    // Star levels count from 1 and pictures from 0, so three stars use picture 2.
    if (record.picc_Star != nullptr) record.picc_Star->SetIndex(static_cast<unsigned long>(pet->GetStarLevel() - 1));
}

// Sets the same five controls as SetPetUnEquiped, each the other way, so either look can replace
// the other without emptying the cell.
void PetHomeWindowImpl::SetPetEquiped(PetPackGridUI& record) {
    ShowControlIf(record.lab_bringtag, true);
    HideControl(record.pic_unselcedBG);
    ShowControlIf(record.pic_selecedBG, true);
    SetCondition(record.labc_Petlv, 1);
    SetCondition(record.labc_PetName, 1);
}

void PetHomeWindowImpl::SetPetUnEquiped(PetPackGridUI& record) {
    HideControl(record.lab_bringtag);
    ShowControlIf(record.pic_unselcedBG, true);
    HideControl(record.pic_selecedBG);
    SetCondition(record.labc_Petlv, 0);
    SetCondition(record.labc_PetName, 0);
}

}  // namespace VeyGame
