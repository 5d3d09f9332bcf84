/*
 * Answers what a cell of the pet pages shows by asking the signed-in player's pet system on each
 * call. Cells store just a pet id or species type, so a pet that is gone or a sign-out shows up at
 * once as an empty cell, with no pointer left over. PetUtil works the same way for the pet in slot
 * 0.
 */
#include "PetGrids.h"

#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

PetSystem* Pets() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

// The owned pet of that id, null for -1, an unknown pet or nobody signed in.
PetInfo* Owned(std::int32_t petId) {
    PetSystem* pets = Pets();
    return petId != -1 && pets != nullptr ? pets->FindPetInfo(petId) : nullptr;
}

}  // namespace

std::int32_t PetPackGrid::curPetPackGridID = 0;
std::int32_t PetBattleGrid::curPetBattleGridID = 0;

PetPackGrid::PetPackGrid(std::int32_t petId) : mGridId(curPetPackGridID++), mPetId(petId) {}

PetInfo* PetPackGrid::GetPetInfo() const { return Owned(mPetId); }

bool PetPackGrid::HasPet() const { return Owned(mPetId) != nullptr; }

bool PetPackGrid::IsUpload() const {
    PetSystem* pets = Pets();
    if (!HasPet() || pets == nullptr) return false;
    // Compares the stored ids alone; the state of the slot plays no part here.
    for (const AQSlot& slot : pets->GetAttackQueue().GetSlots()) {
        if (slot.petId == mPetId) return true;
    }
    return false;
}

PetBattleGrid::PetBattleGrid(std::int32_t petId) : mGridId(curPetBattleGridID++), mPetId(petId) {}

PetInfo* PetBattleGrid::GetPetInfo() const { return Owned(mPetId); }

bool PetBattleGrid::HasPet() const { return Owned(mPetId) != nullptr; }

bool PetBattleGrid::IsLock() const {
    PetSystem* pets = Pets();
    // With nobody signed in, the cell counts as locked.
    if (pets == nullptr) return true;
    const PetAttackQueue& queue = pets->GetAttackQueue();
    for (std::int32_t n = 0; n < queue.GetSlotCount(); ++n) {
        // The loop number is passed as a slot id, not as a position. An id the queue does not know
        // gives a locked default slot, which cannot unlock the cell.
        const AQSlot slot = queue.GetSlotInfo(n);
        if (slot.petId == mPetId && (slot.state == kSlotOpen || slot.state == kSlotEquipped)) return false;
    }
    return true;
}

bool PetSpeciesGrid::HasPetSpecies() const { return GetPetSpecies() != nullptr; }

PetSpecies* PetSpeciesGrid::GetPetSpecies() const {
    PetSystem* pets = Pets();
    return mType != 0 && pets != nullptr ? pets->FindPetSpecies(mType) : nullptr;
}

bool PetSpeciesGrid::IsOwn() const {
    PetSystem* pets = Pets();
    return pets != nullptr && pets->IsEverHavePet(mType);
}

std::int32_t PetUtil::GetCurPetID() {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetAttackQueue().GetEquiptPet(0) : -1;
}

PetTypeID PetUtil::GetCurPetTypeID() {
    const PetInfo* pet = Owned(GetCurPetID());
    return pet != nullptr ? pet->typeId : 0;
}

void PetUtil::GetPetAdds(std::int32_t& score, std::int32_t& money) {
    // Cleared first, so the early return below leaves both at 0.
    score = 0;
    money = 0;
    PetSystem* pets = Pets();
    const PetInfo* pet = Owned(GetCurPetID());
    if (pets == nullptr || pet == nullptr) return;
    score = pets->GetSpeciesLevelScoreAdd(pet->typeId, pet->level);
    money = pets->GetSpeciesLevelMoneyAdd(pet->typeId, pet->level);
}

float PetUtil::GetPetMoneyAddBonus() {
    std::int32_t score = 0;
    std::int32_t money = 0;
    GetPetAdds(score, money);
    // Per mille to fraction: a bonus of 150 gives 0.15.
    return static_cast<float>(money) / 1000.0f;
}

}  // namespace VeyGame
