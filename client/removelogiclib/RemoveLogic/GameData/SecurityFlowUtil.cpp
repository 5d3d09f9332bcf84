/*
 * Owns the single counter store and resets it between rounds. Instance creates the store on
 * demand, and init zeroes it in place, so pointers to it stay valid across rounds.
 */
#include "RemoveLogic/GameData/SecurityFlowUtil.h"

#include <memory>

namespace VeyGame {

namespace {
// Sole owner of the store; empty before the first Instance call and after Release.
std::unique_ptr<SecurityFlowUtil> gStore;
}

SecurityFlowUtil* SecurityFlowUtil::Instance() {
    if (!gStore) gStore.reset(new SecurityFlowUtil());
    return gStore.get();
}

// Pointers obtained earlier from Instance dangle after this. Calling it with no store does
// nothing.
void SecurityFlowUtil::Release() { gStore.reset(); }

// Keeps the object and sets its fields one by one, so a new counter must be added here as well, or
// its value carries over into the next round.
void SecurityFlowUtil::init() {
    mRoundTimeUse = 0.0f;
    mClientRoundTime = 0;
    mRoundAnimalCount = 0;
    mRoundKillAnimal = 0;
    mUserAddTimeCount = 0;
    mUserAddTime = 0;
    mRoundRunTime = 0;
    mRoundFreezeTime = 0;
    mSuperModeCount = 0;
    mSuperModeTime = 0;
    mAddTimeItem1Count = 0;
    mAddTimeItem1Use = 0;
    mAddTimeItem1 = 0;
    mAddTimeItem2Count = 0;
    mAddTimeItem2Use = 0;
    mAddTimeItem3Count = 0;
    mAddTimeItem3Use = 0;
    mAddTimeItem4Count = 0;
    mAddTimeItem4Use = 0;
    mLastBlikCount = 0;
    mSlidCount = 0;
    mSlidAddScore = 0;
    mSharkCount = 0;
    mPigCount = 0;
    mChangeFaceCount = 0;
    mLastBlikUseCount = 0;
    mWindmillCount = 0;
    mWindmillAddScore = 0;
    mGoldAnimalCount = 0;
    mGoldAnimalKillCount = 0;
    mCountItem1 = 0;
    mCountItem2 = 0;
    mCountItem3 = 0;
    mCountItem4 = 0;
    mCountItem5 = 0;
    mPetAttackCount = 0;
    mPetDamage = 0;
    mRoundComboCount = 0;
    mThreeClear = 0;
    mFourClear = 0;
    mFiveClear = 0;
    mSpecialClear = 0;
    mPerfectMax = 0;
    mCoolMax = 0;
    mGoodCount = 0;
    mErrorCount = 0;
    mTouchCount = 0;
}

}  // namespace VeyGame
