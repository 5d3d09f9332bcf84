#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemData.h"

namespace VeyGame {

/// One cell of the whole stage as the board model holds it. Portals keep their linked cell
/// 1-based in model rows; a big mushroom keeps (full hit points, second value, hit points left).
struct BoardModelInfo {
    int32_t mBackGround = BG_ITEM_BLANK;
    uint32_t mStaticMask = 0;
    std::map<int32_t, PuzzleStaticItemAttachData> mStaticAttach;
    int32_t mType = MOVING_UNSET;
    int32_t mAttr = ATTR_NONE;
    CMovingItemTickBombAttr mTickBomb;
    CMovingItemGiftAttr mGift;
    /// Board-side state of a big mushroom, kept under the cell's model index.
    std::map<int32_t, AttachData> mMushroomState;
    std::vector<GridPosition> mDropPath;
    int32_t mTimeBonus = 0;
    int32_t mStepBonus = 0;
    bool mMoved = false;
    bool mBorn = false;

    bool HasStatic(int32_t type) const { return (mStaticMask & StaticBit(type)) != 0; }
};

}  // namespace VeyGame
