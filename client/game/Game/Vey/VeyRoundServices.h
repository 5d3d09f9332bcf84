#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BaseSkill.h"
#include "Core/Singleton.h"
#include "Recorder.h"
#include "VeyGameAngle.h"
#include "VeyGameTypes.h"

namespace VeyGame {

// The pet-skill data the round's skills and the resolver share. Reset at every stage set-up.
class SkillGlabolData : public Talum::Singleton<SkillGlabolData> {
public:
    // Clears everything except the snake length and the snake-due flag.
    void Reset();
    // Counts a swap; true when a snake becomes due with it (every snakeInterval-th swap, while
    // fewer than snakeLimit snakes were made). False without an interval or a limit.
    bool AdditionSnakeCauseCount();
    // Takes a due snake: true once per due snake, which restarts the swap count.
    bool SnakeCause();

    bool goldIncreaseOn = false;
    std::int32_t mGoldIncrease = 0;  // the gold-increase value
    std::int32_t snakeInterval = 0;
    std::int32_t swapCounter = 0;
    std::int32_t snakeLength = 0;
    std::int32_t snakesMade = 0;
    std::int32_t snakeLimit = 0;
    bool snakeDue = false;
};

}  // namespace VeyGame
