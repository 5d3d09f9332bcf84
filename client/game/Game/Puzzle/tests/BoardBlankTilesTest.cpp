// The board's background tiles: frames by neighbours, corner pieces, parity digits and hole fillers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardBlankTiles.h"
#include "PuzzleSampleArt.h"
#include "RecordingLayerMaker.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"

using namespace VeyGame;

namespace {

// One-letter names keep the tables below readable as small maps: C is a board cell, N is no cell.
constexpr BackGroundItemType C = BG_ITEM_BLANK;
constexpr BackGroundItemType N = BG_ITEM_NONE;

// A background record: the cell, then left, up, down, right, up-left, up-right, down-left, down-right.
BackGroundStruct Background(BackGroundItemType self, std::vector<BackGroundItemType> around) {
    BackGroundStruct background;
    background.mSelf = self;
    // Entries left out keep the record's default, and anything past the eighth is ignored. Callers
    // that care only about the sides can therefore pass four values.
    for (std::size_t k = 0; k < around.size() && k < 8; ++k) {
        background.mNeighbours[k] = around[k];
    }
    return background;
}

TEST(BoardBlankTilesTest, ACellsFrameFollowsItsSideNeighbours) {
    struct Row {
        BackGroundItemType left, up, down, right;
        const char* frame;
        float depth;
        int fill;
    };
    // The rows cover all 16 combinations of the four sides. The frame is named after the sides
    // where the board ends. A fill of 1 means that the cell also needs the middle tile; only the
    // closed middle tile and the lone full tile do without it.
    const Row rows[] = {
        {C, C, C, C, "board_middle_", 3, 0},         {N, N, N, N, "board_full_", 2, 0},
        {N, C, C, C, "board_left_", 2, 1},           {C, N, C, C, "board_top_", 2, 1},
        {C, C, N, C, "board_bottom_", 2, 1},         {C, C, C, N, "board_right_", 2, 1},
        {N, N, C, C, "board_lefttop_", 3, 1},        {C, N, N, C, "board_topbottom_", 3, 1},
        {C, C, N, N, "board_rightbottom_", 3, 1},    {N, C, C, N, "board_leftright_", 3, 1},
        {C, N, C, N, "board_righttop_", 3, 1},       {N, C, N, C, "board_leftbottom_", 3, 1},
        {C, N, N, N, "board_righttopbottom_", 3, 1}, {N, C, N, N, "board_bottomleftright_", 3, 1},
        {N, N, C, N, "board_topleftright_", 3, 1},   {N, N, N, C, "board_lefttopbottom_", 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        LayerItemLook look;
        EXPECT_EQ(row.fill, BoardBlankTiles::ShowSelfBlank(2, 3, {row.left, row.up, row.down, row.right}, look));
        // Cell (2,3) has the odd sum 5, so each name ends in the digit 2.
        EXPECT_EQ(std::string(row.frame) + "2", look.mName);
        EXPECT_EQ(row.depth, look.mDepth);
    }
}

TEST(BoardBlankTilesTest, NeighbouringCellsAlternateTheirDigit) {
    // An even sum of row and column gives 1 and an odd sum gives 2, so (3,4) with the sum 7 gets
    // 2. Cells that share a side therefore differ.
    EXPECT_EQ("1", BoardBlankTiles::ParityDigit(0, 0));
    EXPECT_EQ("2", BoardBlankTiles::ParityDigit(0, 1));
    EXPECT_EQ("2", BoardBlankTiles::ParityDigit(1, 0));
    EXPECT_EQ("1", BoardBlankTiles::ParityDigit(1, 1));
    EXPECT_EQ("2", BoardBlankTiles::ParityDigit(3, 4));
}

TEST(BoardBlankTilesTest, CornersAtTheTopLeftVertex) {
    struct Row {
        BackGroundItemType self, left, up, upLeft;
        std::vector<std::string> frames;
    };
    // Four cells meet at the vertex. An empty one gets a corner piece when both cells sharing a
    // side with it there are filled. Three filled cells thus give one piece and a diagonal pair
    // gives two, while a single cell or a pair along one side gives none.
    const Row rows[] = {
        {C, C, C, N, {"board_cornerlefttop_0"}},
        {C, C, N, C, {"board_cornerrighttop_0"}},
        {C, N, C, C, {"board_cornerleftbottom_0"}},
        {C, N, N, C, {"board_cornerrighttop_0", "board_cornerleftbottom_0"}},
        {N, C, C, C, {"board_cornerrightbottom_0"}},
        {N, C, C, N, {"board_cornerlefttop_0", "board_cornerrightbottom_0"}},
        {C, C, C, C, {}},
        {N, N, N, N, {}},
        {C, N, N, N, {}},
        {N, N, N, C, {}},
        {N, C, N, C, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.self << row.left << row.up << row.upLeft);
        RecordingLayerMaker maker;
        std::vector<AnimationItem*> items;
        // Only the three neighbours at the top-left vertex vary; the rest stay empty. A cell makes
        // pieces for this one vertex, so the empty cells below and to the right must add nothing.
        const BackGroundStruct background = Background(row.self, {row.left, row.up, N, N, row.upLeft, N, N, N});
        EXPECT_EQ(int(row.frames.size()),
                  BoardBlankTiles::CreateBlankAnimationItemCorner(4, 1, &background, true, 7, maker, items));
        ASSERT_EQ(row.frames.size(), items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const LayerItemLook& look = maker.LookOf(items[k]);
            EXPECT_EQ(row.frames[k], look.mName);
            EXPECT_EQ(3.0f, look.mDepth);
            // The true passed above arrives as the clip flag, and the 7 as the file id. The next
            // test passes false and expects no clipping.
            EXPECT_TRUE(look.mIsFrame && look.mLoop && look.mClip);
            EXPECT_EQ(7u, look.mFileId);
            EXPECT_EQ(4, look.mRow);
            EXPECT_EQ(1, look.mCol);
        }
        maker.Forget(items);
    }
}

TEST(BoardBlankTilesTest, CellTilesFillsAndHoleFillers) {
    struct Row {
        const char* what;
        BackGroundStruct background;
        std::vector<std::pair<std::string, float>> items;
    };
    // Each pair is a frame name and its depth, in the order of creation: a border cell makes its
    // edge frame first and the fill second. Cell (2,2) has an even sum, so board tiles end in 1.
    const Row rows[] = {
        {"a middle cell", Background(C, {C, C, C, C}), {{"board_middle_1", 3}}},
        {"a lone cell", Background(C, {N, N, N, N}), {{"board_full_1", 2}}},
        {"a border cell over its fill", Background(C, {N, C, C, C}), {{"board_left_1", 2}, {"board_middle_1", 3}}},
        {"a hole with four board neighbours", Background(N, {C, C, C, C}), {{"board_interfull_0", 4}}},
        {"a hole with three", Background(N, {C, C, N, C}), {{"0", 4}}},
        {"a hole with two", Background(N, {C, C, N, N}), {}},
        {"outside the board", Background(N, {N, N, N, N}), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecordingLayerMaker maker;
        std::vector<AnimationItem*> items;
        BoardBlankTiles::CreateBlankAnimationItemNormal(2, 2, &row.background, false, 7, maker, items);
        ASSERT_EQ(row.items.size(), items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const LayerItemLook& look = maker.LookOf(items[k]);
            EXPECT_EQ(row.items[k].first, look.mName);
            EXPECT_EQ(row.items[k].second, look.mDepth);
            EXPECT_TRUE(look.mIsFrame && look.mLoop);
            EXPECT_FALSE(look.mClip);
        }
        maker.Forget(items);
    }
    // The inner-corner frames a two-neighbour hole would take are chosen but never made.
    LayerItemLook look;
    // The sides are given as left, up, down, right, so this hole has the board below it and to its
    // right. With a single neighbour no frame is chosen at all.
    EXPECT_TRUE(BoardBlankTiles::ShowSelfNone({N, N, C, C}, look));
    EXPECT_EQ("board_interrightbottom_0", look.mName);
    EXPECT_FALSE(BoardBlankTiles::ShowSelfNone({N, N, N, C}, look));
}

TEST(BoardBlankTilesTest, TheWaterPartOfACell) {
    const BackGroundStruct cell = Background(C, {});
    const BackGroundStruct hole = Background(N, {});
    // A start value that is no valid kind shows up if a call returns true without writing its
    // result.
    int kind = -5;
    // At the surface the kind follows the parity of the first argument: 2 gives 1 and 3 gives 2.
    // Below the surface it is 0. Above the surface, or in a hole, there is no water part.
    EXPECT_TRUE(BoardBlankTiles::WaterPartKind(2, &cell, SODA_POS_SURFACE, kind));
    EXPECT_EQ(1, kind);
    EXPECT_TRUE(BoardBlankTiles::WaterPartKind(3, &cell, SODA_POS_SURFACE, kind));
    EXPECT_EQ(2, kind);
    EXPECT_TRUE(BoardBlankTiles::WaterPartKind(3, &cell, SODA_POS_BELOW, kind));
    EXPECT_EQ(0, kind);
    EXPECT_FALSE(BoardBlankTiles::WaterPartKind(3, &cell, SODA_POS_ABOVE, kind));
    EXPECT_FALSE(BoardBlankTiles::WaterPartKind(3, &hole, SODA_POS_BELOW, kind));
}

using BoardBlankTilesArtTest = PuzzleSampleArtTest;

// Every tile the rules' background records can call for is a frame of the sample tile file.
TEST_F(BoardBlankTilesArtTest, EveryTileMadeIsAFrameOfTheBoardFile) {
    const unsigned long file = static_cast<unsigned long>(PuzzleChessRes::self->mBoardFrameFile);
    Zo2DSFrameFile* tiles = Zo2DSFrameFileMgr::sInstance->GetFile(uint32_t(file));
    ASSERT_NE(nullptr, tiles);
    RecordingLayerMaker maker;
    std::vector<AnimationItem*> items;
    // Nine bits give 2^9 = 512 records, so every pattern is tried. Bits 0 to 7 are the neighbours
    // in record order and bit 8 is the cell itself: 256 is a lone cell, 511 one inside the board.
    for (int bits = 0; bits < 512; ++bits) {
        std::vector<BackGroundItemType> around;
        for (int k = 0; k < 8; ++k) {
            around.push_back((bits >> k) & 1 ? C : N);
        }
        const BackGroundStruct background = Background((bits >> 8) & 1 ? C : N, around);
        // Rows 0 and 1 in column 0 have sums of different parity, so both digits of each tile name
        // are asked for.
        for (int row = 0; row < 2; ++row) {
            BoardBlankTiles::CreateBlankAnimationItemNormal(row, 0, &background, true, file, maker, items);
            BoardBlankTiles::CreateBlankAnimationItemCorner(row, 0, &background, true, file, maker, items);
        }
    }
    // Without this check an empty list would let the loop below pass without testing a single
    // name.
    ASSERT_FALSE(items.empty());
    for (AnimationItem* item : items) {
        EXPECT_GE(tiles->GetAssetID(maker.LookOf(item).mName), 0) << maker.LookOf(item).mName;
    }
    maker.Forget(items);
}

}  // namespace
