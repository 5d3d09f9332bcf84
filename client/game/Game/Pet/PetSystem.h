#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "PetInfo.h"

class ZoGUIControl;

namespace VeyGame {

// The state of a slot of the attack queue; 2 means a pet is equipped.
struct PetSlotInfo {
    std::int32_t state = 0;
};

// The pets in the player's attack queue, by slot.
class PetAttackQueue {
public:
    // The pet id equipped in slot, -1 when none.
    std::int32_t GetEquiptPet(std::int32_t slot) const;
    void SetEquiptPet(std::int32_t slot, std::int32_t petId) { mSlots[slot] = petId; }
    // A copy of the slot's state (0 for a slot never set).
    PetSlotInfo GetSlotInfo(std::int32_t slot) const;
    void SetSlotState(std::int32_t slot, std::int32_t state) { mStates[slot] = state; }
    // Slots 0 to this count - 1 exist.
    std::int32_t GetSlotCount() const;

private:
    std::map<std::int32_t, std::int32_t> mSlots;
    std::map<std::int32_t, std::int32_t> mStates;
};

// The player's pets and the species table. So far it holds what its replies and tables would
// fill; the values by species and level are set per (type, level).
class PetSystem {
public:
    PetAttackQueue& GetAttackQueue() { return mQueue; }
    // Null for an unknown pet or species.
    PetInfo* FindPetInfo(std::int32_t petId);
    PetSpecies* FindPetSpecies(PetTypeID type);
    std::int32_t GetPetAttackPower(PetTypeID type, std::int32_t level) const;
    // Bonuses in tenths of a percent point.
    std::int32_t GetSpeciesLevelScoreAdd(PetTypeID type, std::int32_t level) const;
    std::int32_t GetSpeciesLevelMoneyAdd(PetTypeID type, std::int32_t level) const;
    // The species' star level, 0 for an unknown species.
    std::int32_t GetPetStarLevel(PetTypeID type) const;
    // Sets the control's background to the species' head frame; remembers the last type shown.
    void SetPicWithPetAvatar(ZoGUIControl* control, PetTypeID type);

    // Records a pet newbie stage (2 or 3) on the server; so far only remembered.
    void CompletePetNewbieStage(int stage) { mNewbieStages.push_back(stage); }
    std::vector<int> mNewbieStages;

    void AddPet(const PetInfo& pet) { mPets[pet.petId] = pet; }
    void SetSpecies(PetTypeID type, const PetSpecies& species) { mSpecies[type] = species; }
    // Attack power, score bonus and gold bonus of a species at a level.
    void SetLevelValues(PetTypeID type, std::int32_t level, std::int32_t attack, std::int32_t scoreAdd,
                        std::int32_t moneyAdd);

    PetTypeID mLastAvatarType = -1;

private:
    struct LevelValues {
        std::int32_t attack = 0;
        std::int32_t scoreAdd = 0;
        std::int32_t moneyAdd = 0;
    };
    const LevelValues* Find(PetTypeID type, std::int32_t level) const;

    PetAttackQueue mQueue;
    std::map<std::int32_t, PetInfo> mPets;
    std::map<PetTypeID, PetSpecies> mSpecies;
    std::map<std::pair<PetTypeID, std::int32_t>, LevelValues> mLevels;
};

}  // namespace VeyGame
