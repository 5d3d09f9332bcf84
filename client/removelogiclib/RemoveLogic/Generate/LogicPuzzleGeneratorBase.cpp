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

bool LogicPuzzleGeneratorBase::IsCandidate(int32_t row, int32_t col) const {
  // Candidates are cell indexes row x mIndexCols + col, never negative: only a cell inside those
  // columns can match, and then by its one index.
  if (mIndexCols <= 0 || row < 0 || col < 0 || col >= mIndexCols) return false;
  const int64_t wanted = static_cast<int64_t>(row) * mIndexCols + col;
  return wanted < static_cast<int64_t>(mCandidateMap.size()) && mCandidateMap[static_cast<std::size_t>(wanted)] != 0;
}

void LogicPuzzleGeneratorBase::RebuildCandidateMap() {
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
  for (int32_t i = 0; i < 3; ++i) {
    bool excluded = false;
    for (int32_t index : unusable) excluded = excluded || index == i;
    if (!excluded) list.push_back(i);
  }
}

bool LogicPuzzleGeneratorBase::DrawBlockMove(
    PuzzleBlockInfo& block, std::vector<int32_t> entries, const std::function<bool(const BoardPos&)>& usable,
    const std::function<bool(const BoardPos&, const BoardPos&, const std::vector<BoardPos>&)>& accepts,
    BoardPos& open, BoardPos& neighbour) {
  // Reused between tries: a dead board makes a thousand of them.
  std::vector<int32_t> directions;
  std::vector<BoardPos> cells;
  while (!entries.empty()) {
    const std::size_t a = static_cast<std::size_t>(PuzzleRand()) % entries.size();
    const int32_t g = entries[a];
    const BoardPos p = BlockCell(block, g);
    if (!usable(p)) return false;
    SetBoardNeighborDirectionVec(directions);
    while (!directions.empty()) {
      cells.clear();
      SetBlockChessInfo(block, cells);
      const std::size_t d = static_cast<std::size_t>(PuzzleRand()) % directions.size();
      const BoardPos n = GetNeighbor(p, directions[d]);
      cells[static_cast<std::size_t>(g)] = n;
      if (accepts(p, n, cells)) {
        block.mGapIndex = g;
        open = p;
        neighbour = n;
        return true;
      }
      directions.erase(directions.begin() + static_cast<std::ptrdiff_t>(d));
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(a));
  }
  return false;
}

}  // namespace VeyGame
