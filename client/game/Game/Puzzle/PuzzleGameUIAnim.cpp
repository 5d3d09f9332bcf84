// The level HUD page: banners, the animation-end handler and the labels that fly over the HUD.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::ShootOneRay(GridPosition& cell) {
    (void)cell;
}

void PuzzleGameUIImpl::OnFlyTargetReach(ZoGUIControl* label) {
    (void)label;
}

void PuzzleGameUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventAnimStop(args);
}

void PuzzleGameUIImpl::PlayReadyGo() {
}

void PuzzleGameUIImpl::PlayRollBackAnim(bool show, int batchId) {
    (void)show;
    (void)batchId;
}

void PuzzleGameUIImpl::PlayChangeAnim(bool show, int batchId) {
    (void)show;
    (void)batchId;
}

void PuzzleGameUIImpl::PlayRemain10StepsAnim() {
}

void PuzzleGameUIImpl::PlayRemain5StepsAnim() {
}

void PuzzleGameUIImpl::ShowStepPrize(int batchId) {
    (void)batchId;
}

void PuzzleGameUIImpl::ShowBombWarning() {
}

void PuzzleGameUIImpl::PlayAddThreeStepAnim(bool show, int batchId) {
    (void)show;
    (void)batchId;
}

void PuzzleGameUIImpl::ShowAddThreeStepShine() {
}

void PuzzleGameUIImpl::OnCollectReach(GridPosition* cell, int kind) {
    (void)cell;
    (void)kind;
}

void PuzzleGameUIImpl::OnSodaBottleChessCrush(GridPosition* cell) {
    (void)cell;
}

void PuzzleGameUIImpl::OnTimeBonusChessCrush(GridPosition* cell) {
    (void)cell;
}

void PuzzleGameUIImpl::OnStepBonusChessCrush(GridPosition* cell) {
    (void)cell;
}

void PuzzleGameUIImpl::PlayGiftShexianAnim(int row, int column, int toolKind) {
    (void)row;
    (void)column;
    (void)toolKind;
}

}  // namespace VeyGame
