/*
 * Runs a heart counter through a table of refill cases, by server time with ResetHeartInfo or by
 * frame time with OnUpdate. Each row sets golden hearts, hearts, last refill and countdown, makes
 * one of the two calls, and compares the state left behind. Normal and golden hearts count
 * together towards the cap of 5, and sums are taken in 64 bits because either count may lie past
 * the signed range.
 */
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "Player.h"
#include "VeyHeart.h"

namespace VeyGame {
namespace {

constexpr std::uint64_t T = 1700000000;

struct HeartCase {
    const char* what;
    bool active;
    std::uint32_t hearts;
    std::uint32_t golden;
    std::uint64_t lastRefill;
    float countdown;
    // ResetHeartInfo(now) when update is 0, else OnUpdate(update).
    std::uint64_t now;
    float update;
    std::int32_t wantHearts;
    std::uint64_t wantLastRefill;
    float wantCountdown;
};

// In the first row 650 seconds hold two intervals of 300, so 3 hearts become 5 and the last refill
// moves to T + 600. In the second, 350 seconds give one heart and leave 50, so the countdown is
// 300 - 50 = 250. In the frame row 0.2 - 0.5 = -0.3 is carried into the next interval as 299.7.
TEST(VeyHeart, RefillTable) {
    const HeartCase cases[] = {
        {"two intervals fill up, countdown left", true, 3, 0, T, 123.0f, T + 650, 0, 5, T + 600, 123.0f},
        {"one interval, countdown to the next", true, 3, 0, T, 123.0f, T + 350, 0, 4, T + 300, 250.0f},
        {"golden hearts fill the cap", true, 2, 3, T, 123.0f, T + 5000, 0, 2, T, 123.0f},
        {"golden hearts stop the frame too", true, 2, 3, T, 0.2f, 0, 0.5f, 2, T, 0.2f},
        {"frame adds a heart, overshoot carried", true, 3, 0, T, 0.2f, 0, 0.5f, 4, T + 300, 299.7f},
        {"inactive reset", false, 3, 0, T, 123.0f, T + 650, 0, 3, T, 123.0f},
        {"inactive frame", false, 3, 0, T, 0.2f, 0, 0.5f, 3, T, 0.2f},
        {"server time before last refill", true, 3, 0, T, 123.0f, T - 1, 0, 3, T, 123.0f},
        {"no server record yet", true, 3, 0, 0, 123.0f, T, 0, 3, 0, 123.0f},
        // Counts past the signed range: held at its top, summed without wrapping, nothing refilled.
        {"2^31 hearts", true, 2147483648u, 0, T, 123.0f, T + 650, 0, 2147483647, T, 123.0f},
        {"2^31 golden hearts beside hearts", true, 1, 2147483648u, T, 123.0f, T + 650, 0, 1, T, 123.0f},
        {"both at the top", true, 4294967295u, 4294967295u, T, 0.2f, 0, 0.5f, 2147483647, T, 0.2f},
    };
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        PkgCS::goldenheartdata golden{};
        golden.values[0] = c.golden;
        player.SetGoldHeartNum(golden);
        VeyHeart heart(&player);
        heart.SetActive(c.active);
        PkgCS::heartdata data{};
        data.heartCount = c.hearts;
        data.heartTime = c.lastRefill;
        heart.SetHeartInfo(data);
        heart.SetCountdown(c.countdown);
        // Exactly 0 marks a row for ResetHeartInfo, so no frame row may use an update of 0.
        if (c.update == 0) {
            EXPECT_EQ(heart.ResetHeartInfo(c.now),
                      std::int64_t{c.wantHearts} + std::min<std::uint32_t>(c.golden, INT32_MAX));
        } else {
            heart.OnUpdate(c.update);
        }
        EXPECT_EQ(heart.GetHeartNum(), c.wantHearts);
        // Golden hearts are held at INT32_MAX before adding; both counts at the top give
        // 4294967294, which needs the 64-bit sum.
        EXPECT_EQ(heart.Total(), std::int64_t{c.wantHearts} + std::min<std::uint32_t>(c.golden, INT32_MAX));
        EXPECT_EQ(heart.GetLastRefill(), c.wantLastRefill);
        EXPECT_NEAR(heart.GetCountdown(), c.wantCountdown, 1e-3);
    }
}

TEST(VeyHeart, StartValues) {
    VeyHeart heart;
    EXPECT_EQ(heart.GetHeartNum(), 5);
    EXPECT_FLOAT_EQ(heart.GetCountdown(), 300.0f);
    EXPECT_EQ(heart.GetInterval(), 300);
    EXPECT_EQ(heart.GetLastRefill(), 0u);
    EXPECT_FALSE(heart.IsActive());
}

}  // namespace
}  // namespace VeyGame
