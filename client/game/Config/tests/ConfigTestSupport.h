#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "XpkBinLoader.h"

namespace VeyGame {

// A fixture root written by tools/gen_tables from tests/fixtures.
inline std::string FixtureRoot(const std::string& name) { return std::string(CONFIG_FIXTURES_DIR) + "/" + name; }

// The bytes of a file (empty when it cannot be read), and a file made of bytes.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs a test inside a resources root (table paths are relative to it) with a fresh configuration
// centre and table loader; restores everything afterwards.
class ConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        if (!mOldDir.empty()) {
            EXPECT_EQ(0, chdir(mOldDir.c_str()));
        }
        if (!mCopy.empty()) {
            const std::string command = "rm -rf '" + mCopy + "'";
            EXPECT_EQ(0, std::system(command.c_str()));
        }
    }

    // Enters the fixture root and makes a fresh centre.
    ConfigCenter& Enter(const std::string& name) { return EnterFolder(FixtureRoot(name)); }

    // Enters a private copy of the fixture root, which the test may change.
    ConfigCenter& EnterCopy(const std::string& name) {
        char pattern[] = "/tmp/veygame-tables-XXXXXX";
        EXPECT_NE(nullptr, mkdtemp(pattern));
        mCopy = pattern;
        const std::string command = "cp -r '" + FixtureRoot(name) + "/.' '" + mCopy + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
        return EnterFolder(mCopy);
    }

private:
    ConfigCenter& EnterFolder(const std::string& folder) {
        char cwd[4096];
        if (mOldDir.empty() && getcwd(cwd, sizeof cwd) != nullptr) {
            mOldDir = cwd;
        }
        EXPECT_EQ(0, chdir(folder.c_str())) << folder;
        ConfigCenter::Create();
        return *ConfigCenter::self;
    }

    std::string mOldDir;
    std::string mCopy;
};

}  // namespace VeyGame
