// The level HUD page: construction, frame, drawing, show hook, touches and the plain displays.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

#include "Zo2DSActorRef.h"

namespace VeyGame {

const ZoRTTI PuzzleGameUIImpl::sRTTI("PuzzleGameUIImpl", &PuzzleGameUIDesign::sRTTI);

FlyingUpBallon::~FlyingUpBallon() { delete mFlyController; }

PuzzleGameUIImpl::PuzzleGameUIImpl() = default;

PuzzleGameUIImpl::~PuzzleGameUIImpl() {
    for (FlyingUpBallon* flight : mFlights) {
        delete flight;
    }
    for (FlyingUpBallon* flight : mRayFlights) {
        delete flight;
    }
    for (Zo2DSActorRef* hand : mHandActors) {
        delete hand;
    }
}

void PuzzleGameUIImpl::Update(float seconds) {
    PuzzleGameUIDesign::Update(seconds);
}

void PuzzleGameUIImpl::Render() {
    PuzzleGameUIDesign::Render();
}

void PuzzleGameUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnLoadChildren(args);
}

void PuzzleGameUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventShow(args);
}

void PuzzleGameUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventHide(args);
}

void PuzzleGameUIImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventRenderBack(args);
}

void PuzzleGameUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventMouseDown(args);
}

void PuzzleGameUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventMouseRise(args);
}

void PuzzleGameUIImpl::OnEventMouseDrag(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventMouseDrag(args);
}

void PuzzleGameUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    PuzzleGameUIDesign::OnEventMouseClick(args);
}

Zo2DSActorRef* PuzzleGameUIImpl::CreateActor(std::string folder, std::string file, std::string actor) {
    (void)folder;
    (void)file;
    (void)actor;
    return nullptr;
}

void PuzzleGameUIImpl::ResetForNewStage() {
}

void PuzzleGameUIImpl::SetStepNumNoAction(int steps) {
    (void)steps;
}

void PuzzleGameUIImpl::SetStepActionNum(int steps) {
    (void)steps;
}

void PuzzleGameUIImpl::SetStepLabelNum(int steps) {
    (void)steps;
}

void PuzzleGameUIImpl::SetTimeNum(int seconds) {
    (void)seconds;
}

int PuzzleGameUIImpl::SwipTimeNumLab(int index) {
    (void)index;
    return 0;
}

void PuzzleGameUIImpl::SetScoreNum(int score) {
    (void)score;
}

void PuzzleGameUIImpl::SetScrollScore(int shown) {
    (void)shown;
}

void PuzzleGameUIImpl::SetPassScore(const std::vector<int>& scores) {
    (void)scores;
}

void PuzzleGameUIImpl::PlayStarAnim(int star) {
    (void)star;
}

void PuzzleGameUIImpl::SetStageNo(int stage) {
    (void)stage;
}

void PuzzleGameUIImpl::ShowPassMessage(bool win, int batchId) {
    (void)win;
    (void)batchId;
}

void PuzzleGameUIImpl::ChangeUIToTimeLimit(int seconds) {
    (void)seconds;
}

void PuzzleGameUIImpl::SetDebugInfo(int a, int b, int c) {
    (void)a;
    (void)b;
    (void)c;
}

}  // namespace VeyGame
