/*
 * Steps the result page's count-up by hand and checks what each stage shows, plays and skips.
 * AccountsComp keeps its position in mStep and UpdateAccounts advances it by a frame length, while
 * the score page's controls take the output. A test therefore writes its inputs on the controller,
 * steps to the stage it wants and reads back labels, visibility and posted events. The stages used
 * here are the score roll before 5, the experience at 5, the gold from 6 to 9 and kStepFinished.
 * The comment choice is a plain function of three scores and is tested without a scene.
 */
#include <algorithm>

#include "GameEvent.h"
#include "StringHelpers.h"
#include "TimedResultTestSupport.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The count-up driven a frame at a time with chosen frame lengths: the scene's own update is held
// (result state 99 runs nothing) and the test calls the step itself.
class CountUp : public ResultScene {
protected:
    void SetUp() override {
        ResultScene::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this check keeps
        // the rest from running on a scene that was never built.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EnterResult(300000));
        ASSERT_TRUE(LeaveTheMap());
        ASSERT_TRUE(Settle());
        comp = Accounts();
        page = ScorePage();
        // The hold comes after the scene has settled; set earlier, it would stop the scene's own
        // update before the score page was up.
        comp->mResultState = 99;
        comp->mStep = 0;
    }
    // Steps the count-up frame by frame while it stays at step; the full-bar pops it played (the
    // panel hidden before each frame shows again when the pop restarts).
    int FullBarPopsWhileAt(std::int32_t step, int most = 400) {
        // A pop is recognised by hiding the panel before the step and finding it visible after it.
        // The frame limit of 400, about 13 seconds at 30 frames a second, ends the loop if the
        // step never changes.
        int pops = 0;
        for (int frame = 0; comp->mStep == step && frame < most; ++frame) {
            ScoreUi(page).pan_Ani_EXP->Hide(false);
            comp->UpdateAccounts(1.0f / 30.0f);
            if (ScoreUi(page).pan_Ani_EXP->mVisible) ++pops;
        }
        return pops;
    }
    // Steps until the count-up reaches step (at most most frames of dt); the frames taken.
    int StepUntil(std::int32_t step, float dt = 1.0f / 30.0f, int most = 400) {
        // Returns 0 when the step is already reached, and the limit itself when it never is; it
        // does not fail the test, so callers check the step or the count.
        int frames = 0;
        while (comp->mStep != step && frames < most) {
            comp->UpdateAccounts(dt);
            ++frames;
        }
        return frames;
    }

    AccountsComp* comp = nullptr;
    ScoreAccountsImpl* page = nullptr;
};

TEST_F(CountUp, ANewBestPausesExactlyOneFrameBeforeTheScoreRolls) {
    for (bool newBest : {false, true}) {
        SCOPED_TRACE(newBest);
        // Both passes share one scene, so the step goes back to 0 each time. Without a new best
        // one frame goes from 0 to 2; with one, the first frame stops at 1 and the second reaches
        // 2.
        comp->mStep = 0;
        comp->mNewBest = newBest;
        comp->UpdateAccounts(0.033f);
        EXPECT_EQ(newBest ? 1 : 2, comp->mStep);
        if (newBest) {
            comp->UpdateAccounts(0.033f);
            EXPECT_EQ(2, comp->mStep);
        }
    }
}

TEST_F(CountUp, TheScoreRollPostsItsSoundEventsOnlyWhenTheScoreGrows) {
    // The gap of 500 between the round's points and the final score is what gives the roll
    // something to count.
    comp->mRoundScore = 1000;
    comp->mFinalScore = 1500;
    ClearEvents();
    StepUntil(5);
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), GameEvent_ScoreRollStart));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), GameEvent_ScoreRollEnd));
    EXPECT_EQ("1,500", Label("lab_Score"));

    comp->mStep = 0;
    // With both scores equal there is nothing to roll, so the start event must be missing even
    // though the same steps are passed.
    comp->mFinalScore = comp->mRoundScore;
    ClearEvents();
    StepUntil(5);
    const std::vector<std::int32_t> again = EventIds();
    EXPECT_EQ(0, std::count(again.begin(), again.end(), GameEvent_ScoreRollStart));
}

TEST_F(CountUp, ExperienceThatCompletesTwoLevelsShowsTwoFullBarsAndTheLastLevelsPercent) {
    comp->mStep = 0;
    comp->mLevel = 1;
    comp->mLevelExp = 50;    // level 1 needs 100, level 2 200, level 3 400
    comp->mExpGained = 300;  // 350: through levels 1 and 2, 50 into level 3
    StepUntil(5);
    // The loop repeats the pop counting of FullBarPopsWhileAt because it also has to read the
    // experience label after every single frame.
    int lastShown = 0;
    bool grew = true;
    int pops = 0;
    while (comp->mStep == 5) {
        ScoreUi(page).pan_Ani_EXP->Hide(false);
        comp->UpdateAccounts(1.0f / 30.0f);
        if (ScoreUi(page).pan_Ani_EXP->mVisible) ++pops;
        const std::string text = Label("lab_GetEXP");
        // Only the digits are kept, so signs and thousands separators in the label do not disturb
        // the number; a label without digits counts as 0.
        std::string digits;
        for (char ch : text) {
            if (ch >= '0' && ch <= '9') digits += ch;
        }
        const int shown = digits.empty() ? 0 : std::stoi(digits);
        grew = grew && shown >= lastShown;
        lastShown = shown;
    }
    EXPECT_TRUE(grew) << "the experience shown never falls back";
    EXPECT_EQ(300, lastShown);
    EXPECT_EQ(2, pops) << "one full-bar pop per level completed";
    EXPECT_EQ(3, comp->mNewLevel);
    EXPECT_EQ("3", Label("lab_CurLevel"));
    // 50 of the 400 that level 3 needs is 12.5 percent, and the label drops the fraction.
    EXPECT_EQ("12%", Label("PBar_EXP"));
    EXPECT_EQ(6, comp->mStep);
}

TEST_F(CountUp, AtALevelWithoutANeedTheBarIsFullAndTheGoldFollows) {
    // The sample player's level 12 lies beyond the level table: it needs nothing.
    comp->mStep = 0;
    comp->mLevel = 12;
    comp->mExpGained = 40;
    StepUntil(5);
    // Read before the experience stage runs, to have the level label to compare with afterwards.
    const std::string level = Label("lab_CurLevel");
    EXPECT_EQ(1, FullBarPopsWhileAt(5)) << "the full bar's own pop, and no level step's";
    EXPECT_EQ(level, Label("lab_CurLevel")) << "no level step";
    EXPECT_EQ(6, comp->mStep) << "straight to the gold";
    EXPECT_EQ("100%", Label("PBar_EXP"));
    EXPECT_EQ(12, comp->mLevel);
}

TEST_F(CountUp, AtTheTopLevelABarShortOfFullReadsItsOwnPercent) {
    const VeyGameConfig* config = VeyRound::Config();
    ASSERT_NE(nullptr, config);
    const int top = config->GetMaxLevel();
    ASSERT_GT(top, 0);
    // The level is set first so that the bar is refreshed while the page stands at the top level,
    // where 40 must still read as 40 and not as a full bar.
    page->RefreshCurrentLevel(top);
    ASSERT_EQ(std::to_string(top), Label("lab_CurLevel"));
    page->RefreshExpBar(40);
    EXPECT_EQ("40%", Label("PBar_EXP"));
    EXPECT_FLOAT_EQ(0.4f, ScoreUi(page).PBar_EXP->mProgress);
    page->RefreshExpBar(100);
    EXPECT_EQ("100%", Label("PBar_EXP"));
    EXPECT_FLOAT_EQ(1.0f, ScoreUi(page).PBar_EXP->mProgress);
}

TEST_F(CountUp, TheGoldIconPlusAndNumberComeEachWhenTheRevealTimerReachesFourTenths) {
    comp->mStep = 6;
    comp->mRevealTimer = 0.0f;
    ScoreAccountsImpl::GoldPanel& gold = page->mNotKoVip;
    // All three parts start hidden, so one that is visible later was revealed by its own step.
    page->ShowGold(false);
    page->ShowGoldIcon(false);
    page->ShowGoldPlus(false);
    // Frames of 0.15 s: 0, 0.15, 0.30, 0.45 — the fourth frame reveals.
    for (int frame = 0; frame < 3; ++frame) {
        comp->UpdateAccounts(0.15f);
        EXPECT_EQ(6, comp->mStep);
    }
    comp->UpdateAccounts(0.15f);
    EXPECT_EQ(7, comp->mStep);
    EXPECT_TRUE(gold.pic_getcoin->mVisible);
    EXPECT_FALSE(gold.lab_getcoinPlus->mVisible);
    // Four frames again, as for the icon: the timer starts from zero for each part, otherwise the
    // time left over would reveal the plus sooner.
    EXPECT_EQ(4, StepUntil(8, 0.15f));
    EXPECT_TRUE(gold.lab_getcoinPlus->mVisible);
    EXPECT_EQ(4, StepUntil(9, 0.15f));
    EXPECT_TRUE(gold.lab_getcoin->mVisible);
}

TEST_F(CountUp, ATapSkipsToTheEndButNotBeforeTheStartOrAfterTheEndOutsideABonusStage) {
    for (std::int32_t step : {0, AccountsComp::kStepFinished}) {
        SCOPED_TRACE(step);
        comp->mStep = step;
        // The dash is a marker no score could produce; if the skip wrote the label at all, it
        // would be gone.
        ScoreUi(page).lab_Score->SetTextA("-");
        ClearEvents();
        comp->ForceScoreEnd();
        EXPECT_EQ(step, comp->mStep);
        EXPECT_EQ("-", Label("lab_Score")) << "the score is left as it stood";
        EXPECT_TRUE(EventIds().empty());
    }
    // In a bonus stage the same call at step 0 does go to the end. The flag is cleared again
    // because the rest of the test is about a normal round.
    page->mIsBonusStage = true;
    comp->mStep = 0;
    comp->ForceScoreEnd();
    EXPECT_EQ(AccountsComp::kStepFinished, comp->mStep);
    page->mIsBonusStage = false;

    comp->mStep = 3;
    comp->mNewBest = true;
    comp->mNewRecord = true;
    ScoreUi(page).picc_hightitle->Hide(false);
    // Index 0 is set beforehand so that the 1 expected below can only come from the skip choosing
    // the record title.
    ScoreUi(page).picc_hightitle->SetIndex(0);
    ClearEvents();
    // The skip goes through the page's own control this time, which also covers the way from the
    // tap to the controller.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "pan_Skip"));
    EXPECT_EQ(AccountsComp::kStepFinished, comp->mStep);
    EXPECT_EQ(addSplit(comp->mFinalScore, 3), Label("lab_Score"));
    EXPECT_TRUE(ScoreUi(page).picc_hightitle->mVisible) << "the new-best title plays";
    EXPECT_EQ(1u, ScoreUi(page).picc_hightitle->mIndex) << "as the all-time record";
    EXPECT_TRUE(PageTest::ShowsListedIcon(ScoreUi(page).picc_hightitle, 55)) << "at its 300 x 60 pixels";
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), GameEvent_ScoreRollEnd));
}

TEST(TimedResultComment, TheScoreBandsPickTheirLines) {
    struct Case {
        std::int32_t score, best, week, text;
    } cases[] = {
        {60000, 50000, 40000, 400001},     // above the best, first band
        {60001, 50000, 40000, 400004},     // second band
        {60000, 65000, 40000, 400002},     // near the best
        {60000, 90000, 40000, 0},          // far from the best in the first two bands: none
        {300000, 400000, 200000, 400009},  // far from the best, above the week
        {300000, 400000, 320000, 400010},  // near the week
        {300000, 400000, 400000, 0},       // far from both
        {2000000, 1000000, 0, 400027},
    };
    // A text of 0 means no comment. Near and far depend on the gap: 5000 below the best still gets
    // a line at 60000 points, while 30000 below it gets none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(c.text, AccountsComp::CommentFor(c.score, c.best, c.week));
    }
}

}  // namespace
