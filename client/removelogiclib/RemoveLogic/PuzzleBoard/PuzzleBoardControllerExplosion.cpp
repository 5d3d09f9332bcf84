// The explosions of the special pieces and the markings of the swapped combinations.

#include <algorithm>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"

namespace VeyGame {

namespace {

// Interval, in milliseconds of game time, between an explosion and one it sets off.
constexpr int32_t kChainInterval = 100;
// Delay between the kinds swept by two gas pieces.
constexpr int32_t kGasSweepInterval = 500;
// Most animal kinds a stage may use.
constexpr int32_t kMaxAnimalKinds = 7;

// The interval counts from the parent's start rather than its end, so a batch with interval 100
// begins 100 ms into its parent even if the parent is still playing.
BatchParentRelationStruct AfterStart(int32_t parent, int32_t interval) {
    return BatchParentRelationStruct(parent, interval, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
}

}  // namespace

// An empty cell, or a controller without a moving layer, answers false. The hurricane passes cells
// of its square without a bounds test, so the lookup has to give null outside the layer.
// ConvertKind clears `mCanExplode` on the pieces it prepares, which hides them from the waves, the
// hurricane and the gas explosion that ask here.
bool PuzzleBoardController::IsHittable(int32_t row, int32_t col) {
    const PuzzleMovingItemData* piece = mMovingLayer ? mMovingLayer->GetPuzzleMovingItemData(row, col) : nullptr;
    return piece && piece->mCanExplode;
}

// With the step (0, 1) from column 2, it looks at columns 3, 4, 5 and so on. If column 4 already
// has jam and column 6 cannot take any, columns 3 and 5 are listed.
void PuzzleBoardController::CollectBlueberryWalk(int32_t row, int32_t col, int32_t dRow, int32_t dCol,
                                                 std::vector<GridPosition>& out) const {
    // The walk begins one step away, so the starting cell is neither tested nor listed. A start
    // just outside the board along a side ends at its first step, which lets the thick cross ask
    // for neighbouring rows and columns at an edge.
    for (int32_t r = row + dRow, c = col + dCol; IsInside(r, c); r += dRow, c += dCol) {
        // An incapable cell ends the walk, while a cell that has jam already, or is no board cell,
        // is merely left out and the walk goes on behind it.
        if (!CanBeBlueberry(r, c)) break;
        if (IsBoardCell(r, c) && !HasBlueberry(r, c)) out.emplace_back(r, c);
    }
}

// Nothing here tests whether a cell can take jam or already has it, so callers filter their cells
// first. The layer is changed even without a batch manager; just the animation record is dropped.
void PuzzleBoardController::GiveBlueberry(const std::vector<GridPosition>& cells, int32_t batchId) {
    if (!mStaticLayer) return;
    for (const GridPosition& cell : cells) {
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, STATIC_BLUEBERRY, false, false);
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batchId, cell.mRow, cell.mCol, STATIC_NONE, STATIC_BLUEBERRY,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
}

// `wasCapable` is the answer of CanBeBlueberry taken before the cell was marked, because a marking
// may change what stands there. The jam test, by contrast, is made now, so a cell that got jam in
// the meantime is not given it twice.
void PuzzleBoardController::SpreadBlueberry(bool centreOnJam, bool wasCapable, int32_t row, int32_t col,
                                            int32_t batchId) {
    if (!centreOnJam || !wasCapable || !IsBoardCell(row, col) || HasBlueberry(row, col)) return;
    GiveBlueberry({GridPosition(row, col)}, batchId);
}

// Chooses the explosion by the attribute the piece has now, and returns 0 for an empty cell or an
// attribute that does not explode. `kind` matters to gas alone. Marking the piece itself is left
// to the caller, as the explosions skip their own centre.
int32_t PuzzleBoardController::MarkSpecialChessExplosion(LittleBatchIndexStruct lbi, int32_t pack,
                                                         int32_t /*joinIndex*/, int32_t row, int32_t col,
                                                         int32_t kind) {
    const PuzzleMovingItemData* piece = mMovingLayer ? mMovingLayer->GetPuzzleMovingItemData(row, col) : nullptr;
    if (!piece || !mBoard) return 0;
    // The index passed in is ignored: an explosion, chained or not, marks its pieces with the
    // board's current join index.
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    switch (piece->mAttr) {
        case ATTR_VERTICAL_WAVE:
            return MarkVerticalWaveChessExplosion(lbi, pack, join, row, col);
        case ATTR_HORIZONTAL_WAVE:
            return MarkHorizontalWaveChessExplosion(lbi, pack, join, row, col);
        case ATTR_HURRICANE:
            return MarkHurricaneChessExplosion(lbi, pack, join, row, col);
        case ATTR_GAS:
            return MarkGasChessExplosion(lbi, pack, join, row, col, kind);
        default:
            return 0;
    }
}

// Call this after MarkMovingItemJoin has returned true for the cell. The piece itself adds 1 to
// `count` and a special adds its chain as well, so a wave that marks 5 pieces raises it by 6.
void PuzzleBoardController::SetMarkMovingItemData(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                  int32_t row, int32_t col, int32_t& count, int32_t sourceRow,
                                                  int32_t sourceCol) {
    ++count;
    // Type and attribute are read after the marking, so they describe what the marking left in the
    // cell.
    const int32_t type = mMovingLayer->GetMovingLayerItemType(row, col);
    const int32_t attr = mMovingLayer->GetMovingLayerItemAttr(row, col);
    if (IsPlainCrushAttr(attr)) {
        if (!mBatchManager) return;
        // The source (-1, -1) means that no gas draws the piece in, and it bursts where it stands.
        // With any other source it is recorded as absorbed towards that cell.
        const bool fromGas = !(sourceRow == -1 && sourceCol == -1);
        mBatchManager->PushBombOnePointAnimation(
            lbi.mBatchId, row, col, static_cast<MovingItemType>(type), static_cast<CMovingItemAttr>(attr),
            fromGas ? sourceRow : 0, fromGas ? sourceCol : 0, fromGas ? POINT_BOMB_ABSORB : POINT_BOMB_NORMAL);
        return;
    }
    // The special gets a batch of its own, a child of the current one and 100 ms behind its start.
    // Two waves in one row reach each other, so this recursion ends only because
    // MarkMovingItemJoin has to refuse a piece already taken.
    const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    count += MarkSpecialChessExplosion(MakeLbi(lbi.mBatchId, next, kChainInterval), pack, joinIndex, row, col, -1);
}

// Both wave directions share this code: `vertical` sweeps the column of the cell, otherwise its
// row. The batch is created before anything is recorded into it, and the wave's own piece is
// recorded here because the sweep passes over it.
int32_t PuzzleBoardController::MarkWave(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                        int32_t col, bool vertical) {
    const int32_t batch = lbi.mBatchId;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(batch, AfterStart(lbi.mParentBatchId, lbi.mInterval),
                                              vertical ? BATCH_VERTICAL_WAVE : BATCH_HORIZONTAL_WAVE, false);
        mBatchManager->PushBombOnePointAnimation(
            batch, row, col, static_cast<MovingItemType>(mMovingLayer->GetMovingLayerItemType(row, col)),
            static_cast<CMovingItemAttr>(mMovingLayer->GetMovingLayerItemAttr(row, col)), 0, 0,
            vertical ? POINT_BOMB_VERTICAL_WAVE : POINT_BOMB_HORIZONTAL_WAVE);
    }
    std::vector<GridPosition> jam;
    // The jam cells are chosen before the sweep, while the pieces still stand as they were, and
    // are given jam after it. Chosen later, the walks would see a line already altered by the hits
    // and their chains.
    if (HasBlueberry(row, col)) {
        CollectBlueberryWalk(row, col, vertical ? 1 : 0, vertical ? 0 : 1, jam);
        CollectBlueberryWalk(row, col, vertical ? -1 : 0, vertical ? 0 : -1, jam);
    }
    const int32_t attack = vertical ? ATTACK_VERTICAL_WAVE : ATTACK_HORIZONTAL_WAVE;
    const int32_t length = vertical ? mMovingLayer->GetRows() : mMovingLayer->GetCols();
    int32_t count = 0;
    // The sweep runs from index 0 to the end of the line, not outwards from the wave, and nothing
    // stops it midway. In a column of 9 with the wave at row 4 it tries rows 0 to 3 and 5 to 8, at
    // most 8 direct hits.
    for (int32_t i = 0; i < length; ++i) {
        const int32_t r = vertical ? i : row;
        const int32_t c = vertical ? col : i;
        if (r == row && c == col) continue;
        if (!IsHittable(r, c)) continue;
        if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, r, c, attack, true)) {
            SetMarkMovingItemData(lbi, pack, joinIndex, r, c, count, -1, -1);
        }
    }
    GiveBlueberry(jam, batch);
    return count;
}

int32_t PuzzleBoardController::MarkVerticalWaveChessExplosion(LittleBatchIndexStruct lbi, int32_t pack,
                                                              int32_t joinIndex, int32_t row, int32_t col) {
    return MarkWave(lbi, pack, joinIndex, row, col, true);
}

int32_t PuzzleBoardController::MarkHorizontalWaveChessExplosion(LittleBatchIndexStruct lbi, int32_t pack,
                                                                int32_t joinIndex, int32_t row, int32_t col) {
    return MarkWave(lbi, pack, joinIndex, row, col, false);
}

// Unlike the big hurricane, this one gives jam just to cells that hold a hittable piece, since the
// others are skipped before the spreading.
int32_t PuzzleBoardController::MarkHurricaneChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                           int32_t row, int32_t col) {
    const int32_t batch = lbi.mBatchId;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(batch, AfterStart(lbi.mParentBatchId, lbi.mInterval), BATCH_HURRICANE,
                                              false);
        mBatchManager->PushBombOnePointAnimation(
            batch, row, col, static_cast<MovingItemType>(mMovingLayer->GetMovingLayerItemType(row, col)),
            static_cast<CMovingItemAttr>(mMovingLayer->GetMovingLayerItemAttr(row, col)), 0, 0, POINT_BOMB_HURRICANE);
    }
    // A 5 x 5 square without its corners and its centre: the far rows first, then the near three.
    std::vector<GridPosition> area;
    // Around (4, 4) this gives columns 3 to 5 of rows 2 and 6, then columns 2 to 6 of rows 3 to 5
    // without the centre: 6 + 14 = 20 cells, some of which may lie off the board.
    for (int32_t dr : {-2, 2}) {
        for (int32_t dc = -1; dc <= 1; ++dc) area.emplace_back(row + dr, col + dc);
    }
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -2; dc <= 2; ++dc) {
            if (dr != 0 || dc != 0) area.emplace_back(row + dr, col + dc);
        }
    }
    const bool onJam = HasBlueberry(row, col);
    int32_t count = 0;
    for (const GridPosition& cell : area) {
        if (!IsHittable(cell.mRow, cell.mCol)) continue;
        // Read before the marking, which may change the cell. The jam then spreads whether or not
        // the marking succeeded.
        const bool capable = CanBeBlueberry(cell.mRow, cell.mCol);
        if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, cell.mRow, cell.mCol, ATTACK_HURRICANE, true)) {
            SetMarkMovingItemData(lbi, pack, joinIndex, cell.mRow, cell.mCol, count, -1, -1);
        }
        SpreadBlueberry(onJam, capable, cell.mRow, cell.mCol, batch);
    }
    return count;
}

// Hits the pieces of one kind wherever they stand and draws the plain ones into the gas cell. The
// kind is settled before the batch is opened, and jam reaches a cell before its piece is marked.
int32_t PuzzleBoardController::MarkGasChessExplosion(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                     int32_t row, int32_t col, int32_t kind) {
    if (kind == -1) {
        std::vector<GridPosition> free;
        mBoard->GetAllNonJoinMovingItems(free);
        if (!free.empty()) {
            // The draw is among pieces, not kinds, so a frequent kind is likelier: with 6 free
            // pieces of one kind and 2 of another, the first comes up about three times in four.
            // An empty list takes no random number.
            const GridPosition& chosen = free[static_cast<std::size_t>(PuzzleRand()) % free.size()];
            kind = mMovingLayer->GetMovingLayerItemType(chosen.mRow, chosen.mCol);
        }
    }
    const int32_t batch = lbi.mBatchId;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(batch, AfterStart(lbi.mParentBatchId, lbi.mInterval), BATCH_GAS, false);
        mBatchManager->PushBombOnePointAnimation(batch, row, col, MOVING_GAS, ATTR_GAS, 0, 0, POINT_BOMB_GAS);
    }
    // With no free piece to choose from, the kind stays -1. The gas still has its batch and its
    // own burst recorded by now, but hits nothing.
    if (kind == -1) return 0;
    const bool onJam = HasBlueberry(row, col);
    int32_t count = 0;
    for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
        for (int32_t c = 0; c < mMovingLayer->GetCols(); ++c) {
            if (r == row && c == col) continue;
            if (mMovingLayer->GetMovingLayerItemType(r, c) != kind || !IsHittable(r, c)) continue;
            SpreadBlueberry(onJam, CanBeBlueberry(r, c), r, c, batch);
            if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, r, c, ATTACK_GAS, true)) {
                // Passing the gas cell as the source makes the plain pieces fly into it; a special
                // of the kind goes off in place instead.
                SetMarkMovingItemData(lbi, pack, joinIndex, r, c, count, row, col);
            }
        }
    }
    return count;
}

// Opens no batch and does not record the gas piece itself: the records go into the batch named by
// `lbi`. It filters by wrapper, join index and attribute rather than by IsHittable.
int32_t PuzzleBoardController::MarkGasExplosion(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol,
                                                int32_t pack, int32_t joinIndex, int32_t kind) {
    const int32_t batch = lbi.mBatchId;
    const bool onJam = HasBlueberry(gasRow, gasCol);
    int32_t count = 0;
    for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
        for (int32_t c = mMovingLayer->GetCols() - 1; c >= 0; --c) {
            const PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
            if (!piece || piece->mType != kind || !HasPiece(r, c)) continue;
            // A piece with a nonzero join index already belongs to a marking, and other gas pieces
            // are left out, so this sweep does not set off a second gas directly.
            if (mBoard->IsCandyPaper(r, c) || piece->mJoinIndex != 0 || piece->mAttr == ATTR_GAS) continue;
            const bool capable = CanBeBlueberry(r, c);
            if (IsPlainCrushAttr(piece->mAttr)) {
                if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, r, c, ATTACK_GAS, true) && mBatchManager) {
                    // The attribute is read again after the marking. A normal piece is drawn into
                    // the gas, while the other plainly crushed ones burst where they stand.
                    const int32_t attr = mMovingLayer->GetMovingLayerItemAttr(r, c);
                    mBatchManager->PushBombOnePointAnimation(
                        batch, r, c, static_cast<MovingItemType>(kind), static_cast<CMovingItemAttr>(attr), gasRow,
                        gasCol, attr == ATTR_NORMAL ? POINT_BOMB_ABSORB : POINT_BOMB_NORMAL);
                }
                ++count;
            } else if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, r, c, ATTACK_GAS, true)) {
                const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
                // The 1 stands for the special itself, and the call adds what its explosion marks.
                count += 1 + MarkSpecialChessExplosion(MakeLbi(batch, next, kChainInterval), pack, joinIndex, r, c, -1);
            }
            SpreadBlueberry(onJam, capable, r, c, batch);
        }
    }
    return count;
}

// Makes no hittable test, so whether the cell can be hit is left to MarkMovingItemJoin. A refused
// cell gives 0, a plain piece 1, and a special that marks 5 others 6.
int32_t PuzzleBoardController::MarkAndRecord(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                             int32_t col, int32_t attack) {
    int32_t count = 0;
    if (mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, row, col, attack, true)) {
        SetMarkMovingItemData(lbi, pack, joinIndex, row, col, count, -1, -1);
    }
    return count;
}

// Two waves swapped: the column is swept from the last row up, then the row from the last column
// back. The centre is skipped in both, so a 9 x 9 board gives at most 16 direct hits. Records go
// into the batch in `lbi`, as none is opened here.
int32_t PuzzleBoardController::MarkCrossShockWaveJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                      int32_t row, int32_t col) {
    mMovingLayer->AdditionResolveDatasDirect(pack, row, col, COMPUTE_WAVE_WAVE);
    std::vector<GridPosition> jam;
    // The four walks finish before the first marking, as in a single wave, and each stops at its
    // own first incapable cell.
    if (HasBlueberry(row, col)) {
        CollectBlueberryWalk(row, col, 1, 0, jam);
        CollectBlueberryWalk(row, col, -1, 0, jam);
        CollectBlueberryWalk(row, col, 0, 1, jam);
        CollectBlueberryWalk(row, col, 0, -1, jam);
    }
    int32_t count = 0;
    for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
        if (r != row) count += MarkAndRecord(lbi, pack, joinIndex, r, col, ATTACK_CROSS_SHOCK_WAVE);
    }
    for (int32_t c = mMovingLayer->GetCols() - 1; c >= 0; --c) {
        if (c != col) count += MarkAndRecord(lbi, pack, joinIndex, row, c, ATTACK_CROSS_SHOCK_WAVE);
    }
    GiveBlueberry(jam, lbi.mBatchId);
    return count;
}

// A cross three cells wide, for a hurricane swapped with a wave. On a 9 x 9 board with the centre
// at (4, 4) the three columns give 26 cells and the rest of the three rows 18, so 44 in all.
int32_t PuzzleBoardController::MarkThickCrossShockWaveJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                           int32_t row, int32_t col) {
    mMovingLayer->AdditionResolveDatasDirect(pack, row, col, COMPUTE_HURRICANE_WAVE);
    std::vector<GridPosition> jam;
    if (HasBlueberry(row, col)) {
        for (int32_t c = col - 1; c <= col + 1; ++c) CollectBlueberryWalk(row, c, 1, 0, jam);
        for (int32_t c = col - 1; c <= col + 1; ++c) CollectBlueberryWalk(row, c, -1, 0, jam);
        for (int32_t r = row - 1; r <= row + 1; ++r) CollectBlueberryWalk(r, col, 0, 1, jam);
        for (int32_t r = row - 1; r <= row + 1; ++r) CollectBlueberryWalk(r, col, 0, -1, jam);
    }
    int32_t count = 0;
    for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
        for (int32_t c = col - 1; c <= col + 1; ++c) {
            // At an edge one of the three columns lies outside the board, so the bounds are tested
            // before the cell is marked.
            if ((r != row || c != col) && IsInside(r, c)) {
                count += MarkAndRecord(lbi, pack, joinIndex, r, c, ATTACK_THICK_CROSS_SHOCK_WAVE);
            }
        }
    }
    for (int32_t c = mMovingLayer->GetCols() - 1; c >= 0; --c) {
        // The three middle columns were handled above; skipping them keeps the square around the
        // centre from being marked a second time.
        if (c >= col - 1 && c <= col + 1) continue;
        for (int32_t r = row - 1; r <= row + 1; ++r) {
            if (IsInside(r, c)) count += MarkAndRecord(lbi, pack, joinIndex, r, c, ATTACK_THICK_CROSS_SHOCK_WAVE);
        }
    }
    GiveBlueberry(jam, lbi.mBatchId);
    return count;
}

// Reaches 2 x (3 + 5 + 7) cells in the outer rows and 26 in the middle ones, 56 in all when no
// edge cuts the area. Jam may also reach cells where no piece was marked, since the bounds are the
// sole filter before the spreading.
int32_t PuzzleBoardController::MarkBigHurricaneJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                    int32_t row, int32_t col) {
    mMovingLayer->AdditionResolveDatasDirect(pack, row, col, COMPUTE_HURRICANE_HURRICANE);
    // Rows 4, 3 and 2 away are 3, 5 and 7 cells wide; the three middle rows 9 cells.
    std::vector<GridPosition> area;
    for (int32_t sign : {-1, 1}) {
        for (int32_t distance = 4; distance >= 2; --distance) {
            const int32_t half = 5 - distance;
            for (int32_t dc = -half; dc <= half; ++dc) area.emplace_back(row + sign * distance, col + dc);
        }
    }
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -4; dc <= 4; ++dc) {
            if (dr != 0 || dc != 0) area.emplace_back(row + dr, col + dc);
        }
    }
    const bool onJam = HasBlueberry(row, col);
    int32_t count = 0;
    for (const GridPosition& cell : area) {
        if (!IsInside(cell.mRow, cell.mCol)) continue;
        // Taken before the marking for the later spreading, since the hit can change whether the
        // cell takes jam.
        const bool capable = CanBeBlueberry(cell.mRow, cell.mCol);
        count += MarkAndRecord(lbi, pack, joinIndex, cell.mRow, cell.mCol, ATTACK_BIG_HURRICANE);
        SpreadBlueberry(onJam, capable, cell.mRow, cell.mCol, lbi.mBatchId);
    }
    return count;
}

// Sweeps the board once per kind, each sweep in a batch of its own under the batch of `lbi`. Jam
// spreads from (`row`, `col`), whereas plain pieces are drawn towards (`otherRow`, `otherCol`).
int32_t PuzzleBoardController::MarkGas2GasJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                               int32_t col, int32_t otherRow, int32_t otherCol) {
    mMovingLayer->AdditionResolveDatasDirect(pack, row, col, COMPUTE_GAS_GAS);
    const bool onJam = HasBlueberry(row, col);
    // The kind count comes from the configuration; the sweep never runs past the kinds a stage can hold.
    const int32_t kinds =
        std::min(std::max(PuzzleGameData::GetInstance()->mBoardData.mAnimalCount, 0), kMaxAnimalKinds);
    const int32_t parent = lbi.mBatchId;
    int32_t interval = 0;
    int32_t count = 0;
    for (int32_t kind = 0; kind < kinds; ++kind) {
        // The batch is opened even for a kind that turns out to be absent. The sweep's index
        // serves both as the batch of its records and as the parent of the explosions it sets off.
        const int32_t sweep = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
        if (mBatchManager) {
            mBatchManager->CreateCrushLittleBatch(sweep, AfterStart(parent, interval), BATCH_GAS_SWEEP, false);
        }
        const LittleBatchIndexStruct sweepLbi = MakeLbi(parent, sweep, interval);
        bool taken = false;
        for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
            for (int32_t c = mMovingLayer->GetCols() - 1; c >= 0; --c) {
                if (r == row && c == col) continue;
                if (!HasPiece(r, c)) continue;
                const int32_t type = mMovingLayer->GetMovingLayerItemType(r, c);
                const int32_t attr = mMovingLayer->GetMovingLayerItemAttr(r, c);
                // Gas pieces are not marked by the sweeps but can still receive jam. This comes
                // before the kind test, so it is tried in each sweep, and a cell that has jam by
                // then is passed over.
                if (attr == ATTR_GAS) {
                    SpreadBlueberry(onJam, CanBeBlueberry(r, c), r, c, sweep);
                    continue;
                }
                if (attr == ATTR_CLODS_0 || attr == ATTR_CLODS_1) continue;
                if (mStaticLayer->IsItemBomb(r, c) || type != kind) continue;
                // Set before the marking, so a sweep that found a fitting piece counts as taken
                // even if the marking is refused.
                taken = true;
                SpreadBlueberry(onJam, CanBeBlueberry(r, c), r, c, sweep);
                if (!mBoard->MarkMovingItemJoin(sweepLbi, pack, joinIndex, r, c, ATTACK_GAS_TO_GAS, true)) continue;
                ++count;
                // Read after the marking, which may have changed the attribute, while `type` is
                // still the one from before it.
                const int32_t marked = mMovingLayer->GetMovingLayerItemAttr(r, c);
                // The range test relies on the attributes from ATTR_GIFT to ATTR_STEP_BONUS being
                // numbered in a row; a new value placed between them would be treated as a plain
                // burst, not as a special.
                if (marked == ATTR_NORMAL || (marked >= ATTR_GIFT && marked <= ATTR_STEP_BONUS)) {
                    if (mBatchManager) {
                        mBatchManager->PushBombOnePointAnimation(
                            sweep, r, c, static_cast<MovingItemType>(type), static_cast<CMovingItemAttr>(marked),
                            otherRow, otherCol, marked == ATTR_NORMAL ? POINT_BOMB_ABSORB : POINT_BOMB_NORMAL);
                    }
                } else {
                    const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
                    count += MarkSpecialChessExplosion(MakeLbi(sweep, next, kChainInterval), pack, joinIndex, r, c, -1);
                }
            }
        }
        // A kind that found nothing costs no time. If kinds 0 and 2 are on the board and 1 is not,
        // their sweeps start at 0, 500 and 500 ms.
        if (taken) interval += kGasSweepInterval;
    }
    return count;
}

// Prepares pieces instead of exploding them: nothing is marked, and the new specials wait with
// `mCanExplode` off. Jam from the gas cell spreads on the way. The result counts pieces whose
// attribute was changed, not all that were touched.
int32_t PuzzleBoardController::ConvertKind(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol, int32_t kind,
                                           bool toWaves) {
    const int32_t batch = lbi.mBatchId;
    const bool onJam = HasBlueberry(gasRow, gasCol);
    int32_t converted = 0;
    for (int32_t r = mMovingLayer->GetRows() - 1; r >= 0; --r) {
        for (int32_t c = mMovingLayer->GetCols() - 1; c >= 0; --c) {
            PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
            if (!piece || piece->mType != kind || !HasPiece(r, c)) continue;
            // A caged piece can still be converted, but its `mCanExplode` is left as it is.
            const bool caged = mStaticLayer->IsItemCage(r, c);
            // Specials are handled before the join and wrapper tests, so one that is already
            // joined or wrapped has its flag cleared too. They keep their attribute and are not
            // counted.
            if (IsSpecialAttr(piece->mAttr)) {
                // Specials of the kind explode only when the release reaches them.
                if (!caged) piece->mCanExplode = false;
                continue;
            }
            if (piece->mJoinIndex != 0 || mBoard->IsCandyPaper(r, c)) continue;
            SpreadBlueberry(onJam, CanBeBlueberry(r, c), r, c, batch);
            // Time and step bonuses are handed over here, before the attribute of the piece is
            // overwritten below.
            if (piece->IsTimeBonusChess()) mMovingLayer->AcceptCrashChessTimeBonus(piece->mTimeBonus);
            if (piece->IsStepBonusChess()) mMovingLayer->AcceptCrashChessStepBonus(piece->mStepBonus);
            if (!caged) piece->mCanExplode = false;
            // Gifts and soda bottles have received jam and, if not caged, lost their flag by now,
            // but they keep their attribute and stay out of the count.
            if (piece->mAttr == ATTR_GIFT || piece->mAttr == ATTR_SODA_BOTTLE) continue;
            int32_t attr = ATTR_HURRICANE;
            // An odd number gives a vertical wave, an even one a horizontal. One number is drawn
            // per converted piece, from the bottom right to the top left, so another scan order
            // would deal the same random sequence to different cells.
            if (toWaves) attr = (PuzzleRand() % 2 == 1) ? ATTR_VERTICAL_WAVE : ATTR_HORIZONTAL_WAVE;
            if (mBatchManager) {
                // Recorded before the piece changes, because `piece->mAttr` still has to supply
                // the old look next to the new one.
                mBatchManager->PushMovingOnePointAnimation(
                    batch, r, c, static_cast<MovingItemType>(kind), static_cast<CMovingItemAttr>(piece->mAttr),
                    static_cast<MovingItemType>(kind), static_cast<CMovingItemAttr>(attr), 0, 0, -1, -1, 0);
            }
            piece->mAttr = attr;
            mMovingLayer->SetMovingLayerItemType(r, c, kind, attr);
            ++converted;
        }
    }
    return converted;
}

int32_t PuzzleBoardController::MarkItem2AllShockWave(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol,
                                                     int32_t kind) {
    return ConvertKind(lbi, gasRow, gasCol, kind, true);
}

// Takes no random numbers, unlike the wave conversion, so the level's random sequence is the same
// after it however many pieces were turned.
int32_t PuzzleBoardController::MarkItem2AllHurricane(LittleBatchIndexStruct lbi, int32_t gasRow, int32_t gasCol,
                                                     int32_t kind) {
    return ConvertKind(lbi, gasRow, gasCol, kind, false);
}

}  // namespace VeyGame
