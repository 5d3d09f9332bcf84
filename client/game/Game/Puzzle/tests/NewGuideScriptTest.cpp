// The tutorial script of guide stages: keywords, the four shot texts, lent props and the script
// table the sample set ships.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "GameTestSupport.h"
#include "NewGuideRows.h"
#include "PuzzleNewGuidScriptParser.h"

namespace {

using VeyGame::GridPosition;
using VeyGame::NewGuideAnimShot;
using VeyGame::NewGuideConfig;
using VeyGame::NewGuideDialogShot;
using VeyGame::NewGuideMaskShot;
using VeyGame::NewGuideOpNextShot;
using VeyGame::NewGuideShot;
using VeyGame::PuzzleNewGuidScriptParser;

using NewGuideTest::Row;

// Takes ownership of the raw pointer a Parse call returns, so the shot is deleted when the test
// ends. The cast is unchecked: Shot must be the type which that parse method makes. A null result
// becomes an empty pointer, which the ASSERT_TRUE after each call catches.
template <class Shot>
std::unique_ptr<Shot> As(NewGuideShot* shot) {
    return std::unique_ptr<Shot>(static_cast<Shot*>(shot));
}

TEST(NewGuideScriptTest, KeywordsIgnoreCaseAndBlanksAndEveryFieldStopsAtItsEnd) {
    PuzzleNewGuidScriptParser parser;
    parser.Rows() = {Row(1, " scene ", "A,1"), Row(2, "Scene"),      Row(3, "\tSCENE\r\n"),
                     Row(4, "SCENES", "A,1"),  Row(5, "ver", "2.5"), Row(6, "TotalSteps", " 3x"),
                     Row(7, "TOTALSTEPS", "")};
    // A keyword filling its whole field has no terminator: the reader stops at the field's end
    // and does not run on into the first parameter.
    parser.Rows().push_back(Row(8, "SCENE" + std::string(251, ' '), "A,3,9"));
    ASSERT_EQ(1, parser.ParseFile());

    // Rows 1, 2, 3 and 8 become scenes 0 to 3. SCENES in row 4 is longer than the keyword and is
    // no match, so its mask text is dropped with it.
    ASSERT_EQ(4, parser.GetSceneCount());
    EXPECT_EQ(1, parser.GetScene(0)->id);
    EXPECT_EQ(1u, parser.GetScene(0)->shots.size());
    EXPECT_TRUE(parser.GetScene(1)->shots.empty()) << "a scene without shots is still a scene";
    EXPECT_EQ(3, parser.GetScene(2)->id);
    EXPECT_EQ(8, parser.GetScene(3)->id);
    ASSERT_EQ(1u, parser.GetScene(3)->shots.size());
    // 9 is the last part of "A,3,9": the first parameter is still read from its own start after a
    // keyword of 5 letters and 251 blanks.
    EXPECT_EQ(9, static_cast<NewGuideMaskShot*>(parser.GetScene(3)->shots[0])->hollowIndex);
    // The index equal to the count and a negative one both give null, so a caller can step through
    // scenes until null.
    EXPECT_EQ(nullptr, parser.GetScene(4));
    EXPECT_EQ(nullptr, parser.GetScene(-1));
    EXPECT_EQ("2.5", parser.GetVersion());
    EXPECT_EQ(3, parser.GetTotalSteps()) << "read as atoi reads it; an empty value changes nothing";
}

TEST(NewGuideScriptTest, ASceneKeepsItsShotsInColumnOrderAndDropsWrongKinds) {
    PuzzleNewGuidScriptParser parser;
    // The column decides which parser reads a text: mask, dialog, animation, then next operation,
    // with the letters A to D.
    parser.Rows() = {Row(40, "SCENE", "A,1", "B,2,100|200,460901", "C,1,5|6", "D,1,0"),
                     Row(41, "SCENE", "B,2,100|200,460901", "A,1", "", " D,1,1 ")};
    ASSERT_EQ(1, parser.ParseFile());
    const auto& first = parser.GetScene(0)->shots;
    ASSERT_EQ(4u, first.size());
    // shotKind runs from 1 for the mask to 4 for the next operation, the same order as the
    // columns.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(i + 1, first[static_cast<std::size_t>(i)]->shotKind);
    // Commas split the text into parts and the bar splits the point: "B,2,100|200,460901" gives
    // icon 2, point (100, 200) and text 460901.
    const auto* dialog = static_cast<NewGuideDialogShot*>(first[1]);
    EXPECT_EQ(2, dialog->iconIndex);
    EXPECT_EQ(100, dialog->x);
    EXPECT_EQ(200, dialog->y);
    EXPECT_EQ(460901, dialog->textId);
    const auto& second = parser.GetScene(1)->shots;
    ASSERT_EQ(1u, second.size()) << "a dialog in the mask column and a mask in the dialog column are no shots";
    // The fourth column's shot ends up at index 0 because dropped texts leave no gap. An index
    // into shots is therefore not a column; shotKind tells the type. The blanks around " D,1,1 "
    // do no harm.
    EXPECT_EQ(1, static_cast<NewGuideOpNextShot*>(second[0])->nextMode);
}

TEST(NewGuideScriptTest, MaskAndAnimTexts) {
    PuzzleNewGuidScriptParser parser;
    // The second part is the mask type, and it decides how the third is read: with type 3 it is a
    // hollow index.
    auto hollow = As<NewGuideMaskShot>(parser.ParseMaskShot("A,3,2"));
    ASSERT_TRUE(hollow);
    EXPECT_EQ(3, hollow->maskType);
    EXPECT_EQ(2, hollow->hollowIndex);
    EXPECT_EQ(nullptr, parser.ParseMaskShot("a,3,2")) << "the kind letter is case-sensitive";
    EXPECT_EQ(nullptr, parser.ParseMaskShot("   "));
    EXPECT_EQ(nullptr, parser.ParseMaskShot("A"));

    // With type 2 the third part is a list of row*column cells. The text counts from 1 and
    // GridPosition from 0, so 5*4 becomes (4, 3).
    auto lifted = As<NewGuideMaskShot>(parser.ParseMaskShot("A,2,5*4|6*4|7"));
    ASSERT_TRUE(lifted);
    ASSERT_EQ(3u, lifted->cells.size());
    EXPECT_EQ(GridPosition(4, 3), lifted->cells[0]);
    EXPECT_EQ(GridPosition(5, 3), lifted->cells[1]);
    EXPECT_EQ(GridPosition(6, -1), lifted->cells[2]) << "a part without a column gives column 0, from 0 -1";

    // Type 2 takes its point as a cell and subtracts one from each half: 5|6 becomes 4 and 5. The
    // last part is the direction.
    auto hand = As<NewGuideAnimShot>(parser.ParseAnimShot("C,2,5|6,1"));
    ASSERT_TRUE(hand);
    EXPECT_EQ(4, hand->value1);
    EXPECT_EQ(5, hand->value2);
    EXPECT_EQ(1, hand->parameter);
    auto touch = As<NewGuideAnimShot>(parser.ParseAnimShot("C,1,5|6"));
    ASSERT_TRUE(touch);
    EXPECT_EQ(5, touch->value1) << "a touch animation's point is a design point, not a cell";
    EXPECT_EQ(6, touch->value2);
    // Type 3 has no point; its third part goes straight into parameter.
    auto point = As<NewGuideAnimShot>(parser.ParseAnimShot("C,3,2"));
    ASSERT_TRUE(point);
    EXPECT_EQ(2, point->parameter);
    auto noDirection = As<NewGuideAnimShot>(parser.ParseAnimShot("C,2,5|6"));
    ASSERT_TRUE(noDirection);
    EXPECT_EQ(1, noDirection->parameter) << "a missing direction keeps the default";
    EXPECT_EQ(nullptr, parser.ParseDialogShot("B,1,5|6")) << "a dialog without its text is no shot";
}

TEST(NewGuideScriptTest, OpNextTexts) {
    PuzzleNewGuidScriptParser parser;
    // Cell 3|4 is (2, 3) from 0, and direction 3 adds one row, so the swipe runs from (2, 3) to
    // (3, 3).
    auto swipe = As<NewGuideOpNextShot>(parser.ParseOp2NextShot("D,2,1,3|4,3"));
    ASSERT_TRUE(swipe);
    EXPECT_EQ(2, swipe->opType);
    EXPECT_EQ(1, swipe->nextMode);
    EXPECT_EQ(1, swipe->CheckOp(GridPosition(2, 3), GridPosition(3, 3)));
    // CheckOp takes the two cells in either order, but both must match: the next call shares (2,
    // 3) and is still refused.
    EXPECT_EQ(1, swipe->CheckOp(GridPosition(3, 3), GridPosition(2, 3)));
    EXPECT_EQ(0, swipe->CheckOp(GridPosition(2, 3), GridPosition(2, 4)));

    // Each case starts at (2, 3). Direction 1 adds a column, 2 takes one away, 3 adds a row and 4
    // takes one away; an unknown or missing direction leaves the target on the start cell.
    struct Case {
        const char* text;
        GridPosition to;
    } const kDirections[] = {{"D,2,0,3|4,1", {2, 4}}, {"D,2,0,3|4,2", {2, 2}}, {"D,2,0,3|4,3", {3, 3}},
                             {"D,2,0,3|4,4", {1, 3}}, {"D,2,0,3|4,7", {2, 3}}, {"D,2,0,3|4", {2, 3}}};
    for (const Case& c : kDirections) {
        auto shot = As<NewGuideOpNextShot>(parser.ParseOp2NextShot(c.text));
        ASSERT_TRUE(shot) << c.text;
        EXPECT_EQ(GridPosition(2, 3), shot->from) << c.text;
        EXPECT_EQ(c.to, shot->to) << c.text;
    }

    auto taps = As<NewGuideOpNextShot>(parser.ParseOp2NextShot("D,4,0,1*1|1*2|1*3|1*4"));
    ASSERT_TRUE(taps);
    ASSERT_EQ(3u, taps->cells.size()) << "at most three cells";
    EXPECT_EQ(GridPosition(0, 2), taps->cells[2]);
    // For operation 3 the fourth part is a hollow index, not a cell.
    auto click = As<NewGuideOpNextShot>(parser.ParseOp2NextShot("D,3,0,2"));
    ASSERT_TRUE(click);
    EXPECT_EQ(2, click->hollowIndex);
    auto touch = As<NewGuideOpNextShot>(parser.ParseOp2NextShot("D,1,0"));
    ASSERT_TRUE(touch);
    // Operation 1 names no cell, so from keeps (-1, -1), which is no cell of the board.
    EXPECT_EQ(GridPosition(-1, -1), touch->from);
    EXPECT_EQ(nullptr, parser.ParseOp2NextShot("D,1")) << "no next mode, no shot";
}

TEST(NewGuideScriptTest, LentPropsNeedBothValuesAndAreReadByIndex) {
    PuzzleNewGuidScriptParser parser;
    // Row 2 lacks the second value and row 4 the first, so neither is stored. The added props are
    // then (2, 3) at index 0 and (4, 1) at index 1.
    parser.Rows() = {Row(1, "ADDPROPS", "2", "3"), Row(2, "ADDPROPS", "5", ""), Row(3, "addprops", "4", "1"),
                     Row(4, "MINUSPROPS", "", "1"), Row(5, "MINUSPROPS", "9", "9")};
    ASSERT_EQ(1, parser.ParseFile());
    EXPECT_EQ(2, parser.GetAddPropsCount());
    EXPECT_EQ(1, parser.GetMinusPropsCount());
    int item = -1;
    int count = -1;
    ASSERT_EQ(1, parser.GetAddPropsConfig(1, item, count));
    EXPECT_EQ(4, item);
    EXPECT_EQ(1, count);
    EXPECT_EQ(0, parser.GetAddPropsConfig(2, item, count));
    EXPECT_EQ(0, parser.GetAddPropsConfig(-1, item, count));
    EXPECT_EQ(4, item) << "a refused index leaves the outputs alone";
    EXPECT_EQ(0, PuzzleNewGuidScriptParser().ParseFile()) << "no rows";
}

// The sample set's script, read through the table loader.
class NewGuideScriptTableTest : public GameTest::GameRun {};

TEST_F(NewGuideScriptTableTest, TheSampleScriptLoadsAndAMissingOneLeavesTheTablesUsable) {
    PuzzleNewGuidScriptParser parser;
    ASSERT_EQ(1, parser.LoadFile("NewGuide_1"));
    EXPECT_EQ(3, parser.GetTotalSteps());
    ASSERT_EQ(3, parser.GetSceneCount());
    EXPECT_EQ(1, parser.GetAddPropsCount());
    EXPECT_EQ(1, parser.GetMinusPropsCount());
    EXPECT_EQ(4u, parser.GetScene(0)->shots.size());
    const auto& swipe = parser.GetScene(1)->shots;
    ASSERT_EQ(4u, swipe.size());
    // The cast relies on the sample scene filling all four columns, which puts the next operation
    // last; the size check above guards it.
    const auto* op = static_cast<const NewGuideOpNextShot*>(swipe[3]);
    EXPECT_EQ(1, op->CheckOp(GridPosition(4, 3), GridPosition(5, 3)));

    // Checked before and after the failed load, so that a table left unusable can be put down to
    // that load.
    ASSERT_TRUE(VeyGame::ConfigCenter::self->IsUsable());
    PuzzleNewGuidScriptParser missing;
    EXPECT_EQ(0, missing.LoadFile("NoSuchScript"));
    EXPECT_EQ(0, missing.GetSceneCount());
    EXPECT_TRUE(VeyGame::ConfigCenter::self->IsUsable());
}

}  // namespace
