#pragma once

#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

/// Position helpers on lists of board cells.
class PuzzleGameUtil {
public:
    /// False for fewer than three positions, else whether all share one row.
    static bool IsAllinSameRow(const std::vector<GridPosition>& list);
    static bool IsAllinSameCol(const std::vector<GridPosition>& list);
    static bool IsAllinSameLine(const std::vector<GridPosition>& list);
    static bool IsItemIn(const GridPosition& position, const std::vector<GridPosition>& list);
    /// Removes every equal position.
    static void EraseItemFromVector(std::vector<GridPosition>& list, const GridPosition& position);
    /// The corner of an L- or T-shaped set seen from its first position.
    static bool TryFindCrossItem(const std::vector<GridPosition>& list, GridPosition& out);
    /// The corner of a shaped match, or (-1, -1); null or 8+ positions give (-1, -1).
    static GridPosition FindCrossItem(const std::vector<GridPosition>* list);
};

}  // namespace VeyGame
