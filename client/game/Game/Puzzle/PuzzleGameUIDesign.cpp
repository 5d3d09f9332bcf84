#include "PuzzleGameUIDesign.h"

#include "PuzzleGameUIImpl.h"

const ZoRTTI PuzzleGameUIDesign::sRTTI("PuzzleGameUIDesign", &VeyGame::VeyWindow::sRTTI);

PuzzleGameUIDesign::~PuzzleGameUIDesign() = default;

ZoGUIWindow* PuzzleGameUIDesign::CreateInstance() { return LoadTopWindow(kLayout, &PuzzleGameUIDesign::Create); }

ZoGUIWindow* PuzzleGameUIDesign::Create() { return new VeyGame::PuzzleGameUIImpl(); }

// Skeleton: only the fitting so far; the binders do nothing yet.
void PuzzleGameUIDesign::OnLoadChildren(ZoGUIEventArgs& args) { VeyWindow::OnLoadChildren(args); }

void PuzzleGameUIDesign::InitCloudTipsPanUIModel() {}
void PuzzleGameUIDesign::InitFullScreenAnimationContainerUIModel() {}
void PuzzleGameUIDesign::InitBuyStepPanUIModel() {}
void PuzzleGameUIDesign::InitBuyItemPanUIModel() {}
void PuzzleGameUIDesign::InitPauseGamePanUIModel() {}
void PuzzleGameUIDesign::InitWeekGameTopPanUIModel() {}
void PuzzleGameUIDesign::InitNormalGameTopPanUIModel() {}
void PuzzleGameUIDesign::InitWeekGameUpPanUIModel() {}
void PuzzleGameUIDesign::InitNormalGameUpPanUIModel() {}
void PuzzleGameUIDesign::InitNewGuidePanUIModel() {}
