#pragma once

#include <string>
#include <vector>

#include "BoardItem.h"

namespace VeyGame {

// The timed round's grid of pieces, rows counted from the top. Owned by the round driver.
class Board {
public:
    struct GPosition {
        int row = -1;
        int col = -1;
        GPosition() = default;
        GPosition(int r, int c) : row(r), col(c) {}
        bool operator==(const GPosition& other) const { return row == other.row && col == other.col; }
        bool operator!=(const GPosition& other) const { return !(*this == other); }
    };
    enum NeighborType {
        NotAdjacent = 0,
        Left = 1,
        Up = 2,
        Right = 4,
        Down = 8,
    };
    // A possible move: moving the piece at cell one step towards direction makes a patch.
    struct AliveCell {
        GPosition cell;
        NeighborType direction = NotAdjacent;
    };

    Board() = default;
    Board(int rows, int cols);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Drops the old grid and makes rows x cols default pieces.
    void CreateBoard(int rows, int cols);
    void ReleaseAll();
    // Null outside the board or before CreateBoard.
    BoardItem* GetItem(int row, int col);
    const BoardItem* GetItem(int row, int col) const;
    BoardItem* GetItem(const GPosition& cell) { return GetItem(cell.row, cell.col); }
    bool Contains(int row, int col) const { return !items.empty() && row >= 0 && row < rows && col >= 0 && col < cols; }
    void Reset();
    // Writes the grid to the debug log under the title.
    void Print(const std::string& title) const;

    std::vector<std::vector<BoardItem>> items;
    int rows = 0;
    int cols = 0;
};

}  // namespace VeyGame
