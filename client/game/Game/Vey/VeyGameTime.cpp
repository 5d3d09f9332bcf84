/*
 * Counts the round's remaining seconds down in the shared round values and announces the end once,
 * then stands still until InitGameTime or bought time sets it running again.
 */
#include "VeyGameTime.h"

#include <algorithm>

#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"

namespace VeyGame {

namespace {
// A remainder below a millisecond is time up.
constexpr float kEmpty = 0.001f;
}  // namespace

void VeyGameTime::InitGameTime(float seconds) {
    UserGameVO& values = VeyRound::Values();
    values.maxRemainTime = seconds;
    values.remainTime = seconds;
    stopped = false;
}

void VeyGameTime::UpdateGameTime(float dt) {
    if (stopped) return;
    UserGameVO& values = VeyRound::Values();
    elapsed += dt;
    values.remainTime -= dt;
    if (values.remainTime < kEmpty) {
        // This event goes out before the end state is written; the entity manager's goes out after
        // the remainder is exactly zero and the clock has stopped.
        VeyRound::PostToAIManager(kEvtTimedRoundClockEmpty);
        timeUp = true;
        values.remainTime = 0.0f;
        stopped = true;
        VeyRound::PostToEntityManager(kEvtTimedRoundTimeUp);
    }
}

void VeyGameTime::AddRemainTime(float seconds) {
    UserGameVO& values = VeyRound::Values();
    values.remainTime = std::min(values.remainTime + seconds, values.maxRemainTime);
    SecurityFlowUtil::Instance()->AddUserAddTimeCount(1);
    // Counted in hundredths and before the cap: with 58 of 60 seconds left, adding 5 gives 60 but
    // counts 500.
    SecurityFlowUtil::Instance()->AddUserAddTime(static_cast<int>(seconds * 100.0f));
}

void VeyGameTime::AddTime(float seconds) {
    UserGameVO& values = VeyRound::Values();
    values.remainTime = std::min(values.remainTime + seconds, values.maxRemainTime);
    if (values.remainTime > 0.0f) stopped = false;
}

}  // namespace VeyGame
