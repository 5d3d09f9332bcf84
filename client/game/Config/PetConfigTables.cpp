/*
 * Loads the pet skill, pet type and shield tables into ordered maps and answers lookups by id, or
 * by skill id and level together. Each load clears its map before reading, so nothing from an
 * earlier load survives. GetSkillDetail is the one method that joins tables: it takes the text
 * from the level record and the numbers from the condition and effect records under the same key.
 * Lookups that find no record return an empty text, -1, null or false, depending on the method.
 */
#include "PetConfigTables.h"

#include "ConfigText.h"
#include "SafeFormat.h"
#include "TableLookup.h"
#include "XpkBinLoader.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Byte offset of a condition or effect value to its index in the record's values.
constexpr int ValueAt(int offset) { return (offset - 8) / 4; }

}  // namespace

int PetSkillConfig::LoadCfg(const char* skillPath, const char* gridPath, const char* conditionPath,
                            const char* effectPath, const char* levelPath, const char* snakePath) {
    mSkills.clear();
    ReadTableRecords<SkillCfg>(skillPath, [this](const SkillCfg& r) { mSkills[r.skillId] = r; });
    mGrids.clear();
    ReadTableRecords<PetSkillGridCfg>(gridPath, [this](const PetSkillGridCfg& r) { mGrids[r.gridIndex] = r; });
    mConditions.clear();
    ReadTableRecords<PetSkillCondition>(conditionPath, [this](const PetSkillCondition& r) {
        mConditions[KeyForIdLevel{r.skillId, r.level}] = r;
    });
    mEffects.clear();
    ReadTableRecords<PetSkillEffect>(effectPath, [this](const PetSkillEffect& r) {
        mEffects[KeyForIdLevel{r.skillId, r.level}] = r;
    });
    mLevels.clear();
    ReadTableRecords<PetSkillLevelCfg>(levelPath, [this](const PetSkillLevelCfg& r) {
        mLevels[KeyForIdLevel{r.skillId, r.level}] = r;
    });
    mSnakePaths.clear();
    bool open = false;
    std::int32_t pathNumber = 0;
    ReadTableRecords<SnakeEffectData>(snakePath, [&](const SnakeEffectData& r) {
        // A new path starts whenever the number changes from the previous record, so the rows of
        // one path must stand together: numbers 1, 1, 2, 1 make three paths. The open flag starts
        // the first path even when its number is 0, the initial value of pathNumber.
        if (!open || r.pathNumber != pathNumber) {
            mSnakePaths.emplace_back();
            pathNumber = r.pathNumber;
            open = true;
        }
        mSnakePaths.back().push_back(SnakePosition{r.x, r.y});
    });
    return 1;
}

std::string PetSkillConfig::GetSkillName(std::int32_t id) const {
    const SkillCfg* skill = FindEntry(mSkills, id);
    return skill == nullptr ? std::string() : FixedText(skill->name);
}

std::string PetSkillConfig::GetSkillClass(std::int32_t id) const {
    const SkillCfg* skill = FindEntry(mSkills, id);
    return skill == nullptr ? std::string() : FixedText(skill->className);
}

std::int32_t PetSkillConfig::GetSkillMaxLevel(std::int32_t id) const {
    const SkillCfg* skill = FindEntry(mSkills, id);
    return skill == nullptr ? -1 : skill->maxLevel;
}

std::int32_t PetSkillConfig::GetSkillGridOpenLevel(std::int32_t grid) const {
    const PetSkillGridCfg* cfg = FindEntry(mGrids, grid);
    return cfg == nullptr ? -1 : cfg->openLevel;
}

PetSkillCondition* PetSkillConfig::GetSkillCondition(std::int32_t id, std::int32_t level) {
    // The pointer is not const, so a caller can change the loaded values through it; LoadCfg
    // clears the map, so do not keep the pointer across a reload.
    return FindEntry(mConditions, KeyForIdLevel{id, level});
}

PetSkillEffect* PetSkillConfig::GetSkillEffect(std::int32_t id, std::int32_t level) {
    return FindEntry(mEffects, KeyForIdLevel{id, level});
}

std::int32_t PetSkillConfig::GetSkillExpForUpGrade(std::int32_t id, std::int32_t level) const {
    const PetSkillLevelCfg* cfg = FindEntry(mLevels, KeyForIdLevel{id, level});
    return cfg == nullptr ? -1 : cfg->nextLevelExp;
}

std::string PetSkillConfig::GetSkillDetail(std::int32_t id, std::int32_t level) const {
    if (level == 0) {
        level = 1;
    }
    // Built after level 0 has become 1, so the level, condition and effect lookups all use the
    // adjusted level.
    const KeyForIdLevel key{id, level};
    const PetSkillLevelCfg* levelCfg = FindEntry(mLevels, key);
    if (levelCfg == nullptr) {
        return std::string();
    }
    const std::string templ = FixedText(levelCfg->description);
    const PetSkillCondition* c = FindEntry(mConditions, key);
    const PetSkillEffect* e = FindEntry(mEffects, key);
    // These two flags must agree with the switch below: skills 1, 6 and 11 read the condition
    // record, and skill 11 reads the effect record as well. A case that starts using another
    // record needs its flag changed too, or it could dereference null.
    const bool needsCondition = id == 1 || id == 6 || id == 11;
    const bool needsEffect = id != 1 && id != 6;
    if (id < 1 || id > 11 || (needsCondition && c == nullptr) || (needsEffect && e == nullptr)) {
        ubxLog("PetSkillConfig: no values to describe skill %d at level %d", id, level);
        return templ;
    }
    std::vector<FormatArg> args;
    // Offsets count bytes from the start of the record, with the values beginning at byte 8:
    // offset 16 is values[2] and offset 44 is values[9].
    const auto effect = [e](int offset) { return FormatArg::Integer(e->values[ValueAt(offset)]); };
    switch (id) {
        case 1:
            // Integer division drops the tenths: a stored 125 is shown as 12. Skill 8 divides by
            // 10.0 instead and keeps them, giving 12.5.
            args = {FormatArg::Integer(c->values[ValueAt(8)] / 10)};
            break;
        case 2:
            args = {effect(16)};
            break;
        case 3:
            args = {effect(20)};
            break;
        case 4:
            args = {effect(44)};
            break;
        case 5:
            args = {effect(28)};
            break;
        case 6:
            args = {FormatArg::Integer(c->values[ValueAt(24)] / 10)};
            break;
        case 7:
            args = {effect(32)};
            break;
        case 8:
            args = {FormatArg::Floating(e->values[ValueAt(36)] / 10.0)};
            break;
        case 9:
            args = {effect(40)};
            break;
        case 10:
            args = {effect(24)};
            break;
        // Only skill 11 gets here, because ids outside 1 to 11 have already returned. The order of
        // the two arguments matters: the condition value comes first, then the effect value.
        default:
            args = {FormatArg::Integer(c->values[ValueAt(40)]), effect(48)};
            break;
    }
    return SafeFormat(templ, args);
}

void PetConfig::LoadPetTypeClassCfg(const char* path) {
    mTypes.clear();
    ReadTableRecords<PetTypeCfg>(path, [this](const PetTypeCfg& r) { mTypes[r.petType] = r; });
}

const PetTypeCfg* PetConfig::GetPetType(std::int32_t type) const { return FindEntry(mTypes, type); }

int PetShieldConfig::LoadCfg(const char* path) {
    mShields.clear();
    // The first value of a shield record doubles as its key, so the map is sorted by that id.
    ReadTableRecords<ShieldData>(path, [this](const ShieldData& r) { mShields[r.values[0]] = r; });
    return 1;
}

bool PetShieldConfig::GetPetShieldData(std::int32_t id, ShieldData& out) const {
    const ShieldData* shield = FindEntry(mShields, id);
    if (shield == nullptr) {
        return false;
    }
    // Reached only for a known id; on failure the caller's record is left untouched.
    out = *shield;
    return true;
}

bool PetShieldConfig::GetMaxPetShieldData(ShieldData& out) const {
    if (mShields.empty()) {
        return false;
    }
    // The map is ordered by id, so its last entry is the highest one, whatever the order of the
    // rows in the table.
    out = mShields.rbegin()->second;
    return true;
}

}  // namespace VeyGame
