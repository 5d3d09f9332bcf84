// The weekly contest: star boxes, the weekly ranking, tickets, the run's answers, the time left and
// the invitation share.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "HubFixture.h"
#include "JqPlatform.h"
#include "Player.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ShareAppsStandIn.h"
#include "SignedInPlayer.h"
#include "TempDataRoot.h"
#include "WeekGameSystem.h"
#include "ubxFile.h"

namespace HubTest {
namespace {

// Keeps the ids of the game events posted to the AI manager.
class WeekAiLog : public Talum::AIComponent {
public:
    inline static const Talum::RTTI sRTTI{"WeekAiLog", &Talum::AIComponent::sRTTI};
    explicit WeekAiLog(std::vector<std::int32_t>* ids) : mIds(ids) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    // A clone writes to the same list, so events are kept whichever copy receives them.
    Talum::Component* Clone() const override { return new WeekAiLog(mIds); }
    void OnEvent(Talum::Event* event) override {
        // Other event types are passed over, so the tests compare entity events alone.
        if (event != nullptr && event->mType == Talum::kEventTypeEntity) mIds->push_back(event->mID);
    }

private:
    // Points into the fixture, which owns the list; the component must not outlive it.
    std::vector<std::int32_t>* mIds;
};

// A friend's row: weekly score and best weekly score of rank kind 3 (negative: no scores at all).
struct WeekRow {
    const char* openId;
    std::int64_t score;
    std::int64_t best;
};

// Builds a page as the server would send it. A row with a negative score keeps the score fields as
// construct left them.
std::unique_ptr<PkgCS::RankPage> WeekPage(std::initializer_list<WeekRow> rows) {
    auto page = std::make_unique<PkgCS::RankPage>();
    page->construct();
    for (const WeekRow& row : rows) {
        PkgCS::PlayerBaseInfo& record = page->rows[page->rowCount++];
        record.construct();
        // Copies at most one byte less than the field holds, leaving its last byte as construct
        // set it.
        std::strncpy(record.base.openId, row.openId, sizeof(record.base.openId) - 1);
        if (row.score < 0) continue;
        // The weekly score sits at index 3, so the count must be at least 4 for that entry to be
        // within the stated scores.
        record.base.scores.scoreCount = 4;
        record.base.scores.scores[3].score = static_cast<std::uint32_t>(row.score);
        record.base.scores.historyScores[3].score = static_cast<std::uint32_t>(row.best);
    }
    return page;
}

// A fixed device time, so that the time-left test does not depend on when it runs.
std::int64_t sWeekNow = 2000000;
std::int64_t WeekClock() { return sWeekNow; }

// Adds a probe entity whose component logs game events, and clears the shared puzzle data around
// each test. Tests call the week system's answer handlers directly, then read the pages, events
// and requests that follow.
class WeekSystem : public SignedInHub {
protected:
    void SetUp() override {
        SignedInHub::SetUp();
        mAi.reset(new Talum::Entity(Entities().GenerateEntityID() + 1000, "WeekAiProbe", nullptr));
        mAi->AddComponent(new WeekAiLog(&mAiIds));
        // Loaded after the component is attached, so the log is already part of the entity when
        // loading runs.
        mAi->Load(false);
        VeyGame::PuzzleGameData::GetInstance()->Reset();
    }
    // The probe goes first, while mAiIds still exists. The puzzle data and the device clock are
    // global, so both are put back before the base fixture ends the session.
    void TearDown() override {
        if (mAi) mAi->Release();
        mAi.reset();
        VeyGame::PuzzleGameData::GetInstance()->Reset();
        VeyGame::Player::SetDeviceClock(nullptr);
        SignedInHub::TearDown();
    }
    static VeyGame::WeekGameSystem& Week() { return VeyGame::SignedInPlayer()->GetWeekGameSystem(); }
    // Takes the events out by swapping, so each call returns what came since the last one and an
    // empty result means nothing new.
    std::vector<std::int32_t> AiIds() {
        std::vector<std::int32_t> ids;
        ids.swap(mAiIds);
        return ids;
    }
    static std::vector<std::string> RankIds() {
        std::vector<std::string> ids;
        for (int i = 0; i < Week().GetRankCount(); ++i) ids.push_back(Week().GetRankByIndex(i)->openId);
        return ids;
    }
    // The contest's last stage report: a contest level with one pass record.
    static void PlayedWeekLevel(bool passed, std::uint32_t score) {
        // The contest flag makes CompleteLevel accept the level. Records are appended and the last
        // one counts, so a test that wants a fresh result clears the list first.
        VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
        data->mIsWeekGame = true;
        VeyGame::WeekGameLevelPassInfo pass;
        pass.mScore = score;
        pass.mStar = 2;
        pass.mStageId = 1;
        pass.mPassed = passed;
        data->mWeekLevelPassInfos.push_back(pass);
    }

    // Taken down in TearDown rather than by the destructor, because members are destroyed in
    // reverse order and mAiIds would be gone before it.
    std::unique_ptr<Talum::Entity> mAi;
    std::vector<std::int32_t> mAiIds;
};

TEST_F(WeekSystem, StarBoxesAreReachedAboveTheirThreshold) {
    VeyGame::WeekGameSystem& week = Week();
    // Each box is its id, the star threshold and whether it was opened. The two star counts are
    // added and must lie strictly above the threshold.
    week.mStarBoxes = {{11, 10, 0}, {12, 15, 0}, {13, 20, 0}, {14, 25, 0}, {15, 30, 0}, {16, 35, 0}};
    week.mFirstStarCount = 4;
    week.mSecondStarCount = 6;  // 10 against 10 reaches nothing
    EXPECT_EQ(-1, week.GetCurOpenWeeklyRewardBoxID());
    EXPECT_EQ(0, week.GetCurrentCanOpenWeeklyRewardBoxTotalNumber());
    // With no box reached the request must not go out at all, rather than carry the id -1.
    week.ReqOpenWeeklyReward();
    EXPECT_TRUE(SentRequests(1307).empty());

    // 4 + 7 = 11 stars are just above the first threshold of 10.
    week.mSecondStarCount = 7;
    EXPECT_EQ(11, week.GetCurOpenWeeklyRewardBoxID());
    // 4 + 19 = 23 lies above 10, 15 and 20 but not 25. With box 11 already opened, 12 is next and
    // two remain to be opened.
    week.mSecondStarCount = 19;  // 23 stars: the first three
    week.mStarBoxes[0].opened = 1;
    EXPECT_EQ(12, week.GetCurOpenWeeklyRewardBoxID()) << "the first reached box not yet opened";
    EXPECT_EQ(2, week.GetCurrentCanOpenWeeklyRewardBoxTotalNumber());
    week.ReqOpenWeeklyReward();
    ASSERT_EQ(1u, SentRequests(1307).size());
    EXPECT_EQ(12u, SentRequests(1307)[0].Body().CSWeekGetStarBoxReq.boxId);
    EXPECT_FALSE(week.IsAllBoxesHavenBeenGet());

    // 44 stars are above the highest threshold of 35, so from here on just the opened marks
    // decide.
    week.mSecondStarCount = 40;
    for (auto& box : week.mStarBoxes) box.opened = 1;
    EXPECT_TRUE(week.IsAllBoxesHavenBeenGet());
    EXPECT_EQ(-1, week.GetCurOpenWeeklyRewardBoxID());
    week.mStarBoxes[5].opened = 0;
    EXPECT_FALSE(week.IsAllBoxesHavenBeenGet());
}

TEST_F(WeekSystem, TheRankingKeepsScorersAndBringsTheFillersInOrder) {
    VeyGame::WeekGameSystem& week = Week();
    // FRIENDB1 has neither a weekly nor a best score and is dropped; FRIENDC1 stays on its best
    // score alone. The row "ab" is left out in spite of its 900, so a score is not enough to be
    // listed. Two fillers, "1" and "2", come in above the real friends.
    auto page = WeekPage({{"FRIENDA1", 500, 600}, {"FRIENDB1", 0, 0}, {"FRIENDC1", 0, 20}, {"ab", 900, 900}});
    week.RefreshWeekGameRank(*page);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "FRIENDA1", "FRIENDC1"}), RankIds());
    EXPECT_EQ(1, week.GetRankByIndex(0)->rankNum);
    EXPECT_EQ(88888, week.GetRankByIndex(0)->GetWeekScore());
    EXPECT_TRUE(week.GetRankByIndex(0)->IsNpc());
    EXPECT_EQ(nullptr, week.GetRankByIndex(-1));
    EXPECT_EQ(nullptr, week.GetRankByIndex(week.GetRankCount()));
    EXPECT_EQ(nullptr, week.GetRankByOpenID("FRIENDB1"));
    // The friend with no weekly score but a best one is listed, not shown.
    EXPECT_EQ(3, week.GetRankCountToBeShown());

    // A later page re-reads a known friend in place and the fillers are made anew, not doubled.
    VeyGame::LocalPlayerInfo* kept = week.GetRankByOpenID("FRIENDA1");
    // 99999 beats the first filler's 88888, so the friend moves to the top. FRIENDC1 is not on
    // this page but stays from the one before: pages add to the ranking.
    auto again = WeekPage({{"FRIENDA1", 99999, 99999}});
    week.RefreshWeekGameRank(*again);
    // Callers may hold the pointer across a refresh, since sorting changes an entry's place but
    // not its address.
    EXPECT_EQ(kept, week.GetRankByOpenID("FRIENDA1")) << "an entry stays where it is";
    EXPECT_EQ((std::vector<std::string>{"FRIENDA1", "1", "2", "FRIENDC1"}), RankIds());

    week.ClearRankInfo();
    EXPECT_EQ(0, week.GetRankCount());
    EXPECT_EQ(nullptr, week.GetRankByOpenID("FRIENDA1"));
}

TEST_F(WeekSystem, EqualScoresGoByOpenIdBytesAndPagesNumberOnward) {
    VeyGame::WeekGameSystem& week = Week();
    // Numbering continues from the page: page 2 starts at 2 * 30 + 1 = 61, so the seventh row is
    // 67.
    week.mRankPage = 2;
    // Four rows share the score 300. FRIENDZZ leads them by its better best score of 400, and the
    // other three go by open id. The byte 0xC3 must compare as unsigned, or it would sort before
    // the letters.
    auto page = WeekPage({{"FRIENDB0", 300, 300},
                          {"FRIENDA1", 300, 300},
                          {"FRIEND\xC3", 300, 300},
                          {"FRIENDZZ", 300, 400},
                          {"FRIEND01", 10, 0},
                          {"FRIEND02", 5, 0},
                          {"FRIEND03", 1, 0}});
    week.RefreshWeekGameRank(*page);
    EXPECT_EQ((std::vector<std::string>{"FRIENDZZ", "FRIENDA1", "FRIENDB0", "FRIEND\xC3", "FRIEND01", "FRIEND02",
                                        "FRIEND03"}),
              RankIds())
        << "six or more: no fillers; a high byte sorts last";
    EXPECT_EQ(61, week.GetRankByIndex(0)->rankNum);
    EXPECT_EQ(67, week.GetRankByIndex(6)->rankNum);
}

TEST_F(WeekSystem, TheOwnEntryIsAlwaysShown) {
    VeyGame::WeekGameSystem& week = Week();
    // The own entry gets nothing but its open id, so it can be counted just for being the player's
    // own. Of the two friends, a score time of 0 hides one and 50 shows the other.
    VeyGame::LocalPlayerInfo me;
    me.openId = VeyGame::SignedInPlayer()->GetOpenId();
    VeyGame::LocalPlayerInfo idle;
    idle.openId = "FRIEND09";
    idle.scores[VeyGame::LocalPlayerInfo::kRankWeekly].scoreTime = 0;
    VeyGame::LocalPlayerInfo timed;
    timed.openId = "FRIEND08";
    timed.scores[VeyGame::LocalPlayerInfo::kRankWeekly].scoreTime = 50;
    for (const auto* info : {&me, &idle, &timed}) week.AddRank(*info);
    week.SortRankInfo();
    EXPECT_EQ(2, week.GetRankCountToBeShown()) << "the own entry and the friend with a score time";
}

TEST_F(WeekSystem, TicketsAreBoughtWithOneStampUntilAnswered) {
    VeyGame::WeekGameSystem& week = Week();
    // One below the price of 100. The call still returns true, so the missing request, not the
    // result, tells that nothing was bought.
    VeyGame::SignedInPlayer()->SetDiamond(99);
    EXPECT_TRUE(week.BuyTicketWithDiamond());
    EXPECT_TRUE(SentRequests(1301).empty()) << "too few diamonds open the shop instead";
    EXPECT_EQ(0u, week.GetPurchaseStamp());

    VeyGame::SignedInPlayer()->SetDiamond(100);
    EXPECT_EQ(100, week.GetCurrentDiamondPriceForTicket());
    week.BuyTicketWithDiamond();
    // The stamp identifies one purchase to the server. It is made with the first request and must
    // survive until an answer settles that purchase, or a resend could be charged a second time.
    const std::uint32_t stamp = week.GetPurchaseStamp();
    ASSERT_NE(0u, stamp);
    ASSERT_EQ(1u, SentRequests(1301).size());
    EXPECT_EQ(stamp, SentRequests(1301)[0].Body().CSWeekMatchDiamondBuyTicketReq.buyStamp);

    // A time-out keeps the stamp for the resend; a refusal is an answer, after which a purchase is new.
    // Each answer comes as the session gives it: the request is over, and may go out again.
    AnsweredAll(1301);
    // 10001 is the time-out: the server may or may not have sold the ticket, so the stamp is kept
    // and the second request carries the same one.
    week.OnBuyTicketWithDiamondFailure(10001, 0);
    EXPECT_EQ(std::vector<std::int32_t>{141}, PageIds());
    ExpectOnlyBox(Text(100024).c_str());
    week.BuyTicketWithDiamond();
    ASSERT_EQ(2u, SentRequests(1301).size());
    EXPECT_EQ(stamp, SentRequests(1301)[1].Body().CSWeekMatchDiamondBuyTicketReq.buyStamp);
    AnsweredAll(1301);
    // A refusal clears the stamp, so the following purchase gets a new one.
    week.OnBuyTicketWithDiamondFailure(-7, 0);
    EXPECT_EQ(0u, week.GetPurchaseStamp());
    ClearBoxes();

    // Bought: 140, then the run starts at once.
    week.BuyTicketWithDiamond();
    EXPECT_NE(0u, week.GetPurchaseStamp());
    // Drops the pages posted by the failures above, so the next check sees those of the success
    // alone.
    PageIds();
    AnsweredAll(1301);
    week.OnBuyTicketWithDiamondSuccess();
    EXPECT_EQ(0u, week.GetPurchaseStamp()) << "the next purchase is not taken for a repeat";
    EXPECT_EQ(std::vector<std::int32_t>{140}, PageIds());
    // No call to StartOneGame is made here: the success handler itself sends the start request,
    // for stage 1.
    ASSERT_EQ(1u, SentRequests(1292).size());
    EXPECT_EQ(1u, SentRequests(1292)[0].Body().CSWeekMatchStartReq.stageId);
}

TEST_F(WeekSystem, DiamondCountsPastTheSignedRangeBuyTheTicket) {
    VeyGame::WeekGameSystem& week = Week();
    // As signed 32-bit numbers these are -2147483648 and -1, both below the price of 100, so a
    // signed comparison would send a rich player to the shop.
    for (const std::uint32_t diamonds : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(diamonds);
        // Sent requests pile up over the rows, so each row compares with the count before its own
        // purchase.
        const std::size_t sent = SentRequests(1301).size();
        VeyGame::SignedInPlayer()->SetDiamond(diamonds);
        week.BuyTicketWithDiamond();
        EXPECT_EQ(sent + 1, SentRequests(1301).size()) << "bought, not sent to the shop";
        EXPECT_EQ(diamonds, VeyGame::SignedInPlayer()->GetDiamond()) << "the server charges the ticket";
        // Ends the purchase, so that the next row's request is not held back by one still
        // outstanding.
        AnsweredAll(1301);
    }
}

TEST_F(WeekSystem, StartAnswersAndTicketCounts) {
    VeyGame::WeekGameSystem& week = Week();
    EXPECT_TRUE(week.StartOneGame());
    EXPECT_EQ(1u, SentRequests(1292).size());
    week.OnStartOneGameSuccess();
    week.OnStartOneGameFailure(-9, 0);
    // Exactly two pages, 142 for the start and 143 for the refusal, which also shows that
    // StartOneGame posts none before its answer.
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(142, mPages[0].id);
    EXPECT_EQ(143, mPages[1].id);
    mPages.clear();
    // The error -113 has a page of its own, 148, in place of the general failure page 143.
    week.OnStartOneGameFailure(-113, 0);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(148, mPages[0].id);
    mPages.clear();
    week.OnTicketsCountNtf(3);
    EXPECT_EQ(3, week.mTicketCount);
    EXPECT_EQ(std::vector<std::int32_t>{144}, PageIds());
}

TEST_F(WeekSystem, AStageReportCarriesTheLastPassAndItsAnswerGoesOnOrFinishes) {
    VeyGame::WeekGameSystem& week = Week();
    week.SetWeekGameId(7);
    week.SetMaxStageId(5);
    // No contest level has been played yet: SetUp reset the puzzle data, so the contest flag is
    // off and nothing is reported.
    EXPECT_FALSE(week.CompleteLevel()) << "not a contest level";
    EXPECT_TRUE(SentRequests(1295).empty());

    PlayedWeekLevel(true, 1500);
    EXPECT_TRUE(week.CompleteLevel());
    const auto reports = SentRequests(1295);
    ASSERT_EQ(1u, reports.size());
    const PkgCS::CSWeekMatchStageUpdateReq& req = reports[0].Body().CSWeekMatchStageUpdateReq;
    EXPECT_EQ(7u, req.weekGameId);
    EXPECT_EQ(1500u, req.stageInfo.score);
    // The 2 is the star count set by PlayedWeekLevel, whatever the field is called. The 1 below
    // matches both the stage id and the passed mark, which are equal in that record.
    EXPECT_EQ(2u, req.stageInfo.scoreBonusKeyCount);
    EXPECT_EQ(1u, req.stageInfo.bossAddKeyCount);

    // Stage 3 of 5 was passed, so the run goes on with page 142 and no event is posted.
    week.OnCompleteWeekGameLevelSuccess(3);
    EXPECT_EQ(std::vector<std::int32_t>{142}, PageIds()) << "passed with stages left: the next stage";
    EXPECT_TRUE(AiIds().empty());

    // The last stage ends the run even when passed; settled 0 at the highest stage, else 1.
    struct Case {
        bool passed;
        std::uint32_t finished;
        int stage;
        std::int32_t state;
    };
    // The first case passes stage 5 of 5, which ends the run with state 0. The second fails with 2
    // stages finished, which ends it at stage 3 with state 1. The pass stage kept is the finished
    // count, so 2 there and not 3.
    for (const Case& c : {Case{true, 5, 5, 0}, Case{false, 2, 3, 1}}) {
        SCOPED_TRACE(c.stage);
        // Cleared so that the list holds this case's record alone and not the passed one from
        // before.
        VeyGame::PuzzleGameData::GetInstance()->mWeekLevelPassInfos.clear();
        PlayedWeekLevel(c.passed, 10);
        week.mFinishedStageId = c.finished;
        week.OnCompleteWeekGameLevelSuccess(c.stage);
        EXPECT_TRUE(PageIds().empty());
        EXPECT_EQ(std::vector<std::int32_t>{689}, AiIds());
        EXPECT_EQ(c.state, VeyGame::PuzzleGameData::GetInstance()->mPassGameState);
        EXPECT_EQ(static_cast<std::int32_t>(c.finished), VeyGame::PuzzleGameData::GetInstance()->mCurrentPassStage);
    }

    // These three errors post event 831; 10004 below posts 689, the event that also ends a run
    // after a success.
    for (int error : {10001, 10002, 10003}) {
        week.OnCompleteWeekGameLevelFailure(error, 0);
        EXPECT_EQ(std::vector<std::int32_t>{831}, AiIds()) << error;
    }
    // Set to a value neither outcome uses, so a state written by the handler would be noticed.
    VeyGame::PuzzleGameData::GetInstance()->mPassGameState = -1;
    week.OnCompleteWeekGameLevelFailure(10004, 0);
    EXPECT_EQ(std::vector<std::int32_t>{689}, AiIds());
    EXPECT_EQ(-1, VeyGame::PuzzleGameData::GetInstance()->mPassGameState) << "ended without settling";
}

TEST_F(WeekSystem, TheCommitTellsTheResultScene) {
    VeyGame::WeekGameSystem& week = Week();
    week.SetWeekGameId(12);
    EXPECT_EQ(0, week.CommintBattleResult());
    ASSERT_EQ(1u, SentRequests(1297).size());
    EXPECT_EQ(12u, SentRequests(1297)[0].Body().CSWeekMatchReportReq.weekGameId);
    week.OnCommitBattleResultSuccess(12);
    week.OnCommitBattleResultFailure(-4, 0);
    // Both answers go to a page component rather than opening a page: 146 for success, 147 for
    // failure. The failure must also bring data with it.
    ASSERT_EQ(2u, mComponents.size());
    EXPECT_EQ(146, mComponents[0].id);
    EXPECT_EQ(147, mComponents[1].id);
    ASSERT_NE(nullptr, mComponents[1].data);
}

TEST_F(WeekSystem, TheTimeLeftCountsUpAndEndsAtNought) {
    VeyGame::WeekGameSystem& week = Week();
    int days = -1;
    int hours = -1;
    // The end of the contest is read from the player's own ranking entry, so without one the call
    // fails.
    EXPECT_FALSE(week.CalculateWeekGameLeftTime(days, hours)) << "no own entry yet";

    // Set before the server time is given, because the offset is the difference between the server
    // time and the device clock at that moment.
    VeyGame::Player::SetDeviceClock(&WeekClock);
    VeyGame::SignedInPlayer()->ComputerServerOffsetTime(1000000);
    PkgCS::RankPage page;
    page.construct();
    PkgCS::PlayerBaseInfo& own = page.rows[page.rowCount++];
    own.construct();
    std::strncpy(own.base.openId, VeyGame::SignedInPlayer()->GetOpenId().c_str(), sizeof(own.base.openId) - 1);
    own.base.scores.scoreCount = 4;
    // The end lies one day and two hours after the first server time, that is 93600 seconds.
    own.base.scores.scores[3].scoreTime = 1000000 + 86400 + 7200;
    VeyGame::SignedInPlayer()->RefreshRankInfo(page);
    ASSERT_NE(nullptr, VeyGame::SignedInPlayer()->GetOwnEntry());

    struct Case {
        std::int64_t now;
        int days;
        int hours;
    };
    // Both values are whole units plus one while time is left, and hours count the full time, not
    // the rest of a day. 93600 seconds are 1 whole day and 26 whole hours, so 2 and 27. One second
    // left still gives 1 and 1; at the end and long after it both are 0.
    for (const Case& c : {Case{1000000, 2, 27}, Case{1000000 + 86400 + 7199, 1, 1}, Case{1000000 + 86400 + 7200, 0, 0},
                          Case{1000000 + 90000000, 0, 0}}) {
        // The device clock stands still, so moving the server time is what moves the current time
        // for the case.
        VeyGame::SignedInPlayer()->ComputerServerOffsetTime(static_cast<std::uint64_t>(c.now));
        ASSERT_TRUE(week.CalculateWeekGameLeftTime(days, hours));
        EXPECT_EQ(c.days, days) << c.now;
        EXPECT_EQ(c.hours, hours) << c.now;
    }
}

TEST_F(WeekSystem, TheOpeningCheckAnswersFalseUnlessATestSaysOtherwise) {
    for (int time : {0, 1, 2000000000}) EXPECT_FALSE(Week().CheckIsWeekGameOpenTime(time));
    VeyGame::WeekGameSystem::SetOpenCheckForTests([](int) { return true; });
    EXPECT_TRUE(Week().CheckIsWeekGameOpenTime(0));
    // The check is static and would outlast this test, so it is taken out again; the last line
    // shows that the answer returns to false.
    VeyGame::WeekGameSystem::SetOpenCheckForTests(nullptr);
    EXPECT_FALSE(Week().CheckIsWeekGameOpenTime(0));
}

TEST_F(WeekSystem, LastWeeksBoxesAreSixAtMost) {
    VeyGame::WeekGameSystem& week = Week();
    PkgCS::CollectStarBoxConfig boxes[10]{};
    for (std::uint32_t i = 0; i < 10; ++i) boxes[i].boxId = 100 + i;
    // Ten boxes, ids 100 to 109, are offered and the first six kept, so index 5 holds 105.
    week.SetLastWeekRewardStarBoxDetail(boxes, 10);
    EXPECT_EQ(6, week.GetLastWeekBoxCount());
    EXPECT_EQ(105u, week.GetLastWeekRewardStarBoxes()[5].boxId);
    // A second call replaces the boxes: two entries starting at id 106 leave a count of 2, with
    // 107 at index 1.
    week.SetLastWeekRewardStarBoxDetail(boxes + 6, 2);
    EXPECT_EQ(2, week.GetLastWeekBoxCount());
    EXPECT_EQ(107u, week.GetLastWeekRewardStarBoxes()[1].boxId);
}

// Tests the invitation share. It adds a temporary data root for the picture and returns the
// platform, the share purpose and the file list to their former state afterwards.
class WeekShare : public WeekSystem {
protected:
    void SetUp() override {
        WeekSystem::SetUp();
        ASSERT_TRUE(mRoot.Made());
        JqPlatform::GetInstance()->Reset();
    }
    void TearDown() override {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = 0;
        VeyGame::CvPlatformUtil::GetIns()->mSharePurpose = 0;
        JqPlatform::GetInstance()->Reset();
        WeekSystem::TearDown();
        // The list file goes before the reload, so the update list is read again without it and
        // later tests do not find the picture. The data root still exists here, as it is a member
        // of the fixture.
        std::filesystem::remove(mRoot.Path() + ubxUpgradePrefix + ubxUpgradeListName);
        ubxFileReloadUpdateList();
    }
    static void LoggedInWith(std::int32_t platform) {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = platform;
    }
    // The share picture in the update folder, named by its list.
    void PutSharePicture() {
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
            0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9,
            0xfe, 0x92, 0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The order matters: the file system is set up, then the picture and its list are written,
        // and the list is reloaded last so that the picture is found. Each stream is a temporary
        // that closes at the end of its statement, so the data is on disk by then.
        ubxFileInit();
        const std::filesystem::path folder = mRoot.Path() + ubxUpgradePrefix;
        std::filesystem::create_directories(folder / "Icon");
        std::ofstream(folder / "Icon" / "VeyGameWebIcon.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
        std::ofstream(folder / ubxUpgradeListName) << "Icon/VeyGameWebIcon.png\n";
        ubxFileReloadUpdateList();
    }

    TempDataRoot mRoot;
};

TEST_F(WeekShare, AMissingAppIsToldAndNothingIsSent) {
    struct Case {
        std::int32_t platform;
        int text;
    };
    for (const Case& c : {Case{1, 220107}, Case{2, 220104}}) {
        LoggedInWith(c.platform);
        Week().ShareActionUsingNexo();
        EXPECT_EQ(2, VeyGame::CvPlatformUtil::GetIns()->mSharePurpose);
        ExpectOnlyBox(Text(c.text).c_str());
        EXPECT_TRUE(AiIds().empty()) << c.platform;
    }
}

TEST_F(WeekShare, TheInvitationGoesToTheLoggedInApp) {
    ShareAppsStandIn apps;
    PutSharePicture();
    LoggedInWith(1);
    Week().ShareActionUsingNexo();
    // The chat message is read after settling, as it does not arrive within the share call itself.
    ShareAppsStandIn::settle();
    const PlistValue& chat = apps.chat().lastMessage;
    EXPECT_EQ("1", chat["scene"].string());
    EXPECT_EQ("MSG_INVITE", chat["mediaTagName"].string());
    EXPECT_EQ("WebShare", chat["messageExt"].string());
    EXPECT_EQ(std::vector<std::int32_t>{838}, AiIds());
    LoggedInWith(2);
    Week().ShareActionUsingNexo();
    EXPECT_EQ(1u, apps.im().sentCount());
    // AiIds was emptied by the check above, so this 838 belongs to the second share: one event for
    // each share sent.
    EXPECT_EQ(std::vector<std::int32_t>{838}, AiIds());
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace HubTest
