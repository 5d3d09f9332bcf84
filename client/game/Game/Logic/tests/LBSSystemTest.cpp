/*
 * Drives LBSSystem with server records built by hand and checks its two jobs: ranking nearby
 * players and keeping their message mails. The ranking test feeds in rank pages and compares the
 * whole list at once as the text Order makes. The message tests add mails, read or delete them,
 * and find the status batches by unpacking requests the session still holds. Hub and session are
 * singletons, so the fixture releases both around a test.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "LBSSystem.h"
#include "LogicTestSupport.h"
#include "MailUserDataBlock.h"

namespace VeyGame {
namespace {

// A nearby row: open id, sex (detail word), score and history score of rank kind 0.
struct Near {
    const char* openId;
    std::uint32_t sex;
    std::uint32_t score;
    std::uint32_t history;
};

// construct() has to come first: infoCount++ below appends, and StrangersReplaceEarlierDetails
// fills the same row twice, which must still end with one detail record.
void FillNear(PkgCS::PlayerBaseInfo& row, const Near& n) {
    row.construct();
    LogicTest::Copy(row.base.openId, n.openId);
    row.base.scores.scoreCount = 1;
    row.base.scores.scores[0].score = n.score;
    row.base.scores.historyScores[0].score = n.history;
    PkgCS::playerinfodata& info = row.infos[row.infoCount++];
    info.infoKind = 2;
    info.info.detailinfo.gender = n.sex;
}

// A caller that passes *NearPage(...) as an argument keeps the page alive until that call has
// finished. The rows given must fit the page, as no count is checked here.
std::unique_ptr<PkgCS::RankPage> NearPage(std::initializer_list<Near> rows) {
    auto page = LogicTest::Make<PkgCS::RankPage>();
    for (const Near& n : rows) FillNear(page->rows[page->rowCount++], n);
    return page;
}

// Writes the stored rankNum beside the open id, so one comparison checks both the position and the
// number, as in "FEMA0002:0 MALE0001:1". An empty list gives an empty string.
std::string Order(const LBSSystem& lbs) {
    std::string out;
    for (const LocalPlayerInfoLBS& p : lbs.GetLBSRankList()) {
        out += (out.empty() ? "" : " ") + p.openId + ":" + std::to_string(p.rankNum);
    }
    return out;
}

TEST(LBSSystem, ThreeOrders) {
    LBSSystem lbs("");
    // By score this is 90, 60, 50, 50, 20, 20, 10. MALE0001 passes MALE0002 on its history of 7
    // against 0, and AAAA0001 passes BBBB0001 by open id, although it came in last.
    lbs.RefreshLBSRankInfo(*NearPage({{"MALE0002", 1, 50, 0},
                                      {"NONE0001", 0, 90, 0},
                                      {"FEMA0001", 2, 10, 0},
                                      {"MALE0001", 1, 50, 7},
                                      {"FEMA0002", 2, 60, 0},
                                      {"BBBB0001", 0, 20, 5},
                                      {"AAAA0001", 0, 20, 5}}));
    // Equal scores: a non-zero history first; equal histories: the open id.
    EXPECT_EQ(Order(lbs), "NONE0001:0 FEMA0002:1 MALE0001:2 MALE0002:3 AAAA0001:4 BBBB0001:5 FEMA0001:6");
    // The asked sex leads, then the other named sex, then sex 0, whatever the score: NONE0001
    // falls from place 0 to 4 despite its 90. Inside a group the score order stays.
    lbs.RefreshLBSRankInfoByGender(2);
    EXPECT_EQ(Order(lbs), "FEMA0002:0 FEMA0001:1 MALE0001:2 MALE0002:3 NONE0001:4 AAAA0001:5 BBBB0001:6");
    lbs.RefreshLBSRankInfoByGender(1);
    EXPECT_EQ(Order(lbs), "MALE0001:0 MALE0002:1 FEMA0002:2 FEMA0001:3 NONE0001:4 AAAA0001:5 BBBB0001:6");
    EXPECT_EQ(lbs.GetLBSRankInfoCount(1), 2);
    EXPECT_EQ(lbs.GetLBSRankInfoCount(0), 3);
    // The index follows every reordering.
    EXPECT_EQ(lbs.GetPlayerBaseInfoByUin("FEMA0001")->openId, "FEMA0001");
    // An unknown id yields the shared null entry, not a null pointer, so the check compares
    // addresses.
    EXPECT_EQ(lbs.GetPlayerBaseInfoByUin("NOBODY01"), &LocalPlayerInfoLBS::NullLBSPlayerInfo);

    // A known player is parsed again, not added; deleted ones leave.
    lbs.RefreshLBSRankInfo(*NearPage({{"FEMA0001", 2, 95, 0}}));
    EXPECT_EQ(lbs.GetLBSRankList().size(), 7u);
    // FEMA0001 rises from 10 to 95 and leads, ahead of the sex 1 rows, so a refresh sorts by score
    // again and drops the preference set above.
    EXPECT_EQ(lbs.GetLBSRankList().front().openId, "FEMA0001");
    auto gone = LogicTest::Make<PkgCS::CSFriendDeleteNtf>();
    LogicTest::Copy(gone->openIds[gone->openIdCount++], "FEMA0001");
    LogicTest::Copy(gone->openIds[gone->openIdCount++], "NONE0001");
    lbs.DeleteLBSRankInfo(gone.get());
    EXPECT_EQ(Order(lbs), "FEMA0002:0 MALE0001:1 MALE0002:2 AAAA0001:3 BBBB0001:4");
    lbs.SetPlayerCdTime("MALE0002", 1234);
    EXPECT_EQ(lbs.FindPlayer("MALE0002")->message.mail.mailTime, 1234u);
}

// A nearby message mail; text empty: a user-data block of 4 bytes.
PkgCS::CSMailListInfo Message(std::uint64_t id, const char* sender, const char* text, std::int32_t time) {
    PkgCS::CSMailListInfo mail;
    mail.construct();
    mail.mailId = id;
    mail.mailType = 7;
    mail.value2 = static_cast<std::uint32_t>(time);
    LogicTest::Copy(mail.senderOpenId, sender);
    if (text[0] == '\0') {
        mail.userDataLength = 4;
        return mail;
    }
    PkgCS::MailUserData data;
    data.construct();
    data.mailType = 1;
    PkgCS::MailMessageData& message = data.content.MailMessageData;
    LogicTest::Copy(message.display.title, "Nick");
    LogicTest::Copy(message.display.content, "http://pics/nick");
    message.display.value1 = 2;
    message.display.value2 = 1;
    message.value1 = 9;
    // strlen leaves out the closing zero, so dataLength alone says where the text ends.
    message.dataLength = static_cast<std::uint32_t>(std::strlen(text));
    std::memcpy(message.data, text, message.dataLength);
    EXPECT_EQ(PkgCS::MailUserDataBlock::pack(data, PkgCS::MailUserDataBlock::kWriteVersion, mail.userData,
                                             &mail.userDataLength),
              0);
    return mail;
}

class LBSMessages : public ::testing::Test {
protected:
    void SetUp() override { HubTest::ReleaseHubAndSession(); }
    void TearDown() override { HubTest::ReleaseHubAndSession(); }
    // The status batches (kCmdMailBatchSetStatusReq) the session holds: ids and status of each.
    static std::vector<std::pair<std::vector<std::uint64_t>, std::uint32_t>> Batches() {
        std::vector<std::pair<std::vector<std::uint64_t>, std::uint32_t>> out;
        for (const HubTest::Sent& sent : HubTest::SentRequests(216)) {
            const PkgCS::CSMailBatchSetStatusReq& req = sent.Body().CSMailBatchSetStatusReq;
            out.push_back({std::vector<std::uint64_t>(req.mailIds, req.mailIds + req.mailCount), req.status});
        }
        return out;
    }
    LBSSystem lbs{""};
};

TEST_F(LBSMessages, ARepeatedMailIsKeptOnceEverywhere) {
    auto reply = LogicTest::Make<PkgCS::CSMailGetListRes>();
    reply->mails[reply->mailCount++] = Message(11, "SENDER01", "hello", 100);
    reply->mails[reply->mailCount++] = Message(11, "SENDER01", "hello", 100);
    reply->mails[reply->mailCount++] = Message(12, "SENDER02", "", 90);
    lbs.AddMessageMail(*reply);
    ASSERT_EQ(lbs.GetMessages().size(), 2u);
    EXPECT_EQ(lbs.GetMessageMails().size(), 2u);
    ASSERT_NE(lbs.GetMessageBox().GetHistroyMsg("SENDER01"), nullptr);
    EXPECT_EQ(lbs.GetMessageBox().GetHistroyMsg("SENDER01")->size(), 1u);
    ASSERT_EQ(lbs.GetUserGroups().size(), 2u);
    // Indices are positions in GetMessages(), not mail ids; the repeated mail 11 did not add a
    // second one.
    EXPECT_EQ(lbs.GetUserGroups()[0].indices, (std::vector<std::int32_t>{0}));

    const LBSMessageInfo& decoded = lbs.GetMessages()[0];
    EXPECT_EQ(decoded.nickname, "Nick");
    EXPECT_EQ(decoded.pictureUrl, "http://pics/nick");
    EXPECT_EQ(decoded.text, "hello");
    EXPECT_EQ(decoded.value, 2);
    EXPECT_EQ(decoded.value2, 9);
    EXPECT_TRUE(decoded.flag);
    EXPECT_EQ(decoded.time, 100);
    // A 4-byte block carries nothing.
    const LBSMessageInfo& bare = lbs.GetMessages()[1];
    EXPECT_EQ(bare.value, 1);
    EXPECT_EQ(bare.nickname, "");
    EXPECT_EQ(bare.pictureUrl, "");
    EXPECT_EQ(bare.text, "");
    EXPECT_EQ(lbs.GetMailTypeByMailId(12), 7);
    EXPECT_EQ(lbs.GetMailTypeByMailId(13), 0);
}

TEST_F(LBSMessages, ReadingAndDeletingUpdateTheSendersGroups) {
    lbs.AddOneMessage(Message(21, "SENDER01", "a", 1));
    lbs.AddOneMessage(Message(22, "SENDER02", "b", 2));
    lbs.AddOneMessage(Message(23, "SENDER01", "c", 3));
    // Counts senders with unread messages, not messages: three from two senders give 2.
    EXPECT_EQ(lbs.GetNewUserMsgCnt(), 2);
    EXPECT_EQ(lbs.GetUserGroups()[0].indices, (std::vector<std::int32_t>{0, 2}));

    // The first argument picks a sender's group, not a message. Group 0 holds messages 0 and 2, so
    // one batch carries both ids, 21 and 23.
    lbs.SetMessageSt(0, 1);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_EQ(Batches()[0].first, (std::vector<std::uint64_t>{21, 23}));
    EXPECT_EQ(Batches()[0].second, 1u);
    EXPECT_FALSE(lbs.WasNewMsgOfUser(0));
    EXPECT_EQ(lbs.GetNewUserMsgCnt(), 1);
    // All read already: the batch goes out empty.
    lbs.SetMessageSt(0, 1);
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_TRUE(Batches()[1].first.empty());
    // There is no group 5, so no batch is added, unlike the empty one for a group already read.
    lbs.SetMessageSt(5, 1);
    EXPECT_EQ(Batches().size(), 2u);

    // The only (unread) message of a sender goes: so does his group and his badge.
    lbs.DeleteMessageMail(22);
    ASSERT_EQ(lbs.GetUserGroups().size(), 1u);
    EXPECT_EQ(lbs.GetUserGroups()[0].openId, "SENDER01");
    // Message 1 has left the list, so mail 23 moves from position 2 to 1 and the group's {0, 2}
    // has to become {0, 1}.
    EXPECT_EQ(lbs.GetUserGroups()[0].indices, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(lbs.GetNewUserMsgCnt(), 0);
    // The mail records still number three: the deletion takes mail 22 out of the groups but not
    // out of this list.
    EXPECT_EQ(lbs.GetMessageMails().size(), 3u);
}

TEST_F(LBSMessages, StrangersReplaceEarlierDetails) {
    auto reply = LogicTest::Make<PkgCS::CSStrangerInfoGetRes>();
    lbs.AddStrangerInfo(reply.get());
    EXPECT_EQ(lbs.GetStrangerInfo("STRANGE1"), nullptr);
    FillNear(reply->rows[reply->rowCount++], {"STRANGE1", 1, 5, 0});
    lbs.AddStrangerInfo(reply.get());
    // rowCount stays at 1, so the reply holds the same player again with sex 2 in place of 1. The
    // empty reply before it added nobody, and the look-up gave a null pointer.
    FillNear(reply->rows[0], {"STRANGE1", 2, 5, 0});
    lbs.AddStrangerInfo(reply.get());
    ASSERT_NE(lbs.GetStrangerInfo("STRANGE1"), nullptr);
    EXPECT_EQ(lbs.GetStrangerInfo("STRANGE1")->detail, 2);
}

}  // namespace
}  // namespace VeyGame
