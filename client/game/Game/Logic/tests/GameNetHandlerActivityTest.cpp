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

// Starts each test with a logged-in player, whose systems the replies write to. Tests that need
// the case without one take the player away themselves.
class HubActivity : public HubFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, as the log-in uses what it prepares.
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    template <typename Record>
    static void Post(unsigned command, Record& record) {
        // Hands the record over as raw bytes, so nothing checks that the command number belongs to
        // the record's type; the caller must pair them correctly.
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
    // A bare pointer that the test frees itself at the end; the panels are merely told to hold it.
    auto* strip = new VeyGame::BoardCastImpl();
    mPanels->Hold(VeyGame::PanelType_BoardCast, strip);
    const std::uint32_t id = Hub().ReqNotice(0);
    const auto sent = SentRequests(481);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, sent[0].Body().CSNoticeReq.noticeKind);
    EXPECT_EQ(1u, sent[0].Body().CSNoticeReq.flag);
    // The request leaves a failure handler under its id. The success call below has to remove it,
    // or a later failure could still run for an answered request.
    EXPECT_TRUE(Hub().HasFailSlot(id));

    auto reply = LogicTest::Make<PkgCS::CSNoticeRes>();
    reply->noticeCount = 1;
    reply->notices[0] = Broadcast(77);
    Hub().Activities().NoticeSuccess(*reply, id);
    EXPECT_FALSE(Hub().HasFailSlot(id));
    // One reply feeds both the player's notice system, which keeps the notice, and the strip,
    // which queues it for display.
    ASSERT_EQ(1u, Hub().GetPlayer()->GetNoticeSystem()->GetBroadcastItem().size());
    ASSERT_EQ(1u, strip->mNotices.size()) << "the strip queued the notice";
    EXPECT_EQ(77u, strip->mNotices[0].tag.noticeId);
    EXPECT_EQ(std::vector<std::int32_t>{248}, PageIds());

    // Without a player the answer still tells the log-in flow; a failure tells it twice over.
    Hub().SetPlayer(nullptr);
    Hub().Activities().NoticeSuccess(*reply, id);
    EXPECT_EQ(std::vector<std::int32_t>{248}, PageIds());
    const std::uint32_t failing = Hub().ReqNotice(1);
    // The failure is matched to the request by its id, so it needs the new id and not the one
    // already answered.
    Hub().HandleCommonFailure(10001, failing);
    EXPECT_EQ((std::vector<std::int32_t>{248, 133}), PageIds());
    EXPECT_EQ(1u, Boxes().size());
    // The panels must let go of the strip before it is deleted, or they would keep a pointer to
    // freed memory.
    mPanels->Hold(VeyGame::PanelType_BoardCast, nullptr);
    strip->DeleteThis();
}

TEST_F(HubActivity, ShownNoticesGoOutTwelveAtMost) {
    std::vector<PkgCS::NoticeTag> tags(15);
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i].noticeId = 100 + i;
    Hub().ReqNoticeHaveOpened(tags);
    // An empty list is still sent, as a report with a count of 0.
    Hub().ReqNoticeHaveOpened({});
    const auto sent = SentRequests(480);
    ASSERT_EQ(2u, sent.size());
    const PkgCS::CSNoticePlayNtf& first = sent[0].Body().CSNoticePlayNtf;
    // 15 tags are cut to the first 12, so the ids run from 100 to 111 and the last three are
    // dropped.
    ASSERT_EQ(12, first.tagCount);
    EXPECT_EQ(100u, first.tags[0].noticeId);
    EXPECT_EQ(111u, first.tags[11].noticeId);
    EXPECT_EQ(0, sent[1].Body().CSNoticePlayNtf.tagCount);
    // The server never answers the report: when it expires nobody is told, so no network box.
    const std::uint32_t id = Hub().ReqNoticeHaveOpened(tags);
    const RequestCallBack* record = Session().FindRequest(id);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(nullptr, record->failCallBack);
    EXPECT_EQ(nullptr, record->okCallBack);
}

TEST_F(HubActivity, RefusedOrFailedBoxClaimsReplaceTheOpenBox) {
    struct Row {
        std::int32_t result;  // 1: a transport failure instead of a reply
        const char* text;
    };
    const Row rows[] = {{-105, "Box already claimed today"}, {-1, "Box not claimed"}, {1, "Reward not claimed"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        // Opens an unrelated box first. Finding exactly one box afterwards, with the row's text,
        // shows that it was replaced and not joined by a second.
        VeyGame::PopupGUI::self->ShowMessage(VeyGame::kMessageTypePopUpQu, {"Something else"},
                                             VeyGame::kMessageButtonOk);
        if (row.result == 1) {
            Hub().Activities().ReceiveActiveBoxFailure(10001, 1);
        } else {
            // -105 has a text of its own and -1 gets the general refusal.
            PkgCS::CSReceiveActiveBoxRes reply;
            reply.construct();
            reply.result = row.result;
            Hub().Activities().ReceiveActiveBoxSuccess(reply, 1);
        }
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(row.text, Boxes()[0].texts[0]);
        // Each row must start without boxes, or the count of one would fail on the next turn.
        ClearBoxes();
    }
    PkgCS::CSReceiveActiveBoxRes reply;
    reply.construct();
    // With the result left as constructed the claim succeeds: the value 6 travels with page event
    // 482 and no box opens.
    reply.value = 6;
    Hub().Activities().ReceiveActiveBoxSuccess(reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(482, mPages[0].id);
    EXPECT_EQ(std::vector<int>{6}, mPages[0].ints);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HubActivity, RedPointAndShowAtStart) {
    PkgCS::CSActivityRedPointNtf red;
    red.construct();
    // Tries a nonzero value and then 0, so the red point is seen going on and off again. Pages are
    // told both times.
    for (std::uint32_t value : {5u, 0u}) {
        red.value = value;
        Post(755, red);
        EXPECT_EQ(value != 0, Hub().GetPlayer()->mActivityCenterRedPoint);
    }
    EXPECT_EQ((std::vector<std::int32_t>{839, 839}), PageIds());
    PkgCS::CSActivityFristShowNtf show;
    show.construct();
    show.value = 0;
    Post(761, show);
    EXPECT_EQ(1u, Hub().GetPlayer()->GetMarketingCenter()->mWord);
}

TEST_F(HubActivity, StepRewardRepliesAndTheHeadCheck) {
    auto heads = LogicTest::Make<PkgCS::CSActivityHeadArrayNtf>();
    heads->headCount = 32;
    // Gives each head its own key, so 32 heads become 32 separate activities and none overwrites
    // another.
    for (std::uint16_t i = 0; i < 32; ++i) {
        heads->heads[i].key.id2 = i;
        heads->heads[i].key.id64 = 1000 + i;
    }
    Post(752, *heads);
    VeyGame::MarketingCenter& center = *Hub().GetPlayer()->GetMarketingCenter();
    ASSERT_EQ(32u, center.GetActivities().size());
    Hub().ReqMarketCenterCheckAllHead();
    const PkgCS::CSActivityHeadArrayCheckReq check = SentRequests(763).at(0).Body().CSActivityHeadArrayCheckReq;
    ASSERT_EQ(32, check.keyCount);
    // The keys go out in the order in which the center stores its activities, with id64 of the
    // head as the activity id.
    EXPECT_EQ(center.GetActivities().begin()->first.activityId, check.keys[0]);

    const VeyGame::ClientActivityHeadKey& key = center.GetActivities().begin()->first;
    Hub().ReqMarketCenterGetReward(&key, 0);
    const PkgCS::CSActivityGetOneProgressRewardReq asked =
        SentRequests(759).at(0).Body().CSActivityGetOneProgressRewardReq;
    EXPECT_EQ(key.activityId, asked.key.id64);
    EXPECT_EQ(key.order, asked.key.id2);

    // Progress for item 3 at step 0: result 2 applies the progress, result 0 takes the reward.
    auto reply = LogicTest::Make<PkgCS::CSActivityGetOneProgressRewardRes>();
    reply->result = 2;
    // The reply must carry the key that was asked for, since that is how the activity to update is
    // found.
    reply->progress.key = asked.key;
    reply->progress.value = 4;
    reply->progress.stateCount = 1;
    reply->progress.states[0].value1 = 3;
    reply->progress.states[0].value3 = 9;
    Hub().Activities().HandlerMarketCenterGetRewardSuccess(*reply, 1);
    const VeyGame::ClientActivityContent& content = center.GetActivities().begin()->second;
    // Result 2 files the state under its own value1, so item 3 gets the 9 while item 0 stays at 0.
    // The overall status 4 comes from progress.value.
    EXPECT_EQ(9u, content.Item(3).value3);
    EXPECT_EQ(0u, content.Item(0).value3);
    EXPECT_EQ(4, content.status);
    reply->result = 0;
    Hub().Activities().HandlerMarketCenterGetRewardSuccess(*reply, 1);
    // With result 0 the item for step 0 changes as well: its value3 goes from 0 to 9.
    EXPECT_EQ(9u, content.Item(0).value3);

    // A null key gives request id 0, and so does a check without a player below; 0 therefore means
    // that no request was made.
    EXPECT_EQ(0u, Hub().ReqMarketCenterGetReward(nullptr, 0));
    Hub().SetPlayer(nullptr);
    EXPECT_EQ(0u, Hub().ReqMarketCenterCheckAllHead());
}

TEST_F(HubActivity, RatingClaimsItsRewardOnceRated) {
    VeyGame::RateSystem& rate = *Hub().GetPlayer()->GetRateSystem();
    // Status and counter are what the request carries: they come out as value1 and value2 under
    // keyword 13.
    rate.mStatus = 1;
    rate.mCounter = 12;
    Hub().ReqRate();
    const PkgCS::CSSetAttrByKeywordReq req = SentRequests(705).at(0).Body().CSSetAttrByKeywordReq;
    EXPECT_EQ(13u, req.attr.keyword);
    EXPECT_EQ(1u, req.attr.value.evaluatemark.value1);
    EXPECT_EQ(12u, req.attr.value.evaluatemark.value2);

    PkgCS::CSSetAttrByKeywordRes done;
    done.construct();
    Hub().Activities().RateSuccess(done, 1);
    // With the status at 1 the stored rating is followed at once by the reward claim, command 807.
    EXPECT_EQ(1u, SentRequests(807).size());
    // At status 3 the same reply must not claim again, so the number of claims stays at one.
    rate.mStatus = 3;
    Hub().Activities().RateSuccess(done, 1);
    EXPECT_EQ(1u, SentRequests(807).size());
    EXPECT_EQ(std::vector<std::int32_t>{169}, PageIds());

    // The reply holds just a result code; the amounts come from the rate system. The text names
    // mRewardB first as gold, then mRewardA as diamonds.
    rate.mRewardA = 20;
    rate.mRewardB = 300;
    PkgCS::CSRateRewardRes result = 0;
    Hub().Activities().RateRewardSuccess(result, 1);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ((std::vector<std::string>{"You got 300 gold and 20 diamonds", "Thanks for rating"}), Boxes()[0].texts);
    result = 1;
    Hub().Activities().RateRewardSuccess(result, 1);
    EXPECT_EQ((std::vector<std::int32_t>{169, 170}), PageIds());
}

TEST_F(HubActivity, ARewardTextAskingForATextIsShownAsItStands) {
    std::string former;
    // The folder has to be entered before LoadConfig, so that the texts are read from the
    // "literal" fixture.
    EnterFixtureFolder("literal", former);
    VeyGame::ConfigCenter::self->LoadConfig(0x1);
    PkgCS::CSRateRewardRes result = 0;
    Hub().Activities().RateRewardSuccess(result, 1);
    ASSERT_EQ(1u, Boxes().size());
    // The text asks for a string where the reward has just numbers. Formatting it would treat a
    // number as a pointer, so it has to come out with its marks untouched.
    EXPECT_EQ("Reward %s for %d", Boxes()[0].texts[0]);
}

TEST_F(HubActivity, RecallOutcomesReachTheRecallSystem) {
    const std::uint32_t id = Hub().ReqCallBackFriend(std::string(70, 'f'), "come back");
    const PkgCS::CSInviteLostPlayerReq req = SentRequests(810).at(0).Body().CSInviteLostPlayerReq;
    // An id of 70 characters is cut to 63 and the request still goes out.
    EXPECT_EQ(std::string(63, 'f'), req.friendOpenId);
    EXPECT_EQ("come back", std::string(req.message));
    PkgCS::CSInviteLostPlayerRes reply;
    reply.construct();
    LogicTest::Copy(reply.friendOpenId, "FRIEND0001");
    Hub().Activities().ReqCallBackFriendSuccess(reply, id);
    // 2 is a refusal. It tells the pages 443, the same as a transport failure, while the untouched
    // result before it gives 442.
    reply.result = 2;
    Hub().Activities().ReqCallBackFriendSuccess(reply, id);
    Hub().Activities().ReqCallBackFriendFailure(10001, id);
    const VeyGame::CallBackSystem& recall = *Hub().GetPlayer()->GetCallBackSystem();
    EXPECT_EQ((std::vector<std::int32_t>{442, 443, 443}), PageIds()) << "recalled, refused, failed";
    EXPECT_TRUE(Boxes().empty());

    auto conf = LogicTest::Make<PkgCS::CSInviteLostPlayerConfigNtf>();
    conf->configCount = 2;
    Post(901, *conf);
    // The entries were left blank, so the number of steps follows configCount and not their
    // content.
    EXPECT_EQ(2u, recall.GetRewardSteps().size());
}

}  // namespace
}  // namespace HubTest
