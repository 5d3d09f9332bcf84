#pragma once

#include <cstdint>

#include "PetHomeDesign.h"
#include "PetPackGridUI.h"
#include "PetWndInfo.h"

class ZoGUIControl;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;

// The pet home grid (page type 47): the player's pets four to a row, each cell with avatar, name,
// level, stars, the maximum-level mark and the attack-queue look. A tap hands the cell to the
// controller with the open state (detail pop-up or equip); the buttons go back, to the handbook
// and to the summon page. The page sends nothing itself and keeps no pointer into the pet model:
// a cell panel remembers the id of the pack cell it shows. Main thread only.
class PetHomeWindowImpl : public PetHomeDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr int kColumns = 4;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Plays the page body's show animation; the controller calls it right after showing the page.
    void SettingShowPlay();
    // Rebuilds the grid rows: as many as the pack needs, at least one.
    void InitPackGridList();
    // Sizes a pet grid to its row height and gives it one row per four pets, at least one; nothing
    // without the list or its row template.
    static void InitPackGridRows(ZoGUIListBoxCol* list, int pets);
    // Sizes a cell grid to its row height and gives it rows empty rows; nothing without the list or
    // its row template. The handbook's grid is built the same way.
    static void SizeGridRows(ZoGUIListBoxCol* list, unsigned long rows);
    // Rebuilds the rows and refills the rows the list holds on screen.
    void RefreshPetPack();

    // ---- The pet pack cell view, shared with the synthesis page ----
    // The controls of cell column (0 to 3) of a bound home grid row.
    static PetPackGridUI CellOfRow(const PetPackRowBinder& row, int column);
    // Binds the controls of a home grid cell panel; false (nothing bound) when it is none.
    static bool GetPackGridUIByPan(ZoGUIControl* panel, PetPackGridUI& record);
    // Hides everything but the unselected background and the experience tag.
    static void SetPackGridEmpty(PetPackGridUI& record);
    // Name, level, maximum-level mark, avatar and stars of the cell's pet; nothing without a pet.
    static void AddPetInPackGrid(const PetPackGrid& cell, PetPackGridUI& record);
    static void SetPetEquiped(PetPackGridUI& record);
    static void SetPetUnEquiped(PetPackGridUI& record);
    // Shows the panel for cell, keeping the cell's id in it (never a pointer into the controller's
    // cells), or hides it and forgets any id without a cell; true when shown.
    static bool ShowCellPanel(ZoGUIPanel* panel, const PetPackGrid* cell);
    // The pack cell a cell panel shows, read back from its user text; null when none.
    static PetPackGrid* CellOfPanel(const ZoGUIControl* panel, PetHomeWindowComp* controller);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // The state the page was last opened in; -1 before the first opening.
    PetHomeWndStatue mMode = -1;

private:
    // Fills one cell panel with pack cell index (row times 4 plus column), or hides it.
    void ShowCell(ZoGUIPanel* panel, int index);
    void ShowRow(unsigned long row, ZoGUIControl* item);
};

}  // namespace VeyGame
