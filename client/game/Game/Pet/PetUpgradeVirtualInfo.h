#pragma once

#include <cstdint>
#include <vector>

#include "PetGrids.h"
#include "PetInfo.h"

namespace VeyGame {

// The synthesis page's preview of what the host pet would become with the chosen materials,
// computed from the signed-in player's pet model without asking the server, and the order in
// which the pack's candidate cells are listed. The pet pages' controller owns one.
class PetUpgradeVirtualInfo {
public:
    PetUpgradeVirtualInfo() { Reset(); }

    // Starts a preview for host over the candidate cells (not owned); the host is kept by its pet id.
    void Initialize(PetInfo* host, const std::vector<PetPackGrid*>& cells);
    // Appends a material unless it is chosen already or the host would reach its top level.
    bool addVicePet(std::int32_t petId);
    // Removes the material, keeping the order of the rest.
    bool removeVicePet(std::int32_t petId);
    void Reset();
    // Rebuilds the candidates from the cells, marks the chosen ones and sorts them.
    void setpetBackList(const std::vector<PetPackGrid*>& cells);
    // Recomputes the level gain, the experience after it and the bonuses.
    void caculateVirtualData();
    // Sorts cells first..last with a quicksort whose moves fix the order of equal cells.
    void RankPackPet(std::vector<PetPackGrid*>& cells, int first, int last);
    // Candidate order: feed-kind pets first, then lower star level, level and type id.
    int Compare(PetInfo* a, PetInfo* b);
    bool IsLevelUp() const { return mLevelGain != 0; }

    // The host as the signed-in player's pet model holds it now; null without a host or once the
    // player no longer owns it. A complete pet list replaces every record, so no pointer is kept.
    PetInfo* GetHost() const;

    std::int32_t mHostPetId;
    std::int32_t mLevelGain;
    std::int32_t mExpAfter;
    std::int32_t mMaterialExp;
    // Per mille, at the host's present level.
    std::int32_t mMoneyAdd;
    std::int32_t mScoreAdd;
    bool mAtMax;
    std::vector<std::int32_t> mMaterials;
    std::vector<PetPackGrid*> mCandidates;
};

}  // namespace VeyGame
