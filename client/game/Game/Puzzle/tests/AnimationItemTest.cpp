/*
 * Drives single board items by hand through walks, falls, clipping, frame playback and scaling
 * while a step stage is in play. Make builds an item at a cell, and Run then calls its AI directly
 * with small time steps, so walks and falls finish without the stage's own frame loop. A finished
 * walk or fall reports its batch id to the batch player. That count is shared by the whole stage,
 * so tests compare it with a value taken beforehand. Playback tests set the file id and actor name
 * before they play, and then read the visual's actor reference.
 */
#include <cmath>
#include <memory>

#include "AnimationItem.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "LevelTestSupport.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::AnimationItem;
using VeyGame::AnimationItemAI;
using VeyGame::AnimationItemWalker;
using VeyGame::GridPosition;

// Board items on a step stage in play; their reports reach the batch player through the
// controller, which counts them.
class AnimationItems : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Start("step_stage.txt");
        Ready();
    }
    // The caller owns the item. Init's last argument is true here; with false an item keeps the
    // plain screen scale even on a tall board, as the boss in the scaling test shows.
    std::unique_ptr<AnimationItem> Make(std::int32_t row, std::int32_t col) {
        auto item = std::make_unique<AnimationItem>();
        item->SetCurGrid(row, col);
        item->Init(row, col, false, true);
        EXPECT_NE(nullptr, item->GetEntity());
        return item;
    }
    // Walker steps of dt until nothing runs, at most n.
    static void Run(AnimationItem& item, float dt = 0.05f, int n = 400) {
        AnimationItemAI* ai = item.GetAI();
        // The defaults give 400 * 0.05 = 20 seconds of item time. Steps left over after a walk has
        // ended also show that it does not report a second time.
        for (int i = 0; i < n && ai; ++i) ai->OnUpdate(dt);
    }
    static unsigned long GemFile() {
        return Zo2DSActorFileMgr::sInstance->GetFileID("Sprite/Actor/", "Gems.xml", true);
    }
    std::int32_t Reports() const { return Player()->GetReportCount(); }
};

TEST_F(AnimationItems, AWalkReportsOnceAndAWalkToItsOwnStartNever) {
    auto item = Make(2, 2);
    // The id comes back as the first value of the report, which ties the report to its batch.
    item->mBatchId = 7;
    const std::int32_t before = Reports();
    item->SetDistGrid(2, 3);
    AnimationItemAI* ai = item->GetAI();
    ASSERT_NE(nullptr, ai->mWalker);
    AnimationItemWalker* walker = ai->mWalker;
    item->SetDistGrid(2, 3);
    EXPECT_EQ(walker, ai->mWalker) << "the same target starts no new walk";
    Run(*item);
    EXPECT_EQ(before + 1, Reports());
    EXPECT_EQ(7, Player()->GetLastReport().first);
    EXPECT_EQ(3, item->mCurCol);
    const Talum::Vec2D<float> end = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(2, 3);
    EXPECT_FLOAT_EQ(end.x, item->GetTransform()->GetTransform().mPosition.x);

    // A walk whose start is its end: the free mode from a point to itself.
    item->mPosMode = AnimationItem::ITEM_POS_FREE;
    // The start is set by hand to the point the item already stands on, so the walk has no length.
    // The count then stays at before + 1: such a walk sends no report, and a batch must not count
    // on one.
    item->mWalkStart = end;
    item->SetDistPosition(end);
    Run(*item);
    EXPECT_EQ(before + 1, Reports());
}

TEST_F(AnimationItems, AFixedSpeedWalkIgnoresSpeedAndAcceleration) {
    auto item = Make(0, 0);
    // Both values are large, so that either of them leaking into the walker would show at once in
    // its speed or in the distance covered.
    item->mWalkSpeed = 900.0f;
    item->mWalkAccel = 900.0f;
    item->mFixedSpeed = 100.0f;
    item->SetDistGrid(0, 1);
    AnimationItemAI* ai = item->GetAI();
    ASSERT_NE(nullptr, ai->mWalker);
    EXPECT_FLOAT_EQ(100.0f, ai->mWalker->mSpeed);
    EXPECT_FLOAT_EQ(0.0f, ai->mWalker->mAccel);
    const Talum::Vec2D<float> start = ai->mWalker->mStart;
    // One step of 0.1 s at 100 units per second covers 10 units. The distance is measured along
    // the line from the start, so the test does not depend on the direction of the walk.
    ai->OnUpdate(0.1f);
    const Talum::Vec2D<float> p = item->GetTransform()->GetTransform().mPosition;
    EXPECT_NEAR(10.0f, std::hypot(p.x - start.x, p.y - start.y), 0.01f);
}

TEST_F(AnimationItems, AFallTurnsOnlyOnTheBoardAndReportsOnceAtItsLastCell) {
    auto item = Make(-2, 0);
    item->mBatchId = 4;
    for (GridPosition cell :
         {GridPosition{-2, 0}, GridPosition{-1, 0}, GridPosition{0, 0}, GridPosition{1, 1}, GridPosition{2, 0}})
        item->AddPathPoint(cell);
    // The count is set by hand to the number of path points added, before the fall starts. Five
    // points make four segments, and the walker holds one angle for each segment.
    item->mDropPathCount = 5;
    item->DropWalkerStart();
    AnimationItemAI* ai = item->GetAI();
    ASSERT_NE(nullptr, ai->mDropWalker);
    const std::vector<float> angles = ai->mDropWalker->mAngles;
    ASSERT_EQ(4u, angles.size());
    EXPECT_EQ(0.0f, angles[0]) << "above the board";
    EXPECT_EQ(0.0f, angles[1]) << "straight down";
    // From (0,0) to (1,1) the column grows and the angle is negative; from (1,1) back to (2,0) it
    // shrinks and the angle is positive.
    EXPECT_LT(angles[2], 0.0f) << "to the right";
    EXPECT_GT(angles[3], 0.0f) << "to the left";
    const std::int32_t before = Reports();
    Run(*item);
    EXPECT_EQ(before + 1, Reports());
    EXPECT_EQ(4, Player()->GetLastReport().first);
    EXPECT_TRUE(item->mDropDone);
    // The landed item takes over the last path point as its current cell, and the leftover drop
    // depths are gone.
    EXPECT_EQ(2, item->mCurRow);
    EXPECT_EQ(0, item->mCurCol);
    EXPECT_EQ(2, item->mDistRow);
    EXPECT_TRUE(item->GetDropDepth().empty());
    // Further steps after the landing must not report again, or the batch would count one item
    // twice.
    Run(*item);
    EXPECT_EQ(before + 1, Reports());
}

TEST_F(AnimationItems, TheScissorTurnsGameCoordinatesUpsideDown) {
    auto item = Make(0, 0);
    // The arguments work as top, left, bottom and right in game coordinates. On a screen 960 high
    // the lower edge 300 becomes y = 960 - 300 = 660, the width is 200 - 10 = 190 and the height
    // 300 - 100 = 200.
    item->SetScissorRect(100.0f, 10.0f, 300.0f, 200.0f, true);
    auto* object = static_cast<ZoRenderObject*>(item->GetVisual()->GetSprite());
    ASSERT_EQ(960, VeyGame::ConfigCenter::self->GetDeviceAdaptor()->GetScreenHeight());
    EXPECT_EQ(10, object->GetScissorX());
    EXPECT_EQ(660, object->GetScissorY());
    EXPECT_EQ(190, object->GetScissorWidth());
    EXPECT_EQ(200, object->GetScissorHeight());
    EXPECT_TRUE(object->IsScissor());
}

TEST_F(AnimationItems, PlayingMovesByTheOffsetOnlyWhenOneIsPositive) {
    struct Case {
        float x, y, dx, dy;
    };
    // One positive component lets the whole offset through, so (-10, 5) also moves x by -10. With
    // (-3, -4) neither is positive and the item stays where it was.
    for (const Case& c :
         {Case{-10.0f, 5.0f, -10.0f, 5.0f}, Case{-3.0f, -4.0f, 0.0f, 0.0f}, Case{2.0f, 0.0f, 2.0f, 0.0f}}) {
        auto item = Make(1, 1);
        item->SetVisualPosition();
        const Talum::Vec2D<float> p = item->GetTransform()->GetTransform().mPosition;
        item->mOffsetX = c.x;
        item->mOffsetY = c.y;
        item->SetFielId(GemFile());
        item->SetActorName("GemSparkle");
        item->PlayAnim();
        const Talum::Vec2D<float> q = item->GetTransform()->GetTransform().mPosition;
        EXPECT_FLOAT_EQ(p.x + c.dx, q.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y + c.dy, q.y) << c.x << "," << c.y;
    }
}

TEST_F(AnimationItems, ARunningActorIsNotRestartedAndAnUnknownNameKeepsIt) {
    auto item = Make(1, 1);
    item->SetFielId(GemFile());
    item->SetActorName("GemSparkle");
    item->mLoop = true;
    item->PlayAnim();
    Zo2DSActorRef* ref = item->GetVisual()->mActorRef;
    ASSERT_NE(nullptr, ref->GetActor());
    // Frame 2 serves as a marker: a restart would put the actor back to its beginning and lose it.
    ref->mCurFrame = 2;
    item->PlayAnim();
    EXPECT_EQ(2, ref->mCurFrame);
    item->SetActorName("NoSuchActor");
    item->PlayAnim();
    EXPECT_EQ("GemSparkle", ref->GetActor()->mName);
    EXPECT_EQ(2, ref->mCurFrame);
}

TEST_F(AnimationItems, TheHitPointBarNeverGoesBack) {
    auto item = Make(1, 1);
    item->SetFielId(GemFile());
    item->SetActorName("GemSparkle");
    const std::uint32_t n = item->GetVisual()->GetTotalFrame(GemFile(), "GemSparkle");
    ASSERT_GT(n, 1u);
    item->SetBloodPercentage(0.5f);
    const std::uint32_t half = item->mToFrame;
    // The target frame is n - n * fraction, cut to a whole number: with 5 frames, half life gives
    // 2.5 and so frame 2. A fraction of 0.9 would give a lower frame, so the earlier target is
    // kept.
    EXPECT_EQ(static_cast<std::uint32_t>(n - n * 0.5f), half);
    item->SetBloodPercentage(0.9f);
    EXPECT_EQ(half, item->mToFrame);
    item->SetBloodPercentage(0.0f);
    EXPECT_EQ(n, item->mToFrame);
}

TEST_F(AnimationItems, AFrameToFrameHoldFreezesOneFrameAfterItIsPutBack) {
    auto item = Make(1, 1);
    item->SetFielId(GemFile());
    item->SetActorName("GemSparkle");
    item->mFromFrame = 0;
    item->mToFrame = 1;
    item->PlayFromToFrame();
    VeyGame::AnimationItemVisual* visual = item->GetVisual();
    Zo2DSActorRef* ref = visual->mActorRef;
    ASSERT_NE(nullptr, ref->GetActor());
    EXPECT_EQ(1, visual->mStopFrame);
    ref->mCurFrame = 3;  // the play has passed the stop frame
    // A time step of zero keeps the play from moving on by itself. The first update only puts the
    // frame back to 1 and leaves the actor playing; the second one stops it and clears the stop
    // state.
    visual->OnUpdate(0.0f);
    EXPECT_EQ(1, ref->mCurFrame);
    EXPECT_TRUE(ref->mPlay);
    visual->OnUpdate(0.0f);
    EXPECT_FALSE(ref->mPlay);
    EXPECT_EQ(0, visual->mStopState);
}

TEST_F(AnimationItems, TallBoardsScaleByThePagesRows) {
    VeyGame::PuzzleBoardData& board = VeyGame::PuzzleGameData::GetInstance()->mBoardData;
    const float s = VeyGame::AnimationItemScreenScale();
    // The board data is changed before each Init, because that is where the scale is set. A page
    // of 10 rows gives s * 8 / 10, and a page of 8 rows gives the plain s.
    board.mRows = 20;
    board.mPageRows = 10;
    auto item = Make(0, 0);
    EXPECT_FLOAT_EQ(s * 8.0f / 10.0f, item->mBaseScale);
    board.mPageRows = 8;
    auto flat = Make(0, 0);
    EXPECT_FLOAT_EQ(s, flat->mBaseScale);
    auto boss = std::make_unique<AnimationItem>();
    board.mPageRows = 10;
    boss->Init(0, 0, false, false);
    EXPECT_FLOAT_EQ(s, boss->mBaseScale);
}

// A deleted item's components live to the frame's end; no walker step may reach the item.
TEST_F(AnimationItems, ADeletedItemIsNotReachedByItsWalker) {
    auto item = Make(0, 0);
    item->SetDistGrid(0, 1);
    AnimationItemAI* ai = item->GetAI();
    ASSERT_NE(nullptr, ai);
    const std::int32_t before = Reports();
    // The AI pointer stays valid after this only until Frame() below, so the steps must come
    // first. They cover 50 * 0.05 = 2.5 seconds of a walk that was still under way.
    item.reset();
    for (int i = 0; i < 50; ++i) ai->OnUpdate(0.05f);
    EXPECT_EQ(before, Reports());
    Frame();
}

}  // namespace
