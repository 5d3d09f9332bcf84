/*
 * Tests the visual components and their manager with the sample sprites on the GL test fixture.
 * Make builds an entity with a visual component and a recorder; touches go to the manager, which
 * offers them to the components, and the sprite events these post to their entity end up in the
 * shared log. A recorder can consume an event or run a hook in the middle of the manager's walk.
 * Animation tests step time with Frame, which sorts before it updates because the trees tick just
 * the sprites attached to them.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/Component/InterAction/IAData.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "JqVisualComponent.h"
#include "JqVisualManager.h"
#include "SampleSpriteScene.h"
#include "Zo2DSActorRef.h"
#include "ZoGLTest.h"
#include "ZoRenderObject.h"

namespace VeyGame {
namespace {

// Every entity event (entity id, event id) that reaches the entity, in order; consumes the ids
// it is told to.
struct EventLog {
    std::vector<std::pair<uint32_t, int32_t>> seen;
    std::vector<std::string> keys;
};

class Recorder : public Talum::GUIComponent {
public:
    Recorder(EventLog* log, std::vector<int32_t> consume) : mLog(log), mConsume(std::move(consume)) {}
    void OnEvent(Talum::Event* event) override {
        // Keeps other entity events, which also pass through this component, out of the log.
        if (event->mID < Talum::kEntityEventAnimDone || event->mID > Talum::kEntityEventSpriteEnter) {
            return;
        }
        mLog->seen.emplace_back(mEntity->GetID(), event->mID);
        // The data of a key event is a string with the key's name; it is copied because the event
        // does not outlive the call.
        if (event->mID == Talum::kEntityEventAnimKey) {
            mLog->keys.push_back(*static_cast<const std::string*>(event->mData));
        }
        for (int32_t id : mConsume) {
            if (id == event->mID) {
                // Clearing the flag is how a handler consumes an event, and it is what ends the
                // manager's walk over the remaining components.
                event->mPropagate = false;
            }
        }
        // Calling an empty std::function throws, so the hook is tested first.
        if (mOnEvent) {
            mOnEvent(event);
        }
    }
    EventLog* mLog;
    std::vector<int32_t> mConsume;
    std::function<void(Talum::Event*)> mOnEvent;
};

class JqVisualTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        ASSERT_TRUE(mScene.Open());
    }
    // The components leave the manager before their entities are destroyed, so its lists and nodes
    // keep no pointers to deleted objects. The scene closes once the sprites made from it are
    // gone.
    void TearDown() override {
        for (auto& entity : mEntities) {
            JqVisualManager::self->RemoveComponent(
                static_cast<JqVisualComponent*>(entity->GetComponent(kFamilyJqVisual)));
        }
        mEntities.clear();
        EXPECT_TRUE(mScene.Close());
        ZoGLTest::TearDown();
    }

    // An entity with a visual component made from a template element, and a recorder.
    JqVisualComponent* Make(uint32_t id, int layer, bool anim, const std::string& start,
                            std::vector<int32_t> consume = {}) {
        // With anim false and start GemRed the element names the frame folder, Gems.xml and the
        // start child GemRed; an empty start leaves the start child out.
        const std::string xml = "<Visual><Layer>" + std::to_string(layer) + "</Layer><WasAnim>" + (anim ? "1" : "0") +
                                "</WasAnim><SpritePath>" + (anim ? "Sprite/Actor/" : "Sprite/Frame/") +
                                "</SpritePath><SpriteName>Gems.xml</SpriteName>" +
                                (start.empty() ? "" : "<StartChild>" + start + "</StartChild>") + "</Visual>";
        TiXmlDocument doc;
        doc.Parse(xml.c_str());
        auto entity = std::make_unique<Talum::Entity>(id, "e" + std::to_string(id), nullptr);
        auto* visual = new JqVisualComponent();
        // The component joins its entity before OnCreate, so it already has an owner while it
        // reads the template.
        entity->AddComponent(visual);
        visual->OnCreate(doc.RootElement());
        auto* recorder = new Recorder(&mLog, std::move(consume));
        entity->AddComponent(recorder);
        entity->SetState(Talum::Entity::kStateLive);
        visual->OnFinalize();
        // Recorders are kept in the order of the Make calls, so index 1 belongs to the second
        // entity made.
        mRecorders.push_back(recorder);
        mEntities.push_back(std::move(entity));
        return visual;
    }
    // Sets the depth through the entity's event, as the component has no public setter. The data
    // points to the local parameter, which is valid for the length of the call.
    static void SetDepth(JqVisualComponent* visual, float depth) {
        Talum::Event event(Talum::kEventTypeEntity, Talum::kEntityEventDepthChanged, &depth);
        visual->GetEntity()->OnEvent(&event);
    }
    // Current and previous position are the same, so the touch carries no movement. It enters at
    // the manager to go through the layer walk.
    void Touch(int32_t input, int32_t x, int32_t y) {
        Talum::IATouchData touch{};
        touch.mCurrent = Talum::Vec2D<int32_t>(x, y);
        touch.mPrevious = touch.mCurrent;
        Talum::Event event(Talum::kEventTypeEntity, input, &touch);
        JqVisualManager::self->OnEvent(&event);
    }
    // One frame as the game runs it: the display sorts the layers, the next update ticks the trees.
    static void Frame(float seconds) {
        JqVisualManager::self->DoSortNodes();
        JqVisualManager::self->Update(seconds);
    }
    // Copies the node's children into a vector, which the tests can compare with an expected
    // order.
    static std::vector<ZoRenderObject*> Children(int layer, bool above) {
        const auto& list = JqVisualManager::self->GetLayerNode(layer, above)->mChildren;
        return std::vector<ZoRenderObject*>(list.begin(), list.end());
    }
    std::vector<uint32_t> EntitiesWith(int32_t id) const {
        std::vector<uint32_t> ids;
        for (const auto& s : mLog.seen) {
            if (s.second == id) ids.push_back(s.first);
        }
        return ids;
    }

    SampleSpriteScene mScene;
    EventLog mLog;
    std::vector<std::unique_ptr<Talum::Entity>> mEntities;
    std::vector<Recorder*> mRecorders;
};

// Depth 700 lands in the above-GUI tree and 100 in the below-GUI tree of the same layer. Both show
// the same frame at the same place, so (16, 16) hits both, front first, as neither consumes it;
// (500, 500) misses both.
TEST_F(JqVisualTest, DepthsSplitTheTreesAndTouchesReachTheFrontFirst) {
    JqVisualComponent* high = Make(1, 2, false, "GemRed");
    JqVisualComponent* low = Make(2, 2, false, "GemRed");
    SetDepth(high, 700.0f);
    SetDepth(low, 100.0f);
    JqVisualManager::self->Update(0.0f);
    JqVisualManager::self->DoSortNodes();
    EXPECT_EQ(Children(2, true), std::vector<ZoRenderObject*>{high->GetSprite()});
    EXPECT_EQ(Children(2, false), std::vector<ZoRenderObject*>{low->GetSprite()});
    Touch(Talum::kEntityEventTouchDown, 16, 16);
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventSpriteDown), (std::vector<uint32_t>{1, 2}));
    mLog.seen.clear();
    Touch(Talum::kEntityEventTouchDown, 500, 500);
    EXPECT_TRUE(mLog.seen.empty());
}

// Depth 5 comes first, and the two at depth 10 stay in the order they were added. The hidden
// component keeps its place in the manager's list, so it returns between the other two when shown
// again. DoSortNodes skips clean layers, so this also requires SetVisible to mark the layer dirty.
TEST_F(JqVisualTest, EqualDepthsKeepInsertionOrderAndHidingResorts) {
    JqVisualComponent* a = Make(1, 3, false, "");
    JqVisualComponent* b = Make(2, 3, false, "");
    JqVisualComponent* c = Make(3, 3, false, "");
    SetDepth(a, 10.0f);
    SetDepth(b, 10.0f);
    SetDepth(c, 5.0f);
    JqVisualManager::self->DoSortNodes();
    EXPECT_EQ(Children(3, false), (std::vector<ZoRenderObject*>{c->GetSprite(), a->GetSprite(), b->GetSprite()}));
    a->SetVisible(false);
    JqVisualManager::self->DoSortNodes();
    EXPECT_EQ(Children(3, false), (std::vector<ZoRenderObject*>{c->GetSprite(), b->GetSprite()}));
    a->SetVisible(true);
    JqVisualManager::self->DoSortNodes();
    EXPECT_EQ(Children(3, false), (std::vector<ZoRenderObject*>{c->GetSprite(), a->GetSprite(), b->GetSprite()}));
}

// Both sprites lie under the touch; the one on layer 5 is asked first and its recorder consumes
// the sprite event, so the log holds entity 2 alone.
TEST_F(JqVisualTest, TouchConsumedOnLayerFiveNeverReachesLayerFour) {
    Make(1, 4, false, "GemRed");
    Make(2, 5, false, "GemRed", {Talum::kEntityEventSpriteDown});
    JqVisualManager::self->Update(0.0f);
    Touch(Talum::kEntityEventTouchDown, 16, 16);
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventSpriteDown), std::vector<uint32_t>{2});
}

TEST_F(JqVisualTest, HandlerRemovingAComponentDuringTheWalkDoesNotBreakIt) {
    JqVisualComponent* back = Make(1, 1, false, "GemRed");
    Make(2, 1, false, "GemRed");
    // At equal depth the component added last is in front, so this hook runs before the walk gets
    // to the other one. The walk's copy still holds the removed component, and the check against
    // the live list skips it.
    mRecorders[1]->mOnEvent = [back](Talum::Event*) { JqVisualManager::self->RemoveComponent(back); };
    JqVisualManager::self->Update(0.0f);
    Touch(Talum::kEntityEventTouchDown, 16, 16);
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventSpriteDown), std::vector<uint32_t>{2});
    // Registers the component again, so that TearDown finds it as it was after Make.
    JqVisualManager::self->AddComponent(back);
}

TEST_F(JqVisualTest, StopFramePostsAnimDoneOnce) {
    JqVisualComponent* visual = Make(1, 0, true, "");
    ASSERT_EQ(visual->PlayAnim("GemSparkle", 1, 3), 0);
    auto* actor = static_cast<Zo2DSActorRef*>(visual->GetSprite());
    EXPECT_EQ(actor->mCurFrame, 1);
    EXPECT_TRUE(actor->mPlay);
    // Ten frames of 0.05 seconds give half a second, which runs on past the stop frame and would
    // reveal a second event.
    for (int i = 0; i < 10; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventAnimDone).size(), 1u);
    EXPECT_FALSE(actor->mPlay);
    // Played from frame 1 and stopped at 3: the key event of frame 2 came, the one of frame 4 never.
    EXPECT_EQ(std::count(mLog.keys.begin(), mLog.keys.end(), "Shine"), 1);
    EXPECT_EQ(std::count(mLog.keys.begin(), mLog.keys.end(), "Settle"), 0);
}

// Two seconds of looping post no end event, while the logged keys prove that the animation did
// run. The frame after StopAnim checks that the stop is reported once and not again by the next
// tick.
TEST_F(JqVisualTest, LoopPostsNothingUntilStopped) {
    JqVisualComponent* visual = Make(1, 0, true, "GemSparkle");
    visual->PlayAnim("GemSparkle", true);
    for (int i = 0; i < 40; ++i) {
        Frame(0.05f);
    }
    EXPECT_TRUE(EntitiesWith(Talum::kEntityEventAnimDone).empty());
    EXPECT_FALSE(mLog.keys.empty());
    visual->StopAnim();
    Frame(0.05f);
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventAnimDone).size(), 1u);
}

TEST_F(JqVisualTest, PlayToTheEndPostsWhenTheAnimationIsOver) {
    JqVisualComponent* visual = Make(1, 0, true, "GemSparkle");
    ASSERT_EQ(visual->PlayAnim("GemSparkle", 3, 10), 0);
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(EntitiesWith(Talum::kEntityEventAnimDone).size(), 1u);
    // An unknown animation name still returns 0, since -1 stands for a missing valid file.
    EXPECT_EQ(visual->PlayAnim("NoSuchActor", 0, 1), 0);
}

// The manager indexes its six layer lists with GetLayer unchecked, so 9 has to become 5 and -1 has
// to become 0 before the component is added there.
TEST_F(JqVisualTest, LayerOutsideTheRangeIsClamped) {
    EXPECT_EQ(Make(1, 9, false, "")->GetLayer(), 5);
    EXPECT_EQ(Make(2, -1, false, "")->GetLayer(), 0);
}

}  // namespace
}  // namespace VeyGame
