// The hub's friends, ranks, hearts, sharing and invitation requests.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "HubFixture.h"

namespace HubTest {
namespace {

// Drives the hub's friend requests and hands finished replies straight to the Friends() handlers,
// then checks what came out: requests sent, pages told, components told and boxes opened. The
// fixture logs a player in before each test, since the handlers store their results in that
// player. PageIds() and ComponentIds() give the ids gathered since they were last read, so two
// reads in one test don't overlap; a test that looks into mPages itself has to clear it between
// steps. SentRequests() keeps growing during a test.
class HubFriends : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    // The platform singleton is released after the base teardown, so it is not taken away here
    // while the hub is still being shut down.
    void TearDown() override {
        HubFixture::TearDown();
        VeyGame::CvPlatformUtil::Release();
    }
    // Writes into the singleton that the share logic reads its platform from, so it must run
    // before the reply whose offer is to be checked.
    static void SetPlatform(int kind) { VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = kind; }
};

// An empty list returns request id 0 and sends nothing. Of 31 ids, FRIEND1000 to FRIEND1030, the
// first 30 travel: index 29 holds FRIEND1029, and FRIEND1030 is dropped instead of going into a
// second request.
TEST_F(HubFriends, FriendDetailsAskForAtMostThirty) {
    EXPECT_EQ(0u, Hub().ReqFriendInfo({}));
    EXPECT_TRUE(SentRequests(325).empty());
    std::vector<std::string> ids;
    for (int i = 0; i < 31; ++i) ids.push_back("FRIEND" + std::to_string(1000 + i));
    Hub().ReqFriendInfo(ids);
    const auto sent = SentRequests(325);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(30, sent[0].Body().CSGetFriendInfoReq.openIdCount);
    EXPECT_STREQ("FRIEND1029", sent[0].Body().CSGetFriendInfoReq.openIds[29]);
}

TEST_F(HubFriends, AnOverLongNameIsCutOnACharacterBoundary) {
    // 40 two-byte characters: 80 bytes for a 64-byte field.
    std::string name;
    for (int i = 0; i < 40; ++i) name += "\xC3\xA9";
    Hub().ReqSendHeart("FRIEND0001", name);
    const auto sent = SentRequests(171);
    ASSERT_EQ(1u, sent.size());
    const char* extra = sent[0].Body().CSTicketSendReq.receiver.extraId;
    // The field holds 63 bytes and a terminator. A cut at 63 would leave half of the 32nd
    // character, so the text ends after 31 whole ones, 31 * 2 = 62 bytes.
    EXPECT_EQ(62u, std::strlen(extra));
    EXPECT_EQ(name.substr(0, 62), std::string(extra));
}

// Whether a heart reply offers a share depends on the platform and on the friend's stored share
// status. Status 1 stops the offer on platform 1, while on platform 2 it is status 2 that does;
// the box type differs by platform too.
TEST_F(HubFriends, HeartRepliesAndTheShareOffer) {
    struct Row {
        int platform;
        std::uint32_t status;
        bool offered;
        std::uint32_t kind;
    };
    const Row rows[] = {{1, 1, false, 0}, {1, 2, true, 6}, {2, 2, false, 0}, {2, 1, true, 5}, {5, 3, true, 0}};
    for (const Row& row : rows) {
        // Platform and status in one number: 53 in a failure message is platform 5 with status 3.
        SCOPED_TRACE(row.platform * 10 + static_cast<int>(row.status));
        SetPlatform(row.platform);
        VeyGame::Player& me = *Hub().GetPlayer();
        // Set again for each row, so the shares of earlier rows can't use up the limit.
        me.mShareLimit = 3;
        PkgCS::ShareStatusList list{};
        list.construct();
        list.statusCount = 1;
        std::strcpy(list.statuses[0].openId, "FRIEND0001");
        list.statuses[0].status = row.status;
        // The friend's status has to be in the player before the reply is handled, because the
        // offer is decided from it.
        me.RefreshSendTickShare(0, list);
        const std::uint32_t id = Hub().ReqSendHeart("FRIEND0001", "Ada");
        auto reply = std::make_unique<PkgCS::CSTicketSendRes>();
        reply->construct();
        std::strcpy(reply->receiverOpenId, "FRIEND0001");
        Answered(id);
        Hub().Friends().SendHeartSuccess(*reply, id);
        ASSERT_EQ(1u, mPages.size());
        EXPECT_EQ(157, mPages[0].id);
        EXPECT_EQ("FRIEND0001", mPages[0].texts[0]);
        EXPECT_EQ(0, mPages[0].ints[1]);
        mPages.clear();
        ASSERT_EQ(row.offered ? 1u : 0u, Boxes().size());
        if (row.offered) {
            EXPECT_EQ(row.kind, Boxes()[0].type);
            EXPECT_EQ(11, Boxes()[0].kind1);
            EXPECT_EQ(12, Boxes()[0].kind2);
            // Its button shares with the queued friend.
            VeyGame::PopupGUI::self->OnConfirmClicked(1);
            const auto shares = SentRequests(714);
            ASSERT_FALSE(shares.empty());
            // The last share is the one to look at: those of earlier rows are still in the list.
            EXPECT_STREQ("FRIEND0001", shares.back().Body().CSShareTicketSendReq.openId);
            EXPECT_EQ(row.platform == 5 ? 0u : (row.platform == 1 ? 1u : 3u),
                      shares.back().Body().CSShareTicketSendReq.shareAction);
        }
        // Leaves nothing over for the next row: boxes are closed, the share queue is emptied entry
        // by entry and open share requests count as answered. A friend left in the queue could
        // otherwise be the one the next row's button shares with.
        ClearBoxes();
        while (!Hub().Friends().GetShareQueue().empty()) Hub().Friends().ShareFacade(0, nullptr);
        AnsweredAll(714);
        Advance(1.0);
    }
}

// A reply with a nonzero result arrives through the success handler, yet tells page 158 as a
// failure does, and queues nobody for sharing. The test leaves the reply's receiverOpenId unset,
// so the FRIEND0001 on the page comes from what the hub kept for the request id.
TEST_F(HubFriends, ARefusedHeartEndsLikeAFailedOne) {
    const std::uint32_t id = Hub().ReqSendHeart("FRIEND0001", "Ada");
    auto reply = std::make_unique<PkgCS::CSTicketSendRes>();
    reply->construct();
    reply->result = 4;
    Hub().Friends().SendHeartSuccess(*reply, id);
    ASSERT_EQ(1u, mPages.size()) << "the row is given back";
    EXPECT_EQ(158, mPages[0].id);
    EXPECT_EQ("FRIEND0001", mPages[0].texts[0]);
    EXPECT_TRUE(Hub().Friends().GetShareQueue().empty());
    // The request's open id is gone: a late failure tells nobody.
    mPages.clear();
    Hub().Friends().SendHeartFailure(10001, id);
    EXPECT_TRUE(mPages.empty());

    // A failed heart tells the page with the friend's open id.
    const std::uint32_t other = Hub().ReqSendHeart("FRIEND0002", "Bo");
    // Goes through the common failure path, which finds the heart's own failure handler by request
    // id; the late failure above called that handler directly.
    Hub().HandleCommonFailure(10001, other);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(158, mPages[0].id);
    EXPECT_EQ("FRIEND0002", mPages[0].texts[0]);

    // With nobody queued, the share button sends nothing.
    Hub().Friends().ShareFacade(1, nullptr);
    EXPECT_TRUE(SentRequests(714).empty());
}

TEST_F(HubFriends, ShareCodesAndFlowPoints) {
    // Pairs of the code passed in and the shareType expected on the wire. Codes 3, 7 and 26 have
    // no type of their own here and go out as 0.
    const std::pair<int, std::uint32_t> codes[] = {{2, 4}, {3, 0}, {7, 0}, {13, 6}, {20, 21}, {25, 25}, {26, 0}};
    // Each show-off is answered before the next, a quarter of a second later.
    for (const auto& code : codes) {
        Answered(Hub().ReqShareToLumeoMsg(code.first, "look"));
        Advance(0.25);
    }
    const auto shows = SentRequests(708);
    ASSERT_EQ(7u, shows.size());
    for (std::size_t i = 0; i < shows.size(); ++i) {
        EXPECT_EQ(codes[i].second, shows[i].Body().CSShareShowoffToLumeoReq.shareType) << codes[i].first;
        // The length counts the four characters of "look" without a terminator.
        EXPECT_EQ(4u, shows[i].Body().CSShareShowoffToLumeoReq.textLength);
    }

    const std::pair<int, bool> reports[] = {{1, true},  {2, false},  {6, true},  {19, false},
                                            {20, true}, {27, false}, {28, false}};
    for (const auto& report : reports) {
        Hub().ReportShareEvent(report.first, report.second);
        Advance(0.25);
    }
    // Reads in the order of the reports: 1 with true gives 0, 2 with false gives 2, and 20 with
    // true gives -1, which is sent like the others.
    EXPECT_EQ((std::vector<std::int32_t>{0, 2, 7, 8, -1, 9, 10}), SentShareFlowPoints());
}

// Result 3 stores the reply's value as the remaining invitations and tells components 365 and 368;
// result 0 tells 366 alone. The value stays 2 for both replies, so the last check shows that the
// count is kept, not where it came from.
TEST_F(HubFriends, InvitationReplies) {
    PkgCS::CSFriendInviteLimitRes reply;
    reply.construct();
    reply.result = 3;
    reply.value = 2;
    Hub().Friends().ReqInviteFriendSuccess(reply, 1);
    EXPECT_EQ(2, Hub().GetPlayer()->mInviteRemaining);
    EXPECT_EQ((std::vector<std::int32_t>{365, 368}), ComponentIds());
    reply.result = 0;
    Hub().Friends().ReqInviteFriendSuccess(reply, 1);
    EXPECT_EQ((std::vector<std::int32_t>{366}), ComponentIds());
    EXPECT_EQ(2, Hub().GetPlayer()->mInviteRemaining);
}

TEST_F(HubFriends, AllFriendsRanksOfAStage) {
    auto reply = std::make_unique<PkgCS::CSStageGetAllFriendsRankRes>();
    reply->construct();
    reply->value1 = 2;
    // Ends up as the rank page of both the puzzle and the week game system, whichever of them is
    // on show.
    reply->value2 = 17;
    reply->rowCount = 30;
    for (int i = 0; i < 30; ++i) {
        reply->rows[i].construct();
        std::strcpy(reply->rows[i].base.openId, ("FRIEND" + std::to_string(1000 + i)).c_str());
    }
    Hub().Friends().ReqAllFriendRankSuccess(*reply, 1);
    EXPECT_EQ((std::vector<std::int32_t>{139, 138, 162, 151}), PageIds());
    EXPECT_EQ(30u, Hub().GetPlayer()->GetRankCount());
    EXPECT_EQ(17, Hub().GetPlayer()->GetPuzzleSystem().mRankPage);
    EXPECT_EQ(17, Hub().GetPlayer()->GetWeekGameSystem().mRankPage);
    // With a nonzero result the first two page events, 139 and 138, are left out, while 162 and
    // 151 still go out.
    reply->result = 1;
    Hub().Friends().ReqAllFriendRankSuccess(*reply, 1);
    EXPECT_EQ((std::vector<std::int32_t>{162, 151}), PageIds());
}

}  // namespace
}  // namespace HubTest
