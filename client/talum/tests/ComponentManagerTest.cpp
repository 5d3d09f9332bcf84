/*
 * Calls Update and OnEvent on single component managers and checks which entities they reach.
 * Small component classes note what they hear, mostly in the fixture's journal, and the tests
 * compare the entity ids and event ids found there. AddWith builds an entity from given components
 * and hands it to the entity manager, which then owns both. Since removal only marks an entity, a
 * test sees the marked state until it calls EndFrame.
 */
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/AI/SimpleSpawner.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Component/InterAction/IAComponent.h"
#include "Entity/Component/InterAction/IAManager.h"
#include "Entity/Component/Physics/Box2dManager.h"
#include "Entity/Component/Physics/PhysComponent.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "TalumTestSupport.h"

namespace {

using Talum::Entity;
using TalumTest::Journal;

// An interface component that notes updates and events in a journal.
class NotedGUI : public Talum::GUIComponent {
public:
    explicit NotedGUI(Journal* journal, bool stop = false) : mJournal(journal), mStop(stop) {}
    Talum::Component* Clone() const override { return new NotedGUI(mJournal, mStop); }
    // Reads mEntity without a null test, so it needs an attached component; OnEvent instead notes
    // id 0 when there is no entity.
    void OnUpdate(float) override { mJournal->hooks.push_back("Update " + std::to_string(mEntity->GetID())); }
    void OnEvent(Talum::Event* event) override {
        mJournal->events.push_back({mEntity != nullptr ? mEntity->GetID() : 0, event->mType, event->mID});
        // Stops the event only after noting it, so the stopping entity is itself in the journal.
        if (mStop) event->mPropagate = false;
    }

private:
    Journal* mJournal;
    bool mStop;
};

// A behaviour of its own class, for the AI manager's groups.
class OtherBehaviour : public Talum::AIComponent {
public:
    // The AI manager keys its groups by this name. A subclass without its own RTTI would report
    // its base's name and land in the base's group.
    static inline const Talum::RTTI sRTTI{"OtherBehaviour", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new OtherBehaviour(); }
};

// Keeps the entity pairs of the contact events its entity hears.
class PairWatcher : public Talum::Component {
public:
    Talum::Component* Clone() const override { return new PairWatcher(); }
    // An entity takes one component per family, so this number must differ from the families of
    // the physics component and the Recorder that share an entity with it.
    uint32_t GetFamily() const override { return 8; }
    void OnEvent(Talum::Event* event) override {
        // The data is cast without a look at the event's type, so this component belongs only on
        // entities that hear nothing but contact events.
        const auto* pair = static_cast<const Talum::ContactEntities*>(event->mData);
        // Ids are copied because the event's data need not outlive the delivery.
        pairs.push_back({event->mID, pair->mEntityA->GetID(), pair->mEntityB->GetID()});
    }
    struct Seen {
        int32_t id;
        uint32_t a;
        uint32_t b;
    };
    std::vector<Seen> pairs;
};

class ComponentManagerTest : public TalumTest::FrameworkTest {
protected:
    // The returned pointer is for looking only: the manager owns the entity and deletes it when it
    // is removed with destroy. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    Entity* AddWith(uint32_t id, std::vector<Talum::Component*> components) {
        Entity* entity = new Entity(id, "e" + std::to_string(id), nullptr);
        for (Talum::Component* c : components) EXPECT_TRUE(entity->AddComponent(c));
        EXPECT_TRUE(Entities().AddEntity(entity));
        return entity;
    }
};

TEST_F(ComponentManagerTest, RemovedEntitiesStopUpdatingAndDeadOnesStopHearing) {
    AddWith(1, {new NotedGUI(&mJournal)});
    AddWith(2, {new NotedGUI(&mJournal)});
    AddWith(3, {new NotedGUI(&mJournal)});
    // Both calls only mark, so all three entities are still in the live set below. Entity 2 is to
    // be handed back and entity 3 to be destroyed.
    Entities().RemoveEntity(2, false);
    Entities().RemoveEntity(3, true);

    Talum::GUIManager::self->Update(0.1f);
    EXPECT_EQ(mJournal.hooks, (std::vector<std::string>{"Update 1"}));

    Talum::Event raw(77, 1);
    // Neither marked entity was updated, but the one removed without destruction still hears
    // events; only entity 3 is passed over.
    Talum::GUIManager::self->OnEvent(&raw);
    ASSERT_EQ(mJournal.events.size(), 2u);
    EXPECT_EQ(mJournal.events[0].entity, 1u);
    EXPECT_EQ(mJournal.events[1].entity, 2u);
}

TEST_F(ComponentManagerTest, EntityEventsReachEachEntityOnceInIdOrderUntilStopped) {
    AddWith(5, {new NotedGUI(&mJournal), new TalumTest::Recorder(&mJournal)});
    AddWith(2, {new NotedGUI(&mJournal)});
    AddWith(9, {new NotedGUI(&mJournal, true)});
    AddWith(12, {new NotedGUI(&mJournal)});
    AddWith(7, {new TalumTest::Recorder(&mJournal)});  // no interface component

    Talum::Event event(Talum::kEventTypeEntity, 300);
    Talum::GUIManager::self->OnEvent(&event);
    std::vector<uint32_t> order;
    for (const auto& e : mJournal.events) order.push_back(e.entity);
    // Id order, not the order of adding. Entity 5 appears twice because both of its components
    // note the event, 9 stops it before 12, and 7 is passed over for want of an interface
    // component.
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 5, 5, 9}));
    EXPECT_FALSE(event.mPropagate);
}

TEST_F(ComponentManagerTest, BehavioursAreGroupedByClass) {
    auto* plain = new Talum::AIComponent();
    auto* other = new OtherBehaviour();
    AddWith(1, {plain});
    AddWith(2, {other});
    AddWith(3, {new OtherBehaviour()});
    Talum::AIManager& ai = *Talum::AIManager::self;
    EXPECT_EQ(ai.GetGroups().size(), 2u);
    EXPECT_EQ(ai.GetGroup(OtherBehaviour::sRTTI.GetName())->size(), 2u);

    Entities().RemoveEntity(1, true);
    // The group and the id entry go when the entity is really removed, not when it is marked.
    EndFrame();
    EXPECT_EQ(ai.GetGroup(Talum::AIComponent::sRTTI.GetName()), nullptr) << "emptied group is gone";
    EXPECT_EQ(ai.GetComponent(1), nullptr);

    // Takes the component out of the manager only; entity 2 is still live and goes on holding it.
    ai.RemoveComponent(other);
    EXPECT_EQ(ai.GetComponent(2), nullptr);
    EXPECT_EQ(ai.GetGroup(OtherBehaviour::sRTTI.GetName())->size(), 1u);

    // A component in the id map whose group is missing still leaves the id map.
    Entity lone(4, "lone", nullptr);
    auto* unGrouped = new Talum::AIComponent();
    ASSERT_TRUE(lone.AddComponent(unGrouped));
    // The cast picks the base class's AddComponent, which fills the id map but makes no group.
    // That sets up the uneven state the next lines need.
    static_cast<Talum::ComponentManager<Talum::AIComponent>&>(ai).AddComponent(unGrouped);
    ASSERT_EQ(ai.GetGroup(Talum::AIComponent::sRTTI.GetName()), nullptr);
    ai.RemoveComponent(unGrouped);
    EXPECT_EQ(ai.GetComponent(4), nullptr);
    // What remains is the OtherBehaviour group, kept alive by entity 3.
    EXPECT_EQ(ai.GetGroups().size(), 1u);
}

// An interaction component whose every update adds an entity with another one like it.
class Multiplying : public Talum::IAComponent {
public:
    explicit Multiplying(int* updates) : mUpdates(updates) {}
    Talum::Component* Clone() const override { return new Multiplying(mUpdates); }
    void OnUpdate(float) override {
        ++*mUpdates;
        auto* child = new Entity(Talum::EntityManager::self->GenerateEntityID(), "m", nullptr);
        // The child shares the counter, so updates is the total over all generations.
        child->AddComponent(new Multiplying(mUpdates));
        Talum::EntityManager::self->AddEntity(child);
    }

private:
    int* mUpdates;
};

TEST_F(ComponentManagerTest, APassCoversTheEntitiesPresentWhenItStarted) {
    // A spawner that spawns its own template every pass: each pass returns, one entity more.
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    ASSERT_NE(Entities().CreateEntity("Breeder", "first", true), nullptr);
    std::vector<size_t> counts;
    for (int pass = 0; pass < 3; ++pass) {
        Talum::AIManager::self->Update(0.1f);
        counts.push_back(Entities().GetEntityCount());
    }
    // Each spawner present at the start adds one entity, and the new ones wait for the next pass:
    // 1 becomes 2, then 4, then 8. A walk that took in new entities as it went would not end.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 4, 8}));

    int updates = 0;
    AddWith(1000, {new Multiplying(&updates)});
    Talum::IAManager::self->Update(0.1f);
    EXPECT_EQ(updates, 1);
    Talum::IAManager::self->Update(0.1f);
    // The first pass updates one component, which adds a second. The next pass updates those two,
    // so the total is 1 + 2 = 3, although four entities exist by then.
    EXPECT_EQ(updates, 3);
}

TEST_F(ComponentManagerTest, BehaviourEnableEvents) {
    auto* ai = new Talum::AIComponent();
    Entity* entity = AddWith(1, {ai});
    EXPECT_FALSE(ai->mEnabled);
    Talum::Event enable(Talum::kEventTypeEntity, Talum::kEntityEventEnableBehaviour);
    // The event is given to the entity, which passes it on to its behaviour; no manager takes
    // part.
    entity->OnEvent(&enable);
    EXPECT_TRUE(ai->mEnabled);
    Talum::Event disable(Talum::kEventTypeEntity, Talum::kEntityEventDisableBehaviour);
    entity->OnEvent(&disable);
    EXPECT_FALSE(ai->mEnabled);
}

TEST_F(ComponentManagerTest, SpawnerSpawnsEachIntervalWithoutCarryOver) {
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    Entity* spawner = Entities().CreateEntity("Spawner", "spawner", true);
    ASSERT_NE(spawner, nullptr);
    std::vector<size_t> counts;
    for (int step = 0; step < 4; ++step) {
        Talum::AIManager::self->Update(0.3f);
        // The spawner itself is subtracted, leaving the spawned entities.
        counts.push_back(Entities().GetEntityCount() - 1);
    }
    // One step of 0.3 is too short and two are enough. Time then starts again from zero, so the
    // third step adds nothing and the fourth spawns again.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 2}));
    Entity* spawned = Entities().GetLiveEntity(Talum::SimpleSpawner::kSpawnedName);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetTemplateName(), "Button");
    EXPECT_EQ(Talum::TransformComponent::FromEntity(spawned)->GetTransform().mPosition, Talum::Vec2D<float>(7, 8));
}

TEST_F(ComponentManagerTest, SpawnerEnabledOnlyByYes) {
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    // None of these texts enables the spawner, lower-case "yes" included; the other two settings
    // are read all the same.
    for (const char* text : {"yes", "1", "YES", ""}) {
        TiXmlDocument doc;
        doc.Parse((std::string("<C><EntityTemplate>Button</EntityTemplate><TimeInterval>0.1</TimeInterval>"
                               "<DefaultEnable>") +
                   text + "</DefaultEnable></C>")
                      .c_str());
        Talum::SimpleSpawner spawner;
        spawner.OnCreate(static_cast<TiXmlNode*>(doc.RootElement()));
        EXPECT_FALSE(spawner.mEnabled) << text;
        EXPECT_EQ(spawner.GetTemplateName(), "Button");
        EXPECT_FLOAT_EQ(spawner.GetInterval(), 0.1f);
    }
    auto* spawner = new Talum::SimpleSpawner();
    TiXmlDocument doc;
    doc.Parse("<C><EntityTemplate>Camera</EntityTemplate><TimeInterval>0.1</TimeInterval></C>");
    spawner->OnCreate(static_cast<TiXmlNode*>(doc.RootElement()));
    Entity* entity = AddWith(100, {spawner});
    // 0.2 is longer than the interval of 0.1, so only the disabled state can keep the count at 1.
    // After the event, an equal step brings the second entity.
    Talum::AIManager::self->Update(0.2f);
    EXPECT_EQ(Entities().GetEntityCount(), 1u);
    Talum::Event enable(Talum::kEventTypeEntity, Talum::kEntityEventEnableBehaviour);
    entity->OnEvent(&enable);
    Talum::AIManager::self->Update(0.2f);
    EXPECT_EQ(Entities().GetEntityCount(), 2u);
}

// Two overlapping boxes, each with a physics component's address as body user data.
b2Body* AddBox(b2World* world, float x, Talum::Component* component) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, 0.0f);
    // The world keeps only the address, so the component has to live as long as contacts of this
    // body are reported.
    def.userData.pointer = reinterpret_cast<uintptr_t>(component);
    b2Body* body = world->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so each box is 2 wide and centres 1.5 apart overlap by 0.5. The
    // outer boxes, at -1.5 and 1.5, are 3 apart and do not touch each other.
    box.SetAsBox(1.0f, 1.0f);
    body->CreateFixture(&box, 1.0f);
    return body;
}

TEST_F(ComponentManagerTest, ContactsReachBothEntities) {
    Talum::Box2dManager::Create();
    b2World* world = Talum::Box2dManager::self->GetWorld();
    EXPECT_EQ(world->GetGravity(), b2Vec2(0.0f, 0.0f));

    auto* a = new Talum::PhysComponent();
    auto* b = new Talum::PhysComponent();
    auto* watcher = new PairWatcher();
    AddWith(1, {a, new TalumTest::Recorder(&mJournal), watcher});
    AddWith(2, {b, new TalumTest::Recorder(&mJournal)});
    b2Body* bodyA = AddBox(world, 0.0f, a);
    AddBox(world, 1.5f, b);
    AddBox(world, -1.5f, nullptr);  // touches A but carries no component

    Talum::Box2dManager::self->Update(1.0f / 60.0f);
    // A touches two boxes, but the contact with the one that has no component brings no event,
    // which leaves one for each entity of the other pair.
    ASSERT_EQ(mJournal.events.size(), 2u);
    // 1 + 2 = 3 holds whichever entity hears first, as the order is not fixed here.
    EXPECT_EQ(mJournal.events[0].entity + mJournal.events[1].entity, 3u) << "one event to each entity";
    EXPECT_EQ(mJournal.events[0].id, Talum::kEntityEventContactBegin);
    EXPECT_EQ(mJournal.events[1].id, Talum::kEntityEventContactBegin);
    ASSERT_EQ(watcher->pairs.size(), 1u);
    EXPECT_EQ(watcher->pairs[0].a + watcher->pairs[0].b, 3u);

    mJournal.events.clear();
    // Box2D reports the end of the contacts inside this call, so the events are there without
    // another step.
    world->DestroyBody(bodyA);  // ends its contacts
    ASSERT_EQ(mJournal.events.size(), 2u);
    EXPECT_EQ(mJournal.events[0].id, Talum::kEntityEventContactEnd);

    // The test created this manager itself, so it also deletes it and clears self.
    delete Talum::Box2dManager::self;
    Talum::Box2dManager::self = nullptr;
}

}  // namespace
