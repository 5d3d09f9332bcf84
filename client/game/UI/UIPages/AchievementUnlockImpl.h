#pragma once

#include "AchievementUnlockDesign.h"
#include "ControllerLinks.h"

namespace VeyGame {

class AccountsComp;

// The medals-unlocked pop-up (page type 14) of the result screens. So far it shows itself when the
// result controller hears that the round's report unlocked a medal; its row comes with its owner.
class AchievementUnlockImpl : public AchievementUnlockDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"AchievementUnlockImpl", &AchievementUnlockDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void ShowAchievementUnlock() {
        RecordCall("ShowAchievementUnlock");
        BringToFront();
        Show(true);
    }

    // The result controller; not owned.
    AccountsComp* mAccountsComp = nullptr;
};

}  // namespace VeyGame
