// The level HUD page: the weekly-contest variant and the boss-fight bars.
// Skeleton bodies: each does nothing yet.

#include "PuzzleGameUIImpl.h"

namespace VeyGame {

void PuzzleGameUIImpl::ChangeUIToWeekGame() {
}

void PuzzleGameUIImpl::Reset4WeekGame() {
}

void PuzzleGameUIImpl::UpdateWeekGameBossHealth(int percent, int value) {
    (void)percent;
    (void)value;
}

void PuzzleGameUIImpl::UpdateWeekGameBossSkillCount(int count) {
    (void)count;
}

void PuzzleGameUIImpl::UpdateFightBossUIStatus() {
}

}  // namespace VeyGame
