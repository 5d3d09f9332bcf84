/*
 * Applies the player's tools, the end-of-level bonus and the weekly contest skills to the stage's
 * board, and records what the view must show as animation batches. The tool methods share one
 * shape: BeginMove restarts the crush-round count, the change is made on the board, and
 * DisableRollBack ends the chance to undo. The hammer, the free swap and the bonus only mark
 * pieces and leave mResolveState at RESOLVE_STATE_CRUSH_DROP, so the crushes and drops that follow
 * belong to the state machine in CycleRunRemoveLogicMachine. Batches are chained by index, so the
 * order in which indices are taken is also the order of playback.
 */
#include <cstddef>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "RemoveLogic/WeekGame/WeekGameAI.h"

namespace VeyGame {

namespace {

// True when the cell holds at least one of the listed static items. A cell can hold several at
// once, since GetItemType gives a bit mask; it is read once and tested per type. An empty list
// gives false.
bool HasAny(const PuzzleStaticLayer* statics, int32_t row, int32_t col, std::initializer_list<int32_t> types) {
    const uint32_t mask = statics->GetItemType(row, col);
    for (int32_t type : types) {
        if (mask & StaticBit(type)) return true;
    }
    return false;
}

}  // namespace

// Hammer.

bool PuzzleGameAI::JudgeCanUserDisappearItem(int32_t row, int32_t col) {
    // The bounds test must stay ahead of IsBGItemNone, because the short-circuit keeps an outside
    // cell from reaching the later lookups.
    if (!mBoard || !mBoard->GetPuzzleMovingLayer()->InsideLayer(row, col) || mBoard->IsBGItemNone(row, col)) {
        return false;
    }
    // An animal is enough by itself, whatever lies over it. The static items are consulted only
    // for cells without one, which is how a box or a pot becomes a valid target.
    const int32_t type = mBoard->GetMovingItemType(row, col);
    if (type >= MOVING_ANIMAL_0 && type < 6) return true;
    return HasAny(
        mBoard->GetPuzzleStaticLayer(), row, col,
        {STATIC_CANDY_POT, STATIC_MUSHROOM, STATIC_LITTLE_MUSHROOM, STATIC_BOX, STATIC_BOX_TWO, STATIC_BOX_THREE,
         STATIC_BOX_FOUR, STATIC_MAOQIU_1, STATIC_MAOQIU_2, STATIC_CANDY_PAPER_1, STATIC_CANDY_PAPER_2,
         STATIC_CANDY_PAPER_3, STATIC_CANDY_PAPER_4, STATIC_CANDY_PAPER_5, STATIC_CAGE});
}

// Hits one cell with the hammer. The target is sorted by what the cell holds, in this order:
// uncovered pot, mushroom, little mushroom, box, and lastly the moving piece with its covers. The
// order matters because a cell matching an earlier case never reaches a later one.
int32_t PuzzleGameAI::UserDisappearItem(int32_t row, int32_t col) {
    if (!JudgeCanUserDisappearItem(row, col)) return 0;
    mBoard->SetAttackMushroom(true);
    // Without this reset the tool's cascade would count on top of the previous move's rounds and
    // reach kMaxCrushRoundsPerMove too early.
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    PuzzleStaticLayer* statics = mBoard->GetPuzzleStaticLayer();
    // Read before any new batch is made, so that the hammer's batch starts after the end of
    // whatever was recorded last.
    const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
    // A pot under candy paper does not count as a pot here. It goes to the other branch, where the
    // hit lands on the cell as an ordinary mark instead of AttackPot.
    const bool pot = statics->IsItemCandyPot(row, col) && !mBoard->IsCandyPaper(row, col);
    if (pot) {
        const int32_t child = mBatchManager->GenerateNewChildBatch(
            last, BatchParentRelationStruct::PARENT_RELATION_AFTER_END, 0, BATCH_HAMMER);
        // The index check guards only the recording. The pot is attacked even when no batch was
        // made, so the rules give the same result with or without animation.
        if (child >= 0) mBatchManager->PushHammerDownOnePointAnimationBatch(child, row, col);
        mBoard->AttackPot(row, col);
    } else {
        const int32_t crush = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(
            crush, BatchParentRelationStruct(last, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_CRUSH, false);
        if (mBatchManager->findAnimationBatch(crush))
            mBatchManager->PushHammerDownOnePointAnimationBatch(crush, row, col);
        if (statics->IsItemMushroom(row, col)) {
            mBoard->AttackMushroom(crush, row, col, ATTACK_DISAPPEAR_TOOL);
            mBoard->AttackMushroomAfterCrush();
            if (mBoard->GetStaticCrushCount() < 1) mBoard->AttackMushroomAfterCrush();
        } else if (statics->IsItemLittleMushroom(row, col)) {
            mBoard->ClearLittleMushroom(crush, row, col);
        } else if (HasAny(statics, row, col, {STATIC_BOX_FOUR, STATIC_BOX_THREE, STATIC_BOX_TWO, STATIC_BOX})) {
            int32_t level = 0;
            if (!mBoard->ClearTheBoxIndex(crush, row, col, &level)) return 0;
            mBoard->CreateStaticBoxChangeAnima(crush, row, col, level);
        } else {
            // The pack and join index are taken once and handed to both the mark and a possible
            // special explosion, which ties the two to the same resolve group.
            const int32_t pack = mBoard->GetMovingItemResolvePack();
            const int32_t join = mBoard->GetMovingItemCurJoinIndex();
            const bool marked =
                mBoard->MarkMovingItemJoin(MakeLbi(last, crush, 0), pack, join, row, col, ATTACK_DISAPPEAR_TOOL, true);
            if (marked) {
                const int32_t attr = mBoard->GetMovingItemAttr(row, col);
                const int32_t kind = mBoard->GetMovingItemType(row, col);
                // These attributes have no blast of their own, so one point animation is enough.
                // Any other attribute goes to MarkSpecialChessExplosion with a fresh batch index,
                // keeping the blast's batch apart from the hammer's own.
                const bool plain = attr == ATTR_NORMAL || attr == ATTR_GIFT || attr == ATTR_TICK_BOMB ||
                                   attr == ATTR_TIME_BONUS || attr == ATTR_SODA_BOTTLE || attr == ATTR_STEP_BONUS;
                if (plain) {
                    if (mBatchManager->findAnimationBatch(crush)) {
                        mBatchManager->PushBombOnePointAnimation(crush, row, col, static_cast<MovingItemType>(kind),
                                                                 static_cast<CMovingItemAttr>(attr), 0, 0,
                                                                 POINT_BOMB_NORMAL);
                    }
                } else {
                    const int32_t next = mBatchManager->GetIncrementCrushLittleBatchIndex();
                    mBoardControl->MarkSpecialChessExplosion(MakeLbi(crush, next, 0), pack, join, row, col, -1);
                }
            }
            // Runs whether or not the mark succeeded. The mushroom pass must follow it, as it
            // works on the outcome of the crush.
            mBoardControl->StartItemCrushAction();
            mBoard->AttackMushroomAfterCrush();
        }
    }
    // The tool stops here; nothing has dropped or refilled yet. The state tells the next
    // CycleRunRemoveLogicMachine call where to take over.
    mResolveState = RESOLVE_STATE_CRUSH_DROP;
    mBoard->DisableRollBack();
    return 1;
}

// Free swap.

bool PuzzleGameAI::JudgeCanUserChangeItem(int32_t row, int32_t col) {
    // Decides for one cell, so a swap needs it asked for both ends. Refused are empty cells,
    // pieces already joined to a crush (non-zero mJoinIndex), the two collect attributes, and
    // pieces held by a cage, candy paper or maoqiu. Besides the six animals, MOVING_GAS may be
    // swapped.
    if (!mBoard) return false;
    const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(row, col);
    if (!piece || piece->mJoinIndex != 0 || piece->mAttr == ATTR_COLLECT_1 || piece->mAttr == ATTR_COLLECT_2) {
        return false;
    }
    const bool kindOk =
        (piece->mType >= MOVING_ANIMAL_0 && piece->mType <= MOVING_ANIMAL_5) || piece->mType == MOVING_GAS;
    return kindOk && !mBoard->GetPuzzleStaticLayer()->IsItemCage(row, col) && !mBoard->IsCandyPaper(row, col) &&
           !mBoard->IsMaoQiu(row, col);
}

// Swaps two cells without asking for adjacency or a match. Only the board's existence is tested,
// so JudgeCanUserChangeItem must already have accepted both cells.
int32_t PuzzleGameAI::UserChangeItem(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
    if (!mBoard) return 0;
    mBoard->SetAttackMushroom(true);
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    // The exchange animation is recorded before the pieces change places. The final show batch
    // hangs on the index returned by the first exchange call, so that value has to be kept across
    // the second.
    mBatchManager->GenerateSpecialItemExchangeHideChess(row1, col1, row2, col2);
    const int32_t exchange = mBatchManager->GenerateSpecialItemExchange(row1, col1, row2, col2, 0);
    mBatchManager->GenerateSpecialItemExchange(row1, col1, row2, col2, 1);
    mBatchManager->GenerateSpecialItemExchangeShowChess(exchange, row1, col1, row2, col2);
    // Read after the exchange batches were made, so the location passed to ExchangeGridChessman
    // refers to the swap and not to what was recorded before it.
    const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
    const int32_t crush = mBatchManager->GetIncrementCrushLittleBatchIndex();
    mResolver->ExchangeGridChessman(GridPosition(row1, col1), GridPosition(row2, col2), MakeLbi(last, crush, 0));
    mDropAfterCrush = false;
    mResolveState = RESOLVE_STATE_CRUSH_DROP;
    mBoard->DisableRollBack();
    return 1;
}

// Special maker.

bool PuzzleGameAI::JudgeCanUserSpecialItem(int32_t row, int32_t col) {
    // Stricter than the free swap on kind, since only the six animals pass and MOVING_GAS does
    // not. Gift and soda bottle pieces are refused because a new attribute would overwrite the one
    // they carry.
    if (!mBoard) return false;
    const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(row, col);
    if (!piece || piece->mType < MOVING_ANIMAL_0 || piece->mType > MOVING_ANIMAL_5) return false;
    if (mBoard->GetPuzzleStaticLayer()->IsItemCage(row, col) || mBoard->IsCandyPaper(row, col) ||
        mBoard->IsMaoQiu(row, col)) {
        return false;
    }
    return piece->mAttr != ATTR_GIFT && piece->mAttr != ATTR_SODA_BOTTLE;
}

// Gives a piece a new attribute in place. Nothing is crushed and mResolveState is left as it was,
// unlike the hammer and the free swap. `batchId` is a batch of the caller's; if it can't be found,
// the change still happens and only the animation is left out.
int32_t PuzzleGameAI::UserSpeicalItem(int32_t batchId, int32_t row, int32_t col, int32_t attr) {
    if (!JudgeCanUserSpecialItem(row, col)) return 0;
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    PuzzleMovingItemData* piece = mBoard->GetMovingItemData(row, col);
    PuzzleMovingLayer* moving = mBoard->GetPuzzleMovingLayer();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    // A bonus piece pays out before its attribute is replaced, as afterwards nothing would mark it
    // as a bonus. The moving layer takes the bonus in every case, but the totals in PuzzleCompute
    // grow only while the game has not ended, and for time only on a time-limit board.
    if (piece->mAttr == ATTR_STEP_BONUS) {
        moving->AcceptCrashChessStepBonus(piece->mStepBonus);
        if (!IsEndState()) {
            compute->AdditionChessStepBonus();
            mBatchManager->GenerateStepChangeAnimation(compute->GetRemainStep());
        }
    } else if (piece->mAttr == ATTR_TIME_BONUS) {
        moving->AcceptCrashChessTimeBonus(piece->mTimeBonus);
        if (mBoard->IsTimeLimitGame() && !IsEndState()) compute->AdditionChessTimeBonus();
    }
    // Copied before SetMovingItemAttr because piece->mAttr is read again below as the new value,
    // and the animation needs both.
    const int32_t oldAttr = piece->mAttr;
    moving->SetMovingItemAttr(row, col, attr);
    if (mBatchManager->findAnimationBatch(batchId)) {
        mBatchManager->PushActiveItemOnePointAnimation(
            batchId, row, col, static_cast<MovingItemType>(piece->mType), static_cast<CMovingItemAttr>(oldAttr),
            static_cast<MovingItemType>(piece->mType), static_cast<CMovingItemAttr>(piece->mAttr));
    }
    mBoard->DisableRollBack();
    return 1;
}

// Rearrange, rollback, three more steps.

int32_t PuzzleGameAI::UserRerrangeItem() {
    // Brackets ReArrange with animation calls: the walk batch is made before the pieces move, and
    // the two calls after it use the same index to add what depends on the new layout. Moving
    // ReArrange out of the middle would record the wrong board.
    if (!mBoard) return 0;
    mBoard->SetAttackMushroom(true);
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    mBatchManager->GenerateReArrangeUIAnimation();
    const int32_t walk = mBatchManager->GenerateReArrangeSingleChessAnimation();
    ReArrange();
    mBatchManager->GeneratorRerrangeAnimation(walk);
    mBatchManager->GenerateRefreshChessAnimation(walk);
    mBoard->DisableRollBack();
    return 1;
}

// Takes back one move in two halves. First the layers, computed totals, gift data, generator and
// board model return to their saved state; then animations are built from the restored values.
// Recording any earlier would show the board and step count from before the undo.
int32_t PuzzleGameAI::UserRollBackItem() {
    if (!mBoard || !mBoard->CanRollBack()) return 0;
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    mBoard->RollBackLayer();
    mBoard->ReSetStaticLayer();
    compute->RollBackComputeData();
    PuzzleGameData::GetInstance()->RollBackGiftInfo();
    mGenerator->RollBackDropInterval();
    mBatchManager->GenerateUIEventTranslation(UI_EVENT_TOOL_COUNT_CHANGE, nullptr, false);
    compute->AddCurrentPassStep(-1);
    // Board types 1 and 4 keep extra state in the model and each restore it by their own call;
    // other types need nothing more here. Types 3 and 4 later redraw the soda level, each from a
    // different source.
    const int32_t type = mBoardModel->GetBoardType();
    if (type == 1) {
        mBoardModel->RollBackOneStep();
        if (mBoard->GetBombWentOff()) compute->ReduceExplodedBoobCount();
    } else if (type == 4) {
        mBoardModel->RollBackModelInfo();
    }
    mGenerator->RollBackGenerateCollect();
    mBoard->RollBackMushRoomBlood();
    mGameState = GAME_STATE_RESUMED;

    mBatchManager->GeneratorRollBackUIAniamtion();
    mBatchManager->GeneratorRollBackBigBatchAnimation();
    mBatchManager->GeneratorClearCurrentBoardAnimationBatch();
    const int32_t board = mBatchManager->GeneratorPuzzleDataAnimation();
    if (type == 3) {
        mBatchManager->GenerateSodaLayerChangedAnimation(mBoard->GetSodaRowCnt());
    } else if (type == 4) {
        mBatchManager->GenerateSodaLayerChangedAnimation(GetSodaDiggerWaterCount());
    }
    mBatchManager->GenerateStepChangeAnimation(compute->GetRemainStep());
    mBatchManager->GeneratePassShowBigBatch(true);
    mBatchManager->GenerateNewChildBatch(board, BatchParentRelationStruct::PARENT_RELATION_AFTER_END, 0,
                                         BATCH_STATIC_CHANGE);
    mBoard->DisableRollBack();
    // Null when the stage has no boss, as InitWeekGameAI creates it only for a positive boss
    // health.
    if (mWeekGameAI) mWeekGameAI->RollBackOneStep();
    return 1;
}

int32_t PuzzleGameAI::UserThreeStepItem() {
    if (!mBoard) return 0;
    mBoard->SetAttackMushroom(true);
    BeginMove();
    mBoardControl->ClearAllNewCollectFlag();
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    compute->AdditionSteps(0, 3);
    // Drops the batches recorded so far, so it has to come before the three calls below or their
    // events would be lost too. The step total is read after AdditionSteps and therefore includes
    // the new steps.
    mBatchManager->ClearAnimationBatch();
    mBatchManager->GenerateUIEventTranslation(UI_EVENT_THREE_STEP_SHOW, nullptr, true);
    mBatchManager->GenerateStepChangeAnimation(compute->GetRemainStep());
    mBatchManager->GenerateUIToolUseShowPointsAnimation();
    mBoard->DisableRollBack();
    return 1;
}

// End-of-level bonus.

void PuzzleGameAI::RunLastBlikPotItem() {
    // Turns the remaining steps into hits on random pieces, two per step. The step count is read
    // first because ClearRemainStep wipes it further down. All hits are only marked in the loop;
    // the crush is set up once at the end and left to the state machine.
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    PuzzleStaticLayer* statics = mBoard->GetPuzzleStaticLayer();
    const int32_t steps = compute->GetRemainStep();
    std::vector<GridPosition> candidates;
    mBoard->GetAllNonJoinMovingItems(candidates);
    std::vector<GridPosition> chosen;
    // A negative step count is treated as 0 before the cast, which would otherwise turn it into a
    // huge unsigned number. With 5 steps, 10 cells are wanted.
    const std::size_t wanted = static_cast<std::size_t>(steps > 0 ? steps : 0) * 2;
    while (chosen.size() < wanted && !candidates.empty()) {
        // Draws without repeats: the drawn entry is overwritten by the last one and the list
        // shrinks by one, so the loop ends even if too few cells qualify. A cell under candy paper
        // is thrown away without counting, yet its draw still uses up a PuzzleRand value.
        const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % candidates.size();
        if (!mBoard->IsCandyPaper(candidates[r].mRow, candidates[r].mCol)) chosen.push_back(candidates[r]);
        candidates[r] = candidates.back();
        candidates.pop_back();
    }
    std::vector<GridPosition> blocked;
    for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
        for (int32_t c = 0; c < mBoard->GetCols(); ++c) {
            // Gathered over the whole board, not just the chosen cells, and before any hit is
            // marked, so it reflects the covers as they stood when the bonus began.
            if (statics->IsItemCage(r, c) || statics->IsItemMaoQiu(r, c)) blocked.emplace_back(r, c);
        }
    }
    mBatchManager->GenerateUIEventTranslation(UI_EVENT_LAST_BLIK_SHOW, nullptr, true);
    compute->ClearRemainStep();
    const int32_t m = static_cast<int32_t>(chosen.size());
    // Steps that found no pair of cells. With 5 steps and 10 cells it is 0; with 5 steps and only
    // 7 cells it is 5 - 3 = 2, and the displayed countdown ends at 2.
    const int32_t base = steps - m / 2;
    // The first ray waits for no other; each later one is given the previous ray's index, so the
    // rays follow one another.
    int32_t wait = -1;
    const int32_t points = RecordOperate::GetInstance()->mScoreTable[SCORE_LAST_BLIK_NORMAL];
    const bool recording = !RecordOperate::GetInstance()->GetCloseBatchFlag();
    for (int32_t j = 0; j < m; ++j) {
        const GridPosition& cell = chosen[static_cast<std::size_t>(j)];
        const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(cell.mRow, cell.mCol);
        // Kind, attribute and ticks are copied before the piece is marked, with neutral defaults
        // for a cell that has no piece.
        const int32_t kind = piece ? piece->mType : MOVING_NONE;
        const int32_t attr = piece ? piece->mAttr : ATTR_NONE;
        const int32_t ticks = piece ? piece->mTickBombAttr.mTicksLeft : 0;
        const int32_t ray = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->GenerateLastBlikBigAnimationBatch(
            wait, ray, mBatchManager->GetIncrementPointAnimationId(), -1, 0, cell.mRow, cell.mCol, RAY_FACE_HUD,
            static_cast<MovingItemType>(kind), static_cast<CMovingItemAttr>(attr), ticks);
        // The two events' arguments are built only when batches are recorded: a headless play
        // records no event, and the bonus of a whole board would build them for every cell.
        if (recording) {
            std::vector<Any> stepArgs;
            // The displayed count drops by one for every two hits. For 5 steps and 10 cells the
            // values run 5, 4, 4, 3, 3, 2, 2, 1, 1, 0.
            stepArgs.emplace_back(static_cast<int>(base + (m - j) / 2));
            mBatchManager->GenerateUIEventTranslation(UI_EVENT_LAST_BLIK_STEP, &stepArgs, false);
            std::vector<Any> numberArgs;
            numberArgs.emplace_back(static_cast<int>(cell.mRow));
            numberArgs.emplace_back(static_cast<int>(cell.mCol));
            numberArgs.emplace_back(static_cast<int>(points));
            numberArgs.emplace_back(1.0f);
            numberArgs.emplace_back(1.0f);
            numberArgs.emplace_back(1.0f);
            mBatchManager->GenerateUIEventTranslation(UI_EVENT_SHOW_NUMBER, &numberArgs, false);
        }
        mBatchManager->GenerateSoundTranslation(SOUND_LAST_BLIK, MOVING_NONE, ATTR_NONE, STATIC_NONE);
        const int32_t hit = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->GenerateLastBlikRayCrushBatch(
            BatchParentRelationStruct(ray, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END), hit,
            mBatchManager->GetIncrementPointAnimationId(), cell.mRow, cell.mCol, RAY_FACE_HUD);
        const int32_t pack = mBoard->GetMovingItemResolvePack();
        const int32_t join = mBoard->GetMovingItemCurJoinIndex();
        // Decides only whether the burst is drawn. A covered cell, or one listed in the temporary
        // maoqiu or paper lists, is still marked and still adds its resolve entry below.
        const bool covered = statics->IsItemCage(cell.mRow, cell.mCol) || statics->IsItemMaoQiu(cell.mRow, cell.mCol) ||
                             mBoard->IsCandyPaper(cell.mRow, cell.mCol) ||
                             mBoard->IsInTempMaoQiuVec(cell.mRow, cell.mCol) ||
                             mBoard->IsInTempCandyPaperVec(cell.mRow, cell.mCol);
        if (!covered && mBatchManager->findAnimationBatch(hit)) {
            mBatchManager->PushBombOnePointAnimation(hit, cell.mRow, cell.mCol, static_cast<MovingItemType>(kind),
                                                     static_cast<CMovingItemAttr>(attr), 0, 0, POINT_BOMB_NORMAL);
        }
        mBoard->MarkMovingItemJoin(MakeLbi(ray, hit, 0), pack, join, cell.mRow, cell.mCol, ATTACK_LAST_BLIK, true);
        mBoard->GetPuzzleMovingLayer()->AdditionResolveDatasDirect(pack, cell.mRow, cell.mCol, COMPUTE_LAST_BLIK);
        wait = ray;
    }
    const int32_t count = mBoardControl->CheckLastBlikItemCrushCount();
    mBoard->AttackMushroomAfterCrush();
    // The chosen and blocked cells are handed over only if something is to be crushed. The state
    // is set either way, so the machine runs on from here even with no hits.
    if (count > 0) mBoardControl->SetLastblikItemCrush(chosen, &blocked);
    mResolveState = RESOLVE_STATE_CRUSH_DROP;
}

// Weekly contest.

void PuzzleGameAI::InitWeekGameAI() {
    // Creates the contest rules for a stage with a boss and translates its configuration: bullets
    // become apply rules plus a pass list, skills become parameter lists. WeekGameAI gets raw
    // pointers to this object and to the batch manager, while ownership of both stays where it
    // was.
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    if (data->mWeekBossHealth <= 0 || !mBatchManager) return;
    mWeekGameAI.reset(new WeekGameAI(data->mWeekBossHealth, this, mBatchManager.get()));
    std::vector<PuzzlePass> bullets;
    PuzzlePass previous;
    previous.mType = PASS_ANIMAL_0;
    previous.mValue = 0;
    previous.mSubType = 0;
    for (const WeekGameApplyBullet& bullet : data->mWeekBullets) {
        // Starts from the preceding entry, so mSubType carries over unless a type 8 bullet sets
        // it. A type 8 bullet with parameter 1 followed by type 6 gives the second pass type 6
        // with sub type 1.
        PuzzlePass pass = previous;
        pass.mType = bullet.mType;
        pass.mValue = 0;
        bool known = true;
        if (bullet.mType == 6) {
            mWeekGameAI->AddApplyChessStaticItem(STATIC_ICE);
        } else if (bullet.mType == 7) {
            mWeekGameAI->AddApplyChessStaticItem(STATIC_BOX);
        } else if (bullet.mType == 8 && (bullet.mParam == 0 || bullet.mParam == 1)) {
            mWeekGameAI->AddApplyChessType(bullet.mParam == 0 ? MOVING_COLLECT_1 : MOVING_COLLECT_2);
            pass.mSubType = bullet.mParam;
        } else if (bullet.mType >= 30 && bullet.mType <= 35) {
            // Maps the range onto the animals by offset: 33 becomes MOVING_ANIMAL_0 + 3.
            mWeekGameAI->AddApplyChessType(MOVING_ANIMAL_0 + bullet.mType - 30);
        } else if (bullet.mType == 36) {
            mWeekGameAI->AddApplyChessAttr(ATTR_HORIZONTAL_WAVE);
            mWeekGameAI->AddApplyChessAttr(ATTR_VERTICAL_WAVE);
        } else if (bullet.mType == 37) {
            mWeekGameAI->AddApplyChessAttr(ATTR_HURRICANE);
        } else if (bullet.mType == 38) {
            mWeekGameAI->AddApplyChessAttr(ATTR_GAS);
        } else {
            known = false;
        }
        // An unknown bullet repeats the previous pass instead of being skipped, which keeps the
        // list as long as mWeekBullets. If the first one is unknown, it becomes PASS_ANIMAL_0 with
        // value 0.
        if (!known) pass = previous;
        bullets.push_back(pass);
        previous = pass;
    }
    data->mBoardData.SetWeekGameBulletVec(bullets);
    for (const WeekGameBossSkillInfo& info : data->mWeekBossSkills) {
        WeekGameBossSkill skill;
        skill.mType = info.mType;
        // Only as many parameters are copied as the type uses: one for 1, 3 and 7, two for 4 to 6.
        // Any other type is still added, with an empty list.
        if (info.mType == 1 || info.mType == 3 || info.mType == 7) {
            skill.mParams.push_back(info.mParams[0]);
        } else if (info.mType >= 4 && info.mType <= 6) {
            skill.mParams.push_back(info.mParams[0]);
            skill.mParams.push_back(info.mParams[1]);
        }
        mWeekGameAI->AddApplySkill(skill);
    }
}

// Like the other skills below, this does nothing while no board is built.
void PuzzleGameAI::WeekGameSkill_Special2NormalChess() {
    if (mBoard) mBoard->WeekGameSkill_Special2NormalChess();
}

void PuzzleGameAI::WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks) {
    if (mBoard) mBoard->WeekGameSkill_Normal2TickBombChess(count, ticks);
}

void PuzzleGameAI::WeekGameSkill_ThrowCage(int32_t count) {
    if (mBoard) mBoard->WeekGameSkill_ThrowStaticItem(STATIC_CAGE, count);
}

void PuzzleGameAI::WeekGameSkill_ThrowMaoqiu(int32_t count, int32_t size) {
    // Sizes other than 1 and 2 have no matching static item, so they are ignored.
    if (!mBoard || (size != 1 && size != 2)) return;
    mBoard->WeekGameSkill_ThrowStaticItem(size == 1 ? STATIC_MAOQIU_1 : STATIC_MAOQIU_2, count);
}

void PuzzleGameAI::WeekGameSkill_NormalChess2Box(int32_t count, int32_t layers) {
    static const int32_t kBoxes[4] = {STATIC_BOX, STATIC_BOX_TWO, STATIC_BOX_THREE, STATIC_BOX_FOUR};
    // The range test protects the table index: layers 1 to 4 map to entries 0 to 3, so 3 picks
    // STATIC_BOX_THREE.
    if (!mBoard || layers < 1 || layers > 4) return;
    mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(kBoxes[layers - 1], count);
}

void PuzzleGameAI::WeekGameSkill_Chess2Mushroom(int32_t count) {
    if (mBoard) mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(STATIC_MUSHROOM, count);
}

}  // namespace VeyGame
