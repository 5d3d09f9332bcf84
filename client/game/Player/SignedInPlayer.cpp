/*
 * Holds a single player pointer, null at first, without owning it.
 */
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

Player* sSignedIn = nullptr;

}  // namespace

Player* SignedInPlayer() { return sSignedIn; }

void SetSignedInPlayer(Player* player) { sSignedIn = player; }

}  // namespace VeyGame
