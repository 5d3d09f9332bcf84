// The fake game server's weekly contest: its pushes after the log-in, the run's start with the
// stage's configuration or its refusals, the stage reports and the run's commit with the player's
// weekly score, the ticket purchase with the new count, the star boxes' gifts and refusals, and
// the rank reward's taking left unanswered.
#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;
using WeekPackages = std::vector<std::unique_ptr<PkgCS::CSPKG>>;

// The tests share a contest with id 7 and a log-in followed by fifteen pushes. As the sample
// reaches the server in LogIn, a test sets its weekContest fields before that call.
class WeekServer : public SampleServer {
protected:
    // The base SetUp loads the sample, so it must come before these changes. Each part emptied
    // here would otherwise add pushes and break the count of fifteen that the tests pass to LogIn.
    void SetUp() override {
        SampleServer::SetUp();
        mSample.leaders.clear();
        mSample.levelWorld = SampleLevelWorld();
        mSample.weekContest.id = 7;
        // The contest's pushes end the log-in here: the PvP ones are left out.
        mSample.pvpLevels.clear();
        mSample.pvpRewards.clear();
        mSample.pvpDetails.clear();
        mSample.pvpMatchConfigs.clear();
        mSample.pvpRedMoney = 0;
        mSample.matchWorldSlots.clear();
        mSample.matchRichSlots.clear();
    }
};

TEST_F(WeekServer, TheLogInPushesTheContestsPeriodRecordPriceAndBoxes) {
    // Twelve is chosen to exceed the ten boxes a record can hold, so the count of 10 checked below
    // shows the list being cut.
    mSample.weekContest.lastWeekBoxes = 12;
    const WeekPackages p = LogIn(15);
    const std::vector<std::uint32_t> commands = Commands(p);
    ASSERT_EQ(15u, commands.size());
    // The contest's five pushes are the last of the fifteen, so they stand at the indexes 10 to 14
    // used below. The assertions on size and order come first because those indexes rest on them.
    const std::vector<std::uint32_t> tail(commands.end() - 5, commands.end());
    ASSERT_EQ((std::vector<std::uint32_t>{1303, 253, 1304, 1315, 900}), tail);
    const auto& time = p[10]->body.CSWeekMatchTimeNtf;
    EXPECT_EQ(7u, time.weekGameId);
    // The server's time must lie strictly inside the period, so that the contest is running at
    // log-in.
    EXPECT_LT(time.startTime, mSample.serverTime);
    EXPECT_GT(time.endTime, mSample.serverTime);
    EXPECT_EQ(3u, time.maxStageId);
    const PkgCS::attribute& list = p[11]->body.CSAttributeNtf.attribute;
    ASSERT_EQ(2, list.attrCount);
    EXPECT_EQ(42u, list.attrs[0].keyword);
    EXPECT_EQ(1u, list.attrs[0].value.weeklymatchdata.ticketCount);
    EXPECT_EQ(6u, list.attrs[0].value.weeklymatchdata.collectStarsCount);
    EXPECT_EQ(30u, list.attrs[0].value.weeklymatchdata.collectStars[5].starThreshold);
    EXPECT_EQ(44u, list.attrs[1].keyword);
    EXPECT_EQ(100u, p[12]->body.CSWeekMatchTicketInfoNtf.ticketPrice);
    EXPECT_EQ(10u, p[13]->body.CSWeekStarBoxInfoNtf.boxesCount) << "the record holds ten at most";
    EXPECT_EQ(17u, p[14]->body.CSLoginCfgDataNtf.configs[0].configType);
    EXPECT_EQ(5, p[14]->body.CSLoginCfgDataNtf.configs[0].intValue);
}

TEST_F(WeekServer, TheStartAnswersByTheSample) {
    struct Case {
        const char* start;
        std::uint32_t result;
    };
    // The result field is unsigned, so a negative code is compared in its wrapped form: -113
    // becomes 4294967183.
    for (const Case& c : {Case{"full", static_cast<std::uint32_t>(-113)}, Case{"refuse", 1u}}) {
        SCOPED_TRACE(c.start);
        mSample.weekContest.start = c.start;
        // LogIn makes a new client whose input starts empty, so the count of packages already seen
        // must start again too. Left at the first round's 1 + 15 + 1 = 17, it would make the
        // second log-in wait for 33 packages and skip the first 17.
        mSeen = 0;
        LogIn(15);
        const WeekPackages got = Exchange(Request(1292), 1);
        // The answer stands alone: a refused start pushes no 253, the package that carries the new
        // ticket count when a run does start.
        ASSERT_EQ(std::vector<std::uint32_t>{1293}, Commands(got));
        EXPECT_EQ(c.result, got[0]->body.CSWeekMatchStartRes.result);
    }
}

TEST_F(WeekServer, ARunTakesATicketCountsItsStagesAndRanksItsBestTotal) {
    // The week's best so far, set below the run's total of 300 + 400 = 700 so that the commit has
    // a better score to rank.
    mSample.weekContest.ownScore = 500;
    LogIn(15);
    WeekPackages got = Exchange(Request(1292), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 1293}), Commands(got)) << "no readable stage: no configuration";
    // The log-in's record had one ticket; the start takes it and pushes the record before its
    // answer.
    EXPECT_EQ(0u, got[0]->body.CSAttributeNtf.attribute.attrs[0].value.weeklymatchdata.ticketCount);

    // Builds one stage's report. The two kinds of keys are added up by the server: 2 + 1 = 3 stars
    // for each stage reported.
    const auto report = [](std::uint32_t stage, std::uint32_t score) {
        return Request(1295, [=](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchStageUpdateReq.weekGameId = 7;
            body.CSWeekMatchStageUpdateReq.stageId = stage;
            body.CSWeekMatchStageUpdateReq.stageInfo.score = score;
            body.CSWeekMatchStageUpdateReq.stageInfo.scoreBonusKeyCount = 2;
            body.CSWeekMatchStageUpdateReq.stageInfo.bossAddKeyCount = 1;
        });
    };
    got = Exchange(report(1, 300), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 1296}), Commands(got));
    // This refers into got[0], so it may be used only until got is assigned again for the commit.
    const PkgCS::weeklymatchdata& record = got[0]->body.CSAttributeNtf.attribute.attrs[0].value.weeklymatchdata;
    EXPECT_EQ(1u, record.finishedStageId);
    EXPECT_EQ(1u, record.stageRecordsCount) << "the client plays the records' count + 1 next";
    EXPECT_EQ(16u, record.starCount2) << "the stage's three keys became stars";
    EXPECT_EQ(1u, got[1]->body.CSWeekMatchStageUpdateRes.stageId);
    // The replies are not checked but must be read: left over, they would be counted among the
    // three packages awaited from the commit.
    Exchange(report(2, 400), 2);

    // 700 beats the week's 500: the player's own row carries it with the week's end.
    got = Exchange(Request(1297, [](PkgCS::CSPKGBody& body) { body.CSWeekMatchReportReq.weekGameId = 7; }), 3);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 312, 1298}), Commands(got));
    // The commit ends the run, so the pushed record is back at no finished stage.
    EXPECT_EQ(0u, got[0]->body.CSAttributeNtf.attribute.attrs[0].value.weeklymatchdata.finishedStageId);
    const PkgCS::PlayerBaseInfo& own = got[1]->body.CSRankGetNtf.page.rows[0];
    EXPECT_EQ(mSample.openId, std::string(own.base.openId));
    EXPECT_EQ(700u, own.base.scores.scores[3].score);
    EXPECT_EQ(mSample.serverTime + mSample.weekResetIn, own.base.scores.scores[3].scoreTime);
    EXPECT_EQ(7u, got[2]->body.CSWeekMatchReportRes.weekGameId);
}

TEST_F(WeekServer, APurchaseRaisesTheTicketsAndABoxGivesItsGiftOrItsRefusal) {
    LogIn(15);
    WeekPackages got = Exchange(Request(1301), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 1302}), Commands(got));
    // One ticket from the log-in and one bought; no run was started in this test, so none was
    // taken.
    EXPECT_EQ(2u, got[0]->body.CSAttributeNtf.attribute.attrs[0].value.weeklymatchdata.ticketCount);
    EXPECT_EQ(0u, got[1]->body.CSWeekMatchDiamondBuyTicketRes.result);

    got = Exchange(Request(1307, [](PkgCS::CSPKGBody& body) { body.CSWeekGetStarBoxReq.boxId = 2; }), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{1308}, Commands(got));
    EXPECT_EQ(0u, got[0]->body.CSWeekGetStarBoxRes.result);
    EXPECT_EQ(2u, got[0]->body.CSWeekGetStarBoxRes.box.boxId);
    EXPECT_EQ(5u, got[0]->body.CSWeekGetStarBoxRes.box.amountKind1);

    // Silence cannot be awaited directly, so a request 1, which is answered with a 1, is sent
    // behind the 1305. An answer to the 1305 would arrive before it and change the list.
    got = Exchange(FakePackages::Join({Request(1305), Request(1)}), 1);
    EXPECT_EQ(std::vector<std::uint32_t>{1}, Commands(got)) << "the reward's taking has no answer";
}

TEST_F(WeekServer, ABoxRefusalCarriesItsCode) {
    // The sample holds the box's outcome as text; a number in it comes back as the result, wrapped
    // to unsigned: -115 is read as 4294967181.
    mSample.weekContest.box = "-115";
    LogIn(15);
    const WeekPackages got = Exchange(Request(1307), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{1308}, Commands(got));
    EXPECT_EQ(static_cast<std::uint32_t>(-115), got[0]->body.CSWeekGetStarBoxRes.result);
}

}  // namespace
