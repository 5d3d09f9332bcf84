#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AttributeRecords.h"
#include "RankRecords.h"

namespace VeyGame {

// One player as the rank lists, the weekly contest, the boss maps and the nearby list show them.
struct LocalPlayerInfo {
    // Attribute key of the weekly-contest score.
    static constexpr std::int32_t kAttrWeekScore = 3;

    std::string openId;
    std::int32_t rankNum = 0;
    // Attribute values by key.
    std::map<std::int32_t, std::int64_t> attributes;
    // Server time until which no heart can be sent to the player.
    std::uint64_t sendticketcd = 0;
    // Set while a heart to the player waits for the server's answer.
    bool sending = false;
    // Server time until which pages show the remaining heart cooldown.
    std::uint64_t displayStamp = 0;
    std::string name;
    std::string headUrl;
    // The log-in platform of the player (decides the head-image size suffix).
    std::int32_t platformFlag = 0;
    // The player's PvP record; valid when hasPvp is set.
    bool hasPvp = false;
    PkgCS::pvpdata pvp{};
    std::vector<PkgCS::RankPetInfo> rankPets;
    std::vector<PkgCS::RankPetSkillInfo> rankPetSkills;

    // Built-in computer rivals have open ids shorter than four characters.
    static bool IsNpc(const std::string& openId) { return openId.size() < 4; }
    bool IsNpc() const { return IsNpc(openId); }
    // The weekly score (attribute 3), 0 when absent.
    std::int64_t GetWeekScore() const;
    void SetWeekScore(std::int64_t score) { attributes[kAttrWeekScore] = score; }
};

// Nearby players' entries.
struct LocalPlayerInfoLBS {
    // The shared empty entry handed out for an unknown player.
    static LocalPlayerInfo NullLBSPlayerInfo;
};

}  // namespace VeyGame
