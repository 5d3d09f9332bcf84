/*
 * Plays short scripts of tool input against a running level and checks the tool state, events,
 * recorded operations and sounds that result. A script is a list of steps: Run turns a step into
 * an event or a controller call, and Touch remembers the cell so that a later step can choose
 * another by its piece. Results are read back from the state manager, the event recorder and the
 * RecordOperate singleton, whose earlier entries are skipped by an index taken in SetUp. Two
 * further parts check the arrow layout by cell position and raw touch input while a tool is aimed.
 */
#include <string>
#include <vector>

#include "Entity/Component/InterAction/IAData.h"
#include "LevelTestSupport.h"
#include "PuzzleGameIA.h"
#include "State/StateManage.h"
#include "State/ToolUseStates.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::BaseToolState;
using VeyGame::GridPosition;
using VeyGame::OperateStruct;
using VeyGame::RecordOperate;
using VeyGame::ToolAimRecord;

// One input of a tool sequence.
enum StepKind {
    kButton,     // a tool button of the display (622), a = tool type
    kCell,       // a touch-down on cell (a, b) (691)
    kSameKind,   // a touch on another cell holding the same piece as the last touched cell
    kOtherKind,  // a touch on a cell the swap tool takes whose piece differs from the last touched
    kAccepted,   // the server accepted the item use (624)
    kResume,     // the level resumes after a buy page (626)
    kPlay,       // the started batches play to the end and the buttons unlock
    kMove,       // a swipe the rules' hint proposes, played to the end
};

// Stands for a value the board chose. It lies outside what the expected records use, where cells
// count from 0 and -1 means no cell.
constexpr std::int32_t kAny = -9;

// The meaning of a and b depends on the kind; kinds that take no argument carry zeros.
struct Step {
    StepKind kind;
    int a;
    int b;
};

// Keeps a copy of the aim record of each tool request while it is delivered.
class AimKeeper : public Talum::AIComponent {
public:
    // Holds the fixture's list by pointer, and clones share it, so the list must outlive the
    // entity.
    explicit AimKeeper(std::vector<ToolAimRecord>* aims) : mAims(aims) {}
    Talum::Component* Clone() const override { return new AimKeeper(mAims); }
    void OnEvent(Talum::Event* event) override {
        // Tool types 4 to 9 ask through ids 692 to 697, so the id is the type plus 688: the
        // hammer, type 4, sends 692. Events without data are passed over, as there is no record to
        // copy.
        if (event && event->mType == Talum::kEventTypeEntity && event->mID >= 692 && event->mID <= 697 && event->mData)
            mAims->push_back(*static_cast<const ToolAimRecord*>(event->mData));
    }

private:
    std::vector<ToolAimRecord>* mAims;
};

// The level fixture with a listener for tool requests and the helpers that play one step. SetUp
// may run many times on one object, so it has to reset what an earlier round left.
class ToolStates : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // The table test tears down and sets up again on the same object, so the pointer would
        // still name the former level and the list its aims.
        mLevel = nullptr;
        mAims.clear();
        Start("tool_stage.txt");
        Talum::Entity* listener = new Talum::Entity(9000, "AimListener", nullptr);
        listener->AddComponent(new AimKeeper(&mAims));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(listener));
        Ready();
        Unlock();
        mStates = mController->GetStateManage();
        ASSERT_NE(nullptr, mStates);
        // Taken after the level is ready, so that operations recorded earlier, also by former
        // cases, stay out of the results.
        mFirstOp = RecordOperate::GetInstance()->mOperates.size();
        // Drops the events of the level start; the checks see those caused by the steps.
        mEvents->mSeen.clear();
    }

    void Unlock() {
        // The frames carry no time, so the unlocking here depends on the number of updates and not
        // on a clock.
        for (int frame = 0; frame < 6; ++frame) mController->OnUpdate(0.0f);
    }

    void Run(const Step& step) {
        switch (step.kind) {
            case kButton: {
                // The event carries the address of this local, so it has to be handled before the
                // call returns.
                std::int32_t tool = step.a;
                VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_TOOL_BUTTON, &tool);
                break;
            }
            case kCell:
                Touch(GridPosition(step.a, step.b));
                break;
            case kSameKind:
                // The search ends before Touch stores the new cell, so it compares with the cell
                // touched last.
                Touch(FindCell(mLastCell, true));
                break;
            case kOtherKind:
                Touch(FindCell(mLastCell, false));
                break;
            case kAccepted:
                VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_TOOL_USE_OK);
                break;
            case kResume:
                VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_INPUT_RESUME);
                break;
            case kPlay:
                PlayBatches();
                Unlock();
                break;
            case kMove: {
                GridPosition from;
                GridPosition to;
                // A failed assertion in a helper leaves only this call of Run; the remaining steps
                // of the script still play.
                ASSERT_TRUE(FindMove(from, to));
                // The slide changes the board by the rules, and the next call fetches its
                // animation batches. PlayBatches then has something to play, and without it the
                // buttons would not be free for the next step.
                mController->ProcessSlide(from, to);
                mController->BeginGetAnimationBatch();
                PlayBatches();
                Unlock();
                break;
            }
        }
    }

    void Touch(const GridPosition& cell) {
        mLastCell = cell;
        GridPosition data = cell;
        VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_CELL_TOUCHED, &data);
    }

    // Another cell of the board whose piece (kind and attribute) is, or is not, the cell's.
    GridPosition FindCell(const GridPosition& cell, bool same) {
        VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
        // Scans from the top left and takes the first match, so the same board gives the same
        // cell.
        for (int r = 0; r < board->GetRows(); ++r) {
            for (int c = 0; c < board->GetCols(); ++c) {
                if (r == cell.mRow && c == cell.mCol) continue;
                const bool equal = board->GetMovingItemType(r, c) == board->GetMovingItemType(cell.mRow, cell.mCol) &&
                                   board->GetMovingItemAttr(r, c) == board->GetMovingItemAttr(cell.mRow, cell.mCol);
                // Cells the swap tool would refuse are skipped, so the step tests the comparison
                // of pieces and not the refusal of a cell.
                if (equal == same && AI()->JudgeCanUserChangeItem(r, c)) return GridPosition(r, c);
            }
        }
        // Marks the test as failed without stopping it, so a cell must still be returned.
        ADD_FAILURE() << "no such cell";
        return cell;
    }

    // The tool events the display and the controller saw, in order.
    std::vector<std::int32_t> ToolEvents() const {
        std::vector<std::int32_t> ids;
        for (const LevelTest::Seen& seen : mEvents->mSeen) {
            // Keeps the six requests, the cancel (625) and the end of a use (627), and leaves out
            // sounds and other events that would make the lists depend on the board.
            if (seen.id == 625 || seen.id == 627 || (seen.id >= 692 && seen.id <= 697)) ids.push_back(seen.id);
        }
        return ids;
    }

    // The operations recorded since play started, as (type, from row, from col, to row, to col).
    std::vector<std::vector<std::int32_t>> Operations() const {
        std::vector<std::vector<std::int32_t>> ops;
        const std::vector<OperateStruct>& all = RecordOperate::GetInstance()->mOperates;
        for (std::size_t i = mFirstOp; i < all.size(); ++i) {
            ops.push_back({all[i].mType, all[i].mFromRow, all[i].mFromCol, all[i].mToRow, all[i].mToCol});
        }
        return ops;
    }

    std::int32_t StateName() const {
        const BaseToolState* state = mStates->GetCurState();
        // The value -1 means that no state was ever entered, which is what an acceptance without a
        // request must leave behind.
        return state ? state->GetStateName() : -1;
    }

    VeyGame::StateManage* mStates = nullptr;
    std::size_t mFirstOp = 0;
    GridPosition mLastCell;
    std::vector<ToolAimRecord> mAims;
};

TEST_F(ToolStates, SequencesGiveTheirStatesEventsAndRecords) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // In this table 3 follows an accepted use, and 4 follows a cancel or a refusal.
        std::int32_t state;
        std::vector<std::int32_t> events;
        // For the special tool the fourth number tells which arrow was touched. Cell 8,0 has
        // arrows at 7,0 and 8,1, and touching 7,0 gives 1; cell 4,0 has 3,1 and 5,1, and touching
        // 5,1 gives 2. The number is the tool type, except that tool 9 is recorded as 10.
        std::vector<std::vector<std::int32_t>> ops;
        // Cases that leave it at 0 expect none of the four sounds checked below.
        std::int32_t used = 0;  // the sound of a use the rules accepted, heard once
    };
    // The two "bought, then cancelled" cases hold a rule that is easy to break: a cancel after the
    // request does not undo the purchase. The cancel event comes first, and the late acceptance
    // still records the use and ends in state 3. A second acceptance adds neither an event nor a
    // record.
    const std::vector<Case> cases = {
        {"hammer on a piece",
         {{kButton, 4, 0}, {kCell, 4, 4}, {kAccepted, 0, 0}},
         3,
         {692, 627},
         {{4, 4, 4, 0, 0}},
         337},
        {"hammer on a candy pot",
         {{kButton, 4, 0}, {kCell, 2, 2}, {kAccepted, 0, 0}},
         3,
         {692, 627},
         {{4, 2, 2, 0, 0}},
         337},
        {"swap tool on the same cell twice",
         {{kButton, 5, 0}, {kCell, 5, 5}, {kPlay, 0, 0}, {kCell, 5, 5}},
         4,
         {625},
         {}},
        {"swap tool on two equal pieces",
         {{kButton, 5, 0}, {kCell, 5, 5}, {kPlay, 0, 0}, {kSameKind, 0, 0}},
         4,
         {625},
         {}},
        {"swap tool used",
         {{kButton, 5, 0}, {kCell, 5, 5}, {kPlay, 0, 0}, {kOtherKind, 0, 0}, {kPlay, 0, 0}, {kAccepted, 0, 0}},
         3,
         {693, 627},
         {{5, 5, 5, kAny, kAny}},
         339},
        {"special tool on a corner",
         {{kButton, 6, 0}, {kCell, 8, 0}, {kPlay, 0, 0}, {kCell, 7, 0}, {kPlay, 0, 0}, {kAccepted, 0, 0}},
         3,
         {694, 627},
         {{6, 8, 0, 1, 0}},
         341},
        {"special tool on an edge cell",
         {{kButton, 6, 0}, {kCell, 4, 0}, {kPlay, 0, 0}, {kCell, 5, 1}, {kPlay, 0, 0}, {kAccepted, 0, 0}},
         3,
         {694, 627},
         {{6, 4, 0, 2, 0}},
         341},
        {"special tool beside its arrows",
         {{kButton, 6, 0}, {kCell, 4, 0}, {kPlay, 0, 0}, {kCell, 4, 4}},
         4,
         {625},
         {}},
        {"rearrange", {{kButton, 7, 0}, {kAccepted, 0, 0}}, 3, {695, 627}, {{7, -1, -1, -1, -1}}},
        {"rollback after a move",
         {{kMove, 0, 0}, {kButton, 8, 0}, {kAccepted, 0, 0}},
         3,
         {696, 627},
         {{0, kAny, kAny, kAny, kAny}, {8, -1, -1, -1, -1}},
         342},
        {"rollback the board cannot do", {{kButton, 8, 0}}, 4, {}, {}},
        {"three steps", {{kButton, 9, 0}, {kAccepted, 0, 0}}, 3, {697, 627}, {{10, -1, -1, -1, -1}}},
        {"a second button backs out of a chosen tool", {{kButton, 4, 0}, {kButton, 6, 0}}, 4, {625}, {}},
        {"a button while a tool is aimed cancels it",
         {{kButton, 5, 0}, {kCell, 5, 5}, {kPlay, 0, 0}, {kButton, 4, 0}},
         4,
         {625},
         {}},
        {"a cell the tool cannot use", {{kButton, 6, 0}, {kCell, 2, 2}}, 4, {625}, {}},
        {"bought, then cancelled by a button",
         {{kButton, 5, 0},
          {kCell, 5, 5},
          {kPlay, 0, 0},
          {kOtherKind, 0, 0},
          {kPlay, 0, 0},
          {kButton, 5, 0},
          {kAccepted, 0, 0},
          {kAccepted, 0, 0}},
         3,
         {693, 625, 627},
         {{5, 5, 5, kAny, kAny}},
         339},
        {"bought, then cancelled by a buy page",
         {{kButton, 4, 0}, {kCell, 4, 4}, {kResume, 0, 0}, {kAccepted, 0, 0}},
         3,
         {692, 625, 627},
         {{4, 4, 4, 0, 0}},
         337},
        {"accepted with nothing asked", {{kAccepted, 0, 0}}, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so each case first closes the level that is
        // open. The last one is closed by the framework.
        TearDown();
        SetUp();
        for (const Step& step : c.steps) Run(step);
        EXPECT_EQ(c.state, StateName());
        EXPECT_EQ(c.events, ToolEvents());
        std::vector<std::vector<std::int32_t>> ops = Operations();
        // Cells the board chose (the hint's swipe, the swap tool's second cell) match anything.
        for (std::size_t i = 0; i < ops.size() && i < c.ops.size(); ++i) {
            for (std::size_t k = 0; k < ops[i].size(); ++k) {
                // The real value is overwritten with the marker, so both lists can be compared as
                // a whole.
                if (c.ops[i][k] == kAny) ops[i][k] = kAny;
            }
        }
        EXPECT_EQ(c.ops, ops);
        for (std::int32_t sound : {337, 339, 341, 342}) {
            // The expected sound must be heard exactly once and the other three not at all.
            EXPECT_EQ(sound == c.used ? 1 : 0, mEvents->Count(sound)) << sound;
        }
    }
}

TEST(ToolArrows, EachCellPositionGetsItsLayoutAndArrowCells) {
    struct Case {
        int row, col;
        bool arrows;
        // Corners give 0 to 3, the top edge 4, the left edge 5 and the right edge 7. Inner cells
        // and the middle of the bottom row give 8.
        int layout;
        GridPosition first, second;
    };
    // A 9 x 7 board: R = 9, C = 7.
    const Case cases[] = {
        {4, 3, true, 8, {3, 2}, {3, 4}}, {8, 3, true, 8, {7, 2}, {7, 4}},  // the bottom row's middle too
        {0, 0, true, 0, {0, 1}, {1, 0}}, {0, 6, true, 1, {0, 5}, {1, 6}}, {8, 0, true, 2, {7, 0}, {8, 1}},
        {8, 6, true, 3, {7, 6}, {8, 5}}, {0, 3, true, 4, {1, 2}, {1, 4}}, {4, 0, true, 5, {3, 1}, {5, 1}},
        {4, 6, true, 7, {3, 5}, {5, 5}}, {9, 0, false, 0, {}, {}},  // outside the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        // The starting values match no expected answer, so an output the call failed to write
        // shows up.
        GridPosition first(-5, -5);
        GridPosition second(-5, -5);
        int layout = -5;
        ASSERT_EQ(c.arrows,
                  VeyGame::ToolUseState::SpecialArrowCells(9, 7, GridPosition(c.row, c.col), first, second, layout));
        // Row 9 is one past the last of 9 rows. Such a cell has no arrows, and the outputs are
        // then not looked at.
        if (!c.arrows) continue;
        EXPECT_EQ(c.layout, layout);
        EXPECT_EQ(c.first, first);
        EXPECT_EQ(c.second, second);
    }
}

TEST_F(ToolStates, ATouchWhileAToolIsAimedSelectsNothingAndStillReachesTheTools) {
    auto* touch = static_cast<VeyGame::PuzzleGameIA*>(mLevel->GetComponent(Talum::kFamilyInteraction));
    ASSERT_NE(nullptr, touch);
    // Builds a raw input event at the middle of a cell, with the current point moved sideways by
    // dx and the other point left in place. It goes straight to the touch component, so the test
    // covers the path before the cell event that Touch posts.
    auto input = [&](std::int32_t id, const GridPosition& cell, int dx) {
        const Talum::Vec2D<int> p = PointOf(cell);
        Talum::InputData data(Talum::Vec2D<int32_t>(p.x + dx, p.y), Talum::Vec2D<int32_t>(p.x, p.y), 1);
        Talum::Event event(Talum::kEventTypeInput, id, &data);
        touch->OnEvent(&event);
    };
    GridPosition from;
    GridPosition to;
    ASSERT_TRUE(FindMove(from, to));

    Run({kButton, 4, 0});
    ASSERT_EQ(BaseToolState::kNameActive, StateName());
    input(Talum::kInputEventDown, from, 0);
    EXPECT_FALSE(touch->IsDragging());
    EXPECT_FALSE(mController->IsPressed());
    // The value -1,-1 means no selection.
    EXPECT_EQ(Talum::Vec2D<int>(-1, -1), mController->GetSelectedPos()) << "no cell is selected";
    // The cell reached the tool-state manager: the hammer is aimed at it and asks for its item.
    EXPECT_EQ(BaseToolState::kNameUsing, StateName());
    ASSERT_EQ(1u, mAims.size());
    EXPECT_EQ(from.mRow, mAims[0].mRow);
    EXPECT_EQ(from.mCol, mAims[0].mCol);
    // A swipe from there moves nothing.
    input(Talum::kInputEventMove, from, (to.mCol - from.mCol) * 60);
    // The move and the release complete a swipe that would normally swap the two pieces; no
    // operation may come of it.
    input(Talum::kInputEventUp, from, 0);
    EXPECT_TRUE(Operations().empty());

    // Once the use has ended, a touch selects and drags again.
    Run({kAccepted, 0, 0});
    Run({kPlay, 0, 0});
    ASSERT_EQ(BaseToolState::kNameEnded, StateName());
    // The hammer has changed the board, so the earlier move may be gone and a new one is looked
    // for.
    ASSERT_TRUE(FindMove(from, to));
    input(Talum::kInputEventDown, from, 0);
    EXPECT_TRUE(touch->IsDragging());
    EXPECT_NE(Talum::Vec2D<int>(-1, -1), mController->GetSelectedPos());
}

}  // namespace
