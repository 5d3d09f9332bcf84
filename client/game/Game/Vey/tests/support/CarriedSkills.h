#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "PetRecords.h"
#include "PetSkillSystem.h"

namespace VeyGame {

// The player's pet-skill system as the server's notices leave it: the skills ids configured
// (value 3, or the level when higher) and learnt at level, and grid i + 1 carrying skill grids[i].
inline void CarrySkills(PetSkillSystem& owned, const std::vector<std::uint32_t>& ids,
                        const std::vector<std::uint32_t>& grids, std::uint32_t level = 1) {
    auto configured = std::make_unique<PkgCS::CSPetSkillCfgNtf>();
    auto learnt = std::make_unique<PkgCS::CSPetSkillListNtf>();
    auto carried = std::make_unique<PkgCS::CSPetSkillGridListNtf>();
    const auto count = static_cast<std::uint32_t>(ids.size());
    configured->totalCount = configured->skillCount = count;
    learnt->totalCount = learnt->skillCount = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        configured->skills[i].skillId = ids[i];
        configured->skills[i].value1 = std::max<std::uint32_t>(3, level);
        learnt->skills[i].skillId = ids[i];
        learnt->skills[i].skillLevel = level;
    }
    owned.OnPetSkillCfgNtf(configured.get());
    owned.OnPetSkillListNtf(learnt.get());
    carried->gridCount = static_cast<std::uint32_t>(grids.size());
    for (std::size_t i = 0; i < grids.size(); ++i) {
        carried->grids[i].gridId = static_cast<std::uint32_t>(i + 1);
        carried->grids[i].skillId = grids[i];
    }
    owned.OnPetSkillGridListNtf(carried.get());
}

// The same with the fixture tables' skills 4, 5 and 9.
inline void CarrySkills(PetSkillSystem& owned, const std::vector<std::uint32_t>& grids) {
    CarrySkills(owned, {4, 5, 9}, grids);
}

}  // namespace VeyGame
