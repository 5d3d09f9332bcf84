// The passed-a-friend page in the whole game: stage 6 of the sample world won past two friends of
// its ranking (the fake server's stage ranking carries the reported score), the page's surpass
// steps, the shares of the overtaking through the fake server, and the rows the result component
// computes from a stage's ranking.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "GameEvent.h"
#include "IconId.h"
#include "LevelResultTestSupport.h"
#include "LevelWorldFill.h"
#include "Level_PositonChangBinder.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzleSystem.h"
#include "ShareUIImpl.h"
#include "SignedInPlayer.h"
#include "WeekGameSystem.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzlePosInfo;
using VeyGame::PuzzlePosUpImpl;

constexpr std::int32_t kShareConfirmed = 359;

class Overtaking : public LevelResultScene {
protected:
    // The page's controls as its description names them (a test asserts that they bind first).
    static VeyGame::Level_PositonChangBinder PosUpUi(PuzzlePosUpImpl* page) {
        VeyGame::Level_PositonChangBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    // Wins stage 6 with 12345 (past Ada's 9000 and Bruno's 4000, below Chiara's 20000), lets the
    // report's answer in and presses next.
    ::testing::AssertionResult WinAndGoNext() {
        if (auto finished = FinishStage(true, 12345); !finished) return finished;
        mEntityEar = HearResultEntity(mAccounts->GetEntity());
        LetTheAnswerIn();
        if (auto settled = Settle(); !settled) return settled;
        return Press(VeyGame::PanelType_PuzzleAccount, "btn_Next");
    }
    // A row of the page; computer rivals have open ids shorter than four characters.
    static PuzzlePosInfo Row(const std::string& openId, const std::string& name, int rank, int score = 100) {
        PuzzlePosInfo row;
        row.mOpenId = openId;
        row.mName = name;
        row.mRank = rank;
        row.mScore = score;
        row.mIsNpc = openId.size() < 4;
        return row;
    }
    // Shows the page over the result scene with these rows.
    PuzzlePosUpImpl* ShowRows(const PuzzlePosInfo& self, const std::vector<PuzzlePosInfo>& rows) {
        PuzzlePosUpImpl* page = PosUp();
        if (page == nullptr) return nullptr;
        page->mSelfPos = self;
        page->mPosList = rows;
        page->ShowPosUpProcess();
        return page;
    }
    static std::string Shown(const ZoGUILabel* label) { return On(label) ? TextOfLabel(label) : "<hidden>"; }
    static std::vector<std::string> Ids(const std::vector<PuzzlePosInfo>& rows) {
        std::vector<std::string> ids;
        for (const PuzzlePosInfo& row : rows) ids.push_back(row.mOpenId);
        return ids;
    }

    bool EntityHeard(std::int32_t id) const { return mEntityEar != nullptr && mEntityEar->Count(id) > 0; }

    PlatformKept mPlatformKept;
    PageTest::EventRecorder* mEntityEar = nullptr;  // the scene's
};

TEST_F(Overtaking, AWonStageShowsThePassedFriendsFarthestFirstAndSharesEachThroughTheServer) {
    ASSERT_TRUE(WinAndGoNext());
    PuzzlePosUpImpl* page = PosUp();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->mVisible) << "two friends were passed";
    EXPECT_EQ(mAccounts, page->mPuzzleAccountsComp);
    EXPECT_FALSE(On(Ui().pan_succeedBtn)) << "the result page gave way";
    // Bruno is shown first; the player had no rank of his own to show yet.
    ASSERT_TRUE(PageTest::Binds<VeyGame::Level_PositonChangBinder>(page));
    EXPECT_EQ("Bruno", TextOfLabel(PosUpUi(page).lab_DownName));
    EXPECT_EQ(" ", TextOfLabel(PosUpUi(page).lab_UPRank));
    EXPECT_EQ("12,345", TextOfLabel(PosUpUi(page).lab_UPScore));
    EXPECT_EQ("4,000", TextOfLabel(PosUpUi(page).lab_DownScore));
    // Bruno's card: the default head picture in a friend's rim, drawn at the 110 pixels of the head.
    EXPECT_TRUE(PageTest::ShowsIcon(PosUpUi(page).pan_DownRank_pic_Defaule, VeyGame::kIconPassedFace));
    EXPECT_TRUE(
        PageTest::ShowsListedIcon(PosUpUi(page).pan_DownRank_picc_bordercover, VeyGame::kIconPassedFrameFriend));
    EXPECT_FALSE(On(PosUpUi(page).btn_Confirm)) << "the share panel waits for the animation";
    EXPECT_TRUE(EntityHeard(VeyGame::GameEvent_SurpassShown)) << "the surpass sound";
    ASSERT_TRUE(Settle());
    // Ranks 3 and 4 of the ranking (2 and 3 counted from 0): the player takes Bruno's place.
    EXPECT_EQ("3", Shown(PosUpUi(page).lab_UPRank));
    EXPECT_EQ("4", Shown(PosUpUi(page).lab_DownRank));
    EXPECT_EQ(std::vector<std::string>{"FRIEND0001"}, Ids(page->mPosList));
    EXPECT_EQ("FRIEND0002", page->mShareOpenId);
    // The chat log-in shares through the chat button, with its hint.
    EXPECT_TRUE(On(PosUpUi(page).btn_CpShare));
    EXPECT_FALSE(On(PosUpUi(page).btn_KoShare));
    EXPECT_TRUE(On(PosUpUi(page).pic_AniShare));
    EXPECT_TRUE(Snapshot("level-overtaking"));

    // The share page with the passed-a-friend text; its confirmation sends it to the friend (716).
    mEntityEar->mSeen.clear();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_CpShare"));
    EXPECT_TRUE(EntityHeard(VeyGame::GameEvent_UiClickSound));
    auto* share = Page<VeyGame::ShareUIImpl>(VeyGame::PanelType_Share);
    ASSERT_NE(nullptr, share);
    EXPECT_EQ(26, share->mShareId);
    EXPECT_EQ("I passed a friend on stage 6 with 12345 points!", share->mText);
    std::int32_t kind = 26;
    ToEntities(kShareConfirmed, &kind);
    share->Hide(false);
    Frames(3);
    const auto sent = Sent(PkgCS::kCmdShareFriendExceedReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_STREQ("FRIEND0002", sent[0]->body.CSShareFriendExceedReq.openId);
    EXPECT_STREQ("Bruno", sent[0]->body.CSShareFriendExceedReq.text1);
    EXPECT_STREQ("I passed a friend on stage 6 with 12345 points!", sent[0]->body.CSShareFriendExceedReq.text2);
    // Shared once: both share buttons rest until the next friend.
    EXPECT_FALSE(PosUpUi(page).btn_CpShare->mEnable);
    EXPECT_FALSE(PosUpUi(page).btn_KoShare->mEnable);
    EXPECT_FALSE(On(PosUpUi(page).pic_AniShare));

    // Ada next, shareable again; then the map.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_EQ("Ada", TextOfLabel(PosUpUi(page).lab_DownName));
    EXPECT_TRUE(PosUpUi(page).btn_CpShare->mEnable);
    ASSERT_TRUE(Settle());
    EXPECT_EQ("2", Shown(PosUpUi(page).lab_UPRank));
    EXPECT_EQ("3", Shown(PosUpUi(page).lab_DownRank));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, Loader().GetPendingType());
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEWINDOW));
    // Late pictures look for the page and never make it again.
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzlePosUp, false));
    PuzzlePosUpImpl::ReqUserImageCallBack("FRIEND0001", 0);
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzlePosUp, false));
}

TEST_F(Overtaking, ARefusedShareMakesTheShareButtonsUsableAgain) {
    Sample().levelWorld.shareExceed = "refuse";
    ASSERT_TRUE(WinAndGoNext());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_CpShare"));
    PuzzlePosUpImpl* page = PosUp();
    ASSERT_TRUE(PageTest::Binds<VeyGame::Level_PositonChangBinder>(page));
    page->OnShareSuccessful();
    ASSERT_FALSE(PosUpUi(page).btn_CpShare->mEnable) << "resting as after a share";
    std::int32_t kind = 26;
    ToEntities(kShareConfirmed, &kind);
    Frames(3);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdShareFriendExceedReq).size());
    EXPECT_TRUE(PosUpUi(page).btn_CpShare->mEnable);
    EXPECT_TRUE(PosUpUi(page).btn_KoShare->mEnable);
}

TEST_F(Overtaking, TheRowsComeFromTheStagesRankingBelowTheNewPlace) {
    ASSERT_TRUE(FinishStage(true, 12345));
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    const std::string me = VeyGame::SignedInPlayer()->GetOpenId();
    auto entry = [](const std::string& id, std::uint32_t score, std::uint32_t rank) {
        PkgCS::StageRank r{};
        std::snprintf(r.openId, sizeof r.openId, "%s", id.c_str());
        r.score = score;
        r.rank = rank;
        return r;
    };
    const struct Case {
        const char* what;
        std::vector<std::string> ids;  // "me" stands for the player
        std::vector<std::uint32_t> scores;
        std::int32_t oldPos;
        std::vector<std::string> rows;
    } cases[] = {
        {"from 3 to 1 of 5: t = 2",
         {"FRIEND0001", "me", "FRIEND0002", "FRIEND0003", "FRIEND0004"},
         {900, 800, 700, 600, 500},
         3,
         {"FRIEND0003", "FRIEND0002"}},
        {"no place before, now first of 8: t = 3",
         {"me", "FRIEND0001", "FRIEND0002", "FRIEND0003", "FRIEND0004", "FRIEND0005", "FRIEND0006", "FRIEND0007"},
         {900, 800, 700, 600, 500, 400, 300, 200},
         -1,
         {"FRIEND0003", "FRIEND0002", "FRIEND0001"}},
        {"no climb: t = 0", {"FRIEND0001", "me", "FRIEND0002"}, {900, 800, 700}, 1, {}},
        {"an equal score is not passed", {"me", "FRIEND0001", "FRIEND0002"}, {800, 800, 700}, 2, {"FRIEND0002"}},
        {"an unknown player is left out", {"me", "stranger1", "FRIEND0002"}, {800, 700, 600}, 2, {"FRIEND0002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PkgCS::StageRank> ranks;
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            ranks.push_back(entry(c.ids[i] == "me" ? me : c.ids[i], c.scores[i], std::uint32_t(i + 1)));
        LevelWorldFill::StageRank(world, world.mCurStageID, ranks);
        mAccounts->mOldPos = c.oldPos;
        PosUp()->mPosList.clear();
        EXPECT_EQ(!c.rows.empty(), mAccounts->RefreshPosUpUI());
        EXPECT_EQ(c.rows, Ids(PosUp()->mPosList));
        if (!c.rows.empty()) {
            EXPECT_EQ(c.rows.front(), mAccounts->mFriendOpenId);
            EXPECT_EQ(me, PosUp()->mSelfPos.mOpenId);
            EXPECT_EQ(-1, PosUp()->mSelfPos.mRank) << "the own row has no rank of its own";
        }
    }
    EXPECT_EQ(2, VeyGame::PuzzleAccountsComp::RowsToLookAt(5, 1, 3));
    EXPECT_EQ(3, VeyGame::PuzzleAccountsComp::RowsToLookAt(8, 0, -1));
    EXPECT_EQ(1, VeyGame::PuzzleAccountsComp::RowsToLookAt(2, 0, -1));
    EXPECT_EQ(3, VeyGame::PuzzleAccountsComp::RowsToLookAt(10, 1, 9));
    EXPECT_EQ(0, VeyGame::PuzzleAccountsComp::RowsToLookAt(5, 2, 2));
    EXPECT_EQ(0, VeyGame::PuzzleAccountsComp::RowsToLookAt(5, 3, 2));

    // An activity stage never shows the page.
    mAccounts->mOldPos = 3;
    LevelWorldFill::StageRank(
        world, world.mCurStageID,
        {entry("FRIEND0001", 900, 1), entry(me, 800, 2), entry("FRIEND0002", 700, 3), entry("FRIEND0003", 600, 4)});
    world.mCurStageID.activityId = 1;
    EXPECT_FALSE(mAccounts->EnterPuzzlePosUpPage());
    EXPECT_FALSE(PosUp()->mVisible);
}

TEST_F(Overtaking, RanksFallInTheirLabelsAComputerRivalGetsNoShareAndTheLastContinueLeaves) {
    ASSERT_TRUE(FinishStage(true, 12345));
    PuzzlePosUpImpl* page = ShowRows(
        Row(VeyGame::SignedInPlayer()->GetOpenId(), "Me", -1),
        {Row("r1", "Rival", 99), Row("FRIEND0001", "%s<b>Ada</b>", 100), Row("FRIEND0002", "Bruno", 7, 1234567)});
    ASSERT_NE(nullptr, page);
    // A computer rival: no share, no hint.
    ASSERT_TRUE(PageTest::Binds<VeyGame::Level_PositonChangBinder>(page));
    EXPECT_EQ("99", Shown(PosUpUi(page).lab_DownRank));
    EXPECT_EQ("<hidden>", Shown(PosUpUi(page).lab_DownRankL));
    EXPECT_FALSE(PosUpUi(page).btn_CpShare->mEnable);
    EXPECT_FALSE(PosUpUi(page).btn_KoShare->mEnable);
    ASSERT_TRUE(Settle());
    EXPECT_EQ("99", Shown(PosUpUi(page).lab_UPRank));
    EXPECT_EQ("<hidden>", Shown(PosUpUi(page).lab_UPRankL));
    EXPECT_EQ("100", Shown(PosUpUi(page).lab_DownRankL)) << "the friend shows one place below";
    EXPECT_EQ("<hidden>", Shown(PosUpUi(page).lab_DownRank));
    EXPECT_TRUE(On(PosUpUi(page).btn_CpShare));
    EXPECT_FALSE(On(PosUpUi(page).pic_AniShare));

    // A name with a format and mark-up shows as typed; rank 100 takes the long label.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_EQ("%s<b>Ada</b>", TextOfLabel(PosUpUi(page).lab_DownName));
    EXPECT_EQ("100", Shown(PosUpUi(page).lab_DownRankL));
    EXPECT_TRUE(PosUpUi(page).btn_CpShare->mEnable);
    ASSERT_TRUE(Settle());
    EXPECT_EQ("100", Shown(PosUpUi(page).lab_UPRankL));
    EXPECT_EQ("<hidden>", Shown(PosUpUi(page).lab_UPRank));
    EXPECT_TRUE(On(PosUpUi(page).pic_AniShare));

    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_EQ("1,234,567", TextOfLabel(PosUpUi(page).lab_DownScore));
    ASSERT_TRUE(Settle());
    // A late picture of a friend whose step ended is dropped; the page keeps going.
    page->RefreshPic("FRIEND0001");
    // After the third friend the contest's run returns to the contest.
    mAccounts->mIsWeekGame = true;
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(VeyGame::LOAD_WEEKGAME, Loader().GetPendingType());
    mAccounts->mIsWeekGame = false;
}

TEST_F(Overtaking, TheImLogInSharesThroughTheImButton) {
    ASSERT_TRUE(FinishStage(true, 12345));
    VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    PuzzlePosUpImpl* page =
        ShowRows(Row(VeyGame::SignedInPlayer()->GetOpenId(), "Me", 5), {Row("FRIEND0001", "Ada", 4)});
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Level_PositonChangBinder>(page));
    EXPECT_TRUE(On(PosUpUi(page).btn_KoShare));
    EXPECT_FALSE(On(PosUpUi(page).btn_CpShare));
    EXPECT_TRUE(On(PosUpUi(page).pic_AniShare));
    // One friend: the first continue leaves for the map.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"));
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, Loader().GetPendingType());
}

TEST_F(Overtaking, AWeeklyRunPassesFriendsOfTheWeeklyRankingAndItsShareNamesTheStageItReached) {
    ASSERT_TRUE(FinishStage(true, 12345));
    VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
    LevelRunAgain levelRunAgain;
    data->mIsWeekGame = true;
    mAccounts->mIsWeekGame = true;
    // The player moved from index 4 to index 2 of the weekly ranking with 820.
    VeyGame::WeekGameSystem& week = VeyGame::SignedInPlayer()->GetWeekGameSystem();
    week.ClearRankInfo();
    const std::vector<std::pair<std::string, int>> ranked = {{"FRIEND0001", 900},
                                                             {"FRIEND0002", 850},
                                                             {VeyGame::SignedInPlayer()->GetOpenId(), 820},
                                                             {"FRIEND0003", 600},
                                                             {"FRIEND0004", 500}};
    for (const auto& [id, score] : ranked) {
        VeyGame::LocalPlayerInfo info;
        info.openId = id;
        info.name = id == VeyGame::SignedInPlayer()->GetOpenId() ? "Me" : "Pal " + id.substr(9);
        info.SetWeekScore(score);
        week.AddRank(info);
    }
    week.SortRankInfo();
    data->mTotalScore = 820;
    mAccounts->mOldPos = 4;
    EXPECT_FALSE(mAccounts->RefreshPosUpUI()) << "the level mode's ranking is not the contest's";
    ASSERT_TRUE(mAccounts->EnterPuzzlePosUpPage());
    PuzzlePosUpImpl* page = PosUp();
    ASSERT_TRUE(PageTest::Binds<VeyGame::Level_PositonChangBinder>(page));
    EXPECT_EQ((std::vector<std::string>{"FRIEND0004", "FRIEND0003"}), Ids(page->mPosList));
    EXPECT_EQ(4, page->mPosList[0].mRank);
    EXPECT_EQ(820, page->mSelfPos.mScore);
    EXPECT_EQ("Pal 4", TextOfLabel(PosUpUi(page).lab_DownName));

    // The share names the stage the run reached: the next one when it stopped before its end.
    const struct {
        std::int32_t state;
        std::int32_t stage;
        const char* text;
    } stages[] = {{1, 3, "I passed a friend on stage 4 with 820 points!"},
                  {0, 5, "I passed a friend on stage 5 with 820 points!"}};
    for (const auto& c : stages) {
        data->mPassGameState = c.state;
        data->mCurrentPassStage = c.stage;
        mAccounts->BringSurpassDialog("FRIEND0004", "Pal 4");
        auto* share = Page<VeyGame::ShareUIImpl>(VeyGame::PanelType_Share);
        ASSERT_NE(nullptr, share);
        EXPECT_EQ(c.text, share->mText) << c.state;
    }
    EXPECT_EQ("FRIEND0004", mAccounts->mFriendOpenId);
    mAccounts->mIsWeekGame = false;
}

TEST_F(Overtaking, AShowOffGoesToTheServerWithItsKindAndText) {
    ASSERT_TRUE(FinishStage(true, 12345));
    mAccounts->mScore = 12345;
    std::int32_t kind = VeyGame::PuzzleAccountImpl::kShareKind;
    ToEntities(kShareConfirmed, &kind);
    Frames(3);
    const auto sent = Sent(PkgCS::kCmdShareShowoffToLumeoReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_STREQ("I scored 12345 and passed $name$!", sent[0]->body.CSShareShowoffToLumeoReq.text);
    EXPECT_TRUE(Sent(PkgCS::kCmdShareFriendExceedReq).empty());
}

}  // namespace
}  // namespace LevelModeTest
