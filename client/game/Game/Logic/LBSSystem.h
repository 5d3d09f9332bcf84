#pragma once

#include <cstdint>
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

    // The type of one of the nearby players' message mails, -1 for an unknown id. No message mails
    // are kept yet, so every id is unknown.
    int GetMailTypeByMailId(std::uint64_t id) const {
        (void)id;
        return -1;
    }

private:
    std::map<std::string, LocalPlayerInfo> mPlayers;
};

}  // namespace VeyGame
