/*
 * Draws one board item and plays its moves: events change its look or hand it an ItemAction, and
 * OnUpdate advances that action and sends the queued reports. The item's data stay on the shared
 * board and are looked up through mGridPos, so the cell must be set before a look is chosen. One
 * action runs at a time, mCurrAction pointing at one of the component's own copies, and
 * TerminateCurrAction ends it and queues its reports. A death takes two events: the action first,
 * then the crash arrival that starts animation and road.
 */
#include "ItemVisual.h"

#include <cstdio>

#include <tinyxml.h>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameAssets.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyGameTypes.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"

namespace VeyGame {

const Talum::RTTI ItemVisual::sRTTI("ItemVisual", &JqVisualComponent::sRTTI);

const char* const ItemVisual::ITEM_NORMAL = "normal";
const char* const ItemVisual::ITEM_PRESS = "press";
const char* const ItemVisual::ITEM_SMILE = "smile";
const char* const ItemVisual::ITEM_CRAZY = "crazy";
const char* const ItemVisual::ITEM_DIZZY = "dizzy";
const char* const ItemVisual::ITEM_FAST_POWER = "SpeedJiQi_1";
const char* const ItemVisual::ITEM_BOMB = "bomb";
const char* const ItemVisual::ITEM_LIGHT = "light";
const char* const ItemVisual::ITEM_TIME_ADD = "timeicon";
const char* const ItemVisual::ITEM_GOLD_ADD = "gold";
const char* const ItemVisual::ITEM_WIND = "windmill";
const char* const ItemVisual::ITEM_SPLIPPERS = "Slippers";
const char* const ItemVisual::ITEM_CRASH_3 = "crash3";
const char* const ItemVisual::ITEM_CRASH = "crash";
const char* const ItemVisual::ITEM_LOCK_ADD = "lock_mark";
const char* const ItemVisual::ITEM_LOCK = "lock01";
const char* const ItemVisual::ITEM_LOCKBREAK = "lock02";
const char* const ItemVisual::ITEM_DYE_ADD = "dark_mark";
const char* const ItemVisual::EVENT_ITEM_DEAD = "PetDead";
// The same text as ITEM_GOLD_ADD, but played from the item's own sprite file, while the mark comes
// from the effect file.
const char* const ItemVisual::ITEM_GOLD = "gold";
const char* const ItemVisual::ITEM_BOMB_GOLD = "bombgold";
const char* const ItemVisual::ITEM_GOLD_SMILE = "goldsmile";
const char* const ItemVisual::ITEM_GOLD_CRASH = "goldcrash3";
const char* const ItemVisual::ITEM_GOLD_PRESS = "goldpress";

namespace {

// Handed to SetSprite as an unsigned number, where -1 becomes 4294967295.
constexpr std::int32_t kNoFile = -1;
constexpr float kOffBoard = -100.0f;

// Decides whether a death waits for its animation: a crash name not accepted here leaves the death
// to end with its road. Besides the fixed names, "crash1" to "crash7" pass; "crash8" and "crash10"
// do not.
bool IsCrashAnim(const std::string& name) {
    if (name == "crash" || name == "crash3" || name == "crash1x" || name == "goldcrash3") {
        return true;
    }
    return name.size() == 6 && name.compare(0, 5, "crash") == 0 && name[5] >= '1' && name[5] <= '7';
}

// The name of the animation an actor plays, or empty.
std::string AnimName(Zo2DSActorRef* actor) {
    Zo2DSActor* anim = actor != nullptr ? actor->GetActor() : nullptr;
    return anim != nullptr ? anim->mName : std::string();
}

// False for the cell (-100, -100) of a cleared item and also when there is no board, so such an
// item's drop starts from the point the action brings.
bool InsideBoard(const Board::GPosition& at) {
    const Board* board = ItemVisualContract::sVisualHelper.board;
    return board != nullptr && at.row >= 0 && at.col >= 0 && at.row < board->rows && at.col < board->cols;
}

}  // namespace

ItemVisual::ItemVisual() = default;

ItemVisual::~ItemVisual() = default;

// The cast holds because OnCreate installs an EnhanceActorRef and SetSpriteFile hands the same
// actor back with another file.
EnhanceActorRef* ItemVisual::GetVisualActor() const { return static_cast<EnhanceActorRef*>(GetSprite()); }

unsigned ItemVisual::OwnId() const { return GetEntity() != nullptr ? GetEntity()->GetID() : 0; }

// Looked up on every call, because mGridPos changes with moves and drops. Null without a board,
// which callers must expect.
const BoardItem* ItemVisual::Item() const {
    const Board* board = sVisualHelper.board;
    return board != nullptr ? board->GetItem(mGridPos.row, mGridPos.col) : nullptr;
}

Talum::Vec2D<float> ItemVisual::WorldOf(int row, int column) const {
    // The shared helper's configuration comes first, the round's own is the fallback, and without
    // both the result is a default vector.
    const VeyGameConfig* config = sVisualHelper.config != nullptr ? sVisualHelper.config : VeyRound::Config();
    if (config == nullptr) {
        return {};
    }
    const auto point = config->GridToWorld(row, column);
    return Talum::Vec2D<float>(point.first, point.second);
}

void ItemVisual::SetDepth(float depth) {
    if (mTransform != nullptr) {
        mTransform->SetDepth(depth);
    }
}

void ItemVisual::PlaceTransform(const Talum::Vec2D<float>& point) {
    if (mTransform != nullptr) {
        mTransform->SetPosition(point);
    }
}

Talum::Vec2D<float> ItemVisual::TransformPosition() const {
    return mTransform != nullptr ? mTransform->GetTransform().mPosition : Talum::Vec2D<float>();
}

// Takes back the frame replacement made by PlayPetBlockLook, so that a reused actor does not carry
// the pet's picture into its next look.
void ItemVisual::ClearReplacements() {
    if (EnhanceActorRef* actor = GetVisualActor()) {
        actor->ClearReplaceFrames();
    }
}

void ItemVisual::OnCreate(TiXmlNode* settings) {
    // Stays 0 when the settings, the Layer element or its text is missing, or when the text is not
    // a number.
    int layer = 0;
    TiXmlElement* element = settings != nullptr ? settings->FirstChildElement("Layer") : nullptr;
    if (element != nullptr && element->GetText() != nullptr) {
        std::sscanf(element->GetText(), "%d", &layer);
    }
    SetLayer(layer);
    auto* actor = new EnhanceActorRef();
    // The marks are created once and hidden, and the actor holds them from then on. Later look
    // changes only play, show and hide them, which is why they use the entries without a null
    // test.
    for (Zo2DSActorRef*& child : mChildren) {
        child = new Zo2DSActorRef(nullptr);
        child->SetVisible(false);
        actor->AddChild(child);
    }
    // Smooth sampling for the item and, through the drawing settings, its marks.
    actor->Filter = 1;
    SetSprite(actor, static_cast<std::uint32_t>(kNoFile));
}

// The id is also remembered because OnCrashArrived plays the ordinary and gold crashes from the
// item's own file. The existing actor is passed back in, which keeps its child marks.
void ItemVisual::SetSpriteFile(std::int32_t fileId) {
    mSpriteFileId = fileId;
    SetSprite(GetSprite(), static_cast<std::uint32_t>(fileId));
}

void ItemVisual::PlayAnim(const char* name) {
    if (name != nullptr) {
        JqVisualComponent::PlayAnim(std::string(name), false);
    }
}

void ItemVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    // Placement and depth calls go through this transform and do nothing without it, so it is
    // fetched before the item is scaled and put on its cell.
    mTransform = Talum::TransformComponent::FromEntity(GetEntity());
    if (mTransform != nullptr) {
        const DeviceAdaptor* adaptor = sVisualHelper.adaptation;
        const float scale = adaptor != nullptr ? adaptor->GetScale() : 1.0f;
        mTransform->SetScale(Talum::Vec2D<float>(scale, scale));
        PlaceTransform(WorldOf(mGridPos.row, mGridPos.col));
    }
}

void ItemVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    if (mCurrAction != nullptr) {
        mCurrAction->Update(seconds);
        // Without its crash animation a death ends with its road, so the round never waits on it.
        if (mCurrAction == &mDeadAction && !mCrashPlaying && mDeadAction.finished) {
            TerminateCurrAction(nullptr);
        }
    }
    // Runs last, so that reports queued by an action ending in this update leave in the same
    // update. Reports queued by events in between wait for the next one.
    Flush();
}

// Plays an animation from a file other than the item's own. With no file id, a wrong or missing
// actor, or a file the manager does not have, it returns without a word and the actor keeps what
// it was playing; OnCrashArrived therefore checks the result afterwards.
void ItemVisual::PlayAnimInOtherFile(Zo2DSActorRef* actor, std::int32_t fileId, const std::string& name, bool loop) {
    if (fileId == kNoFile || actor == nullptr || !actor->GetRTTI()->IsKindOf(&Zo2DSActorRef::sRTTI) ||
        Zo2DSActorFileMgr::sInstance == nullptr ||
        Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId)) == nullptr) {
        return;
    }
    // Only "crash1" has a bonus stage variant: there a ghost with crash index 0 plays "crash1x",
    // while index 1 still plays "crash2".
    const std::string played = name == "crash1" && VeyRound::IsBonusStage() ? std::string("crash1x") : name;
    // Going through 32 unsigned bits keeps a negative id from being sign-extended where unsigned
    // long has 64 bits.
    JqVisualComponent::PlayAnim(actor, static_cast<unsigned long>(static_cast<std::uint32_t>(fileId)), played, loop);
}

// Two layers: the item's own looping animation and the light mark from the effect file. SetFocus
// hides that light while the item is pressed, and calling this again on release brings it back.
void ItemVisual::PlaySmileLook(const char* name) {
    ClearReplacements();
    JqVisualComponent::PlayAnim(std::string(name), true);
    PlayAnimInOtherFile(mChildren[kChildLight], static_cast<std::int32_t>(sVisualHelper.effectFileId), ITEM_LIGHT,
                        true);
    mChildren[kChildLight]->SetVisible(true);
}

void ItemVisual::PlayGhostLook() {
    // A new look would replace the crash animation, whose end is what closes the death.
    if (mDeathRunning) {
        return;
    }
    const std::int32_t special = static_cast<std::int32_t>(sVisualHelper.specialFileId);
    PlayAnimInOtherFile(GetVisualActor(), special, ITEM_DIZZY, true);
    const BoardItem* item = Item();
    if (item != nullptr && item->fastPowerFlag) {
        PlayAnimInOtherFile(mChildren[kChildFastPower], special, ITEM_FAST_POWER, true);
        // Nothing in the ghost look hides this mark again; it stays until OnDataClear hides all
        // marks.
        mChildren[kChildFastPower]->SetVisible(true);
    }
}

void ItemVisual::PlayBombLook(const char* name) {
    if (mDeathRunning) {
        return;
    }
    PlayAnimInOtherFile(GetVisualActor(), static_cast<std::int32_t>(sVisualHelper.specialFileId), name, true);
}

void ItemVisual::PlayPetBlockLook() {
    const UserGameVO& values = VeyRound::Values();
    // The look follows the first of the round's pets, with -1 when there is none. Without a
    // signed-in player or a pet system the avatar index is 21.
    const int pet = values.roundPets.empty() ? -1 : values.roundPets.front();
    int avatar = 21;
    if (const Player* player = SignedInPlayer()) {
        const PetSystem* pets = player->GetPetSystem();
        avatar = pets != nullptr ? pets->GetPetAvatarIndex(pet) : 21;
    }
    PetAssets assets;
    assets.Initialize();
    const int frame = assets.GetBlkNormalFrameId(avatar);
    EnhanceActorRef* actor = GetVisualActor();
    // A negative frame id means no replacement: the block then plays with the picture of its own
    // file.
    if (actor != nullptr && frame >= 0) {
        actor->ReplaceFrame(0, frame);
    }
    PlayAnimInOtherFile(actor, assets.blockActorFile, assets.blockAnims[0], true);
}

// True when the look was handled here. Plain, crazy and gold give false, and the caller decides
// what they show. The smile and pet block looks do not test mDeathRunning themselves, so a caller
// has to rule out a running death first.
bool ItemVisual::PlaySpecialLook(int special) {
    switch (special) {
        case BoardItem::Smile:
            PlaySmileLook(ITEM_SMILE);
            return true;
        case BoardItem::Ghost:
            PlayGhostLook();
            return true;
        case BoardItem::Bomb:
            PlayBombLook(ITEM_BOMB);
            return true;
        case BoardItem::PetBlock:
            PlayPetBlockLook();
            return true;
        case BoardItem::GoldSmile:
            PlaySmileLook(ITEM_GOLD_SMILE);
            return true;
        case BoardItem::GoldBomb:
            PlayBombLook(ITEM_BOMB_GOLD);
            return true;
        default:
            return false;
    }
}

void ItemVisual::PlayInitialAnim() {
    if (mDeathRunning) {
        return;
    }
    // Cleared before the look is chosen, not after, because the pet block look sets its own
    // replacement.
    ClearReplacements();
    const BoardItem* item = Item();
    // A cell without an item counts as plain and so gets the normal animation.
    const int special = item != nullptr ? static_cast<int>(item->special) : static_cast<int>(BoardItem::Plain);
    if (PlaySpecialLook(special)) {
        return;
    }
    const char* once = special == BoardItem::Crazy ? ITEM_CRAZY : special == BoardItem::Gold ? ITEM_GOLD : ITEM_NORMAL;
    JqVisualComponent::PlayAnim(std::string(once), false);
}

void ItemVisual::OnSpecialTypeChanged() {
    const BoardItem* item = Item();
    if (mDeathRunning || item == nullptr) {
        return;
    }
    // Crazy and gold keep their look until the next initial look or release.
    PlaySpecialLook(static_cast<int>(item->special));
}

void ItemVisual::OnAttachTypeChanged() {
    Zo2DSActorRef* child = mChildren[kChildAttach];
    const BoardItem* item = Item();
    const int attach = item != nullptr ? static_cast<int>(item->attach) : 0;
    // The order follows the attach values: 1 to 4 index this table from 0, and 5 and 6 index the
    // next one, so attach 6 takes kPvpMarks[1], the lock mark. A new value needs its entry in the
    // right place; values outside 0 to 6 leave the mark as it is.
    static const char* const kEffectMarks[] = {ITEM_TIME_ADD, ITEM_GOLD_ADD, ITEM_WIND, ITEM_SPLIPPERS};
    static const char* const kPvpMarks[] = {ITEM_DYE_ADD, ITEM_LOCK_ADD};
    if (attach == 0) {
        child->SetVisible(false);
    } else if (attach >= 1 && attach <= 4) {
        PlayAnimInOtherFile(child, static_cast<std::int32_t>(sVisualHelper.effectFileId), kEffectMarks[attach - 1],
                            true);
        child->SetVisible(true);
    } else if (attach == 5 || attach == 6) {
        PlayAnimInOtherFile(child, static_cast<std::int32_t>(sVisualHelper.pvpEffectFileId), kPvpMarks[attach - 5],
                            true);
        child->SetVisible(true);
    }
}

void ItemVisual::OnLockStateChanged() {
    const BoardItem* item = Item();
    const int lock = item != nullptr ? static_cast<int>(item->lock) : 0;
    Zo2DSActorRef* locked = mChildren[kChildLock];
    Zo2DSActorRef* breaking = mChildren[kChildLockBreak];
    const std::int32_t file = static_cast<std::int32_t>(sVisualHelper.pvpEffectFileId);
    if (lock == 0) {
        locked->SetVisible(false);
        breaking->SetVisible(false);
    } else if (lock == 1) {
        PlayAnimInOtherFile(locked, file, ITEM_LOCK, true);
        locked->SetVisible(true);
        breaking->SetVisible(false);
    } else if (lock == 2) {
        locked->SetVisible(false);
        // Played once, not looped, because the end of this animation is what makes OnAnimOver free
        // the item on the board.
        PlayAnimInOtherFile(breaking, file, ITEM_LOCKBREAK, false);
        breaking->SetVisible(true);
    }
}

void ItemVisual::SetFocus(bool focused) {
    // Any running action owns the animation, so a press during a move, drop or death changes
    // nothing.
    if (mCurrAction != nullptr) {
        return;
    }
    const BoardItem* item = Item();
    // These four play from files other than the item's own and keep their look whether pressed or
    // not.
    if (item != nullptr && (item->special == BoardItem::Ghost || item->special == BoardItem::Bomb ||
                            item->special == BoardItem::PetBlock || item->special == BoardItem::GoldBomb)) {
        return;
    }
    if (item == nullptr) {
        JqVisualComponent::PlayAnim(std::string(ITEM_NORMAL), false);
        return;
    }
    ClearReplacements();
    if (focused) {
        const char* name = item->special == BoardItem::Gold        ? ITEM_GOLD_PRESS
                           : item->special == BoardItem::GoldSmile ? ITEM_GOLD_SMILE
                                                                   : ITEM_PRESS;
        JqVisualComponent::PlayAnim(std::string(name), true);
        mChildren[kChildLight]->SetVisible(false);
        return;
    }
    // Release puts back the look of the item's present special type, which may have changed while
    // it was pressed.
    switch (item->special) {
        case BoardItem::Smile:
            PlaySmileLook(ITEM_SMILE);
            break;
        case BoardItem::Crazy:
            JqVisualComponent::PlayAnim(std::string(ITEM_CRAZY), false);
            break;
        case BoardItem::Gold:
            JqVisualComponent::PlayAnim(std::string(ITEM_GOLD), false);
            break;
        case BoardItem::GoldSmile:
            PlaySmileLook(ITEM_GOLD_SMILE);
            break;
        default:
            JqVisualComponent::PlayAnim(std::string(ITEM_NORMAL), false);
            break;
    }
}

void ItemVisual::OnDataSet(const Board::GPosition& position) {
    SetVisible(true);
    // Set before the looks below, which read the board at this cell; the board must already hold
    // the item when the event arrives.
    mGridPos = position;
    PlaceTransform(WorldOf(position.row, position.col));
    PlayInitialAnim();
    OnAttachTypeChanged();
    SetVisible(true);
}

void ItemVisual::OnDataClear() {
    // Far outside the board, so InsideBoard fails and the next drop starts from the point its
    // action brings instead of from this parking place.
    mGridPos = {-100, -100};
    mCrashIndex = -1;
    PlaceTransform(WorldOf(static_cast<int>(kOffBoard), static_cast<int>(kOffBoard)));
    SetDepth(NORMAL_DEPTH);
    for (Zo2DSActorRef* child : mChildren) {
        child->SetVisible(false);
    }
    SetVisible(false);
    // The action is let go without queueing reports, unlike in TerminateCurrAction.
    mCurrAction = nullptr;
    PlayInitialAnim();
}

// Accepts an action by copying it into the slot of its kind, so the sender's object is not needed
// afterwards. The entity id is written first so that the copy carries it, and taken tells the
// sender that the action was accepted. An unknown kind is left untaken.
void ItemVisual::TakeAction(ItemAction* action) {
    if (action == nullptr) {
        return;
    }
    action->entityId = OwnId();
    switch (action->kind) {
        case ItemAction::kEnter:
            // The old action ends before the new one is copied, here and in the cases below. When
            // both are of one kind they share a slot, and the Clear at the end of
            // TerminateCurrAction would otherwise wipe the new action.
            TerminateCurrAction(action);
            action->taken = true;
            mEnterAction = *static_cast<ItemEnterAction*>(action);
            SetDepth(DROP_DEPTH);
            mCurrAction = &mEnterAction;
            mEnterAction.Start();
            break;
        case ItemAction::kNeighborMove:
            TerminateCurrAction(action);
            action->taken = true;
            mNeighborMoveAction = *static_cast<NeighborMoveAction*>(action);
            SetDepth(DROP_DEPTH);
            // The item belongs to its new cell from the start of the move, not from its end, so
            // look changes on the way read the right board item. The road below also uses it as
            // its end.
            mGridPos = mNeighborMoveAction.cell;
            mNeighborMoveAction.Set(WorldOf(mNeighborMoveAction.originCell.row, mNeighborMoveAction.originCell.col),
                                    WorldOf(mGridPos.row, mGridPos.col), SWAP_MOVE_TIME);
            mCurrAction = &mNeighborMoveAction;
            mNeighborMoveAction.Start();
            break;
        case ItemAction::kFailedNeighborMove:
            TerminateCurrAction(action);
            action->taken = true;
            mFailedMoveAction = *static_cast<FailedNeighborMoveAction*>(action);
            // Only the leading item of the pair is raised above the others. mGridPos is left alone
            // because the swap failed and the item keeps its cell; the action gets twice the time
            // of a single swap move.
            if (mFailedMoveAction.leading) {
                SetDepth(DROP_DEPTH);
            }
            mFailedMoveAction.Set(WorldOf(mFailedMoveAction.cell.row, mFailedMoveAction.cell.col),
                                  WorldOf(mFailedMoveAction.neighbourCell.row, mFailedMoveAction.neighbourCell.col),
                                  2.0f * SWAP_MOVE_TIME);
            mCurrAction = &mFailedMoveAction;
            mFailedMoveAction.Start();
            break;
        case ItemAction::kDrop:
        case ItemAction::kDyeDrop: {
            // A dye drop is also an ItemDropAction, so both kinds share the road handling and
            // differ only in their slot and reports.
            auto* handed = static_cast<ItemDropAction*>(action);
            action->taken = true;
            const bool inside = InsideBoard(mGridPos);
            const Talum::Vec2D<float> here = TransformPosition();
            // Compared in whole units: 120.7 and 120.2 both become 120 and count as the same
            // place, so tiny remainders start no drop. An item outside the board skips this test.
            if (inside && static_cast<int>(here.x) == static_cast<int>(handed->end.x) &&
                static_cast<int>(here.y) == static_cast<int>(handed->end.y)) {
                // Already on its end point: nothing moves, but the drop is still reported (on the
                // next update) so that its patch can finish.
                TerminateCurrAction(nullptr);
                mGridPos = handed->cell;
                const std::int32_t id = static_cast<std::int32_t>(OwnId());
                if (action->kind == ItemAction::kDyeDrop) {
                    const auto* dyed = static_cast<DyeItemDropAction*>(action);
                    Queue(kEvtReclaimItemEntity,
                          {static_cast<std::int32_t>(dyed->replacedEntityId), dyed->replacedKind + 1});
                    Queue(kEvtItemDyeDropOver, {handed->cell.row, handed->cell.col, handed->patch, id, 1});
                } else {
                    Queue(kEvtItemDropOver, {handed->cell.row, handed->cell.col, handed->patch, id, 1});
                }
                break;
            }
            if (inside) {
                // An item already on the board falls from where it stands, perhaps in the middle
                // of an earlier drop, so it does not jump to the start point of the new road.
                handed->start = here;
                handed->current = here;
            }
            // Passing the new action on lets an interrupted drop report that another one of its
            // kind follows.
            TerminateCurrAction(action);
            ItemDropAction* slot;
            if (action->kind == ItemAction::kDrop) {
                mDropAction = *handed;
                slot = &mDropAction;
            } else {
                mDyeDropAction = *static_cast<DyeItemDropAction*>(action);
                slot = &mDyeDropAction;
            }
            // The item may still be hidden from OnDataClear. Its cell has to be set before
            // PlayInitialAnim, which picks the look from the board.
            SetVisible(true);
            SetDepth(DROP_DEPTH);
            mGridPos = slot->cell;
            PlayInitialAnim();
            // The drop keeps the time and acceleration its road was given by the refill.
            mCurrAction = slot;
            slot->Start();
            break;
        }
        case ItemAction::kDead:
            TerminateCurrAction(action);
            action->taken = true;
            mDeadAction = *static_cast<ItemDeadAction*>(action);
            mCurrAction = &mDeadAction;
            // From here look changes are refused. The action is current but not started: its road
            // and animation begin only in OnCrashArrived.
            mDeathRunning = true;
            mCrashPlaying = false;
            if (mDeadAction.details.special == BoardItem::PetBlock) {
                const Talum::Vec2D<float> at = WorldOf(mDeadAction.details.row, mDeadAction.details.col);
                PetBlockCrashData data{at.x, at.y, mDeadAction.details.kind, mDeadAction.details.eraseDelay};
                // Posted at once instead of through the queue, with data that lives only in this
                // block.
                VeyRound::PostToAIManager(kEvtPetBlockCrashed, &data);
            }
            break;
        default:
            break;
    }
}

// The single way to end an action with its reports: it lowers the item to normal depth and queues
// what belongs to the kind. The successor is the action about to take over, or null when none
// follows. Does nothing when no action runs.
void ItemVisual::TerminateCurrAction(const ItemAction* successor) {
    if (mCurrAction == nullptr) {
        return;
    }
    ItemAction* ended = mCurrAction;
    mCurrAction = nullptr;
    SetDepth(NORMAL_DEPTH);
    const std::int32_t row = ended->cell.row;
    const std::int32_t col = ended->cell.col;
    const std::int32_t id = static_cast<std::int32_t>(OwnId());
    const int successorKind = successor != nullptr ? successor->kind : ItemAction::kNone;
    switch (ended->kind) {
        case ItemAction::kEnter:
            Queue(kEvtItemActionStarted);
            break;
        case ItemAction::kNeighborMove:
            Queue(kEvtItemExchangeOver, {row, col, ended->patch});
            break;
        case ItemAction::kFailedNeighborMove:
            Queue(kEvtItemMoveBackOver, {row, col, ended->patch});
            break;
        case ItemAction::kDrop:
            // The last word is 0 when another drop takes over and 1 otherwise. An item redirected
            // in mid-fall thus reports 0 for its first patch and 1 when the second drop ends
            // undisturbed.
            Queue(kEvtItemDropOver, {row, col, ended->patch, id, successorKind == ItemAction::kDrop ? 0 : 1});
            break;
        case ItemAction::kDyeDrop:
            Queue(kEvtReclaimItemEntity,
                  {static_cast<std::int32_t>(mDyeDropAction.replacedEntityId), mDyeDropAction.replacedKind + 1});
            Queue(kEvtItemDyeDropOver, {row, col, ended->patch, id, successorKind == ItemAction::kDyeDrop ? 0 : 1});
            break;
        case ItemAction::kDead:
            // The crash is reported once for each death: early by the animation's key event in
            // OnAnimEvent, or here if that event never came.
            if (!mDeadAction.reported) {
                Queue(kEvtItemCrashOver, {ended->patch});
            }
            if (mDeadAction.details.special == BoardItem::PetBlock && PlayerData::self != nullptr) {
                PlayerData::self->userGameVO.myPets.valueF = 4;
            }
            // The dead item gives itself back by entity id and type index. The queue keeps this
            // order, so the crash report, if still owed, goes out first.
            Queue(kEvtReclaimItemEntity, {id, mItemTypeIndex});
            Queue(kEvtItemDeadOver);
            mDeathRunning = false;
            mCrashPlaying = false;
            break;
        default:
            break;
    }
    // Comes last, because the reports above still read the patch and the details from the action.
    ended->Clear();
}

void ItemVisual::OnCrashArrived() {
    // An arrival without a running death is ignored, since the details would belong to no present
    // crash.
    if (mCurrAction != &mDeadAction) {
        return;
    }
    ItemDetails details = mDeadAction.details;
    VeyRound::PostToEntity(sVisualHelper.crashEffectEntity, kEvtCrashEffectItem, &details);
    SetDepth(DEAD_DEPTH);
    EnhanceActorRef* actor = GetVisualActor();
    const std::int32_t special = static_cast<std::int32_t>(sVisualHelper.specialFileId);
    const std::int32_t own = mSpriteFileId;
    std::string played;
    std::int32_t file = special;
    switch (details.special) {
        case BoardItem::Ghost:
            // Index 0 gives "crash1" and index 6 gives "crash7", the last numbered name that
            // IsCrashAnim accepts.
            played = "crash" + std::to_string(mCrashIndex + 1);
            break;
        case BoardItem::Bomb:
        case BoardItem::GoldBomb:
            played = ITEM_CRASH;
            break;
        case BoardItem::PetBlock:
            // The pet's picture is removed before the crash plays, otherwise the crash would start
            // with the replaced frame.
            ClearReplacements();
            played = ITEM_CRASH;
            break;
        case BoardItem::Gold:
        case BoardItem::GoldSmile: {
            ClearReplacements();
            played = ITEM_GOLD_CRASH;
            // Gold and ordinary items crash from their own sprite file; the other types use the
            // shared special file set above.
            file = own;
            std::int32_t words[3] = {details.row, details.col, -1};
            VeyRound::PostToEntityManager(kEvtGoldItemCrashed, words);
            break;
        }
        default:
            ClearReplacements();
            played = ITEM_CRASH_3;
            file = own;
            break;
    }
    PlayAnimInOtherFile(actor, file, played, false);
    // Looks at what the actor really plays, because PlayAnimInOtherFile may have refused. When
    // this is false, OnUpdate ends the death as soon as its road is finished.
    mCrashPlaying = actor != nullptr && actor->mPlay && IsCrashAnim(AnimName(actor));
    const Talum::Vec2D<float> here = TransformPosition();
    // With the target flag the item travels to the target cell while it crashes; otherwise its
    // road starts and ends where it stands.
    const Talum::Vec2D<float> to = details.targetFlag != 0 ? WorldOf(details.targetRow, details.targetCol) : here;
    mDeadAction.Set(here, to, DEAD_MOVE_TIME);
    mDeadAction.Start();
}

void ItemVisual::OnAnimOver(Zo2DSActorRef* actor) {
    if (actor == nullptr) {
        return;
    }
    const std::string name = AnimName(actor);
    // All three must hold: a child's animation, an ordinary one, or a crash that ends after its
    // death was closed does not end anything.
    if (actor == GetSprite() && IsCrashAnim(name) && mCurrAction == &mDeadAction) {
        TerminateCurrAction(nullptr);
        return;
    }
    if (name == ITEM_LOCKBREAK) {
        mChildren[kChildLockBreak]->SetVisible(false);
        Board* board = sVisualHelper.board;
        BoardItem* item = board != nullptr ? board->GetItem(mGridPos.row, mGridPos.col) : nullptr;
        if (item != nullptr) {
            // The lock stays on the board until the break animation is over. Only then is the item
            // free, and the queued drop checks let the board react to it.
            item->lock = BoardItem::Free;
            Queue(kEvtDropChecks);
        }
    }
}

// The crash animation's key event reports the crash before the animation is over. The reported
// flag keeps TerminateCurrAction from reporting it a second time, and mCurrAction stays set, so
// the death still ends there and the entity is given back.
void ItemVisual::OnAnimEvent(const std::string& name) {
    if (name != EVENT_ITEM_DEAD || !mDeathRunning || mDeadAction.reported || mCurrAction != &mDeadAction) {
        return;
    }
    mDeadAction.reported = true;
    Queue(kEvtItemCrashOver, {mDeadAction.patch});
    mDeathRunning = false;
}

void ItemVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) {
        return;
    }
    switch (event->mID) {
        case Talum::kEntityEventAnimDone:
            OnAnimOver(static_cast<Zo2DSActorRef*>(event->mData));
            break;
        case Talum::kEntityEventAnimKey:
            if (event->mData != nullptr) {
                OnAnimEvent(*static_cast<const std::string*>(event->mData));
            }
            break;
        case kEvtItemActionGot:
            TakeAction(static_cast<ItemAction*>(event->mData));
            break;
        case kEvtItemActionOver:
            // Without data the notice ends whatever runs. With data it must name the running slot,
            // so a late notice from a different action cannot end the new one.
            if (mCurrAction != nullptr && (event->mData == nullptr || event->mData == mCurrAction)) {
                TerminateCurrAction(nullptr);
            }
            break;
        case kEvtItemCrashArrived:
            OnCrashArrived();
            break;
        case kEvtItemSpecialChanged:
            OnSpecialTypeChanged();
            break;
        case kEvtItemAttachChanged:
            OnAttachTypeChanged();
            break;
        case kEvtItemLockChanged:
            OnLockStateChanged();
            break;
        case kEvtItemDataSet:
            if (event->mData != nullptr) {
                OnDataSet(*static_cast<const Board::GPosition*>(event->mData));
            }
            break;
        case kEvtItemDataClear:
            OnDataClear();
            break;
        case kEvtItemSetPosition:
            if (event->mData != nullptr) {
                // The data is a pair of floats, x then y, in the same world coordinates that
                // WorldOf gives.
                const float* point = static_cast<const float*>(event->mData);
                PlaceTransform(Talum::Vec2D<float>(point[0], point[1]));
            }
            break;
        case kEvtItemCrashIndex:
            if (event->mData != nullptr) {
                // Kept for OnCrashArrived, which builds the ghost's crash name from it, so it has
                // to arrive before the crash does.
                mCrashIndex = *static_cast<const std::int32_t*>(event->mData);
            }
            break;
        default:
            break;
    }
}

void ItemVisual::Flush() {
    std::vector<Pending> out;
    // The queue is emptied before anything is posted. A report queued in answer to one of these
    // lands in the fresh list and goes out with the next flush, without disturbing this loop.
    out.swap(mPending);
    for (Pending& p : out) {
        if (p.id == kEvtItemExchangeOver || p.id == kEvtItemMoveBackOver) {
            VeyExchanged_Data data{p.words[0], p.words[1], p.words[2]};
            VeyRound::PostToAIManager(p.id, &data);
        } else if (p.id == kEvtItemDropOver || p.id == kEvtItemDyeDropOver) {
            // The words must stand in the order in which the Queue calls list them: 3, 4, 7, id, 0
            // means row 3, column 4, patch 7, the entity and a false last flag.
            VeyDrop_Data data{p.words[0], p.words[1], p.words[2], static_cast<unsigned>(p.words[3]), p.words[4] != 0};
            VeyRound::PostToAIManager(p.id, &data);
        } else {
            // Other reports pass their plain words, or null when they have none. The pointer leads
            // into the local list, which is gone after this function.
            VeyRound::PostToAIManager(p.id, p.words.empty() ? nullptr : p.words.data());
        }
    }
}

}  // namespace VeyGame
