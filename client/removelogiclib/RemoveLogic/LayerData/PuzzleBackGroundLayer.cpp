/*
 * Keeps the background type of each cell in a row-major vector, plus a second vector of the same
 * kind as a snapshot. SetRows and SetCols have to come before Init, which sizes the cells from
 * them. Single-cell access goes through CellIndex, so positions outside the layer are caught
 * rather than read.
 */
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"

#include <algorithm>

#include "RemoveLogic/LogicCommon/LogicDebug.h"

namespace VeyGame {

void PuzzleBackGroundLayer::Init(int32_t /*startRow*/) {
    const std::size_t count = static_cast<std::size_t>(mRows > 0 && mCols > 0 ? mRows * mCols : 0);
    mCells.assign(count, PuzzleBackGroundItemData());
    // Later calls leave the snapshot alone, so it survives a new Init; until BackBackGroundData
    // runs it holds BG_ITEM_NONE.
    if (mFirstInit) {
        PuzzleBackGroundItemData none;
        none.mType = BG_ITEM_NONE;
        mBackupCells.assign(count, none);
        mFirstInit = false;
    }
}

int32_t PuzzleBackGroundLayer::GetItemType(int32_t row, int32_t col) const {
    const int64_t i = CellIndex(row, col, mCells.size());
    return i < 0 ? -1 : mCells[static_cast<std::size_t>(i)].mType;
}

void PuzzleBackGroundLayer::SetItemType(int32_t row, int32_t col, int32_t type) {
    const int64_t i = CellIndex(row, col, mCells.size());
    if (i >= 0) mCells[static_cast<std::size_t>(i)].mType = type;
}

// Works outside the layer because GetItemType gives -1 there, the value of BG_ITEM_NONE.
bool PuzzleBackGroundLayer::IsItemNone(int32_t row, int32_t col) const { return GetItemType(row, col) == BG_ITEM_NONE; }

bool PuzzleBackGroundLayer::IsItemBlank(int32_t row, int32_t col) const {
    const int64_t i = CellIndex(row, col, mCells.size());
    if (!Assert(i >= 0, "IsItemBlank inside the layer")) return false;
    return mCells[static_cast<std::size_t>(i)].mType == BG_ITEM_BLANK;
}

void PuzzleBackGroundLayer::BackBackGroundData() {
    // The two vectors can differ in length after an Init with another size, so only the common
    // part is copied.
    std::copy_n(mCells.begin(), std::min(mCells.size(), mBackupCells.size()), mBackupCells.begin());
}

void PuzzleBackGroundLayer::RollBackBackGroundItem() {
    std::copy_n(mBackupCells.begin(), std::min(mCells.size(), mBackupCells.size()), mCells.begin());
}

}  // namespace VeyGame
