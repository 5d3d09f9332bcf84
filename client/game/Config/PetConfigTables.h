#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ConfigTableRecords.h"

namespace VeyGame {

// Key of the per-level pet-skill records: skill id, then level.
struct KeyForIdLevel {
    std::int32_t skillId;
    std::int32_t level;

    bool operator<(const KeyForIdLevel& other) const {
        return skillId != other.skillId ? skillId < other.skillId : level < other.level;
    }
};

// One board position of a snake path.
struct SnakePosition {
    std::int32_t x;
    std::int32_t y;
};

// The pet skills with their grids, per-level conditions, effects and level records, and the board
// paths of the snake skill. The pet-skill system rewrites entries from the server after log-in.
class PetSkillConfig {
public:
    // Always 1; a later record replaces an earlier one with the same key.
    int LoadCfg(const char* skillPath, const char* gridPath, const char* conditionPath, const char* effectPath,
                const char* levelPath, const char* snakePath);

    std::string GetSkillName(std::int32_t id) const;
    std::string GetSkillClass(std::int32_t id) const;
    // -1 for an unknown id.
    std::int32_t GetSkillMaxLevel(std::int32_t id) const;
    // -1 for an unknown grid.
    std::int32_t GetSkillGridOpenLevel(std::int32_t grid) const;
    // Null when there is no record.
    PetSkillCondition* GetSkillCondition(std::int32_t id, std::int32_t level);
    PetSkillEffect* GetSkillEffect(std::int32_t id, std::int32_t level);
    // -1 when there is no level record.
    std::int32_t GetSkillExpForUpGrade(std::int32_t id, std::int32_t level) const;
    // The level's description template filled with the values its skill shows (level 0 counts as
    // 1); empty without a level record. A template that does not take exactly those kinds of
    // values, a skill id outside 1 to 11 or a missing condition or effect record gives the
    // template as it stands.
    std::string GetSkillDetail(std::int32_t id, std::int32_t level) const;

    // Entries the pet-skill system rewrites.
    std::map<std::int32_t, SkillCfg>& Skills() { return mSkills; }
    std::map<KeyForIdLevel, PetSkillCondition>& Conditions() { return mConditions; }
    std::map<KeyForIdLevel, PetSkillEffect>& Effects() { return mEffects; }
    std::map<KeyForIdLevel, PetSkillLevelCfg>& Levels() { return mLevels; }
    const std::vector<std::vector<SnakePosition>>& GetSnakePaths() const { return mSnakePaths; }

private:
    std::map<std::int32_t, SkillCfg> mSkills;
    std::map<std::int32_t, PetSkillGridCfg> mGrids;
    std::map<KeyForIdLevel, PetSkillCondition> mConditions;
    std::map<KeyForIdLevel, PetSkillEffect> mEffects;
    std::map<KeyForIdLevel, PetSkillLevelCfg> mLevels;
    std::vector<std::vector<SnakePosition>> mSnakePaths;
};

// The pet-type table ("PetTypeCfg_C.bin").
class PetConfig {
public:
    // A later record replaces an earlier one with the same type.
    void LoadPetTypeClassCfg(const char* path);
    // Null for an unknown type.
    const PetTypeCfg* GetPetType(std::int32_t type) const;

private:
    std::map<std::int32_t, PetTypeCfg> mTypes;
};

// The shield levels ("ShieldData.bin"): id, two values, then times in tenths of a second and counts.
class PetShieldConfig {
public:
    // Always 1.
    int LoadCfg(const char* path);
    // Copies the record; false for an unknown id.
    bool GetPetShieldData(std::int32_t id, ShieldData& out) const;
    // Copies the record with the highest id; false when the table is empty.
    bool GetMaxPetShieldData(ShieldData& out) const;

private:
    std::map<std::int32_t, ShieldData> mShields;
};

}  // namespace VeyGame
