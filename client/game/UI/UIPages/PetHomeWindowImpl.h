#pragma once

#include "PageCallLog.h"
#include "PetHomeDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet home grid (page type 47). So far it keeps its mode and controller and records the
// orders it gets; the grid itself comes with the page.
class PetHomeWindowImpl : public PetHomeDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Prepares the show animation.
    void SettingShowPlay() { Record("SettingShowPlay"); }
    // Rebuilds the grid from the controller's pack cells.
    void RefreshPetPack() { Record("RefreshPetPack"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // The mode the page was last opened in; -1 before the first opening.
    PetHomeWndStatue mMode = -1;
};

}  // namespace VeyGame
