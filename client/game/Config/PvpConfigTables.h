#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "ChallengeRecords.h"
#include "ConfigTableRecords.h"

namespace VeyGame {

// The canned remarks after a PvP match ("PVPConversation.bin") by record id.
class PVPConversationCfg {
public:
    // Replaces the remarks; a later record replaces an earlier one with the same id.
    void LoadCfg(const char* path);
    // The translation id of a remark of the situation (won: mine 0, the rival's 1; lost: mine 2,
    // the rival's 3), drawn evenly with the game's random generator; -1 when there is none.
    std::int32_t GetMessageId(bool won, bool mine) const;

private:
    std::map<std::int32_t, PVPConversationData> mRecords;
};

// The predefined chat lines of the PvP result page ("PVPPredefine.bin") by line id.
class PVPPredefineChat {
public:
    void LoadCfg(const char* path);
    // Null for an unknown line id.
    const PVPPredefineData* GetMessage(std::int32_t lineId) const;
    // The number of lines held.
    std::size_t GetMessageCount() const { return mLines.size(); }

private:
    std::map<std::int32_t, PVPPredefineData> mLines;
};

// PvP levels and rewards; only the server's challenge configuration fills them, and they grow
// with each notification for the rest of the run.
class ChallengeConfig {
public:
    // The table files are named for this table but not read.
    void LoadCfg(const char* rewardPath, const char* detailPath);
    // Stores every level, reward and reward-detail entry of the notification under its first
    // value, replacing an entry with the same key.
    void RefreshNetCfg(const PkgCS::CSPvpChallengeConfigNtf& ntf);

    // Null for an unknown key.
    const PkgCS::PvpReward* GetServerPvpReward(std::int32_t key) const;
    const PkgCS::PvpRewardDetail* GetServerPvpRewardDetail(std::int32_t key) const;
    const PkgCS::PvpLevel* GetServerPvpLevel(std::int32_t key) const;
    // The number of PvP level entries held.
    std::size_t GetPvpLevelCount() const { return mLevels.size(); }
    // The PvP stage of a cup count: the largest index k whose level (id k + 1, ids 1 to the number
    // of levels held) has a cup threshold (its third word) strictly below cups; -1 for none. A
    // missing level is skipped.
    int GetPvpStage(std::int64_t cups) const;

private:
    std::map<std::int32_t, PkgCS::PvpReward> mRewards;
    std::map<std::int32_t, PkgCS::PvpRewardDetail> mRewardDetails;
    std::map<std::int32_t, PkgCS::PvpLevel> mLevels;
};

}  // namespace VeyGame
