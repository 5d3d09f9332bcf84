/*
 * Checks ZoFile against real files on disk: open modes, seeking, read-ahead, text lines and the
 * search under a prefix. The fixture gives each test its own temporary folder, and Put and Get
 * reach it through the standard streams, so ZoFile's work is compared with an independent view of
 * the bytes. A test closes its file before calling Get, because bytes still buffered would be
 * absent from the disk. Several tests reopen one ZoFile object, which also exercises the state
 * left by the earlier Open.
 */
#include <algorithm>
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
    // mkdtemp replaces the six X characters in place and creates the folder, so the pattern has to
    // be a writable string and mFolder is taken from it only after the call.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zofile.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
    }
    void TearDown() override {
        // The error_code overload reports trouble without throwing, so a failed clean-up does not
        // fail the test.
        std::error_code error;
        std::filesystem::remove_all(mFolder, error);
    }

    std::string PathOf(const char* name) const { return (mFolder / name).string(); }
    void Put(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the test goes on.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string Get(const char* name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path mFolder;
};

// With no file open the calls give neutral results: zero counts, zero from Seek and true from End.
// Close may be called as well, and the buffer keeps its 'k' because Read stores nothing.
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
    // Opening an absent name for reading fails, and End is then true, as for a file that was never
    // opened.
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

// Reading '2' proves that the second Open let go of the first file; no Close is needed between the
// two.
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
    // The cases run in order on one open file, each starting where the last ended: 4, 4 + 2 = 6, 6
    // - 3 = 3, 10 - 2 = 8, 8 - 1 = 7, then 7 again. Reordering them changes the expected
    // positions.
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
    // Size leaves the position at 7 and Skip moves it to 9. One of the 10 bytes is left, so End is
    // false until the read of 4 comes back with 1.
    EXPECT_EQ(file.Tell(), 7u);
    EXPECT_EQ(file.Skip(2), 0u);
    EXPECT_EQ(file.Tell(), 9u);
    EXPECT_FALSE(file.End());
    char rest[4];
    EXPECT_EQ(file.Read(rest, sizeof(rest)), 1u);
    EXPECT_TRUE(file.End());
}

// A file opened for reading only is read ahead a block at a time: small reads, long reads, skips
// and seeks across the block's edges give the file's bytes and positions, and the end is met only
// by a read that comes short.
TEST_F(ZoFileTest, ReadingAheadGivesTheFilesBytesAndPositions) {
    std::string bytes(100000, '\0');
    // The value varies with the position, so a block taken from the wrong offset shows up as
    // different bytes.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919) >> 3);
    Put("big.bin", bytes);
    ZoFile file;
    ASSERT_TRUE(file.Open(PathOf("big.bin"), ZoFile::kRead | ZoFile::kBinary, nullptr));
    unsigned long at = 0;
    // Reads through the file and compares with the copy in memory. The variable at is the expected
    // position: reads advance it here, but each Skip or Seek below must be matched by hand. The
    // expected count is capped by what is left, so at 100000 a read of 1 expects 0.
    auto expectRead = [&](unsigned long count) {
        std::string got(count, '\0');
        const unsigned long read = file.Read(got.data(), count);
        const unsigned long expected = std::min<unsigned long>(count, bytes.size() - at);
        ASSERT_EQ(expected, read) << "at " << at;
        EXPECT_EQ(bytes.substr(at, read), got.substr(0, read)) << "at " << at;
        at += read;
        EXPECT_EQ(at, file.Tell());
    };
    for (int i = 0; i < 5000; ++i) expectRead(3);  // across the first block's edge
    expectRead(40000);                             // longer than a block
    EXPECT_EQ(file.Skip(10), 0u);
    at += 10;
    expectRead(5);
    EXPECT_EQ(file.Skip(40000), 0u);  // past the block
    at += 40000;
    expectRead(2);
    // The position is 15000 + 40000 + 10 + 5 + 40000 + 2 = 95017 here, so going back 100 gives
    // 94917.
    file.Seek(static_cast<unsigned long>(-100L), ZoFile::FROM_CURRENT);
    at -= 100;
    expectRead(100);
    file.Seek(10, ZoFile::FROM_START);
    at = 10;
    expectRead(1);
    file.Seek(static_cast<unsigned long>(-4L), ZoFile::FROM_END);
    at = bytes.size() - 4;
    expectRead(4);
    EXPECT_FALSE(file.End()) << "every byte asked for was there";
    expectRead(1);
    EXPECT_TRUE(file.End());
    // Seeking back clears the end state that the short read set.
    file.Seek(0, ZoFile::FROM_START);
    at = 0;
    EXPECT_FALSE(file.End());
    expectRead(8);
    EXPECT_EQ(file.Size(), bytes.size());
    EXPECT_EQ(file.Tell(), 8u);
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
    // After the last line feed nothing is left: the result is 0 and the line is emptied instead of
    // keeping "cd".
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
    // The buffer holds 6 characters and "home" fills 4, so the string is cut to the count read; it
    // is set back to 6 before the next file.
    got.resize(file.Read(&got[0], got.size()));
    EXPECT_EQ(got, "home");
    // Nothing lies under the prefix for this path, so Open falls back to the path as given.
    ASSERT_TRUE(file.Open(PathOf("bundle/save.txt"), 1, "/Documents/"));
    got.assign(6, '\0');
    got.resize(file.Read(&got[0], got.size()));
    EXPECT_EQ(got, "bundle");
    // The user directory outlives the fixture, so it is reset before TearDown removes the folder
    // it names.
    ubxSetUserDirectory(nullptr);
}

}  // namespace
