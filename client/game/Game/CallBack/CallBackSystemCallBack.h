#pragma once

#include <string>

#include "LoginRecords.h"

namespace VeyGame {

// What the request hub tells the recall system (recalling lapsed friends).
class CallBackSystemCallBack {
public:
    virtual ~CallBackSystemCallBack() = default;
    // The recall rewards the server configures (notification 901); the record lives for the call.
    virtual void OnRewardConfRefresh(PkgCS::CSInviteLostPlayerConfigNtf* ntf) = 0;
    // The single recall reward the log-in configuration announces.
    virtual void OnCallBackSingleRewardConf(int reward) = 0;
    // A recall request was accepted for that friend, or refused or failed.
    virtual void OnCallBackFriendSuccess(std::string openId) = 0;
    virtual void OnCallBackFriendFailure() = 0;
};

}  // namespace VeyGame
