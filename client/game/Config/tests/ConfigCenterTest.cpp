/*
 * Runs the configuration centre against fixture folders and checks which tables a load mask brings
 * in, what a damaged or empty file does to the usable flag, and how times and holiday windows are
 * read. The table cases enter a folder, call LoadConfig and look at the getters, where null means
 * not loaded. Cases that delete or replace a table file work in a copy (EnterCopy), so the shared
 * fixtures stay whole.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "ConfigTestSupport.h"
#include "DeviceAdaptor.h"
#include "PetConfigTables.h"
#include "PuzzleMapConfig.h"
#include "SmallConfigTables.h"
#include "SoundConfig.h"
#include "TempHome.h"
#include "TranslationConfig.h"

namespace VeyGame {
namespace {

class ConfigCenterTest : public ConfigTest {};

TEST_F(ConfigCenterTest, MaskZeroLoadsNothing) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0);
    EXPECT_EQ(nullptr, centre.GetPuzzleScrollMapConfig());
    EXPECT_EQ(nullptr, centre.GetTranslationConfig());
}

TEST_F(ConfigCenterTest, BitsWithoutTablesLoadOnlyTheScrollMapOnce) {
    ConfigCenter& centre = EnterCopy("full");
    centre.LoadConfig(0x2000);
    PuzzleScrollMapConfig* scroll = centre.GetPuzzleScrollMapConfig();
    ASSERT_NE(nullptr, scroll);
    EXPECT_EQ(nullptr, centre.GetTranslationConfig());
    // With the file gone, a second read would clear the usable flag, so the same pointer, the 2
    // maps and the flag together show that it was not read again.
    ASSERT_EQ(0, std::remove("GenedBin/client/SmallMapInfo.bin"));
    centre.LoadConfig(0x1000000);
    EXPECT_EQ(scroll, centre.GetPuzzleScrollMapConfig());
    std::map<std::int32_t, MapInfo> maps;
    scroll->GetMapInfos(maps);
    EXPECT_EQ(2u, maps.size());
    EXPECT_TRUE(centre.IsUsable());
}

TEST_F(ConfigCenterTest, ShieldsAreReadOnce) {
    ConfigCenter& centre = EnterCopy("full");
    centre.LoadConfig(0x800000);
    ASSERT_EQ(0, std::remove("GenedBin/client/ShieldData.bin"));
    centre.LoadConfig(0x800000);
    ShieldData shield;
    EXPECT_TRUE(centre.GetPetShieldConfig()->GetPetShieldData(5, shield));
    EXPECT_TRUE(centre.IsUsable());  // the missing file was never opened
}

TEST_F(ConfigCenterTest, ReloadUsesTheSameObject) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x1);
    TranslationConfig* first = centre.GetTranslationConfig();
    // TranslationConfig::LoadCfg clears before it appends: without that, this second load would
    // leave 6 help texts instead of 3.
    centre.LoadConfig(0x1);
    EXPECT_EQ(first, centre.GetTranslationConfig());
    EXPECT_EQ(3u, first->GetHelpTexts().size());
    EXPECT_EQ("second", first->GetTranslation(100100));
}

TEST_F(ConfigCenterTest, EveryOrderLoadsEveryTableOfItsGroups) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> order;
        bool all;
    };
    const Case cases[] = {{"start-up", ConfigCenter::StartupLoadOrder(), true},
                          {"update", ConfigCenter::UpdateLoadOrder(true), true},
                          {"late update", ConfigCenter::UpdateLoadOrder(false), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigCenter& centre = Enter("full");
        for (std::uint32_t bit : c.order) {
            centre.LoadConfig(bit);
        }
        EXPECT_TRUE(centre.IsUsable());
        EXPECT_NE(nullptr, centre.GetGameBaseConfig());
        EXPECT_NE(nullptr, centre.GetAchievementSpConfig());
        EXPECT_NE(nullptr, centre.GetNewPlayerConfig());
        // Compared as truth values, so the check works both ways: the late update must leave these
        // four tables unloaded.
        EXPECT_EQ(c.all, centre.GetServerConfig() != nullptr);
        EXPECT_EQ(c.all, centre.GetPetConfig() != nullptr);  // the pet types follow the pet skills
        EXPECT_EQ(c.all, centre.GetPetSkillConfig() != nullptr);
        EXPECT_EQ(c.all, centre.GetTranslationConfig() != nullptr);
        if (c.all) {
            EXPECT_NE(nullptr, centre.GetPetConfig()->GetPetType(105));
        }
        // Each order needs a centre of its own, or tables loaded by the order before would hide a
        // missing one. The pointer is set to null because the loader's ReportBadFile tests it
        // before use.
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
    }
    const auto& startup = ConfigCenter::StartupLoadOrder();
    EXPECT_EQ(0x40u, startup.front());
    EXPECT_EQ(26u, startup.size());
}

TEST_F(ConfigCenterTest, BadFileDoesNotEmptyTheTablesAfterIt) {
    ConfigCenter& centre = Enter("broken");
    // The flag falls for the whole centre, yet the sound delay and the nearby-players message
    // below are still found: a bad file costs only its own table.
    centre.LoadConfig(0x1 | 0x4 | 0x10 | 0x100);
    EXPECT_FALSE(centre.IsUsable());
    EXPECT_EQ("", centre.GetTranslationConfig()->GetTranslation(100089));
    EXPECT_EQ(0, centre.GetDeviceAdaptor()->GetCurrentType());  // no record: the design itself
    EXPECT_EQ(640, centre.GetDeviceAdaptor()->GetAdaptor().designW);
    EXPECT_EQ(120, centre.GetSFXConfig()->GetSoundDelayConfig("Sound/G_bomb.ogg"));
    EXPECT_NE(nullptr, centre.GetLBSMessageConfig()->GetMessage(1));
}

TEST_F(ConfigCenterTest, EmptyTableKeepsTheCentreUsable) {
    ConfigCenter& centre = EnterCopy("full");
    const std::string command =
        "cp '" + FixtureRoot("broken") + "/GenedBin/client/LoginTipData.bin' GenedBin/client/LoginTipData.bin";
    // If the copy failed, the full table would still be in place and the test would check the
    // wrong file, so it stops here.
    ASSERT_EQ(0, std::system(command.c_str()));
    centre.LoadConfig(0x20000);
    EXPECT_TRUE(centre.IsUsable());
    EXPECT_EQ("", centre.GetLoginTipDataConfig()->GetRandomTips());
}

TEST_F(ConfigCenterTest, InitializeRunsOnce) {
    TempHome home;
    ConfigCenter& centre = Enter("full");
    centre.Initialize();
    ASSERT_TRUE(centre.IsInitialized());
    EXPECT_EQ("Sound/UI_comfirm.ogg", SoundConfig::GetSfxSound(5));
    // The added boss is a marker: a second Initialize that rebuilt or cleared the boss table would
    // lose it, even if a new object came to lie at the same address.
    centre.GetBossConfig()->AddPrimitiveBoss(1, 2, 3);
    BossConfig* boss = centre.GetBossConfig();
    centre.Initialize();
    EXPECT_EQ(boss, centre.GetBossConfig());
    EXPECT_EQ(1u, boss->GetPrimitiveBosses().size());
    EXPECT_EQ(12u, home.ReadDocument("Setting.sav").size());
}

// Sets a time zone for one test and restores the previous one.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The text getenv returns may change with the next setenv, so it is copied first. mHad
        // keeps an unset TZ apart from an empty one, which the destructor restores differently.
        const char* old = std::getenv("TZ");
        mHad = old != nullptr;
        if (mHad) mOld = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (mHad) {
            setenv("TZ", mOld.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool mHad;
    std::string mOld;
};

TEST(String2SecTest, ReadsLocalTimeWithoutDaylightSaving) {
    {
        ScopedTimeZone zone("UTC0");
        EXPECT_EQ(1426463999, String2Sec("2015-03-15 23:59:59"));
        EXPECT_EQ(1422403201, String2Sec(ConfigCenter::kHolidayStart));
    }
    {
        ScopedTimeZone zone("XST-9");
        // In this notation the sign counts westward: -9 is nine hours ahead of UTC, so the same
        // local text names a moment 32400 seconds earlier.
        EXPECT_EQ(1426463999 - 9 * 3600, String2Sec("2015-03-15 23:59:59"));
    }
    {
        // A zone with summer time: the text is still read as standard time.
        ScopedTimeZone zone("XST-1XDT,M3.5.0,M10.5.0/3");
        // 1435748400 is the text read as UTC; standard time here is one hour ahead, so the result
        // is 3600 less. Read as summer time it would be 7200 less.
        EXPECT_EQ(1435748400 - 3600, String2Sec("2015-07-01 11:00:00"));
    }
    EXPECT_EQ(-1, String2Sec("2015-03-15"));
    EXPECT_EQ(-1, String2Sec(nullptr));
}

TEST(HolidayTest, WindowFromTheCacheFileOrTheBuiltInOne) {
    TempHome home;
    ConfigCenter centre;
    EXPECT_EQ(-1, centre.GetHolidayState());
    {
        ScopedTimeZone zone("UTC0");
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        // The start counts as inside and the end as outside. The expected answer comes from the
        // clock, so the test does not depend on the day it is run.
        const bool inBuiltIn = now >= 1422403201 && now < 1426463999;
        EXPECT_EQ(inBuiltIn, centre.GetHoliday());
        EXPECT_EQ(inBuiltIn ? 1 : 0, centre.GetHolidayState());
    }

    ConfigCenter::SetHoliday(eHoliday_Christmas, 100, 200);
    const std::string bytes = home.ReadDocument(ConfigCenter::kHolidayCacheFile);
    ASSERT_EQ(16u, bytes.size());
    // Start and end take 8 bytes each, lowest byte first. The cast matters for 200, which is
    // negative as a signed char.
    EXPECT_EQ(100, static_cast<unsigned char>(bytes[0]));
    EXPECT_EQ(200, static_cast<unsigned char>(bytes[8]));
    EXPECT_FALSE(centre.GetHoliday());
    EXPECT_EQ(0, centre.GetHolidayState());

    ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull);
    EXPECT_TRUE(centre.GetHoliday());
    EXPECT_EQ(1, centre.GetHolidayState());

    home.WriteDocument(ConfigCenter::kHolidayCacheFile, std::string("\x01", 1));  // end missing: 0
    // No SetHoliday came in between, so this also shows that GetHoliday does not keep the window
    // it read before.
    EXPECT_FALSE(centre.GetHoliday());

    // Windows a few seconds around now: only a cache read to its lowest byte places them.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    struct Window {
        std::int64_t start;
        std::int64_t end;
        bool holiday;
    };
    const Window windows[] = {
        {now - 10, now + 100, true},
        {now + 100, now + 1000, false},
        {now - 1000, now - 100, false},
    };
    for (const Window& w : windows) {
        ConfigCenter::SetHoliday(eHoliday_Christmas, static_cast<std::uint64_t>(w.start),
                                 static_cast<std::uint64_t>(w.end));
        EXPECT_EQ(w.holiday, centre.GetHoliday()) << w.start - now << " to " << w.end - now;
    }
}

}  // namespace
}  // namespace VeyGame
