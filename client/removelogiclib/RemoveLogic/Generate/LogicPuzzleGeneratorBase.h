#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "PuzzleBoardData.h"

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

  /// Whether the cell is one of the block's cells.
  static bool IsInBlock(const PuzzleBlockInfo& block, int32_t row, int32_t col);
  /// Cell `index` of the block.
  static BoardPos BlockCell(const PuzzleBlockInfo& block, int32_t index);
  /// Draws orientation, a kind and a first cell from the candidate list (three draws); the list
  /// must not be empty (nothing is drawn when it is).
  void RandBoardBlockInfo(PuzzleBlockInfo& block, int32_t length);
  static BoardPos GetNeighbor(const BoardPos& pos, int32_t direction);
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
  /// Draws an open index from `entries` and a direction from its cell (two draws a try, in the
  /// fills' order) until `accepts(open, neighbour, cells)` holds, `cells` being the block with the
  /// neighbour in place of the open cell. Gives up when a drawn open cell fails `usable`. On success
  /// sets `block.mGapIndex` and hands back the open cell and its neighbour.
  static bool DrawBlockMove(
      PuzzleBlockInfo& block, std::vector<int32_t> entries, const std::function<bool(const BoardPos&)>& usable,
      const std::function<bool(const BoardPos&, const BoardPos&, const std::vector<BoardPos>&)>& accepts,
      BoardPos& open, BoardPos& neighbour);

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
