#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/Common/PuzzleRand.h"

namespace VeyGame {
namespace {

// Golden values from an independent reference written from the generator's description.
struct GoldenSequence {
    int32_t seed;
    int32_t state[3];   // words 1 to 3 after seeding
    int32_t first[10];  // the first ten draws
    int32_t around[3];  // draws 624 to 626 (the 625th regenerates the block)
};

const GoldenSequence kGolden[] = {
    {0,
     {1, 1812433255, 1900727105},
     {503881347, 391180935, 1252456004, 637490734, 2087168914, 77161133, 1741921095, 1628523780, 66855403, 1162001555},
     {741436724, 92239823, 1434025552}},
    {12345,
     {2003863422, -1604228067, 1709822866},
     {505884141, 872842349, 156606763, 26856500, 586977292, 1349146863, 858826351, 1964624889, 117906710, 374867696},
     {2116225492, 1039792152, 449946425}},
    {-5,
     {-1340201579, 2129358649, -1141909221},
     {2045207134, 1497412793, 284335419, 1549612544, 604102863, 2134834015, 1674810450, 244296031, 1313845263,
      1607908433},
     {1655793341, 2113921992, 2019407316}},
};

TEST(PuzzleRandTest, MatchesGoldenSequences) {
    for (const GoldenSequence& golden : kGolden) {
        SCOPED_TRACE(golden.seed);
        PuzzleSrand(golden.seed);
        EXPECT_EQ(PuzzleRandStateWord(0), golden.seed);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(PuzzleRandStateWord(i + 1), golden.state[i]);
        std::vector<int32_t> draws;
        for (int i = 0; i < 626; ++i) {
            const int32_t value = PuzzleRand();
            ASSERT_GE(value, 0);
            draws.push_back(value);
        }
        for (int i = 0; i < 10; ++i) EXPECT_EQ(draws[static_cast<std::size_t>(i)], golden.first[i]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(draws[static_cast<std::size_t>(623 + i)], golden.around[i]);
    }
}

TEST(PuzzleRandTest, SeedZeroAndSignedSeeds) {
    PuzzleSrand(0);
    EXPECT_EQ(PuzzleRandStateWord(1), 1);
    EXPECT_EQ(static_cast<uint32_t>(PuzzleRandStateWord(2)), 1812433253u + 2u);

    // With the top bit set the shift by 30 propagates the sign, unlike the textbook generator.
    const uint32_t seed = 0x80000001u;
    PuzzleSrand(static_cast<int32_t>(seed));
    const uint32_t logical = (seed ^ (seed >> 30)) * 1812433253u + 1u;
    EXPECT_NE(static_cast<uint32_t>(PuzzleRandStateWord(1)), logical);
    const uint32_t arithmetic = (seed ^ (seed >> 30) ^ 0xFFFFFFFCu) * 1812433253u + 1u;
    EXPECT_EQ(static_cast<uint32_t>(PuzzleRandStateWord(1)), arithmetic);
}

TEST(PuzzleRandTest, OneBlockServesSixHundredTwentyFourDraws) {
    PuzzleSrand(777);
    PuzzleRand();  // the first draw regenerates the block
    const int32_t word = PuzzleRandStateWord(5);
    for (int i = 1; i < 624; ++i) PuzzleRand();
    EXPECT_EQ(PuzzleRandStateWord(5), word);
    PuzzleRand();  // the 625th regenerates first
    EXPECT_NE(PuzzleRandStateWord(5), word);
}

// A skip leaves the generator where as many draws would, within a block, up to its end and past
// one or more renewals, from a fresh seed or from the middle of a block.
TEST(PuzzleRandTest, SkipMovesOnAsTheDrawsWould) {
    const int64_t counts[] = {0, 1, 5, 622, 623, 624, 625, 1248, 2000};
    for (int before : {0, 1, 300, 623}) {
        for (int64_t count : counts) {
            SCOPED_TRACE(testing::Message() << before << " drawn, " << count << " skipped");
            PuzzleSrand(4321);
            for (int i = 0; i < before; ++i) PuzzleRand();
            for (int64_t i = 0; i < count; ++i) PuzzleRand();
            std::vector<int32_t> drawn;
            for (int i = 0; i < 700; ++i) drawn.push_back(PuzzleRand());
            PuzzleSrand(4321);
            for (int i = 0; i < before; ++i) PuzzleRand();
            PuzzleRandSkip(count);
            std::vector<int32_t> skipped;
            for (int i = 0; i < 700; ++i) skipped.push_back(PuzzleRand());
            EXPECT_EQ(skipped, drawn);
        }
    }
    PuzzleSrand(4321);
    const int32_t first = PuzzleRand();
    PuzzleSrand(4321);
    PuzzleRandSkip(-3);
    EXPECT_EQ(PuzzleRand(), first);
}

TEST(PuzzleRandTest, EqualSeedsGiveEqualSequences) {
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    PuzzleSrand(42);
    for (int i = 0; i < 2000; ++i) a.push_back(PuzzleRand());
    PuzzleSrand(42);
    for (int i = 0; i < 2000; ++i) b.push_back(PuzzleRand());
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace VeyGame
