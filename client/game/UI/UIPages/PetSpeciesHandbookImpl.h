#pragma once

#include "PageCallLog.h"
#include "PetSpeciesHandbookDesign.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet species handbook (page type 49). So far it keeps its controller and records the orders
// it gets; the species list, read from the controller's species cells, comes with the page.
class PetSpeciesHandbookImpl : public PetSpeciesHandbookDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
};

}  // namespace VeyGame
