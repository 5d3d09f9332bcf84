/*
 * Sends touches to the interaction manager and checks which entities hear them, in what order, and
 * with what data. The fixture builds entities with a transform, a touch rectangle and a
 * TouchTaker, which notes touch events in mSeen and can stop them from going further. A touch is
 * followed by its id from down to up, and Update() supplies the time that separates a tap from a
 * long hold. The last tests cover how world rectangles are derived from float positions.
 */
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Component/InterAction/IAComponent.h"
#include "Entity/Component/InterAction/IAManager.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "TalumTestSupport.h"

namespace {

using Talum::Entity;
using Talum::IAManager;
using Talum::Vec2D;

// Notes the touch events of its entity and can take them.
class TouchTaker : public Talum::Component {
public:
    // The touch is stored by value, since the record behind the event's data pointer need not
    // outlive the event.
    struct Seen {
        uint32_t entity;
        int32_t id;
        Talum::IATouchData touch;
    };
    TouchTaker(std::vector<Seen>* seen, bool take) : mSeen(seen), mTake(take) {}
    Talum::Component* Clone() const override { return new TouchTaker(mSeen, mTake); }
    // An entity takes one component per family, so this must differ from the families of the
    // transform and touch components beside it.
    uint32_t GetFamily() const override { return 7; }
    void OnEvent(Talum::Event* event) override {
        // Relies on the touch event ids being consecutive, from TouchDown to Tap. For other events
        // mData may be something else, and the cast below would misread it.
        if (event->mID < Talum::kEntityEventTouchDown || event->mID > Talum::kEntityEventTap) return;
        mSeen->push_back({mEntity->GetID(), event->mID, *static_cast<Talum::IATouchData*>(event->mData)});
        if (mTake) event->mPropagate = false;
    }

private:
    // Belongs to the fixture; clones write to the same list.
    std::vector<Seen>* mSeen;
    bool mTake;
};

class InteractionTest : public TalumTest::FrameworkTest {
protected:
    // A touchable entity at position with a depth; take makes it keep every touch.
    Entity* AddTouchable(uint32_t id, float depth, bool take = false, Vec2D<float> position = {0, 0}) {
        Entity* entity = new Entity(id, "touchable", nullptr);
        auto* transform = new Talum::TransformComponent();
        auto* touch = new Talum::IAComponent();
        touch->SetLocalRect(Talum::IARect(-10, -10, 10, 10));
        entity->AddComponent(transform);
        entity->AddComponent(touch);
        entity->AddComponent(new TouchTaker(&mSeen, take));
        // From here on the manager owns the entity and its components, so tests do not delete what
        // this returns. The transform pointer stays usable for as long as the entity lives.
        EXPECT_TRUE(Entities().AddEntity(entity));
        transform->SetPosition(position);
        transform->SetDepth(depth);
        return entity;
    }
    IAManager& Touches() { return *IAManager::self; }
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (const auto& s : mSeen) ids.push_back(s.id);
        return ids;
    }

    // Holds the touches of all entities in order of arrival, which is how the tests see who was
    // asked first.
    std::vector<TouchTaker::Seen> mSeen;
};

TEST_F(InteractionTest, TapNeedsAShortCloseTouch) {
    // The limits lie between the rows: a squared distance of 20 * 20 = 400 passes and 900 does
    // not, while a hold of 0.1 + 0.1 s passes and 0.25 s does not.
    const struct {
        const char* what;
        std::vector<float> updates;
        int32_t distance;
        bool tap;
    } rows[] = {
        {"quick and 20 points away", {0.1f}, 20, true},
        {"30 points away: squared distance 900", {0.1f}, 30, false},
        {"held 0.2 s exactly", {0.1f, 0.1f}, 0, true},
        {"held 0.25 s", {0.1f, 0.15f}, 0, false},
    };
    AddTouchable(1, 1.0f);
    uint32_t touchId = 40;
    for (const auto& row : rows) {
        mSeen.clear();
        ++touchId;
        Touches().OnMouseDown(touchId, {100, 100}, {100, 100}, false);
        // Hold time grows through Update() alone, so the rows do not depend on the real clock.
        for (float seconds : row.updates) Touches().Update(seconds);
        Touches().OnMouseUp(touchId, {100, 100 + row.distance}, {100, 100}, false);
        // The up event is sent in either case, and a tap follows it as an extra event.
        const std::vector<int32_t> expected =
            row.tap
                ? std::vector<int32_t>{Talum::kEntityEventTouchDown, Talum::kEntityEventTouchUp, Talum::kEntityEventTap}
                : std::vector<int32_t>{Talum::kEntityEventTouchDown, Talum::kEntityEventTouchUp};
        EXPECT_EQ(Ids(), expected) << row.what;
        // Both records must go even when no tap results, or finished touches would pile up.
        EXPECT_TRUE(Touches().GetInputs().empty()) << row.what;
        EXPECT_TRUE(Touches().GetHoldTimes().empty()) << row.what;
    }
}

TEST_F(InteractionTest, PausedTouchesAreTrackedButSilent) {
    AddTouchable(1, 1.0f);
    // The last argument says whether the game is paused. The touch is recorded all the same, so
    // that later moves and the up can be matched to it.
    Touches().OnMouseDown(7, {5, 5}, {5, 5}, true);
    EXPECT_EQ(Touches().GetInputs().size(), 1u);
    Touches().OnMouseMove(7, {6, 6}, {5, 5}, true);
    EXPECT_EQ(Touches().GetInputs()[0].mCurrent, Vec2D<int32_t>(6, 6));
    EXPECT_TRUE(mSeen.empty());

    // The pause ends before the touch goes up: an up, but no tap.
    Touches().OnMouseMove(7, {7, 7}, {6, 6}, false);
    Touches().OnMouseUp(7, {7, 7}, {7, 7}, false);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{Talum::kEntityEventTouchMove, Talum::kEntityEventTouchUp}));
    EXPECT_TRUE(Touches().GetInputs().empty());

    // An up while paused ends the touch silently.
    mSeen.clear();
    Touches().OnMouseDown(8, {5, 5}, {5, 5}, false);
    Touches().OnMouseUp(8, {5, 5}, {5, 5}, true);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{Talum::kEntityEventTouchDown}));
    EXPECT_TRUE(Touches().GetInputs().empty());
}

TEST_F(InteractionTest, HigherDepthHearsFirstAndMayKeepTheTouch) {
    AddTouchable(1, 2.0f);
    AddTouchable(2, 5.0f);
    // The depths were set after the entities joined. A pass of zero length lets the manager run
    // with them without adding hold time.
    Touches().Update(0.0f);
    Touches().OnMouseDown(1, {0, 0}, {0, 0}, false);
    ASSERT_EQ(mSeen.size(), 2u);
    EXPECT_EQ(mSeen[0].entity, 2u);
    EXPECT_EQ(mSeen[1].entity, 1u);

    mSeen.clear();
    AddTouchable(3, 9.0f, true);
    Touches().Update(0.0f);
    // Touch 1 went down before entity 3 existed. The move is still offered by current depth, and
    // entity 3 at depth 9 keeps it from the other two.
    Touches().OnMouseMove(1, {1, 1}, {0, 0}, false);
    ASSERT_EQ(mSeen.size(), 1u);
    EXPECT_EQ(mSeen[0].entity, 3u);
}

TEST_F(InteractionTest, OneComponentPerEntityIdAndUnknownTouchesIgnored) {
    Entity* entity = AddTouchable(1, 1.0f);
    Talum::IAComponent stray;
    // Attached by hand, the stray reports the same entity id as the component already registered,
    // and the manager refuses it on that ground.
    stray.Attach(entity);
    Touches().AddComponent(&stray);
    EXPECT_EQ(Touches().GetComponentList().size(), 1u);
    // The stray is on the stack and must let go of the entity before it goes out of scope.
    stray.Detach(entity);

    Touches().OnMouseMove(99, {1, 1}, {0, 0}, false);
    Touches().OnMouseUp(99, {1, 1}, {0, 0}, false);
    EXPECT_TRUE(mSeen.empty());
}

TEST_F(InteractionTest, TouchRecordCarriesRectanglesThatFollowTheEntity) {
    AddTouchable(1, 1.0f, false, {100.5f, 50.0f});
    Touches().OnMouseDown(3, {101, 52}, {100, 51}, false);
    ASSERT_EQ(mSeen.size(), 1u);
    const Talum::IATouchData& touch = mSeen[0].touch;
    EXPECT_EQ(touch.mLocalRect, Talum::IARect(-10, -10, 10, 10));
    // The edges at 100.5 - 10 = 90.5 and 100.5 + 10 = 110.5 come out as 90 and 110.
    EXPECT_EQ(touch.mWorldRect, Talum::IARect(90, 40, 110, 60));
    EXPECT_EQ(touch.mCurrent, Vec2D<int32_t>(101, 52));
    EXPECT_EQ(touch.mPrevious, Vec2D<int32_t>(100, 51));
    EXPECT_EQ(touch.mID, 3u);
}

TEST_F(InteractionTest, WorldRectanglesStayInThe32BitRange) {
    // Converting a float outside the 32-bit range, or a NaN, to int is undefined in C++, so the
    // edges are limited first. 3e9 ends at INT32_MAX on both sides and NaN gives 0. In the last
    // row the position is stored as -2147483008, and adding or subtracting 10 is lost in rounding,
    // so left and right coincide.
    const struct {
        Vec2D<float> position;
        Talum::IARect world;
    } rows[] = {
        {{3e9f, -3e9f}, Talum::IARect(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN)},
        {{std::nanf(""), 5.0f}, Talum::IARect(0, -5, 0, 15)},
        {{-2147483000.0f, 0.0f}, Talum::IARect(-2147483008, -10, -2147483008, 10)},  // float steps of 128
    };
    uint32_t id = 1;
    for (const auto& row : rows) {
        // Entities from earlier rows are still live, so each row needs an id of its own.
        Entity* entity = AddTouchable(id++, 1.0f, false, row.position);
        auto* touch = static_cast<Talum::IAComponent*>(entity->GetComponent(Talum::IAComponent::kFamily));
        EXPECT_EQ(touch->GetWorldRect(), row.world) << row.position.x;
    }
}

}  // namespace
