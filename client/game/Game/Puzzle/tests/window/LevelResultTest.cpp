// The level result in the whole game: stage 6 of the sample world played from its card and item
// page, ended won or lost, and the result scene that follows. Its component reports the stage to
// the fake server (687), which accepts it (a first pass of stage 6), refuses it with a code or
// does not answer, as the sample says; the result page shows what the client knows at once and
// its final state with the answer, and its buttons return to the level map with an entry value.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "IconId.h"
#include "LevelResultTestSupport.h"
#include "MessageInfo.h"
#include "NewGUIActorRef.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PanelFaces.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetInfo.h"
#include "PetPictureFrames.h"
#include "PetSystem.h"
#include "Player.h"
#include "ProfileMedalFrame.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleToolTipsImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldLoader.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIEvent.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleAccountImpl;
using VeyGame::PuzzleAccountsComp;

using LevelResult = LevelResultScene;

TEST_F(LevelResult, AWonStageRollsItsScoreAndTheAcceptedReportBringsTheButtons) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true, 12345, 2));
    const auto reports = Sent(PkgCS::kCmdStageReportReq);
    ASSERT_EQ(1u, reports.size()) << "one report per result";
    const PkgCS::CSStageReportReq& sent = reports[0]->body.CSStageReportReq;
    EXPECT_EQ(kResultStage, sent.stageData.stageId);
    PuzzleAccountImpl* page = Result();
    EXPECT_EQ(mAccounts, page->mPuzzleAccountsComp);
    // Provisional: the pass panel with its stars and rolling score, no buttons yet.
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_success.self));
    EXPECT_FALSE(On(Ui().pan_LevelAni.pan_failure.self));
    EXPECT_FALSE(On(Ui().pan_succeedBtn));
    EXPECT_FALSE(On(Ui().pan_FailureBtn));
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_success.lab_AniSucced02));
    EXPECT_FALSE(On(Ui().pan_LevelAni.pan_success.lab_AniSucced01));
    EXPECT_EQ("6", TextOfLabel(Ui().pan_LevelAni.pan_success.lab_levelnum));
    EXPECT_TRUE(Heard(303));
    EXPECT_TRUE(Heard(313));
    EXPECT_TRUE(Heard(316));
    EXPECT_FALSE(Heard(315));
    EXPECT_FALSE(Heard(317));
    EXPECT_FALSE(page->mScoreRollDone);
    EXPECT_TRUE(Snapshot("level-result-won-rolling"));
    for (int i = 0; i < 70 && !page->mScoreRollDone; ++i) Frames(1);
    EXPECT_TRUE(page->mScoreRollDone);
    EXPECT_TRUE(Heard(304));
    EXPECT_EQ("12,345", TextOfLabel(Ui().pan_LevelAni.pan_success.lab_PuzzleScore));

    // The answer: the pass buttons, the share button of the chat log-in, no back while sharing shows.
    ToEntities(660, nullptr);
    EXPECT_TRUE(On(Ui().pan_succeedBtn));
    EXPECT_TRUE(On(Ui().btn_Next));
    EXPECT_FALSE(On(Ui().pan_succeedBtn_btn_Restart));
    EXPECT_FALSE(On(Ui().pan_succeedBtn_btn_BackSingle));
    EXPECT_FALSE(On(Ui().pan_FailureBtn));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-won"));
}

TEST_F(LevelResult, TheFirstPassOfStageSixGoesNextWithEntryEightAndTheComponentLetsGoOfThePages) {
    ASSERT_TRUE(FinishStage(true));
    LetTheAnswerIn();
    PuzzleAccountImpl* page = Result();
    ASSERT_TRUE(ShowsAcceptance());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetPuzzleSystem().IsCurStageFirstPass());
    PkgCS::StageData record{};
    ASSERT_TRUE(VeyGame::SignedInPlayer()->GetPuzzleSystem().GetStageData({0, kResultStage}, record))
        << "the finished-stage push";
    EXPECT_EQ(12345u, record.score);
    EXPECT_EQ(0, mAccounts->GetFailedCountInfo());
    ASSERT_TRUE(On(Ui().btn_Next));
    // Left while the score still rolls: its end is announced all the same.
    ASSERT_FALSE(page->mScoreRollDone);
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Next"));
    EXPECT_TRUE(Heard(298));
    EXPECT_TRUE(Heard(304));
    EXPECT_EQ(PuzzleAccountImpl::kEntryNextFirstPass, Loader().GetEntryReason());
    // The stage passed two friends of its ranking: their page comes before the map.
    ASSERT_TRUE(ContinueThroughOvertaking());
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEWINDOW));
    // The pages the map does not use may be gone with the scene; those left point at no component.
    if (PuzzleAccountImpl* left = Result()) {
        EXPECT_EQ(nullptr, left->mPuzzleAccountsComp) << "the gone component is no longer pointed at";
    }
    if (auto* tips = Page<VeyGame::PuzzleToolTipsImpl>(VeyGame::PanelType_PuzzleToolTips)) {
        EXPECT_EQ(nullptr, tips->mPuzzleAccountsComp);
    }
}

TEST_F(LevelResult, ARefusedReportTurnsAWonStageIntoTheFailureStateWithItsCode) {
    Sample().levelWorld.report = "refuse";
    Sample().levelWorld.reportRefusal = 7;
    ASSERT_TRUE(FinishStage(true));
    LetTheAnswerIn();
    EXPECT_TRUE(ShowsRefusal(7));
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_failure.self));
    EXPECT_TRUE(On(Ui().pan_FailureBtn));
    EXPECT_FALSE(On(Ui().pan_succeedBtn));
    const std::string why = TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure);
    EXPECT_NE(std::string::npos, why.find('7')) << why;
    EXPECT_TRUE(Boxes().empty()) << "a refusal is not offered again";
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageReportReq).size());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-report-refused"));
}

TEST_F(LevelResult, AnUnansweredWonReportOffersAResendUntilTheMapIsChosen) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true));
    // The hub's time-out, as it posts it.
    ToEntities(661, nullptr, 1, -2);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(VeyGame::kTextWeeklyResultUnsent), Boxes()[0].texts.at(0));
    EXPECT_EQ(VeyGame::kMessageButtonResend, Boxes()[0].kind1);
    EXPECT_EQ(VeyGame::kMessageButtonBack, Boxes()[0].kind2);
    // The first button sends the result again, the second goes back to the map without it.
    EXPECT_EQ("Retry", Label("btn_ConfirmQu"));
    EXPECT_EQ("Back", Label("btn_CancelQu"));
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    EXPECT_EQ(2u, Sent(PkgCS::kCmdStageReportReq).size()) << "the chosen resend";
    // Two boxes queued: the first leaves for the map, the second outlives the result scene and
    // calls no one.
    ToEntities(661, nullptr, 1, -2);
    ToEntities(661, nullptr, 1, -2);
    ASSERT_EQ(2u, Boxes().size());
    ASSERT_TRUE(AnswerBox(1));
    EXPECT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEWINDOW));
    // The map is entered as after a level game.
    Frames(2);
    auto* map = Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap);
    ASSERT_NE(nullptr, map);
    EXPECT_TRUE(map->mVisible);
    EXPECT_EQ(1, map->mWorldType) << "shown as after a level game";
    ASSERT_FALSE(Boxes().empty());
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    EXPECT_EQ(2u, Sent(PkgCS::kCmdStageReportReq).size()) << "the forgotten resend sends nothing";
}

TEST_F(LevelResult, ALostStageShowsTheFailurePanelAndItsButtonsLeaveForTheMap) {
    ASSERT_TRUE(FinishStage(false));
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_failure.self));
    EXPECT_EQ("6", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_levelnum));
    EXPECT_TRUE(Heard(314));
    EXPECT_FALSE(Heard(303));
    LetTheAnswerIn();
    EXPECT_TRUE(On(Ui().pan_FailureBtn));
    EXPECT_FALSE(On(Ui().pan_succeedBtn));
    Frames(5);
    EXPECT_FALSE(On(Ui().pan_TaskBonus.self)) << "the lost stage, scored as it is, completed no quest";
    EXPECT_TRUE(Sent(PkgCS::kCmdStageReportReq).size() == 1u &&
                Sent(PkgCS::kCmdStageReportReq)[0]->body.CSStageReportReq.stageData.score == 12345u);
    EXPECT_EQ(1, mAccounts->GetFailedCountInfo()) << "lost with items chosen? the sample start took none";
    ASSERT_TRUE(Settle());
    // The reason stands on a drawn notice card and the stage's friends on a board of the same family,
    // neither on a flat fill.
    EXPECT_TRUE(PageTest::ShowsFace(Ui().pan_LevelAni.pan_failure.lab_AniBG, PageTest::kNoticePanels, "card"));
    EXPECT_TRUE(PageTest::ShowsFace(Ui().pan_levelfriend, PageTest::kNoticePanels, "board"));
    // The heart the try took, at the 64 pixels it is drawn.
    EXPECT_TRUE(PageTest::ShowsIcon(
        PageTest::ControlOrFail<ZoGUIPicture>(Ui().pan_LevelAni.pan_failure.self, "pic_FailHeart"), 0));
    EXPECT_TRUE(Snapshot("level-result-lost"));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Restart"));
    EXPECT_EQ(PuzzleAccountImpl::kEntryRestart, Loader().GetEntryReason());
    EXPECT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEWINDOW));
}

// Rows: whether the stage was won, the items chosen, the stage's counter before, after.
struct FailureRow {
    bool won;
    std::vector<int> items;
    int before;
    int after;
};

TEST_F(LevelResult, TheFailureCounterCountsLossesWithoutItemsPerStageAndTheOfferStopsAtThree) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(false));
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    VeyGame::PuzzleSystem& world = player->GetPuzzleSystem();
    VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
    const std::vector<FailureRow> rows = {
        {false, {}, 4, 5}, {false, {1}, 4, 0}, {true, {}, 4, 0}, {true, {2}, 3, 0}, {false, {}, 0, 1},
    };
    for (const FailureRow& row : rows) {
        mAccounts->SaveFailedCountInfo(row.before);
        data->SetWin(row.won);
        world.mChooseItems = row.items;
        mAccounts->ReportPuzzleStage();
        EXPECT_EQ(row.after, mAccounts->GetFailedCountInfo())
            << row.won << " " << row.items.size() << " " << row.before;
    }
    // Stages are keyed apart; a stored value that is no number reads as 0.
    world.mChooseItems.clear();
    data->SetWin(false);
    world.mCurStageID.stageId = 12;
    mAccounts->SaveFailedCountInfo(4);
    mAccounts->ReportPuzzleStage();
    world.mCurStageID.stageId = 13;
    mAccounts->SaveFailedCountInfo(0);
    mAccounts->ReportPuzzleStage();
    EXPECT_EQ("5", player->GetPlayerPersistentInfoByKey(FailKey(12)));
    EXPECT_EQ("1", player->GetPlayerPersistentInfoByKey(FailKey(13)));
    player->SavePlayerPersistentInfo(FailKey(13), "many");
    EXPECT_EQ(0, mAccounts->GetFailedCountInfo());
    // Negative stages are neither read nor written.
    world.mCurStageID.stageId = -1;
    mAccounts->SaveFailedCountInfo(9);
    EXPECT_EQ(0, mAccounts->GetFailedCountInfo());

    // The offer is due from five losses while it was shown fewer than three times.
    world.mCurStageID.stageId = 12;
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(mAccounts->NeedPuzzlePropertyGuid()) << shown;
        mAccounts->ShowPuzzleToolTips();
    }
    EXPECT_EQ("3", player->GetPlayerPersistentInfoByKey(VeyGame::Player::kPropGuideTipsKey));
    EXPECT_FALSE(mAccounts->NeedPuzzlePropertyGuid());
}

TEST_F(LevelResult, TheFifthLossOffersAToolWhoseCancelLeavesForTheMapAndTheNextLossLeavesAgain) {
    ASSERT_TRUE(EnterLevelMode());
    VeyGame::SignedInPlayer()->SavePlayerPersistentInfo(FailKey(kResultStage), "4");
    for (int loss = 5; loss <= 6; ++loss) {
        ASSERT_TRUE(FinishStageFromMap(false)) << loss;
        LetTheAnswerIn();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Confirm")) << loss;
        ASSERT_TRUE(Settle());
        auto* offer = Page<VeyGame::PuzzleToolTipsImpl>(VeyGame::PanelType_PuzzleToolTips);
        ASSERT_NE(nullptr, offer);
        EXPECT_TRUE(On(Find(VeyGame::PanelType_PuzzleToolTips, "pan_Buymoretool"))) << loss;
        if (loss == 5) {
            EXPECT_TRUE(Snapshot("level-result-tool-offer"));
        }
        ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleToolTips, "btn_CancelQu")) << loss;
        ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEWINDOW)) << loss;
        ASSERT_TRUE(Settle());
        offer = Page<VeyGame::PuzzleToolTipsImpl>(VeyGame::PanelType_PuzzleToolTips);
        EXPECT_TRUE(offer == nullptr || !On(Find(VeyGame::PanelType_PuzzleToolTips, "pan_Buymoretool")))
            << "the offer stayed, loss " << loss;
        for (int i = 0; i < 60 && Shown("pic_LoadingBG"); ++i) Frames(1);
    }
}

TEST_F(LevelResult, FailureAnswersReachThePageOnlyAsTheEventsSay) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(false));
    PuzzleAccountImpl* page = Result();
    // A lost stage's unanswered report shows as accepted; a refusal with its code; short events nothing.
    ForgetTheAnswer();
    ToEntities(661, nullptr, 1, -2);
    EXPECT_TRUE(ShowsAcceptance());
    EXPECT_TRUE(Boxes().empty());
    ForgetTheAnswer();
    ToEntities(661, nullptr, 0, 5);
    EXPECT_TRUE(ShowsRefusal(5));
    ForgetTheAnswer();
    ToEntities(661, nullptr, 0);
    EXPECT_FALSE(ShowsAnswer());
    // The weekly commit's failures: only the time-out counts.
    std::int32_t code = 10002;
    ToEntities(147, &code);
    EXPECT_FALSE(ShowsAnswer());
    code = PuzzleAccountsComp::kWeekCommitTimeOut;
    ToEntities(147, &code);
    EXPECT_TRUE(ShowsAcceptance());
    // A hidden page hears nothing.
    ForgetTheAnswer();
    page->Hide(false);
    ToEntities(660, nullptr);
    ToEntities(661, nullptr, 0, 5);
    EXPECT_FALSE(ShowsAnswer());
    EXPECT_EQ("", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
    // A store purchase asks for the diamonds only when it succeeded.
    Frames(2);
    const std::size_t asked = Sent(PkgCS::kCmdGetAttrByKeywordReq).size();
    std::int32_t purchase = 1;
    ToEntities(374, &purchase);
    Frames(2);
    EXPECT_EQ(asked, Sent(PkgCS::kCmdGetAttrByKeywordReq).size());
    purchase = 0;
    ToEntities(374, &purchase);
    Frames(2);
    EXPECT_EQ(asked + 1, Sent(PkgCS::kCmdGetAttrByKeywordReq).size());
    // A pet page closing shows the result again.
    ToEntities(427, nullptr);
    EXPECT_TRUE(page->mVisible);
}

}  // namespace
}  // namespace LevelModeTest

namespace LevelModeTest {
namespace {

// The pet-home hint's animation as the page shows it, and the frame of the result's sprite file
// that a hint's name stands for (-1 for none).
VeyGame::NewMulGUIActorRef* HintAnim(PuzzleAccountImpl* page) {
    VeyGame::LevelAccounBinder shown;
    const ::testing::AssertionResult bound = PageTest::Binds(shown, page);
    EXPECT_TRUE(bound);
    if (!bound) return nullptr;
    auto& anims = shown.lab_AnigotoUP->mFireAnimList;
    return anims.empty() ? nullptr : ZoDynamicCast<VeyGame::NewMulGUIActorRef>(anims.front());
}
std::int32_t HintFrame(PuzzleAccountImpl* page) {
    VeyGame::NewMulGUIActorRef* hint = HintAnim(page);
    if (hint == nullptr) return -1;
    auto found = hint->mFrames.find(1);
    return found != hint->mFrames.end() ? found->second : -1;
}
void ForgetHint(PuzzleAccountImpl* page) {
    if (VeyGame::NewMulGUIActorRef* hint = HintAnim(page)) hint->mFrames.erase(1);
}
std::int32_t FrameOfHint(const std::string& name) {
    std::uint32_t file = 0;
    std::int32_t frame = -1;
    return VeyGame::PetPictureFrames::FindFrame("adventure_special.zoSprite", name, file, frame) ? frame : -1;
}

// Rows: the report failed (with code 42), bomb, random event, unmet conditions (type, sub-type),
// the server's fail reason; the reason shown, the hint played (empty: none), the pet-home button.
struct ReasonRow {
    bool requestFailed;
    bool bomb;
    bool random;
    std::vector<VeyGame::PassInfo> unmet;
    std::uint32_t failReason;
    std::string text;
    std::string hint;
    bool petHome;
};

TEST_F(LevelResult, TheReasonOfFailureComesFromTheReportTheBombTheRandomEventOrTheFirstCondition) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(false));
    PuzzleAccountImpl* page = Result();
    VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    const std::string reportFailed = "Your result could not be sent (error 42).";
    const std::vector<ReasonRow> rows = {
        {true, true, true, {{9, 0}}, 1, reportFailed, "", false},
        {false, true, true, {{9, 0}}, 1, "A bomb went off", "", false},
        {false, false, true, {{9, 0}}, 1, "Bad luck this time", "", false},
        // Priority 4 (id 4) over 5 (id 5)? No: the higher priority, id 5 of type 6, comes first.
        {false, false, false, {{7, 0}, {6, 0}}, 0, "Some jelly is left", "", false},
        // A type without a configured id has priority 0 and loses to any configured one.
        {false, false, false, {{10, 0}, {7, 0}}, 0, "Some fruits are left", "", false},
        {false, false, false, {{10, 0}}, 0, "", "", false},
        {false, false, false, {{9, 0}}, 1, "Your pet is too weak: take it home and feed it", "wenzi1", true},
        {false, false, false, {{9, 0}}, 2, "Your pet can grow stronger: let it evolve", "wenzi2", true},
        {false, false, false, {{9, 0}}, 3, "Another pet suits this boss better: change it", "wenzi3", true},
        {false, false, false, {{9, 0}}, 4, "The boss was not defeated", "wenzi4", true},
        {false, false, false, {{9, 0}}, 5, "Your pet needs new skills", "wenzi4", true},
        {false, false, false, {{9, 0}}, 7, "The boss was not defeated", "wenzi4", true},
    };
    for (const ReasonRow& row : rows) {
        data->mBombFail = row.bomb;
        data->mRandomFail = row.random;
        data->mFailedPassInfo = row.unmet;
        PkgCS::CSStageReportRes report{};
        report.failReason = row.failReason;
        world.SetStageReportRes(report);
        // The hint of the row before is taken back, so that each row's own hint shows.
        ForgetHint(page);
        page->SetFailPassReason(row.requestFailed, 42, false);
        const std::string trace = row.text + " / reason " + std::to_string(row.failReason);
        EXPECT_EQ(row.text, TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure)) << trace;
        if (row.hint.empty()) {
            EXPECT_EQ(-1, HintFrame(page)) << trace;
        } else {
            // The hint's frame of the result's sprite file stands in the hint's animation.
            ASSERT_NE(-1, FrameOfHint(row.hint)) << trace;
            EXPECT_EQ(FrameOfHint(row.hint), HintFrame(page)) << trace;
        }
        EXPECT_EQ(row.petHome, Ui().btn_Mypet->mVisible) << trace;
        EXPECT_EQ(!row.petHome, Ui().btn_PetAnim->mEnable) << trace;
    }
    // No reason at all keeps the last text.
    data->mFailedPassInfo.clear();
    page->SetFailPassReason(false, 0, false);
    EXPECT_EQ("The boss was not defeated", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));

    // The score target (type 5) names the stage summary's target; a summary without a type 5 condition gives
    // 0, a stage without a summary the bare text.
    data->mBombFail = false;
    data->mRandomFail = false;
    data->mFailedPassInfo = {{5, 0}};
    SetSummary(kResultStage, {{9, 3, 0}, {5, 2500, 0}});
    page->SetFailPassReason(false, 0, false);
    EXPECT_EQ("The target of 2500 points was not reached", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
    EXPECT_FALSE(Ui().btn_Mypet->mVisible);
    SetSummary(kResultStage, {{9, 3, 0}});
    page->SetFailPassReason(false, 0, false);
    EXPECT_EQ("The target of 0 points was not reached", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
    world.mCurStageID.stageId = 200;
    page->SetFailPassReason(false, 0, false);
    EXPECT_EQ("The target of %d points was not reached", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
}

// Rows: the stage's activity and stage (0: the activity's last), the log-in switch 8; the success
// buttons shown.
struct ButtonRow {
    int activity;
    int stage;
    bool switch8;
    bool back;
    bool next;
    bool backSingle;
    bool share;
};

TEST_F(LevelResult, TheSuccessButtonsFollowTheStageKindAndTheLogInSwitch) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true));
    PuzzleAccountImpl* page = Result();
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    VeyGame::PuzzleSystem& world = player->GetPuzzleSystem();
    const int last = world.GetActivityStageNum(6);
    ASSERT_GT(last, 1);
    const std::vector<ButtonRow> rows = {
        {0, 6, false, false, true, false, true},  {0, 6, true, true, true, false, false},
        {6, 0, false, false, false, true, false}, {6, 3, false, true, true, false, false},
        {0, 6, false, false, true, false, true},
    };
    for (const ButtonRow& row : rows) {
        world.mCurStageID = VeyGame::StageIDStruct{row.activity, row.stage == 0 ? last : row.stage};
        player->mLoginSwitch8 = row.switch8;
        page->SwitchSuccessAndFailPan(1);
        const std::string trace =
            std::to_string(row.activity) + "/" + std::to_string(row.stage) + " " + std::to_string(row.switch8);
        EXPECT_EQ(row.back, On(Ui().pan_succeedBtn_btn_Back)) << trace;
        EXPECT_EQ(row.next, On(Ui().btn_Next)) << trace;
        EXPECT_EQ(row.backSingle, On(Ui().pan_succeedBtn_btn_BackSingle)) << trace;
        EXPECT_EQ(row.share, On(Ui().btn_CpShare)) << trace;
        EXPECT_FALSE(On(Ui().btn_KoShare)) << "the chat log-in shares through the chat service";
        EXPECT_FALSE(On(Ui().pan_succeedBtn_btn_Restart)) << trace;
    }
    player->mLoginSwitch8 = false;

    // The sample player's pet stands on the picture's bottom edge at its display size.
    ASSERT_TRUE(VeyGame::PetUtil::HavePet());
    page->ShowPet();
    ASSERT_TRUE(On(Ui().pic_PetAnim));
    ASSERT_FALSE(Ui().pic_PetAnim->mFireAnimList.empty());
    const ZoGUIActorRef* pet = Ui().pic_PetAnim->mFireAnimList.front();
    EXPECT_FLOAT_EQ(1.58f, pet->LocalScale.x);
    EXPECT_FLOAT_EQ(80.0f, pet->LocalTrans.x) << "half the picture's width";
    EXPECT_FLOAT_EQ(160.0f, pet->LocalTrans.y) << "its full height";
}

TEST_F(LevelResult, ALostBossStageTakesItsPetHintFromTheServersReasonWithoutReplayingTheReason) {
    // Stage 5 is the sample's boss stage; the server names reason 3 (another pet) for its loss.
    ASSERT_TRUE(EnterLevelMode());
    // The answer waits until the page has been seen without it.
    Server().SetReply(PkgCS::kCmdStageReportReq, [](FakeReplies::Request request) {
        FakeGameServer::Step answer =
            FakeReplies::Answer(request, PkgCS::kCmdStageReportRes, [](PkgCS::CSPKGBody& body) {
                body.CSStageReportRes.result = 0;
                body.CSStageReportRes.failReason = 3;
            });
        answer.hold = true;
        return std::vector<FakeGameServer::Step>{answer};
    });
    ASSERT_TRUE(FinishStageFromMap(false, 0, 0, 5, {{9, 0}}));
    PuzzleAccountImpl* page = Result();
    // At once, before the answer: no reason yet, the general hint, animated.
    EXPECT_EQ(FrameOfHint("wenzi4"), HintFrame(page));
    EXPECT_EQ("The boss was not defeated", TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
    EXPECT_TRUE(Ui().pan_LevelAni.pan_failure.lab_AniBG->mAnimKeyCtrl->WasPlay()) << "the opening reason plays";
    Server().Release();
    LetTheAnswerIn();
    ASSERT_TRUE(ShowsAcceptance());
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetPuzzleSystem().GetCurStageFailReason());
    EXPECT_EQ(FrameOfHint("wenzi3"), HintFrame(page));
    EXPECT_EQ("Another pet suits this boss better: change it",
              TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure));
    EXPECT_TRUE(On(Ui().btn_Mypet));
    // A reply-time reason does not replay the reason's background; an opening one does.
    ZoGUILabel* background = Ui().pan_LevelAni.pan_failure.lab_AniBG;
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(background->mAnimKeyCtrl->WasPlay());
    ToEntities(660, nullptr);
    EXPECT_FALSE(background->mAnimKeyCtrl->WasPlay());
    page->SetFailPassReason(false, 0, false);
    EXPECT_TRUE(background->mAnimKeyCtrl->WasPlay());
    ClearEvents();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Mypet"));
    EXPECT_TRUE(Heard(425)) << "the pet change";
    // The pet pages open on the pet home grid with the sample's three pets.
    ASSERT_TRUE(Settle());
    auto* home = ZoDynamicCast<VeyGame::PetHomeWindowImpl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PetHome, false));
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(home->mVisible);
    EXPECT_EQ(0, home->mMode);
    EXPECT_EQ(3, VeyGame::PetHomeWindowComp::GetPackPetsCnt());
}

TEST_F(LevelResult, TheMyPetButtonOpensThePetPageOfTheBossReason) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(false));
    PuzzleAccountImpl* page = Result();
    VeyGame::PuzzleGameData::GetInstance()->mFailedPassInfo = {{9, 0}};
    PkgCS::CSStageReportRes report{};
    report.failReason = 2;
    VeyGame::SignedInPlayer()->GetPuzzleSystem().SetStageReportRes(report);
    ToEntities(661, nullptr, 1, -2);  // a lost stage's unanswered report: the final state
    ASSERT_TRUE(On(Ui().btn_Mypet));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-boss-reason"));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Mypet"));
    EXPECT_TRUE(Heard(426)) << "evolution";
    EXPECT_FALSE(Heard(424));
    Talum::Entity* pets = page->mPetHomeEntity;
    ASSERT_NE(nullptr, pets);
    EXPECT_FALSE(page->mVisible);
    // The pet page closes, as its close button closes it, and says so.
    for (int pet = VeyGame::PanelType_PetHome; pet <= VeyGame::PanelType_ShieldDetailInfo; ++pet) {
        if (ZoGUIControl* shown = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType(pet), false))
            shown->Hide(false);
    }
    ToEntities(427, nullptr);
    ASSERT_TRUE(page->mVisible);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Mypet"));
    EXPECT_EQ(pets, page->mPetHomeEntity) << "made once";
}

}  // namespace
}  // namespace LevelModeTest

namespace LevelModeTest {
namespace {

// Rows: member, card percentage; the panel shown (true: the member/card one) and its percentage.
struct CoinRow {
    bool member;
    std::int32_t card;
    bool vipPanel;
    std::string percent;
};

TEST_F(LevelResult, RewardsShowTheCoinsByMembershipTheStagesOwnFirstPassRewardAndTheLevelBar) {
    ASSERT_TRUE(FinishStage(true));
    LetTheAnswerIn();
    PuzzleAccountImpl* page = Result();
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    VeyGame::PuzzleSystem& world = player->GetPuzzleSystem();
    ASSERT_TRUE(world.IsStageFirstPass(kResultStage));
    // The sample has first-pass rewards for stages 1 and 2 only: stage 6 shows the coins alone.
    EXPECT_TRUE(On(Ui().pan_notKoVip.self));
    EXPECT_FALSE(On(Ui().pan_notKoVipFirst.self));
    EXPECT_FALSE(On(Ui().pan_KoVipFirst.self));
    EXPECT_TRUE(On(Ui().pan_notKoVip.pic_getcoin));
    EXPECT_TRUE(PageTest::ShowsIcon(Ui().pan_notKoVip.pic_getcoin, VeyGame::kIconGold50)) << "the coins at their size";
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_success.pan_EXP.self));
    // Stage 2's own record: 150 of item kind 1.
    world.mCurStageID.stageId = 2;
    PkgCS::CSStageReportRes first{};
    first.firstPass = 1;
    world.SetStageReportRes(first);
    page->SetRewardAndSpecialUI();
    EXPECT_TRUE(On(Ui().pan_notKoVipFirst.self));
    EXPECT_FALSE(On(Ui().pan_notKoVip.self));
    EXPECT_EQ("+150", TextOfLabel(Ui().pan_notKoVipFirst.lab_numFirst));
    EXPECT_EQ(14u, Ui().pan_notKoVipFirst.picc_First->mIndex);
    EXPECT_TRUE(PageTest::ShowsListedIcon(Ui().pan_notKoVipFirst.picc_First, 14)) << "the reward at its 64 pixels";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-rewards"));

    const std::vector<CoinRow> rows = {
        {false, 0, false, ""},
        {true, 0, true, ""},
        {false, 20, true, "20%"},
        {true, 20, true, ""},
    };
    for (const CoinRow& row : rows) {
        player->SetKoVipFlags(row.member, false);
        player->mChatCard = row.card;
        page->SetRewardAndSpecialUI();
        const std::string trace = std::to_string(row.member) + " " + std::to_string(row.card);
        EXPECT_EQ(row.vipPanel, On(Ui().pan_KoVipFirst.self)) << trace;
        EXPECT_EQ(!row.vipPanel, On(Ui().pan_notKoVipFirst.self)) << trace;
        if (row.vipPanel) {
            EXPECT_EQ(row.member, Ui().pan_KoVipFirst.picc_KoVIPIcon->mVisible) << trace;
            EXPECT_EQ(!row.member, Ui().pan_KoVipFirst.pic_ChirpyLogo->mVisible) << trace;
            // The member's mark or the service's logo, and the reward, at their 60 and 64 pixels.
            EXPECT_TRUE(
                PageTest::ShowsListedIcon(Ui().pan_KoVipFirst.picc_KoVIPIcon,
                                          129 + static_cast<std::uint32_t>(Ui().pan_KoVipFirst.picc_KoVIPIcon->mIndex)))
                << trace;
            EXPECT_TRUE(PageTest::ShowsIcon(Ui().pan_KoVipFirst.pic_ChirpyLogo, VeyGame::kProfileSuperMember)) << trace;
            EXPECT_TRUE(PageTest::ShowsListedIcon(Ui().pan_KoVipFirst.picc_First, 14)) << trace;
            if (!row.percent.empty()) {
                EXPECT_EQ(row.percent, TextOfLabel(Ui().pan_KoVipFirst.lab_VipAddNum)) << trace;
            }
        }
    }
    // A first pass of a stage without its own record (the table would answer stage 1's) shows none.
    player->SetKoVipFlags(false, false);
    player->mChatCard = 0;
    world.mCurStageID.stageId = 12;
    world.SetStageReportRes(first);
    ASSERT_TRUE(world.IsStageFirstPass(12));
    page->SetRewardAndSpecialUI();
    EXPECT_FALSE(On(Ui().pan_notKoVipFirst.self));
    EXPECT_FALSE(On(Ui().pan_KoVipFirst.self));
    EXPECT_TRUE(On(Ui().pan_notKoVip.self));

    // On an activity's map the level bar keeps its state.
    Ui().pan_LevelAni.pan_success.pan_EXP.self->Hide(false);
    world.mCurMapID.activityId = 6;
    page->SetExpUI();
    EXPECT_FALSE(Ui().pan_LevelAni.pan_success.pan_EXP.self->mVisible);
    world.mCurMapID.activityId = 0;

    // A level that needs no experience shows no progress.
    PkgCS::leveldata level{};
    level.level = 9999;
    level.levelExp = 40;
    player->SetLevelData(level);
    page->SetExpUI();
    EXPECT_EQ("0%", TextOfLabel(Ui().pan_LevelAni.pan_success.pan_EXP.PBar_LvEXP));
    EXPECT_FLOAT_EQ(0.0f, Ui().pan_LevelAni.pan_success.pan_EXP.PBar_LvEXP->mProgress);
}

}  // namespace
}  // namespace LevelModeTest

namespace LevelModeTest {
namespace {

// Rows: a first-pass record's item kind, count, single-unit flag and the amounts of icons 13, 1 and 0;
// the icon and the count shown (empty: no first-pass panel).
struct FirstPassRow {
    std::int32_t reward[6];
    std::uint32_t icon;
    std::string count;
};

TEST_F(LevelResult, FirstPassIconsTheActivityBonusTheExperienceBonusAndThePetsShare) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true, 10000));
    PuzzleAccountImpl* page = Result();
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    VeyGame::PuzzleSystem& world = player->GetPuzzleSystem();
    VeyGame::VeyGameConfig* tables = VeyGame::ConfigCenter::self->GetVeyGameConfig();
    // The tables outlive the test.
    struct TablesBack {
        VeyGame::VeyGameConfig* tables;
        std::vector<VeyGame::VeyGameConfig::PuzzleFirstPassRewardCfg> firstPass = tables->firstPassRewards;
        std::map<std::int32_t, VeyGame::VeyGameConfig::PuzzleStageBonusData> bonuses = tables->puzzleStageBonuses;
        int activityAdd = tables->GetStageActivityAdd();
        ~TablesBack() {
            tables->firstPassRewards = firstPass;
            tables->puzzleStageBonuses = bonuses;
            tables->UpdateStageActivityAdd(activityAdd);
        }
    } back{tables};
    PkgCS::CSStageReportRes first{};
    first.firstPass = 1;
    world.SetStageReportRes(first);
    ASSERT_TRUE(world.IsStageFirstPass(kResultStage));
    const std::vector<FirstPassRow> rows = {
        {{3, 5, 0, 0, 0, 0}, 16, "+5"}, {{12, 2, 0, 0, 0, 0}, 10, "+2"}, {{0, 0, 1, 7, 8, 9}, 2, "+1"},
        {{0, 0, 0, 7, 8, 9}, 0, "+9"},  {{0, 0, 0, 7, 8, 0}, 13, "+7"},  {{0, 0, 0, 0, 8, 0}, 1, "+8"},
        {{0, 0, 0, 0, 0, 0}, 0, ""},
    };
    for (const FirstPassRow& row : rows) {
        VeyGame::VeyGameConfig::PuzzleFirstPassRewardCfg record{kResultStage, {}};
        std::copy(std::begin(row.reward), std::end(row.reward), record.reward);
        tables->firstPassRewards = {record};
        page->SetRewardAndSpecialUI();
        const std::string trace = row.count + " icon " + std::to_string(row.icon);
        EXPECT_EQ(!row.count.empty(), On(Ui().pan_notKoVipFirst.self)) << trace;
        EXPECT_EQ(row.count.empty(), On(Ui().pan_notKoVip.self)) << "the plain coins instead; " << trace;
        if (row.count.empty()) continue;
        EXPECT_EQ(row.icon, Ui().pan_notKoVipFirst.picc_First->mIndex) << trace;
        EXPECT_EQ(row.count, TextOfLabel(Ui().pan_notKoVipFirst.lab_numFirst)) << trace;
    }

    // An activity gold bonus of 0.4 % shows as 0 and is hidden; 15 % shows.
    tables->firstPassRewards.clear();
    tables->UpdateStageActivityAdd(4);
    page->SetRewardAndSpecialUI();
    EXPECT_FALSE(Ui().pan_notKoVip.lab_MoneyAdd->mVisible);
    EXPECT_FALSE(Ui().pan_KoVip.lab_MoneyAdd->mVisible);
    tables->UpdateStageActivityAdd(150);
    page->SetRewardAndSpecialUI();
    EXPECT_TRUE(On(Ui().pan_notKoVip.lab_MoneyAdd));
    EXPECT_EQ("15%", TextOfLabel(Ui().pan_notKoVip.lab_MoneyAdd));

    // The sample's running experience bonus is 20 %: 33 experience show as +39.
    ASSERT_EQ(20, world.GetStageExpUpValue());
    tables->puzzleStageBonuses[kResultStage] = {kResultStage, 100, 33};
    page->SetExpUI();
    EXPECT_EQ("+39", TextOfLabel(Ui().pan_LevelAni.pan_success.pan_EXP.lab_LvGetEXP));
    EXPECT_EQ(VeyGame::UIText(VeyGame::kTextBonus) + "20%",
              TextOfLabel(Ui().pan_LevelAni.pan_success.pan_EXP.lab_EXPAdd));

    // A pet adding 25 % of score has 2000 of a final 10000; one adding nothing none.
    VeyGame::PetSystem* pets = player->GetPetSystem();
    VeyGame::PetSpecies* species = pets->FindPetSpecies(VeyGame::PetUtil::GetCurPetTypeID());
    ASSERT_NE(nullptr, species);
    std::int32_t score = 0;
    std::int32_t money = 0;
    VeyGame::PetUtil::GetPetAdds(score, money);
    const std::int32_t levelShare = score - species->scoreAdd;
    species->scoreAdd = 250 - levelShare;
    EXPECT_EQ(2000, PuzzleAccountImpl::GetPetAddScore());
    page->InitPetAdd();
    EXPECT_NE(std::string::npos, TextOfLabel(Ui().lab_PetScore).find("2000"));
    // The pet's figures stand on a notice card, each after the icon of what it counts, once it has popped up.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageTest::ShowsFace(Ui().pan_PetAdd, PageTest::kNoticePanels, "card"));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(Ui().pan_PetAdd, "pic_PetGold"),
                                    VeyGame::kIconPetBonusGold));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(Ui().pan_PetAdd, "pic_PetScore"),
                                    VeyGame::kIconPetBonusScore));
    species->scoreAdd = -levelShare;
    EXPECT_EQ(0, PuzzleAccountImpl::GetPetAddScore());
}

// Rows: the weekly run's pass state; the pass picture's index and the level number shown.
struct WeeklyRow {
    std::int32_t state;
    std::uint32_t pass;
    std::string level;
};

TEST_F(LevelResult, TheWeeklyVariantShowsKeysAndTheStageStoppedOn) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true));
    PuzzleAccountImpl* page = Result();
    VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
    LevelRunAgain levelRunAgain;
    data->mIsWeekGame = true;
    data->mCurrentPassStage = 4;
    data->mTotalScore = 1234567;
    data->mTotalKeyNum = 9;
    data->mBossAddKeyNum = 2;
    data->mScoreBonusKeyNum = 3;
    const std::vector<WeeklyRow> rows = {{0, 1, "4"}, {1, 0, "5"}, {2, 2, "4"}};
    for (const WeeklyRow& row : rows) {
        data->mPassGameState = row.state;
        page->RefreshUI();
        EXPECT_EQ(row.pass, Ui().pan_WeeklyAni.picc_pass->mIndex) << row.state;
        // The outcome's ribbon (the contest sheet's frames 18 to 20) at its 160 x 60 pixels.
        EXPECT_TRUE(PageTest::ShowsListedIcon(Ui().pan_WeeklyAni.picc_pass, 18 + row.pass)) << row.state;
        EXPECT_EQ(row.level, TextOfLabel(Ui().pan_WeeklyAni.lab_levelnum)) << row.state;
        EXPECT_EQ(row.state == 2, Ui().pan_WeeklyAni.lab_AniCheat->mVisible) << row.state;
        EXPECT_EQ(row.state == 1, Ui().pan_WeeklyAni.lab_AniFailure->mVisible) << row.state;
        EXPECT_EQ("1,234,567", TextOfLabel(Ui().pan_WeeklyAni.lab_WeeklyScore));
        EXPECT_EQ("9", TextOfLabel(Ui().pan_WeeklyAni.lab_getkey));
        EXPECT_EQ(1u, Ui().picc_AccountBG->mIndex);
    }
    // The weekly result never switches to the level panels.
    page->SwitchSuccessAndFailPan(1);
    EXPECT_FALSE(Ui().pan_succeedBtn->mVisible);
}

// The result scene's sound component (its template's second component) plays the score roll's loop
// and the stars' effects the page asks for, on OpenAL's null output.
TEST_F(LevelResult, TheResultSceneSoundsTheScoreRollAndTheStars) {
    Sample().levelWorld.report = "none";
    ASSERT_TRUE(FinishStage(true, 12345, 2));
    Frames(2);
    const std::vector<std::int32_t>& heard = Sounds();
    auto played = [&heard](std::int32_t sound) { return std::find(heard.begin(), heard.end(), sound) != heard.end(); };
    EXPECT_TRUE(played(15)) << "the score roll";
    EXPECT_TRUE(played(46)) << "the first star";
    EXPECT_TRUE(played(49)) << "the second star";
    EXPECT_FALSE(played(50)) << "no third star";
}

}  // namespace
}  // namespace LevelModeTest

namespace LevelModeTest {
namespace {

ZoGUIActorRef* NoticeAnim(const ZoGUIControl* notice, std::size_t index) {
    std::size_t at = 0;
    for (ZoGUIActorRef* anim : notice->mFireAnimList) {
        if (anim->mFireEvent != ZoGUIEvent_Show) continue;
        if (at++ == index) return anim;
    }
    return nullptr;
}

TEST_F(LevelResult, ADailyQuestThePassCompletedPlaysItsTwoAnimationsAndATapSkipsToTheBonus) {
    ASSERT_TRUE(FinishStage(true));
    PuzzleAccountImpl* page = Result();
    // The server's completed quest after its answer.
    for (int i = 0; i < 60 && !On(Ui().pan_TaskBonus.self); ++i) Frames(1);
    ASSERT_TRUE(On(Ui().pan_TaskBonus.self));
    ZoGUIActorRef* first = NoticeAnim(Ui().pan_TaskBonus.lab_Ani, 0);
    ZoGUIActorRef* second = NoticeAnim(Ui().pan_TaskBonus.lab_Ani, 1);
    ASSERT_NE(nullptr, second) << "the notice has two show animations";
    EXPECT_TRUE(On(Ui().pan_TaskBonus.self));
    EXPECT_EQ("+1", TextOfLabel(Ui().pan_TaskBonus.lab_Bonus));
    EXPECT_EQ("Clear 2 stages", TextOfLabel(Ui().pan_TaskBonus.lab_ExplainText));
    EXPECT_EQ(2u, Ui().pan_TaskBonus.picc_Bonus->mIndex);
    EXPECT_TRUE(PageTest::ShowsListedIcon(Ui().pan_TaskBonus.picc_Bonus, 20)) << "the third bonus at its 64 pixels";
    // One after the other, then the bonus.
    EXPECT_TRUE(first->WasPlay());
    EXPECT_FALSE(second->WasPlay());
    EXPECT_FALSE(Ui().pan_TaskBonus.btn_Bonus->mVisible);
    for (int i = 0; i < 60 && first->WasPlay(); ++i) Frames(1);
    EXPECT_FALSE(first->WasPlay());
    EXPECT_TRUE(second->WasPlay()) << "the second follows the first";
    EXPECT_FALSE(Ui().pan_TaskBonus.lab_Bonus->mVisible);
    for (int i = 0; i < 60 && second->WasPlay(); ++i) Frames(1);
    EXPECT_TRUE(On(Ui().pan_TaskBonus.lab_Bonus));
    EXPECT_TRUE(On(Ui().pan_TaskBonus.btn_Bonus));
    EXPECT_TRUE(On(Ui().pan_TaskBonus.picc_Bonus));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-daily-quest"));

    // Again, tapped during the first animation: the second plays and the bonus shows at once.
    page->ShowDailyQuestComplete(true);
    ASSERT_TRUE(first->WasPlay());
    EXPECT_FALSE(Ui().pan_TaskBonus.btn_Bonus->mVisible);
    ASSERT_TRUE(PageTest::Touchable(Ui().pan_TaskBonus.self, "the quest notice"));
    PageTest::Tap(Ui().pan_TaskBonus.self);
    EXPECT_FALSE(first->WasPlay());
    EXPECT_TRUE(second->WasPlay());
    EXPECT_TRUE(On(Ui().pan_TaskBonus.btn_Bonus));
    // Its OK closes the notice.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Bonus"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Ui().pan_TaskBonus.self->mVisible);
}

}  // namespace
}  // namespace LevelModeTest
