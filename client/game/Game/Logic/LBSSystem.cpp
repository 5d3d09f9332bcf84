#include "LBSSystem.h"

namespace VeyGame {

LocalPlayerInfo* LBSSystem::FindPlayer(const std::string& openId) {
    auto it = mPlayers.find(openId);
    return it != mPlayers.end() ? &it->second : nullptr;
}

LocalPlayerInfo* LBSSystem::GetPlayerBaseInfoByUin(const std::string& openId) {
    LocalPlayerInfo* found = FindPlayer(openId);
    return found != nullptr ? found : &LocalPlayerInfoLBS::NullLBSPlayerInfo;
}

}  // namespace VeyGame
