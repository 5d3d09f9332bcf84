#pragma once

#include <cstdint>
#include <memory>

#include "BaseToolState.h"
#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

class PuzzleGameAI;
class PuzzleGameManager;

// The aim record handed with the tool EVENT_PUZZLE_TOOL_CHOSEN_4 to EVENT_PUZZLE_TOOL_CHOSEN_9: row and col of the
// aimed cell, the second cell of the swap tool, and the special tool's chosen attribute (1 vertical, 2 horizontal).
struct ToolAimRecord {
    std::int32_t mFirst = -1;
    std::int32_t mRow = -1;
    std::int32_t mCol = -1;
    std::int32_t mSecondRow = -1;
    std::int32_t mSecondCol = -1;
    std::int32_t mAttr = 0;
};

// The tool-use state machine of the level ("Static" entity's AI component): which tool is chosen,
// which cells the player taps, when the display may ask the server to spend the item, and what
// happens on the board once the server agreed. The touch component asks its current state before it
// lets a touch select or drag.
class StateManage : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    StateManage() = default;
    ~StateManage() override;
    StateManage(const StateManage&) = delete;
    StateManage& operator=(const StateManage&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new StateManage(); }
    void OnUpdate(float seconds) override;
    virtual void OnRemove() {}
    // The level controller and the rules of the stage being played.
    void Init(PuzzleGameManager* controller, PuzzleGameAI* gameAI);

    // The current state, null when no tool is in use; owned.
    BaseToolState* GetCurState() const { return mCurState.get(); }
    // Replaces (deletes) the current state; takes ownership.
    void SetCurState(BaseToolState* state) { mCurState.reset(state); }

    // Tools 7, 8 and 9 at once, or a cell tool whose first cell was accepted.
    void ChangeStateToToolUseState(std::int32_t toolType);
    // A cancelled state of the current state's tool replaces it.
    void CancelCurState();

    // The aim record of the item request the display is still waiting on, null when none is.
    const ToolAimRecord* GetPendingAim() const { return mHasPendingAim ? &mPendingAim : nullptr; }
    std::int32_t GetPendingToolType() const { return mPendingToolType; }
    // A state asked the display for its item (events 692 to 697): the aim is kept until 624.
    void SetPendingRequest(std::int32_t toolType, const ToolAimRecord& aim);

    PuzzleGameManager* GetController() const { return mController; }
    PuzzleGameAI* GetGameAI() const { return mGameAI; }

private:
    bool IsClickable() const;
    void OnToolButton(std::int32_t toolType);
    void OnCellTouched(GridPosition cell);
    void OnToolUseOk();

    std::unique_ptr<BaseToolState> mCurState;
    PuzzleGameAI* mGameAI = nullptr;
    PuzzleGameManager* mController = nullptr;
    ToolAimRecord mPendingAim;
    std::int32_t mPendingToolType = 0;
    bool mHasPendingAim = false;
};

}  // namespace VeyGame
