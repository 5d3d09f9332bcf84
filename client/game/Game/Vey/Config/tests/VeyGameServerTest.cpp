/*
 * Checks the level-mode tables as they come from disk and then how server messages change them.
 * The messages follow different rules: some replace a whole table, some merge rows by id, and the
 * player info overwrites rows by their position. In each of them a count field, not the array
 * size, tells how many entries are valid. Results are read back through the getters or straight
 * from the tables, and the weekly contest times go to the logged-in player instead of the
 * configuration.
 */
#include "VeyConfigTestSupport.h"

namespace VeyGame {
namespace {

class VeyGameServerTest : public VeyConfigTest {};

TEST_F(VeyGameServerTest, LevelModeLoaders) {
    VeyGameConfig& config = Load("edge");
    // A kind-2 record comes first: its offers with prices 10 and 30 stand under kind 0; the later
    // kind-0 record is dropped.
    ASSERT_EQ(1u, config.puzzleBuySteps.size());
    const auto& offers = config.GetPuzzleBuyStepConfig().at(0);
    ASSERT_EQ(2u, offers.size());
    EXPECT_EQ(10, offers[0].price);
    EXPECT_EQ(30, offers[1].price);
    EXPECT_EQ(0, offers[1].offerKind);

    ASSERT_NE(nullptr, config.GetPuzzleStageBonus(1));
    EXPECT_EQ(100, config.GetPuzzleStageBonus(1)->gold);  // the first record of a stage
    EXPECT_EQ(0, config.GetPuzzleStageBonus(1)->expAdd);
    EXPECT_EQ(nullptr, config.GetPuzzleStageBonus(2));
    ASSERT_NE(nullptr, config.GetPuzzleBonus(2));
    EXPECT_EQ("One star", config.GetPuzzleBonus(2)->bonusText1);
    EXPECT_EQ(7, config.GetPuzzleBonus(2)->bonusExtra);

    EXPECT_EQ(6, config.GetPuzzleFirstPassRewardByStageID(5)->reward[5]);
    EXPECT_EQ(6, config.GetPuzzleFirstPassRewardByStageID(6)->stageId);
    EXPECT_EQ(5, config.GetPuzzleFirstPassRewardByStageID(99)->stageId);  // unknown: the first row

    // A second root is entered here. From this point on only sample is read, and config is not
    // touched again.
    VeyGameConfig& sample = Load("sample");
    EXPECT_EQ(2u, sample.GetPuzzleBuyStepConfig().at(3).size());
    EXPECT_EQ(100312, sample.GetPuzzlePropDataByPropID(3)->infoText);
    EXPECT_EQ(50, sample.GetPuzzlePropDataByPropID(3)->maxHold);
    EXPECT_EQ(1, sample.GetPuzzlePropDataByPropID(3)->useLimit);
    EXPECT_EQ(nullptr, sample.GetPuzzlePropDataByPropID(101));
    EXPECT_EQ(0, sample.GetPuzzleShopPropDataByPropID(4)->packCounts[2]);
    EXPECT_EQ(nullptr, sample.GetPuzzleShopPropDataByPropID(101));
    EXPECT_EQ("Score %d points", sample.GetPuzzlePassTextByID(2));
    EXPECT_EQ("The target of %d points was not reached", sample.GetPuzzlePassFailTextByID(2));
    EXPECT_EQ(2, sample.GetPuzzlePassPriorityByID(2));
    EXPECT_EQ("", sample.GetPuzzlePassTextByID(8));  // no row
    EXPECT_EQ(0, sample.GetPuzzlePassPriorityByID(8));
    EXPECT_EQ(12, sample.GetPuzzleStageScoreConfig().at(0).params[19]);
    // An unknown stage falls back to the first row, so null appears only once the table has no
    // rows at all.
    sample.firstPassRewards.clear();
    EXPECT_EQ(nullptr, sample.GetPuzzleFirstPassRewardByStageID(1));
}

TEST_F(VeyGameServerTest, NotificationsReplaceTheLevelModeTables) {
    VeyGameConfig& config = Load("sample");
    config.UpdatePuzzlePropConfig(nullptr);  // nothing handed: nothing changes
    EXPECT_EQ(9u, config.puzzleProps.size());

    PkgCS::CSStageItemDataNtf items{};
    items.itemsCount = 1;
    items.items[0] = PkgCS::StageItem{201, 1, 2, 3, 4, 5};
    config.UpdatePuzzlePropConfig(&items);
    // The nine loaded rows are gone: the message replaces the table and does not add to it.
    ASSERT_EQ(1u, config.puzzleProps.size());
    const VeyGameConfig::PuzzlePropData& prop = config.puzzleProps[0];
    // Each field was given a different number, so two fields swapped in the copy would show up
    // below.
    EXPECT_EQ(201, prop.propId);
    EXPECT_EQ(1, prop.nameText);
    EXPECT_EQ(2, prop.infoText);
    EXPECT_EQ(3, prop.extra);
    EXPECT_EQ(4, prop.maxHold);
    EXPECT_EQ(5, prop.useLimit);

    PkgCS::CSStageItemShopNtf shop{};
    shop.itemsCount = 1;
    shop.items[0] = PkgCS::StageItemShop{9, 201, 1, {1, 5, 0}, {10, 40, 0}};
    config.UpdatePuzzleShopPropConfig(&shop);
    ASSERT_EQ(1u, config.puzzleShopProps.size());
    // Packs are picked by position: index 1 is the pack of 5 for 40.
    EXPECT_EQ(40, config.GetPuzzleShopPropDataByPropID(201)->packPrices[1]);

    // Kind 2 becomes kind 0; kinds 0 and 1 keep theirs; an empty list is not kept; the first
    // list of a kind wins.
    PkgCS::CSBuyLastStepCfgNtf steps{};
    steps.configsCount = 4;
    steps.configs[0] = PkgCS::BuyLastStepConfig{2, 2, {1, 1}, {6, 12}, {5, 5}};
    steps.configs[1] = PkgCS::BuyLastStepConfig{0, 1, {1}, {99}, {5}};
    steps.configs[2] = PkgCS::BuyLastStepConfig{1, 1, {2}, {300}, {10}};
    steps.configs[3] = PkgCS::BuyLastStepConfig{3, 0, {}, {}, {}};
    config.UpdatePuzzleBuyStepConfig(&steps);
    ASSERT_EQ(2u, config.puzzleBuySteps.size());
    // The 12 comes from the kind-2 list, which took key 0 first. The later kind-0 list with its
    // price of 99 is dropped.
    EXPECT_EQ(12, config.puzzleBuySteps.at(0).at(1).price);
    EXPECT_EQ(0, config.puzzleBuySteps.at(0).at(1).offerKind);
    EXPECT_EQ(2, config.puzzleBuySteps.at(1).at(0).currency);
    // The loaded table had offers under 3. They are removed with the rest, and the empty list sent
    // for 3 does not bring the key back.
    EXPECT_EQ(0u, config.puzzleBuySteps.count(3));

    PkgCS::CSStageScoreDataNtf score{};
    for (int i = 0; i < 16; ++i) {
        // Values run from 1 to 16, so position 15 must read 16 and a copy shifted by one would
        // fail. The separate value4 ends up in the last parameter, 19.
        score.scoreValues[i] = static_cast<std::uint32_t>(i + 1);
    }
    score.value4 = 20;
    config.UpdatePuzzleStageScoreConfig(&score);
    ASSERT_EQ(1u, config.stageScores.size());
    EXPECT_EQ(0, config.stageScores[0].rowId);
    EXPECT_EQ(16, config.stageScores[0].params[15]);
    EXPECT_EQ(20, config.stageScores[0].params[19]);

    PkgCS::CSStageFirstPassRewardCfgNtf rewards{};
    rewards.value2 = 1;  // keep the loaded rows
    rewards.rewardsCount = 1;
    rewards.rewards[0] = PkgCS::StageFirstPassRewardCfg{9, 1, 2, 3, 4, 5, 6};
    config.UpdatePuzzleFirstPassRewardCfg(&rewards);
    EXPECT_EQ(3u, config.firstPassRewards.size());
    // The same message is sent again with only this flag changed. At zero the old rows are dropped
    // first, which leaves stage 9 alone.
    rewards.value2 = 0;
    config.UpdatePuzzleFirstPassRewardCfg(&rewards);
    ASSERT_EQ(1u, config.firstPassRewards.size());
    EXPECT_EQ(6, config.GetPuzzleFirstPassRewardByStageID(9)->reward[5]);

    // Stage money is merged by stage id: stage 1 takes 111 and 7 from the message, while stages it
    // does not name keep what was loaded.
    PkgCS::CSStageMoneyNtf money{};
    money.entriesCount = 2;
    money.entries[0] = PkgCS::StageMoneyData{1, 111, 7};
    money.entries[1] = PkgCS::StageMoneyData{50, 500, 9};
    config.UpdatePuzzleStageBonus(&money);
    EXPECT_EQ(111, config.GetPuzzleStageBonus(1)->gold);
    EXPECT_EQ(7, config.GetPuzzleStageBonus(1)->expAdd);
    EXPECT_EQ(9, config.GetPuzzleStageBonus(50)->expAdd);
    EXPECT_EQ(120, config.GetPuzzleStageBonus(2)->gold);  // untouched

    // The message carries numbers and no texts. Row 5 therefore keeps its loaded text and changes
    // its factor to 25, while row 40 ends up with a factor of 1300 and an empty text.
    PkgCS::CSStageMoneyAdditionNtf bonus{};
    bonus.entriesCount = 2;
    bonus.entries[0] = PkgCS::StageMoneyAdditionData{5, 0, 25};
    bonus.entries[1] = PkgCS::StageMoneyAdditionData{40, 0, 1300};
    config.UpdatePuzzleBonus(&bonus);
    EXPECT_EQ(25, config.GetPuzzleBonus(5)->factor);
    EXPECT_EQ("Large match", config.GetPuzzleBonus(5)->bonusText1);
    ASSERT_NE(nullptr, config.GetPuzzleBonus(40));
    EXPECT_EQ(1300, config.GetPuzzleBonus(40)->factor);
    EXPECT_EQ("", config.GetPuzzleBonus(40)->bonusText1);

    config.UpdateStageActivityAdd(150);
    EXPECT_EQ(150, config.GetStageActivityAdd());
}

TEST_F(VeyGameServerTest, WeeklyContestTimesReachTheLoggedInPlayer) {
    VeyGameConfig& config = Load("edge");
    PkgCS::CSWeekMatchTimeNtf times{};
    times.weekGameId = 12;
    times.startTime = 5000000000ull;  // beyond 32 bits
    times.endTime = 5000604800ull;
    times.maxStageId = 30;
    config.UpdateWeekGameEnterTimeConfig(&times);  // nobody logged in: nothing to write
    // The times handed over before this log-in were not kept for later, so the new player still
    // reads 0 until the message is passed again.
    Player& player = LogIn();
    config.UpdateWeekGameEnterTimeConfig(nullptr);
    EXPECT_EQ(0u, player.GetWeekGameSystem().GetWeekGameId());
    config.UpdateWeekGameEnterTimeConfig(&times);
    const WeekGameSystem& week = player.GetWeekGameSystem();
    // The times must stay 64 bits wide all the way to the player; cut to 32 bits, 5000000000 would
    // come back as 705032704.
    EXPECT_EQ(5000000000ull, week.GetOpenStart());
    EXPECT_EQ(5000604800ull, week.GetOpenEnd());
    EXPECT_EQ(12u, week.GetWeekGameId());
    EXPECT_EQ(30u, week.GetMaxStageId());
}

TEST_F(VeyGameServerTest, PlayerInfoOverridesTablesByPosition) {
    VeyGameConfig config;
    // Three kernel rows face four server entries in two lists. Entries are matched by position, so
    // the keys 1 to 3 are overwritten along with the values.
    config.kernel = {{1, 1}, {2, 2}, {3, 3}};
    config.comboTimes = {{0, 1, 2, 3, 4}};
    config.achievements.resize(10);
    for (auto& row : config.achievements) {
        // A mark in the first target the server does not send; it shows later that the update
        // stops after five targets.
        row.targets[5] = 55;
    }
    // A rule that is there beforehand, so that the empty list in the first reply has something to
    // remove.
    config.generateRules.push_back(VeyGameConfig::GenerateConfig{1, 1, {100}});

    PkgCS::CSGetPlayerInfoRes reply{};
    reply.configCount = 2;
    reply.configs[0] = {14, 700};
    reply.configs[1] = {15, 8};
    reply.configCount2 = 2;
    reply.configs2[0] = {22, 9};
    reply.configs2[1] = {23, 10};
    reply.comboCount = 2;  // more entries than rows
    reply.combos[0] = {5, 1500, 1400};
    reply.combos[1] = {9, 9, 9};
    reply.unlockConditions.conditionsCount = 3;
    for (std::uint32_t c = 0; c < 3; ++c) {
        reply.unlockConditions.conditions[c] = PkgCS::UnlockCondition{0, 100 + c, 0, 5, {c, c, c, c, c}};
    }
    reply.unlockConditions2.conditionsCount = 5;
    // This list overlaps the first one in positions 0 to 2, and its ids start at 200 to show which
    // list a row was filled from.
    for (std::uint32_t c = 0; c < 5; ++c) {
        reply.unlockConditions2.conditions[c] = PkgCS::UnlockCondition{0, 200 + c, 0, 5, {9, 9, 9, 9, 9}};
    }
    reply.vipConfig = PkgCS::VipConfigData{1, 2, 3, 4, 5};
    config.RefreshNetConfig(&reply);

    EXPECT_EQ(14, config.kernel[0].key);
    EXPECT_EQ(700, config.kernel[0].value);
    EXPECT_EQ(15, config.kernel[1].key);
    // The second kernel list carries on where the first stopped: two entries fill rows 0 and 1, so
    // its first entry lands in row 2.
    EXPECT_EQ(22, config.kernel[2].key);  // the second list's first entry; its second is unused
    EXPECT_EQ(9, config.GetKernelDataByKey(22));
    EXPECT_EQ(-1, config.GetKernelDataByKey(23));

    ASSERT_EQ(1u, config.comboTimes.size());
    // The single row takes the first entry, and the second does not add a row. Only the step and
    // the first two times are sent, so time2 and time3 stay at 3 and 4.
    EXPECT_EQ(5, config.comboTimes[0].stepCombo);
    EXPECT_EQ(1500, config.comboTimes[0].time0);
    EXPECT_EQ(1400, config.comboTimes[0].time1);
    EXPECT_EQ(3, config.comboTimes[0].time2);
    EXPECT_EQ(4, config.comboTimes[0].time3);

    EXPECT_EQ(100, config.achievements[0].achievementId);
    EXPECT_EQ(2, config.achievements[2].targets[4]);
    // Unlike the kernel lists, the second list is not shifted: row 3 takes its entry 3, with id
    // 203. Rows 0 and 2 hold values of the first list, so where both have an entry the first one
    // stands.
    EXPECT_EQ(203, config.achievements[3].achievementId);
    EXPECT_EQ(204, config.achievements[4].achievementId);
    EXPECT_EQ(9, config.achievements[4].targets[0]);
    EXPECT_EQ(55, config.achievements[4].targets[5]);  // targets 5 to 9 keep their values
    // Row 5 is past the end of both lists and stays as it was created.
    EXPECT_EQ(0, config.achievements[5].achievementId);

    EXPECT_TRUE(config.generateRules.empty());  // an empty server list empties the rules
    EXPECT_EQ(1, config.GetInitBlockNum(0, 0));
    EXPECT_EQ(7, config.GetInitItemNum(0, 9));

    // The five values differ from each other, so each getter proves which field it reads: the
    // second, the fourth and the fifth.
    EXPECT_EQ(2, config.GetKoVIPMoneyRate());
    EXPECT_EQ(4, config.GetCpCardMoneyRate());
    EXPECT_EQ(5, config.GetSuperKoVIPMoneyRate());

    // The same reply is applied once more, now with one rule. The text 30,40,30 is split and
    // summed as it goes: 30, 30 + 40 = 70, 70 + 30 = 100.
    reply.generateCount = 1;
    reply.generates[0] = PkgCS::ClientGenerateData{10, 1, "30,40,30"};
    config.RefreshNetConfig(&reply);
    ASSERT_EQ(1u, config.generateRules.size());
    EXPECT_EQ((std::vector<std::int32_t>{30, 70, 100}), config.generateRules[0].cumulativeWeights);
    EXPECT_EQ(6, config.GetInitItemNum(3, 1));
}

}  // namespace
}  // namespace VeyGame
