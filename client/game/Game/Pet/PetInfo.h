#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// A pet species' type id.
using PetTypeID = std::int32_t;

// One pet the player owns.
struct PetInfo {
    std::int32_t petId = 0;
    PetTypeID typeId = 0;
    std::string name;
    std::int32_t level = 1;
    std::int32_t attackPower = 0;
    // Gold and score bonus the pet grants in the level mode.
    std::int32_t moneyAddition = 0;
    std::int32_t scoreAddition = 0;

    std::int32_t GetAttackPower() const { return attackPower; }
    std::int32_t GetMoneyAddtion() const { return moneyAddition; }
    std::int32_t GetScoreAddtion() const { return scoreAddition; }
};

// What a species allows: its top level, its star level and a flag word (1: the max-level mark
// never shows).
struct PetSpecies {
    std::int32_t maxLevel = 1;
    std::int32_t starLevel = 1;
    std::int32_t flag = 0;
};

}  // namespace VeyGame
