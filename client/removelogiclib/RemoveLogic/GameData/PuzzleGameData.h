#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PuzzleBoardData.h"
#include "RemoveLogic/GameData/SafeData.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"

namespace VeyGame {

/// The server's stage start response, with the help items it schedules for given steps.
struct LogicStageStartRes {
    static constexpr int kHelpItemSlots = 64;
    int32_t mResult = 0;
    int32_t mStageBattleId = 0;
    int32_t mHelpItemCount = 0;
    int32_t mHelpItemIdList[kHelpItemSlots] = {};
    int32_t mHelpItemNumList[kHelpItemSlots] = {};
    /// Step at which each help item is given; -1 once given.
    int32_t mHelpItemStepList[kHelpItemSlots] = {};
};

/// One weekly level finished in the current contest run.
struct WeekGameLevelPassInfo {
    uint32_t mScore = 0;
    uint32_t mStar = 0;
    uint32_t mStageId = 0;
    bool mPassed = false;
};

/// A skill of the weekly boss; the rules read the first two parameters.
struct WeekGameBossSkillInfo {
    int32_t mType = 0;
    int32_t mParams[10] = {};
};

/// A bullet source of the weekly boss.
struct WeekGameApplyBullet {
    int32_t mType = 0;
    int32_t mParam = 0;
};

/// The stage session data: the current configuration, the stage start response, the gift items,
/// the stage report record, the reasons of a loss and the weekly contest's data. One per process.
class PuzzleGameData {
public:
    static constexpr int kGiftItemCount = 9;

    /// Inline: the rules ask for the session data many times in every move.
    static PuzzleGameData* GetInstance() { return sCurrent ? sCurrent : CreateInstance(); }
    /// Deletes the instance; the next GetInstance makes a fresh one.
    static void Release();

    /// Starts a new report record and forgets the unmet conditions of the last loss.
    void Init();
    /// As Init, and leaves the weekly contest (skills, boss health and bullets cleared).
    void Reset();
    void RefreshServerHelpItemInfo(const LogicStageStartRes& res);
    bool LoadFromLocalBin(int32_t actId, int32_t stageId, int32_t boardDataType,
                          const std::vector<const NewBoardConfig*>& rows, const PuzzleBoardData& config);
    void ClearStageGiftItemData();

    /// The first help item scheduled for `step` gives its id and count and is marked given;
    /// `id` and `num` stay as they are when none matches.
    void GetHelpItemInfoByStep(int32_t step, int32_t& id, int32_t& num);
    void AddStageGiftItem(int32_t id, int32_t n);
    int32_t GetPuzzleGiftItemCountById(int32_t id) const;
    void BackupGiftInfo();
    void RollBackGiftInfo();

    /// The report record, or null before the first Init or Reset.
    SafeData* GetSafeData() { return mSafeData.get(); }
    void SetActID(int32_t id);
    int32_t GetActID() const;
    void SetStageId(int32_t id);
    int32_t GetStageId() const;
    void SetWin(bool win);
    bool IsWin() const;
    void SetScore(uint32_t score);
    uint32_t GetScore() const;
    void SetStar(int32_t star);
    int32_t GetStar() const;
    void SetStartTime(uint64_t time);
    void SetEndTime(uint64_t time);
    void SetNormalClearNum(int32_t n);
    int32_t GetNormalClearNum() const;
    void SetCollectBalloonNum(int32_t n);
    int32_t GetCollectBalloonNum() const;
    void SetShockWaveNum(int32_t n);
    int32_t GetShockWaveNum() const;
    void SetBombNum(int32_t n);
    int32_t GetBombNum() const;
    void SetGhostNum(int32_t n);
    int32_t GetGhostNum() const;
    void SetLastBlikNormalNum(int32_t n);
    int32_t GetLastBlikNormalNum() const;
    void SetAuto1Num(int32_t n);
    int32_t GetAuto1Num() const;
    void SetAuto2Num(int32_t n);
    int32_t GetAuto2Num() const;
    void SetAuto3Num(int32_t n);
    int32_t GetAuto3Num() const;
    void SetAuto4Num(int32_t n);
    int32_t GetAuto4Num() const;
    void SetShockWave2SwapNum(int32_t n);
    int32_t GetShockWave2SwapNum() const;
    void SetBombShockWaveSwapNum(int32_t n);
    int32_t GetBombShockWaveSwapNum() const;
    void SetBomb2SwapNum(int32_t n);
    int32_t GetBomb2SwapNum() const;
    void SetGhostShockWaveSwapNum(int32_t n);
    int32_t GetGhostShockWaveSwapNum() const;
    void SetGhostBombSwapNum(int32_t n);
    int32_t GetGhostBombSwapNum() const;
    void SetGhost2SwapNum(int32_t n);
    int32_t GetGhost2SwapNum() const;
    void SetCollect2BalloonNum(int32_t n);
    int32_t GetCollect2BalloonNum() const;
    void SetMushroomNum(int32_t n);
    int32_t GetMushroomNum() const;
    void SetSweetRingNum(int32_t n);
    int32_t GetSweetRingNum() const;
    void SetTickBombNum(int32_t n);
    int32_t GetTickBombNum() const;
    void SetTimeBonusNum(int32_t n);
    int32_t GetTimeBonusNum() const;
    void SetStepBonusNum(int32_t n);
    int32_t GetStepBonusNum() const;
    void AddStepItemCount(int32_t n);
    void AddUsedGiftItem(int32_t id, int32_t n);
    void AddPassConditionInfo(int32_t type, int32_t key, int32_t value, bool append);
    void AdditionThridAboveResolve();
    int32_t GetThridAboveResolve() const;

    void SetFailedInfo(const std::vector<PassInfo>& passes, bool randomFail, bool bombFail);
    const std::vector<PassInfo>& GetFailedPassInfo() const { return mFailedPassInfo; }
    bool CheckIsBombFail() const { return mBombFail; }
    bool CheckIsRandomFail() const { return mRandomFail; }

    bool IsSodaGame() const { return mBoardData.mBoardType == 3; }
    bool IsSodaDigger() const { return mBoardData.mBoardType == 4; }

    void ResetWeekGamePassInfo() { mWeekLevelPassInfos.clear(); }
    void SettleWeekGameResult(int32_t currentPassStage, int32_t passGameState);

    LogicStageStartRes mStageStartRes;
    std::vector<PassInfo> mFailedPassInfo;
    bool mRandomFail = false;
    bool mBombFail = false;
    std::unique_ptr<SafeData> mSafeData;
    PuzzleBoardData mBoardData;
    LogicStageStartRes mStageStartResBackup;
    std::vector<int32_t> mGiftItems;
    std::vector<int32_t> mGiftItemsBackup;
    bool mIsWeekGame = false;
    std::vector<WeekGameBossSkillInfo> mWeekBossSkills;
    int32_t mWeekBossHealth = 0;
    std::vector<WeekGameApplyBullet> mWeekBullets;
    std::vector<WeekGameLevelPassInfo> mWeekLevelPassInfos;
    int32_t mTotalScore = 0;
    int32_t mTotalKeyNum = 0;
    int32_t mBossAddKeyNum = 0;
    int32_t mScoreBonusKeyNum = 0;
    int32_t mCurrentPassStage = 0;
    int32_t mPassGameState = -1;

private:
    static PuzzleGameData* CreateInstance();
    /// The instance while there is one (owned in the source file).
    static PuzzleGameData* sCurrent;
    PuzzleGameData() = default;
    PuzzleGameData(const PuzzleGameData&) = delete;
    PuzzleGameData& operator=(const PuzzleGameData&) = delete;
};

}  // namespace VeyGame
