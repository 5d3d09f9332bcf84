/*
 * Follows the signed-in player to the pet record in attack slot 0 afresh on every call and keeps
 * nothing between calls.
 */
#include "PetUtil.h"

#include "GameNetHandler.h"
#include "PetSystem.h"
#include "Player.h"

namespace VeyGame {

float PetUtil::GetPetMoneyAddBonus() {
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    PetSystem* pets = player ? player->GetPetSystem() : nullptr;
    if (!pets) return 0.0f;
    const PetAttackQueue& queue = pets->GetAttackQueue();
    if (queue.GetSlotCount() < 1) return 0.0f;
    const PetInfo* pet = pets->FindPetInfo(queue.GetEquiptPet(0));
    // A bonus of 50 comes out as 0.05.
    return pet ? static_cast<float>(pet->GetMoneyAddtion()) / 1000.0f : 0.0f;
}

}  // namespace VeyGame
