#pragma once

namespace Talum {
class Entity;
}

namespace VeyGame {

class UserGameVO;

// Counts the super combo of a round and switches super mode on and off; the flag and the count
// live in the round values. Made by the round driver with the round entity (not owned).
class SuperModeController {
public:
    explicit SuperModeController(Talum::Entity* round);

    // dt in round seconds; only while super mode is on. Posts 102 to the round entity at its end.
    void Update(float dt);
    // A patch erased; only kind 0 (a swap or a smile effect) counts.
    void AddCombo(int patchKind);
    // Off without an event; the skill's extra seconds stay.
    void Clear();
    // The full length of super mode now, seconds.
    float Length() const { return duration + extraSeconds + propSeconds; }

    // Super combos that switch super mode on; below 1 super mode never starts.
    int comboThreshold = 0;
    float duration = 0.0f;
    float elapsed = 0.0f;
    UserGameVO* roundValues = nullptr;
    Talum::Entity* entity = nullptr;
    // Added by the super-time-add skill.
    float extraSeconds = 0.0f;
    // Added for one round by the random prop that lengthens super mode; the driver clears it at
    // every round start.
    float propSeconds = 0.0f;
};

}  // namespace VeyGame
