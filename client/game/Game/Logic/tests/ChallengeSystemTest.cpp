/*
 * Runs ChallengeSystem through its rank list, its open and finished challenges and its PvP
 * switches, and Player through the round checks built on it. Helpers turn short rows into wire
 * records, the system takes them in through its Refresh methods, and the tests read back order,
 * numbers and states. The system is told the player's own id first, because several answers depend
 * on which side of a challenge he is on.
 */
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ChallengeSystem.h"
#include "GameNetHandlerSession.h"
#include "LogicTestSupport.h"
#include "Player.h"

namespace VeyGame {
namespace {

constexpr const char* kMe = "ME000001";

// A PvP rank row: open id, whether the player is PvP-active, and the PvP score (negative: none).
struct PvpRow {
    const char* openId;
    bool active;
    std::int64_t score;
};

// Fills one wire row from the short form. What the row leaves out stays as construct() set it, so
// an inactive row carries no PvP attribute and a negative score leaves the score list alone.
void FillRow(PkgCS::PlayerBaseInfo& record, const PvpRow& row) {
    record.construct();
    LogicTest::Copy(record.base.openId, row.openId);
    if (row.active) {
        // The increment claims the next free slot and counts it in one step; without it the
        // attribute would lie in the array but outside the count.
        PkgCS::attrdata& attr = record.base.attributes.attrs[record.base.attributes.attrCount++];
        // Keyword 16 marks the value as pvpdata, the same key by which the player's own record is
        // read back in PvpControlAndOwnRecord.
        attr.keyword = 16;
        // The value is cleared as a whole first, so value4 is the one PvP field that can make the
        // row active.
        std::memset(static_cast<void*>(&attr.value), 0, sizeof attr.value);
        attr.value.pvpdata.value4 = 1;
    }
    if (row.score >= 0) {
        // The PvP score sits in the third slot, so the count has to be 3 for index 2 to be inside
        // it.
        record.base.scores.scoreCount = 3;
        record.base.scores.scores[2].score = static_cast<std::uint32_t>(row.score);
    }
}

std::unique_ptr<PkgCS::RankPage> Page(std::initializer_list<PvpRow> rows) {
    auto page = LogicTest::Make<PkgCS::RankPage>();
    // rowCount serves as the next free index and ends up as the number of rows. There is no bound
    // check, so the list must fit the page.
    for (const PvpRow& row : rows) FillRow(page->rows[page->rowCount++], row);
    return page;
}

// Writes the rank list as "id:number" pairs in its sorted order, so one string comparison checks
// both order and numbering.
std::string Order(const ChallengeSystem& system) {
    std::string out;
    for (std::size_t i = 0; i < system.GetRankCount(); ++i) {
        const LocalPlayerInfo* entry = system.GetRankEntry(i);
        out += (out.empty() ? "" : " ") + entry->openId + ":" + std::to_string(entry->rankNum);
    }
    return out;
}

// Builds a challenge between two players. An empty winner leaves it open and a named one makes it
// decided; status is 3 in both cases, so it is not what tells them apart.
PkgCS::challengesimpleinfo Summary(const char* sender, const char* receiver, const char* winner,
                                   std::uint32_t stake = 0) {
    PkgCS::challengesimpleinfo summary;
    summary.construct();
    LogicTest::Copy(summary.senderOpenId, sender);
    LogicTest::Copy(summary.receiverOpenId, receiver);
    LogicTest::Copy(summary.winnerOpenId, winner);
    summary.value2 = stake;
    summary.status = 3;
    return summary;
}

class ChallengeFixture : public ::testing::Test {
protected:
    // RefreshMyPvpData and GetChallengeState get no id for the player himself, so the system must
    // already know it when a test starts.
    void SetUp() override { system.SetUin(kMe); }
    ChallengeSystem system;
};

TEST_F(ChallengeFixture, ComputerPlayersStayOutOfTheRankList) {
    // The computer player has the higher score, 900 against 10, so it would lead the list if it
    // were let in.
    system.RefreshPVPRankInfo(*Page({{"NPC", true, 900}, {"FRIEND01", true, 10}}));
    EXPECT_EQ(system.GetRankCount(), 1u);
    EXPECT_EQ(system.GetIndexByOpenId("NPC"), -1);
    EXPECT_EQ(&system.GetPlayerBaseInfoByUin("NPC"), &LocalPlayerInfo::NullInfo);

    PkgCS::FirstPlayerRank first;
    first.construct();
    LogicTest::Copy(first.openId, "NPC");
    first.value = 9;
    system.RefreshPVPFirstRankInfo(4, first);
    // The page number is taken over even though the computer player's open id is refused.
    EXPECT_EQ(system.GetFirstPage(), 4);
    EXPECT_EQ(system.GetFirstOpenId(), "");
    // A negative page changes nothing: page 4 from the call before stays.
    system.RefreshPVPFirstRankInfo(-1, first);
    EXPECT_EQ(system.GetFirstPage(), 4);
}

TEST_F(ChallengeFixture, RanksCountOnFromTheFirstPlayer) {
    PkgCS::FirstPlayerRank first;
    first.construct();
    LogicTest::Copy(first.openId, "PLAYER04");
    // Must come before the rank page, since the numbering looks for this player in the sorted list
    // and counts on from there.
    system.RefreshPVPFirstRankInfo(2, first);
    // Three entries sort before the first player (higher scores); they keep the numbers they had.
    system.RefreshPVPRankInfo(*Page({{"PLAYER01", true, 90},
                                     {"PLAYER02", true, 80},
                                     {"PLAYER03", true, 70},
                                     {"PLAYER04", true, 60},
                                     {"PLAYER05", true, 50},
                                     {"PLAYER06", false, -1}}));
    // PLAYER04 is the named first player and gets 60; the rows behind it get 61 and 62. The three
    // before it stay at -1.
    EXPECT_EQ(Order(system), "PLAYER01:-1 PLAYER02:-1 PLAYER03:-1 PLAYER04:60 PLAYER05:61 PLAYER06:62");
    // The first inactive entry's number is kept once.
    EXPECT_EQ(system.GetFirstNoPvp(), 62);
}

TEST_F(ChallengeFixture, PvpOrderTable) {
    struct Case {
        PvpRow a;
        PvpRow b;
        bool aFirst;
    };
    const Case cases[] = {
        {{"AAAA0001", false, 900}, {"ZZZZ0001", true, 1}, false},  // activity before score
        {{"ZZZZ0001", true, 5}, {"AAAA0001", true, 4}, true},      // the higher score
        {{"ZZZZ0001", false, 5}, {kMe, false, 5}, false},          // equal: the player himself
        {{kMe, true, -1}, {"AAAA0001", true, 7}, true},            // one without a score: the player
        {{"BBBB0001", false, 3}, {"AAAA0001", false, 3}, false},   // then the open ids
        {{"AAAA0001", false, -1}, {"BBBB0001", false, -1}, true},
    };
    // The comparator is given the player's id itself, so the table tests the order without a rank
    // list.
    const LocalPlayerInfoPVPComp comp(kMe);
    for (const Case& c : cases) {
        auto page = Page({c.a, c.b});
        const LocalPlayerInfo a(page->rows[0]);
        const LocalPlayerInfo b(page->rows[1]);
        EXPECT_EQ(comp(&a, &b), c.aFirst) << c.a.openId << " vs " << c.b.openId;
        // Asking the other way round must give the opposite answer. A comparator that said true
        // both ways would break the sort, and one that said false both ways would leave the order
        // of the two open.
        EXPECT_EQ(comp(&b, &a), !c.aFirst) << c.b.openId << " vs " << c.a.openId;
    }
    // A missing PvP record is inactive; a history value above 1 or a seventh field makes active.
    auto page = Page({{"AAAA0001", false, -1}});
    LocalPlayerInfo entry(page->rows[0]);
    // Read the answer against the name: IsPVP is true for an inactive entry and false for an
    // active one.
    EXPECT_TRUE(IsPVP(entry));
    entry.hasPvp = true;
    // 1 is the last value that still counts as inactive; 2 below tips it over.
    entry.pvp.value9 = 1;
    EXPECT_TRUE(IsPVP(entry));
    entry.pvp.value9 = 2;
    EXPECT_FALSE(IsPVP(entry));
    // Put back to 0 so that value6 alone is what makes the entry active.
    entry.pvp.value9 = 0;
    entry.pvp.value6 = 1;
    EXPECT_FALSE(IsPVP(entry));
}

TEST_F(ChallengeFixture, ADecidedSummaryClosesTheOpenChallengeOnce) {
    PkgCS::PlayerDetail detail;
    detail.construct();
    LogicTest::Copy(detail.nickName, "Ada");
    LogicTest::Copy(detail.avatarUrl, "http://pics/ada");
    const PkgCS::challengesimpleinfo open = Summary("RIVAL001", kMe, "", 50);
    system.RefreshChallengeInfo(1, &open, &detail);
    ASSERT_EQ(system.GetOpenChallenges().size(), 1u);
    EXPECT_EQ(system.GetChallInfoByUin("RIVAL001", kMe).name, "Ada");
    EXPECT_EQ(system.GetChallInfoByUin("RIVAL001", kMe).stake, 50);
    EXPECT_EQ(system.GetRecvCount(), 1);
    // A challenge received from the rival gives state 0; one sent to him gives 1, and 1 wins when
    // both exist.
    EXPECT_EQ(system.GetChallengeState("RIVAL001"), 0);
    // The player challenged him too: both ways answer 1.
    const PkgCS::challengesimpleinfo sent = Summary(kMe, "RIVAL001", "");
    system.RefreshChallengeInfo(1, &sent, nullptr);
    EXPECT_EQ(system.GetChallengeState("RIVAL001"), 1);

    // An update of an open challenge from the summary alone loses name and picture.
    system.UpdateChallengeInfo(open);
    EXPECT_EQ(system.GetChallInfoByUin("RIVAL001", kMe).name, "");

    // The same decision arrives twice in one batch. The first copy moves the challenge from open
    // to finished; the second finds it there already and must not add another.
    const PkgCS::challengesimpleinfo decided[2] = {Summary("RIVAL001", kMe, kMe), Summary("RIVAL001", kMe, kMe)};
    system.RefreshChallengeInfo(2, decided, nullptr);
    // Two were open, one each way. The received one is closed, and the one the player sent
    // remains.
    EXPECT_EQ(system.GetOpenChallenges().size(), 1u);
    EXPECT_EQ(system.GetFinishedChallenges().size(), 1u);
    EXPECT_EQ(system.GetFinishChallengeResult("RIVAL001", kMe), 1);
    // Once decided, the pair is gone from the open look-up, which now returns the shared null
    // entry.
    EXPECT_EQ(&system.GetChallInfoByUin("RIVAL001", kMe), &LocalChallengeInfo::NullInfo);
    EXPECT_EQ(system.GetChallStatus(kMe, "RIVAL001"), 3);
    // One state 0 went; the player's own challenge (state 1) stays.
    EXPECT_EQ(system.GetChallengeState("RIVAL001"), 1);
    system.DeleteChallengeState("RIVAL001", 1);
    // -1 stands for no state with this rival.
    EXPECT_EQ(system.GetChallengeState("RIVAL001"), -1);

    // Removes the finished challenge with this rival, after which its result reads -1 as if there
    // had been none.
    system.UpdateRecCall("RIVAL001");
    EXPECT_TRUE(system.GetFinishedChallenges().empty());
    EXPECT_EQ(system.GetFinishChallengeResult("RIVAL001", kMe), -1);
}

TEST_F(ChallengeFixture, PvpControlAndOwnRecord) {
    auto page = Page({{kMe, true, 10}, {"FRIEND01", false, -1}});
    // Adds an attribute to a row that Page has already built, so it goes in the next free slot of
    // that row.
    PkgCS::attrdata& status = page->rows[1].base.attributes.attrs[page->rows[1].base.attributes.attrCount++];
    status.keyword = 10;
    std::memset(static_cast<void*>(&status.value), 0, sizeof status.value);
    // The word that matters is at index 4, so the count must reach 5 to cover it.
    status.value.statusmark.statusWordsCount = 5;
    status.value.statusmark.statusWords[4] = 1;
    system.RefreshPVPRankInfo(*page);
    // Control is on unless the status says otherwise: an unknown id and a row without keyword 10
    // both answer true.
    EXPECT_TRUE(system.GetPvpControl("UNKNOWN1"));
    EXPECT_TRUE(system.GetPvpControl(kMe));
    EXPECT_FALSE(system.GetPvpControl("FRIEND01"));

    PkgCS::pvpdata pvp{};
    pvp.pvpScore = 77;
    // Needs the player's own row from the page above: the new data is read back through that
    // stored entry.
    system.RefreshMyPvpData(pvp);
    EXPECT_EQ(system.GetPlayerBaseInfoByUin(kMe).FindAttr(16)->pvpdata.pvpScore, 77u);
}

TEST(PlayerPvp, ChallengeAndMatchMakeAPvpRound) {
    Player player;
    EXPECT_FALSE(player.IsChallenge());
    EXPECT_FALSE(player.IsMatch());
    EXPECT_FALSE(player.IsPVP());
    // A nonzero kind is enough for a challenge, and a challenge alone makes a PvP round.
    player.GetChallengeSystem()->GetPendingAction().kind = 1;
    EXPECT_TRUE(player.IsChallenge());
    EXPECT_TRUE(player.IsPVP());
    // Ends the challenge before the match starts, so the last IsPVP check rests on the match
    // alone.
    player.GetChallengeSystem()->DropPendingAction();
    EXPECT_FALSE(player.IsChallenge());
    EXPECT_TRUE(player.GetChallengeSystem()->mPendingDropped);
    // 0 is already a match state; a new player, who is in no match, must therefore hold something
    // else.
    player.GetMatchSystem()->mBetState = 0;
    EXPECT_TRUE(player.IsMatch());
    EXPECT_TRUE(player.IsPVP());
}

}  // namespace
}  // namespace VeyGame
