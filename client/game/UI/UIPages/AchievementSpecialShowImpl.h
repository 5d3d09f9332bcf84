#pragma once

#include "ControllerLinks.h"
#include "AchievementSpecialShow.h"

namespace VeyGame {

// The special-achievement show (page type 40). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class AchievementSpecialShowImpl : public AchievementSpecialShow, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"AchievementSpecialShowImpl", &AchievementSpecialShow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void LoadAchievementConfig() { RecordCall("LoadAchievementConfig"); }
};

}  // namespace VeyGame
