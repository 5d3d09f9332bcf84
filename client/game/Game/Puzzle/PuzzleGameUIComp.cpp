// The level UI component. Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIComp.h"

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

const Talum::RTTI PuzzleGameUIComp::sRTTI("PuzzleGameUIComp", &GameUIComponent::sRTTI);

PuzzleGameUIComp::PuzzleGameUIComp() : mToolUse(new std::int32_t[6]{-1, -1, -1, -1, -1, 0}) {}

PuzzleGameUIComp::~PuzzleGameUIComp() {
    DetachPage();
    delete[] mToolUse;
}

Talum::Component* PuzzleGameUIComp::Clone() const { return new PuzzleGameUIComp(); }

void PuzzleGameUIComp::OnEvent(Talum::Event* event) { GameUIComponent::OnEvent(event); }

void PuzzleGameUIComp::OnFinalize() { GameUIComponent::OnFinalize(); }

void PuzzleGameUIComp::OnDestroy() { GameUIComponent::OnDestroy(); }

void PuzzleGameUIComp::OnUpdate(float seconds) { GameUIComponent::OnUpdate(seconds); }

void PuzzleGameUIComp::DetachPage() {
    if (mPage != nullptr && mPage->mGameUIComp == this) {
        mPage->mGameUIComp = nullptr;
    }
    mPage = nullptr;
}

void PuzzleGameUIComp::StartGame(const PuzzleBoard* board, bool weekly) {
    (void)board;
    (void)weekly;
}

void PuzzleGameUIComp::EndGame() {}

void PuzzleGameUIComp::ReStartGame() {}

void PuzzleGameUIComp::RequestUseItem(int activityId, int weeklyGameId, int kind) {
    (void)activityId;
    (void)weeklyGameId;
    (void)kind;
}

void PuzzleGameUIComp::ReRequestUseItem() {}

void PuzzleGameUIComp::ReUseItem(int button, void* data) {
    (void)button;
    (void)data;
}

void PuzzleGameUIComp::DealWithWeekGameTimeOut(int button, void* data) {
    (void)button;
    (void)data;
}

int PuzzleGameUIComp::GetPropDiscount(int activityType, int key1, int key2, int& percent) {
    (void)activityType;
    (void)key1;
    (void)key2;
    (void)percent;
    return 0;
}

void PuzzleGameUIComp::RefreshItem() {}

void PuzzleGameUIComp::SetBackupOperateUnableFlag(bool blocked) { (void)blocked; }

int PuzzleGameUIComp::GetBallonControlPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

int PuzzleGameUIComp::GetCandyControlPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

int PuzzleGameUIComp::GetTimeControlPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

int PuzzleGameUIComp::GetLastBlikStartControlPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

int PuzzleGameUIComp::GetIceBearControlPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

int PuzzleGameUIComp::GetIceBearContolOffestPos(float& x, float& y) {
    (void)x;
    (void)y;
    return 0;
}

bool PuzzleGameUIComp::OnGetControlPos(Control_Data* query) {
    (void)query;
    return false;
}

}  // namespace VeyGame
