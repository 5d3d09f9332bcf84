/*
 * Finds runs of three or more equal pieces on the board, marks whole matched groups and later
 * empties the marked cells. Marking goes through the board's MarkMovingItemJoin, which applies the
 * hit; the group's join index left on a piece ties the stages together, since the crush step
 * clears pieces whose index is not 0. Initialize has to run once the board has its layers, because
 * the layer pointers are copied there. Run checks exist for the live page layers and, read-only,
 * for a PuzzleBoardModel. Several walks read full layers in place for speed and keep a
 * cell-by-cell path that must give the same result.
 */
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"

#include <algorithm>
#include <cstddef>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

namespace VeyGame {

namespace {

// A range test, so it depends on the collectable and clod kinds lying together in the enum from
// MOVING_COLLECT_1 to MOVING_CLODS_1. Pieces of these kinds do not form runs.
bool IsCollectableOrClodKind(int32_t kind) { return kind >= MOVING_COLLECT_1 && kind <= MOVING_CLODS_1; }

// The obstacles that hold a piece in place: hairballs and wrappers of every layer.
constexpr uint32_t kHolding = kHairballBits | kCandyPaperBits;

// On the model, a page-only row scan never goes past this column.
constexpr int32_t kModelPageRowScanEnd = 8;

// Ice, boxes, cage, pot, bomb, mushrooms, wrappers and hairballs keep jam off a cell.
constexpr uint32_t kBlueberryBlocking = (1u << STATIC_DEEP_ICE) | (1u << STATIC_ICE) |
                                        (1u << STATIC_ICE_WITH_BEAR_UNDER) | (1u << STATIC_BOX) |
                                        (1u << STATIC_BOX_TWO) | (1u << STATIC_BOX_THREE) | (1u << STATIC_BOX_FOUR) |
                                        (1u << STATIC_CAGE) | (1u << STATIC_CANDY_POT) | (1u << STATIC_BOMB) |
                                        (1u << STATIC_MUSHROOM) | (1u << STATIC_LITTLE_MUSHROOM) | kHolding;

}  // namespace

PuzzleBoardController::PuzzleBoardController(AnimationBatchManager* batches) : mBatchManager(batches) {}

// The layer pointers are borrowed copies: call this again if the board creates its layers anew. A
// null board leaves both null, and the cell queries then answer false.
void PuzzleBoardController::Initialize(PuzzleBoard* board, PuzzleChessResolver* resolver) {
    mBoard = board;
    mResolver = resolver;
    mMovingLayer = board ? board->GetPuzzleMovingLayer() : nullptr;
    mStaticLayer = board ? board->GetPuzzleStaticLayer() : nullptr;
}

// Also the guard for a missing moving layer. A true answer implies a board too, because Initialize
// takes the layer from it; the callers below dereference both without further tests.
bool PuzzleBoardController::IsInside(int32_t row, int32_t col) const {
    return mMovingLayer && mMovingLayer->InsideLayer(row, col);
}

// A cell counts as vacant just when its attribute is ATTR_NONE and its type is none or empty. An
// empty type with some other attribute still counts as a piece.
bool PuzzleBoardController::HasPiece(int32_t row, int32_t col) const {
    if (!IsInside(row, col)) return false;
    const int32_t type = mMovingLayer->GetMovingLayerItemType(row, col);
    const int32_t attr = mMovingLayer->GetMovingLayerItemAttr(row, col);
    return !(attr == ATTR_NONE && (type == MOVING_NONE || type == MOVING_EMPTY));
}

bool PuzzleBoardController::IsHeld(int32_t row, int32_t col) const {
    // Hairballs and wrappers of every layer: one mask test, then the two lists of this move.
    if (mStaticLayer && (mStaticLayer->GetItemType(row, col) & kHolding) != 0) return true;
    // The lists keep a cell held for this move even when its static mask no longer carries the
    // hairball or wrapper bit.
    return mBoard->IsInTempMaoQiuVec(row, col) || mBoard->IsInTempCandyPaperVec(row, col);
}

bool PuzzleBoardController::IsBoardCell(int32_t row, int32_t col) const {
    return IsInside(row, col) && !mBoard->IsBGItemNone(row, col);
}

bool PuzzleBoardController::HasBlueberry(int32_t row, int32_t col) const {
    return mStaticLayer && mStaticLayer->IsItemBlueberry(row, col);
}

// Whether the cell can extend a run of `kind`. Gas pieces, collectables, clods and held pieces end
// a run even where the type matches.
bool PuzzleBoardController::CheckPosJoin(int32_t row, int32_t col, int32_t kind) const {
    if (!mBoard || !IsInside(row, col)) return false;
    if (mMovingLayer->GetMovingLayerItemType(row, col) != kind) return false;
    if (mMovingLayer->GetMovingLayerItemAttr(row, col) == ATTR_GAS) return false;
    if (IsCollectableOrClodKind(kind)) return false;
    return !IsHeld(row, col);
}

// The model counterpart reads nothing but the model: it asks neither the gas attribute nor the
// board's lists of this move. `pageOnly` is handed to each lookup so that all of them address the
// same cells.
bool PuzzleBoardController::CheckPosJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col,
                                         int32_t kind) const {
    if (!model || !model->IsValidRowAndCol(row, col, pageOnly)) return false;
    if (model->GetMovingItemType(row, col, pageOnly) != kind || IsCollectableOrClodKind(kind)) return false;
    return !model->IsItemMaoQiu(row, col, pageOnly) && !model->IsItemCandyPaper(row, col, pageOnly);
}

// Length of the run through the cell as if a piece of `kind` stood there; the start's own type is
// not compared. With `kind` at columns 1, 2 and 4 and the start at column 3, the result is 1 + 2 +
// 1 = 4. `found` receives the neighbours without the start, the left side first, nearest cell
// first.
int32_t PuzzleBoardController::CheckRowJoin(int32_t row, int32_t col, int32_t kind,
                                            std::vector<GridPosition>* found) const {
    if (!IsInside(row, col) || mMovingLayer->GetMovingLayerItemType(row, col) == MOVING_NONE) return 0;
    int32_t length = 1;
    for (int32_t c = col - 1; c >= 0 && CheckPosJoin(row, c, kind); --c) {
        ++length;
        if (found) found->emplace_back(row, c);
    }
    for (int32_t c = col + 1; c < mMovingLayer->GetCols() && CheckPosJoin(row, c, kind); ++c) {
        ++length;
        if (found) found->emplace_back(row, c);
    }
    return length;
}

// Same contract as the row version, with the cells above listed before those below.
int32_t PuzzleBoardController::CheckColJoin(int32_t row, int32_t col, int32_t kind,
                                            std::vector<GridPosition>* found) const {
    if (!IsInside(row, col) || mMovingLayer->GetMovingLayerItemType(row, col) == MOVING_NONE) return 0;
    int32_t length = 1;
    for (int32_t r = row - 1; r >= 0 && CheckPosJoin(r, col, kind); --r) {
        ++length;
        if (found) found->emplace_back(r, col);
    }
    for (int32_t r = row + 1; r < mMovingLayer->GetRows() && CheckPosJoin(r, col, kind); ++r) {
        ++length;
        if (found) found->emplace_back(r, col);
    }
    return length;
}

// Model version of the row run. An invalid start, or one of type MOVING_NONE, gives 0; any other
// start counts as 1 before a neighbour is looked at.
int32_t PuzzleBoardController::CheckRowJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col,
                                            int32_t kind, std::vector<GridPosition>* found) const {
    if (!model || !model->IsValidRowAndCol(row, col, pageOnly) ||
        model->GetMovingItemType(row, col, pageOnly) == MOVING_NONE) {
        return 0;
    }
    const int32_t end = pageOnly ? kModelPageRowScanEnd : model->GetCols();
    int32_t length = 1;
    for (int32_t c = col - 1; c >= 0 && CheckPosJoin(model, pageOnly, row, c, kind); --c) {
        ++length;
        if (found) found->emplace_back(row, c);
    }
    for (int32_t c = col + 1; c < end && CheckPosJoin(model, pageOnly, row, c, kind); ++c) {
        ++length;
        if (found) found->emplace_back(row, c);
    }
    return length;
}

int32_t PuzzleBoardController::CheckColJoin(const PuzzleBoardModel* model, bool pageOnly, int32_t row, int32_t col,
                                            int32_t kind, std::vector<GridPosition>* found) const {
    if (!model || !model->IsValidRowAndCol(row, col, pageOnly) ||
        model->GetMovingItemType(row, col, pageOnly) == MOVING_NONE) {
        return 0;
    }
    int32_t length = 1;
    for (int32_t r = row - 1; r >= 0 && CheckPosJoin(model, pageOnly, r, col, kind); --r) {
        ++length;
        if (found) found->emplace_back(r, col);
    }
    // The loop bound is the model's full row count even for a page scan, so the validity test
    // inside CheckPosJoin is what ends the walk at the page.
    for (int32_t r = row + 1; r < model->GetRows() && CheckPosJoin(model, pageOnly, r, col, kind); ++r) {
        ++length;
        if (found) found->emplace_back(r, col);
    }
    return length;
}

// The start cell is included in the length, so more than 2 means the start and at least two
// neighbours in one line. Row and column are judged separately: two in a row plus two in a column
// do not join.
bool PuzzleBoardController::CheckJoin(int32_t row, int32_t col, int32_t kind) const {
    return CheckRowJoin(row, col, kind, nullptr) > 2 || CheckColJoin(row, col, kind, nullptr) > 2;
}

bool PuzzleBoardController::CheckJoin(int32_t row, int32_t col, int32_t kind, const PuzzleBoardModel* model,
                                      bool pageOnly) const {
    // The start's type is not compared with `kind`, so an unset kind has to be turned away here;
    // otherwise neighbours holding the same unset value could count as a run.
    if (kind == MOVING_UNSET) return false;
    return CheckRowJoin(model, pageOnly, row, col, kind, nullptr) > 2 ||
           CheckColJoin(model, pageOnly, row, col, kind, nullptr) > 2;
}

// Tries the swap on the real layer, asks whether either cell now lies in a run, and swaps back.
// The types must be read after the swap, since each cell has to be tested with the piece that
// moved into it.
bool PuzzleBoardController::CanExchange(int32_t row, int32_t col, int32_t row2, int32_t col2) {
    if (!IsInside(row, col) || !IsInside(row2, col2)) return false;
    if (!mMovingLayer->ExchangeItemData(row, col, row2, col2)) return false;
    const bool joins = CheckJoin(row2, col2, mMovingLayer->GetMovingLayerItemType(row2, col2)) ||
                       CheckJoin(row, col, mMovingLayer->GetMovingLayerItemType(row, col));
    // Undoes the trial swap whatever the answer was. An early return between the two exchanges
    // would leave the board changed.
    mMovingLayer->ExchangeItemData(row, col, row2, col2);
    return joins;
}

// Adjacency is not checked here or in the two pair tests below; they judge just the pieces at the
// two positions.
bool PuzzleBoardController::BothSpecialItem(int32_t row, int32_t col, int32_t row2, int32_t col2) {
    if (!HasPiece(row, col) || !HasPiece(row2, col2)) return false;
    return IsSpecialAttr(mMovingLayer->GetMovingLayerItemAttr(row, col)) &&
           IsSpecialAttr(mMovingLayer->GetMovingLayerItemAttr(row2, col2));
}

// True for a hurricane paired with a vertical or horizontal wave, in either order.
bool PuzzleBoardController::IsThickCrossShock(int32_t row, int32_t col, int32_t row2, int32_t col2) {
    if (!HasPiece(row, col) || !HasPiece(row2, col2)) return false;
    const int32_t a = mMovingLayer->GetMovingLayerItemAttr(row, col);
    const int32_t b = mMovingLayer->GetMovingLayerItemAttr(row2, col2);
    const auto isWave = [](int32_t attr) { return attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE; };
    return (a == ATTR_HURRICANE && isWave(b)) || (b == ATTR_HURRICANE && isWave(a));
}

bool PuzzleBoardController::IsOneGasExchange(int32_t row, int32_t col, int32_t row2, int32_t col2) {
    if (!HasPiece(row, col) || !HasPiece(row2, col2)) return false;
    const int32_t a = mMovingLayer->GetMovingLayerItemAttr(row, col);
    const int32_t b = mMovingLayer->GetMovingLayerItemAttr(row2, col2);
    // A range test again: the attributes from ATTR_COLLECT_1 to ATTR_CLODS_1 must stay contiguous.
    // A partner inside this range makes the gas exchange fail.
    const auto heldFast = [](int32_t attr) { return attr >= ATTR_COLLECT_1 && attr <= ATTR_CLODS_1; };
    return (a == ATTR_GAS && !heldFast(b)) || (b == ATTR_GAS && !heldFast(a));
}

// Stricter than the start test of CheckRowJoin: gas and held pieces cannot begin a line that is to
// be marked, while the plain length checks accept them.
bool PuzzleBoardController::IsLineStart(int32_t row, int32_t col) const {
    return HasPiece(row, col) && mMovingLayer->GetMovingLayerItemAttr(row, col) != ATTR_GAS && !IsHeld(row, col);
}

// The full moving and static layers of one size, read in place.
struct PuzzleBoardController::InPlaceCells {
    // Not const, because the walks write cell positions. The pointer is borrowed from the layer
    // and has to be fetched again after each marking.
    PuzzleMovingItemData* mCells;
    // Shares its index with mCells, which is valid just because InPlaceLayers demands equal sizes.
    const PuzzleStaticItemData* mStatics;
    int32_t mRows;
    int32_t mCols;
    const PuzzleBoard* mBoard;

    // Row-major and without a bounds check: with 9 columns, row 2 and column 3 give index 21.
    PuzzleMovingItemData& At(int32_t r, int32_t c) const { return mCells[static_cast<std::size_t>(r) * mCols + c]; }
    // IsHeld of the cell.
    bool Held(int32_t r, int32_t c) const {
        return (mStatics[static_cast<std::size_t>(r) * mCols + c].mMask & kHolding) != 0 ||
               mBoard->IsInTempMaoQiuVec(r, c) || mBoard->IsInTempCandyPaperVec(r, c);
    }
    // CheckPosJoin of the cell for a piece of `kind` (one unsigned compare a side tells a cell outside).
    bool Joins(int32_t r, int32_t c, int32_t kind) const {
        // A negative index turns into a huge unsigned value, -1 into 4294967295, so it fails the
        // same comparison as an index past the end.
        if (static_cast<uint32_t>(r) >= static_cast<uint32_t>(mRows) ||
            static_cast<uint32_t>(c) >= static_cast<uint32_t>(mCols)) {
            return false;
        }
        const PuzzleMovingItemData& cell = At(r, c);
        // Unlike CheckPosJoin, this does not turn away collectables and clods; MarkLine has to
        // sort out those kinds before it walks.
        return cell.mType == kind && cell.mAttr != ATTR_GAS && !Held(r, c);
    }
};

// Fills `out` when both layers offer a full cell array of the same dimensions. On false `out` is
// unchanged and the caller must take the cell-by-cell path.
inline bool PuzzleBoardController::InPlaceLayers(InPlaceCells& out) const {
    PuzzleMovingItemData* const cells = mMovingLayer ? mMovingLayer->FullCells() : nullptr;
    const PuzzleStaticItemData* const statics = mStaticLayer ? mStaticLayer->FullCells() : nullptr;
    if (!cells || !statics || mStaticLayer->GetRows() != mMovingLayer->GetRows() ||
        mStaticLayer->GetCols() != mMovingLayer->GetCols()) {
        return false;
    }
    out = InPlaceCells{cells, statics, mMovingLayer->GetRows(), mMovingLayer->GetCols(), mBoard};
    return true;
}

// Finds both ends of the line through the start, then goes from the first cell to the last and
// marks the pieces that belong to no group yet. Returns the line's length even when nothing was
// marked; 0 means the start cannot begin a line. Newly reached cells are appended to `found`,
// except those in `excluded`.
int32_t PuzzleBoardController::MarkLine(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                        int32_t col, int32_t attack, std::vector<GridPosition>* found,
                                        const std::vector<GridPosition>* excluded, bool alongRow) {
    if (!mBoard) return 0;
    const int32_t dRow = alongRow ? 0 : 1;
    const int32_t dCol = alongRow ? 1 : 0;
    int32_t firstRow = row;
    int32_t firstCol = col;
    int32_t lastRow = row;
    int32_t lastCol = col;
    InPlaceCells layers{};
    const bool inPlace = InPlaceLayers(layers);
    // Within a group's marking, a walk known to do nothing (see mQuietLines) gives its length at once.
    bool quiet = false;
    int32_t kind = MOVING_UNSET;
    if (inPlace) {
        // Full layers of one size: the start and the walks read the cells in place, asking what
        // IsLineStart and CheckPosJoin ask. Nothing changes while they read.
        if (row < 0 || col < 0 || row >= layers.mRows || col >= layers.mCols) return 0;
        // The table is used just inside a group walk and outside any marking call. A marking may
        // lead back here with another join index, and the table entries do not record which index
        // they were made for.
        if (mMarkDepth > 0 && mMarkCalls == 0) {
            const std::size_t entries = static_cast<std::size_t>(layers.mRows) * layers.mCols * 2;
            // Each cell has two entries, one for its row line and one for its column line: a 9 by
            // 9 layer needs 162. A size change drops all entries.
            if (mQuietLines.size() != entries) mQuietLines.assign(entries, QuietLine());
            const QuietLine& known = mQuietLines[QuietIndex(row, col, layers.mCols, alongRow)];
            // A marking or a new group raises mMarkStamp, so older entries stop matching without
            // being cleared. `found` can stay untouched, as the repeated walk would have listed
            // nothing.
            if (known.mStamp == mMarkStamp) return known.mLength;
            quiet = true;
        }
        const PuzzleMovingItemData& start = layers.At(row, col);
        if (start.HasNoPiece() || start.mAttr == ATTR_GAS || layers.Held(row, col)) return 0;
        kind = start.mType;
        // These kinds do not join, so the walks are skipped and the line keeps length 1, as
        // CheckPosJoin would have it.
        if (IsCollectableOrClodKind(kind)) {
            quiet = false;
        } else {
            while (layers.Joins(firstRow - dRow, firstCol - dCol, kind)) {
                firstRow -= dRow;
                firstCol -= dCol;
            }
            while (layers.Joins(lastRow + dRow, lastCol + dCol, kind)) {
                lastRow += dRow;
                lastCol += dCol;
            }
        }
    } else {
        if (!IsLineStart(row, col)) return 0;
        const int32_t startKind = mMovingLayer->GetMovingLayerItemType(row, col);
        while (CheckPosJoin(firstRow - dRow, firstCol - dCol, startKind)) {
            firstRow -= dRow;
            firstCol -= dCol;
        }
        while (CheckPosJoin(lastRow + dRow, lastCol + dCol, startKind)) {
            lastRow += dRow;
            lastCol += dCol;
        }
    }
    // Both ends are included: columns 2 to 5 give 4.
    const int32_t length = alongRow ? lastCol - firstCol + 1 : lastRow - firstRow + 1;
    // Short lines leave before the marking loop, but the caller still learns their length.
    if (length < 3) return length;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t r = firstRow + dRow * i;
        const int32_t c = firstCol + dCol * i;
        const PuzzleMovingItemData* piece = nullptr;
        if (inPlace) {
            // Read anew for each cell: a marking may take the obstacles of its neighbours away.
            PuzzleMovingItemData& cell = layers.At(r, c);
            if (cell.HasNoPiece() || layers.Held(r, c)) continue;
            cell.mRow = r;
            cell.mCol = c;
            piece = &cell;
        } else {
            if (!HasPiece(r, c) || IsHeld(r, c)) continue;
            piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
        }
        // Already in this group: neither marked nor listed again. This is what brings the
        // recursive group walk to an end.
        if (piece->mJoinIndex == joinIndex) continue;
        // During a group walk this is the parent's list, so a cell recorded one level up is not
        // listed twice.
        if (excluded && PuzzleGameUtil::IsItemIn(GridPosition(r, c), *excluded)) continue;
        // A piece with another group's index is not marked again, yet it still reaches `found`
        // below.
        if (piece->mJoinIndex == 0) {
            // The marking can change pieces and obstacles, so the lengths noted so far lose their
            // validity. mMarkCalls is a counter because markings can nest; while it is above 0,
            // lines are walked in full.
            ++mMarkStamp;
            ++mMarkCalls;
            mBoard->MarkMovingItemJoin(lbi, pack, joinIndex, r, c, attack, true);
            --mMarkCalls;
            ++mMarkStamp;
            if (inPlace) {
                // The marking may have replaced the cell arrays, so the next round must not use
                // the old pointers. `piece` is not read after the call for the same reason.
                layers.mCells = mMovingLayer->FullCells();
                layers.mStatics = mStaticLayer->FullCells();
            }
        }
        // Listed even if the board refused the marking, so a reader of `found` has to check the
        // join index itself.
        if (found) found->emplace_back(r, c);
    }
    // Has to follow the loop: the entries then carry the stamp of the last marking, and the check
    // sees the layers as they are after it.
    if (quiet) NoteQuietLine(layers, firstRow, firstCol, alongRow, length, kind, joinIndex);
    return length;
}

void PuzzleBoardController::NoteQuietLine(const InPlaceCells& layers, int32_t firstRow, int32_t firstCol, bool alongRow,
                                          int32_t length, int32_t kind, int32_t joinIndex) {
    // A walk from any cell of the line finds these ends again while every cell still joins and the
    // cells past both ends still do not; it neither marks nor lists a cell marked with the group's
    // join index already. The layers are read as they stand now: a marking may have changed what
    // the walk read.
    const int32_t dRow = alongRow ? 0 : 1;
    const int32_t dCol = alongRow ? 1 : 0;
    // A marking may have freed a held piece just past an end. The line would now be longer than
    // `length`, so it is not noted.
    if (layers.Joins(firstRow - dRow, firstCol - dCol, kind)) return;
    if (layers.Joins(firstRow + dRow * length, firstCol + dCol * length, kind)) return;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t r = firstRow + dRow * i;
        const int32_t c = firstCol + dCol * i;
        if (!layers.Joins(r, c, kind)) return;
        const PuzzleMovingItemData& cell = layers.At(r, c);
        // A cell whose marking was refused would be tried again by the next walk, so such a line
        // is not quiet.
        if (cell.HasNoPiece() || cell.mJoinIndex != joinIndex) return;
    }
    // Writing starts after all cells have passed, so a failed check leaves no partial entries
    // behind.
    for (int32_t i = 0; i < length; ++i) {
        const int32_t r = firstRow + dRow * i;
        const int32_t c = firstCol + dCol * i;
        // The walk sets each cell's position, as its lookup would.
        layers.At(r, c).mRow = r;
        layers.At(r, c).mCol = c;
        mQuietLines[QuietIndex(r, c, layers.mCols, alongRow)] = QuietLine{mMarkStamp, length};
    }
}

int32_t PuzzleBoardController::MarkRowJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                           int32_t col, int32_t attack, std::vector<GridPosition>* found,
                                           const std::vector<GridPosition>* excluded) {
    return MarkLine(lbi, pack, joinIndex, row, col, attack, found, excluded, true);
}

int32_t PuzzleBoardController::MarkColJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                           int32_t col, int32_t attack, std::vector<GridPosition>* found,
                                           const std::vector<GridPosition>* excluded) {
    return MarkLine(lbi, pack, joinIndex, row, col, attack, found, excluded, false);
}

// Marks the row and column through the cell, then does the same from each cell found, so crossing
// lines become one group. For a row (4,2) to (4,4) started at (4,2), with (5,4) and (6,4) of the
// same kind below its end, the first call lists three cells; the call for (4,4) adds the other
// two, and the result is 5. `fiveFlag` stays unchanged there, as no single line reaches five.
int32_t PuzzleBoardController::MarkBreadthFirst4DropItems(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex,
                                                          int32_t row, int32_t col, int32_t attack,
                                                          std::vector<GridPosition>* group, bool& fiveFlag) {
    // Each depth of the walk lists its cells in a list of its own, kept for the next groups, with
    // room for the cells of a whole page made when the depth is first reached.
    if (mMarkDepth == mMarkLists.size()) {
        mMarkLists.emplace_back();
        if (mMovingLayer) {
            mMarkLists.back().reserve(static_cast<std::size_t>(std::max(mMovingLayer->GetRows(), 0)) *
                                      static_cast<std::size_t>(std::max(mMovingLayer->GetCols(), 0)));
        }
    }
    // This reference is held across deeper calls that may append to mMarkLists, so that container
    // has to keep references to its elements valid while it grows.
    std::vector<GridPosition>& local = mMarkLists[mMarkDepth];
    local.clear();
    if (mMarkDepth == 0) ++mMarkStamp;  // a new group: no walk is known quiet yet
    ++mMarkDepth;
    const int32_t rowLength = MarkRowJoin(lbi, pack, joinIndex, row, col, attack, &local, group);
    const int32_t colLength = MarkColJoin(lbi, pack, joinIndex, row, col, attack, &local, group);
    // The flag is set but not reset here; the caller must start it at false. It tells of one
    // straight line of five, not of a group of five cells.
    if (rowLength >= 5 || colLength >= 5) fiveFlag = true;
    // The list grows while it is walked: every newly joined cell extends the group.
    for (std::size_t i = 0; i < local.size(); ++i) {
        // A copy, because the deeper call appends to `local` and may move its storage.
        const GridPosition entry = local[i];
        // The start's two lines were walked just above.
        if (entry == GridPosition(row, col)) continue;
        const PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(entry.mRow, entry.mCol);
        // Cells of another group and cells whose marking was refused stay in the list but do not
        // extend the group.
        if (!piece || piece->mJoinIndex != joinIndex) continue;
        MarkBreadthFirst4DropItems(lbi, pack, joinIndex, entry.mRow, entry.mCol, attack, &local, fiveFlag);
    }
    // Appending to the parent's list is what lets the parent's loop reach these cells. A null
    // `group` is accepted and leaves just the returned count.
    if (group) group->insert(group->end(), local.begin(), local.end());
    // Balances the increment above. An early return in between would leave later groups at the
    // wrong depth, and the stamp for a new group would not be raised.
    --mMarkDepth;
    return static_cast<int32_t>(local.size());
}

// Prefers the piece at the given cell if it is not special, then a random ordinary piece of the
// group. If the group has none, a random member is returned, so the caller may still get a special
// piece, or null.
PuzzleMovingItemData* PuzzleBoardController::TryFindNoSpeicalItemData(int32_t row, int32_t col,
                                                                      const std::vector<GridPosition>& group) {
    if (!mMovingLayer) return nullptr;
    PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(row, col);
    if (piece && !IsSpecialAttr(piece->mAttr)) return piece;
    if (group.empty()) return piece;
    std::vector<GridPosition> copy = group;
    while (!copy.empty()) {
        const std::size_t index = static_cast<std::size_t>(PuzzleRand()) % copy.size();
        PuzzleMovingItemData* candidate = mMovingLayer->GetPuzzleMovingItemData(copy[index].mRow, copy[index].mCol);
        if (candidate && !IsSpecialAttr(candidate->mAttr)) return candidate;
        // Overwrites the rejected entry with the last one and shortens the copy, so each entry is
        // drawn at most once and the loop ends after group.size() draws at the latest.
        copy[index] = copy.back();
        copy.pop_back();
    }
    const std::size_t index = static_cast<std::size_t>(PuzzleRand()) % group.size();
    return mMovingLayer->GetPuzzleMovingItemData(group[index].mRow, group[index].mCol);
}

// Without a board or static layer the answer is false, which MarkNonBlueberryCells turns into a
// blocked cell.
bool PuzzleBoardController::CanBeBlueberry(int32_t row, int32_t col) const {
    if (!mBoard || !mStaticLayer) return false;
    if ((mStaticLayer->GetItemType(row, col) & kBlueberryBlocking) != 0 || mBoard->IsClods(row, col)) return false;
    return !mBoard->IsInTempMaoQiuVec(row, col) && !mBoard->IsInTempCandyPaperVec(row, col);
}

// Writes one flag per cell in row-major order, 1 where jam cannot go, and returns the column count
// as the stride for reading them. 0 comes with an empty list. The paths below differ in speed
// alone and must agree with CanBeBlueberry; a new blocking rule has to be added to each of them.
int32_t PuzzleBoardController::MarkNonBlueberryCells(std::vector<char>& cells) {
    cells.clear();
    if (!mMovingLayer) return 0;
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    if (rows <= 0 || cols <= 0) return 0;
    cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
    char* out = cells.data();
    // A static layer of the page's own size gives its blocking obstacles a row of masks at a time;
    // the rest of CanBeBlueberry is asked per cell as it stands.
    // The clods are read likewise from the board's moving layer, when it is this one.
    const auto isClods = [](int32_t kind) { return kind == MOVING_CLODS_0 || kind == MOVING_CLODS_1; };
    // Full layers of one size are read in place in one walk, the lists of this move asked only when
    // they hold a cell.
    const PuzzleStaticItemData* statics = mStaticLayer ? mStaticLayer->FullCells() : nullptr;
    const PuzzleMovingItemData* moving = mMovingLayer->FullCells();
    if (mBoard && statics && moving && mStaticLayer->GetRows() == rows && mStaticLayer->GetCols() == cols &&
        mBoard->GetPuzzleMovingLayer() == mMovingLayer) {
        // Asked once for the whole page; if both lists are empty, the per-cell searches are left
        // out.
        const bool held = mBoard->HasTempHeldCells();
        const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
        for (std::size_t i = 0; i < count; ++i) {
            // Both reads in one step, without a branch between them.
            bool blocked = ((statics[i].mMask & kBlueberryBlocking) != 0) | isClods(moving[i].mType);
            if (!blocked && held) {
                // Turns the flat index back into a cell: with 9 columns, 21 gives row 2 and column
                // 3.
                const int32_t r = static_cast<int32_t>(i / static_cast<std::size_t>(cols));
                const int32_t c = static_cast<int32_t>(i % static_cast<std::size_t>(cols));
                blocked = mBoard->IsInTempMaoQiuVec(r, c) || mBoard->IsInTempCandyPaperVec(r, c);
            }
            out[i] = static_cast<char>(blocked);
        }
        return cols;
    }
    if (mBoard && mStaticLayer && mStaticLayer->GetRows() == rows && mStaticLayer->GetCols() == cols &&
        mBoard->GetPuzzleMovingLayer() == mMovingLayer &&
        mStaticLayer->MarkColumnsWith(kBlueberryBlocking, mBlockedRows, 0, mUnusedRows) &&
        mMovingLayer->MarkColumnsOfKind(mClodRows, isClods)) {
        for (int32_t r = 0; r < rows; ++r) {
            const std::size_t at = static_cast<std::size_t>(r);
            // Bit c stands for column c, so a word of binary 101 blocks columns 0 and 2. One
            // 64-bit word per row limits this path to columns below 64.
            const uint64_t blocked = mBlockedRows[at] | mClodRows[at];
            for (int32_t c = 0; c < cols; ++c, ++out) {
                *out = static_cast<char>(((blocked >> c) & 1u) != 0 || mBoard->IsInTempMaoQiuVec(r, c) ||
                                         mBoard->IsInTempCandyPaperVec(r, c));
            }
        }
        return cols;
    }
    // The slow path also covers a missing board or static layer; each cell is then flagged as
    // blocked.
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c, ++out) *out = static_cast<char>(!CanBeBlueberry(r, c));
    }
    return cols;
}

// The zeroed position is not the cell's real place; the layer's lookup writes the position again
// when the piece is next fetched.
void PuzzleBoardController::ClearPiece(PuzzleMovingItemData& piece) {
    piece.ResetToEmpty();
    piece.mRow = 0;
    piece.mCol = 0;
}

// Empties the pieces marked by the earlier join walks and returns how many there were. Marking
// must be finished first, since unmarked pieces stay on the board.
int32_t PuzzleBoardController::StartItemCrushAction() {
    if (!mMovingLayer) return 0;
    // The layer's own walk does what StartOneItemCrushAction does for each cell, in the same order.
    const int32_t fast = mMovingLayer->ClearJoinedPieces();
    // A negative result means the layer did not do the walk itself; 0 is a valid count and ends
    // the method here.
    if (fast >= 0) return fast;
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    int32_t cleared = 0;
    for (int32_t r = rows - 1; r >= 0; --r) {
        for (int32_t c = 0; c < cols; ++c) cleared += StartOneItemCrushAction(r, c);
    }
    return cleared;
}

// A crushed tick bomb is counted once, through the COMPUTE_TICK_BOMB score record its crush filed
// (the session data's TickBombNum); counting it again here would count every bomb twice.
int32_t PuzzleBoardController::StartOneItemCrushAction(int32_t row, int32_t col) {
    // Also covers a missing layer and cells outside it, which is why the looked-up pointer is used
    // without a null test.
    if (!HasPiece(row, col)) return 0;
    PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(row, col);
    if (piece->mJoinIndex == 0) return 0;
    ClearPiece(*piece);
    return 1;
}

// Returns the first special piece from the top left, row by row, skipping those under a hairball
// or wrapper, or null if there is none. The pointer leads into the layer, so changes through it
// change the board.
PuzzleMovingItemData* PuzzleBoardController::FindSpecialItemData() {
    if (!mMovingLayer || !mBoard) return nullptr;
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    // A full layer's cells are read in place, as HasPiece and the attribute's lookup read them.
    const PuzzleMovingItemData* const cells = mMovingLayer->FullCells();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            if (cells) {
                const PuzzleMovingItemData& cell = cells[static_cast<std::size_t>(r) * cols + c];
                if (cell.HasNoPiece() || !IsSpecialAttr(cell.mAttr)) continue;
            } else if (!HasPiece(r, c) || !IsSpecialAttr(mMovingLayer->GetMovingLayerItemAttr(r, c))) {
                continue;
            }
            if (mBoard->IsMaoQiu(r, c) || mBoard->IsCandyPaper(r, c)) continue;
            // Fetched through the layer even when the cell was read in place, so that the returned
            // piece carries its position.
            return mMovingLayer->GetPuzzleMovingItemData(r, c);
        }
    }
    return nullptr;
}

// Counts marked pieces without clearing them, leaving out attributes in the collectable-to-clod
// range.
int32_t PuzzleBoardController::CheckLastBlikItemCrushCount() {
    if (!mMovingLayer) return 0;
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    int32_t count = 0;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            if (!HasPiece(r, c)) continue;
            const PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
            if (piece->mJoinIndex != 0 && (piece->mAttr < ATTR_COLLECT_1 || piece->mAttr > ATTR_CLODS_1)) ++count;
        }
    }
    return count;
}

// Empties the listed cells whatever their join index, unlike StartItemCrushAction. Cells without a
// piece and those in `excluded` are passed over; a null `excluded` spares none.
void PuzzleBoardController::SetLastblikItemCrush(const std::vector<GridPosition>& cells,
                                                 const std::vector<GridPosition>* excluded) {
    for (const GridPosition& cell : cells) {
        if (!HasPiece(cell.mRow, cell.mCol)) continue;
        if (excluded && PuzzleGameUtil::IsItemIn(cell, *excluded)) continue;
        ClearPiece(*mMovingLayer->GetPuzzleMovingItemData(cell.mRow, cell.mCol));
    }
}

// Makes the pieces able to explode again and drops their new-collect mark. Both flags are set in
// one lambda so that the fast and the slow walk cannot drift apart.
void PuzzleBoardController::ClearAllNewCollectFlag() {
    if (!mMovingLayer) return;
    const auto clear = [](int32_t, int32_t, PuzzleMovingItemData& piece) {
        piece.mCanExplode = true;
        piece.mNewCollect = false;
    };
    // A true result means the layer has applied the lambda itself; otherwise the loops below do it
    // through the lookup, skipping null records.
    if (mMovingLayer->VisitCells(clear)) return;
    const int32_t rows = mMovingLayer->GetRows();
    const int32_t cols = mMovingLayer->GetCols();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c);
            if (piece) clear(r, c, *piece);
        }
    }
}

}  // namespace VeyGame
