// The fake game server's challenge lists: the sent list pushes the sample's challenges the player
// sent (open and finished, with their rivals' names), the received list those he received and the
// bulk ones fifty to a push, each list then answered; an answered challenge, and a finished one
// whose reward was collected, is no longer listed.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;

std::string ChallTextOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

class ChallengeListServer : public SampleServer {
protected:
    void SetUp() override {
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
        mSample.challenges = {
            {"FRIEND0005", false, 0, 145000, 0, false, false, 7500},
            {"FRIEND0001", true, 1, 123456, 0, false, false, 600},
            {"FRIEND0006", true, 2, 200000, 150000, true, true, 40000},
            {"FRIEND0007", true, 2, 90000, 120000, true, false, 30000},
        };
    }
};

TEST_F(ChallengeListServer, TheSentListPushesTheChallengesThePlayerSentOpenAndFinishedThenAnswers) {
    LogIn(13);
    const auto got = Exchange(Request(459), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{471, 460}), Commands(got));
    EXPECT_EQ(0, got[1]->body.CSPvpChallengeSendGetRes.result);
    const PkgCS::CSPvpChallengeSendGetNtf& sent = got[0]->body.CSPvpChallengeSendGetNtf;
    ASSERT_EQ(3, sent.challengeCount);
    const struct {
        const char* rival;
        const char* name;
        std::uint32_t state;
        const char* winner;
        std::uint32_t age;
    } kRows[] = {{"FRIEND0001", "Ada", 1, "", 600},
                 {"FRIEND0006", "Farid", 2, "p1", 40000},
                 {"FRIEND0007", "Greta", 2, "FRIEND0007", 30000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kRows[i].rival);
        const PkgCS::challengesimpleinfo& c = sent.challenges[i];
        EXPECT_EQ("p1", ChallTextOf(c.senderOpenId, sizeof c.senderOpenId));
        EXPECT_EQ(kRows[i].rival, ChallTextOf(c.receiverOpenId, sizeof c.receiverOpenId));
        EXPECT_EQ(kRows[i].state, c.status);
        EXPECT_EQ(kRows[i].winner, ChallTextOf(c.winnerOpenId, sizeof c.winnerOpenId));
        // The challenge clock runs 230400 seconds ahead of the server's.
        EXPECT_EQ(mSample.serverTime + 230400 - kRows[i].age, c.challengeId);
        EXPECT_EQ(kRows[i].name, ChallTextOf(sent.partners[i].nickName, sizeof sent.partners[i].nickName));
    }

    // A finished challenge whose reward the player collected is done with: the list leaves it out.
    // A claim of an open one leaves that listed.
    for (const char* rival : {"FRIEND0006", "FRIEND0001"}) {
        const auto claimed = Exchange(Request(467,
                                              [rival](PkgCS::CSPKGBody& body) {
                                                  FakePackages::CopyText(body.CSPvpChallengeGetRewardReq.openId, rival);
                                              }),
                                      1);
        ASSERT_EQ(std::vector<std::uint32_t>{468}, Commands(claimed));
    }
    const auto again = Exchange(Request(459), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{471, 460}), Commands(again));
    const PkgCS::CSPvpChallengeSendGetNtf& left = again[0]->body.CSPvpChallengeSendGetNtf;
    ASSERT_EQ(2, left.challengeCount);
    EXPECT_EQ("FRIEND0001", ChallTextOf(left.challenges[0].receiverOpenId, sizeof left.challenges[0].receiverOpenId));
    EXPECT_EQ("FRIEND0007", ChallTextOf(left.challenges[1].receiverOpenId, sizeof left.challenges[1].receiverOpenId));
}

TEST_F(ChallengeListServer, TheReceivedListPushesItsChallengesAndTheBulkOnesFiftyToAPush) {
    mSample.bulkReceived = 120;
    LogIn(13);
    const auto got = Exchange(Request(461), 4);
    ASSERT_EQ((std::vector<std::uint32_t>{472, 472, 472, 462}), Commands(got));
    EXPECT_EQ(50, got[0]->body.CSPvpChallengeRecvGetNtf.challengeCount);
    EXPECT_EQ(50, got[1]->body.CSPvpChallengeRecvGetNtf.challengeCount);
    EXPECT_EQ(21, got[2]->body.CSPvpChallengeRecvGetNtf.challengeCount) << "the sample's one and 120 bulk";
    const PkgCS::challengesimpleinfo& first = got[0]->body.CSPvpChallengeRecvGetNtf.challenges[0];
    EXPECT_EQ("FRIEND0005", ChallTextOf(first.senderOpenId, sizeof first.senderOpenId));
    EXPECT_EQ("p1", ChallTextOf(first.receiverOpenId, sizeof first.receiverOpenId));
    const PkgCS::challengesimpleinfo& last = got[2]->body.CSPvpChallengeRecvGetNtf.challenges[20];
    EXPECT_EQ("BULK00119", ChallTextOf(last.senderOpenId, sizeof last.senderOpenId)) << "past the friends";

    // A challenge the player answered is over: the list leaves it out.
    Exchange(Request(453,
                     [](PkgCS::CSPKGBody& body) {
                         FakePackages::CopyText(body.CSPvpChallengeAcceptReq.openId, "FRIEND0005");
                     }),
             1);
    const auto again = Exchange(Request(461), 4);
    ASSERT_EQ((std::vector<std::uint32_t>{472, 472, 472, 462}), Commands(again));
    EXPECT_EQ(19, again[2]->body.CSPvpChallengeRecvGetNtf.challengeCount) << "the sample's and the bulk one from her";
    for (const auto& push : again) {
        const PkgCS::CSPvpChallengeRecvGetNtf& ntf = push->body.CSPvpChallengeRecvGetNtf;
        for (std::int32_t i = 0; push->head.command == 472 && i < ntf.challengeCount; ++i) {
            EXPECT_NE("FRIEND0005", ChallTextOf(ntf.challenges[i].senderOpenId, sizeof ntf.challenges[i].senderOpenId));
        }
    }
}

}  // namespace
