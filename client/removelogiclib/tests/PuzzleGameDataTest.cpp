/*
 * Checks the PuzzleGameData singleton, which holds report values, help and gift items, pass
 * conditions and weekly totals, and the round counters of SecurityFlowUtil. The fixture gives each
 * test a new instance that has not been initialised; report values and pass conditions are stored
 * only after Init has created the block behind GetSafeData. The counter test uses another
 * singleton and releases it itself.
 */
#include <gtest/gtest.h>

#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"

namespace VeyGame {
namespace {

class PuzzleGameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Releasing first also drops an instance left by tests elsewhere in the program. The
        // pointer kept in data is valid only until the next Release.
        PuzzleGameData::Release();
        data = PuzzleGameData::GetInstance();
    }
    void TearDown() override { PuzzleGameData::Release(); }
    PuzzleGameData* data = nullptr;
};

TEST_F(PuzzleGameDataTest, ReportAccessorsAreSafeBeforeInit) {
    // Without the block, setters do nothing and getters answer zero or false, so reporting code
    // may run before Init.
    EXPECT_EQ(data->GetSafeData(), nullptr);
    data->SetScore(10);
    data->SetNormalClearNum(4);
    data->AddStepItemCount(2);
    data->AddPassConditionInfo(5, 0, 1, true);
    EXPECT_EQ(data->GetScore(), 0u);
    EXPECT_EQ(data->GetNormalClearNum(), 0);
    EXPECT_FALSE(data->IsWin());
    data->Init();
    ASSERT_NE(data->GetSafeData(), nullptr);
    EXPECT_EQ(data->GetSafeData()->mUsedGiftItems.size(), 9u);
    data->SetStepBonusNum(3);
    // This value needs more than 32 bits, so a narrower field on the way would show.
    data->SetStartTime(1234567890123ull);
    EXPECT_EQ(data->GetStepBonusNum(), 3);
    EXPECT_EQ(data->GetSafeData()->mStartTime, 1234567890123ull);
}

TEST_F(PuzzleGameDataTest, HelpItemsAreGivenOncePerEntry) {
    LogicStageStartRes res;
    res.mHelpItemCount = 2;
    res.mHelpItemIdList[0] = 5;
    res.mHelpItemNumList[0] = 1;
    res.mHelpItemStepList[0] = 4;
    res.mHelpItemIdList[1] = 7;
    res.mHelpItemNumList[1] = 2;
    res.mHelpItemStepList[1] = 4;
    data->RefreshServerHelpItemInfo(res);
    int32_t id = -1;
    int32_t num = -1;
    // Both entries belong to step 4. Each call hands out the first one not yet given: item 5, then
    // item 7, then nothing.
    data->GetHelpItemInfoByStep(4, id, num);
    EXPECT_EQ(id, 5);
    data->GetHelpItemInfoByStep(4, id, num);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(num, 2);
    id = num = 0;
    data->GetHelpItemInfoByStep(4, id, num);
    EXPECT_EQ(id, 0);  // untouched when none matches

    // A count beyond the lists (a bad reply) never walks past them.
    data->mStageStartRes.mHelpItemCount = 1000;
    data->GetHelpItemInfoByStep(99, id, num);
    EXPECT_EQ(id, 0);
}

TEST_F(PuzzleGameDataTest, GiftItemsAndTheirRollback) {
    data->ClearStageGiftItemData();
    data->AddStageGiftItem(0, 1);
    data->AddStageGiftItem(10, 1);
    // Ids 0 and 10 lie just outside the valid 1 to 9, and adding them must not land in any slot.
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(data->GetPuzzleGiftItemCountById(id), 0);
    data->AddStageGiftItem(8, 2);
    data->AddStageGiftItem(4, 1);
    // At the backup item 4 counts 1 and item 8 counts 2. Three more of item 4 make 4; the rollback
    // returns it to 1 and takes one of item 8, leaving 2 - 1 = 1.
    data->BackupGiftInfo();
    data->AddStageGiftItem(4, 3);
    data->RollBackGiftInfo();
    EXPECT_EQ(data->GetPuzzleGiftItemCountById(4), 1);
    EXPECT_EQ(data->GetPuzzleGiftItemCountById(8), 1);  // the rollback tool itself is spent
    EXPECT_EQ(data->GetPuzzleGiftItemCountById(10), 0);
}

TEST_F(PuzzleGameDataTest, PassConditionProgress) {
    data->Init();
    // The last argument true registers a condition, identified by its first two numbers; false
    // updates one already registered.
    data->AddPassConditionInfo(8, 1, 0, true);
    data->AddPassConditionInfo(6, 0, 0, true);
    for (int i = 0; i < 3; ++i) data->AddPassConditionInfo(8, 1, 1, false);
    data->AddPassConditionInfo(6, 0, 7, false);
    data->AddPassConditionInfo(12, 0, 7, false);  // never registered: dropped
    // A reference, so the later checks see updates made after this line.
    const auto& infos = data->GetSafeData()->mPassConditionInfos;
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].mValue, 3);
    EXPECT_EQ(infos[1].mValue, 7);
    // For this condition an update of 1 counts up, while 0 sets the progress back to zero.
    data->AddPassConditionInfo(8, 1, 0, false);
    EXPECT_EQ(infos[0].mValue, 0);
}

TEST_F(PuzzleGameDataTest, WeeklySettlementAndReset) {
    // With no levels passed the totals are zero, but stage and state are still stored.
    data->SettleWeekGameResult(3, 1);
    EXPECT_EQ(data->mTotalScore, 0);
    EXPECT_EQ(data->mTotalKeyNum, 0);
    EXPECT_EQ(data->mCurrentPassStage, 3);
    EXPECT_EQ(data->mPassGameState, 1);
    data->mWeekLevelPassInfos.push_back({500, 2, 4, true});
    data->mWeekLevelPassInfos.push_back({300, 1, 0, false});
    // Scores add to 500 + 300 = 800, score keys to 2 + 1 = 3 and boss keys to 4 + 0 = 4, giving 7
    // keys in total.
    data->SettleWeekGameResult(4, 2);
    EXPECT_EQ(data->mTotalScore, 800);
    EXPECT_EQ(data->mScoreBonusKeyNum, 3);
    EXPECT_EQ(data->mBossAddKeyNum, 4);
    EXPECT_EQ(data->mTotalKeyNum, 7);

    data->mIsWeekGame = true;
    data->mWeekBossHealth = 9;
    data->mBoardData.mBoardType = 4;
    EXPECT_TRUE(data->IsSodaDigger());
    data->Reset();
    EXPECT_FALSE(data->mIsWeekGame);
    EXPECT_EQ(data->mWeekBossHealth, 0);
    EXPECT_EQ(data->mWeekLevelPassInfos.size(), 2u);  // kept until the next run starts
}

TEST(SecurityFlowUtilTest, CountersAddAndClear) {
    SecurityFlowUtil* flow = SecurityFlowUtil::Instance();
    flow->init();
    flow->AddRoundTimeUse(1000.5f);
    flow->AddRoundTimeUse(234.4f);
    // The sum is 1234.9 and reads as 1234: the fraction is cut off, not rounded.
    EXPECT_EQ(flow->GetRoundTimeUse(), 1234);
    flow->AddSlidCount(1);
    flow->AddSlidAddScore(60);
    flow->SetRoundComboCount(4);
    // The combo count is replaced, unlike the counters that add: 4 followed by 2 gives 2.
    flow->SetRoundComboCount(2);
    flow->AddTouchCount(3);
    EXPECT_EQ(flow->GetSlidCount(), 1);
    EXPECT_EQ(flow->GetSlidAddScoreTotal(), 60);
    EXPECT_EQ(flow->GetRoundComboCount(), 2);
    flow->init();
    EXPECT_EQ(flow->GetRoundTimeUse(), 0);
    EXPECT_EQ(flow->GetTouchCount(), 0);
    EXPECT_EQ(flow->GetClientRoundTime(), 0);
    EXPECT_EQ(flow->GetSuperModeTime(), 0);
    SecurityFlowUtil::Release();
}

}  // namespace
}  // namespace VeyGame
