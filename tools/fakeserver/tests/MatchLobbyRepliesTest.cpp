// The fake game server's match lobby data: the live matches' time table pushed after the log-in
// (438) with every half-hour slot, the sample's open ones flagged, and the world-match thresholds;
// the PvP tickets held go with the base information (attribute 41).
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;

// The ids of the open slots among count slots, in order.
std::vector<std::uint32_t> OpenMatchSlots(const PkgCS::PvpMatchTimeConfig* slots, std::int32_t count) {
    std::vector<std::uint32_t> open;
    // Any non-zero value2 counts as open, and the id reported is the slot's own value1, not its
    // index, so a table with shifted ids fails the comparisons below.
    for (std::int32_t i = 0; i < count; ++i) {
        if (slots[i].value2 != 0) open.push_back(slots[i].value1);
    }
    return open;
}

TEST_F(SampleServer, TheMatchTimeTableFollowsTheLogInWithEverySlotAndTheThresholds) {
    mSample.levelWorld = SampleLevelWorld();
    mSample.leaders.clear();
    // The 14 belongs to this sample setup: a push added to or dropped from the log-in must change
    // both this argument and the size check. The time table is read as the last push, so anything
    // sent after it breaks the command check too.
    const Packages pushes = LogIn(14);
    ASSERT_EQ(14u, pushes.size());
    ASSERT_EQ(438u, pushes.back()->head.command) << "the last push";
    const PkgCS::CSPvpMatchTimeConfig& table = pushes.back()->body.CSPvpMatchTimeConfig;
    ASSERT_EQ(48, table.windowCount);
    ASSERT_EQ(48, table.richWindowCount);
    // Both lists carry all 48 ids, 0 to 47, each at its own index; whether a slot is open is told
    // by its flag, not by its presence.
    for (std::uint32_t i = 0; i < 48; ++i) {
        EXPECT_EQ(i, table.windows[i].value1);
        EXPECT_EQ(i, table.richWindows[i].value1);
    }
    std::vector<std::uint32_t> world(48);
    for (std::uint32_t i = 0; i < world.size(); ++i) world[i] = i;
    EXPECT_EQ(world, OpenMatchSlots(table.windows, table.windowCount)) << "all day";
    // Two runs of four half-hour slots, so two hours each. The parentheses around the vector keep
    // the commas inside its braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::uint32_t>{24, 25, 26, 27, 40, 41, 42, 43}),
              OpenMatchSlots(table.richWindows, table.richWindowCount));
    EXPECT_EQ(5u, table.value1) << "the minimum level";
    EXPECT_EQ(2000u, table.value2) << "the gold threshold";
    EXPECT_EQ(10u, table.value3) << "the diamond threshold";

    // The tickets: two for the second diamond match.
    const PkgCS::attribute& base = pushes[0]->body.CSAttributeNtf.attribute;
    const auto* tickets =
        std::find_if(base.attrs, base.attrs + base.attrCount, [](const PkgCS::attrdata& a) { return a.keyword == 41; });
    // find_if returns the end pointer when no attribute has keyword 41, so this has to stop the
    // test before tickets is dereferenced.
    ASSERT_NE(base.attrs + base.attrCount, tickets);
    EXPECT_EQ(2u, tickets->value.pvpticketdata.values[4]);
    // A position without tickets is read as well, so a count written to every position would fail.
    EXPECT_EQ(0u, tickets->value.pvpticketdata.values[1]);
}

TEST_F(SampleServer, ASampleWithoutMatchSlotsOrTicketsSendsNeither) {
    mSample.matchWorldSlots.clear();
    mSample.matchRichSlots.clear();
    mSample.matchTickets.clear();
    mSample.levelWorld = SampleLevelWorld();
    const Packages pushes = LogIn(13);
    ASSERT_FALSE(pushes.empty());
    // Every push is checked, not just the last, so a time table sent at another place in the
    // log-in fails as well.
    for (const auto& push : pushes) EXPECT_NE(438u, push->head.command);
    const PkgCS::attribute& base = pushes[0]->body.CSAttributeNtf.attribute;
    EXPECT_TRUE(std::none_of(base.attrs, base.attrs + base.attrCount,
                             [](const PkgCS::attrdata& a) { return a.keyword == 41; }));
}

TEST_F(SampleServer, AScriptedTimeTableCarriesItsOwnSlotsAndThresholds) {
    FakeReplies::MatchTimes times;
    // Only the world list is filled; the rich list keeps its default, which the checks below
    // expect to open nothing.
    times.world = {26};
    times.minLevel = 30;
    times.minGold = 2500000;
    times.minDiamonds = 500;
    // The push is built and decoded directly, without a log-in, so the values come from times and
    // not from the fixture's sample.
    const FakeGameServer::Step step = FakeReplies::MatchTimePush(times);
    auto package = FakeServerTest::Decode(step.bytes);
    ASSERT_NE(nullptr, package);
    const PkgCS::CSPvpMatchTimeConfig& table = package->body.CSPvpMatchTimeConfig;
    EXPECT_EQ(std::vector<std::uint32_t>{26}, OpenMatchSlots(table.windows, table.windowCount));
    EXPECT_TRUE(OpenMatchSlots(table.richWindows, table.richWindowCount).empty());
    EXPECT_EQ(48, table.richWindowCount) << "every slot goes out, closed";
    EXPECT_EQ(2500000u, table.value2);
}

}  // namespace
