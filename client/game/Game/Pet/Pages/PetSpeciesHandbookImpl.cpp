/*
 * Fills the species grid from the controller's list and opens an information panel over it on a
 * tap. Showing the page sizes the list box; the list box then reports rows as they show, and their
 * cells are filled at that moment. A filled cell carries its species type in the panel's user
 * text, and a tap goes the other way, from that text back to the controller's cell. Filling and
 * tapping both depend on mController being set; without it the cells are hidden and taps find
 * nothing.
 */
#include "PetSpeciesHandbookImpl.h"

#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHandBookBinder.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

const ZoRTTI PetSpeciesHandbookImpl::sRTTI("PetSpeciesHandbookImpl", &VeyWindow::sRTTI);

namespace {

// Rows for n species: one per four begun, one more below four (so one to three species leave an
// empty second row), and one for none.
unsigned long HandbookRowsFor(int species) {
    if (species <= 0) return 1;
    // Integer division rounds down and the second term adds the begun row: 9 species give 2 + 1 +
    // 0 = 3 rows, 4 give 1 + 0 + 0 = 1, and 3 give 0 + 1 + 1 = 2.
    return static_cast<unsigned long>(species / 4 + (species % 4 != 0 ? 1 : 0) + (species < 4 ? 1 : 0));
}

void SetHandbookAvatar(ZoGUILabel* label, PetTypeID type, bool owned) {
    PetSystem* pets = SignedInPets();
    // Grid cells and the information panel both come through here; when there is no pet system the
    // label keeps the picture it had.
    if (label == nullptr || pets == nullptr) return;
    if (owned) {
        pets->SetPicWithPetAvatar(label, type);
    } else {
        pets->SetPicWithPetAvatarShadow(label, type);
    }
}

void SetHandbookStars(ZoGUIPictureCondition* stars, const PetSpecies& species) {
    // Star levels count from 1 and picture indices from 0, so level 3 selects index 2. The level
    // must be at least 1, because the cast would turn -1 into a huge index.
    if (stars != nullptr) stars->SetIndex(static_cast<unsigned long>(species.starLevel - 1));
}

}  // namespace

void PetSpeciesHandbookImpl::SettingShowPlay() { mUi.pan_background->SetShowAnimPlay(); }

void PetSpeciesHandbookImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A show event sent by another control must not size the list again or stop its scrolling.
    if (args.mSender != this) return;
    InitSpeciesGridList();
    // A scroll glide left over from the last visit stops; an open information panel stays open.
    if (mUi.ListC_Pet->mVScrollCtrl != nullptr) mUi.ListC_Pet->mVScrollCtrl->Clear();
}

void PetSpeciesHandbookImpl::InitSpeciesGridList() {
    PetHomeWindowImpl::SizeGridRows(mUi.ListC_Pet, HandbookRowsFor(PetHomeWindowComp::GetSpeciesTotal()));
}

void PetSpeciesHandbookImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListC_Pet) return;
    // The first parameter is the row index, the second the row's control passed as an integer.
    const auto row = static_cast<int>(args.mParam1);
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (item == nullptr) return;
    for (int column = 0; column < kColumns; ++column) {
        // Cells are numbered along the rows: row 2, column 3 is index 2 * 4 + 3 = 11. Indices past
        // the last species come through as well, and ShowCell hides their panels.
        ShowCell(PackCellOfRow<PetSpeciesRowBinder>(item, column), row * kColumns + column);
    }
}

void PetSpeciesHandbookImpl::ShowCell(ZoGUIPanel* panel, int index) {
    if (panel == nullptr) return;
    PetSpeciesGrid* cell = index < PetHomeWindowComp::GetSpeciesTotal() && mController != nullptr
                               ? mController->GetPetSpeciesGridByIndex(index)
                               : nullptr;
    if (cell == nullptr) {
        // The panel may still hold the type from an earlier fill. With the text cleared,
        // CellOfPanel answers null for it.
        panel->mUserText.clear();
        SetVisibleAtOnce(panel, false);
        return;
    }
    SetVisibleAtOnce(panel, true);
    panel->mUserText = std::to_string(cell->mType);
    PetSpeciesGridUI record;
    if (!GetPackGridUIByPan(panel, record)) return;
    // Hidden here as well as in ChangePetInPackGrid, because that method returns before its own
    // hiding when the species is unknown, and the controls of an earlier fill would stay visible.
    SetPackGridEmpty(record);
    ChangePetInPackGrid(*cell, record);
}

// Searches the controller's cells for the type stored by ShowCell, so the result follows the
// controller's current list and not a remembered index. Empty or non-numeric text gives null.
PetSpeciesGrid* PetSpeciesHandbookImpl::CellOfPanel(const ZoGUIControl* panel) const {
    if (panel == nullptr || mController == nullptr || panel->mUserText.empty()) return nullptr;
    int type = -1;
    if (std::sscanf(panel->mUserText.c_str(), "%d", &type) != 1) return nullptr;
    const int total = PetHomeWindowComp::GetSpeciesTotal();
    for (int i = 0; i < total; ++i) {
        PetSpeciesGrid* cell = mController->GetPetSpeciesGridByIndex(i);
        if (cell != nullptr && cell->mType == type) return cell;
    }
    return nullptr;
}

bool PetSpeciesHandbookImpl::GetPackGridUIByPan(ZoGUIControl* panel, PetSpeciesGridUI& record) {
    PetSpeciesRowBinder row;
    const int column = BindRowOfCell(panel, row);
    // A negative column means the control is not a cell of a bound row; the record is then left
    // untouched.
    if (column < 0) return false;
    const auto i = static_cast<std::size_t>(column);
    record.lab_bringtag = row.lab_bringtag[i];
    record.picc_Star = row.picc_Star[i];
    record.lab_pethead = row.lab_pethead[i];
    record.labc_PetName = row.labc_PetName[i];
    record.labc_Petlv = row.labc_Petlv[i];
    record.lab_locked = row.lab_locked[i];
    record.pan_seleced = row.pan_seleced[i];
    record.pic_selecedBG = row.pic_selecedBG[i];
    return true;
}

void PetSpeciesHandbookImpl::SetPackGridEmpty(PetSpeciesGridUI& record) {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(record.picc_Star), static_cast<ZoGUIControl*>(record.lab_pethead),
          static_cast<ZoGUIControl*>(record.labc_PetName), static_cast<ZoGUIControl*>(record.labc_Petlv),
          static_cast<ZoGUIControl*>(record.lab_bringtag), static_cast<ZoGUIControl*>(record.pan_seleced),
          static_cast<ZoGUIControl*>(record.pic_selecedBG), static_cast<ZoGUIControl*>(record.lab_locked)}) {
        HideControl(control);
    }
}

void PetSpeciesHandbookImpl::ChangePetInPackGrid(const PetSpeciesGrid& cell, PetSpeciesGridUI& record) {
    const PetSpecies* species = cell.GetPetSpecies();
    if (species == nullptr) return;
    // Of the eight controls hidden here, the name, the avatar and the stars come back below.
    // Level, bring tag, lock and selection marks stay hidden in the handbook.
    SetPackGridEmpty(record);
    ShowControlIf(record.labc_PetName, true);
    RenderLabelCondition(record.labc_PetName, 0, species->name);
    ShowControlIf(record.lab_pethead, true);
    SetHandbookAvatar(record.lab_pethead, cell.mType, cell.IsOwn());
    ShowControlIf(record.picc_Star, true);
    SetHandbookStars(record.picc_Star, *species);
}

void PetSpeciesHandbookImpl::RenderLabelCondition(ZoGUILabelCondition* label, unsigned long index,
                                                  const std::string& text) {
    if (label == nullptr) return;
    label->SetTextA(text);
    // With no entry to take a style from, the label keeps just the plain text set above.
    if (label->mRenderTextList.empty()) return;
    // Entry 0 gives the style; the text stands as typed, with no translation key.
    ZoGUILabelCondition::RenderText entry = label->mRenderTextList[0];
    entry.mText = ZoStringUtil::UTF8ToUnicode(text);
    entry.mTextKey.clear();
    label->SetRenderText(index, entry);
}

void PetSpeciesHandbookImpl::ShowPetInfo(const PetSpeciesGrid& cell) {
    const PetSpecies* species = cell.GetPetSpecies();
    // An unknown species returns before the panel is touched, so a panel that is already open
    // keeps what it shows.
    if (species == nullptr) return;
    mUi.pan_PetInfo->SetShowAnimPlay();
    mUi.pan_PetInfo->Show(true);
    // These controls describe a single owned pet (level, progress, renaming), while the handbook
    // shows species values, so they are hidden at each opening.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.lab_PetLv), static_cast<ZoGUIControl*>(mUi.lab_PetLvtips),
          static_cast<ZoGUIControl*>(mUi.pan_PetDetailInfo), static_cast<ZoGUIControl*>(mUi.pan_petlvprogress),
          static_cast<ZoGUIControl*>(mUi.btn_PetNameChange)}) {
        HideControl(control);
    }
    ShowControlIf(mUi.lab_pethead, true);
    SetHandbookAvatar(mUi.lab_pethead, cell.mType, cell.IsOwn());
    SetHandbookStars(mUi.picc_Star, *species);
    SetLabelText(mUi.lab_PetName, species->name);
    SetLabelText(mUi.lab_Attack, std::to_string(species->baseAttack));
    SetLabelText(mUi.lab_Grow, std::to_string(species->attackGrow));
}

void PetSpeciesHandbookImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The list box and its non-panel children can be senders too; a panel that is no filled cell
    // is sorted out by the lookup that follows.
    if (!mUi.ListC_Pet->WasDescendant(sender) || ZoDynamicCast<ZoGUIPanel>(sender) == nullptr) return;
    PetSpeciesGrid* cell = CellOfPanel(sender);
    if (cell == nullptr) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    ShowPetInfo(*cell);
}

void PetSpeciesHandbookImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == mUi.btn_comfirm) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Closes the information panel alone; the page and its grid stay as they were.
        mUi.pan_PetInfo->Hide(true);
    }
}

}  // namespace VeyGame
