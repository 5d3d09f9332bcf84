#include "StateManage.h"

namespace VeyGame {

const Talum::RTTI StateManage::sRTTI("StateManage", &Talum::AIComponent::sRTTI);

StateManage::~StateManage() = default;

void StateManage::Init(PuzzleGameManager* controller, PuzzleGameAI* gameAI) {
    mController = controller;
    mGameAI = gameAI;
}

void StateManage::OnEvent(Talum::Event* event) { Talum::AIComponent::OnEvent(event); }

void StateManage::OnUpdate(float seconds) {
    if (mCurState) mCurState->OnUpdate(seconds);
}

void StateManage::ChangeStateToToolUseState(std::int32_t toolType) { (void)toolType; }

void StateManage::CancelCurState() {}

void StateManage::SetPendingRequest(std::int32_t toolType, const ToolAimRecord& aim) {
    mPendingToolType = toolType;
    mPendingAim = aim;
    mHasPendingAim = true;
}

void StateManage::OnToolButton(std::int32_t toolType) { (void)toolType; }

void StateManage::OnCellTouched(GridPosition cell) { (void)cell; }

void StateManage::OnToolUseOk() {}

}  // namespace VeyGame
