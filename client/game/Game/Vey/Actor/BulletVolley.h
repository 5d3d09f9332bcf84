#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Bullet_Data.h"

namespace VeyGame {

// A volley of bullets that leave one at a time, one per interval: the pet's fruit volleys of the
// boss attack layer and the smile rays of the pet skill. Main thread only.
struct BulletVolley {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t avatar = 0;
    std::int32_t remaining = 0;  // bullets still to leave
    float timer = 0.0f;          // seconds since the last bullet

    // The volley of request's count bullets from its start point; the first leaves with the next
    // update, whatever interval it then runs at (seconds).
    static BulletVolley From(const Bullet_Data& request, float interval);
};

// Advances every volley by dt seconds: each whose timer reaches interval hands one bullet (count 1,
// the volley's start and avatar) to shoot and restarts its timer; spent volleys leave the list.
void UpdateBulletVolleys(std::vector<BulletVolley>& volleys, float dt, float interval,
                         const std::function<void(Bullet_Data&)>& shoot);

}  // namespace VeyGame
