/*
 * Plays a level through its controller the way touches, posted events and HUD frames would, then
 * checks the recorded operations, the counts of seen events and the controller's state. Each case
 * starts a stage from a text file; most then call Ready, since touches are ignored until play has
 * started. PlayBatches stands between actions because a move or a selection leaves the controller
 * busy until its batches have played. RecordOperate, TimerManager and PuzzleGameData are
 * singletons reached from both the test and the game, so flags set here are put back and counts
 * are often compared with a value taken just before the step.
 */
#include "LevelTestSupport.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::GridPosition;
using VeyGame::OperateStruct;
using VeyGame::RecordOperate;

class LevelFlow : public LevelRun {
protected:
    // A step stage in play with a touch down on the piece of a move the rules would take.
    Talum::Vec2D<int> PressMovablePiece(GridPosition& from, GridPosition& to) {
        // Fills from and to with the move found and returns the screen point of from, so that a
        // caller can add a drag offset to it. The press leaves the controller busy; callers run
        // PlayBatches before they move the finger.
        Start("step_stage.txt");
        Ready();
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(FindMove(from, to));
        const Talum::Vec2D<int> down = PointOf(from);
        mController->OnMouseDown(down);
        return down;
    }
};

TEST_F(LevelFlow, AStageStartsWithItsSeedAndWaitsForTheReadyGo) {
    // The second argument comes back as the initialize time and the third as the stage id, which
    // is how a replay's starting values are checked below.
    Start("step_stage.txt", 4242, 5);
    ASSERT_TRUE(AI()->IsReady());
    EXPECT_EQ(4242, RecordOperate::GetInstance()->GetInitializeTime());
    EXPECT_EQ(5, RecordOperate::GetInstance()->GetStageId());
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_STAGE_READY));
    EXPECT_NE(nullptr, mController->GetStateManage()) << "the \"Static\" entity carries the tool-state manager";
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_TRUE(Player()->GetToolStateAtEnd());

    // Play waits for the HUD: its target tip once the level world is loaded, then its ready-go.
    PlayBatches();
    // Sixty frames without the world's load show that frames alone cannot start play, however many
    // pass.
    HudFrames(60);
    EXPECT_FALSE(mController->IsPlayStarted()) << "nothing starts before the world's load is over";
    WorldLoaded();
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_TARGET_TIPS));
    ASSERT_TRUE(HudFrames([this] { return mController->IsPlayStarted(); }));
    EXPECT_EQ(1, mEvents->Count(728)) << "the ready-go's end";
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_DIGGER_VIEW_RESET));
    EXPECT_TRUE(mController->IsIdle());
    EXPECT_FALSE(mController->IsClockRunning()) << "a step board has no clock";
    // Sixty more frames give a repeated ready-go the chance to show up; the count must stay at 1.
    HudFrames(60);
    EXPECT_EQ(1, mEvents->Count(728)) << "once";
}

TEST_F(LevelFlow, ButtonsStayLockedForFiveFramesAfterEveryOperation) {
    Start("step_stage.txt");
    Ready();
    mController->DoAllItemPlayerFinish();
    // The check comes before the update, so the buttons are still locked at the fifth check and
    // open after the fifth update. The zero frame time shows that the lock counts updates and not
    // seconds.
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_FALSE(mController->IsButtonReady()) << frame;
        mController->OnUpdate(0.0f);
    }
    EXPECT_TRUE(mController->IsButtonReady());
    EXPECT_TRUE(mController->GetUIButtonClickable());
    bool clickable = false;
    // The query is answered through the pointer: the handler writes into clickable, which starts
    // as false so that an unanswered query fails the check.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE, &clickable);
    EXPECT_TRUE(clickable);
}

TEST_F(LevelFlow, AForcedSwipeIsRecordedAndPlayed) {
    Start("step_stage.txt");
    Ready();
    GridPosition from, to;
    ASSERT_TRUE(FindMove(from, to));
    // Read before the slide, because the played move costs one step and the check at the end needs
    // the old value.
    const int steps = Compute()->GetRemainStep();
    mController->ProcessSlide(from, to);
    EXPECT_FALSE(mController->IsIdle());
    const std::vector<OperateStruct>& ops = RecordOperate::GetInstance()->mOperates;
    // The operation is recorded at once, while the controller is still busy; the idle state, the
    // step count and the score are checked only after the batches have played.
    ASSERT_EQ(1u, ops.size());
    EXPECT_EQ(VeyGame::OPERATE_SLIDE, ops[0].mType);
    EXPECT_EQ(from.mRow, ops[0].mFromRow);
    EXPECT_EQ(to.mCol, ops[0].mToCol);
    PlayBatches();
    EXPECT_TRUE(mController->IsIdle());
    EXPECT_EQ(steps - 1, Compute()->GetRemainStep());
    EXPECT_GT(Compute()->GetScore(), 0);
}

TEST_F(LevelFlow, TheHintShowsAMoveAndHidesWhileAPageIsOpen) {
    Start("step_stage.txt");
    Ready();
    VeyGame::TimerManager* timers = VeyGame::TimerManager::self;
    ASSERT_NE(nullptr, timers);
    EXPECT_FALSE(timers->IsTimerOver(3));
    // The hint waits on the timers and not on the frame time, hence the zero update after it: 2.9
    // s is too early, and the 0.2 s further down makes 3.1 s, just past the limit.
    timers->Update(2.9f);
    mController->OnUpdate(0.0f);
    EXPECT_EQ(-1, mController->GetTipsRow()) << "kernel 12 holds the hint back 3 s";

    timers->Update(0.2f);
    // Taken right before the update that shows the hint, so that the check below sees exactly one
    // more shown.
    const int shown = VeyGame::SecurityFlowUtil::Instance()->GetCountItem1();
    mController->OnUpdate(0.0f);
    ASSERT_NE(-1, mController->GetTipsRow());
    const GridPosition from(mController->GetTipsRow(), mController->GetTipsCol());
    GridPosition to = from;
    // The direction is a single bit: 1 is one column down, 2 one row down, 4 one column up and 8
    // one row up. A hint at row 3, column 4 with direction 8 gives the target (4, 4).
    switch (mController->GetTipsDirection()) {
        case 1:
            --to.mCol;
            break;
        case 2:
            --to.mRow;
            break;
        case 4:
            ++to.mCol;
            break;
        case 8:
            ++to.mRow;
            break;
        default:
            // FAIL leaves the test here, so the swap at the end never runs with a target equal to
            // its start.
            FAIL() << "no direction";
    }
    EXPECT_EQ(shown + 1, VeyGame::SecurityFlowUtil::Instance()->GetCountItem1());
    ASSERT_NE(nullptr, mEvents->Last(VeyGame::EVENT_PUZZLE_HAND_TIPS_SHOW));
    const LevelTest::Seen* glow = mTipsEvents->Last(VeyGame::EVENT_PUZZLE_TIPS_EFFECT_SHOW);
    ASSERT_NE(nullptr, glow);
    ASSERT_GE(mController->GetTipsPoints().size(), 2u);
    const Talum::Vec2D<float> first = mController->GetTipsPoints().back();
    const Talum::Vec2D<int> cell = PointOf(from);
    EXPECT_EQ(cell.x, static_cast<int>(first.x)) << "the hint cell's centre closes the points";
    EXPECT_EQ(cell.y, static_cast<int>(first.y));

    // Each page must clear the hint and its points on opening and keep a new one from appearing
    // until it closes.
    for (std::int32_t pageOpen : {VeyGame::EVENT_PUZZLE_BUY_PAGE_OPEN, VeyGame::EVENT_PUZZLE_PAUSE_OPEN}) {
        SCOPED_TRACE(pageOpen);
        VeyGame::PuzzlePost::AI(pageOpen);
        EXPECT_EQ(-1, mController->GetTipsRow());
        EXPECT_TRUE(mController->GetTipsPoints().empty());
        EXPECT_NE(nullptr, mTipsEvents->Last(VeyGame::EVENT_PUZZLE_TIPS_EFFECT_HIDE));
        // Ten seconds are far more than the hint's wait, so only the open page can be what holds
        // it back.
        timers->Update(10.0f);
        mController->OnUpdate(0.0f);
        EXPECT_EQ(-1, mController->GetTipsRow()) << "paused";
        // The closing event is taken to be the number right after the opening one, so this loop
        // depends on the order of those event constants.
        VeyGame::PuzzlePost::AI(pageOpen + 1);
    }

    // The hinted swap is one the rules accept.
    mController->ProcessSlide(from, to);
    // One recorded slide shows that the cell and direction read from the hint form a real move.
    EXPECT_EQ(1u, RecordOperate::GetInstance()->mOperates.size());
}

TEST_F(LevelFlow, TheEndOfAStageLeavesForTheLogInWorldWithoutAPlayer) {
    Start("step_stage.txt");
    Ready();
    mController->UIEventHandler(VeyGame::UI_EVENT_PASS_SCORE, {});
    EXPECT_TRUE(mController->IsLeaveDelayActive());
    // The stage is left after a delay counted in update time: at 0.6 s nothing is posted, and the
    // next 0.4 s brings the total to 1.0 s, where the leave event appears once.
    mController->OnUpdate(0.6f);
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_LEAVE_STAGE));
    mController->OnUpdate(0.4f);
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_LEAVE_STAGE));
    // No player was set in this case, which sends the loader to the log-in; the next case sets one
    // and ends at the level result.
    EXPECT_EQ(VeyGame::LOAD_LOGIN, Loader().GetPendingType());
    EXPECT_TRUE(Loader().IsScreened());
}

TEST_F(LevelFlow, APlayerLeavesForTheLevelResult) {
    Start("step_stage.txt");
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    // Posted directly, which skips the leave delay and tests only the choice of the next world.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_LEAVE_STAGE);
    EXPECT_EQ(VeyGame::LOAD_PUZZLEACCOUNTS, Loader().GetPendingType());
}

TEST_F(LevelFlow, ARefusedOrTooShortSwipeRecordsNothing) {
    GridPosition from, to;
    const Talum::Vec2D<int> down = PressMovablePiece(from, to);
    PlayBatches();
    ASSERT_TRUE(mController->IsPressed());
    // Thirty units on each axis leave the press without a swipe, while 31 along one axis are
    // enough in the swipe case further down.
    mController->OnMouseMove(Talum::Vec2D<int>(down.x + 30, down.y + 30));
    EXPECT_TRUE(mController->IsIdle()) << "30 units in both directions is no swipe";
    EXPECT_TRUE(RecordOperate::GetInstance()->mOperates.empty());

    // Most swaps make no line: the first refused one plays its swap-back and records nothing.
    bool refused = false;
    // The scan swaps each cell with its right neighbour and ends at the first refusal. Columns
    // stop at 7, so the neighbour is at most column 8, the last one.
    for (int row = 0; row < 8 && !refused; ++row) {
        for (int col = 0; col < 8 && !refused; ++col) {
            const Talum::Vec2D<int> at = PointOf(GridPosition(row, col));
            // Both counts are taken anew for each cell, because an earlier swap in the scan may
            // have been accepted and recorded.
            const std::size_t before = RecordOperate::GetInstance()->mOperates.size();
            const int failures = mEvents->Count(VeyGame::EVENT_PUZZLE_SWAP_FAILED);
            mController->OnMouseDown(at);
            PlayBatches();
            // A cell that does not take the press has nothing to swap, so the scan goes on to the
            // next one.
            if (!mController->IsPressed()) continue;
            mController->OnMouseMove(Talum::Vec2D<int>(at.x + 45, at.y));
            PlayBatches();
            if (mEvents->Count(VeyGame::EVENT_PUZZLE_SWAP_FAILED) > failures) {
                refused = true;
                EXPECT_EQ(before, RecordOperate::GetInstance()->mOperates.size());
                EXPECT_TRUE(mController->IsIdle());
            }
        }
    }
    EXPECT_TRUE(refused);
}

TEST_F(LevelFlow, ASwipeAndATwoTapSwapAreRecordedAsSlides) {
    GridPosition from, to;
    const Talum::Vec2D<int> down = PressMovablePiece(from, to);
    EXPECT_FALSE(mController->IsIdle());
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_CELL_SELECTED));
    PlayBatches();
    // The cell step is scaled to 31 units, with columns on x and rows on y: a move to the right
    // gives (31, 0) and a move one row up gives (0, -31).
    const Talum::Vec2D<int> toward((to.mCol - from.mCol) * 31, (to.mRow - from.mRow) * 31);
    mController->OnMouseMove(Talum::Vec2D<int>(down.x + toward.x, down.y + toward.y));
    ASSERT_EQ(1u, RecordOperate::GetInstance()->mOperates.size());
    EXPECT_EQ(to.mRow, RecordOperate::GetInstance()->mOperates[0].mToRow);
    EXPECT_EQ(to.mCol, RecordOperate::GetInstance()->mOperates[0].mToCol);
    // The swipe ends the press as soon as it is recorded, before the finger is lifted.
    EXPECT_FALSE(mController->IsPressed());
    PlayBatches();

    // Touches are ignored while the batches play.
    ASSERT_TRUE(FindMove(from, to));
    mController->ProcessSlide(from, to);
    // Taken after the forced slide, so it includes that one and serves as the base for the tap
    // checks below.
    const std::size_t recorded = RecordOperate::GetInstance()->mOperates.size();
    mController->OnMouseDown(PointOf(from));
    EXPECT_FALSE(mController->IsPressed());
    PlayBatches();
    // The played slide changed the board, so the old pair of cells may no longer be a move.
    ASSERT_TRUE(FindMove(from, to));

    // First tap selects, a diagonal tap re-selects, a neighbour tap swaps.
    const GridPosition diagonal(from.mRow + (from.mRow < 8 ? 1 : -1), from.mCol + (from.mCol < 8 ? 1 : -1));
    mController->OnMouseDown(PointOf(diagonal));
    PlayBatches();
    mController->OnMouseDown(PointOf(from));
    PlayBatches();
    // The selected position is kept in screen units, so it is compared with the cell's point and
    // not with its row and column.
    EXPECT_EQ(PointOf(from).x, mController->GetSelectedPos().x);
    EXPECT_EQ(recorded, RecordOperate::GetInstance()->mOperates.size()) << "re-selected, not swapped";
    mController->OnMouseDown(PointOf(to));
    ASSERT_EQ(recorded + 1, RecordOperate::GetInstance()->mOperates.size());
    EXPECT_EQ(from.mRow, RecordOperate::GetInstance()->mOperates.back().mFromRow);
    EXPECT_EQ(from.mCol, RecordOperate::GetInstance()->mOperates.back().mFromCol);
    // A swap clears the selection, and -1 stands for none.
    EXPECT_EQ(-1, mController->GetSelectedPos().x);
    PlayBatches();
}

TEST_F(LevelFlow, TouchesAreIgnoredBeforePlayInReplayAndAfterFailure) {
    Start("step_stage.txt");
    PlayBatches();
    GridPosition from, to;
    ASSERT_TRUE(FindMove(from, to));
    mController->OnMouseDown(PointOf(from));
    EXPECT_FALSE(mController->IsPressed()) << "before the ready-go ended";
    Ready();

    RecordOperate* record = RecordOperate::GetInstance();
    // A replay counts as running while mReplay is set and mReplayDone is not, so both are set
    // here.
    record->mReplay = true;
    record->mReplayDone = false;
    mController->OnMouseDown(PointOf(from));
    EXPECT_FALSE(mController->IsPressed()) << "while a replay runs";
    // Switched off again so that the last check is refused for the failed stage and not for the
    // replay.
    record->mReplay = false;

    // With no steps left and the goal not reached, the check on the next line reports the failure
    // that blocks the touch.
    Compute()->ClearRemainStep();
    ASSERT_TRUE(AI()->CheckPassGameFailed());
    mController->OnMouseDown(PointOf(from));
    EXPECT_FALSE(mController->IsPressed()) << "after the stage failed";
}

}  // namespace

namespace {

TEST_F(LevelFlow, ADiggerBoardRedrawsItsViewBeforeTheReadyGo) {
    Start("digger_stage.txt");
    ASSERT_TRUE(AI()->IsReady());
    PlayBatches();
    WorldLoaded();
    ASSERT_TRUE(HudFrames([this] { return mEvents->Count(VeyGame::EVENT_PUZZLE_DIGGER_VIEW_RESET) > 0; }))
        << "the HUD asks for the view reset in place of its ready-go";
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_READY_GO));
    EXPECT_FALSE(mController->IsPlayStarted());
    // Playing the redraw's batches is what brings the ready-go event; play itself still waits for
    // the HUD frames that follow.
    PlayBatches();
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_READY_GO)) << "translation 18 asks for the ready-go";
    EXPECT_FALSE(mController->IsPlayStarted());
    EXPECT_TRUE(HudFrames([this] { return mController->IsPlayStarted(); })) << "the ready-go ended";
    std::int32_t type = -1;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_QUERY_BOARD_TYPE, &type);
    EXPECT_EQ(1, type);
}

}  // namespace

namespace {

TEST_F(LevelFlow, TheNextWeeklyLevelStartsAfreshFromTheContestsProgress) {
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    hub->SetPlayer(new VeyGame::Player());
    VeyGame::WeekGameSystem& week = hub->GetPlayer()->GetWeekGameSystem();
    // Two completed levels make the next one the third, which is the stage id and the last debug
    // value expected below.
    week.mCompletedLevels = 2;
    week.mSkillIds = {7, 12};
    week.mInfoValue = 99;
    // The seed expected below is the low 32 bits of this id: 0x500000009 gives 9.
    hub->SetStageBattleId(0x500000009ull);
    Start("step_stage.txt");
    Ready();
    // The fast replay and the two purchases are left over on purpose, so that the checks show the
    // next level resets both.
    RecordOperate::GetInstance()->SetFastReplay(true);
    hub->GetPlayer()->GetPuzzleSystem().mBuyTimes = 2;

    LoadStage("step_stage.txt");
    VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = true;
    // Forgets what the first start posted, so the counts below belong to the weekly start alone.
    mEvents->mSeen.clear();
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_WEEK_GAME_START_SUCCESS);
    VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = false;
    EXPECT_FALSE(mController->IsPlayStarted()) << "the flags start again";
    EXPECT_EQ(0, hub->GetPlayer()->GetPuzzleSystem().mBuyTimes);
    EXPECT_FALSE(RecordOperate::GetInstance()->IsFastReplay());
    EXPECT_EQ(100000, RecordOperate::GetInstance()->GetActId());
    EXPECT_EQ(3, RecordOperate::GetInstance()->GetStageId());
    EXPECT_EQ(9, RecordOperate::GetInstance()->GetInitializeTime());
    const LevelTest::Seen* info = mEvents->Last(VeyGame::EVENT_WEEK_GAME_DEBUG_INFO);
    ASSERT_NE(nullptr, info);
    ASSERT_EQ(3u, info->args.size());
    EXPECT_EQ(99, info->args[0].get<int>());
    EXPECT_EQ(7012, info->args[1].get<int>()) << "skill ids as base-1000 digits";
    EXPECT_EQ(3, info->args[2].get<int>());
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_TARGET_TIPS));
    EXPECT_TRUE(HudFrames([this] { return mEvents->Count(VeyGame::EVENT_WEEK_GAME_BOSS_ENTER) > 0; }))
        << "the HUD's weekly ready-go lets the boss enter";
    HudFrames(30);
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_WEEK_GAME_BOSS_ENTER));

    // The time-out and the level-done event each complete the level, which makes the two calls
    // counted below.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_WEEK_GAME_TIME_OUT);
    mController->UIEventHandler(VeyGame::UI_EVENT_WEEK_LEVEL_DONE, {});
    EXPECT_EQ(2, week.mCompleteLevelCalls);
}

TEST_F(LevelFlow, TheWorldLoadAndToolEventsAndTheRoundTime) {
    Start("step_stage.txt");
    Ready();
    mEvents->mSeen.clear();
    // The load blocks input until the resume event is posted, which is why the controller is busy
    // in between.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_WORLD_LOAD_OVER);
    EXPECT_FALSE(mController->IsIdle());
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_TARGET_TIPS));
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_INPUT_RESUME);
    EXPECT_TRUE(mController->IsIdle());

    // Lets the hint timer run out first, so that finding it unfinished afterwards can only mean it
    // was restarted.
    VeyGame::TimerManager::self->Update(10.0f);
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_TOOL_USE_END);
    EXPECT_FALSE(VeyGame::TimerManager::self->IsTimerOver(3)) << "the hint timers start again";

    const int used = VeyGame::SecurityFlowUtil::Instance()->GetRoundTimeUse();
    // The argument is in seconds and the total in milliseconds: 0.25 adds 250.
    mController->StatSecurityFlowTime(0.25f);
    EXPECT_EQ(used + 250, VeyGame::SecurityFlowUtil::Instance()->GetRoundTimeUse());

    // Starts at 5 so that the -1 read back must have been written by the handler.
    std::int32_t tool = 5;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_QUERY_TOOL_STATE, &tool);
    EXPECT_EQ(-1, tool) << "no tool in use";
}

}  // namespace
