/*
 * Works out which cells a planned block covers, keeps a quick lookup of the candidate cells and
 * turns random draws into blocks. A generator fills mCanUseChessVec and then calls
 * RebuildCandidateMap, because IsCandidate reads the map while SetDrawnBlock reads the list. Cell
 * indexes are built and split with mIndexCols, so list, map and blocks agree only while that width
 * is the one the list was filled with.
 */
#include "RemoveLogic/Generate/LogicPuzzleGeneratorBase.h"

#include <cstddef>

#include "RemoveLogic/Common/PuzzleRand.h"

namespace VeyGame {

bool LogicPuzzleGeneratorBase::IsInBlock(const PuzzleBlockInfo& block, int32_t row, int32_t col) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        const BoardPos cell = BlockCell(block, i);
        if (cell.mRow == row && cell.mCol == col) return true;
    }
    return false;
}

int32_t LogicPuzzleGeneratorBase::RandBoardBlockInfo(PuzzleBlockInfo& block, int32_t length) {
    // Returning before DrawBlock leaves the random sequence where it was and keeps the modulo by
    // the list size from dividing by zero.
    if (mCanUseChessVec.empty() || mIndexCols <= 0) return -1;
    const BlockDraw draw = DrawBlock();
    SetDrawnBlock(block, draw, length);
    return static_cast<int32_t>(draw.mDrawn);
}

void LogicPuzzleGeneratorBase::SetDrawnBlock(PuzzleBlockInfo& block, const BlockDraw& draw, int32_t length) const {
    block.mHorizontal = draw.mHorizontal;
    block.mLength = length;
    block.mKind = draw.mKind;
    block.mGapIndex = -1;
    // With mIndexCols 9, index 22 becomes row 2, column 4.
    const int32_t index = mCanUseChessVec[draw.mDrawn];
    block.mRow = index / mIndexCols;
    block.mCol = index % mIndexCols;
}

void LogicPuzzleGeneratorBase::SetBoardNeighborDirectionVec(std::vector<int32_t>& list) {
    list = {NEIGHBOR_UP, NEIGHBOR_DOWN, NEIGHBOR_LEFT, NEIGHBOR_RIGHT};
}

void LogicPuzzleGeneratorBase::SetBlockChessInfo(const PuzzleBlockInfo& block, std::vector<BoardPos>& list) {
    for (int32_t i = 0; i < block.mLength; ++i) list.push_back(BlockCell(block, i));
}

bool LogicPuzzleGeneratorBase::IsCandidate(int32_t row, int32_t col) const {
    // Candidates are cell indexes row x mIndexCols + col, never negative: only a cell inside those
    // columns can match, and then by its one index.
    if (mIndexCols <= 0 || row < 0 || col < 0 || col >= mIndexCols) return false;
    // Widened to 64 bits before multiplying, so a large row cannot overflow the product.
    const int64_t wanted = static_cast<int64_t>(row) * mIndexCols + col;
    return wanted < static_cast<int64_t>(mCandidateMap.size()) && mCandidateMap[static_cast<std::size_t>(wanted)] != 0;
}

void LogicPuzzleGeneratorBase::RebuildCandidateMap() {
    // Starting at -1 gives an empty list a map of size 0, for which IsCandidate answers false.
    int32_t largest = -1;
    for (int32_t index : mCanUseChessVec) largest = index > largest ? index : largest;
    mCandidateMap.assign(static_cast<std::size_t>(largest + 1), 0);
    for (int32_t index : mCanUseChessVec) {
        if (index >= 0) mCandidateMap[static_cast<std::size_t>(index)] = 1;
    }
}

void LogicPuzzleGeneratorBase::AppendMoveIndices(const PuzzleBlockInfo& block, const std::vector<int32_t>& unusable,
                                                 std::vector<int32_t>& list) {
    if (unusable.empty()) {
        if (block.mLength >= 1 && block.mLength <= 3) {
            for (int32_t i = 0; i < block.mLength; ++i) list.push_back(i);
        }
        return;
    }
    // With `unusable` holding 1, the list gains 0 and 2.
    for (int32_t i = 0; i < 3; ++i) {
        bool excluded = false;
        for (int32_t index : unusable) excluded = excluded || index == i;
        if (!excluded) list.push_back(i);
    }
}

std::vector<BoardPos> LogicPuzzleGeneratorBase::CellsWithMove(const PuzzleBlockInfo& block, int32_t index,
                                                              const BoardPos& neighbour) {
    std::vector<BoardPos> cells;
    SetBlockChessInfo(block, cells);
    // An index outside the block leaves the cells as they are.
    if (index >= 0 && static_cast<std::size_t>(index) < cells.size())
        cells[static_cast<std::size_t>(index)] = neighbour;
    return cells;
}

}  // namespace VeyGame
