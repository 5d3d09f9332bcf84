#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "ItemAction.h"
#include "ItemVisualContract.h"
#include "JqVisualComponent.h"

class Zo2DSActorRef;

namespace Talum {
class TransformComponent;
}

namespace VeyGame {

class EnhanceActorRef;

// What PetBlockCrashed (461) carries: the world point of the dead pet block, its kind and its
// erase delay.
struct PetBlockCrashData {
    float x = 0.0f;
    float y = 0.0f;
    int kind = 0;
    float eraseDelay = 0.0f;
};

// The look of one board item: its sprite animation, special, attachment and lock marks, and the
// item actions the rules hand it (enter, swap, move back, drop, dyed drop, death). It reads the
// board item at its grid position whenever it is told that something changed, and reports the
// end of every action to the AI manager from its frame update, never inside the call that handed
// the action over.
class ItemVisual : public JqVisualComponent, public ItemVisualContract {
public:
    static const Talum::RTTI sRTTI;

    static const char* const ITEM_NORMAL;
    static const char* const ITEM_PRESS;
    static const char* const ITEM_SMILE;
    static const char* const ITEM_CRAZY;
    static const char* const ITEM_DIZZY;
    static const char* const ITEM_FAST_POWER;
    static const char* const ITEM_BOMB;
    static const char* const ITEM_LIGHT;
    static const char* const ITEM_TIME_ADD;
    static const char* const ITEM_GOLD_ADD;
    static const char* const ITEM_WIND;
    static const char* const ITEM_SPLIPPERS;
    static const char* const ITEM_CRASH_3;
    static const char* const ITEM_CRASH;
    static const char* const ITEM_LOCK_ADD;
    static const char* const ITEM_LOCK;
    static const char* const ITEM_LOCKBREAK;
    static const char* const ITEM_DYE_ADD;
    static const char* const EVENT_ITEM_DEAD;
    static const char* const ITEM_GOLD;
    static const char* const ITEM_BOMB_GOLD;
    static const char* const ITEM_GOLD_SMILE;
    static const char* const ITEM_GOLD_CRASH;
    static const char* const ITEM_GOLD_PRESS;

    static constexpr float NORMAL_DEPTH = 1.0f;
    static constexpr float DROP_DEPTH = 2.0f;
    static constexpr float DEAD_DEPTH = 3.0f;
    // One leg of a swap, in seconds; a refused swap goes there and back in twice the time.
    static constexpr float SWAP_MOVE_TIME = 0.12f;
    // The road of a dying item to its target cell.
    static constexpr float DEAD_MOVE_TIME = 0.3f;

    // The five children of the visual actor.
    enum Child { kChildLight = 0, kChildAttach, kChildFastPower, kChildLock, kChildLockBreak, kChildCount };

    ItemVisual();
    ~ItemVisual() override;
    ItemVisual(const ItemVisual&) = delete;
    ItemVisual& operator=(const ItemVisual&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ItemVisual(); }
    void OnEvent(Talum::Event* event) override;
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // ItemVisualContract.
    void SetFocus(bool focused) override;
    bool IsActionRunning() const override { return mCurrAction != nullptr; }
    void SetSpriteFile(std::int32_t fileId) override;
    void SetItemTypeIndex(std::int32_t index) override { mItemTypeIndex = index; }
    void PlayAnim(const char* name) override;
    void SetVisible(bool visible) override { JqVisualComponent::SetVisible(visible); }
    using JqVisualComponent::PlayAnim;

    // Plays name of the file fileId on actor; nothing for file -1, a missing actor or an unloaded
    // file. In a bonus stage "crash1" becomes "crash1x".
    void PlayAnimInOtherFile(Zo2DSActorRef* actor, std::int32_t fileId, const std::string& name, bool loop);

    const Board::GPosition& GetGridPosition() const { return mGridPos; }
    std::int32_t GetItemTypeIndex() const { return mItemTypeIndex; }
    std::int32_t GetCrashIndex() const { return mCrashIndex; }
    bool IsDeathRunning() const { return mDeathRunning; }
    EnhanceActorRef* GetVisualActor() const;
    Zo2DSActorRef* GetChild(Child child) const { return mChildren[child]; }
    const ItemAction* GetCurrAction() const { return mCurrAction; }

private:
    // An end event waiting for the next frame update.
    struct Pending {
        std::int32_t id;
        std::vector<std::int32_t> words;
    };

    const BoardItem* Item() const;
    Talum::Vec2D<float> WorldOf(int row, int column) const;
    unsigned OwnId() const;
    void SetDepth(float depth);
    void PlaceTransform(const Talum::Vec2D<float>& point);
    Talum::Vec2D<float> TransformPosition() const;
    void ClearReplacements();

    void PlayInitialAnim();
    void PlaySmileLook(const char* name);
    void PlayGhostLook();
    void PlayBombLook(const char* name);
    void PlayPetBlockLook();
    void OnSpecialTypeChanged();
    void OnAttachTypeChanged();
    void OnLockStateChanged();
    void OnDataSet(const Board::GPosition& position);
    void OnDataClear();
    void TakeAction(ItemAction* action);
    void TerminateCurrAction(const ItemAction* successor);
    void OnCrashArrived();
    void OnAnimOver(Zo2DSActorRef* actor);
    void OnAnimEvent(const std::string& name);
    void Queue(std::int32_t id, std::vector<std::int32_t> words = {}) { mPending.push_back({id, std::move(words)}); }
    void Flush();

    Board::GPosition mGridPos{-100, -100};
    std::int32_t mItemTypeIndex = -1;
    std::int32_t mSpriteFileId = -1;  // the item kind's own sprite file
    ItemEnterAction mEnterAction;
    NeighborMoveAction mNeighborMoveAction;
    FailedNeighborMoveAction mFailedMoveAction;
    ItemDropAction mDropAction;
    ItemDeadAction mDeadAction;
    DyeItemDropAction mDyeDropAction;
    ItemAction* mCurrAction = nullptr;
    Talum::TransformComponent* mTransform = nullptr;  // not owned
    bool mDeathRunning = false;
    // The death's crash animation plays; without it the death ends with its road.
    bool mCrashPlaying = false;
    std::int32_t mCrashIndex = -1;
    Zo2DSActorRef* mChildren[kChildCount] = {};  // owned by the visual actor
    std::vector<Pending> mPending;
};

}  // namespace VeyGame
