/*
 * Runs a logged-in player against real configuration tables and checks achievements, new-player
 * gifts and guest names through them. SetUp enters the fixture directory, loads the tables, fixes
 * the clock and only then logs in; TearDown undoes this, so later tests see neither the tables nor
 * the changed directory.
 */
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "LogicTestSupport.h"
#include "Player.h"
#include "SmallConfigTables.h"

namespace VeyGame {
namespace {

constexpr std::int64_t kTablesNow = 1700000000;
std::int64_t TablesClock() { return kTablesNow; }
bool Guest() { return true; }

// The player with the tables of the "texts" fixture: translations, special achievements (server
// key 12: achievement 2001 with threshold 500; key 13: no record) and the new-player gift.
class PlayerTables : public ::testing::Test {
protected:
    void SetUp() override {
        char former[4096];
        ASSERT_NE(nullptr, getcwd(former, sizeof former));
        // Stays empty if getcwd fails, and TearDown then leaves the directory alone.
        mFormer = former;
        ASSERT_EQ(0, chdir((std::string(LOGIC_FIXTURES_DIR) + "/texts").c_str()));
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x1 | 0x400 | 0x4000000);
        Player::SetDeviceClock(&TablesClock);
        HubTest::LogIn("ME000001");
        // The hub owns this player; the pointer is valid until TearDown releases the hub.
        player = GameNetHandler::GetInstance()->GetPlayer();
    }
    void TearDown() override {
        GameNetHandler::Release();
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        Player::SetDeviceClock(nullptr);
        LocalPlayerInfo::SetGuestLoginSource(nullptr);
        if (!mFormer.empty()) {
            EXPECT_EQ(0, chdir(mFormer.c_str()));
        }
    }
    Player* player = nullptr;
    std::string mFormer;
};

TEST_F(PlayerTables, SpecialAchievementsRaiseTheFlagAtTheirThreshold) {
    struct Case {
        std::uint32_t key;
        std::uint32_t value;
        bool flag;
    };
    // The threshold is inclusive: 499 does not raise the flag and 500 does. The other keys must
    // not raise it even with 9999.
    const Case cases[] = {{12, 499, false}, {12, 500, true}, {13, 9999, false}, {14, 9999, false}, {3, 9999, false}};
    for (const Case& c : cases) {
        // Cleared for each case, so a flag raised by {12, 500} cannot carry over into the next
        // one.
        player->mSpecialAchievement = false;
        PkgCS::achievementdata data{};
        data.achievementId = c.key;
        data.value1 = c.value;
        player->SetAchData(data);
        EXPECT_EQ(player->mSpecialAchievement, c.flag) << c.key << " " << c.value;
    }
}

TEST_F(PlayerTables, NewPlayerGiftStatesReachTheTable) {
    PkgCS::newgiftitem items[2] = {{7, 1}, {8, 2}};
    // The end time is 60 seconds after the fixed clock, so the time left is exactly 60.
    player->SetNewPlayerRewardInfo(true, false, 2, items, kTablesNow + 60);
    const NewPlayerConfig* gifts = ConfigCenter::self->GetNewPlayerConfig();
    ASSERT_NE(gifts->GetNewPlayerGiftInfoState(8), nullptr);
    EXPECT_EQ(gifts->GetNewPlayerGiftInfoState(8)->state, 2);
    EXPECT_TRUE(gifts->GetIsNewPlayerGiftValid());
    EXPECT_FALSE(gifts->GetNewPlayerGiftNeedAutoShow());
    EXPECT_EQ(gifts->GetNewPlayerLeftTime(), 60u);
}

TEST_F(PlayerTables, GuestsSeeTheTablesGuestName) {
    LocalPlayerInfo::SetGuestTexts("", "http://pictures.test/guest.png");
    // Must be installed before the entry is built below, because the name is read straight from
    // the newly constructed object.
    LocalPlayerInfo::SetGuestLoginSource(&Guest);
    auto record = LogicTest::Make<PkgCS::PlayerBaseInfo>();
    LogicTest::Copy(record->base.openId, "FRIEND01");
    record->infoCount = 1;
    record->infos[0].infoKind = 1;
    EXPECT_EQ(LocalPlayerInfo(*record).name, "Guest player");
}

}  // namespace
}  // namespace VeyGame
