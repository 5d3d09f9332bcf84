// The combinations of two swapped specials (or of gas and a plain piece) and the explosion of
// the specials left on a won board.

#include <vector>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"

namespace VeyGame {

namespace {

// The converted pieces of a gas-and-special swap go off one after another.
constexpr int32_t kReleaseStep = 300;

}  // namespace

// Spreads jam (blueberry) from one swapped cell to the other and appends each newly jammed cell to
// `cells`, so the caller can add a matching animation point. With jam on A at (2,3) and none on B
// at (2,4), B gains it and `cells` receives (2,4). If neither cell or both cells have jam, the
// board and the list stay as they are.
void PuzzleChessResolver::TwoSpecialTwoItemHandleBlueberry(std::vector<GridPosition>& cells) {
    if (!mStaticLayer) return;
    const GridPosition pair[2] = {mExchangeA, mExchangeB};
    if (!mStaticLayer->IsItemBlueberry(pair[0].mRow, pair[0].mCol) &&
        !mStaticLayer->IsItemBlueberry(pair[1].mRow, pair[1].mCol)) {
        return;
    }
    for (const GridPosition& cell : pair) {
        if (mStaticLayer->IsItemBlueberry(cell.mRow, cell.mCol)) continue;
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, STATIC_BLUEBERRY, false, false);
        cells.push_back(cell);
    }
}

// Common start of every combination: opens the animation batch, puts the jam points in it, and
// returns the batch index. `pack` and `joinIndex` are outputs read from the board, and the later
// marks must carry them so that they count as one join. mBoard is used unchecked, so callers test
// it first. Without a batch manager the batch is 0 and the board logic still runs.
int32_t PuzzleChessResolver::StartCombination(OneAnimationBatchType type, const std::vector<GridPosition>& jam,
                                              int32_t& pack, int32_t& joinIndex) {
    const int32_t batch = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(
            batch, BatchParentRelationStruct(0, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_START), type, true);
        for (const GridPosition& cell : jam) {
            mBatchManager->PushStaticOnePointAnimation(batch, cell.mRow, cell.mCol, STATIC_NONE, STATIC_BLUEBERRY,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
    pack = mBoard->GetMovingItemResolvePack();
    joinIndex = mBoard->GetMovingItemCurJoinIndex();
    return batch;
}

// Resolves the swaps that need one stage: gas with a plain piece, two gases, and pairs of waves
// and hurricanes. The pattern is the same each time: spread the jam, open a batch, mark both
// swapped cells, then let the controller mark the area. Gas with a wave or hurricane leaves here
// untouched and belongs to DoSpecialTwoStageJoin.
void PuzzleChessResolver::DoSpecialSingelStageJoin() {
    if (!mBoard || !mController || !mMovingLayer) return;
    PuzzleMovingItemData* a = Piece(mExchangeA);
    PuzzleMovingItemData* b = Piece(mExchangeB);
    if (!a || !b || a->HasNoPiece() || b->HasNoPiece()) return;
    const GridPosition& A = mExchangeA;
    const GridPosition& B = mExchangeB;
    const int32_t attrA = a->mAttr;
    const int32_t attrB = b->mAttr;
    const bool bothSpecial = IsSpecialAttr(attrA) && IsSpecialAttr(attrB);
    // Does nothing without a batch manager, so the branches below can call it freely and still
    // mark the board.
    const auto bomb = [this](int32_t batch, const GridPosition& cell, int32_t type, int32_t attr, PointBombType kind) {
        if (mBatchManager) {
            mBatchManager->PushBombOnePointAnimation(batch, cell.mRow, cell.mCol, static_cast<MovingItemType>(type),
                                                     static_cast<CMovingItemAttr>(attr), 0, 0, kind);
        }
    };

    // At most one piece is special here, and it has to be gas. G becomes the gas cell and O its
    // partner, whichever way the player swapped them.
    if (!bothSpecial) {
        const bool gasA = attrA == ATTR_GAS;
        if (!gasA && attrB != ATTR_GAS) return;
        const GridPosition& G = gasA ? A : B;
        const GridPosition& O = gasA ? B : A;
        PuzzleMovingItemData* other = gasA ? b : a;
        // Gas swapped with a collectable or a clod sets nothing off.
        if (other->mAttr >= ATTR_COLLECT_1 && other->mAttr <= ATTR_CLODS_1) return;
        std::vector<GridPosition> jam;
        // Spreading jam changes the static layer, so it waits until the swaps that set nothing off
        // have returned.
        TwoSpecialTwoItemHandleBlueberry(jam);
        int32_t pack = 0;
        int32_t join = 0;
        const int32_t batch = StartCombination(BATCH_GAS, jam, pack, join);
        const LittleBatchIndexStruct lbi = MakeLbi(0, batch, 0);
        // The partner's type tells the gas which pieces to take, so it is read before any marking
        // starts.
        const int32_t kind = other->mType;
        bomb(batch, G, MOVING_GAS, ATTR_GAS, POINT_BOMB_GAS);
        mBoard->MarkMovingItemJoin(lbi, pack, join, G.mRow, G.mCol, ATTACK_GAS, true);
        mController->MarkGasExplosion(lbi, G.mRow, G.mCol, pack, join, kind);
        // A partner whose attribute is not a plain crush one gets no point here, but it is still
        // marked as part of the gas join.
        if (IsPlainCrushAttr(other->mAttr)) bomb(batch, O, other->mType, other->mAttr, POINT_BOMB_NORMAL);
        mBoard->MarkMovingItemJoin(lbi, pack, join, O.mRow, O.mCol, ATTACK_GAS, true);
        return;
    }

    const bool gasA = attrA == ATTR_GAS;
    const bool gasB = attrB == ATTR_GAS;
    if (gasA != gasB) return;  // gas with a wave or a hurricane goes in two stages
    std::vector<GridPosition> jam;
    TwoSpecialTwoItemHandleBlueberry(jam);
    int32_t pack = 0;
    int32_t join = 0;

    // The test above let through only pairs where both or neither are gas, so past this block no
    // gas remains.
    if (gasA && gasB) {
        const int32_t batch = StartCombination(BATCH_TWO_GAS, jam, pack, join);
        const LittleBatchIndexStruct lbi = MakeLbi(0, batch, 0);
        mBoard->MarkMovingItemJoin(lbi, pack, join, A.mRow, A.mCol, ATTACK_GAS_TO_GAS, true);
        mBoard->MarkMovingItemJoin(lbi, pack, join, B.mRow, B.mCol, ATTACK_GAS_TO_GAS, true);
        bomb(batch, A, MOVING_GAS, ATTR_GAS, POINT_BOMB_GAS);
        bomb(batch, B, MOVING_GAS, ATTR_GAS, POINT_BOMB_GAS);
        mController->MarkGas2GasJoin(lbi, pack, join, B.mRow, B.mCol, A.mRow, A.mCol);
        return;
    }

    // Two hurricanes are the default, and the tests below replace it. With a wave on A and a
    // hurricane on B the first test fails and the second holds, giving the thick cross; swapping
    // the two gives the same result.
    OneAnimationBatchType type = BATCH_TWO_HURRICANES;
    PointBombType centre = POINT_BOMB_TWO_HURRICANES;
    int32_t attack = ATTACK_BIG_HURRICANE;
    if (IsWaveAttr(attrA) && IsWaveAttr(attrB)) {
        type = BATCH_TWO_WAVES;
        centre = POINT_BOMB_TWO_WAVES;
        attack = ATTACK_CROSS_SHOCK_WAVE;
    } else if (IsWaveAttr(attrA) || IsWaveAttr(attrB)) {
        type = BATCH_WAVE_AND_HURRICANE;
        centre = POINT_BOMB_WAVE_AND_HURRICANE;
        attack = ATTACK_THICK_CROSS_SHOCK_WAVE;
    }
    const int32_t batch = StartCombination(type, jam, pack, join);
    const LittleBatchIndexStruct lbi = MakeLbi(0, batch, 0);
    // B carries the effect of the whole combination, and the controller calls at the end also use
    // B as the centre.
    bomb(batch, B, b->mType, b->mAttr, centre);
    if (type == BATCH_TWO_HURRICANES) {
        bomb(batch, A, a->mType, a->mAttr, POINT_BOMB_NORMAL);
    } else {
        // B's combination takes over; A shows as a plain piece (the thick cross still shows A's own look).
        const int32_t shown = type == BATCH_TWO_WAVES ? static_cast<int32_t>(ATTR_NORMAL) : attrA;
        // `shown` was worked out from the copied attribute, so this reset does not alter the look
        // sent to the animation.
        mMovingLayer->SetMovingItemAttr(A.mRow, A.mCol, ATTR_NORMAL);
        bomb(batch, A, a->mType, shown, POINT_BOMB_NORMAL);
    }
    mBoard->MarkMovingItemJoin(lbi, pack, join, A.mRow, A.mCol, attack, true);
    mBoard->MarkMovingItemJoin(lbi, pack, join, B.mRow, B.mCol, attack, true);
    // Done once for each swapped cell, and only for wave and hurricane pairs; the gas branches
    // return before this.
    mMovingLayer->ReduceResolveDatas(pack, A.mRow, A.mCol);
    mMovingLayer->ReduceResolveDatas(pack, B.mRow, B.mCol);
    if (type == BATCH_TWO_WAVES) {
        mController->MarkCrossShockWaveJoin(lbi, pack, join, B.mRow, B.mCol);
    } else if (type == BATCH_WAVE_AND_HURRICANE) {
        mController->MarkThickCrossShockWaveJoin(lbi, pack, join, B.mRow, B.mCol);
    } else {
        mController->MarkBigHurricaneJoin(lbi, pack, join, B.mRow, B.mCol);
    }
}

// Gas with a wave or hurricane. Stage one marks the pair and has the controller convert the pieces
// of the special's type; stage two, the call at the end, releases the pieces of type `kind`.
// `attr` picks the batch type and must agree with the special in the pair, because the conversion
// goes by the piece itself.
void PuzzleChessResolver::DoSpecialTwoStageJoin(int32_t kind, int32_t attr, int32_t gasAttr) {
    if (!mBoard || !mController || !mMovingLayer) return;
    std::vector<GridPosition> jam;
    TwoSpecialTwoItemHandleBlueberry(jam);
    const OneAnimationBatchType type = IsWaveAttr(attr) ? BATCH_GAS_AND_WAVE : BATCH_GAS_AND_HURRICANE;
    int32_t pack = 0;
    int32_t join = 0;
    // The jam points follow the gas's own point here.
    const int32_t batch = StartCombination(type, {}, pack, join);
    const LittleBatchIndexStruct lbi = MakeLbi(0, batch, 0);

    PuzzleMovingItemData* a = Piece(mExchangeA);
    PuzzleMovingItemData* b = Piece(mExchangeB);
    const auto isPartner = [](const PuzzleMovingItemData* piece) {
        return piece && (IsWaveAttr(piece->mAttr) || piece->mAttr == ATTR_HURRICANE);
    };
    const bool aGas = a && a->mAttr == ATTR_GAS;
    const bool bGas = b && b->mAttr == ATTR_GAS;
    // Either swap order is accepted. If the pair does not match, stage one is skipped, but the jam
    // points are still shown and the release still runs.
    const bool combination = (aGas && isPartner(b)) || (bGas && isPartner(a));
    if (combination) {
        const GridPosition G = aGas ? mExchangeA : mExchangeB;
        const GridPosition S = aGas ? mExchangeB : mExchangeA;
        PuzzleMovingItemData* gas = aGas ? a : b;
        PuzzleMovingItemData* special = aGas ? b : a;
        const bool waves = IsWaveAttr(special->mAttr);
        if (mBatchManager) {
            mBatchManager->PushBombOnePointAnimation(batch, G.mRow, G.mCol, MOVING_GAS, ATTR_GAS, 0, 0,
                                                     POINT_BOMB_SPECIAL_GAS);
        }
        for (const GridPosition& cell : jam) {
            if (mBatchManager) {
                mBatchManager->PushStaticOnePointAnimation(batch, cell.mRow, cell.mCol, STATIC_NONE, STATIC_BLUEBERRY,
                                                           static_cast<IceCollectType>(0), false);
            }
        }
        // Cleared before the pair is marked, so the flag is already off when the marks and the
        // conversion reach these two pieces.
        gas->mCanExplode = false;
        special->mCanExplode = false;
        const int32_t attack = waves ? ATTACK_VERTICAL_WAVE : ATTACK_HURRICANE;
        mBoard->MarkMovingItemJoin(lbi, pack, join, S.mRow, S.mCol, attack, true);
        mBoard->MarkMovingItemJoin(lbi, pack, join, G.mRow, G.mCol, attack, true);
        const int32_t specialKind = special->mType;
        if (waves) {
            mController->MarkItem2AllShockWave(lbi, G.mRow, G.mCol, specialKind);
        } else {
            mController->MarkItem2AllHurricane(lbi, G.mRow, G.mCol, specialKind);
        }
        if (mBatchManager) {
            mBatchManager->PushBombOnePointAnimation(batch, S.mRow, S.mCol, static_cast<MovingItemType>(specialKind),
                                                     ATTR_NORMAL, 0, 0, POINT_BOMB_NORMAL);
        }
        // Comes last, because the choice between waves and hurricanes above depends on the
        // special's original attribute.
        special->mAttr = ATTR_NORMAL;
        // The release reads the pack from the board again, so this call has to come before it.
        mBoard->ReduceMovingItemResolvePack();
    } else if (mBatchManager) {
        for (const GridPosition& cell : jam) {
            mBatchManager->PushStaticOnePointAnimation(batch, cell.mRow, cell.mCol, STATIC_NONE, STATIC_BLUEBERRY,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
    GasAndSpecialItemExchangeHandle(lbi, kind, attr, gasAttr, 500);
}

// Scans the board row by row, marks every free piece of type `kind`, and gives each special its
// own child batch of `lbi`'s batch with a growing interval. Starting from 500, three specials get
// 500, 800 and 1100.
void PuzzleChessResolver::GasAndSpecialItemExchangeHandle(LittleBatchIndexStruct lbi, int32_t kind, int32_t attr,
                                                          int32_t /*gasAttr*/, int32_t firstInterval) {
    if (!mBoard || !mController || !mMovingLayer) return;
    const int32_t batch = lbi.mBatchId;
    const int32_t pack = mBoard->GetMovingItemResolvePack();
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    mMovingLayer->AdditionResolveDatasDirect(pack, -1, -1, IsWaveAttr(attr) ? COMPUTE_GAS_WAVE : COMPUTE_GAS_HURRICANE);
    int32_t interval = firstInterval;
    for (int32_t r = 0; r < mMovingLayer->GetRows(); ++r) {
        for (int32_t c = 0; c < mMovingLayer->GetCols(); ++c) {
            const PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
            // A nonzero join index means the piece already belongs to a join, so one caught by an
            // earlier release in this same scan is not set off twice.
            if (!piece || piece->HasNoPiece() || piece->mType != kind || piece->mJoinIndex != 0) continue;
            if (!mBoard->MarkMovingItemJoin(lbi, pack, join, r, c, ATTACK_GAS_AND_SPECIAL, true)) continue;
            const int32_t marked = piece->mAttr;
            // Only the converted specials go off. Gift, soda-bottle, tick-bomb and bonus pieces of the kind
            // are crushed plainly with their crush point: sent through the explosion step they would go
            // off as nothing and vanish without one.
            if (IsSpecialAttr(marked)) {
                const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
                mController->MarkSpecialChessExplosion(MakeLbi(batch, next, interval), pack, join, r, c, -1);
                // Grows only for a released special, so plain pieces found between two specials
                // leave no gap in the sequence.
                interval += kReleaseStep;
            } else if (mBatchManager) {
                mBatchManager->PushBombOnePointAnimation(batch, r, c, static_cast<MovingItemType>(kind),
                                                         static_cast<CMovingItemAttr>(marked), 0, 0, POINT_BOMB_NORMAL);
            }
        }
    }
}

// Sets off one remaining special per call, so clearing the board takes repeated calls. Returns 0
// when no special is found or it cannot be marked, otherwise 1 for the special plus the result of
// its explosion: a result of 7 gives 8.
int32_t PuzzleChessResolver::MarkLastBlikExplosion() {
    if (!mBoard || !mController) return 0;
    PuzzleMovingItemData* special = mController->FindSpecialItemData();
    if (!special) return 0;
    const int32_t row = special->mRow;
    const int32_t col = special->mCol;
    const int32_t batch = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    // Read before the new batch is created, so that the new batch waits for the end of the one
    // before it and not for itself.
    const int32_t last = mBatchManager ? mBatchManager->GetBatchVectorLastBatchIndex() : 0;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(
            batch, BatchParentRelationStruct(last, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_CRUSH, false);
    }
    if (special->mJoinIndex != 0) return 0;
    const int32_t pack = mBoard->GetMovingItemResolvePack();
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    if (!mBoard->MarkMovingItemJoin(MakeLbi(last, batch, 0), pack, join, row, col, ATTACK_MATCH, true)) return 0;
    const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    // The explosion gets its own batch, a child of the one that crushes the special, with interval
    // 0 so no extra delay is added.
    return 1 + mController->MarkSpecialChessExplosion(MakeLbi(batch, next, 0), pack, join, row, col, -1);
}

}  // namespace VeyGame
