/*
 * Checks the generator behind Srand and Rand against known values, std::mt19937 and a table of
 * expected draws. Rand's results differ from the published outputs, so the comparison goes through
 * the state words in g_state_arr, put through PublishedTemper. Those words and g_index are global
 * and carry over from test to test, so each test seeds or sets them before it draws.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Random.h"

namespace VeyGame {
namespace {

// The published (unsigned) tempering of one state word.
std::uint32_t PublishedTemper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

TEST(RandomTest, Seed5489GivesItsKnownFirstValues) {
    Srand(5489);
    // For the same first word the published output is 3499211612, so the difference lies in the
    // tempering and not in the state.
    EXPECT_EQ(1083072676, Rand());
    EXPECT_EQ(1296991502, Rand());
    EXPECT_EQ(2013143318, Rand());
    // The same twisted words under the published tempering.
    EXPECT_EQ(3499211612u, PublishedTemper(g_state_arr[0]));
    EXPECT_EQ(581869302u, PublishedTemper(g_state_arr[1]));
    EXPECT_EQ(3890346734u, PublishedTemper(g_state_arr[2]));
}

// The state is the published generator's: its outputs are the published tempering of our words
// (the tempering is one-to-one, so the words agree), across two twists and for signed seeds.
TEST(RandomTest, WordsFollowThePublishedGenerator) {
    // The negative seeds check that a seed is taken as its 32-bit pattern, as the cast for
    // std::mt19937 does.
    for (std::int32_t seed : {0, 1, 5489, -1, -7, 2147483647, static_cast<std::int32_t>(0x80000000u)}) {
        SCOPED_TRACE(seed);
        Srand(seed);
        std::mt19937 published(static_cast<std::uint32_t>(seed));
        // Two blocks of 624 words end at draw 1248, so 1300 draws reach into a third.
        for (int i = 0; i < 1300; ++i) {
            // Read before the draw, because Rand moves g_index on. The word itself is read after
            // it, since the first draw of a block changes the words.
            const int index = g_index;
            const int value = Rand();
            ASSERT_EQ(published(), PublishedTemper(g_state_arr[index])) << i;
            ASSERT_GE(value, 0);
        }
    }
}

// Values from a separate short script written from the generator's description.
TEST(RandomTest, LongerRunMatchesTheIndependentScript) {
    struct Case {
        std::int32_t seed;
        int at[8];
        int expected[8];
    };
    // The positions lie on both sides of a block's end: draws 622 and 623 close the first block,
    // 624 and 625 open the second, and 1247 closes that one.
    const Case cases[] = {
        {5489,
         {0, 1, 622, 623, 624, 625, 1247, 1299},
         {1083072676, 1296991502, 350058667, 2143196679, 116071512, 610818241, 1756743111, 748072439}},
        {-7,
         {0, 1, 622, 623, 624, 625, 1247, 1299},
         {1637925188, 1498589053, 1068510261, 266749071, 1035061893, 1693589365, 1727598697, 444893350}},
        {20261216,
         {0, 2, 622, 623, 624, 625, 1248, 1299},
         {999556293, 619063767, 311006588, 789913357, 50207803, 727373267, 1440141636, 2142978549}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Srand(c.seed);
        std::vector<int> draws;
        for (int i = 0; i < 1300; ++i) {
            draws.push_back(Rand());
        }
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(c.expected[k], draws[static_cast<std::size_t>(c.at[k])]) << c.at[k];
        }
    }
}

// A fixed seed starts both generators again, as its 32-bit pattern; without one nothing moves.
TEST(RandomTest, AFixedSeedStartsBothGeneratorsAgain) {
    for (std::int32_t seed : {4242, -5}) {
        SCOPED_TRACE(seed);
        Srand(seed);
        const int first = Rand();
        std::srand(static_cast<unsigned>(seed));
        const int firstC = std::rand();
        SetFixedSeed(seed);
        ASSERT_EQ(seed, FixedSeed());
        // Moves both generators off their start, so the values below match only if the reseed
        // started both again.
        Rand();
        std::rand();
        ReseedFromFixedSeed();
        EXPECT_EQ(first, Rand());
        EXPECT_EQ(firstC, std::rand());
    }
    SetFixedSeed(std::nullopt);
    EXPECT_FALSE(FixedSeed());
    Srand(11);
    Rand();
    // This is the second draw for seed 11. Further down, one draw and a reseed without a fixed
    // seed must leave the position alone, so the next draw is the second again.
    const int second = Rand();
    Srand(11);
    Rand();
    ReseedFromFixedSeed();
    EXPECT_EQ(second, Rand());
}

TEST(RandomTest, NoResultIsNegativeAndRemaindersStayInRange) {
    for (std::int32_t seed = -50; seed < 50; ++seed) {
        // The factor spreads 100 seeds, half of them negative, widely; the largest product in
        // size, 50 times 104729 = 5236450, still fits in 32 bits.
        Srand(seed * 104729);
        for (int i = 0; i < 700; ++i) {
            const int value = Rand();
            ASSERT_GE(value, 0);
            ASSERT_LT(value % 7, 7);
            // In C++ a remainder takes the sign of the dividend, so a negative draw could give a
            // negative index.
            ASSERT_GE(value % 7, 0);
        }
    }
}

TEST(RandomTest, UnseededStateGivesZero) {
    // Words that are all zero stay zero through the twist and the tempering, also past the second
    // twist at draw 624, counted from 0.
    std::memset(g_state_arr, 0, sizeof g_state_arr);
    g_index = 0;
    for (int i = 0; i < 700; ++i) {
        ASSERT_EQ(0, Rand());
    }
}

TEST(RandomTest, TwistRunsOnTheFirstCallAndEvery624) {
    Srand(99);
    const std::uint32_t seeded = g_state_arr[0];
    Rand();
    // Srand leaves the seeded words as they are; the first draw twists them before it uses one.
    EXPECT_NE(seeded, g_state_arr[0]);
    const std::uint32_t first = g_state_arr[0];
    for (int i = 1; i < 624; ++i) {
        Rand();
    }
    // The other 623 draws use up the block without changing word 0, and g_index is back at 0, so
    // the next draw twists again.
    EXPECT_EQ(first, g_state_arr[0]);
    EXPECT_EQ(0, g_index);
    Rand();
    EXPECT_NE(first, g_state_arr[0]);
}

}  // namespace
}  // namespace VeyGame
