// The hub's weekly-contest requests and notifications.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "WeekGameSystem.h"

namespace HubTest {
namespace {

using Answer = VeyGame::WeekGameSystem::Answer;

// Starts each test with a signed-in player, because Week() goes through GetPlayer(). Two things
// share the name: Week() is the player's model, which keeps the last answer, while Hub().Week()
// holds the reply handlers. Most tests call those handlers directly with a hand-made reply and
// then read the model.
class HubWeek : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    void TearDown() override {
        // The record is a singleton that outlives the test, so moves and flags left in it would
        // leak into the next one.
        VeyGame::RecordOperate::GetInstance()->ClearRecord();
        HubFixture::TearDown();
    }
    static VeyGame::WeekGameSystem& Week() { return Hub().GetPlayer()->GetWeekGameSystem(); }
    template <typename Record>
    static std::unique_ptr<Record> Make() {
        // construct() runs before any field is set, so a test fills in just the fields its case is
        // about.
        auto record = std::make_unique<Record>();
        record->construct();
        return record;
    }
};

TEST_F(HubWeek, AStageStartKeepsTheBattleIdAndClearsThePassRecords) {
    // Two entries are put in first; otherwise the empty check after the request would prove
    // nothing.
    VeyGame::PuzzleGameData::GetInstance()->mWeekLevelPassInfos.resize(2);
    const std::uint32_t id = Hub().ReqStartWeekGame(4);
    EXPECT_TRUE(VeyGame::PuzzleGameData::GetInstance()->mWeekLevelPassInfos.empty());
    ASSERT_EQ(1u, SentRequests(1292).size());
    EXPECT_EQ(4u, SentRequests(1292)[0].Body().CSWeekMatchStartReq.stageId);

    auto reply = Make<PkgCS::CSWeekMatchStartRes>();
    reply->battleId = 0xFFFFFFFEu;  // sign-extended
    Hub().Week().StartWeekGameSuccess(*reply, id);
    // The 32-bit 0xFFFFFFFE is -2 when read as signed, and widening -2 to 64 bits fills the upper
    // half with ones. Zero extension would give 0x00000000FFFFFFFE instead.
    EXPECT_EQ(0xFFFFFFFFFFFFFFFEull, Hub().GetStageBattleId());
    EXPECT_EQ(Answer::kStarted, Week().mLastAnswer);
    // A result other than 0 turns the same reply into a failed start, and the result itself
    // becomes the answer's value.
    reply->result = 3;
    Hub().Week().StartWeekGameSuccess(*reply, id);
    EXPECT_EQ(Answer::kStartFailed, Week().mLastAnswer);
    EXPECT_EQ(3, Week().mLastAnswerValue);
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetRequestIds().empty());
}

TEST_F(HubWeek, StageCompletionCarriesTheRecordAndCountsResultOneAsDone) {
    VeyGame::RecordOperate& record = *VeyGame::RecordOperate::GetInstance();
    record.ClearRecord();
    record.SetInitializeTime(1234);
    record.SetWinFlag(1);
    record.mBossLife = 40;
    record.mRandomItemType = 2;
    record.mRandomItemValue = 9;
    // 201 moves: the record holds 200.
    for (int i = 0; i < 201; ++i) record.insertMoveToVector(1, i % 9, 2, 3, 4);
    const std::uint32_t id = Hub().ReqWeekGameLevelComplete(8, 3, 1500, 2, 1);
    const auto sent = SentRequests(1295);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSWeekMatchStageUpdateReq& req = sent[0].Body().CSWeekMatchStageUpdateReq;
    EXPECT_EQ(8u, req.weekGameId);
    EXPECT_EQ(3u, req.stageId);
    EXPECT_EQ(1500u, req.stageInfo.score);
    EXPECT_EQ(2u, req.stageInfo.scoreBonusKeyCount);
    EXPECT_EQ(1u, req.stageInfo.bossAddKeyCount);
    EXPECT_EQ(1234u, req.strongCheck.initializeTime);
    EXPECT_EQ(1u, req.strongCheck.winFlag);
    EXPECT_EQ(40u, req.strongCheck.bossLife);
    ASSERT_EQ(200u, req.strongCheck.opsCount);
    // Index 199 holds the move made with i = 199, whose row is 199 % 9 = 1. The move left out is
    // therefore the 201st (i = 200, row 2), not the oldest.
    EXPECT_EQ(199 % 9, req.strongCheck.ops[199].fromRow);
    EXPECT_EQ(2u, req.strongCheck.randomItem.itemType);
    EXPECT_EQ(0u, req.strongCheck.buyFiveStepExtraPowerCount);

    struct Case {
        std::int32_t result;
        Answer answer;
        std::int32_t value;
    };
    // Results 0 and 1 both count as done and report the stage id, 3. Other results count as failed
    // and report the result itself.
    const Case cases[] = {{0, Answer::kLevelDone, 3},
                          {1, Answer::kLevelDone, 3},
                          {2, Answer::kLevelFailed, 2},
                          {-5, Answer::kLevelFailed, -5}};
    auto reply = Make<PkgCS::CSWeekMatchStageUpdateRes>();
    reply->stageId = 3;
    for (const Case& c : cases) {
        // The reply field is unsigned, so -5 travels as 0xFFFFFFFB. The model must show it as -5
        // again.
        reply->result = static_cast<std::uint32_t>(c.result);
        Hub().Week().CompleteWeekGameSuccess(*reply, id);
        EXPECT_EQ(c.answer, Week().mLastAnswer) << c.result;
        EXPECT_EQ(c.value, Week().mLastAnswerValue) << c.result;
    }
    // The failure handler gets an error code instead of a reply; the code becomes the value, and
    // the request id is kept with it.
    Hub().Week().CompleteWeekGameFailure(10001, id);
    EXPECT_EQ(Answer::kLevelFailed, Week().mLastAnswer);
    EXPECT_EQ(10001, Week().mLastAnswerValue);
    EXPECT_EQ(id, Week().mLastAnswerRequest);
}

TEST_F(HubWeek, ReportAndTicketAnswersReachTheModel) {
    const std::uint32_t report = Hub().ReqWeekGameReport(12);
    auto reportReply = Make<PkgCS::CSWeekMatchReportRes>();
    reportReply->weekGameId = 12;
    Hub().Week().WeekGameReportSuccess(*reportReply, report);
    EXPECT_EQ(Answer::kReported, Week().mLastAnswer);
    EXPECT_EQ(12, Week().mLastAnswerValue);
    Hub().Week().WeekGameReportFailure(10003, report);
    EXPECT_EQ(Answer::kReportFailed, Week().mLastAnswer);

    Hub().ReqWeekGameReportWithoutHandle(12);
    // Both report calls send command 1297, so the count includes the first report of this test.
    EXPECT_EQ(2u, SentRequests(1297).size());

    const std::uint32_t ticket = Hub().ReqWeekGameDiamondBuyTicket(0x80000001u);
    // The stamp has its top bit set and must reach the 64-bit field zero-extended, unlike the
    // battle id: sign extension would give 0xFFFFFFFF80000001.
    EXPECT_EQ(0x80000001ull, SentRequests(1301)[0].Body().CSWeekMatchDiamondBuyTicketReq.buyStamp);
    auto ticketReply = Make<PkgCS::CSWeekMatchDiamondBuyTicketRes>();
    Hub().Week().WeekGameDiamondBuyTicketeSuccess(*ticketReply, ticket);
    EXPECT_EQ(Answer::kTicketBought, Week().mLastAnswer);
    ticketReply->result = 7;
    Hub().Week().WeekGameDiamondBuyTicketeSuccess(*ticketReply, ticket);
    EXPECT_EQ(Answer::kTicketFailed, Week().mLastAnswer);
    EXPECT_EQ(7, Week().mLastAnswerValue);
}

TEST_F(HubWeek, StarBoxes) {
    const std::uint32_t id = Hub().ReqWeekGameOpenWeeklyRewardGift(5);
    EXPECT_EQ(5u, SentRequests(1307)[0].Body().CSWeekGetStarBoxReq.boxId);
    auto reply = Make<PkgCS::CSWeekGetStarBoxRes>();
    reply->box.boxId = 5;
    Hub().Week().WeekGameOpenWeeklyRewardGiftSuccess(*reply, id);
    EXPECT_EQ(5u, Week().GetCurWeeklyRewardStarBoxDetail().boxId);
    // PageIds() also empties the list, so the loop below sees just the events its own cases raise.
    EXPECT_EQ((std::vector<std::int32_t>{832}), PageIds());

    struct Case {
        std::int32_t result;
        int text;  // 0: no message
    };
    // Three refusals have a message of their own; -3 stands for a result without one, which must
    // stay silent. None of the four may raise a page event.
    const Case cases[] = {{-116, 530428}, {-115, 530427}, {-114, 530426}, {-3, 0}};
    for (const Case& c : cases) {
        reply->result = static_cast<std::uint32_t>(c.result);
        Hub().Week().WeekGameOpenWeeklyRewardGiftSuccess(*reply, id);
        EXPECT_TRUE(PageIds().empty()) << c.result;
        if (c.text == 0) {
            EXPECT_TRUE(Boxes().empty()) << c.result;
        } else {
            ASSERT_EQ(1u, Boxes().size()) << c.result;
            EXPECT_EQ(std::vector<std::string>{Text(c.text)}, Boxes()[0].texts);
        }
        // Empties the queue so that the next case can expect exactly one box or none.
        ClearBoxes();
    }
    // The same code -115 through the failure handler does raise a page event, 833, besides its
    // box. Through the success handler it showed the box alone.
    Hub().Week().WeekGameOpenWeeklyRewardGiftFailure(-115, id);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ((std::vector<std::int32_t>{833}), PageIds());
}

TEST_F(HubWeek, TicketAndStarBoxNotifications) {
    auto ticket = Make<PkgCS::CSWeekMatchTicketInfoNtf>();
    ticket->value1 = 3;
    ticket->ticketPrice = 40;
    // Posting through the session, rather than calling a handler, also checks that the hub
    // registered a reader for the command.
    Session().PostNotification(1304, Bytes(*ticket), sizeof *ticket);
    EXPECT_EQ(40, Week().mTicketPrice);
    EXPECT_EQ(3, Week().mTicketValue);

    auto boxes = Make<PkgCS::CSWeekStarBoxInfoNtf>();
    boxes->boxesCount = 10;
    for (std::uint32_t i = 0; i < 10; ++i) boxes->boxes[i].boxId = i + 1;
    Session().PostNotification(1315, Bytes(*boxes), sizeof *boxes);
    ASSERT_EQ(6, Week().GetLastWeekBoxCount()) << "ten announced, six held";
    // The ids run from 1 to 10, so a last id of 6 shows that the first six were kept and the tail
    // was cut.
    EXPECT_EQ(6u, Week().GetLastWeekRewardStarBoxes().back().boxId);
}

}  // namespace
}  // namespace HubTest
