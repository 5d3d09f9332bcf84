// The hub's activity-box, activity-centre, notice, rating and recall requests.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardCastImpl.h"
#include "HubFixture.h"
#include "LogicTestSupport.h"

namespace HubTest {
namespace {

class HubActivity : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    template <typename Record>
    static void Post(unsigned command, Record& record) {
        Session().PostNotification(command, reinterpret_cast<unsigned char*>(&record), sizeof record);
    }
    static PkgCS::Notice Broadcast(std::uint64_t id) {
        PkgCS::Notice notice;
        notice.construct();
        notice.tag.noticeKind = 0;
        notice.tag.noticeId = id;
        return notice;
    }
};

TEST_F(HubActivity, NoticesReachTheNoticeSystemTheStripAndTheLogInFlow) {
    auto* strip = new VeyGame::BoardCastImpl();
    mPanels->Hold(34, strip);
    const std::uint32_t id = Hub().ReqNotice(0);
    const auto sent = SentRequests(481);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, sent[0].Body().CSNoticeReq.noticeKind);
    EXPECT_EQ(1u, sent[0].Body().CSNoticeReq.flag);
    EXPECT_TRUE(Hub().HasFailSlot(id));

    auto reply = LogicTest::Make<PkgCS::CSNoticeRes>();
    reply->noticeCount = 1;
    reply->notices[0] = Broadcast(77);
    Hub().NoticeSuccess(Bytes(*reply), sizeof *reply, id);
    EXPECT_FALSE(Hub().HasFailSlot(id));
    ASSERT_EQ(1u, Hub().GetPlayer()->GetNoticeSystem()->GetBroadcastItem().size());
    EXPECT_EQ(1, strip->mStartCalls);
    EXPECT_EQ(std::vector<std::int32_t>{248}, PageIds());

    // Without a player the answer still tells the log-in flow; a failure tells it twice over.
    Hub().SetPlayer(nullptr);
    Hub().NoticeSuccess(Bytes(*reply), sizeof *reply, id);
    EXPECT_EQ(std::vector<std::int32_t>{248}, PageIds());
    const std::uint32_t failing = Hub().ReqNotice(1);
    Hub().HandleCommonFailure(10001, failing);
    EXPECT_EQ((std::vector<std::int32_t>{248, 133}), PageIds());
    EXPECT_EQ(1u, Boxes().size());
    mPanels->Hold(34, nullptr);
    strip->DeleteThis();
}

TEST_F(HubActivity, ShownNoticesGoOutTwelveAtMost) {
    std::vector<PkgCS::NoticeTag> tags(15);
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i].noticeId = 100 + i;
    Hub().ReqNoticeHaveOpened(tags);
    Hub().ReqNoticeHaveOpened({});
    const auto sent = SentRequests(480);
    ASSERT_EQ(2u, sent.size());
    const PkgCS::CSNoticePlayNtf& first = sent[0].Body().CSNoticePlayNtf;
    ASSERT_EQ(12, first.tagCount);
    EXPECT_EQ(100u, first.tags[0].noticeId);
    EXPECT_EQ(111u, first.tags[11].noticeId);
    EXPECT_EQ(0, sent[1].Body().CSNoticePlayNtf.tagCount);
}

}  // namespace
}  // namespace HubTest
