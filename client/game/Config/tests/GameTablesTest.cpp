/*
 * Checks what the getters answer once game tables are loaded or filled by hand. Most tests enter
 * the "full" fixture root, load groups with a bit mask passed to LoadConfig, and compare the
 * answers with that fixture's records; the boss, challenge and gift tests fill a config object
 * through its own calls or a network message. Tests of random picks seed the shared generator with
 * Srand and replay the draws with Rand, so the order of draws matters. The player set by the gift
 * test sits in a shared handler, which the fixture empties before the base teardown frees the
 * centre and leaves the root.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "ConfigTestSupport.h"
#include "ConfigText.h"
#include "GameNetHandlerSession.h"
#include "PetConfigTables.h"
#include "PuzzleMapConfig.h"
#include "PvpConfigTables.h"
#include "Random.h"
#include "SmallConfigTables.h"

namespace VeyGame {
namespace {

class GameTablesTest : public ConfigTest {
protected:
    void TearDown() override {
        // Runs after each test of this fixture, also after those that never set a player. The
        // handler is reached through a static getter, so a player left there would still be signed
        // in for the next test.
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        ConfigTest::TearDown();
    }
};

TEST_F(GameTablesTest, PetSkillDescriptions) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x10000);
    const PetSkillConfig& pets = *centre.GetPetSkillConfig();
    struct Case {
        std::int32_t id;
        std::int32_t level;
        const char* expected;
    };
    // Each row is skill id, level and the finished text. The level picks the record, the id picks
    // which values go into its text: for id 1 a condition value of 50 would read as 5 seconds.
    const Case cases[] = {
        {8, 0, "Slows time by 2.5 seconds (100%)."},  // level 0 counts as 1; a floating value
        {8, 1, "Slows time by 2.5 seconds (100%)."},
        {8, 2, "Slows time by %d seconds."},       // a wrong conversion stays as it stands
        {1, 1, "Lasts 5 seconds."},                // condition value / 10
        {11, 1, "Every 3 combos strike for 40."},  // two integers
        {12, 1, "Odd %d."},                        // outside 1 to 11
        {1, 7, ""},                                // no level record
    };
    for (const Case& c : cases) {
        // The id and level are added to the message so that a failing row can be told apart, as in
        // "8/2".
        EXPECT_EQ(c.expected, pets.GetSkillDetail(c.id, c.level)) << c.id << "/" << c.level;
    }
}

TEST_F(GameTablesTest, PetSkillLookupsAndSnakePaths) {
    ConfigCenter& centre = Enter("full");
    // Three groups are loaded in one call by joining their bits; the pet, skill and shield getters
    // below each need their group loaded.
    centre.LoadConfig(0x10000 | 0x200000 | 0x800000);
    PetSkillConfig& pets = *centre.GetPetSkillConfig();
    EXPECT_EQ("Slow", pets.GetSkillName(8));
    EXPECT_EQ("Again", pets.GetSkillClass(1));
    EXPECT_EQ("", pets.GetSkillName(99));
    // Numbers that cannot be looked up come back as -1, here for skill 99, for grid 3 and for
    // level 9 of skill 1. A caller has to test for that before counting with the result.
    EXPECT_EQ(3, pets.GetSkillMaxLevel(8));
    EXPECT_EQ(-1, pets.GetSkillMaxLevel(99));
    EXPECT_EQ(10, pets.GetSkillGridOpenLevel(2));
    EXPECT_EQ(-1, pets.GetSkillGridOpenLevel(3));
    // Conditions and effects are kept per skill and level, and a pair without a record gives null:
    // skill 1 has a condition at level 1 but none at level 2.
    EXPECT_NE(nullptr, pets.GetSkillCondition(1, 1));
    EXPECT_EQ(nullptr, pets.GetSkillCondition(1, 2));
    EXPECT_EQ(nullptr, pets.GetSkillEffect(2, 1));
    EXPECT_EQ(100, pets.GetSkillExpForUpGrade(1, 1));
    EXPECT_EQ(-1, pets.GetSkillExpForUpGrade(1, 9));

    const auto& paths = pets.GetSnakePaths();
    // The sizes are asserted before indexing, since paths[2] or paths[2][0] on a shorter list
    // would read out of range.
    ASSERT_EQ(3u, paths.size());
    EXPECT_EQ(2u, paths[0].size());
    EXPECT_EQ(2u, paths[1].size());
    ASSERT_EQ(1u, paths[2].size());
    EXPECT_EQ(5, paths[2][0].x);

    ASSERT_NE(nullptr, centre.GetPetConfig()->GetPetType(101));
    EXPECT_EQ(4, centre.GetPetConfig()->GetPetType(101)->petClass);  // the later record
    ShieldData shield;
    // The result goes into the caller's object and the return value tells whether there was one.
    // After the calls that return false below, shield is not read again.
    ASSERT_TRUE(centre.GetPetShieldConfig()->GetMaxPetShieldData(shield));
    EXPECT_EQ(5, shield.values[0]);
    EXPECT_EQ(45, shield.values[3]);
    EXPECT_FALSE(centre.GetPetShieldConfig()->GetPetShieldData(2, shield));
    // A config that has loaded nothing has no highest record to give, so the answer is false.
    PetShieldConfig none;
    EXPECT_FALSE(none.GetMaxPetShieldData(shield));
}

TEST_F(GameTablesTest, BossListsAndBattleConstants) {
    BossConfig bosses;
    bosses.AddPrimitiveBoss(7, 8, 900)->name = "Gloom";
    bosses.AddPrimitiveBoss(9, 10, 1200);
    // Copies the two primitive bosses into the battle list. The edits that follow work on the
    // battle list alone, which is why the primitive list still counts 2 at the end.
    bosses.ResetBattleBosses();
    // The first argument is a position in the battle list, so this marks the second boss with drop
    // kind 2 and leaves the first at -1.
    bosses.RefreshBossCurDrop(1, 2, 10);
    ASSERT_EQ(2u, bosses.GetBattleBosses().size());
    EXPECT_EQ("Gloom", bosses.GetBattleBosses()[0].name);
    EXPECT_EQ(-1, bosses.GetBattleBosses()[0].values[0]);
    EXPECT_EQ(-1, bosses.GetBattleBosses()[0].curDropKind);

    // Inserting at 0 moves the others up by one: the boss marked at position 1 is now at position
    // 2, where its drop kind 2 is found below.
    ASSERT_NE(nullptr, bosses.InsertBattleBoss(0, 1, 2, 3));
    ASSERT_EQ(3u, bosses.GetBattleBosses().size());
    EXPECT_EQ(1, bosses.GetBattleBosses()[0].bossId);
    EXPECT_EQ(2, bosses.GetBattleBosses()[2].curDropKind);
    bosses.RefreshBossCurDrop(5, 4, 4);  // outside: nothing
    // Position 3 is one past the last of three bosses. Replacing there does nothing, whereas
    // inserting past the end appends; only a negative position makes the insert return null.
    bosses.ReplaceBattleBoss(3, 5, 5, "nobody");
    EXPECT_EQ(nullptr, bosses.InsertBattleBoss(-1, 4, 4, 4));
    ASSERT_NE(nullptr, bosses.InsertBattleBoss(40, 6, 6, 6));  // past the end: appended
    EXPECT_EQ(6, bosses.GetBattleBosses().back().bossId);
    // Replacing changes the boss in place, so the count stays at the 4 reached by two successful
    // inserts.
    bosses.ReplaceBattleBoss(1, 11, 12, "Renamed");
    EXPECT_EQ("Renamed", bosses.GetBattleBosses()[1].name);
    EXPECT_EQ(4u, bosses.GetBattleBosses().size());
    EXPECT_EQ(2u, bosses.GetPrimitiveBosses().size());

    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x8000);
    EXPECT_FLOAT_EQ(1.0f, centre.GetBattleDataConfig()->GetValue(0));  // the first record
    EXPECT_FLOAT_EQ(8.0f, centre.GetBattleDataConfig()->GetValue(7));
    EXPECT_FLOAT_EQ(0.0f, centre.GetBattleDataConfig()->GetValue(10));
}

TEST_F(GameTablesTest, PvpRemarksComeFromTheGameGenerator) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x1000 | 0x4000);
    const PVPConversationCfg& talk = *centre.GetPVPConversationCfg();
    // Both runs start from seed 7, so draw i of the first must equal draw i of the second: a
    // remainder of 0, 1 or 2 picks record 501, 502 or 503. This holds only while GetMessageId
    // takes exactly one number from the generator per call; one more would shift the draws after
    // it.
    Srand(7);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 30; ++i) {
        drawn.push_back(talk.GetMessageId(true, true));
    }
    Srand(7);
    std::map<std::int32_t, int> counts;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(501 + Rand() % 3, drawn[static_cast<std::size_t>(i)]);  // by ascending record id
    }
    // 3000 draws over three records should give about 1000 each, and 150 either way is allowed.
    // The seed is fixed, so the counts are the same in each run.
    Srand(11);
    for (int i = 0; i < 3000; ++i) {
        ++counts[talk.GetMessageId(true, true)];
    }
    ASSERT_EQ(3u, counts.size());
    for (const auto& c : counts) {
        EXPECT_NEAR(1000, c.second, 150) << c.first;
    }
    EXPECT_EQ(504, talk.GetMessageId(true, false));
    EXPECT_EQ(505, talk.GetMessageId(false, true));
    // No record fits this pair of flags, and -1 stands for no message.
    EXPECT_EQ(-1, talk.GetMessageId(false, false));
    EXPECT_EQ(602, centre.GetPVPPredefineChat()->GetMessage(2)->translationId);
    EXPECT_EQ(nullptr, centre.GetPVPPredefineChat()->GetMessage(3));
}

TEST_F(GameTablesTest, ChallengeEntriesAccumulate) {
    ChallengeConfig challenge;
    // No fixture root is entered here, so these relative paths start from the directory the tests
    // run in. The checks below ask for entries that came with the network messages.
    challenge.LoadCfg("GenedBin/client/PvpReward.bin", "GenedBin/client/PvpRewardDetail.bin");
    auto ntf = std::make_unique<PkgCS::CSPvpChallengeConfigNtf>();
    ntf->construct();
    ntf->levelCount = 1;
    ntf->levels[0].level = 3;
    ntf->rewardCount = 1;
    ntf->rewards[0].rewardId = 20;
    ntf->detailCount = 500;  // more than the record holds: only its entries count
    ntf->details[0].detailId = 30;
    challenge.RefreshNetCfg(*ntf);
    // The second message names level 4 in place of 3 and brings no rewards or details, a negative
    // count being read as none. What the first message brought must still be found afterwards.
    ntf->levels[0].level = 4;
    ntf->levelCount = 1;
    ntf->rewardCount = -2;
    ntf->detailCount = 0;
    challenge.RefreshNetCfg(*ntf);
    EXPECT_NE(nullptr, challenge.GetServerPvpLevel(3));
    EXPECT_NE(nullptr, challenge.GetServerPvpLevel(4));
    EXPECT_NE(nullptr, challenge.GetServerPvpReward(20));
    EXPECT_NE(nullptr, challenge.GetServerPvpRewardDetail(30));
    // The count of 500 is cut to the size of the array, so the entries after the first are taken
    // in too. They were never given an id and are found under 0.
    EXPECT_NE(nullptr, challenge.GetServerPvpRewardDetail(0));
    EXPECT_EQ(nullptr, challenge.GetServerPvpReward(21));
}

// The stage of a cup count: the last level (ids 1 to the levels held) whose threshold the cups
// exceed; equality does not reach a stage, and a missing level is skipped.
TEST(PvpStageTest, TheLastThresholdStrictlyBelowTheCups) {
    ChallengeConfig challenge;
    auto ntf = std::make_unique<PkgCS::CSPvpChallengeConfigNtf>();
    ntf->construct();
    const std::uint32_t thresholds[] = {0, 100, 300, 600, 1000, 1500};
    ntf->levelCount = 6;
    for (std::int32_t i = 0; i < 6; ++i) ntf->levels[i] = {i + 1, 0, thresholds[i], 0};
    // Asked before the first refresh, so there is no level whose threshold could be exceeded.
    EXPECT_EQ(-1, challenge.GetPvpStage(5000)) << "no levels yet";
    challenge.RefreshNetCfg(*ntf);
    ASSERT_EQ(6u, challenge.GetPvpLevelCount());
    // The stage is the level id less 1. With 101 cups the thresholds 0 and 100 are exceeded, so
    // level 2 gives stage 1; 600 only equals the threshold of level 4, so level 3 gives stage 2.
    // The row with -5 needs a signed comparison, as an unsigned one would turn it into a huge
    // count and reach stage 5.
    const std::pair<std::int64_t, int> cases[] = {{-5, -1}, {0, -1},   {1, 0},    {100, 0},         {101, 1},
                                                  {600, 2}, {1500, 4}, {1501, 5}, {4294967295LL, 5}};
    for (const auto& [cups, stage] : cases) EXPECT_EQ(stage, challenge.GetPvpStage(cups)) << cups;
    // Levels 1, 2, 4 and 5 held: ids 1 to 4 are walked, the missing 3 skipped, 5 beyond the count.
    ChallengeConfig gap;
    ntf->levelCount = 4;
    ntf->levels[0] = {1, 0, 0, 0};
    ntf->levels[1] = {2, 0, 100, 0};
    ntf->levels[2] = {4, 0, 600, 0};
    ntf->levels[3] = {5, 0, 1000, 0};
    // Goes into a new object because refreshing adds to the levels already held; in the first
    // object level 3 would still be there.
    gap.RefreshNetCfg(*ntf);
    EXPECT_EQ(1, gap.GetPvpStage(500));
    EXPECT_EQ(3, gap.GetPvpStage(700));
    // 5000 also exceeds the 1000 of level 5, but with four levels held the walk ends at id 4,
    // hence stage 3.
    EXPECT_EQ(3, gap.GetPvpStage(5000));
}

TEST_F(GameTablesTest, SmallTables) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x100 | 0x200 | 0x400 | 0x20000 | 0x100000 | 0x400000 | 0x2000000 | 0x4000000);
    EXPECT_TRUE(centre.IsUsable());
    const AchievementSpConfig& ach = *centre.GetAchievementSpConfig();
    ASSERT_NE(nullptr, ach.GetAchievementSpecial(1001));
    EXPECT_EQ("First Steps", ach.GetAchievementSpecial(1001)->text1);
    EXPECT_EQ(6, ach.GetAchievementSpecial(1001)->values[0]);
    EXPECT_EQ(11, ach.GetAchServerkey(1001));
    // Type 1002 is in the table without a server key, and the list of server keys below therefore
    // holds 11 alone.
    EXPECT_EQ(-1, ach.GetAchServerkey(1002));  // server key -1 adds nothing
    EXPECT_EQ((std::vector<std::int32_t>{11}), ach.GetServerKeys());
    EXPECT_EQ(1001, ach.GetClientType(11));
    // The way back has its own answer for an unknown key, 9999 and not -1.
    EXPECT_EQ(9999, ach.GetClientType(-1));

    EXPECT_EQ(20, centre.GetLBSMessageConfig()->GetMessage(2)->value);
    EXPECT_EQ(2u, centre.GetIgnoreFriendConfig()->GetRankDataCp().size());
    EXPECT_EQ(7, centre.GetIgnoreFriendConfig()->GetRankDataKo().at(0).values[0]);
    EXPECT_EQ(15, centre.GetIgnoreFriendConfig()->GetRankMaskCostKo().at(0).value2);
    EXPECT_EQ(86400, centre.GetShoppingMallConfig()->GetOffers().at(0).durationSeconds);
    EXPECT_EQ(11, centre.GetBackFlowConfig()->GetSlotReward(1)->rewardValues[0]);
    EXPECT_EQ(nullptr, centre.GetBackFlowConfig()->GetSlotReward(4));
    EXPECT_EQ(100, centre.GetNewPlayerConfig()->GetNewPlayerGiftInfo(1)->values[0]);  // the first
    EXPECT_EQ(nullptr, centre.GetNewPlayerConfig()->GetNewPlayerGiftInfo(9));

    Srand(3);
    const std::string tip = centre.GetLoginTipDataConfig()->GetRandomTips();
    // Seeding again replays the number used for the tip, which must be the only one drawn: its
    // remainder by 3 is the position in the list below.
    Srand(3);
    const char* tips[] = {"tip one", "tip two", "tip three"};
    EXPECT_EQ(tips[Rand() % 3], tip);
}

TEST_F(GameTablesTest, NewPlayerGiftWindowOnTheServerClock) {
    NewPlayerConfig gift;
    // The end time does not fit in 32 bits, so the whole path has to keep 64. Gift 1 is given
    // twice, with states 2 and 3, and the first one counts.
    gift.RefreshNewPlayerGiftInfoState(true, true, {{1, 2}, {1, 3}}, 5000000000ull);
    // The window is measured on the player's server clock, so without a player it is closed, while
    // the gift states can still be read.
    EXPECT_FALSE(gift.GetIsNewPlayerGiftValid());  // nobody signed in
    EXPECT_EQ(0u, gift.GetNewPlayerLeftTime());
    EXPECT_EQ(2, gift.GetNewPlayerGiftInfoState(1)->state);

    GameNetHandler::GetInstance()->SetPlayer(new Player());
    Player& player = *GameNetHandler::GetInstance()->GetPlayer();
    // Exactly at the end: no time left, still valid. Repeated if the device clock ticks between.
    for (int attempt = 0; attempt < 5; ++attempt) {
        player.ComputerServerOffsetTime(5000000000ull);
        const bool valid = gift.GetIsNewPlayerGiftValid();
        const std::uint64_t left = gift.GetNewPlayerLeftTime();
        // The clock is read last: if it still stands at the end time, both calls above saw that
        // same moment.
        if (player.GetServerMoniTime() == 5000000000ull) {
            EXPECT_TRUE(valid);
            EXPECT_EQ(0u, left);
            break;
        }
    }
    // The clock is set 1000 before the end; one tick before the next call still leaves 999.
    player.ComputerServerOffsetTime(4999999000ull);
    EXPECT_GE(gift.GetNewPlayerLeftTime(), 999u);
    EXPECT_TRUE(gift.GetNewPlayerGiftNeedAutoShow());
    gift.SetNewPlayerGiftNeedAutoShow(false);
    EXPECT_FALSE(gift.GetNewPlayerGiftNeedAutoShow());
    // 100 past the end the window is closed, so the end itself is the last valid moment.
    player.ComputerServerOffsetTime(5000000100ull);
    EXPECT_FALSE(gift.GetIsNewPlayerGiftValid());
}

TEST_F(GameTablesTest, LevelMapTables) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x80000);
    const PuzzleMapConfig& map = *centre.GetPuzzleMapConfig();
    ASSERT_EQ(2u, map.GetBigMapItems().size());
    EXPECT_EQ(2, map.GetBigMapItems()[0].smallMapId);  // file order
    EXPECT_EQ(12, map.GetBigMapItems()[0].stageCount);
    // Which of two records with the same key wins depends on the table: stages keep the later one,
    // the scroll maps below the earlier one.
    EXPECT_EQ("new one", FixedText(map.GetStageItems().at(1).name));  // the later stage record

    PuzzleScrollMapConfig& scroll = *centre.GetPuzzleScrollMapConfig();
    std::map<std::int32_t, MapInfo> maps;
    EXPECT_TRUE(scroll.GetMapInfos(maps));
    EXPECT_EQ(1920, maps.at(1).height);  // the earlier map record
    // The scroll map getters fill a map passed in by the caller, grouped first by map id and then
    // by the record's own key, as in map 1, road 7.
    PuzzleScrollMapConfig::ByMap<MapLevelRoadInfo> roads;
    scroll.GetRoadInfos(roads);
    ASSERT_EQ(1u, roads.at(1).size());
    EXPECT_EQ("second", FixedText(roads.at(1).at(7).pictureFolder));
    PuzzleScrollMapConfig::ByMap<MapLevelInfo> levels;
    scroll.GetLevelInfos(levels);
    EXPECT_EQ(2u, levels.at(1).size());
    EXPECT_EQ("tpl_c", FixedText(levels.at(2).at(1).templateName));
    PuzzleScrollMapConfig::ByMap<MapCloudInfo> clouds;
    scroll.GetMapCloudInfos(clouds);
    EXPECT_EQ(1u, clouds.count(2));
}

}  // namespace
}  // namespace VeyGame
