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

BoardPos LogicPuzzleGeneratorBase::BlockCell(const PuzzleBlockInfo& block, int32_t index) {
  return block.mHorizontal == 1 ? BoardPos(block.mRow, block.mCol + index) : BoardPos(block.mRow + index, block.mCol);
}

void LogicPuzzleGeneratorBase::RandBoardBlockInfo(PuzzleBlockInfo& block, int32_t length) {
  if (mCanUseChessVec.empty() || mIndexCols <= 0) return;
  block.mHorizontal = PuzzleRand() % 2;
  block.mLength = length;
  block.mKind = PuzzleRand() % mKindCount;
  block.mGapIndex = -1;
  const int32_t index = mCanUseChessVec[static_cast<std::size_t>(PuzzleRand()) % mCanUseChessVec.size()];
  block.mRow = index / mIndexCols;
  block.mCol = index % mIndexCols;
}

BoardPos LogicPuzzleGeneratorBase::GetNeighbor(const BoardPos& pos, int32_t direction) {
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

void LogicPuzzleGeneratorBase::SetBoardNeighborDirectionVec(std::vector<int32_t>& list) {
  list = {NEIGHBOR_UP, NEIGHBOR_DOWN, NEIGHBOR_LEFT, NEIGHBOR_RIGHT};
}

void LogicPuzzleGeneratorBase::SetBlockChessInfo(const PuzzleBlockInfo& block, std::vector<BoardPos>& list) {
  for (int32_t i = 0; i < block.mLength; ++i) list.push_back(BlockCell(block, i));
}

}  // namespace VeyGame
