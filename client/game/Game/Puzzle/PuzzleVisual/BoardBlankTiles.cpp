/*
 * Picks the frames for the board's background tiles and appends the items made to a list the
 * caller keeps. Each cell goes through one background record: the four side neighbours decide its
 * tile or filler, and the diagonal entry joins in only for the border's corner pieces. The Show
 * functions merely fill in a look, which the Create functions hand to the maker. Water pieces take
 * a separate route through the soda controller. No state is kept between calls, so creating the
 * same cell twice appends a second set of items.
 */
#include "BoardBlankTiles.h"

#include "PuzzleChessRes.h"
#include "SodaLayerAnimationController.h"

namespace VeyGame {

namespace {

// Only BG_ITEM_BLANK counts as a board cell. Every other kind is treated as missing, so it
// produces a border in the neighbouring tile.
bool IsCell(std::int32_t kind) { return kind == BG_ITEM_BLANK; }

// A tile frame item of the board frame file at a cell corner.
LayerItemLook TileLook(std::int32_t row, std::int32_t col, bool clip, unsigned long boardFrameFile) {
    // mName and mDepth are left at their defaults here, so they have to be set before the look
    // goes to Make.
    LayerItemLook look;
    look.mRow = row;
    look.mCol = col;
    look.mIsFrame = true;
    look.mFileId = boardFrameFile;
    look.mLoop = true;
    look.mClip = clip;
    return look;
}

// A null from the maker is neither stored nor counted, so made always matches the number of items
// appended and the list gains no null entries.
void Make(const LayerItemLook& look, BoardLayerItemMaker& maker, std::vector<AnimationItem*>& items, int& made) {
    if (AnimationItem* item = maker.MakeLayerItem(look)) {
        items.push_back(item);
        ++made;
    }
}

}  // namespace

std::string BoardBlankTiles::ParityDigit(std::int32_t row, std::int32_t col) {
    // Row 2, column 3 sums to 5, which is odd and gives "2"; the next cell along gives "1", so
    // side neighbours always differ in shade.
    return ((row + col) & 1) == 0 ? "1" : "2";
}

std::vector<BackGroundItemType> BoardBlankTiles::SideNeighbours(const BackGroundStruct& background) {
    std::vector<BackGroundItemType> neighbours;
    // Only the first four entries are sides. Entry 4, which CornersAt reads, is the upper-left
    // diagonal and must stay out of the neighbour count.
    for (int k = 0; k < 4; ++k) {
        neighbours.push_back(static_cast<BackGroundItemType>(background.mNeighbours[k]));
    }
    return neighbours;
}

int BoardBlankTiles::ShowSelfBlank(std::int32_t row, std::int32_t col,
                                   const std::vector<BackGroundItemType>& neighbours, LayerItemLook& look) {
    // A short list leaves look untouched and asks for no fill.
    if (neighbours.size() < 4) {
        return 0;
    }
    // The flags are true where the neighbour is missing, so n below counts the sides that still
    // have a board cell.
    const bool left = !IsCell(neighbours[0]);
    const bool up = !IsCell(neighbours[1]);
    const bool down = !IsCell(neighbours[2]);
    const bool right = !IsCell(neighbours[3]);
    const int n = 4 - (left ? 1 : 0) - (up ? 1 : 0) - (down ? 1 : 0) - (right ? 1 : 0);
    const std::string* frame = nullptr;
    float depth = 3.0f;
    int fill = 1;
    switch (n) {
        case 4:
            frame = &PuzzleChessRes::BOARDBLANK_MIDDLE;
            fill = 0;
            break;
        case 0:
            frame = &PuzzleChessRes::BOARDBLANK_FULL;
            depth = 2.0f;
            fill = 0;
            break;
        case 3:
            depth = 2.0f;
            // Exactly one flag is set here, so the first true one names the border. With only the
            // left side missing at row 0, column 0, the name is BOARDBLANK_LEFT plus "1", the
            // depth is 2 and the result 1 requests a fill.
            frame = left   ? &PuzzleChessRes::BOARDBLANK_LEFT
                    : up   ? &PuzzleChessRes::BOARDBLANK_TOP
                    : down ? &PuzzleChessRes::BOARDBLANK_BOTTOM
                           : &PuzzleChessRes::BOARDBLANK_RIGHT;
            break;
        case 2:
            // Exactly two flags are set, which allows six pairs. Five are tested, so the final
            // else can only be left and down.
            if (up && left) {
                frame = &PuzzleChessRes::BOARDBLANK_LEFTTOP;
            } else if (up && down) {
                frame = &PuzzleChessRes::BOARDBLANK_TOPBOTTOM;
            } else if (right && down) {
                frame = &PuzzleChessRes::BOARDBLANK_RIGHTBOTTOM;
            } else if (left && right) {
                frame = &PuzzleChessRes::BOARDBLANK_LEFTRIGHT;
            } else if (right && up) {
                frame = &PuzzleChessRes::BOARDBLANK_RIGHTTOP;
            } else {
                frame = &PuzzleChessRes::BOARDBLANK_LEFTBOTTOM;
            }
            break;
        default:  // one neighbour left: named by the three that are missing
            // Three flags are set, so the one that is false marks the remaining neighbour. If only
            // the right cell exists, the first three tests fail and BOARDBLANK_LEFTTOPBOTTOM is
            // chosen.
            frame = !left   ? &PuzzleChessRes::BOARDBLANK_RIGHTTOPBOTTOM
                    : !up   ? &PuzzleChessRes::BOARDBLANK_BOTTOMLEFTRIGHT
                    : !down ? &PuzzleChessRes::BOARDBLANK_TOPLEFTRIGHT
                            : &PuzzleChessRes::BOARDBLANK_LEFTTOPBOTTOM;
            break;
    }
    look.mName = *frame + ParityDigit(row, col);
    look.mDepth = depth;
    return fill;
}

bool BoardBlankTiles::ShowSelfNone(const std::vector<BackGroundItemType>& neighbours, LayerItemLook& look) {
    if (neighbours.size() < 4) {
        return false;
    }
    const bool left = !IsCell(neighbours[0]);
    const bool up = !IsCell(neighbours[1]);
    const bool down = !IsCell(neighbours[2]);
    const bool right = !IsCell(neighbours[3]);
    const int n = 4 - (left ? 1 : 0) - (up ? 1 : 0) - (down ? 1 : 0) - (right ? 1 : 0);
    std::string name;
    if (n == 4) {
        name = PuzzleChessRes::BOARDBLANK_INTERFULL + "0";
    } else if (n == 3) {
        name = "0";
    } else if (n == 2) {
        // Inner corners by the two neighbours that are no board cells.
        const std::string* frame = (up && left)      ? &PuzzleChessRes::BOARDBLANK_INTERRIGHTBOTTOM
                                   : (down && left)  ? &PuzzleChessRes::BOARDBLANK_INTERRIGHTTOP
                                   : (left && right) ? &PuzzleChessRes::BOARDBLANK_INTERLEFTRIGHT
                                   : (down && up)    ? &PuzzleChessRes::BOARDBLANK_INTERTOPBOTTOM
                                   : (right && up)   ? &PuzzleChessRes::BOARDBLANK_INTERLEFTBOTTOM
                                                     : &PuzzleChessRes::BOARDBLANK_INTERLEFTTOP;
        // Two adjacent missing sides take the frame named after the sides that remain: up and left
        // missing gives BOARDBLANK_INTERRIGHTBOTTOM. Opposite missing sides are named directly, as
        // in BOARDBLANK_INTERLEFTRIGHT. The digit is fixed at "0" because fillers do not follow
        // the chequerboard.
        name = *frame + "0";
    } else {
        return false;
    }
    look.mName = name;
    look.mDepth = 4.0f;
    return true;
}

int BoardBlankTiles::ShowBlank(std::int32_t row, std::int32_t col, bool isCell,
                               const std::vector<BackGroundItemType>& neighbours, LayerItemLook& look) {
    if (isCell) {
        return ShowSelfBlank(row, col, neighbours, look);
    }
    ShowSelfNone(neighbours, look);
    // The 0 speaks only of the fill; look has still been filled in for a hole with two or more
    // board neighbours.
    return 0;
}

void BoardBlankTiles::ShowCorner(std::int32_t, std::int32_t, int corner, LayerItemLook& look) {
    const std::string* frame = nullptr;
    switch (corner) {
        case CORNER_LEFTTOP:
            frame = &PuzzleChessRes::BOARDBLANK_CONER_LEFTTOP;
            break;
        case CORNER_RIGHTTOP:
            frame = &PuzzleChessRes::BOARDBLANK_CONER_RIGHTTOP;
            break;
        case CORNER_LEFTBOTTOM:
            frame = &PuzzleChessRes::BOARDBLANK_CONER_LEFTBOTTOM;
            break;
        case CORNER_RIGHTBOTTOM:
            frame = &PuzzleChessRes::BOARDBLANK_CONER_RIGHTBOTTOM;
            break;
        default:
            // An unknown corner leaves the look's name and depth as they were.
            return;
    }
    look.mName = *frame + "0";
    look.mDepth = 3.0f;
}

int BoardBlankTiles::CornersAt(const BackGroundStruct& background, int corners[2]) {
    // Four cells meet at this vertex: the cell itself, left, up and upper-left. A missing one gets
    // a piece when the two cells sharing an edge with it are both present, and the piece is named
    // after the missing cell's place around the vertex.
    const bool s = IsCell(background.mSelf);
    const bool l = IsCell(background.mNeighbours[0]);
    const bool u = IsCell(background.mNeighbours[1]);
    const bool ul = IsCell(background.mNeighbours[4]);
    if (s && l && u && !ul) {
        corners[0] = CORNER_LEFTTOP;
        return 1;
    }
    if (s && l && !u && ul) {
        corners[0] = CORNER_RIGHTTOP;
        return 1;
    }
    if (s && !l && u && ul) {
        corners[0] = CORNER_LEFTBOTTOM;
        return 1;
    }
    // Two present cells touch only diagonally here, so both missing cells qualify and two pieces
    // are needed. The !s case further down is the mirror image.
    if (s && !l && !u && ul) {
        corners[0] = CORNER_RIGHTTOP;
        corners[1] = CORNER_LEFTBOTTOM;
        return 2;
    }
    if (!s && l && u && ul) {
        corners[0] = CORNER_RIGHTBOTTOM;
        return 1;
    }
    // Holes matter as well as board cells: with left and up present but this cell and the
    // upper-left missing, both missing places get a piece.
    if (!s && l && u && !ul) {
        corners[0] = CORNER_LEFTTOP;
        corners[1] = CORNER_RIGHTBOTTOM;
        return 2;
    }
    return 0;
}

int BoardBlankTiles::CreateBlankAnimationItemNormal(std::int32_t row, std::int32_t col,
                                                    const BackGroundStruct* background, bool clip,
                                                    unsigned long boardFrameFile, BoardLayerItemMaker& maker,
                                                    std::vector<AnimationItem*>& items) {
    if (!background) {
        return 0;
    }
    const std::vector<BackGroundItemType> neighbours = SideNeighbours(*background);
    int n = 0;
    for (BackGroundItemType kind : neighbours) {
        n += IsCell(kind) ? 1 : 0;
    }
    int made = 0;
    if (IsCell(background->mSelf)) {
        LayerItemLook tile = TileLook(row, col, clip, boardFrameFile);
        const int fill = ShowSelfBlank(row, col, neighbours, tile);
        Make(tile, maker, items, made);
        // A border tile therefore yields two items. A cell lacking only its left neighbour gets
        // the BOARDBLANK_LEFT frame first, then a BOARDBLANK_MIDDLE in the same shade.
        if (fill == 1) {
            LayerItemLook under = TileLook(row, col, clip, boardFrameFile);
            under.mName = PuzzleChessRes::BOARDBLANK_MIDDLE + ParityDigit(row, col);
            under.mDepth = 3.0f;
            Make(under, maker, items, made);
        }
    } else if (n >= 3) {
        LayerItemLook filler = TileLook(row, col, clip, boardFrameFile);
        if (ShowSelfNone(neighbours, filler)) {
            Make(filler, maker, items, made);
        }
    }
    return made;
}

int BoardBlankTiles::CreateBlankAnimationItemCorner(std::int32_t row, std::int32_t col,
                                                    const BackGroundStruct* background, bool clip,
                                                    unsigned long boardFrameFile, BoardLayerItemMaker& maker,
                                                    std::vector<AnimationItem*>& items) {
    if (!background) {
        return 0;
    }
    int corners[2] = {0, 0};
    const int count = CornersAt(*background, corners);
    int made = 0;
    // count limits the loop to the entries CornersAt wrote; the zeros preset in corners would
    // otherwise read as CORNER_LEFTTOP.
    for (int k = 0; k < count; ++k) {
        LayerItemLook look = TileLook(row, col, clip, boardFrameFile);
        ShowCorner(row, col, corners[k], look);
        Make(look, maker, items, made);
    }
    return made;
}

bool BoardBlankTiles::WaterPartKind(std::int32_t col, const BackGroundStruct* background, SodaPosType sodaPos,
                                    int& kind) {
    // The null test must come first, as the next one reads the record. On failure kind is not
    // written.
    if (!background || !IsCell(background->mSelf) || sodaPos < SODA_POS_SURFACE) {
        return false;
    }
    // At the surface, column 4 gives kind 1 and column 5 gives kind 2, so adjacent pieces
    // alternate; below it, the column plays no part.
    kind = sodaPos == SODA_POS_SURFACE ? ((col & 1) == 0 ? 1 : 2) : 0;
    return true;
}

bool BoardBlankTiles::CreateBlankAnimationItemWaterPart(std::int32_t row, std::int32_t col,
                                                        const BackGroundStruct* background, SodaPosType sodaPos,
                                                        SodaLayerAnimationController& soda,
                                                        std::vector<AnimationItem*>& items) {
    int kind = 0;
    if (!WaterPartKind(col, background, sodaPos, kind)) {
        return false;
    }
    AnimationItem* item = soda.DelegateCreateSingleSoda(row, col, static_cast<SodaType>(kind), 8);
    if (!item) {
        return false;
    }
    items.push_back(item);
    return true;
}

}  // namespace VeyGame
