// The fake game server serving the sample player: the log-in sequence and every reply set, read
// back with the protocol's unpacker over a bare loopback client; and the program's --sample.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "FakeServerTestSupport.h"
#include "ProtocolTestSupport.h"
#include "SampleData.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::Bytes;
using FakeServerTest::DecodeAll;
using FakeServerTest::RawClient;
using Packages = std::vector<std::unique_ptr<PkgCS::CSPKG>>;

using FakeServerTest::SampleServer;

TEST_F(SampleServer, TheLogInPushesCarryTheSamplePlayer) {
    // The level world's pushes and replies are tested with their set (LevelWorldRepliesTest).
    mSample.levelWorld = SampleLevelWorld();
    // Without leaders the log-in has no 718; the leaders' own test below expects it between 762
    // and 256.
    mSample.leaders.clear();
    // The golden hearts and the free skill learns are given values of their own here, and are read
    // back below from keywords 7 and 21.
    mSample.goldenHearts = 2;
    mSample.petFreeSkillLearns = 3;
    // The argument is the number of pushes the list below holds. A set that adds a push to the
    // log-in changes both.
    const Packages pushes = LogIn(14);
    // The activity centre's heads, the daily quests and the gift boxes (activity.json) come last.
    ASSERT_EQ((std::vector<std::uint32_t>{253, 762, 256, 752, 1262, 1262, 733, 734, 735, 732, 474, 437, 441, 438}),
              Commands(pushes))
        << "nothing waits for the lobby";
    const PkgCS::attribute& list = pushes[0]->body.CSAttributeNtf.attribute;
    // Attributes are looked up by keyword, so their order in the package doesn't matter. The map
    // points into the first push, which has to outlive it. Read only keywords that are really
    // sent: operator[] would add a missing one with a null pointer, which the check would then
    // follow.
    std::map<std::uint32_t, const PkgCS::attrdataunion*> attrs;
    for (int i = 0; i < list.attrCount; ++i) attrs[list.attrs[i].keyword] = &list.attrs[i].value;
    // A keyword sent twice would fold into one entry, so sixteen entries mean sixteen different
    // keywords.
    ASSERT_EQ(16u, attrs.size());
    EXPECT_EQ(250u, attrs[16]->pvpdata.pvpScore) << "the player's own PvP record";
    ASSERT_EQ(3u, attrs[9]->skinlockdata.flagsCount) << "the board styles' locks";
    EXPECT_EQ(0u, attrs[9]->skinlockdata.flags[2]);
    EXPECT_EQ(1u, attrs[18]->weekreward.value7) << "the weekly reward record";
    EXPECT_EQ(5u, attrs[0]->heartdata.heartCount);
    EXPECT_EQ(2u, attrs[7]->goldenheartdata.values[0]) << "the golden hearts";
    EXPECT_EQ(5000u, attrs[1]->moneydata.values[0]);
    EXPECT_EQ(12u, attrs[2]->leveldata.level);
    EXPECT_EQ(340u, attrs[2]->leveldata.levelExp);
    ASSERT_EQ(5u, attrs[3]->itemdata.itemCountsCount);
    EXPECT_EQ(3u, attrs[3]->itemdata.itemCounts[0]);
    EXPECT_EQ(120u, attrs[8]->diamonddata.values[0]);
    // The new-player word is the second status word; the first is the one the rank rows use for
    // refusing hearts and for the hide mask.
    EXPECT_EQ(mSample.NewPlayerWord(), attrs[10]->statusmark.statusWords[1]);
    EXPECT_EQ(1699990000u, attrs[14]->invitemark.inviteTime);
    // 0x18 is bits 3 and 4 together (8 + 16).
    EXPECT_EQ(0x18u, attrs[21]->petattr.value1) << "the pet tutorial is behind the sample player";
    EXPECT_EQ(3u, attrs[21]->petattr.value4) << "the free skill learns";
    EXPECT_EQ(30u, attrs[23]->maxstageinfo.maxStageId) << "the level world's top record";
    EXPECT_EQ(30u, attrs[27]->storescoredata.values[0]);
}

TEST_F(SampleServer, ThePetsAndTheirSkillGridsFollowTheBaseInformation) {
    mSample.levelWorld = SampleLevelWorld();
    mSample.leaders.clear();
    // The pets are assigned here, and they lengthen the log-in from the 14 pushes of the test
    // above to 29: nine more after the first 253, two before 474 and four before the closing 438.
    mSample.pets = mSamplePets;
    ASSERT_EQ(3u, mSample.pets.size());
    // The checks below pick packages by their place in this sequence, so a push added or moved
    // near the front shifts their indices too.
    const Packages pushes = LogIn(29);
    // The skill page's tables (900, 671, 672 and the grids again) are read by its own test.
    ASSERT_EQ((std::vector<std::uint32_t>{253, 651, 652, 653, 649, 650, 670, 664, 665, 253, 762, 256, 752, 1262, 1262,
                                          733, 734, 735, 732, 729, 746, 474, 437, 441, 900, 671, 672, 665, 438}),
              Commands(pushes));
    const PkgCS::CSPetConfigListNtf& species = pushes[1]->body.CSPetConfigListNtf;
    ASSERT_EQ(5u, species.typeCount);
    EXPECT_EQ(101u, species.types[0].petType);
    EXPECT_EQ(2u, species.types[0].starLevel);
    EXPECT_EQ(30u, species.types[0].value4) << "the maximum level";
    EXPECT_EQ(1u, species.types[4].flag1) << "the experience pet";
    EXPECT_STREQ("Flame Cub", species.types[0].name);
    const PkgCS::CSPetLevelConfigListNtf& levels = pushes[2]->body.CSPetLevelConfigListNtf;
    ASSERT_EQ(11u, levels.rowCount) << "levels 1 to 12 without 7";
    // The row index is not the level less one throughout. Rows 0 to 5 hold levels 1 to 6, level 7
    // is left out, and row 6 is therefore level 8. A reader has to go by the level field.
    EXPECT_EQ(8u, levels.rows[6].level);
    EXPECT_EQ(800u, levels.rows[6].levelUpExp);
    EXPECT_EQ(1u, pushes[3]->body.CSPetColConfigNtf.slotCount);
    const PkgCS::CSPetListNtf& owned = pushes[4]->body.CSPetListNtf;
    EXPECT_EQ(20u, owned.value1) << "the pack's capacity";
    ASSERT_EQ(3u, owned.petCount);
    EXPECT_EQ(3u, owned.totalCount);
    EXPECT_EQ(3u, owned.pets[0].petId);
    EXPECT_EQ(12u, owned.pets[0].level);
    EXPECT_STREQ("Sparky", owned.pets[0].name);
    ASSERT_EQ(1u, pushes[5]->body.CSPetColumnNtf.columnCount);
    EXPECT_EQ(3u, pushes[5]->body.CSPetColumnNtf.columns[0].petId);
    EXPECT_EQ(2u, pushes[5]->body.CSPetColumnNtf.columns[0].state) << "in the attack queue";
    // The skill configuration (670) lists three skills, while the pet skill list (664) after it
    // holds two, because a skill nobody has learned is known to the first alone.
    EXPECT_EQ(3u, pushes[6]->body.CSPetSkillCfgNtf.skillCount);
    ASSERT_EQ(2u, pushes[7]->body.CSPetSkillListNtf.skillCount) << "the learned skills only";
    EXPECT_EQ(4u, pushes[7]->body.CSPetSkillListNtf.skills[0].skillLevel);
    const PkgCS::CSPetSkillGridListNtf& grids = pushes[8]->body.CSPetSkillGridListNtf;
    ASSERT_EQ(3u, grids.gridCount);
    EXPECT_EQ(1u, grids.grids[0].skillId);
    // The second grid is sent with skill id 0 and still counts among the three, so the count gives
    // the grids and not the skills in them.
    EXPECT_EQ(0u, grids.grids[1].skillId);
    EXPECT_EQ(3u, grids.grids[2].gridId);
    // Command 253 comes twice in this log-in. The first carries the whole attribute list, the
    // second this single attribute, so a receiver can't take a 253 for the full set.
    const PkgCS::attribute& weekly = pushes[9]->body.CSAttributeNtf.attribute;
    ASSERT_EQ(1, weekly.attrCount);
    EXPECT_EQ(37u, weekly.attrs[0].keyword);
    EXPECT_EQ(8u, weekly.attrs[0].value.weekfreefullskilldata.skillId);
    EXPECT_EQ(3u, weekly.attrs[0].value.weekfreefullskilldata.value3);
}

// Each of the four values set here brings its own push: signInDay 260, returningValue 1291,
// cardMoney 726 and medal 303. They follow the base attributes at indices 1 to 4, which is how the
// checks below find them.
TEST_F(SampleServer, WhatWaitsForTheLobbyIsPushedBeforeTheLastPart) {
    mSample.signInDay = 3;
    mSample.returningValue = 2;
    mSample.cardMoney = 50;
    mSample.medal = 1;
    mSample.levelWorld = SampleLevelWorld();
    mSample.leaders.clear();
    const Packages pushes = LogIn(19);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 260, 1291, 726, 303, 762, 256, 752, 1262, 1262, 733, 734, 735, 732, 259,
                                          474, 437, 441, 438}),
              Commands(pushes));
    EXPECT_EQ(3u, pushes[1]->body.CSDailySignInDataNtf.value3);
    // The sample's returning value travels in value2; value1 is 1 beside it.
    EXPECT_EQ(1u, pushes[2]->body.CSInviteBackFlowInfoNtf.value1);
    EXPECT_EQ(2u, pushes[2]->body.CSInviteBackFlowInfoNtf.value2);
    // This package's body is the bare number, with no structure round it.
    EXPECT_EQ(50u, pushes[3]->body.CSCpWoCardNtf);
    EXPECT_EQ(0, pushes[4]->body.CSRankRewardNotify.result);
    EXPECT_EQ(1u, pushes[4]->body.CSRankRewardNotify.medal);
    const PkgCS::RankPage& top = pushes[4]->body.CSRankRewardNotify.page;
    ASSERT_EQ(5, top.rowCount) << "the closed week's top five";
    EXPECT_STREQ("FRIEND0001", top.rows[0].base.openId);
    // The landlord's mark is the last attribute of the row, so it is reached through attrCount -
    // 1; that index needs a row with at least one attribute.
    EXPECT_EQ(16u, top.rows[1].base.attributes.attrs[top.rows[1].base.attributes.attrCount - 1].keyword)
        << "the second is a landlord";
    // A player without a score keeps his row and has a zero in the score history, so the page
    // still has five rows.
    EXPECT_EQ(0u, top.rows[4].base.scores.historyScores[0].score) << "the fifth has no score that week";
}

TEST_F(SampleServer, ABonusStageTheSampleHoldsIsAnnouncedAfterTheLogIn) {
    mSample.levelWorld = SampleLevelWorld();
    mSample.leaders.clear();
    mSample.bonusStage = 42;
    const Packages pushes = LogIn(11);
    const std::vector<std::uint32_t> commands = Commands(pushes);
    // The count is asserted before the search: it rules out a second notice, and it guarantees
    // that the find below doesn't return the end, which would be no valid index.
    ASSERT_EQ(1, std::count(commands.begin(), commands.end(), 1268u)) << ::testing::PrintToString(commands);
    // The place is looked up instead of written down, so pushes added before the notice don't
    // break this test.
    const auto at = std::find(commands.begin(), commands.end(), 1268u) - commands.begin();
    EXPECT_EQ(42u, pushes[static_cast<std::size_t>(at)]->body.CSBonusStageNtf.bonusStageId);
}

TEST_F(SampleServer, TheAchievementLeadersArePushedAfterTheLogIn) {
    mSample.levelWorld = SampleLevelWorld();
    // The leaders stay as the fixture has them, which adds the one 718 to the fourteen pushes; it
    // comes third, hence pushes[2] below.
    const Packages pushes = LogIn(15);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 762, 718, 256, 752, 1262, 1262, 733, 734, 735, 732, 474, 437, 441, 438}),
              Commands(pushes));
    const PkgCS::CSAchievementLeader& ntf = pushes[2]->body.CSAchievementLeader;
    ASSERT_EQ(4, ntf.leaderCount);
    EXPECT_EQ(16u, ntf.leaders[3].achievementId);
    EXPECT_STREQ("FRIEND0003", ntf.leaders[3].openId);
    ASSERT_EQ(4, ntf.rowCount);
    EXPECT_EQ(0, ntf.rows[2].base.attributes.attrCount) << "a leader without a hide mask";
    // A mask is sent as the row's first attribute, and a leader without one has no attribute at
    // all instead of a zero. 512 is bit 9 alone (1 << 9).
    EXPECT_EQ(512u, ntf.rows[1].base.attributes.attrs[0].value.statusmark.statusWords[0]);
    EXPECT_EQ(3u, ntf.rows[3].infos[1].info.fachievement.achievements[0].valuesCount);
}

TEST_F(SampleServer, EveryCommandIsAnsweredFromTheSample) {
    // Without a level world the stage list and the summaries run to the highest stage, here 5.
    mSample.levelWorld = SampleLevelWorld();
    // With the stages cut to 5, the stage list (1201) and the summaries (1217) below both end at
    // stage 5, although the summaries are asked for up to 20.
    mSample.highestStage = 5;
    mSample.leaders.clear();
    LogIn(2);
    // A row is one exchange: the command sent, an optional filler for its body, the commands
    // expected back in order, and a check of their contents. The number of answers also tells
    // Exchange how many packages to wait for. The check runs after the commands have matched, so
    // it may index the packages without testing the count itself.
    struct Row {
        std::uint32_t cmd;
        FakePackages::BodyFill fill;
        std::vector<std::uint32_t> answers;
        std::function<void(const Packages&)> check;
    };
    // The rows run from top to bottom against the same server and player. Anything a request
    // changes there is still in place for the rows after it, so mind the order when adding one.
    const Row rows[] = {
        {1, {}, {1}, [](const Packages& p) { EXPECT_EQ(1700000000u, p[0]->body.CSHeartBeat); }},
        // The player's own achievement records follow his information.
        {251,
         {},
         {252, 254},
         [](const Packages& p) {
             EXPECT_EQ(480u, p[0]->body.CSGetPlayerInfoRes.heartCooldown);
             const PkgCS::achievement& own = p[1]->body.achievement;
             // The player's own records end with 3 and 4, at indices 5 and 6, which is why seven
             // are required before they are read.
             ASSERT_EQ(7u, own.achievementsCount);
             EXPECT_EQ(11u, own.achievements[0].achievementId);
             EXPECT_EQ(620u, own.achievements[0].value1);
             // Record 3, the all-time best, is at least the week's score the rank rows carry.
             EXPECT_EQ(3u, own.achievements[5].achievementId);
             // 65500 is the sample's ownScore, the same number the player's rank row shows as the
             // weekly score.
             EXPECT_EQ(65500u, own.achievements[5].value1);
             // Record 4 is non-zero once the player has a score at all.
             EXPECT_EQ(4u, own.achievements[6].achievementId);
             EXPECT_NE(0u, own.achievements[6].value1);
         }},
        // Keyword 11: the social-space share status, the value's fourth word.
        {703,
         [](PkgCS::CSPKGBody& b) { b.CSGetAttrByKeywordReq = 11; },
         {704},
         [](const Packages& p) {
             // The value's first sixteen bytes are copied out as four 32-bit words, so the fourth
             // can be read as words[3] without going through a member of the union.
             std::uint32_t words[4] = {};
             std::memcpy(words, &p[0]->body.CSGetAttrByKeywordRes.attr.value, sizeof words);
             EXPECT_EQ(1u, words[3]);
         }},
        {173, {}, {174}, [](const Packages&) {}},
        // The rows of the friends asked for; an unknown open id has none.
        {325,
         [](PkgCS::CSPKGBody& b) {
             // Three open ids are asked for and two rows come back. The unknown one is skipped
             // without an error or an empty row, so the rows after it move up: "p1" was asked for
             // third and is rows[1]. A caller must match rows by open id and not by position.
             b.CSGetFriendInfoReq.openIdCount = 3;
             std::strcpy(b.CSGetFriendInfoReq.openIds[0], "FRIEND0032");
             std::strcpy(b.CSGetFriendInfoReq.openIds[1], "NOBODY");
             std::strcpy(b.CSGetFriendInfoReq.openIds[2], "p1");
         },
         {326},
         [](const Packages& p) {
             const PkgCS::CSGetFriendInfoRes& res = p[0]->body.CSGetFriendInfoRes;
             EXPECT_EQ(0, res.result);
             ASSERT_EQ(2, res.rowCount);
             EXPECT_STREQ("FRIEND0032", res.rows[0].base.openId);
             EXPECT_EQ(3u, res.rows[0].base.badgeKind) << "the rank row, membership 2";
             EXPECT_STREQ("p1", res.rows[1].base.openId) << "the logged-in player's own row";
             EXPECT_STREQ("Sample Player", res.rows[1].infos[0].info.detailinfo.nickName);
         }},
        {714,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSShareTicketSendReq.openId, "FRIEND0034"); },
         {715},
         [](const Packages& p) { EXPECT_EQ(0, p[0]->body.CSShareTicketSendRes.result); }},
        {741,
         [](PkgCS::CSPKGBody& b) { b.CSPvpMatchBattleInfoReportReq.list.infoCount = 0; },
         {742},
         [](const Packages& p) { EXPECT_EQ(0, p[0]->body.CSPvpMatchBattleInfoReportRes.result); }},
        {902, {}, {903}, [](const Packages& p) { EXPECT_EQ(0u, p[0]->body.value903); }},
        // The player's page (the second of three: 75 friends, a rival and the player).
        {300,
         {},
         {301, 312, 327},
         [](const Packages& p) {
             // 77 players at 30 to a page make pages of 30, 30 and 17. The request sets no page
             // index and gets page 1, because the player stands on it.
             EXPECT_EQ(77u, p[0]->body.CSRankGetRes.totalCount);
             // The 327 package names the members on this page and not the whole page, so its users
             // don't line up with the rows: users[1] is row 1 only because of who the members are.
             // The requests by page index further down get no 327.
             ASSERT_EQ(2, p[2]->body.UserVipInfoNtf.userCount) << "the page's two members";
             EXPECT_STREQ("FRIEND0032", p[2]->body.UserVipInfoNtf.users[1].openId);
             EXPECT_EQ(3u, p[2]->body.UserVipInfoNtf.users[1].vipFlags);
             const PkgCS::CSRankGetNtf& ntf = p[1]->body.CSRankGetNtf;
             const PkgCS::RankPage& page = ntf.page;
             ASSERT_EQ(30, page.rowCount);
             // Pages count from zero, so 1 is the second page, and its first player is the
             // thirty-first.
             EXPECT_EQ(1, ntf.firstPlayerValue);
             EXPECT_STREQ("FRIEND0031", ntf.firstPlayer.openId);
             // The own row carries the open id the requests come under.
             EXPECT_STREQ("p1", page.rows[4].base.openId);
             // The own row takes its open id from the request, while name and score still come
             // from the sample.
             EXPECT_STREQ("Sample Player", page.rows[4].infos[0].info.detailinfo.nickName);
             EXPECT_EQ(65500u, page.rows[4].base.scores.scores[0].score);
             EXPECT_STREQ("FRIEND0032", page.rows[1].base.openId);
             // A membership of 2 goes out as 3, both as the row's badge kind here and as the flags
             // in the 327 package above.
             EXPECT_EQ(3u, page.rows[1].base.badgeKind) << "membership 2";
             EXPECT_STREQ("http://127.0.0.1:9/heads/FRIEND0032.png", page.rows[1].infos[0].info.detailinfo.avatarUrl);
             EXPECT_EQ(1u, page.rows[2].base.attributes.attrs[1].value.statusmark.statusWords[0]) << "refuses hearts";
             // Every row carries the friend's PvP record and PvP score, the player's own among them.
             EXPECT_EQ(1050u, page.rows[1].base.scores.scores[2].score);
             // The player's 250 is the same PvP score that keyword 16 carries in his log-in
             // attributes.
             EXPECT_EQ(250u, page.rows[4].base.scores.scores[2].score);
             const PkgCS::fattribute& attrs = page.rows[1].base.attributes;
             // The record is searched for by keyword because its place in the row's list isn't
             // fixed. If it is missing, cups stays 0 and the comparison fails.
             std::uint32_t cups = 0;
             for (int i = 0; i < attrs.attrCount; ++i) {
                 if (attrs.attrs[i].keyword == 16) cups = attrs.attrs[i].value.pvpdata.pvpScore;
             }
             EXPECT_EQ(1050u, cups) << "the PvP record (attribute 16)";
         }},
        // A page asked by its index comes after the reload notice; the last holds the rival.
        {300,
         [](PkgCS::CSPKGBody& b) { b.CSRankGetReq.pageIndex = 2; },
         {316, 301, 312},
         [](const Packages& p) {
             const PkgCS::CSRankGetNtf& ntf = p[2]->body.CSRankGetNtf;
             // The last page holds what is left: 77 - 60 = 17 rows. Row 10 on it is the
             // seventy-first player, so the rival is placed by score and does not stand at the end
             // here.
             ASSERT_EQ(17, ntf.page.rowCount);
             EXPECT_EQ(2, ntf.firstPlayerValue);
             EXPECT_STREQ("901", ntf.page.rows[10].base.openId);
         }},
        {300,
         [](PkgCS::CSPKGBody& b) { b.CSRankGetReq.pageIndex = 9; },
         {316, 301, 312},
         [](const Packages& p) { EXPECT_EQ(2, p[2]->body.CSRankGetNtf.firstPlayerValue) << "past the end: the last"; }},
        // The PvP rank: 65 players, the page pushed before the reply; page -1 is the player's.
        {300,
         [](PkgCS::CSPKGBody& b) { b.CSRankGetReq.rankKind = 2; },
         {312, 301},
         [](const Packages& p) {
             // In this rank the page (312) is p[0] and the reply (301) is p[1], the reverse of the
             // friends' rank, so the indices can't be copied from the rows above.
             EXPECT_EQ(2u, p[0]->body.CSRankGetNtf.rankKind) << "the PvP rank's kind";
             EXPECT_EQ(65u, p[1]->body.CSRankGetRes.totalCount);
             // The position counts from zero. 45 / 30 gives page 1, and the remainder is 15, which
             // is the row where "p1" is expected below.
             EXPECT_EQ(45u, p[1]->body.CSRankGetRes.value) << "the player's own PvP position";
             const PkgCS::CSRankGetNtf& ntf = p[0]->body.CSRankGetNtf;
             EXPECT_EQ(1, ntf.firstPlayerValue) << "the page that holds the player";
             ASSERT_EQ(30, ntf.page.rowCount);
             EXPECT_STREQ("FRIEND0032", ntf.firstPlayer.openId) << "the page's first player";
             EXPECT_EQ(1050u, ntf.firstPlayer.value);
             EXPECT_STREQ("p1", ntf.page.rows[15].base.openId);
             const PkgCS::baseinfo& first = ntf.page.rows[0].base;
             // At least three scores are required because scores[2], the PvP score, is read next.
             // The comparison is "at least", so an entry added behind it doesn't break the check.
             ASSERT_LE(3u, first.scores.scoreCount) << "the weekly contest's kind may follow";
             EXPECT_EQ(1050u, first.scores.scores[2].score);
             EXPECT_STREQ("FRIEND0052", ntf.page.rows[21].base.openId) << "rounds won without a score";
             // A row without a PvP record has a single score entry, so scoreCount has to be looked
             // at before scores[2] is read from a row on this page.
             EXPECT_EQ(1u, ntf.page.rows[22].base.scores.scoreCount) << "no PvP record from here on";
         }},
        {300,
         [](PkgCS::CSPKGBody& b) {
             b.CSRankGetReq.rankKind = 2;
             // Page 0 has to be set explicitly. The row before left the index alone and got the
             // page with the player on it.
             b.CSRankGetReq.pageIndex = 0;
         },
         {312, 301},
         [](const Packages& p) {
             const PkgCS::CSRankGetNtf& ntf = p[0]->body.CSRankGetNtf;
             EXPECT_EQ(0, ntf.firstPlayerValue);
             EXPECT_STREQ("FRIEND0002", ntf.firstPlayer.openId);
             // The page is ordered by the PvP score, 2400 for its first player, while scores[0] in
             // the same row goes on holding the weekly score.
             EXPECT_EQ(2400u, ntf.firstPlayer.value);
             const PkgCS::baseinfo& top = ntf.page.rows[0].base;
             EXPECT_EQ(98000u, top.scores.scores[0].score) << "the weekly score stays";
         }},
        {300,
         [](PkgCS::CSPKGBody& b) {
             b.CSRankGetReq.rankKind = 2;
             b.CSRankGetReq.pageIndex = 2;
         },
         {312, 301},
         [](const Packages& p) {
             const PkgCS::CSRankGetNtf& ntf = p[0]->body.CSRankGetNtf;
             EXPECT_EQ(2, ntf.firstPlayerValue);
             // 65 players leave 65 - 60 = 5 rows for the third page, so rows[4] is the last of the
             // whole rank.
             ASSERT_EQ(5, ntf.page.rowCount);
             EXPECT_STREQ("FRIEND0060", ntf.firstPlayer.openId);
             EXPECT_STREQ("901", ntf.page.rows[4].base.openId) << "the computer rival stands last";
         }},
        {171,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSTicketSendReq.receiver.openId, "FRIEND0034"); },
         {172},
         [](const Packages& p) {
             EXPECT_EQ(0, p[0]->body.CSTicketSendRes.result);
             EXPECT_STREQ("FRIEND0034", p[0]->body.CSTicketSendRes.receiverOpenId);
             // The cooldown is an absolute time: the server time the heartbeat row expects,
             // 1700000000, plus 3600.
             EXPECT_EQ(1700000000u + 3600u, p[0]->body.CSTicketSendRes.heartCooldown);
         }},
        {171,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSTicketSendReq.receiver.openId, "FRIEND0038"); },
         {172},
         [](const Packages& p) { EXPECT_NE(0, p[0]->body.CSTicketSendRes.result) << "refused"; }},
        {306, {}, {307}, [](const Packages& p) { EXPECT_EQ(0, p[0]->body.CSSetPlayerPositionRes.result); }},
        // The nearby rows come before the reply, whatever the filter.
        {304,
         [](PkgCS::CSPKGBody& b) { b.CSLBSRankGetReq.rankType = 2; },
         {313, 305},
         [](const Packages& p) {
             // The page comes first and the reply second, so p[1] is the package with the count
             // and the echoed rank type.
             const PkgCS::RankPage& page = p[0]->body.CSLBSRankGetNtf.page;
             ASSERT_EQ(6, page.rowCount);
             EXPECT_STREQ("NEAR0002", page.rows[1].base.openId);
             // Detail, place and the achievements his profile shows.
             ASSERT_EQ(3, page.rows[1].infoCount);
             // The three infos have a fixed order in a nearby row: detail at 0, place at 1 and
             // achievements at 2, the last marked by infoKind 1.
             EXPECT_EQ(1u, page.rows[1].infos[0].info.detailinfo.gender);
             EXPECT_EQ(1099u, page.rows[1].infos[1].info.lbsinfo.value1);
             EXPECT_EQ(1, page.rows[1].infos[2].infoKind);
             EXPECT_EQ(0u, page.rows[4].infos[1].info.lbsinfo.flag) << "away";
             // Every row's all-time best (record 3) is at least the score the list shows of him.
             for (std::int32_t r = 0; r < page.rowCount; ++r) {
                 // Starting at 0 makes a row that shows a score but has no record 3 fail, since
                 // the score would then be greater than the best.
                 std::uint32_t best = 0;
                 for (std::int32_t i = 0; i < page.rows[r].infoCount; ++i) {
                     // infoKind tells which member of info is filled, so entries of another kind
                     // are passed over before fachievement is read.
                     if (page.rows[r].infos[i].infoKind != 1) continue;
                     const PkgCS::fachievement& list = page.rows[r].infos[i].info.fachievement;
                     for (std::int32_t a = 0; a < list.achievementCount; ++a) {
                         if (list.achievements[a].achievementId == 3) best = list.achievements[a].value1;
                     }
                 }
                 EXPECT_LE(page.rows[r].base.scores.scores[0].score, best) << page.rows[r].base.openId;
             }
             EXPECT_EQ(6u, p[1]->body.CSLBSRankGetRes.playerCount);
             EXPECT_EQ(2u, p[1]->body.CSLBSRankGetRes.rankType);
         }},
        {308, {}, {309}, [](const Packages& p) { EXPECT_EQ(0, p[0]->body.CSDelPlayerPositionRes.result); }},
        {705,
         [](PkgCS::CSPKGBody& b) {
             // The server is expected to send the attribute back as it was set, with its keyword,
             // so the client can take the reply as the new value.
             b.CSSetAttrByKeywordReq.attr.keyword = 10;
             b.CSSetAttrByKeywordReq.attr.value.statusmark.statusWordsCount = 1;
             b.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0] = 1;
         },
         {706},
         [](const Packages& p) {
             EXPECT_EQ(10u, p[0]->body.CSSetAttrByKeywordRes.attr.keyword);
             EXPECT_EQ(1u, p[0]->body.CSSetAttrByKeywordRes.attr.value.statusmark.statusWords[0]);
         }},
        // A developer command line is done unless the sample says otherwise ("gmResult").
        {151,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSGMCmdReq.command, "addgold 100"); },
         {152},
         [](const Packages& p) { EXPECT_EQ(0u, p[0]->body.value152); }},
        {481,
         [](PkgCS::CSPKGBody& b) { b.CSNoticeReq.noticeKind = 0; },
         {482},
         [](const Packages& p) {
             // Kind 0 returns the sample's five notices in file order. The row after this asks for
             // kind 1 and gets a reply with a count of zero, so an empty kind is still answered.
             const PkgCS::CSNoticeRes& reply = p[0]->body.CSNoticeRes;
             ASSERT_EQ(5, reply.noticeCount);
             EXPECT_EQ(0u, reply.notices[0].tag.noticeKind);
             EXPECT_EQ(1u, reply.notices[0].tag.noticeId);
             EXPECT_STREQ("Welcome", reply.notices[0].title);
             EXPECT_EQ(2u, reply.notices[0].value2) << "passes";
             EXPECT_EQ(9, reply.notices[0].value4) << "priority";
             EXPECT_EQ(2u, reply.notices[1].flag2) << "speed index";
         }},
        {481,
         [](PkgCS::CSPKGBody& b) { b.CSNoticeReq.noticeKind = 1; },
         {482},
         [](const Packages& p) { EXPECT_EQ(0, p[0]->body.CSNoticeRes.noticeCount) << "no announcements"; }},
        {703,
         [](PkgCS::CSPKGBody& b) { b.CSGetAttrByKeywordReq = 8; },
         {704},
         [](const Packages& p) {
             EXPECT_EQ(8u, p[0]->body.CSGetAttrByKeywordRes.attr.keyword);
             EXPECT_EQ(120u, p[0]->body.CSGetAttrByKeywordRes.attr.value.diamonddata.values[0]);
         }},
        {210,
         {},
         {211},
         [](const Packages& p) {
             const PkgCS::CSMailGetCountRes& reply = p[0]->body.CSMailGetCountRes;
             EXPECT_EQ(0, reply.result);
             // The order and the counts are those of MailTypes() and MailCount() in the sample
             // data: type 1 with four mails, then type 2 with three.
             ASSERT_EQ(2u, reply.typeCount);
             EXPECT_EQ(1u, reply.types[0].mailType);
             EXPECT_EQ(4u, reply.types[0].mailCount);
             EXPECT_EQ(2u, reply.types[1].mailType);
             EXPECT_EQ(3u, reply.types[1].mailCount);
         }},
        {681,
         {},
         {1201, 682},
         [](const Packages& p) {
             // The stages arrive as a push before the reply, so once the reply (682) is read the
             // list is already complete.
             const PkgCS::CSStageFinishedNtf& ntf = p[0]->body.CSStageFinishedNtf;
             ASSERT_EQ(5u, ntf.stagesCount);
             EXPECT_EQ(1u, ntf.stages[0].stageId);
             EXPECT_EQ(5u, ntf.stages[4].stageId);
             EXPECT_EQ(3u, ntf.stages[4].stars);
             EXPECT_EQ(0u, p[1]->body.CSStageGetStageListRes.result);
         }},
        {1216,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageGetSimpleInfoReq.firstStageId = 1;
             b.CSStageGetSimpleInfoReq.lastStageId = 20;
         },
         {1217, 1218},
         [](const Packages& p) {
             const PkgCS::CSStageGetSimpleInfoNtf& ntf = p[0]->body.CSStageGetSimpleInfoNtf;
             // Stages 1 to 20 are asked for and five are sent. The reply still repeats the range
             // as it was asked, 1 and 20, and not the part that was filled.
             ASSERT_EQ(5u, ntf.stagesCount) << "up to the highest stage";
             EXPECT_EQ(5u, ntf.stages[4].stageId);
             EXPECT_EQ(0u, p[1]->body.CSStageGetSimpleInfoRes.result);
             EXPECT_EQ(1u, p[1]->body.CSStageGetSimpleInfoRes.value1);
             EXPECT_EQ(20u, p[1]->body.CSStageGetSimpleInfoRes.value2);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cmd);
        // The request is kept in a variable because its sequence number is read back out of it
        // below. An empty fill leaves the body as Request makes it.
        const Bytes request = Request(row.cmd, row.fill);
        const Packages got = Exchange(request, row.answers.size());
        // A mismatch ends the whole test and not just this row, since the check would otherwise
        // index packages that aren't there.
        ASSERT_EQ(row.answers, Commands(got));
        // The answer carries the request's sequence; the pushes carry none.
        const std::uint32_t sequence = DecodeAll(request)[0]->head.sequence;
        // For command 300 without a page index, the 301 has the request's sequence, while the 312
        // and the 327 have 0. That tells a client which package completes its request.
        EXPECT_EQ(1,
                  std::count_if(got.begin(), got.end(), [&](const auto& p) { return p->head.sequence == sequence; }));
        // This rules out a third case: a package with neither the request's sequence nor 0, such
        // as one left over from an earlier exchange.
        EXPECT_EQ(0, std::count_if(got.begin(), got.end(), [&](const auto& p) {
                      return p->head.sequence != sequence && p->head.sequence != 0;
                  }));
        row.check(got);
    }
    // The battle tips are acknowledged before the heartbeat after them.
    const Packages got = Exchange(FakePackages::Join({Request(610), Request(1)}), 2);
    // Both requests are joined into one run of bytes, so the server has to split them itself and
    // answer them in the order they were sent.
    ASSERT_EQ((std::vector<std::uint32_t>{611, 1}), Commands(got));
    EXPECT_EQ(0u, got[0]->body.CSBattleTipsRes.result);
}

TEST_F(SampleServer, TheOwnRankRowsFollowTheOpenIdOfTheLoggedInPlayer) {
    // After a guest log-in the requests come under the guest's open id; the friends' and the PvP rank
    // mark his row, not the sample's open id.
    mSample.levelWorld = SampleLevelWorld();
    mSample.leaders.clear();
    LogIn(14);
    // Kind 0 is the friends' rank and kind 2 the PvP rank. They send different numbers of
    // packages, three and two, which is why the count passed to Exchange depends on the kind.
    for (const std::uint32_t kind : {0u, 2u}) {
        // The package is built by hand because the requests made by Request come under "p1". The
        // kind is added to the sequence, so the two requests have different ones, 900 and 902.
        const Packages got = Exchange(FakePackages::Package(300, 900 + kind, "G000001",
                                                            [kind](PkgCS::CSPKGBody& b) {
                                                                b.CSRankGetReq.rankKind = kind;
                                                                // Page -1 asks for the page the player is on, so his
                                                                // row must be among the rows searched below.
                                                                b.CSRankGetReq.pageIndex = -1;
                                                            }),
                                      kind == 0 ? 3 : 2);
        // The page is found by its command because its place differs: it follows the reply in the
        // friends' rank and comes before it in the PvP rank.
        const auto page = std::find_if(got.begin(), got.end(), [](const auto& p) { return p->head.command == 312u; });
        ASSERT_NE(got.end(), page) << kind;
        const PkgCS::RankPage& rows = (*page)->body.CSRankGetNtf.page;
        // -1 stands for "not found", since 0 is a valid row.
        int own = -1;
        for (int i = 0; i < rows.rowCount; ++i) {
            EXPECT_STRNE("PLAYER0001", rows.rows[i].base.openId) << kind;
            // The loop goes on after the own row is found, so the rows behind it are checked for
            // the sample's open id as well.
            if (std::string(rows.rows[i].base.openId) == "G000001") own = i;
        }
        ASSERT_LE(0, own) << "the guest's own row, rank kind " << kind;
        EXPECT_STREQ("Sample Player", rows.rows[own].infos[0].info.detailinfo.nickName);
    }
}

TEST_F(SampleServer, ADeveloperCommandIsRefusedWithTheSamplesResult) {
    // With the result left alone the same command is answered with 0, as the table above checks;
    // the value set here has to reach the reply unchanged.
    mSample.gmResult = 1;
    LogIn(2);
    Packages got = Exchange(Request(151, [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSGMCmdReq.command, "x"); }), 1);
    // The log-in's later pushes may come first.
    auto answered = [&] {
        // The search runs afresh at each call. Adding packages to the vector can move its storage,
        // and an iterator kept from before would then point nowhere.
        return std::find_if(got.begin(), got.end(), [](const auto& p) { return p->head.command == 152u; });
    };
    // An exchange with no bytes sends nothing and just waits for one more package. The limit of 50
    // rounds makes a reply that never comes end in a failed assertion instead of an endless loop.
    for (int i = 0; i < 50 && answered() == got.end(); ++i) {
        Packages more = Exchange(Bytes(), 1);
        // The packages are held by unique_ptr, so they are moved across; a copy would not compile.
        for (auto& p : more) got.push_back(std::move(p));
    }
    const auto reply = answered();
    ASSERT_NE(got.end(), reply);
    EXPECT_EQ(1u, (*reply)->body.value152);
}

TEST_F(SampleServer, ACommandKeepsTheReplyOfTheFirstSet) {
    mServer.UseSampleData(mSample);
    // AddReply returns false and leaves things as they are when the command already has a reply,
    // as 210 has from the sample. A command nobody has claimed, like 9999 on the next line, is
    // accepted.
    EXPECT_FALSE(mServer.AddReply(210, [](const PkgCS::CSPKG&) { return std::vector<FakeGameServer::Step>{}; }));
    EXPECT_TRUE(mServer.AddReply(9999, [](const PkgCS::CSPKG&) { return std::vector<FakeGameServer::Step>{}; }));
    // A test's own reply still replaces it; serving the sample again starts the sets afresh.
    mServer.SetReply(210, [](const PkgCS::CSPKG&) { return std::vector<FakeGameServer::Step>{}; });
    // Serving the sample again after SetReply must leave 210 taken once more, which the refused
    // AddReply below confirms.
    mServer.UseSampleData(mSample);
    EXPECT_FALSE(mServer.AddReply(210, [](const PkgCS::CSPKG&) { return std::vector<FakeGameServer::Step>{}; }));
}

// The program started with --sample DIR: its first line is the port, and a log-in gets the
// sample player; a folder that is no sample stops it with the reason.
TEST(FakeServerProgram, SampleServesTheFolderAndRefusesABadOne) {
    // popen reads just the standard output, so 2>&1 brings in the error text. Without it the
    // reason for the refusal would not arrive here.
    const std::string command = std::string(VEYGAME_FAKESERVER) + " --sample /nonexistent/sample 2>&1";
    FILE* refused = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, refused);
    char line[256] = {};
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, refused));
    EXPECT_NE(nullptr, std::strstr(line, "/nonexistent/sample: is not a folder")) << line;
    // pclose waits for the command to end and returns a wait status, from which WEXITSTATUS takes
    // the exit code. The program has to end with 1, not merely print the reason.
    EXPECT_EQ(1, WEXITSTATUS(pclose(refused)));

    // The second half needs the program's process id in order to stop it, which popen doesn't
    // give, so the pipe and the fork are done by hand.
    int out[2];
    ASSERT_EQ(0, pipe(out));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The pipe's writing end becomes descriptor 1, the child's standard output. Both original
        // descriptors are then closed, so the program starts with that one copy.
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        // execl returns only if the program could not be started. The list of arguments has to end
        // in a null of pointer type, hence the cast.
        execl(VEYGAME_FAKESERVER, VEYGAME_FAKESERVER, "--sample", SampleData::DefaultFolder().c_str(),
              static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffers the child copied from the test process, so
        // test output isn't written twice. No port line is then printed, and the parent's fgets
        // fails.
        _exit(127);
    }
    // The parent has to close its copy of the writing end. The reader sees the end of the stream
    // once the last copy is closed, so with this one open a child that died early would leave
    // fgets waiting for ever.
    close(out[1]);
    FILE* portLine = fdopen(out[0], "r");
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, portLine));
    // atoi gives 0 for a line that doesn't start with a number, so the check for a port above 0
    // also catches an error message in its place.
    const int port = std::atoi(line);
    ASSERT_GT(port, 0);
    {
        // The block ends the client's life before the program is told to stop below.
        RawClient client(port);
        ASSERT_TRUE(client.Ok());
        client.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
        // Bytes gather in mIn and may stop in the middle of a package, so the whole buffer is
        // decoded again each time until two packages are complete. The limit of 2000 reads keeps a
        // silent server from holding the test up without end.
        for (int i = 0; i < 2000 && DecodeAll(client.mIn).size() < 2; ++i) client.ReadSome(nullptr);
        const Packages got = DecodeAll(client.mIn);
        ASSERT_GE(got.size(), 2u);
        // got[0] is the answer to the log-in and got[1] the first push. The fixture's LogIn tests
        // start counting at the pushes, where the same 253 is index 0.
        EXPECT_EQ(253u, got[1]->head.command);
        const PkgCS::attribute& list = got[1]->body.CSAttributeNtf.attribute;
        bool level = false;
        for (int i = 0; i < list.attrCount; ++i) {
            // The keyword is tested first because it decides which member of the value holds the
            // data; leveldata belongs to keyword 2.
            if (list.attrs[i].keyword == 2) level = list.attrs[i].value.leveldata.level == 12;
        }
        EXPECT_TRUE(level) << "the sample player's level";
    }
    // The program has to catch SIGTERM and leave in the ordinary way. WIFEXITED below is false for
    // a process the signal itself ended, so dying from it would fail the test.
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // The reading end is closed after the child has gone; closed earlier, a late write to its
    // standard output would find no reader and raise SIGPIPE.
    fclose(portLine);
    EXPECT_TRUE(WIFEXITED(status));
}

}  // namespace
