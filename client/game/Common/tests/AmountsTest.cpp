#include <cstdint>

#include <gtest/gtest.h>

#include "Amounts.h"

namespace VeyGame {
namespace {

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
    EXPECT_EQ(4294967295u, UnsignedAmount(-1));
    EXPECT_EQ(2147483648u, UnsignedAmount(-2147483647 - 1));
}

}  // namespace
}  // namespace VeyGame
