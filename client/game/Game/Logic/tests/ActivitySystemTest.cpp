/*
 * Feeds hand-filled server records to ActivitySystem's Refresh methods and reads the result back
 * through its fields and look-ups. A refresh has to come before the look-up that depends on it,
 * and a miss hands back a fallback entry that can be read like a real one. The reward draw joins
 * two records: the current-state record names the box and the box list supplies the rewards to
 * pick from.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "ActivitySystem.h"
#include "LogicTestSupport.h"

namespace {

using VeyGame::ActivitySystem;

TEST(ActivitySystemTest, QuestsKeepTheFirstTenAndLookUpsFallBackToTheNullQuest) {
    ActivitySystem system;
    // A null record has to be harmless. The size of exactly ten further down shows that it added
    // nothing.
    system.RefreshActiveQuestInfo(nullptr);
    auto ntf = LogicTest::Make<PkgCS::CSActiveQuestConfigNtf>();
    ntf->totalCount = 0xFFFF;  // a signed word
    // Announces two more quests than are filled in below. The refresh must cap the count at ten
    // and not read on to 12.
    ntf->questCount = 12;
    for (int i = 0; i < 10; ++i) {
        ntf->quests[i].value0 = std::uint8_t(i + 1);
        LogicTest::Copy(ntf->quests[i].text, ("quest " + std::to_string(i)).c_str());
        ntf->quests[i].value1 = std::uint32_t(10 * i);
    }
    system.RefreshActiveQuestInfo(ntf.get());
    // 0xFFFF taken as a signed 16-bit word is -1.
    EXPECT_EQ(-1, system.mQuestHeader);
    ASSERT_EQ(10u, system.mQuests.size());
    EXPECT_EQ("quest 9", system.GetActiveQuestInfoByIndex(9).desc);
    EXPECT_EQ(90, system.GetActiveQuestInfoByIndex(9).value);
    // Compares addresses, so both ends of the range must give the one shared null entry and not a
    // copy. With ten quests the valid indexes are 0 to 9.
    EXPECT_EQ(&VeyGame::LocalActiveQuestInfo::NullInfo, &system.GetActiveQuestInfoByIndex(-1));
    EXPECT_EQ(&VeyGame::LocalActiveQuestInfo::NullInfo, &system.GetActiveQuestInfoByIndex(10));
    EXPECT_EQ(-1, system.GetActiveQuestInfoByIndex(10).questNo);
    // Sent again, listed twice.
    system.RefreshActiveQuestInfo(ntf.get());
    // A refresh appends without clearing or looking for duplicates, so 10 + 10 gives 20.
    EXPECT_EQ(20u, system.mQuests.size());
}

TEST(ActivitySystemTest, CurrentBoxWordsAndRandomRewards) {
    ActivitySystem system;
    EXPECT_EQ(-1, system.mCurBox);
    EXPECT_EQ(-1, system.mGrantedReward);
    EXPECT_EQ(0, system.GetRandomRewardId());  // no boxes

    PkgCS::CSCurActiveBoxNtf current{};
    current.value1 = 2;
    current.boxId = 5;
    current.value2 = 6;
    current.value3 = 0xFFFE;
    current.flag = 3;
    current.value4 = 17;
    system.RefreshCurActive(&current);
    EXPECT_EQ(2, system.mReadyBoxes);
    EXPECT_EQ(5, system.mDrawBox);
    EXPECT_EQ(6, system.mCurBox);
    // 0xFFFE is read as a signed word: 65534 - 65536 = -2.
    EXPECT_EQ(-2, system.mCurPoints);
    // The record's flag was 3, so a nonzero value other than 1 counts as set too.
    EXPECT_TRUE(system.mBoxFlag);
    EXPECT_EQ(17, system.mGrantedReward);

    auto boxes = LogicTest::Make<PkgCS::CSActiveBoxConfigNtf>();
    boxes->pageIndex = 1;
    boxes->totalCount = 3;
    boxes->boxCount = 3;
    boxes->boxes[0].boxId = 5;
    boxes->boxes[0].rewardIdCount = 0;
    boxes->boxes[1].boxId = 6;
    boxes->boxes[1].value1 = 40;
    boxes->boxes[1].value2 = 2;
    LogicTest::Copy(boxes->boxes[1].name, "gold box");
    boxes->boxes[1].rewardIdCount = 3;
    boxes->boxes[1].rewardIds[0] = 200;
    boxes->boxes[1].rewardIds[1] = 201;
    boxes->boxes[1].rewardIds[2] = 202;
    // The look-up stops at the first box with id 6, which is why 40 points and "gold box" come
    // back below.
    boxes->boxes[2].boxId = 6;  // a second copy is never found
    system.RefreshActiveBoxConfig(boxes.get());
    EXPECT_EQ(1, system.mBoxPage);
    EXPECT_EQ(3, system.mBoxHeader);
    const VeyGame::LocalActiveBoxConfig& box = system.GetActiveBoxConfigById(6);
    EXPECT_EQ(40, box.needPoints);
    EXPECT_EQ(2, box.kind);
    EXPECT_EQ("gold box", box.name);
    EXPECT_EQ(200, box.rewardIds[0]);
    EXPECT_EQ(-1, system.GetActiveBoxConfigById(7).boxId);

    // Draw box 5 lists no reward.
    EXPECT_EQ(0, system.GetRandomRewardId());
    // value2 has been 6 since the first refresh and the draw still gave 0. Rewards appear once
    // boxId moves from 5 to 6, so the draw goes by mDrawBox and not by mCurBox.
    current.boxId = 6;
    system.RefreshCurActive(&current);
    // A fixed seed makes the run repeatable. The check itself accepts each of the three listed
    // rewards, 200 to 202, and so does not rest on the sequence.
    std::srand(7);
    for (int i = 0; i < 20; ++i) {
        const int reward = system.GetRandomRewardId();
        EXPECT_TRUE(reward >= 200 && reward <= 202) << reward;
    }
}

TEST(ActivitySystemTest, RewardsAreReadFieldByField) {
    ActivitySystem system;
    EXPECT_EQ(-1, VeyGame::LocalActiveBoxReward::NullInfo.extra[2]);
    auto rewards = LogicTest::Make<PkgCS::CSActiveBoxRewardConfigNtf>();
    rewards->pageIndex = 2;
    rewards->totalCount = 1;
    rewards->rewardCount = 1;
    PkgCS::ActiveBoxRewardInfo& entry = rewards->rewards[0];
    // value0 is the id that GetActiveBoxRewardById searches for.
    entry.value0 = 9;
    entry.value1 = 100;
    entry.value2 = 200;
    entry.value3 = 1;
    entry.value4 = 2;
    entry.value5 = 0xFFFF;
    entry.value6 = 4;
    LogicTest::Copy(entry.text1, "hearts");
    entry.value7 = 7;
    entry.value8 = 8;
    LogicTest::Copy(entry.text2, "more");
    system.RefreshActiveBoxReward(rewards.get());
    const VeyGame::LocalActiveBoxReward& reward = system.GetActiveBoxRewardById(9);
    EXPECT_EQ(100, reward.value1);
    EXPECT_EQ(200, reward.value2);
    // From value5, 0xFFFF as a signed word. The null reward also holds -1 here, so it is the other
    // fields that prove a real entry was found.
    EXPECT_EQ(-1, reward.extra[2]);
    EXPECT_EQ(4, reward.extra[3]);
    EXPECT_EQ("hearts", reward.name);
    EXPECT_EQ(8, reward.value8);
    EXPECT_EQ("more", reward.text2);
    EXPECT_EQ(&VeyGame::LocalActiveBoxReward::NullInfo, &system.GetActiveBoxRewardById(10));
}

}  // namespace
