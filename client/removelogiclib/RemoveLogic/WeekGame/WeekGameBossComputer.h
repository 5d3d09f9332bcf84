#pragma once

#include <cstdint>

namespace VeyGame {

class AnimationBatchManager;

enum WeekGameBossStatus : int32_t {
    WEEK_BOSS_NORMAL = 0,
    WEEK_BOSS_DIZZY = 1,
    WEEK_BOSS_ANGRY = 2,
    WEEK_BOSS_DEAD = 3,
};

/// Health and state of the weekly-contest boss, with the backup of the current step.
class WeekGameBossComputer {
public:
    /// `batches` is borrowed and may be null.
    explicit WeekGameBossComputer(AnimationBatchManager* batches) : mBatches(batches) {}

    void Init(int32_t health);
    /// One bullet: one health point unless the shield is up.
    void AttackBoss();
    void StepStart() { mHitsThisStep = 0; }
    void StepEnd();
    void SetNoEnemy(bool on);
    bool IsNoEnemy() const { return mShield; }
    int32_t GetCurrentHealth() const { return m_nCurrentHealth; }
    int32_t GetTotalHealth() const { return m_nTotalHealth; }
    /// Health left in percent, truncated; 0 for a boss without health.
    int32_t GetCurrentHealthPercent() const;
    int32_t GetStatus() const { return mStatus; }
    int32_t GetDizzySteps() const { return mDizzySteps; }
    int32_t GetHitsThisStep() const { return mHitsThisStep; }
    void BackUp4RollBack();
    void RollBackOneStep();

private:
    void ReportState();

    AnimationBatchManager* mBatches = nullptr;
    int32_t m_nTotalHealth = 0;
    int32_t m_nCurrentHealth = 0;
    int32_t mHealthBackup = 0;
    int32_t mDizzySteps = 0;
    int32_t mDizzyStepsBackup = 0;
    int32_t mHitsThisStep = 0;
    int32_t mStatus = WEEK_BOSS_NORMAL;
    int32_t mStatusBackup = WEEK_BOSS_NORMAL;
    bool mShield = false;
    bool mShieldBackup = false;
};

}  // namespace VeyGame
