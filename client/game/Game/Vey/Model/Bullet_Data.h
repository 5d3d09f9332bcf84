#pragma once

#include <cstdint>

namespace VeyGame {

// Payload of the pet-bullet events: nine 32-bit words in this order.
struct Bullet_Data {
    float startX = 0.0f;
    float startY = 0.0f;
    std::int32_t avatar = 0;   // fruit avatar index
    std::int32_t hitsPet = 0;  // 1 the bullets reach the pet, 0 a shield absorbs them
    float targetX = 0.0f;
    float targetY = 0.0f;
    std::int32_t count = 0;   // bullets
    std::int32_t damage = 0;  // the total of the record
    float delay = 0.0f;       // seconds
};

static_assert(sizeof(Bullet_Data) == 36, "nine 32-bit words");

}  // namespace VeyGame
