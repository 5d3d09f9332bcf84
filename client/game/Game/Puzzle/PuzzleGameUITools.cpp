// The level HUD page: the tool bar and item use.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::BindToolBar() {
}

int PuzzleGameUIImpl::IsGameUse(int propId) {
    (void)propId;
    return 0;
}

void PuzzleGameUIImpl::InitItemUseState() {
}

void PuzzleGameUIImpl::RefreshItem() {
}

void PuzzleGameUIImpl::RefreshItem(int kind, int bought) {
    (void)kind;
    (void)bought;
}

void PuzzleGameUIImpl::ShowAddGiftItem(int kind, int count) {
    (void)kind;
    (void)count;
}

void PuzzleGameUIImpl::UpdateItemUseState(int kind) {
    (void)kind;
}

void PuzzleGameUIImpl::OnDisableTool(int kind) {
    (void)kind;
}

void PuzzleGameUIImpl::OnEnableTool(int kind) {
    (void)kind;
}

void PuzzleGameUIImpl::OnDisableAllTool() {
}

void PuzzleGameUIImpl::OnEnableAllTool() {
}

int PuzzleGameUIImpl::OnUseItem(ZoGUIEventArgs& args) {
    (void)args;
    return 0;
}

void PuzzleGameUIImpl::UseToolSuccess(int kind) {
    (void)kind;
}

void PuzzleGameUIImpl::UseToolFaile() {
}

void PuzzleGameUIImpl::ShowItemUseLimitedMsgBox(int kind) {
    (void)kind;
}

}  // namespace VeyGame
