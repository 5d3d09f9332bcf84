/*
 * Checks the state a Player keeps for itself: money, server time, item counts, achievements, the
 * settings file, hearts and the own ranking entry. Most tests fill a protocol struct, hand it to a
 * setter and read back through getters, with indexes just outside the valid range included. The
 * device clock is fixed, so time passes only through Update. The frame accumulator is static and
 * shared by all players, which is why the fixture resets it before each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "Player.h"
#include "TempDataRoot.h"

namespace VeyGame {
namespace {

constexpr std::int64_t kPlayerNow = 1700000000;
std::int64_t PlayerClock() { return kPlayerNow; }

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetDeviceClock(&PlayerClock);
        // A fraction of a second left by an earlier test would make the server clock move too
        // soon.
        Player::ResetFrameAccumulator();
    }
    void TearDown() override {
        Player::SetDeviceClock(nullptr);
        GameNetHandler::Release();
    }
    Player player;
};

TEST_F(PlayerFixture, GoldKeepsTheLocalChangeAcrossServerValues) {
    PkgCS::moneydata gold{};
    gold.values[0] = 100;
    player.RefreshGoldByServer(gold);
    EXPECT_EQ(player.GetGold(), 100u);
    player.SetGold(70);
    // The player holds 70 against a server value of 100, a local change of -30. The new server
    // value 120 must therefore show as 90, while the server value itself is kept as 120.
    gold.values[0] = 120;
    player.RefreshGoldByServer(gold);
    EXPECT_EQ(player.GetGold(), 90u);
    EXPECT_EQ(player.GetServerGold(), 120u);

    PkgCS::diamonddata diamonds{};
    diamonds.values[0] = 50;
    player.RefreshDiamondByServer(diamonds);
    player.SetDiamond(60);
    // The same rule with a gain: 60 against 50 is +10, so a server value of 40 shows as 50.
    diamonds.values[0] = 40;
    player.RefreshDiamondByServer(diamonds);
    EXPECT_EQ(player.GetDiamond(), 50);
    EXPECT_EQ(player.GetServerDiamond(), 40);
}

TEST_F(PlayerFixture, ServerClockMovesInWholeSecondsAndDropsTheFraction) {
    player.SetServerClock(1000);
    player.Update(0.4f);
    player.Update(0.4f);
    EXPECT_EQ(player.GetServerClock(), 1000u);
    // The sum is now 1.2, which moves the clock by one second and throws the remaining 0.2 away.
    // The next two steps add up to 0.8 only, so the clock stays at 1001.
    player.Update(0.4f);
    EXPECT_EQ(player.GetServerClock(), 1001u);
    player.Update(0.4f);
    player.Update(0.4f);
    EXPECT_EQ(player.GetServerClock(), 1001u);
    // A step of exactly one second only reaches the second; the clock moves once it is exceeded.
    player.ResetFrameAccumulator();
    player.Update(1.0f);
    EXPECT_EQ(player.GetServerClock(), 1001u);
    // 1.0 + 0.25 exceeds one second, so the clock moves by one.
    player.Update(0.25f);
    EXPECT_EQ(player.GetServerClock(), 1002u);

    // The offset to the device clock is 25 seconds. As that clock stands still, the simulated
    // server time is exactly the value passed in.
    player.ComputerServerOffsetTime(kPlayerNow + 25);
    EXPECT_EQ(player.GetServerMoniTime(), std::uint64_t(kPlayerNow + 25));
}

TEST_F(PlayerFixture, IndexLookUpsGiveZeroOutsideTheirLists) {
    PkgCS::itemdata items{};
    items.itemCountsCount = 3;
    // Item ids count from 1: id 1 reads slot 0 and id 3 reads slot 2. Id 0 and ids above the count
    // give 0.
    items.itemCounts[0] = 11;
    items.itemCounts[2] = 33;
    player.SetItemData(items);
    PkgCS::pvpticketdata tickets{};
    tickets.values[20] = 9;
    player.SetPvpTicketData(tickets);
    PkgCS::stageitemdata stageItems{};
    stageItems.itemCountsCount = 2;
    // This slot is read in two ways below: by index 1, counted from 0, and by item id 2, counted
    // from 1. Both must give 4.
    stageItems.itemCounts[1] = 4;
    player.SetStageItemData(stageItems);
    PkgCS::randomitem offer{};
    offer.items[0].valuesCount = 2;
    offer.items[0].values[1] = 6;
    offer.items[0].extra = 300;
    player.SetRandomItemData(offer);
    PkgCS::skinlockdata styles{};
    styles.flagsCount = 2;
    styles.flags[1] = 1;
    styles.flags[2] = 1;  // past the count: not sent
    player.SetSkinLockData(styles);

    // The getters run while this table is being filled, so the results are those from before the
    // additions further down.
    const struct {
        const char* what;
        int got;
        int want;
    } cases[] = {
        {"item 0", player.GetItemStockNum(0), 0},
        {"item 1", player.GetItemStockNum(1), 11},
        {"item count", player.GetItemStockNum(3), 33},
        {"item count + 1", player.GetItemStockNum(4), 0},
        {"ticket 20", player.GetPvpItcketData(20), 9},
        {"ticket 21", player.GetPvpItcketData(21), 0},
        {"ticket -1", player.GetPvpItcketData(-1), 0},
        {"stage item 1", player.GetStageItemData(1), 4},
        {"stage item 2", player.GetStageItemData(2), 0},
        {"stage item id 2", player.GetPuzzleItemCountById(2), 4},
        {"stage item id 0", player.GetPuzzleItemCountById(0), 0},
        {"offer 1", player.GetRandomItemType(1), 6},
        {"offer 2", player.GetRandomItemType(2), 0},
        {"offer cost", player.GetRandomItemCost(), 300},
        {"style 0 locked", player.IsSkinUnlocked(0), 0},
        {"style 1 unlocked", player.IsSkinUnlocked(1), 1},
        {"style past the count", player.IsSkinUnlocked(2), 0},
        {"style -1", player.IsSkinUnlocked(-1), 0},
        {"style 10", player.IsSkinUnlocked(10), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    player.AddPsedoProps(1, 2);
    // The count is 2, so index 2 is outside the list and the 5 is dropped; the addition above
    // turns 4 into 6.
    player.AddPsedoProps(2, 5);
    EXPECT_EQ(player.GetStageItemData(1), 6);
    EXPECT_EQ(player.GetStageItemData(2), 0);
}

// Builds a record whose count is the length of flags. The list must fit the fixed values array,
// and slots that are not given stay 0.
PkgCS::achievementdata Ach(std::uint32_t id, std::vector<std::uint32_t> flags) {
    PkgCS::achievementdata d{};
    d.achievementId = id;
    d.valuesCount = std::uint32_t(flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) d.values[i] = flags[i];
    return d;
}

TEST_F(PlayerFixture, AchievementUnlockReportsTheHighestNewLevel) {
    int level = -1;
    // Nothing is stored for id 4 yet, so there is no earlier state to compare with and no unlock
    // is reported.
    EXPECT_FALSE(player.CheckAchievementUnlockStatus(Ach(4, {1, 1, 1, 1, 0}), level));
    player.SetAchData(Ach(4, {1, 1, 0, 0, 0}));
    // Levels 2 and 3 are newly set compared with the stored flags. Levels count from 0, and only
    // the highest new one, 3, is returned.
    EXPECT_TRUE(player.CheckAchievementUnlockStatus(Ach(4, {1, 1, 1, 1, 0}), level));
    EXPECT_EQ(level, 3);
    level = -1;
    // The same flags as stored bring nothing new, and the output argument must keep its old value.
    EXPECT_FALSE(player.CheckAchievementUnlockStatus(Ach(4, {1, 1, 0, 0, 0}), level));
    EXPECT_EQ(level, -1);
}

TEST_F(PlayerFixture, AchievementIdsOutsideTheSlots) {
    player.SetAchData(Ach(30, {0, 0, 0}));
    int level = -1;
    // 31 reads slot 30.
    EXPECT_EQ(player.GetAchData(31).achievementId, 30u);
    // The comparison runs against the zeros stored under id 30, so flag 0 counts as new.
    EXPECT_TRUE(player.CheckAchievementUnlockStatus(Ach(31, {1, 0, 0}), level));
    EXPECT_EQ(level, 0);
    // Any other id is an empty slot and never unlocks.
    for (int id : {32, -1}) {
        EXPECT_EQ(player.GetAchData(id).achievementId, 0xFFFFFFFFu) << id;
        level = -1;
        // As an unsigned id, -1 becomes 0xFFFFFFFF, the very value an empty slot carries. Equal
        // ids alone must not count as a stored achievement.
        EXPECT_FALSE(player.CheckAchievementUnlockStatus(Ach(std::uint32_t(id), {1, 1, 1}), level)) << id;
        EXPECT_EQ(level, -1);
    }
    // Storing under an id without a slot is ignored, so the look-up still gives the empty slot.
    player.SetAchData(Ach(32, {1}));
    EXPECT_EQ(player.GetAchData(32).achievementId, 0xFFFFFFFFu);
}

// Returns an empty list when the directory cannot be opened. The order is whatever readdir gives,
// so a caller expecting several files has to sort.
std::vector<std::string> ConfigFiles(const std::string& root) {
    std::vector<std::string> names;
    if (DIR* dir = opendir((root + "/Documents/Config").c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

TEST_F(PlayerFixture, SettingsFileNamedAfterTheOpenIdStaysInsideConfig) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());

    // Without an open id there is no name for the file, so saving is refused.
    Player nobody;
    EXPECT_FALSE(nobody.SavePlayerPersistentInfo("WeekFreeSkillID", "3"));
    EXPECT_EQ(nobody.GetPlayerPersistentInfoByKey("WeekFreeSkillID"), "");

    player.SetUin("PLAYER0001");
    EXPECT_TRUE(player.SavePlayerPersistentInfo("WeekFreeSkillID", "3"));
    // The two refused saves must leave the stored value alone: the read below still gives 3.
    EXPECT_FALSE(player.SavePlayerPersistentInfo("WeekFreeSkillID", ""));
    EXPECT_FALSE(player.SavePlayerPersistentInfo("", "4"));
    EXPECT_EQ(player.GetPlayerPersistentInfoByKey("WeekFreeSkillID"), "3");
    // Comparing the whole listing also shows that the refused saves created no other file.
    EXPECT_EQ(ConfigFiles(root.Path()), std::vector<std::string>{"PLAYER_INFO_PLAYER0001.cfg"});

    // A fresh player reads what the first one wrote.
    Player again;
    again.SetUin("PLAYER0001");
    EXPECT_EQ(again.GetPlayerPersistentInfoByKey("WeekFreeSkillID"), "3");

    Player climber;
    // An open id becomes part of a file name, so path characters in it must be escaped: "." turns
    // into %2E and "/" into %2F. Reading the value back shows that loading builds the same name as
    // saving.
    climber.SetUin("../../evil");
    EXPECT_TRUE(climber.SavePlayerPersistentInfo("BackFlowTime", "12"));
    EXPECT_EQ(climber.GetPlayerPersistentInfoByKey("BackFlowTime"), "12");
    std::vector<std::string> files = ConfigFiles(root.Path());
    // "%" sorts before "P", so the escaped name comes first.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].rfind("PLAYER_INFO_%2E%2E%2F", 0), 0u) << files[0];
    EXPECT_EQ(files[1], "PLAYER_INFO_PLAYER0001.cfg");
    EXPECT_NE(access((root.Path() + "/Documents/Config/PLAYER_INFO_" + "PLAYER0001.cfg").c_str(), F_OK), -1);
    // access gives -1 for a path that does not exist; no file may have appeared in the directories
    // above Config.
    EXPECT_EQ(access((root.Path() + "/evil.cfg").c_str(), F_OK), -1);
    EXPECT_EQ(access((root.Path() + "/Documents/evil.cfg").c_str(), F_OK), -1);
}

TEST_F(PlayerFixture, OwnEntryAppearsWithTheFirstPageHoldingThePlayer) {
    PkgCS::leveldata level{};
    level.level = 7;
    player.SetUin("PLAYER0001");
    // Works without an own entry, in which case the level is kept in the player alone.
    player.SetLevelData(level);
    EXPECT_EQ(player.GetOwnEntry(), nullptr);

    LocalPlayerInfo friendEntry;
    friendEntry.openId = "FRIEND0001";
    player.AddFriend(friendEntry);
    EXPECT_EQ(player.GetOwnEntry(), nullptr);

    LocalPlayerInfo own;
    own.openId = "PLAYER0001";
    // The id equals the one given to SetUin, and that match makes this entry the player's own.
    player.AddFriend(own);
    ASSERT_NE(player.GetOwnEntry(), nullptr);
    level.level = 8;
    // With an own entry present, the new level must reach that entry too, which the next check
    // reads.
    player.SetLevelData(level);
    EXPECT_EQ(Player::GetBaseInfoLevel(*player.GetOwnEntry()), 8);

    player.ClearRankInfo();
    EXPECT_EQ(player.GetOwnEntry(), nullptr);
    level.level = 9;
    // The list element behind the own entry is gone after the clear, so this call must not write
    // through an old pointer.
    player.SetLevelData(level);
    EXPECT_EQ(player.GetLevelData().level, 9u);
}

TEST_F(PlayerFixture, HeartsStartWhenTheIntervalArrives) {
    // Sets the offset to zero, so server time equals the fixed clock and the heart time lies
    // exactly 350 seconds back.
    player.ComputerServerOffsetTime(kPlayerNow);
    PkgCS::heartdata hearts{};
    hearts.heartCount = 3;
    hearts.heartTime = kPlayerNow - 350;
    player.RefreshHeartInfoByNotify(hearts);
    EXPECT_EQ(player.GetHeart().GetHeartNum(), 3);
    // Until the interval is known the count stays at 3. With 300 seconds a heart, 350 elapsed
    // seconds give one heart and leave 50, so the next one is due in 250.
    player.RefreshHeartInfoBySetCD(300);
    EXPECT_EQ(player.GetHeart().GetHeartNum(), 4);
    EXPECT_NEAR(player.GetHeart().GetCountdown(), 250.0f, 1e-3);
    player.Update(250.0f);
    EXPECT_EQ(player.GetHeart().GetHeartNum(), 5);
}

TEST_F(PlayerFixture, SmallRecords) {
    // Each mark takes two bits, lowest first: index 0 reads 00, index 1 reads 01, index 2 reads 10
    // and index 3 reads 11. Index 7 lies in the zero bits above.
    player.UpdatePveData(0b11'10'01'00);
    EXPECT_EQ(player.GetPveMark(0), 0);
    EXPECT_EQ(player.GetPveMark(1), 1);
    EXPECT_EQ(player.GetPveMark(2), 2);
    EXPECT_EQ(player.GetPveMark(3), 3);
    EXPECT_EQ(player.GetPveMark(7), 0);

    // A null pointer is accepted and gives an empty address.
    player.SetActivityWebSite(nullptr);
    EXPECT_EQ(player.GetActivityWebSite(), "");
    player.SetActivityWebSite("act.example");
    EXPECT_EQ(player.GetActivityWebSite(), "act.example");

    EXPECT_TRUE(player.mWeekRewardConsumed);
    player.SetWeekRewardInfo(PkgCS::weekreward{});
    EXPECT_FALSE(player.mWeekRewardConsumed);
    EXPECT_EQ(player.mInviteMark.value1, 1u);
    EXPECT_EQ(player.mInviteMark.inviteTime, 0u);
    EXPECT_EQ(player.mPvpRedMoney, -1);

    // The pending round start's handlers are dropped at the session.
    HubTest::ReleaseHubAndSession();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // No request id has been stored yet, so this checks that clearing with nothing pending can be
    // done.
    player.ClearStartBattleReqIDCallBack();
    // A heartbeat serves as the pending request here, as the clearing works from the stored id.
    // The request is open before the second clear and done after it.
    player.mStartBattleReqId = hub->ReqHeartBeat();
    ASSERT_EQ(HubTest::SentRequests(1).size(), 1u);
    EXPECT_NE(HubTest::SentRequests(1)[0].state, RequestCallBack::kDone);
    player.ClearStartBattleReqIDCallBack();
    EXPECT_EQ(HubTest::SentRequests(1)[0].state, RequestCallBack::kDone);
    HubTest::ReleaseHubAndSession();
}

}  // namespace
}  // namespace VeyGame

namespace VeyGame {
namespace {

// Before the own entry exists the player keeps the flags itself; once it exists they are read from
// and written to status word 1 of attribute 10.
TEST_F(PlayerFixture, NewPlayerFlagsLiveInTheOwnEntryOnceItExists) {
    player.SetUin("PLAYER0001");
    player.SetNewPlayerFlag(3, true);
    EXPECT_TRUE(player.GetNewPlayerFlag(3));
    // The flags fill one 32-bit word, so 31 is the last bit and 32 gives false.
    EXPECT_FALSE(player.GetNewPlayerFlag(32));
    // Bit 0 is a flag like the others.
    EXPECT_FALSE(player.GetNewPlayerFlag(0));
    player.SetNewPlayerFlag(0, true);
    EXPECT_TRUE(player.GetNewPlayerFlag(0));
    EXPECT_EQ(player.GetNewPlayer(), (1u << 3) | 1u);
    player.SetNewPlayerFlag(0, false);
    EXPECT_EQ(player.GetNewPlayer(), 1u << 3);

    LocalPlayerInfo own;
    own.openId = "PLAYER0001";
    PkgCS::attrdataunion status{};
    status.statusmark.statusWordsCount = 3;
    status.statusmark.statusWords[1] = 1u << 5;
    // Word 2 holds the skin index that is read back below.
    status.statusmark.statusWords[2] = 4;
    own.attrs[10] = status;
    player.AddFriend(own);
    // Flag 3 was set only in the player's own copy. The entry's word has bit 5 alone, and that
    // word now decides.
    EXPECT_FALSE(player.GetNewPlayerFlag(3));
    EXPECT_TRUE(player.GetNewPlayerFlag(5));
    EXPECT_EQ(player.GetSkinIndex(), 4);
    // The argument replaces the whole word and is not merged into it: bit 5 is gone and the word
    // is exactly 128.
    player.UpdateNewPlayerSepecial(1u << 7);
    EXPECT_TRUE(player.GetNewPlayerFlag(7));
    EXPECT_EQ(player.GetOwnEntry()->FindAttr(10)->statusmark.statusWords[1], 1u << 7);
}

}  // namespace
}  // namespace VeyGame
