#include "GameTimers.h"

#include "RoundPage.h"

namespace VeyGame {

namespace {
// Below this the float remainder is noise: the timer has run out.
constexpr float kRunOut = 0.001f;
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
    if (RoundPage* page = RoundPage::Find()) page->RefreshComboTime(mRemainTime, RemainPercentage());
}

void ComboTimer::TimeOver() {
    if (RoundPage* page = RoundPage::Find()) page->InitSuperModeLight();
}

void GoodEraseTimer::UpdateTimer(float dt) {
    BaseTimer::UpdateTimer(dt);
    if (RoundPage* page = RoundPage::Find()) page->RefreshSuperTime(mRemainTime, RemainPercentage());
}

void PerfectEraseTimer::UpdateTimer(float dt) {
    BaseTimer::UpdateTimer(dt);
    if (RoundPage* page = RoundPage::Find()) page->RefreshPromptTime(mRemainTime, RemainPercentage());
}

}  // namespace VeyGame
