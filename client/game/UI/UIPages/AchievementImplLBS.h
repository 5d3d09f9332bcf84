#pragma once

#include "ControllerLinks.h"
#include "AchievementDesignLBS.h"

namespace VeyGame {

// The profile page of a nearby player (page type 13). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class AchievementImplLBS : public AchievementDesignLBS, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"AchievementImplLBS", &AchievementDesignLBS::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void ShowAnim() { RecordCall("ShowAnim"); }
    void MessageSendSuccess() { RecordCall("MessageSendSuccess"); }
    void MessageSendRefused(int code) { RecordCall("MessageSendRefused", code); }
    void MessageSendFailure() { RecordCall("MessageSendFailure"); }
};

}  // namespace VeyGame
