#include "StateManage.h"

#include "Event/Event.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "ToolUseStates.h"
#include "ubxDebug.h"

namespace VeyGame {

const Talum::RTTI StateManage::sRTTI("StateManage", &Talum::AIComponent::sRTTI);

StateManage::~StateManage() = default;

void StateManage::Init(PuzzleGameManager* controller, PuzzleGameAI* gameAI) {
    mController = controller;
    mGameAI = gameAI;
}

void StateManage::OnUpdate(float seconds) {
    if (mCurState) mCurState->OnUpdate(seconds);
}

void StateManage::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case EVENT_PUZZLE_TOOL_BUTTON:
            if (event->mData) OnToolButton(*static_cast<const std::int32_t*>(event->mData));
            break;
        case EVENT_PUZZLE_TOOL_USE_OK:
            OnToolUseOk();
            break;
        case EVENT_PUZZLE_INPUT_RESUME:
            if (mCurState) CancelCurState();
            break;
        case EVENT_PUZZLE_CELL_TOUCHED:
            if (event->mData) OnCellTouched(*static_cast<const GridPosition*>(event->mData));
            break;
        default:
            break;
    }
}

// No tool is taken once the stage is won or lost: a tool would change the board under its end, or
// put a won board back in play.
bool StateManage::IsClickable() const {
    return mController && mController->GetUIButtonClickable() && !(mGameAI && StageEnding(*mGameAI));
}

void StateManage::CancelCurState() {
    const std::int32_t tool = mCurState ? mCurState->GetToolType() : 0;
    ToolCancelUseState* cancelled = new ToolCancelUseState(mGameAI, mController);
    cancelled->SetToolType(tool);
    SetCurState(cancelled);
}

void StateManage::ChangeStateToToolUseState(std::int32_t toolType) {
    ToolUseState* state = new ToolUseState(this, toolType);
    if (state->Init()) {
        SetCurState(state);
        return;
    }
    // Only a rollback the board cannot do fails: the tool backs out silently.
    SetCurState(new ToolCancelUseState(mGameAI, mController));
    delete state;
}

void StateManage::OnToolButton(std::int32_t toolType) {
    if (!IsClickable()) return;
    const std::int32_t name = mCurState ? mCurState->GetStateName() : -1;
    if (mController->IsIdle() && (!mCurState || name != BaseToolState::kNameUsing)) {
        PuzzlePost::Entities(EVENT_PUZZLE_SOUND_TOOL_BUTTON);
        if (mCurState && name != BaseToolState::kNameEnded && name != BaseToolState::kNameCancelled) {
            // Pressing a tool button again backs out of the chosen tool.
            CancelCurState();
        } else if (toolType == TOOL_REARRANGE || toolType == TOOL_ROLLBACK || toolType == TOOL_THREE_STEPS) {
            ChangeStateToToolUseState(toolType);
        } else {
            SetCurState(new ActiveToolUseState(mGameAI, toolType));
        }
        return;
    }
    if (mCurState && (name == BaseToolState::kNameUsing || name == BaseToolState::kNameActive)) CancelCurState();
}

void StateManage::OnCellTouched(GridPosition cell) {
    if (!IsClickable() || !mCurState) return;
    switch (mCurState->GetStateName()) {
        case BaseToolState::kNameActive: {
            if (mCurState->OnMouseDown(&cell) == 0) {
                CancelCurState();
                return;
            }
            ChangeStateToToolUseState(mCurState->GetToolType());
            if (mCurState) mCurState->OnMouseDown(&cell);
            break;
        }
        case BaseToolState::kNameUsing:
            if (mCurState->OnMouseDown(&cell) == 0) CancelCurState();
            break;
        default:
            break;
    }
}

void StateManage::SetPendingRequest(std::int32_t toolType, const ToolAimRecord& aim) {
    mPendingToolType = toolType;
    mPendingAim = aim;
    mHasPendingAim = true;
}

void StateManage::OnToolUseOk() {
    // The acceptance answers the last item request; a cancel since then changes nothing about
    // it: the item is spent, so the aimed use is applied (the rules refuse what no longer fits).
    if (!mHasPendingAim) {
        ubxDebug("StateManage: a tool use was accepted with no request outstanding; nothing changes");
        return;
    }
    const ToolAimRecord aim = mPendingAim;
    const std::int32_t tool = mPendingToolType;
    mHasPendingAim = false;
    ToolUseState::ApplyToolUse(*this, tool, aim);
    SetCurState(new ToolUseEndState());
}

}  // namespace VeyGame
