// What the board draws for the pieces a player must see, read back from the frame: the start items'
// colour bomb and striped piece look as the board's own pieces of that kind look (made on the board
// the way a match makes them) and unlike the plain pieces, and the time bomb shows on its cell with
// its count of moves left.
#include <cmath>
#include <cstdlib>

#include "LevelScenePlay.h"

namespace {

using LevelScene::GridPosition;
using LevelScene::StageStart;

// The mean colour difference of two cells' middles (the piece, not the tile around it), per channel.
struct CellPicture {
    std::vector<ZoTestPixel> pixels;
};

class LevelPiecesPicture : public LevelScene::ScenePlay {
protected:
    CellPicture Picture(const GridPosition& cell) {
        const Talum::Vec2D<float> centre = mController->CellToScreen(cell.mRow, cell.mCol);
        const float half = VeyGame::ConfigCenter::self->GetLevelPassConfig()->GetCellWidth() * 0.2f;
        CellPicture picture;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                picture.pixels.push_back(mGL.ReadPixel2D(static_cast<int>(centre.x + dx * half / 4),
                                                         static_cast<int>(centre.y + dy * half / 4)));
        return picture;
    }
    static double Difference(const CellPicture& a, const CellPicture& b) {
        double sum = 0.0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
            sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
                   std::abs(a.pixels[i].b - b.pixels[i].b);
        }
        return sum / (3.0 * static_cast<double>(a.pixels.size()));
    }

    VeyGame::PuzzleBoard* Board() const { return AI()->GetPuzzleBoard(); }
    bool Plain(int row, int col) const {
        return Board()->GetMovingItemAttr(row, col) == VeyGame::ATTR_NORMAL &&
               Board()->GetPuzzleStaticLayer()->GetItemType(row, col) == 0;
    }
    // The first cell holding (type, attr); type -1 takes any kind.
    bool Find(int type, int attr, GridPosition& at) const {
        for (int r = 0; r < Board()->GetRows(); ++r)
            for (int c = 0; c < Board()->GetCols(); ++c) {
                if ((type < 0 || Board()->GetMovingItemType(r, c) == type) &&
                    Board()->GetMovingItemAttr(r, c) == attr) {
                    at = GridPosition(r, c);
                    return true;
                }
            }
        return false;
    }
    // A plain piece of that kind (any kind for -1), other than `like` and `other`.
    bool FindPlain(int type, const GridPosition& like, GridPosition& at,
                   const GridPosition& other = GridPosition(-1, -1)) const {
        for (int r = 0; r < Board()->GetRows(); ++r)
            for (int c = 0; c < Board()->GetCols(); ++c) {
                const bool same = (r == like.mRow && c == like.mCol) || (r == other.mRow && c == other.mCol);
                if (same || !Plain(r, c)) continue;
                if (type >= 0 && Board()->GetMovingItemType(r, c) != type) continue;
                at = GridPosition(r, c);
                return true;
            }
        return false;
    }
    // The board makes a piece of that kind at the cell as a match makes one: the rules' piece changes
    // and the change plays through the batch player.
    void BoardMakes(const GridPosition& cell, int type, int attr) {
        const auto oldType = static_cast<VeyGame::MovingItemType>(Board()->GetMovingItemType(cell.mRow, cell.mCol));
        const auto oldAttr = static_cast<VeyGame::CMovingItemAttr>(Board()->GetMovingItemAttr(cell.mRow, cell.mCol));
        Board()->GetPuzzleMovingLayer()->SetMovingLayerItemType(cell.mRow, cell.mCol, type, attr);
        VeyGame::AnimationBatchManager* batches = Batches();
        batches->ClearAnimationBatch();
        VeyGame::OneAnimationBatch batch;
        batch.mBatchId = batches->GetIncrementCrushLittleBatchIndex();
        batch.mType = VeyGame::BATCH_CRUSH;
        batches->AppendAnimationBatch(batch);
        batches->PushMovingOnePointAnimation(batch.mBatchId, cell.mRow, cell.mCol, oldType, oldAttr,
                                             static_cast<VeyGame::MovingItemType>(type),
                                             static_cast<VeyGame::CMovingItemAttr>(attr), 0, 0, 0, 0, 0);
        mController->BeginGetAnimationBatch();
    }
    // Frames until the board rests again, with its landing bounces played out.
    void Settle() {
        ASSERT_TRUE(WaitForInput()) << State();
        for (int k = 0; k < 60; ++k) Step();
    }
};

TEST_F(LevelPiecesPicture, StartItemsLookLikeTheBoardsOwnSpecialsAndTheTimeBombShowsItsCount) {
    StageStart start;
    start.file = "step_stage.txt";
    start.startItems = {2, 3};
    ASSERT_TRUE(Begin(start)) << State();
    Settle();
    // One move first: the time bomb's count then shows one move less than the stage gave it.
    GridPosition from, to;
    ASSERT_TRUE(Hint(from, to));
    QueueSwipe(from, to);
    DeliverTouches();
    Settle();

    GridPosition bomb, striped;
    ASSERT_TRUE(Find(VeyGame::MOVING_GAS, VeyGame::ATTR_GAS, bomb)) << "the colour bomb start item is placed";
    const bool across = Find(-1, VeyGame::ATTR_HORIZONTAL_WAVE, striped);
    ASSERT_TRUE(across || Find(-1, VeyGame::ATTR_VERTICAL_WAVE, striped)) << "the striped start item is placed";
    const int stripedKind = Board()->GetMovingItemType(striped.mRow, striped.mCol);
    const int stripedAttr = Board()->GetMovingItemAttr(striped.mRow, striped.mCol);

    // The board's own colour bomb and striped piece of that kind.
    GridPosition ownBomb, ownStriped, plainOfKind;
    ASSERT_TRUE(FindPlain(-1, bomb, ownBomb));
    ASSERT_TRUE(FindPlain(stripedKind, striped, ownStriped, ownBomb));
    ASSERT_TRUE(FindPlain(stripedKind, striped, plainOfKind, ownStriped));
    BoardMakes(ownBomb, VeyGame::MOVING_GAS, VeyGame::ATTR_GAS);
    Settle();
    BoardMakes(ownStriped, stripedKind, stripedAttr);
    Settle();
    ASSERT_TRUE(Plain(plainOfKind.mRow, plainOfKind.mCol)) << "the board kept its pieces";
    // Only the frame read back fills its pixels.
    FillPixels();
    Frame(kFrameMs);

    // Each looks far more like the board's own piece of its kind than like any plain piece (the tiles
    // around and under a piece's edge differ from cell to cell, so no two cells are alike to the pixel).
    const CellPicture bombPicture = Picture(bomb);
    const CellPicture stripedPicture = Picture(striped);
    const double bombToOwn = Difference(bombPicture, Picture(ownBomb));
    const double stripedToOwn = Difference(stripedPicture, Picture(ownStriped));
    const double stripedToPlain = Difference(stripedPicture, Picture(plainOfKind));
    EXPECT_GT(stripedToPlain, 20.0) << "a striped piece is not its plain piece";
    EXPECT_LT(stripedToOwn, stripedToPlain / 3)
        << "the start item's striped piece at " << striped.mRow << "," << striped.mCol << " as the board's own";
    int plainKinds = 0;
    for (int kind = 0; kind < 7; ++kind) {
        GridPosition plain;
        if (!FindPlain(kind, bomb, plain)) continue;
        ++plainKinds;
        const double toPlain = Difference(bombPicture, Picture(plain));
        EXPECT_GT(toPlain, 20.0) << "the colour bomb is not a piece of kind " << kind;
        EXPECT_LT(bombToOwn, toPlain / 3) << "the start item's colour bomb at " << bomb.mRow << "," << bomb.mCol
                                          << " as the board's own, not as kind " << kind;
    }
    EXPECT_GE(plainKinds, 4);
    // Nor like the grey obstacles the board draws over a cell (the stage's box and cage).
    int obstacles = 0;
    for (int r = 1; r < Board()->GetRows(); ++r)
        for (int c = 0; c < Board()->GetCols(); ++c) {
            if (Board()->GetPuzzleStaticLayer()->GetItemType(r, c) == 0) continue;
            ++obstacles;
            EXPECT_GT(Difference(bombPicture, Picture(GridPosition(r, c))), 20.0)
                << "the colour bomb is not the obstacle at " << r << "," << c;
        }
    EXPECT_GE(obstacles, 2);

    // The time bomb of the stage, (5, 1) with 20 moves and one made: its own face and its count on it.
    GridPosition tick;
    ASSERT_TRUE(Find(-1, VeyGame::ATTR_TICK_BOMB, tick));
    const int tickKind = Board()->GetMovingItemType(tick.mRow, tick.mCol);
    GridPosition plainTick;
    ASSERT_TRUE(FindPlain(tickKind, tick, plainTick));
    EXPECT_GT(Difference(Picture(tick), Picture(plainTick)), 20.0) << "the time bomb is not its plain piece";
    VeyGame::AnimationItem* piece = Player()->FindCurMovingItemAnimationItem(tick.mRow, tick.mCol);
    ASSERT_NE(nullptr, piece);
    VeyGame::AnimationItem* tag = piece->FindAttachItem(VeyGame::AnimationItem::ITEM_SUB_TICK_BOMB_COUNT);
    ASSERT_NE(nullptr, tag) << "the count of moves left stands on the bomb";
    const VeyGame::CMovingItemTickBombAttr* ticks =
        Board()->GetPuzzleMovingLayer()->GetMovingLayerItemTickBombAttr(tick.mRow, tick.mCol);
    ASSERT_NE(nullptr, ticks);
    EXPECT_EQ(19, ticks->mTicksLeft);
    EXPECT_EQ("count19", tag->mActorName);
    // The count's white digits show on the bomb's dark body.
    int white = 0;
    for (const ZoTestPixel& p : Picture(tick).pixels) white += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
    EXPECT_GE(white, 8) << "the digits of the count are drawn";
}

}  // namespace
