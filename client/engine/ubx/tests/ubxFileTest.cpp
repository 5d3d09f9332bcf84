/*
 * Pins down the return values of the ubxFile calls, which in places differ from those of the C
 * stdio calls they resemble. Tests that need a file work in a TempFolder and close their handle
 * before the folder goes away. Content is prepared or checked through the plain stream helpers, so
 * that a fault in ubxFile cannot hide itself on both sides.
 */
#include <string>

#include <gtest/gtest.h>

#include "ubxFile.h"
#include "ubxTestFolders.h"

namespace {

// Mostly the answer is 0 or null, with two exceptions: seek reports 1, and the end-of-file check
// is non-zero, so a loop that reads until the end stops on a null handle. The buffer must come
// through unchanged.
TEST(ubxFile, NullHandleIsHarmless) {
    char buffer[8] = "keep";
    EXPECT_EQ(ubxFileClose(nullptr), 0);
    EXPECT_EQ(ubxFileRead(buffer, 1, sizeof(buffer), nullptr), 0u);
    EXPECT_EQ(ubxFileWrite(buffer, 1, sizeof(buffer), nullptr), 0u);
    EXPECT_EQ(ubxFileSeek(nullptr, 0, ubxFileSeekSet), 1);
    EXPECT_EQ(ubxFileTell(nullptr), 0);
    EXPECT_EQ(ubxFileGetSize(nullptr), 0);
    EXPECT_EQ(ubxFilePutC('x', nullptr), 0);
    EXPECT_EQ(ubxFilePrintf(nullptr, "%d", 1), 0);
    EXPECT_EQ(ubxFileError(nullptr), 0);
    EXPECT_EQ(ubxFileFlush(nullptr), 0);
    EXPECT_NE(ubxFileEOF(nullptr), 0);
    EXPECT_EQ(ubxFileGetS(buffer, sizeof(buffer), nullptr), nullptr);
    EXPECT_EQ(ubxFileGetFILE(nullptr), nullptr);
    EXPECT_STREQ(buffer, "keep");
}

TEST(ubxFile, OpenFailsWithoutLeavingAHandle) {
    TempFolder folder;
    std::string missing = (folder.Path() / "missing.bin").string();
    EXPECT_EQ(ubxFileOpen(missing.c_str(), "rb", nullptr), nullptr);
    EXPECT_EQ(ubxFileOpen(nullptr, "rb", nullptr), nullptr);
    EXPECT_EQ(ubxFileOpen(missing.c_str(), nullptr, nullptr), nullptr);
}

TEST(ubxFile, WritesAndReadsBack) {
    TempFolder folder;
    std::string path = (folder.Path() / "data.txt").string();

    ubxFile* out = ubxFileOpen(path.c_str(), "wb", nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(ubxFileWrite("abc", 1, 3, out), 3u);
    EXPECT_EQ(ubxFilePutC('\n', out), '\n');
    // Success is 0 here, not the number of characters printed.
    EXPECT_EQ(ubxFilePrintf(out, "%s=%d\n", "n", 42), 0);
    EXPECT_EQ(ubxFileFlush(out), 0);
    EXPECT_EQ(ubxFileError(out), 0);
    // Closing first makes sure buffered bytes are in the file before another stream reads it.
    ubxFileClose(out);
    EXPECT_EQ(ReadTextFile(path), "abc\nn=42\n");

    ubxFile* in = ubxFileOpen(path.c_str(), "rb", nullptr);
    ASSERT_NE(in, nullptr);
    char line[16];
    ASSERT_NE(ubxFileGetS(line, sizeof(line), in), nullptr);
    EXPECT_STREQ(line, "abc\n");
    // Whole items only: 5 bytes left make two items of 2.
    char items[8];
    EXPECT_EQ(ubxFileRead(items, 2, 4, in), 2u);
    // The read wanted 8 bytes and found 5, so it ran into the end and set the mark.
    EXPECT_EQ(ubxFileEOF(in), 1);
    EXPECT_EQ(ubxFileGetS(line, sizeof(line), in), nullptr);
    ubxFileClose(in);
}

TEST(ubxFile, GetSizeKeepsThePosition) {
    TempFolder folder;
    std::string path = (folder.Path() / "ten.bin").string();
    WriteTextFile(path, "0123456789");
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ubxFileSeek(file, 3, ubxFileSeekSet), 0);
    EXPECT_EQ(ubxFileGetSize(file), 10);
    EXPECT_EQ(ubxFileTell(file), 3);
    char c = 0;
    ubxFileRead(&c, 1, 1, file);
    // Reading '3' shows that the real position was kept, not just the reported one.
    EXPECT_EQ(c, '3');
    ubxFileClose(file);
}

// For an open handle the result does not tell whether the move worked; the position does. Seeking
// to -100 returns 0 and leaves the position at 7.
TEST(ubxFile, SeekReportsZeroEvenWhenTheMoveFails) {
    TempFolder folder;
    std::string path = (folder.Path() / "ten.bin").string();
    WriteTextFile(path, "0123456789");
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ubxFileSeek(file, -2, ubxFileSeekEnd), 0);
    EXPECT_EQ(ubxFileTell(file), 8);
    EXPECT_EQ(ubxFileSeek(file, -1, ubxFileSeekCur), 0);
    EXPECT_EQ(ubxFileTell(file), 7);
    EXPECT_EQ(ubxFileSeek(file, -100, ubxFileSeekSet), 0);
    EXPECT_EQ(ubxFileTell(file), 7);
    ubxFileClose(file);
}

TEST(ubxFile, PrintfCutsAt511Bytes) {
    TempFolder folder;
    std::string path = (folder.Path() / "long.txt").string();
    std::string text(600, 'p');
    // Index 510 is the last of the 511 bytes kept, so a cut one byte too early would lose the 'L'.
    text[510] = 'L';
    ubxFile* file = ubxFileOpen(path.c_str(), "w", nullptr);
    ASSERT_NE(file, nullptr);
    ubxFilePrintf(file, "%s", text.c_str());
    ubxFileClose(file);
    EXPECT_EQ(ReadTextFile(path), text.substr(0, 511));
}

// The stream and the handle share one position: a byte taken with fgetc moves ubxFileTell to 1.
TEST(ubxFile, HandsOutItsStream) {
    TempFolder folder;
    std::string path = (folder.Path() / "stream.txt").string();
    WriteTextFile(path, "xyz");
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    ASSERT_NE(file, nullptr);
    FILE* stream = ubxFileGetFILE(file);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(fgetc(stream), 'x');
    EXPECT_EQ(ubxFileTell(file), 1);
    ubxFileClose(file);
}

}  // namespace
