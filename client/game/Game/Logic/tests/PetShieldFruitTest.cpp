#include <vector>

#include <gtest/gtest.h>

#include "FruitBulletSystem.h"
#include "PetShieldSystem.h"
#include "PetTestSupport.h"
#include "SignedInPlayer.h"

namespace {

using VeyGame::FruitBulletSystem;
using VeyGame::PetShieldSystem;

// The fixture's shield table: ids 1 to 3 with values 10, 20 and 30; row 1 holds dye time 35.
class PetShieldTest : public LogicTest::PetFixture {
protected:
    PetShieldSystem& Shield() { return *VeyGame::SignedInPlayer()->GetPetShieldSystem(); }
};

TEST_F(PetShieldTest, NotificationsFillThePreviousCurrentAndNextLevels) {
    EXPECT_EQ(Shield().mMax.mId, 3);
    EXPECT_EQ(Shield().mMax.mValue, 30);
    EXPECT_EQ(Shield().mCurrent.mId, -1);
    struct Case {
        int a, b, c, d;
        int previousId, previousValue, nextId;
    } cases[] = {
        {1, 10, 7, 20, 1, 10, 2},   // level 1: the previous level is level 1 too
        {3, 30, -1, -1, 2, 20, 0},  // both last words negative: no higher level
        {2, 20, -1, 5, 1, 10, 3},   // only one negative: a + 1
        {9, 90, 0, 0, 8, 10, 10},   // no row for 8: its value stays from before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        Shield().OnShieldUpgradeNtf(c.a, c.b, c.c, c.d);
        EXPECT_EQ(Shield().mCurrent.mId, c.a);
        EXPECT_EQ(Shield().mCurrent.mCurValue, c.b);
        EXPECT_EQ(Shield().mPrevious.mId, c.previousId);
        EXPECT_EQ(Shield().mPrevious.mValue, c.previousValue);
        EXPECT_EQ(Shield().mNext.mId, c.nextId);
        EXPECT_EQ(Shield().mNext.mValue, c.d);
        EXPECT_EQ(std::vector<int>(Shield().mLastNtf, Shield().mLastNtf + 4), (std::vector<int>{c.a, c.b, c.c, c.d}));
        ASSERT_FALSE(mEntityHeard.empty());
        EXPECT_EQ(mEntityHeard.back().id, 768);
    }
}

TEST_F(PetShieldTest, TableQuestionsInSecondsAndCounts) {
    Shield().OnShieldUpgradeNtf(1, 10, 0, 20);
    const VeyGame::PetShield& s = Shield().mCurrent;
    EXPECT_FLOAT_EQ(s.GetDropDyeTime(), 5.0f);
    EXPECT_FLOAT_EQ(s.GetDropDyeIntervalTime(), 3.0f);
    EXPECT_FLOAT_EQ(s.GetDyeTime(), 3.5f);
    EXPECT_FLOAT_EQ(s.GetDyeAddTime(), 1.0f);
    EXPECT_EQ(s.GetDyeCountLimit(), 3);
    EXPECT_FLOAT_EQ(s.GetDropLockTime(), 4.0f);
    EXPECT_FLOAT_EQ(s.GetDropLockIntervalTime(), 3.0f);
    EXPECT_EQ(s.GetLockCount(), 2);
    EXPECT_FLOAT_EQ(s.GetLockTime(), 2.0f);
    EXPECT_FLOAT_EQ(s.GetLockAddTime(), 1.2f);
    EXPECT_EQ(s.GetLockCountLimit(), 4);
    const VeyGame::PetShield& none = Shield().mSpare;
    EXPECT_FLOAT_EQ(none.GetDyeTime(), -1.0f);
    EXPECT_EQ(none.GetLockCount(), -1);
}

TEST_F(PetShieldTest, TheUpgradeSerialSurvivesOnlyATimeOut) {
    // Each step: the clock, the outcome of the upgrade sent then (0 success), the serial sent.
    struct Step {
        std::int64_t clock;
        int outcome;
        std::uint64_t serial;
    } steps[] = {
        {9000, 10001, 9000},
        {9100, 0, 9000},                           // the repeat after a time-out
        {9200, -5, 9200},                          // a refusal ends the upgrade
        {9300, 0, 9300},                           // so the next one is new
        {0xFFFFFFFFLL, 0, 0xFFFFFFFFFFFFFFFFull},  // the wire word is widened with its sign
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clock);
        sClock = s.clock;
        mHeard.clear();
        mEntityHeard.clear();
        Shield().ReqShieldUpgrade();
        const auto sent = HubTest::SentRequests(744);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().Body().CSShieldUpgradeReq, s.serial);
        if (s.outcome == 0) {
            Shield().OnShieldUpgradeSuccess();
            // A plain event to the entity manager, then the same to the pages.
            ASSERT_EQ(mEntityHeard.size(), 1u);
            EXPECT_EQ(mEntityHeard[0].id, 767);
            EXPECT_EQ(Ids(), (std::vector<std::int32_t>{767, 767}));
            EXPECT_FALSE(mHeard[1].common);
        } else {
            Shield().OnShieldUpgradeFailure(s.outcome, Hub().GetLastRequestId());
            ASSERT_EQ(mEntityHeard.size(), 1u);
            EXPECT_EQ(mEntityHeard[0].id, 769);
        }
    }
    // Only a notification changes the records.
    EXPECT_EQ(Shield().mCurrent.mId, -1);
}

class FruitBulletTest : public LogicTest::PetFixture {
protected:
    FruitBulletSystem& Fruit() { return VeyGame::SignedInPlayer()->GetFruitBulletSystem(); }
};

TEST_F(FruitBulletTest, ANotificationKeepsTheExtraAttack) {
    Fruit().mExtraAttack = 6;
    Fruit().OnFruitInfoNtf(4, 40, 900, 55);
    EXPECT_EQ(Fruit().mLevel, 4);
    EXPECT_EQ(Fruit().GetCurLevelAvatarNameIndex(), 4);
    EXPECT_EQ(Fruit().mNextCost, 900);
    EXPECT_EQ(Fruit().GetFruitAttackPower(), 46);
    EXPECT_FALSE(Fruit().IsTopLevel());
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{410}));
    EXPECT_TRUE(mHeard[0].common);
    EXPECT_TRUE(mEntityHeard.empty());
    for (int top : {0, -1}) {
        Fruit().OnFruitInfoNtf(9, 90, 0, top);
        EXPECT_TRUE(Fruit().IsTopLevel()) << top;
    }
    EXPECT_EQ(Fruit().mExtraAttack, 6);
}

TEST_F(FruitBulletTest, TheLevelUpSerialSurvivesOnlyATimeOut) {
    // Each failure comes as the session gives it up: the request is over, and may go out again.
    sClock = 7000;
    Fruit().FruitBulletLevelUp();
    HubTest::AnsweredAll(727);
    Fruit().OnFruitLevelUpFailure(10001, 1);
    sClock = 7100;
    Fruit().FruitBulletLevelUp();
    HubTest::AnsweredAll(727);
    Fruit().OnFruitLevelUpFailure(-4, 2);
    sClock = 7200;
    Fruit().FruitBulletLevelUp();
    Fruit().OnFruitLevelUpSuccess();
    std::vector<std::uint64_t> fruits;
    for (const auto& sent : HubTest::SentRequests(727)) fruits.push_back(sent.Body().CSFruitLevelUpReq);
    EXPECT_EQ(fruits, (std::vector<std::uint64_t>{7000, 7000, 7200}));
    EXPECT_EQ(Fruit().mSerial, 0u);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{412, 412, 411}));
    EXPECT_EQ(mHeard[1].data, -4);
    // The reply changes no stored value.
    EXPECT_EQ(Fruit().mLevel, 0);
}

}  // namespace
