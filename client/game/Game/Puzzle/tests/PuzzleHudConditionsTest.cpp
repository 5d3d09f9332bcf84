/*
 * Drives the real level HUD page in a running game and reads back its controls to check goal rows,
 * tip cards, the weekly mode and the boss bars. The fixture puts a player on a stage, builds and
 * shows the page, and binds a second set of pointers to the same controls. Tests feed goal lists
 * to the page and compare labels, pictures and visibility. For the tip they also play the
 * toolkit's part, reporting animation ends to OnTargetTipAnimStop. That sequence has a fixed
 * order: InitTargetTips picks the card, PlayTargetTipsAni shows it, and the ends of the tip and of
 * its clouds lead to event 725.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "IconPicture.h"
#include "LevelWorldFill.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PuzzleFightBossData.h"
#include "PuzzleGameUIImpl.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace {

using VeyGame::NormalGameCloudConditionSingleUIModel;
using VeyGame::NormalGamePassConSingleUIModel;
using VeyGame::PuzzleGameUIImpl;
using VeyGame::PuzzlePass;
using VeyGame::SingleCommonToolUIModel;
using VeyGame::WeekGameCloudConditionSingleUIModel;
using VeyGame::WeekGamePassConSingleUIModel;

// The frames of the first goal's picture, the jelly, on the theme sheet (at the top bar's 40 pixels) and
// on the weekly contest's second sheet (at 80); the others follow by picture number.
constexpr std::uint32_t kFirstGoalFrame = 33;
// Added to a picture number to get the expected frame: picture 2 is frame 23 and picture 16 is
// frame 37 on the contest sheet.
constexpr std::uint32_t kFirstContestGoalFrame = 21;

// Whether a goal's picture on a tip card is the goal its index names, at the size of its box.
::testing::AssertionResult ShowsGoalAtItsSize(const ZoGUIPictureCondition* picture, std::uint32_t goal,
                                              std::uint32_t firstFrame = kFirstGoalFrame) {
    // Guards the subscript below, so an index past the list is reported with the control's name.
    // The picture itself is dereferenced unchecked, so callers must pass a bound control.
    if (picture->mIndex >= picture->mRenderDataList.size())
        return ::testing::AssertionFailure() << picture->mName << " shows no picture at index " << picture->mIndex;
    const ZoGUIFrameRef& shown = picture->mRenderDataList[picture->mIndex].mFrame;
    // Goal 4 on the theme sheet and goal 16 on the contest sheet both give frame 37 (33 + 4 and 21
    // + 16). The number alone does not tell the sheets apart, so weekly cards need their own
    // firstFrame.
    if (shown.mFrameID != firstFrame + goal)
        return ::testing::AssertionFailure() << picture->mName << " shows frame " << shown.mFrameID;
    // Sizes must match exactly, with no tolerance. The position is not compared.
    const ZoRect drawn = shown.GetFrameBounding();
    const auto box = picture->GetOwnRealRTAbs();
    if (drawn.Width() != box.Width() || drawn.Height() != box.Height())
        return ::testing::AssertionFailure() << picture->mName << " is " << box.Width() << " x " << box.Height()
                                             << ", its goal " << drawn.Width() << " x " << drawn.Height();
    return ::testing::AssertionSuccess();
}

// Returns 0 for an id that has not arrived, so the same helper serves both "not yet" and "exactly
// once" checks.
int Count(const std::vector<std::int32_t>& seen, std::int32_t id) {
    int n = 0;
    for (std::int32_t each : seen) n += each == id ? 1 : 0;
    return n;
}

// A subType of -1 means the goal has no sub kind, and it reaches the page as it is: the count
// label of such a goal is tagged "14;-1;".
PuzzlePass Pass(std::int32_t type, std::int32_t value, std::int32_t subType = -1) {
    PuzzlePass pass;
    pass.mType = type;
    pass.mValue = value;
    pass.mSubType = subType;
    return pass;
}

// The level HUD page built by the page registry from the sample layout, shown, with a signed-in
// player on stage (0, 5) and a listener for the game events.
class HudConditions : public GameTest::GameRun {
protected:
    // The player and its stage are in place before the page is created and shown, so the page's
    // first show already has a signed-in player to look at.
    void SetUp() override {
        GameRun::SetUp();
        mPlayer = new VeyGame::Player();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        // The same pair is passed to LevelWorldFill::Summary when a test describes this stage, so
        // the two places have to agree.
        mPlayer->GetPuzzleSystem().mCurStageID = {0, 5};
        GameTest::EventIds::Listen(9101, &mEvents);
        mPage = ZoDynamicCast<PuzzleGameUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, true));
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // mPage and mShown without checking them again.
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        // The argument is not the visibility: Show(false) still shows the page, and hiding is a
        // separate call.
        mPage->Show(false);
        // Drops whatever building and showing the page sent, so the counts in the tests start from
        // zero.
        mEvents.clear();
    }
    // The player is taken out of the net handler before the base class takes the game down.
    void TearDown() override {
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
        GameRun::TearDown();
    }

    // A boss of skin 4 on the current stage.
    void GiveStageABoss() {
        VeyGame::PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
        // The 7 given here is the number that opens the boss entry on the next line, so change
        // both together. Passing 0 in its place leaves the stage without a boss.
        LevelWorldFill::Summary(puzzle, {0, 5}, 7, 0);
        LevelWorldFill::Bosses(puzzle, {{7, 4, 900}});
    }

    // Reads the control's own flag and ignores its parents, so a piece on a card whose panel is
    // still hidden counts as visible. A null control counts as hidden, which means
    // EXPECT_FALSE(Visible(x)) also passes for a control that was not bound.
    static bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
    // A missing label reads "(none)", which cannot be mistaken for a label with empty text in a
    // failure message.
    static std::string Text(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "(none)"; }
    // False means either stopped or absent: a control with fewer than n + 1 fire animations gives
    // the same answer as one that stands still. n counts from 0.
    static bool Playing(ZoGUIControl* control, int n) {
        if (control == nullptr || n >= static_cast<int>(control->mFireAnimList.size())) return false;
        return (*std::next(control->mFireAnimList.begin(), n))->mPlay;
    }
    // The toolkit's report that fire animation n of control stopped.
    bool StopFireAnim(ZoGUIControl* control, int n) {
        // False here means that no such animation exists. Otherwise the result is the page's own
        // answer, whether it took the report as one of its tip animations.
        if (control == nullptr || n >= static_cast<int>(control->mFireAnimList.size())) return false;
        ZoGUIActorRef* anim = *std::next(control->mFireAnimList.begin(), n);
        // The flag is cleared before the page is told, because the animation has already stopped
        // when the report arrives.
        anim->mPlay = false;
        // Several clouds sit on one label, so the args carry the actor that stopped as well as the
        // control. The page needs it to tell cloud 3 from cloud 4.
        ZoGUIAnimEventArgs args(control, anim, anim->mFireEvent);
        return mPage->OnTargetTipAnimStop(args);
    }
    // The toolkit's report that the tip panel's show or hide animation ended.
    bool EndTipAnimation(std::uint32_t which) {
        // A finished hide leaves the panel hidden, so the flag is set by hand before the report.
        // The actor in the args is null because the panel's own animation ended, not a fire
        // animation.
        if (which == ZoGUIEvent_Hide) mShown.cloudTipsPanUIModel.pan_TargetTip->mVisible = false;
        ZoGUIAnimEventArgs args(mShown.cloudTipsPanUIModel.pan_TargetTip, nullptr, which);
        return mPage->OnTargetTipAnimStop(args);
    }

    VeyGame::Player* mPlayer = nullptr;
    // Obtained from the panel centre, and not deleted by the fixture.
    PuzzleGameUIImpl* mPage = nullptr;
    // The page's controls as its description names them, to read what it shows.
    VeyGame::VeyUI_PuzzleBinder mShown;
    // Filled through the pointer given to Listen in SetUp, in order of arrival.
    std::vector<std::int32_t> mEvents;
};

// Covers one row through its whole life: first display, a goal that counts up, a goal that counts
// down, and the tick that replaces a number once its goal is met.
TEST_F(HudConditions, ThreeConditionsShowTheirCountsPicturesAndTick) {
    const std::vector<PuzzlePass> conditions = {Pass(8, 20, 0), Pass(14, 10), Pass(30, 5)};
    mPage->SetPassCondition(conditions);
    mPage->InitTargetTips(conditions);

    // The row is chosen by the number of goals, at index count - 1. Three goals use row 2 and the
    // other rows stay hidden.
    ASSERT_EQ(3u, mPage->m_PassConditions.size());
    const NormalGamePassConSingleUIModel& row = mPage->m_PassConditions[2];
    EXPECT_TRUE(Visible(row.panel));
    EXPECT_FALSE(Visible(mPage->m_PassConditions[1].panel));
    ASSERT_EQ(3u, row.numbers.size());
    ASSERT_EQ(3u, row.icons.size());
    // The middle goal has a value of 10 but starts at "x0", because type 14 counts up towards its
    // goal while the other two count down from theirs.
    const char* counts[] = {"x20", "x0", "x5"};
    const unsigned pictures[] = {2, 16, 7};
    // Type and sub kind, each followed by a semicolon. This is what separates two goals of one
    // type.
    const char* tags[] = {"8;0;", "14;-1;", "30;-1;"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counts[i], Text(row.numbers[i])) << i;
        EXPECT_EQ(tags[i], row.numbers[i]->mUserText) << i;
        ASSERT_NE(nullptr, row.icons[i]);
        EXPECT_EQ(pictures[i], row.icons[i]->mIndex) << i;
        EXPECT_TRUE(Visible(row.icons[i])) << i;
    }
    // The row says what its pieces and counts are: its caption over them, as wide as the row's places.
    const ZoGUILabel* caption = mShown.pan_Up.pan_PassCondition3_lab_GoalTip;
    ASSERT_NE(nullptr, caption);
    EXPECT_TRUE(Visible(caption));
    EXPECT_EQ("Goals", Text(caption));
    // Coordinates grow downwards, so the caption's bottom edge may touch the pictures' top edge
    // but not pass it.
    EXPECT_LE(caption->GetOwnRealRTAbs().bottom, row.icons[0]->GetOwnRealRTAbs().top);
    EXPECT_LE(row.numbers[2]->GetOwnRealRTAbs().right, caption->GetOwnRealRTAbs().right);
    EXPECT_EQ("Goal", Text(mShown.pan_Up.pan_PassCondition1_lab_GoalTip)) << "one goal alone";
    // Flying balloons aim at the balloon picture.
    EXPECT_EQ(row.icons[0], mPage->GetPassConditionControl(reinterpret_cast<void*>(48)));
    // 53 belongs to type 8 with sub kind 1. This level has sub kind 0 only, so there is nothing to
    // fly to and the lookup gives null.
    EXPECT_EQ(nullptr, mPage->GetPassConditionControl(reinterpret_cast<void*>(53)));
    // 70 leads to the step counter, which is no goal, so it resolves whatever goals the level has.
    EXPECT_EQ(mShown.pan_Up.lab_StepNum, mPage->GetPassConditionControl(reinterpret_cast<void*>(70)));

    // The counting-up condition goes past its goal of 10: it is met.
    mPage->UpdatePassUI(VeyGame::PASS_BLUEBERRY, 12, -1);
    // The text is still written as count/goal although the tick hides the label, so text and
    // visibility are checked apart.
    EXPECT_EQ("12/10", Text(row.numbers[1]));
    EXPECT_FALSE(Visible(row.numbers[1]));
    EXPECT_TRUE(Visible(row.ticks[1]));
    // A count-down condition with pieces left keeps its number; a negative count reads 0 and ticks.
    mPage->UpdatePassUI(VeyGame::PASS_ANIMAL_0, 3, -1);
    EXPECT_EQ("x3", Text(row.numbers[2]));
    EXPECT_TRUE(Visible(row.numbers[2]));
    EXPECT_FALSE(Visible(row.ticks[2]));
    mPage->UpdatePassUI(VeyGame::PASS_ANIMAL_0, -2, -1);
    EXPECT_EQ("x0", Text(row.numbers[2]));
    EXPECT_TRUE(Visible(row.ticks[2]));
    EXPECT_EQ("x20", Text(row.numbers[0])) << "other conditions are untouched";
}

// Two goals of the same type differ only in sub kind, so a lookup by type alone would tick the
// wrong one or both.
TEST_F(HudConditions, CollectProgressTicksOnlyTheMatchingSubKind) {
    mPage->SetPassCondition({Pass(8, 20, 0), Pass(8, 15, 1)});
    const NormalGamePassConSingleUIModel& row = mPage->m_PassConditions[1];
    // Zero pieces left for sub kind 1 meets the second goal. The first keeps its 20.
    mPage->UpdatePassUI(VeyGame::PASS_COLLECT, 0, 1);
    EXPECT_TRUE(Visible(row.ticks[1]));
    EXPECT_FALSE(Visible(row.numbers[1]));
    EXPECT_EQ("x20", Text(row.numbers[0]));
    EXPECT_TRUE(Visible(row.numbers[0]));
    EXPECT_FALSE(Visible(row.ticks[0]));
    // With a goal of sub kind 1 on the level, id 53 now resolves to that goal's picture.
    EXPECT_EQ(row.icons[1], mPage->GetPassConditionControl(reinterpret_cast<void*>(53)));
}

// With no goals the usual index, count - 1, would be -1, so the page has to handle an empty list
// before it picks a row.
TEST_F(HudConditions, NoConditionShowsNoPanelAndIgnoresProgress) {
    mPage->SetPassCondition({});
    for (const NormalGamePassConSingleUIModel& row : mPage->m_PassConditions) EXPECT_FALSE(Visible(row.panel));
    mPage->UpdatePassUI(VeyGame::PASS_ICE, 0, -1);  // nothing to tick, and nothing read out of bounds
    EXPECT_EQ(0, mPage->mPassConditionCount);
}

// One row of the card table. Goals of type 5 (the score) and type 9 (the boss) take no piece
// place, so pieces can be smaller than the number of conditions.
struct CardCase {
    const char* name;
    bool boss;
    std::vector<PuzzlePass> conditions;
    // Counted from 1, so the card is m_CloudConditions[card - 1].
    std::int32_t card;
    int pieces;
    const char* score;  // null: the score label stays hidden
};

// The number of pieces decides first: one, two and three pieces use cards 1, 4 and 5, with or
// without a boss. Without pieces, a stage with a boss uses card 2 and a plain score uses card 3.
TEST_F(HudConditions, TheTargetCardFitsTheStage) {
    const std::vector<CardCase> cases = {
        {"boss, two pieces and a score",
         true,
         {Pass(9, 1), Pass(6, 12), Pass(8, 9, 1), Pass(5, 12500)},
         4,
         2,
         "12,500"},
        {"score only", false, {Pass(5, 800)}, 3, 0, "800"},
        {"boss alone", true, {Pass(9, 1), Pass(5, 3000)}, 2, 0, "3,000"},
        {"boss condition without a configured boss", false, {Pass(9, 1), Pass(5, 3000)}, 3, 0, "3,000"},
        {"pieces without a boss", false, {Pass(7, 4), Pass(13, 2), Pass(5, 2000)}, 4, 2, "2,000"},
        {"one piece", false, {Pass(12, 4)}, 1, 1, nullptr},
        {"three pieces and a boss", true, {Pass(30, 4), Pass(15, 2), Pass(9, 1), Pass(16, 3)}, 5, 3, nullptr},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one page and one player, so the stage is first put back to having no
        // boss. Otherwise the boss of one row would carry over into the next.
        LevelWorldFill::Summary(mPlayer->GetPuzzleSystem(), {0, 5}, 0, 0);
        if (c.boss) GiveStageABoss();
        mPage->InitTargetTips(c.conditions);
        // Fatal on a mismatch, because the card number is used as a subscript right after.
        ASSERT_EQ(c.card, mPage->mTargetCard);
        const NormalGameCloudConditionSingleUIModel& card = mPage->m_CloudConditions[c.card - 1];
        for (const NormalGameCloudConditionSingleUIModel& each : mPage->m_CloudConditions)
            EXPECT_FALSE(Visible(each.panel)) << "cards wait for the tip";
        ASSERT_GE(card.targets.size(), static_cast<std::size_t>(c.pieces));
        for (int i = 0; i < c.pieces; ++i) {
            EXPECT_TRUE(Visible(card.targets[i])) << i;
            EXPECT_TRUE(Visible(card.targetNumbers[i])) << i;
        }
        // A type 9 goal is not enough to show the boss. The fourth row has one on a stage without
        // a configured boss, and its card has to leave the boss out.
        EXPECT_EQ(c.boss, Visible(card.boss));
        EXPECT_EQ(c.score != nullptr, Visible(card.scoreNumber));
        if (c.score != nullptr) {
            EXPECT_EQ(c.score, Text(card.scoreNumber));
        }
        // The cloud and the dimmed backdrop are already up after InitTargetTips, while the card
        // itself waits for PlayTargetTipsAni.
        EXPECT_TRUE(Visible(mShown.cloudTipsPanUIModel.pan_Cloud));
        EXPECT_TRUE(Visible(mShown.pic_PauseBG));
        EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 0));
    }
    // The pieces of the two-piece card: a wall count and a candy picture.
    const NormalGameCloudConditionSingleUIModel& four = mPage->m_CloudConditions[3];
    mPage->InitTargetTips({Pass(6, 12), Pass(8, 9, 1)});
    EXPECT_EQ("x12", Text(four.targetNumbers[0]));
    EXPECT_EQ(0u, four.targets[0]->mIndex);
    // The sub kind enters the picture number: type 8 gives picture 4 for sub kind 1 and picture 2
    // for sub kind 0.
    EXPECT_EQ(4u, four.targets[1]->mIndex);
    // The goals' pictures at the 40 pixels the top bar's goals are drawn at.
    for (ZoGUIPictureCondition* target : four.targets) {
        // The picture's own index is passed as the goal, so this checks frame and size alone. The
        // index was pinned down just above.
        EXPECT_TRUE(ShowsGoalAtItsSize(target, static_cast<std::uint32_t>(target->mIndex)));
    }
    EXPECT_EQ(nullptr, mPage->GetPassConditionControl(reinterpret_cast<void*>(53)))
        << "the card's pictures are not flight targets";
}

// Walks the whole chain on a stage outside activities and the contest: the card appears, the tip
// goes, the cloud leaves, and then the level may start.
TEST_F(HudConditions, TheNormalTipRunsFromCardToReadyGo) {
    mPage->InitTargetTips({Pass(6, 12), Pass(5, 1000)});
    mPage->PlayTargetTipsAni();
    ZoGUIControl* card = mPage->m_CloudConditions[0].panel;
    EXPECT_TRUE(Visible(card));
    // No frame runs between PlayTargetTipsAni and these checks, so the scale of 0.1 and the 5
    // frames below are the starting values.
    EXPECT_FLOAT_EQ(0.1f, card->mScale.x);
    EXPECT_TRUE(Visible(mShown.cloudTipsPanUIModel.lab_Target));
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.lab_TimeTarget));
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.lab_WeeklyTarget));
    EXPECT_EQ(5, mPage->mTargetScaleFrames);

    // The end of the show animation sets the tip running with its timer at 1. The test does not
    // wait for the timer and reports the hide itself.
    EXPECT_TRUE(EndTipAnimation(ZoGUIEvent_Show));
    EXPECT_TRUE(mPage->mTargetTipRunning);
    EXPECT_FLOAT_EQ(1.0f, mPage->mTargetTipTimer);
    EXPECT_TRUE(EndTipAnimation(ZoGUIEvent_Hide));
    // Event 615 marks the end of the hide, when cloud animation 0 gives way to 1. Event 725 has to
    // wait until that leaving cloud has stopped.
    EXPECT_EQ(1, Count(mEvents, 615));
    EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 1));
    EXPECT_FALSE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 0));
    EXPECT_EQ(0, Count(mEvents, 725));

    EXPECT_TRUE(StopFireAnim(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 1));
    EXPECT_EQ(1, Count(mEvents, 725));
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.pan_Cloud));
    EXPECT_FALSE(Visible(mShown.pic_PauseBG));
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.pan_TargetTip));
    // The page can also send 725 from its frame update, as it does for a weekly stage without a
    // card. The extra frame shows that this path stays quiet here.
    Frame();
    EXPECT_EQ(1, Count(mEvents, 725)) << "and only once";
}

TEST_F(HudConditions, AnActivityStageLeavesWithItsOwnCloud) {
    // The stage's activity id selects leaving cloud 2 instead of 1. It is set before the tip
    // starts, and the rest of the chain is the same.
    mPlayer->GetPuzzleSystem().mCurStageID.activityId = 3;
    mPage->InitTargetTips({Pass(5, 1000)});
    mPage->PlayTargetTipsAni();
    EndTipAnimation(ZoGUIEvent_Show);
    EndTipAnimation(ZoGUIEvent_Hide);
    EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 2));
    EXPECT_FALSE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 1));
    StopFireAnim(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 2);
    EXPECT_EQ(1, Count(mEvents, 725));
}

TEST_F(HudConditions, TheWeeklyTipPlaysItsThreeClouds) {
    // The mode has to change before InitTargetTips, because it decides whether the normal or the
    // weekly cards are filled.
    mPage->ChangeUIToWeekGame();
    mPage->InitTargetTips({Pass(14, 30), Pass(8, 5, 0), Pass(5, 100)});
    // Weekly cards are numbered by their pieces alone: two pieces give card 2, where the normal
    // half would use card 4.
    ASSERT_EQ(2, mPage->mTargetCard);
    // The goal of the type 14 condition is kept apart as well, as the goal of the counter.
    EXPECT_EQ(30, mPage->mCounterGoal);
    const WeekGameCloudConditionSingleUIModel& card = mPage->m_WeeklyCloudConditions[1];
    ASSERT_GE(card.targets.size(), 2u);
    EXPECT_EQ(16u, card.targets[0]->mIndex);
    EXPECT_EQ(2u, card.targets[1]->mIndex);
    EXPECT_TRUE(ShowsGoalAtItsSize(card.targets[0], 16, kFirstContestGoalFrame));
    EXPECT_TRUE(ShowsGoalAtItsSize(card.targets[1], 2, kFirstContestGoalFrame));
    EXPECT_FALSE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 0)) << "the weekly cloud does not wait";

    mPage->PlayTargetTipsAni();
    EXPECT_TRUE(Visible(card.panel));
    EXPECT_TRUE(Visible(mShown.cloudTipsPanUIModel.lab_WeeklyTarget));
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.lab_Target));
    // The weekly clouds run 3, 4, 5 on the same label. The stop of 3 starts 4, the stop of 4
    // starts 5, and the stop of 5 sends 725.
    EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 3));
    StopFireAnim(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 3);
    EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 4));
    // The tip comes and goes while cloud 4 is playing. Its end sends 615 but does not move the
    // clouds on.
    EndTipAnimation(ZoGUIEvent_Show);
    EndTipAnimation(ZoGUIEvent_Hide);
    EXPECT_EQ(1, Count(mEvents, 615));
    EXPECT_FALSE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 1))
        << "the normal leaving cloud is not the weekly one";
    StopFireAnim(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 4);
    EXPECT_TRUE(Playing(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 5));
    EXPECT_EQ(0, Count(mEvents, 725));
    StopFireAnim(mShown.cloudTipsPanUIModel.lab_Cloud_anim, 5);
    EXPECT_EQ(1, Count(mEvents, 725));
}

TEST_F(HudConditions, AWeeklyStageWithoutPiecesStillStartsOnTheNextFrame) {
    mPage->ChangeUIToWeekGame();
    // A score alone gives no piece, and the weekly half has no card for that, so the card number
    // is 0 and there is no animation whose end could start the level.
    mPage->InitTargetTips({Pass(5, 100)});
    EXPECT_EQ(0, mPage->mTargetCard);
    mPage->PlayTargetTipsAni();
    EXPECT_EQ(0, Count(mEvents, 725)) << "not from inside the level's own event";
    EXPECT_FALSE(Visible(mShown.cloudTipsPanUIModel.pan_Cloud));
    EXPECT_FALSE(Visible(mShown.pic_PauseBG));
    // The start is put off to the page's next update. The second frame checks that the request is
    // cleared once it has been served.
    Frame();
    EXPECT_EQ(1, Count(mEvents, 725));
    Frame();
    EXPECT_EQ(1, Count(mEvents, 725));
}

TEST_F(HudConditions, OtherAnimationEndsAreNotTheTips) {
    // False tells the toolkit that the report was not for the tip. The event kind matches on
    // purpose, so the control alone has to make the difference.
    ZoGUIAnimEventArgs other(mShown.pan_Up.lab_Word, nullptr, ZoGUIEvent_Show);
    EXPECT_FALSE(mPage->OnTargetTipAnimStop(other));
    // A report without a control must be turned down before anything is read from it.
    ZoGUIAnimEventArgs none(nullptr, nullptr, ZoGUIEvent_Show);
    EXPECT_FALSE(mPage->OnTargetTipAnimStop(none));
}

TEST_F(HudConditions, TheWeeklySwitchUsesTheWeeklyHalf) {
    mPage->ChangeUIToWeekGame();
    EXPECT_EQ(2, mPage->mGameMode);
    EXPECT_FALSE(Visible(mShown.pan_Up.self));
    EXPECT_FALSE(Visible(mShown.pan_Top.self));
    EXPECT_TRUE(Visible(mShown.pan_WeeklyRankUp.self));
    EXPECT_TRUE(Visible(mShown.pan_WeeklyRankTop.self));
    // Every bound tool slot takes its weekly button and counter; the rollback and the three more
    // moves (the last two slots) start greyed.
    ASSERT_EQ(6u, mPage->m_Tools.size()) << "the sample's six tools";
    for (std::size_t k = 0; k < mPage->m_Tools.size(); ++k) {
        SCOPED_TRACE(k);
        const SingleCommonToolUIModel& slot = mPage->m_Tools[k];
        // Slots 4 and 5 are the last two only because the size was asserted to be 6.
        const bool greyed = k >= 4;
        EXPECT_FALSE(Visible(slot.tool));
        // Exactly one of the weekly button and its greyed twin is visible in each slot, while the
        // normal pair stays hidden.
        EXPECT_EQ(!greyed, Visible(slot.weeklyTool));
        EXPECT_EQ(greyed, Visible(slot.weeklyNoUse));
        EXPECT_FALSE(Visible(slot.noUse));
        EXPECT_TRUE(Visible(slot.weeklyToolNumber));
    }
    // The weekly panel shows the conditions, and the pass word stays away.
    mPage->SetPassCondition({Pass(31, 4), Pass(16, 2)});
    const WeekGamePassConSingleUIModel& row = mPage->m_WeeklyPassConditions[1];
    EXPECT_TRUE(Visible(row.panel));
    ASSERT_EQ(2u, row.icons.size());
    EXPECT_EQ(8u, row.icons[0]->mIndex);
    EXPECT_EQ(19u, row.icons[1]->mIndex);
    // The lookup follows the mode, so id 65 leads to the picture in the weekly row and not to one
    // in the hidden normal rows.
    EXPECT_EQ(row.icons[1], mPage->GetPassConditionControl(reinterpret_cast<void*>(65)));
    for (const NormalGamePassConSingleUIModel& normal : mPage->m_PassConditions) EXPECT_FALSE(Visible(normal.panel));
    mPage->SetPassWord("reach 100");
    EXPECT_FALSE(Visible(mShown.pan_Up.lab_Word));

    mPage->Reset4WeekGame();
    EXPECT_EQ(2, mPage->mGameMode) << "the weekly mode lasts for the page";

    mPage->UpdateWeekGameBossHealth(45, 900);
    // The first argument is a percentage and not a life count: 45 fills the bar to 0.45. The 900
    // is just the text on it, since 45 out of 900 would give 0.05.
    EXPECT_FLOAT_EQ(0.45f, mShown.pan_WeeklyRankTop.proBar_WeeklyBossBlood->mProgress);
    EXPECT_EQ("900", Text(mShown.pan_WeeklyRankTop.proBar_WeeklyBossBlood));
    mPage->UpdateWeekGameBossSkillCount(3);
    EXPECT_EQ("3", Text(mShown.pan_WeeklyRankTop.lab_WeeklySkillCount));
}

// The boss fight's values as the page reads them each frame.
void SetFight(int life, int maxLife, int anger, int maxAnger) {
    VeyGame::PuzzleFightBossData::Create();
    VeyGame::PuzzleFightBossData& fight = *VeyGame::PuzzleFightBossData::self;
    // Reset comes before the four values, so nothing from an earlier fight shows through in the
    // other fields.
    fight.Reset();
    fight.mBossLife = life;
    fight.mBossMaxLife = maxLife;
    fight.mPetAnger = anger;
    fight.mPetMaxAnger = maxAnger;
}

// The same page runs through several fights in a row, and some expectations rest on what the
// previous update left behind, so the order of the steps matters.
TEST_F(HudConditions, TheBossBarsFollowTheFight) {
    ZoGUIProgressBar* blood = mShown.pan_Top.proBar_Blood;
    ZoGUIProgressBar* gas = mShown.pan_Top.proBar_Gas;
    ZoGUIProgressBar* red = mShown.pan_Top.proBar_Gas_Red;
    ASSERT_NE(nullptr, blood);
    ASSERT_NE(nullptr, gas);
    ASSERT_NE(nullptr, red);
    ASSERT_NE(nullptr, mShown.pan_Top.pic_Blood);

    // share is anger divided by maxAnger, held at 1. The choice of bar goes by that share and not
    // by the raw anger: 990 of 1500 is 0.66 and stays on the normal bar, while 67 of 100 already
    // turns red.
    struct Anger {
        int anger;
        int maxAnger;
        bool red;
        float share;
    };
    // 0.66 is the last share on the normal bar; past the limit the red bar is full.
    for (const Anger& a : {Anger{66, 100, false, 0.66f}, Anger{67, 100, true, 0.67f}, Anger{990, 1500, false, 0.66f},
                           Anger{250, 100, true, 1.0f}, Anger{0, 100, false, 0.0f}}) {
        SCOPED_TRACE(a.anger);
        SetFight(600, 900, a.anger, a.maxAnger);
        mPage->UpdateFightBossUIStatus();
        EXPECT_EQ(!a.red, Visible(gas));
        EXPECT_EQ(a.red, Visible(red));
        // Only the bar that is showing is checked. 250 of 100 would be 2.5 and has to stop at 1.
        EXPECT_FLOAT_EQ(a.share, (a.red ? red : gas)->mProgress);
    }
    EXPECT_TRUE(Visible(blood));
    EXPECT_TRUE(Visible(mShown.pan_Top.pic_Blood));
    EXPECT_FLOAT_EQ(600.0f / 900.0f, blood->mProgress);
    // Each bar stands behind the icon of what it measures: the boss's life and the pet's anger.
    for (const auto& [picture, icon] :
         {std::pair<const ZoGUIControl*, VeyGame::IconId>{mShown.pan_Top.pic_Blood, VeyGame::kIconBossLife},
          {mShown.pan_Top.pic_Anger, VeyGame::kIconPetAnger}}) {
        ASSERT_EQ(1u, picture->mBackFrames.size());
        EXPECT_EQ(static_cast<std::uint32_t>(icon), picture->mBackFrames[0].mFrame.mFrameID);
        // The icon frame has to be as wide as its box, so it is neither stretched nor cut.
        EXPECT_EQ(picture->GetOwnRealRTAbs().Width(), picture->mBackFrames[0].mFrame.GetFrameBounding().Width());
    }
    EXPECT_TRUE(Visible(mShown.pan_Top.pic_Anger));
    EXPECT_TRUE(Visible(mShown.pan_Top.lab_AngerTip));
    EXPECT_EQ("Pet power", Text(mShown.pan_Top.lab_AngerTip)) << "the anger bar says what it fills with";
    // From left to right: the anger bar, its caption, the life icon. A longer caption must still
    // fit between the two.
    EXPECT_LE(gas->GetOwnRealRTAbs().right, mShown.pan_Top.lab_AngerTip->GetOwnRealRTAbs().left);
    EXPECT_LE(mShown.pan_Top.lab_AngerTip->GetOwnRealRTAbs().right, mShown.pan_Top.pic_Blood->GetOwnRealRTAbs().left);

    // No anger limit: the normal bar empties, the bars stay as they are, and the anger's icon and
    // caption go.
    SetFight(600, 900, 40, 0);
    mPage->UpdateFightBossUIStatus();
    // With a maximum of 0 there is no share to work out, so the 40 is ignored and the bar reads 0.
    EXPECT_FLOAT_EQ(0.0f, gas->mProgress);
    // The normal bar is visible because the last loop row, 0 of 100, left it so. With a red row at
    // the end of the table this would not hold.
    EXPECT_TRUE(Visible(gas));
    EXPECT_FALSE(Visible(mShown.pan_Top.pic_Anger));
    EXPECT_FALSE(Visible(mShown.pan_Top.lab_AngerTip));

    // A boss that is down hides its life bar; a life without a maximum shows it unchanged.
    SetFight(0, 900, 0, 100);
    mPage->UpdateFightBossUIStatus();
    EXPECT_FALSE(Visible(blood));
    EXPECT_FALSE(Visible(mShown.pan_Top.pic_Blood));
    SetFight(300, 0, 0, 100);
    mPage->UpdateFightBossUIStatus();
    EXPECT_TRUE(Visible(blood));
    EXPECT_TRUE(Visible(mShown.pan_Top.pic_Blood));
    // 300 out of 0 gives no share, so the bar returns with the last one it had, 600 of 900 from
    // the fight before it was hidden.
    EXPECT_FLOAT_EQ(600.0f / 900.0f, blood->mProgress);
}

}  // namespace
