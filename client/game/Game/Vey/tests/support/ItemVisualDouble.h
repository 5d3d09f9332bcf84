#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "Entity/Component/Component.h"
#include "ItemAction.h"
#include "ItemVisualContract.h"

namespace VeyGame {

// A headless stand-in for the board item's visual: it takes item actions, runs them in its frame
// update with short fixed times and reports their ends to the AI manager as the real visual does.
// It answers only from OnUpdate, never inside the call that hands it an action.
class ItemVisualDouble : public Talum::Component, public ItemVisualContract {
public:
    static const Talum::RTTI sRTTI;
    static constexpr float kSwapTime = 0.1f;
    static constexpr float kCrashTime = 0.1f;
    static constexpr float kLockTime = 0.1f;

    ItemVisualDouble();
    ~ItemVisualDouble() override;
    ItemVisualDouble(const ItemVisualDouble&) = delete;
    ItemVisualDouble& operator=(const ItemVisualDouble&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ItemVisualDouble(); }
    std::uint32_t GetFamily() const override { return Talum::kFamilyVisual; }
    void OnEvent(Talum::Event* event) override;
    void OnUpdate(float dt) override;

    void SetFocus(bool focused) override { focus = focused; }
    bool IsActionRunning() const override { return current != nullptr; }
    void SetSpriteFile(std::int32_t fileId) override { spriteFile = fileId; }
    void SetItemTypeIndex(std::int32_t index) override { typeIndex = index; }
    void PlayAnim(const char* name) override { lastAnim = name; }
    void SetVisible(bool value) override { visible = value; }

    // Runs OnUpdate of every item visual in the entity manager, in id order.
    static void UpdateAll(float dt);

    bool focus = false;
    std::int32_t spriteFile = -1;
    std::int32_t typeIndex = -1;
    std::string lastAnim;
    bool visible = false;
    Board::GPosition cell{-100, -100};
    // The start point of the last drop handed over.
    Talum::Vec2D<float> dropStart;
    // The start point of the last fly-in handed over.
    Talum::Vec2D<float> enterStart;
    // Event ids handed over, in order.
    std::vector<std::int32_t> received;

private:
    // An end event waiting for the next frame update.
    struct Pending {
        std::int32_t id;
        std::vector<std::int32_t> words;
        unsigned entityId;
    };

    void Take(ItemAction* action);
    // Ends the current action; successorKind is the kind of the action that replaces it (0: none).
    void Terminate(int successorKind);
    void Queue(std::int32_t id, std::vector<std::int32_t> words) { pending.push_back({id, std::move(words), 0}); }
    void Flush();
    static std::vector<ItemVisualDouble*>& All();
    Talum::Vec2D<float> WorldOf(const Board::GPosition& at) const;
    unsigned OwnId() const;

    ItemEnterAction enter;
    NeighborMoveAction swapMove;
    FailedNeighborMoveAction moveBack;
    ItemDropAction drop;
    DyeItemDropAction dyeDrop;
    ItemDeadAction dead;
    ItemAction* current = nullptr;
    Talum::Vec2D<float> position;
    float lockLeft = -1.0f;
    std::vector<Pending> pending;
};

}  // namespace VeyGame
