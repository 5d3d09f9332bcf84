#pragma once

#include <cstdint>
#include <vector>

#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"

namespace VeyGame {

class PuzzleBoard;
class PuzzleGameAILink;
class SecurityFlowUtil;

/// The level's single score keeper: score and stars, the step accounts, the clock of time-limit
/// boards, the counters of everything a pass condition asks for, the boss damage of boss stages
/// and the pass test. One instance for the process; the points of every event come from the
/// score table of the player's stage parameters (the operation record).
class PuzzleCompute {
public:
    /// Number of score-event counters of the stage session data that a rollback restores.
    static constexpr int kSessionCounterCount = 22;

    /// Inline: the rules ask for the score keeper at every event.
    static PuzzleCompute* GetInstance() { return sCurrent ? sCurrent : CreateInstance(); }
    /// Deletes the instance; the next GetInstance makes a fresh one.
    static void Release();

    /// Clears score, steps used, the prop and extra step accounts, the clock and every pass
    /// counter, and takes the cascade bonuses from the score table. Leaves the main step account.
    void Clear();
    /// Once after each Clear: keeps `board` and `gameAI` (both borrowed, may be null) and takes the
    /// step limit, the score target and the time limit from the stage configuration.
    void Init(PuzzleBoard* board, PuzzleGameAILink* gameAI);
    /// Forgets `board` and its facade when they are the ones kept (their stage is being released),
    /// so that the keeper never points at a deleted board; score and counters stay readable.
    void Detach(const PuzzleBoard* board) {
        if (mBoard != board) return;
        mBoard = nullptr;
        mGameAI = nullptr;
    }

    // Steps.
    int32_t GetRemainStep() const;
    /// One step used: from the extra account, else the prop account, else the main account.
    void AdditionStep();
    /// Kind 1 adds to the extra account, any other kind to the main account.
    void AdditionSteps(int32_t kind, int32_t n);
    void ApplyAdd3StepsProp() { mPropSteps += 3; }
    void ApplyAddStepsProp(int32_t n) { mPropSteps += n; }
    void ClearRemainStep();
    int32_t GetCurrentStep() const { return mCurrentStep; }
    void AddCurrentPassStep(int32_t n) { mCurrentStep += n; }
    int32_t GetMainSteps() const { return mMainSteps; }

    // Time, in seconds.
    /// Runs the clock while time remains.
    void TimePass(float dt);
    bool IsTimeLimitOver() const { return mRemainTime <= 0.0f; }
    int32_t GetRemainTime() const { return static_cast<int32_t>(mRemainTime); }
    float GetElapsedTime() const { return mElapsedTime; }
    int32_t GetInitTimeLimit() const { return mInitTimeLimit; }
    /// A bought extension sets the clock to `seconds`.
    void AdditionBuyTimeBonus(float seconds) { mRemainTime = seconds; }
    /// Credits the time-bonus pieces crushed in the current batch.
    void AdditionChessTimeBonus();
    /// Credits the step-bonus pieces crushed in the current batch.
    void AdditionChessStepBonus();

    // Pass counters.
    void AdditionIce() { ++mCounters.mIce; }
    void AdditionBox() { ++mCounters.mBox; }
    void AdditionCage() { ++mCounters.mCage; }
    void AdditionCollect1() { ++mCounters.mCollect1; }
    void AdditionCollect2() { ++mCounters.mCollect2; }
    void AdditionMushroom() { ++mCounters.mMushroom; }
    void AdditionExplodedBoobCount() { ++mExplodedBombs; }
    void ReduceExplodedBoobCount() { --mExplodedBombs; }
    void AdditionJiji() { ++mCounters.mAnimals[0]; }
    void AdditionHuli() { ++mCounters.mAnimals[1]; }
    void AdditionXiong() { ++mCounters.mAnimals[2]; }
    void AdditionTutu() { ++mCounters.mAnimals[3]; }
    void AdditionShu() { ++mCounters.mAnimals[4]; }
    void AdditionMao() { ++mCounters.mAnimals[5]; }
    void AdditionShexian() { ++mCounters.mWave; }
    void AdditionZhadan() { ++mCounters.mHurricane; }
    void AdditionYouling() { ++mCounters.mGas; }
    void AdditionBlueberry() { ++mCounters.mBlueberry; }
    void AdditionSodaBottle() { ++mCounters.mSodaBottle; }
    void AdditionMaoQiu() { ++mCounters.mMaoQiu; }
    void AdditionCandyPaper() { ++mCounters.mCandyPaper; }
    void AdditionCollectUnderIce() { ++mCounters.mCollectUnderIce; }
    int32_t GetCurrentIceCount() const { return mCounters.mIce; }
    int32_t GetCurrentBoxCount() const { return mCounters.mBox; }
    int32_t GetCurrentCageCount() const { return mCounters.mCage; }
    int32_t GetCurrentCollect1Count() const { return mCounters.mCollect1; }
    int32_t GetCurrentCollect2Count() const { return mCounters.mCollect2; }
    int32_t GetCurrentMushroomCount() const { return mCounters.mMushroom; }
    int32_t GetExplodedBoobCount() const { return mExplodedBombs; }
    int32_t GetCurrentJijiCount() const { return mCounters.mAnimals[0]; }
    int32_t GetCurrentHuliCount() const { return mCounters.mAnimals[1]; }
    int32_t GetCurrentXiongCount() const { return mCounters.mAnimals[2]; }
    int32_t GetCurrentTutuCount() const { return mCounters.mAnimals[3]; }
    int32_t GetCurrentShuCount() const { return mCounters.mAnimals[4]; }
    int32_t GetCurrentMaoCount() const { return mCounters.mAnimals[5]; }
    int32_t GetCurrentShexianCount() const { return mCounters.mWave; }
    int32_t GetCurrentZhadanCount() const { return mCounters.mHurricane; }
    int32_t GetCurrentYoulingCount() const { return mCounters.mGas; }
    int32_t GetCurrentBlueberryCount() const { return mCounters.mBlueberry; }
    int32_t GetCurrentSodaBottleCount() const { return mCounters.mSodaBottle; }
    int32_t GetCurrentMaoQiuCount() const { return mCounters.mMaoQiu; }
    int32_t GetCurrentCandyPaperCount() const { return mCounters.mCandyPaper; }
    int32_t GetCurrentCollectUnderIceCount() const { return mCounters.mCollectUnderIce; }
    /// The count a pass condition of `type` (and `subType` for collectables) compares; 0 for a
    /// type without a counter.
    int32_t GetPassCounter(int32_t type, int32_t subType) const;

    // Score events added directly.
    void AdditionNormalChess() { AddEventPoints(COMPUTE_NORMAL); }
    void AdditionVerticalShockWave() { AddEventPoints(COMPUTE_VERTICAL_WAVE); }
    void AdditionHorizontalShockWave() { AddEventPoints(COMPUTE_HORIZONTAL_WAVE); }
    void AdditionSpecialHurricane() { AddEventPoints(COMPUTE_HURRICANE); }
    void AdditionGas() { AddEventPoints(COMPUTE_GAS); }
    void AdditionTickBombScore() { AddEventPoints(COMPUTE_TICK_BOMB); }
    void AdditionTimeBonusScore() { AddEventPoints(COMPUTE_TIME_BONUS); }
    void AdditionStepBonusScore() { AddEventPoints(COMPUTE_STEP_BONUS); }
    /// Scores the moving layer's resolve packs of this crush round and empties them.
    void AdditionScore();

    int32_t GetScore() const { return mScore; }
    int32_t GetRoundScore() const { return mRoundScore; }
    int32_t GetTargetScore() const { return mTargetScore; }
    /// 0 to 3 by the star thresholds; 0 without a board.
    int32_t ComputeStarScore() const;
    /// Same as ComputeStarScore; the argument is not read.
    int32_t ComputeStar(int32_t score) const;

    /// Whether every pass condition holds; appends the unmet ones to `unmet`.
    bool IsGamePass(std::vector<PassInfo>& unmet);
    bool IsBossDown() const;
    /// The boss damage of a score of `score`.
    int32_t ScoreHitBossLife(int32_t score) const;

    /// Saves score, step accounts, counters (not the exploded bombs) and the session counters.
    void BackAllComputeData();
    void RollBackComputeData();

private:
    struct Counters {
        int32_t mIce = 0;
        int32_t mBox = 0;
        int32_t mCage = 0;
        int32_t mCollect1 = 0;
        int32_t mCollect2 = 0;
        int32_t mMushroom = 0;
        int32_t mAnimals[6] = {0, 0, 0, 0, 0, 0};
        int32_t mWave = 0;
        int32_t mHurricane = 0;
        int32_t mGas = 0;
        int32_t mBlueberry = 0;
        int32_t mSodaBottle = 0;
        int32_t mMaoQiu = 0;
        int32_t mCandyPaper = 0;
        int32_t mCollectUnderIce = 0;
    };

    static PuzzleCompute* CreateInstance();
    /// The instance while there is one (owned in the source file).
    static PuzzleCompute* sCurrent;
    PuzzleCompute() = default;
    PuzzleCompute(const PuzzleCompute&) = delete;
    PuzzleCompute& operator=(const PuzzleCompute&) = delete;
    /// Adds the points of one score event to the score and the round score and counts it.
    void AddEventPoints(int32_t computeType);
    /// Adds the points of one score event from `scoreTable` to the score, the round score and the play
    /// statistics; the session counter that counts it (see the .cpp), -1 for a kind that scores nothing.
    int32_t ScoreEvent(int32_t computeType, const int32_t* scoreTable, SecurityFlowUtil* stats);
    void AddScore(int64_t points);

    int32_t mScore = 0;
    int32_t mScoreBackup = 0;
    int32_t mRoundScore = 0;
    int32_t mCurrentStep = 0;
    int32_t mTargetScore = 0;
    int32_t mMainSteps = 0;
    int32_t mInitTimeLimit = 0;
    float mElapsedTime = 0.0f;
    float mRemainTime = 0.0f;
    int32_t mExtraSteps = 0;
    int32_t mPropSteps = 0;
    int32_t mMainStepsBackup = 0;
    int32_t mExtraStepsBackup = 0;
    int32_t mPropStepsBackup = 0;
    PuzzleBoard* mBoard = nullptr;
    PuzzleGameAILink* mGameAI = nullptr;
    int32_t mAutoScore[4] = {0, 0, 0, 0};
    Counters mCounters;
    Counters mCountersBackup;
    int32_t mExplodedBombs = 0;
    int32_t mSessionCounters[kSessionCounterCount] = {};
    bool mInitialised = false;
};

}  // namespace VeyGame
