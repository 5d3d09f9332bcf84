/*
 * Hands single animation points to the player and checks how many reports the batch must await.
 * PlayPoint returns two counts: started is what the point set going, finished is the part that
 * will send no report, so a batch waits for the difference. The board, player, batch list and
 * event recorder come from LevelRun and are shared by the helpers. The last two tests call a
 * visual's end-of-play handler themselves, then step the player with OnUpdate, to pin down when a
 * reporting item may be freed.
 */
#include <algorithm>

#include "AnimationItem.h"
#include "LevelTestSupport.h"
#include "PuzzleChessRes.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::AnalysisAnimationBatch;
using VeyGame::AnimationItem;
using VeyGame::OnePointAnimation;

// The point handlers on a board the tests lay out item by item (the stage's own build-up is
// played by the stand-in harness and draws nothing).
class PointHandlers : public LevelRun {
protected:
    // The base set-up and the start of the stage must come first, since the player is used right
    // after them. Tests read the moving items by index and size, so the list has to be empty here;
    // sounds heard so far are forgotten so that later counts cover the test alone.
    void SetUp() override {
        LevelRun::SetUp();
        Start("step_stage.txt");
        Ready();
        ASSERT_TRUE(Player()->GetMovingItems().empty());
        mEvents->mSeen.clear();
    }
    // Every piece is of the same kind; attr is a plain int so that the case tables can pass their
    // values through.
    AnimationItem* Piece(int row, int col, int attr = VeyGame::ATTR_NORMAL) {
        return Player()->CreateMovingAnimationItem(row, col, VeyGame::MOVING_ANIMAL_0,
                                                   static_cast<VeyGame::CMovingItemAttr>(attr), 0, 0, 0, false);
    }
    VeyGame::StaticAnimationItem* Static(int row, int col, VeyGame::StaticItemType type) {
        return Player()->CreateStaticAnimationItem(row, col, type, false, -1, static_cast<VeyGame::IceCollectType>(0),
                                                   false, false);
    }
    // The batch id is fixed at 3, the value the tests look for in mBatchId of a piece that was set
    // going.
    AnalysisAnimationBatch::PointCount Play(const OnePointAnimation& point) { return Player()->PlayPoint(3, point); }
    // Compares the type as well as the cell, so a replaced item is told apart from the one that
    // took its place.
    bool StaticAt(int row, int col, int type) {
        for (VeyGame::StaticAnimationItem* item : Player()->GetStaticItems())
            if (item->mCurRow == row && item->mCurCol == col && item->mStaticType == type) return true;
        return false;
    }
};

TEST_F(PointHandlers, ASwapAwaitsBothPiecesAndCountsAMissingOneDone) {
    AnimationItem* a = Piece(0, 0);
    AnimationItem* b = Piece(0, 1);
    OnePointAnimation swap{};
    swap.mType = VeyGame::POINT_SWAP;
    // Two groups of four, each starting with a row and a column: (0, 0) swaps with (0, 1).
    swap.mSwap = {0, 0, 0, 0, 0, 1, 0, 0};
    AnalysisAnimationBatch::PointCount count = Play(swap);
    EXPECT_EQ(2, count.started);
    EXPECT_EQ(0, count.finished);
    // The destinations cross: the piece from column 0 heads for column 1 and the other for column
    // 0.
    EXPECT_EQ(1, a->mDistCol);
    EXPECT_EQ(0, b->mDistCol);
    EXPECT_EQ(3, a->mBatchId);

    swap.mSwap = {4, 4, 0, 0, 4, 5, 0, 0};
    Piece(4, 4);
    count = Play(swap);
    EXPECT_EQ(2, count.started);
    EXPECT_EQ(1, count.finished) << "no piece at (4, 5) will report";
}

TEST_F(PointHandlers, DropsOfNoCellsANewPieceAndAFallInPlace) {
    OnePointAnimation drop{};
    drop.mType = VeyGame::POINT_DROP;
    drop.mDrop.mItemType = VeyGame::MOVING_ANIMAL_0;
    drop.mDrop.mItemAttr = VeyGame::ATTR_VERTICAL_WAVE;
    drop.mDrop.mNewItem = true;
    // A new piece without a path has no cell to appear in, so none is made and nothing is counted.
    drop.mDrop.mPathCount = 0;
    AnalysisAnimationBatch::PointCount count = Play(drop);
    EXPECT_EQ(0, count.started);
    EXPECT_TRUE(Player()->GetMovingItems().empty());

    // The path runs from (-1, 2), one row above the board, to (0, 2). The piece has a way to go,
    // so its report is awaited: one started, none finished.
    drop.mDrop.mPathCount = 2;
    drop.mDrop.mPathRows[0] = -1;
    drop.mDrop.mPathCols[0] = 2;
    drop.mDrop.mPathRows[1] = 0;
    drop.mDrop.mPathCols[1] = 2;
    count = Play(drop);
    EXPECT_EQ(1, count.started);
    EXPECT_EQ(0, count.finished);
    ASSERT_EQ(1u, Player()->GetMovingItems().size());
    AnimationItem* piece = Player()->GetMovingItems()[0];
    EXPECT_EQ(-1, piece->mCurRow) << "made at the first cell of its path";
    EXPECT_EQ(1, mEvents->Count(318)) << "the new wave's generate sound";
    EXPECT_EQ(3, piece->mBatchId);

    // A path from a cell to itself moves nothing: no report will come, so it counts as done.
    Piece(5, 5);
    // With mNewItem off the path is for the piece just placed at (5, 5), not for one to be made.
    drop.mDrop.mNewItem = false;
    drop.mDrop.mPathRows[0] = 5;
    drop.mDrop.mPathCols[0] = 5;
    drop.mDrop.mPathRows[1] = 5;
    drop.mDrop.mPathCols[1] = 5;
    count = Play(drop);
    EXPECT_EQ(1, count.started);
    EXPECT_EQ(1, count.finished);
}

TEST_F(PointHandlers, StaticChangesSplitHairballsAndFindThickerBoxes) {
    Static(1, 1, VeyGame::STATIC_MAOQIU_2);
    OnePointAnimation change{};
    change.mType = VeyGame::POINT_STATIC_CHANGE;
    change.mStaticChange = {1, 1, VeyGame::STATIC_MAOQIU_2, 0, 0, false};
    AnalysisAnimationBatch::PointCount count = Play(change);
    // Both counts are 1: the split shows the thinner hairball at once and does not hold the batch
    // up.
    EXPECT_EQ(1, count.started);
    EXPECT_EQ(1, count.finished);
    EXPECT_EQ(1, mEvents->Count(824)) << "the split sound";
    EXPECT_TRUE(StaticAt(1, 1, VeyGame::STATIC_MAOQIU_1));
    EXPECT_FALSE(StaticAt(1, 1, VeyGame::STATIC_MAOQIU_2));

    // The rules hit a one-layer box where the screen still shows two layers.
    Static(2, 2, VeyGame::STATIC_BOX_TWO);
    // The change names STATIC_BOX while the cell shows STATIC_BOX_TWO. A search for the exact type
    // would miss it and leave the thicker box on screen.
    change.mStaticChange = {2, 2, VeyGame::STATIC_BOX, 0, 0, false};
    count = Play(change);
    EXPECT_EQ(1, count.finished);
    EXPECT_FALSE(StaticAt(2, 2, VeyGame::STATIC_BOX_TWO));

    // Nothing at the cell and no box: done at once.
    change.mStaticChange = {3, 3, VeyGame::STATIC_ICE, 0, 0, false};
    count = Play(change);
    EXPECT_EQ(1, count.started);
    EXPECT_EQ(1, count.finished);
    // An absent ice gives 1 and 1, an absent box 0 and 0. The difference is zero in both cases, so
    // neither keeps a batch waiting.
    change.mStaticChange = {3, 3, VeyGame::STATIC_BOX, 0, 0, false};
    count = Play(change);
    EXPECT_EQ(0, count.started) << "a box that is nowhere on screen counts nothing";
}

TEST_F(PointHandlers, AWaveTurningIntoTheOtherWaveIsSilent) {
    struct Case {
        int from, to, sounds;
    };
    // A sound belongs to a plain piece becoming special. Wave to wave and hurricane to hurricane
    // stay silent.
    const Case cases[] = {{VeyGame::ATTR_VERTICAL_WAVE, VeyGame::ATTR_HORIZONTAL_WAVE, 0},
                          {VeyGame::ATTR_NORMAL, VeyGame::ATTR_VERTICAL_WAVE, 1},
                          {VeyGame::ATTR_NORMAL, VeyGame::ATTR_HURRICANE, 1},
                          {VeyGame::ATTR_HURRICANE, VeyGame::ATTR_HURRICANE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Piece(6, 6, c.from);
        // Cleared after the piece is made, so that only the change itself can add to the count.
        mEvents->mSeen.clear();
        OnePointAnimation change{};
        change.mType = VeyGame::POINT_MOVING_CHANGE;
        change.mMoving = {6, 6, 0, c.from, 0, c.to, 0, 0, 0, -1, -1};
        const AnalysisAnimationBatch::PointCount count = Play(change);
        EXPECT_EQ(1, count.finished);
        // Adds both generate sounds up, so the case fixes how many are heard, not which of the
        // two.
        EXPECT_EQ(c.sounds, mEvents->Count(318) + mEvents->Count(319));
        AnimationItem* shown = Player()->FindCurMovingItemAnimationItem(6, 6);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.to == VeyGame::ATTR_HURRICANE         ? "glass_3"
                  : c.to == VeyGame::ATTR_HORIZONTAL_WAVE ? "glass_1"
                                                          : "glass_2",
                  shown->mActorName);
        // The cell is emptied so that the next case finds its own piece at (6, 6), not this one.
        Player()->DestoryMovingNoAnimationItem(6, 6);
    }
}

TEST_F(PointHandlers, AFullBarChangesNothingAndARemovedBarIsNotRedrawnInTheSameOperation) {
    Static(4, 4, VeyGame::STATIC_MUSHROOM);
    OnePointAnimation bar{};
    bar.mType = VeyGame::POINT_EXTENSION;
    bar.mExtension = {4, 4, VeyGame::EXTENSION_MUSHROOM_BAR, 0, 1.0f, false};
    // Taken with the mushroom already on the board, so one more item means the bar.
    const std::size_t before = Player()->GetStaticItems().size();
    Play(bar);
    EXPECT_EQ(before, Player()->GetStaticItems().size());
    bar.mExtension.mPercent = 0.5f;
    Play(bar);
    ASSERT_EQ(before + 1, Player()->GetStaticItems().size());
    // The bar type moves from the third value, the extension shown, to the fourth, the extension
    // taken away.
    bar.mExtension = {4, 4, 0, VeyGame::EXTENSION_MUSHROOM_BAR, 0.0f, false};
    Play(bar);
    EXPECT_EQ(before, Player()->GetStaticItems().size());
    // 0.3 would draw a bar just as 0.5 did, but the removal is remembered while the same operation
    // runs.
    bar.mExtension = {4, 4, VeyGame::EXTENSION_MUSHROOM_BAR, 0, 0.3f, false};
    Play(bar);
    EXPECT_EQ(before, Player()->GetStaticItems().size());
}

TEST_F(PointHandlers, AMushroomSpawnWithoutItsMushroomCountsDone) {
    OnePointAnimation spawn{};
    spawn.mType = VeyGame::POINT_MUSHROOM_SPAWN;
    spawn.mMushroomSpawn = {2, 3, 25};
    const AnalysisAnimationBatch::PointCount count = Play(spawn);
    // Without the mushroom the two counts are equal, so nothing is awaited. Once it stands at (2,
    // 3) the same point starts one report and leaves it open.
    EXPECT_EQ(count.started, count.finished);
    Static(2, 3, VeyGame::STATIC_MUSHROOM);
    const AnalysisAnimationBatch::PointCount awaited = Play(spawn);
    EXPECT_EQ(1, awaited.started);
    EXPECT_EQ(0, awaited.finished);
}

// An effect whose report clears its own key (a ray strike) must outlive its report: the
// controller clears the key while the item's visual is still handling the end of its play.
TEST_F(PointHandlers, AnEffectClearedByItsOwnReportIsFreedOnlyAtTheNextStep) {
    AnimationItem* ray = Player()->GenerateRayCrushAnimationItem(-1, 2, 2, VeyGame::RAY_FACE_HUD, 77);
    ASSERT_NE(nullptr, ray);
    ASSERT_EQ(1u, Player()->GetSpecialItems().count(77));
    // Stands in for the end of the ray's play. The key is gone when the call returns, but the item
    // waits in the retired list until the next update, and a step of zero length is enough to free
    // it.
    ray->GetVisual()->OnEventAmimOver(nullptr, ray->mActorName);
    EXPECT_EQ(0u, Player()->GetSpecialItems().count(77));
    EXPECT_EQ(1u, Player()->GetRetiredCount()) << "kept until no report of its own can be running";
    Player()->OnUpdate(0.0f);
    EXPECT_EQ(0u, Player()->GetRetiredCount());
}

// A crush whose report ends the operation's last batch ends the round, which empties the
// delete-later list the reporter is in: it is freed at the next step, not inside its report.
TEST_F(PointHandlers, TheRoundEndedByAReportDoesNotFreeTheReporter) {
    Piece(3, 3);
    // Other batches would keep the operation running after the crush reports, so this one has to
    // be the only one. Its id is drawn after the clearing and is 1, as checked below.
    Batches()->ClearAnimationBatch();
    VeyGame::OneAnimationBatch batch;
    batch.mBatchId = Batches()->GetIncrementCrushLittleBatchIndex();
    OnePointAnimation crush{};
    crush.mType = VeyGame::POINT_BOMB;
    crush.mBomb = {VeyGame::POINT_BOMB_NORMAL, 3, 3, 0, 0, 0, 0, 0, -1, -1};
    batch.mPoints.push_back(crush);
    Batches()->GetBatches().push_back(batch);
    Player()->BeginGetAnimationBatch(false);
    // The pointer is fetched before the crush starts and may be used until the last OnUpdate,
    // which frees the piece.
    AnimationItem* crushed = Player()->FindCurMovingItemAnimationItem(3, 3);
    ASSERT_NE(nullptr, crushed);
    // This step starts the batch: afterwards the player is playing and the piece carries the
    // batch's id.
    Player()->OnUpdate(0.0f);
    ASSERT_TRUE(Player()->IsPlaying());
    EXPECT_EQ(1, crushed->mBatchId);
    crushed->GetVisual()->OnEventAmimOver(nullptr, crushed->mActorName);
    EXPECT_FALSE(Player()->IsPlaying()) << "the report ended the operation";
    EXPECT_GE(Player()->GetRetiredCount(), 1u);
    EXPECT_NE(nullptr, crushed->LiveEntity()) << "the reporter is still whole";
    Player()->OnUpdate(0.0f);
    EXPECT_EQ(0u, Player()->GetRetiredCount());
}

}  // namespace
