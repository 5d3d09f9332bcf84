// The level HUD page: pass conditions and the target tip.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::SetPassCondition(const std::vector<PuzzlePass>& conditions) {
    (void)conditions;
}

void PuzzleGameUIImpl::SetPassWord(const std::string& text) {
    (void)text;
}

void PuzzleGameUIImpl::InitTargetTips(const std::vector<PuzzlePass>& conditions) {
    (void)conditions;
}

void PuzzleGameUIImpl::PlayTargetTipsAni() {
}

void PuzzleGameUIImpl::UpdatePassUI(PuzzlePassType type, int value, int subKind) {
    (void)type;
    (void)value;
    (void)subKind;
}

void PuzzleGameUIImpl::SetPicConditionData(ZoGUIPictureCondition* picture, PuzzlePassType type, int subKind) {
    (void)picture;
    (void)type;
    (void)subKind;
}

ZoGUIControl* PuzzleGameUIImpl::GetPassConditionControl(void* key) {
    (void)key;
    return nullptr;
}

void PuzzleGameUIImpl::PostPendingReadyGo() {}

}  // namespace VeyGame
