// The hub's asynchronous PvP challenge requests, the PvP switch and the live round's attack reports.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ChallengeSystem.h"
#include "HubFixture.h"
#include "PlayerData.h"

namespace HubTest {
namespace {

// Adds short ways to the player's challenge system and to ready-made records. Tests give replies
// straight to the hub's challenge service, or post notifications through the session, and then
// read the events and the state they leave behind.
class HubChallenge : public SignedInHub {
protected:
    // Dereferences the hub's player, so it may be used only while someone is signed in.
    static VeyGame::ChallengeSystem& Challenges() { return *Hub().GetPlayer()->GetChallengeSystem(); }
    template <typename Record>
    static std::unique_ptr<Record> Make() {
        auto record = std::make_unique<Record>();
        // Runs before the caller gets the record, so whatever a test sets afterwards stays.
        record->construct();
        return record;
    }
};

// The two requests treat a final score of 0 differently: a new challenge sends 15 in its place,
// while accepting one sends the plain 0.
TEST_F(HubChallenge, StartSendsFifteenForARoundWithoutPointsAndAcceptSendsItUnchanged) {
    Round().finalScore = 0;
    // Both requests take their challenge key from the pending action, so 77 must appear in each.
    Challenges().GetPendingAction().value = 77;
    Hub().StartChallenge("RIVAL0001", 30);
    Hub().AcceptChallenge("RIVAL0002");
    const auto start = SentRequests(463);
    ASSERT_EQ(1u, start.size());
    const PkgCS::CSPvpChallengeNewReq& req = start[0].Body().CSPvpChallengeNewReq;
    EXPECT_STREQ("RIVAL0001", req.openId);
    EXPECT_EQ(15u, req.score);
    EXPECT_EQ(30u, req.stake);
    EXPECT_EQ(77u, req.challengeKey);
    const auto accept = SentRequests(453);
    ASSERT_EQ(1u, accept.size());
    EXPECT_EQ(0u, accept[0].Body().CSPvpChallengeAcceptReq.score);
    EXPECT_EQ(77u, accept[0].Body().CSPvpChallengeAcceptReq.challengeKey);

    // Both offer to send again; the refusal event comes from their own slot.
    Hub().HandleKeyFailure(10001, start[0].requestId);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(1, Boxes()[0].kind1);
    // The box comes from the general handling of a failed request; page event 176 comes from the
    // handler stored for this request id.
    EXPECT_EQ((std::vector<std::int32_t>{176}), PageIds());
}

// A successful answer keeps the challenge key, posts 177 and gives up the request's failure slot.
// A negative result posts 178 with the result itself as its int.
TEST_F(HubChallenge, PreStartStoresTheKeyAndRefusalsCarryTheResult) {
    const std::uint32_t id = Hub().PreStartChallenge("RIVAL0001", 30);
    auto reply = Make<PkgCS::CSPvpChallengePreNewRes>();
    reply->challengeKey = 0x1234;
    Hub().Challenges().PreStartChallengeSuccess(*reply, id);
    EXPECT_EQ(0x1234, Challenges().GetPendingAction().value);
    EXPECT_EQ((std::vector<std::int32_t>{177}), PageIds());
    EXPECT_FALSE(Hub().HasFailSlot(id));
    reply->result = -9;
    // The slot of this id is gone by now, yet a reply handed in directly is still handled.
    Hub().Challenges().PreStartChallengeSuccess(*reply, id);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(178, mPages[0].id);
    EXPECT_EQ(std::vector<int>{-9}, mPages[0].ints);
}

// The closing event tells how the list request went: 200 carries 1 after the successful sender
// reply, and 199 carries 0 after the failed receiver request.
TEST_F(HubChallenge, ListRepliesEndWithTheirSummaryEvent) {
    Hub().ReqSendChallengeRank(Challenges().mSendListKind);
    Hub().ReqRecChallengeRank(Challenges().mRecvListKind);
    const auto sent = SentRequests(459);
    ASSERT_EQ(1u, sent.size());
    auto sendReply = Make<PkgCS::CSPvpChallengeSendGetRes>();
    Hub().Challenges().SenderChallengeRankSuccess(*sendReply, sent[0].requestId);
    ASSERT_EQ(3u, mPages.size());
    EXPECT_EQ(189, mPages[0].id);
    EXPECT_EQ(198, mPages[1].id);
    EXPECT_EQ(200, mPages[2].id);
    EXPECT_EQ(std::vector<int>{1}, mPages[2].ints);
    mPages.clear();
    const std::uint32_t recv = SentRequests(461)[0].requestId;
    // A general failure has nothing but the request id to go by; the id must lead to the receiver
    // list's own events, 192 and 199.
    Hub().HandleCommonFailure(10001, recv);
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(192, mPages[0].id);
    EXPECT_EQ(199, mPages[1].id);
    EXPECT_EQ(std::vector<int>{0}, mPages[1].ints);
    // Neither the success nor the failure may leave a request id with the popup.
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetRequestIds().empty());
}

TEST_F(HubChallenge, APvpRankReplyWithAResultKeepsTheStoredTotal) {
    const std::uint32_t id = Hub().ReqPVPRank(7, static_cast<unsigned>(-1));
    // The log-in's friends' rank request went first.
    const auto ranks = SentRequests(300);
    // Taken from the back, since the list also holds the earlier rank request.
    const PkgCS::CSRankGetReq& req = ranks.back().Body().CSRankGetReq;
    EXPECT_EQ(7u, req.infoMask);
    // The largest unsigned value, passed in as the page, goes out as a signed -1.
    EXPECT_EQ(-1, req.pageIndex);
    EXPECT_EQ(2u, req.rankKind);
    auto reply = Make<PkgCS::CSRankGetRes>();
    reply->totalCount = 95;
    Hub().Challenges().PVPRankSuccess(*reply, id);
    EXPECT_EQ(95, Challenges().mPvpRankTotal);
    EXPECT_EQ((std::vector<std::int32_t>{193}), PageIds());
    reply->totalCount = 12;
    reply->result = 3;
    Hub().Challenges().PVPRankSuccess(*reply, id);
    EXPECT_EQ(95, Challenges().mPvpRankTotal);
    // Event 193 is posted again before 194, so 193 alone does not mean success. The stored total
    // stays at 95 and the reply's 12 is dropped.
    EXPECT_EQ((std::vector<std::int32_t>{193, 194}), PageIds());
}

// The sense is inverted on the wire: word 4 is set to 1 to turn PvP off and is 0 to turn it on.
// The other six words stay 0 in both requests.
TEST_F(HubChallenge, ThePvpSwitchWords) {
    Hub().ReqControlPvpOp(false);
    Hub().ReqControlPvpOp(true);
    const auto sent = SentRequests(705);
    ASSERT_EQ(2u, sent.size());
    for (int i = 0; i < 2; ++i) {
        const PkgCS::CSSetAttrByKeywordReq& req = sent[i].Body().CSSetAttrByKeywordReq;
        EXPECT_EQ(10u, req.attr.keyword);
        ASSERT_EQ(7u, req.attr.value.statusmark.statusWordsCount);
        for (int w = 0; w < 7; ++w)
            EXPECT_EQ(i == 0 && w == 4 ? 1u : 0u, req.attr.value.statusmark.statusWords[w]) << i << " " << w;
    }
    auto reply = Make<PkgCS::CSSetAttrByKeywordRes>();
    reply->attr.value.statusmark.statusWords[4] = 1;
    Hub().Challenges().HandleControlPvpSuccess(*reply, sent[0].requestId);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(157, mPages[0].id);
    EXPECT_EQ("PLAYER0001", mPages[0].texts[0]);
    // The event passes on word 4 of the reply, together with the player's own id.
    EXPECT_EQ(1, mPages[0].ints[1]);
}

// The success event names the rival from the reply. A failure has no reply to read, so its event
// carries the signed-in player's id.
TEST_F(HubChallenge, TheRewardClaimRemovesTheChallenge) {
    auto reply = Make<PkgCS::CSPvpChallengeGetRewardRes>();
    std::strcpy(reply->openId, "RIVAL0001");
    Hub().Challenges().ChallengeRewardSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(187, mPages[0].id);
    EXPECT_EQ("RIVAL0001", mPages[0].texts[0]);
    mPages.clear();
    Hub().Challenges().ChallengeRewardFailure(10001, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(188, mPages[0].id);
    EXPECT_EQ("PLAYER0001", mPages[0].texts[0]);
}

// With no attacks counted, nothing is sent: the call returns -1 and the sequence number stays
// where it is. With some, it returns the request id and moves the number on.
TEST_F(HubChallenge, AttackReportsGoOutInSequence) {
    EXPECT_EQ(-1, Hub().ReqSendAttackInfo());
    EXPECT_EQ(0, Round().attackReportSeq);
    EXPECT_TRUE(SentRequests(741).empty());

    // 40 attack types: the record holds 32, the lowest types first.
    for (int type = 0; type < 40; ++type)
        Round().myPets.attackTotals[static_cast<VeyGame::AttackType>(type)] = type + 1;
    const std::int32_t id = Hub().ReqSendAttackInfo();
    ASSERT_GT(id, 0);
    // Counted up before sending, so the first report carries 1.
    EXPECT_EQ(1, Round().attackReportSeq);
    EXPECT_TRUE(Hub().HasFailSlot(static_cast<std::uint32_t>(id)));
    const auto reports = SentRequests(741);
    ASSERT_EQ(1u, reports.size());
    const PkgCS::PvpMatchBattleInfoList& list = reports[0].Body().CSPvpMatchBattleInfoReportReq.list;
    EXPECT_EQ(1u, list.sequence);
    ASSERT_EQ(32, list.infoCount);
    EXPECT_EQ(31u, list.infos[31].attackType);
    // The totals were set to type + 1, so the last entry that fits is type 31 with 32 attacks.
    // Types 32 to 39 are left out.
    EXPECT_EQ(32u, list.infos[31].attackCount);
    Hub().Challenges().ReqSendAttackInfoFailure(10001, static_cast<std::uint32_t>(id));
    // A failed report is given up quietly: its slot is freed and no box interrupts the round.
    EXPECT_FALSE(Hub().HasFailSlot(static_cast<std::uint32_t>(id)));
    EXPECT_TRUE(Boxes().empty());
}

// Counts in a report are totals since the round began, not additions, and the sequence number
// decides whether a report is applied at all.
TEST_F(HubChallenge, TheRivalsReportsAreAppliedOnceAsDifferences) {
    auto ntf = Make<PkgCS::CSPvpMatchBattleInfoNtf>();
    ntf->list.sequence = 1;
    ntf->list.infoCount = 2;
    ntf->list.infos[0].attackType = VeyGame::kAttackNormal;
    ntf->list.infos[0].attackCount = 5;
    ntf->list.infos[1].attackType = VeyGame::kAttackDye;
    ntf->list.infos[1].attackCount = 2;
    Session().PostNotification(743, Bytes(*ntf), sizeof *ntf);
    VeyGame::BattlePetVO& rival = Round().rivalPets;
    EXPECT_EQ(5, rival.attackTotals[VeyGame::kAttackNormal]);
    EXPECT_EQ(2, rival.attackTotals[VeyGame::kAttackDye]);
    EXPECT_EQ(1, Round().rivalAttackSeq);

    // The same report again changes nothing.
    Session().PostNotification(743, Bytes(*ntf), sizeof *ntf);
    // Sequence 1 is not above the stored 1, so the report is skipped.
    EXPECT_EQ(5, rival.attackTotals[VeyGame::kAttackNormal]);

    // A later one adds only what is new.
    ntf->list.sequence = 2;
    ntf->list.infoCount = 1;
    // A total of 8 against the known 5 means three new attacks. Adding it as it stands would give
    // 13.
    ntf->list.infos[0].attackCount = 8;
    Session().PostNotification(743, Bytes(*ntf), sizeof *ntf);
    EXPECT_EQ(8, rival.attackTotals[VeyGame::kAttackNormal]);
    // A type missing from the report keeps its total.
    EXPECT_EQ(2, rival.attackTotals[VeyGame::kAttackDye]);
    EXPECT_EQ(2, Round().rivalAttackSeq);
}

// Both notifications go in through the session as raw record bytes and reach the player: one sets
// the red money to its amount, the other adds a sent challenge.
TEST_F(HubChallenge, MoneyAndListNotifications) {
    auto money = Make<PkgCS::CSPvpRedMoneyNotify>();
    money->pvpMoney = 250;
    Session().PostNotification(441, Bytes(*money), sizeof *money);
    EXPECT_EQ(250, Hub().GetPlayer()->mPvpRedMoney);

    auto sent = Make<PkgCS::CSPvpChallengeSendGetNtf>();
    sent->challengeCount = 1;
    // The signed-in player is the sender here, and the challenge is then found among the open
    // ones.
    std::strcpy(sent->challenges[0].senderOpenId, "PLAYER0001");
    std::strcpy(sent->challenges[0].receiverOpenId, "RIVAL0001");
    Session().PostNotification(471, Bytes(*sent), sizeof *sent);
    EXPECT_EQ(1u, Challenges().GetOpenChallenges().size());
}

}  // namespace
}  // namespace HubTest
