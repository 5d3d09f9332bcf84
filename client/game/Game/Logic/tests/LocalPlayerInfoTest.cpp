/*
 * Checks how LocalPlayerInfo turns a PlayerBaseInfo record into an entry, both in its constructor
 * and when Parse runs again on an entry already filled. Record makes a bare record, and AddAttr
 * and AddDetail append to it. The guest name and picture come from static settings shared by all
 * entries, so the fixture sets them before a test and the tests that need another log-in source
 * switch it themselves.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "LocalPlayerInfo.h"
#include "Player.h"

namespace VeyGame {
namespace {

PkgCS::PlayerBaseInfo Record(const std::string& openId) {
    PkgCS::PlayerBaseInfo record;
    record.construct();
    // strncpy fills the rest of the field with zeros when the id is shorter, and the size less one
    // keeps the last byte out of the copy.
    std::strncpy(record.base.openId, openId.c_str(), sizeof(record.base.openId) - 1);
    return record;
}

// The type tells the reader which member of the union counts, so the caller must have filled the
// matching one: moneydata for 1, leveldata for 2, goldenheartdata for 7.
void AddAttr(PkgCS::PlayerBaseInfo& record, std::uint32_t type, const PkgCS::attrdataunion& value) {
    PkgCS::fattribute& list = record.base.attributes;
    list.attrs[list.attrCount].keyword = type;
    list.attrs[list.attrCount].value = value;
    ++list.attrCount;
}

void AddDetail(PkgCS::PlayerBaseInfo& record, const char* name, const char* url) {
    PkgCS::playerinfodata& info = record.infos[record.infoCount++];
    info.infoKind = 2;
    info.info.detailinfo.gender = 2;
    std::strncpy(info.info.detailinfo.nickName, name, sizeof(info.info.detailinfo.nickName) - 1);
    std::strncpy(info.info.detailinfo.avatarUrl, url, sizeof(info.info.detailinfo.avatarUrl) - 1);
}

class EntryParse : public ::testing::Test {
protected:
    static bool Guest() { return true; }
    static bool NotGuest() { return false; }
    void SetUp() override {
        LocalPlayerInfo::SetGuestLoginSource(&NotGuest);
        LocalPlayerInfo::SetGuestTexts("Guest", "http://pictures.test/guest.png");
    }
    // The source is static and would outlive the test; null hands the question back to the
    // platform's own log-in. The guest texts stay as set.
    void TearDown() override { LocalPlayerInfo::SetGuestLoginSource(nullptr); }
};

TEST_F(EntryParse, NonPlayerIdsAndVipKinds) {
    // The length of the id decides: three characters make a computer player, four do not.
    EXPECT_TRUE(LocalPlayerInfo(Record("abc")).isNpc);
    EXPECT_FALSE(LocalPlayerInfo(Record("abcd")).isNpc);
    const struct {
        std::uint8_t byte;
        std::int32_t kind;
    } vip[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 0}};
    for (const auto& c : vip) {
        PkgCS::PlayerBaseInfo record = Record("PLAYER0001");
        record.base.badgeKind = c.byte;
        // The cast makes a failure print a number, as a std::uint8_t would print as a character.
        EXPECT_EQ(LocalPlayerInfo(record).vipKind, c.kind) << int(c.byte);
    }
    LocalPlayerInfo empty;
    // Place 0 is a real rank, so an entry without one holds -1.
    EXPECT_EQ(empty.rankNum, -1);
    EXPECT_TRUE(empty.openId.empty());
}

TEST_F(EntryParse, GuestSeesTheGuestNameUnlessADetailRecordNamesThePlayer) {
    LocalPlayerInfo::SetGuestLoginSource(&Guest);
    PkgCS::PlayerBaseInfo withoutDetail = Record("FRIEND0001");
    // One info of another kind: the guest look must depend on a detail record being there, not on
    // infoCount being zero.
    withoutDetail.infoCount = 1;
    withoutDetail.infos[0].infoKind = 1;
    LocalPlayerInfo plain(withoutDetail);
    EXPECT_EQ(plain.name, "Guest");
    EXPECT_EQ(plain.headUrl, "http://pictures.test/guest.png");

    PkgCS::PlayerBaseInfo withDetail = Record("FRIEND0002");
    AddDetail(withDetail, "Ada", "http://pictures.test/ada.png");
    LocalPlayerInfo named(withDetail);
    EXPECT_EQ(named.name, "Ada");
    EXPECT_EQ(named.headUrl, "http://pictures.test/ada.png");
    EXPECT_EQ(named.detail, 2);

    // The rank rows' records: the detail record first, the achievements after it.
    PkgCS::PlayerBaseInfo rankRow = Record("FRIEND0003");
    AddDetail(rankRow, "Ivo", "http://pictures.test/ivo.png");
    // An info after the detail record must not bring the guest name back over "Ivo".
    rankRow.infos[rankRow.infoCount++].infoKind = 1;
    LocalPlayerInfo ranked(rankRow);
    EXPECT_EQ(ranked.name, "Ivo");
    EXPECT_EQ(ranked.headUrl, "http://pictures.test/ivo.png");

    // Computer players keep their own look.
    PkgCS::PlayerBaseInfo npc = Record("np1");
    // The same kind of record gave "Guest" for FRIEND0001, and the guest source is still on, so it
    // is the short id that keeps the name empty.
    npc.infoCount = 1;
    npc.infos[0].infoKind = 1;
    EXPECT_TRUE(LocalPlayerInfo(npc).name.empty());
}

TEST_F(EntryParse, TheGuestLookFollowsThePlatformTheLogInSet) {
    // The platform's own source: the log-in kept in memory, not the stored record.
    LocalPlayerInfo::SetGuestLoginSource(nullptr);
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    const std::int32_t before = bridge->mAuthData.platform;
    PkgCS::PlayerBaseInfo row = Record("FRIEND0001");
    row.infoCount = 1;
    row.infos[0].infoKind = 1;
    const struct {
        std::int32_t platform;
        const char* name;
    } kCases[] = {{ePlatform_GuestUser, "Guest"}, {ePlatform_CpApp, ""}, {ePlatform_KoApp, ""}, {0, ""}};
    for (const auto& c : kCases) {
        // The bridge is shared by the whole process, so the platform is put back after the loop.
        // EXPECT lets the loop go on after a failure, and the restore is still reached.
        bridge->mAuthData.platform = c.platform;
        EXPECT_EQ(c.name, LocalPlayerInfo(row).name) << c.platform;
    }
    bridge->mAuthData.platform = before;
}

TEST_F(EntryParse, ASecondRecordAddsToWhatTheEntryHolds) {
    PkgCS::PlayerBaseInfo first = Record("FRIEND0001");
    PkgCS::attrdataunion golden{};
    golden.goldenheartdata.values[0] = 2;
    AddAttr(first, 7, golden);
    PkgCS::attrdataunion level{};
    level.leveldata.levelExp = 40;
    level.leveldata.level = 9;
    AddAttr(first, 2, level);
    // The index is the score type: slot 1 is filled, so the count has to be 2 to take it in. Type
    // 3 lies beyond the count and reads as 0.
    first.base.scores.scoreCount = 2;
    first.base.scores.scores[1].score = 1234;
    first.base.scores.scores[1].scoreTime = 55;
    first.base.scores.historyScores[1].score = 2000;
    first.base.petCount = 2;
    LocalPlayerInfo entry(first);
    EXPECT_EQ(Player::GetBaseInfoLevel(entry), 9);
    EXPECT_EQ(Player::GetBaseInfoLevelExp(entry), 40);
    EXPECT_EQ(Player::GetScoreByType(entry, 1), 1234);
    EXPECT_EQ(Player::GetScoreTimeByType(entry, 1), 55u);
    EXPECT_EQ(Player::GetHistoryScoreByType(entry, 1), 2000);
    EXPECT_EQ(Player::GetScoreByType(entry, 3), 0);
    EXPECT_EQ(entry.rankPets.size(), 2u);

    PkgCS::PlayerBaseInfo second = Record("FRIEND0001");
    PkgCS::attrdataunion gold{};
    gold.moneydata.values[0] = 500;
    AddAttr(second, 1, gold);
    entry.Parse(second);
    ASSERT_NE(entry.FindAttr(7), nullptr);
    EXPECT_EQ(entry.FindAttr(7)->goldenheartdata.values[0], 2u);
    EXPECT_EQ(entry.FindAttr(1)->moneydata.values[0], 500u);
    // Attributes pile up while pets are replaced: 7 and 2 from the first record and 1 from the
    // second make three, but the second record's pet count of 0 clears the two pets.
    EXPECT_TRUE(entry.rankPets.empty());
    EXPECT_EQ(entry.attrs.size(), 3u);

    EXPECT_EQ(Player::GetBaseInfoLevel(LocalPlayerInfo(Record("FRIEND0002"))), 0);
}

TEST_F(EntryParse, NearbyEntryKeepsTheLastLocation) {
    PkgCS::PlayerBaseInfo record = Record("STRANGER01");
    record.infoCount = 2;
    record.infos[0].infoKind = 3;
    record.infos[0].info.lbsinfo.value1 = 1;
    record.infos[1].infoKind = 3;
    record.infos[1].info.lbsinfo.value1 = 2;
    LocalPlayerInfoLBS entry(record);
    EXPECT_EQ(entry.lbs.value1, 2u);
    EXPECT_EQ(entry.openId, "STRANGER01");
}

}  // namespace
}  // namespace VeyGame
