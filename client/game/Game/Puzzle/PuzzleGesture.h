#pragma once

#include <cstdint>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

// The level board's swipe and two-tap rules, kept apart from the level controller so that they
// can be checked on their own. Distances are in screen units.

// A swipe shorter than this in both directions does nothing.
constexpr std::int32_t kSwipeThreshold = 30;

// The second cell of a swipe that started on `first` and has moved (dx, dy): nothing (false)
// while both |dx| and |dy| are at most the threshold; the horizontal neighbour when |dy| < |dx|,
// else the vertical one (ties included), towards the movement.
bool SwipeNeighbour(const GridPosition& first, std::int32_t dx, std::int32_t dy, GridPosition* second);

// A second tap completes a two-tap swap only on a direct neighbour of the selected cell (row
// distance plus column distance 1); any other movable cell is selected instead.
bool IsTwoTapNeighbour(const GridPosition& selected, const GridPosition& touched);

}  // namespace VeyGame
