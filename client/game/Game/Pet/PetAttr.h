#pragma once

#include <cstdint>

namespace PkgCS {
struct petattr;
}  // namespace PkgCS

namespace VeyGame {

// The pet attribute record as the player model copies it (56 bytes, host order): the flags, the
// ten owned-species words, the two free-summon counts and the free skill learns.
struct PetAttr {
    std::uint32_t flags = 0;
    std::uint32_t ownedSpecies[10] = {};
    std::int32_t freeGoldSummons = 0;
    std::int32_t freeDiamondSummons = 0;
    std::int32_t freeSkillLearns = 0;

    static PetAttr From(const PkgCS::petattr& record);
};
static_assert(sizeof(PetAttr) == 56, "the pet attribute record is 56 bytes");

}  // namespace VeyGame
