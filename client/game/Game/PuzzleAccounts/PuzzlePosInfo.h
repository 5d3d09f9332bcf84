#pragma once

#include "PosInfo.h"

namespace VeyGame {

// One card of the level mode's passed-a-friend page: the same card as the timed round's rank-up
// page. The player's own card shows rank -1 blank (no place of his own yet); a level-mode card has
// no membership icon.
using PuzzlePosInfo = PosInfo;

}  // namespace VeyGame
