#pragma once

#include <cstdint>

#include "PetInfo.h"

namespace VeyGame {

struct PetSpecies;

// A cell of the pet pack page. Cells are numbered 0, 1, 2 ... in the order they are made; the pet
// pages' controller sets the counter back to 0 when it goes.
class PetPackGrid {
public:
    // -1: an empty cell.
    explicit PetPackGrid(std::int32_t petId);
    // The owned pet while HasPet, else null.
    PetInfo* GetPetInfo() const;
    // The cell names a pet the signed-in player owns.
    bool HasPet() const;
    bool IsSelect() const { return HasPet() && mSelected; }
    // Some attack-queue slot carries the cell's pet.
    bool IsUpload() const;

    static std::int32_t curPetPackGridID;
    std::int32_t mGridId;
    std::int32_t mPetId;
    bool mSelected = false;
};

// A cell of the attack-queue page; cell n shows the pet of slot n.
class PetBattleGrid {
public:
    explicit PetBattleGrid(std::int32_t petId);
    PetInfo* GetPetInfo() const;
    bool HasPet() const;
    // Unlocked while some slot holds this pet (or, for an empty cell, is empty) and is open.
    bool IsLock() const;

    static std::int32_t curPetBattleGridID;
    std::int32_t mGridId;
    std::int32_t mPetId;
};

// A cell of the species handbook.
class PetSpeciesGrid {
public:
    explicit PetSpeciesGrid(PetTypeID type) : mType(type) {}
    // The species is in the signed-in player's species table (type 0 never is).
    bool HasPetSpecies() const;
    PetSpecies* GetPetSpecies() const;
    // The player ever owned the species.
    bool IsOwn() const;

    PetTypeID mType;
};

// The current pet: the one equipped in attack-queue slot 0.
class PetUtil {
public:
    // -1 without a pet system or a pet in slot 0.
    static std::int32_t GetCurPetID();
    static bool HavePet() { return GetCurPetID() != -1; }
    // 0 when there is no current pet.
    static PetTypeID GetCurPetTypeID();
    // The current pet's species bonuses at its level, per mille; both 0 without one.
    static void GetPetAdds(std::int32_t& score, std::int32_t& money);
    // The gold bonus as a fraction.
    static float GetPetMoneyAddBonus();
};

}  // namespace VeyGame
