#include <cstddef>
#include <utility>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"

namespace VeyGame {

namespace {

bool IsCollectAttr(int32_t attr) { return attr == ATTR_COLLECT_1 || attr == ATTR_COLLECT_2; }

BatchParentRelationStruct AfterEnd(int32_t parent) {
    return BatchParentRelationStruct(parent, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
}

/// A piece that can be swapped or tested for a swap: present and not held by a match.
bool IsFreePiece(const PuzzleMovingItemData* piece) {
    return piece && !piece->HasNoPiece() && piece->mType != MOVING_UNSET && piece->mJoinIndex == 0;
}

/// The cell record at `cell`, as Piece() finds it, inline for the possible-move search.
PuzzleMovingItemData* CellAt(PuzzleMovingLayer* layer, const GridPosition& cell) {
    return layer ? layer->GetPuzzleMovingItemData(cell.mRow, cell.mCol) : nullptr;
}

}  // namespace

int32_t PuzzleChessResolver::Exchange(int32_t row, int32_t col, int32_t row2, int32_t col2) {
    if (!mBoard || !mController) return EXCHANGE_CANNOT_MOVE;
    if (!mBoard->CanMove(row, col, false) || !mBoard->CanMove(row2, col2, false)) return EXCHANGE_CANNOT_MOVE;
    int32_t result = EXCHANGE_NO_MATCH;
    if (mController->IsThickCrossShock(row, col, row2, col2) || mController->BothSpecialItem(row, col, row2, col2)) {
        result = EXCHANGE_TWO_SPECIALS;
    } else if (mController->IsOneGasExchange(row, col, row2, col2)) {
        result = EXCHANGE_GAS;
    } else if (mController->CanExchange(row, col, row2, col2)) {
        result = EXCHANGE_MATCH;
    }
    if (result == EXCHANGE_NO_MATCH) return result;
    BackOneStep();
    SetExchangePositions(GridPosition(row, col), GridPosition(row2, col2));
    if (result == EXCHANGE_MATCH) SecurityFlowUtil::Instance()->AddSlidCount(1);
    return result;
}

void PuzzleChessResolver::BackOneStep() {
    if (!mBoard) return;
    mBoard->BackOneStep();
    PuzzleCompute::GetInstance()->BackAllComputeData();
    mBoard->EnableRollBack();
}

int32_t PuzzleChessResolver::preProcessSpecialChessExchange(MovingItemType& kind, int32_t& attr, int32_t& gasAttr) {
    const PuzzleMovingItemData* a = Piece(mExchangeA);
    const PuzzleMovingItemData* b = Piece(mExchangeB);
    if (!a || !b) return SPECIAL_SWAP_NONE;
    const int32_t attrA = a->mAttr;
    const int32_t attrB = b->mAttr;
    if (!IsSpecialAttr(attrA) || !IsSpecialAttr(attrB)) {
        const bool gas = attrA == ATTR_GAS || attrB == ATTR_GAS;
        const bool collect = IsCollectAttr(attrA) || IsCollectAttr(attrB);
        return gas && !collect ? SPECIAL_SWAP_ONE_STAGE : SPECIAL_SWAP_NONE;
    }
    const bool sameKind = (IsWaveAttr(attrA) && IsWaveAttr(attrB)) ||
                          (attrA == ATTR_HURRICANE && attrB == ATTR_HURRICANE) ||
                          (attrA == ATTR_GAS && attrB == ATTR_GAS);
    const bool waveAndHurricane =
        (IsWaveAttr(attrA) && attrB == ATTR_HURRICANE) || (attrA == ATTR_HURRICANE && IsWaveAttr(attrB));
    if (sameKind || waveAndHurricane) return SPECIAL_SWAP_ONE_STAGE;
    // Gas with a wave or a hurricane: the other piece gives the kind to convert.
    const PuzzleMovingItemData* other = attrA == ATTR_GAS ? b : a;
    kind = static_cast<MovingItemType>(other->mType);
    attr = other->mAttr;
    gasAttr = ATTR_GAS;
    return SPECIAL_SWAP_TWO_STAGE;
}

void PuzzleChessResolver::ExchangeGridChessman(LittleBatchIndexStruct lbi) {
    ExchangeGridChessman(mExchangeA, mExchangeB, lbi);
}

void PuzzleChessResolver::ExchangeGridChessman(const GridPosition& a, const GridPosition& b,
                                               LittleBatchIndexStruct lbi) {
    PuzzleMovingItemData* first = Piece(a);
    PuzzleMovingItemData* second = Piece(b);
    if (!first || !second || !mBoard) return;
    PuzzleMovingItemData& scratch = *mScratchPiece;
    scratch.mType = first->mType;
    scratch.mAttr = first->mAttr;
    scratch.mTickBombAttr = first->mTickBombAttr;
    scratch.mTimeBonus = first->mTimeBonus;
    scratch.mStepBonus = first->mStepBonus;
    scratch.mGiftAttr = first->mGiftAttr;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(
            lbi.mBatchId,
            BatchParentRelationStruct(lbi.mParentBatchId, lbi.mInterval,
                                      BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_CRUSH, false);
    }
    // Only the piece data moves; join indexes, drop fields and flags stay with the cells.
    const auto writePiece = [](PuzzleMovingItemData& to, const PuzzleMovingItemData& from) {
        to.mType = from.mType;
        to.mAttr = from.mAttr;
        to.mTickBombAttr = from.mTickBombAttr;
        to.mTimeBonus = from.mTimeBonus;
        to.mStepBonus = from.mStepBonus;
        to.mGiftAttr = from.mGiftAttr;
    };
    writePiece(*first, *second);
    mBoard->CollectSomething(lbi.mBatchId, a.mRow, a.mCol, first);
    writePiece(*second, scratch);
    mBoard->CollectSomething(lbi.mBatchId, b.mRow, b.mCol, second);
}

void PuzzleChessResolver::TickBombStepForword() {
    if (!mBoard || !mMovingLayer) return;
    int32_t batch = 0;
    if (mBatchManager) {
        const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
        batch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(batch, AfterEnd(last), BATCH_CRUSH, false);
    }
    bool warn = false;
    const auto step = [&](int32_t r, int32_t c, PuzzleMovingItemData* piece) {
        if (!piece || piece->mAttr != ATTR_TICK_BOMB) return;
        mBoard->TickBombStepForword(r, c);
        if (piece->mTickBombAttr.mTicksLeft < 3) warn = true;
        if (mBatchManager && mBatchManager->findAnimationBatch(batch)) {
            OnePointAnimation point;
            point.mType = POINT_TICK_BOMB_STEP;
            point.mTickBombStep.mRow = r;
            point.mTickBombStep.mCol = c;
            point.mTickBombStep.mItemType = piece->mType;
            point.mTickBombStep.mItemAttr = piece->mAttr;
            point.mTickBombStep.mTicksLeft = piece->mTickBombAttr.mTicksLeft;
            mBatchManager->PushOnePointAnimation(batch, point);
        }
    };
    // A full layer is walked by the layer itself: the same cells in the same order.
    PuzzleMovingLayer* layer = mBoard->GetPuzzleMovingLayer();
    if (!layer ||
        !layer->VisitCells([&step](int32_t r, int32_t c, PuzzleMovingItemData& piece) { step(r, c, &piece); })) {
        for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
            for (int32_t c = 0; c < mBoard->GetCols(); ++c) step(r, c, mBoard->GetMovingItemData(r, c));
        }
    }
    if (warn && mBatchManager) mBatchManager->GenerateBombWarningAnimation();
}

bool PuzzleChessResolver::IsIgniteTickBomb(bool record) {
    if (!mBoard) return false;
    std::vector<GridPosition> fired;
    const auto check = [&fired](int32_t r, int32_t c, const PuzzleMovingItemData* piece) {
        if (piece && piece->mAttr == ATTR_TICK_BOMB && piece->IsTickBombExplosion()) fired.emplace_back(r, c);
    };
    PuzzleMovingLayer* layer = mBoard->GetPuzzleMovingLayer();
    if (!layer ||
        !layer->VisitCells([&check](int32_t r, int32_t c, PuzzleMovingItemData& piece) { check(r, c, &piece); })) {
        for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
            for (int32_t c = 0; c < mBoard->GetCols(); ++c) check(r, c, mBoard->GetMovingItemData(r, c));
        }
    }
    if (record && mBatchManager) {
        const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
        const int32_t batch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(batch, AfterEnd(last), BATCH_CRUSH, false);
        for (const GridPosition& cell : fired) {
            if (!mBatchManager->findAnimationBatch(batch)) break;
            const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(cell.mRow, cell.mCol);
            OnePointAnimation point;
            point.mType = POINT_TICK_BOMB_FIRE;
            point.mTickBombFire.mRow = cell.mRow;
            point.mTickBombFire.mCol = cell.mCol;
            point.mTickBombFire.mItemType = piece->mType;
            point.mTickBombFire.mItemAttr = piece->mAttr;
            mBatchManager->PushOnePointAnimation(batch, point);
        }
    }
    return !fired.empty();
}

void PuzzleChessResolver::DoJoinSlide(LittleBatchIndexStruct lbi) {
    if (!mBoard) return;
    const int32_t pack = mBoard->GetMovingItemResolvePack();
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    PrepareUnBlueberryVect();
    DoExchangeChessJoin(lbi, pack, join, mExchangeA.mRow, mExchangeA.mCol);
    const int32_t join2 = mBoard->GetMovingItemCurJoinIndex();
    const int32_t batch2 = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    DoExchangeChessJoin(MakeLbi(lbi.mParentBatchId, batch2, 0), pack, join2, mExchangeB.mRow, mExchangeB.mCol);
    ClearUnBlueberryVect();
}

int32_t PuzzleChessResolver::KindRunThrough(int32_t row, int32_t col, int32_t dRow, int32_t dCol) const {
    return mMovingLayer ? mMovingLayer->KindRunThrough(row, col, dRow, dCol) : 1;
}

void PuzzleChessResolver::DoDropChessJoin(int32_t cascade) {
    if (!mBoard || !mController || !mMovingLayer) return;
    int32_t crushBatch = 0;
    int32_t collectBatch = 0;
    if (mBatchManager) {
        const BatchParentRelationStruct root(0, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
        crushBatch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        collectBatch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(crushBatch, root, BATCH_CRUSH, false);
        mBatchManager->CreateCrushLittleBatch(collectBatch, root, BATCH_CRUSH, false);
    }
    int32_t pack = mBoard->GetMovingItemResolvePack();
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    PrepareUnBlueberryVect();
    std::vector<GridPosition>& matched = mJoinMatched;
    matched.clear();
    // The same cells as `matched`, by cell index, so that the scan asks in one step.
    const int32_t rows = mBoard->GetRows();
    const int32_t cols = mBoard->GetCols();
    std::vector<char>& inMatched = mMatchedCells;
    inMatched.assign(static_cast<std::size_t>(rows > 0 && cols > 0 ? rows * cols : 0), 0);
    NewSpecialCells& cells = mJoinSpecials;
    cells.Clear();
    bool matchedAny = false;
    // Which cells lie in a line of their kind, found for the whole board at once. Only a collection
    // and the marking of a group change kinds during the pass; after either the map is made again
    // before it is next read, for the rows the pass has still to reach (it walks up from the bottom),
    // so each answer is the one the cell would give when asked. The map is a function of the kinds it
    // read; when none of them changed, the rows it holds still answer and it is not made again.
    bool linesFresh = false;
    bool linesMapped = false;
    int32_t linesLast = -1;
    const bool linesFit = rows == mMovingLayer->GetRows() && cols == mMovingLayer->GetCols();
    const auto inKindLine = [&](int32_t r, int32_t c) {
        if (!linesFresh) {
            if (!linesMapped || r > linesLast || !mMovingLayer->SameKinds(mLineKinds)) {
                linesMapped = linesFit && mMovingLayer->MarkKindLines(mLineCells, r, &mLineKinds);
                linesLast = r;
            }
            linesFresh = true;
        }
        if (!linesMapped) return mMovingLayer->InKindLine(r, c);
        const char known = mLineCells[static_cast<std::size_t>(r * cols + c)];
        return known == 2 ? mMovingLayer->InKindLine(r, c) : known == 1;
    };
    // Most cells give the pack back; once the pack counter is at zero that changes nothing, and
    // nothing but a collection, a marking or the resolution reads the counter, so the cells' returns
    // are made just before those.
    int32_t pendingReturns = 0;
    const auto returnPacks = [&]() {
        for (; pendingReturns > 0; --pendingReturns) {
            if (!mBoard->ReduceMovingItemResolvePack()) pendingReturns = 1;
        }
    };
    // The group of a cell and its cells that get jam.
    std::vector<GridPosition>& group = mJoinGroup;
    std::vector<GridPosition>& jam = mJoinJam;
    // The board's own full layer is read cell by cell in place, as the lookup would read it.
    PuzzleMovingItemData* const layerCells =
        linesFit && mBoard->GetPuzzleMovingLayer() == mMovingLayer ? mMovingLayer->FullCells() : nullptr;
    for (int32_t r = rows - 1; r >= 0; --r) {
        for (int32_t c = 0; c < cols; ++c) {
            // While the map is current, a run of cells that start no group (empty, joined or matched
            // already, or plain and in no line) is passed in one tight walk; the first cell that may
            // start one goes on to the full handling below, which sets its position again.
            if (layerCells && linesFresh && linesMapped) {
                PuzzleMovingItemData* const rowCells = layerCells + static_cast<std::size_t>(r * cols);
                const char* const lineRow = mLineCells.data() + static_cast<std::size_t>(r * cols);
                const char* const matchedRow = inMatched.data() + static_cast<std::size_t>(r * cols);
                int32_t returns = 0;
                for (; c < cols; ++c) {
                    PuzzleMovingItemData& cell = rowCells[c];
                    cell.mRow = r;
                    cell.mCol = c;
                    const bool free = !cell.HasNoPiece() && cell.mJoinIndex == 0 && matchedRow[c] == 0;
                    if (free && (lineRow[c] != 0 || cell.mAttr == ATTR_COLLECT_1 || cell.mAttr == ATTR_COLLECT_2)) {
                        break;
                    }
                    returns += free ? 1 : 0;
                }
                if (returns > 0) {
                    pendingReturns += returns;
                    pack = 0;
                }
                if (c == cols) break;
            }
            PuzzleMovingItemData* piece = nullptr;
            if (layerCells) {
                piece = layerCells + static_cast<std::size_t>(r * cols + c);
                piece->mRow = r;
                piece->mCol = c;
            } else {
                piece = mBoard->GetMovingItemData(r, c);
            }
            if (!piece || piece->HasNoPiece() || piece->mJoinIndex != 0) continue;
            const std::size_t at = static_cast<std::size_t>(r * cols + c);
            if (inMatched[at]) continue;
            // Only a collectable can be collected; the call is made for those alone.
            const bool collectable = piece->mAttr == ATTR_COLLECT_1 || piece->mAttr == ATTR_COLLECT_2;
            // Most cells are plain and, as the current map tells, in no line: such a cell starts no
            // group and only gives its pack back.
            if (!collectable && linesFresh && linesMapped && mLineCells[at] == 0) {
                ++pendingReturns;
                pack = 0;
                continue;
            }
            if (collectable) {
                returnPacks();
                linesFresh = false;
                if (mBoard->CollectSomething(collectBatch, r, c, piece)) continue;
            }
            group.clear();
            bool fiveFlag = false;
            // A line needs three pieces of one kind in a row or a column; a cell without them starts no
            // group, and the marking (which would find nothing and mark nothing) is not run for it.
            if (inKindLine(r, c)) {
                returnPacks();
                mController->MarkBreadthFirst4DropItems(MakeLbi(0, crushBatch, 0), pack, join, r, c, ATTACK_MATCH,
                                                        &group, fiveFlag);
                linesFresh = false;
            }
            if (group.size() < 3) {
                // The pack taken for this cell is given back; later records go to pack 0.
                ++pendingReturns;
                pack = 0;
            } else {
                if (group.size() > 3) PuzzleGameData::GetInstance()->AdditionThridAboveResolve();
                if (mBatchManager && mBatchManager->findAnimationBatch(crushBatch)) {
                    OnePointAnimation combo;
                    combo.mType = POINT_COMBO;
                    combo.mCombo.mCombo = cascade;
                    mBatchManager->PushOnePointAnimation(crushBatch, combo);
                }
                ChooseNewSpecialCell(group, fiveFlag, nullptr, cells);
                matchedAny = true;
            }
            if (group.empty()) continue;  // no jam to spread and no cell to remember
            returnPacks();
            jam = group;
            MarkBlueberryVect(jam);
            MarkBlueberry(jam, crushBatch);
            matched.insert(matched.end(), group.begin(), group.end());
            for (const GridPosition& cell : group) {
                if (cell.mRow >= 0 && cell.mRow < rows && cell.mCol >= 0 && cell.mCol < cols) {
                    inMatched[static_cast<std::size_t>(cell.mRow * cols + cell.mCol)] = 1;
                }
            }
        }
    }
    returnPacks();
    if (matchedAny) mMovingLayer->AdditionAttachScore(pack, cascade);
    ResolveCascadeGroups(crushBatch, pack, join, cells, matched);
}

bool PuzzleChessResolver::CanBeMaoQiu(int32_t row, int32_t col) {
    if (!mBoard || !mMovingLayer || !mMovingLayer->InsideLayer(row, col)) return false;
    const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(row, col);
    if (!piece || piece->HasNoPiece() || piece->mType == MOVING_UNSET) return false;
    if (piece->mType == MOVING_COLLECT_1 || piece->mType == MOVING_COLLECT_2) return false;
    if (mBoard->IsBGItemNone(row, col) || mBoard->IsClods(row, col)) return false;
    const uint32_t mask = mStaticLayer ? mStaticLayer->GetItemType(row, col) : 0;
    const int32_t blocking[] = {
        STATIC_CAGE,          STATIC_BOX,           STATIC_BOX_TWO,       STATIC_BOX_THREE,
        STATIC_BOX_FOUR,      STATIC_CANDY_POT,     STATIC_MUSHROOM,      STATIC_LITTLE_MUSHROOM,
        STATIC_BOMB,          STATIC_MAOQIU_1,      STATIC_MAOQIU_2,      STATIC_CANDY_PAPER_1,
        STATIC_CANDY_PAPER_2, STATIC_CANDY_PAPER_3, STATIC_CANDY_PAPER_4, STATIC_CANDY_PAPER_5};
    for (int32_t type : blocking) {
        if (mask & StaticBit(type)) return false;
    }
    return true;
}

std::vector<GridPosition> PuzzleChessResolver::MaoQiuNeighbours(const GridPosition& cell) {
    std::vector<GridPosition> out;
    const GridPosition around[4] = {GridPosition(cell.mRow - 1, cell.mCol), GridPosition(cell.mRow + 1, cell.mCol),
                                    GridPosition(cell.mRow, cell.mCol - 1), GridPosition(cell.mRow, cell.mCol + 1)};
    for (const GridPosition& n : around) {
        if (CanBeMaoQiu(n.mRow, n.mCol)) out.push_back(n);
    }
    return out;
}

void PuzzleChessResolver::MaoQiuRandomSplit() {
    if (!mBoard || !mStaticLayer) return;
    const std::vector<GridPosition> splits = mBoard->GetMaoQiuSplitVec();
    if (splits.empty()) return;
    int32_t batch = 0;
    if (mBatchManager) {
        const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
        batch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(batch, AfterEnd(last), BATCH_CRUSH, false);
    }
    for (const GridPosition& cell : splits) {
        // An entry whose big hairball is gone (crushed away since) has nothing left to split.
        if (!mStaticLayer->IsItemSpecialStaticItemType(cell.mRow, cell.mCol, STATIC_MAOQIU_2)) continue;
        const std::vector<GridPosition> free = MaoQiuNeighbours(cell);
        mStaticLayer->ClearItemType(cell.mRow, cell.mCol, STATIC_MAOQIU_2);
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, STATIC_MAOQIU_1, false, true);
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, cell.mRow, cell.mCol, STATIC_MAOQIU_2, STATIC_NONE,
                                                       static_cast<IceCollectType>(0), false);
        }
        if (free.empty()) continue;
        const GridPosition& n = free[static_cast<std::size_t>(PuzzleRand()) % free.size()];
        mStaticLayer->AddItemType(n.mRow, n.mCol, STATIC_MAOQIU_1, false, true);
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, n.mRow, n.mCol, STATIC_NONE, STATIC_MAOQIU_1,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
}

void PuzzleChessResolver::MaoQiuRandomJump() {
    if (!mBoard || !mStaticLayer) return;
    int32_t batch = 0;
    if (mBatchManager) {
        const int32_t last = mBatchManager->GetBatchVectorLastBatchIndex();
        batch = mBatchManager->GetIncrementCrushLittleBatchIndex();
        mBatchManager->CreateCrushLittleBatch(batch, AfterEnd(last), BATCH_CRUSH, false);
    }
    const std::vector<GridPosition>& splits = mBoard->GetMaoQiuSplitVec();
    std::vector<GridPosition> hairballs;
    const int32_t rows = mBoard->GetRows();
    const int32_t cols = mBoard->GetCols();
    // A static layer of the page's size tells its hairball cells a row of masks at a time; they are
    // listed in the same order, rows from the top and each row from the left.
    if (mStaticLayer->GetRows() == rows && mStaticLayer->GetCols() == cols &&
        mStaticLayer->MarkColumnsWith(StaticBit(STATIC_MAOQIU_1) | StaticBit(STATIC_MAOQIU_2), mHairballRows, 0,
                                      mUnusedRows)) {
        for (int32_t r = 0; r < rows; ++r) {
            for (uint64_t bits = mHairballRows[static_cast<std::size_t>(r)]; bits != 0; bits &= bits - 1) {
                const GridPosition cell(r, static_cast<int32_t>(__builtin_ctzll(bits)));
                if (!PuzzleGameUtil::IsItemIn(cell, splits)) hairballs.push_back(cell);
            }
        }
    } else {
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < cols; ++c) {
                if (mBoard->IsMaoQiu(r, c) && !PuzzleGameUtil::IsItemIn(GridPosition(r, c), splits))
                    hairballs.emplace_back(r, c);
            }
        }
    }
    for (const GridPosition& cell : hairballs) {
        const std::vector<GridPosition> free = MaoQiuNeighbours(cell);
        if (free.empty()) continue;
        const GridPosition& n = free[static_cast<std::size_t>(PuzzleRand()) % free.size()];
        const int32_t type = mStaticLayer->IsItemSpecialStaticItemType(cell.mRow, cell.mCol, STATIC_MAOQIU_1)
                                 ? STATIC_MAOQIU_1
                                 : STATIC_MAOQIU_2;
        mStaticLayer->ClearItemType(cell.mRow, cell.mCol, type);
        mStaticLayer->AddItemType(n.mRow, n.mCol, type, false, true);
        if (mBatchManager) {
            mBatchManager->GenerateStaticItemWalkAnimationBatch(batch, cell, n, static_cast<StaticItemType>(type));
        }
    }
}

bool PuzzleChessResolver::CheckItemExchange(GridPosition& p, GridPosition& q, std::vector<GridPosition>* line) {
    if (!mBoard || !mController) return false;
    if (!IsFreePiece(CellAt(mMovingLayer, p)) || !IsFreePiece(CellAt(mMovingLayer, q))) return false;
    // Most pairs of a board cannot line up at all; their kinds alone tell so, without the trial swap
    // (the checks below only read, so their order does not change the answer).
    if (!mMovingLayer->SwapMayLine(p.mRow, p.mCol, q.mRow, q.mCol)) return false;
    if (!mBoard->CanMove(p.mRow, p.mCol, false) || !mBoard->CanMove(q.mRow, q.mCol, false)) return false;
    if (!mBoard->TestExchangeItem(p, q)) return false;
    const int32_t kindP = mBoard->GetMovingItemType(p.mRow, p.mCol);
    const int32_t kindQ = mBoard->GetMovingItemType(q.mRow, q.mCol);
    // The four lines in order; the first of three or more is the answer, its cells listed once found.
    const auto lineOf = [this, &p, &q, kindP, kindQ](int i, std::vector<GridPosition>* cells) {
        const GridPosition& at = i < 2 ? p : q;
        const int32_t kind = i < 2 ? kindP : kindQ;
        return i % 2 == 0 ? mController->CheckRowJoin(at.mRow, at.mCol, kind, cells)
                          : mController->CheckColJoin(at.mRow, at.mCol, kind, cells);
    };
    int found = -1;
    for (int i = 0; i < 4 && found < 0; ++i) {
        if (lineOf(i, nullptr) >= 3) found = i;
    }
    if (found >= 0 && line) {
        line->clear();
        lineOf(found, line);
    }
    mBoard->TestExchangeItem(p, q);
    if (found < 0) return false;
    if (found < 2) std::swap(p, q);
    return true;
}

bool PuzzleChessResolver::CheckSpecialItemExchange(GridPosition& p, GridPosition& q) {
    if (!mBoard) return false;
    const PuzzleMovingItemData* a = CellAt(mMovingLayer, p);
    const PuzzleMovingItemData* b = CellAt(mMovingLayer, q);
    if (!IsFreePiece(a) || !IsFreePiece(b)) return false;
    // Two plain pieces never make this swap; their attributes alone tell so, before the locks are
    // asked (every check here only reads).
    if (!(IsSpecialAttr(a->mAttr) && IsSpecialAttr(b->mAttr)) && a->mAttr != ATTR_GAS && b->mAttr != ATTR_GAS) {
        return false;
    }
    if (!mBoard->CanMove(p.mRow, p.mCol, false) || !mBoard->CanMove(q.mRow, q.mCol, false)) return false;
    if (IsSpecialAttr(a->mAttr) && IsSpecialAttr(b->mAttr)) return true;
    if (a->mAttr == ATTR_GAS && !IsCollectAttr(b->mAttr)) return true;
    if (b->mAttr == ATTR_GAS && !IsCollectAttr(a->mAttr)) {
        std::swap(p, q);
        return true;
    }
    return false;
}

bool PuzzleChessResolver::SearchState(std::vector<int32_t>& out) const {
    out.clear();
    PuzzleMovingLayer* moving = mBoard ? mBoard->GetPuzzleMovingLayer() : nullptr;
    PuzzleStaticLayer* statics = mBoard ? mBoard->GetPuzzleStaticLayer() : nullptr;
    if (!mController || !moving || !statics || moving != mMovingLayer || statics != mStaticLayer) return false;
    moving->AppendSearchState(out);
    statics->AppendMasks(out);
    mBoard->AppendTempHeldCells(out);
    return true;
}

bool PuzzleChessResolver::SearchStateMatches(const std::vector<int32_t>& state) const {
    PuzzleMovingLayer* moving = mBoard ? mBoard->GetPuzzleMovingLayer() : nullptr;
    PuzzleStaticLayer* statics = mBoard ? mBoard->GetPuzzleStaticLayer() : nullptr;
    if (!mController || !moving || !statics || moving != mMovingLayer || statics != mStaticLayer) return false;
    const int32_t* words = state.data();
    const int32_t* end = words + state.size();
    return moving->SearchStateMatches(words, end) && statics->MasksMatch(words, end) &&
           mBoard->TempHeldCellsMatch(words, end) && words == end;
}

void PuzzleChessResolver::TakeFoundPair(std::vector<GridPosition>& pair, const GridPosition& p, const GridPosition& q,
                                        bool lined) {
    pair.push_back(p);
    pair.push_back(q);
    mSearchLined = lined;
    mSearchPair[0] = p;
    mSearchPair[1] = q;
}

bool PuzzleChessResolver::FindActiveItemInPlace(std::vector<GridPosition>& pair, std::vector<GridPosition>* line,
                                                bool& found) {
    if (!mController || !mMovingLayer || mBoard->GetPuzzleMovingLayer() != mMovingLayer) return false;
    PuzzleMovingItemData* const cells = mMovingLayer->FullCells();
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    if (!cells || rows <= 0 || cols <= 0) return false;
    // The kinds with two cells of kind -1 (as outside the layer) around them: the swap pre-check of
    // the layer reads at most two cells past either cell of a pair. No check of the walk changes a
    // kind for good (the trial swap is swapped back), so the copy holds for the whole walk. A row is
    // copied when the walk comes within reach of it: the pairs of row r read rows r - 2 to r + 3.
    const int32_t width = cols + 4;
    mSearchKinds.assign(static_cast<std::size_t>(rows + 4) * width, -1);
    int32_t copiedRows = 0;
    const auto copyRowsTo = [this, cells, rows, cols, width, &copiedRows](int32_t last) {
        for (; copiedRows <= last && copiedRows < rows; ++copiedRows) {
            int32_t* out = mSearchKinds.data() + static_cast<std::size_t>(copiedRows + 2) * width + 2;
            const PuzzleMovingItemData* in = cells + static_cast<std::size_t>(copiedRows) * cols;
            for (int32_t c = 0; c < cols; ++c) out[c] = in[c].mType;
        }
    };
    const int32_t* const kinds = mSearchKinds.data() + 2 * width + 2;
    const auto kindAt = [kinds, width](int32_t r, int32_t c) { return kinds[r * width + c]; };
    const auto swapMayLine = [&kindAt](int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
        return PuzzleMovingLayer::SwapMayLineOf(kindAt, row1, col1, row2, col2);
    };
    // A cell as CellAt finds it: its position set, null outside.
    const auto cellAt = [cells, rows, cols](int32_t r, int32_t c) -> PuzzleMovingItemData* {
        if (r < 0 || c < 0 || r >= rows || c >= cols) return nullptr;
        PuzzleMovingItemData* cell = cells + static_cast<std::size_t>(r) * cols + c;
        cell->mRow = r;
        cell->mCol = c;
        return cell;
    };
    // The walk of FindActiveItem; a pair that the first checks of CheckItemExchange or
    // CheckSpecialItemExchange turn down (with the same cells looked up) is turned down here, and
    // every other pair is asked of them in full. No check changes a cell for good but the positions
    // its lookups set, so each cell is looked up once for all four tries, and in the tries' order:
    // the cell and the one below it by the first try, the one to its right by the second.
    found = false;
    for (int32_t r = 0; r < rows && !found; ++r) {
        copyRowsTo(r + 3);
        for (int32_t c = 0; c < cols && !found; ++c) {
            const PuzzleMovingItemData* const a = cellAt(r, c);
            const PuzzleMovingItemData* const below = cellAt(r + 1, c);
            const PuzzleMovingItemData* right = nullptr;
            const bool aFree = IsFreePiece(a);
            for (int attempt = 0; attempt < 4 && !found; ++attempt) {
                const bool down = attempt % 2 == 0;
                if (attempt == 1) right = cellAt(r, c + 1);
                const PuzzleMovingItemData* const b = down ? below : right;
                if (!aFree || !IsFreePiece(b)) continue;
                GridPosition p(r, c);
                GridPosition q = down ? GridPosition(r + 1, c) : GridPosition(r, c + 1);
                if (attempt < 2) {
                    if (!swapMayLine(p.mRow, p.mCol, q.mRow, q.mCol)) continue;
                    found = CheckItemExchange(p, q, line);
                } else {
                    if (!(IsSpecialAttr(a->mAttr) && IsSpecialAttr(b->mAttr)) && a->mAttr != ATTR_GAS &&
                        b->mAttr != ATTR_GAS) {
                        continue;
                    }
                    found = CheckSpecialItemExchange(p, q);
                }
                if (found) TakeFoundPair(pair, p, q, attempt < 2);
            }
        }
    }
    return true;
}

bool PuzzleChessResolver::FindActiveItem(std::vector<GridPosition>& pair, std::vector<GridPosition>* line) {
    if (!line || !mBoard) return false;
    // The search is a function of the state it reads, and what it writes (cell positions) is part of
    // that state: started from the state the last search ended on, it gives the last answer and leaves
    // the state as it is, so that answer is given again without the walk.
    if (mSearchKnown && SearchStateMatches(mSearchState)) {
        if (!mSearchFound) return false;
        if (mSearchLined) *line = mSearchLine;
        pair.push_back(mSearchPair[0]);
        pair.push_back(mSearchPair[1]);
        return true;
    }
    mSearchKnown = false;
    bool found = false;
    if (FindActiveItemInPlace(pair, line, found)) {
        mSearchFound = found;
        if (found && mSearchLined) mSearchLine = *line;
        mSearchKnown = SearchState(mSearchState);
        return found;
    }
    for (int32_t r = 0; r < mBoard->GetRows() && !found; ++r) {
        for (int32_t c = 0; c < mBoard->GetCols() && !found; ++c) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                GridPosition p(r, c);
                GridPosition q = (attempt % 2 == 0) ? GridPosition(r + 1, c) : GridPosition(r, c + 1);
                found = attempt < 2 ? CheckItemExchange(p, q, line) : CheckSpecialItemExchange(p, q);
                if (found) {
                    TakeFoundPair(pair, p, q, attempt < 2);
                    break;
                }
            }
        }
    }
    mSearchFound = found;
    if (found && mSearchLined) mSearchLine = *line;
    mSearchKnown = SearchState(mSearchState);
    return found;
}

}  // namespace VeyGame
