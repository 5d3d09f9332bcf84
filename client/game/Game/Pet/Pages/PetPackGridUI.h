#pragma once

#include <cstddef>

#include "ZoGUIControl.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {

// Cell panel column (0 to 3) of a grid row cloned from the template that Row binds ("pan_Pet1" to
// "pan_Pet4"); null when there is no row or it does not bind.
template <class Row>
ZoGUIPanel* PackCellOfRow(ZoGUIControl* row, int column) {
    Row cells;
    if (row == nullptr || column < 0 || column >= static_cast<int>(cells.pan_Pet.size()) || !cells.Bind(row))
        return nullptr;
    return cells.pan_Pet[static_cast<std::size_t>(column)];
}

// Binds the row of cell panel (a grid row cloned from the template that Row binds) into row and
// gives the panel's column; -1 when the panel is not a cell of such a row.
template <class Row>
int BindRowOfCell(const ZoGUIControl* panel, Row& row) {
    if (panel == nullptr || panel->mParent == nullptr || !row.Bind(panel->mParent)) return -1;
    for (std::size_t column = 0; column < row.pan_Pet.size(); ++column) {
        if (row.pan_Pet[column] == panel) return static_cast<int>(column);
    }
    return -1;
}

// The controls of one pet pack cell panel ("pan_Pet1" to "pan_Pet4" of a grid row); each null
// when the panel lacks it or it is of another class. The panel owns them.
struct PetPackGridUI {
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabel* lab_pethead = nullptr;
    ZoGUILabelCondition* labc_PetName = nullptr;
    ZoGUILabelCondition* labc_Petlv = nullptr;
    ZoGUILabel* lab_bringtag = nullptr;
    // Bound by the synthesis page only.
    ZoGUILabel* lab_EXPtag = nullptr;
    ZoGUILabel* lab_Maxlv = nullptr;
    ZoGUIPicture* pic_unseleced = nullptr;
    ZoGUIPanel* pan_seleced = nullptr;
    ZoGUIPicture* pic_unselcedBG = nullptr;
    ZoGUIPicture* pic_selecedBG = nullptr;
    ZoGUILabel* lab_locked = nullptr;
};

// The controls of one handbook cell panel: the members the handbook binds of a pet pack cell;
// each null when the panel lacks it or it is of another class. The panel owns them.
struct PetSpeciesGridUI {
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabel* lab_pethead = nullptr;
    ZoGUILabelCondition* labc_PetName = nullptr;
    ZoGUILabelCondition* labc_Petlv = nullptr;
    ZoGUILabel* lab_bringtag = nullptr;
    ZoGUIPanel* pan_seleced = nullptr;
    ZoGUIPicture* pic_selecedBG = nullptr;
    ZoGUILabel* lab_locked = nullptr;
};

}  // namespace VeyGame
