/*
 * Checks the friend ranking kept by a Player: merging pages, sorting, numbering, deletions, status
 * words, the cache of puzzle friends and the weekly medal list. The helpers turn short rows into
 * protocol records, the player parses those, and the tests read the result through its getters.
 * Time comes from sRankNow through a clock function that the fixture installs, so expiry is tested
 * by changing a variable. That clock, the picture callback and the managers of the last test are
 * shared by the whole process and are put back afterwards.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "DeviceSettings.h"
#include "LocalPlayerInfoNewComp.h"
#include "Player.h"
#include "TempDataRoot.h"
#include "UserImageMgr.h"

namespace VeyGame {
namespace {

// SetUp puts this back to 1000000. A test changes it directly, and the player sees the new time at
// its next clock query.
std::int64_t sRankNow = 1000000;
std::int64_t TestClock() { return sRankNow; }

// A rank row: an open id with a score and a history score of rank kind 0 (negative: none).
struct Row {
    const char* openId;
    std::int64_t score;
    std::int64_t history;
};

// A negative score leaves scoreCount as construct() set it, which is how a record without a score
// is made. With a score, a negative history is stored as 0 because the field is unsigned:
// {"MEDAL000", 10, -1} gives score 10 and history 0.
void FillRecord(PkgCS::PlayerBaseInfo& record, const Row& row) {
    record.construct();
    // The copy stops one byte short of the array, so the last byte keeps what construct() put
    // there.
    std::strncpy(record.base.openId, row.openId, sizeof(record.base.openId) - 1);
    if (row.score >= 0) {
        record.base.scores.scoreCount = 1;
        record.base.scores.scores[0].score = static_cast<std::uint32_t>(row.score);
        record.base.scores.historyScores[0].score = static_cast<std::uint32_t>(row.history < 0 ? 0 : row.history);
    }
}

// Builds a page on the heap, with rowCount serving as both the next free slot and the final count.
// The list must not be longer than the page's rows array. A call written as *RankPageOf(...) in an
// argument is valid for that call, since the temporary owner lives until the end of the full
// expression.
std::unique_ptr<PkgCS::RankPage> RankPageOf(std::initializer_list<Row> rows) {
    auto page = std::make_unique<PkgCS::RankPage>();
    page->construct();
    for (const Row& row : rows) {
        FillRecord(page->rows[page->rowCount++], row);
    }
    return page;
}

PkgCS::FirstPlayerRank First(const char* openId, std::uint32_t value) {
    PkgCS::FirstPlayerRank first;
    first.construct();
    std::strncpy(first.openId, openId, sizeof(first.openId) - 1);
    first.value = value;
    return first;
}

// Writes the list as "openId#rankNum " for each entry, so one comparison covers order, numbers and
// length. The space after each entry is part of the expected strings.
std::string Order(Player& player) {
    std::string out;
    for (unsigned i = 0; i < player.GetRankCount(); ++i) {
        const LocalPlayerInfo& entry = player.GetPlayerBaseInfoByIndex(i);
        out += entry.openId + "#" + std::to_string(entry.rankNum) + " ";
    }
    return out;
}

// Appends a status attribute and does not look for an existing one, so it is meant to be called
// once for a record.
void SetStatusWord0(PkgCS::PlayerBaseInfo& record, std::uint32_t word) {
    PkgCS::fattribute& list = record.base.attributes;
    list.attrs[list.attrCount].keyword = 10;
    // The count below declares five words but only word 0 is given, so the union is zeroed first
    // to make words 1 to 4 read as 0.
    std::memset(static_cast<void*>(&list.attrs[list.attrCount].value), 0, sizeof(PkgCS::attrdataunion));
    list.attrs[list.attrCount].value.statusmark.statusWordsCount = 5;
    list.attrs[list.attrCount].value.statusmark.statusWords[0] = word;
    // Raised last, because attrCount is the index of the slot being filled in the lines above.
    ++list.attrCount;
}

class PlayerRank : public ::testing::Test {
protected:
    void SetUp() override {
        sRankNow = 1000000;
        Player::SetDeviceClock(&TestClock);
        player.SetUin("ME000001");
    }
    // The clock is static in Player and would otherwise stay installed for tests outside this
    // fixture.
    void TearDown() override { Player::SetDeviceClock(nullptr); }
    Player player;
};

// Some pairs are listed in both directions, since a comparison that answered true both ways could
// not be used for sorting.
TEST(LocalPlayerInfoNewCompTest, OrdersByScoreThenHistoryThenOpenId) {
    struct Case {
        Row a, b;
        bool aFirst;
    };
    const Case cases[] = {
        {{"AAAA", 10, 0}, {"BBBB", 20, 0}, false},                                              // higher score first
        {{"BBBB", 20, 0}, {"AAAA", 10, 0}, true},   {{"BBBB", 10, 3}, {"AAAA", 10, 3}, false},  // equal: open id
        {{"AAAA", 10, 3}, {"BBBB", 10, 3}, true},   {{"AAAA", 10, 0}, {"BBBB", 10, 5}, false},  // history 0 after 5
        {{"BBBB", 10, 5}, {"AAAA", 10, 0}, true},   {{"AAAA", 10, 4}, {"BBBB", 10, 9}, false},  // higher history first
        {{"BBBB", -1, -1}, {"AAAA", 10, 9}, false},  // no score: open id decides
        {{"AAAA", -1, -1}, {"BBBB", 10, 9}, true},
    };
    for (const Case& c : cases) {
        PkgCS::PlayerBaseInfo ra;
        PkgCS::PlayerBaseInfo rb;
        FillRecord(ra, c.a);
        FillRecord(rb, c.b);
        EXPECT_EQ(c.aFirst, LocalPlayerInfoNewComp()(LocalPlayerInfo(ra), LocalPlayerInfo(rb)))
            << c.a.openId << "/" << c.a.score << "/" << c.a.history << " vs " << c.b.openId;
    }
}

TEST_F(PlayerRank, PagesMergeSortAndNumberFromTheFirstRankPlayer) {
    // Page 2 with TOP00001 as its first-rank player makes numbering start at 60 there, which fits
    // 30 numbers a page; page 0 in the later tests starts at 0.
    player.RefreshFirstRankInfo(2, First("TOP00001", 7));
    player.RefreshRankInfo(*RankPageOf({{"LOW00001", 10, 1}, {"TOP00001", 90, 1}, {"ME000001", 50, 1}}));
    EXPECT_EQ("TOP00001#60 ME000001#61 LOW00001#62 ", Order(player));
    EXPECT_EQ(7, player.GetFirstRankValue());
    EXPECT_EQ(1, player.GetIndexByOpenId("ME000001"));
    EXPECT_EQ(-1, player.GetIndexByOpenId("NOBODY01"));
    // The own entry is the element inside the list and not a copy, hence the comparison by
    // address.
    EXPECT_EQ(&player.GetMyRankInfo(), player.GetOwnEntry());
    EXPECT_EQ(61, player.GetMyRankInfo().rankNum);

    // A second page re-parses a known friend in place and appends a new one; entries above the
    // first-rank player keep their numbers.
    player.RefreshFirstRankInfo(-1, First("IGNORED1", 1));
    player.RefreshRankInfo(*RankPageOf({{"LOW00001", 95, 1}, {"MID00001", 60, 1}}));
    // LOW00001 rises to 95 and sorts above TOP00001 with 90, so it keeps the 62 from the first
    // page. Counting then starts again at TOP00001 with 60, which gives MID00001 61 and the player
    // 62. The number 62 therefore appears twice.
    EXPECT_EQ("LOW00001#62 TOP00001#60 MID00001#61 ME000001#62 ", Order(player));
    EXPECT_EQ(2, player.GetFirstRankPage());
    // Index 4 is one past the four entries. Such a look-up returns the shared null entry, so
    // callers always get a valid reference.
    EXPECT_EQ(&LocalPlayerInfo::NullInfo, &player.GetPlayerBaseInfoByIndex(4));

    player.ClearRankInfo();
    EXPECT_EQ(nullptr, player.GetOwnEntry());
    EXPECT_EQ(&LocalPlayerInfo::NullInfo, &player.GetMyRankInfo());
    EXPECT_EQ(0u, player.GetRankCount());
    EXPECT_EQ("TOP00001", player.GetFirstRankOpenId());  // the first-rank data stays
}

TEST_F(PlayerRank, ANonPlayerEntryMakesTheFirstSortedEntryTheFirstRankPlayer) {
    // NOBODY01 is not among the page's rows. FRIEND02 has the best score, 80, and must take over
    // as the entry from which numbers count.
    player.RefreshFirstRankInfo(0, First("NOBODY01", 0));
    player.RefreshRankInfo(*RankPageOf({{"FRIEND01", 40, 1}, {"np1", 20, 1}, {"FRIEND02", 80, 1}}));
    EXPECT_EQ("FRIEND02", player.GetFirstRankOpenId());
    EXPECT_EQ("FRIEND02#0 FRIEND01#1 np1#2 ", Order(player));
}

TEST_F(PlayerRank, DeletionsMoveTheFirstRankPlayerAndClearTheOwnEntry) {
    player.RefreshFirstRankInfo(0, First("FRIEND01", 0));
    player.RefreshRankInfo(*RankPageOf({{"FRIEND01", 90, 1}, {"ME000001", 50, 1}, {"FRIEND02", 10, 1}}));
    // UNKNOWN1 is not in the list and has no effect. FRIEND01 was the first-rank player, so the
    // next entry inherits that place and the numbers start at 0 again.
    player.DeleteRankInfo({"FRIEND01", "UNKNOWN1"});
    EXPECT_EQ("ME000001", player.GetFirstRankOpenId());
    EXPECT_EQ("ME000001#0 FRIEND02#1 ", Order(player));

    // Naming the player himself frees his entry: the own entry must not point at it any more.
    player.DeleteRankInfo({"ME000001"});
    EXPECT_EQ(nullptr, player.GetOwnEntry());
    EXPECT_EQ(&LocalPlayerInfo::NullInfo, &player.GetMyRankInfo());
    EXPECT_FALSE(player.LaterInRank());
    EXPECT_EQ("FRIEND02", player.GetFirstRankOpenId());

    player.DeleteRankInfoByUin("FRIEND02");  // the last friend
    EXPECT_EQ(0u, player.GetRankCount());
    // With the list empty there is no successor, so the id of the last first-rank player is kept.
    EXPECT_EQ("FRIEND02", player.GetFirstRankOpenId());
}

TEST_F(PlayerRank, OwnRankAndTheFriendANewScorePasses) {
    LocalPlayerInfo passed;
    // Starts as true so that the first check can tell whether a call without an own entry clears
    // it.
    bool beyond = true;
    EXPECT_FALSE(player.ComputePos(100, passed, beyond));  // no own entry yet
    EXPECT_TRUE(beyond);

    player.RefreshFirstRankInfo(0, First("FRIEND01", 0));
    player.RefreshRankInfo(*RankPageOf({{"FRIEND01", 90, 1}, {"FRIEND02", 60, 1}, {"ME000001", 50, 1}}));
    EXPECT_TRUE(player.LaterInRank());
    ASSERT_TRUE(player.ComputePos(60, passed, beyond));  // an equal score passes
    EXPECT_EQ("FRIEND02", passed.openId);
    EXPECT_FALSE(beyond);
    // The player's own score is 50, so 95 passes both FRIEND02 with 60 and FRIEND01 with 90. The
    // higher of the two is reported.
    ASSERT_TRUE(player.ComputePos(95, passed, beyond));
    EXPECT_EQ("FRIEND01", passed.openId);
    // 55 beats the player's own 50 but reaches neither friend, so there is no one to report.
    EXPECT_FALSE(player.ComputePos(55, passed, beyond));
    EXPECT_FALSE(beyond);
}

TEST_F(PlayerRank, HeartControlStatusWordsVipAndShareStates) {
    auto page = RankPageOf({{"FRIEND01", 10, 1}, {"FRIEND02", 20, 1}});
    // Only FRIEND01 gets a status attribute; FRIEND02 stays without one to cover the missing case.
    SetStatusWord0(page->rows[0], 1);
    player.RefreshRankInfo(*page);
    struct Case {
        const char* openId;
        int bit;
        bool allowed;
    };
    // A set bit forbids. Word 0 is 1, so bit 0 is refused for FRIEND01 and bit 1 is allowed. A
    // friend without status words and an unknown id are both allowed.
    const Case cases[] = {{"FRIEND01", 0, false}, {"FRIEND01", 1, true}, {"FRIEND02", 0, true}, {"UNKNOWN1", 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.allowed, player.GetBaseControl(c.openId, c.bit)) << c.openId << " bit " << c.bit;
    }
    EXPECT_FALSE(player.GetHeartControl("FRIEND01"));
    // Writing 0 over word 0 clears the forbidding bit, so the heart control below turns to true.
    // The pvp switch goes to word 4, where the 9 is read back.
    player.UpdateSNSSwitch("FRIEND01", 0);
    player.UpdatePvpSwitch("FRIEND01", 9);
    EXPECT_TRUE(player.GetHeartControl("FRIEND01"));
    EXPECT_EQ(9u, player.GetStatusMarkFlag("FRIEND01", 4));
    EXPECT_EQ(0u, player.GetStatusMarkFlag("FRIEND02", 4));
    EXPECT_EQ(0u, player.GetStatusMarkFlag("FRIEND01", 10));
    {
        // A friend whose status record is full and whose attribute holds other bytes past it:
        // words 10 and above are none, whatever lies behind the array.
        LocalPlayerInfo full;
        full.openId = "FRIEND03";
        PkgCS::attrdataunion status;
        std::memset(static_cast<void*>(&status), 0xFF, sizeof status);
        status.statusmark.statusWordsCount = 10;
        for (std::uint32_t i = 0; i < 10; ++i) status.statusmark.statusWords[i] = 100 + i;
        full.attrs[10] = status;
        player.AddFriend(full);
        const struct {
            int index;
            std::uint32_t word;
        } words[] = {{0, 100}, {9, 109}, {10, 0}, {11, 0}, {-1, 0}};
        for (const auto& w : words) EXPECT_EQ(w.word, player.GetStatusMarkFlag("FRIEND03", w.index)) << w.index;
    }

    player.UpdateGiveHeartCDtime("FRIEND02", 5000);
    player.UpdateSendLoading("FRIEND02", true);
    const LocalPlayerInfo* f2 = player.GetPlayerBaseInfoByUin("FRIEND02");
    EXPECT_EQ(5000u, f2->sendticketcd);
    // The clock stands at 1000000, so the expected stamp is 1000006.
    EXPECT_EQ(std::uint64_t(sRankNow + 6), f2->displayStamp);
    EXPECT_TRUE(f2->sending);

    auto vip = std::make_unique<PkgCS::UserVipInfoNtf>();
    vip->construct();
    vip->userCount = 2;
    std::strcpy(vip->users[0].openId, "FRIEND01");
    vip->users[0].vipFlags = 3;
    std::strcpy(vip->users[1].openId, "FRIEND02");
    vip->users[1].vipFlags = 2;
    player.RefreshRankVipInfo(vip.get());
    // Flags 3, with bits 0 and 1 set, give kind 2; flags 2, with bit 1 alone, give kind 1.
    EXPECT_EQ(2, player.GetPlayerBaseInfoByUin("FRIEND01")->vipKind);
    EXPECT_EQ(1, player.GetPlayerBaseInfoByUin("FRIEND02")->vipKind);

    auto shares = std::make_unique<PkgCS::ShareStatusList>();
    shares->construct();
    shares->statusCount = 1;
    std::strcpy(shares->statuses[0].openId, "FRIEND01");
    shares->statuses[0].status = 4;
    player.RefreshSendTickShare(3, *shares);
    // The second list names only FRIEND02. FRIEND01 must still have status 4 afterwards, so lists
    // are merged while the tick takes the newer value.
    std::strcpy(shares->statuses[0].openId, "FRIEND02");
    shares->statuses[0].status = 5;
    player.RefreshSendTickShare(4, *shares);
    EXPECT_EQ(4, player.GetShareTick());
    EXPECT_EQ(4u, player.GetShareStatus("FRIEND01"));
    EXPECT_EQ(5u, player.GetShareStatus("FRIEND02"));
    // An unknown friend gives all bits set, which keeps it apart from a real status of 0.
    EXPECT_EQ(0xFFFFFFFFu, player.GetShareStatus("UNKNOWN1"));
}

TEST_F(PlayerRank, CachedFriendsExpireAfterTheirLifetime) {
    auto reply = std::make_unique<PkgCS::CSGetFriendInfoRes>();
    reply->construct();
    reply->rowCount = 1;
    FillRecord(reply->rows[0], {"CACHED01", 10, 1});
    SetStatusWord0(reply->rows[0], 1);
    player.AddPuzzleFriendInfo(reply.get());
    EXPECT_EQ(nullptr, player.GetPlayerBaseInfoByUin("CACHED01"));  // not a rank entry

    PkgCS::CSTicketSendRes sent;
    sent.construct();
    std::strcpy(sent.receiverOpenId, "CACHED01");
    sent.status.statusWords[0] = 0;
    sent.heartCooldown = 777;
    // Exactly 600 seconds is still inside the lifetime. The update that follows does not renew it:
    // one second later the entry has expired although it was changed just before.
    sRankNow += 600;
    player.UpdatePuzzleFriendInfo(&sent);
    LocalPlayerInfo* cached = player.GetPuzzleFriendInfoByUin("CACHED01");
    ASSERT_NE(nullptr, cached);
    EXPECT_EQ(777u, cached->sendticketcd);
    EXPECT_EQ(std::uint64_t(sRankNow + 6), cached->displayStamp);
    EXPECT_EQ(0u, cached->attrs.at(10).statusmark.statusWords[0]);

    sRankNow += 1;  // 601 s after caching
    EXPECT_EQ(nullptr, player.GetPuzzleFriendInfoByUin("CACHED01"));
    // Goes back to a time at which the entry was found before, to tell an erased entry from one
    // that is only filtered by age.
    sRankNow -= 1;
    EXPECT_EQ(nullptr, player.GetPuzzleFriendInfoByUin("CACHED01"));  // dropped, not hidden

    // A reply re-stamps a known friend.
    player.AddPuzzleFriendInfo(reply.get());
    // This is 1200 seconds after the first reply but 600 after the second, so the entry is found
    // only because the second reply renewed its stamp.
    sRankNow += 600;
    EXPECT_NE(nullptr, player.GetPuzzleFriendInfoByUin("CACHED01"));
}

TEST_F(PlayerRank, AMedalIsReportedOnce) {
    auto ntf = std::make_unique<PkgCS::CSRankRewardNotify>();
    ntf->construct();
    ntf->result = 1;
    ntf->medal = 1;
    ntf->page.rowCount = 8;
    for (int i = 0; i < 8; ++i) {
        FillRecord(ntf->page.rows[i], {"MEDAL000", 10, -1});
        // Replaces the last character of the id, giving MEDAL000 to MEDAL007.
        ntf->page.rows[i].base.openId[7] = char('0' + i);
    }
    // Leaves the first row without scores for the check of a missing history score further down.
    ntf->page.rows[0].base.scores.scoreCount = 0;
    player.SetMedalInfo(*ntf);  // an invalid result changes nothing
    EXPECT_FALSE(player.mMedalArrived);
    ntf->result = 0;
    player.SetMedalInfo(*ntf);
    EXPECT_TRUE(player.mMedalArrived);
    // Eight rows are sent and six are kept. Index 5 is therefore the last valid one, and MEDAL007
    // is not found below.
    ASSERT_EQ(6u, player.GetMedalPlayers().size());

    int kind = 0;
    EXPECT_TRUE(player.GetMedalInfo(kind));
    EXPECT_EQ(1, kind);
    // Reading the medal uses it up: the second call returns false and sets the kind to -1.
    EXPECT_FALSE(player.GetMedalInfo(kind));
    EXPECT_EQ(-1, kind);

    // This getter changes the player: it inserts a zero history score for kind 0, which the next
    // check finds in the map.
    EXPECT_EQ(0u, player.GetRankScore(0));  // no history score: a zero one is made
    EXPECT_EQ(1u, player.GetMedalPlayers()[0].historyScores.count(0));
    EXPECT_EQ(0u, player.GetRankScore(6));
    EXPECT_EQ(3, player.GetWeekRankIndexById("MEDAL003"));
    EXPECT_EQ(-1, player.GetWeekRankIndexById("MEDAL007"));
    LocalPlayerInfo out;
    EXPECT_TRUE(player.GetWeekRankPlayerInfo(5, out));
    EXPECT_EQ("MEDAL005", out.openId);
    EXPECT_FALSE(player.GetWeekRankPlayerInfo(-1, out));
}

// Does nothing when called; the test only compares its address with the callback stored in the
// task.
void WeekRankPicture(const char*, int) {}

TEST_F(PlayerRank, MedalPlayersPicturesAreAskedForUnderTheirOpenIds) {
    TempDataRoot root;
    UserImageMgr::Create();
    UserImageMgr::self->Init("");
    CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    Player::sWeekRankPicCallBack = &WeekRankPicture;

    auto ntf = std::make_unique<PkgCS::CSRankRewardNotify>();
    ntf->construct();
    ntf->page.rowCount = 2;
    const char* ids[] = {"MEDAL000", "np1"};
    for (int i = 0; i < 2; ++i) {
        FillRecord(ntf->page.rows[i], {ids[i], 10, 1});
        // Takes the next free info slot and raises infoCount in the same step.
        PkgCS::playerinfodata& info = ntf->page.rows[i].infos[ntf->page.rows[i].infoCount++];
        info.infoKind = 2;
        std::snprintf(info.info.detailinfo.avatarUrl, sizeof(info.info.detailinfo.avatarUrl), "http://h/%s", ids[i]);
    }
    player.SetMedalInfo(*ntf);
    player.RequestWeekRankPic();

    const auto& tasks = UserImageMgr::self->GetTaskList();
    ASSERT_EQ(2u, tasks.size());
    EXPECT_EQ("MEDAL000", tasks.front()->key);
    // The player's picture address gets "/100" added, while the one for np1 below is used
    // unchanged. Tasks stand in the order of the medal list.
    EXPECT_EQ("http://h/MEDAL000/100", tasks.front()->url);
    EXPECT_EQ("np1", tasks.back()->key);
    EXPECT_EQ("http://h/np1", tasks.back()->url);  // non-player pictures as stored
    EXPECT_EQ(&WeekRankPicture, tasks.front()->callBack);

    Player::sWeekRankPicCallBack = nullptr;
    delete UserImageMgr::self;
    // The pointer is cleared after the delete so that later code cannot find a manager that no
    // longer exists.
    UserImageMgr::self = nullptr;
    CvPlatformUtil::Release();
    DeviceSettings::Get()->reset();
}

}  // namespace
}  // namespace VeyGame
