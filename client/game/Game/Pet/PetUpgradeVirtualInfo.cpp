/*
 * Previews what feeding material pets to a host pet would do, without changing either. Initialize
 * sets the host, ranks the candidate cells and computes a first result; addVicePet and
 * removeVicePet then edit only the material list, and caculateVirtualData must run again to
 * refresh the figures. Pets are held by id and looked up in the signed-in player's pet system on
 * each use, because the owned list can be replaced meanwhile.
 */
#include "PetUpgradeVirtualInfo.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

// Null while nobody is signed in, so callers check it each time.
PetSystem* Pets() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

PetInfo* PetOf(const PetPackGrid* cell) {
    PetSystem* pets = Pets();
    return cell != nullptr && pets != nullptr ? pets->FindPetInfo(cell->mPetId) : nullptr;
}

}  // namespace

PetInfo* PetUpgradeVirtualInfo::GetHost() const {
    PetSystem* pets = Pets();
    return mHostPetId != -1 && pets != nullptr ? pets->FindPetInfo(mHostPetId) : nullptr;
}

void PetUpgradeVirtualInfo::Reset() {
    mHostPetId = -1;
    mAtMax = false;
    mMaterials.clear();
    mLevelGain = 0;
    mExpAfter = 0;
    mMaterialExp = 0;
    mMoneyAdd = 0;
    mScoreAdd = 0;
}

// Reset empties the materials first, so every cell starts unselected. The host's own values are
// set beforehand because caculateVirtualData returns early when it cannot find the host or its
// species.
void PetUpgradeVirtualInfo::Initialize(PetInfo* host, const std::vector<PetPackGrid*>& cells) {
    Reset();
    mHostPetId = host != nullptr ? host->petId : -1;
    if (host != nullptr) {
        mMoneyAdd = host->GetMoneyAddtion();
        mScoreAdd = host->GetScoreAddtion();
        mExpAfter = host->exp;
    }
    setpetBackList(cells);
    caculateVirtualData();
}

bool PetUpgradeVirtualInfo::addVicePet(std::int32_t petId) {
    // mAtMax dates from the last calculation: once the materials reach the top level, further ones
    // are refused until one is removed and the result recalculated.
    if (mAtMax || std::find(mMaterials.begin(), mMaterials.end(), petId) != mMaterials.end()) return false;
    mMaterials.push_back(petId);
    return true;
}

bool PetUpgradeVirtualInfo::removeVicePet(std::int32_t petId) {
    auto it = std::find(mMaterials.begin(), mMaterials.end(), petId);
    if (it == mMaterials.end()) return false;
    mMaterials.erase(it);
    return true;
}

void PetUpgradeVirtualInfo::setpetBackList(const std::vector<PetPackGrid*>& cells) {
    mCandidates.clear();
    for (PetPackGrid* cell : cells) {
        if (cell == nullptr) continue;
        mCandidates.push_back(cell);
        // Selection marks are refreshed only here, not when a material is added or removed.
        cell->mSelected = std::find(mMaterials.begin(), mMaterials.end(), cell->mPetId) != mMaterials.end();
    }
    RankPackPet(mCandidates, 0, static_cast<int>(mCandidates.size()) - 1);
}

void PetUpgradeVirtualInfo::caculateVirtualData() {
    const PetInfo* host = GetHost();
    if (host == nullptr) return;
    mAtMax = false;
    PetSystem* pets = Pets();
    const PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(host->typeId) : nullptr;
    if (species == nullptr) return;
    const std::int32_t top = species->maxLevel;
    const std::int32_t level = host->level;
    // Summed wide: twenty materials of large server values must not wrap.
    std::int64_t materials = 0;
    for (std::int32_t petId : mMaterials) materials += pets->GetPetProvidExp(petId);
    // Capped rather than cut when narrowed, so a huge sum shows as the largest value, not a
    // negative one.
    mMaterialExp = static_cast<std::int32_t>(std::min<std::int64_t>(materials, INT32_MAX));
    std::int64_t exp = static_cast<std::int64_t>(host->exp) + materials;
    std::int32_t gain = 0;
    // At level 3 with 50 experience and 400 from materials, needs of 100, 200 and 300 leave 350,
    // then 150, which is below 300: gain 2, 150 left over.
    while (level + gain < top) {
        const std::int32_t need = pets->GetLevelUpExp(level + gain);
        // A need of 0 means there is no level row; without this stop the level would rise for
        // free.
        if (need == 0 || exp < need) break;
        exp -= need;
        ++gain;
    }
    if (level + gain >= top) {
        mAtMax = true;
        gain = top - level;
        exp = 0;
    }
    mLevelGain = gain;
    mExpAfter = static_cast<std::int32_t>(std::min<std::int64_t>(exp, INT32_MAX));
    mMoneyAdd = pets->GetSpeciesLevelMoneyAdd(host->typeId, level);
    mScoreAdd = pets->GetSpeciesLevelScoreAdd(host->typeId, level);
}

// Quicksort in place with the last cell as pivot: keys 3, 1, 2 become 1, 2, 3 in one pass. The
// left part recurses and the loop carries on with the right.
void PetUpgradeVirtualInfo::RankPackPet(std::vector<PetPackGrid*>& cells, int first, int last) {
    while (first >= 0 && last >= 0 && !cells.empty() && first < last) {
        PetPackGrid* pivot = cells[static_cast<std::size_t>(last)];
        int i = first;
        for (int j = first; j < last; ++j) {
            if (Compare(PetOf(cells[static_cast<std::size_t>(j)]), PetOf(pivot)) < 0) {
                std::swap(cells[static_cast<std::size_t>(j)], cells[static_cast<std::size_t>(i)]);
                ++i;
            }
        }
        cells[static_cast<std::size_t>(last)] = cells[static_cast<std::size_t>(i)];
        cells[static_cast<std::size_t>(i)] = pivot;
        RankPackPet(cells, first, i - 1);
        first = i + 1;
    }
}

// Feed kind 1 sorts first, then fewer stars, lower level, lower type id. Pets that cannot be
// looked up compare as equal.
int PetUpgradeVirtualInfo::Compare(PetInfo* a, PetInfo* b) {
    PetSystem* pets = Pets();
    if (a == nullptr || b == nullptr || pets == nullptr) return 0;
    const PetSpecies* sa = pets->FindPetSpecies(a->typeId);
    const PetSpecies* sb = pets->FindPetSpecies(b->typeId);
    if (sa == nullptr || sb == nullptr) return 0;
    if (sa->feedKind == 1 && sb->feedKind != 1) return -1;
    if (sb->feedKind == 1 && sa->feedKind != 1) return 1;
    if (sa->starLevel != sb->starLevel) return sa->starLevel < sb->starLevel ? -1 : 1;
    if (a->level != b->level) return a->level < b->level ? -1 : 1;
    if (a->typeId != b->typeId) return a->typeId < b->typeId ? -1 : 1;
    return 0;
}

}  // namespace VeyGame
