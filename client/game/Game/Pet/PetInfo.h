#pragma once

#include <cstdint>
#include <string>

namespace PkgCS {
struct PetConfigInfo;
struct PetInfo;
struct PetLevelConfigInfo;
}  // namespace PkgCS

namespace VeyGame {

// A pet species' type id.
using PetTypeID = std::int32_t;

// One species of the server's species table.
struct PetSpecies {
    PetSpecies() = default;
    explicit PetSpecies(const PkgCS::PetConfigInfo& entry);

    PetTypeID typeId = 0;
    std::int32_t baseAttack = 0;
    // Attack power gained per level above 1.
    std::int32_t attackGrow = 0;
    // Experience a pet of the species gives when consumed, before the level's share.
    std::int32_t provideExp = 0;
    std::int32_t maxLevel = 0;
    std::string name;
    std::int32_t starLevel = 0;
    // Number of the species' pictures in the pet sprite files.
    std::int32_t avatarIndex = 0;
    // 1: meant to be consumed in synthesis (first among candidates; no max-level mark).
    std::int32_t feedKind = 0;
    // Which sound plays when a pet of the species is shown.
    std::int32_t voiceIndex = 0;
    // Gold and score bonuses at any level, per mille.
    std::int32_t moneyAdd = 0;
    std::int32_t scoreAdd = 0;
};

// One pet the player owns. Its derived values ask the signed-in player's pet system (0 when
// there is none).
struct PetInfo {
    PetInfo() = default;
    PetInfo(std::int32_t id, PetTypeID type, std::int32_t lv, std::int32_t experience, const std::string& petName)
        : typeId(type), name(petName), level(lv), petId(id), exp(experience) {}

    PetTypeID typeId = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t petId = 0;
    // Experience gathered within the current level.
    std::int32_t exp = 0;

    std::int32_t GetStarLevel() const;
    std::int32_t GetAttackPower() const;
    std::int32_t GetAttackGrow() const;
    // Gold and score bonuses of the species at the pet's level, per mille.
    std::int32_t GetMoneyAddtion() const;
    std::int32_t GetScoreAddtion() const;
};

// One row of the pet level table.
struct PetLevelConfigInfo {
    PetLevelConfigInfo() = default;
    explicit PetLevelConfigInfo(const PkgCS::PetLevelConfigInfo& entry);

    std::int32_t level = 0;
    // Experience needed to rise from this level.
    std::int32_t levelUpExp = 0;
    // Experience a pet of this level adds when consumed.
    std::int32_t provideExp = 0;
    // Bonuses at this level, per mille.
    std::int32_t moneyAdd = 0;
    std::int32_t scoreAdd = 0;
};

}  // namespace VeyGame
