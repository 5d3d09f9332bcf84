#pragma once

#include <cstdint>
#include <string>

#include "Core/Singleton.h"

namespace VeyGame {

// A few values of the log-in flow carried across worlds.
class WorldData : public Talum::Singleton<WorldData> {
public:
    // Written and read by the log-in screen's resource-update steps.
    std::int32_t mUpdateState = 0;
    // The log-in screen entered the lobby after log-in.
    bool mMainEntered = false;
    // The log-in screen shows the logo page while set (set at start-up).
    bool mLogoPending = false;
    // The log-in screen checks for a resource update while set.
    bool mUpdateCheckPending = false;
    // The version the update server offers; empty when the game is up to date.
    std::string mNewestVersion;
};

}  // namespace VeyGame
