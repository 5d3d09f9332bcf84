#pragma once

#include <cstdint>
#include <memory>

#include "Player.h"

namespace VeyGame {

// The hub through which the game talks to its server. So far it holds the signed-in player and
// counts the calls the game's frame makes into it.
class GameNetHandler {
public:
    // The hub, made on first use.
    static GameNetHandler* GetInstance();
    // Deletes the hub (and its player); the next GetInstance makes a new one.
    static void Release();

    // Prepares the hub at start-up.
    void Init() { ++mInitCalls; }
    // Once a frame, after the socket pump.
    void Update(float seconds) {
        (void)seconds;
        ++mUpdateCalls;
    }
    // Ends the session and deletes the player.
    void Logout() {
        ++mLogoutCalls;
        mPlayer.reset();
    }
    // The battle id of the level about to start.
    std::uint64_t GetStageBattleId() const { return mStageBattleId; }
    void SetStageBattleId(std::uint64_t id) { mStageBattleId = id; }

    // The signed-in player, null while nobody is signed in.
    Player* GetPlayer() const { return mPlayer.get(); }
    // Takes ownership of the player (null signs out); the previous one is deleted.
    void SetPlayer(Player* player) { mPlayer.reset(player); }

    std::int32_t mInitCalls = 0;
    std::int32_t mUpdateCalls = 0;
    std::int32_t mLogoutCalls = 0;

private:
    GameNetHandler() = default;

    std::unique_ptr<Player> mPlayer;
    std::uint64_t mStageBattleId = 0;
};

}  // namespace VeyGame
