/*
 * Checks amount arithmetic around the ends of the signed and unsigned 32-bit ranges: discounts,
 * cost checks and clamping. Each test runs a table of inputs through one function and prints the
 * input of a row that fails.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Amounts.h"

namespace VeyGame {
namespace {

// Fractions are dropped: 7 at 50 percent is 3.5 and gives 3. 2000000000 at 150 percent gives
// 3000000000, which fits 32 bits unsigned but not signed.
TEST(AmountsTest, DiscountedPricesNeitherWrapNorTurnNegative) {
    const struct {
        std::int64_t price;
        std::int64_t percent;
        std::int64_t want;
    } kCases[] = {
        {7, 50, 3},
        {35, 80, 28},
        {8, 100, 8},
        // A percent past 100 raises the price; past 32 bits it is held at the largest amount.
        {2000000000, 150, 3000000000},
        {2147483647, 2147483647, 4294967295},
        {4294967295, 4294967295, 4294967295},
        // A negative price or percent (a signed field holding an unsigned value) costs nothing.
        {100, -1, 0},
        {-5, 50, 0},
        {-5, -50, 0},
        {100, -2147483647 - 1, 0},
        // Values past 32 bits are held before they are multiplied.
        {INT64_MAX, INT64_MAX, 4294967295},
        {INT64_MIN, INT64_MAX, 0},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.want, DiscountedAmount(c.price, c.percent)) << c.price << " at " << c.percent << "%";
    }
    // Here a negative value keeps its bits and reads as a large unsigned one, unlike in
    // DiscountedAmount, where it counts as 0.
    EXPECT_EQ(4294967295u, UnsignedAmount(-1));
    EXPECT_EQ(2147483648u, UnsignedAmount(-2147483647 - 1));
}

// A held count of 2147483648 must not read as negative. A cost of 4294967296 would become 0 if cut
// to 32 bits and then wrongly be covered. Costs of zero or less are covered even with nothing
// held.
TEST(AmountsTest, CountsPastTheSignedRangeCoverWhatTheyHold) {
    const struct {
        std::uint32_t held;
        std::int64_t cost;
        bool covered;
    } kCases[] = {
        {2147483648u, 100, true},
        {2147483648u, 2147483647, true},
        {2147483648u, 2147483648, true},
        {2147483648u, 2147483649, false},
        {4294967295u, 4294967295, true},
        {4294967295u, 4294967296, false},
        {0, 1, false},
        {0, 0, true},
        {0, -1, true},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.covered, CoversCost(c.held, c.cost)) << c.held << " for " << c.cost;
    }
}

// Both ends belong to the range: 0 and kMaxAmount pass unchanged, and one more than kMaxAmount
// gives kMaxAmount.
TEST(AmountsTest, ClampHoldsNegativesAtZeroAndCapsAtTheLargestAmount) {
    const struct {
        std::int64_t value;
        std::int64_t want;
    } kCases[] = {
        {-1, 0},
        {INT64_MIN, 0},
        {0, 0},
        {1, 1},
        {2147483648, 2147483648},
        {kMaxAmount, kMaxAmount},
        {kMaxAmount + 1, kMaxAmount},
        {INT64_MAX, kMaxAmount},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.want, ClampAmount(c.value)) << c.value;
    }
}

}  // namespace
}  // namespace VeyGame
