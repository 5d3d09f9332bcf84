#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/WeekGame/WeekGameBossComputer.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleGameAI;

enum WeekGameBossSkillType : int32_t {
    BOSS_SKILL_THROW_CAGE = 1,
    BOSS_SKILL_SPECIAL_TO_NORMAL = 2,
    BOSS_SKILL_SHIELD = 3,
    BOSS_SKILL_TO_TICK_BOMB = 4,
    BOSS_SKILL_TO_BOX = 5,
    BOSS_SKILL_THROW_MAOQIU = 6,
    BOSS_SKILL_TO_MUSHROOM = 7,
};

/// A skill of the weekly boss and its parameters.
struct WeekGameBossSkill {
    int32_t mType = 0;
    std::vector<int32_t> mParams;
};

/// The weekly-contest boss: its step schedule, the bullets crushed pieces and obstacles fire at
/// it, and its skills, which act through the facade. Owned by the facade.
class WeekGameAI {
public:
    /// `facade` and `batches` are borrowed and outlive the boss.
    WeekGameAI(int32_t health, PuzzleGameAI* facade, AnimationBatchManager* batches);
    virtual ~WeekGameAI() = default;

    void AddApplyChessType(int32_t kind) { mBulletKinds.push_back(kind); }
    void AddApplyChessAttr(int32_t attr) { mBulletAttrs.push_back(attr); }
    void AddApplyChessStaticItem(int32_t staticType) { mBulletStatics.push_back(staticType); }
    void AddApplySkill(const WeekGameBossSkill& skill) { mSkills.push_back(skill); }

    /// The start of a step (an accepted swap).
    void ProcessStep();
    /// A crushed piece; 1 when it hit the boss.
    int32_t GenerateBullet(int32_t batchId, int32_t row, int32_t col, int32_t kind, int32_t attr);
    /// A hit obstacle; 1 when it hit the boss.
    int32_t GenerateBullet(int32_t batchId, int32_t row, int32_t col, int32_t staticType);
    /// The end of a crush round.
    void PatchCrashEnd() { mBullets = 0; }
    /// The end of a settled move.
    void StepAttackEnd();
    bool IsPassGameSuccess() const { return mComputer->GetCurrentHealth() == 0; }
    void RollBackOneStep();
    void ApplyBossSkill();

    WeekGameBossComputer* GetComputer() { return mComputer.get(); }
    int32_t GetSkillCountdown() const { return mSkillCountdown; }
    int32_t GetSkillInterval() const { return mSkillInterval; }
    int32_t GetShieldSteps() const { return mShieldSteps; }

private:
    void Hit(int32_t batchId, int32_t row, int32_t col, int32_t kind, int32_t attr, int32_t staticType, bool withHit);

    PuzzleGameAI* mFacade = nullptr;
    AnimationBatchManager* mBatches = nullptr;
    std::vector<int32_t> mBulletKinds;
    std::vector<int32_t> mBulletAttrs;
    std::vector<int32_t> mBulletStatics;
    std::vector<WeekGameBossSkill> mSkills;
    int32_t mSkillInterval = 5;
    int32_t mSkillIntervalBackup = 5;
    int32_t mSkillCountdown = 5;
    int32_t mSkillCountdownBackup = 5;
    int32_t mShieldSteps = 0;
    int32_t mShieldStepsBackup = 0;
    int32_t mBullets = 0;
    std::unique_ptr<WeekGameBossComputer> mComputer;
};

}  // namespace VeyGame
