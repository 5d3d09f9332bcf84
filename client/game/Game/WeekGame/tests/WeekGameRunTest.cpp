// A whole weekly run on the fake game server, as a player plays it: the contest's world, the start
// with a ticket, three stages played with the rules' hint moves (each reported and gone on from, the
// last finishing the run), the weekly result with the run's commit, and the contest's world again
// with the run's score in the week's ranking and its stars on the bar.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "Game.h"
#include "LevelHintMoves.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleGameManager.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameSystem.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace {

constexpr int kRunStages = 3;

class WeekRun : public PageTest::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        Sample().weekContest.id = 7;
        Sample().weekContest.maxStage = kRunStages;
        // Every stage of the run is a three-step board that the hint moves win.
        std::vector<std::string>& files = Sample().levelWorld.stageFiles;
        if (files.size() < static_cast<std::size_t>(kRunStages)) files.resize(kRunStages);
        for (int i = 0; i < kRunStages; ++i) files[static_cast<std::size_t>(i)] = "three_step_stage.txt";
    }
    void TearDown() override {
        VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = false;
        PageHarness::TearDown();
    }

    static VeyGame::WorldLoader& Loader() { return *VeyGame::Game::self->GetWorldLoader(); }
    bool WorldUp(std::int32_t type, int most = 600) {
        for (int i = 0; i < most; ++i) {
            if (Loader().GetCurrentType() == type && !Loader().IsScreened()) return true;
            Frames(1);
        }
        return false;
    }
    static VeyGame::PuzzleGameManager* Level() { return PageTest::LevelManager(); }

    int PlayHints() {
        return PageTest::PlayLevelHints([this](int n) { Frames(n); });
    }
    // Frames until the server heard `count` requests of a command.
    bool AwaitSent(std::uint32_t command, std::size_t count, int most = 600) {
        for (int i = 0; i < most && Sent(command).size() < count; ++i) Frames(1);
        return Sent(command).size() >= count;
    }
    // A friend's weekly score in the sample the server serves.
    void SetFriendWeekScore(const std::string& openId, std::uint32_t score) {
        for (SampleFriend& pal : Sample().friends) {
            if (pal.openId == openId) pal.weekScore = score;
        }
    }

    // The weekly result's friends' strip: the week's first three (the two fillers and Fenna), each
    // with its place and medal, the fillers with their own pictures and names, Fenna with hers.
    void ExpectTheWeeklyStrip() {
        auto* strip = ZoDynamicCast<ZoGUIListBoxRow>(Find(VeyGame::PanelType_PuzzleAccount, "listB_levelfriend"));
        ASSERT_NE(nullptr, strip);
        ASSERT_EQ(3u, strip->GetItemCount()) << "the first view of the week's ranking";
        const struct {
            const char* shownPicture;
            const char* shownName;
            std::string name;
        } rows[] = {{"pic_NPC1", "lab_namenpc1", "Captain Bolt"},
                    {"pic_NPC2", "lab_namenpc2", "Madame Spark"},
                    {"pan_Avatar", "lab_name", "Fenna"}};
        for (unsigned long r = 0; r < 3; ++r) {
            ZoGUIControl* row = strip->GetItem(r);
            ASSERT_NE(nullptr, row);
            auto* place = VeyGame::FindControl<ZoGUILabelCondition>(row, "labc_paiming");
            auto* medal = VeyGame::FindControl<ZoGUIPictureCondition>(row, "picc_Top3");
            auto* picture = VeyGame::FindControl<ZoGUIControl>(row, rows[r].shownPicture);
            auto* name = VeyGame::FindControl<ZoGUILabel>(row, rows[r].shownName);
            ASSERT_TRUE(place != nullptr && medal != nullptr && picture != nullptr && name != nullptr) << r;
            EXPECT_EQ(std::to_wstring(r + 1), place->mRenderTextList[place->mIndex].mText) << r;
            EXPECT_TRUE(medal->mVisible) << r;
            EXPECT_EQ(r, medal->mIndex);
            EXPECT_TRUE(picture->mVisible) << r;
            EXPECT_TRUE(name->mVisible) << r;
            if (r == 2) {
                // A friend's head picture, or its placeholder while none has come; no filler's.
                EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIControl>(row, "pic_User")->mVisible ||
                            PageTest::ControlOrFail<ZoGUIControl>(row, "pic_Defaule")->mVisible);
                EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(row, "pic_NPC1")->mVisible);
                EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(row, "pic_NPC2")->mVisible);
            }
            EXPECT_EQ(rows[r].name, ZoStringUtil::UnicodeToUTF8(name->mText)) << r;
            EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(row, "btn_giveheart")->mVisible) << "no hearts from it";
        }
    }

    // What the passed-a-friend page showed once a surpass had played.
    struct Overtaking {
        std::string friendName;
        std::string ownRank;
        std::string friendRank;
    };
    // From the weekly result's back button on: every overtaking the page plays, until the
    // contest's world is on its way.
    std::vector<Overtaking> PassFriends(const char* snapshot) {
        std::vector<Overtaking> seen;
        for (int friends = 0; friends < 4 && Loader().GetPendingType() != VeyGame::LOAD_WEEKGAME; ++friends) {
            for (int i = 0; i < 300 && !Shown("btn_Confirm") && Loader().GetPendingType() != VeyGame::LOAD_WEEKGAME;
                 ++i) {
                Frames(1);
            }
            if (!Shown("btn_Confirm")) break;
            if (friends == 0 && snapshot != nullptr) {
                EXPECT_TRUE(Snapshot(snapshot));
            }
            seen.push_back({Label("lab_DownName"), Label("lab_UPRank"), Label("lab_DownRank")});
            if (!Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm")) break;
        }
        return seen;
    }
};

// The week's ranking of the sample: the two fillers, Fenna (4200), Ivo (set low, so that any run
// passes him) and the friend with a best week but no score this week, who never counts as passed.
constexpr std::uint32_t kIvoWeekScore = 100;
const char* const kFriendWithoutWeekScore = "%s <b>Bold</b>";

TEST_F(WeekRun, ThreeStagesPlayedCommitTheRunAndTheContestShowsItsScore) {
    SetFriendWeekScore("FRIEND0035", kIvoWeekScore);
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(AwaitSent(1292, 1));

    std::uint32_t total = 0;
    for (int stage = 1; stage <= kRunStages; ++stage) {
        ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEGAME)) << "stage " << stage;
        for (int i = 0; i < 200 && (Level() == nullptr ||
                                    Level()->GetPuzzleGameAI()->GetGameState() != VeyGame::GAME_STATE_PLAYING);
             ++i) {
            Frames(1);
        }
        EXPECT_EQ(stage, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
        EXPECT_EQ(100000, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId);
        EXPECT_GE(PlayHints(), 1) << "stage " << stage;
        ASSERT_NE(nullptr, Level()) << "the stage's level";
        ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
        ASSERT_EQ(VeyGame::GAME_STATE_WON, Level()->GetPuzzleGameAI()->GetGameState()) << "stage " << stage;
        ASSERT_TRUE(AwaitSent(1295, static_cast<std::size_t>(stage))) << "stage " << stage << " reported";
        const auto reports = Sent(PkgCS::kCmdWeekMatchStageUpdateReq);
        const auto& report = reports.back()->body.CSWeekMatchStageUpdateReq;
        EXPECT_EQ(static_cast<std::uint32_t>(stage), report.stageId);
        EXPECT_EQ(7u, report.weekGameId);
        EXPECT_GE(report.stageInfo.score, 120u);
        total += report.stageInfo.score;
    }

    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEACCOUNTS, 1500)) << "the weekly result";
    ASSERT_TRUE(AwaitSent(1297, 1)) << "the run's commit";
    EXPECT_EQ(7u, Sent(PkgCS::kCmdWeekMatchReportReq).front()->body.CSWeekMatchReportReq.weekGameId);
    ASSERT_TRUE(Settle());
    ExpectTheWeeklyStrip();
    ASSERT_TRUE(Snapshot("WeekGameRunResult"));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_BackSingle"));
    // The run passed Ivo, who had played this week, and not the friend without a score this week
    // below him: one overtaking, which ends on the places the commit gave.
    const std::vector<Overtaking> passed = PassFriends("WeekGameRunOvertaking");
    ASSERT_EQ(1u, passed.size());
    EXPECT_EQ("Ivo", passed[0].friendName);
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_WEEKGAME)) << "back in the contest's world";
    ASSERT_TRUE(Settle());
    VeyGame::WeekGameSystem& week = VeyGame::SignedInPlayer()->GetWeekGameSystem();
    const VeyGame::LocalPlayerInfo* own = week.GetRankByOpenID(VeyGame::SignedInPlayer()->GetOpenId());
    ASSERT_NE(nullptr, own) << "the run's score ranks the player";
    EXPECT_EQ(static_cast<std::int64_t>(total), own->GetWeekScore());
    EXPECT_EQ(4, own->rankNum) << "below the fillers and Fenna";
    EXPECT_EQ("4", passed[0].ownRank);
    EXPECT_EQ("5", passed[0].friendRank);
    EXPECT_EQ(0, week.mTicketCount) << "the run took the ticket";
    EXPECT_EQ(0u, week.mFinishedStageId) << "the next run starts from the first stage";
    // The player's own row in the shown ranking, among the fillers and the friends.
    auto* list = ZoDynamicCast<ZoGUIListBoxCol>(Find("WeeklyRankList"));
    ASSERT_NE(nullptr, list);
    ASSERT_GE(own->rankNum, 3) << "below the two fillers";
    ZoGUIControl* row = list->GetItem(static_cast<unsigned long>(own->rankNum - 1));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetOpenId(), row->mUserText);
    auto* score = VeyGame::FindControl<ZoGUILabel>(row, "lab_Score");
    ASSERT_NE(nullptr, score);
    EXPECT_EQ(VeyGame::addSplit(static_cast<int>(total), 3), ZoStringUtil::UnicodeToUTF8(score->mText));
    // Each stage's keys became stars: the bar's number moved on from the week's 23.
    EXPECT_GT(week.GetStarTotal(), 23);
    EXPECT_EQ(std::to_string(week.GetStarTotal()) + "/30", Label("lab_keyposnum"));
    ASSERT_TRUE(Snapshot("WeekGameAfterRun"));
}

TEST_F(WeekRun, APlayerRankedBeforeTheRunPassesFromHisPlaceBeforeIt) {
    // One stage; the player's 50 this week stand fifth, above only the friend without a score.
    Sample().weekContest.maxStage = 1;
    Sample().weekContest.ownScore = 50;
    SetFriendWeekScore("FRIEND0035", kIvoWeekScore);
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
    ASSERT_TRUE(Settle());
    VeyGame::WeekGameSystem& week = VeyGame::SignedInPlayer()->GetWeekGameSystem();
    const VeyGame::LocalPlayerInfo* before = week.GetRankByOpenID(VeyGame::SignedInPlayer()->GetOpenId());
    ASSERT_NE(nullptr, before);
    ASSERT_EQ(5, before->rankNum);
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEGAME));
    EXPECT_GE(PlayHints(), 1);
    ASSERT_NE(nullptr, Level()) << "the stage's level";
    ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
    ASSERT_EQ(VeyGame::GAME_STATE_WON, Level()->GetPuzzleGameAI()->GetGameState());
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEACCOUNTS, 1500)) << "the weekly result";
    ASSERT_TRUE(AwaitSent(1297, 1));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_BackSingle"));
    const std::vector<Overtaking> passed = PassFriends(nullptr);
    ASSERT_EQ(1u, passed.size()) << "the result's own ranking must not hide the place before the run";
    EXPECT_EQ("Ivo", passed[0].friendName);
    EXPECT_EQ("4", passed[0].ownRank);
    EXPECT_EQ("5", passed[0].friendRank);
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_WEEKGAME));
    const VeyGame::LocalPlayerInfo* after = week.GetRankByOpenID(VeyGame::SignedInPlayer()->GetOpenId());
    ASSERT_NE(nullptr, after);
    EXPECT_EQ(4, after->rankNum);
}

TEST_F(WeekRun, ALostStageEndsTheRunEarlyAndTheResultStillCommitsIt) {
    // Stage 2's boss takes more hits than three moves can give.
    Sample().weekContest.bossLives = {3, 900};
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEGAME));
    EXPECT_GE(PlayHints(), 1);
    ASSERT_NE(nullptr, Level()) << "the stage's level";
    ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
    ASSERT_EQ(VeyGame::GAME_STATE_WON, Level()->GetPuzzleGameAI()->GetGameState());
    ASSERT_TRUE(AwaitSent(1295, 1));

    // Stage 2 runs out of moves; the offer of more is declined.
    for (int i = 0;
         i < 300 && (Level() == nullptr || VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId != 2 ||
                     Level()->GetPuzzleGameAI()->GetGameState() != VeyGame::GAME_STATE_PLAYING);
         ++i) {
        Frames(1);
    }
    ASSERT_EQ(2, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    PlayHints();
    ASSERT_NE(nullptr, Level()) << "the stage's level";
    ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
    ASSERT_EQ(VeyGame::GAME_STATE_FAIL_OFFER, Level()->GetPuzzleGameAI()->GetGameState());
    for (int i = 0; i < 60 && !Shown("btn_cancel"); ++i) Frames(1);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleGameUI, "btn_cancel"));

    ASSERT_TRUE(AwaitSent(1295, 2)) << "the lost stage is reported too";
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEACCOUNTS, 1500)) << "the run ends after the lost stage";
    ASSERT_TRUE(AwaitSent(1297, 1));
    EXPECT_EQ(2u, Sent(PkgCS::kCmdWeekMatchStageUpdateReq).size()) << "stage 3 never started";
    EXPECT_EQ(1, VeyGame::PuzzleGameData::GetInstance()->mPassGameState) << "settled short of the last stage";
}

}  // namespace
