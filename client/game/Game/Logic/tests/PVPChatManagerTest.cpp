/*
 * Checks how phrases survive in files under a temporary Documents folder, and what stays in memory
 * when a file cuts them or cannot be written. Tests set phrases on the single PVPChatManager, read
 * the raw bytes back, then release the manager and fetch it again to force a load from disk. A
 * file prepared by hand must therefore be written before the first GetInstance that follows a
 * Release.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "PVPChatManager.h"
#include "TempDataRoot.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

class PhraseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.Made());
        ubxCreateDirectories(Documents().c_str());
        // Drops a manager left by earlier code, so that the next GetInstance loads from this
        // test's folder.
        PVPChatManager::Release();
    }
    void TearDown() override { PVPChatManager::Release(); }
    std::string Documents() const { return root.Path() + "/Documents/"; }
    std::string Read(const std::string& name) const {
        std::ifstream in(Documents() + name, std::ios::binary);
        // A file that cannot be opened also reads as an empty string, so a comparison with ""
        // holds for a missing file as well as an empty one.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(Documents() + name, std::ios::binary);
        out << bytes;
    }
    TempDataRoot root;
};

TEST_F(PhraseFixture, CommonPhrasesSitAtTheirIndexBlocks) {
    PVPChatManager* phrases = PVPChatManager::GetInstance();
    EXPECT_TRUE(phrases->IsLoaded());
    EXPECT_FALSE(phrases->IsCommonTextSaved());
    // Indexes run from 0 to 100; one step outside at either end is refused and leaves the file
    // without bytes.
    EXPECT_FALSE(phrases->SetCommonText(101, "no"));
    EXPECT_FALSE(phrases->SetCommonText(-1, "no"));
    EXPECT_EQ(Read("CommonText.save"), "");

    ASSERT_TRUE(phrases->SetCommonText(3, "x"));
    const std::string file = Read("CommonText.save");
    // Each phrase owns 512 bytes at index x 512. Index 3 starts at 1536 and ends at 2048, and the
    // three blocks skipped before it read as zeros.
    ASSERT_EQ(file.size(), 2048u);
    EXPECT_EQ(file.substr(0, 1536), std::string(1536, '\0'));
    EXPECT_EQ(file.substr(1536, 2), std::string("x\0", 2));
    EXPECT_TRUE(phrases->IsCommonTextSaved());
    EXPECT_TRUE(phrases->SetCommonText(100, "last"));
    EXPECT_EQ(Read("CommonText.save").size(), 101u * 512u);

    PVPChatManager::Release();
    phrases = PVPChatManager::GetInstance();
    EXPECT_EQ(phrases->GetCommonText(0), "");
    EXPECT_EQ(phrases->GetCommonText(3), "x");
    EXPECT_EQ(phrases->GetCommonText(100), "last");
    EXPECT_EQ(phrases->GetCommonText(7), "");
}

TEST_F(PhraseFixture, LongPhrasesAreCutInTheFileOnly) {
    PVPChatManager* phrases = PVPChatManager::GetInstance();
    const std::string longText(600, 'w');
    phrases->SetWinnerText(longText);
    EXPECT_EQ(phrases->GetWinnerText(), longText);
    EXPECT_TRUE(phrases->IsWinnerTextSaved());
    // The block keeps 511 characters and a closing zero, so 89 of the 600 are lost on disk while
    // memory holds them all until the reload.
    const std::string file = Read("WinnerText.save");
    ASSERT_EQ(file.size(), 512u);
    EXPECT_EQ(file, std::string(511, 'w') + '\0');
    phrases->SetLoserText("oh well");

    PVPChatManager::Release();
    phrases = PVPChatManager::GetInstance();
    EXPECT_EQ(phrases->GetWinnerText(), std::string(511, 'w'));
    EXPECT_EQ(phrases->GetLoserText(), "oh well");
    EXPECT_TRUE(phrases->IsLoserTextSaved());
}

TEST_F(PhraseFixture, ShortFilesGiveOnlyTheBytesRead) {
    Write("WinnerText.save", "gg");  // no zero byte
    // The first block is exactly 512 bytes: "a", its zero and 510 filler bytes that must not show
    // up. "tail" thus starts block 1, which ends after four bytes without a zero.
    Write("CommonText.save", std::string("a\0", 2) + std::string(510, 'z') + "tail");
    PVPChatManager* phrases = PVPChatManager::GetInstance();
    EXPECT_EQ(phrases->GetWinnerText(), "gg");
    EXPECT_EQ(phrases->GetCommonText(0), "a");
    EXPECT_EQ(phrases->GetCommonText(1), "tail");
    EXPECT_FALSE(phrases->IsLoserTextSaved());
}

TEST_F(PhraseFixture, NoHomeFolderWritesNothing) {
    // A home path this long yields an empty save path. The winner phrase is still kept in memory,
    // but a common phrase that cannot be saved is refused and not kept.
    ubxSetUserDirectory(("/" + std::string(5000, 'h')).c_str());
    PVPChatManager* phrases = PVPChatManager::GetInstance();
    EXPECT_EQ(phrases->GetSavePathName(), "");
    phrases->SetWinnerText("gg");
    EXPECT_EQ(phrases->GetWinnerText(), "gg");
    EXPECT_FALSE(phrases->IsWinnerTextSaved());
    EXPECT_FALSE(phrases->SetCommonText(1, "x"));
    EXPECT_EQ(phrases->GetCommonText(1), "");
    ubxSetUserDirectory(root.Path().c_str());
    EXPECT_EQ(Read("WinnerText.save"), "");
}

}  // namespace
}  // namespace VeyGame
