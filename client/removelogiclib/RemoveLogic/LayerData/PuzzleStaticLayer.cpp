/*
 * Keeps one bit mask and optional attach data per board cell, plus a list of frozen objects that
 * span several cells. AddItemType and ClearItemType change single masks and keep the jam count and
 * the mask version in step with them. Frozen objects are pushed, given a position and then stamped
 * into the cells, which builds the count of cells each still has to lose; CollectUnderIceThing
 * counts it down and reports to the board at zero. A second cell list holds a snapshot of the
 * cells that can be copied back.
 */
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"

#include <algorithm>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"

namespace VeyGame {

void PuzzleStaticLayer::Init(PuzzleBoardLink* board) {
    const std::size_t count = static_cast<std::size_t>(mRows > 0 && mCols > 0 ? mRows * mCols : 0);
    mCells.assign(count, PuzzleStaticItemData());
    mBlueberryCells = 0;
    ++mMaskVersion;
    mCollectUnderIce.clear();
    // Only the first call creates the backup; a later Init leaves its contents and length alone,
    // so a snapshot outlives the reset of the live cells.
    if (mFirstInit) {
        mBackupCells.assign(count, PuzzleStaticItemData());
        mFirstInit = false;
    }
    mBoard = board;
}

// The size, the board pointer and the backup stay. The version still moves on, because masks read
// earlier no longer exist.
void PuzzleStaticLayer::Release() {
    mCells.clear();
    mBlueberryCells = 0;
    ++mMaskVersion;
    mCollectUnderIce.clear();
}

void PuzzleStaticLayer::AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) {
    PuzzleResolveData data;
    data.mRow = row;
    data.mCol = col;
    data.mComputeType = attr;
    data.mShowValue = 0;
    ResolvePack(pack).push_back(data);
}

// The pointer goes straight into mCells, so Init and Release invalidate it. Writing mMask through
// it bypasses mBlueberryCells and mMaskVersion.
PuzzleStaticItemData* PuzzleStaticLayer::GetPuzzleStaticItemData(int32_t row, int32_t col) {
    const int64_t i = CellIndex(row, col, mCells.size());
    return i < 0 ? nullptr : &mCells[static_cast<std::size_t>(i)];
}

uint32_t PuzzleStaticLayer::AddItemType(int32_t row, int32_t col, int32_t type, bool /*flag*/, bool noCount) {
    PuzzleStaticItemData* cell = GetPuzzleStaticItemData(row, col);
    if (!cell) return 0;
    // This runs on every call, even when the bit is already set, so adding the same cell twice
    // raises mRemaining of each object covering it by two.
    if (type == STATIC_COLLECT_UNDER_ICE) InsertCollectUnderIceThing(row, col);
    // Must be worked out before the mask is changed below, or jam would never look new.
    const bool newJam = type == STATIC_BLUEBERRY && (cell->mMask & StaticBit(STATIC_BLUEBERRY)) == 0;
    // noCount holds back only the report to the board; the layer's own jam count goes up either
    // way.
    if (newJam && !noCount && mBoard) mBoard->AdditionBlueberry();
    if (newJam) ++mBlueberryCells;
    cell->mMask |= StaticBit(type);
    ++mMaskVersion;
    return cell->mMask;
}

void PuzzleStaticLayer::ClearItemType(int32_t row, int32_t col, int32_t type) {
    PuzzleStaticItemData* cell = GetPuzzleStaticItemData(row, col);
    if (!cell) return;
    // Only a bit that is really set lowers the count, so clearing a cell without jam changes
    // nothing. Attach data and mRemaining are left alone here.
    if (type == STATIC_BLUEBERRY && (cell->mMask & StaticBit(STATIC_BLUEBERRY)) != 0) --mBlueberryCells;
    cell->mMask &= ~StaticBit(type);
    ++mMaskVersion;
}

void PuzzleStaticLayer::SetItemAttachData(int32_t row, int32_t col, int32_t type, int32_t value1, int32_t value2) {
    // For example, (3, 2) is stored as (2, 1, 0), but as (3, 1, 0) for a mushroom.
    if (type == STATIC_MUSHROOM) {
        SetRealItemAttachData(row, col, type, value1, value2 - 1, 0);
    } else {
        SetRealItemAttachData(row, col, type, value1 - 1, value2 - 1, 0);
    }
}

void PuzzleStaticLayer::SetRealItemAttachData(int32_t row, int32_t col, int32_t type, int32_t a, int32_t b, int32_t c) {
    PuzzleStaticItemData* cell = GetPuzzleStaticItemData(row, col);
    if (!cell) return;
    // Creates the entry if there is none. The mask is not touched, and the entry reaches a backup
    // only if the cell also has the bit of `type`.
    PuzzleStaticItemAttachData& data = cell->mAttach[type];
    data.mValue1 = a;
    data.mValue2 = b;
    data.mValue3 = c;
}

const PuzzleStaticItemAttachData* PuzzleStaticLayer::GetItemItemAttachData(int32_t row, int32_t col,
                                                                           int32_t type) const {
    const int64_t i = CellIndex(row, col, mCells.size());
    if (i < 0) return nullptr;
    const auto& attach = mCells[static_cast<std::size_t>(i)].mAttach;
    const auto found = attach.find(type);
    return found == attach.end() ? nullptr : &found->second;
}

void PuzzleStaticLayer::PushCollectUnderIce(std::unique_ptr<CollectUnderIce> object) {
    // Dropping null here lets the loops and the sort dereference every entry unchecked.
    if (object) mCollectUnderIce.push_back(std::move(object));
}

// Changes which object an index refers to, so indexes taken before the sort are stale. Objects of
// equal type keep their order.
void PuzzleStaticLayer::SortCollectUnderIce() {
    std::stable_sort(mCollectUnderIce.begin(), mCollectUnderIce.end(),
                     [](const std::unique_ptr<CollectUnderIce>& a, const std::unique_ptr<CollectUnderIce>& b) {
                         return a->mType > b->mType;
                     });
}

CollectUnderIce* PuzzleStaticLayer::GetCollectUnderIce(int32_t index) {
    if (index < 0 || index >= GetCollectUnderIceCount()) return nullptr;
    return mCollectUnderIce[static_cast<std::size_t>(index)].get();
}

// Moves only the object, not the masks or mRemaining, so the position has to be set before
// AddCollectUnderIce stamps the cells.
void PuzzleStaticLayer::SetCollectUnderIceValue(int32_t index, int32_t row, int32_t col, bool lying) {
    CollectUnderIce* object = GetCollectUnderIce(index);
    if (!object) return;
    object->mRow = row;
    object->mCol = col;
    object->mLying = lying;
}

std::pair<int32_t, int32_t> PuzzleStaticLayer::GetCollectUnderIceHeightAndWidth(int32_t type, bool lying) {
    int32_t rows = 0;
    int32_t cols = 0;
    switch (type) {
        case ICE_COLLECT_SMALL:
            rows = 2;
            cols = 1;
            break;
        case ICE_COLLECT_MIDDLE:
            rows = 3;
            cols = 2;
            break;
        case ICE_COLLECT_BIG:
            rows = 5;
            cols = 3;
            break;
        default:
            break;
    }
    // Lying swaps the sides: a middle object is 3 rows by 2 columns upright and 2 by 3 lying.
    return lying ? std::make_pair(cols, rows) : std::make_pair(rows, cols);
}

bool PuzzleStaticLayer::Covers(const CollectUnderIce& object, int32_t row, int32_t col) {
    // A row or column of -1 means not placed. Otherwise the position is the top left cell: a small
    // upright object at (4, 1) covers (4, 1) and (5, 1).
    if (object.mRow == -1 || object.mCol == -1) return false;
    const auto size = GetCollectUnderIceHeightAndWidth(object.mType, object.mLying);
    return row >= object.mRow && row < object.mRow + size.first && col >= object.mCol &&
           col < object.mCol + size.second;
}

void PuzzleStaticLayer::InsertCollectUnderIceThing(int32_t row, int32_t col) {
    for (auto& object : mCollectUnderIce) {
        if (Covers(*object, row, col)) ++object->mRemaining;
    }
}

void PuzzleStaticLayer::AddAllCollectUnderIce() {
    for (auto& object : mCollectUnderIce) AddCollectUnderIce(object.get());
}

void PuzzleStaticLayer::AddCollectUnderIce(CollectUnderIce* object) {
    if (!object || object->mRow == -1 || object->mCol == -1) return;
    const auto size = GetCollectUnderIceHeightAndWidth(object->mType, object->mLying);
    for (int32_t r = object->mRow; r < object->mRow + size.first; ++r) {
        for (int32_t c = object->mCol; c < object->mCol + size.second; ++c) {
            // Also raises mRemaining through InsertCollectUnderIceThing, so a small object in the
            // list that lies wholly on the board gains 2.
            AddItemType(r, c, STATIC_COLLECT_UNDER_ICE, false, false);
            // Plain ice over the object is swapped for the variant that marks something beneath;
            // cells already swapped are left as they are.
            if (IsItemIce(r, c) && HasBit(r, c, STATIC_ICE)) {
                ClearItemType(r, c, STATIC_ICE);
                AddItemType(r, c, STATIC_ICE_WITH_BEAR_UNDER, false, false);
            }
        }
    }
}

const CollectUnderIce* PuzzleStaticLayer::ShowCollectUnderIceThing(int32_t row, int32_t col) {
    for (auto& object : mCollectUnderIce) {
        if (!object->mShown && Covers(*object, row, col)) {
            // The mark lasts until ReSetAllCollectUnderIceThing, so each object is handed out once
            // even though several cells lead to it.
            object->mShown = true;
            return object.get();
        }
    }
    return nullptr;
}

void PuzzleStaticLayer::ReSetAllCollectUnderIceThing() {
    for (auto& object : mCollectUnderIce) {
        object->mShown = false;
        object->mRemaining = 0;
    }
}

void PuzzleStaticLayer::CollectUnderIceThing(int32_t row, int32_t col, int32_t batch) {
    for (auto& object : mCollectUnderIce) {
        // An object already freed is not freed (or reported) again.
        if (!Covers(*object, row, col) || object->mRemaining <= 0) continue;
        --object->mRemaining;
        // Only the last cell frees the object: a middle one with 6 counted cells is reported on
        // the sixth call.
        if (object->mRemaining != 0) continue;
        AnimationBatchManager* batches = mBoard ? mBoard->GetAnimationBatchManager() : nullptr;
        if (batches) {
            OnePointAnimation point;
            point.mType = POINT_STATIC_CHANGE;
            // The animation gets the object's own corner, not the cell that melted last.
            point.mStaticChange.mRow = object->mRow;
            point.mStaticChange.mCol = object->mCol;
            point.mStaticChange.mOldType = STATIC_COLLECT_UNDER_ICE;
            point.mStaticChange.mNewType = STATIC_NONE;
            point.mStaticChange.mIceCollect = object->mType;
            point.mStaticChange.mIceCollectLying = object->mLying;
            batches->PushOnePointAnimation(batch, point);
        }
        // Counted even when there is no animation manager.
        if (mBoard) mBoard->AdditionCollectUnderIce();
    }
}

void PuzzleStaticLayer::ReSetStaticLayer() {
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            if (IsItemBlueberry(r, c)) AddItemType(r, c, STATIC_BLUEBERRY, false, false);
            // The mask already has this bit; the point is to count the cell into mRemaining again.
            // Call ReSetAllCollectUnderIceThing first, or the new count is added to the old one.
            if (IsItemCollectUnderIce(r, c)) AddItemType(r, c, STATIC_COLLECT_UNDER_ICE, false, false);
        }
    }
}

void PuzzleStaticLayer::CopyStaticCell(const PuzzleStaticItemData& from, PuzzleStaticItemData& to) {
    to.mMask = from.mMask;
    // Attach data of the types 1 to 31 set in the mask, in type order (the map's own order).
    for (const auto& entry : from.mAttach) {
        const int32_t type = entry.first;
        // The range test comes first, so StaticBit is only asked about types 1 to 31. Data whose
        // bit is not set in the mask is not copied.
        if (type < 1 || type >= 32 || (from.mMask & StaticBit(type)) == 0) continue;
        PuzzleStaticItemAttachData copy;
        copy.mValue1 = entry.second.mValue1;
        copy.mValue2 = entry.second.mValue2;
        // The third value is not carried over: (2, 1, 7) arrives as (2, 1, 0).
        copy.mValue3 = 0;
        to.mAttach[type] = copy;
    }
}

void PuzzleStaticLayer::BackStaticData() { CopyStaticCells(mCells, mBackupCells); }

void PuzzleStaticLayer::RollBackStaticItem() {
    CopyStaticCells(mBackupCells, mCells);
    // The version moves forward and is not restored, so results read before the rollback are not
    // mistaken for current ones.
    ++mMaskVersion;
    // The copy writes masks without AddItemType, so the jam count has to be rebuilt, and only
    // after the copy.
    CountBlueberryCells();
}

void PuzzleStaticLayer::CopyStaticCells(const std::vector<PuzzleStaticItemData>& from,
                                        std::vector<PuzzleStaticItemData>& to) {
    // The lists can differ in length, since the backup keeps the one from the first Init; cells
    // beyond the shorter list stay unchanged.
    const std::size_t count = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Most cells have no attach data: for them the copy is the mask.
        if (from[i].mAttach.empty()) {
            to[i].mMask = from[i].mMask;
        } else {
            CopyStaticCell(from[i], to[i]);
        }
    }
}

void PuzzleStaticLayer::CountBlueberryCells() {
    mBlueberryCells = 0;
    for (const PuzzleStaticItemData& cell : mCells) {
        if ((cell.mMask & StaticBit(STATIC_BLUEBERRY)) != 0) ++mBlueberryCells;
    }
}

}  // namespace VeyGame
