#pragma once

#include <map>

#include "Core/Singleton.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

// One-shot timers by id: a timer calls its slot once, in the first update whose accumulated time
// exceeds its duration, and goes (with its slot) at the start of the following update.
class TickManager : public Talum::Singleton<TickManager> {
public:
    struct TimerInfo {
        unsigned int id = 0;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool done = false;
        // Owned; invoked with the timer's id.
        ZoSlotBase1<unsigned int>* callback = nullptr;
    };

    TickManager() = default;
    // Deletes the slots of the timers still held.
    ~TickManager() override;
    TickManager(const TickManager&) = delete;
    TickManager& operator=(const TickManager&) = delete;

    // Takes ownership of callback; returns the new timer's id.
    unsigned int RegisterTimer(float seconds, ZoSlotBase1<unsigned int>* callback);
    // Cancels a timer: its slot is never invoked. An unknown id is ignored.
    void UnRegisterTimer(unsigned int id);
    // dt in seconds.
    void Update(float dt);

    std::map<unsigned int, TimerInfo> mTimers;
    unsigned int mNextId = 1;
};

}  // namespace VeyGame
