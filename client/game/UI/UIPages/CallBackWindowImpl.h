#pragma once

#include <string>

#include "ControllerLinks.h"
#include "CallBackWndDesign.h"

namespace VeyGame {

struct CallBackRewardInfo;

// The recall-friends window (page type 56). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class CallBackWindowImpl : public CallBackWndDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"CallBackWindowImpl", &CallBackWndDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { RecordCall("SettingShowPlay"); }
    void HideCallBackWnd() { RecordCall("HideCallBackWnd"); }
    // openId is not owned and need only live during the call.
    void OnCallBackFriendSuc(const std::string* openId) { RecordCall("OnCallBackFriendSuc", openId != nullptr ? *openId : std::string()); }
    void OnCallBackFriendFailed() { RecordCall("OnCallBackFriendFailed"); }
    void OnCallBackFriendBonus(CallBackRewardInfo* reward) { RecordCall("OnCallBackFriendBonus", reward != nullptr); }
};

}  // namespace VeyGame
