/*
 * Steps item actions by hand with fixed time slices and checks positions, the finished flag and
 * the events their entities receive. The later tests hand work to the visual double, which stands
 * in for the real item visual and answers when the fixture runs frames, and then check the entity
 * pool that the creator keeps per kind. Events reach the tests by two ways: an entity's own
 * received list, and the queue that TakeAIEvents empties.
 */
#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "ItemAction.h"
#include "ItemVisualDouble.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

using ItemActionTest = VeyBoardTest;

// Events of kind 10 the item's entity received.
std::vector<std::int32_t>& Received(unsigned entityId) {
    // The cast is unchecked and relies on the fixture giving its entities an ItemVisualDouble. The
    // result refers to the live list, so a test can clear it between steps.
    return static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(entityId))->received;
}

TEST_F(ItemActionTest, AConstantMoveStandsAtItsQuartersAndReportsOnTheFifthUpdate) {
    Paint({"a"});
    const unsigned id = board->GetItem(0, 0)->entityId;
    ItemEnterAction action;
    action.entityId = id;
    action.Set({0, 0}, {400, 40}, 0.4f);
    const float expected[] = {100, 200, 300, 400};
    for (float x : expected) {
        action.Update(0.1f);
        EXPECT_NEAR(x, action.CurrentPosition().x, 1e-3);
        EXPECT_NEAR(x / 10, action.CurrentPosition().y, 1e-3);
    }
    // Cleared after the update that finished the move, so the event seen below can come only from
    // the fifth update. The sixth then shows that the report is not repeated.
    Received(id).clear();
    EXPECT_TRUE(action.finished);
    action.Update(0.1f);
    EXPECT_EQ(std::vector<std::int32_t>{kEvtItemActionOver}, Received(id));
    action.Update(0.1f);
    EXPECT_EQ(1u, Received(id).size());
}

TEST_F(ItemActionTest, TheOutAndBackAndAcceleratedRoads) {
    FailedNeighborMoveAction back;
    back.Set({0, 0}, {100, 0}, 0.4f);
    back.Update(0.2f);
    // Half of the 0.4 s is spent on the way out, so 0.2 s stands at the far end and 0.4 s is back
    // at the start.
    EXPECT_NEAR(100, back.CurrentPosition().x, 1e-3);
    back.Update(0.2f);
    EXPECT_NEAR(0, back.CurrentPosition().x, 1e-3);
    EXPECT_TRUE(back.finished);

    ItemDropAction drop;
    drop.SetRoad({0, 0}, {0, 1000}, 0.2f, 0.8f);
    // The numbers fit milliseconds with an acceleration of 0.0008: the mean speed is 1000 / 200 =
    // 5, less 0.0008 * 200 / 2 = 0.08, giving 4.92. After 100 ms the item has gone 492 + 4 = 496,
    // and after 200 ms 984 + 16 = 1000.
    EXPECT_NEAR(4.92f, drop.startSpeed, 1e-4);
    drop.Update(0.1f);
    EXPECT_NEAR(496, drop.CurrentPosition().y, 0.1);
    drop.Update(0.1f);
    EXPECT_NEAR(1000, drop.CurrentPosition().y, 1e-3);
    EXPECT_TRUE(drop.finished);
}

TEST_F(ItemActionTest, ADeathWaitsItsDelayAndNeverReportsItsOwnEnd) {
    Paint({"a"});
    const unsigned id = board->GetItem(0, 0)->entityId;
    ItemDeadAction dead;
    dead.entityId = id;
    dead.waiting = true;
    dead.details.eraseDelay = 0.3f;
    Received(id).clear();
    dead.Update(0.1f);
    dead.Update(0.1f);
    EXPECT_TRUE(Received(id).empty());
    dead.Update(0.1f);
    EXPECT_EQ(std::vector<std::int32_t>{kEvtItemCrashArrived}, Received(id));
    // Gives the death a road of 0.1 s and runs well past its end. The list still holds one event,
    // where an enter action would have added kEvtItemActionOver.
    dead.Set({0, 0}, {0, 0}, 0.1f);
    for (int i = 0; i < 4; ++i) dead.Update(0.1f);
    EXPECT_EQ(1u, Received(id).size());
}

TEST_F(ItemActionTest, IdleZeroAndClearedActions) {
    ItemEnterAction idle;
    // Without a road an update must neither count time nor finish the action.
    idle.Update(0.1f);
    EXPECT_FALSE(idle.finished);
    EXPECT_EQ(0.0f, idle.elapsed);

    ItemEnterAction instant;
    instant.Set({0, 0}, {10, 10}, 0.0f);
    // A duration of zero has to land on the target even when no time passes, with no division by
    // the duration.
    instant.Update(0.0f);
    EXPECT_TRUE(instant.finished);
    EXPECT_EQ(10.0f, instant.CurrentPosition().x);

    ItemDropAction zero;
    zero.SetRoad({0, 0}, {0, 50}, 0.0f, 0.8f);
    zero.Update(0.033f);
    EXPECT_EQ(50.0f, zero.CurrentPosition().y);

    NeighborMoveAction swap;
    swap.entityId = 9;
    swap.patch = 3;
    swap.cell = {2, 5};
    // Clear drops the patch and the entity but keeps the kind and the cell.
    swap.Clear();
    EXPECT_EQ(ItemAction::kNeighborMove, swap.kind);
    EXPECT_EQ(Board::GPosition(2, 5), swap.cell);
    EXPECT_EQ(-1, swap.patch);
    EXPECT_EQ(0u, swap.entityId);
}

TEST_F(ItemActionTest, TheVisualDoubleAnswersOnlyFromItsFrameUpdate) {
    Paint({"aL b", "aP c"});
    BoardItem* locked = board->GetItem(0, 0);
    EXPECT_FALSE(locked->SetJoined(2));
    // Empties the queue, so the one event counted below comes from the two frames that follow.
    TakeAIEvents();
    Frames(1);
    EXPECT_EQ(BoardItem::Breaking, locked->lock);
    Frames(1);
    EXPECT_EQ(BoardItem::Free, locked->lock);
    auto events = TakeAIEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(kEvtDropChecks, events[0].id);

    // A dying pet block reports its death after the crash and marks the pet trigger.
    const unsigned petBlock = board->GetItem(1, 0)->entityId;
    ItemDeadAction death;
    death.entityId = petBlock;
    death.patch = 6;
    death.cell = {1, 0};
    death.waiting = true;
    death.details.special = BoardItem::PetBlock;
    death.details.eraseDelay = 0.1f;
    Talum::Event handed(10, kEvtItemActionGot, &death);
    Talum::EntityManager::self->GetEntity(petBlock)->OnEvent(&handed);
    // The hand-over is acknowledged at once, while the results wait for frames.
    EXPECT_TRUE(death.taken);
    EXPECT_TRUE(TakeAIEvents().empty());
    Frames(4);
    events = TakeAIEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(kEvtItemCrashOver, events[0].id);
    EXPECT_EQ(6, events[0].firstWord);
    EXPECT_EQ(kEvtReclaimItemEntity, events[1].id);
    EXPECT_EQ(static_cast<int>(petBlock), events[1].firstWord);
    // The same value that the Again skill waits for before it acts.
    EXPECT_EQ(4, Values().myPets.valueF);
}

using EntityPoolTest = VeyBoardTest;

TEST_F(EntityPoolTest, ADryPoolMakesOneMoreAndRanksAreStable) {
    EXPECT_EQ(7, creator->GetKindCount());
    EXPECT_EQ(-1, creator->GetSortedItemIndex(0));
    std::vector<unsigned> ids;
    for (int i = 0; i < 21; ++i) ids.push_back(creator->GenerateEntity(2));
    // The request past the pool's stock must still yield an entity that is visible and typed like
    // the others.
    EXPECT_NE(0u, ids[20]);
    auto* extra = static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(ids[20]));
    ASSERT_NE(nullptr, extra);
    EXPECT_TRUE(extra->visible);
    EXPECT_EQ(3, extra->typeIndex);
    for (int i = 0; i < 21; ++i) creator->GenerateEntity(5);
    creator->GenerateEntity(1);
    // Kinds 2 and 5 both have 21 entities out, and the tie goes to the lower kind. Ranks outside
    // the three kinds in use, such as -1 and 9, give the least used one, kind 1.
    EXPECT_EQ(2, creator->GetSortedItemIndex(0));
    EXPECT_EQ(5, creator->GetSortedItemIndex(1));
    EXPECT_EQ(1, creator->GetSortedItemIndex(-1));
    EXPECT_EQ(1, creator->GetSortedItemIndex(9));
    creator->ReclaimEntity(2, ids[0]);
    creator->ReclaimEntity(2, ids[0]);
    // Giving one entity back leaves kind 2 with fewer than the 21 of kind 5, so the order turns.
    EXPECT_EQ(5, creator->GetSortedItemIndex(0));
    // The result matches the number of kinds, not the 42 entities still out.
    EXPECT_EQ(7, creator->ReclaimAllEntities());
    EXPECT_EQ(-1, creator->GetSortedItemIndex(0));
}

}  // namespace
}  // namespace VeyGame
