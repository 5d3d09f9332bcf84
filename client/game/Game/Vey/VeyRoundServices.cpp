/*
 * Paces snakes by swaps: counting marks one as due, and taking it restarts the count.
 */
#include "VeyRoundServices.h"

namespace VeyGame {

void SkillGlabolData::Reset() {
    goldIncreaseOn = false;
    mGoldIncrease = 0;
    snakeInterval = 0;
    swapCounter = 0;
    snakesMade = 0;
    snakeLimit = 0;
}

bool SkillGlabolData::AdditionSnakeCauseCount() {
    if (snakeInterval == 0 || snakeLimit == 0) return false;
    ++swapCounter;
    // With an interval of 5 the fifth swap matches; the sixth does not, so SnakeCause must restart
    // the count first.
    if (swapCounter == snakeInterval && snakesMade < snakeLimit) {
        snakeDue = true;
        return true;
    }
    return false;
}

bool SkillGlabolData::SnakeCause() {
    if (!snakeDue) return false;
    swapCounter = 0;
    ++snakesMade;
    snakeDue = false;
    return true;
}

}  // namespace VeyGame
