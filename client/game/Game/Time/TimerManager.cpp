/*
 * Builds a fixed list of timers in which the position is the type, and passes pause, resume, start
 * and reset calls on to them. The public calls go through ApplyToGroup, which widens a call on the
 * combo timer to its followers before a per-timer helper changes the flags. Lookups by type go
 * through GetTimer, whose null result turns calls on unknown types into no-ops.
 */
#include "TimerManager.h"

namespace VeyGame {

namespace {
// The timers that follow the combo timer's pause, resume, start and reset, in this order.
constexpr int kComboFollowers[] = {kTimerPerfectErase, kTimerGoodErase};
}  // namespace

TimerManager::TimerManager() { RegisterTimer(); }

TimerManager::~TimerManager() { UnRegisterTimer(); }

void TimerManager::RegisterTimer() {
    // Makes a repeated call start from an empty list. Pointers obtained earlier from GetTimer are
    // dead afterwards.
    UnRegisterTimer();
    mTimers.reserve(kTimerCount);
    // The push order is what makes type equal index. Types without a class of their own, such as 3
    // or 17, still get a BaseTimer, since a gap would shift the later ones.
    for (int type = 0; type < kTimerCount; ++type) {
        switch (type) {
            case kTimerCombo:
                mTimers.push_back(new ComboTimer());
                break;
            case kTimerGame:
                mTimers.push_back(new GameTimer());
                break;
            case kTimerPrompt:
                mTimers.push_back(new PromptTimer());
                break;
            case kTimerSuper:
                mTimers.push_back(new SuperTimer());
                break;
            case kTimerGoodErase:
                mTimers.push_back(new GoodEraseTimer());
                break;
            case kTimerPerfectErase:
                mTimers.push_back(new PerfectEraseTimer());
                break;
            default:
                mTimers.push_back(new BaseTimer());
                break;
        }
    }
}

void TimerManager::UnRegisterTimer() {
    for (BaseTimer* timer : mTimers) {
        delete timer;
    }
    mTimers.clear();
}

BaseTimer* TimerManager::GetTimer(int type) const {
    // After UnRegisterTimer the list is empty, so this rejects type 0 as well.
    if (type < 0 || type >= int(mTimers.size())) {
        return nullptr;
    }
    return mTimers[type];
}

void TimerManager::Update(float dt) {
    for (BaseTimer* timer : mTimers) {
        timer->UpdateTimer(dt);
    }
}

void TimerManager::PauseAllTimer() {
    for (BaseTimer* timer : mTimers) {
        // There is one saved flag per timer, shared with PauseOne. A second pause overwrites it
        // with true, and the next resume then leaves the timer stopped.
        timer->mStoppedBeforePause = timer->mStopped;
        timer->mStopped = true;
    }
}

void TimerManager::ResumeAllTimer() {
    for (BaseTimer* timer : mTimers) {
        timer->mStopped = timer->mStoppedBeforePause;
    }
}

void TimerManager::PauseOne(int type) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->mStoppedBeforePause = timer->mStopped;
        timer->mStopped = true;
    }
}

void TimerManager::ResumeOne(int type) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->mStopped = timer->mStoppedBeforePause;
    }
}

void TimerManager::StartOne(int type) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->mStopped = false;
    }
}

void TimerManager::ResetOne(int type) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->mRemainTime = timer->mFullTime;
        timer->mOver = false;
        timer->mStopped = true;
    }
}

void TimerManager::ApplyToGroup(int type, void (TimerManager::*action)(int)) {
    if (type == kTimerCombo) {
        // The helpers act on a single timer, so a follower cannot widen the call again.
        for (int follower : kComboFollowers) (this->*action)(follower);
    }
    (this->*action)(type);
}

void TimerManager::PauseTimer(int type) { ApplyToGroup(type, &TimerManager::PauseOne); }

void TimerManager::ResumeTimer(int type) { ApplyToGroup(type, &TimerManager::ResumeOne); }

void TimerManager::StartTimer(int type) { ApplyToGroup(type, &TimerManager::StartOne); }

void TimerManager::ResetTimer(int type) { ApplyToGroup(type, &TimerManager::ResetOne); }

// Does not reach the followers: timers 9 and 10 need their own call even when the combo timer is
// set up.
void TimerManager::InitTimerMax(int type, float seconds) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->mFullTime = seconds;
        timer->mRemainTime = seconds;
        timer->mOver = false;
        timer->mStopped = true;
    }
}

bool TimerManager::IsTimerOver(int type) const {
    const BaseTimer* timer = GetTimer(type);
    return timer != nullptr && timer->mOver;
}

bool TimerManager::IsTimerPause(int type) const {
    const BaseTimer* timer = GetTimer(type);
    return timer != nullptr && timer->mStopped;
}

float TimerManager::GetRemainTime(int type) const {
    const BaseTimer* timer = GetTimer(type);
    return timer != nullptr ? timer->mRemainTime : 0.0f;
}

void TimerManager::SetTimerOver(int type) {
    if (BaseTimer* timer = GetTimer(type)) {
        timer->ForceTimeOver();
    }
}

}  // namespace VeyGame
