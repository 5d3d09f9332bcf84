// The hub's mail requests.
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "LogicTestSupport.h"
#include "MailUserDataBlock.h"

namespace HubTest {
namespace {

// Checks how the hub splits or cuts mail requests, and how its Mail() handlers bring the player's
// mail list, the popup's waits and the pages up to date. A test usually fills the list through
// Hold(), sends a request, and then passes a reply built by hand to the matching handler with the
// id of that request. A handler is expected to take away the wait its request put up, whatever the
// result, which is what Waiting() is there to count.
class HubMail : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    static VeyGame::MailSystem& Mails() { return *Hub().GetPlayer()->GetMailSystem(); }
    // Counts entries, not distinct commands: two delete batches under way put 202 in the list
    // twice and give 2.
    static int Waiting(unsigned command) {
        const auto& ids = VeyGame::PopupGUI::self->GetRequestIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), command));
    }
    // Consecutive ids: Ids(1000, 3) is 1000, 1001, 1002, and a length of 0 gives an empty list.
    static std::vector<std::uint64_t> Ids(std::uint64_t first, std::size_t n) {
        std::vector<std::uint64_t> ids(n);
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    }
    // Gives the mail system mails of type 2 with those ids; the first carries an attachment.
    static void Hold(const std::vector<std::uint64_t>& ids) {
        auto reply = LogicTest::Make<PkgCS::CSMailGetListRes>();
        reply->mailCount = static_cast<std::uint32_t>(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            reply->mails[i].mailId = ids[i];
            reply->mails[i].mailType = 2;
        }
        PkgCS::MailUserData data;
        data.construct();
        data.mailType = 0;
        data.content.MailAccessory.accessoriesCount = 1;
        // Five different numbers, so a test can tell which of them reach a page and in what order.
        data.content.MailAccessory.accessories[0] = PkgCS::MailAccessoryElem{1, 2, 3, 4, 5};
        // The attachment travels packed inside the mail's user data. ASSERT_EQ leaves only this
        // function, so if packing fails no mail is added and the calling test runs on with an
        // empty list.
        ASSERT_EQ(0,
                  PkgCS::MailUserDataBlock::pack(data, 18, reply->mails[0].userData, &reply->mails[0].userDataLength));
        int added = 0;
        Mails().AddMailInfo(*reply, added);
    }
};

TEST_F(HubMail, DeletesGoOutInBatchesOfTen) {
    struct Row {
        std::size_t ids;
        std::vector<std::int32_t> batches;
    };
    const Row rows[] = {{0, {}}, {10, {10}}, {11, {10, 1}}, {25, {10, 10, 5}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ids);
        // A new hub and session give the row an empty list of sent requests. The popup's waits are
        // reset separately, or those of the row before would be counted by Waiting().
        ReleaseHubAndSession();
        Hub().Init();
        VeyGame::PopupGUI::self->ResetNetworkLoad();
        Hub().DeleteMail(Ids(1000, row.ids));
        std::vector<std::int32_t> counts;
        std::uint64_t next = 1000;
        for (const Sent& sent : SentRequests(202)) {
            const PkgCS::CSMailDelReq& req = sent.Body().CSMailDelReq;
            counts.push_back(req.mailCount);
            // The expected id runs on across the batches, which proves that none is lost, repeated
            // or reordered. For 25 ids the batches end at 1009, 1019 and 1024.
            for (std::int32_t i = 0; i < req.mailCount; ++i) EXPECT_EQ(next++, req.mailIds[i]);
            // A batch fails on its own, so it needs its own failure slot, as it has its own wait.
            EXPECT_TRUE(Hub().HasFailSlot(sent.requestId));
        }
        EXPECT_EQ(row.batches, counts);
        EXPECT_EQ(static_cast<int>(row.batches.size()), Waiting(202));
    }
}

TEST_F(HubMail, ADeleteReplyRemovesOnlyTheMailsItConfirms) {
    Hold({1, 2, 3});
    Hub().DeleteMail({1, 2, 3});
    const Sent sent = SentRequests(202).at(0);
    auto reply = LogicTest::Make<PkgCS::CSMailDelRes>();
    // The reply repeats the request, and results[i] belongs to mailIds[i] in it. Result 0 confirms
    // a delete and 1 refuses it.
    reply->request = sent.Body().CSMailDelReq;
    reply->results[0] = 1;
    reply->results[1] = 1;
    reply->results[2] = 1;
    // All three are refused, so no mail goes, but the wait ends and page 155 is told all the same.
    Hub().Mail().DeleteMailSuccess(*reply, sent.requestId);
    EXPECT_EQ(3u, Mails().GetMails().size());
    EXPECT_EQ(0, Waiting(202));
    EXPECT_EQ(std::vector<std::int32_t>{155}, PageIds());

    // Confirms just the middle entry, mail 2; mails 1 and 3 stay.
    reply->results[1] = 0;
    Hub().Mail().DeleteMailSuccess(*reply, sent.requestId);
    EXPECT_EQ(nullptr, Mails().GetMailInfo(2));
    EXPECT_EQ(2u, Mails().GetMails().size());
    // A failed batch hides only its own wait.
    Hub().DeleteMail({1});
    // Two requests under way, two waits. Failing the later one leaves one wait and both mails in
    // place.
    Hub().DeleteMail({3});
    Hub().HandleCommonFailure(10001, SentRequests(202).back().requestId);
    EXPECT_EQ(1, Waiting(202));
    EXPECT_EQ(2u, Mails().GetMails().size());
}

TEST_F(HubMail, OpeningASystemMailHandsOverItsAttachment) {
    Hold({7});
    // The second argument needs more than 32 bits, so a value cut to 0x23456789 on its way would
    // show.
    const std::uint32_t id = Hub().ReqOpenSystemMail(7, 0x123456789ull);
    EXPECT_EQ(0x123456789ull, SentRequests(212).at(0).Body().CSMailAccessoryFetchReq.value64);
    PkgCS::CSMailAccessoryFetchRes reply;
    reply.construct();
    reply.mailId = 7;
    Hub().Mail().OpenSystemMailSuccess(reply, id);
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(163, mPages[0].id);
    // The first four numbers of the attachment from Hold(); the fifth is not passed on. The
    // attachment has to be read before the mail is removed, which has happened by the time the
    // handler returns.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), mPages[0].ints);
    EXPECT_EQ(155, mPages[1].id);
    EXPECT_EQ(nullptr, Mails().GetMailInfo(7));
    mPages.clear();

    // The mail went meanwhile.
    Hub().Mail().OpenSystemMailSuccess(reply, id);
    ASSERT_EQ(2u, mPages.size());
    // With no mail left to read, page 163 is replaced by these fallback numbers in the first
    // event, and a second event still follows.
    EXPECT_EQ((std::vector<int>{-1, -1, 0}), mPages[0].ints);
    mPages.clear();
    // A refused opening tells no page at all, but its wait is gone too.
    reply.result = 2;
    Hub().Mail().OpenSystemMailSuccess(reply, id);
    EXPECT_TRUE(PageIds().empty());
    EXPECT_EQ(0, Waiting(212));
}

TEST_F(HubMail, OpeningMailsOfAKind) {
    EXPECT_EQ(0u, Hub().ReqOpenMail({}, 2));
    // Unlike deletes, a long list is cut and not split: ids 1 to 50 go out in one request, and 51
    // to 60 are not sent.
    Hub().ReqOpenMail(Ids(1, 60), 2);
    const auto sent = SentRequests(214);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSMailTypeOpReq& req = sent[0].Body().CSMailTypeOpReq;
    EXPECT_EQ(50, req.mailCount);
    EXPECT_EQ(50u, req.mails[49].mailId);

    Hold({1, 2});
    PkgCS::CSMailTypeOpRes reply;
    reply.construct();
    reply.request.opKind = 2;
    reply.request.mailCount = 2;
    reply.request.mails[0] = {1, 5};
    reply.request.mails[1] = {2, 5};
    // Neither entry has value 0, so nothing counts as opened and page 155 is all that is told.
    Hub().Mail().OpenMailSuccess(reply, sent[0].requestId);
    EXPECT_EQ(std::vector<std::int32_t>{155}, PageIds());
    // Value 0 marks mail 2 as opened. It leaves the list, mail 1 stays, and page 167 comes first
    // of two events.
    reply.request.mails[1].value = 0;
    Hub().Mail().OpenMailSuccess(reply, sent[0].requestId);
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(167, mPages[0].id);
    EXPECT_EQ(std::vector<int>{1}, mPages[0].ints);
    EXPECT_EQ(1u, Mails().GetMails().size());
}

TEST_F(HubMail, ListsByKind) {
    // Kind 3 is turned away with request id 0, while 0, 1, 2 and 5 are sent.
    EXPECT_EQ(0u, Hub().GetMailList(0, 10, 3));
    EXPECT_TRUE(SentRequests(204).empty());
    for (unsigned kind : {0u, 1u, 2u, 5u}) EXPECT_NE(0u, Hub().GetMailList(0, 10, kind));
    EXPECT_EQ(4u, SentRequests(204).size());

    Hold({1});
    auto reply = LogicTest::Make<PkgCS::CSMailGetListRes>();
    reply->result = 3;
    // Even with a nonzero result the list held so far is emptied and the three pages are told.
    Hub().Mail().GetFriendMailListSuccess(*reply, 1);
    EXPECT_TRUE(Mails().GetMails().empty());
    EXPECT_EQ((std::vector<std::int32_t>{153, 154, 160}), PageIds());

    // New mails ask for the counters again.
    reply->result = 0;
    reply->mailCount = 1;
    reply->mails[0].mailId = 9;
    Hub().Mail().GetFriendMailListSuccess(*reply, 1);
    // One counter request over both replies, so the failed one above asked for none.
    EXPECT_EQ(1u, SentRequests(210).size());
    Hub().Mail().GetMessageMailListFailure(10001, 1);
    // The first three ids belong to the successful reply, and the 240 to the failure after it.
    EXPECT_EQ((std::vector<std::int32_t>{153, 154, 160, 240}), PageIds());
}

TEST_F(HubMail, StatusChanges) {
    Hold({4});
    PkgCS::CSMailGetCountRes counts;
    counts.construct();
    counts.typeCount = 1;
    counts.types[0] = {2, 3, 3, 0};
    Hub().Mail().GetMailCountSuccess(counts, 1);
    // Kept as a starting point, so the later check measures the change and not a fixed number.
    const int unread = Mails().GetMailCountInfoByType(2).unreadCount;
    EXPECT_EQ(std::vector<std::int32_t>{160}, PageIds());

    Hub().SetMailStatus(4, 1);
    // The local mail changes as soon as the request is made, without waiting for the reply.
    EXPECT_EQ(1u, Mails().GetMailInfo(4)->status);
    PkgCS::CSMailSetStatusRes done;
    done.construct();
    done.mailId = 4;
    Hub().Mail().SetMailStatusSuccess(done, 1);
    // Once the reply is handled, the unread count of the mail's type is one lower.
    EXPECT_EQ(unread - 1, Mails().GetMailCountInfoByType(2).unreadCount);
    EXPECT_EQ((std::vector<std::int32_t>{160, 165}), PageIds());

    // Cut at 50 like opening mails: of 55 ids the last five are not sent.
    Hub().SetPatchMailStatus(Ids(1, 55), 1);
    EXPECT_EQ(50, SentRequests(216).at(0).Body().CSMailBatchSetStatusReq.mailCount);
    Hub().Mail().GetMailCountFailure(10001, 1);
    EXPECT_EQ(std::vector<std::int32_t>{155}, PageIds());
    // A failed counter request tells the page but doesn't bother the player with a box.
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace HubTest
