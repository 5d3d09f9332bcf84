/*
 * Checks what SettingConfig stores and reads back. One test pins the exact bytes of a first start,
 * one the round trip through Setting.sav, one the marker files read by CheckPvpFaceToFace and
 * CheckGMCmd. They all work in a TempHome, which has to exist before the settings touch the disk.
 */
#include <string>

#include <gtest/gtest.h>

#include "SettingConfig.h"
#include "TempHome.h"

namespace VeyGame {
namespace {

TEST(SettingConfigTest, FirstStartWritesTheDefaults) {
    TempHome home;
    SettingConfig setting;
    setting.LoadSetting();
    EXPECT_EQ(home.Documents() + "/", setting.mFolder);
    // Two switch bytes, two little-endian 32-bit volumes (0x64 is 100) and two closing bytes. The
    // explicit length 12 is needed because the text holds zero bytes.
    const std::string expected("\x01\x01\x64\x00\x00\x00\x64\x00\x00\x00\x01\x01", 12);
    EXPECT_EQ(expected, home.ReadDocument("Setting.sav"));
}

TEST(SettingConfigTest, ValuesRoundTripAndShortFilesKeepTheRest) {
    TempHome home;
    {
        SettingConfig setting;
        setting.LoadSetting();
        setting.mSecondSwitch = 0;
        // Volumes are kept as they stand, not clamped: -5 needs the sign, 70000 more than 16 bits.
        setting.mMusicVolume = -5;
        setting.mSfxVolume = 70000;
        setting.mFurtherSwitch = 0;
        setting.SaveSetting();
    }
    SettingConfig again;
    again.LoadSetting();
    EXPECT_EQ(1, again.mFirstSwitch);
    EXPECT_EQ(0, again.mSecondSwitch);
    EXPECT_EQ(-5, again.mMusicVolume);
    EXPECT_EQ(70000, again.mSfxVolume);
    EXPECT_EQ(0, again.mFurtherSwitch);

    home.WriteDocument("Setting.sav", std::string("\x00\x01\x07\x00", 4));  // cut inside the music volume
    SettingConfig cut;
    // 55 differs from the default 100 and from the 7 in the file, so it shows that half a field
    // leaves the old value alone.
    cut.mMusicVolume = 55;
    cut.LoadSetting();
    EXPECT_EQ(0, cut.mFirstSwitch);
    EXPECT_EQ(1, cut.mSecondSwitch);
    EXPECT_EQ(55, cut.mMusicVolume);
}

// The switches are built on in default and test builds; Config_switchoff_tests covers Release.
TEST(SettingConfigTest, MarkerFilesWithSwitchesOn) {
    struct Case {
        bool present;
        const char* content;
        std::int32_t faceToFace;
    };
    const Case cases[] = {
        {true, "7\n", 7}, {true, "", 1}, {true, "abc", 1}, {true, "-3", -3}, {true, "99999999999", 2147483647},
        {false, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        TempHome home;
        if (c.present) {
            home.WriteDocument("EnablePVPF2F", c.content);
        }
        SettingConfig setting;
        setting.CheckPvpFaceToFace();
        EXPECT_EQ(c.faceToFace, setting.mFaceToFace);
    }
    TempHome home;
    SettingConfig setting;
    // The marker is looked up at each call, so the same object goes from 0 to 1.
    setting.CheckGMCmd();
    EXPECT_EQ(0, setting.mGMCmd);
    home.WriteDocument("EnableGMCmd", "");
    setting.CheckGMCmd();
    EXPECT_EQ(1, setting.mGMCmd);
}

}  // namespace
}  // namespace VeyGame
