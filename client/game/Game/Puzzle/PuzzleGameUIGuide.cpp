// The level HUD page: the tutorial overlay and the move-hint hands.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::ShowTouchCover(bool show) {
    (void)show;
}

void PuzzleGameUIImpl::ShowAllUIShadow(bool show) {
    (void)show;
}

void PuzzleGameUIImpl::ShowNewGuidePanel() {
}

void PuzzleGameUIImpl::HideNewGuidePanel() {
}

void PuzzleGameUIImpl::ShowNewGuideDialog(int icon, float x, float y, const std::string& text) {
    (void)icon;
    (void)x;
    (void)y;
    (void)text;
}

void PuzzleGameUIImpl::HideNewGuideDialog() {
}

void PuzzleGameUIImpl::ShowNewGuideTouchAnim(float x, float y) {
    (void)x;
    (void)y;
}

void PuzzleGameUIImpl::HideNewGuideTouchAnim() {
}

void PuzzleGameUIImpl::ShowHollowShadow(int n) {
    (void)n;
}

void PuzzleGameUIImpl::HideHollowShadow(int n) {
    (void)n;
}

int PuzzleGameUIImpl::CheckTouchinHLRect(int x, int y, int n) {
    (void)x;
    (void)y;
    (void)n;
    return 0;
}

ZoVector2 PuzzleGameUIImpl::GetMaskPanelHLCenter(int n) {
    (void)n;
    return ZoVector2(0.0f, 0.0f);
}

void PuzzleGameUIImpl::AcceptPassedButtonClick(ZoGUIEventArgs& args) {
    (void)args;
}

void PuzzleGameUIImpl::ShowHandTips(GridPosition cell, int type) {
    (void)cell;
    (void)type;
}

void PuzzleGameUIImpl::HideHandTips(bool forget) {
    (void)forget;
}

bool PuzzleGameUIImpl::isHandTipRecord() const {
    return false;
}

}  // namespace VeyGame
