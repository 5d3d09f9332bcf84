// The level HUD page: the buy pages, the pause panel and the button handler.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventButtonClick(args);
}

void PuzzleGameUIImpl::RefreshBuyPage(int propId) {
    (void)propId;
}

void PuzzleGameUIImpl::CloseBuyPage() {
}

int PuzzleGameUIImpl::OnBuyItem(ZoGUIEventArgs& args) {
    (void)args;
    return 0;
}

void PuzzleGameUIImpl::RefreshLimitTime() {
}

void PuzzleGameUIImpl::RefreshBuyPageForBack() {
}

void PuzzleGameUIImpl::RefreshBuyStepPage(int costType, int price, int reserved, bool bomb) {
    (void)costType;
    (void)price;
    (void)reserved;
    (void)bomb;
}

void PuzzleGameUIImpl::RefreshBuyTimePage(int costType, int price, int seconds, int popNumber) {
    (void)costType;
    (void)price;
    (void)seconds;
    (void)popNumber;
}

void PuzzleGameUIImpl::ShowBuyStepPage() {
}

void PuzzleGameUIImpl::CloseBuyStepPage(int reserved) {
    (void)reserved;
}

int PuzzleGameUIImpl::OnBuyStep(ZoGUIEventArgs& args) {
    (void)args;
    return 0;
}

int PuzzleGameUIImpl::OnBuyTime(ZoGUIEventArgs& args) {
    (void)args;
    return 0;
}

void PuzzleGameUIImpl::OpenPausePanel() {
}

void PuzzleGameUIImpl::ClosePausePanel() {
}

}  // namespace VeyGame
