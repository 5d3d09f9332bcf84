// The hub's live PvP match requests and notifications.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "HubServerSupport.h"
#include "MatchSystem.h"
#include "PageHooksProbe.h"
#include "PlayerData.h"

namespace HubTest {
namespace {

// Follows a live match from the application through the heartbeats to chat and notifications,
// checking both what is sent and how MatchSystem changes. The handlers act on the state they find
// there, so a test first sets the bet state, poll flags or rival it needs and then delivers a
// reply, directly to a handler or as a notification through the session. The fixture supplies
// PlayerData, from which requests take the score and the random prop, and three hearts, without
// which ReqMatch sends nothing.
class HubMatch : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        VeyGame::PlayerData::Create();
        LogInQuietly("PLAYER0001");
        PkgCS::heartdata hearts{};
        hearts.heartCount = 3;
        Hub().GetPlayer()->GetHeart().SetHeartInfo(hearts);
    }
    // PlayerData is deleted after the hub is down, and the pointer is cleared so that nothing
    // later finds a deleted object through it.
    void TearDown() override {
        HubFixture::TearDown();
        delete VeyGame::PlayerData::self;
        VeyGame::PlayerData::self = nullptr;
    }
    static VeyGame::MatchSystem& Match() { return *Hub().GetPlayer()->GetMatchSystem(); }
    // Builds a record on the heap and runs construct() before handing it out, so a test sets its
    // fields on top of the record's starting values.
    template <typename Record>
    static std::unique_ptr<Record> Make() {
        auto record = std::make_unique<Record>();
        record->construct();
        return record;
    }
    // A heartbeat reply of result 0 with the own and the rival's status.
    static std::unique_ptr<PkgCS::CSPvpMatchStatusGetHeartBeatRes> Beat(std::uint32_t own, std::uint32_t rival) {
        auto reply = Make<PkgCS::CSPvpMatchStatusGetHeartBeatRes>();
        reply->self.status = own;
        reply->rival.status = rival;
        return reply;
    }
    // Calls the handler with a made-up request id, so no heartbeat has to be under way.
    void Answer(PkgCS::CSPvpMatchStatusGetHeartBeatRes& reply) { Hub().Match().MatchHeartBeatSuccess(reply, 1); }
};

TEST_F(HubMatch, WithoutHeartsTheBuyPageOpensAndNothingIsSent) {
    PkgCS::heartdata none{};
    Hub().GetPlayer()->GetHeart().SetHeartInfo(none);
    {
        // The probe lives for this block alone. When it ends, the same request is tried without a
        // shop page to open.
        PageHooksProbe pages;
        EXPECT_EQ(0u, Hub().ReqMatch(1, {}, 0));
        EXPECT_EQ(1, pages.mHeartShops) << "the shop opens on its hearts";
        EXPECT_TRUE(SentRequests(430).empty());
    }
    // No shop page built: still nothing sent.
    EXPECT_EQ(0u, Hub().ReqMatch(1, {}, 0));
    EXPECT_TRUE(SentRequests(430).empty());
}

// Twelve props are cut to the first ten, so index 9 holds prop 10. The random prop from PlayerData
// travels apart from them, in items, and doesn't use up one of the ten places. The last argument
// of ReqMatch becomes sameAsLastRound.
TEST_F(HubMatch, TheApplicationCarriesAtMostTenPropsAndNeverTheFaceToFaceKindByDefault) {
    VeyGame::PlayerData::self->userGameVO.randomPropID = 4;
    std::vector<unsigned> props;
    for (unsigned i = 1; i <= 12; ++i) props.push_back(i);
    const std::uint32_t id = Hub().ReqMatch(3, props, 1);
    const auto sent = SentRequests(430);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSPvpMatchApplyReq& req = sent[0].Body().CSPvpMatchApplyReq;
    EXPECT_EQ(3u, req.matchKind);
    EXPECT_EQ(0u, req.value3);
    EXPECT_EQ(1u, req.purchase.sameAsLastRound);
    ASSERT_EQ(10u, req.purchase.propIdsCount);
    EXPECT_EQ(10u, req.purchase.propIds[9]);
    ASSERT_EQ(1u, req.items.valuesCount);
    EXPECT_EQ(4u, req.items.values[0]);
    EXPECT_TRUE(Hub().HasFailSlot(id));
}

TEST_F(HubMatch, ApplicationReplies) {
    auto reply = Make<PkgCS::CSPvpMatchApplyRes>();
    reply->value1 = 5000;
    Hub().Match().MatchSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(201, mPages[0].id);
    // The 5000 of the reply reaches the page as 1000, not as it was sent.
    EXPECT_EQ(std::vector<int>{1000}, mPages[0].ints);
    mPages.clear();

    // Applied too often while a search runs: logged only.
    reply->result = -111;
    // The running search is what silences -111. After StartMatch(false, 0) the same reply tells
    // page 202 with the code.
    Match().StartMatch(true, 30);
    Hub().Match().MatchSuccess(*reply, 1);
    EXPECT_TRUE(mPages.empty());
    Match().StartMatch(false, 0);
    Hub().Match().MatchSuccess(*reply, 1);
    // The page's entity hears the components' 396 as well.
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(202, mPages[0].id);
    EXPECT_EQ(std::vector<int>{-111}, mPages[0].ints);
    EXPECT_EQ((std::vector<std::int32_t>{396}), ComponentIds());

    // The application's own failure slot after the common message.
    mPages.clear();
    // Set to the opposite of what the failure must leave behind, so the checks below can't pass by
    // themselves: bet state back to 1, rematch off and its stage at -1.
    Match().mBetState = 0;
    Match().mRematch = true;
    const std::uint32_t id = Hub().ReqMatch(1, {}, 0);
    Hub().HandleCommonFailure(10001, id);
    ASSERT_EQ(1u, Boxes().size());
    ASSERT_EQ(2u, mPages.size());
    // A request that failed has no result from a reply, so the page gets -104 in its place.
    EXPECT_EQ(std::vector<int>{-104}, mPages[0].ints);
    EXPECT_EQ(1, Match().mBetState);
    EXPECT_FALSE(Match().mRematch);
    EXPECT_EQ(-1, Match().mRematchStage);
}

// Both heartbeats go out with a final score of 1234 at hand. The first one leaves the score at 0;
// the second, with status 3, carries it together with the own token, 66, in value1.
TEST_F(HubMatch, TheHeartbeatCarriesTheScoreOnlyWhenReporting) {
    Match().GetRival().openId = "RIVAL0001";
    Match().GetMine().token = 66;
    VeyGame::PlayerData::self->userGameVO.finalScore = 1234;
    Hub().MatchHeartBeat(PkgCS::PVPMATCH_KNOW_RIVAL);
    Hub().MatchHeartBeat(PkgCS::PVPMATCH_REPORT_SCORE);
    const auto sent = SentRequests(432);
    ASSERT_EQ(2u, sent.size());
    const auto& plain = sent[0].Body().CSPvpMatchStatusGetHeartBeatReq;
    EXPECT_STREQ("RIVAL0001", plain.rivalOpenId);
    EXPECT_EQ(0u, plain.status.score);
    EXPECT_EQ(1u, plain.status.value2);
    const auto& report = sent[1].Body().CSPvpMatchStatusGetHeartBeatReq;
    EXPECT_EQ(3u, report.status.status);
    EXPECT_EQ(1234u, report.status.score);
    EXPECT_EQ(66u, report.status.value1);
}

TEST_F(HubMatch, HeartbeatErrorsWhileTheMatchIsPaid) {
    struct Case {
        std::int32_t result;
        bool reset;
    };
    // A paid match survives a passing error, but not -114.
    const Case cases[] = {{-114, true}, {-115, false}, {4, false}};
    for (const Case& c : cases) {
        // Bet state 0 is the paid match and 1 the state after a reset. All three values are set
        // anew for each case, because the reset by -114 changes them.
        Match().mBetState = 0;
        Match().mChatPollOn = true;
        Match().GetMine().status = 2;
        auto reply = Make<PkgCS::CSPvpMatchStatusGetHeartBeatRes>();
        reply->result = c.result;
        mPages.clear();
        Answer(*reply);
        EXPECT_EQ(c.reset ? 1 : 0, Match().mBetState) << c.result;
        EXPECT_EQ(!c.reset, Match().mChatPollOn) << c.result;
        // A reset tells 207 and then 396; a passing error tells nobody, and the chat poll stays
        // on.
        EXPECT_EQ((c.reset ? std::vector<std::int32_t>{207, 396} : std::vector<std::int32_t>{}), PageIds()) << c.result;
    }
    auto gone = Make<PkgCS::CSPvpMatchStatusGetHeartBeatRes>();
    // This result also resets a paid match, but with page 217 alone and without the 396.
    gone->result = -121;
    Match().mBetState = 0;
    Answer(*gone);
    EXPECT_EQ(1, Match().mBetState);
    EXPECT_EQ((std::vector<std::int32_t>{217}), PageIds());
}

TEST_F(HubMatch, OwnStatusThreeAsksForTheResultAtOnce) {
    Match().GetRival().waitingForResult = true;
    auto reply = Beat(3, 2);
    reply->self.value1 = 42;
    Answer(*reply);
    EXPECT_EQ((std::vector<std::int32_t>{206}), PageIds());
    EXPECT_FALSE(Match().GetRival().waitingForResult);
    EXPECT_EQ(42, Match().GetMine().token);
    const auto sent = SentRequests(432);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(4u, sent[0].Body().CSPvpMatchStatusGetHeartBeatReq.status.status);
}

// Pairs of own and rival status with the page and the poll they lead to. Swapping the two sides
// matters: 5/7 tells 210, but 7/5 tells 212. In these rows the again poll goes on where the own
// status is 6, even for 6/6, which tells no page, and the idle poll goes on for 4/4 alone.
TEST_F(HubMatch, HeartbeatStatusTable) {
    struct Case {
        std::uint32_t own;
        std::uint32_t rival;
        std::vector<std::int32_t> pages;
        bool again;
        bool idle;
    };
    const Case cases[] = {
        {2, 1, {205}, false, false}, {4, 4, {209}, false, true},  {6, 6, {}, true, false},
        {5, 7, {210}, false, false}, {7, 5, {212}, false, false}, {5, 6, {211}, false, false},
        {6, 5, {213}, true, false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, since one hub serves the whole table: the poll started by 6/6
        // would otherwise still be on when 5/7 is checked.
        Match().mAgainPollOn = false;
        Match().mIdlePollOn = false;
        auto reply = Beat(c.own, c.rival);
        Answer(*reply);
        EXPECT_EQ(c.pages, PageIds()) << c.own << "/" << c.rival;
        EXPECT_EQ(c.again, Match().mAgainPollOn) << c.own << "/" << c.rival;
        EXPECT_EQ(c.idle, Match().mIdlePollOn) << c.own << "/" << c.rival;
    }
}

TEST_F(HubMatch, AFailedHeartbeatResetsTheMatch) {
    struct Case {
        int error;
        std::int32_t event;
    };
    // Error 10004 tells 207 where the other two tell 208. The reset that follows is the same for
    // all three.
    const Case cases[] = {{10001, 208}, {10003, 208}, {10004, 207}};
    for (const Case& c : cases) {
        // Filled again for each case, because the failure before has emptied them.
        Match().mBetState = 0;
        Match().GetMine().chatText = "hi";
        Match().GetRival().openId = "RIVAL0001";
        Hub().Match().MatchHeartBeatFailure(c.error, 1);
        EXPECT_EQ((std::vector<std::int32_t>{c.event, 396}), PageIds()) << c.error;
        EXPECT_EQ((std::vector<std::int32_t>{396}), ComponentIds());
        EXPECT_EQ(1, Match().mBetState);
        EXPECT_TRUE(Match().GetMine().chatText.empty());
        EXPECT_TRUE(Match().GetRival().openId.empty());
    }
    // For the idle heartbeat the same 10004 leads to 208, so the two failure handlers can't be
    // exchanged.
    Hub().Match().MatchIdelHeartBeatFailure(10004, 1);
    EXPECT_EQ((std::vector<std::int32_t>{208, 396}), PageIds());
}

TEST_F(HubMatch, ALongChatPhraseIsCutOnACharacterBoundary) {
    // 100 two-byte characters, 200 bytes: 63 of them fit into 127 bytes.
    std::string phrase;
    for (int i = 0; i < 100; ++i) phrase += "\xC3\xA9";
    Match().GetMine().chatText = phrase;
    Hub().ReqMatchChat();
    const auto sent = SentRequests(439);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::ChatContent& content = sent[0].Body().CSPvpMatchChatReq.content;
    EXPECT_EQ(126, content.length);
    // The last byte sent is the second half of the 63rd character, so no character is split.
    EXPECT_EQ(0xA9, content.text[125]);
    EXPECT_TRUE(Match().GetMine().chatText.empty());

    // A phrase that fits goes whole, 128 bytes included.
    Match().GetMine().chatText = std::string(128, 'a');
    Hub().ReqMatchChat();
    EXPECT_EQ(128, SentRequests(439)[1].Body().CSPvpMatchChatReq.content.length);

    auto reply = Make<PkgCS::CSPvpMatchChatRes>();
    reply->content.length = 2;
    reply->content.text[0] = 'o';
    reply->content.text[1] = 'k';
    Hub().Match().MatchChatSuccess(*reply, 1);
    // Two characters are taken, as the length says; the test writes no terminator behind them.
    EXPECT_EQ("ok", Match().mChatText);
    EXPECT_EQ((std::vector<std::int32_t>{214}), PageIds());
}

TEST_F(HubMatch, TheMatchNotificationKeepsTheRivalOnlyWhileSearching) {
    auto ntf = Make<PkgCS::CSPvpMatchApplyNtf>();
    std::strcpy(ntf->rival.openId, "RIVAL0002");
    // Posted through the session, so the way from command 436 to the handler is tested as well.
    // Without a search the rival is ignored.
    Session().PostNotification(436, Bytes(*ntf), sizeof *ntf);
    EXPECT_TRUE(PageIds().empty());
    Match().StartMatch(true, 60);
    // The same bytes now count. The rival is stored, the heartbeat starts, and the search is over,
    // so IsWaiting() is false.
    Session().PostNotification(436, Bytes(*ntf), sizeof *ntf);
    EXPECT_EQ((std::vector<std::int32_t>{203, 397}), PageIds());
    EXPECT_EQ((std::vector<std::int32_t>{397}), ComponentIds());
    EXPECT_EQ("RIVAL0002", Match().GetRival().openId);
    EXPECT_TRUE(Match().GetRival().heartbeatOn);
    EXPECT_FALSE(Match().IsWaiting());
}

TEST_F(HubMatch, TheCheatReportIsAMailToTheRival) {
    Match().GetRival().openId = "RIVAL0003";
    Hub().ReportCheat();
    const auto sent = SentRequests(200);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(8u, sent[0].Body().CSMailSendReq.mailType);
    EXPECT_STREQ("RIVAL0003", sent[0].Body().CSMailSendReq.receiverOpenId);
    // Called directly and not through the common failure path, so the one box is the handler's
    // own.
    Hub().Match().ReportCheatFailure(10001, sent[0].requestId);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100201)}, Boxes()[0].texts);
}

}  // namespace
}  // namespace HubTest

namespace HubTest {
namespace {

// The rows build on each other: the second expects the thresholds the first has stored, so their
// order matters. A count of 0 leaves them alone, while 51, one more than the 50 slots filled here,
// still stores 3, 4 and 5.
TEST_F(HubMatch, TheTimeTableNotificationStoresTheThresholdsAndSlots) {
    struct Row {
        const char* name;
        std::int32_t windows;
        std::uint32_t level, gold, diamonds;
        std::int32_t storedLevel, storedGold, storedDiamonds;
    };
    const Row rows[] = {
        // The record orders level, gold, diamonds.
        {"thresholds in their order", 2, 10, 50000, 20, 10, 50000, 20},
        {"no windows: nothing changes", 0, 99, 99, 99, 10, 50000, 20},
        {"a count past the table", 51, 3, 4, 5, 3, 4, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto ntf = Make<PkgCS::CSPvpMatchTimeConfig>();
        ntf->windowCount = row.windows;
        // A slot's id equals its index, so ids 0 to 49 exist and 50 can't come from the record.
        for (std::uint32_t i = 0; i < 50; ++i) ntf->windows[i] = {i, 1};
        ntf->value1 = row.level;
        ntf->value2 = row.gold;
        ntf->value3 = row.diamonds;
        ntf->richWindowCount = 1;
        ntf->richWindows[0] = {7, 1};
        Post(438, *ntf);
        EXPECT_EQ(row.storedLevel, Match().mMinLevel);
        EXPECT_EQ(row.storedGold, Match().mMinGold);
        EXPECT_EQ(row.storedDiamonds, Match().mMinDiamonds);
    }
    // Checks what the last row left behind. With a count of 51, slot 49 is found and nothing was
    // read past the table as a slot 50.
    EXPECT_NE(nullptr, Match().GetTimeConfigById(49));
    EXPECT_EQ(nullptr, Match().GetTimeConfigById(50));
    EXPECT_NE(nullptr, Match().GetRichTimeConfigById(7));
}

}  // namespace
}  // namespace HubTest
