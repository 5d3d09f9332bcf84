/*
 * Exercises the friends' ranking strip on a bound level card with recorded requests in place of a
 * server. A test seeds a stage ranking or weekly scores, moves the player's clock, calls the
 * helper, then reads back the rows shown, the stored ranking and the requests sent. A ranking's
 * age decides whether a refresh draws from the cache or asks again, while a finished round can
 * patch the cache in place. Requests are looked up by number: 685 asks for a ranking, 325 asks for
 * friend details and 171 sends a heart.
 */
#include <gtest/gtest.h>

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "HubTestSupport.h"
#include "LevelWorldFill.h"
#include "PuzzleRankHelper.h"
#include "RankTestSupport.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::PuzzleRankHelper;
using VeyGame::StageIDStruct;

class PuzzleRankHelperTest : public RankStripScene {
protected:
    void SetUp() override {
        RankStripScene::SetUp();
        // Fetch times are static and outlive a helper, so a time left for this stage by an earlier
        // test would make its ranking look fresh.
        PuzzleRankHelper::ClearFetchRankTime();
        mHelper.reset(new PuzzleRankHelper());
        // The base SetUp must have run by now, because it binds mCard and signs in the player.
        mHelper->Bind(mCard, VeyGame::PanelType_PuzzleDetail);
        // Refresh() is given no stage and works on the current one, so this has to be the stage
        // that Ranking() fills and Fetched() stamps.
        mPlayer->GetPuzzleSystem().mCurStageID = {0, kStage};
        // While this flag is unset, a click on a heart starts the tutorial instead of sending, so
        // the heart tests need it set.
        mPlayer->SetNewPlayerFlag(PuzzleRankHelper::kHeartTutorialFlag, true);
        VeyGame::PuzzleGameData::GetInstance()->Reset();
    }
    void TearDown() override {
        // The helper goes first, while the card and the signed-in player it works with still
        // exist.
        mHelper.reset();
        VeyGame::PuzzleGameData::Release();
        RankStripScene::TearDown();
    }
    static constexpr int kStage = 14;
    static StageIDStruct Stage() { return StageIDStruct{0, kStage}; }

    // n ranked friends (all known to the player model) with the player at index self (-1: absent);
    // scores fall by 100 from 1000.
    void Ranking(int n, int self) {
        std::vector<PkgCS::StageRank> ranks;
        for (int i = 0; i < n; ++i) {
            const std::string id = i == self ? "me000001" : "pal0000" + std::to_string(i);
            // The player's own rank entry stands among the friends' entries.
            mPlayer->AddFriend(Friend(id));
            // Entry i gets 1000 - 100 * i points and rank i + 1, so index 3 has 700 and rank 4.
            // Keep n at 11 or below: index 11 would give -100, which wraps to a huge unsigned
            // score.
            ranks.push_back(Rank(id, std::uint32_t(1000 - 100 * i), std::uint32_t(i + 1)));
        }
        LevelWorldFill::StageRank(mPlayer->GetPuzzleSystem(), Stage(), ranks);
    }
    // Stamps the stage with the given clock value and leaves the clock there, so the ranking has
    // age zero until the test moves time on.
    void Fetched(std::uint64_t at) {
        mPlayer->SetOnlineTime(at);
        PuzzleRankHelper::UpdateFetchRankTime(kStage);
    }
    // The open ids of rows 0, 1, 2 (empty for a missing row).
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (unsigned long r = 0; r < mList->GetItemCount(); ++r) {
            ZoGUIListBoxAdvItem* row = mList->GetItem(r);
            ids.push_back(row ? row->mUserText : "");
        }
        return ids;
    }
    ZoGUIListBoxAdvItem* RowOf(const std::string& openId) const { return mHelper->GetItemByUin(openId); }
    // The controls are all null when the id has no row, so a test may only dereference them for an
    // entry in the three rows on show.
    VeyGame::tpl_LevelFriendBinder Controls(const std::string& openId) const { return RowControls(RowOf(openId)); }
    // Hands the event straight to the helper, without a touch on the screen. The result tells
    // whether the helper handled that sender.
    bool Click(ZoGUIControl* sender) {
        ZoGUIEventArgs args(sender, 0, 0);
        return mHelper->HandleButtonClick(args);
    }
    // The ranking the level world holds for the stage, as a list.
    std::vector<PkgCS::StageRank> Stored() const {
        // The entries are copied out, so a list taken before an update keeps the old order and
        // scores. A stage without a record and a record without entries both come back as an empty
        // list.
        const PkgCS::CSStageGetStageRankRes* ranking = mPlayer->GetPuzzleSystem().GetStageRank(Stage());
        if (ranking == nullptr) return {};
        return std::vector<PkgCS::StageRank>(ranking->ranks, ranking->ranks + ranking->ranksCount);
    }
    static std::vector<std::string> Ids(const std::vector<PkgCS::StageRank>& ranks) {
        std::vector<std::string> ids;
        for (const auto& r : ranks) ids.push_back(r.openId);
        return ids;
    }

    std::unique_ptr<PuzzleRankHelper> mHelper;
};

// The interval is 600: at 1600 the ranking is exactly 600 old and still fresh, at 1601 it has
// expired. A stage that was never fetched counts as expired too.
TEST_F(PuzzleRankHelperTest, RankingStaysFreshForTheIntervalInclusive) {
    Fetched(1000);
    mPlayer->SetOnlineTime(1600);
    EXPECT_FALSE(PuzzleRankHelper::IsRankTimeOut(kStage));
    mPlayer->SetOnlineTime(1601);
    EXPECT_TRUE(PuzzleRankHelper::IsRankTimeOut(kStage));
    EXPECT_TRUE(PuzzleRankHelper::IsRankTimeOut(kStage + 1));
}

TEST_F(PuzzleRankHelperTest, RefreshShowsTheCachedRankingOrAsksTheServer) {
    Ranking(2, 1);
    Fetched(1000);
    mPlayer->SetOnlineTime(1600);
    mHelper->Refresh(false, false, false);
    EXPECT_TRUE(HubTest::SentRequests(685).empty());
    EXPECT_EQ((std::vector<std::string>{"pal00000", "me000001"}), Rows());
    EXPECT_FALSE(mHelper->m_pLabNoFriend->mVisible);

    // One tick past the interval, the same call drops the two rows and sends a request.
    mPlayer->SetOnlineTime(1601);
    mHelper->Refresh(false, false, false);
    ASSERT_EQ(1u, HubTest::SentRequests(685).size());
    EXPECT_EQ(std::uint16_t(kStage), HubTest::SentRequests(685)[0].Body().CSStageGetStageRankReq.stageId);
    EXPECT_TRUE(Rows().empty());  // stays empty until the ranking arrives
}

// There is no own entry to move up, so the winning score cannot be patched in. The ranking is
// requested although its age is zero.
TEST_F(PuzzleRankHelperTest, WinOfAnUnrankedPlayerAsksAgainInsteadOfPatching) {
    Ranking(3, -1);
    Fetched(1000);
    VeyGame::PuzzleGameData::GetInstance()->SetWin(true);
    VeyGame::PuzzleGameData::GetInstance()->SetScore(5000);
    mHelper->Refresh(true, true, false);
    EXPECT_EQ(1u, HubTest::SentRequests(685).size());

    // A lost round of the same player shows the cached ranking.
    VeyGame::PuzzleGameData::GetInstance()->SetWin(false);
    mHelper->Refresh(true, true, false);
    // Sent requests stay on record, so this 1 is still the request from the win and the lost round
    // added none.
    EXPECT_EQ(1u, HubTest::SentRequests(685).size());
    EXPECT_EQ(3u, Rows().size());
}

TEST_F(PuzzleRankHelperTest, LocalScoreMovesUpPastLowerScoresOnlyAndRanksStayInPlace) {
    // Scores 1000, 900, 900, 700 (me), 600.
    Ranking(5, 3);
    std::vector<PkgCS::StageRank> ranks = Stored();
    // Raises index 2 from 800 to 900, which makes a tie with index 1 for the equal-score case
    // below.
    ranks[2].score = 900;
    LevelWorldFill::StageRank(mPlayer->GetPuzzleSystem(), Stage(), ranks);

    mHelper->UpdateRankOffline(Stage(), 650);  // lower: nothing
    EXPECT_EQ(700u, Stored()[3].score);

    mHelper->UpdateRankOffline(Stage(), 900);  // equal scores do not overtake
    const auto& after = Stored();
    EXPECT_EQ((std::vector<std::string>{"pal00000", "pal00001", "pal00002", "me000001", "pal00004"}), Ids(after));

    // 950 beats both 900s but not 1000, so the player goes from index 3 to index 1 and the two
    // friends passed move down one place.
    mHelper->UpdateRankOffline(Stage(), 950);
    const auto& moved = Stored();
    EXPECT_EQ((std::vector<std::string>{"pal00000", "me000001", "pal00001", "pal00002", "pal00004"}), Ids(moved));
    // Ranks belong to positions and do not travel with the entries: the player takes rank 2, and
    // pal00001 goes from 2 to 3.
    for (size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(std::uint32_t(i + 1), moved[i].rank);
    }
    EXPECT_EQ(950u, moved[1].score);

    // After a round of a ranked player the strip patches the cache instead of asking.
    Fetched(1000);
    VeyGame::PuzzleGameData::GetInstance()->SetWin(true);
    VeyGame::PuzzleGameData::GetInstance()->SetScore(2000);
    // 2000 beats the top score of 1000, so the player must lead both the stored ranking and the
    // rows.
    mHelper->Refresh(true, true, false);
    EXPECT_TRUE(HubTest::SentRequests(685).empty());
    EXPECT_EQ("me000001", Ids(Stored())[0]);
    EXPECT_EQ("me000001", Rows()[0]);
}

TEST_F(PuzzleRankHelperTest, SelfAndFirstViewsOfFiveEntries) {
    // The self view is a window of three with the player in the middle, pushed inwards at the
    // ends: index 2 shows 1 to 3, index 4 shows 2 to 4, index 0 shows 0 to 2.
    struct Case {
        int self;
        std::vector<std::string> selfView;
    } cases[] = {
        {2, {"pal00001", "me000001", "pal00003"}},
        {4, {"pal00002", "pal00003", "me000001"}},
        {0, {"me000001", "pal00001", "pal00002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.self);
        Ranking(5, c.self);
        mHelper->InitBaseRank();
        mHelper->OnShowSelfRank(false);
        EXPECT_EQ(c.selfView, Rows());
        mHelper->OnShowFirstRank(false);
        EXPECT_EQ(Ids(Stored()).at(0), Rows().at(0));
        EXPECT_EQ(3u, Rows().size());
    }
}

TEST_F(PuzzleRankHelperTest, ButtonsSwitchViewsOnlyWhenThePlayerIsBelowTheTopThree) {
    // At index 2 the player is already within the first three rows, so both views would be the
    // same and neither button is needed.
    Ranking(3, 2);
    mHelper->InitBaseRank();
    EXPECT_FALSE(mHelper->m_pBtnGotoFirst->mVisible);
    EXPECT_FALSE(mHelper->m_pBtnGotoSelf->mVisible);
    EXPECT_EQ((std::vector<std::string>{"pal00000", "pal00001", "me000001"}), Rows());

    Ranking(5, 4);
    mHelper->InitBaseRank();
    Frames(10);
    EXPECT_TRUE(mHelper->m_pBtnGotoFirst->mVisible);
    EXPECT_EQ("me000001", Rows()[2]);  // the self view comes first

    // Each click swaps the window, from indexes 2 to 4 to indexes 0 to 2 and back, and the button
    // for the view on show is hidden.
    EXPECT_TRUE(Click(mHelper->m_pBtnGotoFirst));
    Frames(10);
    EXPECT_EQ("pal00000", Rows()[0]);
    EXPECT_FALSE(mHelper->m_pBtnGotoFirst->mVisible);
    EXPECT_TRUE(mHelper->m_pBtnGotoSelf->mVisible);
    EXPECT_TRUE(Click(mHelper->m_pBtnGotoSelf));
    Frames(10);
    EXPECT_EQ("me000001", Rows()[2]);
    // A sender that is none of the strip's buttons is reported as not handled.
    EXPECT_FALSE(Click(mCard.lab_nofriend));
}

TEST_F(PuzzleRankHelperTest, UnknownFriendsAreAskedBeforeTheDetails) {
    mPlayer->AddFriend(Friend("me000001"));
    std::vector<PkgCS::StageRank> ranks = {Rank("me000001", 10, 1), Rank("stranger", 5, 2)};
    LevelWorldFill::StageRank(mPlayer->GetPuzzleSystem(), Stage(), ranks);
    mHelper->InitBaseRank();
    const auto asked = HubTest::SentRequests(325);
    ASSERT_EQ(1u, asked.size());
    // Only the unknown id is asked for; the player's own entry is known and left out.
    EXPECT_EQ(1, asked[0].Body().CSGetFriendInfoReq.openIdCount);
    EXPECT_STREQ("stranger", asked[0].Body().CSGetFriendInfoReq.openIds[0]);
    // The detail step waits for the details.
    EXPECT_EQ("", Controls("stranger").lab_name->GetTextA());
    // Adding the friend stands in for the server's answer, after which the detail step can fill in
    // the name and the heart.
    mPlayer->AddFriend(Friend("stranger", "Stranger"));
    mHelper->InitDetailRank();
    EXPECT_EQ("Stranger", Controls("stranger").lab_name->GetTextA());
    EXPECT_EQ(PuzzleRankHelper::kHeartReady, Controls("stranger").PicCon_giveheart->mIndex);
}

TEST_F(PuzzleRankHelperTest, EmptyRankingShowsTheTipAndNoRankingChangesNothing) {
    mHelper->InitBaseRank();  // no record
    EXPECT_FALSE(mHelper->m_pLabNoFriend->mVisible);
    // A record with no entries is an answer and brings up the tip, whereas having no record leaves
    // the strip as it was.
    LevelWorldFill::StageRank(mPlayer->GetPuzzleSystem(), Stage(), {});
    mHelper->InitBaseRank();
    Frames(10);
    EXPECT_TRUE(mHelper->m_pLabNoFriend->mVisible);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(-1, mHelper->GetSelfRank());
}

TEST_F(PuzzleRankHelperTest, HeartStatesOfTheRows) {
    Ranking(3, 0);
    mPlayer->GetPlayerBaseInfoByUin("pal00001")->sendticketcd = std::uint64_t(kNow + 60);
    mPlayer->SetHeartControl("pal00002", false);
    mHelper->InitBaseRank();
    auto heart = [&](const char* id) { return Controls(id).PicCon_giveheart->mIndex; };
    EXPECT_EQ(PuzzleRankHelper::kHeartNone, heart("me000001"));
    EXPECT_EQ(PuzzleRankHelper::kHeartCooling, heart("pal00001"));
    EXPECT_EQ(PuzzleRankHelper::kHeartRefused, heart("pal00002"));
    // A cooldown ending exactly now is over. The row keeps its old picture until
    // UpdateRankStatus() is called for that id.
    mPlayer->GetPlayerBaseInfoByUin("pal00001")->sendticketcd = std::uint64_t(kNow);
    mHelper->UpdateRankStatus("pal00001", VeyGame::kSwitchOn);
    EXPECT_EQ(PuzzleRankHelper::kHeartReady, heart("pal00001"));
}

TEST_F(PuzzleRankHelperTest, HeartDuringCooldownOnlyShowsTheCooldown) {
    Ranking(2, 0);
    VeyGame::LocalPlayerInfo* pal = mPlayer->GetPlayerBaseInfoByUin("pal00001");
    pal->sendticketcd = std::uint64_t(kNow + 60);
    mHelper->InitBaseRank();
    ASSERT_TRUE(Click(Controls("pal00001").btn_giveheart));
    EXPECT_TRUE(HubTest::SentRequests(171).empty());
    EXPECT_TRUE(HubTest::SentRequests(1).empty());
    // The click is handled but sends nothing; it only sets the display stamp three seconds ahead
    // of the standing clock.
    EXPECT_EQ(std::uint64_t(kNow + 3), pal->displayStamp);
    EXPECT_FALSE(pal->sending);

    pal->sendticketcd = std::uint64_t(kNow);
    ASSERT_TRUE(Click(Controls("pal00001").btn_giveheart));
    const auto hearts = HubTest::SentRequests(171);
    ASSERT_EQ(1u, hearts.size());
    EXPECT_STREQ("pal00001", hearts[0].Body().CSTicketSendReq.receiver.openId);
    EXPECT_STREQ("Friend", hearts[0].Body().CSTicketSendReq.receiver.extraId);
    EXPECT_EQ(1u, HubTest::SentRequests(1).size());
    EXPECT_TRUE(pal->sending);
    EXPECT_TRUE(Controls("pal00001").Panel_LoadingHeart->mVisible);

    // The own row sends nothing.
    ASSERT_TRUE(Click(Controls("me000001").btn_giveheart));
    EXPECT_EQ(1u, HubTest::SentRequests(171).size());
}

TEST_F(PuzzleRankHelperTest, HeartBeforeTheTutorialStartsItExceptForGuests) {
    Ranking(2, 0);
    mHelper->InitBaseRank();
    // Undoes the flag from SetUp. A guest's click then starts nothing, another platform's click
    // starts the tutorial, and neither sends a heart.
    mPlayer->SetNewPlayerFlag(PuzzleRankHelper::kHeartTutorialFlag, false);
    VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = PuzzleRankHelper::kGuestPlatform;
    Click(Controls("pal00001").btn_giveheart);
    EXPECT_EQ(0, VeyGame::VeyTutorial::self->GetRunningAction());

    VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = 1;
    Click(Controls("pal00001").btn_giveheart);
    EXPECT_EQ(PuzzleRankHelper::kHeartTutorialAction, VeyGame::VeyTutorial::self->GetRunningAction());
    EXPECT_TRUE(HubTest::SentRequests(171).empty());
}

TEST_F(PuzzleRankHelperTest, WeeklyContestRowsHideHeartsAndTakeALocalScore) {
    VeyGame::WeekGameSystem& week = mPlayer->GetWeekGameSystem();
    const char* ids[] = {"wk000001", "me000001", "wk000003", "wk000004"};
    for (int i = 0; i < 4; ++i) {
        VeyGame::LocalPlayerInfo info = Friend(ids[i]);
        info.SetWeekScore(400 - 100 * i);
        week.AddRank(info);
    }
    week.SortRankInfo();
    // The weekly path takes the total score. 450 passes the leader's 400, so the player rises from
    // second to first, and wk000004 falls outside the three rows.
    VeyGame::PuzzleGameData::GetInstance()->mTotalScore = 450;
    mHelper->Refresh(true, true, true);
    EXPECT_EQ(1, week.GetRankByOpenID("me000001")->rankNum);
    EXPECT_EQ((std::vector<std::string>{"me000001", "wk000001", "wk000003"}), Rows());
    EXPECT_FALSE(Controls("wk000001").btn_giveheart->mVisible);
    EXPECT_FALSE(Controls("wk000001").PicCon_giveheart->mVisible);
    EXPECT_EQ("450", Controls("me000001").lab_PuzzleScore->GetTextA());
    EXPECT_FALSE(mHelper->m_pBtnGotoFirst->mVisible);

    // A lower total changes nothing.
    VeyGame::PuzzleGameData::GetInstance()->mTotalScore = 100;
    mHelper->UpdateWeekGameRankOffLine(100);
    EXPECT_EQ(450, week.GetRankByOpenID("me000001")->GetWeekScore());
}

TEST_F(PuzzleRankHelperTest, SignOutClearsTheFetchTimes) {
    Fetched(1000);
    EXPECT_FALSE(PuzzleRankHelper::m_FetchRankTimeMap.empty());
    // Fetch times are kept by stage alone, so without this clearing the next player to sign in
    // would find this stage marked fresh.
    Hub()->SetPlayer(nullptr);
    EXPECT_TRUE(PuzzleRankHelper::m_FetchRankTimeMap.empty());
}

}  // namespace
