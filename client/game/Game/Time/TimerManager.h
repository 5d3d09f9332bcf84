#pragma once

#include <vector>

#include "Core/Singleton.h"
#include "GameTimers.h"

namespace VeyGame {

// The timed round's timers, addressed by their type (index in the list).
enum TimerType {
    kTimerCombo = 0,
    kTimerGame = 1,
    kTimerPrompt = 2,
    kTimerSuper = 6,
    kTimerGoodErase = 9,
    kTimerPerfectErase = 10,
    kTimerCount = 18,
};

// Owns the eighteen count-down timers of the timed round and ticks them once a frame while neither
// the game nor the round is paused. A type outside 0 to 17 is ignored; queries then give false or 0.
// Main thread only.
class TimerManager : public Talum::Singleton<TimerManager> {
public:
    TimerManager();
    ~TimerManager() override;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Makes the eighteen timers in type order (after deleting any held).
    void RegisterTimer();
    // Deletes the timers and empties the list.
    void UnRegisterTimer();

    // dt in game seconds; every timer in type order.
    void Update(float dt);
    void PauseAllTimer();
    void ResumeAllTimer();

    // For the combo timer (type 0) these four first do the same to timers 10 and then 9.
    void PauseTimer(int type);
    void ResumeTimer(int type);
    void StartTimer(int type);
    // Full time back, not over, stopped.
    void ResetTimer(int type);

    // full = remaining = seconds, not over, stopped.
    void InitTimerMax(int type, float seconds);
    bool IsTimerOver(int type) const;
    // The stopped flag.
    bool IsTimerPause(int type) const;
    float GetRemainTime(int type) const;
    // Runs the timer out now (its expiry action included).
    void SetTimerOver(int type);

    // The timer of a type, null outside 0 to 17 (owned by the manager).
    BaseTimer* GetTimer(int type) const;

private:
    // action on the timer of type, after timers 10 and 9 when type is the combo timer.
    void ApplyToGroup(int type, void (TimerManager::*action)(int));
    void PauseOne(int type);
    void ResumeOne(int type);
    void StartOne(int type);
    void ResetOne(int type);

    std::vector<BaseTimer*> mTimers;
};

}  // namespace VeyGame
