#pragma once

#include <cstdint>

#include "ConfigTestSupport.h"
#include "GameNetHandlerSession.h"
#include "VeyGameConfig.h"

namespace VeyGame {

// A configuration centre inside a fixture root, with the timed-mode tables at hand. No player is
// logged in unless a test logs one in; the server clock stands at a time the test sets.
class VeyConfigTest : public ConfigTest {
protected:
    void TearDown() override {
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        Player::SetDeviceClock(nullptr);
        ConfigTest::TearDown();
    }

    // Enters the root and loads the translations (when the root has them) and the timed-mode tables.
    VeyGameConfig& Load(const std::string& root) {
        ConfigCenter& centre = Enter(root);
        centre.LoadConfig(0x1 | 0x8);
        return *centre.GetVeyGameConfig();
    }

    // Logs a player in whose server time is now.
    Player& LogIn(std::uint64_t now = 1000) {
        Player::SetDeviceClock([]() -> std::int64_t { return 0; });
        Player* player = new Player();
        player->ComputerServerOffsetTime(now);
        GameNetHandler::GetInstance()->SetPlayer(player);
        return *player;
    }
};

}  // namespace VeyGame
