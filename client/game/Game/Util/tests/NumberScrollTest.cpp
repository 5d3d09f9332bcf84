/*
 * Checks the rolling number by its value after each update, in both directions and at 32-bit
 * limits, and then the special cases of zero and negative step counts.
 */
#include <vector>

#include <gtest/gtest.h>

#include "NumberScroll.h"

namespace VeyGame {
namespace {

struct Roll {
    std::int64_t start, target;
    int steps;
    std::vector<std::int64_t> values;  // after each update until done
};

TEST(NumberScrollTest, RunsToTheTargetAndStops) {
    // In the first row the share is 10 / 3 = 3, so the step is 4 and the third update reaches 12,
    // held at 10. For 5 to 5 the step is -1, so the first update reaches 4 and is put back to 5,
    // done one step early.
    const Roll runs[] = {
        {0, 10, 3, {4, 8, 10}},
        {10, 0, 4, {7, 4, 1, 0}},
        {5, 5, 2, {5}},
        {0, 1000, 1, {1000}},
        {-20, 20, 5, {-11, -2, 7, 16, 20}},
        // Amounts at the ends of 32 bits: the last step passes the target before it is held there.
        {0, 2147483647, 2, {1073741824, 2147483647}},
        {0, 4294967295, 2, {2147483648, 4294967295}},
        {4294967295, 0, 2, {2147483647, 0}},
        {-2147483648, 2147483647, 1, {2147483647}},
    };
    for (const Roll& run : runs) {
        NumberScroll number;
        number.Init(run.start, run.target, run.steps);
        EXPECT_EQ(number.GetCurrent(), run.start);
        for (std::size_t i = 0; i < run.values.size(); ++i) {
            EXPECT_FALSE(number.IsDone()) << run.start << "->" << run.target << " step " << i;
            EXPECT_EQ(number.Update(), 0);
            EXPECT_EQ(number.GetCurrent(), run.values[i]) << run.start << "->" << run.target << " step " << i;
        }
        EXPECT_TRUE(number.IsDone()) << run.start << "->" << run.target;
        EXPECT_EQ(number.Update(), 1);
        EXPECT_EQ(number.GetCurrent(), run.target);
    }
}

TEST(NumberScrollTest, NoStepsLeftAnswersOneAndMovesNothing) {
    NumberScroll number;
    number.Init(0, 10, 3);
    // Zero steps leave the old step of 10 / 3 + 1 = 4 in place, and Update returns at once without
    // marking the number done.
    number.Init(3, 9, 0);
    EXPECT_EQ(number.mStep, 4);  // kept from the run before
    EXPECT_EQ(number.Update(), 1);
    EXPECT_EQ(number.GetCurrent(), 3);
    EXPECT_FALSE(number.IsDone());
}

TEST(NumberScrollTest, NegativeStepsJumpToTheTarget) {
    NumberScroll number;
    number.Init(0, 10, 3);
    // The count drops from -1 to -2, and below zero Update jumps to the target. It returns 0,
    // since this is the update that finished.
    number.Init(2, 9, -1);
    EXPECT_EQ(number.Update(), 0);
    EXPECT_EQ(number.GetCurrent(), 9);
    EXPECT_TRUE(number.IsDone());
}

}  // namespace
}  // namespace VeyGame
