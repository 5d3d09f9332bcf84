#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"

namespace VeyGame {

class PuzzleBoard;
class PuzzleBoardController;
class PuzzleBoardModel;

/// One planned block of three cells, two of which (and a neighbour of the third) get the same
/// animal so that one swap makes a line.
struct PuzzleBlockInfo {
    int32_t mRow = 0;
    int32_t mCol = 0;
    /// 1: along the row; 0: along the column.
    int32_t mHorizontal = 0;
    int32_t mLength = 0;
    /// Index of the cell left open for the swap; -1 until chosen.
    int32_t mGapIndex = -1;
    int32_t mKind = 0;
    /// The cell whose piece is swapped into the open cell; -1, -1 unless recorded.
    int32_t mNeighborRow = -1;
    int32_t mNeighborCol = -1;
};

enum BoardNeighborDirection : int32_t {
    NEIGHBOR_UP = 0,
    NEIGHBOR_DOWN = 1,
    NEIGHBOR_LEFT = 2,
    NEIGHBOR_RIGHT = 3,
};

/// The common part of the initial fill and of the in-play generator: the block helpers. Every
/// random number comes from the level generator in the order the fills state.
class LogicPuzzleGeneratorBase {
public:
    static constexpr int32_t kBlockTries = 1000;
    /// The values RandBoardBlockInfo draws when it draws.
    static constexpr int32_t kBlockDraws = 3;

    /// Whether the cell is one of the block's cells.
    static bool IsInBlock(const PuzzleBlockInfo& block, int32_t row, int32_t col);
    /// Cell `index` of the block.
    static BoardPos BlockCell(const PuzzleBlockInfo& block, int32_t index) {
        return block.mHorizontal == 1 ? BoardPos(block.mRow, block.mCol + index)
                                      : BoardPos(block.mRow + index, block.mCol);
    }
    /// Draws orientation, a kind and a first cell from the candidate list (three draws); the list
    /// must not be empty (nothing is drawn when it is). Returns the drawn position in the list, -1
    /// when nothing was drawn.
    int32_t RandBoardBlockInfo(PuzzleBlockInfo& block, int32_t length);
    /// The three values of one RandBoardBlockInfo: 1 for a block along the row, the kind and the
    /// position in the candidate list.
    struct BlockDraw {
        int32_t mHorizontal = 0;
        int32_t mKind = 0;
        std::size_t mDrawn = 0;
    };
    /// The draws of RandBoardBlockInfo, in its order; the candidate list must not be empty.
    BlockDraw DrawBlock() const {
        BlockDraw draw;
        draw.mHorizontal = PuzzleRand() % 2;
        draw.mKind = PuzzleRand() % mKindCount;
        draw.mDrawn = static_cast<std::size_t>(PuzzleRand()) % mCanUseChessVec.size();
        return draw;
    }
    /// Sets the block RandBoardBlockInfo makes of `draw`: `length` cells from the drawn candidate, no
    /// cell open yet.
    void SetDrawnBlock(PuzzleBlockInfo& block, const BlockDraw& draw, int32_t length) const;
    static BoardPos GetNeighbor(const BoardPos& pos, int32_t direction) {
        switch (direction) {
            case NEIGHBOR_UP:
                return BoardPos(pos.mRow - 1, pos.mCol);
            case NEIGHBOR_DOWN:
                return BoardPos(pos.mRow + 1, pos.mCol);
            case NEIGHBOR_LEFT:
                return BoardPos(pos.mRow, pos.mCol - 1);
            case NEIGHBOR_RIGHT:
                return BoardPos(pos.mRow, pos.mCol + 1);
            default:
                return pos;
        }
    }
    static void SetBoardNeighborDirectionVec(std::vector<int32_t>& list);
    /// Appends the block's cells in block order.
    static void SetBlockChessInfo(const PuzzleBlockInfo& block, std::vector<BoardPos>& list);
    int32_t GetKindCount() const { return mKindCount; }

protected:
    /// Whether the cell is in the candidate list.
    bool IsCandidate(int32_t row, int32_t col) const;
    /// Appends the block indices that may stay open: all of a block of 1 to 3 cells when none is
    /// `unusable`, else those of the first three that are not.
    static void AppendMoveIndices(const PuzzleBlockInfo& block, const std::vector<int32_t>& unusable,
                                  std::vector<int32_t>& list);
    /// Draws an open index from the `count` (at most three) `entries` and a direction from its cell
    /// (two draws a try, in the fills' order) until `accepts(index, direction, open, neighbour)`
    /// holds. Gives up when a drawn open cell fails `usable(index, cell)`. On success sets
    /// `block.mGapIndex` and hands back the open cell and its neighbour. Templated so that the
    /// thousand tries of a dead board call their checks directly.
    template <typename Usable, typename Accepts>
    static bool DrawBlockMove(PuzzleBlockInfo& block, const int32_t* entries, int32_t count, Usable&& usable,
                              Accepts&& accepts, BoardPos& open, BoardPos& neighbour) {
        // Lists are short (three indexes, four directions); an erase keeps the order as a vector's does.
        int32_t left[3];
        int32_t leftCount = count < 3 ? count : 3;
        for (int32_t i = 0; i < leftCount; ++i) left[i] = entries[i];
        while (leftCount > 0) {
            const int32_t a =
                static_cast<int32_t>(static_cast<uint32_t>(PuzzleRand()) % static_cast<uint32_t>(leftCount));
            const int32_t g = left[a];
            const BoardPos p = BlockCell(block, g);
            if (!usable(g, p)) return false;
            int32_t directions[4] = {NEIGHBOR_UP, NEIGHBOR_DOWN, NEIGHBOR_LEFT, NEIGHBOR_RIGHT};
            int32_t directionCount = 4;
            while (directionCount > 0) {
                const int32_t d =
                    static_cast<int32_t>(static_cast<uint32_t>(PuzzleRand()) % static_cast<uint32_t>(directionCount));
                const BoardPos n = GetNeighbor(p, directions[d]);
                if (accepts(g, directions[d], p, n)) {
                    block.mGapIndex = g;
                    open = p;
                    neighbour = n;
                    return true;
                }
                for (int32_t i = d; i + 1 < directionCount; ++i) directions[i] = directions[i + 1];
                --directionCount;
            }
            for (int32_t i = a; i + 1 < leftCount; ++i) left[i] = left[i + 1];
            --leftCount;
        }
        return false;
    }
    /// The block's cells with `neighbour` in place of cell `index`.
    static std::vector<BoardPos> CellsWithMove(const PuzzleBlockInfo& block, int32_t index, const BoardPos& neighbour);

    /// The configuration's animal count when it is 1 to 7, else 6.
    static int32_t KindCountOf(int32_t configured) { return configured >= 1 && configured <= 7 ? configured : 6; }

    PuzzleBoard* mBoard = nullptr;
    PuzzleBoardModel* mModel = nullptr;
    PuzzleBoardController* mController = nullptr;
    int32_t mKindCount = 6;
    /// Candidate cells, each row x `mIndexCols` + column. Whoever refills it calls
    /// RebuildCandidateMap afterwards.
    std::vector<int32_t> mCanUseChessVec;
    int32_t mIndexCols = 1;
    /// The candidates again, by index (1 = candidate), so that a block search asks in one step.
    std::vector<char> mCandidateMap;

    /// Makes mCandidateMap match mCanUseChessVec.
    void RebuildCandidateMap();
};

}  // namespace VeyGame
