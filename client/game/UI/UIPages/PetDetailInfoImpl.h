#pragma once

#include <cstdint>

#include "PageCallLog.h"
#include "PetDetailInfoDesign.h"
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;

// The pet detail pop-up (page type 52), shown over the window below it. So far it keeps its
// controller, its button mode and the pet it shows, and records the orders it gets.
class PetDetailInfoImpl : public PetDetailInfoDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    void InitButtons(PetDetailWndStatue mode);
    // Shows the cell's pet (the cell is not kept); the pet id is kept for the next call below.
    void ShowPetDetailInfo(PetPackGrid* cell);
    // Shows the pet it showed last.
    void ShowPetDetailInfo();
    // Hides the pop-up.
    void HidePetDetailInfo();

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetDetailWndStatue mButtonMode = -1;
    // The pet last shown; -1 none.
    std::int32_t mShownPetId = -1;
};

}  // namespace VeyGame
