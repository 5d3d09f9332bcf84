#pragma once

#include <memory>

#include "Player.h"

namespace VeyGame {

// The hub through which the game talks to its server. So far it holds the signed-in player.
class GameNetHandler {
public:
    // The hub, made on first use.
    static GameNetHandler* GetInstance();

    // The signed-in player, null while nobody is signed in.
    Player* GetPlayer() const { return mPlayer.get(); }
    // Takes ownership of the player (null signs out); the previous one is deleted.
    void SetPlayer(Player* player) { mPlayer.reset(player); }

private:
    GameNetHandler() = default;

    std::unique_ptr<Player> mPlayer;
};

}  // namespace VeyGame
