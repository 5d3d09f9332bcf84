#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PetAttr.h"
#include "PetConfigTables.h"
#include "PetSkillProtocolCallBack.h"

class ZoGUIControl;

namespace PkgCS {
struct weekfreefullskilldata;
}  // namespace PkgCS

namespace VeyGame {

// A configured pet skill and the player's level in it; the rest comes from the local tables.
struct PetSkill {
    PetSkill() = default;
    PetSkill(std::int32_t skillId, std::int32_t skillLevel, std::int32_t skillExp, std::int32_t value)
        : id(skillId), level(skillLevel), exp(skillExp), displayValue(value) {}

    std::int32_t id = 0;
    // 0: not learnt.
    std::int32_t level = 0;
    // Experience gathered within the level.
    std::int32_t exp = 0;
    // The fourth word of the skill's server configuration: picks its picture and the weekly panel's number.
    std::int32_t displayValue = 0;

    // -1 when the local table does not know the skill.
    std::int32_t GetMaxSkillLevel() const;
    std::int32_t GetSkillExpForUpgrad() const;
    std::string GetSkillName() const;
    std::string GetSkillDetail() const;
    // Null without an effect row at the skill's level.
    PetSkillEffect* GetSkillEffect() const;
    std::string GetSkillClass() const;
    bool HasLearn() const { return level > 0; }
    // One of the first three grids carries this skill.
    bool IsSelect() const;
};

class PetSkillSystem;

// One grid that carries a skill into rounds; its skill is looked up in the owning skill model.
class PetSkillGrid {
public:
    PetSkillGrid() = default;
    PetSkillGrid(const PetSkillSystem* owner, std::int32_t skillId, std::int32_t gridId)
        : mOwner(owner), mSkillId(skillId), mGridId(gridId) {}

    // The current pet's level reaches the grid's opening level in the local table (an unknown grid
    // is open).
    bool IsOpen() const;
    std::int32_t GetOpenLevelReq() const;
    // Open, holding a skill the skill model knows.
    bool HasPetSkill() const;
    // The skill by id, null when unknown.
    const PetSkill* GetPetSkill() const;
    std::int32_t GetSkillId() const { return mSkillId; }
    std::int32_t GetGridId() const { return mGridId; }

private:
    // Not owned: the skill model that holds the grid.
    const PetSkillSystem* mOwner = nullptr;
    // 0: empty.
    std::int32_t mSkillId = 0;
    std::int32_t mGridId = 0;
};

// A skill carried into a round.
struct SkillInfo {
    std::int32_t skillId = 0;
    std::int32_t level = 0;
};

// What the learn, grid-change and upgrade requests choose between.
using LearnSkillType = std::int32_t;

// The signed-in player's pet skills: the configured skills and their levels, the grids, the
// server's rewrites of the local pet-skill tables, the weekly free skill and the three requests.
// The player model owns it; the request hub hands it the notifications and results.
class PetSkillSystem : public PetSkillProtocolCallBack {
public:
    // The pet-skill setting of the log-in configuration (type 9).
    std::int32_t mLoginSetting = 0;
    static constexpr std::int32_t kMaxGrids = 3;
    // Grids whose skills a round carries (and the start request and the battle report list).
    static constexpr std::int32_t kMaxCarriedGrids = 4;

    PetSkillSystem() = default;
    PetSkillSystem(const PetSkillSystem&) = delete;
    PetSkillSystem& operator=(const PetSkillSystem&) = delete;

    PetSkill* GetPetSkillById(std::int32_t id);
    const PetSkill* GetPetSkillById(std::int32_t id) const;
    // The i-th skill by ascending id; null out of range.
    PetSkill* GetPetSkillByIndex(std::int32_t i);
    std::int32_t GetPetSkillCount() const { return static_cast<std::int32_t>(mSkills.size()); }
    // The number of grids, at most three.
    std::int32_t GetPetSkillGridCount() const;
    // The i-th grid by ascending grid id; null out of range.
    PetSkillGrid* GetPetSkillGridByIndex(std::int32_t i);
    const PetSkillGrid* GetPetSkillGridByIndex(std::int32_t i) const;
    // How many of the first three grids are open.
    std::int32_t GetOpenSkillGridCount() const;
    // The ids of every open grid, ascending.
    std::vector<std::int32_t> GetOpenPetSkillGridIdList() const;

    // Request ids of the hub; ExPetSkillList gives 0 when the hub refuses it.
    std::uint32_t LearnPetSkill(LearnSkillType type);
    // Puts the skills into the open grids in order.
    std::uint32_t ExPetSkillList(std::vector<int> skillIds);
    std::uint32_t UpgradePetSkill(std::int32_t skillId);
    // The skill icon "skillicon2_" + n and the draw text "10chouText_" + n of "PET06", in frameSlot
    // of the control's fire animation.
    static void SetAnimationWithPetSkillAvatar(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n);
    static void SetAnimationWithPetSkillText(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n);
    // Diamonds a learn costs (kernel constant 31).
    std::int32_t GetLearnPetSkillPrice() const;
    // Every skill reached its maximum level (an unknown maximum counts as reached).
    bool IsAllPetSkillLevelMax() const;
    static std::int32_t GetSkillExpForUpgrad(std::int32_t id, std::int32_t level);
    static std::string GetSkillDetail(std::int32_t id, std::int32_t level);

    // The weekly free skill from the base information; posts GameEvent_WeekFreeSkill.
    void SetWeekFreeSkillInfo(const PkgCS::weekfreefullskilldata& data);
    // The number of grids a round carries the skills of, at most four.
    std::int32_t GetCarriedGridCount() const;
    // The skills carried into a round (the first four grids), the weekly free skill in its grid.
    std::vector<SkillInfo> GetCarrySkillsWithWeekFree() const;
    // Carries the free skill in a suitable grid, or not at all; returns the grid index or -1.
    std::int32_t EnableWeekFreeSkill(bool on);
    std::int32_t ProvidedSuitableSlotForWeekFreeSkill() const;
    // The weekly free skill's id when it is carried in an open grid, else 0.
    std::int32_t GetCarriedWeekFreeSkillId() const {
        const PetSkillGrid* grid = mWeekSlot >= 0 ? GetPetSkillGridByIndex(mWeekSlot) : nullptr;
        return grid != nullptr && grid->IsOpen() ? mWeekSkillId : 0;
    }
    // The player model's copy of the pet attribute record; its last word is the free learns left.
    void SetPetAttr(const PkgCS::petattr& record);
    std::int32_t GetFreeSkillLearns() const { return mPetAttr.freeSkillLearns; }

    // ---- Hub callbacks ----
    void OnPetSkillChangeNtf(PkgCS::CSPetSkillChangeNtf* ntf) override;
    void OnPetSkillListNtf(PkgCS::CSPetSkillListNtf* ntf) override;
    void OnPetSkillGridListNtf(PkgCS::CSPetSkillGridListNtf* ntf) override;
    void OnPetSkillCfgNtf(PkgCS::CSPetSkillCfgNtf* ntf) override;
    void OnPetSkillLevelCfgNtf(PkgCS::CSPetSkillLevelCfgNtf* ntf) override;
    void OnPetSkillGridCfgNtf(PkgCS::CSPetSkillGridCfgNtf* ntf) override;
    void OnLearnPetSkillSuccess(int value) override;
    void OnLearnPetSkillFailure(int code, unsigned reqId) override;
    void OnExPetSkillListSuccess() override;
    void OnExPetSkillListFailure(int code, unsigned reqId) override;
    // The upgrade reply: its two words go to the pages with GameEvent_PetSkillUpgraded.
    void OnUpgradePetSkillSuccess(int value1, int value2);
    void OnUpgradePetSkillFailed(int code, unsigned reqId);

    // Serials of the learn and upgrade in flight and the mark of the grid change (0: none).
    std::uint32_t mLearnSerial = 0;
    std::uint32_t mGridChangeMark = 0;
    std::uint32_t mUpgradeSerial = 0;
    // Diamonds an upgrade costs, from the log-in configuration.
    std::int32_t mUpgradePrice = 0;
    std::int32_t mWeekSkillId = 0;
    std::int32_t mWeekValue = 0;
    std::int32_t mWeekSkillLevel = 0;
    // The grid index that carries the free skill; -1: not carried.
    std::int32_t mWeekSlot = -1;

private:
    struct SkillCfgEntry {
        std::int32_t skillId = 0;
        std::int32_t maxLevel = 0;
        std::int32_t spare = 0;
        std::int32_t displayValue = 0;
    };
    struct LevelCfgEntry {
        std::int32_t skillId = 0;
        std::int32_t level = 0;
        // The record's words 2 to 22.
        std::int32_t words[21] = {};
    };

    void UpdateSkill(std::int32_t id, std::int32_t level, std::int32_t exp);

    std::map<std::int32_t, PetSkill> mSkills;
    std::map<std::int32_t, PetSkill> mIncomingSkills;
    std::map<std::int32_t, PetSkillGrid> mGrids;
    std::map<std::int32_t, SkillCfgEntry> mSkillCfgs;
    std::map<std::int32_t, SkillCfgEntry> mIncomingSkillCfgs;
    std::map<KeyForIdLevel, LevelCfgEntry> mLevelCfgs;
    std::map<KeyForIdLevel, LevelCfgEntry> mIncomingLevelCfgs;
    std::map<std::int32_t, std::int32_t> mGridCfgs;
    std::int32_t mSkillsReceived = 0;
    std::int32_t mLevelCfgsReceived = 0;
    std::int32_t mSkillCfgsReceived = 0;
    PetAttr mPetAttr;
};

}  // namespace VeyGame
