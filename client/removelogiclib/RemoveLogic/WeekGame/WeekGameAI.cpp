/*
 * Runs the weekly boss through a move: ProcessStep saves the rollback state and counts the skill
 * timer down, GenerateBullet turns crushed pieces and obstacles into damage, and StepAttackEnd
 * ages the shield and fires a due skill. Health, dizziness and anger live in the computer. Without
 * an animation manager the damage still counts and no flights are drawn.
 */
#include "RemoveLogic/WeekGame/WeekGameAI.h"

#include <algorithm>
#include <cstddef>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/PuzzleGameAI.h"

namespace VeyGame {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

WeekGameAI::WeekGameAI(int32_t health, PuzzleGameAI* facade, AnimationBatchManager* batches)
    : mFacade(facade), mBatches(batches), mComputer(new WeekGameBossComputer(batches)) {
    mComputer->Init(health);
}

void WeekGameAI::ProcessStep() {
    mSkillIntervalBackup = mSkillInterval;
    mSkillCountdownBackup = mSkillCountdown;
    mShieldStepsBackup = mShieldSteps;
    mComputer->BackUp4RollBack();
    if (mComputer->GetCurrentHealth() == 0) return;
    // A dizzy boss keeps its countdown, so each dizzy step delays the next skill by one. Otherwise
    // 5 reaches 0 on the fifth step and the skill fires in that step's StepAttackEnd.
    if (mSkillCountdown > 0 && mComputer->GetStatus() != WEEK_BOSS_DIZZY) --mSkillCountdown;
    mComputer->StepStart();
}

void WeekGameAI::Hit(int32_t batchId, int32_t row, int32_t col, int32_t kind, int32_t attr, int32_t staticType,
                     bool withHit) {
    ++mBullets;
    // Damage comes before the flight limit: of eight bullets in a round all eight attack and five
    // are drawn. The hit animation below therefore carries the health after this bullet.
    mComputer->AttackBoss();
    if (mBullets > 5 || !mBatches) return;  // at most five flights per crush round
    const int32_t flight = mBatches->GetIncrementCrushLittleBatchIndex();
    mBatches->GenerateBulletAnimationBatch(
        BatchParentRelationStruct(batchId, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END), flight,
        mBatches->GetIncrementPointAnimationId(), row, col, RAY_FACE_BOSS, static_cast<MovingItemType>(kind),
        static_cast<CMovingItemAttr>(attr), static_cast<StaticItemType>(staticType), 0);
    if (!withHit) return;
    const int32_t hit = mBatches->GetIncrementCrushLittleBatchIndex();
    const int32_t status = mComputer->GetStatus();
    mBatches->GenerateBulletHitAnimationBatch(
        BatchParentRelationStruct(flight, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END), hit,
        mBatches->GetIncrementPointAnimationId(), mComputer->GetCurrentHealth(), mComputer->GetCurrentHealthPercent(),
        mSkillCountdown, mSkillCountdown == 1, status == WEEK_BOSS_ANGRY, status == WEEK_BOSS_DIZZY, mShieldSteps > 0);
}

int32_t WeekGameAI::GenerateBullet(int32_t batchId, int32_t row, int32_t col, int32_t kind, int32_t attr) {
    if (mComputer->GetCurrentHealth() == 0) return 0;
    const bool plain = attr == ATTR_NORMAL || attr == ATTR_COLLECT_1 || attr == ATTR_COLLECT_2;
    // A listed attribute counts whatever the kind, while a listed kind counts only with one of the
    // three plain attributes.
    if (!Contains(mBulletAttrs, attr) && !(plain && Contains(mBulletKinds, kind))) return 0;
    Hit(batchId, row, col, kind, attr, STATIC_NONE, true);
    return 1;
}

int32_t WeekGameAI::GenerateBullet(int32_t batchId, int32_t row, int32_t col, int32_t staticType) {
    if (mComputer->GetCurrentHealth() == 0 || !Contains(mBulletStatics, staticType)) return 0;
    Hit(batchId, row, col, -1, -1, staticType, false);
    return 1;
}

void WeekGameAI::StepAttackEnd() {
    if (mComputer->GetCurrentHealth() == 0) return;
    mComputer->StepEnd();
    // A countdown already running is not shortened: at 3 it still takes three steps, and the 4
    // applies from the next restart.
    if (mComputer->GetStatus() == WEEK_BOSS_ANGRY) mSkillInterval = 4;
    // The shield ages before a new skill is drawn below, so a shield of 2 raised now covers the
    // next two steps in full.
    if (mShieldSteps > 0) {
        --mShieldSteps;
        if (mShieldSteps == 0) mComputer->SetNoEnemy(false);
    }
    if (mSkillCountdown == 0) {
        ApplyBossSkill();
        mSkillCountdown = mSkillInterval;
    }
}

void WeekGameAI::ApplyBossSkill() {
    // A boss given no skills has nothing to use.
    if (mSkills.empty() || !mFacade) return;
    // The unsigned cast keeps the index in range even for a negative draw.
    const WeekGameBossSkill skill = mSkills[static_cast<std::size_t>(PuzzleRand()) % mSkills.size()];
    const std::vector<int32_t>& p = skill.mParams;
    // A skill with too few parameters does nothing, yet its turn is spent, because StepAttackEnd
    // restarts the countdown regardless.
    switch (skill.mType) {
        case BOSS_SKILL_THROW_CAGE:
            if (!p.empty()) mFacade->WeekGameSkill_ThrowCage(p[0]);
            break;
        case BOSS_SKILL_SPECIAL_TO_NORMAL:
            mFacade->WeekGameSkill_Special2NormalChess();
            break;
        case BOSS_SKILL_SHIELD:
            if (!p.empty()) {
                mShieldSteps = p[0];
                mComputer->SetNoEnemy(true);
            }
            break;
        case BOSS_SKILL_TO_TICK_BOMB:
            if (p.size() >= 2) mFacade->WeekGameSkill_Normal2TickBombChess(p[0], p[1]);
            break;
        case BOSS_SKILL_TO_BOX:
            if (p.size() >= 2) mFacade->WeekGameSkill_NormalChess2Box(p[0], p[1]);
            break;
        case BOSS_SKILL_THROW_MAOQIU:
            if (p.size() >= 2) mFacade->WeekGameSkill_ThrowMaoqiu(p[0], p[1]);
            break;
        case BOSS_SKILL_TO_MUSHROOM:
            if (!p.empty()) mFacade->WeekGameSkill_Chess2Mushroom(p[0]);
            break;
        default:
            break;
    }
}

// One level is kept: a second call in a row restores the same values again.
void WeekGameAI::RollBackOneStep() {
    mSkillInterval = mSkillIntervalBackup;
    mSkillCountdown = mSkillCountdownBackup;
    mShieldSteps = mShieldStepsBackup;
    mComputer->RollBackOneStep();
}

}  // namespace VeyGame
