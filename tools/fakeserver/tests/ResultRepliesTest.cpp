// The fake game server's answers to a challenge round's follow-up: a started challenge stays open,
// an answered one is decided against the challenger's score.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;

// The field's size bounds the read, so a name that fills its array with no closing zero still ends
// at the array's edge instead of running into the next member. A shorter name stops at its first
// zero byte, and a field that starts with one gives "".
std::string TextOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

class ChallengeFollowUp : public SampleServer {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does to mSample can undo the two changes
        // below.
        SampleServer::SetUp();
        // Only the result's answers are read here.
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
    }
};

TEST_F(ChallengeFollowUp, AStartedChallengeStaysOpenWithTheRoundsScoreAndStake) {
    LogIn(10);
    const auto got = Exchange(Request(463,
                                      [](PkgCS::CSPKGBody& body) {
                                          FakePackages::CopyText(body.CSPvpChallengeNewReq.openId, "rival");
                                          body.CSPvpChallengeNewReq.score = 123456;
                                          body.CSPvpChallengeNewReq.stake = 30;
                                      }),
                              1);
    // This is an ASSERT because got[0] is read next; a wrong or empty answer list ends the test
    // here.
    ASSERT_EQ(std::vector<std::uint32_t>{464}, Commands(got));
    const PkgCS::CSPvpChallengeNewRes& reply = got[0]->body.CSPvpChallengeNewRes;
    EXPECT_EQ(0, reply.result);
    // The request names just the receiver. The sender is the player the request came under, here
    // "p1".
    EXPECT_EQ("p1", TextOf(reply.challenge.senderOpenId, sizeof reply.challenge.senderOpenId));
    EXPECT_EQ("rival", TextOf(reply.challenge.receiverOpenId, sizeof reply.challenge.receiverOpenId));
    EXPECT_EQ(123456u, reply.challenge.senderScore);
    EXPECT_EQ(30u, reply.challenge.value2);
    // An empty winner is what an undecided challenge carries.
    EXPECT_EQ("", TextOf(reply.challenge.winnerOpenId, sizeof reply.challenge.winnerOpenId));
}

TEST_F(ChallengeFollowUp, AnAnsweredChallengeGoesToTheHigherScoreAndATieStaysOpen) {
    LogIn(10);
    // The scores lie one above, one below and exactly on the challenger's, so a comparison that
    // counted a tie as a win for either side would fail the third row.
    struct Case {
        std::uint32_t score;
        const char* winner;
    } cases[] = {{FakeReplies::kChallengerScore + 1, "p1"},
                 {FakeReplies::kChallengerScore - 1, "challenger"},
                 {FakeReplies::kChallengerScore, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const auto got = Exchange(Request(453,
                                          [&c](PkgCS::CSPKGBody& body) {
                                              FakePackages::CopyText(body.CSPvpChallengeAcceptReq.openId, "challenger");
                                              body.CSPvpChallengeAcceptReq.score = c.score;
                                          }),
                                  1);
        ASSERT_EQ(std::vector<std::uint32_t>{454}, Commands(got));
        const PkgCS::challengesimpleinfo& challenge = got[0]->body.CSPvpChallengeAcceptRes.challenge;
        EXPECT_EQ(0, got[0]->body.CSPvpChallengeAcceptRes.result);
        // The roles are turned round from the test above: the open id in the request is now the
        // sender, and the requesting player is the receiver.
        EXPECT_EQ("challenger", TextOf(challenge.senderOpenId, sizeof challenge.senderOpenId));
        EXPECT_EQ("p1", TextOf(challenge.receiverOpenId, sizeof challenge.receiverOpenId));
        EXPECT_EQ(FakeReplies::kChallengerScore, challenge.senderScore);
        EXPECT_EQ(c.score, challenge.receiverScore);
        // The right side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(c.winner, TextOf(challenge.winnerOpenId, sizeof challenge.winnerOpenId));
    }
}

}  // namespace
