/*
 * Answers shape questions about lists of cells: whether they lie in one line, and where the two
 * arms of an L or T meet. FindCrossItem does the latter by calling TryFindCrossItem with different
 * cells in front. The lists are taken as they come, without sorting.
 */
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"

#include <algorithm>
#include <utility>

namespace VeyGame {

bool PuzzleGameUtil::IsAllinSameRow(const std::vector<GridPosition>& list) {
    if (list.size() < 3) return false;
    for (const GridPosition& p : list) {
        if (p.mRow != list.front().mRow) return false;
    }
    return true;
}

bool PuzzleGameUtil::IsAllinSameCol(const std::vector<GridPosition>& list) {
    if (list.size() < 3) return false;
    for (const GridPosition& p : list) {
        if (p.mCol != list.front().mCol) return false;
    }
    return true;
}

bool PuzzleGameUtil::IsAllinSameLine(const std::vector<GridPosition>& list) {
    return IsAllinSameRow(list) || IsAllinSameCol(list);
}

bool PuzzleGameUtil::IsItemIn(const GridPosition& position, const std::vector<GridPosition>& list) {
    return std::find(list.begin(), list.end(), position) != list.end();
}

void PuzzleGameUtil::EraseItemFromVector(std::vector<GridPosition>& list, const GridPosition& position) {
    list.erase(std::remove(list.begin(), list.end(), position), list.end());
}

// Pairs the first cell with the last one that shares neither its row nor its column, then looks
// for the cell joining them. For (2,2), (2,3), (2,4), (3,4), (4,4) the pair is (2,2) and (4,4),
// and (2,4) is in the list, so it is the corner. `out` is written only on success.
bool PuzzleGameUtil::TryFindCrossItem(const std::vector<GridPosition>& list, GridPosition& out) {
    if (list.empty()) return false;
    const GridPosition pivot = list.front();
    bool found = false;
    GridPosition other;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].mRow != pivot.mRow && list[i].mCol != pivot.mCol) {
            other = list[i];
            found = true;
        }
    }
    if (!found) return false;
    const GridPosition first(pivot.mRow, other.mCol);
    if (IsItemIn(first, list)) {
        out = first;
        return true;
    }
    const GridPosition second(other.mRow, pivot.mCol);
    if (IsItemIn(second, list)) {
        out = second;
        return true;
    }
    return false;
}

GridPosition PuzzleGameUtil::FindCrossItem(const std::vector<GridPosition>* list) {
    const GridPosition none(-1, -1);
    if (!list || list->size() >= 8) return none;
    std::vector<GridPosition> copy = *list;
    // A first cell that is itself the corner can share a row or column with all the others and
    // find nothing, so the second and third cells get a turn in front. The swaps work on a copy,
    // which keeps the caller's order.
    for (std::size_t i = 0; i < 3 && i < copy.size(); ++i) {
        std::swap(copy[0], copy[i]);
        GridPosition corner;
        if (TryFindCrossItem(copy, corner)) return corner;
    }
    return none;
}

}  // namespace VeyGame
