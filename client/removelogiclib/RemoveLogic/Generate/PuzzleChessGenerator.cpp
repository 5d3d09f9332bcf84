/*
 * Chooses the kind and attribute of new pieces during play and refills the board after a
 * rearrangement. In play, ProcessStep counts the drop rules down, GenerateNewItemData uses up the
 * rules that are due, and the rollback methods undo the last step's counting. A rearrangement goes
 * through RearrangeBoard, which plants one block that a single swap completes, fills the unset
 * cells without making lines, and then adjusts special pieces. Both paths draw from the shared
 * PuzzleRand sequence, so an added, dropped or reordered draw changes every result after it.
 */
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleItemData.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/BoardModelInfo.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

namespace VeyGame {

namespace {

// A range test: it holds only while the animal enumerators lie side by side, with no other type
// between them.
bool IsAnimal(int32_t type) { return type >= MOVING_ANIMAL_0 && type <= MOVING_ANIMAL_5; }
bool IsLineOrHurricane(int32_t attr) {
    return attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE || attr == ATTR_HURRICANE;
}

}  // namespace

void PuzzleChessGenerator::Init(PuzzleBoardController* controller, PuzzleBoard* board, PuzzleBoardModel* model) {
    mController = controller;
    mBoard = board;
    mModel = model;
    PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    mKindCount = KindCountOf(config.mAnimalCount);
    // The corrected count is written back, so that later readers of the configuration see the same
    // number of kinds as this generator.
    config.mAnimalCount = mKindCount;
    mRows = board ? board->GetRows() : 0;
    mCols = board ? board->GetCols() : 0;
    // Without columns the width becomes 1, which keeps the division and modulo in SetDrawnBlock
    // defined. Otherwise it equals mCols, the width InitCanUseChessVec builds its indexes with.
    mIndexCols = mCols > 0 ? mCols : 1;
    InitCollectGenerate();
}

// Starts the countdowns that decide when a drop rule comes due. FindDueRule pairs countdown and
// rule by position, so the two lists have to be kept in the same order.
void PuzzleChessGenerator::InitCollectGenerate() {
    const PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    mDropCountdowns.clear();
    for (const CollectDropTrig& trig : config.mCollectDropTrigs) {
        if (trig.mMin == trig.mMax) {
            // Equal bounds give a fixed countdown without a draw; -1 on both sides stands for 1,
            // which is due after the next ProcessStep.
            mDropCountdowns.push_back(trig.mMin == -1 ? 1 : trig.mMin);
        } else if (trig.mMax < trig.mMin) {
            mDropCountdowns.push_back(1);
        } else if (trig.mMin > 0 && trig.mMax > 0) {
            // The upper bound is exclusive: with mMin 3 and mMax 7 the remainder is taken by 4, so
            // 7 itself is never drawn.
            mDropCountdowns.push_back(trig.mMin + PuzzleRand() % (trig.mMax - trig.mMin));
        }
    }
    mDropRules = config.mCollectDrops;
}

void PuzzleChessGenerator::ProcessStep() {
    // Forgetting the used rules here limits RollBackGenerateCollect to the rules taken since the
    // latest ProcessStep.
    mUsedDropRules.clear();
    for (int32_t& countdown : mDropCountdowns) {
        // A countdown stops at 0, which means due. It stays there until a new piece of the right
        // kind and position uses the rule up.
        if (countdown > 0) --countdown;
    }
}

void PuzzleChessGenerator::IncreaseDropInterval() {
    mBottleMadeThisStep = false;
    // The backup is taken before the count changes, and there is one level of it: a second call
    // overwrites the values RollBackDropInterval would have restored.
    mSodaBottleOnBoardBackup = mSodaBottleOnBoard;
    mDropIntervalBackup = mDropInterval;
    if (!mSodaBottleOnBoard) ++mDropInterval;
}

void PuzzleChessGenerator::RollBackDropInterval() {
    mDropInterval = mDropIntervalBackup;
    mSodaBottleOnBoard = mSodaBottleOnBoardBackup;
}

void PuzzleChessGenerator::RollBackGenerateCollect() {
    // Gives back what ProcessStep took from the countdowns that are still running; those at 0 stay
    // due. This runs before the used rules return, so that their countdowns come back as exactly 1
    // and not 2.
    for (int32_t& countdown : mDropCountdowns) {
        if (countdown > 0) ++countdown;
    }
    for (const CollectDropData& rule : mUsedDropRules) {
        // Countdown and rule both go to the front, which keeps the positions of the two lists
        // paired. The value 1 makes the rule due again after the next ProcessStep.
        mDropCountdowns.insert(mDropCountdowns.begin(), 1);
        mDropRules.insert(mDropRules.begin(), rule);
    }
    mUsedDropRules.clear();
}

void PuzzleChessGenerator::SetExistSodaBottle(bool onBoard) {
    if (onBoard == mSodaBottleOnBoard) return;
    mSodaBottleOnBoard = onBoard;
    // The interval restarts only on the change from no bottle to a bottle; repeated reports of the
    // same state return above and leave the count alone.
    if (onBoard) mDropInterval = 0;
}

bool PuzzleChessGenerator::IsGenerateCollocetInSoda(int32_t row, const CollectDropData& rule) const {
    // A spawn row and column of -2 mark a rule tied to the soda surface instead of to a fixed
    // cell.
    if (rule.mSpawnRow != -2 || rule.mSpawnCol != -2 || !mBoard) return false;
    const int32_t type = PuzzleGameData::GetInstance()->mBoardData.mBoardType;
    if (type != 3 && type != 4) return false;
    // The surface is a model row; spawners are page cells.
    const int32_t start = mModel && mModel->GetStartRow() > 0 ? mModel->GetStartRow() : 0;
    // With a start row of 5, page row 2 is model row 7, so a surface at row 6 lets the rule apply
    // there.
    return row + start >= mBoard->GetSodaSurface();
}

// A spawn coordinate of -1 matches any value: row -1 with column 4 means every cell of column 4,
// and -1 for both means the whole board. Rules of the soda surface are considered only when
// `sodaPosition` is set.
bool PuzzleChessGenerator::RuleMatches(const CollectDropData& rule, int32_t row, int32_t col, bool sodaPosition) const {
    if (rule.mSpawnRow == -1 && rule.mSpawnCol == -1) return true;
    if (rule.mSpawnRow == row && rule.mSpawnCol == -1) return true;
    if (rule.mSpawnRow == -1 && rule.mSpawnCol == col) return true;
    if (rule.mSpawnRow == row && rule.mSpawnCol == col) return true;
    return sodaPosition && IsGenerateCollocetInSoda(row, rule);
}

// Takes the first due rule of the wanted kind that fits the cell and hands it over in `out`, which
// is untouched on failure. Due rules of another kind or place are passed over and remain due for a
// later piece.
bool PuzzleChessGenerator::FindDueRule(int32_t kind, bool sodaPosition, CollectDropData& out, int32_t row,
                                       int32_t col) {
    for (std::size_t i = 0; i < mDropCountdowns.size(); ++i) {
        if (mDropCountdowns[i] != 0) continue;
        // A due countdown with no rule at its position can never be answered, so it is dropped and
        // this search ends.
        if (i >= mDropRules.size()) {
            mDropCountdowns.erase(mDropCountdowns.begin() + static_cast<std::ptrdiff_t>(i));
            return false;
        }
        const CollectDropData& rule = mDropRules[i];
        if (rule.mKind != kind || !RuleMatches(rule, row, col, sodaPosition)) continue;
        // Both copies are made before the erase, since `rule` refers to an element of the list and
        // is no longer valid afterwards. The copy in mUsedDropRules is what a rollback puts back.
        out = rule;
        mUsedDropRules.push_back(rule);
        mDropRules.erase(mDropRules.begin() + static_cast<std::ptrdiff_t>(i));
        mDropCountdowns.erase(mDropCountdowns.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

bool PuzzleChessGenerator::IsGenerateCollect(int32_t /*type*/, int32_t row, int32_t col) {
    CollectDropData unused;
    // Only collect rules are asked with `sodaPosition` true, so the other kinds do not appear by
    // way of the soda surface. The rule's parameters are not needed, because the caller sets type
    // and attribute itself.
    return FindDueRule(DROP_KIND_COLLECT, true, unused, row, col);
}

bool PuzzleChessGenerator::IsGenerateTickBomb(CollectDropData& out, int32_t row, int32_t col) {
    return FindDueRule(DROP_KIND_TICK_BOMB, false, out, row, col);
}

bool PuzzleChessGenerator::IsGenerateTimeBonusChess(CollectDropData& out, int32_t row, int32_t col) {
    return FindDueRule(DROP_KIND_TIME_BONUS, false, out, row, col);
}

bool PuzzleChessGenerator::IsGenerateStepBonusChess(CollectDropData& out, int32_t row, int32_t col) {
    return FindDueRule(DROP_KIND_STEP_BONUS, false, out, row, col);
}

// Answers and records in one step, so it must be asked once per new piece. A bottle needs an
// interval of at least 2 and none on the board.
bool PuzzleChessGenerator::IsGenerateSodaBottle() {
    if (mSodaBottleOnBoard || mDropInterval < 2) return false;
    const int32_t type = PuzzleGameData::GetInstance()->mBoardData.mBoardType;
    if (type != 3 && type != 4) return false;
    if (type == 4) {
        // Type 4 allows one bottle between two calls of IncreaseDropInterval, which clears this
        // flag. Presence on the board and the interval are left as they are in this case.
        if (mBottleMadeThisStep) return false;
        mBottleMadeThisStep = true;
        return true;
    }
    // On type 3 the bottle counts as present at once, so further calls answer false until
    // SetExistSodaBottle reports it gone and the interval has grown again.
    mSodaBottleOnBoard = true;
    mDropInterval = 0;
    return true;
}

// Makes one new piece and writes it to `record`, or to `modelCell` when there is no record. With
// neither, the random draw is still made and due rules are still used up.
void PuzzleChessGenerator::GenerateNewItemData(PuzzleMovingItemData* record, int32_t row, int32_t col,
                                               BoardModelInfo* modelCell) {
    if (record) record->ResetToEmpty();
    // Drawn before any rule is looked at, so each new piece takes its kind from the sequence even
    // when a rule replaces it.
    const int32_t drawn = PuzzleRand() % mKindCount;
    if (!record && row < 0) row = 0;
    int32_t kind = drawn;
    int32_t attr = ATTR_NORMAL;
    CMovingItemTickBombAttr ticks;
    int32_t timeBonus = 0;
    int32_t stepBonus = 0;
    // The rules are asked only when one of them is due; asking takes rules away but makes none due.
    const bool due = AnyRuleDue();
    if (due && IsGenerateCollect(MOVING_COLLECT_1, row, col)) {
        kind = MOVING_COLLECT_1;
        attr = ATTR_COLLECT_1;
        if (record) record->mNewCollect = true;
    } else {
        // Every question is asked: a rule that answers is used up even when an earlier one wins.
        CollectDropData tick;
        CollectDropData time;
        CollectDropData step;
        const bool isTick = due && IsGenerateTickBomb(tick, row, col);
        const bool isTime = due && IsGenerateTimeBonusChess(time, row, col);
        const bool isStep = due && IsGenerateStepBonusChess(step, row, col);
        const bool isBottle = IsGenerateSodaBottle();
        // A first parameter of -1 leaves the kind to the draw: with `drawn` 3 the piece becomes
        // kind 3, while a parameter of 5 forces kind 5.
        const auto kindOf = [drawn](const CollectDropData& rule) { return rule.mParam1 == -1 ? drawn : rule.mParam1; };
        if (isTick) {
            kind = kindOf(tick);
            attr = ATTR_TICK_BOMB;
            ticks.Initial(tick.mParam2, tick.mParam2);
        } else if (isTime) {
            kind = kindOf(time);
            attr = ATTR_TIME_BONUS;
            timeBonus = time.mParam2;
        } else if (isStep) {
            kind = kindOf(step);
            attr = ATTR_STEP_BONUS;
            stepBonus = step.mParam2;
        } else if (isBottle) {
            // A bottle keeps the drawn kind; only its attribute changes.
            attr = ATTR_SODA_BOTTLE;
        }
    }
    if (record) {
        record->mType = kind;
        record->mAttr = attr;
        record->SetTickBombAttr(ticks);
        record->SetTimeBonusAttr(timeBonus);
        record->SetStepBonusAttr(stepBonus);
    } else if (modelCell) {
        modelCell->mType = kind;
        modelCell->mAttr = attr;
        modelCell->mTickBomb = ticks;
        modelCell->mTimeBonus = timeBonus;
        modelCell->mStepBonus = stepBonus;
    }
}

// Refill after a rearrangement.

bool PuzzleChessGenerator::IsCaged(int32_t row, int32_t col) const {
    return mBoard && mBoard->GetPuzzleStaticLayer() && mBoard->GetPuzzleStaticLayer()->IsItemCage(row, col);
}

// Unlike IsCaged this needs a board, which RearrangeBoard checks before the refill begins.
bool PuzzleChessGenerator::IsCovered(int32_t row, int32_t col) const {
    return IsCaged(row, col) || mBoard->IsMaoQiu(row, col) || mBoard->IsCandyPaper(row, col);
}

// Without a controller no line is reported, so every kind counts as free of joins.
bool PuzzleChessGenerator::Join(int32_t row, int32_t col, int32_t kind) const {
    return mController && mController->CheckJoin(row, col, kind);
}

// Returns the positions 0 to m - 1 in random order. It takes exactly m draws, also when a position
// is swapped with itself, and none for m = 0.
std::vector<std::size_t> PuzzleChessGenerator::Shuffle(std::size_t m) {
    std::vector<std::size_t> order(m);
    for (std::size_t i = 0; i < m; ++i) order[i] = i;
    for (std::size_t j = 0; j < m; ++j) {
        const std::size_t f = static_cast<std::size_t>(PuzzleRand()) % m;
        if (f != j) std::swap(order[j], order[f]);
    }
    return order;
}

// Refills the board in a fixed order: the planned block first, since it needs the free candidates,
// then the remaining unset cells, then the special pieces, which are judged on a full board.
// Returns false, with nothing changed, without a board or controller.
bool PuzzleChessGenerator::RearrangeBoard(bool twoSpecialsAdjacent) {
    if (!mBoard || !mController) return false;
    mSavedBlock.clear();
    InitCanUseChessVec(true);
    // When this is skipped or places nothing, mSavedBlock stays empty. JugetChangeSpecialItems
    // then does nothing and JugetSetTwoSpecialItems takes over; after a planted block of three it
    // is the other way round.
    if (!twoSpecialsAdjacent) PreRandSingleBlock();
    for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
        for (int32_t c = 0; c < mBoard->GetCols(); ++c) RearrangeUnjoinPos(r, c);
    }
    JugetChangeSpecialItems();
    JugetSetTwoSpecialItems();
    return true;
}

void PuzzleChessGenerator::InitCanUseChessVec(bool withAnimals) {
    mCanUseChessVec.clear();
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            const int32_t type = mBoard->GetMovingItemType(r, c);
            const bool animal = withAnimals && IsAnimal(type) && !mBoard->IsMaoQiu(r, c) && !mBoard->IsCandyPaper(r, c);
            // Unset cells enter the list even when covered, and animals whatever their attribute;
            // CheckPos sorts those out when a block is tried.
            if (type == MOVING_UNSET || animal) mCanUseChessVec.push_back(r * mCols + c);
        }
    }
    RebuildCandidateMap();
}

// Tries the kinds in random order, each at most once, until a block of three is placed. If no kind
// fits, the board is left without a planned block.
void PuzzleChessGenerator::PreRandSingleBlock() {
    std::vector<int32_t> kinds;
    for (int32_t k = 0; k < mKindCount; ++k) kinds.push_back(k);
    while (!kinds.empty()) {
        const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % kinds.size();
        if (RandSingleBlock(kinds[r], 3)) return;
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

// Tries up to kBlockTries random placements for a block of `kind` and writes the first that works.
// The board does not change before that, so what is learned about a placement stays true for the
// whole call and is kept in mPlacements. The table is rebuilt on each call because the answers
// depend on the kind.
bool PuzzleChessGenerator::RandSingleBlock(int32_t kind, int32_t length) {
    // Without candidates RandBoardBlockInfo draws nothing: no try can place the block.
    if (mCanUseChessVec.empty() || mIndexCols <= 0) return false;
    mPlacements.assign(mCanUseChessVec.size() * 2, BlockPlacement());
    std::vector<int32_t> unusable;  // reused between placements
    std::vector<int32_t> entries;
    // Placements found closed so far. Once every placement is known to be closed, each try left
    // draws its three values and fails, so those draws are made at once and the block is not placed.
    std::size_t closed = 0;
    for (int32_t tries = kBlockTries; tries >= 1; --tries) {
        if (closed == mPlacements.size()) {
            // With 400 tries left this skips 1200 values, which leaves the random sequence where
            // the failing tries would have left it.
            PuzzleRandSkip(static_cast<int64_t>(tries) * kBlockDraws);
            break;
        }
        const BlockDraw draw = DrawBlock();
        // Each candidate has two slots, the even one for a block down the column and the odd one
        // for a block along the row: position 5 along the row is slot 11.
        BlockPlacement& placement = mPlacements[draw.mDrawn * 2 + (draw.mHorizontal == 1 ? 1 : 0)];
        // A placement already found closed is passed at once, before its block is worked out.
        if (placement.mKnown && !placement.mOpen) continue;
        PuzzleBlockInfo block;
        SetDrawnBlock(block, draw, length);
        // The drawn kind is discarded in favour of the requested one; its draw still counts in the
        // sequence.
        block.mKind = kind;
        if (!placement.mKnown) {
            placement.mKnown = true;
            unusable.clear();
            entries.clear();
            CheckBlock(unusable, block);
            // GetMovePosList may replace the kind with that of caged animals, so it works on a
            // copy and the outcome is stored with the placement for later tries.
            PuzzleBlockInfo probe = block;
            placement.mOpen = unusable.size() < 3 && GetMovePosList(probe, entries, unusable) && entries.size() <= 3;
            placement.mKind = probe.mKind;
            placement.mEntryCount = static_cast<int32_t>(entries.size());
            for (std::size_t i = 0; i < entries.size() && i < 3; ++i) placement.mEntries[i] = entries[i];
            if (!placement.mOpen) ++closed;
        }
        if (!placement.mOpen) continue;
        // Has to precede the move search, because AcceptsBlockMove tests for lines with the
        // block's kind.
        block.mKind = placement.mKind;
        const auto usable = [this, &placement](int32_t index, const BoardPos& cell) {
            // A negative entry means not asked yet; afterwards the stored 0 or 1 answers. The
            // draws are unaffected, as they are made in DrawBlockMove.
            int8_t& known = placement.mUsable[index];
            if (known < 0) known = CheckPos(cell.mRow, cell.mCol) ? 1 : 0;
            return known == 1;
        };
        const auto accepts = [this, &placement, &block](int32_t index, int32_t direction, const BoardPos& p,
                                                        const BoardPos& n) {
            int8_t& known = placement.mAccepts[index][direction];
            if (known < 0) known = AcceptsBlockMove(block, index, p, n) ? 1 : 0;
            return known == 1;
        };
        BoardPos p;
        BoardPos n;
        if (!DrawBlockMove(block, placement.mEntries, placement.mEntryCount, usable, accepts, p, n)) continue;
        // The order matters: ApplyBlockMove records the neighbour, SetBlockInfo may recolour it
        // together with the block, and SaveBlockInfo must store the kind that was finally chosen.
        ApplyBlockMove(block, p, n);
        SetBlockInfo(block);
        SaveBlockInfo(block);
        return true;
    }
    return false;
}

bool PuzzleChessGenerator::CheckPos(int32_t row, int32_t col) {
    // The candidate test comes first and turns away positions outside the board before the board
    // is asked about them.
    if (!IsCandidate(row, col) || IsCovered(row, col)) return false;
    const int32_t type = mBoard->GetMovingItemType(row, col);
    return type == MOVING_UNSET || (IsAnimal(type) && mBoard->GetMovingItemAttr(row, col) == ATTR_NORMAL);
}

// Collects the block indexes that cannot be written freely, including those that run off the
// board. An empty list means the whole block is available.
void PuzzleChessGenerator::CheckBlock(std::vector<int32_t>& list, const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        const BoardPos cell = BlockCell(block, i);
        if (!CheckPos(cell.mRow, cell.mCol)) list.push_back(i);
    }
}

// Lists the indexes that may be the open cell. One or two unusable cells are accepted if each is a
// caged animal and all are of one kind, since they can serve as fixed parts of the line.
bool PuzzleChessGenerator::GetMovePosList(PuzzleBlockInfo& block, std::vector<int32_t>& list,
                                          const std::vector<int32_t>& unusable) {
    if (unusable.empty()) {
        AppendMoveIndices(block, unusable, list);
        return true;
    }
    if (unusable.size() > 2) return false;
    int32_t cagedKind = -1;
    for (int32_t index : unusable) {
        const BoardPos cell = BlockCell(block, index);
        const int32_t type = mBoard->GetMovingItemType(cell.mRow, cell.mCol);
        if (!IsCaged(cell.mRow, cell.mCol) || !IsAnimal(type)) return false;
        if (cagedKind >= 0 && cagedKind != type) return false;
        cagedKind = type;
    }
    // The free cells have to match the caged ones: if index 1 is a caged animal of type 2, the
    // block becomes kind 2 and indexes 0 and 2 may stay open.
    block.mKind = cagedKind;
    AppendMoveIndices(block, unusable, list);
    return true;
}

bool PuzzleChessGenerator::CheckBlockJoin(const std::vector<BoardPos>& cells, int32_t kind) {
    for (const BoardPos& cell : cells) {
        if (Join(cell.mRow, cell.mCol, kind)) return true;
    }
    return false;
}

// Decides whether the piece that completes the line may wait at `neighbour`. It must be writable
// and outside the block, and neither it nor the block's cells may already join a line of that
// kind. For a row block starting at row 2, column 3 with index 1 open, the right neighbour is
// refused because it is index 2, while the cell above can qualify.
bool PuzzleChessGenerator::AcceptsBlockMove(const PuzzleBlockInfo& block, int32_t index, const BoardPos& open,
                                            const BoardPos& neighbour) {
    return CheckPos(neighbour.mRow, neighbour.mCol) && !IsCovered(open.mRow, open.mCol) &&
           !IsCovered(neighbour.mRow, neighbour.mCol) &&
           !CheckBlockJoin(CellsWithMove(block, index, neighbour), block.mKind) &&
           !IsInBlock(block, neighbour.mRow, neighbour.mCol) && !Join(neighbour.mRow, neighbour.mCol, block.mKind);
}

// Puts the block's kind on the neighbour. An animal standing there moves into the open cell first,
// so that it is not lost; if the neighbour was unset, the open cell keeps its content, and an
// unset one is left to RearrangeUnjoinPos.
void PuzzleChessGenerator::ApplyBlockMove(PuzzleBlockInfo& block, const BoardPos& open, const BoardPos& neighbour) {
    const int32_t nType = mBoard->GetMovingItemType(neighbour.mRow, neighbour.mCol);
    if (nType != MOVING_UNSET) {
        mBoard->SetMovingItemType(open.mRow, open.mCol, nType);
        mBoard->SetMovingItemAttr(open.mRow, open.mCol, mBoard->GetMovingItemAttr(neighbour.mRow, neighbour.mCol));
        mBoard->SetMovingItemType(neighbour.mRow, neighbour.mCol, block.mKind);
    } else {
        mBoard->SetMovingItemType(neighbour.mRow, neighbour.mCol, block.mKind);
        if (mBoard->GetMovingItemAttr(neighbour.mRow, neighbour.mCol) == ATTR_NONE) {
            mBoard->SetMovingItemAttr(neighbour.mRow, neighbour.mCol, ATTR_NORMAL);
        }
    }
    block.mNeighborRow = neighbour.mRow;
    block.mNeighborCol = neighbour.mCol;
}

// Finds and applies a move like RandSingleBlock, but asks the board afresh each time instead of
// keeping answers. On failure the board is unchanged, though the block's kind may already be that
// of its caged cells.
bool PuzzleChessGenerator::SetBlockInfoMovePos(PuzzleBlockInfo& block, const std::vector<int32_t>& unusable) {
    std::vector<int32_t> entries;
    if (!GetMovePosList(block, entries, unusable)) return false;
    const auto usable = [this](int32_t, const BoardPos& cell) { return CheckPos(cell.mRow, cell.mCol); };
    const auto accepts = [this, &block](int32_t index, int32_t, const BoardPos& p, const BoardPos& n) {
        return AcceptsBlockMove(block, index, p, n);
    };
    BoardPos p;
    BoardPos n;
    if (!DrawBlockMove(block, entries.data(), static_cast<int32_t>(entries.size()), usable, accepts, p, n))
        return false;
    ApplyBlockMove(block, p, n);
    return true;
}

// Writes the kind to the closed cells, then changes it as long as one of them stands in a line.
// The open cell is skipped throughout, because its piece has to differ until the swap.
void PuzzleChessGenerator::SetBlockInfo(PuzzleBlockInfo& block) {
    const auto writeKind = [this](int32_t row, int32_t col, int32_t kind) {
        mBoard->SetMovingItemType(row, col, kind);
        // Only a missing attribute is replaced; one that is already set survives the change of
        // kind.
        if (mBoard->GetMovingItemAttr(row, col) == ATTR_NONE) mBoard->SetMovingItemAttr(row, col, ATTR_NORMAL);
    };
    for (int32_t i = 0; i < block.mLength; ++i) {
        if (i == block.mGapIndex) continue;
        const BoardPos cell = BlockCell(block, i);
        if (!IsCaged(cell.mRow, cell.mCol)) writeKind(cell.mRow, cell.mCol, block.mKind);
    }
    // A block that stands in a line takes the smallest kind not tried yet.
    std::vector<int32_t> tried;
    for (int32_t i = 0; i < block.mLength; ++i) {
        if (i == block.mGapIndex) continue;
        const BoardPos cell = BlockCell(block, i);
        if (!Join(cell.mRow, cell.mCol, block.mKind)) continue;
        tried.push_back(block.mKind);
        int32_t next = -1;
        // If kind 2 joins, 0 is tried, then 1, then 3. The list of tried kinds grows with each
        // round, so the search ends.
        for (int32_t k = 0; k < mKindCount && next < 0; ++k) {
            bool used = false;
            for (int32_t t : tried) used = used || t == k;
            if (!used) next = k;
        }
        // Every kind has been tried: the block keeps the last one although it joins.
        if (next < 0) break;
        block.mKind = next;
        for (int32_t j = 0; j < block.mLength; ++j) {
            if (j == block.mGapIndex) continue;
            const BoardPos other = BlockCell(block, j);
            writeKind(other.mRow, other.mCol, next);
        }
        // The waiting neighbour has to change along with the block, or the swap would no longer
        // complete the line.
        if (block.mNeighborRow >= 0) writeKind(block.mNeighborRow, block.mNeighborCol, next);
        i = -1;  // visit again from the first closed cell
    }
}

// Stores all cells, the open one included, under the block's kind. JugetChangeSpecialItems later
// finds the open cell by its piece not being of that kind.
void PuzzleChessGenerator::SaveBlockInfo(const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        const BoardPos cell = BlockCell(block, i);
        Puzzle3EraseBlock saved;
        saved.mRow = cell.mRow;
        saved.mCol = cell.mCol;
        saved.mKind = block.mKind;
        mSavedBlock.push_back(saved);
    }
    mSavedBlockHorizontal = block.mHorizontal == 1;
}

// Gives an unset piece marked for arranging a kind that makes no line at its cell. Collect pieces
// only get their matching attribute back, and other pieces, among them the planted block, stay as
// they are.
void PuzzleChessGenerator::RearrangeUnjoinPos(int32_t row, int32_t col) {
    PuzzleMovingItemData* piece = mBoard->GetMovingItemData(row, col);
    if (!piece || piece->mType == MOVING_NONE) return;
    if (piece->mType == MOVING_COLLECT_1 || piece->mType == MOVING_COLLECT_2) {
        piece->mAttr = piece->mType == MOVING_COLLECT_1 ? ATTR_COLLECT_1 : ATTR_COLLECT_2;
        return;
    }
    if (piece->mType != MOVING_UNSET || !piece->mArrangeFlag) return;
    // The kinds still to try, in a list kept from cell to cell to spare its allocations.
    std::vector<int32_t>& kinds = mUnjoinKinds;
    kinds.clear();
    for (int32_t k = 0; k < mKindCount; ++k) kinds.push_back(k);
    // This extra draw is the fallback for a cell where every kind would join a line; it is made
    // even when the loop below finds a better one.
    int32_t chosen = kinds[static_cast<std::size_t>(PuzzleRand() % mKindCount)];
    while (!kinds.empty()) {
        const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % kinds.size();
        if (!Join(row, col, kinds[r])) {
            chosen = kinds[r];
            break;
        }
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(r));
    }
    mBoard->SetMovingItemType(row, col, chosen);
    mBoard->SetMovingItemAttr(row, col, ATTR_NORMAL);
}

// Appends, in random order, the animals that can trade places with a special piece: of another
// kind than the one at `a`, outside the saved block and not at `b`. When none is found it returns
// false without drawing.
bool PuzzleChessGenerator::findOtherNotSameItems(std::vector<GridPos>& list, const GridPos& a, const GridPos& b) {
    const int32_t kindA = mBoard->GetMovingItemType(a.mRow, a.mCol);
    std::vector<GridPos> found;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            if (GridPos(r, c) == b) continue;
            bool inBlock = false;
            for (const Puzzle3EraseBlock& saved : mSavedBlock)
                inBlock = inBlock || (saved.mRow == r && saved.mCol == c);
            if (inBlock) continue;
            const int32_t type = mBoard->GetMovingItemType(r, c);
            const int32_t attr = mBoard->GetMovingItemAttr(r, c);
            if (IsAnimal(type) && type != kindA && attr >= ATTR_NORMAL && attr <= ATTR_GAS) found.emplace_back(r, c);
        }
    }
    if (found.empty()) return false;
    for (std::size_t index : Shuffle(found.size())) list.push_back(found[index]);
    return true;
}

// Exchanges type and attribute only. No line check is made here; that is left to the callers.
void PuzzleChessGenerator::changeTwoItems(int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    const int32_t type1 = mBoard->GetMovingItemType(r1, c1);
    const int32_t attr1 = mBoard->GetMovingItemAttr(r1, c1);
    mBoard->SetMovingItemType(r1, c1, mBoard->GetMovingItemType(r2, c2));
    mBoard->SetMovingItemAttr(r1, c1, mBoard->GetMovingItemAttr(r2, c2));
    mBoard->SetMovingItemType(r2, c2, type1);
    mBoard->SetMovingItemAttr(r2, c2, attr1);
}

// Moves a line or hurricane piece away from either end of the planted block when it has the
// block's kind, as it would otherwise extend the line that the swap completes.
void PuzzleChessGenerator::JugetChangeSpecialItems() {
    if (mSavedBlock.size() != 3) return;
    std::vector<GridPos> kept;
    GridPos changed(-1, -1);
    for (const Puzzle3EraseBlock& saved : mSavedBlock) {
        if (mBoard->GetMovingItemType(saved.mRow, saved.mCol) == saved.mKind) {
            kept.emplace_back(saved.mRow, saved.mCol);
        } else {
            changed = GridPos(saved.mRow, saved.mCol);
        }
    }
    // Exactly two cells must show the block's kind and one, the open cell, another; otherwise the
    // roles are unclear and nothing is moved.
    if (kept.size() != 2) return;
    for (int end = 0; end < 2; ++end) {
        const Puzzle3EraseBlock& ref = mSavedBlock[end == 0 ? 0 : 2];
        const int32_t step = end == 0 ? -1 : 1;
        // For a row block on columns 3 to 5 of row 2 the cells looked at are columns 2 and 6 of
        // that row.
        const GridPos cell =
            mSavedBlockHorizontal ? GridPos(ref.mRow, ref.mCol + step) : GridPos(ref.mRow + step, ref.mCol);
        if (cell.mRow < 0 || cell.mCol < 0 || cell.mRow >= mRows || cell.mCol >= mCols) continue;
        if (mBoard->GetMovingItemType(cell.mRow, cell.mCol) != ref.mKind ||
            !IsLineOrHurricane(mBoard->GetMovingItemAttr(cell.mRow, cell.mCol))) {
            continue;
        }
        std::vector<GridPos> candidates;
        // An empty result ends the whole method, so the second end is not looked at either.
        if (!findOtherNotSameItems(candidates, kept[0], changed)) return;
        // The first candidate that passes both tests is taken; if none does, the special piece
        // stays where it is.
        for (const GridPos& c : candidates) {
            if (mController->CanExchange(c.mRow, c.mCol, cell.mRow, cell.mCol)) continue;
            if (IsCovered(c.mRow, c.mCol) || IsCovered(cell.mRow, cell.mCol)) continue;
            changeTwoItems(cell.mRow, cell.mCol, c.mRow, c.mCol);
            break;
        }
    }
}

// Without a planted block, tries to leave two line or hurricane pieces side by side. It makes at
// most one exchange, and none if such a movable pair already exists.
void PuzzleChessGenerator::JugetSetTwoSpecialItems() {
    if (mSavedBlock.size() == 3) return;
    std::vector<GridPos> specials;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            if (!IsCovered(r, c) && IsLineOrHurricane(mBoard->GetMovingItemAttr(r, c))) specials.emplace_back(r, c);
        }
    }
    if (specials.size() < 2) return;
    std::vector<GridPos> t;
    // The shuffle comes before the search for an existing pair, so its draws are spent even when
    // nothing needs to change.
    for (std::size_t index : Shuffle(specials.size())) t.push_back(specials[index]);
    const auto adjacent = [](const GridPos& a, const GridPos& b) {
        return (a.mRow == b.mRow && std::abs(a.mCol - b.mCol) == 1) ||
               (a.mCol == b.mCol && std::abs(a.mRow - b.mRow) == 1);
    };
    const auto movable = [this](const GridPos& p) { return mBoard->CanMove(p.mRow, p.mCol, false); };
    for (std::size_t i = 0; i < t.size(); ++i) {
        for (std::size_t k = i + 1; k < t.size(); ++k) {
            if (adjacent(t[i], t[k]) && movable(t[i]) && movable(t[k])) return;
        }
    }
    // Lists the ordinary, movable animals around a cell. Special pieces are left out, so an
    // exchange cannot displace one or pick the piece that is being moved.
    const auto neighbours = [this, &movable](const GridPos& p) {
        std::vector<GridPos> out;
        const GridPos around[4] = {GridPos(p.mRow - 1, p.mCol), GridPos(p.mRow + 1, p.mCol),
                                   GridPos(p.mRow, p.mCol - 1), GridPos(p.mRow, p.mCol + 1)};
        for (const GridPos& n : around) {
            if (n.mRow < 0 || n.mCol < 0 || n.mRow >= mRows || n.mCol >= mCols || !movable(n)) continue;
            if (IsAnimal(mBoard->GetMovingItemType(n.mRow, n.mCol)) &&
                mBoard->GetMovingItemAttr(n.mRow, n.mCol) == ATTR_NORMAL) {
                out.push_back(n);
            }
        }
        return out;
    };
    // Moves `other` next to `anchor`; true when a swap was made.
    const auto bringNext = [this, &neighbours](const GridPos& anchor, const GridPos& other) {
        // With the anchor at row 1, column 1 and the other piece at row 5, column 5, a drawn
        // neighbour at row 1, column 2 trades places with that piece, provided neither makes a
        // line at its new cell. The second value returned tells whether the anchor had any
        // neighbour to try.
        std::vector<GridPos> n = neighbours(anchor);
        const bool hadAny = !n.empty();
        while (!n.empty()) {
            const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % n.size();
            const GridPos c = n[r];
            if (!Join(c.mRow, c.mCol, mBoard->GetMovingItemType(other.mRow, other.mCol)) &&
                !Join(other.mRow, other.mCol, mBoard->GetMovingItemType(c.mRow, c.mCol))) {
                changeTwoItems(c.mRow, c.mCol, other.mRow, other.mCol);
                return std::make_pair(true, hadAny);
            }
            n.erase(n.begin() + static_cast<std::ptrdiff_t>(r));
        }
        return std::make_pair(false, hadAny);
    };
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        for (std::size_t k = i + 1; k < t.size(); ++k) {
            const bool a = movable(t[i]);
            const bool b = movable(t[k]);
            if (!a && !b) continue;
            // The first of the pair serves as anchor before the second does, and only a movable
            // piece may be one.
            if (a && bringNext(t[i], t[k]).first) return;
            if (b) {
                const std::pair<bool, bool> done = bringNext(t[k], t[i]);
                // The search also stops when the second anchor had neighbours but none could be
                // exchanged; the next pair gets its turn only if there were none.
                if (done.first || done.second) return;
            }
        }
    }
}

}  // namespace VeyGame
