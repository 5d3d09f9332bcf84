/*
 * Turns a matched group of cells into new specials, spread jam and crushed pieces. After a swap,
 * DoExchangeChessJoin does the whole job: it gathers the group, lets ChooseNewSpecialCell pick a
 * cell by the group's shape, spreads jam, creates the special and crushes what is left.
 * ResolveCascadeGroups does only the last two steps, on specials and matched cells handed in by
 * its caller. Both take a special's cell out of the list before the crush loop, so a piece just
 * created is not crushed with its group. Jam spreading reads the no-blueberry list, which has to
 * be recorded beforehand.
 */
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"

#include <array>
#include <utility>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"

namespace VeyGame {

namespace {

// The cells that take a new special, each list with its attribute, in the order they are made.
std::array<std::pair<std::vector<GridPosition>*, int32_t>, 4> NewSpecialLists(NewSpecialCells& cells) {
    // The array holds pointers into `cells`, so it is usable only while that object lives; changes
    // to the lists show through it.
    return {{{&cells.mVerticalWave, ATTR_VERTICAL_WAVE},
             {&cells.mHorizontalWave, ATTR_HORIZONTAL_WAVE},
             {&cells.mHurricane, ATTR_HURRICANE},
             {&cells.mGas, ATTR_GAS}}};
}

// Called with the attributes from NewSpecialLists only, so the default branch stands for gas.
int32_t AttackOfSpecial(int32_t attr) {
    switch (attr) {
        case ATTR_VERTICAL_WAVE:
            return ATTACK_VERTICAL_WAVE;
        case ATTR_HORIZONTAL_WAVE:
            return ATTACK_HORIZONTAL_WAVE;
        case ATTR_HURRICANE:
            return ATTACK_HURRICANE;
        default:
            return ATTACK_GAS;
    }
}

}  // namespace

PuzzleChessResolver::PuzzleChessResolver(AnimationBatchManager* batches)
    : mScratchPiece(new PuzzleMovingItemData()), mBatchManager(batches) {
    mScratchPiece->mType = MOVING_NONE;
    mScratchPiece->mAttr = ATTR_NONE;
}

// Defined here because the header only forward-declares PuzzleMovingItemData, and the unique_ptr
// needs the complete type to delete it.
PuzzleChessResolver::~PuzzleChessResolver() = default;

// A null board is accepted: both layers become null and the methods that need them return early.
void PuzzleChessResolver::Init(PuzzleBoard* board, PuzzleBoardController* controller, PuzzleChessGenerator* generator) {
    mBoard = board;
    mController = controller;
    mGenerator = generator;
    mMovingLayer = board ? board->GetPuzzleMovingLayer() : nullptr;
    mStaticLayer = board ? board->GetPuzzleStaticLayer() : nullptr;
    // What was remembered about possible moves, spawners and portals belongs to the previous
    // layers. A new layer could show the same mask version, so the version compare alone would not
    // notice the change.
    mSearchKnown = false;
    mDropStaticsKnown = false;
}

void PuzzleChessResolver::SetExchangePositions(const GridPosition& a, const GridPosition& b) {
    mExchangeA = a;
    mExchangeB = b;
}

// Null without a moving layer; the callers here test the result before using it. The pointer is to
// the layer's own record, so it shows later changes to the cell.
PuzzleMovingItemData* PuzzleChessResolver::Piece(const GridPosition& cell) const {
    return mMovingLayer ? mMovingLayer->GetPuzzleMovingItemData(cell.mRow, cell.mCol) : nullptr;
}

// The old list is cleared first, so without a layer or controller no cell counts as listed. The
// controller fills the cells and returns the column count that IsUnBlueberryCell needs to index
// them.
void PuzzleChessResolver::RecordUnBlueberryVect() {
    ClearUnBlueberryVect();
    if (!mMovingLayer || !mController) return;
    mUnBlueberryCols = mController->MarkNonBlueberryCells(mUnBlueberryCells);
}

void PuzzleChessResolver::PrepareUnBlueberryVect() {
    if (mStaticLayer && !mStaticLayer->HasAnyBlueberry()) {
        ClearUnBlueberryVect();
        return;
    }
    RecordUnBlueberryVect();
}

// Cells are stored row by row: with 9 columns, row 2, column 3 is entry 21. The column has to be
// checked by itself, because column 9 of row 2 would otherwise read entry 27, which is row 3,
// column 0. A row past the end is caught by the size test.
bool PuzzleChessResolver::IsUnBlueberryCell(const GridPosition& cell) const {
    if (mUnBlueberryCols <= 0 || cell.mRow < 0 || cell.mCol < 0 || cell.mCol >= mUnBlueberryCols) return false;
    const std::size_t at = static_cast<std::size_t>(cell.mRow) * static_cast<std::size_t>(mUnBlueberryCols) +
                           static_cast<std::size_t>(cell.mCol);
    return at < mUnBlueberryCells.size() && mUnBlueberryCells[at] != 0;
}

// The drawn cell is only where the controller's search starts; the position appended is that of
// the piece it returns. Nothing is appended when the group is empty or the search gives no piece.
void PuzzleChessResolver::FindNormalItemFromvec(const std::vector<GridPosition>& group,
                                                std::vector<GridPosition>* chosen) {
    if (group.empty() || !mController) return;
    // The draw is reduced to an index of the group: 13 with a group of 5 gives index 3.
    const GridPosition& start = group[static_cast<std::size_t>(PuzzleRand()) % group.size()];
    const PuzzleMovingItemData* piece = mController->TryFindNoSpeicalItemData(start.mRow, start.mCol, group);
    if (piece && !piece->HasNoPiece() && chosen) chosen->emplace_back(piece->mRow, piece->mCol);
}

// Works in two passes: first whether some member lies on jam, then which members can receive it.
// One jam cell is enough for the whole group, so four cells with jam under one can leave up to
// three in the list.
void PuzzleChessResolver::MarkBlueberryVect(std::vector<GridPosition>& group) {
    bool onJam = false;
    for (const GridPosition& cell : group) {
        if (mStaticLayer && mStaticLayer->IsItemBlueberry(cell.mRow, cell.mCol)) onJam = true;
    }
    // Past this point mStaticLayer is known to be set, since onJam only becomes true through it;
    // the loop below relies on that.
    if (!onJam || !mController) {
        group.clear();
        return;
    }
    std::vector<GridPosition> kept;
    for (const GridPosition& cell : group) {
        if (!mController->CanBeBlueberry(cell.mRow, cell.mCol)) continue;
        if (mStaticLayer->IsItemBlueberry(cell.mRow, cell.mCol)) continue;
        if (IsUnBlueberryCell(cell)) continue;
        kept.push_back(cell);
    }
    group.swap(kept);
}

// The layer is changed even without a batch manager; only the animation record is left out then.
void PuzzleChessResolver::MarkBlueberry(const std::vector<GridPosition>& cells, int32_t batchId) {
    if (!mStaticLayer) return;
    for (const GridPosition& cell : cells) {
        mStaticLayer->AddItemType(cell.mRow, cell.mCol, STATIC_BLUEBERRY, false, false);
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batchId, cell.mRow, cell.mCol, STATIC_NONE, STATIC_BLUEBERRY,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
}

// The group's size and shape decide the special, and at most one cell is appended per call. Fewer
// than four cells make none, and neither does a search that finds no piece.
void PuzzleChessResolver::ChooseNewSpecialCell(const std::vector<GridPosition>& group, bool fiveFlag,
                                               const GridPosition* swapped, NewSpecialCells& cells) {
    const std::size_t n = group.size();
    if (n < 4 || !mController || !mMovingLayer) return;
    // PuzzleRand is called only in the branches that use it: a swapped group of four to seven
    // cells takes no draw here.
    const auto draw = [n]() { return static_cast<std::size_t>(PuzzleRand()) % n; };
    const auto add = [](std::vector<GridPosition>& list, const PuzzleMovingItemData* piece) {
        if (piece && !piece->HasNoPiece()) list.emplace_back(piece->mRow, piece->mCol);
    };
    const auto tryFrom = [this, &group](const GridPosition& cell) {
        return mController->TryFindNoSpeicalItemData(cell.mRow, cell.mCol, group);
    };

    if (n == 4) {
        const bool inRow = PuzzleGameUtil::IsAllinSameRow(group);
        // Four cells in neither one row nor one column, such as a 2 by 2 square, make no special.
        if (!inRow && !PuzzleGameUtil::IsAllinSameCol(group)) return;
        // Four in a row make a wave that clears a column, four in a column one that clears a row.
        std::vector<GridPosition>& list = inRow ? cells.mVerticalWave : cells.mHorizontalWave;
        if (swapped) {
            add(list, tryFrom(*swapped));
        } else {
            add(list, tryFrom(group[draw()]));
        }
        return;
    }

    // Gas or hurricane: five or six cells make gas only in one line, so five in an L make a
    // hurricane. Seven follow fiveFlag, and eight or more keep the initial true and make gas.
    bool gas = true;
    if (n <= 6) {
        gas = PuzzleGameUtil::IsAllinSameLine(group);
    } else if (n == 7) {
        gas = fiveFlag;
    }
    if (gas) {
        if (!swapped) {
            FindNormalItemFromvec(group, &cells.mGas);
        } else if (n >= 8) {
            // From eight cells on, the gas goes to a drawn member instead of starting from the
            // swapped cell.
            cells.mGas.push_back(group[draw()]);
        } else {
            add(cells.mGas, tryFrom(*swapped));
        }
        return;
    }

    // A hurricane belongs where the two arms meet. A position outside the layer means no such cell
    // was found, and no special is made.
    const GridPosition cross = PuzzleGameUtil::FindCrossItem(&group);
    if (!mMovingLayer->InsideLayer(cross.mRow, cross.mCol)) return;
    // After a swap the search starts from the crossing, not from the swapped cell.
    if (swapped) {
        add(cells.mHurricane, tryFrom(cross));
        return;
    }
    // In a cascade a plain piece at the crossing is taken directly. If a special already sits
    // there, the search starts from a drawn member instead.
    const PuzzleMovingItemData* atCross = Piece(cross);
    if (atCross && !IsSpecialAttr(atCross->mAttr)) {
        add(cells.mHurricane, atCross);
        return;
    }
    add(cells.mHurricane, tryFrom(group[draw()]));
}

// Only records the change; the callers unmark the cell and set its new type. It reads the piece's
// present kind, attribute and gift as the state before the change, so it must run before
// SetMovingLayerItemType.
void PuzzleChessResolver::RecordNewSpecial(int32_t batchId, const GridPosition& cell, int32_t attr) {
    PuzzleMovingItemData* piece = Piece(cell);
    if (!piece || !mBatchManager) return;
    const bool wasGift = piece->mAttr == ATTR_GIFT;
    // Gas replaces the piece's kind, while waves and hurricanes keep it.
    const int32_t newType = attr == ATTR_GAS ? static_cast<int32_t>(MOVING_GAS) : piece->mType;
    mBatchManager->PushMovingOnePointAnimation(batchId, cell.mRow, cell.mCol, static_cast<MovingItemType>(piece->mType),
                                               static_cast<CMovingItemAttr>(piece->mAttr),
                                               static_cast<MovingItemType>(newType), static_cast<CMovingItemAttr>(attr),
                                               0, 0, wasGift ? piece->mGiftAttr.mGiftType : -1,
                                               wasGift ? piece->mGiftAttr.mGiftCount : -1, 0);
}

// A join index of 0 means the piece is not marked, and it is left alone. Plain pieces get a crush
// record in this batch, specials are set off under a newly drawn batch number. mController is used
// unchecked here, so callers must have tested it.
void PuzzleChessResolver::CrushOrExplode(int32_t batchId, int32_t pack, int32_t joinIndex, const GridPosition& cell) {
    const PuzzleMovingItemData* piece = Piece(cell);
    if (!piece || piece->mJoinIndex == 0) return;
    if (!IsSpecialAttr(piece->mAttr)) {
        if (mBatchManager) {
            mBatchManager->PushBombOnePointAnimation(
                batchId, cell.mRow, cell.mCol, static_cast<MovingItemType>(piece->mType),
                static_cast<CMovingItemAttr>(piece->mAttr), 0, 0, POINT_BOMB_NORMAL);
        }
        return;
    }
    const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
    mController->MarkSpecialChessExplosion(MakeLbi(batchId, next, 0), pack, joinIndex, cell.mRow, cell.mCol, -1);
}

// The crush batch is created before the group is gathered, so it exists even when the group turns
// out smaller than three and nothing more is done.
void PuzzleChessResolver::DoExchangeChessJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                              int32_t col) {
    if (!mBoard || !mController || !mMovingLayer) return;
    const int32_t batch = lbi.mBatchId;
    if (mBatchManager) {
        mBatchManager->CreateCrushLittleBatch(
            batch,
            BatchParentRelationStruct(lbi.mParentBatchId, lbi.mInterval,
                                      BatchParentRelationStruct::PARENT_RELATION_AFTER_END),
            BATCH_CRUSH, false);
    }
    std::vector<GridPosition>& group = mJoinGroup;
    group.clear();
    bool fiveFlag = false;
    mController->MarkBreadthFirst4DropItems(lbi, pack, joinIndex, row, col, ATTACK_MATCH, &group, fiveFlag);
    const std::size_t n = group.size();
    if (n > 3) PuzzleGameData::GetInstance()->AdditionThridAboveResolve();
    if (n < 3) return;
    if (mBatchManager && mBatchManager->findAnimationBatch(batch)) {
        OnePointAnimation combo;
        combo.mType = POINT_COMBO;
        combo.mCombo.mCombo = 0;
        mBatchManager->PushOnePointAnimation(batch, combo);
    }
    NewSpecialCells& cells = mJoinSpecials;
    cells.Clear();
    const GridPosition swapped(row, col);
    ChooseNewSpecialCell(group, fiveFlag, &swapped, cells);
    std::vector<GridPosition>& jam = mJoinJam;
    // Jam works on a copy, because MarkBlueberryVect drops cells from its argument and the full
    // group is still needed for crushing.
    jam = group;
    MarkBlueberryVect(jam);
    MarkBlueberry(jam, batch);

    for (const auto& list : NewSpecialLists(cells)) {
        for (const GridPosition& cell : *list.first) {
            PuzzleMovingItemData* piece = Piece(cell);
            if (piece) {
                const int32_t attr = list.second;
                const int32_t newType = attr == ATTR_GAS ? static_cast<int32_t>(MOVING_GAS) : piece->mType;
                // The cell becomes a special if it carries this join's mark or none. With
                // joinIndex 5, marks 5 and 0 qualify, while 4 means another group holds the cell.
                if (piece->mJoinIndex == joinIndex || piece->mJoinIndex < 1) {
                    mBoard->MarkMovingItemJoin(lbi, pack, 0, cell.mRow, cell.mCol, ATTACK_MATCH, false);
                    RecordNewSpecial(batch, cell, attr);
                    mMovingLayer->SetMovingLayerItemType(cell.mRow, cell.mCol, newType, attr);
                } else {
                    // The cell belongs to another group: its new special goes off at once.
                    const int32_t ownJoin = piece->mJoinIndex;
                    // The other group's index is passed on here and to the explosion, so the piece
                    // stays counted under that group and not under joinIndex.
                    mBoard->MarkMovingItemJoin(lbi, pack, ownJoin, cell.mRow, cell.mCol, AttackOfSpecial(attr), true);
                    mMovingLayer->SetMovingLayerItemType(cell.mRow, cell.mCol, newType, attr);
                    const int32_t next = mBatchManager ? mBatchManager->GetIncrementCrushLittleBatchIndex() : 0;
                    mController->MarkSpecialChessExplosion(MakeLbi(batch, next, 0), pack, ownJoin, cell.mRow, cell.mCol,
                                                           -1);
                }
            }
            // Done in both cases above: a new special must survive the loop below, and one already
            // set off must not go off a second time.
            PuzzleGameUtil::EraseItemFromVector(group, cell);
        }
    }
    for (const GridPosition& cell : group) CrushOrExplode(batch, pack, joinIndex, cell);
}

// Both lists come ready from the caller, and `matched` is shortened in place. Unlike the swap
// path, no jam is spread and no combo is recorded here.
void PuzzleChessResolver::ResolveCascadeGroups(int32_t batchId, int32_t pack, int32_t joinIndex, NewSpecialCells& cells,
                                               std::vector<GridPosition>& matched) {
    if (!mBoard || !mController || !mMovingLayer) return;
    for (const auto& list : NewSpecialLists(cells)) {
        for (const GridPosition& cell : *list.first) {
            PuzzleMovingItemData* piece = Piece(cell);
            if (piece) {
                const int32_t attr = list.second;
                const int32_t newType = attr == ATTR_GAS ? static_cast<int32_t>(MOVING_GAS) : piece->mType;
                // Recorded while the piece still has its old kind and attribute, which the
                // SetMovingLayerItemType call below overwrites.
                RecordNewSpecial(batchId, cell, attr);
                mBoard->MarkMovingItemJoin(MakeLbi(0, batchId, 0), pack, 0, cell.mRow, cell.mCol, ATTACK_MATCH, false);
                mMovingLayer->SetMovingLayerItemType(cell.mRow, cell.mCol, newType, attr);
            }
            PuzzleGameUtil::EraseItemFromVector(matched, cell);
        }
    }
    for (const GridPosition& cell : matched) {
        const PuzzleMovingItemData* piece = Piece(cell);
        if (!piece || piece->HasNoPiece()) break;
        CrushOrExplode(batchId, pack, joinIndex, cell);
    }
}

}  // namespace VeyGame
