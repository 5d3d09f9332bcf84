#pragma once

#include <cstdint>

#include "ShieldDetailInfoDesign.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet shield page (page type 54): the signed-in player's shield level and picture, its value
// and what the next level adds, the dye time and lock count bars against the highest level, and
// the next level's gold. The level-up goes through the pet pages' controller, which also plays the
// level-up here when the server announces the new shield. Main thread only.
class ShieldDetailInfoImpl : public ShieldDetailInfoDesign {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the page from the pet shield system and enables both buttons; the flag is not used.
    void RefreshShieldUI(bool animate);
    // Enables or disables "btn_Back" and "btn_SheldLevelUP".
    void SetButtonEnable(bool enable);
    // Plays the level-up animation (the page refreshes at its end) and flashes the gain markers.
    void ShowShieldUpgradeAni();

    // A bar's share of the highest level's figure; empty when the highest is not above 0 (a level
    // missing from the table) or the figure itself is negative.
    static float BarProgress(float value, float top);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
};

}  // namespace VeyGame
