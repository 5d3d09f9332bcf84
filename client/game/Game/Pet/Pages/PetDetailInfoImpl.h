#pragma once

#include <cstdint>
#include <string>

#include "PetDetailInfoDesign.h"
#include "PetWndInfo.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;

// The pet detail pop-up (page type 52), shown over the window below it: one owned pet's picture,
// name, stars, level with its experience bar, attack and growth, and its score and gold bonuses
// against the best its species reaches. Its buttons upgrade the pet, put it into the attack queue
// or change the queue, all through the controller. Closing hides the body, its clouds and the
// window; the window takes no touches of its own so the page below keeps answering. The pop-up
// keeps the id of the pet it showed, never a pointer into the pet model. Main thread only.
class PetDetailInfoImpl : public PetDetailInfoDesign {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Plays the body's show animation.
    void SettingShowPlay();
    // Records the mode and, for modes 0 to 3 and 5, sets the four action buttons.
    void InitButtons(PetDetailWndStatue mode);
    // Shows and fills the pop-up for the cell's pet (the cell is not kept); nothing without a pet.
    void ShowPetDetailInfo(PetPackGrid& cell);
    // Shows the body again as it was last filled.
    void ShowPetDetailInfo();
    // Hides the body, the clouds and the window; the controller's next entry shows them again.
    void HidePetDetailInfo();

    // A bonus in per mille as the pop-up writes it: tenths through one text, whole numbers
    // through the other, filled by the safe formatter.
    static std::string BonusText(std::int32_t perMille);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    PetDetailWndStatue mButtonMode = -1;
    // The pet last shown; -1 none.
    std::int32_t mShownPetId = -1;

private:
    void ShowBody();
};

}  // namespace VeyGame
