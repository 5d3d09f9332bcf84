#pragma once

#include <cstdint>
#include <string>

#include "PetPackGridUI.h"
#include "PetSpeciesHandbookDesign.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabelCondition;
class ZoGUIPanel;

namespace VeyGame {

class PetHomeWindowComp;
class PetSpeciesGrid;

// The pet species handbook (page type 49): every species the server defines, four to a row in the
// controller's order, a species the player ever owned in its normal picture and any other as its
// shadow. A tap opens the information panel (avatar, stars, name, attack and growth) over the
// grid; its confirm button closes it. The page sends nothing and keeps no pointer into the pet
// model: a cell panel remembers the species type it shows. Main thread only.
class PetSpeciesHandbookImpl : public PetSpeciesHandbookDesign {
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
    // Rebuilds the grid rows: one for no species, two for one to three, else one per four begun.
    void InitSpeciesGridList();
    // Binds the controls of a handbook cell panel; false (nothing bound) when it is none.
    static bool GetPackGridUIByPan(ZoGUIControl* panel, PetSpeciesGridUI& record);
    // Hides every bound control of the cell.
    static void SetPackGridEmpty(PetSpeciesGridUI& record);
    // Name, avatar (normal when ever owned, else shadow) and stars of the cell's species; the cell
    // stays empty when the pet system lacks the species.
    static void ChangePetInPackGrid(const PetSpeciesGrid& cell, PetSpeciesGridUI& record);
    // Sets the label's plain text and its render-text entry index to text in entry 0's style.
    static void RenderLabelCondition(ZoGUILabelCondition* label, unsigned long index, const std::string& text);
    // Opens the information panel for the cell's species; nothing when the species is unknown.
    void ShowPetInfo(const PetSpeciesGrid& cell);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;

private:
    // Fills one cell panel with handbook index (row times 4 plus column), or hides it.
    void ShowCell(ZoGUIPanel* panel, int index);
    // The handbook cell a cell panel shows, read back from its user text; null when none.
    PetSpeciesGrid* CellOfPanel(const ZoGUIControl* panel) const;
};

}  // namespace VeyGame
