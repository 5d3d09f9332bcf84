// The hub's player-settings calls, kept for their callers: the settings service does the work.
#include "GameNetHandlerSettings.h"

namespace VeyGame {

// The settings calls hand their arguments on unchanged and return the service's own result. They
// test neither the values nor mSettings, so the service must exist before the first call, and any
// range check belongs in it.
std::uint32_t GameNetHandler::ReqAddNewPlayerFlag(int bit, bool set) {
    return mSettings->ReqAddNewPlayerFlag(bit, set);
}

std::uint32_t GameNetHandler::ReqResetNewPlayerFlag() { return mSettings->ReqResetNewPlayerFlag(); }

std::uint32_t GameNetHandler::ReqChangSkin(std::uint32_t skin) { return mSettings->ReqChangSkin(skin); }

std::uint32_t GameNetHandler::ReqHideAchievement(std::uint32_t mask) { return mSettings->ReqHideAchievement(mask); }

std::uint32_t GameNetHandler::ReqSetCurrentNameiconId(int id) { return mSettings->ReqSetCurrentNameiconId(id); }

// Three plain ints in a row: the keyword comes first, then its two values, and the compiler will
// not notice a swapped order.
std::uint32_t GameNetHandler::ReqSetAchievementKeyword(int keyword, int value1, int value2) {
    return mSettings->ReqSetAchievementKeyword(keyword, value1, value2);
}

std::uint32_t GameNetHandler::ReqSkipNewPlayerTutorial() { return mSettings->ReqSkipNewPlayerTutorial(); }

std::uint32_t GameNetHandler::ReqChangeTask(int quest) { return mSettings->ReqChangeTask(quest); }

std::uint32_t GameNetHandler::ReqWeekReward() { return mSettings->ReqWeekReward(); }

std::uint32_t GameNetHandler::ReqSetAlreadyOpenNewPlayerRewardWindow() {
    return mSettings->ReqSetAlreadyOpenNewPlayerRewardWindow();
}

std::uint32_t GameNetHandler::ReqGetNewPlayerReward(int index) { return mSettings->ReqGetNewPlayerReward(index); }

// The command text is passed by reference as the caller wrote it; the hub neither trims it nor
// tests it for being empty.
std::uint32_t GameNetHandler::ReqGM(const std::string& command) { return mSettings->ReqGM(command); }

}  // namespace VeyGame
