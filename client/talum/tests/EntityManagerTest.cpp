/*
 * Runs the entity manager through the life of an entity: joining, removal with or without
 * destruction, the end of the frame, and the manager's own deletion. Removal takes effect in two
 * steps: the call changes the entity's state, while EndFrame() releases it, deletes it where asked
 * and admits entities waiting for its id. Recorder components write hooks, events and destructions
 * to mJournal, so the tests can check the order of calls as well as the resulting states. Who must
 * delete an entity follows from the return values, and tests that keep ownership delete the entity
 * themselves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Component/Transform/TransformManager.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "TalumTestSupport.h"

namespace {

using Talum::Entity;
using Strings = std::vector<std::string>;
using TalumTest::FrameworkTest;
using TalumTest::Recorder;

using EntityManagerTest = FrameworkTest;

// The flag false asks the manager to keep the entity intact, so the same pointer comes back at
// once. The manager still refers to it until EndFrame(), and deleting it before then would leave a
// dangling entry.
TEST_F(EntityManagerTest, RemovalWithoutDestructionHandsTheEntityBackAtTheEndOfTheFrame) {
    Entity* entity = AddRecorded(4, "a");
    EXPECT_EQ(entity->GetState(), Entity::kStateLive);

    EXPECT_EQ(Entities().RemoveEntity(4, false), entity);
    EXPECT_EQ(entity->GetState(), Entity::kStateRemoved);
    EXPECT_EQ(Entities().GetEntity(4), entity) << "still held until the end of the frame";
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(4), nullptr);
    EXPECT_EQ(entity->GetState(), Entity::kStateNew);
    // "Finalize" comes from the add and "Remove keep" from the removal call. "Release" waits for
    // the end of the frame, which is what allows a removal to be undone cheaply before then.
    EXPECT_EQ(mJournal.hooks, (Strings{"Finalize 4", "Remove keep 4", "Release 4"}));
    EXPECT_EQ(mJournal.destructions, 0);

    // The caller owns it now and may add it again.
    EXPECT_TRUE(Entities().AddEntity(entity));
    // The entity was released in the meantime, so joining again has to finalize it a second time.
    EXPECT_EQ(mJournal.hooks.back(), "Finalize 4");
    EXPECT_EQ(entity->GetState(), Entity::kStateLive);
}

TEST_F(EntityManagerTest, RemoveAndAddInOneFrameRevivesWithoutHooks) {
    Entity* entity = AddRecorded(4, "a");
    Entities().RemoveEntity(entity, false);
    EXPECT_EQ(Entities().GetRemovalCount(), 1);
    EXPECT_TRUE(Entities().AddEntity(entity));
    // Adding the entity again withdraws the pending removal. If the entry stayed, EndFrame() would
    // drop an entity that reports itself live.
    EXPECT_EQ(Entities().GetRemovalCount(), 0);
    EXPECT_EQ(entity->GetState(), Entity::kStateLive);
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(4), entity);
    // The remove hook had already run, but neither "Release" nor a second "Finalize" follows.
    // Components that react to the remove hook get no matching call when their entity is revived.
    EXPECT_EQ(mJournal.hooks, (Strings{"Finalize 4", "Remove keep 4"}));
}

TEST_F(EntityManagerTest, NewEntityWithTheIdOfADestroyedOneJoinsAtTheEndOfTheFrame) {
    Entity* old = AddRecorded(9, "old");
    // With true the manager keeps the entity for deletion and returns null, so the caller is left
    // with nothing to own.
    EXPECT_EQ(Entities().RemoveEntity(old, true), nullptr);

    Entity* successor = new Entity(9, "new", nullptr);
    successor->AddComponent(new Recorder(&mJournal));
    // True means that ownership has passed, not that the entity is live. Id 9 still leads to the
    // old entity, and the successor waits in state New.
    EXPECT_TRUE(Entities().AddEntity(successor));
    EXPECT_EQ(Entities().GetEntity(9), old);
    EXPECT_EQ(successor->GetState(), Entity::kStateNew);

    // A second newcomer with that id in the same frame is refused and stays with the caller.
    Entity* third = new Entity(9, "third", nullptr);
    // One newcomer can wait for an id. False leaves ownership with the caller, hence the delete
    // that follows.
    EXPECT_FALSE(Entities().AddEntity(third));
    delete third;

    // Emptied here so that the journal holds just what the end of the frame does.
    mJournal.hooks.clear();
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(9), successor);
    EXPECT_EQ(successor->GetState(), Entity::kStateLive);
    // The old entity is taken down completely before the new one is finalized, so the two never
    // share id 9 while live. The component is detached before it is deleted, and its last entry
    // therefore shows 0 instead of 9.
    EXPECT_EQ(mJournal.hooks, (Strings{"Release 9", "Detached 9", "Destroy 0", "Finalize 9"}));
    EXPECT_EQ(mJournal.destructions, 1);
    EXPECT_TRUE(Entities().GetBackupEntityCount() == 0u);
}

TEST_F(EntityManagerTest, AnIdHeldByALiveEntityIsRefused) {
    AddRecorded(3, "a");
    // An entity on the stack works here because a refused one never becomes the manager's to
    // delete. Waiting is possible behind a holder that is on its way out, not behind a live one,
    // so the backup count stays 0.
    Entity other(3, "b", nullptr);
    EXPECT_FALSE(Entities().AddEntity(&other));
    EXPECT_TRUE(Entities().GetBackupEntityCount() == 0u);
}

TEST_F(EntityManagerTest, QueuedEntityRemovedBeforeItJoinsIsNotAdmitted) {
    Entity* old = AddRecorded(9, "old");
    Entities().RemoveEntity(old, true);
    Entity* queued = new Entity(9, "queued", nullptr);
    queued->AddComponent(new Recorder(&mJournal));
    ASSERT_TRUE(Entities().AddEntity(queued));
    // The removal has to reach the waiting entity, not the old one that still answers to id 9.
    // Both are deleted at the end of the frame, giving two destructions, one per Recorder.
    Entities().RemoveEntity(queued, true);
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(9), nullptr);
    EXPECT_TRUE(Entities().GetBackupEntityCount() == 0u);
    EXPECT_EQ(mJournal.destructions, 2);
}

TEST_F(EntityManagerTest, QueuedEntityRemovedForReuseAndAddedAgainJoinsAtTheEndOfTheFrame) {
    Entity* old = AddRecorded(9, "old");
    Entities().RemoveEntity(old, true);
    Entity* queued = new Entity(9, "queued", nullptr);
    queued->AddComponent(new Recorder(&mJournal));
    ASSERT_TRUE(Entities().AddEntity(queued));
    // Removal for reuse followed by a new add must cancel out for a waiting entity too. It goes
    // back to waiting, since the old entity holds id 9 until the frame ends.
    ASSERT_EQ(Entities().RemoveEntity(queued, false), queued);
    ASSERT_TRUE(Entities().AddEntity(queued));
    EXPECT_EQ(queued->GetState(), Entity::kStateNew);
    EndFrame();
    // Owned and live, not handed back to a caller who was told the manager keeps it.
    EXPECT_EQ(Entities().GetEntity(9), queued);
    EXPECT_EQ(queued->GetState(), Entity::kStateLive);
    EXPECT_EQ(Entities().GetBackupEntityCount(), 0u);
    EXPECT_EQ(Entities().GetRemovalCount(), 0);
}

TEST_F(EntityManagerTest, ARefusedCreatedEntityIsDeletedAndNullReturned) {
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    Entity* first = Entities().CreateEntity(40, "Camera", "first", true);
    ASSERT_NE(first, nullptr);
    // Id 40 is taken, so the add fails. The caller never saw the new entity and could not free it,
    // so CreateEntity deletes it and returns null.
    EXPECT_EQ(Entities().CreateEntity(40, "Camera", "second", true), nullptr);
    EXPECT_EQ(Entities().GetEntity(40), first);
    EXPECT_EQ(Entities().GetEntityCount(), 1u);
    // Without add the caller owns it, whatever the id.
    Entity* loose = Entities().CreateEntity(40, "Camera", "loose", false);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetState(), Entity::kStateNew);
    // The loose entity shares id 40 with a managed one. Destroying it must not touch the entity
    // that the manager finds under that id.
    Entities().DestroyExternEntity(loose);
    EXPECT_EQ(Entities().GetEntity(40), first);
}

// Reset spares entities whose template is marked constant, here Camera. An entity without a
// template has no such mark and goes like the button.
TEST_F(EntityManagerTest, ResetKeepsEntitiesOfConstantTemplates) {
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    Entity* camera = Entities().CreateEntity("Camera", "camera", true);
    Entity* button = Entities().CreateEntity("Button", "button", true);
    Entity* untemplated = AddRecorded(100, "loose");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(button, nullptr);

    Entities().Reset();
    EXPECT_EQ(camera->GetState(), Entity::kStateLive);
    // Dead entities can still be read here because their deletion waits for EndFrame().
    EXPECT_EQ(button->GetState(), Entity::kStateDead);
    EXPECT_EQ(untemplated->GetState(), Entity::kStateDead);
    EndFrame();
    EXPECT_EQ(Entities().GetEntityCount(), 1u);
    EXPECT_EQ(Entities().GetEntity(camera->GetID()), camera);

    // Unlike Reset, this call also takes entities of constant templates.
    Entities().RemoveAllEntity(true);
    EndFrame();
    EXPECT_TRUE(Entities().GetEntityCount() == 0u);
}

TEST_F(EntityManagerTest, GeneratedIdsStartAtOneAndSkipLiveIds) {
    AddRecorded(2, "two");
    AddRecorded(3, "three");
    EXPECT_EQ(Entities().GenerateEntityID(), 1u);
    // The search goes on after the last id handed out, even though nothing was added under 1. Ids
    // 2 and 3 are in use, so the result is 4.
    EXPECT_EQ(Entities().GenerateEntityID(), 4u);
}

TEST_F(EntityManagerTest, ClearedPropagationStopsAtTheFirstReceiver) {
    AddRecorded(1, "first", {7, 8}, true);
    AddRecorded(2, "second");
    Talum::Event event(Talum::kEventTypeEntity, 500);
    Entities().OnEvent(&event);
    // Entity 1 clears the propagation flag, so entity 2 never hears the event.
    ASSERT_EQ(mJournal.events.size(), 1u);
    EXPECT_EQ(mJournal.events[0].entity, 1u);

    // Events of other types are not entity events.
    Talum::Event other(4, 500);
    Entities().OnEvent(&other);
    EXPECT_EQ(mJournal.events.size(), 1u);
}

TEST_F(EntityManagerTest, EntityEventsSkipDeadEntitiesButReachRemovedOnes) {
    AddRecorded(1, "dead");
    AddRecorded(2, "removed");
    AddRecorded(3, "live");
    Entities().RemoveEntity(1, true);
    Entities().RemoveEntity(2, false);
    Talum::Event event(Talum::kEventTypeEntity, 500);
    Entities().OnEvent(&event);
    std::vector<uint32_t> heard;
    for (const auto& e : mJournal.events) heard.push_back(e.entity);
    // Entity 1 is marked for destruction and is skipped. Entity 2 is leaving but intact, so it
    // hears events until the frame ends.
    EXPECT_EQ(heard, (std::vector<uint32_t>{2, 3}));
}

TEST_F(EntityManagerTest, LiveEntityByNameSkipsDeadOnes) {
    AddRecorded(1, "hero");
    Entity* second = AddRecorded(2, "hero");
    // The first "hero" is still held until the end of the frame, so a lookup by name has to step
    // over it.
    Entities().RemoveEntity(1, true);
    EXPECT_EQ(Entities().GetLiveEntity("hero"), second);
    EXPECT_EQ(Entities().GetLiveEntity("nobody"), nullptr);
}

TEST_F(EntityManagerTest, SecondComponentOfAFamilyIsRefused) {
    Entity entity(1, "e", nullptr);
    Recorder* first = new Recorder(&mJournal, 7);
    Recorder second(&mJournal, 7);
    // Families run from 0 to kMaxFamilies - 1, so this value is the first one out of range.
    Recorder outside(&mJournal, Talum::kMaxFamilies);
    EXPECT_TRUE(entity.AddComponent(first));
    // The refused components live on the stack. Accepting one would make the entity delete memory
    // that was never allocated with new.
    EXPECT_FALSE(entity.AddComponent(&second));
    EXPECT_FALSE(entity.AddComponent(&outside));
    EXPECT_EQ(entity.GetComponent(7), first);
    EXPECT_EQ(entity.GetComponentOrder(), (std::vector<uint32_t>{7}));
    EXPECT_EQ(second.GetEntity(), nullptr);
    EXPECT_EQ(entity.GetComponent(Talum::kMaxFamilies), nullptr);
    entity.OnDestroy();
    EXPECT_EQ(mJournal.destructions, 1) << "only the accepted component is the entity's to delete";
}

TEST_F(EntityManagerTest, DestroyExternEntity) {
    // Not managed: destroyed at once.
    Entity* loose = new Entity(5, "loose", nullptr);
    loose->AddComponent(new Recorder(&mJournal));
    Entities().DestroyExternEntity(loose);
    EXPECT_EQ(mJournal.destructions, 1);

    // Managed: dead without hooks, destroyed at the end of the frame.
    Entity* live = AddRecorded(6, "live");
    mJournal.hooks.clear();
    Entities().DestroyExternEntity(live);
    EXPECT_EQ(live->GetState(), Entity::kStateDead);
    // This path skips the remove hook that RemoveEntity runs, so components get no notice at the
    // time of the call.
    EXPECT_TRUE(mJournal.hooks.empty());
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(6), nullptr);
    EXPECT_EQ(mJournal.destructions, 2);

    // Another entity holding the same id is left alone.
    Entity* holder = AddRecorded(7, "holder");
    Entity* stranger = new Entity(7, "stranger", nullptr);
    // The entity is matched by its pointer and not just by its id, otherwise the holder of id 7
    // would die in place of the stranger.
    Entities().DestroyExternEntity(stranger);
    EXPECT_EQ(holder->GetState(), Entity::kStateLive);
    EndFrame();
    EXPECT_EQ(Entities().GetEntity(7), holder);
}

TEST_F(EntityManagerTest, DestructionReleasesLiveEntitiesBeforeDeletingThem) {
    ASSERT_TRUE(Entities().Initialize(TalumTest::TestData("Entity/EntityTemplate.xml")));
    Entities().CreateEntity("Camera", "camera", true);
    AddRecorded(50, "recorded");
    ASSERT_EQ(Talum::TransformManager::self->GetComponents().size(), 1u);

    // No EndFrame() comes before this, so the destructor itself has to run the remove, release and
    // destroy steps.
    delete Talum::EntityManager::self;
    Talum::EntityManager::self = nullptr;
    // An entry left in this list would point to a component that has been deleted with its entity.
    EXPECT_TRUE(Talum::TransformManager::self->GetComponents().empty());
    EXPECT_EQ(mJournal.hooks, (Strings{"Finalize 50", "Remove destroy 50", "Release 50", "Detached 50", "Destroy 0"}));
}

TEST_F(EntityManagerTest, PrototypesAndTemplatesOfTheSameNameReplaceEarlierOnes) {
    Entities().AddComponentPrototype(new Recorder(&mJournal, 7));
    Entities().AddComponentPrototype(new Recorder(&mJournal, 8));
    // Both prototypes go by the class name "Recorder". The manager owns them, so the second
    // registration deletes the first, and family 8 below shows which one is copied.
    EXPECT_EQ(mJournal.destructions, 1);
    Talum::Component* made = Entities().CreateComponent("Recorder");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFamily(), 8u);
    delete made;
    EXPECT_EQ(Entities().CreateComponent("Nothing"), nullptr);
    EXPECT_EQ(Entities().CreateEntity("Nothing", "x", true), nullptr);
}

}  // namespace
