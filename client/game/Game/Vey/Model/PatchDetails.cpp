/*
 * Edits the records of one erase group, finding pieces by a linear search over their cell. A cell
 * may have several records: removing and marking stop at the first, retargeting goes through them
 * all.
 */
#include "PatchDetails.h"

#include <cstddef>

namespace VeyGame {

namespace {
constexpr std::size_t kItemRoom = 100;
constexpr std::size_t kTypeRoom = 20;
}  // namespace

PatchDetails::PatchDetails() {
    items.reserve(kItemRoom);
    types.reserve(kTypeRoom);
}

void PatchDetails::Clear() {
    index = -1;
    combo = 0;
    kind = 0;
    effectFlag = false;
    time = 0.0f;
    superSpread = 0;
    // Clearing a vector keeps its capacity, so the room reserved by the constructor serves the
    // next use too.
    items.clear();
    types.clear();
    keys.clear();
    removedCount = 0;
}

void PatchDetails::RemoveItemDetails(int row, int col) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->row == row && it->col == col) {
            items.erase(it);
            ++removedCount;
            // The erase invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

void PatchDetails::SetItemDetailsMark(int row, int col, bool mark) {
    for (auto& item : items) {
        if (item.row == row && item.col == col) {
            item.mark = mark;
            return;
        }
    }
}

void PatchDetails::ModifyItemTarget(int row, int col, int targetRow, int targetCol) {
    for (auto& item : items) {
        if (item.row == row && item.col == col) {
            item.targetRow = targetRow;
            item.targetCol = targetCol;
            item.targetFlag = 1;
        }
    }
}

}  // namespace VeyGame
