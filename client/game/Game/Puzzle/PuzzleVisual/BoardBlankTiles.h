#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AnimationBatch/OnePointAnimation.h"
#include "BoardLayerItemMaker.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class SodaLayerAnimationController;

// Where a drawn row lies against the soda surface: above it, at it or below it.
enum SodaPosType : std::int32_t {
    SODA_POS_ABOVE = -1,
    SODA_POS_SURFACE = 0,
    SODA_POS_BELOW = 1,
};

// The board's background tiles: every board cell shows a tile frame chosen from its four side
// neighbours (a border where the board ends, two alternating shades), holes surrounded by board
// cells get a filler, and the turns of the border get small corner pieces. Frame names are the
// appearance table's BOARDBLANK_ constants followed by one digit. The batch player makes the tiles
// of each POINT_CELL point through these operations and keeps them in its background items.
class BoardBlankTiles {
public:
    // Corners of the vertex at a cell's top-left.
    enum Corner : std::int32_t {
        CORNER_LEFTTOP = 0,
        CORNER_RIGHTTOP = 1,
        CORNER_LEFTBOTTOM = 2,
        CORNER_RIGHTBOTTOM = 3,
    };

    // "1" when row + col is even, "2" when odd: the chequerboard shade.
    static std::string ParityDigit(std::int32_t row, std::int32_t col);
    // The side neighbours of a cell's background record, in the order left, up, down, right.
    static std::vector<BackGroundItemType> SideNeighbours(const BackGroundStruct& background);

    // Frame and depth of a board cell's tile into look; 1 when a BOARDBLANK_MIDDLE fill goes under
    // it (every border frame), else 0.
    static int ShowSelfBlank(std::int32_t row, std::int32_t col, const std::vector<BackGroundItemType>& neighbours,
                             LayerItemLook& look);
    // Frame and depth of a hole's filler into look, by its side neighbours that are board cells:
    // four "board_interfull_0", three "0", two an inner-corner frame; false (look untouched) for
    // fewer.
    static bool ShowSelfNone(const std::vector<BackGroundItemType>& neighbours, LayerItemLook& look);
    // Answers ShowSelfBlank for a board cell, else 0 (a hole's filler is made by its own rule).
    static int ShowBlank(std::int32_t row, std::int32_t col, bool isCell,
                         const std::vector<BackGroundItemType>& neighbours, LayerItemLook& look);
    // Frame and depth of a corner piece into look.
    static void ShowCorner(std::int32_t row, std::int32_t col, int corner, LayerItemLook& look);
    // The corner pieces at the cell's top-left vertex (0, 1 or 2 of them) into corners.
    static int CornersAt(const BackGroundStruct& background, int corners[2]);

    // The cell's own tile and, under a border frame, its fill; or the filler of a hole with three or
    // four board neighbours. Items made by maker are appended to items. The number made.
    static int CreateBlankAnimationItemNormal(std::int32_t row, std::int32_t col, const BackGroundStruct* background,
                                              bool clip, unsigned long boardFrameFile, BoardLayerItemMaker& maker,
                                              std::vector<AnimationItem*>& items);
    // The corner pieces at the cell's top-left vertex, appended to items. The number made.
    static int CreateBlankAnimationItemCorner(std::int32_t row, std::int32_t col, const BackGroundStruct* background,
                                              bool clip, unsigned long boardFrameFile, BoardLayerItemMaker& maker,
                                              std::vector<AnimationItem*>& items);
    // The soda kind of the water part of a cell: 1 / 2 (even / odd column) at the surface row, 0
    // below it; false for a cell that is no board cell or lies above the surface.
    static bool WaterPartKind(std::int32_t col, const BackGroundStruct* background, SodaPosType sodaPos, int& kind);
    // The soda water piece of a cell, made by the soda layer (clipped to the board) and appended to
    // items; false when the cell gets none.
    static bool CreateBlankAnimationItemWaterPart(std::int32_t row, std::int32_t col,
                                                  const BackGroundStruct* background, SodaPosType sodaPos,
                                                  SodaLayerAnimationController& soda,
                                                  std::vector<AnimationItem*>& items);
};

}  // namespace VeyGame
