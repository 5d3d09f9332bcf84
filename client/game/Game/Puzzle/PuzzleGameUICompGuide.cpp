// The level UI component's tutorial forwarders to the HUD page. Skeleton bodies: each does nothing
// yet.

#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIComp::CoverNewBieTouchPanel(bool show) { (void)show; }
void PuzzleGameUIComp::ShowAllUIShadow(bool show) { (void)show; }

void PuzzleGameUIComp::ShowNewGuideDialog(int icon, float x, float y, int textId) {
    (void)icon;
    (void)x;
    (void)y;
    (void)textId;
}

void PuzzleGameUIComp::HideNewGuideDialog() {}

void PuzzleGameUIComp::ShowNewGuideTouchAnim(float x, float y) {
    (void)x;
    (void)y;
}

void PuzzleGameUIComp::HideNewGuideTouchAnim() {}
void PuzzleGameUIComp::ShowNewGuidePanel() {}
void PuzzleGameUIComp::HideNewGuidePanel() {}
void PuzzleGameUIComp::ShowHollowShadow(int n) { (void)n; }
void PuzzleGameUIComp::HideHollowShadow(int n) { (void)n; }

int PuzzleGameUIComp::CheckTouchinHLRect(int x, int y, int n) {
    (void)x;
    (void)y;
    (void)n;
    return 0;
}

void PuzzleGameUIComp::PassButtonClickToUI(ZoGUIEventArgs& args) { (void)args; }

ZoVector2 PuzzleGameUIComp::GetMaskPanelHLCenter(int n) {
    (void)n;
    return ZoVector2(0.0f, 0.0f);
}

}  // namespace VeyGame
