/*
 * Keeps the bosses of a battle in two vectors and the battle constants in a fixed array. Bosses
 * are first added to the primitive list; a reset copies it over the battle list, and later
 * replacements, insertions and drop changes touch only that copy, so the next reset undoes them.
 */
#include "BossConfig.h"

#include <algorithm>
#include <cstddef>

#include "ConfigTableRecords.h"
#include "XpkBinLoader.h"
#include "ubxDebug.h"

namespace VeyGame {

// The arrays are zeroed explicitly, since plain integer arrays would otherwise hold garbage.
// values[3], the number of entries in use, starts at 0.
BossInfo::BossInfo(std::uint32_t id, std::uint32_t second, std::int32_t startValue)
    : bossId(static_cast<std::int32_t>(id)),
      secondId(static_cast<std::int32_t>(second)),
      value(startValue),
      values{-1, 0, 0, 0},
      arrayA(),
      arrayB(),
      arrayC(),
      extraValue(0),
      curDropKind(-1),
      curDropCount(0) {}

BossInfo* BossConfig::AddPrimitiveBoss(std::uint32_t id, std::uint32_t secondId, std::int32_t value) {
    mPrimitiveBosses.emplace_back(id, secondId, value);
    return &mPrimitiveBosses.back();
}

void BossConfig::ResetBattleBosses() { mBattleBosses = mPrimitiveBosses; }

void BossConfig::ReplaceBattleBoss(std::int32_t index, std::uint32_t id, std::uint32_t secondId,
                                   const std::string& name) {
    if (index < 0 || static_cast<std::size_t>(index) >= mBattleBosses.size()) {
        return;
    }
    BossInfo& boss = mBattleBosses[static_cast<std::size_t>(index)];
    // Only the ids and the name change; the value, arrays and current drop stay those of the boss
    // that stood here.
    boss.bossId = static_cast<std::int32_t>(id);
    boss.secondId = static_cast<std::int32_t>(secondId);
    boss.name = name;
}

BossInfo* BossConfig::InsertBattleBoss(std::int32_t index, std::uint32_t id, std::uint32_t secondId,
                                       std::int32_t value) {
    // Has to come before the cast: -1 as size_t is huge, and min would turn it into an append.
    if (index < 0) {
        ubxLog("BossConfig: refused a battle boss at index %d", index);
        return nullptr;
    }
    // With 3 bosses, index 7 becomes 3 and appends, while index 1 moves the old entries 1 and 2 to
    // 2 and 3.
    const std::size_t at = std::min(static_cast<std::size_t>(index), mBattleBosses.size());
    return &*mBattleBosses.insert(mBattleBosses.begin() + static_cast<std::ptrdiff_t>(at),
                                  BossInfo(id, secondId, value));
}

void BossConfig::RefreshBossCurDrop(std::int32_t index, std::int32_t kind, std::int32_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= mBattleBosses.size()) {
        return;
    }
    mBattleBosses[static_cast<std::size_t>(index)].curDropKind = kind;
    mBattleBosses[static_cast<std::size_t>(index)].curDropCount = count;
}

BattleDataConfig::BattleDataConfig() : mValues() {}

int BattleDataConfig::LoadCfg(const char* path) {
    // The callback may run for several records; the flag keeps later ones from overwriting the
    // first.
    bool first = true;
    ReadTableRecords<BattleConfigData>(path, [&](const BattleConfigData& r) {
        if (first) {
            for (int i = 0; i < kCount; ++i) {
                mValues[i] = r.values[i];
            }
            first = false;
        }
    });
    return 1;
}

float BattleDataConfig::GetValue(int index) const { return index >= 0 && index < kCount ? mValues[index] : 0.0f; }

}  // namespace VeyGame
