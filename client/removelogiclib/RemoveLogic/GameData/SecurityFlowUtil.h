/*
 * Gathers running totals for one round in a single shared store. Callers fetch it with Instance,
 * clear it with init, report amounts through the Add methods as things happen, and read the sums
 * back through the getters. The store outlives a round, so without init the totals of one round
 * run on into the next. The fields are independent of each other: no method updates two of them,
 * so an event with both a count and an amount needs a call for each.
 */
#pragma once

#include <cstdint>

namespace VeyGame {

/// Plain counters about one round of play (a level stage or a timed round), cleared when a round
/// starts and copied into the round's report. Times from the level controller are milliseconds.
class SecurityFlowUtil {
public:
    // Creates the store on the first call and returns the same pointer until Release. The store
    // keeps ownership, so callers must not delete it.
    static SecurityFlowUtil* Instance();
    /// Deletes the store; the next Instance makes a fresh one.
    static void Release();

    /// Every counter back to 0.
    void init();

    // Summed as a float so that fractions of a frame are not lost; only the getter cuts them off.
    // Three calls with 16.7 read back as 50, where cutting each call first would give 48.
    void AddRoundTimeUse(float ms) { mRoundTimeUse += ms; }
    /// Truncated towards zero.
    int32_t GetRoundTimeUse() const { return static_cast<int32_t>(mRoundTimeUse); }
    int32_t GetClientRoundTime() const { return mClientRoundTime; }
    // This and the other Add methods take an amount, not a new total, and do not check it: a
    // negative `n` lowers the counter.
    void AddRoundAnimalCount(int32_t n) { mRoundAnimalCount += n; }
    int32_t GetRoundAnimalCount() const { return mRoundAnimalCount; }
    void AddRoundKillAnimal(int32_t n) { mRoundKillAnimal += n; }
    int32_t GetRoundKillAnimal() const { return mRoundKillAnimal; }
    // Number of additions, kept apart from the amount added in mUserAddTime. Two additions of 5
    // need AddUserAddTimeCount(1) and AddUserAddTime(5) twice, and then read 2 and 10.
    void AddUserAddTimeCount(int32_t n) { mUserAddTimeCount += n; }
    int32_t GetUserAddTimeCount() const { return mUserAddTimeCount; }
    void AddUserAddTime(int32_t n) { mUserAddTime += n; }
    int32_t GetUserAddTimeTotal() const { return mUserAddTime; }
    void AddRoundRunTime(int32_t n) { mRoundRunTime += n; }
    int32_t GetRoundRunTime() const { return mRoundRunTime; }
    void AddRoundFreezeTime(int32_t n) { mRoundFreezeTime += n; }
    int32_t GetRoundFreezeTime() const { return mRoundFreezeTime; }
    // Counts occurrences only; it leaves mSuperModeTime as it is.
    void AddSuperModeCount(int32_t n) { mSuperModeCount += n; }
    int32_t GetSuperModeCount() const { return mSuperModeCount; }
    int32_t GetSuperModeTime() const { return mSuperModeTime; }
    // Item 1 has three separate counters: Count, Use and a plain sum in mAddTimeItem1. Items 2 to
    // 4 have just Count and Use.
    void AddAddTimeItem1Count(int32_t n) { mAddTimeItem1Count += n; }
    int32_t GetAddTimeItem1Count() const { return mAddTimeItem1Count; }
    void AddAddTimeItem1Use(int32_t n) { mAddTimeItem1Use += n; }
    int32_t GetAddTimeItem1Use() const { return mAddTimeItem1Use; }
    void AddAddTimeItem1(int32_t n) { mAddTimeItem1 += n; }
    int32_t GetAddTimeItem1() const { return mAddTimeItem1; }
    void AddAddTimeItem2Count(int32_t n) { mAddTimeItem2Count += n; }
    int32_t GetAddTimeItem2Count() const { return mAddTimeItem2Count; }
    void AddAddTimeItem2Use(int32_t n) { mAddTimeItem2Use += n; }
    int32_t GetAddTimeItem2Use() const { return mAddTimeItem2Use; }
    void AddAddTimeItem3Count(int32_t n) { mAddTimeItem3Count += n; }
    int32_t GetAddTimeItem3Count() const { return mAddTimeItem3Count; }
    void AddAddTimeItem3Use(int32_t n) { mAddTimeItem3Use += n; }
    int32_t GetAddTimeItem3Use() const { return mAddTimeItem3Use; }
    void AddAddTimeItem4Count(int32_t n) { mAddTimeItem4Count += n; }
    int32_t GetAddTimeItem4Count() const { return mAddTimeItem4Count; }
    void AddAddTimeItem4Use(int32_t n) { mAddTimeItem4Use += n; }
    int32_t GetAddTimeItem4Use() const { return mAddTimeItem4Use; }
    // Separate from AddLastBlikUseCount; neither call changes the other's counter.
    void AddLastBlikCount(int32_t n) { mLastBlikCount += n; }
    int32_t GetLastBlikCount() const { return mLastBlikCount; }
    void AddSlidCount(int32_t n) { mSlidCount += n; }
    int32_t GetSlidCount() const { return mSlidCount; }
    // Adds to its own sum only; the matching number of events goes through AddSlidCount.
    void AddSlidAddScore(int32_t n) { mSlidAddScore += n; }
    int32_t GetSlidAddScoreTotal() const { return mSlidAddScore; }
    void AddSharkCount(int32_t n) { mSharkCount += n; }
    int32_t GetSharkCount() const { return mSharkCount; }
    void AddPigCount(int32_t n) { mPigCount += n; }
    int32_t GetPigCount() const { return mPigCount; }
    void AddChangeFaceCount(int32_t n) { mChangeFaceCount += n; }
    int32_t GetChangeFaceCount() const { return mChangeFaceCount; }
    void AddLastBlikUseCount(int32_t n) { mLastBlikUseCount += n; }
    int32_t GetLastBlikUseCount() const { return mLastBlikUseCount; }
    // Paired like the slide counters: the count here, the score through AddWindmillAddScore.
    void AddWindmillCount(int32_t n) { mWindmillCount += n; }
    int32_t GetWindmillCount() const { return mWindmillCount; }
    void AddWindmillAddScore(int32_t n) { mWindmillAddScore += n; }
    int32_t GetWindmillAddScore() const { return mWindmillAddScore; }
    void AddGoldAnimalCount(int32_t n) { mGoldAnimalCount += n; }
    int32_t GetGoldAnimalCount() const { return mGoldAnimalCount; }
    // Not checked against mGoldAnimalCount, so keeping the kills within the number of animals is
    // up to the callers.
    void AddGoldAnimalKillCount(int32_t n) { mGoldAnimalKillCount += n; }
    int32_t GetGoldAnimalKillCount() const { return mGoldAnimalKillCount; }
    void AddCountItem1(int32_t n) { mCountItem1 += n; }
    int32_t GetCountItem1() const { return mCountItem1; }
    void AddCountItem2(int32_t n) { mCountItem2 += n; }
    int32_t GetCountItem2() const { return mCountItem2; }
    void AddCountItem3(int32_t n) { mCountItem3 += n; }
    int32_t GetCountItem3() const { return mCountItem3; }
    void AddCountItem4(int32_t n) { mCountItem4 += n; }
    int32_t GetCountItem4() const { return mCountItem4; }
    void AddCountItem5(int32_t n) { mCountItem5 += n; }
    int32_t GetCountItem5() const { return mCountItem5; }
    void AddPetAttackCount(int32_t n) { mPetAttackCount += n; }
    int32_t GetPetAttackCount() const { return mPetAttackCount; }
    // Adds to the damage sum without counting an attack; AddPetAttackCount does that.
    void AddPetDamage(int32_t n) { mPetDamage += n; }
    int32_t GetPetDamage() const { return mPetDamage; }
    // Overwrites instead of adding, so the caller passes the full value: 3 and then 5 leaves 5,
    // and a later 2 leaves 2.
    void SetRoundComboCount(int32_t n) { mRoundComboCount = n; }
    int32_t GetRoundComboCount() const { return mRoundComboCount; }
    void AddThreeClear(int32_t n) { mThreeClear += n; }
    int32_t GetThreeClear() const { return mThreeClear; }
    void AddFourClear(int32_t n) { mFourClear += n; }
    int32_t GetFourClear() const { return mFourClear; }
    void AddFiveClear(int32_t n) { mFiveClear += n; }
    int32_t GetFiveClear() const { return mFiveClear; }
    void AddSpecialClear(int32_t n) { mSpecialClear += n; }
    int32_t GetSpecialClear() const { return mSpecialClear; }
    // Also overwrites, and does not compare with the stored value. A caller that wants the highest
    // value kept must pass the maximum itself.
    void SetPerfectMax(int32_t n) { mPerfectMax = n; }
    int32_t GetPerfectMax() const { return mPerfectMax; }
    // Sums, unlike SetPerfectMax: 3 and then 5 gives 8. Pass the increase, not a running maximum.
    void AddCoolMax(int32_t n) { mCoolMax += n; }
    int32_t GetCoolMax() const { return mCoolMax; }
    void AddGoodCount(int32_t n) { mGoodCount += n; }
    int32_t GetGoodCount() const { return mGoodCount; }
    void AddErrorCount(int32_t n) { mErrorCount += n; }
    int32_t GetErrorCount() const { return mErrorCount; }
    void AddTouchCount(int32_t n) { mTouchCount += n; }
    int32_t GetTouchCount() const { return mTouchCount; }

private:
    // Private, so that Instance is the one place that makes a store.
    SecurityFlowUtil() = default;
    // Copying is deleted because a copy would collect counts that readers of the shared store
    // never see.
    SecurityFlowUtil(const SecurityFlowUtil&) = delete;
    SecurityFlowUtil& operator=(const SecurityFlowUtil&) = delete;

    // The initial values match what init sets, so a store made afresh after Release starts in the
    // same state as one that was just cleared. A new field needs its zero both here and in init.
    float mRoundTimeUse = 0.0f;
    int32_t mClientRoundTime = 0;
    int32_t mRoundAnimalCount = 0;
    int32_t mRoundKillAnimal = 0;
    int32_t mUserAddTimeCount = 0;
    int32_t mUserAddTime = 0;
    int32_t mRoundRunTime = 0;
    int32_t mRoundFreezeTime = 0;
    int32_t mSuperModeCount = 0;
    int32_t mSuperModeTime = 0;
    int32_t mAddTimeItem1Count = 0;
    int32_t mAddTimeItem1Use = 0;
    int32_t mAddTimeItem1 = 0;
    int32_t mAddTimeItem2Count = 0;
    int32_t mAddTimeItem2Use = 0;
    int32_t mAddTimeItem3Count = 0;
    int32_t mAddTimeItem3Use = 0;
    int32_t mAddTimeItem4Count = 0;
    int32_t mAddTimeItem4Use = 0;
    int32_t mLastBlikCount = 0;
    int32_t mSlidCount = 0;
    int32_t mSlidAddScore = 0;
    int32_t mSharkCount = 0;
    int32_t mPigCount = 0;
    int32_t mChangeFaceCount = 0;
    int32_t mLastBlikUseCount = 0;
    int32_t mWindmillCount = 0;
    int32_t mWindmillAddScore = 0;
    int32_t mGoldAnimalCount = 0;
    int32_t mGoldAnimalKillCount = 0;
    int32_t mCountItem1 = 0;
    int32_t mCountItem2 = 0;
    int32_t mCountItem3 = 0;
    int32_t mCountItem4 = 0;
    int32_t mCountItem5 = 0;
    int32_t mPetAttackCount = 0;
    int32_t mPetDamage = 0;
    int32_t mRoundComboCount = 0;
    int32_t mThreeClear = 0;
    int32_t mFourClear = 0;
    int32_t mFiveClear = 0;
    int32_t mSpecialClear = 0;
    int32_t mPerfectMax = 0;
    int32_t mCoolMax = 0;
    int32_t mGoodCount = 0;
    int32_t mErrorCount = 0;
    int32_t mTouchCount = 0;
};

}  // namespace VeyGame
