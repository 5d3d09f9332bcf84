/*
 * Keeps the boss's health and derives its status from it: hits lower health during a step, and
 * StepEnd then decides on dizziness. Status and shield changes are announced as UI events when
 * there is an animation manager.
 */
#include "RemoveLogic/WeekGame/WeekGameBossComputer.h"

#include <vector>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"

namespace VeyGame {

void WeekGameBossComputer::Init(int32_t health) {
    m_nTotalHealth = health;
    m_nCurrentHealth = health;
    mShield = false;
}

int32_t WeekGameBossComputer::GetCurrentHealthPercent() const {
    if (m_nTotalHealth <= 0) return 0;
    return static_cast<int32_t>(static_cast<float>(m_nCurrentHealth) / static_cast<float>(m_nTotalHealth) * 100.0f);
}

void WeekGameBossComputer::ReportState() {
    if (!mBatches) return;
    std::vector<Any> args;
    args.emplace_back(static_cast<int>(mStatus));
    mBatches->GenerateUIEventTranslation(UI_EVENT_BOSS_STATE, &args, false);
}

void WeekGameBossComputer::AttackBoss() {
    if (mShield) return;
    if (m_nCurrentHealth > 0) --m_nCurrentHealth;
    if (m_nCurrentHealth == 0) mStatus = WEEK_BOSS_DEAD;
    // A dizzy boss stays dizzy here even at low health; StepEnd picks angry or normal once the
    // dizziness runs out.
    if (mStatus != WEEK_BOSS_DIZZY && m_nCurrentHealth > 0 &&
        static_cast<float>(m_nCurrentHealth) <= static_cast<float>(m_nTotalHealth) * 0.3f) {
        mStatus = WEEK_BOSS_ANGRY;
        if (mDizzySteps == 0) ReportState();
    }
    // Shielded hits returned above, so they do not count towards dizziness.
    ++mHitsThisStep;
}

void WeekGameBossComputer::StepEnd() {
    if (mDizzySteps > 0) {
        --mDizzySteps;
        if (mDizzySteps == 0) {
            mStatus =
                m_nCurrentHealth <= static_cast<double>(m_nTotalHealth) * 0.3 ? WEEK_BOSS_ANGRY : WEEK_BOSS_NORMAL;
            ReportState();
        }
    }
    // With 100 total health, 15 hits in a step are not enough and 16 are. This runs after the
    // countdown above, so the new 2 lasts for the two following steps.
    if (mHitsThisStep > static_cast<double>(m_nTotalHealth) * 0.15) {
        mStatus = WEEK_BOSS_DIZZY;
        mDizzySteps = 2;
        ReportState();
    }
}

void WeekGameBossComputer::SetNoEnemy(bool on) {
    mShield = on;
    if (mBatches)
        mBatches->GenerateUIEventTranslation(on ? UI_EVENT_BOSS_SHIELD_ON : UI_EVENT_BOSS_SHIELD_OFF, nullptr, false);
}

// The hit count is not saved, since StepStart clears it when a step begins.
void WeekGameBossComputer::BackUp4RollBack() {
    mHealthBackup = m_nCurrentHealth;
    mDizzyStepsBackup = mDizzySteps;
    mStatusBackup = mStatus;
    mShieldBackup = mShield;
}

void WeekGameBossComputer::RollBackOneStep() {
    m_nCurrentHealth = mHealthBackup;
    mDizzySteps = mDizzyStepsBackup;
    mStatus = mStatusBackup;
    mShield = mShieldBackup;
}

}  // namespace VeyGame
