/*
 * Drives whole rounds frame by frame through ScriptedRound and checks how VeyGameAI moves between
 * its states. A test usually calls StartAndGo(), makes moves through ProcessSlide or ProcessFocus,
 * or sets fields by hand, steps some frames, and then reads the AI's state, its counters, the
 * timers and the events the presenter heard. Round values, timers, kernel values, the player and
 * the recorder are global, so set-up comes before the round is built and tests put back what they
 * replace. Frame counts in the tests assume about 30 frames a second.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Board.h"
#include "GameGenerator.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "Player.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "ScoreComputer.h"
#include "ScriptedRound.h"
#include "SignedInPlayer.h"
#include "SuperModeController.h"
#include "TempHome.h"
#include "TimerManager.h"
#include "TutorialUIImpl.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameAngle.h"
#include "VeyGameConfig.h"
#include "VeyGameIA.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"
#include "VeyTutorial.h"
#include "ZoGUIPanel.h"

namespace VeyGame {
namespace {

using Status = VeyGameAI::GameStatus;

class RoundDriverTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        LogInPlayer();
        VeyGame::SignedInPlayer()->SetAchValue(4, 5);
        // Pairs of kernel id and value, stored before the round is built so that it finds them
        // from its first frame. Id 21 is the wind chance; its 0 keeps wind out of the tests that
        // do not ask for it.
        const int kernels[][2] = {{8, 3000}, {9, 1000}, {10, 1500}, {11, 2000}, {12, 6000}, {13, 5000}, {15, 2000},
                                  {16, 3},   {19, 6},   {21, 0},    {22, 10},   {23, 2},    {24, 7},    {36, 5}};
        for (const auto& k : kernels) ScriptedRound::SetKernel(k[0], k[1]);
        round = std::make_unique<ScriptedRound>();
        ai = round->ai;
    }
    void TearDown() override {
        // The round goes first, while the globals it was built on still exist; the base fixture is
        // torn down last.
        round.reset();
        if (VeyGameAngle::self != nullptr) VeyGameAngle::self->Destroy();
        VeyBoardTest::TearDown();
    }

    // Start, the two start frames and the go the presenter answers.
    void StartAndGo() {
        round->Start();
        // Two frames lead from Ready to Playing, and the third lets the presenter's go start the
        // clock. Fewer steps would leave clockRunning false.
        round->Steps(3);
        ASSERT_EQ(Status::Playing, ai->status);
        ASSERT_TRUE(ai->clockRunning);
    }
    // Searches the list without taking anything out, so an earlier event still counts as heard. A
    // test that cares about one step clears the list first.
    bool Heard(std::int32_t id) const {
        const auto& heard = round->presenter->heard;
        return std::find(heard.begin(), heard.end(), id) != heard.end();
    }
    // The first possible move and the cell it moves to.
    std::pair<Board::GPosition, Board::GPosition> AMove() {
        // The search has to run before the move is read, or the move could belong to the board as
        // it was before the last change.
        ai->generator->CheckAliveCell();
        const Board::AliveCell move = ai->generator->GetAliveCell();
        return {move.cell, ai->boardController->GetNeighbor(move.cell, move.direction)};
    }
    // The left cell of two plain neighbours in a row whose swap makes no line; (-1, -1) when none.
    Board::GPosition ARefusedSwap() {
        // Callers must check that row is not negative before they use the result, because a board
        // may hold no such pair.
        ai->generator->CheckAliveCell();
        const Board& board = *ai->board;
        for (int r = 0; r < board.rows; ++r) {
            for (int c = 0; c + 1 < board.cols; ++c) {
                if (board.GetItem(r, c)->special != BoardItem::Plain ||
                    board.GetItem(r, c + 1)->special != BoardItem::Plain) {
                    continue;
                }
                // A swap moves two items, and either one may complete a line, so the pair is
                // tested from both sides: the left item going right and the right item going left.
                if (ai->WasAlivePos({r, c}, Board::Right) || ai->WasAlivePos({r, c + 1}, Board::Left)) continue;
                return {r, c};
            }
        }
        return {-1, -1};
    }
    // Rows alternate two kinds and columns never repeat one within four rows: no swap makes a line.
    void PaintWithoutMoves() {
        Board& board = *ai->board;
        for (int r = 0; r < board.rows; ++r) {
            for (int c = 0; c < board.cols; ++c) {
                BoardItem* item = board.GetItem(r, c);
                // Row 0 reads 0 2 0 2, row 1 reads 1 3 1 3, and a column runs 0 1 2 3. Special
                // items and locks are cleared as well, so that the kinds alone decide which moves
                // exist.
                item->kind = (r + 2 * c) % 4;
                item->special = BoardItem::Plain;
                item->lock = BoardItem::Free;
            }
        }
    }
    float TimerFull(int type) const { return TimerManager::self->GetTimer(type)->mFullTime; }

    std::unique_ptr<ScriptedRound> round;
    // Borrowed from round, and dangling once round is reset; a test that builds a second round
    // must go through round->ai.
    VeyGameAI* ai = nullptr;
};

TEST_F(RoundDriverTest, AStageStartsReadyThenPlaysAfterTwoFramesAndRunsTheClockAfterGo) {
    round->Start();
    EXPECT_EQ(Status::Ready, ai->status);
    ASSERT_NE(nullptr, ai->board);
    EXPECT_EQ(7, ai->board->rows);
    EXPECT_NE(0u, ai->CrashEffectId());
    EXPECT_NE(0u, ai->TipsEffectId());
    EXPECT_FLOAT_EQ(60.0f, Values().remainTime);
    round->Step();
    EXPECT_EQ(Status::Ready, ai->status);
    round->Step();
    EXPECT_EQ(Status::Playing, ai->status);
    EXPECT_EQ(VeyGameAI::Input, ai->playStatus);
    EXPECT_TRUE(Heard(kEvtTimedRoundReadyGo));
    EXPECT_FALSE(ai->clockRunning) << "the clock waits for the page's go";
    EXPECT_FLOAT_EQ(60.0f, Values().remainTime);
    round->Step();
    EXPECT_TRUE(ai->clockRunning);
    // 30 frames are one second, which takes the clock from 60 to about 59.
    round->Steps(30);
    EXPECT_NEAR(59.0f, Values().remainTime, 0.05f);
}

TEST_F(RoundDriverTest, RoundLengthComesFromTheBoardTheRandomPropOrTheBonusStage) {
    Values().randomPropID = 2;
    round->Start();
    EXPECT_FLOAT_EQ(65.0f, Values().remainTime) << "random prop 2 adds 5 s";
    EXPECT_EQ(-1, Values().randomPropID);

    PkgCS::CSBonusStageStartRes bonus{};
    bonus.bonusStageId = 9;
    bonus.roundTime = 45;
    VeyGame::SignedInPlayer()->SetBonusStageConfig(bonus);
    // The first start used the prop up and left -1, so it is set again to show that a bonus stage
    // takes its own 45 s and does not touch the prop.
    Values().randomPropID = 2;
    round->Post(kEvtRestartRound);
    EXPECT_FLOAT_EQ(45.0f, Values().remainTime);
    EXPECT_EQ(2, Values().randomPropID) << "a bonus stage leaves the prop";
}

TEST_F(RoundDriverTest, WithoutAPlayerTheBoardIsDealtButTheClockNeverRuns) {
    // The clock is still switched on after go, but the remaining time stays at 60 through 40
    // frames.
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    round->Start();
    round->Steps(40);
    EXPECT_EQ(Status::Playing, ai->status);
    EXPECT_TRUE(ai->clockRunning);
    EXPECT_FLOAT_EQ(60.0f, Values().remainTime);
    EXPECT_NE(nullptr, ai->board->GetItem(3, 3));
    EXPECT_GE(ai->board->GetItem(3, 3)->kind, 0);
}

TEST_F(RoundDriverTest, RefusedClicksInARowEndTheComboAtTheLimit) {
    StartAndGo();
    // Config() hands out const data, so the cast writes the limit into the shared configuration
    // itself.
    BoardInfo& info = const_cast<BoardInfo&>(VeyRound::Config()->boardInfo);
    info.refusedClickLimit = 2;
    const Board::GPosition from = ARefusedSwap();
    ASSERT_GE(from.row, 0);
    TimerManager::self->InitTimerMax(kTimerCombo, 5.0f);
    TimerManager::self->StartTimer(kTimerCombo);
    for (int i = 0; i < 2; ++i) {
        // Two clicks make one attempt: the first picks the item, the second its right neighbour,
        // and that swap is refused. The combo window must survive the first attempt and be over
        // after the second.
        ai->ProcessFocus(from, false);
        ai->ProcessFocus({from.row, from.col + 1}, false);
        EXPECT_EQ(i + 1, ai->Counters().failedClicks);
        EXPECT_EQ(i == 1, TimerManager::self->IsTimerOver(kTimerCombo)) << i;
        // Gives the two items time to slide back before the next attempt; 20 frames are well short
        // of the 5 s window, so the timer does not run out by itself.
        round->Steps(20);
    }
    EXPECT_EQ(2, ai->Counters().failedMoves);
}

TEST_F(RoundDriverTest, TimeUpAtRestIsTimeOverInThatFrameAndOverLastsThreeSeconds) {
    StartAndGo();
    // Less than one frame of time, so the very next step empties the clock. Nothing is moving on
    // the board, so the round skips PreTimeOver and does not freeze.
    Values().remainTime = 0.01f;
    round->Step();
    EXPECT_EQ(Status::TimeOver, ai->status);
    EXPECT_TRUE(Heard(kEvtTimedRoundTimeOver));
    EXPECT_FALSE(Heard(kEvtRoundFreeze));
    EXPECT_TRUE(round->StepUntil([this] { return ai->status == Status::Over; }, 900));
    // 88 frames stay just under the three seconds, and the 4 after them make 92, about 3.07 s, by
    // which time the next round is Ready.
    round->Steps(88);  // 2.93 s
    EXPECT_EQ(Status::Over, ai->status);
    round->Steps(4);
    EXPECT_EQ(Status::Ready, ai->status);
}

TEST_F(RoundDriverTest, TimeUpWhileItemsFallFreezesTheRoundUntilTheLastDrop) {
    StartAndGo();
    const auto move = AMove();
    ai->ProcessSlide(move.first, move.second);
    ASSERT_EQ(VeyGameAI::Resolving, ai->playStatus);
    // Stops in the middle of resolving, with items still on the move, when the clock is made to
    // run out.
    round->Steps(4);
    Values().remainTime = 0.01f;
    round->Step();
    EXPECT_EQ(Status::PreTimeOver, ai->status);
    EXPECT_TRUE(Heard(kEvtRoundFreeze));
    EXPECT_TRUE(ai->timeFrozen) << "the input component froze the round's time";
    EXPECT_FALSE(Heard(kEvtTimedRoundTimeOver));
    // Time over has to wait for the board: once PreTimeOver ends, no patch is active and the play
    // status is back at Input.
    ASSERT_TRUE(round->StepUntil([this] { return ai->status != Status::PreTimeOver; }, 900));
    EXPECT_EQ(Status::TimeOver, ai->status);
    EXPECT_EQ(VeyGameAI::Input, ai->playStatus);
    EXPECT_EQ(0, ai->activePatches);
    EXPECT_TRUE(Heard(kEvtTimedRoundTimeOver));
}

TEST_F(RoundDriverTest, HintDelaysFollowTheMovesLeftAndTheHintsShown) {
    StartAndGo();
    EXPECT_FLOAT_EQ(3.0f, TimerFull(2)) << "go: the normal delay";
    EXPECT_FALSE(Heard(kEvtHintPatchShow));
    // 85 frames are 2.83 s, short of the 3 s delay; the 6 after them bring it to 3.03 s and the
    // first hint appears.
    round->Steps(85);
    EXPECT_FALSE(Heard(kEvtHintPatchShow));
    round->Steps(6);
    EXPECT_TRUE(Heard(kEvtHintPatchShow));
    EXPECT_EQ(1, ai->hintCount);
    EXPECT_FALSE(Heard(kEvtHintShow)) << "the hand waits for its own timer";
    round->Steps(92);
    EXPECT_TRUE(Heard(kEvtHintShow));
    EXPECT_TRUE(ai->hintShown);

    // Back to input: early delay while fewer than three hints were shown, then the normal one.
    ai->hintCount = 2;
    ai->ArmHint();
    EXPECT_FLOAT_EQ(2.0f, TimerFull(2));
    ai->hintCount = 3;
    ai->ArmHint();
    EXPECT_FLOAT_EQ(3.0f, TimerFull(2)) << "the fourth hint and later wait the normal delay";

    // A successful move after the third hint starts the count again.
    const auto move = AMove();
    ai->ProcessSlide(move.first, move.second);
    EXPECT_EQ(0, ai->hintCount);
    EXPECT_FALSE(ai->hintShown);

    // Exactly one possible move: the one-move delay.
    ASSERT_TRUE(round->Settle());
    Board& board = *ai->board;
    PaintWithoutMoves();
    // The painted board uses kinds 0 to 3, so these are the only three items of kind 4. Moving the
    // one at (1, 2) up puts 4 4 4 in row 0, and that is the single move.
    board.GetItem(0, 0)->kind = 4;
    board.GetItem(0, 1)->kind = 4;
    board.GetItem(1, 2)->kind = 4;
    ai->generator->CheckAliveCell();
    const size_t moves =
        ai->generator->moveCells.size() + ai->generator->bombCells.size() + ai->generator->specialDropCells.size();
    ASSERT_EQ(1u, moves);
    // A count of 0 would normally earn the early 2 s delay; getting 1.5 s shows that the one-move
    // case is decided first.
    ai->hintCount = 0;
    ai->ArmHint();
    EXPECT_FLOAT_EQ(1.5f, TimerFull(2));
}

TEST_F(RoundDriverTest, ARefusedSwapCountsAFailureAndLeavesThePlayStatus) {
    StartAndGo();
    const Board::GPosition from = ARefusedSwap();
    ASSERT_GE(from.row, 0);
    // Read before the swap, because even a refused swap takes the next patch slot; the slot then
    // tracks the two items on their way back.
    const int slot = ai->NextPatchSlot();
    ai->ProcessSlide(from, {from.row, from.col + 1});
    EXPECT_EQ(VeyGameAI::Input, ai->playStatus);
    EXPECT_EQ(1, ai->Counters().failedMoves);
    EXPECT_EQ(slot, ai->currentPatch);
    EXPECT_EQ(2, ai->slots[slot].moveBackPending);
    EXPECT_TRUE(Heard(kEvtTimedRoundSlideDone));
    round->Steps(30);
    EXPECT_EQ(0, ai->slots[slot].moveBackPending);
    EXPECT_EQ(2, ai->Counters().itemMoves);
}

// The battle tutorial: only the hinted move is taken, and the overlay page follows the round's
// steps: the move lifts the first hint, the board's return to rest shows the closing one.
TEST_F(RoundDriverTest, TheBattleTutorialStepsItsPageWithTheRound) {
    // Opens the panel table to the test, so that a page can be registered without loading its
    // layout.
    struct Pages : PanelCenter {
        void Put(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
    };
    auto* pages = new Pages();
    PanelCenter::self = pages;
    TutorialUIImpl page;
    // The battle hints' panels, in place of the page's layout; the page owns them.
    auto* hints = new ZoGUIPanel();
    auto* before = new ZoGUIPanel();
    auto* after = new ZoGUIPanel();
    page.AddChild(hints);
    hints->AddChild(before);
    hints->AddChild(after);
    page.m_FirstPetBattleMove = {hints, before, after};
    page.Hide(false);
    pages->Put(TutorialUIImpl::kPanelType, &page);
    VeyTutorial::Create();
    // The AI must read the same values object in which the tutorial flag is set on the next line.
    ai->roundValues = &VeyRound::Values();
    VeyRound::Values().tutorial = 1;

    StartAndGo();
    EXPECT_EQ(25, VeyTutorial::self->GetRunningAction());
    EXPECT_EQ(25, ai->tutorialAction);
    ASSERT_TRUE(page.mVisible);
    EXPECT_TRUE(before->mVisible);

    // A move elsewhere is refused before it reaches the board.
    const Board::GPosition other = ARefusedSwap();
    ASSERT_GE(other.row, 0);
    ai->ProcessSlide(other, {other.row, other.col + 1});
    EXPECT_EQ(0, ai->Counters().failedMoves);
    EXPECT_TRUE(before->mVisible);

    // The move the tutorial lets through is drawn among the possible ones at each try.
    for (int tries = 0; tries < 50 && ai->playStatus == VeyGameAI::Input; ++tries) {
        const auto move = AMove();
        ai->ProcessSlide(move.first, move.second);
    }
    ASSERT_EQ(VeyGameAI::Resolving, ai->playStatus);
    EXPECT_EQ(0, ai->Counters().failedMoves);
    EXPECT_FALSE(before->mVisible);
    EXPECT_TRUE(page.mAcceptHits);
    ASSERT_TRUE(round->Settle());
    EXPECT_TRUE(after->mVisible);

    ActionEvent done;
    // Finishing the action does not clear the AI's copy at once in this test's terms; one frame is
    // stepped before tutorialAction is read as 0 and the page as hidden.
    done.mFirst = 25;
    VeyTutorial::self->FinishAction(&done);
    round->Steps(1);
    EXPECT_EQ(0, ai->tutorialAction);
    EXPECT_FALSE(page.mVisible);

    // These globals outlive the test, and the panel table points to a page on this stack frame, so
    // they are reset before the page goes out of scope.
    VeyRound::Values().tutorial = 0;
    delete VeyTutorial::self;
    VeyTutorial::self = nullptr;
    delete PanelCenter::self;
    PanelCenter::self = nullptr;
}

// SetClock takes a plain function pointer, so the fake time lives outside the test, where the
// function can reach it.
std::int64_t sRhythmClock = 0;
std::int64_t RhythmClock() { return sRhythmClock; }

// The time between two of the player's patches goes into ten 100 ms buckets below 1 s and six
// 300 ms buckets below 2.8 s; cascades neither count nor restart the interval.
TEST_F(RoundDriverTest, PlayerPatchIntervalsFillTheRhythmBuckets) {
    // Rows sit on the bucket edges: 999 / 100 gives fast bucket 9, (1300 - 1000) / 300 gives slow
    // bucket 1, and 2799 still gives 5. A gap of 2800 or a negative one falls in no bucket.
    const struct {
        std::int64_t gapMs;
        int fast;  // bucket index, -1 none
        int slow;
    } rows[] = {
        {0, 0, -1},    {99, 0, -1},   {100, 1, -1},  {999, 9, -1},   {1000, -1, 0},
        {1299, -1, 0}, {1300, -1, 1}, {2799, -1, 5}, {2800, -1, -1}, {-5, -1, -1},
    };
    StartAndGo();
    VeyRound::SetClock(&RhythmClock);
    // Starts well above zero, so the row with a gap of -5 still leaves a positive time.
    sRhythmClock = 50000;
    int slot = 0;
    auto patch = [&](int kind) {
        PatchDetails details;
        // One opening patch and two for each of the ten rows make 21, so the index stays inside
        // the 40 slots.
        details.index = slot++;
        details.kind = kind;
        ai->OnPatchGot(details);
    };
    patch(0);  // the first has nothing before it
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "gap " << row.gapMs);
        const UserGameVO::RoundCounters before = ai->Counters();
        // Puts a cascade halfway through the gap. If it restarted the interval, the 1000 ms row
        // would be measured as 500 and land in fast bucket 5 instead of slow bucket 0.
        sRhythmClock += row.gapMs / 2;
        patch(1);
        sRhythmClock += row.gapMs - row.gapMs / 2;
        patch(0);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(before.fastIntervals[i] + (i == row.fast ? 1 : 0), ai->Counters().fastIntervals[i]) << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(before.slowIntervals[i] + (i == row.slow ? 1 : 0), ai->Counters().slowIntervals[i]) << i;
    }
    EXPECT_EQ(11, ai->Counters().playerPatches);
    EXPECT_EQ(10, ai->Counters().cascadePatches);
    // Takes the fake clock out again, since the setting is static and would reach later tests.
    VeyRound::SetClock(nullptr);
}

TEST_F(RoundDriverTest, PatchSlotsSkipBusyOnesAndAFullRingRefusesMovesWithoutAFailure) {
    StartAndGo();
    // The search begins after the current slot: 6 is busy, so 7 is given. From 39, the last slot,
    // it goes on at 0.
    ai->currentPatch = 5;
    ai->slots[6].busy = true;
    EXPECT_EQ(7, ai->NextPatchSlot());
    ai->currentPatch = 39;
    EXPECT_EQ(0, ai->NextPatchSlot()) << "the ring wraps";
    for (auto& slot : ai->slots) slot.busy = true;
    EXPECT_EQ(-1, ai->NextPatchSlot());
    // Forgets what was heard so far, so that the check for kEvtPatchGot below speaks of this one
    // move.
    round->presenter->heard.clear();
    const auto move = AMove();
    ai->ProcessSlide(move.first, move.second);
    EXPECT_EQ(VeyGameAI::Input, ai->playStatus);
    EXPECT_EQ(0, ai->Counters().failedMoves);
    EXPECT_EQ(0, SecurityFlowUtil::Instance()->GetErrorCount());
    EXPECT_FALSE(Heard(kEvtPatchGot));
    ai->OnDropChecks();  // waits for a free slot
    // With a single free slot the search must find it wherever the current patch stands.
    ai->slots[12].busy = false;
    EXPECT_EQ(12, ai->NextPatchSlot());
}

TEST_F(RoundDriverTest, FortyPatchesInFlightKeepTheirOwnSlots) {
    StartAndGo();
    // Forty live patches: every slot holds one that has not refilled yet.
    for (int i = 0; i < VeyGameAI::kPatchSlots; ++i) {
        PatchDetails details;
        // OnPatchGot marks the slot busy, so each pass gets a different one; after the fortieth
        // none is left and the answer is -1.
        details.index = ai->NextPatchSlot();
        details.kind = 1;
        ASSERT_GE(details.index, 0);
        ai->OnPatchGot(details);
    }
    EXPECT_EQ(40, ai->activePatches);
    EXPECT_EQ(-1, ai->NextPatchSlot());
    EXPECT_EQ(40, ai->Counters().cascadePatches);
    // One of them refills: its slot is the only one handed out.
    ai->slots[17].dropPending = 1;
    VeyDrop_Data drop{-1, -1, 17, 0, false};
    ai->OnDropOver(drop);
    EXPECT_FALSE(ai->slots[17].busy);
    EXPECT_EQ(39, ai->activePatches);
}

TEST_F(RoundDriverTest, PropNineteenLengthensOnlyThisRoundsSuperMode) {
    Values().randomPropID = 19;
    StartAndGo();
    EXPECT_EQ(-1, Values().randomPropID);
    EXPECT_FLOAT_EQ(6.0f, TimerFull(kTimerSuper));
    // The prop's second is added to a base of 5 s, giving 6. After the restart the prop is used up
    // and the length is 5 again.
    EXPECT_FLOAT_EQ(1.0f, ai->superMode->propSeconds);
    EXPECT_FLOAT_EQ(6.0f, ai->superMode->Length());
    round->Post(kEvtRestartRound);
    round->Steps(3);
    ASSERT_EQ(Status::Playing, ai->status);
    EXPECT_FLOAT_EQ(0.0f, ai->superMode->propSeconds);
    EXPECT_FLOAT_EQ(5.0f, TimerFull(kTimerSuper));
}

TEST_F(RoundDriverTest, WindChanceOutsideZeroToHundredIsNeverOrAlways) {
    StartAndGo();
    const struct {
        int chance;
        bool wind;
    } rows[] = {{0, false}, {-20, false}, {100, true}, {250, true}};
    for (const auto& row : rows) {
        // InitAllTimer reads the chance anew at each call; five calls per row make it unlikely
        // that a random draw agrees by luck.
        ScriptedRound::SetKernel(21, row.chance);
        for (int i = 0; i < 5; ++i) {
            ai->InitAllTimer();
            EXPECT_EQ(row.wind, ai->windEnabled) << row.chance;
            if (row.wind) {
                EXPECT_GE(TimerFull(11), 1.0f);
                EXPECT_LE(TimerFull(11), 45.0f);
            }
        }
    }
}

TEST_F(RoundDriverTest, CombosWindowComesFromTheTableAndAMissileDoesNotRestartIt) {
    StartAndGo();
    ai->SetComboTimer(0);
    EXPECT_FLOAT_EQ(2.0f, TimerFull(kTimerCombo));
    EXPECT_FLOAT_EQ(3.6f, TimerFull(kTimerGoodErase));
    EXPECT_FLOAT_EQ(2.0f, TimerFull(kTimerPerfectErase));
    // A missile patch: the window is set again but not started.
    TimerManager::self->ResetTimer(kTimerCombo);
    ai->slots[3].details.kind = 2;
    ai->slots[3].busy = true;
    ai->OnPatchErased(3);
    EXPECT_TRUE(TimerManager::self->IsTimerPause(kTimerCombo));
    ai->slots[4].details.kind = 0;
    ai->slots[4].busy = true;
    ai->OnPatchErased(4);
    EXPECT_FALSE(TimerManager::self->IsTimerPause(kTimerCombo));
}

TEST_F(RoundDriverTest, ABoardWithoutMovesGetsTheMissileWhileTheRoundIsFrozen) {
    StartAndGo();
    Board& board = *ai->board;
    PaintWithoutMoves();
    // The search for moves runs on the return to Input, so the status has to leave Input first for
    // the painted board to be noticed.
    ai->SetPlayStatus(VeyGameAI::Resolving);
    ai->SetPlayStatus(VeyGameAI::Input);
    EXPECT_EQ(1, ai->Counters().missiles);
    EXPECT_TRUE(Heard(kEvtMissileLaunch));
    EXPECT_TRUE(Heard(kEvtRoundFreeze));
    EXPECT_TRUE(ai->timeFrozen);
    const float left = Values().remainTime;
    round->Step();  // the presenter lands the missile
    // One frame would take about 0.033 s, far more than the tolerance of 0.001, so a clock that
    // still ran would show.
    EXPECT_NEAR(left, Values().remainTime, 0.001f) << "a frozen round keeps its time";
    ASSERT_TRUE(round->StepUntil([this] { return Heard(kEvtRoundUnfreeze); }, 300));
    EXPECT_FALSE(ai->timeFrozen);
    EXPECT_TRUE(round->Settle());
    EXPECT_EQ(Status::Playing, ai->status);
    // The missile took the middle column.
    EXPECT_NE(nullptr, board.GetItem(0, board.cols / 2));
}

// Writes three characters for each cell, its kind as a letter, then special and attach as digits:
// kind 2 with both others 0 becomes c00. Locks are not part of the picture.
std::string BoardPicture(const Board& board) {
    std::string text;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            const BoardItem* item = board.GetItem(r, c);
            text += static_cast<char>('a' + item->kind);
            text += static_cast<char>('0' + item->special);
            text += static_cast<char>('0' + item->attach);
        }
        text += '\n';
    }
    return text;
}

TEST_F(RoundDriverTest, ASavedSituationResumesWithItsBoardAndValues) {
    TempHome home;
    // The recorder goes before its home folder does, whatever the test's end.
    struct RecorderOfTheTest {
        RecorderOfTheTest() { Recorder::Create(); }
        ~RecorderOfTheTest() {
            delete Recorder::self;
            Recorder::self = nullptr;
        }
    } recorderOfTheTest;
    StartAndGo();
    for (int i = 0; i < 3; ++i) {
        const auto move = AMove();
        ai->ProcessSlide(move.first, move.second);
        ASSERT_TRUE(round->Settle());
    }
    // A special item and an attached icon are placed by hand, so the comparison covers more than
    // the kinds of plain items.
    ai->board->GetItem(6, 6)->special = BoardItem::Bomb;
    ai->board->GetItem(5, 1)->attach = BoardItem::TimeIcon;
    Values().currNormalCombo = 4;
    Values().power = 37;
    const std::string saved = BoardPicture(*ai->board);
    const int score = Values().score;
    const int patches = ai->Counters().playerPatches;
    ASSERT_GT(score, 0);
    round->Post(kEvtSaveRound);
    const Recorder& recorder = *Recorder::self;
    EXPECT_EQ(7, recorder.remainValues[Recorder::kGridCol]);
    EXPECT_EQ(static_cast<int>(Values().remainTime), recorder.remainValues[Recorder::kRemainTime]);
    // The X position holds the row and Y the column: the icon was put at (5, 1).
    EXPECT_EQ(5, recorder.remainValues[Recorder::kTimePropPosX]);
    EXPECT_EQ(1, recorder.remainValues[Recorder::kTimePropPosY]);
    EXPECT_EQ(49u, recorder.grid.size());
    // The situation went to a remain file of its own, listed by the recorder.
    ASSERT_EQ(1u, recorder.remainList.size());
    const std::string file = recorder.remainList[0];
    // Time is saved in whole seconds, cut down, so 57.9 would come back as 57. The resumed clock
    // is therefore compared with this number and not with the time before saving.
    const std::int32_t savedTime = recorder.remainValues[Recorder::kRemainTime];

    round->Post(kEvtRestartRound);
    round->Steps(3);
    // The restart must really have dealt another board; otherwise the comparison after loading
    // would prove nothing.
    ASSERT_NE(saved, BoardPicture(*ai->board));
    EXPECT_EQ(0, Values().score);

    // Loading the file reads it back into the recorder and resumes from it.
    Recorder::self->grid.clear();
    round->Post(kEvtLoadSaveGame, const_cast<char*>(file.c_str()));
    EXPECT_EQ(saved, BoardPicture(*ai->board));
    EXPECT_EQ(score, Values().score);
    EXPECT_EQ(4, Values().currNormalCombo);
    EXPECT_EQ(37, Values().power);
    EXPECT_EQ(patches, ai->Counters().playerPatches);
    EXPECT_FLOAT_EQ(static_cast<float>(savedTime), Values().remainTime);
    round->Steps(3);
    EXPECT_EQ(Status::Playing, ai->status);
}

// A 60-second round of scripted touches, played twice from one seed.
std::string PlayScriptedRound(ScriptedRound& round) {
    for (int k = 0; k < 60; ++k) {
        // The last swipe starts at frame 100 + 59 * 27 = 1693, about 56 s in, so they spread over
        // nearly the whole round.
        const int frame = 100 + k * 27;
        const int row = (k * 3) % 7;
        const int col = (k * 5) % 6;
        const int x = col * 100 + 50;
        const int y = row * 100 + 50;
        // Even swipes go right, odd ones down. For k = 4 the cell is row 5, column 2, at x 250 and
        // y 550, and the move to x 310 ends in column 3.
        const bool right = k % 2 == 0;
        round.touches.push_back({frame, 1, x, y});
        round.touches.push_back({frame + 2, 3, right ? x + 60 : x, right ? y : y + 60});
        round.touches.push_back({frame + 4, 2, right ? x + 60 : x, right ? y : y + 60});
    }
    round.Start();
    round.ia->slideDistance = 30.0f;
    round.ia->slideRatio = 1.0f;
    VeyGameAI& ai = *round.ai;
    // The limit of 3000 frames keeps a stuck round from looping forever; the caller checks that
    // Over was really reached.
    round.StepUntil([&ai] { return ai.status == VeyGameAI::GameStatus::Over; }, 3000);
    std::string log = "score " + std::to_string(ai.roundValues->score) + " frame " + std::to_string(round.frame) + "\n";
    for (const PatchLogItem& item : ai.scoreComputer->patchLog) {
        log += std::to_string(item.combo) + "/" + std::to_string(item.itemCount) + "/" + std::to_string(item.kind) +
               "/" + std::to_string(item.score) + " ";
    }
    log += "\n";
    for (int r = 0; r < ai.board->rows; ++r) {
        for (int c = 0; c < ai.board->cols; ++c) {
            const BoardItem* item = ai.board->GetItem(r, c);
            log += static_cast<char>('a' + item->kind);
            log += static_cast<char>('0' + item->special);
        }
        log += "\n";
    }
    return log;
}

TEST_F(RoundDriverTest, TheSameSeedAndTouchesPlayTheSameRound) {
    std::string runs[2];
    for (auto& run : runs) {
        // The old round is destroyed before the state it uses is reset. Seeding comes before the
        // new round is built, so both runs draw the same random numbers from the start.
        round.reset();
        Srand(77);
        Values().reset();
        SecurityFlowUtil::Release();
        round = std::make_unique<ScriptedRound>();
        run = PlayScriptedRound(*round);
        EXPECT_EQ(VeyGameAI::GameStatus::Over, round->ai->status) << run;
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(std::string::npos, runs[0].find("score ")) << runs[0];
    // The space after the 0 matters: it matches a score of exactly zero, while a score such as 10
    // does not contain this text.
    EXPECT_EQ(std::string::npos, runs[0].find("score 0 ")) << "the touches made patches: " << runs[0];
}

}  // namespace
}  // namespace VeyGame
