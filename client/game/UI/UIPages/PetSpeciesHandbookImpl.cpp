/*
 * Lays the pet species out in a grid list and opens an information panel for the one clicked.
 * Showing the page sizes the list's rows, and the list's item events then fill each row cell by
 * cell from the controller, with a shadow avatar for a species not owned. A filled cell keeps its
 * species type in the panel's user text, which a click reads back to find the species again.
 * Without mController the cells are hidden and clicks find nothing. The information panel's
 * controls are looked up on load, so they are ready before a click can use them.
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

const ZoRTTI PetSpeciesHandbookImpl::sRTTI("PetSpeciesHandbookImpl", &PetSpeciesHandbookDesign::sRTTI);

namespace {

// Rows for n species: one per four begun, one more below four (so one to three species leave an
// empty second row), and one for none.
unsigned long HandbookRowsFor(int species) {
    if (species <= 0) return 1;
    // Worked through: 3 species give 0 + 1 + 1 = 2 rows, 4 give 1 + 0 + 0 = 1, and 9 give 2 + 1 +
    // 0 = 3. The four here has to agree with kColumns, which turns rows back into cell indexes.
    return static_cast<unsigned long>(species / 4 + (species % 4 != 0 ? 1 : 0) + (species < 4 ? 1 : 0));
}

void SetHandbookAvatar(ZoGUILabel* label, PetTypeID type, bool owned) {
    PetSystem* pets = SignedInPets();
    // With no pet system at hand the label keeps the picture it had.
    if (label == nullptr || pets == nullptr) return;
    if (owned) {
        pets->SetPicWithPetAvatar(label, type);
    } else {
        pets->SetPicWithPetAvatarShadow(label, type);
    }
}

void SetHandbookStars(ZoGUIPictureCondition* stars, const PetSpecies& species) {
    // Star levels count from 1 and pictures from 0, so level 3 picks index 2. The level must be at
    // least 1, as the result is converted to an unsigned index.
    if (stars != nullptr) stars->SetIndex(static_cast<unsigned long>(species.starLevel - 1));
}

}  // namespace

void PetSpeciesHandbookImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PetSpeciesHandbookDesign::OnLoadChildren(args);
    GetPetSpeciesInfoUI();
    HideControl(mInfoUI.pan_PetInfo);
}

void PetSpeciesHandbookImpl::GetPetSpeciesInfoUI() {
    // Found first, because the avatar and star lookups at the end search inside this panel.
    mInfoUI.pan_PetInfo = FindControl<ZoGUIPanel>(this, "pan_PetInfo");
    mInfoUI.btn_PetNameChange = FindControl<ZoGUIButton>(this, "btn_PetNameChange");
    mInfoUI.lab_Attack = FindControl<ZoGUILabel>(this, "lab_Attack");
    mInfoUI.lab_Grow = FindControl<ZoGUILabel>(this, "lab_Grow");
    mInfoUI.lab_PetLv = FindControl<ZoGUILabel>(this, "lab_PetLv");
    mInfoUI.lab_PetLvtips = FindControl<ZoGUILabel>(this, "lab_PetLvtips");
    mInfoUI.lab_PetName = FindControl<ZoGUILabel>(this, "lab_PetName");
    mInfoUI.pan_PetDetailInfo = FindControl<ZoGUIPanel>(this, "pan_PetDetailInfo");
    mInfoUI.pan_petlvprogress = FindControl<ZoGUIPanel>(this, "pan_petlvprogress");
    m_btn_comfirm = FindControl<ZoGUIButton>(this, "btn_comfirm");
    // The panel's own avatar and stars, not the first grid cell's.
    mInfoUI.lab_pethead = FindControl<ZoGUILabel>(mInfoUI.pan_PetInfo, "lab_pethead");
    mInfoUI.picc_Star = FindControl<ZoGUIPictureCondition>(mInfoUI.pan_PetInfo, "picc_Star");
}

void PetSpeciesHandbookImpl::SettingShowPlay() {
    if (m_pan_background != nullptr) m_pan_background->SetShowAnimPlay();
}

void PetSpeciesHandbookImpl::OnEventShow(ZoGUIEventArgs& args) {
    PetSpeciesHandbookDesign::OnEventShow(args);
    // A show event sent by another control stops here, so only the page's own showing sizes the
    // list again.
    if (args.mSender != this) return;
    InitSpeciesGridList();
    // A scroll glide left over from the last visit stops; an open information panel stays open.
    if (m_ListC_Pet != nullptr && m_ListC_Pet->mVScrollCtrl != nullptr) m_ListC_Pet->mVScrollCtrl->Clear();
}

void PetSpeciesHandbookImpl::InitSpeciesGridList() {
    // Sets just the number of rows; the contents come later, through OnEventListBoxItemShow.
    PetHomeWindowImpl::SizeGridRows(m_ListC_Pet, HandbookRowsFor(PetHomeWindowComp::GetSpeciesTotal()));
}

void PetSpeciesHandbookImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    PetSpeciesHandbookDesign::OnEventListBoxItemShow(args);
    if (m_ListC_Pet == nullptr || args.mSender != m_ListC_Pet) return;
    const auto row = static_cast<int>(args.mParam1);
    // For this event the first parameter is the row number and the second carries the row's
    // control as an integer, hence the cast.
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (item == nullptr) return;
    for (int column = 0; column < kColumns; ++column) {
        // Cells run left to right, then down: with four columns, row 2 and column 1 make index 9.
        // In the last row the index can pass the species total, which ShowCell handles by hiding
        // the cell.
        ShowCell(PackCellOfRow<PetSpeciesRowBinder>(item, column), row * kColumns + column);
    }
}

void PetSpeciesHandbookImpl::ShowCell(ZoGUIPanel* panel, int index) {
    if (panel == nullptr) return;
    PetSpeciesGrid* cell = index < PetHomeWindowComp::GetSpeciesTotal() && mController != nullptr
                               ? mController->GetPetSpeciesGridByIndex(index)
                               : nullptr;
    if (cell == nullptr) {
        // The text must go along with the picture: CellOfPanel returns null on an empty text, so a
        // panel that held a species earlier can't still open it.
        panel->mUserText.clear();
        SetVisibleAtOnce(panel, false);
        return;
    }
    SetVisibleAtOnce(panel, true);
    // Holds the species type and not the grid index, since CellOfPanel searches by type.
    panel->mUserText = std::to_string(cell->mType);
    PetSpeciesGridUI record;
    if (!GetPackGridUIByPan(panel, record)) return;
    // ChangePetInPackGrid clears the cell too, but only after it has found the species. Clearing
    // here as well leaves the cell blank, not showing its former content, when that lookup fails.
    SetPackGridEmpty(record);
    ChangePetInPackGrid(*cell, record);
}

// Turns a panel back into its grid entry by parsing the type from the user text and searching the
// controller's entries for it in order. Null means no controller, an empty or non-numeric text, or
// a type no longer among the entries.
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

// Searches inside the given panel because the same control names occur in each cell. True says
// only that there was a panel, not that each control was found.
bool PetSpeciesHandbookImpl::GetPackGridUIByPan(ZoGUIControl* panel, PetSpeciesGridUI& record) {
    if (panel == nullptr) return false;
    record.lab_bringtag = FindControl<ZoGUILabel>(panel, "lab_bringtag");
    record.picc_Star = FindControl<ZoGUIPictureCondition>(panel, "picc_Star");
    record.lab_pethead = FindControl<ZoGUILabel>(panel, "lab_pethead");
    record.labc_PetName = FindControl<ZoGUILabelCondition>(panel, "labc_PetName");
    record.labc_Petlv = FindControl<ZoGUILabelCondition>(panel, "labc_Petlv");
    record.lab_locked = FindControl<ZoGUILabel>(panel, "lab_locked");
    record.pan_seleced = FindControl<ZoGUIPanel>(panel, "pan_seleced");
    record.pic_selecedBG = FindControl<ZoGUIPicture>(panel, "pic_selecedBG");
    return true;
}

void PetSpeciesHandbookImpl::SetPackGridEmpty(PetSpeciesGridUI& record) {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(record.picc_Star), static_cast<ZoGUIControl*>(record.lab_pethead),
          static_cast<ZoGUIControl*>(record.labc_PetName), static_cast<ZoGUIControl*>(record.labc_Petlv),
          static_cast<ZoGUIControl*>(record.lab_bringtag), static_cast<ZoGUIControl*>(record.pan_seleced),
          static_cast<ZoGUIControl*>(record.pic_selecedBG), static_cast<ZoGUIControl*>(record.lab_locked)}) {
        HideControl(control);
    }
}

// Fills a cell by hiding everything and then showing just the name, avatar and stars, so the
// level, bring tag, lock and selection marks stay hidden in the handbook.
void PetSpeciesHandbookImpl::ChangePetInPackGrid(const PetSpeciesGrid& cell, PetSpeciesGridUI& record) {
    const PetSpecies* species = cell.GetPetSpecies();
    if (species == nullptr) return;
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
    // Without an entry there is no style to copy, and the plain text set above is all the label
    // gets.
    if (label->mRenderTextList.empty()) return;
    // Entry 0 gives the style; the text stands as typed, with no translation key.
    ZoGUILabelCondition::RenderText entry = label->mRenderTextList[0];
    entry.mText = ZoStringUtil::UTF8ToUnicode(text);
    entry.mTextKey.clear();
    // The entry is a copy, so entry 0 changes only when index is 0, as it is for the species name.
    label->SetRenderText(index, entry);
}

// Fills the panel from the species' own values, its base attack and attack growth, and not from a
// single pet. Calling it while the panel is open replaces the species shown.
void PetSpeciesHandbookImpl::ShowPetInfo(const PetSpeciesGrid& cell) {
    const PetSpecies* species = cell.GetPetSpecies();
    if (species == nullptr) return;
    if (mInfoUI.pan_PetInfo != nullptr) {
        mInfoUI.pan_PetInfo->SetShowAnimPlay();
        mInfoUI.pan_PetInfo->Show(true);
    }
    // Level, progress, detail and renaming get no value here, so they are hidden to keep earlier
    // or default contents from showing.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mInfoUI.lab_PetLv), static_cast<ZoGUIControl*>(mInfoUI.lab_PetLvtips),
          static_cast<ZoGUIControl*>(mInfoUI.pan_PetDetailInfo), static_cast<ZoGUIControl*>(mInfoUI.pan_petlvprogress),
          static_cast<ZoGUIControl*>(mInfoUI.btn_PetNameChange)}) {
        HideControl(control);
    }
    ShowControlIf(mInfoUI.lab_pethead, true);
    SetHandbookAvatar(mInfoUI.lab_pethead, cell.mType, cell.IsOwn());
    SetHandbookStars(mInfoUI.picc_Star, *species);
    SetLabelText(mInfoUI.lab_PetName, species->name);
    SetLabelText(mInfoUI.lab_Attack, std::to_string(species->baseAttack));
    SetLabelText(mInfoUI.lab_Grow, std::to_string(species->attackGrow));
}

void PetSpeciesHandbookImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    PetSpeciesHandbookDesign::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || m_ListC_Pet == nullptr) return;
    // The sender has to be a panel within the list; clicks sent by a label or picture inside a
    // cell are ignored.
    if (!m_ListC_Pet->WasDescendant(sender) || ZoDynamicCast<ZoGUIPanel>(sender) == nullptr) return;
    PetSpeciesGrid* cell = CellOfPanel(sender);
    // Blank cells end here, before the click sound, so they stay silent.
    if (cell == nullptr) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    ShowPetInfo(*cell);
}

void PetSpeciesHandbookImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PetSpeciesHandbookDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Going back is only requested by this event; the page doesn't hide itself here.
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == m_btn_comfirm) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Closes just the information panel, leaving the grid as it was for the next choice.
        if (mInfoUI.pan_PetInfo != nullptr) mInfoUI.pan_PetInfo->Hide(true);
    }
}

}  // namespace VeyGame
