/*
 * Fills the PvP remark and chat-line maps from table files and collects challenge levels, rewards
 * and reward details from server notifications. The two table loaders clear their map first, while
 * RefreshNetCfg only adds or overwrites, so entries an earlier notification brought stay until one
 * with the same key arrives. GetPvpStage depends on those levels and gives -1 before the first has
 * come.
 */
#include "PvpConfigTables.h"

#include <algorithm>
#include <vector>

#include "Random.h"
#include "TableLookup.h"
#include "XpkBinLoader.h"

namespace VeyGame {

namespace {

// The entries a signed count names, never more than the array holds.
template <class Entry, std::size_t N>
std::size_t Used(std::int32_t count, const Entry (&)[N]) {
    // The sign is tested before the cast, because a negative count would turn into a huge unsigned
    // number and pass as N. With N = 10, a count of -1 gives 0, 4 gives 4 and 12 gives 10.
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), N);
}

}  // namespace

void PVPConversationCfg::LoadCfg(const char* path) {
    mRecords.clear();
    ReadTableRecords<PVPConversationData>(path, [this](const PVPConversationData& r) { mRecords[r.recordId] = r; });
}

std::int32_t PVPConversationCfg::GetMessageId(bool won, bool mine) const {
    const std::int32_t situation = won ? (mine ? 0 : 1) : (mine ? 2 : 3);
    std::vector<std::int32_t> found;
    for (const auto& entry : mRecords) {
        if (entry.second.situation == situation) {
            found.push_back(entry.second.translationId);
        }
    }
    // Leaving here also keeps the modulo below from dividing by zero.
    if (found.empty()) {
        return -1;
    }
    return found[static_cast<std::size_t>(Rand()) % found.size()];
}

void PVPPredefineChat::LoadCfg(const char* path) {
    mLines.clear();
    ReadTableRecords<PVPPredefineData>(path, [this](const PVPPredefineData& r) { mLines[r.lineId] = r; });
}

const PVPPredefineData* PVPPredefineChat::GetMessage(std::int32_t lineId) const { return FindEntry(mLines, lineId); }

void ChallengeConfig::LoadCfg(const char*, const char*) {}

void ChallengeConfig::RefreshNetCfg(const PkgCS::CSPvpChallengeConfigNtf& ntf) {
    for (std::size_t i = 0; i < Used(ntf.levelCount, ntf.levels); ++i) {
        mLevels[ntf.levels[i].level] = ntf.levels[i];
    }
    for (std::size_t i = 0; i < Used(ntf.rewardCount, ntf.rewards); ++i) {
        mRewards[ntf.rewards[i].rewardId] = ntf.rewards[i];
    }
    for (std::size_t i = 0; i < Used(ntf.detailCount, ntf.details); ++i) {
        mRewardDetails[static_cast<std::int32_t>(ntf.details[i].detailId)] = ntf.details[i];
    }
}

const PkgCS::PvpReward* ChallengeConfig::GetServerPvpReward(std::int32_t key) const { return FindEntry(mRewards, key); }

const PkgCS::PvpRewardDetail* ChallengeConfig::GetServerPvpRewardDetail(std::int32_t key) const {
    return FindEntry(mRewardDetails, key);
}

const PkgCS::PvpLevel* ChallengeConfig::GetServerPvpLevel(std::int32_t key) const { return FindEntry(mLevels, key); }

int ChallengeConfig::GetPvpStage(std::int64_t cups) const {
    int stage = -1;
    const auto count = static_cast<std::int32_t>(mLevels.size());
    // Runs through all ids without stopping at the first failure, so the highest id that passes
    // decides. With thresholds 0, 100 and 200 for ids 1 to 3, 150 cups give stage 1, and exactly
    // 100 cups give 0 because the comparison is strict.
    for (std::int32_t id = 1; id <= count; ++id) {
        const PkgCS::PvpLevel* level = GetServerPvpLevel(id);
        if (level != nullptr && static_cast<std::int64_t>(level->value2) < cups) stage = id - 1;
    }
    return stage;
}

}  // namespace VeyGame
