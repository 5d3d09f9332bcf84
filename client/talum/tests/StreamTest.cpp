/*
 * Checks the memory stream and the file stream, which share the calls for seeking, reading,
 * writing and reading lines. For the memory stream the focus is on growth, on refusing offsets
 * outside the content, and on leaving the state unchanged after a refusal. For the file stream it
 * is on behaviour without a file, long lines, and the choice of an updated copy over the plain
 * name. The two differ in places, notably in seeks from the end and in short reads, so code cannot
 * swap one for the other blindly.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Core/FileStream.h"
#include "Core/StringStream.h"
#include "ubxFile.h"

namespace {

using Talum::FileStream;
using Talum::StringStream;

std::string TempPath(const std::string& name) { return ::testing::TempDir() + name; }

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    // A fatal assertion inside a helper leaves just the helper; the calling test goes on.
    ASSERT_NE(file, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

// An unsigned long that moves back by distance.
unsigned long Back(unsigned long distance) { return 0UL - distance; }

TEST(StringStream, GrowsByDoubling) {
    StringStream stream;
    EXPECT_EQ(stream.GetCapacity(), 4u);
    const char bytes[] = "0123456789";
    ASSERT_TRUE(stream.Write(bytes, 6));
    // Six bytes do not fit in 4, so the capacity doubles once to 8. Ten bytes then take it to 16,
    // while the size counts just the bytes written.
    EXPECT_EQ(stream.GetCapacity(), 8u);
    ASSERT_TRUE(stream.SetOffset(0, ubxFileSeekSet));
    ASSERT_TRUE(stream.Write(bytes, 10));
    EXPECT_EQ(stream.GetCapacity(), 16u);
    EXPECT_EQ(stream.GetSize(), 10u);
    EXPECT_EQ(memcmp(stream.GetBuffer(), bytes, 10), 0);

    // From a capacity of 0 growth starts at 1.
    StringStream empty(0);
    ASSERT_TRUE(empty.Write(bytes, 3));
    // Growth runs 1, 2, 4 until three bytes fit. Doubling 0 would never get anywhere.
    EXPECT_EQ(empty.GetCapacity(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(empty.GetBuffer()), 3), "012");
}

TEST(StringStream, SetReplacesTheContentUnlessEmpty) {
    StringStream stream;
    ASSERT_TRUE(stream.Set("abcdefghij", 10));
    EXPECT_EQ(stream.GetCapacity(), 16u);
    // A refused Set must leave the old ten bytes in place, so both checks have to come before
    // anything is cleared.
    EXPECT_FALSE(stream.Set("xyz", 0));
    EXPECT_FALSE(stream.Set(nullptr, 3));
    EXPECT_EQ(stream.GetSize(), 10u);
    ASSERT_TRUE(stream.Set("xyz", 3));
    EXPECT_EQ(stream.GetSize(), 3u);
    // Index 3 lies past the size of 3 but inside the capacity, so the read is valid.
    EXPECT_EQ(stream.GetBuffer()[3], 0) << "the old content is cleared";
    // Its own content as the source.
    ASSERT_TRUE(stream.Set(stream.GetBuffer() + 1, 2));
    std::string text;
    ASSERT_TRUE(stream.Read(text, 2));
    EXPECT_EQ(text, "yz");
}

TEST(StringStream, OffsetsAndReads) {
    StringStream stream;
    ASSERT_TRUE(stream.Set("0123456789", 10));
    char byte = 0;
    ASSERT_TRUE(stream.SetOffset(0, ubxFileSeekEnd));
    // Seeking to the end lands on the last byte, 10 - 1 = 9, and not behind it as with fseek.
    // Appending therefore needs an absolute seek to the size.
    EXPECT_EQ(stream.GetOffset(), 9);
    ASSERT_TRUE(stream.Read(&byte, 1));
    EXPECT_EQ(byte, '9');
    EXPECT_TRUE(stream.IsEnd());

    char five[5];
    ASSERT_TRUE(stream.SetOffset(8, ubxFileSeekSet));
    // Reads are all or nothing: 8 + 5 is past 10, so nothing is taken and the offset stays at 8.
    EXPECT_FALSE(stream.Read(five, 5));
    EXPECT_EQ(stream.GetOffset(), 8);

    // Offsets are unsigned, so a step back is passed as a wrapped value: 8 plus the wrapped -3
    // gives 5.
    ASSERT_TRUE(stream.SetOffset(Back(3), ubxFileSeekCur));
    EXPECT_EQ(stream.GetOffset(), 5);
    ASSERT_TRUE(stream.SetOffset(2, ubxFileSeekCur));
    EXPECT_EQ(stream.GetOffset(), 7);
}

TEST(StringStream, OffsetsOutsideTheStreamAreRefused) {
    // Filled streams start at offset 1. Going back 5 would give -4, and going forward 0xFFFFFFFF
    // would give exactly 2^32, which wraps to 0 in 32 bits and would look valid. An empty stream
    // has no last byte for a seek from the end to land on.
    const struct {
        const char* what;
        unsigned long size;
        unsigned long offset;
        ubxFileSeekOrigin origin;
    } rows[] = {
        {"from the end of an empty stream", 0, 0, ubxFileSeekEnd},
        {"before the start", 4, Back(1), ubxFileSeekSet},
        {"back past the start", 4, Back(5), ubxFileSeekCur},
        {"past 32 bits", 4, 0x100000000UL, ubxFileSeekSet},
        {"forward past 32 bits", 4, 0xFFFFFFFFUL, ubxFileSeekCur},
        {"from the end, past the start", 4, 4, ubxFileSeekEnd},
    };
    for (const auto& row : rows) {
        StringStream stream;
        if (row.size > 0) {
            stream.Set("abcd", row.size);
            stream.SetOffset(1, ubxFileSeekSet);
        }
        const long before = stream.GetOffset();
        EXPECT_FALSE(stream.SetOffset(row.offset, row.origin)) << row.what;
        EXPECT_EQ(stream.GetOffset(), before) << row.what;
    }
}

TEST(StringStream, OffsetsPastTheContentAreRefusedAndTheEndAppends) {
    StringStream stream;
    ASSERT_TRUE(stream.Write("ab", 2));
    // A seek to 3e9 followed by a one-byte write would allocate 3 GB.
    for (unsigned long offset : {3UL, 3000000000UL, 0xFFFFFFF0UL}) {
        EXPECT_FALSE(stream.SetOffset(offset, ubxFileSeekSet)) << offset;
        EXPECT_EQ(stream.GetOffset(), 2);
    }
    EXPECT_FALSE(stream.SetOffset(1, ubxFileSeekCur));
    ASSERT_TRUE(stream.SetOffset(2, ubxFileSeekSet));
    ASSERT_TRUE(stream.Write("z", 1));
    EXPECT_EQ(stream.GetSize(), 3u);
    EXPECT_EQ(stream.GetCapacity(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetBuffer()), 3), "abz");
}

TEST(StringStream, SetGivesBackTheCapacityOfLargerContent) {
    StringStream stream;
    const std::string big(1000, 'x');
    ASSERT_TRUE(stream.Write(big));
    // Doubling from 4 reaches 1024 as the first capacity that holds 1000 bytes.
    EXPECT_EQ(stream.GetCapacity(), 1024u);
    ASSERT_TRUE(stream.Set("abcdef", 6));
    // Set picks the capacity anew from the new length, so one large text does not hold its memory
    // for good.
    EXPECT_EQ(stream.GetCapacity(), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetBuffer()), 6), "abcdef");
    ASSERT_TRUE(stream.Set(big.data(), 17));
    EXPECT_EQ(stream.GetCapacity(), 32u);
}

TEST(StringStream, LinesAndTexts) {
    StringStream stream;
    ASSERT_TRUE(stream.Write(std::string("one\ntwo")));
    stream.SetOffset(0, ubxFileSeekSet);
    std::string line;
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "one\n");
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "two");
    // At the end ReadLine still returns true, with an empty line. A loop over lines has to stop on
    // IsEnd(), since the return value would keep it running.
    EXPECT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "");

    ASSERT_TRUE(stream.Set("ab\0cd", 5));
    ASSERT_TRUE(stream.Read(line, 5));
    // The text stops at the first zero byte, yet the offset moves past all five bytes read.
    EXPECT_EQ(line, "ab");
    EXPECT_EQ(stream.GetOffset(), 5);
}

TEST(FileStream, WithoutAFileNothingHappens) {
    FileStream stream;
    char byte;
    std::string text;
    // A closed stream is neither at its end nor in error, so a loop that waits for IsEnd() would
    // not finish. IsOpen() has to be checked first.
    EXPECT_FALSE(stream.IsEnd());
    EXPECT_FALSE(stream.IsError());
    EXPECT_EQ(stream.GetSize(), 0u);
    EXPECT_FALSE(stream.SetOffset(0, ubxFileSeekSet));
    EXPECT_EQ(stream.GetOffset(), -1);
    EXPECT_FALSE(stream.Read(&byte, 1));
    EXPECT_FALSE(stream.Write(&byte, 1));
    EXPECT_FALSE(stream.ReadLine(text));
    FileStream missing(TempPath("talum_no_such_file").c_str(), "rb");
    EXPECT_FALSE(missing.IsOpen());
}

TEST(FileStream, SizeRewindsAndLongLinesComeInPieces) {
    const std::string path = TempPath("talum_lines.txt");
    const std::string longLine(2000, 'x');
    WriteFile(path, longLine + "\nend");
    FileStream stream(path.c_str(), "rb");
    ASSERT_TRUE(stream.IsOpen());
    ASSERT_TRUE(stream.SetOffset(100, ubxFileSeekSet));
    // 2000 + 1 + 3 bytes. Asking for the size moves the position to the start, so a caller in the
    // middle of reading must restore its offset.
    EXPECT_EQ(stream.GetSize(), 2004u);
    EXPECT_EQ(stream.GetOffset(), 0);

    std::string line;
    ASSERT_TRUE(stream.ReadLine(line));
    // One call returns at most 1022 characters, and the remaining 2000 - 1022 = 978 follow with
    // the newline. A piece without a newline is therefore not always the last line.
    EXPECT_EQ(line, std::string(1022, 'x'));
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, std::string(978, 'x') + "\n");
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "end");
    ASSERT_TRUE(stream.ReadLine(line));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(stream.IsEnd());
}

TEST(FileStream, WriteThenReadBack) {
    const std::string path = TempPath("talum_write.bin");
    {
        // The inner scope closes the file, so the bytes are flushed before the same path is opened
        // for reading.
        FileStream out(path.c_str(), "wb");
        ASSERT_TRUE(out.IsOpen());
        EXPECT_TRUE(out.Write(std::string("head")));
        EXPECT_TRUE(out.Write("\0tail", 5));
    }
    FileStream in(path.c_str(), "rb");
    std::string text;
    // Asks for 100 bytes of a 9-byte file. Unlike the memory stream, this one accepts a short
    // read.
    ASSERT_TRUE(in.Read(text, 100));
    EXPECT_EQ(text, "head") << "up to the first zero byte; a short read is no error";
    EXPECT_TRUE(in.IsEnd());
    // Counts from behind the last byte, as fseek does: 9 - 4 = 5, where "tail" begins.
    ASSERT_TRUE(in.SetOffset(Back(4), ubxFileSeekEnd));
    // Zeroed and one byte longer than the read, so that the text ends with a terminator.
    char tail[5] = {};
    ASSERT_TRUE(in.Read(tail, 4));
    EXPECT_STREQ(tail, "tail");
}

TEST(FileStream, OpensTheUpdateFolderCopyOfAListedFile) {
    const std::string home = TempPath("talum_home");
    const std::string upgrade = home + ubxUpgradePrefix;
    ASSERT_EQ(ubxCreateDirectories(upgrade.c_str()), 0);
    // The list names the files that have a copy in the update folder, one per line.
    WriteFile(upgrade + ubxUpgradeListName, "talum_overlay.txt\n");
    WriteFile(upgrade + "talum_overlay.txt", "updated");
    ubxSetUserDirectory(home.c_str());
    // The list has to be loaded again once the user directory has changed, or the new entry would
    // not be known.
    ubxFileReloadUpdateList();

    FileStream stream;
    const bool opened = stream.Open("talum_overlay.txt", "rb");
    std::string text;
    if (opened) stream.Read(text, 64);
    stream.Close();
    // The user directory is global. It is restored before the first assertion on the result,
    // because a failing ASSERT leaves the test at once and later tests would run with the
    // temporary folder.
    ubxSetUserDirectory(nullptr);
    ubxFileReloadUpdateList();
    ASSERT_TRUE(opened);
    EXPECT_EQ(text, "updated");
}

}  // namespace
