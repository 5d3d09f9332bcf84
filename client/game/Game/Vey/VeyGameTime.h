#pragma once

namespace VeyGame {

// The round clock: the seconds left live in the round values (remaining and maximum); this keeps
// whether the clock runs. Embedded in the round driver; main thread only.
class VeyGameTime {
public:
    // Starts the clock with seconds left and as the cap of every addition.
    void InitGameTime(float seconds);
    // dt in game seconds. At zero: posts 26 to the AI manager, stops, posts 27 to the entity manager.
    void UpdateGameTime(float dt);
    // Time won in play (icons, bombs, skills): capped, counted in the round statistics; never
    // restarts a stopped clock.
    void AddRemainTime(float seconds);
    // Bought time: capped, not counted; the clock runs again when time is left.
    void AddTime(float seconds);

    float elapsed = 0.0f;
    bool stopped = true;
    bool timeUp = false;
};

}  // namespace VeyGame
