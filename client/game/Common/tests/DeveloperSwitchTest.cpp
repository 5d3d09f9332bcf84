/*
 * Checks that a developer marker counts as on once a file of its name lies in the Documents folder
 * of the user directory. SetUp makes a temporary home and points the platform at it, and TearDown
 * undoes both.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "DeveloperSwitch.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

class DeveloperSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/veygame-devswitch-XXXXXX";
        // mkdtemp writes the folder's real name over the X's, so pattern has to be a writable
        // array.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mHome = pattern;
        ubxSetUserDirectory(mHome.c_str());
        // The test creates its marker with fopen, which makes no folders.
        ASSERT_EQ(0, ubxCreateDirectories((mHome + "/Documents").c_str()));
    }
    void TearDown() override {
        ubxSetUserDirectory(nullptr);
        std::string command = "rm -rf '" + mHome + "'";
        ASSERT_EQ(0, std::system(command.c_str()));
    }
    std::string mHome;
};

// Default and test builds honour markers; the Config module's switch-off program covers the other state.
TEST_F(DeveloperSwitchTest, MarkerCountsWhenPresentInThisBuild) {
    ASSERT_TRUE(DeveloperSwitchesBuilt());
    EXPECT_FALSE(IsDeveloperMarkerOn("EnableGMCmd"));
    std::FILE* marker = std::fopen((mHome + "/Documents/EnableGMCmd").c_str(), "wb");
    ASSERT_NE(nullptr, marker);
    // The file stays empty: its presence counts, not its content.
    std::fclose(marker);
    EXPECT_TRUE(IsDeveloperMarkerOn("EnableGMCmd"));
    // One marker does not switch on another.
    EXPECT_FALSE(IsDeveloperMarkerOn("EnablePVPF2F"));
    // The doubled slash is part of the expected text; the file system reads it as one, so this is
    // the file created above.
    EXPECT_EQ(mHome + "/Documents//EnableGMCmd", DeveloperMarkerPath("EnableGMCmd"));
}

}  // namespace
}  // namespace VeyGame
