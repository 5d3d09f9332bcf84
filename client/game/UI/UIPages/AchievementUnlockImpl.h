#pragma once

#include <string>

#include "AchievementUnlockDesign.h"

namespace VeyGame {

class AccountsComp;

// The medals-unlocked pop-up (page type 14) of the result screens: one row with the achievement
// the request hub holds as the round's pending unlocked one, its medal at the grade reached, its
// name and the value that grade stands for. It has no control that closes it: the result
// controller hides it when the result screen is left. Main thread only.
class AchievementUnlockImpl : public AchievementUnlockDesign {
public:
    inline static const ZoRTTI sRTTI{"AchievementUnlockImpl", &VeyWindow::sRTTI};
    // The achievement whose value lines count thousands.
    static constexpr int kThousandsAchievement = 15;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Fills the row of "list_medalshow" from the hub's pending achievement when it shows.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Shows the pop-up in front with one freshly made row; without a list or its row template the
    // pop-up shows empty.
    void ShowAchievementUnlock();
    // The value line of achievement id for grade index k (0 the first grade): text 1 of its table
    // row with "$s$" replaced by the grade's target, grouped by threes (achievement 15 in
    // thousands).
    static std::string ValueLine(int id, int k);

    // The result controller that owns the pop-up; not owned, unused by the pop-up itself.
    AccountsComp* mAccountsComp = nullptr;
};

}  // namespace VeyGame
