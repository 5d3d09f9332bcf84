#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

class AnimationItem;

// The look of one board item of a layer (a background tile, a soda water cell, a bubble): placed
// on the top-left corner of its cell (position mode ITEM_POS_BOARD_CORNER) and shown or played at
// once.
struct LayerItemLook {
    std::int32_t mRow = -1;
    std::int32_t mCol = -1;
    // A frame item (a tile frame of the board frame file) rather than an actor item.
    bool mIsFrame = false;
    // Sprite file index as the appearance table hands it out (-1 as unsigned long: no file).
    unsigned long mFileId = static_cast<unsigned long>(-1L);
    std::string mName;
    bool mLoop = false;
    float mDepth = 0.0f;
    // Clipped to the board's scissor rectangle.
    bool mClip = false;
    bool mNoWalkNotice = false;
    bool mNoAnimNotice = false;
};

// Makes and frees the board items that the layer visuals (tiles, soda water, bubbles) decide on.
// The batch player, which owns the board items, implements it; the layer visuals keep the
// pointers it hands out and give each back exactly once.
class BoardLayerItemMaker {
public:
    virtual ~BoardLayerItemMaker() = default;
    // A new item of that look, owned by the caller until given back; null when none can be made.
    virtual AnimationItem* MakeLayerItem(const LayerItemLook& look) = 0;
    // Deletes an item this maker made.
    virtual void FreeLayerItem(AnimationItem* item) = 0;
};

}  // namespace VeyGame
