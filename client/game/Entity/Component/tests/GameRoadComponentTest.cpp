/*
 * Moves a walker along routes by calling OnUpdate by hand with chosen times, then checks its
 * position and the number of route-done events. Walker puts the road component and a counter on
 * one entity, so an event the road posts to its owner reaches the counter. The last test checks
 * type names and families of the component bases.
 */
#include <gtest/gtest.h>

#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameAIComponent.h"
#include "GameRoadComponent.h"
#include "GameUIComponent.h"

namespace VeyGame {
namespace {

// Counts the route-done events that reach the entity.
class DoneCounter : public Talum::GUIComponent {
public:
    void OnEvent(Talum::Event* event) override {
        if (event->mType == Talum::kEventTypeEntity && event->mID == Talum::kEntityEventRouteDone) {
            ++mDone;
        }
    }
    int mDone = 0;
};

struct Walker {
    explicit Walker(bool withTransform) : entity(7, "walker", nullptr) {
        if (withTransform) {
            transform = new Talum::TransformComponent();
            entity.AddComponent(transform);
            // A position away from the origin, so that a walker found at (0, 0) shows that
            // starting the route moved it there.
            transform->SetPosition(Talum::Vec2D<float>(50.0f, 50.0f));
        }
        road = new GameRoadComponent();
        counter = new DoneCounter();
        entity.AddComponent(road);
        entity.AddComponent(counter);
        // Called by hand, as no manager runs this entity.
        road->OnFinalize();
    }
    Talum::Vec2D<float> Position() const { return road->GetOwnerPos(); }

    Talum::Entity entity;
    Talum::TransformComponent* transform = nullptr;
    GameRoadComponent* road = nullptr;
    DoneCounter* counter = nullptr;
};

// A segment takes 2 seconds. After 1 second the constant walker has covered 0.5 of it and stands
// at (50, 20); the accelerating one has covered 0.5 squared, 0.25, and stands at (25, 10). Another
// 1.5 seconds overshoot the segment, and the position stops exactly at its end.
TEST(GameRoadComponentTest, HalfwayAtConstantSpeedAndAQuarterWhenAccelerating) {
    for (bool accelerate : {false, true}) {
        Walker walker(true);
        walker.road->mAccelerate = accelerate;
        walker.road->mRoute.push_back(Talum::Vec2D<float>(100.0f, 40.0f));
        walker.road->OnUpdate(0.016f);  // only starts the segment, from (0, 0)
        EXPECT_EQ(walker.Position(), Talum::Vec2D<float>(0.0f, 0.0f));
        walker.road->OnUpdate(1.0f);
        const float f = accelerate ? 0.25f : 0.5f;
        EXPECT_FLOAT_EQ(walker.Position().x, 100.0f * f) << accelerate;
        EXPECT_FLOAT_EQ(walker.Position().y, 40.0f * f) << accelerate;
        walker.road->OnUpdate(1.5f);
        EXPECT_EQ(walker.Position(), Talum::Vec2D<float>(100.0f, 40.0f));
        EXPECT_EQ(walker.counter->mDone, 1);
    }
}

TEST(GameRoadComponentTest, ThreePointsPostOneEventAfterTheLastSegment) {
    Walker walker(true);
    for (float x : {10.0f, 20.0f, 30.0f}) {
        walker.road->mRoute.push_back(Talum::Vec2D<float>(x, 0.0f));
    }
    int updates = 0;
    // The limit of 20 ends the loop if the event never comes.
    while (walker.counter->mDone == 0 && updates < 20) {
        walker.road->OnUpdate(2.0f);
        ++updates;
        if (walker.counter->mDone == 0) {
            EXPECT_LT(walker.Position().x, 30.0f);
        }
    }
    EXPECT_EQ(updates, 6);  // start and finish of each segment
    EXPECT_EQ(walker.Position(), Talum::Vec2D<float>(30.0f, 0.0f));
    // A further update on the finished route must not post a second event.
    walker.road->OnUpdate(2.0f);
    EXPECT_EQ(walker.counter->mDone, 1);
}

// Without a transform the owner position reads as (0, 0), yet time still runs and the route ends
// with its event.
TEST(GameRoadComponentTest, WithoutATransformItStillCountsAndPosts) {
    Walker walker(false);
    walker.road->mRoute.push_back(Talum::Vec2D<float>(5.0f, 5.0f));
    walker.road->OnUpdate(0.0f);
    walker.road->OnUpdate(3.0f);
    EXPECT_EQ(walker.Position(), Talum::Vec2D<float>(0.0f, 0.0f));
    EXPECT_FALSE(walker.road->mMoving);
    EXPECT_EQ(walker.counter->mDone, 1);
}

TEST(GameComponentBasesTest, TypeNamesAndFamilies) {
    GameRoadComponent road;
    GameAIComponent ai;
    GameUIComponent ui;
    EXPECT_STREQ(road.GetRTTI()->GetName(), "GameRoadComponent");
    EXPECT_EQ(road.GetFamily(), Talum::kFamilyPhysics);
    EXPECT_STREQ(ai.GetRTTI()->GetName(), "GameAIComponent");
    EXPECT_EQ(ai.GetFamily(), Talum::kFamilyAI);
    EXPECT_STREQ(ui.GetRTTI()->GetName(), "GameUIComponent");
    EXPECT_EQ(ui.GetFamily(), Talum::kFamilyGUI);
}

}  // namespace
}  // namespace VeyGame
