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
#include "VeyUI_PuzzleBinder.h"
#include "Zo2DSActorRef.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace {

using VeyGame::NormalGamePassConSingleUIModel;
using VeyGame::PuzzleGameUIImpl;

// Handed to Update by hand. The score and step displays are checked per call, so in these tests
// the number of calls counts and not the time.
constexpr float kDt = 1.0f / 30.0f;

// Works without a player and leaves the page unshown after building it, so the first test can look
// at the state the layout starts in.
class PuzzleHudPage : public GameTest::GameRun {
protected:
    // The base set-up comes first because PanelCenter::self is dereferenced right after it. The
    // asserts stop a test whose page or controls are missing before its body runs.
    void SetUp() override {
        GameRun::SetUp();
        mPage = ZoDynamicCast<PuzzleGameUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, true));
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
    }

    // Listens to the AI manager from now on.
    void ListenToAI() { GameTest::EventIds::Listen(9046, &mAIEvents); }

    // Counts in mAIEvents, which stays empty until ListenToAI has been called.
    int Count(std::int32_t id) const {
        int n = 0;
        for (std::int32_t seen : mAIEvents) n += seen == id ? 1 : 0;
        return n;
    }

    // False also for a null control or one with too few animations. The entry is reached with
    // std::advance, so the container need not offer indexing.
    static bool Playing(const ZoGUIControl* control, std::size_t n = 0) {
        if (control == nullptr || control->mFireAnimList.size() <= n) return false;
        auto it = control->mFireAnimList.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(n));
        return (*it)->mPlay;
    }

    // A control's x in its parent, in real units.
    static float X(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS).x; }
    // In the same real units as X, so the two can be added: a star's centre is X + Width / 2.
    static float Width(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS).x; }

    PuzzleGameUIImpl* mPage = nullptr;
    // The page's controls as its description names them, to read what it shows.
    VeyGame::VeyUI_PuzzleBinder mShown;
    std::vector<std::int32_t> mAIEvents;
};

// Checks the result of binding in three steps: that each listed control was found, that controls
// sharing a name were not mixed up, and that the page starts in the right state.
TEST_F(PuzzleHudPage, TheSampleLayoutBindsEveryControlAndTheWindowStartsHidden) {
    PuzzleGameUIImpl& p = *mPage;
    EXPECT_FALSE(p.mVisible) << "the HUD waits for the stage to show it";

    // The pointers come from two places, the binder's panels and the page's own arrays. A new
    // control can go anywhere in the list, but the failure message gives the position counted from
    // 0: field 3 is the first star.
    const ZoGUIControl* const bound[] = {mShown.pic_PauseBG,
                                         mShown.pan_Up.self,
                                         mShown.pan_Up.proBar_Score,
                                         p.m_pic_Star[0],
                                         p.m_pic_Star[1],
                                         p.m_pic_Star[2],
                                         mShown.pan_Up.pan_Step,
                                         mShown.pan_Up.lab_StepNum,
                                         mShown.pan_Up.pan_Time,
                                         mShown.pan_Up.lab_Time,
                                         mShown.pan_Up.lab_TimeNum,
                                         mShown.pan_Up.lab_TimeNum_1,
                                         mShown.pan_Up.lab_TimeNum_2,
                                         mShown.pan_Up.lab_Score,
                                         mShown.pan_Up.lab_Num,
                                         mShown.pan_Up.lab_Box_anim,
                                         mShown.pan_Up.lab_Word,
                                         mShown.pan_WeeklyRankUp.self,
                                         mShown.pan_WeeklyRankUp.lab_StepNum,
                                         mShown.pan_WeeklyRankUp.lab_WeeklyScore,
                                         mShown.pan_WeeklyRankUp.lab_Num,
                                         mShown.pan_WeeklyRankUp.proBar_WeeklyScore,
                                         p.m_pic_WeeklyStar[0],
                                         p.m_pic_WeeklyStar[1],
                                         p.m_pic_WeeklyStar[2],
                                         mShown.pan_Top.self,
                                         mShown.pan_Top.btn_Pause,
                                         mShown.pan_Top.proBar_Gas,
                                         mShown.pan_Top.proBar_Gas_Red,
                                         mShown.pan_Top.proBar_Blood,
                                         mShown.pan_Top.pic_Blood,
                                         mShown.pan_WeeklyRankTop.self,
                                         mShown.pan_WeeklyRankTop.btn_Pause,
                                         mShown.pan_WeeklyRankTop.lab_WeeklySkillCount,
                                         mShown.pan_WeeklyRankTop.proBar_WeeklyBossBlood,
                                         mShown.panel_Pause.self,
                                         mShown.panel_Pause.btn_quit,
                                         mShown.panel_Pause.btn_continue,
                                         mShown.panel_Pause.btn_replay,
                                         mShown.panel_WeeklyPause.self,
                                         mShown.panel_WeeklyPause.btn_quit,
                                         mShown.panel_WeeklyPause.btn_continue,
                                         mShown.panel_WeeklyPause.btn_replay,
                                         mShown.pan_Buytool.self,
                                         mShown.pan_Buytool.btn_Back,
                                         mShown.pan_Buytool.lab_Diamondnumber,
                                         mShown.pan_Buytool.picc_Toolicon,
                                         mShown.pan_Buytool.lab_Toolname,
                                         mShown.pan_Buytool.lab_Toolexplain,
                                         mShown.pan_Buytool.lab_Tooltipsmore,
                                         p.m_lab_ToolTime[0],
                                         p.m_lab_ToolTime[2],
                                         p.m_rt_ToolTime[0],
                                         p.m_rt_ToolTime[2],
                                         mShown.pan_Morestep.self,
                                         mShown.pan_Morestep.lab_Diamondexplain,
                                         mShown.pan_Morestep.lab_Goldexplain,
                                         mShown.pan_Morestep.lab_Diamondnumber,
                                         mShown.pan_Morestep.picc_Diamond,
                                         mShown.pan_Morestep.picc_dia,
                                         mShown.pan_Morestep.lab_Pricenumber,
                                         mShown.pan_Morestep.btn_cancel,
                                         mShown.pan_Morestep.btn_use,
                                         mShown.pan_Morestep.pan_Discount,
                                         mShown.pan_Morestep.lab_Activityitem,
                                         mShown.pan_Morestep.lab_Pricenumberforgamepass,
                                         mShown.pan_Morestep.lab_Toolnowprice,
                                         mShown.pan_Morestep.lab_Toolthrough,
                                         mShown.pan_Morestep.lab_Baofa,
                                         mShown.pan_Morestep.pan_PopStep,
                                         mShown.pan_Morestep.pan_PopTime,
                                         mShown.pan_Morestep.lab_PopDecNum,
                                         mShown.pan_Morestep.pic_Paopao,
                                         mShown.pan_Morestep.pic_Helpme,
                                         mShown.pan_Morestep.pic_bomb,
                                         mShown.pan_Morestep.pic_Helpmebomb,
                                         mShown.pan_Morestep.pic_Time,
                                         mShown.pan_Morestep.pic_HelpmeTime,
                                         mShown.pan_Morestep.lab_TimeNumber,
                                         mShown.fullScreenAnimationContainerUIModel.pan_TimeStageBegin,
                                         mShown.fullScreenAnimationContainerUIModel.pic_TimeLOGO,
                                         mShown.fullScreenAnimationContainerUIModel.lab_TimeWordAct,
                                         mShown.fullScreenAnimationContainerUIModel.lab_TimeNumAct,
                                         mShown.fullScreenAnimationContainerUIModel.pan_PassOrNot,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Win_anim,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Lost_anim,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Ballon_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Ballon,
                                         mShown.fullScreenAnimationContainerUIModel.lab_add3_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_AddThreeShine,
                                         mShown.fullScreenAnimationContainerUIModel.lab_HelpBoxShine,
                                         mShown.fullScreenAnimationContainerUIModel.pan_HelpBoxShine,
                                         mShown.fullScreenAnimationContainerUIModel.lab_TimeBonus_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_TimeBonus,
                                         mShown.fullScreenAnimationContainerUIModel.lab_StepBonus_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_StepBonus,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Bubble_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Bubble,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Sugar_anim_5,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Sugar,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Ray_anim,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Shine_anim,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Ray,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Change,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Change_anim,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Readygo,
                                         mShown.fullScreenAnimationContainerUIModel.panel_ReadyAni,
                                         mShown.fullScreenAnimationContainerUIModel.pan_WeeklyReadygo,
                                         mShown.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni,
                                         mShown.fullScreenAnimationContainerUIModel.panel_Tenstep,
                                         mShown.fullScreenAnimationContainerUIModel.panel_Fivestep,
                                         mShown.fullScreenAnimationContainerUIModel.pic_BlackBG,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Return,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Return_anim,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Stepreward,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Stepreward_anim,
                                         mShown.fullScreenAnimationContainerUIModel.lab_TimeWarn,
                                         mShown.cloudTipsPanUIModel.pan_Cloud,
                                         mShown.cloudTipsPanUIModel.lab_Cloud_anim,
                                         mShown.cloudTipsPanUIModel.pan_TargetTip,
                                         mShown.cloudTipsPanUIModel.lab_Target,
                                         mShown.cloudTipsPanUIModel.lab_TimeTarget,
                                         mShown.cloudTipsPanUIModel.lab_WeeklyTarget,
                                         mShown.pan_NewGuide.self,
                                         mShown.pan_NewGuide.pic_Passuntouch,
                                         mShown.pan_NewGuide.pic_BlackBG,
                                         mShown.pan_NewGuide.pan_NewGuideText,
                                         mShown.pan_NewGuide.picc_NewGuideicon,
                                         mShown.pan_NewGuide.lab_NewGuide,
                                         mShown.fullScreenAnimationContainerUIModel.pan_Debug,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Debug1,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Debug2,
                                         mShown.fullScreenAnimationContainerUIModel.lab_Debugssss};
    for (std::size_t i = 0; i < sizeof(bound) / sizeof(bound[0]); ++i) {
        // Not fatal, so one run names each control that failed to bind instead of stopping at the
        // first.
        EXPECT_NE(nullptr, bound[i]) << "field " << i;
    }

    // Twins are told apart by their panels; the top panel is found by its id.
    EXPECT_NE(mShown.pan_Up.lab_StepNum, mShown.pan_WeeklyRankUp.lab_StepNum);
    // Comparing the parent shows that the label is the one inside the normal half's step panel,
    // which the inequality above cannot show.
    EXPECT_EQ(mShown.pan_Up.pan_Step, mShown.pan_Up.lab_StepNum->mParent);
    EXPECT_NE(mShown.pan_Top.btn_Pause, mShown.pan_WeeklyRankTop.btn_Pause);
    EXPECT_NE(mShown.pan_Morestep.lab_Diamondnumber, mShown.pan_Buytool.lab_Diamondnumber);
    EXPECT_NE(mShown.fullScreenAnimationContainerUIModel.pic_BlackBG, mShown.pan_NewGuide.pic_BlackBG);
    EXPECT_EQ(mShown.pan_NewGuide.self, mShown.pan_NewGuide.pic_BlackBG->mParent);
    ASSERT_NE(nullptr, mShown.pan_Top.self);
    // The id tells the top panel from others, so a layout that gives it a new id has to change
    // together with the binding.
    EXPECT_EQ(32u, mShown.pan_Top.self->mID);

    // Rows: normal conditions 1, 2, 3 entries; cards 1, 0, 0, 2, 3 targets; the weekly ones.
    ASSERT_EQ(3u, p.m_PassConditions.size());
    // Row r has r + 1 places, which is why a level with n goals is shown in row n - 1. The weekly
    // rows and cards follow the same rule.
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(r + 1, p.m_PassConditions[r].ticks.size());
        EXPECT_EQ(r + 1, p.m_PassConditions[r].icons.size());
        EXPECT_EQ(r + 1, p.m_PassConditions[r].numbers.size());
        EXPECT_EQ(r + 1, p.m_WeeklyPassConditions[r].icons.size());
        EXPECT_EQ(r + 1, p.m_WeeklyCloudConditions[r].targets.size());
    }
    ASSERT_EQ(5u, p.m_CloudConditions.size());
    // Cards 2 and 3 have no piece places. They serve the stages whose goal is just a boss or a
    // score.
    const std::size_t targets[] = {1, 0, 0, 2, 3};
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(targets[r], p.m_CloudConditions[r].targets.size()) << "card " << r + 1;
        // Each of the five cards has a score label, including those made for pieces, since a score
        // can come with any of them.
        EXPECT_NE(nullptr, p.m_CloudConditions[r].scoreNumber);
    }
    ASSERT_EQ(5u, p.m_lab_AniGuide.size());
    EXPECT_NE(nullptr, p.m_lab_AniGuide[4]);

    // First states.
    EXPECT_TRUE(mShown.pan_Up.self->mVisible);
    // The page starts as a step-limited stage, with the time panel hidden until a time limit is
    // set.
    EXPECT_FALSE(mShown.pan_Up.pan_Time->mVisible);
    EXPECT_FALSE(mShown.pan_WeeklyRankUp.self->mVisible);
    EXPECT_FALSE(mShown.cloudTipsPanUIModel.pan_Cloud->mVisible);
    EXPECT_FALSE(mShown.fullScreenAnimationContainerUIModel.lab_Ballon_anim_5->mVisible);
    EXPECT_TRUE(mShown.pan_NewGuide.self->mVisible);
    // The guide panel is up from the start, but its touch cover is not, so the cover takes no
    // touches before the tutorial asks for it.
    EXPECT_FALSE(mShown.pan_NewGuide.pic_Passuntouch->mVisible);
    EXPECT_EQ("0:00", mShown.pan_Up.lab_TimeNum_2->GetTextA());
    EXPECT_FALSE(Playing(mShown.fullScreenAnimationContainerUIModel.lab_TimeWarn)) << "the warning waits for its call";
    // The tip uses all six by position: 0 while the cloud waits, 1 for the normal exit, 2 for an
    // activity stage, and 3 to 5 for the weekly contest. Reordering them in the layout changes
    // which cloud plays.
    EXPECT_EQ(6u, mShown.cloudTipsPanUIModel.lab_Cloud_anim->mFireAnimList.size());

    // The four hands wait hidden at the screen's centre, even while the action file lacks them.
    for (const Zo2DSActorRef* hand : p.mHandActors) {
        // The actor objects have to exist even when their animation data could not be found,
        // because the page keeps pointers to all four.
        ASSERT_NE(nullptr, hand);
        EXPECT_FALSE(hand->IsVisible());
        // 320 and 480 are half of a 640 by 960 screen.
        EXPECT_FLOAT_EQ(320.0f, hand->LocalTrans.x);
        EXPECT_FLOAT_EQ(480.0f, hand->LocalTrans.y);
    }
}

// Three labels carry the same time, and the page chooses which one is visible. The test separates
// the text, which is written on each call, from the choice, which two flags can block.
TEST_F(PuzzleHudPage, TheClockShowsMinutesAndTwoDigitSecondsAndWarnsAtTenSeconds) {
    PuzzleGameUIImpl& p = *mPage;
    p.mTimeLabelSwap = true;  // as after the time-limit banner
    // The rows run on one page in this order. 11 follows 10 to show that the warning goes away
    // again when time is added, and -5 comes last so that the warning label is up for the checks
    // after the loop.
    const struct {
        int seconds;
        const char* text;
        bool warning;
    } kRows[] = {
        {65, "1:05", false}, {600, "10:00", false}, {10, "0:10", true}, {11, "0:11", false}, {-5, "0:00", true}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.seconds);
        p.SetTimeNum(row.seconds);
        for (const ZoGUILabel* clock :
             {mShown.pan_Up.lab_TimeNum, mShown.pan_Up.lab_TimeNum_1, mShown.pan_Up.lab_TimeNum_2}) {
            EXPECT_EQ(row.text, clock->GetTextA());
        }
        // The warning covers 10 seconds and less. A time below zero reads "0:00" and warns too.
        EXPECT_EQ(row.warning, mShown.pan_Up.lab_Box_anim->mVisible);
        EXPECT_EQ(row.warning, Playing(mShown.pan_Up.lab_Time));
        // Label 0 is the normal clock and label 1 the warning one. The third label gets the text
        // but is not chosen by this switch.
        EXPECT_EQ(row.warning ? 1 : 0, p.mTimeLabelIndex);
        EXPECT_EQ(!row.warning, mShown.pan_Up.lab_TimeNum->mVisible);
        EXPECT_EQ(row.warning, mShown.pan_Up.lab_TimeNum_1->mVisible);
        EXPECT_FALSE(mShown.pan_Up.lab_TimeNum_2->mVisible);
    }
    // Before the banner has ended the labels are not switched; while the bonus label holds the
    // display neither.
    p.mTimeLabelSwap = false;
    // 30 seconds would normally bring back label 0. The last row left label 1 visible, so its
    // staying there proves that nothing was switched.
    p.SetTimeNum(30);
    EXPECT_TRUE(mShown.pan_Up.lab_TimeNum_1->mVisible);
    // The first flag is allowed again, so that the held flag alone has to stop the switch.
    p.mTimeLabelSwap = true;
    p.mTimeLabelHeld = true;
    p.SetTimeNum(30);
    EXPECT_TRUE(mShown.pan_Up.lab_TimeNum_1->mVisible);
    EXPECT_EQ(1, p.mTimeLabelIndex);
}

// The bar's full value is taken from the third star score, and both the star positions and the
// fill are shares of it.
TEST_F(PuzzleHudPage, TheScoreBarIsFullAtElevenTenthsOfThreeStarsWithTheStarsCentredOnTheirScores) {
    PuzzleGameUIImpl& p = *mPage;
    // Two scores are not enough to place three stars, so the call leaves everything as it was and
    // the maximum remains 0.
    p.SetPassScore({1000, 2000});
    EXPECT_EQ(0, p.mScoreBarMax) << "fewer than three star scores change nothing";
    p.SetPassScore({1000, 2000, 3000});
    // 3000 * 11 / 10 = 3300, so the third star stands a little before the end of the bar.
    EXPECT_EQ(3300, p.mScoreBarMax);
    const float barX = X(mShown.pan_Up.proBar_Score);
    const float barWidth = Width(mShown.pan_Up.proBar_Score);
    const int scores[] = {1000, 2000, 3000};
    for (int k = 0; k < 3; ++k) {
        const ZoGUIPicture* star = p.m_pic_Star[k];
        // The star's centre, not its left edge, marks the score: 2000 of 3300 is about 0.61 of the
        // bar's width. Half a unit of tolerance allows for rounding.
        EXPECT_NEAR(barX + barWidth * float(scores[k]) / 3300.0f, X(star) + Width(star) / 2, 0.5f) << k;
    }
    p.SetScoreNum(3300);
    EXPECT_FLOAT_EQ(1.0f, mShown.pan_Up.proBar_Score->mProgress);
    p.SetScoreNum(1650);
    EXPECT_FLOAT_EQ(0.5f, mShown.pan_Up.proBar_Score->mProgress);
    // The target changes at once and so does the bar. The number on the label catches up in
    // Update.
    EXPECT_EQ(1650, p.mScoreTarget);

    // The shown score closes a fifth of the gap (plus one) each frame, with thousands separators.
    p.Update(kDt);
    // The label is written before the shown value moves, so the first frame still reads 0.
    EXPECT_EQ("0", mShown.pan_Up.lab_Score->GetTextA());
    p.Update(kDt);
    // A fifth of 1650 is 330, plus one makes 331.
    EXPECT_EQ("331", mShown.pan_Up.lab_Score->GetTextA());
    // The extra point is what ends the roll: a fifth of a gap below 5 is 0 in whole numbers, and
    // the label would stop short. 60 frames are more than enough for 1650.
    for (int i = 0; i < 60; ++i) p.Update(kDt);
    EXPECT_EQ("1,650", mShown.pan_Up.lab_Score->GetTextA());

    // Stars: the picture is shown and its animation restarts; other numbers do nothing.
    p.PlayStarAnim(2);
    // Stars are numbered from 1, so star 2 is entry 1.
    EXPECT_TRUE(Playing(p.m_pic_Star[1]));
    // 4 and 0 lie outside the three stars and would index past the array if they were not turned
    // away.
    p.PlayStarAnim(4);
    p.PlayStarAnim(0);
}

// The weekly bar is split into four equal quarters, one per segment, whatever score each segment
// is worth. The fill is not proportional to the score over the whole bar.
TEST_F(PuzzleHudPage, TheWeeklyBarFillsAQuarterPerStarStepAndAnEmptySegmentCountsAsFull) {
    PuzzleGameUIImpl& p = *mPage;
    // The mode is set directly, which sends the score to the weekly bar without switching the
    // panels.
    p.mGameMode = 2;
    p.SetPassScore({1000, 2000, 3000});
    // Each segment is the distance from the previous star: 1000, 2000 - 1000, 3000 - 2000, and
    // 3300 - 3000 for the stretch after the last star.
    EXPECT_EQ((std::vector<int>{1000, 1000, 1000, 300}), p.mWeeklyScoreSegments);
    const struct {
        int score;
        float fill;
    } kRows[] = {{1500, 0.375f}, {3150, 0.875f}, {500, 0.125f}, {3300, 1.0f}};
    for (const auto& row : kRows) {
        p.SetScoreNum(row.score);
        // 1500 fills the first quarter and half of the second: 0.25 + 0.25 * 500 / 1000 = 0.375.
        // 3150 has three full quarters and half of the last: 0.75 + 0.25 * 150 / 300 = 0.875.
        EXPECT_FLOAT_EQ(row.fill, mShown.pan_WeeklyRankUp.proBar_WeeklyScore->mProgress) << row.score;
    }
    // Star scores 0, 5 and 9: the first and last segments have no length.
    p.SetPassScore({0, 5, 9});
    // The first segment runs from 0 to 0, so a score of 0 has already completed it and the bar
    // stands at one quarter.
    p.SetScoreNum(0);
    EXPECT_FLOAT_EQ(0.25f, mShown.pan_WeeklyRankUp.proBar_WeeklyScore->mProgress);
    // The maximum for a last star of 9 is 9 in whole numbers, so the fourth segment is empty as
    // well. 20 lies beyond all of them and the bar stops at 1.
    p.SetScoreNum(20);
    EXPECT_FLOAT_EQ(1.0f, mShown.pan_WeeklyRankUp.proBar_WeeklyScore->mProgress);
    // A segment of length 0 would mean 0 / 0 if it were divided, and the result would pass
    // unnoticed through most comparisons.
    EXPECT_FALSE(std::isnan(mShown.pan_WeeklyRankUp.proBar_WeeklyScore->mProgress));
}

// Two ways to set the counter: SetStepNumNoAction writes the label at once, while SetStepActionNum
// sets a goal that Update walks towards in either direction.
TEST_F(PuzzleHudPage, TheStepCounterRollsOneStepPerFrame) {
    PuzzleGameUIImpl& p = *mPage;
    p.SetStepNumNoAction(20);
    EXPECT_EQ("20", mShown.pan_Up.lab_StepNum->GetTextA());
    p.SetStepActionNum(19);
    p.Update(kDt);
    // Unlike the score, the step label shows its new value in the same frame in which it moves.
    EXPECT_EQ("19", mShown.pan_Up.lab_StepNum->GetTextA());

    p.SetStepNumNoAction(20);
    p.SetStepActionNum(25);
    for (int shown = 21; shown <= 25; ++shown) {
        p.Update(kDt);
        // From 20 to 25 each number in between is shown for one frame: 21, 22, 23, 24, 25.
        EXPECT_EQ(std::to_string(shown), mShown.pan_Up.lab_StepNum->GetTextA());
    }
    // One more frame checks that the roll stops at the goal and does not run past it.
    p.Update(kDt);
    EXPECT_EQ("25", mShown.pan_Up.lab_StepNum->GetTextA());
    EXPECT_EQ(25, p.mStepCount);
}

// The cover turns touches into AI events: 738 for the press, 741 for a drag, 740 for the click and
// 739 for the release. mCoverPressed links them, so drags count just between a press on the cover
// and its release.
TEST_F(PuzzleHudPage, TheTouchCoverForwardsEveryDragOfAPressToTheTutorial) {
    ListenToAI();
    PuzzleGameUIImpl& p = *mPage;
    // The control in the args decides whether the page forwards the touch. The position is 0, 0 in
    // both and plays no part in the test.
    ZoGUIEventArgs onCover(mShown.pan_NewGuide.pic_Passuntouch, 0, 0);
    ZoGUIEventArgs elsewhere(mShown.pan_Up.self, 0, 0);

    p.OnEventMouseDrag(onCover);
    EXPECT_TRUE(mAIEvents.empty()) << "a drag without a press";

    p.OnEventMouseDown(onCover);
    p.OnEventMouseDrag(onCover);
    p.OnEventMouseDrag(onCover);
    // Reported for another control while the press on the cover is still held. It must not add a
    // third 741.
    p.OnEventMouseDrag(elsewhere);
    p.OnEventMouseClick(onCover);
    p.OnEventMouseRise(onCover);
    // This drag comes after the release, when the press is over, so it has to be dropped like the
    // one before any press.
    p.OnEventMouseDrag(onCover);
    EXPECT_EQ((std::vector<std::int32_t>{738, 741, 741, 740, 739}), mAIEvents);
    EXPECT_FALSE(p.mCoverPressed);

    // A press elsewhere must send nothing, and must not start a press that later drags could join.
    p.OnEventMouseDown(elsewhere);
    p.OnEventMouseClick(elsewhere);
    EXPECT_EQ(1, Count(738)) << "nothing for other controls";
    EXPECT_EQ(1, Count(740));
}

TEST_F(PuzzleHudPage, ShowingThePageAgainResetsStarsBarAndConditions) {
    PuzzleGameUIImpl& p = *mPage;
    // These lines put the page in a used state, so that the next Show has something to undo.
    // Without them the checks would pass on a freshly built page even if nothing were reset.
    p.m_PassConditions[2].panel->Show(false);
    mShown.pan_Up.lab_Word->Show(false);
    mShown.pan_Up.proBar_Score->SetProgress(0.7f);
    p.PlayStarAnim(1);
    ASSERT_TRUE(Playing(p.m_pic_Star[0]));

    // The reset is part of showing the page and needs no other call.
    p.Show(false);
    EXPECT_FALSE(Playing(p.m_pic_Star[0]));
    EXPECT_FLOAT_EQ(0.0f, mShown.pan_Up.proBar_Score->mProgress);
    for (const NormalGamePassConSingleUIModel& row : p.m_PassConditions) EXPECT_FALSE(row.panel->mVisible);
    EXPECT_FALSE(mShown.pan_Up.lab_Word->mVisible);
    for (std::size_t i = 0; i < p.m_ToolPrices.size(); ++i) {
        // Each buy button carries its position as text, counted from 1, so the first button says
        // "1".
        EXPECT_EQ(std::to_string(i + 1), p.m_ToolPrices[i].buy->mUserText);
    }

    // In the weekly contest the weekly half is reset instead.
    p.Hide(false);
    // The mode is read when the page is shown, so it has to be set before the next Show.
    p.mGameMode = 2;
    p.m_WeeklyPassConditions[0].panel->Show(false);
    mShown.pan_WeeklyRankUp.proBar_WeeklyScore->SetProgress(0.5f);
    p.Show(false);
    EXPECT_FALSE(p.m_WeeklyPassConditions[0].panel->mVisible);
    EXPECT_FLOAT_EQ(0.0f, mShown.pan_WeeklyRankUp.proBar_WeeklyScore->mProgress);
}

// The same page object can serve one stage after another. The first half fills the page with
// leftovers, and the second half checks that ResetForNewStage removes each of them.
TEST_F(PuzzleHudPage, AKeptPageStartsTheNextStageAsANewOne) {
    PuzzleGameUIImpl& p = *mPage;
    // A time-limit stage that ran a while: clock switched, flights and a ray in the air.
    p.ChangeUIToTimeLimit(90);
    p.SetPassScore({1000, 2000, 3000});
    p.SetScoreNum(2500);
    p.SetStepNumNoAction(12);
    // Needed before SetTimeNum(8): without it the clock would stay on its first label, and the
    // later check that it returned there would prove nothing.
    p.mTimeLabelSwap = true;
    p.SetTimeNum(8);
    // The fields below are set by hand to values that differ from their reset values, so a field
    // forgotten in the reset makes its own check fail.
    p.mTargetCard = 4;
    p.mTargetTipRunning = true;
    p.mTargetTipTimer = 0.3f;
    p.mToolUsesLeft[9] = 0;
    p.mRollbackBlocked = true;
    p.mPendingGiftTool = 5;
    p.mCoverPressed = true;
    p.mPassBatchId = 7;
    p.mAddThreeBatchId = 9;
    // Three disabled tools. The reset has to enable them again but keep the number of entries.
    p.mToolEnabled.assign(3, false);
    mShown.pic_PauseBG->Show(false);
    // Stands for a flight that brought its own label: the clone is a child of the balloon panel,
    // and the reset has to take it out of there.
    auto* clone = new ZoGUILabel();
    mShown.fullScreenAnimationContainerUIModel.pan_Ballon->AddChild(clone, false);
    auto* flight = new VeyGame::FlyingUpBallon();
    flight->mLabel = clone;
    // The controller moves the clone and is given the page as its second argument, so it must not
    // outlive either of them.
    flight->mFlyController = new VeyGame::GUIFlyController(clone, &p);
    // From here on the page's list holds the flight, and the reset empties that list. The test
    // must not use the pointer afterwards.
    p.mFlights.push_back(flight);
    auto* add3 = new VeyGame::FlyingUpBallon();
    // This flight borrows a label that belongs to the layout. A reset that removed the label of
    // each flight would take it from its panel and break the effect for the next stage.
    add3->mLabel = mShown.fullScreenAnimationContainerUIModel.lab_add3_anim_5;
    p.mFlights.push_back(add3);
    // Taken while the clone is still a child, so the number has to be exactly one lower
    // afterwards.
    const std::size_t children = mShown.fullScreenAnimationContainerUIModel.pan_Ballon->mChildren.size();

    p.ResetForNewStage();

    // Back to the normal mode. Reset4WeekGame, in contrast, keeps the weekly mode for as long as
    // the page is used for it.
    EXPECT_EQ(0, p.mGameMode);
    EXPECT_EQ(0, p.mTimeLimit);
    EXPECT_EQ(0, p.mScoreBarMax);
    EXPECT_EQ(0, p.mScoreTarget);
    EXPECT_EQ(0, p.mStepCount);
    EXPECT_TRUE(p.mFlights.empty());
    EXPECT_TRUE(p.mRayFlights.empty());
    EXPECT_EQ(children - 1, mShown.fullScreenAnimationContainerUIModel.pan_Ballon->mChildren.size())
        << "the clone left its panel";
    EXPECT_EQ(mShown.fullScreenAnimationContainerUIModel.pan_AddThreeShine,
              mShown.fullScreenAnimationContainerUIModel.lab_add3_anim_5->mParent)
        << "the layout's own label stays";
    // -1 means that no card has been chosen yet. 0 is a real result, a weekly stage without a
    // card, and could not be told from it.
    EXPECT_EQ(-1, p.mTargetCard);
    EXPECT_FALSE(p.mTargetTipRunning);
    // The timer is back at its full value, so the next tip is not cut short by the 0.3 left over
    // from this one.
    EXPECT_FLOAT_EQ(1.0f, p.mTargetTipTimer);
    // The entries are dropped, not set to another number, so a tool used up in the last stage
    // leaves no trace.
    EXPECT_TRUE(p.mToolUsesLeft.empty());
    EXPECT_FALSE(p.mRollbackBlocked);
    EXPECT_EQ(-1, p.mPendingGiftTool);
    EXPECT_FALSE(p.mCoverPressed);
    // The batch ids return to -1 so that a flight of the next stage cannot be taken for part of an
    // old batch.
    EXPECT_EQ(-1, p.mPassBatchId);
    EXPECT_EQ(-1, p.mAddThreeBatchId);
    EXPECT_EQ((std::vector<bool>{true, true, true}), p.mToolEnabled);
    EXPECT_TRUE(p.mWeeklyScoreSegments.empty());
    // The clock of the next stage may not switch labels until its own banner has ended.
    EXPECT_FALSE(p.mTimeLabelSwap);
    // -1 stands for no label chosen, so the next call that may switch has to choose again,
    // whichever label it needs.
    EXPECT_EQ(-1, p.mTimeLabelIndex);
    // Steps again, the clock back on its first label, the backdrop gone.
    EXPECT_TRUE(mShown.pan_Up.pan_Step->mVisible);
    EXPECT_FALSE(mShown.pan_Up.pan_Time->mVisible);
    // The 8 seconds had switched the clock to the warning label. Clearing the index alone would
    // leave that label on the screen, so the visibility is checked too.
    EXPECT_TRUE(mShown.pan_Up.lab_TimeNum->mVisible);
    EXPECT_FALSE(mShown.pan_Up.lab_TimeNum_1->mVisible);
    // The old "0:08" must not flash up when the next time-limit stage shows its clock.
    EXPECT_EQ("0:00", mShown.pan_Up.lab_TimeNum->GetTextA());
    EXPECT_FALSE(mShown.pic_PauseBG->mVisible);

    // The next stage's numbers roll from the new start, not from the old stage's.
    p.SetStepNumNoAction(30);
    // One frame is enough to show a leftover: a step goal that survived would already have moved
    // the number away from 30.
    p.Update(kDt);
    EXPECT_EQ("30", mShown.pan_Up.lab_StepNum->GetTextA());
    EXPECT_EQ("0", mShown.pan_Up.lab_Score->GetTextA());
}

}  // namespace
