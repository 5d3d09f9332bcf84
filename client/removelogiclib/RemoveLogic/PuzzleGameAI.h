#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"

namespace VeyGame {

class AnimationBatchManager;
class NewBoardConfig;
class PuzzleBoardData;
class PuzzleChessGenerator;
class PuzzleChessGeneratorModel;
class PuzzleChessResolver;
class WeekGameAI;
struct UserStageParamStruct;

enum PuzzleGameState : int32_t {
    GAME_STATE_PLAYING = 0,
    GAME_STATE_RESUMED = 4,
    GAME_STATE_FAIL_OFFER = 6,
    GAME_STATE_LAST_BLIK = 7,
    GAME_STATE_WON = 8,
    GAME_STATE_LOST = 9,
};

enum PuzzleResolveState : int32_t {
    RESOLVE_STATE_IDLE = 0,
    RESOLVE_STATE_GENERAL_MOVE = 1,
    RESOLVE_STATE_BALANCE = 2,
    RESOLVE_STATE_CRUSH_DROP = 3,
    RESOLVE_STATE_STOP = 4,
    RESOLVE_STATE_TO_BALANCE = 5,
};

/// The single entry point of the level rules for one stage: builds the stage from the session
/// data's configuration, the player's parameters and the seed, plays swaps, tools and purchases,
/// runs the resolve state machine and records every change as animation batches. Owns every
/// rules object of the stage; the level controller owns the facade.
class PuzzleGameAI : public PuzzleGameAILink {
public:
    PuzzleGameAI();
    ~PuzzleGameAI() override;
    PuzzleGameAI(const PuzzleGameAI&) = delete;
    PuzzleGameAI& operator=(const PuzzleGameAI&) = delete;

    /// Crush rounds one move may run. A stage whose every refill lines up again (one or two animal
    /// kinds) would cascade for ever; past this many rounds the move stops matching, lets the board
    /// settle as it stands and ends.
    static constexpr int32_t kMaxCrushRoundsPerMove = 200;

    /// Builds the stage. `headless` non-zero records no batches for the whole play. The rows and
    /// `config` are not read: the stage's configuration is the session data's. False, with nothing
    /// built, for a stage id of 0 or less or a configuration that builds no board.
    bool Init(int32_t actId, int32_t stageId, bool recordSwitch, int32_t headless, uint64_t startTime,
              UserStageParamStruct& params, const std::vector<NewBoardConfig*>& rows, int32_t seed,
              const PuzzleBoardData* config);
    /// Deletes every rules object of the stage.
    void Release();
    /// Whether `Init` built the stage.
    bool IsReady() const { return mBoard != nullptr; }
    /// Why the last `Init` refused the stage's configuration; empty when it was taken.
    const std::string& GetConfigError() const { return mConfigError; }

    /// One player swap; an `ExchangeResult`.
    int32_t RunOneSlideStep(const GridPosition& a, const GridPosition& b);
    /// Runs the state machine; n = 0 runs to rest, n > 0 returns after n crush rounds, at a page move
    /// and at a pause. 1 when it came to rest, 0 when it returned early.
    int32_t CycleRunRemoveLogicMachine(int32_t n);
    /// After a failure on a step board; `purchase` is 1 to 3.
    void BuyStepCallBack(bool bought, int32_t purchase);
    /// After a failure on a time-limit board; `factor` in thousandths of the initial time limit.
    void BuyTimeCallBack(bool bought, float factor, int32_t purchase);
    int32_t PassGameSuccess(std::vector<PassInfo>& passes);
    int32_t PassGameFail(std::vector<PassInfo>& passes, bool dead);
    void CheckConditionFailed(std::vector<PassInfo>& passes);
    bool IsPassGameSuccess(std::vector<PassInfo>& passes);
    bool IsPassGameFailed();
    bool CheckPassGameFailed();
    int32_t HandleBeforeGameRecord();
    void ApplyStartGameProp(const UserStageParamStruct& params);
    int32_t ReArrange();

    int32_t GetGameState() const { return mGameState; }
    int32_t GetResolveState() const { return mResolveState; }
    int32_t GetCrushRound() const { return mCrushRound; }
    /// Whether the current move was stopped at kMaxCrushRoundsPerMove.
    bool IsCascadeCapped() const { return mCascadeCapped; }
    int32_t GetFailCount() const { return mFailCount; }
    bool IsFailPending() const { return mFailPending; }
    /// A replayed purchase of steps lifts the pending failure without the purchase's own round.
    void ClearFailPending() { mFailPending = false; }
    PuzzleChessResolver* GetPuzzleChessResolver() { return mResolver.get(); }
    PuzzleChessGenerator* GetPuzzleChessGenerator() { return mGenerator.get(); }
    AnimationBatchManager* GetAnimationBatchManager() { return mBatchManager.get(); }
    WeekGameAI* GetWeekGameAI() { return mWeekGameAI.get(); }
    int32_t GetSodaDiggerWaterCount() const;

    // Tools (PuzzleGameAITools.cpp).
    bool JudgeCanUserDisappearItem(int32_t row, int32_t col);
    int32_t UserDisappearItem(int32_t row, int32_t col);
    bool JudgeCanUserChangeItem(int32_t row, int32_t col);
    int32_t UserChangeItem(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
    bool JudgeCanUserSpecialItem(int32_t row, int32_t col);
    int32_t UserSpeicalItem(int32_t batchId, int32_t row, int32_t col, int32_t attr);
    int32_t UserRerrangeItem();
    int32_t UserRollBackItem();
    int32_t UserThreeStepItem();
    void RunLastBlikPotItem();

    // Weekly contest.
    void InitWeekGameAI();
    void WeekGameSkill_Special2NormalChess();
    void WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks);
    void WeekGameSkill_ThrowCage(int32_t count);
    void WeekGameSkill_ThrowMaoqiu(int32_t count, int32_t size);
    void WeekGameSkill_NormalChess2Box(int32_t count, int32_t layers);
    void WeekGameSkill_Chess2Mushroom(int32_t count);
    void InitWeekGameBossHealth() {}

    // PuzzleGameAILink
    PuzzleBoardLink* GetPuzzleBoardLink() override;
    PuzzleBoard* GetPuzzleBoard() override { return mBoard.get(); }
    PuzzleBoardModel* GetPuzzleBoardModel() override { return mBoardModel.get(); }
    PuzzleBoardController* GetPuzzleBoardControl() override { return mBoardControl.get(); }
    bool IsRollBackCanUse() override;
    void SetBombExploded(bool exploded) override { mBombExploded = exploded; }
    int32_t ChessCrashNotifyWeekGame(int32_t batchId, const PuzzleMovingItemData* piece) override;
    int32_t ChessCrashNotifyWeekGame(int32_t batchId, int32_t row, int32_t col, int32_t staticType) override;
    bool IsWeekGameBossDown() override;
    bool HasChessGenerator() override { return mGenerator != nullptr; }
    void SetExistSodaBottle(bool onBoard) override;
    void GenerateNewItemData(int32_t row, int32_t col, BoardModelInfo& cell) override;
    int32_t GetCurrentStep() override;

private:
    bool ProcessSlide(const GridPosition& a, const GridPosition& b, int32_t& result);
    void RemoveGeneralMoveStateFunction();
    void RemoveCrushDropStateFunction();
    void RemoveBalanceStateFunction();
    void balanceFunction();
    /// The rearrangement of a board without a move; true when a move exists afterwards.
    bool RearrangeForNoMove();
    bool HasPossibleMove();
    void ClearTempLists();
    /// A player move or tool use begins: its crush rounds count from zero.
    void BeginMove() {
        mCrushRound = 0;
        mMoveCrushRounds = 0;
        mCascadeCapped = false;
    }
    void BuyBossBookkeeping(int32_t purchase);
    void PlaceCollectUnderIce();
    void ApplyRandomItem(const UserStageParamStruct& params);
    void ApplyRandomItem(int32_t type, int32_t value);
    void ApplyStartProp(int32_t prop);
    bool IsWeekGame() const;
    bool IsEndState() const;
    void RecordResult(bool won, const std::vector<PassInfo>* passes);

    std::unique_ptr<PuzzleBoard> mBoard;
    std::unique_ptr<PuzzleBoardModel> mBoardModel;
    std::unique_ptr<PuzzleBoardController> mBoardControl;
    std::unique_ptr<PuzzleChessResolver> mResolver;
    std::unique_ptr<PuzzleChessGenerator> mGenerator;
    std::unique_ptr<PuzzleChessGeneratorModel> mGeneratorModel;
    std::unique_ptr<AnimationBatchManager> mBatchManager;
    int32_t mFailCount = 0;
    int32_t mCrushRound = 0;
    /// Crush rounds since the current move began, last-blik rounds included (see kMaxCrushRoundsPerMove).
    int32_t mMoveCrushRounds = 0;
    bool mCascadeCapped = false;
    std::string mConfigError;
    bool mBombExploded = false;
    bool mLastBlikEnabled = true;
    bool mDropAfterCrush = true;
    int32_t mGameState = GAME_STATE_PLAYING;
    bool mWinShown = false;
    bool mMoveMade = false;
    bool mPause = false;
    int32_t mResolveState = RESOLVE_STATE_IDLE;
    bool mFailPending = false;
    std::unique_ptr<WeekGameAI> mWeekGameAI;
    /// Next of the three purchase score slots a replayed five-step purchase fills.
    int32_t mReplayBuyIndex = 0;
    /// What HasPossibleMove's searches hand back, kept from one to the next to spare their allocations.
    std::vector<GridPosition> mFoundPair;
    std::vector<GridPosition> mFoundLine;
    /// The pass conditions a move's end found unmet, kept from one move to the next for the same reason.
    std::vector<PassInfo> mUnmetPasses;
};

}  // namespace VeyGame
