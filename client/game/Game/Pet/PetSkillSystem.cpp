/*
 * Resolves pet skill slots to learnt skills, looking each id up afresh, so a skill added after its
 * slot is still found.
 */
#include "PetSkillSystem.h"

namespace VeyGame {

const PetSkill* PetSkillGrid::GetPetSkill() const {
    return mSkillId != 0 && mOwner != nullptr ? mOwner->GetPetSkillById(mSkillId) : nullptr;
}

const PetSkillGrid* PetSkillSystem::GetPetSkillGridByIndex(std::int32_t index) const {
    return index >= 0 && index < GetPetSkillGridCount() ? &mGrids[std::size_t(index)] : nullptr;
}

const PetSkill* PetSkillSystem::GetPetSkillById(std::int32_t id) const {
    auto it = mSkills.find(id);
    return it != mSkills.end() ? &it->second : nullptr;
}

// Growing the vector may move the slots, so pointers from GetPetSkillGridByIndex must not be kept
// across this.
void PetSkillSystem::AddGrid(std::int32_t skillId) {
    if (GetPetSkillGridCount() < kMaxGrids) {
        mGrids.emplace_back(this, skillId);
    }
}

}  // namespace VeyGame
