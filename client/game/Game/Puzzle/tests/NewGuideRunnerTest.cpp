// The tutorial runner over a running level: swipes, the scene flow, lent props, and a guide stage
// playing its script from the stage's start.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "LevelWorldFill.h"
#include "NewGuideRows.h"
#include "Player.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "PuzzleNewBieSys.h"
#include "PuzzleNewGuidScriptParser.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::GridPosition;
using VeyGame::NewGuideConfig;
using VeyGame::PuzzleNewBieSys;

using NewGuideTest::Row;

// Drives the tutorial runner, PuzzleNewBieSys, over a running level and follows it through its
// scene index, awaited operation and active flag. NewGuideRunnerTest gives a runner script rows
// written in the test and no HUD, then calls its mouse methods directly. GuideStageTest lets the
// controller make the runner from the board and the player's progress, and sends touches as game
// events; one of its tests also runs a second runner with a real HUD page. A swipe starts an
// operation on the board, so PlayBatches has to finish it before the next scene or the next case
// can be checked.
class NewGuideRunnerTest : public LevelTest::LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Start("step_stage.txt");
        Ready();
    }

    // A runner of the given rows over the level, without a HUD.
    std::unique_ptr<PuzzleNewBieSys> Runner(const std::vector<NewGuideConfig>& rows) {
        // The rows are put into the parser and parsed before Init ties the runner to the
        // controller. The null HUD leaves no page to look at, so these tests read the runner's own
        // state. The script does not run until the caller calls OnStartNewBieWizard.
        auto runner = std::make_unique<PuzzleNewBieSys>();
        runner->GetParser()->Rows() = rows;
        runner->GetParser()->ParseFile();
        runner->Init("", nullptr, mController);
        return runner;
    }

    // One touch event of the cover at a screen point.
    static ZoGUIMouseEventArgs Touch(float x, float y) {
        ZoGUIMouseEventArgs args(nullptr);
        args.mPoint = ZoVector2(x, y);
        return args;
    }
    // dx and dy move the point away from the cell's centre in screen units, with y growing
    // downwards.
    static ZoGUIMouseEventArgs TouchAt(const GridPosition& cell, float dx = 0.0f, float dy = 0.0f) {
        const Talum::Vec2D<int> p = PointOf(cell);
        return Touch(static_cast<float>(p.x) + dx, static_cast<float>(p.y) + dy);
    }
};

// The swipe awaited between (4, 3) and (5, 3) (rows and columns from 0), then a touch scene.
std::vector<NewGuideConfig> SwipeScript() {
    // The second scene is there so that an accepted swipe shows as scene index 1 with a scene
    // still to come.
    return {Row(1, "TOTALSTEPS", "2"), Row(2, "SCENE", "", "", "", "D,2,0,5|4,3"),
            Row(3, "SCENE", "", "", "", "D,1,0")};
}

// The longer axis decides the direction, and a tie counts as vertical. From (4, 3), (20, 20) is
// therefore a swipe down and accepted, while (21, 20) is a swipe to the right and refused. (8, 8)
// is too short on both axes, and (9, 0) is long enough but points away from the pair. The swipe
// may start at either end: down from row 4 or up from row 5.
TEST_F(NewGuideRunnerTest, ASwipeNeedsMoreThanEightUnitsAlongTheAwaitedPair) {
    struct Case {
        GridPosition start;
        float dx;
        float dy;
        bool accepted;
    } const kCases[] = {
        {{4, 3}, 0, 8, false}, {{4, 3}, 8, 8, false},  {{4, 3}, -8, -8, false},
        {{4, 3}, 0, 9, true},  {{4, 3}, 20, 20, true}, {{4, 3}, 21, 20, false},
        {{5, 3}, 0, -9, true}, {{4, 3}, 9, 0, false},  {{5, 3}, -20, -20, true},
    };
    for (const Case& c : kCases) {
        // Each case has a runner of its own, because an accepted swipe moves the scene on and a
        // refused one uses up the press.
        std::unique_ptr<PuzzleNewBieSys> runner = Runner(SwipeScript());
        runner->OnStartNewBieWizard();
        ZoGUIMouseEventArgs down = TouchAt(c.start);
        runner->OnMouseDown(down);
        ZoGUIMouseEventArgs drag = TouchAt(c.start, c.dx, c.dy);
        runner->OnMouseDrag(drag);
        EXPECT_EQ(c.accepted ? 1 : 0, runner->GetSceneIndex())
            << "from (" << c.start.mRow << ", " << c.start.mCol << ") by " << c.dx << ", " << c.dy;
        // An accepted swipe has set the board going, and it must settle before the next case
        // swipes. With no list playing, PlayBatches returns at once.
        PlayBatches();
    }
}

TEST_F(NewGuideRunnerTest, EveryDragOfAPressCountsUntilItsOneSwipe) {
    std::unique_ptr<PuzzleNewBieSys> runner = Runner(SwipeScript());
    runner->OnStartNewBieWizard();
    const GridPosition start(4, 3);

    // A swipe that starts slowly: the short drags wait, the long one is the swipe.
    ZoGUIMouseEventArgs down = TouchAt(start);
    runner->OnMouseDown(down);
    // Each offset counts from the press, not from the former drag. 8 is the longest that still
    // waits. The drag of 14 that follows is only 6 beyond it, yet it is accepted, since it lies 14
    // from the press.
    for (float dy : {3.0f, 6.0f, 8.0f}) {
        ZoGUIMouseEventArgs drag = TouchAt(start, 0.0f, dy);
        runner->OnMouseDrag(drag);
        EXPECT_EQ(0, runner->GetSceneIndex());
    }
    ZoGUIMouseEventArgs along = TouchAt(start, 0.0f, 14.0f);
    runner->OnMouseDrag(along);
    EXPECT_EQ(1, runner->GetSceneIndex());
    PlayBatches();

    // A wrong swipe spends the press: turning towards the right cell afterwards does nothing.
    std::unique_ptr<PuzzleNewBieSys> second = Runner(SwipeScript());
    second->OnStartNewBieWizard();
    second->OnMouseDown(down);
    ZoGUIMouseEventArgs sideways = TouchAt(start, 30.0f, 0.0f);
    // 30 units sideways is long enough to be a swipe, but in the wrong direction. It uses up the
    // press, so the drag down after it is ignored although it would be right by itself.
    second->OnMouseDrag(sideways);
    ZoGUIMouseEventArgs turned = TouchAt(start, 0.0f, 30.0f);
    second->OnMouseDrag(turned);
    EXPECT_EQ(0, second->GetSceneIndex());
    second->OnMouseDown(down);
    second->OnMouseDrag(turned);
    EXPECT_EQ(1, second->GetSceneIndex()) << "a new press may swipe again";

    // Without a press no drag is a swipe.
    std::unique_ptr<PuzzleNewBieSys> third = Runner(SwipeScript());
    third->OnStartNewBieWizard();
    // This same drag was accepted above after a press, so only the missing press keeps the scene
    // at 0.
    third->OnMouseDrag(turned);
    EXPECT_EQ(0, third->GetSceneIndex());
}

TEST_F(NewGuideRunnerTest, ASceneWithoutAnAwaitedOperationCannotBeLeft) {
    // The scene's fourth parameter, where the other scripts put the awaited operation, is left
    // out.
    std::unique_ptr<PuzzleNewBieSys> runner =
        Runner({Row(1, "TOTALSTEPS", "1"), Row(2, "SCENE", "A,1", "", "C,1,100|100")});
    runner->OnStartNewBieWizard();
    ZoGUIMouseEventArgs touch = Touch(100.0f, 100.0f);
    // Both a press and a click are tried, since some scenes move on at the press and others at the
    // click.
    runner->OnMouseDown(touch);
    runner->OnMouseClick(touch);
    EXPECT_EQ(0, runner->GetSceneIndex());
    EXPECT_TRUE(runner->IsActive());
}

TEST_F(NewGuideRunnerTest, LentPropsComeBackByTheTakeBackRowsAndAShortScriptEndsAfterItsLastScene) {
    auto* player = new VeyGame::Player();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);
    // Nine item counts, all zero, so the counts read later are exactly what the script lent.
    // LevelRun's TearDown takes the player out of the handler again.
    PkgCS::stageitemdata items{};
    items.itemCountsCount = 9;
    player->SetStageItemData(items);

    // Five steps announced, one scene present.
    std::unique_ptr<PuzzleNewBieSys> runner =
        Runner({Row(1, "TOTALSTEPS", "5"), Row(2, "ADDPROPS", "2", "3"), Row(3, "ADDPROPS", "4", "1"),
                Row(4, "MINUSPROPS", "7", "7"), Row(5, "SCENE", "", "", "", "D,1,0")});
    ASSERT_TRUE(runner->CanNewGuideContinue());
    runner->OnStartNewBieWizard();
    // The ADDPROPS rows stand before the first scene, and they have taken effect as soon as the
    // wizard starts.
    EXPECT_EQ(3, player->GetPuzzleItemCountById(2));
    EXPECT_EQ(1, player->GetPuzzleItemCountById(4));
    std::vector<std::pair<int, int>> granted;
    // Keeps only the grant events with two arguments, item and count, in the order they were sent.
    // The comparison therefore also checks that the rows run in script order and that each pair is
    // announced once.
    for (const LevelTest::Seen& seen : mEvents->mSeen) {
        if (seen.id == VeyGame::EVENT_PUZZLE_ITEMS_GRANTED && seen.args.size() == 2)
            granted.emplace_back(seen.args[0].get<int>(), seen.args[1].get<int>());
    }
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 3}, {4, 1}}), granted);

    ZoGUIMouseEventArgs touch = Touch(10.0f, 10.0f);
    // The press takes the index from 0 to 1. No second scene exists, so the tutorial ends here
    // although five steps were announced.
    runner->OnMouseDown(touch);
    EXPECT_FALSE(runner->IsActive()) << "the tutorial ends after its last scene";
    EXPECT_FALSE(runner->CanNewGuideContinue());
    // The MINUSPROPS row holds 7 and 7, which match neither lent pair. What it takes back follows
    // the order of lending: item 2 falls from 3 to 0, and item 4 keeps its 1.
    EXPECT_EQ(0, player->GetPuzzleItemCountById(2)) << "one take-back row returns the first lent pair";
    EXPECT_EQ(1, player->GetPuzzleItemCountById(4)) << "the second lent pair stays";
    // A touch after the end must not move the index any further.
    runner->OnMouseDown(touch);
    EXPECT_EQ(1, runner->GetSceneIndex());
}

TEST_F(NewGuideRunnerTest, ATapSceneAcceptsOnlyItsCellsAndPressesTheCell) {
    std::unique_ptr<PuzzleNewBieSys> runner =
        Runner({Row(1, "TOTALSTEPS", "1"), Row(2, "SCENE", "", "", "", "D,4,0,2*2|3*3")});
    runner->OnStartNewBieWizard();
    ZoGUIMouseEventArgs elsewhere = TouchAt(GridPosition(0, 0));
    runner->OnMouseDown(elsewhere);
    EXPECT_EQ(0, runner->GetSceneIndex());
    // The test of a cell is a query: it answers 1 for an awaited cell and leaves the scene where
    // it is.
    EXPECT_EQ(1, runner->CheckChessTouch(2, 2));
    // Five units off the centre in both directions, so the touch is matched by the cell it falls
    // in and not by the exact point.
    ZoGUIMouseEventArgs onCell = TouchAt(GridPosition(2, 2), 5.0f, -5.0f);
    runner->OnMouseDown(onCell);
    EXPECT_EQ(1, runner->GetSceneIndex());
    EXPECT_FALSE(runner->IsActive());
}

// A guide stage from its start: the level manager makes the runner from the board's script name
// for a player whose progress marks the stage as a guide stage.
class GuideStageTest : public LevelTest::LevelRun {
protected:
    // The player and the progress must be in place before a test calls Start, because the runner
    // is made, or not, while the stage starts. Stage {1, 5} matches Start's default stage 5 in the
    // group 1 that it passes to InitPuzzleData. The stage is not started here, since the tests
    // choose different boards.
    void SetUp() override {
        LevelRun::SetUp();
        mPlayer = new VeyGame::Player();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        PkgCS::stageitemdata items{};
        items.itemCountsCount = 9;
        mPlayer->SetStageItemData(items);
        VeyGame::PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
        puzzle.mCurStageID = {1, 5};
        LevelWorldFill::GuideStage(puzzle, {1, 5});
    }

    // Sends the touch as a game event, so it reaches the runner through the controller. The tests
    // read the runner straight after, so the event must be handled before this returns.
    static void Post(std::int32_t id, ZoGUIEventArgs& args) { VeyGame::PuzzlePost::AI(id, &args); }

    VeyGame::Player* mPlayer = nullptr;
};

TEST_F(GuideStageTest, TheScriptStartsWithPlayAndItsTouchesMoveItOn) {
    Start("guide_stage.txt");
    // The runner exists as soon as the stage is set up, but it stays inactive until Ready has
    // played the ready-go to its end.
    PuzzleNewBieSys* runner = mController->GetNewBieSys();
    ASSERT_NE(nullptr, runner);
    EXPECT_FALSE(runner->IsActive());
    Ready();
    ASSERT_TRUE(runner->IsActive()) << "play has begun: the tutorial runs";
    EXPECT_EQ(1, mPlayer->GetPuzzleItemCountById(4)) << "the script lends a hammer";
    ASSERT_NE(nullptr, runner->GetAwaitedOp());
    EXPECT_EQ(1, runner->GetAwaitedOp()->opType);

    // Scene 1 awaits a touch anywhere; scene 2 then shows at once with its hand.
    ZoGUIMouseEventArgs touch(nullptr);
    touch.mPoint = ZoVector2(320.0f, 480.0f);
    Post(VeyGame::EVENT_PUZZLE_GUIDE_MOUSE_DOWN, touch);
    EXPECT_EQ(1, runner->GetSceneIndex());
    ASSERT_NE(nullptr, runner->GetAwaitedOp());
    EXPECT_EQ(2, runner->GetAwaitedOp()->opType);
    EXPECT_NE(0u, runner->GetHandEntityId());

    // The swipe down from (4, 3): scene 3 waits for the board to settle.
    const Talum::Vec2D<int> from = PointOf(GridPosition(4, 3));
    ZoGUIMouseEventArgs down(nullptr);
    down.mPoint = ZoVector2(static_cast<float>(from.x), static_cast<float>(from.y));
    Post(VeyGame::EVENT_PUZZLE_GUIDE_MOUSE_DOWN, down);
    ZoGUIMouseEventArgs drag(nullptr);
    // 40 units below the press, well over the 8 that a swipe has to exceed.
    drag.mPoint = ZoVector2(static_cast<float>(from.x), static_cast<float>(from.y + 40));
    Post(VeyGame::EVENT_PUZZLE_GUIDE_MOUSE_DRAG, drag);
    EXPECT_EQ(2, runner->GetSceneIndex());
    EXPECT_EQ(nullptr, runner->GetAwaitedOp()) << "the next scene waits for the board";
    EXPECT_EQ(0u, runner->GetHandEntityId()) << "the hand went with its scene";
    // PlayBatches closes the operation with DoAllItemPlayerFinish. Only then does scene 3, already
    // the current one by its index, get its awaited operation.
    PlayBatches();
    ASSERT_NE(nullptr, runner->GetAwaitedOp()) << "the board has settled: the next scene shows";
    EXPECT_EQ(3, runner->GetAwaitedOp()->opType);
    EXPECT_TRUE(runner->IsActive());
}

TEST_F(GuideStageTest, TheScriptShowsItsScenesOnTheHudPage) {
    Start("guide_stage.txt");
    Ready();
    // The level's interface component on an entity of its own binds the HUD page.
    auto* hudEntity = new Talum::Entity(9146, "GuideHud", nullptr);
    // Page() is read only after AddEntity, since the component binds its page when its entity goes
    // live.
    auto* hud = new VeyGame::PuzzleGameUIComp();
    hudEntity->AddComponent(hud);
    ASSERT_TRUE(Talum::EntityManager::self->AddEntity(hudEntity));
    VeyGame::PuzzleGameUIImpl* page = hud->Page();
    ASSERT_NE(nullptr, page);
    VeyGame::VeyUI_PuzzleBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    // The panel is hidden beforehand, so that seeing it later proves the runner showed it.
    page->HideNewGuidePanel();

    // A second runner beside the one the controller made, this time given its script by name and a
    // HUD to show it on. The touches go to it by direct calls, not by events.
    PuzzleNewBieSys runner;
    runner.Init("NewGuide_1", hud, mController);
    runner.OnStartNewBieWizard();
    EXPECT_TRUE(shown.pan_NewGuide.self->mVisible);
    EXPECT_TRUE(shown.pan_NewGuide.pic_Passuntouch->mVisible) << "the cover takes the touches";
    EXPECT_TRUE(shown.pan_NewGuide.pic_BlackBG->mVisible);
    EXPECT_TRUE(shown.pan_NewGuide.pan_NewGuideText->mVisible);
    EXPECT_EQ("Tap anywhere to begin.", shown.pan_NewGuide.lab_NewGuide->GetTextA());
    EXPECT_TRUE(page->m_lab_AniGuide[0]->mVisible);

    // The awaited touch: the second scene's dialog and hand replace the first's.
    ZoGUIMouseEventArgs touch(shown.pan_NewGuide.pic_Passuntouch);
    touch.mPoint = ZoVector2(320.0f, 480.0f);
    runner.OnMouseDown(touch);
    EXPECT_EQ(1, runner.GetSceneIndex());
    EXPECT_FALSE(page->m_lab_AniGuide[0]->mVisible);
    EXPECT_EQ("Swipe the piece down to make a row of three.", shown.pan_NewGuide.lab_NewGuide->GetTextA());
    EXPECT_NE(0u, runner.GetHandEntityId());

    // After the swipe and the settled board, the third scene opens the first highlight and
    // points at its hole; a tap in the hole passes to the control under it and ends the script.
    const Talum::Vec2D<int> from = PointOf(GridPosition(4, 3));
    ZoGUIMouseEventArgs press(shown.pan_NewGuide.pic_Passuntouch);
    press.mPoint = ZoVector2(static_cast<float>(from.x), static_cast<float>(from.y));
    runner.OnMouseDown(press);
    // The press's own args are moved 40 units down and used again for the drag. This counts as a
    // swipe only because the runner keeps its own copy of the press point.
    press.mPoint.y += 40.0f;
    runner.OnMouseDrag(press);
    ASSERT_EQ(2, runner.GetSceneIndex());
    PlayBatches();
    // This runner is not the one the controller made, so the test asks for the waiting scene
    // itself, and only once the board has settled.
    runner.StarNewGuideScene();
    ZoGUIControl* cover = shown.pan_NewGuide.pan_GuideCover1.self;
    ASSERT_NE(nullptr, cover);
    EXPECT_TRUE(cover->mVisible);
    EXPECT_NE(0u, runner.GetHandEntityId()) << "the hand points at the hole";
    ZoGUIMouseEventArgs outside(shown.pan_NewGuide.pic_Passuntouch);
    outside.mPoint = ZoVector2(300.0f, 300.0f);
    runner.OnMouseClick(outside);
    EXPECT_EQ(2, runner.GetSceneIndex()) << "a tap on the shadow does nothing";
    ZoGUIMouseEventArgs inHole(shown.pan_NewGuide.pic_Passuntouch);
    // (60, 900) lies in the first highlight's hole, which spans (10, 872) to (110, 956), while the
    // tap before at (300, 300) is outside it.
    inHole.mPoint = ZoVector2(60.0f, 900.0f);
    runner.OnMouseClick(inHole);
    EXPECT_FALSE(runner.IsActive());
    // The end of the script has to clear everything it put up: highlight, panel, touch cover and
    // hand. A cover left visible would go on taking the touches meant for the level.
    EXPECT_FALSE(cover->mVisible);
    EXPECT_FALSE(shown.pan_NewGuide.self->mVisible);
    EXPECT_FALSE(shown.pan_NewGuide.pic_Passuntouch->mVisible);
    EXPECT_EQ(0u, runner.GetHandEntityId());
}

// A tutorial needs both a stage that the player's progress marks and a board that names a script.
// First the guide board is played as stage 6, which is not marked. Then the marked stage 5 is
// played on a board without a script. The second Start uses the same level entity again, so it
// also shows that starting another stage leaves no runner behind.
TEST_F(GuideStageTest, AStageOutsideThePlayersGuideStagesHasNoTutorial) {
    mPlayer->GetPuzzleSystem().mCurStageID.stageId = 6;
    Start("guide_stage.txt", 4242, 6);
    EXPECT_EQ(nullptr, mController->GetNewBieSys());
    mPlayer->GetPuzzleSystem().mCurStageID.stageId = 5;
    Start("step_stage.txt");
    EXPECT_EQ(nullptr, mController->GetNewBieSys()) << "a board without a script name";
}

}  // namespace
