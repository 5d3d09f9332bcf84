#pragma once

#include <string>

#include "ControllerLinks.h"
#include "LevelUpDesign.h"

namespace VeyGame {

class AccountsComp;

// The level-up pop-up (page type 11) after a timed round. So far it shows the new level and its
// score bonus, and its confirm button hands back to the result controller.
class LevelUpImpl : public LevelUpDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"LevelUpImpl", &LevelUpDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SetLevelNum(int level, int bonus) {
        RecordCall("SetLevelNum", level, bonus);
        if (m_lab_LevelNum != nullptr) m_lab_LevelNum->SetTextA(std::to_string(level));
        if (m_lab_Bonusadd != nullptr) m_lab_Bonusadd->SetTextA(std::to_string(bonus) + "%");
    }
    // The confirm button: OutLevelUpPage of the owner (LevelUpImpl.cpp).
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // The result controller that shows the pop-up; not owned.
    AccountsComp* mAccountsComp = nullptr;
};

}  // namespace VeyGame
