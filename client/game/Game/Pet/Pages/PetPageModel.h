#pragma once

#include "GameNetHandlerBattle.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"

namespace VeyGame {

// The signed-in player's pet model as the pet pages read it; null without a player.
inline PetSystem* SignedInPets() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

}  // namespace VeyGame
