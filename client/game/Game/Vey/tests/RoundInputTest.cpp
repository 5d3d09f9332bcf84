/*
 * Feeds touch events to the round's input object and checks which presses, taps and slides it
 * hands to the rules. A recording resolver replaces the real one and answers that nothing
 * happened, so the board stays as it was and each touch can be judged alone. The fixture fixes the
 * distances and tolerances after the round has started, so the coordinates in the tests can be
 * worked out by hand. Further tests cover the freeze events and the touch samples that the input
 * collects for the round's values.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Component/InterAction/IAData.h"
#include "Event/Event.h"
#include "GameGenerator.h"
#include "GameResolver.h"
#include "ScriptedRound.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameAngle.h"
#include "VeyGameIA.h"

namespace VeyGame {
namespace {

// Keeps the moves the input hands the rules, and makes none of them.
class RecordingResolver : public SimpleResolver {
public:
    // Logs "press 2,2" when pressOnly is set and "tap 2,2" otherwise.
    int DoFocus(const Board::GPosition& cell, bool pressOnly, int patch, bool silent) override {
        (void)patch;
        (void)silent;
        calls.push_back(std::string(pressOnly ? "press " : "tap ") + Cell(cell));
        return kNothing;
    }
    // Logs the start and target cell, as in "slide 2,2>2,3".
    int DoSlide(const Board::GPosition& from, const Board::GPosition& to, int patch, bool silent) override {
        (void)patch;
        (void)silent;
        calls.push_back("slide " + Cell(from) + ">" + Cell(to));
        return kNothing;
    }
    static std::string Cell(const Board::GPosition& c) { return std::to_string(c.row) + "," + std::to_string(c.col); }
    std::vector<std::string> calls;
};

// Cells are 100 x 100 points from (0, 0) on the 7 x 7 board.
class RoundInputTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        LogInPlayer();
        round = std::make_unique<ScriptedRound>();
        round->Start();
        round->Steps(3);
        ia = round->ia;
        // A movement of 30 points counts as a slide and one of 25 does not. The offsets of 20 let
        // a touch reach 20 points into a neighbouring cell.
        ia->slideDistance = 30.0f;
        ia->slideRatio = 1.0f;
        ia->focusOffset = {20, 20};
        ia->slideOffset = {20, 20};
        // The round holds a plain pointer to the fixture's recorder, which has to be taken out
        // again before the round is destroyed.
        round->ai->resolver = &recorder;
    }
    void TearDown() override {
        // Puts the real resolver back while VeyGameAngle::self still exists; the round goes next,
        // and the services it uses after it.
        round->ai->resolver = VeyGameAngle::self->GetResolver();
        round.reset();
        VeyGameAngle::self->Destroy();
        VeyBoardTest::TearDown();
    }
    // The data lives on the stack and OnEvent is called directly, so its effects are visible as
    // soon as this returns. The default id makes press, move and release belong to one touch.
    void Touch(int kind, int x, int y, std::uint32_t id = 1) {
        Talum::InputData data({x, y}, {x, y}, id);
        Talum::Event event(Talum::kEventTypeInput, kind, &data);
        ia->OnEvent(&event);
    }
    void Press(int x, int y) { Touch(Talum::kInputEventDown, x, y); }
    void Move(int x, int y) { Touch(Talum::kInputEventMove, x, y); }
    void Release(int x, int y) { Touch(Talum::kInputEventUp, x, y); }
    // Empties the recorder as it reads, so each check sees just the calls made since the previous
    // one.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        out.swap(recorder.calls);
        return out;
    }
    using Calls_ = std::vector<std::string>;

    std::unique_ptr<ScriptedRound> round;
    VeyGameIA* ia = nullptr;
    RecordingResolver recorder;
};

TEST_F(RoundInputTest, HitAreasFollowTheBoardLayout) {
    EXPECT_EQ(0.0f, ia->boardArea.left);
    // 7 columns of 100 points end at 700. The slide area reaches one cell further on the sides
    // checked here, to -100 and 800.
    EXPECT_EQ(700.0f, ia->boardArea.right);
    EXPECT_EQ(-100.0f, ia->slideArea.left);
    EXPECT_EQ(800.0f, ia->slideArea.bottom);
}

TEST_F(RoundInputTest, TouchesBecomePressesTapsAndSlidesAroundTheSlideDistance) {
    struct Row {
        const char* what;
        int dx;
        int dy;
        Calls_ calls;
    };
    // The press at (250, 250) lies in row 2, column 2. A move of 30 ends at x = 280, still in
    // column 2, and yet slides to 2,3: distance and direction decide, not the cell under the
    // finger.
    const Row rows[] = {
        {"still: a tap", 0, 0, {"press 2,2", "tap 2,2"}},
        {"short swipe: a tap on release", 25, 0, {"press 2,2", "tap 2,2"}},
        {"just the distance: a slide while moving", 30, 0, {"press 2,2", "slide 2,2>2,3"}},
        {"left", -40, 5, {"press 2,2", "slide 2,2>2,1"}},
        {"up", 5, -40, {"press 2,2", "slide 2,2>1,2"}},
        {"down", 0, 45, {"press 2,2", "slide 2,2>3,2"}},
        {"a diagonal slides sideways", 35, 35, {"press 2,2", "slide 2,2>2,3"}},
    };
    for (const Row& row : rows) {
        // Where a slide is made during the move, the release adds no tap, so each row ends with
        // two calls.
        Press(250, 250);
        Move(250 + row.dx, 250 + row.dy);
        Release(250 + row.dx, 250 + row.dy);
        EXPECT_EQ(row.calls, Calls()) << row.what;
    }
    // A steep slide is refused while moving and made in its main direction on release.
    ia->slideRatio = 0.5f;
    Press(250, 250);
    // 40 across and 25 down give 25 / 40 = 0.625, above the ratio of 0.5, so nothing is made until
    // the release.
    Move(290, 225);
    EXPECT_EQ(Calls_{"press 2,2"}, Calls());
    Release(290, 225);
    EXPECT_EQ(Calls_{"slide 2,2>2,3"}, Calls());
}

TEST_F(RoundInputTest, ATouchFromBesideTheBoardArmsTheSlideWhereItEnters) {
    // x = -50 is off the board but inside the slide area, so the touch is followed without a
    // press.
    Press(-50, 150);
    EXPECT_TRUE(Calls().empty());
    Move(20, 150);
    EXPECT_EQ(Calls_{"press 1,0"}, Calls());
    // The distance counts from the entry point: 60 - 20 = 40 is over 30. Counted from the press at
    // -50, the move before would already have been a slide.
    Move(60, 150);
    EXPECT_EQ(Calls_{"slide 1,0>1,1"}, Calls());
    // Outside the slide area nothing is followed.
    Press(-150, 150);
    Move(20, 150);
    Release(20, 150);
    EXPECT_TRUE(Calls().empty());
    // A slide off the board's edge is a tap on its start cell.
    Press(650, 50);
    Move(695, 50);
    Release(695, 50);
    EXPECT_EQ((Calls_{"press 0,6", "tap 0,6"}), Calls());
}

TEST_F(RoundInputTest, FuzzyFocusFindsABombAtTheEdgeAndFuzzySlideCorrectsToAMove) {
    Board& board = *round->ai->board;
    // x = 290 lies in column 2, but 290 + 20 reaches column 3, where the bomb is. The press still
    // names the touched cell; the tap goes to the bomb. A joined value of -1 leaves the bomb
    // outside any patch.
    board.GetItem(2, 3)->special = BoardItem::Bomb;
    board.GetItem(2, 3)->joined = -1;
    board.GetItem(2, 3)->busy = false;
    Press(290, 250);
    Release(290, 250);
    EXPECT_EQ((Calls_{"press 2,2", "tap 2,3"}), Calls()) << "the tap reaches the bomb beside";
    board.GetItem(2, 3)->joined = 4;
    Press(290, 250);
    Release(290, 250);
    EXPECT_EQ((Calls_{"press 2,2", "tap 2,2"}), Calls()) << "a bomb in a patch is not a focus";

    // The one known move is 2,3 downwards. A slide from x = 290 is within 20 points of that cell
    // and is moved over to it; one from x = 250 reaches 270 at most and stays in column 2.
    round->ai->generator->moveCells = {{{2, 3}, Board::Down}};
    Press(290, 250);
    Move(290, 290);
    EXPECT_EQ((Calls_{"press 2,2", "slide 2,3>3,3"}), Calls());
    Press(250, 250);
    Move(250, 290);
    EXPECT_EQ((Calls_{"press 2,2", "slide 2,2>3,2"}), Calls()) << "too far from the move: left as it is";
}

TEST_F(RoundInputTest, AFrozenRoundIgnoresTouchesAndFreezesTheTimers) {
    // One event reaches two objects: the input blocks touches and the round's AI stops its time.
    round->Post(kEvtRoundFreeze);
    EXPECT_TRUE(ia->blocked);
    EXPECT_TRUE(round->ai->timeFrozen);
    Press(250, 250);
    Release(250, 250);
    EXPECT_TRUE(Calls().empty());
    round->Post(kEvtRoundUnfreeze);
    EXPECT_FALSE(round->ai->timeFrozen);
    Press(250, 250);
    Release(250, 250);
    // One press and one tap, so nothing from the touch made during the freeze is delivered later.
    EXPECT_EQ(2u, Calls().size());
}

TEST_F(RoundInputTest, SamplesStartAtTheScoreAndStopAtTheLimit) {
    UserGameVO& values = Values();
    values.opData.maxOps = 2;
    values.opData.recordFromScore = 100;
    values.opData.recordFlags = 15;
    values.score = 50;
    Press(250, 250);
    Release(250, 250);
    EXPECT_EQ(0u, ia->ops.opsCount) << "below the score";
    values.score = 100;
    round->Step();
    Press(250, 250);
    // The three steps between press and release become the sample's duration of 3 ticks; the
    // movement is release minus press, 300 - 250 = 50 and 260 - 250 = 10.
    round->Steps(3);
    Release(300, 260);
    ASSERT_EQ(1u, ia->ops.opsCount);
    EXPECT_EQ(250, ia->ops.ops[0].startX);
    EXPECT_EQ(50, ia->ops.ops[0].moveX);
    EXPECT_EQ(10, ia->ops.ops[0].moveY);
    EXPECT_EQ(3, ia->ops.ops[0].durationTicks);
    Press(100, 100);
    Release(100, 100);
    Press(100, 100);
    Release(100, 100);
    // One sample from before and two more taps would make three, but maxOps is 2, so the last one
    // is dropped and recording ends.
    EXPECT_EQ(2u, ia->ops.opsCount);
    EXPECT_FALSE(ia->recording);
    ia->ReportOp();
    EXPECT_GT(values.opData.ops.GetLength(), 0);
}

TEST_F(RoundInputTest, WithFieldMaskZeroSamplesAreCountedButEmpty) {
    UserGameVO& values = Values();
    values.opData.maxOps = 5;
    values.opData.recordFlags = 0;
    // The touch lasts two steps and moves 80 points, so the zeros below come from the mask and not
    // from an idle touch.
    Press(250, 250);
    round->Steps(2);
    Release(330, 250);
    ASSERT_EQ(1u, ia->ops.opsCount);
    EXPECT_EQ(0, ia->ops.ops[0].startX);
    EXPECT_EQ(0, ia->ops.ops[0].moveX);
    EXPECT_EQ(0, ia->ops.ops[0].durationTicks);
}

}  // namespace
}  // namespace VeyGame
