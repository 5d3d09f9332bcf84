/*
 * Runs one puzzle stage from set-up to win or loss. Init builds the board, model, resolver,
 * controller and generator, then applies the start items or plays a recorded game back.
 * RunOneSlideStep judges a swap and picks the next resolve state; CycleRunRemoveLogicMachine then
 * alternates crush-and-drop with balance until the board rests, and balanceFunction chooses
 * between win, failure and waiting for another move. Score, steps and time live in the
 * PuzzleCompute singleton, results in PuzzleGameData and recorded operations in RecordOperate, so
 * they outlast the objects owned here. What the player sees is queued as batches and UI events on
 * mBatchManager.
 */
#include "RemoveLogic/PuzzleGameAI.h"

#include <algorithm>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/Generate/PuzzleChessGeneratorModel.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "RemoveLogic/WeekGame/WeekGameAI.h"

namespace VeyGame {

PuzzleGameAI::PuzzleGameAI() = default;

PuzzleGameAI::~PuzzleGameAI() { Release(); }

// Runs from the destructor, at the start of Init and on Init's failing exits. A second call finds
// the pointers already null and does nothing.
void PuzzleGameAI::Release() {
    // The score keeper outlives the stage; it must not keep pointing at this board.
    if (mBoard) PuzzleCompute::GetInstance()->Detach(mBoard.get());
    // The board goes before the model it was built on, and the batch manager goes last, because
    // the board, resolver and controller were all constructed with a raw pointer to it.
    mBoard.reset();
    mBoardModel.reset();
    mGenerator.reset();
    mGeneratorModel.reset();
    mResolver.reset();
    mBoardControl.reset();
    mWeekGameAI.reset();
    mBatchManager.reset();
}

bool PuzzleGameAI::IsWeekGame() const { return PuzzleGameData::GetInstance()->mIsWeekGame; }

// The closing blasts of a won stage already count as ended, so RemoveCrushDropStateFunction gives
// them no step or time bonus. A pending purchase offer does not count, since buying resumes play.
bool PuzzleGameAI::IsEndState() const {
    return mGameState == GAME_STATE_LAST_BLIK || mGameState == GAME_STATE_WON || mGameState == GAME_STATE_LOST;
}

// Returns false for a stage id of zero or less, a refused configuration or a board without cells.
// In each case no board is left behind, which is the condition the entry points test before they
// act.
bool PuzzleGameAI::Init(int32_t actId, int32_t stageId, bool /*recordSwitch*/, int32_t headless, uint64_t startTime,
                        UserStageParamStruct& params, const std::vector<NewBoardConfig*>& /*rows*/, int32_t seed,
                        const PuzzleBoardData* /*config*/) {
    Release();
    mConfigError.clear();
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    DebugLog("PuzzleGameAI::Init actID:%d, StageIdx:%d , boardDataType:%d, init_time:%d \n");
    data->ClearStageGiftItemData();
    mFailCount = 0;
    BeginMove();
    mLastBlikEnabled = true;
    mDropAfterCrush = true;
    mWinShown = false;
    mMoveMade = false;
    mPause = false;
    mFailPending = false;
    mResolveState = RESOLVE_STATE_IDLE;
    mGameState = GAME_STATE_PLAYING;
    mReplayBuyIndex = 0;

    RecordOperate* record = RecordOperate::GetInstance();
    record->InitOperateRecordAndGameData(actId, stageId, seed, params);
    if (headless != 0) record->SetCloseBatchFlag(true);
    data->Init();
    data->SetStageId(stageId);
    data->SetStartTime(startTime);
    data->SetActID(actId);
    if (stageId <= 0) return false;

    mBatchManager.reset(new AnimationBatchManager(this));
    mBoardModel.reset(new PuzzleBoardModel());
    if (!mBoardModel->DecodeBoardConfig(actId, stageId, this)) {
        // The reason is copied out first, because Release destroys the model that holds it.
        // mConfigError then stays readable until the next Init.
        mConfigError = mBoardModel->GetConfigError();
        if (!mConfigError.empty()) LogicLog("stage %d refused: %s", stageId, mConfigError.c_str());
        Release();
        return false;
    }
    mBoard.reset(new PuzzleBoard(mBoardModel.get(), mBatchManager.get()));
    if (!mBoard->Init(actId, stageId, this) || mBoard->GetRows() <= 0 || mBoard->GetCols() <= 0) {
        Release();
        return false;
    }
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    // PuzzleCompute is a singleton and may still hold the previous stage, so it is cleared before
    // it is tied to the new board. Release undoes this tie.
    compute->Clear();
    compute->Init(mBoard.get(), this);
    // Only constructed here. Its Init needs the controller and the generator, and the controller
    // in turn needs this pointer, so the resolver is not ready for use until Init is called
    // further down.
    mResolver.reset(new PuzzleChessResolver(mBatchManager.get()));
    mBoardControl.reset(new PuzzleBoardController(mBatchManager.get()));
    mBoardControl->Initialize(mBoard.get(), mResolver.get());
    mGenerator.reset(new PuzzleChessGenerator());
    mGenerator->Init(mBoardControl.get(), mBoard.get(), mBoardModel.get());
    mGeneratorModel.reset(new PuzzleChessGeneratorModel(mGenerator.get()));
    mGeneratorModel->GenerateRandom(mBoard.get(), mBoardModel.get(), mBoardControl.get());
    mBoard->InitPuzzleCondition();
    mBoardModel->FillBoardWithChessman();
    mResolver->Init(mBoard.get(), mBoardControl.get(), mGenerator.get());
    mBombExploded = false;

    PlaceCollectUnderIce();
    // The boss exists before a replay runs, so that replayed moves fight it as the live ones did.
    if (IsWeekGame()) InitWeekGameAI();

    // The two branches exclude each other: a replay takes its start items from the record, so
    // applying params as well would give them twice. mReplayDone keeps a finished record from
    // being played again.
    if (record->mReplay && !record->mReplayDone) {
        HandleBeforeGameRecord();
    } else {
        ApplyStartGameProp(params);
    }
    return true;
}

// Turns the configured treasure counts into objects and has the generator spread them over the ice
// areas. The areas are searched first and the objects sorted before they are pushed; the static
// layer adds them only after they have been given their places.
void PuzzleGameAI::PlaceCollectUnderIce() {
    const PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    if (config.mRandTreasures.empty() || !mBoard) return;
    PuzzleStaticLayer* statics = mBoard->GetPuzzleStaticLayer();
    mGenerator->FindAllIceArea();
    // No more objects than cells: a bad count never makes the start run away.
    const int64_t cellCount = static_cast<int64_t>(mBoard->GetRows()) * mBoard->GetCols();
    int64_t made = 0;
    for (const RandTreasureData& treasure : config.mRandTreasures) {
        // Only type 0 with a size from 0 to 2 is used, because the size is added to
        // ICE_COLLECT_SMALL to form the object type. Other entries are passed over without an
        // error.
        if (treasure.mType != 0 || treasure.mSize < 0 || treasure.mSize > 2) continue;
        // The made counter runs on across entries, so the cap holds for their sum. On a 9 by 9
        // board, entries of 50 and 50 yield 50 and then 31 objects; a negative count yields none.
        for (int32_t i = 0; i < treasure.mCount && made < cellCount; ++i, ++made) {
            std::unique_ptr<CollectUnderIce> object(new CollectUnderIce());
            object->mType = ICE_COLLECT_SMALL + treasure.mSize;
            statics->PushCollectUnderIce(std::move(object));
        }
    }
    statics->SortCollectUnderIce();
    mGenerator->PushAllCollectUnderIceArea();
    mGenerator->RandomSetCollectUnderIceArea();
    statics->AddAllCollectUnderIce();
}

// Shared by live starts and replays, which translate their operation types into these numbers. An
// unknown number does nothing. The board must exist, since it is not tested here.
void PuzzleGameAI::ApplyStartProp(int32_t prop) {
    if (prop == 3) {
        mBoard->ApplyAddWaveProp(0);
    } else if (prop == 2) {
        mBoard->ApplyAddGasProp();
    } else if (prop == 1) {
        PuzzleCompute::GetInstance()->ApplyAdd3StepsProp();
    }
}

// Types 1 to 3 act alike and add value steps, while 12 and 13 ignore value. A type outside the
// listed ones, such as 0, has no effect.
void PuzzleGameAI::ApplyRandomItem(int32_t type, int32_t value) {
    if (type >= 1 && type <= 3) {
        PuzzleCompute::GetInstance()->ApplyAddStepsProp(value);
    } else if (type == 10 || type == 11) {
        mBoard->ApplyAddWaveProp(value);
    } else if (type == 12) {
        mBoard->ApplyAddHurricanProp();
    } else if (type == 13) {
        mBoard->ApplyAddGasProp();
    }
}

void PuzzleGameAI::ApplyRandomItem(const UserStageParamStruct& params) {
    ApplyRandomItem(params.mRandomItemType, params.mRandomItemValue);
}

void PuzzleGameAI::ApplyStartGameProp(const UserStageParamStruct& params) {
    if (!mBoard) return;
    for (int32_t prop : params.mStartProps) ApplyStartProp(prop);
    ApplyRandomItem(params);
}

// Replays the record in order: start props first, then the random item once, then the moves. For
// gas, wave, slide it applies props 2 and 3, the random item and then the swap. Returns 0 without
// a board, the record type if that is non-zero and a move was reached, and 1 when the replay is
// complete.
int32_t PuzzleGameAI::HandleBeforeGameRecord() {
    RecordOperate* record = RecordOperate::GetInstance();
    if (!mBoard) return 0;
    bool randomItemApplied = false;
    // The declared count is not taken beyond the list: 10 declared with 7 stored plays 7.
    const int32_t count = std::min<int32_t>(record->mReplayCount, static_cast<int32_t>(record->mReplayOperates.size()));
    // The position is kept in the record rather than in a local, so after an early return it still
    // points at the operation that was not played.
    for (; record->mReplayIndex < count; ++record->mReplayIndex) {
        // Taken by value, so op does not depend on the record's vector while the move runs.
        const OperateStruct op = record->mReplayOperates[static_cast<std::size_t>(record->mReplayIndex)];
        if (op.mType == OPERATE_PROP_ADD_THREE_STEPS) {
            ApplyStartProp(1);
            continue;
        }
        if (op.mType == OPERATE_PROP_GAS) {
            ApplyStartProp(2);
            continue;
        }
        if (op.mType == OPERATE_PROP_WAVE) {
            ApplyStartProp(3);
            continue;
        }
        // The first operation that is not a start prop marks the end of the start items, so the
        // random item goes in just before it, as at a live start.
        if (!randomItemApplied) {
            ApplyRandomItem(record->mRandomItemType, record->mRandomItemValue);
            randomItemApplied = true;
        }
        // With a non-zero record type the start items are in place but no move is played, and
        // mReplayDone stays false.
        if (record->mRecordType != 0) return record->mRecordType;
        mBatchManager->ClearAnimationBatch();
        switch (op.mType) {
            case OPERATE_SLIDE: {
                const int32_t result =
                    RunOneSlideStep(GridPosition(op.mFromRow, op.mFromCol), GridPosition(op.mToRow, op.mToCol));
                // A swap that did not take effect has nothing to crush, so the machine is not run
                // for it. The argument 0 makes the machine run to rest without stopping for
                // animations.
                if (result != EXCHANGE_CANNOT_MOVE && result != EXCHANGE_NO_MATCH) CycleRunRemoveLogicMachine(0);
                break;
            }
            case OPERATE_HAMMER:
                if (UserDisappearItem(op.mFromRow, op.mFromCol) == 1) CycleRunRemoveLogicMachine(0);
                break;
            case OPERATE_SWAP_TOOL:
                UserChangeItem(op.mFromRow, op.mFromCol, op.mToRow, op.mToCol);
                CycleRunRemoveLogicMachine(0);
                break;
            case OPERATE_SPECIAL_TOOL:
                UserSpeicalItem(mBatchManager->DestoryAllActiveItemBigAnimationBatch(), op.mFromRow, op.mFromCol,
                                op.mToRow);
                break;
            case OPERATE_REARRANGE:
                UserRerrangeItem();
                break;
            case OPERATE_ROLLBACK:
                UserRollBackItem();
                break;
            case OPERATE_BUY_FIVE_STEPS:
                // The same bookkeeping as a live purchase, so that the replay ends where the play ended; on
                // purpose this includes the pet's extra damage (BuyBossBookkeeping), which a live purchase
                // on a step board also updates.
                if (!mBoard->IsTimeLimitGame()) {
                    // Purchases are numbered 1, 2, 3, 3 and so on: the fourth has index 3, which
                    // min cuts to 2 and gives 3 again. Every purchase from the third on thus
                    // writes the same score slot.
                    BuyStepCallBack(true, std::min(mReplayBuyIndex, 2) + 1);
                } else {
                    mBoard->BuyStepToAddAllTickBombTick(5);
                    mFailPending = false;
                    BuyBossBookkeeping(std::min(mReplayBuyIndex, 2) + 1);
                }
                ++mReplayBuyIndex;
                // A purchase normally leaves the state idle. If the goals turn out to be met
                // already, PassGameSuccess may have set a crush state, and the closing blasts must
                // then run before the next operation.
                if (mResolveState != RESOLVE_STATE_IDLE && mResolveState != RESOLVE_STATE_STOP) {
                    CycleRunRemoveLogicMachine(0);
                }
                break;
            case OPERATE_THREE_STEPS:
                UserThreeStepItem();
                break;
            default:
                break;
        }
        // Nobody watches the replayed moves, so their batches are dropped and do not pile up in
        // front of the next move or of live play.
        mBatchManager->ClearAnimationBatch();
    }
    // Reached when the record is empty or holds nothing but start props, so the loop never came to
    // a move that would have triggered the item.
    if (!randomItemApplied) ApplyRandomItem(record->mRandomItemType, record->mRandomItemValue);
    record->mReplayDone = true;
    return 1;
}

// One swap.

bool PuzzleGameAI::ProcessSlide(const GridPosition& a, const GridPosition& b, int32_t& result) {
    // The outcome travels through result; the return value only tells whether both cells held a
    // piece. The sole caller here, RunOneSlideStep, reads result and ignores the return value.
    BeginMove();
    PuzzleMovingLayer* moving = mBoard->GetPuzzleMovingLayer();
    moving->ClearResolvePacks();
    const PuzzleMovingItemData* first = moving->GetPuzzleMovingItemData(a.mRow, a.mCol);
    const PuzzleMovingItemData* second = moving->GetPuzzleMovingItemData(b.mRow, b.mCol);
    if (!first || !second || first->HasNoPiece() || second->HasNoPiece()) {
        result = EXCHANGE_CANNOT_MOVE;
        return false;
    }
    result = mResolver->Exchange(a.mRow, a.mCol, b.mRow, b.mCol);
    // Only these results cost a step, advance the generator and the boss, and open the way to a
    // rollback. An unmatched or impossible swap leaves all of that as it was.
    if (result == EXCHANGE_MATCH || result == EXCHANGE_TWO_SPECIALS || result == EXCHANGE_GAS) {
        PuzzleCompute* compute = PuzzleCompute::GetInstance();
        compute->AdditionStep();
        mGenerator->IncreaseDropInterval();
        mGenerator->ProcessStep();
        // The remaining steps are read after AdditionStep, so the animation carries the count with
        // this move already included.
        mBatchManager->GenerateStepChangeAnimation(compute->GetRemainStep());
        mBoard->EnableRollBack();
        if (mWeekGameAI) mWeekGameAI->ProcessStep();
    }
    return true;
}

int32_t PuzzleGameAI::RunOneSlideStep(const GridPosition& a, const GridPosition& b) {
    // A stage that has ended takes no more swaps.
    if (!mBoard || mGameState == GAME_STATE_WON || mGameState == GAME_STATE_LOST) return EXCHANGE_CANNOT_MOVE;
    // A swipe only ever swaps side-by-side cells; a record file may ask for any two, and such a swap
    // is refused before it touches steps, board or batches.
    const int64_t rowGap = static_cast<int64_t>(a.mRow) - b.mRow;
    const int64_t colGap = static_cast<int64_t>(a.mCol) - b.mCol;
    // Squared distance 1 means sharing a side. (2,3)-(2,4) gives 0 + 1 and passes; the diagonal
    // (2,3)-(3,4) gives 2 and a cell with itself gives 0, so both are refused.
    if (rowGap * rowGap + colGap * colGap != 1) {
        LogicLog("swap (%d,%d)-(%d,%d) refused: the cells are not neighbours", a.mRow, a.mCol, b.mRow, b.mCol);
        return EXCHANGE_CANNOT_MOVE;
    }
    mBatchManager->ClearAnimationBatch();
    mBoard->ClearMaoQiuSplitVec();
    ClearTempLists();
    mBoard->GetPuzzleMovingLayer()->ClearPreBatchStepBonus();
    int32_t result = EXCHANGE_CANNOT_MOVE;
    ProcessSlide(a, b, result);
    if (result == EXCHANGE_NO_MATCH) {
        // While this flag is true the balance state skips CreateLittleMushroomInBoard, so a swap
        // that came to nothing does not make mushrooms grow.
        mBoard->SetAttackMushroom(true);
        mResolveState = RESOLVE_STATE_BALANCE;
        mBatchManager->GenerateSingleChessBeingActiveAnimation(a.mRow, a.mCol, true);
        mBatchManager->GenerateSingleChessBeingActiveAnimation(b.mRow, b.mCol, true);
        mBatchManager->GenerateExchangeFailedAnimationBatch(a, b);
    } else if (result == EXCHANGE_CANNOT_MOVE) {
        mBoard->SetAttackMushroom(true);
        mResolveState = RESOLVE_STATE_BALANCE;
        mBatchManager->GenerateCannotMoveAnimationBatch(a, b);
    } else {
        // A real move starts with the flag false. If it is still false when the board comes to
        // rest, the balance state creates little mushrooms.
        mBoard->SetAttackMushroom(false);
        mBatchManager->GenerateSingleChessBeingActiveAnimation(a.mRow, a.mCol, true);
        mBatchManager->GenerateSingleChessBeingActiveAnimation(b.mRow, b.mCol, true);
        mBatchManager->GenerateExchangeSuccessAnimationBatch(a, b);
        // Only the state is set here. The move resolves when the caller runs
        // CycleRunRemoveLogicMachine, which leaves time to collect the swap animation queued
        // above.
        mResolveState = RESOLVE_STATE_GENERAL_MOVE;
    }
    return result;
}

// The resolve state machine.

int32_t PuzzleGameAI::CycleRunRemoveLogicMachine(int32_t n) {
    // Returns 1 when there is nothing more to run and 0 when it stopped partway and must be called
    // again. With n of 0 it runs to rest; any other n makes it stop at points where queued
    // animations can be shown.
    if (!mBoard) return 1;
    int32_t rounds = 0;
    for (;;) {
        switch (mResolveState) {
            case RESOLVE_STATE_GENERAL_MOVE:
                RemoveGeneralMoveStateFunction();
                break;
            case RESOLVE_STATE_BALANCE:
                // The balance state sets mPause after the creatures' jump. A stepping caller gets
                // one stop here, before the clear below, and the next call continues in the same
                // state.
                if (n != 0 && mPause) {
                    mPause = false;
                    return 0;
                }
                // Batches of earlier rounds go away at this point, so a caller that wants to show
                // them has to fetch them before it calls again.
                mBatchManager->ClearAnimationBatch();
                RemoveBalanceStateFunction();
                break;
            case RESOLVE_STATE_CRUSH_DROP:
                RemoveCrushDropStateFunction();
                ++rounds;
                // Rounds are counted per call. With n of 2 the machine returns after the second
                // crush and drop, with the balance state waiting for the next call.
                if (n != 0 && rounds == n) return 0;
                break;
            case RESOLVE_STATE_TO_BALANCE:
                // Entered after a page move. The stop for stepping callers comes before the
                // balance state clears the page animation; a run with n of 0 goes straight on.
                mResolveState = RESOLVE_STATE_BALANCE;
                if (n != 0) return 0;
                break;
            // Idle and stopped both end the run. Idle waits for another move, while stop means
            // that a result or an offer has been issued.
            default:
                return 1;
        }
    }
}

void PuzzleGameAI::ClearTempLists() {
    mBoard->ClearTempMaoQiuVec();
    mBoard->ClearTempCandyPaperVec();
}

void PuzzleGameAI::RemoveGeneralMoveStateFunction() {
    mBoardControl->ClearAllNewCollectFlag();
    const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
    const int32_t crush = mBatchManager->GetIncrementCrushLittleBatchIndex();
    MovingItemType kind = MOVING_NONE;
    int32_t attr = ATTR_NONE;
    int32_t gasAttr = ATTR_NONE;
    // The route is chosen while both pieces are still in their old cells, since
    // ExchangeGridChessman changes the grid just below. The two-stage join later uses the kind and
    // attribute found here.
    const int32_t route = mResolver->preProcessSpecialChessExchange(kind, attr, gasAttr);
    mMoveMade = false;
    ClearTempLists();
    mResolver->ExchangeGridChessman(MakeLbi(last, crush, 0));
    mResolver->TickBombStepForword();
    // Balance reads this once: the first quiet balance after a move lets the creatures jump and
    // clears the flag, so they jump at most once for each move.
    mMoveMade = true;
    if (route == SPECIAL_SWAP_TWO_STAGE) {
        mResolver->DoSpecialTwoStageJoin(kind, attr, ATTR_GAS);
    } else if (route == SPECIAL_SWAP_ONE_STAGE) {
        mResolver->DoSpecialSingelStageJoin();
    } else {
        const int32_t second = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mResolver->DoJoinSlide(MakeLbi(last, second, 0));
    }
    mBoard->AttackMushroomAfterCrush();
    mBoardControl->StartItemCrushAction();
    ClearTempLists();
    // The crush state follows even if little was crushed, because water, score and drops are
    // handled there.
    mResolveState = RESOLVE_STATE_CRUSH_DROP;
}

void PuzzleGameAI::RemoveCrushDropStateFunction() {
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    mBoard->CreateWaterAfterCrush();
    compute->AdditionScore();
    // A finished stage still earns score from its closing blasts, but no more time or steps.
    // Further steps could otherwise feed those blasts.
    if (!IsEndState()) {
        if (mBoard->IsTimeLimitGame()) compute->AdditionChessTimeBonus();
        compute->AdditionChessStepBonus();
    }
    mBatchManager->GenerateClearGasBatch();
    // The flag skips a single drop: it is set back to true right after this block, whoever cleared
    // it.
    if (mDropAfterCrush) {
        const int32_t type = mBoardModel->GetBoardType();
        if (type == 4) {
            const int32_t surface = mBoard->GetSodaSurface();
            // Type 4 works its drops out on the model. The copy in must come first, so that the
            // drops start from the present pieces, and the copy out last, or the board would keep
            // the pieces as they were before the drop. Pieces fall on one side of the soda surface
            // and rise on the other.
            mBoardModel->CopyBoardToModel();
            mBoardModel->DoDrop(surface, DROP_WAY_DOWN);
            mBoardModel->DoDrop(surface, DROP_WAY_UP);
            mBatchManager->GenerateModelDropAnimationBatch();
            mBoardModel->CopyModelToBoard();
        } else if (type == 3) {
            const int32_t surface = mBoard->GetSodaSurface();
            mResolver->DoSodaDrops(surface);
        } else {
            // Without soda the row count stands in for the surface, so the whole board drops
            // downwards.
            mResolver->DoDrop(mBoard->GetRows(), DROP_WAY_DOWN);
        }
        mBatchManager->GenerateDropAnimationBatch();
    }
    mDropAfterCrush = true;
    mBatchManager->GeneratePassShowBigBatch(true);
    ++mCrushRound;
    // Kept apart from mCrushRound, which a page move or a win sets back to 0. This one keeps
    // counting through those, so the limit per move cannot be stretched by turning pages.
    ++mMoveCrushRounds;
    if (mWeekGameAI) mWeekGameAI->PatchCrashEnd();
    mResolveState = RESOLVE_STATE_BALANCE;
}

// Works through stages and returns as soon as one of them changes the board: new lines, then a
// page move, then the creatures' jump. Only when none of these applies does balanceFunction judge
// the stage, so win and loss are never decided on a board that is still moving.
void PuzzleGameAI::RemoveBalanceStateFunction() {
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    // Taken before the join. A higher count afterwards means that cages or boxes were hit although
    // no piece may have been crushed, and that also calls for a crush round.
    const int32_t cages = compute->GetCurrentCageCount();
    const int32_t boxes = compute->GetCurrentBoxCount();
    ClearTempLists();
    // At the limit no lines are looked for, so control falls through to the page and result checks
    // instead of cascading on.
    if (mMoveCrushRounds < kMaxCrushRoundsPerMove) {
        mResolver->DoDropChessJoin(mCrushRound);
        const int32_t crushed = mBoardControl->StartItemCrushAction();
        mBoard->AttackMushroomAfterCrush();
        ClearTempLists();
        if (crushed > 0 || compute->GetCurrentCageCount() > cages || compute->GetCurrentBoxCount() > boxes) {
            mResolveState = RESOLVE_STATE_CRUSH_DROP;
            return;
        }
    } else if (!mCascadeCapped) {
        // The board is full and valid; the lines still standing stay for the next move.
        LogicLog("a move reached %d crush rounds; its cascade stops here", kMaxCrushRoundsPerMove);
        mCascadeCapped = true;
    }

    bool pageMoves = false;
    int32_t newStart = 0;
    const int32_t oldStart = mBoardModel->GetStartRow();
    // The soda page has priority. If it moves, mBombExploded stays set and is looked at in a later
    // balance.
    if (mBoardModel->GetSodaMoveNewStartRow(newStart)) {
        pageMoves = true;
    } else if (mBombExploded) {
        mBombExploded = false;
        int32_t start = 0;
        int32_t end = 0;
        mBoardModel->GetMoveStartAndEndRow(start, end);
        if (end - start > mBoardModel->GetPageRows()) {
            newStart = end + 1 - mBoardModel->GetPageRows();
            mBoardModel->CopyBoardToModel();
            pageMoves = true;
        }
    }
    if (pageMoves) {
        mBoardModel->FillBoardWithChessman();
        // The rows the page advanced, so that stored split positions can be shifted along with it:
        // a start row going from 4 to 7 gives 3.
        const int32_t moved = mBoardModel->GetStartRow() - oldStart;
        mBoard->UpdateMaoQiuSplitVecForDiggerMove(moved);
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_SODA_PAGE, nullptr, true);
        mBatchManager->GeneratorClearCurrentBoardAnimationBatch();
        mBatchManager->ClearAllSubPointAnimation();
        mBatchManager->GeneratorDiggerBoardviewAnimation(false, false, oldStart, mBoardModel->GetStartRow());
        mBatchManager->GeneratorDiggerBoardMoveAnimation(false, oldStart, mBoardModel->GetStartRow());
        mBatchManager->GeneratorClearCurrentBoardAnimationBatch();
        mBatchManager->GeneratorPuzzleDataAnimation();
        if (mBoardModel->GetBoardType() == 4)
            mBatchManager->GenerateSodaLayerChangedAnimation(GetSodaDiggerWaterCount());
        mCrushRound = 0;
        // The new page may contain lines of its own, so the board is balanced again before
        // anything is judged. mMoveMade is still untouched, so the jump comes once the new page
        // has settled.
        mResolveState = RESOLVE_STATE_TO_BALANCE;
        return;
    }

    if (!mBoard->GetAttackMushroom()) {
        const int32_t first = mBatchManager->GetIncrementCrushLittleBatchIndex();
        // Two empty batches are chained, the first after the end of the last big batch and the
        // second after the first, so that the mushrooms' two phases play in order.
        mBatchManager->CreateCrushLittleBatch(
            first,
            BatchParentRelationStruct(mBatchManager->GetBatchVectorLastBatchIndex(), 0,
                                      BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_STATIC_CHANGE, false);
        const int32_t second = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(
            second, BatchParentRelationStruct(first, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_STATIC_CHANGE, false);
        mBoard->CreateLittleMushroomInBoard(first, second);
    }
    // During the closing blasts of a win the creatures neither jump nor split.
    if (mGameState != GAME_STATE_LAST_BLIK) {
        mBoard->SetAttackMushroom(false);
        if (mMoveMade) {
            mResolver->MaoQiuRandomJump();
            mMoveMade = false;
            // The jump may have formed new lines, so balance runs again. The flag is set to true
            // so that this second pass does not grow mushrooms a second time for the same move.
            mBoard->SetAttackMushroom(true);
            mPause = true;
            mResolveState = RESOLVE_STATE_BALANCE;
            return;
        }
        // Reached on the pass after the jump, or directly when no move was made, as after a failed
        // swap.
        mResolver->MaoQiuRandomSplit();
        mBoard->ClearMaoQiuSplitVec();
    }
    ClearTempLists();
    balanceFunction();
    ClearTempLists();
    // balanceFunction has already run, so after a win the value sent is 0, because PassGameSuccess
    // resets the round counter.
    mBatchManager->GenerateUIEventOfValue(UI_EVENT_COMBO_PRAISE, static_cast<int>(mCrushRound), false);
}

bool PuzzleGameAI::HasPossibleMove() {
    // Only the answer is used; what the search hands back is dropped.
    mFoundPair.clear();
    return mResolver->FindActiveItem(mFoundPair, &mFoundLine);
}

// Makes one attempt at a shuffle. On false the first animations are already queued, so the caller
// has to clear the batches, as both callers do.
bool PuzzleGameAI::RearrangeForNoMove() {
    mBatchManager->GenerateReArrangeUIAnimation();
    // These animations are queued while the pieces still stand in their old places; walk then
    // links the animations of the new arrangement to them.
    const int32_t walk = mBatchManager->GenerateReArrangeSingleChessAnimation();
    ReArrange();
    if (!HasPossibleMove()) return false;
    mBatchManager->GeneratorRerrangeAnimation(walk);
    mBatchManager->GenerateRefreshChessAnimation(walk);
    return true;
}

// Steps have run out or a bomb has fired. If a move exists, or a shuffle creates one, more steps
// could help and the failure counts as not dead. If even the shuffle fails, no purchase helps and
// the loss is final.
void PuzzleGameAI::CheckConditionFailed(std::vector<PassInfo>& passes) {
    if (!mBoard) return;
    if (HasPossibleMove()) {
        PassGameFail(passes, false);
    } else if (RearrangeForNoMove()) {
        mResolveState = RESOLVE_STATE_IDLE;
        PassGameFail(passes, false);
    } else {
        mBatchManager->ClearAnimationBatch();
        PassGameFail(passes, true);
    }
    mBatchManager->GeneratorWeakTipsAnimation();
}

void PuzzleGameAI::balanceFunction() {
    if (mWeekGameAI) mWeekGameAI->StepAttackEnd();
    std::vector<PassInfo>& passes = mUnmetPasses;
    passes.clear();
    // Success is tested before failure, so a last step that meets the goals wins even though no
    // steps remain. Otherwise passes carries the unmet goals on to the failure report.
    if (IsPassGameSuccess(passes)) {
        PassGameSuccess(passes);
        return;
    }
    if (IsPassGameFailed()) {
        // On a time board neither the offer nor the loss is issued from here; the machine merely
        // comes to rest.
        if (mBoard->IsTimeLimitGame()) {
            mResolveState = RESOLVE_STATE_IDLE;
            return;
        }
        CheckConditionFailed(passes);
        return;
    }
    mResolveState = RESOLVE_STATE_IDLE;
    // The shuffle is tried only when no move exists. PassGameFail then replaces the idle state set
    // above with stop.
    if (!HasPossibleMove() && !RearrangeForNoMove()) {
        mBatchManager->ClearAnimationBatch();
        PassGameFail(passes, true);
    }
    mBatchManager->GeneratorWeakTipsAnimation();
}

int32_t PuzzleGameAI::ReArrange() {
    // Rolling back past a shuffle would bring the old arrangement back, so it is switched off
    // first.
    mBoard->DisableRollBack();
    mBatchManager->ClearAllSubPointAnimation();
    mGenerator->RearrangeBoard(mBoard->ReArrangeMovingLayer());
    mGameState = GAME_STATE_RESUMED;
    return 4;
}

// Winning, losing and buying.

bool PuzzleGameAI::IsPassGameSuccess(std::vector<PassInfo>& passes) {
    // A boss stage asks only its own logic and leaves passes empty, so a failure there lists no
    // unmet goals.
    if (IsWeekGame() && mWeekGameAI) return mWeekGameAI->IsPassGameSuccess();
    return PuzzleCompute::GetInstance()->IsGamePass(passes);
}

bool PuzzleGameAI::IsPassGameFailed() {
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    if (mBoard && mBoard->IsTimeLimitGame()) return compute->GetRemainTime() <= 0;
    // The result is stored as well as returned, and the purchase callbacks clear it. Time boards
    // return above without touching mFailPending, and tick bombs do not count there.
    mFailPending = (mResolver && mResolver->IsIgniteTickBomb(true)) || compute->GetRemainStep() <= 0;
    return mFailPending;
}

// The same question without the stored result, so asking it does not change mFailPending.
bool PuzzleGameAI::CheckPassGameFailed() {
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    if (mBoard && mBoard->IsTimeLimitGame()) return compute->GetRemainTime() <= 0;
    return (mResolver && mResolver->IsIgniteTickBomb(false)) || compute->GetRemainStep() <= 0;
}

void PuzzleGameAI::RecordResult(bool won, const std::vector<PassInfo>* passes) {
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    const int32_t score = compute->GetScore();
    // The target is unsigned, so a negative score is raised to 0; cast directly, -5 would turn
    // into a number above four billion.
    data->SetScore(static_cast<uint32_t>(score < 0 ? 0 : score));
    data->SetWin(won);
    if (passes) {
        data->SetStar(compute->ComputeStar(score));
        data->AddPassConditionInfo(PASS_SCORE, 0, score, false);
        data->AddPassConditionInfo(PASS_BOSS, 0, compute->IsBossDown() ? 0 : -1, false);
    }
}

// Called again each time the board rests during the closing blasts. It first sets off special
// pieces, then uses up remaining steps, and only when neither is left does it record the win.
// Returns 0 while blasts are under way and 1 when the stage is finished.
int32_t PuzzleGameAI::PassGameSuccess(std::vector<PassInfo>& passes) {
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    mGameState = GAME_STATE_LAST_BLIK;
    std::vector<Any> resultArgs;
    resultArgs.emplace_back(true);
    if (!IsWeekGame()) {
        // The win is announced once, although this method runs again after each round of blasts.
        if (!mWinShown) {
            RecordResult(true, &passes);
            mWinShown = true;
            mBatchManager->GenerateUIEventTranslation(UI_EVENT_PASS_SHOW, nullptr, true);
            mBatchManager->GenerateUIEventTranslation(UI_EVENT_RESULT, &resultArgs, false);
        }
    } else {
        data->SetWin(true);
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_RESULT, &resultArgs, false);
    }
    mBoard->SetAttackMushroom(true);
    mCrushRound = 0;
    if (mResolver->MarkLastBlikExplosion() >= 1) {
        mBoardControl->StartItemCrushAction();
        mBoard->AttackMushroomAfterCrush();
        // The crush state leads back through balance to this method, which then looks for further
        // pieces to set off.
        mResolveState = RESOLVE_STATE_CRUSH_DROP;
        return 0;
    }
    const bool stepsLeft = compute->GetRemainStep() >= 1 && (IsWeekGame() || !mBoard->IsTimeLimitGame());
    if (mLastBlikEnabled && stepsLeft) {
        RunLastBlikPotItem();
        return 0;
    }
    if (!IsWeekGame()) {
        // Recorded a second time because the closing blasts have added to the score since the win
        // was announced.
        RecordResult(true, &passes);
    } else {
        WeekGameLevelPassInfo info;
        const int32_t score = compute->GetScore();
        info.mScore = static_cast<uint32_t>(score < 0 ? 0 : score);
        info.mStar = static_cast<uint32_t>(compute->ComputeStar(score));
        info.mStageId = static_cast<uint32_t>(data->GetStageId());
        info.mPassed = true;
        data->mWeekLevelPassInfos.push_back(info);
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_WEEK_LEVEL_DONE, nullptr, false);
    }
    mGameState = GAME_STATE_WON;
    mResolveState = RESOLVE_STATE_STOP;
    if (!IsWeekGame()) mBatchManager->GenerateUIEventTranslation(UI_EVENT_PASS_SCORE, nullptr, false);
    return 1;
}

int32_t PuzzleGameAI::PassGameFail(std::vector<PassInfo>& passes, bool dead) {
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    mResolveState = RESOLVE_STATE_STOP;
    const int32_t k = mFailCount++;
    const bool bombFired = mResolver->IsIgniteTickBomb(false);
    // k is the count before this failure, so failures 0, 1 and 2 get an offer and the fourth is a
    // loss. The callbacks set mFailCount to 3 when the player declines, which lands in the losing
    // branch directly.
    if (k <= 2 && !dead) {
        mGameState = GAME_STATE_FAIL_OFFER;
        std::vector<Any> args;
        args.emplace_back(bombFired);
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_PASS_FAILED, &args, false);
        return 0;
    }
    data->SetFailedInfo(passes, dead, bombFired);
    if (!IsWeekGame()) {
        RecordResult(false, &passes);
        mGameState = GAME_STATE_LOST;
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_FAIL_SHOW, nullptr, true);
    } else {
        DebugLog("PassGameFail in WeekGame Branch  \n");
        data->SetWin(false);
        WeekGameLevelPassInfo info;
        const int32_t score = compute->GetScore();
        info.mScore = static_cast<uint32_t>(score < 0 ? 0 : score);
        info.mStar = static_cast<uint32_t>(compute->ComputeStar(score));
        info.mStageId = 0;
        info.mPassed = false;
        data->mWeekLevelPassInfos.push_back(info);
        mGameState = GAME_STATE_LOST;
    }
    // The layout is false, the number of unmet goals, then a type and subtype for each. Two unmet
    // goals give 2 + 4 = 6 values.
    std::vector<Any> args;
    args.emplace_back(false);
    args.emplace_back(static_cast<int>(passes.size()));
    for (const PassInfo& pass : passes) {
        args.emplace_back(static_cast<int>(pass.mType));
        args.emplace_back(static_cast<int>(pass.mSubType));
    }
    mBatchManager->GenerateUIEventTranslation(UI_EVENT_RESULT, &args, false);
    if (IsWeekGame()) mBatchManager->GenerateUIEventTranslation(UI_EVENT_WEEK_LEVEL_DONE, nullptr, false);
    return 1;
}

// Recomputes the pets' extra damage from the score at the time of purchase. The first star
// threshold is divided into one share per pet, and the old extra damage grows by the gap to the
// next share boundary.
void PuzzleGameAI::BuyBossBookkeeping(int32_t purchase) {
    RecordOperate* record = RecordOperate::GetInstance();
    const int32_t score = PuzzleCompute::GetInstance()->GetScore();
    // The purchase number picks one of three score slots; any other number records no slot.
    if (purchase >= 1 && purchase <= 3) record->mBuyStepScore[purchase - 1] = score;
    const PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    const int64_t threshold = config.mStarThresholds.empty() ? 0 : config.mStarThresholds[0];
    const int64_t pets = record->mPetAttackCnt;
    const int64_t extra = record->mPetExtraDamage;
    int64_t a = 0;
    int64_t b = 1;
    if (pets != 0) {
        a = threshold / pets;
        // With threshold 1000, 4 pets, extra 50 and score 600, a is 250 and b is 650 / 250 + 1 =
        // 3, so damage is 50 + 750 - 650 = 150. The test guards the division, since a is 0 when
        // the threshold is smaller than the number of pets.
        b = a != 0 ? (extra + score) / a + 1 : 1;
    }
    const int64_t damage = extra + b * a - (extra + score);
    // The sum is formed in 64 bits and limited to the range of the 32-bit field, so a large value
    // sticks at the end of the range instead of wrapping.
    record->mPetExtraDamage = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, damage)));
}

void PuzzleGameAI::BuyStepCallBack(bool bought, int32_t purchase) {
    if (!mBoard) return;
    DebugLog("======WeekGame Failed not Go on======/n  PuzzleGameAI::BuyStepCallBack suc:%d, cBuyTime:%d/n");
    std::vector<PassInfo> passes;
    if (bought) {
        PuzzleCompute* compute = PuzzleCompute::GetInstance();
        mGameState = GAME_STATE_RESUMED;
        compute->AdditionSteps(0, 5);
        mBatchManager->GenerateStepChangeAnimation(compute->GetRemainStep());
        mBoard->BuyStepToAddAllTickBombTick(5);
        mFailPending = false;
        mBoard->DisableRollBack();
        BuyBossBookkeeping(purchase);
        mResolveState = RESOLVE_STATE_IDLE;
        // Comes after the idle state is set, because PassGameSuccess may replace it. A caller must
        // therefore look at mResolveState afterwards, as the replay does.
        if (IsPassGameSuccess(passes)) PassGameSuccess(passes);
        return;
    }
    if (IsPassGameSuccess(passes)) DebugLog("error! PuzzleCompute::GetInstance().IsGamePass Logic error! /n");
    // Uses up the remaining offers, so PassGameFail records the loss instead of offering another
    // purchase.
    mFailCount = 3;
    PassGameFail(passes, false);
}

void PuzzleGameAI::BuyTimeCallBack(bool bought, float factor, int32_t purchase) {
    if (!mBoard) return;
    std::vector<PassInfo> passes;
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    if (bought) {
        // The initial limit is scaled by factor and divided by 1000, and the next line drops the
        // fraction: 45000 with factor 0.25 gives 11.25 and adds 11.
        const float seconds = static_cast<float>(compute->GetInitTimeLimit()) * factor / 1000.0f;
        compute->AdditionBuyTimeBonus(static_cast<float>(static_cast<int32_t>(seconds)));
        mBoard->DisableRollBack();
        mBoard->BuyStepToAddAllTickBombTick(5);
        mFailPending = false;
        BuyBossBookkeeping(purchase);
        mGameState = GAME_STATE_RESUMED;
        mResolveState = RESOLVE_STATE_IDLE;
        if (IsPassGameSuccess(passes)) PassGameSuccess(passes);
        return;
    }
    // A declined purchase with the goals already met changes nothing here.
    if (!IsPassGameSuccess(passes)) {
        mFailCount = 3;
        PassGameFail(passes, false);
    }
}

// The rows between the soda surface and the bottom of the page: start row 5, 9 page rows and
// surface 11 give 3.
int32_t PuzzleGameAI::GetSodaDiggerWaterCount() const {
    if (!mBoardModel || !mBoard) return 0;
    return mBoardModel->GetStartRow() + mBoardModel->GetPageRows() - mBoard->GetSodaSurface();
}

// Links.

PuzzleBoardLink* PuzzleGameAI::GetPuzzleBoardLink() { return mBoard.get(); }

bool PuzzleGameAI::IsRollBackCanUse() { return mBoard && mBoard->CanRollBack(); }

// Returns 0 when no boss is present or piece is null; otherwise the piece's cell, type and
// attribute decide the bullet.
int32_t PuzzleGameAI::ChessCrashNotifyWeekGame(int32_t batchId, const PuzzleMovingItemData* piece) {
    // Whether there is a boss at all is the cheaper question, asked first.
    if (!mWeekGameAI || !piece || !IsWeekGame()) return 0;
    return mWeekGameAI->GenerateBullet(batchId, piece->mRow, piece->mCol, piece->mType, piece->mAttr);
}

int32_t PuzzleGameAI::ChessCrashNotifyWeekGame(int32_t batchId, int32_t row, int32_t col, int32_t staticType) {
    if (!mWeekGameAI || !IsWeekGame()) return 0;
    return mWeekGameAI->GenerateBullet(batchId, row, col, staticType);
}

// Without boss logic the answer is false, so an ordinary stage never reports a beaten boss.
bool PuzzleGameAI::IsWeekGameBossDown() { return mWeekGameAI && mWeekGameAI->IsPassGameSuccess(); }

void PuzzleGameAI::SetExistSodaBottle(bool onBoard) {
    // The model and the board receive this object during Init before the generator exists, so a
    // call from there is ignored instead of using a null pointer.
    if (mGenerator) mGenerator->SetExistSodaBottle(onBoard);
}

void PuzzleGameAI::GenerateNewItemData(int32_t row, int32_t col, BoardModelInfo& cell) {
    // Without a generator the cell stays as the caller passed it.
    if (mGenerator) mGenerator->GenerateNewItemData(nullptr, row, col, &cell);
}

int32_t PuzzleGameAI::GetCurrentStep() { return PuzzleCompute::GetInstance()->GetCurrentStep(); }

}  // namespace VeyGame
