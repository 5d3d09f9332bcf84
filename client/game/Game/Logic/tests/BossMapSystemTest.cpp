/*
 * Checks how BossMapSystem stores friend lists per boss and the friends' own records. Boss records
 * are keyed by their wire id and looked up by a page id one higher, while friends are found by
 * open id or in order of arrival. Repeated refreshes on the same system show what is replaced,
 * what stays and what is added.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "BossMapSystem.h"
#include "LogicTestSupport.h"

namespace {

using VeyGame::BossMapInfo;
using VeyGame::BossMapSystem;

// Builds one wire record. The loop has no bound but the list's own length, so a caller must not
// pass more ids than openIds holds.
PkgCS::BossMapFriends Friends(std::uint32_t boss, std::vector<const char*> ids) {
    PkgCS::BossMapFriends record{};
    record.bossMapId = boss;
    record.openIdCount = std::int32_t(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) LogicTest::Copy(record.openIds[i], ids[i]);
    return record;
}

TEST(BossMapSystemTest, BossesCountFromOneForPagesAndFromZeroOnTheWire) {
    BossMapSystem system;
    const PkgCS::BossMapFriends list[] = {Friends(0, {"friend01", "friend02"}), Friends(4, {})};
    system.RefreshBossMapInfo(2, list);
    // Page id 1 means wire id 0. In the same way wire boss 4 is found under page id 5.
    const BossMapInfo& first = system.GetBossMapInfoById(1);
    EXPECT_TRUE(first.IsValidInfo());
    EXPECT_EQ(0, first.bossId);
    EXPECT_EQ(2, first.count);
    EXPECT_EQ((std::vector<std::string>{"friend01", "friend02"}), first.openIds);
    // Id 0 looks up boss -1: the invalid entry.
    EXPECT_EQ(&BossMapInfo::s_InvalidInfo, &system.GetBossMapInfoById(0));
    EXPECT_FALSE(system.GetBossMapInfoById(0).IsValidInfo());
    // A boss with nobody is stored and valid.
    EXPECT_TRUE(system.GetBossMapInfoById(5).IsValidInfo());
    EXPECT_TRUE(system.GetBossMapInfoById(5).openIds.empty());

    // A later record replaces its boss; the others stay.
    const PkgCS::BossMapFriends again[] = {Friends(0, {"friend03"})};
    system.RefreshBossMapInfo(1, again);
    EXPECT_EQ((std::vector<std::string>{"friend03"}), system.GetBossMapInfoById(1).openIds);
    EXPECT_TRUE(system.GetBossMapInfoById(5).IsValidInfo());
}

TEST(BossMapSystemTest, FriendsAreStoredOnceInArrivalOrderAndRefreshedInPlace) {
    BossMapSystem system;
    auto page = LogicTest::Make<PkgCS::RankPage>();
    page->rowCount = 2;
    LogicTest::Copy(page->rows[0].base.openId, "friend01");
    LogicTest::Copy(page->rows[1].base.openId, "friend02");
    system.RefreshBossMapFriendInfo(*page);
    ASSERT_EQ(2u, system.GetArrivalOrder().size());
    // Kept across the next refresh to prove that the stored entry neither moves nor gets replaced;
    // callers may hold such a pointer.
    VeyGame::LocalPlayerInfo* first = system.GetPlayerInfoByOpenId("friend01");
    EXPECT_EQ(first, system.GetArrivalOrder()[0]);

    // The page now lists a new friend ahead of a known one. Two stored plus one new makes three,
    // and friend03 goes to the end although its row comes first.
    page->rowCount = 2;
    LogicTest::Copy(page->rows[0].base.openId, "friend03");
    LogicTest::Copy(page->rows[1].base.openId, "friend01");
    system.RefreshBossMapFriendInfo(*page);
    ASSERT_EQ(3u, system.GetArrivalOrder().size());
    EXPECT_EQ(first, system.GetArrivalOrder()[0]);
    EXPECT_EQ(first, system.GetPlayerInfoByOpenId("friend01"));
    EXPECT_EQ("friend03", system.GetArrivalOrder()[2]->openId);

    VeyGame::LocalPlayerInfo* unknown = system.GetPlayerInfoByOpenId("nobody");
    // An unknown id gives the shared null entry, so a caller may read through the pointer but
    // cannot detect a miss by testing for nullptr.
    ASSERT_NE(nullptr, unknown);
    EXPECT_EQ(&VeyGame::LocalPlayerInfo::NullInfo, unknown);
    EXPECT_TRUE(unknown->openId.empty());
}

}  // namespace
