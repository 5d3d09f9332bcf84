/*
 * Exercises PuzzleSystem through the notices and replies a server would send: stage and map
 * numbering, progress, friend ranking, activities, discounts, star boxes, unlock requests and
 * stage results. LevelWorld builds a small configured world around a signed-in player, and its
 * helpers turn short argument lists into protocol messages that are handed straight to the Refresh
 * methods. Configuration, clock and player are shared through ConfigCenter, the hub and mMe, so
 * the log-in has to come before any call to World(). The last test fills the same model from a
 * fake server on loopback instead, through a real session log-in.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeGameServer.h"
#include "GameCenter.h"
#include "HubFixture.h"
#include "LevelWorldFill.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "SampleData.h"

namespace HubTest {
namespace {

using VeyGame::CurPuzzleInfo;
using VeyGame::PuzzleSystem;

// The device clock lies 100000000 behind the server clock, so code that read the wrong one would
// miss windows such as kNow - 10 to kNow + 10.
constexpr std::int64_t kDevice = 1700000000;
constexpr std::uint64_t kNow = 1800000000;

// A signed-in player "OWN00001" on a world of three small maps of 10, 12 and 15 stages (unlock
// stars 20, 24 and 30), every stage configured; the server clock stands at kNow.
class LevelWorld : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // A failed ASSERT inside the base SetUp leaves only that function, so this one has to stop
        // by itself before it uses a hub that may not be ready.
        if (HasFatalFailure()) return;
        // The clock is replaced before the log-in and the offset computation, so both see the
        // fixed time instead of the real one.
        VeyGame::Player::SetDeviceClock([]() -> std::int64_t { return kDevice; });
        LogInQuietly("OWN00001");
        Hub().SetNetConnect(true);
        mMe = Hub().GetPlayer();
        ASSERT_NE(nullptr, mMe);
        mMe->ComputerServerOffsetTime(kNow);
        mMe->SetServerClock(kNow);
        Maps({{1, 10, 20}, {2, 12, 24}, {3, 15, 30}});
    }
    void TearDown() override {
        // Only the unlock test creates a GameCenter; for the others this deletes a null pointer,
        // which does nothing. Clearing self keeps the next test from reaching the deleted object.
        delete VeyGame::GameCenter::self;
        VeyGame::GameCenter::self = nullptr;
        VeyGame::Player::SetDeviceClock(nullptr);
        HubFixture::TearDown();
    }
    struct MapRow {
        int id;
        int stages;
        int unlockStars;
    };
    // Rebuilds the configured world from the rows. SmallMaps lays out the stages; names and unlock
    // stars are then written into copies of its items, which take effect only through SetItems. An
    // empty list gives a world without maps.
    static void Maps(const std::vector<MapRow>& rows) {
        std::vector<std::pair<int, int>> maps;
        for (const MapRow& row : rows) maps.push_back({row.id, row.stages});
        LevelWorldFill::SmallMaps(maps);
        auto* config = VeyGame::ConfigCenter::self->GetPuzzleMapConfig();
        std::vector<VeyGame::PuzzleBigMapItem> items = config->GetBigMapItems();
        // Items and rows are matched by position, so SmallMaps has to produce one item per row in
        // the same order.
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].value1 = rows[i].unlockStars;
            std::snprintf(items[i].name, sizeof items[i].name, "Map %d", rows[i].id);
        }
        std::map<std::int32_t, VeyGame::PuzzleStageItem> stages = config->GetStageItems();
        for (auto& stage : stages) std::snprintf(stage.second.name, sizeof stage.second.name, "Stage %d", stage.first);
        config->SetItems(items, stages);
    }
    PuzzleSystem& World() { return mMe->GetPuzzleSystem(); }
    // A friend of the player model with a top-stage record (none when top is negative).
    void Friend(const std::string& openId, int top, int reached, int score, int extra) {
        VeyGame::LocalPlayerInfo info;
        info.openId = openId;
        // The test comes before the casts, since -1 as an unsigned stage would become a huge one.
        // Leaving the attribute out is also a different case from storing a record of zeros.
        if (top >= 0) {
            PkgCS::attrdataunion attr{};
            attr.maxstageinfo.maxStageId = static_cast<std::uint32_t>(top);
            attr.maxstageinfo.stageFlagCount = static_cast<std::uint32_t>(reached);
            attr.maxstageinfo.value1 = static_cast<std::uint32_t>(score);
            attr.maxstageinfo.value2 = static_cast<std::uint32_t>(extra);
            // Attribute 23 is the slot under which the tests store a friend's top-stage record.
            info.attrs[23] = attr;
        }
        mMe->AddFriend(info);
    }
    // Sends the friends ranking reply, which fixes the set of ids to be ranked. The order given
    // here is not the ranking; PuzzleSystem sorts the entries itself.
    void AllFriends(const std::vector<std::string>& openIds) {
        auto reply = LevelWorldFill::Zeroed<PkgCS::CSStageGetAllFriendsRankRes>();
        for (const std::string& id : openIds) std::strncpy(reply->openIds[reply->openIdCount++], id.c_str(), 63);
        World().RefreshStageRankInfo(reply.get());
    }
    // Announces one activity with two client version entries. The first, for 0.0.1 with 99 stages,
    // is a decoy; the second carries the wanted count. The default empty version matches because
    // these tests run with an empty version text, while "9.9" matches nothing and so gives an
    // activity that cannot be configured.
    void Activity(int id, std::uint64_t start, std::uint64_t end, std::uint32_t stages, const char* version = "") {
        auto ntf = LevelWorldFill::Zeroed<PkgCS::CSActStageActDataNtf>();
        ntf->actsCount = 1;
        ntf->acts[0].actId = static_cast<std::uint32_t>(id);
        ntf->acts[0].startTime = start;
        ntf->acts[0].endTime = end;
        ntf->acts[0].clientVersionsCount = 2;
        ntf->acts[0].clientVersions[0].value1 = 99;
        std::strcpy(ntf->acts[0].clientVersions[0].clientVersion, "0.0.1");
        ntf->acts[0].clientVersions[1].value1 = stages;
        std::strcpy(ntf->acts[0].clientVersions[1].clientVersion, version);
        World().RefreshStageActConfig(*ntf);
    }
    VeyGame::Player* mMe = nullptr;
};

TEST_F(LevelWorld, SmallMapsNumberTheirStagesWithTheServersOverrides) {
    auto ntf = LevelWorldFill::Zeroed<PkgCS::CSStageBigMapCfgNtf>();
    ntf->smallMapsCount = 2;
    // Map 2 grows from 12 to 13 stages and from 24 to 26 unlock stars, which shifts the first
    // stage of map 3 without adding any stage configuration.
    ntf->smallMaps[0] = {2, 13, 26, 0, {}};
    ntf->smallMaps[1] = {9, 50, 50, 0, {}};  // not listed: ignored
    World().RefreshSmallMapData(*ntf);
    const std::vector<VeyGame::PuzzleBigMapItem> maps = World().GetPuzzleBigMapItems();
    ASSERT_EQ(3u, maps.size());
    EXPECT_EQ(13, maps[1].stageCount);
    EXPECT_EQ(26, maps[1].value1);

    // The maps cover 1 to 10, 11 to 23 (10 + 13) and 24 to 38 (23 + 15). Ids outside are clamped,
    // not refused: 0 falls on the first map, 39 and 500 on the last.
    struct Case {
        int stage;
        int map;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 2}, {24, 3}, {38, 3}, {39, 3}, {500, 3}};
    for (const Case& c : cases) EXPECT_EQ(c.map, World().GetMapIdByStageId(c.stage)) << c.stage;

    // Map 2 now runs 11 to 23, but stage 23 is configured; map 3 starts at 24 with 15 stages of
    // which 24 to 37 are configured.
    const PuzzleSystem::SmallMapInfo second = World().GetSmallMapInfo({0, 2});
    EXPECT_EQ(11, second.firstStage);
    EXPECT_EQ(23, second.lastStage);
    EXPECT_EQ(13, second.stageNum);
    // The computed end would be 23 + 15 = 38, but the configuration stops at 10 + 12 + 15 = 37.
    // The info follows the configured stages, hence 14 instead of 15.
    const PuzzleSystem::SmallMapInfo third = World().GetSmallMapInfo({0, 3});
    EXPECT_EQ(24, third.firstStage);
    EXPECT_EQ(37, third.lastStage);
    EXPECT_EQ(14, third.stageNum);
    EXPECT_TRUE(World().GetStageItemsBySmallMapId(7).empty());
    int max = 0;
    ASSERT_TRUE(World().GetMaxStageId(max));
    EXPECT_EQ(37, max);
    EXPECT_TRUE(World().IsMaxStage(37));

    // With no maps there is nothing to clamp to: the map id becomes 0, and GetMaxStageId reports
    // failure instead of a number.
    Maps({});
    EXPECT_EQ(0, World().GetMapIdByStageId(5));
    EXPECT_FALSE(World().GetMaxStageId(max));
}

TEST_F(LevelWorld, ProgressOfThePlayerAFriendAndAnActivity) {
    LevelWorldFill::Summary(World(), {0, 12}, 0, 100);  // 100, 200, 300
    // Stars are the count of thresholds the score has reached, with equality counting: 99 gives 0,
    // 100 gives 1, 299 still 2, 300 gives 3. The current map comes from the maps reached, held
    // within 1 to 3, so 0 reads as map 1 and 9 as map 3.
    struct Case {
        const char* name;
        int reached;
        int score;
        int map;
        int stars;
    } cases[] = {
        {"below one star", 0, 99, 1, 0}, {"one star exactly", 2, 100, 2, 1}, {"two stars", 2, 299, 2, 2},
        {"three exactly", 3, 300, 3, 3}, {"past the world", 9, 301, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PkgCS::maxstageinfo top{};
        // The top stage stays at 12, which lies on map 2, in every row. The expected map still
        // changes, which shows that it is taken from stageFlagCount and not from the stage.
        top.maxStageId = 12;
        top.stageFlagCount = static_cast<std::uint32_t>(c.reached);
        top.value1 = static_cast<std::uint32_t>(c.score);
        top.value2 = 4;
        mMe->SetMaxStageData(top);
        CurPuzzleInfo info;
        ASSERT_TRUE(World().GetSelfCurPuzzleInfo(0, info));
        EXPECT_EQ(0, info.worldId);
        EXPECT_EQ(c.map, info.curMapId);
        EXPECT_EQ(12, info.maxStageId);
        EXPECT_EQ(c.stars, info.stars);
        EXPECT_EQ(4, info.extraValue);
        EXPECT_EQ("Stage 12", info.maxStageName);
        EXPECT_EQ("Map " + std::to_string(c.map), info.curMapName);
        // Last stage by map id: 10, 10 + 12 = 22 and 22 + 15 = 37. Slot 0 is a filler because map
        // ids start at 1.
        const int last[] = {0, 10, 22, 37};
        EXPECT_EQ(last[c.map], info.lastStageId);
    }

    // A friend on map 2 with an absent record reads as zeros on map 1; an unknown one is false.
    Friend("FRIEND01", 15, 2, 50, 0);
    // A known friend without a record still gets an answer, unlike an id that is not a friend at
    // all.
    Friend("FRIEND02", -1, 0, 0, 0);
    CurPuzzleInfo pal;
    ASSERT_TRUE(World().GetCurPuzzleInfo("FRIEND01", 0, pal));
    EXPECT_EQ(2, pal.curMapId);
    EXPECT_EQ(24, pal.unlockStarNum);
    EXPECT_EQ(12, pal.stageNum);
    CurPuzzleInfo none;
    ASSERT_TRUE(World().GetCurPuzzleInfo("FRIEND02", 0, none));
    EXPECT_EQ(1, none.curMapId);
    EXPECT_EQ(0, none.maxStageId);
    EXPECT_FALSE(World().GetCurPuzzleInfo("STRANGER", 0, none));
    // A negative world is refused even for a friend whose record is present.
    EXPECT_FALSE(World().GetCurPuzzleInfo("FRIEND01", -1, none));

    // An activity: false without its stage list; then its top stage and configured stage count.
    CurPuzzleInfo act;
    EXPECT_FALSE(World().GetSelfCurPuzzleInfo(6, act));
    Activity(6, kNow - 10, kNow + 10, 20);
    // The notice alone gives the window and the stage count; the record comes from this list. Its
    // highest stage, 4 with two stars, becomes the top stage, while stage 1 with more stars does
    // not. The last stage and the stage number both stay at the configured 20.
    LevelWorldFill::ActivityStages(World(), 6, {{1, 3}, {4, 2}});
    ASSERT_TRUE(World().GetSelfCurPuzzleInfo(6, act));
    EXPECT_EQ(6, act.worldId);
    EXPECT_EQ(4, act.maxStageId);
    EXPECT_EQ(2, act.stars);
    EXPECT_EQ(200, act.bestScore);
    EXPECT_EQ(20, act.lastStageId);
    EXPECT_EQ(20, act.stageNum);

    // Without a player model nothing is answered and nothing written.
    Hub().SetPlayer(nullptr);
    // World() dereferences mMe, so after this point only the free-standing system may be used.
    mMe = nullptr;
    PuzzleSystem lone;
    CurPuzzleInfo untouched;
    // A value that no default would produce shows that a refused call leaves the caller's struct
    // as it was.
    untouched.maxStageId = 77;
    EXPECT_FALSE(lone.GetCurPuzzleInfo("", 0, untouched));
    EXPECT_FALSE(lone.GetSelfCurPuzzleInfo(0, untouched));
    EXPECT_EQ(77, untouched.maxStageId);
    // The list starts with an entry, so an empty result proves that GetAllActivity clears its
    // output even when it has no player to ask.
    std::vector<int> open{1};
    lone.GetAllActivity(open);
    EXPECT_TRUE(open.empty());
}

// Stage 22 is the computed end of map 2 (10 + 12). GetSelfCurPuzzleInfo keeps that number when its
// configuration is erased, whereas GetSmallMapInfo ends on the last configured stage, as the
// numbering test shows with 37 instead of 38.
TEST_F(LevelWorld, AMapWhoseLastStageIsNotConfiguredEndsOnItsComputedId) {
    auto* config = VeyGame::ConfigCenter::self->GetPuzzleMapConfig();
    std::map<std::int32_t, VeyGame::PuzzleStageItem> stages = config->GetStageItems();
    stages.erase(22);
    config->SetItems(config->GetBigMapItems(), stages);
    PkgCS::maxstageinfo top{};
    top.maxStageId = 15;
    top.stageFlagCount = 2;
    mMe->SetMaxStageData(top);
    CurPuzzleInfo info;
    ASSERT_TRUE(World().GetSelfCurPuzzleInfo(0, info));
    EXPECT_EQ(22, info.lastStageId);
}

// The sort keys apply in turn: higher top stage, then higher extra value, then the player's own
// entry, then the id. Five entries share stage 20, so cccc0001 leads them with 9 against 5, and
// the ties among the rest are settled by the last two keys.
TEST_F(LevelWorld, FriendsRankByTopStageExtraValueOwnEntryThenOpenId) {
    Friend("OWN00001", 20, 2, 0, 5);
    Friend("bbbb0001", 20, 2, 0, 5);
    Friend("aaaa0001", 20, 2, 0, 5);
    Friend("ZZZZ0001", 20, 2, 0, 5);  // upper case sorts before lower case byte by byte
    Friend("cccc0001", 20, 2, 0, 9);
    Friend("dddd0001", 30, 3, 0, 0);
    Friend("eeee0001", -1, 0, 0, 0);  // no record: top stage 0
    Friend("npc", 40, 3, 0, 0);       // a computer rival: ranked, but no friend of the maps
    // With the page at 1 the rank numbers start at 30, while GetIndexByOpenId still counts from 0:
    // cccc0001 has index 2 and rank number 32.
    World().mRankPage = 1;
    // The ids come unsorted. nobody00 is in the reply but not in the player model, so it takes no
    // rank and eight entries remain of nine.
    AllFriends({"eeee0001", "bbbb0001", "OWN00001", "npc", "aaaa0001", "cccc0001", "dddd0001", "nobody00", "ZZZZ0001"});
    const char* order[] = {"npc", "dddd0001", "cccc0001", "OWN00001", "ZZZZ0001", "aaaa0001", "bbbb0001", "eeee0001"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(k, World().GetIndexByOpenId(order[k])) << order[k];
        EXPECT_EQ(30 + k, World().GetRankEntries()[std::size_t(k)]->rankNum) << order[k];
    }
    // Keyed by open id, so a friend returned twice would be counted once and the size would fall
    // short. Seven are the eight added less npc; the player's own entry and the friend without a
    // record both belong to them.
    std::map<std::string, int> places;
    for (const VeyGame::LocalPlayerInfo* entry : World().GetFriendInfoVec(0, 99))
        places[entry->openId] = entry->rankNum;
    EXPECT_EQ(7u, places.size());
    EXPECT_EQ(0u, places.count("npc")) << "the friends who reached a map are friends only";

    // Friends who reached map 3; keep at most 1, chosen at random.
    EXPECT_EQ(1u, World().GetFriendInfoVec(3, 5).size());
    // Only sizes are compared where the limit can cut the list, since the pick is random. Six
    // friends reached map 2 or beyond; eeee0001, with no record, did not. A limit of 2 cuts the
    // seven of map 0 to two.
    EXPECT_EQ(6u, World().GetFriendInfoVec(2, 9).size());
    EXPECT_EQ(2u, World().GetFriendInfoVec(0, 2).size());

    // A later reply without a friend drops him from the order only.
    AllFriends({"aaaa0001"});
    EXPECT_EQ(0, World().GetIndexByOpenId("aaaa0001"));
    // The ranking is rebuilt from the latest reply, so an id left out answers -1. The friends of
    // the maps come from the player model and remain seven.
    EXPECT_EQ(-1, World().GetIndexByOpenId("dddd0001"));
    EXPECT_EQ(7u, World().GetFriendInfoVec(0, 9).size());
}

TEST_F(LevelWorld, ActivityWindowsAndDiscounts) {
    // An activity's start is inclusive: one that starts exactly at kNow is open. Item discounts
    // below are stricter. Each call sends a separate notice, and activity 5 must survive the three
    // that follow it.
    Activity(5, kNow, kNow + 100, 10);           // opens now
    Activity(6, kNow - 100, kNow - 1, 10);       // over
    Activity(7, kNow + 1, kNow + 100, 10);       // not yet
    Activity(8, kNow - 5, kNow + 5, 10, "9.9");  // no version entry matches: not configured
    EXPECT_TRUE(World().CheckHasStageAct(5));
    EXPECT_FALSE(World().CheckHasStageAct(6));
    EXPECT_FALSE(World().CheckHasStageAct(7));
    EXPECT_FALSE(World().CheckHasStageAct(8));
    // An activity that is not configured answers -1, which tells it apart from one with no stages.
    EXPECT_EQ(-1, World().GetActivityStageNum(8));
    // Time left is the end less the server clock, (kNow + 100) - kNow = 100, and it stops at 0
    // once the activity is over instead of going negative.
    EXPECT_EQ(100, World().GetActivityTimeLimitLeft(5));
    EXPECT_EQ(0, World().GetActivityTimeLimitLeft(6));
    std::vector<int> open;
    World().GetAllActivity(open);
    EXPECT_EQ(std::vector<int>{5}, open);
    // Re-notified without a matching version the older configuration stays.
    Activity(5, 0, 0, 3, "9.9");
    EXPECT_EQ(10, World().GetActivityStageNum(5));

    // Item discounts: strict window; the first entry of a (stage, item) decides; expired ones go.
    auto ntf = LevelWorldFill::Zeroed<PkgCS::CSOperaActivityInfoNtf>();
    // Appends in call order, and that order matters because the first matching entry decides. The
    // short parameters land in targetId, extraKey and value5.
    auto add = [&](std::uint64_t start, std::uint64_t end, std::uint32_t kind, std::uint32_t w1, std::uint32_t w3,
                   std::uint32_t w4) {
        PkgCS::OperaActivityInfo& e = ntf->activities[ntf->activityCount++];
        e.startTime = start;
        e.endTime = end;
        e.activityType = kind;
        e.targetId = w1;
        e.extraKey = w3;
        e.value5 = w4;
    };
    add(kNow - 50, kNow - 1, 114, 3, 0, 1);  // expired: pruned
    add(kNow, kNow + 50, 114, 3, 0, 2);      // starts now: not yet active
    add(kNow - 1, kNow + 50, 114, 3, 0, 2);  // never reached: the first decides
    add(kNow - 1, kNow + 50, 114, 4, 0, 2);
    add(kNow - 1, kNow + 50, 117, 25, 0, 0);
    // The cast stores -1 as 4294967295 in the unsigned field; the lookup has to read it back as -1
    // for it to match key 12 below.
    add(kNow - 1, kNow + 50, 1, 7, static_cast<std::uint32_t>(-1), 0);
    World().RefreshActivityDiscountData(*ntf);
    PuzzleSystem::ActivityDiscountInfo out;
    EXPECT_FALSE(World().CheckExistActProp(3, 1, out));
    // For target 3 the entry that starts at kNow stands before the one already running. It is
    // found first and is not active yet, so the running one is not consulted and the answer is
    // false.
    EXPECT_FALSE(World().CheckExistActProp(3, 2, out));
    EXPECT_TRUE(World().CheckExistActProp(4, 2, out));
    // The bonus is the targetId of the entry of type 117, not its value5.
    EXPECT_EQ(25, World().GetStageExpUpValue());
    EXPECT_TRUE(World().GetActivityDiscountData(1, 7, 12, out));    // stored -1 matches any key
    EXPECT_TRUE(World().GetActivityDiscountData(114, 4, -1, out));  // asked -1 matches any key
    // Without -1 on either side the keys must be equal: 0 is stored and 5 is asked.
    EXPECT_FALSE(World().GetActivityDiscountData(114, 4, 5, out));
    // The expired entry is gone: the first of (114, 3) is now the one that starts now.
    ASSERT_TRUE(World().GetActivityDiscountData(114, 3, 0, out));
    // This lookup returns an entry that CheckExistActProp still treats as inactive, so a caller
    // that needs a running discount cannot rely on it alone. The start is held as a double, which
    // represents 1800000000 exactly.
    EXPECT_EQ(static_cast<double>(kNow), out.startTime);
}

TEST_F(LevelWorld, StarBoxDetailsAreReplacedByBoxAndSortedByStars) {
    auto ntf = LevelWorldFill::Zeroed<PkgCS::CSStageSmallMapGiftBagDetailCfgNtf>();
    // The field names do not tell their use here: smallMapId carries the box id, value1 the map
    // and value2 the stars needed.
    auto detail = [&](std::uint32_t box, std::uint32_t map, std::uint32_t stars) {
        PkgCS::SmallMapGiftBagDetailCfg& d = ntf->details[ntf->detailsCount++];
        d.smallMapId = box;
        d.value1 = map;
        d.value2 = stars;
    };
    detail(1, 2, 30);
    detail(2, 2, 10);
    detail(3, 5, 5);
    World().RefreshStarRewardDetailData(*ntf);
    // The message is reused. Its old rows stay in the array, so the receiver must read only as
    // many as detailsCount says.
    ntf->detailsCount = 0;
    detail(1, 2, 20);  // box 1 again
    World().RefreshStarRewardDetailData(*ntf);
    const PuzzleSystem::StarDetails* map2 = World().GetSmallMapStarRewardDetailInfo(2);
    ASSERT_NE(nullptr, map2);
    ASSERT_EQ(2u, map2->size());
    // Box 1 was replaced, not added: 30 is gone and two boxes remain. Its new 20 sorts behind the
    // 10 of box 2, although box 1 was sent first.
    EXPECT_EQ(10u, (*map2)[0].value2);
    EXPECT_EQ(20u, (*map2)[1].value2);
    EXPECT_EQ(nullptr, World().GetSmallMapStarRewardDetailInfo(9));
    // Details and rewards are separate tables. Only details arrived for map 2, so the reward
    // lookup gives null and callers have to check for it.
    EXPECT_EQ(nullptr, World().GetSmallMapStarRewardInfo(2));
    // The activity variant fills tables of its own. The stars go in as 9 and 3, and the entry with
    // 3 has to come out in front.
    LevelWorldFill::StarBoxes(World(), true, 6, 3, 1, 0, {9, 3});
    ASSERT_NE(nullptr, World().GetActSmallMapStarRewardDetailInfo(6));
    EXPECT_EQ(3u, World().GetActSmallMapStarRewardDetailInfo(6)->front().value2);
    EXPECT_EQ(1u, World().GetActSmallMapStarRewardInfo(6)->value2);
}

// The stamp is the game time at the first attempt and travels in the request's smallMapId field.
// After a time-out the retry must carry the same stamp, so that it repeats the same attempt; any
// other failure, or a success, clears it and the next attempt takes a new one.
TEST_F(LevelWorld, AnUnlockKeepsItsStampOnlyAfterATimeOut) {
    VeyGame::GameCenter::Create();
    VeyGame::GameCenter& center = *VeyGame::GameCenter::self;
    center.mTotalGameMs = 1234;
    World().UnlockSmallmap();
    EXPECT_EQ(1234, World().mUnlockStamp);
    ASSERT_EQ(1u, SentRequests(701).size());
    EXPECT_EQ(1234u, SentRequests(701)[0].Body().CSStageSmallMapUnlockReq.smallMapId);
    // Each failure comes as the session gives the request up: it is over, and may go out again.
    HubTest::AnsweredAll(701);
    World().OnUnlockSmallMapFailure(10001, 1);
    // Code 10001 is the time-out case, so 1234 stays and the retry below sends it again although
    // the game clock has moved on to 5000.
    EXPECT_EQ(1234, World().mUnlockStamp);
    center.mTotalGameMs = 5000;
    World().UnlockSmallmap();
    EXPECT_EQ(1234u, SentRequests(701)[1].Body().CSStageSmallMapUnlockReq.smallMapId);
    HubTest::AnsweredAll(701);
    World().OnUnlockSmallMapFailure(7, 2);
    // Code 7 ends the attempt. The stamp falls to 0, which lets the next call take 5000.
    EXPECT_EQ(0, World().mUnlockStamp);
    World().UnlockSmallmap();
    EXPECT_EQ(5000, World().mUnlockStamp);
    World().OnUnlockSmallMapSuccess();
    EXPECT_EQ(0, World().mUnlockStamp);
    std::vector<std::int32_t> ids;
    for (const Heard& h : mPages) ids.push_back(h.id);
    // Both failures raise page 653 and the success raises 652; sending a request raises no page.
    // The first failure page carries its error code.
    EXPECT_EQ((std::vector<std::int32_t>{653, 653, 652}), ids);
    EXPECT_EQ(std::vector<int>{10001}, mPages[0].ints);
}

TEST_F(LevelWorld, PassConditionIds) {
    // The second argument matters for type 8, where 0 gives 6, 1 gives 7 and 2 has no id. Several
    // types can share an id, as 30 and 35 do with 10, and -1 stands for a type without one.
    struct Case {
        int type;
        int first;
        int id;
    } cases[] = {{5, 0, 2},   {6, 0, 5},   {7, 0, 4},   {8, 0, 6},   {8, 1, 7},   {8, 2, -1},  {9, 0, 3},   {10, 0, -1},
                 {11, 0, -1}, {12, 0, 8},  {13, 0, 9},  {14, 0, 12}, {15, 0, 15}, {16, 0, 17}, {17, 0, 16}, {18, 0, -1},
                 {29, 0, -1}, {30, 0, 10}, {35, 0, 10}, {36, 0, 11}, {38, 0, 11}, {39, 0, 22}, {40, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(c.id, PuzzleSystem::GetIDByPuzzlePassType(c.type, c.first)) << c.type;
}

TEST_F(LevelWorld, ReportResultsScoreRewardsAndGuideStages) {
    // The report names no stage here, so the current stage has to be set before SetStageReportRes
    // for the result to belong to stage 7.
    World().mCurStageID = {0, 7};
    PkgCS::CSStageReportRes report{};
    report.firstPass = 1;
    report.failReason = 3;
    World().SetStageReportRes(report);
    EXPECT_TRUE(World().IsCurStageFirstPass());
    EXPECT_EQ(3, World().GetCurStageFailReason());
    World().mCurMapID = {6, 1};
    EXPECT_FALSE(World().IsStageFirstPass(7)) << "an activity map hides the first pass";
    // The stored result answers only for the stage it was reported on. Moving to stage 8 yields -1
    // instead of the old reason 3.
    World().mCurStageID.stageId = 8;
    EXPECT_EQ(-1, World().GetCurStageFailReason());

    auto rewards = LevelWorldFill::Zeroed<PkgCS::CSActStageRewardCfgNtf>();
    rewards->rewardsCount = 2;
    // A row holds activity, stage and the rewards for one, two and three stars, read with an index
    // from 0. Index 2 gives 30, while -1 and 3 lie outside the array and must give 0 without
    // reading it.
    rewards->rewards[0] = {6, 3, {10, 20, 30}};
    rewards->rewards[1] = {6, 3, {11, 21, 31}};  // a duplicate row: the first answers
    World().RefreshStageRewardConfig(*rewards);
    EXPECT_EQ(10, World().GetActivityStageScoreReward(6, 3, 0));
    EXPECT_EQ(30, World().GetActivityStageScoreReward(6, 3, 2));
    EXPECT_EQ(0, World().GetActivityStageScoreReward(6, 3, -1)) << "a stage passed without a star";
    EXPECT_EQ(0, World().GetActivityStageScoreReward(6, 3, 3));
    EXPECT_EQ(0, World().GetActivityStageScoreReward(6, 4, 0));

    // Stage 3 is a guide stage while the player's top stage lies below it.
    LevelWorldFill::Summary(World(), {0, 3}, 0, 0, 1, 2);
    EXPECT_TRUE(World().IsInNewGuideStage({0, 3}));
    EXPECT_TRUE(World().IsInTimeLimitStage({0, 3}));
    EXPECT_TRUE(World().NeedPuzzleNewbieGuid());
    PkgCS::maxstageinfo top{};
    top.maxStageId = 3;
    mMe->SetMaxStageData(top);
    // Reaching the stage is enough to end the guide: a top stage of 3 is no longer below 3.
    EXPECT_FALSE(World().IsInNewGuideStage({0, 3}));
    EXPECT_FALSE(World().NeedPuzzleNewbieGuid());
}

// The sample player of the fake game server on loopback: the log-in's pushes fill the model.
class LevelWorldOnTheFakeServer : public HubFixture {};

TEST_F(LevelWorldOnTheFakeServer, TheSamplePlayersWorldFillsFromTheLogIn) {
    SampleData sample;
    std::string error;
    ASSERT_TRUE(sample.Load(SampleData::DefaultFolder(), &error)) << error;
    // The test runs without the game object, whose version text is then empty.
    sample.levelWorld.activity.clientVersion = "";
    // This value serves as the end mark of the log-in. It arrives with the last push, so once
    // mPetAttackDivisor reads 3 the earlier pushes have been applied. It must be set before
    // UseSampleData receives the sample.
    sample.levelWorld.petDivisor = 3;
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseSampleData(sample);
    // The configured world: three small maps of 37 stages, whose counts the server corrects.
    LevelWorldFill::SmallMaps({{1, 10}, {2, 10}, {3, 17}});
    // The session holds a bare pointer to this local object, so it must outlive the log-in and be
    // detached before the test returns.
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = sample.openId;
    Session().Login();

    // The log-in configuration is the last push.
    ASSERT_TRUE(PumpUntil(
        [&] { return Hub().GetPlayer() != nullptr && Hub().GetPlayer()->GetPuzzleSystem().mPetAttackDivisor == 3; }));
    // The reference points into the player model and is valid only as long as the hub keeps that
    // player.
    const PuzzleSystem& world = Hub().GetPlayer()->GetPuzzleSystem();
    const std::vector<VeyGame::PuzzleBigMapItem> maps = world.GetPuzzleBigMapItems();
    ASSERT_EQ(3u, maps.size());
    EXPECT_EQ(12, maps[1].stageCount);
    EXPECT_EQ(24, maps[1].value1);
    // The first map keeps 10 stages, so 11 is the first stage of map 2.
    EXPECT_EQ(2, world.GetMapIdByStageId(11));
    PkgCS::StageData stage{};
    ASSERT_TRUE(world.GetStageData({0, 5}, stage));
    EXPECT_EQ(1u, stage.stars);
    CurPuzzleInfo me;
    ASSERT_TRUE(world.GetSelfCurPuzzleInfo(0, me));
    EXPECT_EQ(30, me.maxStageId) << "the highest record, on map 3";
    EXPECT_EQ(3, me.curMapId) << "the maps reached";
    EXPECT_EQ(2, me.stars) << "its 2100 against 1000 / 2000 / 3000";
    EXPECT_EQ(30, me.unlockStarNum) << "map 3's";
    ASSERT_NE(nullptr, world.GetStageSimpleInfo({0, 1}));
    EXPECT_EQ(1, world.GetStageSimpleInfo({0, 1})->guideFlag);
    ASSERT_NE(nullptr, world.GetStageSimpleInfo({0, 37}));
    EXPECT_TRUE(world.IsInTimeLimitStage({0, 4}));
    ASSERT_NE(nullptr, world.GetStageSimpleInfo({0, 5}));
    // The boss is found in two steps, from the stage's record to its bossId and from there to the
    // boss table, so both pushes must have arrived.
    const PkgCS::StageBossCfg* boss =
        world.GetPuzzleBossCfgByBossID(static_cast<int>(world.GetStageSimpleInfo({0, 5})->bossId));
    ASSERT_NE(nullptr, boss);
    EXPECT_EQ(5000u, boss->value3);
    ASSERT_NE(nullptr, world.GetSmallMapStarRewardInfo(1));
    EXPECT_EQ(1u, world.GetSmallMapStarRewardInfo(1)->value2);
    ASSERT_NE(nullptr, world.GetSmallMapStarRewardDetailInfo(2));
    // The details are sorted by stars, so the last entry is the most demanding box.
    EXPECT_EQ(36u, world.GetSmallMapStarRewardDetailInfo(2)->back().value2);
    EXPECT_EQ(12, world.GetTotalStarNum(1, 0)) << "3 + 3 + 2 + 3 + 1 stars on map 1";
    EXPECT_EQ(15, world.GetActivityStageNum(6));
    EXPECT_TRUE(world.CheckHasStageAct(6));
    VeyGame::VeyGameConfig::ActStageInfo act;
    ASSERT_TRUE(world.GetActStageInfoByActId(6, act));
    EXPECT_EQ(30, act.value2);
    EXPECT_EQ(20, world.GetStageExpUpValue());
    // Cleared before Close, so that closing cannot call back into the flow, which is destroyed
    // when the test returns.
    Session().mCallBack = nullptr;
    Session().Close(true);
}

}  // namespace
}  // namespace HubTest
