#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AttributeRecords.h"
#include "RankRecords.h"
#include "ScoreRecords.h"

namespace VeyGame {

// One player as the server describes him: the signed-in player's own entry, a friend in a rank
// list, a cached friend, a medal winner, a rival or a nearby stranger. Parse adds what a record
// carries to what the entry holds (attributes and scores absent from a later record keep their
// values).
struct LocalPlayerInfo {
    // The shared empty entry look-ups hand out; never changed.
    static LocalPlayerInfo NullInfo;

    LocalPlayerInfo() { Construct(); }
    explicit LocalPlayerInfo(const PkgCS::PlayerBaseInfo& base) {
        Construct();
        Parse(base);
    }
    LocalPlayerInfo(const LocalPlayerInfo&) = default;
    LocalPlayerInfo& operator=(const LocalPlayerInfo&) = default;
    // Not a base to delete through; the virtual is for Parse only.
    virtual ~LocalPlayerInfo() = default;

    // Back to the start values of the scalar fields.
    void Construct();
    virtual void Parse(const PkgCS::PlayerBaseInfo& base);

    // Who is signed in as a guest sees the guest name and picture for every other player without a
    // detail record; the texts are settings of the game's tables.
    static void SetGuestTexts(const std::string& name, const std::string& pictureUrl);
    // The guest name: the one set with SetGuestTexts, else the tables' text 530309.
    static const std::string& GuestName();
    static const std::string& GuestPictureUrl();
    // Whether the signed-in player is a guest; tests may stand in for the platform.
    static void SetGuestLoginSource(bool (*isGuest)());

    // Fields as the server sent them. attrs: the attribute unions by type (0 to 44); scores and
    // history scores: by rank kind; socialAch: the social achievement values by position.
    bool isNpc = false;
    std::map<std::int32_t, PkgCS::attrdataunion> attrs;
    std::map<std::int32_t, PkgCS::scoredata> scores;
    std::map<std::int32_t, PkgCS::historyscoredata> historyScores;
    std::map<std::int32_t, std::int32_t> socialAch;
    PkgCS::messagerecord message{};
    // The detail record's first word: 0 sex unknown, 1 male, 2 female.
    std::int32_t detail = 0;
    std::map<std::int32_t, PkgCS::achievementdata> achievements;
    PkgCS::LostPlayer lostPlayer{};
    // Server time at which the entry entered the friend-info cache.
    std::uint64_t cacheTime = 0;
    // 0 none, 1 for VIP bytes 1 and 2, 2 for byte 3.
    std::int32_t vipKind = 0;
    // The attribute of a type, null when absent.
    const PkgCS::attrdataunion* FindAttr(std::int32_t type) const {
        auto it = attrs.find(type);
        return it != attrs.end() ? &it->second : nullptr;
    }

    // Rank kind of the weekly-contest scores.
    static constexpr std::int32_t kRankWeekly = 3;

    std::string openId;
    std::int32_t rankNum = 0;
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
    // The weekly score (rank kind 3), 0 when absent; set, it is a 32-bit score as the server sends it.
    std::int64_t GetWeekScore() const;
    void SetWeekScore(std::int64_t score) { scores[kRankWeekly].score = static_cast<std::uint32_t>(score); }
};

// A nearby stranger's entry: the player's entry and his location record.
struct LocalPlayerInfoLBS : public LocalPlayerInfo {
    // The shared empty entry handed out for an unknown player.
    static LocalPlayerInfoLBS NullLBSPlayerInfo;

    LocalPlayerInfoLBS() = default;
    explicit LocalPlayerInfoLBS(const PkgCS::PlayerBaseInfo& base) { Parse(base); }
    void Parse(const PkgCS::PlayerBaseInfo& base) override;

    PkgCS::lbsinfo lbs{};
};

}  // namespace VeyGame
