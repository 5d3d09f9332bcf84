#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "ZoFile.h"
#include "ubxFile.h"

namespace {

class ZoFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zofile.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(mFolder, error);
    }

    std::string PathOf(const char* name) const { return (mFolder / name).string(); }
    void Put(const char* name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string Get(const char* name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path mFolder;
};

TEST_F(ZoFileTest, ClosedFileGivesNothing) {
    ZoFile file;
    char buffer[4] = {'k', 'e', 'e', 'p'};
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_EQ(file.Tell(), 0u);
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
    EXPECT_EQ(file.Write(buffer, sizeof(buffer)), 0u);
    EXPECT_EQ(file.Skip(2), 0u);
    EXPECT_EQ(file.Seek(2, ZoFile::FROM_START), 0);
    EXPECT_TRUE(file.End());
    file.Close();
    EXPECT_EQ(buffer[0], 'k');
}

TEST_F(ZoFileTest, OpenFlagsPickTheMode) {
    Put("data.bin", "old content");
    ZoFile file;
    // 10 ("wb") creates or empties the file for writing.
    ASSERT_TRUE(file.Open(PathOf("data.bin"), 10, nullptr));
    char bytes[] = "new";
    EXPECT_EQ(file.Write(bytes, 3), 3u);
    EXPECT_EQ(file.Read(bytes, 3), 0u);
    file.Close();
    EXPECT_EQ(Get("data.bin"), "new");

    // 9 ("rb") reads and does not create.
    ASSERT_TRUE(file.Open(PathOf("data.bin"), 9, nullptr));
    char got[8] = {};
    EXPECT_EQ(file.Read(got, sizeof(got)), 3u);
    EXPECT_STREQ(got, "new");
    EXPECT_EQ(file.Write(got, 3), 0u);
    EXPECT_FALSE(file.Open(PathOf("absent.bin"), 9, nullptr));
    EXPECT_TRUE(file.End());

    // 4 ("a") appends.
    ASSERT_TRUE(file.Open(PathOf("data.bin"), 4, nullptr));
    char more[] = "er";
    file.Write(more, 2);
    file.Close();
    EXPECT_EQ(Get("data.bin"), "newer");

    // The three-character prefix flag makes a mode the C library refuses.
    EXPECT_FALSE(file.Open(PathOf("data.bin"), 0x10 | 9, nullptr));
}

TEST_F(ZoFileTest, OpenClosesThePreviousFile) {
    Put("one.txt", "1");
    Put("two.txt", "2");
    ZoFile file;
    ASSERT_TRUE(file.Open(PathOf("one.txt"), 1, nullptr));
    ASSERT_TRUE(file.Open(PathOf("two.txt"), 1, nullptr));
    char c = 0;
    file.Read(&c, 1);
    EXPECT_EQ(c, '2');
}

TEST_F(ZoFileTest, SeekTakesSigned32BitOffsets) {
    Put("digits.bin", "0123456789");
    ZoFile file;
    ASSERT_TRUE(file.Open(PathOf("digits.bin"), 9, nullptr));
    struct Case {
        unsigned long offset;
        ZoFile::SeekFlag origin;
        unsigned long expected;
    };
    const Case cases[] = {
        {4, ZoFile::FROM_START, 4},
        {2, ZoFile::FROM_CURRENT, 6},
        {static_cast<unsigned long>(-3L), ZoFile::FROM_CURRENT, 3},
        {static_cast<unsigned long>(-2L), ZoFile::FROM_END, 8},
        {0xFFFFFFFFul, ZoFile::FROM_CURRENT, 7},   // a 32-bit -1
        {5, static_cast<ZoFile::SeekFlag>(3), 7},  // unknown origin: no move
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.Seek(c.offset, c.origin), 0);
        EXPECT_EQ(file.Tell(), c.expected) << "offset " << c.offset << " origin " << c.origin;
    }
    EXPECT_EQ(file.Size(), 10u);
    EXPECT_EQ(file.Tell(), 7u);
    EXPECT_EQ(file.Skip(2), 0u);
    EXPECT_EQ(file.Tell(), 9u);
    EXPECT_FALSE(file.End());
    char rest[4];
    EXPECT_EQ(file.Read(rest, sizeof(rest)), 1u);
    EXPECT_TRUE(file.End());
}

TEST_F(ZoFileTest, LinesRoundTrip) {
    ZoFile file;
    ASSERT_TRUE(file.Open(PathOf("lines.txt"), 2, nullptr));
    file.WriteLine("ab\r");
    file.WriteLine("cd");
    file.Close();
    EXPECT_EQ(Get("lines.txt"), "ab\r\ncd\n");

    ASSERT_TRUE(file.Open(PathOf("lines.txt"), 1, nullptr));
    std::string line;
    EXPECT_EQ(file.ReadLine(line), 10);
    EXPECT_EQ(line, "ab\r");
    EXPECT_EQ(file.ReadLine(line), 10);
    EXPECT_EQ(line, "cd");
    EXPECT_EQ(file.ReadLine(line), 0);
    EXPECT_EQ(line, "");
}

TEST_F(ZoFileTest, PrefixIsTriedFirst) {
    std::filesystem::create_directories(mFolder / "home/Documents");
    std::filesystem::create_directories(mFolder / "bundle");
    Put("home/Documents/save.txt", "home");
    Put("bundle/save.txt", "bundle");
    ubxSetUserDirectory(PathOf("home").c_str());
    ubxFileReloadUpdateList();

    ZoFile file;
    std::string got(6, '\0');
    ASSERT_TRUE(file.Open("save.txt", 1, "/Documents/"));
    got.resize(file.Read(&got[0], got.size()));
    EXPECT_EQ(got, "home");
    ASSERT_TRUE(file.Open(PathOf("bundle/save.txt"), 1, "/Documents/"));
    got.assign(6, '\0');
    got.resize(file.Read(&got[0], got.size()));
    EXPECT_EQ(got, "bundle");
    ubxSetUserDirectory(nullptr);
}

}  // namespace
