#pragma once

#include <map>
#include <string>

#include "LocalPlayerInfo.h"

namespace VeyGame {

// The nearby players. So far it holds their entries by open id.
class LBSSystem {
public:
    // The nearby player's entry, or the shared empty entry (LocalPlayerInfoLBS::NullLBSPlayerInfo).
    LocalPlayerInfo* GetPlayerBaseInfoByUin(const std::string& openId);
    LocalPlayerInfo* FindPlayer(const std::string& openId);

    void SetPlayerInfo(const LocalPlayerInfo& info) { mPlayers[info.openId] = info; }

private:
    std::map<std::string, LocalPlayerInfo> mPlayers;
};

}  // namespace VeyGame
