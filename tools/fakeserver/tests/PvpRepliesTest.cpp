// The fake game server as a PvP rival: the PvP configuration pushed after the log-in, challenges
// decided against the rivals' recorded rounds, the poke and the report.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;

// The result ends at the first zero byte or at size, whichever comes first. A zeroed field gives
// an empty string, which is how an undecided winner is recognised below.
std::string PvpTextOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The player's round in every challenge below.
constexpr std::uint32_t kPvpOwnScore = 150000;

// The sample's rivals and how a round of kPvpOwnScore fares against each.
struct PvpRivalCase {
    const char* openId;
    // This has to equal the round stored in the sample; the PvpSample test compares the two.
    std::uint32_t recorded;
    // This is seen from the player's side, whether he sent the challenge or answered it.
    bool won;
};
// Against 150000 the differences are 10000, 130000, -10000 and -150000, so both outcomes occur
// with a small and a large gap. No entry ties, so equal scores are not covered. The sample check
// and both challenge tests loop over this table, and a new entry must hold in all three.
constexpr PvpRivalCase kPvpRivals[] = {
    {"FRIEND0036", 140000, true},   // the landlord, beaten narrowly
    {"FRIEND0003", 20000, true},    // no PvP history, beaten by more than 100000
    {"901", 160000, false},         // the computer rival, lost to narrowly
    {"FRIEND0002", 300000, false},  // the one with a PvP record, a big loss
};

class PvpServer : public SampleServer {
protected:
    // The sample is adjusted after the base SetUp and before any log-in. The number and positions
    // of the packages that the tests expect from LogIn depend on what the sample holds at that
    // point.
    void SetUp() override {
        SampleServer::SetUp();
        // Only the PvP answers are read here.
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
    }
};

// This test needs no server. It ties the table above to the sample on disk, so a changed sample
// shows up here as such and not only as a wrongly decided challenge.
TEST(PvpSample, TheRivalsAreALandlordOneWithoutHistoryAndAComputerEachWithARecordedRound) {
    SampleData sample;
    std::string error;
    ASSERT_TRUE(sample.Load(SampleData::DefaultFolder(), &error)) << error;
    for (const PvpRivalCase& c : kPvpRivals) {
        SCOPED_TRACE(c.openId);
        EXPECT_EQ(c.recorded, FakeReplies::RivalRoundScore(sample, c.openId));
    }
    // A friend without a recorded round does not score 0 but gets the fixed kChallengerScore.
    EXPECT_EQ(FakeReplies::kChallengerScore, FakeReplies::RivalRoundScore(sample, "FRIEND0001")) << "no recorded round";
    // The pointer refers into sample.friends and stays valid because the sample is not changed
    // after loading. An unknown id gives null, hence the assertion before each group of uses.
    const auto find = [&sample](const std::string& openId) -> const SampleFriend* {
        for (const SampleFriend& f : sample.friends) {
            if (f.openId == openId) return &f;
        }
        return nullptr;
    };
    ASSERT_NE(nullptr, find("FRIEND0036"));
    EXPECT_TRUE(find("FRIEND0036")->landlord);
    ASSERT_NE(nullptr, find("FRIEND0003"));
    // One check covers both fields: 0 + 0 is 0, while a single win would already make it 1.
    EXPECT_EQ(0u, find("FRIEND0003")->pvpScore + find("FRIEND0003")->pvpWins);
    ASSERT_NE(nullptr, find("901"));
    EXPECT_TRUE(find("901")->rival);
    ASSERT_NE(nullptr, find("FRIEND0002"));
    EXPECT_NE(0u, find("FRIEND0002")->pvpWins);
}

TEST_F(PvpServer, TheLogInPushesTheChallengeConfigurationTheMatchConfigurationsAndTheRedMoney) {
    const auto pushes = LogIn(14);
    // The size is asserted first because the pushes are then read by position: 10 is the challenge
    // configuration, 11 the match configurations and 12 the red money. A push added before them in
    // the log-in shifts these indexes.
    ASSERT_EQ(14u, pushes.size());
    const PkgCS::CSPvpChallengeConfigNtf& config = pushes[10]->body.CSPvpChallengeConfigNtf;
    // The reference above is only bound, not read, until this confirms that the package at that
    // position really is the configuration.
    ASSERT_EQ(474u, pushes[10]->head.command);
    // Levels 1 to 6 with their cup thresholds (the third word).
    const std::uint32_t thresholds[] = {0, 100, 300, 600, 1000, 1500};
    // Asserting exactly six levels also keeps the loop inside the six thresholds.
    ASSERT_EQ(6, config.levelCount);
    for (std::int32_t i = 0; i < config.levelCount; ++i) {
        // Levels count from 1 and the array from 0, so level 3 sits at index 2 with threshold 300.
        EXPECT_EQ(i + 1, config.levels[i].level);
        EXPECT_EQ(thresholds[i], config.levels[i].value2) << "level " << i + 1;
    }
    ASSERT_EQ(2, config.rewardCount);
    EXPECT_EQ(1000u, config.rewards[0].values[0]) << "the gold stake";
    EXPECT_EQ(100u, config.rewards[0].values[1]) << "its fee";
    EXPECT_EQ(20u, config.rewards[1].values[0]) << "the diamond stake";
    ASSERT_EQ(3, config.detailCount);
    EXPECT_EQ(50u, config.details[0].value3);
    // The id is not the position: the entry at index 2 has id 100.
    EXPECT_EQ(100u, config.details[2].detailId) << "the reward of a challenge at the first level";
    EXPECT_EQ(10u, config.details[2].value4) << "its cups";
    ASSERT_EQ(437u, pushes[11]->head.command);
    const PkgCS::CSPvpMatchRewardConfigNtf& matches = pushes[11]->body.CSPvpMatchRewardConfigNtf;
    ASSERT_EQ(5, matches.configCount);
    EXPECT_EQ(2u, matches.configs[1].value1) << "the key";
    EXPECT_EQ(20u, matches.configs[1].value3);
    ASSERT_EQ(441u, pushes[12]->head.command);
    EXPECT_EQ(5u, pushes[12]->body.CSPvpRedMoneyNotify.pvpMoney);
}

TEST_F(PvpServer, ASampleWithoutPvpDataPushesNoneOfIt) {
    // The data has to be emptied before the log-in, since that is when these pushes go out.
    mSample.pvpLevels.clear();
    mSample.pvpRewards.clear();
    mSample.pvpDetails.clear();
    mSample.pvpMatchConfigs.clear();
    mSample.pvpRedMoney = 0;
    // Four packages fewer than with the full sample.
    const auto pushes = LogIn(10);
    // The commands are searched by value, not by position, so a stray PvP push is noticed wherever
    // it appears.
    for (std::uint32_t cmd : Commands(pushes)) {
        EXPECT_TRUE(cmd != 474 && cmd != 437 && cmd != 441) << cmd;
    }
}

// A challenge runs in two stages: the server's answer opens it with the player's score, then a
// push built from that open challenge and the sample settles it. The push is decoded here directly
// and does not travel over the connection.
TEST_F(PvpServer, AStartedChallengeIsFinishedByTheRivalsRecordedRound) {
    LogIn(14);
    for (const PvpRivalCase& c : kPvpRivals) {
        SCOPED_TRACE(c.openId);
        const auto started = Exchange(Request(463,
                                              [&c](PkgCS::CSPKGBody& body) {
                                                  FakePackages::CopyText(body.CSPvpChallengeNewReq.openId, c.openId);
                                                  body.CSPvpChallengeNewReq.score = kPvpOwnScore;
                                              }),
                                      1);
        ASSERT_EQ(std::vector<std::uint32_t>{464}, Commands(started));
        // This refers into started, which lives until the end of the iteration, so the push below
        // can still be built from it.
        const PkgCS::challengesimpleinfo& open = started[0]->body.CSPvpChallengeNewRes.challenge;
        EXPECT_EQ("", PvpTextOf(open.winnerOpenId, sizeof open.winnerOpenId)) << "stage 1: waiting for the rival";

        const auto finished = FakeServerTest::DecodeAll(FakeReplies::ChallengeFinishedPush(mSample, open).bytes);
        ASSERT_EQ(1u, finished.size());
        ASSERT_EQ(471u, finished[0]->head.command);
        // Sequence 0 marks a package that answers no request.
        EXPECT_EQ(0u, finished[0]->head.sequence) << "a push";
        const PkgCS::CSPvpChallengeSendGetNtf& ntf = finished[0]->body.CSPvpChallengeSendGetNtf;
        ASSERT_EQ(1, ntf.challengeCount);
        const PkgCS::challengesimpleinfo& done = ntf.challenges[0];
        // The same id links the settled challenge to the one opened above.
        EXPECT_EQ(open.challengeId, done.challengeId);
        EXPECT_EQ(kPvpOwnScore, done.senderScore);
        EXPECT_EQ(c.recorded, done.receiverScore);
        // "p1" is the player's own id. For example, 150000 against 160000 names "901" as the
        // winner, and against 140000 it names "p1".
        EXPECT_EQ(c.won ? "p1" : c.openId, PvpTextOf(done.winnerOpenId, sizeof done.winnerOpenId));
        EXPECT_FALSE(PvpTextOf(ntf.partners[0].nickName, sizeof ntf.partners[0].nickName).empty());
    }
}

// Here the roles are swapped: the rival is the sender with his recorded round and the player is
// the receiver. The answer already carries the winner, so no push is needed to settle it.
TEST_F(PvpServer, AnAnsweredChallengeIsDecidedAgainstTheChallengersRecordedRound) {
    LogIn(14);
    for (const PvpRivalCase& c : kPvpRivals) {
        SCOPED_TRACE(c.openId);
        const auto got = Exchange(Request(453,
                                          [&c](PkgCS::CSPKGBody& body) {
                                              FakePackages::CopyText(body.CSPvpChallengeAcceptReq.openId, c.openId);
                                              body.CSPvpChallengeAcceptReq.score = kPvpOwnScore;
                                          }),
                                  1);
        ASSERT_EQ(std::vector<std::uint32_t>{454}, Commands(got));
        const PkgCS::challengesimpleinfo& done = got[0]->body.CSPvpChallengeAcceptRes.challenge;
        EXPECT_EQ(c.recorded, done.senderScore);
        EXPECT_EQ(kPvpOwnScore, done.receiverScore);
        EXPECT_EQ(c.won ? "p1" : c.openId, PvpTextOf(done.winnerOpenId, sizeof done.winnerOpenId));
    }
}

TEST_F(PvpServer, APokeARewardClaimAndAReportAreRecordedAndAnsweredForTheirRival) {
    LogIn(14);
    const auto poked = Exchange(Request(469,
                                        [](PkgCS::CSPKGBody& body) {
                                            body.CSPvpChallengePokeReq.pokeKind = 1;
                                            FakePackages::CopyText(body.CSPvpChallengePokeReq.openId, "FRIEND0036");
                                        }),
                                1);
    ASSERT_EQ(std::vector<std::uint32_t>{470}, Commands(poked));
    EXPECT_EQ(0, poked[0]->body.CSPvpChallengePokeRes.result);
    // The answer names the rival from the request, which ties it to the right challenge partner.
    EXPECT_EQ("FRIEND0036", PvpTextOf(poked[0]->body.CSPvpChallengePokeRes.openId,
                                      sizeof poked[0]->body.CSPvpChallengePokeRes.openId));
    const auto claimed = Exchange(
        Request(467,
                [](PkgCS::CSPKGBody& body) { FakePackages::CopyText(body.CSPvpChallengeGetRewardReq.openId, "901"); }),
        1);
    ASSERT_EQ(std::vector<std::uint32_t>{468}, Commands(claimed));
    EXPECT_EQ("901", PvpTextOf(claimed[0]->body.CSPvpChallengeGetRewardRes.openId,
                               sizeof claimed[0]->body.CSPvpChallengeGetRewardRes.openId));
    // ReceivedOf gives the requests as they reached the server, so this checks what was sent,
    // while the checks above covered what came back.
    const auto pokes = mServer.ReceivedOf(469);
    ASSERT_EQ(1u, pokes.size());
    EXPECT_EQ(1u, pokes[0]->body.CSPvpChallengePokeReq.pokeKind);
    // The claim must be recorded once under its own command, apart from the poke.
    EXPECT_EQ(1u, mServer.ReceivedOf(467).size());

    // A report of the rival is a mail to him, taken.
    const auto reported = Exchange(Request(200,
                                           [](PkgCS::CSPKGBody& body) {
                                               body.CSMailSendReq.mailType = 8;
                                               FakePackages::CopyText(body.CSMailSendReq.receiverOpenId, "901");
                                           }),
                                   1);
    // The report uses the ordinary mail command, so its answer is the mail answer, with result 0
    // and the receiver's id repeated.
    ASSERT_EQ(std::vector<std::uint32_t>{201}, Commands(reported));
    EXPECT_EQ(0, reported[0]->body.CSMailSendRes.result);
    EXPECT_EQ("901", PvpTextOf(reported[0]->body.CSMailSendRes.receiverOpenId,
                               sizeof reported[0]->body.CSMailSendRes.receiverOpenId));
}

}  // namespace
