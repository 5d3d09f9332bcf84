/*
 * Holds the board's items by value in a grid of rows, and hands out pointers into it. Creating a
 * board replaces the whole grid, so pointers from GetItem don't outlive it.
 */
#include "Board.h"

#include <string>

#include "ubxDebug.h"

namespace VeyGame {

Board::Board(int rowCount, int colCount) { CreateBoard(rowCount, colCount); }

Board::~Board() { ReleaseAll(); }

void Board::CreateBoard(int rowCount, int colCount) {
    ReleaseAll();
    // A negative count would turn into a huge size in the casts below, so it becomes an empty
    // board.
    if (rowCount < 0) rowCount = 0;
    if (colCount < 0) colCount = 0;
    items.assign(static_cast<size_t>(rowCount), std::vector<BoardItem>(static_cast<size_t>(colCount)));
    rows = rowCount;
    cols = colCount;
}

void Board::ReleaseAll() {
    items.clear();
    items.shrink_to_fit();
}

BoardItem* Board::GetItem(int row, int col) {
    return Contains(row, col) ? &items[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

const BoardItem* Board::GetItem(int row, int col) const {
    return Contains(row, col) ? &items[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

// Resets the items in place: the grid keeps its size and pointers to its items stay valid.
void Board::Reset() {
    for (auto& row : items) {
        for (auto& item : row) item.Reset();
    }
}

void Board::Print(const std::string& title) const {
    ubxDebug("Current Board: %s\n", title.c_str());
    for (const auto& row : items) {
        std::string line;
        for (const auto& item : row) {
            // Entity 17 with joined 1 and kind 3 prints as 17(1,3).
            line += std::to_string(item.entityId) + "(" + std::to_string(item.joined) + "," +
                    std::to_string(item.kind) + ")";
        }
        ubxDebug("%s\n", line.c_str());
    }
}

}  // namespace VeyGame
