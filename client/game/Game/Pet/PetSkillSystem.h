#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace VeyGame {

// A learnt pet skill: its id, level and two further values (the fourth picks its picture).
struct PetSkill {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
};

// One skill slot of the player's pet; holds a skill id, 0 when empty.
class PetSkillGrid {
public:
    PetSkillGrid(const class PetSkillSystem* owner, std::int32_t skillId)
        : mOwner(owner), mSkillId(skillId) {}
    bool HasPetSkill() const { return GetPetSkill() != nullptr; }
    // Null when the slot is empty or its skill is unknown.
    const PetSkill* GetPetSkill() const;

private:
    const PetSkillSystem* mOwner;
    std::int32_t mSkillId;
};

// The player's pet skills and skill slots. So far it holds what its replies would fill.
class PetSkillSystem {
public:
    static constexpr std::int32_t kMaxGrids = 3;

    std::int32_t GetPetSkillGridCount() const { return std::int32_t(mGrids.size()); }
    // Null outside the slots.
    const PetSkillGrid* GetPetSkillGridByIndex(std::int32_t index) const;
    // Null for an unknown skill.
    const PetSkill* GetPetSkillById(std::int32_t id) const;

    void AddSkill(const PetSkill& skill) { mSkills[skill.id] = skill; }
    // Appends a slot holding skillId (0: empty); nothing past three slots.
    void AddGrid(std::int32_t skillId);

private:
    std::map<std::int32_t, PetSkill> mSkills;
    std::vector<PetSkillGrid> mGrids;
};

}  // namespace VeyGame
