#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

// One boss of a boss battle.
struct BossInfo {
    BossInfo(std::uint32_t id, std::uint32_t secondId, std::int32_t value);

    std::int32_t bossId;
    std::int32_t secondId;
    std::int32_t value;      // the boss starts with it as its current and full value
    std::int32_t values[4];  // the fourth is the number (at most 10) of entries used below
    std::int32_t arrayA[10];
    std::int32_t arrayB[10];
    std::int32_t arrayC[10];
    std::int32_t extraValue;
    std::int32_t curDropKind;
    std::int32_t curDropCount;
    std::string name;
};

// The bosses of boss battles: the primitive list that the server sends once and the battle list
// that each start-battle reply derives from it.
class BossConfig {
public:
    // Appends a boss with its start values to the primitive list; the entry stays valid until the
    // next change of that list.
    BossInfo* AddPrimitiveBoss(std::uint32_t id, std::uint32_t secondId, std::int32_t value);
    // The battle list becomes a copy of the primitive list.
    void ResetBattleBosses();
    // Sets the ids and name of the battle boss at index; nothing outside the list.
    void ReplaceBattleBoss(std::int32_t index, std::uint32_t id, std::uint32_t secondId, const std::string& name);
    // Inserts a boss before index (appended when index is past the end); null for a negative index.
    BossInfo* InsertBattleBoss(std::int32_t index, std::uint32_t id, std::uint32_t secondId, std::int32_t value);
    // Sets the current drop of the battle boss at index; nothing outside the list.
    void RefreshBossCurDrop(std::int32_t index, std::int32_t kind, std::int32_t count);

    const std::vector<BossInfo>& GetPrimitiveBosses() const { return mPrimitiveBosses; }
    const std::vector<BossInfo>& GetBattleBosses() const { return mBattleBosses; }

private:
    std::vector<BossInfo> mPrimitiveBosses;
    std::vector<BossInfo> mBattleBosses;
};

// One record of battle constants ("BattleConfig.bin"): speeds, spacings and factors.
class BattleDataConfig {
public:
    static constexpr int kCount = 10;
    // Indices of the values the battle layers read. The 9th value is one speed for both the PvP
    // pets' entrance and the bosses' run; the 3rd and 7th are the boss scale and start x.
    enum Value : int {
        kBulletScale = 0,
        kActorScale = 1,
        kBossScale = 2,
        kBulletInterval = 3,
        kBulletSpeed = 4,
        kIconSpeed = 5,
        kBossStartX = 6,
        kBossSpawnGap = 7,
        kEnterSpeed = 8,
        kDamageRate = 9,
    };

    BattleDataConfig();

    // Copies the file's first record; without records the values stay as they are. Always 1.
    int LoadCfg(const char* path);
    // The float at byte offset 4 x index; 0 outside the record.
    float GetValue(int index) const;

private:
    float mValues[kCount];
};

}  // namespace VeyGame
