/*
 * Runs callbacks after a delay, from a map of timers keyed by id. Update first sweeps out the
 * entries marked done, then ages the others and invokes the slots of those past their duration.
 * Firing and cancelling just set the done mark; deletion is left to a later sweep or to the
 * destructor.
 */
#include "TickManager.h"

#include <vector>

namespace VeyGame {

TickManager::~TickManager() {
    for (auto& entry : mTimers) {
        delete entry.second.callback;
    }
    mTimers.clear();
}

unsigned int TickManager::RegisterTimer(float seconds, ZoSlotBase1<unsigned int>* callback) {
    const unsigned int id = mNextId++;
    TimerInfo& info = mTimers[id];
    info.id = id;
    info.duration = seconds;
    info.elapsed = 0.0f;
    info.done = false;
    info.callback = callback;
    return id;
}

void TickManager::UnRegisterTimer(unsigned int id) {
    auto it = mTimers.find(id);
    if (it != mTimers.end()) {
        // Marks instead of erasing, because a slot may cancel its own timer and would then be
        // deleted while it runs.
        it->second.done = true;
    }
}

void TickManager::Update(float dt) {
    for (auto it = mTimers.begin(); it != mTimers.end();) {
        if (it->second.done) {
            delete it->second.callback;
            it = mTimers.erase(it);
        } else {
            ++it;
        }
    }
    // A callback may register or cancel timers, so walk a snapshot of ids and look each up again.
    std::vector<unsigned int> ids;
    ids.reserve(mTimers.size());
    for (const auto& entry : mTimers) {
        ids.push_back(entry.first);
    }
    for (unsigned int id : ids) {
        auto it = mTimers.find(id);
        if (it == mTimers.end()) {
            continue;
        }
        TimerInfo& info = it->second;
        info.elapsed += dt;
        if (!info.done && info.elapsed > info.duration) {
            info.done = true;
            if (info.callback != nullptr) {
                info.callback->Invoke(id);
            }
        }
    }
}

}  // namespace VeyGame
