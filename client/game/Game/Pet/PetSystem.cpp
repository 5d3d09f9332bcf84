#include "PetSystem.h"

#include <algorithm>

#include "ZoGUIControl.h"

namespace VeyGame {

std::int32_t PetAttackQueue::GetEquiptPet(std::int32_t slot) const {
    auto it = mSlots.find(slot);
    return it != mSlots.end() ? it->second : -1;
}

PetSlotInfo PetAttackQueue::GetSlotInfo(std::int32_t slot) const {
    auto it = mStates.find(slot);
    PetSlotInfo info;
    if (it != mStates.end()) info.state = it->second;
    return info;
}

std::int32_t PetAttackQueue::GetSlotCount() const {
    std::int32_t count = 0;
    if (!mSlots.empty()) count = std::max(count, mSlots.rbegin()->first + 1);
    if (!mStates.empty()) count = std::max(count, mStates.rbegin()->first + 1);
    return count;
}

PetInfo* PetSystem::FindPetInfo(std::int32_t petId) {
    auto it = mPets.find(petId);
    return it != mPets.end() ? &it->second : nullptr;
}

PetSpecies* PetSystem::FindPetSpecies(PetTypeID type) {
    auto it = mSpecies.find(type);
    return it != mSpecies.end() ? &it->second : nullptr;
}

void PetSystem::SetLevelValues(PetTypeID type, std::int32_t level, std::int32_t attack, std::int32_t scoreAdd,
                               std::int32_t moneyAdd) {
    LevelValues& values = mLevels[{type, level}];
    values.attack = attack;
    values.scoreAdd = scoreAdd;
    values.moneyAdd = moneyAdd;
}

const PetSystem::LevelValues* PetSystem::Find(PetTypeID type, std::int32_t level) const {
    auto it = mLevels.find({type, level});
    return it != mLevels.end() ? &it->second : nullptr;
}

std::int32_t PetSystem::GetPetAttackPower(PetTypeID type, std::int32_t level) const {
    const LevelValues* values = Find(type, level);
    return values ? values->attack : 0;
}

std::int32_t PetSystem::GetSpeciesLevelScoreAdd(PetTypeID type, std::int32_t level) const {
    const LevelValues* values = Find(type, level);
    return values ? values->scoreAdd : 0;
}

std::int32_t PetSystem::GetSpeciesLevelMoneyAdd(PetTypeID type, std::int32_t level) const {
    const LevelValues* values = Find(type, level);
    return values ? values->moneyAdd : 0;
}

std::int32_t PetSystem::GetPetStarLevel(PetTypeID type) const {
    auto it = mSpecies.find(type);
    return it != mSpecies.end() ? it->second.starLevel : 0;
}

void PetSystem::SetPicWithPetAvatar(ZoGUIControl* control, PetTypeID type) {
    if (control != nullptr) {
        mLastAvatarType = type;
        control->Redraw();
    }
}

}  // namespace VeyGame
