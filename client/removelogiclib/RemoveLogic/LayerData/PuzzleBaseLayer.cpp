#include "RemoveLogic/LayerData/PuzzleBaseLayer.h"

namespace VeyGame {

bool PuzzleBaseLayer::ReduceResolvePackIndex() {
    if (mResolvePackIndex <= 0) return false;
    --mResolvePackIndex;
    return true;
}

void PuzzleBaseLayer::ClearResolvePacks() {
    // A move makes a few packs; more than this many are not kept for the next one.
    constexpr std::size_t kKeptPacks = 64;
    ClearKeepingNodes(mResolvePacks, mSparePacks, kKeptPacks,
                      [](std::vector<PuzzleResolveData>& pack) { pack.clear(); });
    mResolvePackIndex = 0;
}

}  // namespace VeyGame
