/*
 * Drives the shared configuration through a real resources folder, key overrides and a failed
 * load, in an order where each step builds on the state left by the one before.
 */
#include <string>

#include <gtest/gtest.h>

#include "AppConfiguration.h"

TEST(AppConfiguration, ReadsTheResourcesInfoPlistAndTestsOverrideKeys) {
    AppConfiguration* config = AppConfiguration::Get();
    ASSERT_TRUE(config->setBundlePath(VEYGAME_RESOURCES_DIR));
    EXPECT_EQ(std::string(VEYGAME_RESOURCES_DIR) + "/", config->bundlePath());
    EXPECT_FALSE(config->stringForKey("CFBundleVersion").empty());
    EXPECT_TRUE(config->hasKey("Nexo_URL"));
    EXPECT_EQ(config->bundlePath() + "JqPlatformResources.bundle",
              config->pathForResource("JqPlatformResources", "bundle"));
    EXPECT_EQ("", config->pathForResource("../etc/passwd", ""));

    // Stored as an integer and read back as text through the numeric branch of stringForKey.
    config->setValue("KoAppID", Json::Value(1234));
    EXPECT_EQ("1234", config->stringForKey("KoAppID"));
    config->setValue("KoAppID", Json::Value());
    EXPECT_FALSE(config->hasKey("KoAppID"));

    EXPECT_FALSE(config->loadInfoPlist(std::string(VEYGAME_TESTDATA_DIR) + "/no-such-Info.plist"));
    // The failed load has already dropped the earlier keys.
    EXPECT_FALSE(config->hasKey("Nexo_URL"));
    // The configuration outlives this test, so the real keys are loaded again.
    ASSERT_TRUE(config->setBundlePath(VEYGAME_RESOURCES_DIR));
}
