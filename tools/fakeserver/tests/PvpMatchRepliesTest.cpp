// The fake game server as a live match's rival: the search and the push that names him, the status
// heartbeats that start the round and settle it, his behaviour after the result, his chat, and the
// refused or dropped heartbeat.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "PvpMatchStatus.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeReplies::MatchRival;
using FakeServerTest::SampleServer;

// strnlen stops at the first zero byte or at size, so a field filled to its last byte without a
// terminator is still read within its bounds. A shorter text such as "MATCH0001" comes back as its
// nine characters without the padding.
std::string MatchTextOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The tests here log in, install a scripted rival on mServer and then send requests. Installing
// another rival replaces the script for the requests that follow, so one test can try several
// rivals over the same connection.
class MatchServer : public SampleServer {
protected:
    // The sample is changed after the base SetUp, so nothing done there can undo the changes, and
    // before the log-in that each test starts with.
    void SetUp() override {
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
    }
    // One heartbeat with the player's status word (and score, for the report) and its answer.
    PkgCS::CSPvpMatchStatusGetHeartBeatRes Beat(std::uint32_t status, std::uint32_t score = 0) {
        const auto got = Exchange(Request(432,
                                          [&](PkgCS::CSPKGBody& body) {
                                              body.CSPvpMatchStatusGetHeartBeatReq.status.status = status;
                                              body.CSPvpMatchStatusGetHeartBeatReq.status.score = score;
                                          }),
                                  1);
        EXPECT_EQ(std::vector<std::uint32_t>{433}, Commands(got));
        // A missing answer is already recorded as a failure by the check above. The zeroed package
        // returned for it lets the caller's own checks run on instead of indexing an empty vector.
        return got.empty() ? PkgCS::CSPvpMatchStatusGetHeartBeatRes{} : got[0]->body.CSPvpMatchStatusGetHeartBeatRes;
    }
    MatchRival Rival() const {
        MatchRival rival = FakeReplies::SampleMatchRival(mSample);
        // 180000 lies below the 230000 the player reports later, so the two scores cannot be
        // mistaken for each other. Each call returns a fresh rival, so a test can change one field
        // without touching the next case.
        rival.score = 180000;
        return rival;
    }
};

TEST_F(MatchServer, TheSampleRivalIsFoundAfterTheSearchTimeWithHisNameAndPicture) {
    LogIn(14);
    MatchRival atOnce = FakeReplies::SampleMatchRival(mSample);
    // With this flag the push follows the answer to the search within the same exchange, which is
    // why two packages are awaited below.
    atOnce.foundAtOnce = true;
    FakeReplies::InstallMatchRival(mServer, atOnce);
    const auto found = Exchange(Request(430), 2);
    // The commands are asserted, not just expected, because the lines below index both packages.
    ASSERT_EQ((std::vector<std::uint32_t>{431, 436}), Commands(found));
    EXPECT_EQ(0, found[0]->body.CSPvpMatchApplyRes.result);
    EXPECT_EQ(3u, found[0]->body.CSPvpMatchApplyRes.value1) << "the seconds the client waits";
    const PkgCS::CSPvpMatchApplyNtf& ntf = found[1]->body.CSPvpMatchApplyNtf;
    EXPECT_EQ(0, ntf.result);
    EXPECT_EQ("MATCH0001", MatchTextOf(ntf.rival.openId, sizeof ntf.rival.openId));
    EXPECT_EQ("Mira", MatchTextOf(ntf.rival.nickName, sizeof ntf.rival.nickName));
    EXPECT_EQ("http://127.0.0.1:9/heads/MATCH0001.png", MatchTextOf(ntf.rival.avatarUrl, sizeof ntf.rival.avatarUrl));

    // By default the rival comes with the test's push; a failed search is a push without one.
    FakeReplies::InstallMatchRival(mServer, Rival());
    EXPECT_EQ(std::vector<std::uint32_t>{431}, Commands(Exchange(Request(430), 1)));
    // The push is decoded straight from its bytes and never goes through the server, so this
    // checks the package alone.
    const auto failed = FakeServerTest::DecodeAll(FakeReplies::MatchFailedPush().bytes);
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(436u, failed[0]->head.command);
    // A failed search uses the same command as a found rival, so only a result other than 0 tells
    // them apart.
    EXPECT_NE(0, failed[0]->body.CSPvpMatchApplyNtf.result);

    MatchRival refused = Rival();
    refused.applyResult = -117;
    FakeReplies::InstallMatchRival(mServer, refused);
    const auto answer = Exchange(Request(430), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{431}, Commands(answer)) << "no rival after a refusal";
    EXPECT_EQ(-117, answer[0]->body.CSPvpMatchApplyRes.result);
}

TEST_F(MatchServer, TheHeartbeatsStartTheRoundTakeTheScoreAndAnswerBothScoresAndThePhrase) {
    LogIn(14);
    MatchRival rival = Rival();
    // The phrase holds a format specifier and markup on purpose: it must come back byte for byte,
    // which would fail if it were used as a format string or had its tags removed.
    rival.phrase = "%s <b>gg</b>";
    rival.reportable = true;
    rival.petAttackScore = 77;
    FakeReplies::InstallMatchRival(mServer, rival);

    const auto start = Beat(PkgCS::PVPMATCH_KNOW_RIVAL);
    EXPECT_EQ(0, start.result);
    // The answer does not echo the status sent: KNOW_RIVAL goes out and PAYED comes back. The two
    // later statuses in this test come back as they were sent.
    EXPECT_EQ(PkgCS::PVPMATCH_PAYED, static_cast<int>(start.self.status)) << "the round starts";
    EXPECT_EQ("MATCH0001", MatchTextOf(start.rival.openId, sizeof start.rival.openId));

    const auto report = Beat(PkgCS::PVPMATCH_REPORT_SCORE, 230000);
    EXPECT_EQ(PkgCS::PVPMATCH_REPORT_SCORE, static_cast<int>(report.self.status));
    EXPECT_EQ(230000u, report.self.score);

    // This beat sends the default score 0, so the 230000 in its answer can only be what the server
    // kept from the report before it. The report must therefore come first.
    const auto reward = Beat(PkgCS::PVPMATCH_GET_REWARD);
    EXPECT_EQ(PkgCS::PVPMATCH_GET_REWARD, static_cast<int>(reward.self.status));
    EXPECT_EQ(230000u, reward.self.score) << "the score the player reported";
    EXPECT_EQ(180000u, reward.rival.value1) << "the rival's scripted score";
    EXPECT_EQ(77u, reward.rival.value3);
    EXPECT_EQ(1u, reward.rival.value2) << "the report flag";
    // The length is asserted before a string is built from exactly 12 bytes; the text is delimited
    // by its length, not by a terminator.
    ASSERT_EQ(12, reward.rival.chatLength);
    EXPECT_EQ("%s <b>gg</b>", std::string(reinterpret_cast<const char*>(reward.rival.chat), 12));

    MatchRival even = rival;
    // With the margin on, the rival's score follows the player's report and the copied 180000 is
    // ignored: 230000 - 1000 = 229000. No new report is sent, so the reported score has to outlast
    // the installing of a new rival.
    even.scoreByMargin = true;
    even.margin = 1000;
    FakeReplies::InstallMatchRival(mServer, even);
    EXPECT_EQ(229000u, Beat(PkgCS::PVPMATCH_GET_REWARD).rival.value1) << "1000 below the player's report";

    const auto chat = Exchange(Request(439), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{440}, Commands(chat));
    const PkgCS::ChatContent& said = chat[0]->body.CSPvpMatchChatRes.content;
    EXPECT_EQ("%s <b>gg</b>",
              std::string(reinterpret_cast<const char*>(said.text), static_cast<std::size_t>(said.length)));
}

TEST_F(MatchServer, AfterTheResultTheRivalStaysAsksForAnotherOrLeaves) {
    LogIn(14);
    // Only a rival who is ready turns the player's AGAIN into INIT, the start of another match.
    // With one who stays or leaves, the player's AGAIN is returned unchanged.
    struct Case {
        MatchRival::After after;
        int idleRival;  // his status in the idle heartbeat's answer
        int againOwn;   // the player's in the answer to his rematch
    } cases[] = {
        {MatchRival::After::Stay, PkgCS::PVPMATCH_IDLE, PkgCS::PVPMATCH_AGAIN},
        {MatchRival::After::Ready, PkgCS::PVPMATCH_AGAIN, PkgCS::PVPMATCH_INIT},
        {MatchRival::After::Leave, PkgCS::PVPMATCH_LEAVE, PkgCS::PVPMATCH_AGAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idleRival);
        MatchRival rival = Rival();
        rival.after = c.after;
        FakeReplies::InstallMatchRival(mServer, rival);
        const auto idle = Beat(PkgCS::PVPMATCH_IDLE);
        EXPECT_EQ(PkgCS::PVPMATCH_IDLE, static_cast<int>(idle.self.status));
        EXPECT_EQ(c.idleRival, static_cast<int>(idle.rival.status));
        EXPECT_EQ(c.againOwn, static_cast<int>(Beat(PkgCS::PVPMATCH_AGAIN).self.status));
    }
    // The rival of the last case, who leaves, is still installed here.
    const auto left = Beat(PkgCS::PVPMATCH_LEAVE);
    EXPECT_EQ(3, left.result) << "the player's leaving changes nothing more";
}

TEST_F(MatchServer, ARefusedHeartbeatCarriesItsResultAndADroppedOneClosesTheConnection) {
    LogIn(14);
    MatchRival refused = Rival();
    // A refusal is still answered with the usual command, so Beat's own check passes and only the
    // result differs.
    refused.beatResult = -114;
    FakeReplies::InstallMatchRival(mServer, refused);
    EXPECT_EQ(-114, Beat(PkgCS::PVPMATCH_KNOW_RIVAL).result);

    MatchRival dropped = Rival();
    dropped.dropBeats = true;
    FakeReplies::InstallMatchRival(mServer, dropped);
    // The connection must still be open after the refusal, otherwise the zero below would not show
    // that the dropped beat closed it.
    ASSERT_EQ(1, mServer.OpenConnections());
    // The request is written directly because Beat waits for an answer, and a dropped heartbeat
    // gets none.
    mClient->Write(Request(432));
    // The loop ends as soon as the connection closes. Its limit of 200 polls turns a connection
    // that stays open into a failed check instead of an endless wait.
    for (int i = 0; i < 200 && mServer.OpenConnections() > 0; ++i) mServer.Poll(5);
    EXPECT_EQ(0, mServer.OpenConnections());
}

}  // namespace
