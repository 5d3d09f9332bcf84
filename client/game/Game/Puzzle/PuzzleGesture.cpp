/*
 * Turns a movement or a pair of cells into a decision about neighbouring cells, keeping no state.
 * Distances are widened to 64 bits before their sign is dropped, and the board's bounds are not
 * looked at here.
 */
#include "PuzzleGesture.h"

#include <cstdlib>

namespace VeyGame {

namespace {

// |v| without overflow at the int range's edge.
std::int64_t Magnitude(std::int32_t v) { return std::llabs(static_cast<std::int64_t>(v)); }

}  // namespace

bool SwipeNeighbour(const GridPosition& first, std::int32_t dx, std::int32_t dy, GridPosition* second) {
    const std::int64_t ax = Magnitude(dx);
    const std::int64_t ay = Magnitude(dy);
    // (30, -30) is still no swipe, while (31, 0) is one.
    if (ax <= kSwipeThreshold && ay <= kSwipeThreshold) {
        return false;
    }
    GridPosition to = first;
    if (ay < ax) {
        to.mCol += dx >= 1 ? 1 : -1;
    } else {
        to.mRow += dy >= 1 ? 1 : -1;
    }
    if (second != nullptr) {
        *second = to;
    }
    return true;
}

bool IsTwoTapNeighbour(const GridPosition& selected, const GridPosition& touched) {
    const std::int64_t rows = std::llabs(static_cast<std::int64_t>(selected.mRow) - touched.mRow);
    const std::int64_t cols = std::llabs(static_cast<std::int64_t>(selected.mCol) - touched.mCol);
    return rows + cols == 1;
}

}  // namespace VeyGame
