/*
 * Exercises UserDefaults against real files in a temporary data root: what synchronize writes and
 * with which permissions, how reads convert between types, and how the shared standard instance
 * finds its file. The fixture points ubxSetUserDirectory at a new folder before each test, which
 * decides where the standard defaults live. Persistence is checked by opening a second object on
 * the same path, since a value read back from the first one would only prove that it is in memory.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "UserDefaults.h"
#include "ubxFile.h"

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-defaults-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mRoot = folder;
        ubxSetUserDirectory(mRoot.c_str());
    }
    void TearDown() override {
        // The standard instance outlives a test, so it is dropped here; otherwise the next test
        // would get one still bound to this folder.
        UserDefaults::ResetStandardUserDefaults();
        ubxSetUserDirectory(nullptr);
        std::system(("rm -rf '" + mRoot + "'").c_str());
    }
    std::string mRoot;
};

TEST_F(UserDefaultsTest, TypedValuesSurviveARestartOnlyAfterSynchronize) {
    const std::string path = mRoot + "/Library/Preferences/UserDefaults.plist";
    {
        UserDefaults defaults(path);
        defaults.setString("current_openid", "A#B");
        // Needs more than 32 bits, so a narrowing anywhere on the way to the file and back would
        // change it.
        defaults.setInteger("big", -5000000000LL);
        defaults.setDouble("ratio", 0.25);
        defaults.setBool("nexoLogDisenabled", true);
        defaults.setData("blob", {0, 1, 2, 255});
        Json::Value wake(Json::objectValue);
        wake["flag"] = 3002;
        wake["open_id"] = "x";
        defaults.setObject("wakeup", wake);
        // Opened on the same path before synchronize, this object finds nothing, which shows that
        // the setters alone do not reach the file.
        UserDefaults unsynced(path);
        EXPECT_FALSE(unsynced.hasKey("current_openid"));
        ASSERT_TRUE(defaults.synchronize());
    }
    UserDefaults again(path);
    EXPECT_EQ("A#B", again.stringForKey("current_openid"));
    EXPECT_EQ(-5000000000LL, again.integerForKey("big"));
    EXPECT_EQ(0.25, again.doubleForKey("ratio"));
    EXPECT_TRUE(again.boolForKey("nexoLogDisenabled"));
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 2, 255}), again.dataForKey("blob"));
    EXPECT_EQ(3002, again.objectForKey("wakeup")["flag"].asInt());
    EXPECT_EQ("x", again.objectForKey("wakeup")["open_id"].asString());
    again.removeObjectForKey("blob");
    EXPECT_FALSE(again.hasKey("blob"));
    struct stat info;
    // A stat that fails is the wanted result: no temporary file may stay beside the finished one.
    EXPECT_NE(0, stat((path + ".tmp").c_str(), &info));
    // It holds the player's ids: the file and the folders made for it are the owner's alone.
    ASSERT_EQ(0, stat(path.c_str(), &info));
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    ASSERT_EQ(0, stat((mRoot + "/Library/Preferences").c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);
}

TEST_F(UserDefaultsTest, ReadsConvertBetweenTypesAndMissingKeysGiveZeroValues) {
    UserDefaults defaults(mRoot + "/d.plist");
    defaults.setString("n", "12abc");
    defaults.setString("yes", "YES");
    defaults.setString("zero", "0");
    defaults.setInteger("i", 7);
    // The leading digits count and the rest is ignored, so "12abc" reads as 12.
    EXPECT_EQ(12, defaults.integerForKey("n"));
    EXPECT_TRUE(defaults.boolForKey("yes"));
    EXPECT_FALSE(defaults.boolForKey("zero"));
    EXPECT_TRUE(defaults.boolForKey("i"));
    EXPECT_EQ("7", defaults.stringForKey("i"));
    EXPECT_EQ("", defaults.stringForKey("missing"));
    EXPECT_EQ(0, defaults.integerForKey("missing"));
    EXPECT_TRUE(defaults.objectForKey("missing").isNull());
    // A stored text is not data: asking for its bytes gives an empty list, not the characters.
    EXPECT_TRUE(defaults.dataForKey("n").empty());
}

TEST_F(UserDefaultsTest, StandardDefaultsLiveUnderTheDataRootAndAnUnreadableFileStartsEmpty) {
    // Forces the next call to build the instance anew under this test's data root.
    UserDefaults::ResetStandardUserDefaults();
    UserDefaults* standard = UserDefaults::standardUserDefaults();
    EXPECT_EQ(mRoot + "/Library/Preferences/UserDefaults.plist", standard->path());
    standard->setString("k", "v");
    ASSERT_TRUE(standard->synchronize());
    // Dropping the instance makes the next read come from the file and not from memory.
    UserDefaults::ResetStandardUserDefaults();
    EXPECT_EQ("v", UserDefaults::standardUserDefaults()->stringForKey("k"));

    FILE* garbage = std::fopen((mRoot + "/bad.plist").c_str(), "wb");
    ASSERT_NE(nullptr, garbage);
    std::fputs("not a plist", garbage);
    std::fclose(garbage);
    UserDefaults bad(mRoot + "/bad.plist");
    EXPECT_FALSE(bad.hasKey("k"));
    // After the failed load the object still takes and returns values in memory.
    bad.setString("k", "w");
    EXPECT_EQ("w", bad.stringForKey("k"));
}

}  // namespace
