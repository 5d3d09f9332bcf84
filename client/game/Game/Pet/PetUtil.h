#pragma once

namespace VeyGame {

// Small questions about the signed-in player's pets.
class PetUtil {
public:
    // The gold bonus of the pet in the attack queue's first slot, its thousandths divided by 1000;
    // 0 without a player, a pet system or such a pet.
    static float GetPetMoneyAddBonus();
};

}  // namespace VeyGame
