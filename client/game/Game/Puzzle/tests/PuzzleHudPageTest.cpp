// The level HUD page on the sample layout, in the game running headless: binding, the plain
// displays, touch forwarding to the tutorial, the show hook and the reset for a new stage.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "GUIFlyController.h"
#include "GameTestSupport.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PuzzleGameUIImpl.h"
#include "Zo2DSActorRef.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace {

using VeyGame::PuzzleGameUIImpl;

constexpr float kDt = 1.0f / 30.0f;

class PuzzleHudPage : public GameTest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        mPage = ZoDynamicCast<PuzzleGameUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, true));
        ASSERT_NE(nullptr, mPage);
    }

    // Listens to the AI manager from now on.
    void ListenToAI() { GameTest::EventIds::Listen(9046, &mAIEvents); }

    int Count(std::int32_t id) const {
        int n = 0;
        for (std::int32_t seen : mAIEvents) n += seen == id ? 1 : 0;
        return n;
    }

    static bool Playing(const ZoGUIControl* control, std::size_t n = 0) {
        if (control == nullptr || control->mFireAnimList.size() <= n) return false;
        auto it = control->mFireAnimList.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(n));
        return (*it)->mPlay;
    }

    // A control's x in its parent, in real units.
    static float X(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS).x; }
    static float Width(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS).x; }

    PuzzleGameUIImpl* mPage = nullptr;
    std::vector<std::int32_t> mAIEvents;
};

TEST_F(PuzzleHudPage, TheSampleLayoutBindsEveryControlAndTheWindowStartsHidden) {
    PuzzleGameUIImpl& p = *mPage;
    EXPECT_FALSE(p.mVisible) << "the HUD waits for the stage to show it";

    const ZoGUIControl* const bound[] = {p.m_pic_PauseBG,
                                         p.m_pan_Up,
                                         p.m_proBar_Score,
                                         p.m_pic_Star[0],
                                         p.m_pic_Star[1],
                                         p.m_pic_Star[2],
                                         p.m_pan_Step,
                                         p.m_lab_StepNum,
                                         p.m_pan_Time,
                                         p.m_lab_Time,
                                         p.m_lab_TimeNum,
                                         p.m_lab_TimeNum_1,
                                         p.m_lab_TimeNum_2,
                                         p.m_lab_Score,
                                         p.m_lab_Num,
                                         p.m_lab_Box_anim,
                                         p.m_lab_Word,
                                         p.m_pan_WeeklyRankUp,
                                         p.m_lab_WeeklyStepNum,
                                         p.m_lab_WeeklyScore,
                                         p.m_lab_WeeklyNum,
                                         p.m_proBar_WeeklyScore,
                                         p.m_pic_WeeklyStar[0],
                                         p.m_pic_WeeklyStar[1],
                                         p.m_pic_WeeklyStar[2],
                                         p.m_pan_Top,
                                         p.m_btn_Pause,
                                         p.m_proBar_Gas,
                                         p.m_proBar_Gas_Red,
                                         p.m_proBar_Blood,
                                         p.m_pic_Blood,
                                         p.m_pan_WeeklyRankTop,
                                         p.m_btn_WeeklyPause,
                                         p.m_lab_WeeklySkillCount,
                                         p.m_proBar_WeeklyBossBlood,
                                         p.m_panel_Pause,
                                         p.m_btn_quit,
                                         p.m_btn_continue,
                                         p.m_btn_replay,
                                         p.m_panel_WeeklyPause,
                                         p.m_btn_WeeklyQuit,
                                         p.m_btn_WeeklyContinue,
                                         p.m_btn_WeeklyReplay,
                                         p.m_pan_Buytool,
                                         p.m_btn_Back,
                                         p.m_lab_ToolDiamondnumber,
                                         p.m_picc_Toolicon,
                                         p.m_lab_Toolname,
                                         p.m_lab_Toolexplain,
                                         p.m_lab_Tooltipsmore,
                                         p.m_lab_ToolTime[0],
                                         p.m_lab_ToolTime[2],
                                         p.m_rt_ToolTime[0],
                                         p.m_rt_ToolTime[2],
                                         p.m_pan_Morestep,
                                         p.m_lab_Diamondexplain,
                                         p.m_lab_Goldexplain,
                                         p.m_lab_Diamondnumber,
                                         p.m_picc_Diamond,
                                         p.m_picc_dia,
                                         p.m_lab_Pricenumber,
                                         p.m_btn_cancel,
                                         p.m_btn_use,
                                         p.m_pan_Discount,
                                         p.m_lab_Activityitem,
                                         p.m_lab_Pricenumberforgamepass,
                                         p.m_lab_Toolnowprice,
                                         p.m_lab_Toolthrough,
                                         p.m_lab_Baofa,
                                         p.m_pan_PopStep,
                                         p.m_pan_PopTime,
                                         p.m_lab_PopDecNum,
                                         p.m_pic_Paopao,
                                         p.m_pic_Helpme,
                                         p.m_pic_bomb,
                                         p.m_pic_Helpmebomb,
                                         p.m_pic_Time,
                                         p.m_pic_HelpmeTime,
                                         p.m_lab_TimeNumber,
                                         p.m_pan_TimeStageBegin,
                                         p.m_pic_TimeLOGO,
                                         p.m_lab_TimeWordAct,
                                         p.m_lab_TimeNumAct,
                                         p.m_pan_PassOrNot,
                                         p.m_lab_Win_anim,
                                         p.m_lab_Lost_anim,
                                         p.m_lab_Ballon_anim_5,
                                         p.m_pan_Ballon,
                                         p.m_lab_add3_anim_5,
                                         p.m_pan_AddThreeShine,
                                         p.m_lab_HelpBoxShine,
                                         p.m_pan_HelpBoxShine,
                                         p.m_lab_TimeBonus_anim_5,
                                         p.m_pan_TimeBonus,
                                         p.m_lab_StepBonus_anim_5,
                                         p.m_pan_StepBonus,
                                         p.m_lab_Bubble_anim_5,
                                         p.m_pan_Bubble,
                                         p.m_lab_Sugar_anim_5,
                                         p.m_pan_Sugar,
                                         p.m_lab_Ray_anim,
                                         p.m_lab_Shine_anim,
                                         p.m_pan_Ray,
                                         p.m_pan_Change,
                                         p.m_lab_Change_anim,
                                         p.m_pan_Readygo,
                                         p.m_panel_ReadyAni,
                                         p.m_pan_WeeklyReadygo,
                                         p.m_panel_WeeklyReadyAni,
                                         p.m_panel_Tenstep,
                                         p.m_panel_Fivestep,
                                         p.m_pic_BlackBG,
                                         p.m_pan_Return,
                                         p.m_lab_Return_anim,
                                         p.m_pan_Stepreward,
                                         p.m_lab_Stepreward_anim,
                                         p.m_lab_TimeWarn,
                                         p.m_pan_Cloud,
                                         p.m_lab_Cloud_anim,
                                         p.m_pan_TargetTip,
                                         p.m_lab_Target,
                                         p.m_lab_TimeTarget,
                                         p.m_lab_WeeklyTarget,
                                         p.m_pan_NewGuide,
                                         p.m_pic_Passuntouch,
                                         p.m_pic_GuideBlackBG,
                                         p.m_pan_NewGuideText,
                                         p.m_picc_NewGuideicon,
                                         p.m_lab_NewGuide,
                                         p.m_pan_Debug,
                                         p.m_lab_Debug1,
                                         p.m_lab_Debug2,
                                         p.m_lab_Debugssss};
    for (std::size_t i = 0; i < sizeof(bound) / sizeof(bound[0]); ++i) {
        EXPECT_NE(nullptr, bound[i]) << "field " << i;
    }

    // Twins are told apart by their panels; the top panel is found by its id.
    EXPECT_NE(p.m_lab_StepNum, p.m_lab_WeeklyStepNum);
    EXPECT_EQ(p.m_pan_Step, p.m_lab_StepNum->mParent);
    EXPECT_NE(p.m_btn_Pause, p.m_btn_WeeklyPause);
    EXPECT_NE(p.m_lab_Diamondnumber, p.m_lab_ToolDiamondnumber);
    EXPECT_NE(p.m_pic_BlackBG, p.m_pic_GuideBlackBG);
    EXPECT_EQ(p.m_pan_NewGuide, p.m_pic_GuideBlackBG->mParent);
    ASSERT_NE(nullptr, p.m_pan_Top);
    EXPECT_EQ(32u, p.m_pan_Top->mID);

    // Rows: normal conditions 1, 2, 3 entries; cards 1, 0, 0, 2, 3 targets; the weekly ones.
    ASSERT_EQ(3u, p.m_PassConditions.size());
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(r + 1, p.m_PassConditions[r].ticks.size());
        EXPECT_EQ(r + 1, p.m_PassConditions[r].icons.size());
        EXPECT_EQ(r + 1, p.m_PassConditions[r].numbers.size());
        EXPECT_EQ(r + 1, p.m_WeeklyPassConditions[r].icons.size());
        EXPECT_EQ(r + 1, p.m_WeeklyCloudConditions[r].targets.size());
    }
    ASSERT_EQ(5u, p.m_CloudConditions.size());
    const std::size_t targets[] = {1, 0, 0, 2, 3};
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(targets[r], p.m_CloudConditions[r].targets.size()) << "card " << r + 1;
        EXPECT_NE(nullptr, p.m_CloudConditions[r].scoreNumber);
    }
    ASSERT_EQ(5u, p.m_lab_AniGuide.size());
    EXPECT_NE(nullptr, p.m_lab_AniGuide[4]);

    // First states.
    EXPECT_TRUE(p.m_pan_Up->mVisible);
    EXPECT_FALSE(p.m_pan_Time->mVisible);
    EXPECT_FALSE(p.m_pan_WeeklyRankUp->mVisible);
    EXPECT_FALSE(p.m_pan_Cloud->mVisible);
    EXPECT_FALSE(p.m_lab_Ballon_anim_5->mVisible);
    EXPECT_TRUE(p.m_pan_NewGuide->mVisible);
    EXPECT_FALSE(p.m_pic_Passuntouch->mVisible);
    EXPECT_EQ("0:00", p.m_lab_TimeNum_2->GetTextA());
    EXPECT_FALSE(Playing(p.m_lab_TimeWarn)) << "the warning waits for its call";
    EXPECT_EQ(6u, p.m_lab_Cloud_anim->mFireAnimList.size());

    // The four hands wait hidden at the screen's centre, even while the action file lacks them.
    for (const Zo2DSActorRef* hand : p.mHandActors) {
        ASSERT_NE(nullptr, hand);
        EXPECT_FALSE(hand->IsVisible());
        EXPECT_FLOAT_EQ(320.0f, hand->LocalTrans.x);
        EXPECT_FLOAT_EQ(480.0f, hand->LocalTrans.y);
    }
}

TEST_F(PuzzleHudPage, MissingOrMistypedControlsBindNullAndRowsKeepTheirPlaces) {
    PuzzleGameUIImpl& p = *mPage;
    // The second condition row without its second tick keeps two entries, the tick null.
    ZoGUIControl* row2 = p.m_PassConditions[1].panel;
    ZoGUIControl* tick = row2->RecChildByName("lab_tick2");
    ASSERT_NE(nullptr, tick);
    row2->DelChild(tick, true);
    // The fifth card loses its third count label; its third icon is left as it is.
    ZoGUIControl* card5 = p.m_CloudConditions[4].panel;
    ZoGUIControl* lonely = card5->RecChildByName("picc_Target_3");
    card5->DelChild(card5->RecChildByName("lab_Targetnumber_3"), true);
    lonely->Show(false);
    // A label takes the name of the cloud panel, ahead of it.
    p.m_pan_Cloud->mName = "pan_CloudAway";
    auto* impostor = new ZoGUILabel();
    impostor->mName = "pan_Cloud";
    p.m_pan_Up->mParent->AddChild(impostor, false);

    p.InitNormalGameUpPanUIModel();
    p.InitCloudTipsPanUIModel();

    ASSERT_EQ(3u, p.m_PassConditions.size());
    const NormalGamePassConSingleUIModel& row = p.m_PassConditions[1];
    ASSERT_EQ(2u, row.ticks.size());
    EXPECT_NE(nullptr, row.ticks[0]);
    EXPECT_EQ(nullptr, row.ticks[1]);
    EXPECT_EQ(2u, row.icons.size());
    EXPECT_NE(nullptr, row.icons[1]);
    EXPECT_EQ(2u, p.m_CloudConditions[4].targets.size());
    EXPECT_EQ(2u, p.m_CloudConditions[4].targetNumbers.size());
    EXPECT_TRUE(lonely->mVisible) << "half a pair is not the binder's";
    EXPECT_EQ(nullptr, p.m_pan_Cloud) << "a label named like the panel is not the panel";
}

TEST_F(PuzzleHudPage, TheClockShowsMinutesAndTwoDigitSecondsAndWarnsAtTenSeconds) {
    PuzzleGameUIImpl& p = *mPage;
    p.mTimeLabelSwap = true;  // as after the time-limit banner
    const struct {
        int seconds;
        const char* text;
        bool warning;
    } kRows[] = {
        {65, "1:05", false}, {600, "10:00", false}, {10, "0:10", true}, {11, "0:11", false}, {-5, "0:00", true}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.seconds);
        p.SetTimeNum(row.seconds);
        for (const ZoGUILabel* clock : {p.m_lab_TimeNum, p.m_lab_TimeNum_1, p.m_lab_TimeNum_2}) {
            EXPECT_EQ(row.text, clock->GetTextA());
        }
        EXPECT_EQ(row.warning, p.m_lab_Box_anim->mVisible);
        EXPECT_EQ(row.warning, Playing(p.m_lab_Time));
        EXPECT_EQ(row.warning ? 1 : 0, p.mTimeLabelIndex);
        EXPECT_EQ(!row.warning, p.m_lab_TimeNum->mVisible);
        EXPECT_EQ(row.warning, p.m_lab_TimeNum_1->mVisible);
        EXPECT_FALSE(p.m_lab_TimeNum_2->mVisible);
    }
    // Before the banner has ended the labels are not switched; while the bonus label holds the
    // display neither.
    p.mTimeLabelSwap = false;
    p.SetTimeNum(30);
    EXPECT_TRUE(p.m_lab_TimeNum_1->mVisible);
    p.mTimeLabelSwap = true;
    p.mTimeLabelHeld = true;
    p.SetTimeNum(30);
    EXPECT_TRUE(p.m_lab_TimeNum_1->mVisible);
    EXPECT_EQ(1, p.mTimeLabelIndex);
}

TEST_F(PuzzleHudPage, TheScoreBarIsFullAtElevenTenthsOfThreeStarsWithTheStarsCentredOnTheirScores) {
    PuzzleGameUIImpl& p = *mPage;
    p.SetPassScore({1000, 2000});
    EXPECT_EQ(0, p.mScoreBarMax) << "fewer than three star scores change nothing";
    p.SetPassScore({1000, 2000, 3000});
    EXPECT_EQ(3300, p.mScoreBarMax);
    const float barX = X(p.m_proBar_Score);
    const float barWidth = Width(p.m_proBar_Score);
    const int scores[] = {1000, 2000, 3000};
    for (int k = 0; k < 3; ++k) {
        const ZoGUIPicture* star = p.m_pic_Star[k];
        EXPECT_NEAR(barX + barWidth * float(scores[k]) / 3300.0f, X(star) + Width(star) / 2, 0.5f) << k;
    }
    p.SetScoreNum(3300);
    EXPECT_FLOAT_EQ(1.0f, p.m_proBar_Score->mProgress);
    p.SetScoreNum(1650);
    EXPECT_FLOAT_EQ(0.5f, p.m_proBar_Score->mProgress);
    EXPECT_EQ(1650, p.mScoreTarget);

    // The shown score closes a fifth of the gap (plus one) each frame, with thousands separators.
    p.Update(kDt);
    EXPECT_EQ("0", p.m_lab_Score->GetTextA());
    p.Update(kDt);
    EXPECT_EQ("331", p.m_lab_Score->GetTextA());
    for (int i = 0; i < 60; ++i) p.Update(kDt);
    EXPECT_EQ("1,650", p.m_lab_Score->GetTextA());

    // Stars: the picture is shown and its animation restarts; other numbers do nothing.
    p.PlayStarAnim(2);
    EXPECT_TRUE(Playing(p.m_pic_Star[1]));
    p.PlayStarAnim(4);
    p.PlayStarAnim(0);
}

TEST_F(PuzzleHudPage, TheWeeklyBarFillsAQuarterPerStarStepAndAnEmptySegmentCountsAsFull) {
    PuzzleGameUIImpl& p = *mPage;
    p.mGameMode = 2;
    p.SetPassScore({1000, 2000, 3000});
    EXPECT_EQ((std::vector<int>{1000, 1000, 1000, 300}), p.mWeeklyScoreSegments);
    const struct {
        int score;
        float fill;
    } kRows[] = {{1500, 0.375f}, {3150, 0.875f}, {500, 0.125f}, {3300, 1.0f}};
    for (const auto& row : kRows) {
        p.SetScoreNum(row.score);
        EXPECT_FLOAT_EQ(row.fill, p.m_proBar_WeeklyScore->mProgress) << row.score;
    }
    // Star scores 0, 5 and 9: the first and last segments have no length.
    p.SetPassScore({0, 5, 9});
    p.SetScoreNum(0);
    EXPECT_FLOAT_EQ(0.25f, p.m_proBar_WeeklyScore->mProgress);
    p.SetScoreNum(20);
    EXPECT_FLOAT_EQ(1.0f, p.m_proBar_WeeklyScore->mProgress);
    EXPECT_FALSE(std::isnan(p.m_proBar_WeeklyScore->mProgress));
}

TEST_F(PuzzleHudPage, TheStepCounterRollsOneStepPerFrame) {
    PuzzleGameUIImpl& p = *mPage;
    p.SetStepNumNoAction(20);
    EXPECT_EQ("20", p.m_lab_StepNum->GetTextA());
    p.SetStepActionNum(19);
    p.Update(kDt);
    EXPECT_EQ("19", p.m_lab_StepNum->GetTextA());

    p.SetStepNumNoAction(20);
    p.SetStepActionNum(25);
    for (int shown = 21; shown <= 25; ++shown) {
        p.Update(kDt);
        EXPECT_EQ(std::to_string(shown), p.m_lab_StepNum->GetTextA());
    }
    p.Update(kDt);
    EXPECT_EQ("25", p.m_lab_StepNum->GetTextA());
    EXPECT_EQ(25, p.mStepCount);
}

TEST_F(PuzzleHudPage, TheTouchCoverForwardsEveryDragOfAPressToTheTutorial) {
    ListenToAI();
    PuzzleGameUIImpl& p = *mPage;
    ZoGUIEventArgs onCover(p.m_pic_Passuntouch, 0, 0);
    ZoGUIEventArgs elsewhere(p.m_pan_Up, 0, 0);

    p.OnEventMouseDrag(onCover);
    EXPECT_TRUE(mAIEvents.empty()) << "a drag without a press";

    p.OnEventMouseDown(onCover);
    p.OnEventMouseDrag(onCover);
    p.OnEventMouseDrag(onCover);
    p.OnEventMouseDrag(elsewhere);
    p.OnEventMouseClick(onCover);
    p.OnEventMouseRise(onCover);
    p.OnEventMouseDrag(onCover);
    EXPECT_EQ((std::vector<std::int32_t>{738, 741, 741, 740, 739}), mAIEvents);
    EXPECT_FALSE(p.mCoverPressed);

    p.OnEventMouseDown(elsewhere);
    p.OnEventMouseClick(elsewhere);
    EXPECT_EQ(1, Count(738)) << "nothing for other controls";
    EXPECT_EQ(1, Count(740));
}

TEST_F(PuzzleHudPage, ShowingThePageAgainResetsStarsBarAndConditions) {
    PuzzleGameUIImpl& p = *mPage;
    p.m_PassConditions[2].panel->Show(false);
    p.m_lab_Word->Show(false);
    p.m_proBar_Score->SetProgress(0.7f);
    p.PlayStarAnim(1);
    ASSERT_TRUE(Playing(p.m_pic_Star[0]));

    p.Show(false);
    EXPECT_FALSE(Playing(p.m_pic_Star[0]));
    EXPECT_FLOAT_EQ(0.0f, p.m_proBar_Score->mProgress);
    for (const NormalGamePassConSingleUIModel& row : p.m_PassConditions) EXPECT_FALSE(row.panel->mVisible);
    EXPECT_FALSE(p.m_lab_Word->mVisible);
    for (std::size_t i = 0; i < p.m_ToolPrices.size(); ++i) {
        EXPECT_EQ(std::to_string(i + 1), p.m_ToolPrices[i].buy->mUserText);
    }

    // In the weekly contest the weekly half is reset instead.
    p.Hide(false);
    p.mGameMode = 2;
    p.m_WeeklyPassConditions[0].panel->Show(false);
    p.m_proBar_WeeklyScore->SetProgress(0.5f);
    p.Show(false);
    EXPECT_FALSE(p.m_WeeklyPassConditions[0].panel->mVisible);
    EXPECT_FLOAT_EQ(0.0f, p.m_proBar_WeeklyScore->mProgress);
}

TEST_F(PuzzleHudPage, AKeptPageStartsTheNextStageAsANewOne) {
    PuzzleGameUIImpl& p = *mPage;
    // A time-limit stage that ran a while: clock switched, flights and a ray in the air.
    p.ChangeUIToTimeLimit(90);
    p.SetPassScore({1000, 2000, 3000});
    p.SetScoreNum(2500);
    p.SetStepNumNoAction(12);
    p.mTimeLabelSwap = true;
    p.SetTimeNum(8);
    p.mTargetCard = 4;
    p.mTargetTipRunning = true;
    p.mTargetTipTimer = 0.3f;
    p.mToolUsesLeft[9] = 0;
    p.mRollbackBlocked = true;
    p.mPendingGiftTool = 5;
    p.mCoverPressed = true;
    p.mPassBatchId = 7;
    p.mAddThreeBatchId = 9;
    p.mToolEnabled.assign(3, false);
    p.m_pic_PauseBG->Show(false);
    auto* clone = new ZoGUILabel();
    p.m_pan_Ballon->AddChild(clone, false);
    auto* flight = new VeyGame::FlyingUpBallon();
    flight->mLabel = clone;
    flight->mFlyController = new VeyGame::GUIFlyController(clone, &p);
    p.mFlights.push_back(flight);
    auto* add3 = new VeyGame::FlyingUpBallon();
    add3->mLabel = p.m_lab_add3_anim_5;
    p.mFlights.push_back(add3);
    const std::size_t children = p.m_pan_Ballon->mChildren.size();

    p.ResetForNewStage();

    EXPECT_EQ(0, p.mGameMode);
    EXPECT_EQ(0, p.mTimeLimit);
    EXPECT_EQ(0, p.mScoreBarMax);
    EXPECT_EQ(0, p.mScoreTarget);
    EXPECT_EQ(0, p.mStepCount);
    EXPECT_TRUE(p.mFlights.empty());
    EXPECT_TRUE(p.mRayFlights.empty());
    EXPECT_EQ(children - 1, p.m_pan_Ballon->mChildren.size()) << "the clone left its panel";
    EXPECT_EQ(p.m_pan_AddThreeShine, p.m_lab_add3_anim_5->mParent) << "the layout's own label stays";
    EXPECT_EQ(-1, p.mTargetCard);
    EXPECT_FALSE(p.mTargetTipRunning);
    EXPECT_FLOAT_EQ(1.0f, p.mTargetTipTimer);
    EXPECT_TRUE(p.mToolUsesLeft.empty());
    EXPECT_FALSE(p.mRollbackBlocked);
    EXPECT_EQ(-1, p.mPendingGiftTool);
    EXPECT_FALSE(p.mCoverPressed);
    EXPECT_EQ(-1, p.mPassBatchId);
    EXPECT_EQ(-1, p.mAddThreeBatchId);
    EXPECT_EQ((std::vector<bool>{true, true, true}), p.mToolEnabled);
    EXPECT_TRUE(p.mWeeklyScoreSegments.empty());
    EXPECT_FALSE(p.mTimeLabelSwap);
    EXPECT_EQ(-1, p.mTimeLabelIndex);
    // Steps again, the clock back on its first label, the backdrop gone.
    EXPECT_TRUE(p.m_pan_Step->mVisible);
    EXPECT_FALSE(p.m_pan_Time->mVisible);
    EXPECT_TRUE(p.m_lab_TimeNum->mVisible);
    EXPECT_FALSE(p.m_lab_TimeNum_1->mVisible);
    EXPECT_EQ("0:00", p.m_lab_TimeNum->GetTextA());
    EXPECT_FALSE(p.m_pic_PauseBG->mVisible);

    // The next stage's numbers roll from the new start, not from the old stage's.
    p.SetStepNumNoAction(30);
    p.Update(kDt);
    EXPECT_EQ("30", p.m_lab_StepNum->GetTextA());
    EXPECT_EQ("0", p.m_lab_Score->GetTextA());
}

}  // namespace
