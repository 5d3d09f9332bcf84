/*
 * Runs a board piece's actions on a plain clock and reports how they end. OnEvent passes an action
 * to Take, which copies it into the member slot of its kind and points current at the copy; null
 * means idle. Terminate closes the running action and only queues its end events, and OnUpdate
 * advances the action and then sends the queue through Flush. UpdateAll drives the attached
 * visuals from outside, one frame a call.
 */
#include "ItemVisualDouble.h"

#include <algorithm>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PlayerData.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyGameTypes.h"
#include "VeyRound.h"

namespace VeyGame {

const Talum::RTTI ItemVisualDouble::sRTTI("ItemVisualDouble", &Talum::Component::sRTTI);

// Zero means the component belongs to no entity, as with a registered prototype; UpdateAll skips
// those.
unsigned ItemVisualDouble::OwnId() const { return GetEntity() != nullptr ? GetEntity()->GetID() : 0; }

Talum::Vec2D<float> ItemVisualDouble::WorldOf(const Board::GPosition& at) const {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return {};
    const auto point = config->GridToWorld(at.row, at.col);
    return Talum::Vec2D<float>(point.first, point.second);
}

void ItemVisualDouble::OnEvent(Talum::Event* event) {
    if (event == nullptr || event->mType != 10) return;
    received.push_back(event->mID);
    switch (event->mID) {
        case kEvtItemActionGot:
            Take(static_cast<ItemAction*>(event->mData));
            break;
        case kEvtItemCrashArrived:
            // A death waits from Take until this event gives it a road. With targetFlag set it
            // travels to the target cell; otherwise start and end are the same point and it just
            // lasts kCrashTime in place.
            if (current == &dead) {
                const Talum::Vec2D<float> to =
                    dead.details.targetFlag != 0 ? WorldOf({dead.details.targetRow, dead.details.targetCol}) : position;
                dead.Set(position, to, kCrashTime);
                dead.Start();
            }
            break;
        case kEvtItemLockChanged: {
            const Board* board = sVisualHelper.board;
            const BoardItem* item = board != nullptr ? board->GetItem(cell.row, cell.col) : nullptr;
            // Starts the countdown that OnUpdate finishes by freeing the cell's lock.
            if (item != nullptr && item->lock == BoardItem::Breaking) lockLeft = kLockTime;
            break;
        }
        case kEvtItemDataSet:
            if (event->mData != nullptr) cell = *static_cast<Board::GPosition*>(event->mData);
            position = WorldOf(cell);
            visible = true;
            break;
        case kEvtItemDataClear:
            cell = {-100, -100};
            // Dropped without Terminate, so an action still running at this point reports no end.
            current = nullptr;
            visible = false;
            break;
        case kEvtItemActionOver:
            // The sender names the action by address, and a notice about any action other than the
            // running one is ignored.
            if (current != nullptr && event->mData == current) Terminate(0);
            break;
        default:
            break;
    }
}

// Terminate has to run before the new action is copied in, because the old one may sit in the same
// slot: with a drop following a drop, the end report would otherwise carry the new drop's cell and
// patch. The copy gets this entity's own id, whatever the sender filled in.
void ItemVisualDouble::Take(ItemAction* action) {
    if (action == nullptr) return;
    action->taken = true;
    switch (action->kind) {
        case ItemAction::kEnter:
            Terminate(action->kind);
            enter = *static_cast<ItemEnterAction*>(action);
            enter.entityId = OwnId();
            enterStart = enter.start;
            current = &enter;
            enter.Start();
            break;
        case ItemAction::kNeighborMove:
            Terminate(action->kind);
            swapMove = *static_cast<NeighborMoveAction*>(action);
            swapMove.entityId = OwnId();
            // The cell changes at once, while the position still travels from the origin cell.
            cell = swapMove.cell;
            swapMove.Set(WorldOf(swapMove.originCell), WorldOf(cell), kSwapTime);
            current = &swapMove;
            break;
        case ItemAction::kFailedNeighborMove:
            Terminate(action->kind);
            moveBack = *static_cast<FailedNeighborMoveAction*>(action);
            moveBack.entityId = OwnId();
            // Twice the swap time, 0.2 s, for the way to the neighbour and back.
            moveBack.Set(WorldOf(moveBack.cell), WorldOf(moveBack.neighbourCell), 2.0f * kSwapTime);
            current = &moveBack;
            break;
        case ItemAction::kDrop:
        case ItemAction::kDyeDrop: {
            auto* handed = static_cast<ItemDropAction*>(action);
            dropStart = handed->start;
            ItemDropAction& slot = action->kind == ItemAction::kDrop ? drop : dyeDrop;
            // Compared in whole units, so 120.2 and 120.9 count as the same place. Only a plain
            // drop with nothing running may take this short way; a dye drop has a replaced entity
            // to give back when it ends.
            const bool atEnd = static_cast<int>(position.x) == static_cast<int>(handed->end.x) &&
                               static_cast<int>(position.y) == static_cast<int>(handed->end.y) &&
                               action->kind == ItemAction::kDrop && current == nullptr;
            if (atEnd) {
                // Already there: the drop is reported on the next update without moving.
                cell = handed->cell;
                Queue(kEvtItemDropOver,
                      {handed->cell.row, handed->cell.col, handed->patch, static_cast<std::int32_t>(OwnId()), 1});
                break;
            }
            Terminate(action->kind);
            if (action->kind == ItemAction::kDrop) {
                drop = *handed;
            } else {
                // Assigned by its full type: through slot, an ItemDropAction reference, only the
                // base part would be copied.
                dyeDrop = *static_cast<DyeItemDropAction*>(action);
            }
            slot.entityId = OwnId();
            cell = slot.cell;
            visible = true;
            slot.Start();
            current = &slot;
            break;
        }
        case ItemAction::kDead:
            Terminate(action->kind);
            dead = *static_cast<ItemDeadAction*>(action);
            dead.entityId = OwnId();
            // Made current but not started; kEvtItemCrashArrived does that.
            current = &dead;
            break;
        default:
            break;
    }
}

void ItemVisualDouble::Terminate(int successorKind) {
    if (current == nullptr) return;
    // The slot is kept in a local and current is cleared first, so the piece already counts as
    // idle. Clear comes last because the cases below still read the slot's fields.
    ItemAction* ended = current;
    current = nullptr;
    const std::int32_t row = ended->cell.row;
    const std::int32_t col = ended->cell.col;
    switch (ended->kind) {
        case ItemAction::kEnter:
            Queue(kEvtItemActionStarted, {});
            break;
        case ItemAction::kNeighborMove:
            Queue(kEvtItemExchangeOver, {row, col, ended->patch});
            break;
        case ItemAction::kFailedNeighborMove:
            Queue(38, {row, col, ended->patch});
            break;
        case ItemAction::kDrop:
            // The last word tells whether the piece has come to rest: 0 when another drop takes
            // over, 1 for any other ending.
            Queue(kEvtItemDropOver, {row, col, ended->patch, static_cast<std::int32_t>(OwnId()),
                                     successorKind == ItemAction::kDrop ? 0 : 1});
            break;
        case ItemAction::kDyeDrop:
            // A dye drop gives back the entity it replaced, not its own; the type goes out as kind
            // plus one, so kind 2 is sent as 3.
            Queue(kEvtReclaimItemEntity,
                  {static_cast<std::int32_t>(dyeDrop.replacedEntityId), dyeDrop.replacedKind + 1});
            Queue(40, {row, col, ended->patch, static_cast<std::int32_t>(OwnId()),
                       successorKind == ItemAction::kDyeDrop ? 0 : 1});
            break;
        case ItemAction::kDead:
            // Queued ahead of the reclaim, so the AI manager hears of the patch's crash before
            // this entity is given back.
            Queue(kEvtItemCrashOver, {ended->patch});
            if (dead.details.special == BoardItem::PetBlock && PlayerData::self != nullptr) {
                PlayerData::self->userGameVO.myPets.valueF = 4;
            }
            Queue(kEvtReclaimItemEntity, {static_cast<std::int32_t>(OwnId()), typeIndex});
            Queue(42, {});
            break;
        default:
            break;
    }
    ended->Clear();
}

void ItemVisualDouble::OnUpdate(float dt) {
    // A negative value means no countdown. Once it falls below zero it stays there, so the lock is
    // freed once for each start.
    if (lockLeft >= 0.0f) {
        lockLeft -= dt;
        if (lockLeft < 0.0f) {
            Board* board = sVisualHelper.board;
            BoardItem* item = board != nullptr ? board->GetItem(cell.row, cell.col) : nullptr;
            if (item != nullptr) {
                item->lock = BoardItem::Free;
                Queue(kEvtDropChecks, {});
            }
        }
    }
    if (current != nullptr) {
        current->Update(dt);
        // Tested again because an action ending inside Update can come back through OnEvent and
        // clear current; the position then stays where it was.
        if (current != nullptr) position = current->CurrentPosition();
        // The crash animation ends with the death's road.
        if (current == &dead && dead.finished) Terminate(0);
    }
    Flush();
}

void ItemVisualDouble::Flush() {
    std::vector<Pending> out;
    // Swapped out first: a receiver may hand this visual a new action whose Terminate queues more
    // events. Those wait for the next frame and do not disturb the loop.
    out.swap(pending);
    for (auto& p : out) {
        if (p.id == kEvtItemExchangeOver || p.id == 38) {
            // The payload lives on the stack, so it is valid only during the post.
            VeyExchanged_Data data{p.words[0], p.words[1], p.words[2]};
            VeyRound::PostToAIManager(p.id, &data);
        } else if (p.id == kEvtItemDropOver || p.id == 40) {
            VeyDrop_Data data{p.words[0], p.words[1], p.words[2], static_cast<unsigned>(p.words[3]), p.words[4] != 0};
            VeyRound::PostToAIManager(p.id, &data);
        } else {
            VeyRound::PostToAIManager(p.id, p.words.empty() ? nullptr : p.words.data());
        }
    }
}

std::vector<ItemVisualDouble*>& ItemVisualDouble::All() {
    // Built on first use, so a visual constructed during static initialisation finds it ready.
    static std::vector<ItemVisualDouble*> all;
    return all;
}

ItemVisualDouble::ItemVisualDouble() { All().push_back(this); }

ItemVisualDouble::~ItemVisualDouble() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ItemVisualDouble::UpdateAll(float dt) {
    if (Talum::EntityManager::self == nullptr) return;
    // A separate list, because updates may create visuals and so change All() during the walk. The
    // manager must still know the id as this very entity. Sorting by id makes the order of reports
    // independent of the order of construction.
    std::vector<ItemVisualDouble*> live;
    for (ItemVisualDouble* visual : All()) {
        const unsigned id = visual->OwnId();
        if (id != 0 && Talum::EntityManager::self->GetEntity(id) == visual->GetEntity()) live.push_back(visual);
    }
    std::sort(live.begin(), live.end(),
              [](ItemVisualDouble* a, ItemVisualDouble* b) { return a->OwnId() < b->OwnId(); });
    for (ItemVisualDouble* visual : live) visual->OnUpdate(dt);
}

}  // namespace VeyGame
