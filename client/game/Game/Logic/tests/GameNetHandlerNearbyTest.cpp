// The hub's nearby-player requests: position, nearby list, strangers and messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "LogicTestSupport.h"
#include "MailUserDataBlock.h"
#include "XpkBuf.h"

namespace HubTest {
namespace {

// Feeds hand-built replies straight to the hub's nearby handler and checks what comes out: the
// requests queued for the server, the page and component events, and the nearby model of the
// signed-in player. Two helpers prepare the input, one filling that model with neighbours and one
// building list replies. Every test starts logged in, because the model hangs off the player. The
// last test also goes through the session, posting a notification instead of calling the handler.
class HubNearby : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    // This is the player's model, while Hub().Nearby() is the handler that takes the replies. It
    // dereferences GetPlayer(), so it needs the log-in from SetUp.
    static VeyGame::LBSSystem& Nearby() { return Hub().GetPlayer()->GetLBSSystem(); }
    // Nearby players with these genders (1 male, 2 female).
    static void Neighbours(const std::vector<int>& genders) {
        for (std::size_t i = 0; i < genders.size(); ++i) {
            VeyGame::LocalPlayerInfo info;
            // Ids follow the position in the list, so the first neighbour is NEAR0000, the id the
            // message test looks up.
            info.openId = "NEAR000" + std::to_string(i);
            info.detail = genders[i];
            Nearby().SetPlayerInfo(info);
        }
    }
    static PkgCS::CSLBSRankGetRes ListReply(std::uint32_t type, std::uint32_t count, std::uint32_t notListed) {
        PkgCS::CSLBSRankGetRes reply;
        reply.construct();
        reply.rankType = type;
        reply.playerCount = count;
        reply.notListed = notListed;
        return reply;
    }
};

TEST_F(HubNearby, APositionUploadFetchesTheListTheLobbyAskedFor) {
    Hub().SetLBSRankType(2);
    PkgCS::PositionInfo position;
    position.construct();
    const std::uint32_t id = Hub().SetPlayerPosition(position, 1);
    PkgCS::CSSetPlayerPositionRes done;
    done.construct();
    // A zero result makes the handler send the list request (304) itself, with the rank type 2
    // stored beforehand.
    Hub().Nearby().SetPlayerPositionSuccess(done, id);
    const auto sent = SentRequests(304);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(15u, sent[0].Body().CSLBSRankGetReq.infoMask);
    EXPECT_EQ(2u, sent[0].Body().CSLBSRankGetReq.rankType);
    EXPECT_FALSE(Hub().HasFailSlot(id));

    // A non-zero result arrives through the same success handler, but raises page 242 and sends no
    // second list request.
    done.result = 1;
    Hub().Nearby().SetPlayerPositionSuccess(done, id);
    EXPECT_EQ(std::vector<std::int32_t>{242}, PageIds());
    EXPECT_EQ(1u, SentRequests(304).size());
}

TEST_F(HubNearby, TheNearbyCountFollowsTheGenderAsked) {
    Neighbours({1, 2, 1, 0});
    struct Row {
        std::uint32_t type;
        std::uint32_t notListed;
        std::vector<std::int32_t> events;
        std::vector<int> values;
    };
    // With two males, one female and one of gender 0 held, type 1 reports 2 and type 2 reports 1.
    // Type 0 passes on the server's 9, and a set notListed raises 242 without values.
    const Row rows[] = {{1, 0, {234}, {0, 2}},  // the male rows held, not the server's count
                        {2, 0, {234}, {0, 1}},
                        {0, 0, {234}, {0, 9}},
                        {1, 1, {242}, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type * 10 + row.notListed);
        auto reply = ListReply(row.type, 9, row.notListed);
        Hub().Nearby().ReqLBSRankSuccess(reply, 1);
        ASSERT_EQ(1u, mPages.size());
        EXPECT_EQ(row.events[0], mPages[0].id);
        EXPECT_EQ(row.values, mPages[0].ints);
        mPages.clear();
    }
    // The replies only report counts; the four neighbours stay in the model.
    EXPECT_EQ(4u, Nearby().GetLBSRankList().size());
}

TEST_F(HubNearby, StrangersAreAskedThirtyAtMost) {
    // An empty list returns id 0 and sends nothing, so the first 310 request below belongs to the
    // 45 ids.
    EXPECT_EQ(0u, Hub().ReqStrangerInfo({}));
    std::vector<std::string> ids;
    for (int i = 0; i < 45; ++i) ids.push_back("STRANGER" + std::to_string(i));
    ids[0] = std::string(80, 'x');
    const std::uint32_t id = Hub().ReqStrangerInfo(ids);
    const PkgCS::CSStrangerInfoGetReq req = SentRequests(310).at(0).Body().CSStrangerInfoGetReq;
    EXPECT_EQ(30, req.openIdCount);
    EXPECT_EQ(7u, req.infoMask);
    // The 80-character id is cut to 63, and the cut does not disturb the ids after it.
    EXPECT_EQ(std::string(63, 'x'), req.openIds[0]);
    EXPECT_EQ("STRANGER29", std::string(req.openIds[29]));

    auto reply = LogicTest::Make<PkgCS::CSStrangerInfoGetRes>();
    Hub().Nearby().StrangerInfoSuccess(*reply, id);
    EXPECT_TRUE(PageIds().empty());
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetRequestIds().empty());
}

TEST_F(HubNearby, AMessageCarriesTheSenderAndAtMost128BytesOfText) {
    VeyGame::LocalPlayerInfo& me = Hub().GetPlayer()->GetMyRankInfo();
    me.name = "Mia";
    me.headUrl = "http://pictures.example/mia";
    me.detail = 2;
    // 127 ASCII bytes and a two-byte character: the character does not fit and is left out whole.
    const std::string text = std::string(127, 'a') + "\xC3\xA9" + "tail";
    Hub().SendMessageReq("NEAR0001", 3, text);
    const PkgCS::CSMailSendReq req = SentRequests(200).at(0).Body().CSMailSendReq;
    EXPECT_EQ("NEAR0001", std::string(req.receiverOpenId));
    EXPECT_EQ(5u, req.mailType);
    // The block starts with its version word, 18.
    ASSERT_GT(req.userDataLength, 4u);
    // The version word is stored with its highest byte first: 0, 0, 0, 18.
    EXPECT_EQ(0, req.userData[0]);
    EXPECT_EQ(18, req.userData[3]);
    PkgCS::MailUserData data;
    ASSERT_EQ(0, PkgCS::MailUserDataBlock::unpack(req.userData, req.userDataLength, &data));
    const PkgCS::MailMessageData& message = data.content.MailMessageData;
    // The type inside the block is 1, separate from the request's own mail type 5.
    EXPECT_EQ(1u, data.mailType);
    EXPECT_EQ("Mia", std::string(message.display.title));
    EXPECT_EQ("http://pictures.example/mia", std::string(message.display.content));
    EXPECT_EQ(2u, message.display.value1);
    EXPECT_EQ(3u, message.value1);
    EXPECT_EQ(127u, message.dataLength);
}

TEST_F(HubNearby, MessageRepliesKeepTheHistoryAndTheCoolDown) {
    Neighbours({1});
    VeyGame::HistroyMessageBox& history = Nearby().GetMessageBox();
    history.PrepareAddSelfMsg("hello", "", "");
    PkgCS::CSMailSendRes reply;
    reply.construct();
    reply.result = 3;
    LogicTest::Copy(reply.receiverOpenId, "NEAR0000");
    Hub().Nearby().SendMessageSuccess(reply, 1);
    EXPECT_FALSE(history.IsWaiting());
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(244, mComponents[0].id);
    // The event carries the address of the caller's reply, so a listener may use it only while
    // that reply lives.
    EXPECT_EQ(static_cast<void*>(&reply), mComponents[0].data);
    mComponents.clear();

    // The refused reply ended the wait, so a message is prepared again for the successful one.
    history.PrepareAddSelfMsg("hello", "", "");
    reply.result = 0;
    reply.mailId = 88;
    reply.cooldown = 0x100000064ull;  // only the low 32 bits count
    Hub().Nearby().SendMessageSuccess(reply, 1);
    const std::int64_t offset = Hub().GetPlayer()->GetServerOffsetTime();
    // 0x100000064 keeps only 0x64, which is 100; the server offset is then added to give the
    // stored mail time.
    EXPECT_EQ(static_cast<std::uint64_t>(100 + offset), Nearby().FindPlayer("NEAR0000")->message.mail.mailTime);
    ASSERT_NE(nullptr, history.GetHistroyMsg("NEAR0000"));
    EXPECT_EQ(std::vector<std::int32_t>{243}, ComponentIds());
    Hub().Nearby().SendMessageFailure(10001, 1);
    EXPECT_EQ(std::vector<std::int32_t>{245}, ComponentIds());
}

TEST_F(HubNearby, DeletingThePositionAndTheNeighbourNotices) {
    const std::uint32_t id = Hub().ClearLBSPositon();
    PkgCS::CSDelPlayerPositionRes reply;
    reply.construct();
    Hub().Nearby().ClearLBSPositonSuccess(reply, id);
    // Result 0 raises 236, a non-zero result 237 and a failed request 238, in that order.
    reply.result = 1;
    Hub().Nearby().ClearLBSPositonSuccess(reply, id);
    Hub().Nearby().ClearLBSPositonFailure(10001, id);
    EXPECT_EQ((std::vector<std::int32_t>{236, 237, 238}), PageIds());

    Neighbours({1, 2});
    PkgCS::CSReloadNtf reload;
    reload.construct();
    // The notification is handled within this call, so the list can be checked right after it.
    Session().PostNotification(317, reinterpret_cast<unsigned char*>(&reload), sizeof reload);
    EXPECT_TRUE(Nearby().GetLBSRankList().empty());
}

}  // namespace
}  // namespace HubTest
