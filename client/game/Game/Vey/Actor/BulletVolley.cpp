/*
 * Spreads a request for several bullets over time, handing them one by one to a callback and
 * dropping volleys that are used up.
 */
#include "BulletVolley.h"

namespace VeyGame {

BulletVolley BulletVolley::From(const Bullet_Data& request, float interval) {
    BulletVolley volley;
    // The start point loses its fraction here: 10.7 becomes 10.
    volley.startX = static_cast<std::int32_t>(request.startX);
    volley.startY = static_cast<std::int32_t>(request.startY);
    volley.avatar = request.avatar;
    volley.remaining = request.count;
    // A full timer lets the first bullet leave without waiting.
    volley.timer = interval;
    return volley;
}

void UpdateBulletVolleys(std::vector<BulletVolley>& volleys, float dt, float interval,
                         const std::function<void(Bullet_Data&)>& shoot) {
    for (std::size_t i = 0; i < volleys.size();) {
        BulletVolley& volley = volleys[i];
        if (volley.remaining > 0) {
            volley.timer += dt;
            if (volley.timer >= interval) {
                Bullet_Data shot;
                shot.startX = static_cast<float>(volley.startX);
                shot.startY = static_cast<float>(volley.startY);
                shot.avatar = volley.avatar;
                shot.count = 1;
                // Surplus time is dropped: at interval 0.2, a dt of 0.5 gives one bullet, not two.
                // The volley is updated before shoot, which may grow the vector and invalidate the
                // reference.
                volley.timer = 0.0f;
                --volley.remaining;
                shoot(shot);
            }
        }
        // Read again through the index: shoot may have added volleys to the list.
        if (volleys[i].remaining <= 0) {
            // The next volley moves into index i, so i stays.
            volleys.erase(volleys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace VeyGame
