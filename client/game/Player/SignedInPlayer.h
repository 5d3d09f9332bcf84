#pragma once

namespace VeyGame {

class Player;

// The player signed in now, null while nobody is. The session that owns the player records it here
// when it takes or drops one, so that readers need only this layer and not the session.
Player* SignedInPlayer();

// Records the session's player (null on log-out or when the session goes). The pointer stays owned
// by the session.
void SetSignedInPlayer(Player* player);

}  // namespace VeyGame
