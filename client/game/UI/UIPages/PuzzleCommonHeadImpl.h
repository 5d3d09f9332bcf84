#pragma once

#include <cstdint>

#include "PageCallLog.h"
#include "PuzzleCommonHeadDesign.h"

namespace VeyGame {

class AccountsComp;
class MainWindowComp;
class PetHomeWindowComp;
class PuzzleWindowComp;

// The level mode's common head (page type 160): gold, diamonds and hearts with their buy
// buttons. So far it keeps its owners, activity and flags and records the orders it gets; its
// buy buttons open the shop tabs through the pet pages' controller when that owns it.
class PuzzleCommonHeadImpl : public PuzzleCommonHeadDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Stores the activity id, shows the bar and brings it to the front.
    void ControlShow(std::int32_t activityId);
    // Enables or disables the three buy buttons.
    void SetHeartButton(bool enabled);
    // The heart, gold and diamond buttons: the shop page's tabs 19, 20 and 21.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // The owners, none owned: the level map's controller, the pet pages' controller, the lobby's
    // controller and the timed-round result's controller.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
    PetHomeWindowComp* mPetHomeWindowComp = nullptr;
    MainWindowComp* mMainWindowComp = nullptr;
    AccountsComp* mAccountsComp = nullptr;
    std::int32_t mActivityId = 0;
    // Set: the bar follows the player's shown gold and diamonds.
    bool mFollowCurrency = false;
};

}  // namespace VeyGame
