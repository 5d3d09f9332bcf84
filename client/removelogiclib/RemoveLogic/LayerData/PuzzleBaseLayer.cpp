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

}  // namespace VeyGame
