#pragma once

#include "ControllerLinks.h"
#include "AchievementDesign.h"
#include "LocalPlayerInfo.h"

namespace VeyGame {

// The profile page of the player or a friend (page type 12). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class AchievementImpl : public AchievementDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"AchievementImpl", &AchievementDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void ShowAnim() { RecordCall("ShowAnim"); }
    void Close() { RecordCall("Close"); }
    // Fills the page with a player's entry; so far it records whose.
    void RefreshData(const LocalPlayerInfo& entry) { RecordCall("RefreshData", entry.openId); }
};

}  // namespace VeyGame
