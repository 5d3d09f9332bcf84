#include "RemoveLogic/LayerData/PuzzleBaseLayer.h"

namespace VeyGame {

bool PuzzleBaseLayer::ReduceResolvePackIndex() {
  if (mResolvePackIndex <= 0) return false;
  --mResolvePackIndex;
  return true;
}

void PuzzleBaseLayer::ClearResolvePacks() {
  mResolvePacks.clear();
  mResolvePackIndex = 0;
}

int64_t PuzzleBaseLayer::CellIndex(int32_t row, int32_t col, std::size_t size) const {
  if (!InsideLayer(row, col)) return -1;
  const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * mCols;
  return index < static_cast<int64_t>(size) ? index : -1;
}

}  // namespace VeyGame
