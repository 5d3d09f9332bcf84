/*
 * Checks the moving actors and the GUI flight by feeding chosen time steps to Update and comparing
 * positions with values worked out by hand. The straight, segmented and timed actors are built
 * directly, while the beam tests need a small sprite world for a picture of known width and the
 * GUI tests need a desktop with a parent and a child panel. The last test is separate and checks
 * that a damage payload can be read just as the kind it was made with.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "EnhanceActorRef.h"
#include "FlyActorRef.h"
#include "GUIFlyController.h"
#include "Zo2DSSpriteWorld.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPanel.h"
#include "ZoParticleSFX.h"

using namespace VeyGame;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Updates until the actor arrives; the number of updates, or -1 after limit.
template <typename Actor>
int UpdatesUntilArrived(Actor& actor, float dt, int limit) {
    // Counting from 1 makes the result the number of updates made; the limit turns an actor that
    // does not arrive into a failed check instead of an endless loop.
    for (int i = 1; i <= limit; ++i) {
        actor.Update(dt);
        if (actor.IsArrived()) {
            return i;
        }
    }
    return -1;
}

TEST(EnhanceActorRef, AcceleratedMoveStopsOnTheEndPointAndDropsItsParticle) {
    EnhanceActorRef actor;
    ZoParticleSFX prototype;
    prototype.mFlags |= ZoParticleSFX::kLoaded;  // an empty effect, as loaded from a file
    actor.AddParticle(nullptr);
    EXPECT_EQ(nullptr, actor.GetParticle());
    actor.AddParticle(&prototype);
    ASSERT_NE(nullptr, actor.GetParticle());
    ASSERT_EQ(1u, actor.mChildren.size());

    // A 3-4-5 triangle: the length is 50 and the unit vector (0.6, 0.8), which keeps the expected
    // positions simple.
    actor.SetTarget(ZoVector3(0, 0, 0), ZoVector3(30, 40, 0));
    EXPECT_EQ(ZoVector3(0, 0, 0), actor.LocalTrans);
    EXPECT_FALSE(actor.IsMoving());
    actor.SetSpeedParam(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(50.0f, actor.mDistance);

    // s = 10 t + 10 t^2: 20 after one second, 50 shortly after two.
    actor.Update(1.0f);
    // 20 units along (0.6, 0.8) is (12, 16).
    EXPECT_NEAR(12.0f, actor.LocalTrans.x, 1e-4);
    EXPECT_NEAR(16.0f, actor.LocalTrans.y, 1e-4);
    EXPECT_TRUE(actor.mLocalChanged);
    EXPECT_FALSE(actor.IsArrived());
    // After two seconds the formula gives 60, more than the 50 available, so the move ends here.
    // The comparison can be exact because the last step uses the stored end point.
    actor.Update(1.0f);
    EXPECT_EQ(ZoVector3(30, 40, 0), actor.LocalTrans);
    EXPECT_TRUE(actor.IsArrived());
    // Arrive clears the actor, which destroys the particle and takes it out of the children.
    EXPECT_EQ(nullptr, actor.GetParticle());
    EXPECT_TRUE(actor.mChildren.empty());

    // A new target clears the arrival.
    actor.SetTarget(ZoVector3(1, 1, 0), ZoVector3(2, 2, 0));
    EXPECT_FALSE(actor.IsArrived());
}

TEST(EnhanceActorRef, EqualPointsArriveOnTheFirstUpdate) {
    EnhanceActorRef actor;
    actor.SetTarget(ZoVector3(5, 5, 0), ZoVector3(5, 5, 0));
    actor.SetSpeedParam(100.0f, 0.0f);
    EXPECT_EQ(0.0f, actor.mDistance);
    // Any distance reaches a length of 0, so the first step is also the last.
    actor.Update(kFrame);
    EXPECT_TRUE(actor.IsArrived());
    EXPECT_EQ(ZoVector3(5, 5, 0), actor.LocalTrans);
}

TEST(EnhanceActorRef, ReplaceFrameUpdatesThePartsEntry) {
    EnhanceActorRef actor;
    actor.ReplaceFrame(0, 7);
    actor.ReplaceFrame(2, 9);
    // Part 0 already has an entry, so its frame changes from 7 to 8 in place and the list stays at
    // two.
    actor.ReplaceFrame(0, 8);
    ASSERT_EQ(2u, actor.mReplaceFrames.size());
    EXPECT_EQ(std::make_pair(0, 8), actor.mReplaceFrames[0]);
    EXPECT_EQ(std::make_pair(2, 9), actor.mReplaceFrames[1]);
}

TEST(ArrayActorRef, OnePointIsIgnoredAndTwoPointsArriveAfterTwiceTheSegmentTime) {
    ArrayActorRef actor;
    std::vector<ZoVector3> one{ZoVector3(3, 3, 0)};
    // Both calls return before they store anything, so the actor keeps its null path and its
    // position.
    actor.SetTarget(&one);
    actor.SetTarget(nullptr);
    EXPECT_EQ(nullptr, actor.mPoints);
    EXPECT_EQ(ZoVector3(0, 0, 0), actor.LocalTrans);

    // 10 units at 100 per second: the segment ends after 3 frames of 1/30 s (0.1 s), the actor
    // rests on the last point for as long again and only then arrives.
    std::vector<ZoVector3> two{ZoVector3(0, 0, 0), ZoVector3(10, 0, 0)};
    actor.SetTarget(&two);
    actor.SetSpeedParam(100.0f, 0.0f);
    actor.Update(kFrame);
    EXPECT_NEAR(10.0f / 3.0f, actor.LocalTrans.x, 1e-3);
    // The clock stands at 0.033 s. Steps of 0.05 bring it to 0.083 and 0.133, where the end is
    // reached and the clock restarts; two more reach 0.1 s, the end of the rest.
    const int updates = UpdatesUntilArrived(actor, 0.05f, 20);
    EXPECT_EQ(4, updates);  // 0.1 s (reaching the end) plus 0.1 s at rest, after the first frame
    EXPECT_EQ(ZoVector3(10, 0, 0), actor.LocalTrans);
    EXPECT_EQ(0, actor.mIndex);  // Clear rewinds
}

TEST(ArrayActorRef, ThreePointsTurnTheCornerAtTheCorner) {
    ArrayActorRef actor;
    std::vector<ZoVector3> path{ZoVector3(0, 0, 0), ZoVector3(10, 0, 0), ZoVector3(10, 20, 0)};
    actor.SetTarget(&path);
    actor.SetSpeedParam(100.0f, 0.0f);
    // 15 units are due on a segment of 10; the 5 beyond the corner are dropped.
    actor.Update(0.15f);  // past the first corner
    EXPECT_EQ(1, actor.mIndex);
    EXPECT_EQ(ZoVector3(10, 0, 0), actor.LocalTrans);
    // The clock restarted at the corner, so 0.1 s gives 10 of the second segment's 20 units.
    actor.Update(0.1f);
    EXPECT_NEAR(10.0f, actor.LocalTrans.y, 1e-4);
    // The exact count is left open here; what matters is that the actor arrives within the limit.
    EXPECT_GT(UpdatesUntilArrived(actor, 0.1f, 20), 0);
    EXPECT_EQ(ZoVector3(10, 20, 0), actor.LocalTrans);
}

TEST(FlyActorRef, LandsExactlyAtItsDurationWhateverTheAcceleration) {
    for (float acceleration : {0.0f, 3.0f, -3.0f}) {
        SCOPED_TRACE(acceleration);
        FlyActorRef actor;
        actor.SetTarget(ZoVector3(0, 0, 0), ZoVector3(90, -30, 0), 0.5f, acceleration);
        EXPECT_TRUE(actor.IsFlying());
        // Half the time: the share is 0.5 without acceleration, 0.406 for 3 and 0.594 for -3, so x
        // is 45, about 36.6 or about 53.4.
        actor.Update(0.25f);
        if (acceleration == 0.0f) {
            EXPECT_NEAR(45.0f, actor.LocalTrans.x, 1e-4);  // constant speed 1/duration of the path
        } else if (acceleration > 0.0f) {
            EXPECT_LT(actor.LocalTrans.x, 45.0f);  // slow start
        } else {
            EXPECT_GT(actor.LocalTrans.x, 45.0f);
        }
        // The clock reaches the full 0.5 s, where the share is set to 1 and not computed, so the
        // end point is met exactly.
        actor.Update(0.25f);
        EXPECT_FALSE(actor.IsFlying());
        EXPECT_EQ(ZoVector3(90, -30, 0), actor.LocalTrans);
    }
}

TEST(FlyActorRef, ADurationOfZeroLandsOnTheFirstUpdate) {
    FlyActorRef actor;
    // Start skips the division for a duration of 0, and the first step is already past the end.
    actor.SetTarget(ZoVector3(1, 2, 0), ZoVector3(7, 8, 0), 0.0f, 2.0f);
    actor.Update(kFrame);
    EXPECT_FALSE(actor.IsFlying());
    EXPECT_EQ(ZoVector3(7, 8, 0), actor.LocalTrans);
    EXPECT_FALSE(std::isnan(actor.mFlight.startSpeed));
}

class PullActorRefTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorld.AddImageFile(100, "img", zo_sprite_test::ImageXml(0, 20, 4));
        // The files refer to each other by number: the actor's layer uses frame 0 of file 200, and
        // that frame draws image 0 of file 100.
        mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames",
                       "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"100\" "
                       "Imageid=\"0\"/></ImageRefList></Frame></FrameList>");
        mActors = mWorld.AddFile(Zo2DSActorFileMgr::sInstance, 300, "actors",
                                 "<ActorList><Actor ID=\"0\" Name=\"beam\"><LayerList><Layer Name=\"a\">"
                                 "<FrameRef Resfile=\"200\" Frameid=\"0\"><Time>0</Time></FrameRef>"
                                 "</Layer></LayerList></Actor></ActorList>");
    }
    zo_sprite_test::SpriteWorld mWorld;
    uint32_t mActors = 0;
};

TEST_F(PullActorRefTest, ABeamPointingLeftTurnsByTheSupplementAndShrinksIntoItsEnd) {
    PullActorRef beam;
    beam.SetActor(mActors, 0);
    // No time passes in this update. The assertion after it secures the picture width of 20 from
    // which the scales below are derived.
    beam.Update(0.0f);
    ASSERT_EQ(ZoRect(0, 0, 20, 4), beam.GetOrignBounding());

    // From (100, 0) to (40, 80): dx < 0, L = 100, asin(0.8) = 53.13 degrees.
    beam.SetTarget(ZoVector3(100, 0, 0), ZoVector3(40, 80, 0));
    // Length 100 over picture width 20.
    EXPECT_FLOAT_EQ(5.0f, beam.mBaseScaleX);
    EXPECT_NEAR(180.0f - 53.1301f, beam.mAngle, 1e-3);
    // The beam is placed by its middle, so the start point is halfway between (100, 0) and (40,
    // 80).
    EXPECT_NEAR(70.0f, beam.mStartPoint.x, 1e-4);
    EXPECT_NEAR(40.0f, beam.mStartPoint.y, 1e-4);

    beam.SetSpeedParam(50.0f, 0.0f);
    beam.Update(0.5f);  // s = 25: half the distance left
    // The scale left is 1 - 2 * 25 / 100 = 0.5 of the base scale 5.
    EXPECT_NEAR(2.5f, beam.LocalScale.x, 1e-4);
    EXPECT_NEAR(126.8699f, beam.LocalAngle, 1e-3);
    // The middle has moved 25 units along (-0.6, 0.8): 70 - 15 = 55.
    EXPECT_NEAR(55.0f, beam.LocalTrans.x, 1e-3);
    EXPECT_FALSE(beam.IsArrived());
    // The full 50 units from the middle to the end are covered, so the scale falls to 0 on the end
    // point.
    beam.Update(0.5f);
    EXPECT_TRUE(beam.IsArrived());
    EXPECT_NEAR(0.0f, beam.LocalScale.x, 1e-4);
    EXPECT_NEAR(40.0f, beam.LocalTrans.x, 1e-3);
    EXPECT_NEAR(80.0f, beam.LocalTrans.y, 1e-3);
}

TEST_F(PullActorRefTest, EqualPointsOrNoPictureKeepScaleAndAngle) {
    PullActorRef beam;
    beam.SetTarget(ZoVector3(0, 0, 0), ZoVector3(10, 0, 0));  // no actor: picture 0 wide
    EXPECT_EQ(1.0f, beam.mBaseScaleX);
    EXPECT_EQ(0.0f, beam.mAngle);

    beam.SetActor(mActors, 0);
    beam.Update(0.0f);
    // Straight up: 40 / 20 gives scale 2, and the asin of 1 gives 90 degrees. These are the values
    // the equal points below must leave alone.
    beam.SetTarget(ZoVector3(0, 0, 0), ZoVector3(0, 40, 0));
    EXPECT_FLOAT_EQ(2.0f, beam.mBaseScaleX);
    EXPECT_FLOAT_EQ(90.0f, beam.mAngle);
    beam.SetTarget(ZoVector3(5, 5, 0), ZoVector3(5, 5, 0));
    EXPECT_FLOAT_EQ(2.0f, beam.mBaseScaleX);
    EXPECT_FLOAT_EQ(90.0f, beam.mAngle);
    beam.SetSpeedParam(10.0f, 0.0f);
    // The beam's length is 0 here, so the shrink factor stays 1 instead of dividing by zero.
    beam.Update(kFrame);
    EXPECT_TRUE(beam.IsArrived());
    EXPECT_FALSE(std::isnan(beam.LocalScale.x));
}

TEST(EffectActorRef, DrawsOnceAtEveryStoredPosition) {
    EffectActorRef stamp;
    stamp.mPositions = {ZoVector3(1, 2, 0), ZoVector3(3, 4, 0)};
    stamp.Render();
    // Positions are visited in order, so the transform is left at the last one.
    EXPECT_EQ(ZoVector3(3, 4, 0), stamp.LocalTrans);
    stamp.ClearEffects();
    EXPECT_TRUE(stamp.mPositions.empty());
}

// Keeps an entry for each call, so the size of the list is the number of arrivals reported.
class Reach : public GUIFlyControllerReachCallBack {
public:
    void OnFlyTargetReach(ZoGUIControl* control) override { reached.push_back(control); }
    std::vector<ZoGUIControl*> reached;
};

class GUIFlyControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop size is a static setting shared with other tests, so it is saved here and
        // put back in TearDown.
        mDesktop = ZoConfig::mGUIDesktop;
        ZoConfig::mGUIDesktop = ZoVector2(960, 640);
        ZoGUIDesktop::Init();
        mParent = new ZoGUIPanel();
        ZoGUIDesktop::sInstance->AddChild(mParent, true);
        mControl = new ZoGUIPanel();
        // Hidden at first, so that the visibility check after SetTarget proves that the flight
        // showed it.
        mControl->mVisible = false;
        mParent->AddChild(mControl);
    }
    void TearDown() override {
        ZoGUIDesktop::ShutDown();
        ZoConfig::mGUIDesktop = mDesktop;
    }
    ZoVector2 mDesktop;
    ZoGUIPanel* mParent = nullptr;
    ZoGUIPanel* mControl = nullptr;
};

TEST_F(GUIFlyControllerTest, CallsBackOnceInTheUpdateThatLandsAndNeverOnClear) {
    Reach reach;
    GUIFlyController fly(mControl, &reach);
    fly.SetTarget(ZoVector2(100, 50), ZoVector2(300, 250), 0.1f, 0.0f);
    EXPECT_TRUE(mControl->mVisible);
    EXPECT_EQ(ZoVector2(100, 50), mControl->GetRenderRealPTAbs());

    // Half of the 0.1 s at constant speed is the midpoint of (100, 50) and (300, 250).
    fly.Update(0.05f);
    EXPECT_EQ(ZoVector2(200, 150), mControl->GetRenderRealPTAbs());
    EXPECT_TRUE(reach.reached.empty());
    fly.Update(0.05f);
    ASSERT_EQ(1u, reach.reached.size());
    EXPECT_EQ(mControl, reach.reached[0]);
    EXPECT_EQ(ZoVector2(300, 250), mControl->GetRenderRealPTAbs());
    // The flight has ended, so a further update returns at once and the callback count stays at
    // one.
    fly.Update(0.05f);
    EXPECT_EQ(1u, reach.reached.size());

    // A prepared flight waits for the one-point SetTarget, which starts from the kept start.
    fly.PreSetTarget(ZoVector2(0, 0), ZoVector2(10, 10), 0.1f, 0.0f);
    // 0.2 s is longer than the flight, yet nothing lands because the prepared flight is not
    // flying.
    fly.Update(0.2f);
    EXPECT_EQ(1u, reach.reached.size());
    fly.SetTarget(ZoVector2(40, 40), 0.1f, 0.0f);
    fly.Update(0.05f);
    // Halfway from the kept start (0, 0) to the new target (40, 40).
    EXPECT_EQ(ZoVector2(20, 20), mControl->GetRenderRealPTAbs());
    // Cleared in mid-flight, so the update after it has nothing left to land and the count stays
    // at one.
    fly.Clear();
    EXPECT_FALSE(mControl->mVisible);
    EXPECT_EQ(ZoVector2(10000, 10000), mControl->GetRenderRealPTAbs());
    fly.Update(0.2f);
    EXPECT_EQ(1u, reach.reached.size());
}

}  // namespace

#include "DamagePayload.h"

namespace {

// Each row pairs a payload with the kind a handler asks for. Of must give null for another kind,
// for a pending payload without a variable and for null data.
TEST(DamagePayload, AHandlerReadsOnlyItsOwnKind) {
    std::int32_t pending = 40;
    const DamagePayload amount = DamagePayload::Amount(7);
    const DamagePayload sequenced = DamagePayload::Sequenced(9, 3);
    const DamagePayload handed = DamagePayload::Pending(&pending);
    const DamagePayload broken = DamagePayload::Pending(nullptr);
    struct Case {
        const void* data;
        DamagePayload::Kind wanted;
        bool read;
    } cases[] = {
        {&amount, DamagePayload::kAmount, true},       {&amount, DamagePayload::kPending, false},
        {&sequenced, DamagePayload::kSequenced, true}, {&sequenced, DamagePayload::kAmount, false},
        {&handed, DamagePayload::kPending, true},      {&handed, DamagePayload::kSequenced, false},
        {&broken, DamagePayload::kPending, false},     {nullptr, DamagePayload::kAmount, false},
    };
    for (const Case& c : cases) {
        // The wanted kind is printed on failure to help find the row.
        EXPECT_EQ(c.read, DamagePayload::Of(c.data, c.wanted) != nullptr) << c.wanted;
    }
    // The receiver writes back what it leaves through the poster's variable.
    *DamagePayload::Of(&handed, DamagePayload::kPending)->pending -= 15;
    // The payload points at the local variable, so taking 15 from 40 shows up here.
    EXPECT_EQ(25, pending);
    EXPECT_EQ(3, DamagePayload::Of(&sequenced, DamagePayload::kSequenced)->sequence);
}

}  // namespace
