// The battle world refuses a table set with a missing or cut-short table at load; the sample set
// the battle stage draws on is complete.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BattleFxTestSupport.h"

namespace {

class BattleTableSet : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-tables-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mRoot = folder;
        ASSERT_EQ(0, std::system(("cp -r '" VEYGAME_RESOURCES_DIR "/GenedBin' '" + mRoot + "/'").c_str()));
    }
    void TearDown() override { std::system(("rm -rf '" + mRoot + "'").c_str()); }

    std::string Table(const char* name) const { return mRoot + "/GenedBin/client/" + name; }

    std::string mRoot;
};

TEST_F(BattleTableSet, TheSampleSetIsCompleteAndAFaultySetIsRefusedAtLoad) {
    EXPECT_TRUE(VeyGame::BattleFxWorld(VEYGAME_RESOURCES_DIR).IsTableSetComplete());
    EXPECT_TRUE(VeyGame::BattleFxWorld(mRoot).IsTableSetComplete());

    // A table the file-path table names is missing.
    ASSERT_EQ(0, std::remove(Table("VG_Kernel.bin").c_str()));
    EXPECT_FALSE(VeyGame::BattleFxWorld(mRoot).IsTableSetComplete());
    ASSERT_EQ(
        0, std::system(("cp '" VEYGAME_RESOURCES_DIR "/GenedBin/client/VG_Kernel.bin' '" + Table("") + "'").c_str()));
    EXPECT_TRUE(VeyGame::BattleFxWorld(mRoot).IsTableSetComplete());

    // The battle settings end before their record does.
    struct stat info {};
    ASSERT_EQ(0, stat(Table("BattleConfig.bin").c_str(), &info));
    ASSERT_EQ(0, truncate(Table("BattleConfig.bin").c_str(), info.st_size - 4));
    EXPECT_FALSE(VeyGame::BattleFxWorld(mRoot).IsTableSetComplete());
}

}  // namespace
