#pragma once

#include <string>

#include "ControllerLinks.h"
#include "LocalPlayerInfo.h"
#include "AchievementDesignLBS.h"

namespace VeyGame {

// The profile page of a nearby player (page type 13). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class AchievementImplLBS : public AchievementDesignLBS, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"AchievementImplLBS", &AchievementDesignLBS::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void ShowAnim() { RecordCall("ShowAnim"); }
    // Fills the page with a nearby player's entry; so far it records whose.
    void RefreshData(const LocalPlayerInfo& entry) { RecordCall("RefreshData", entry.openId); }
    // The message view (1) or the profile (0); so far recorded.
    void SetShowType(int type) { RecordCall("SetShowType", type); }
    // The value of the message the player answers.
    void SetMessageValue(int value) { RecordCall("SetMessageValue", value); }
    void MessageSendSuccess() { RecordCall("MessageSendSuccess"); }
    void MessageSendRefused(int code) { RecordCall("MessageSendRefused", code); }
    void MessageSendFailure() { RecordCall("MessageSendFailure"); }
    // Drops a message half written: its recipient and text emptied, the reset flag set.
    void ClearUnsentMessage() {
        mMessageTo.clear();
        mMessageText.clear();
        mMessageReset = true;
    }

    std::string mMessageTo;
    std::string mMessageText;
    bool mMessageReset = false;
};

}  // namespace VeyGame
