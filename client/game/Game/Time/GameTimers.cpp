#include "GameTimers.h"

#include "PanelCenter.h"
#include "VeyGameUIImp.h"

namespace VeyGame {

namespace {
// Below this the float remainder is noise: the timer has run out.
constexpr float kRunOut = 0.001f;

// The round's page when the registry already holds it; the timers never build it.
VeyGameUIImp* RoundPage() {
    PanelCenter* panels = PanelCenter::self;
    return panels != nullptr ? ZoDynamicCast<VeyGameUIImp>(panels->GetPanel(PanelType_VeyGameUI, false)) : nullptr;
}
}  // namespace

void BaseTimer::UpdateTimer(float dt) {
    if (mStopped || mOver) {
        return;
    }
    mRemainTime -= dt;
    if (mRemainTime < kRunOut) {
        mRemainTime = 0.0f;
        mOver = true;
        TimeOver();
    }
}

float BaseTimer::RemainPercentage() const { return mFullTime > 0.0f ? mRemainTime / mFullTime : 1.0f; }

void BaseTimer::ForceTimeOver() {
    mRemainTime = 0.0f;
    mOver = true;
    TimeOver();
}

// The bars follow every tick, a stopped or run-out timer's included.
void ComboTimer::UpdateTimer(float dt) {
    BaseTimer::UpdateTimer(dt);
    if (VeyGameUIImp* page = RoundPage()) page->RefreshComboTime(mRemainTime, RemainPercentage());
}

void ComboTimer::TimeOver() {
    if (VeyGameUIImp* page = RoundPage()) page->InitSuperModeLight();
}

void GoodEraseTimer::UpdateTimer(float dt) {
    BaseTimer::UpdateTimer(dt);
    if (VeyGameUIImp* page = RoundPage()) page->RefreshSuperTime(mRemainTime, RemainPercentage());
}

void PerfectEraseTimer::UpdateTimer(float dt) {
    BaseTimer::UpdateTimer(dt);
    if (VeyGameUIImp* page = RoundPage()) page->RefreshPromptTime(mRemainTime, RemainPercentage());
}

}  // namespace VeyGame
