/*
 * Checks the byte containers and file helpers: growth and reset of a DataContainer, the first
 * block of a BiteBuffer, files saved behind a digest, and a plain text save. The file tests work
 * in a temporary home folder and compare the raw bytes on disk as well as what loads back, so the
 * file layout is fixed along with the round trip.
 */
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "BiteBuffer.h"
#include "CommonTempHome.h"
#include "Core/StringStream.h"
#include "DataContainer.h"
#include "FileHandler.h"

namespace VeyGame {
namespace {

TEST(DataContainerTest, GrowsByTheStepOrExactlyAsNeeded) {
    struct Case {
        int append;
        int capacity;
    };
    // Each container has room for 16 bytes and holds 10. Appending 8 needs 18, and one step of 4
    // gives 20; appending 12 needs 22, more than one step gives, so it grows to exactly 22;
    // appending 6 just fills the 16.
    const Case cases[] = {{8, 20}, {12, 22}, {6, 16}};
    const unsigned char bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (const Case& c : cases) {
        DataContainer container(16, 4);
        container.Append(bytes, 10);
        const unsigned char* before = container.GetData();
        EXPECT_EQ(container.Append(bytes, c.append), 10 + c.append);
        EXPECT_EQ(container.GetCapacity(), c.capacity) << c.append;
        // A pointer from GetData holds only until an append has to grow the container.
        EXPECT_EQ(container.GetData() == before, c.capacity == 16);
        EXPECT_EQ(std::memcmp(container.GetData(), bytes, 10), 0);
        EXPECT_EQ(std::memcmp(container.GetData() + 10, bytes, static_cast<std::size_t>(c.append)), 0);
    }
}

TEST(DataContainerTest, ResetKeepsAnArrayOfTheSameCapacityAndRefusesOverflow) {
    DataContainer container(16, 4);
    const unsigned char* array = container.GetData();
    container.Append("abc", 3);
    container.Reset(16);
    EXPECT_EQ(container.GetData(), array);
    EXPECT_EQ(container.GetLength(), 0);
    // A capacity of 0 leaves no array at all; the next append of 2 bytes then gets one step of 4.
    container.Reset(0);
    EXPECT_EQ(container.GetData(), nullptr);
    EXPECT_EQ(container.Append("xy", 2), 2);
    EXPECT_EQ(container.GetCapacity(), 4);
    // A negative length, and one that would take the total past INT_MAX, are refused: the length
    // stays 2 and the capacity 4.
    EXPECT_EQ(container.Append("z", -1), 2);
    EXPECT_EQ(container.Append("z", INT_MAX), 2);
    EXPECT_EQ(container.GetCapacity(), 4);
}

TEST(BiteBufferTest, StartsWithOneZeroBlock) {
    BiteBuffer buffer;
    // Stands for earlier use: InitBuffVec has to replace this unset block and the 7 below with a
    // single zeroed block and fresh words.
    buffer.mBlocks.push_back(new unsigned char[BiteBuffer::kBlockSize]);
    buffer.mWords[0] = 7;
    buffer.InitBuffVec();
    ASSERT_EQ(buffer.mBlocks.size(), 1u);
    EXPECT_EQ(buffer.mWords[2], 8192u);
    EXPECT_EQ(buffer.mWords[0], 0u);
    EXPECT_EQ(buffer.mBlocks[0][0], 0);
    EXPECT_EQ(buffer.mBlocks[0][1023], 0);
}

TEST(FileHandlerTest, SavesDigestThenPayloadAndRefusesDamagedFiles) {
    CommonTempHome home;
    const std::string path = home.At("chat.dat");
    Talum::StringStream out;
    out.Write(std::string("hello, chat"));
    ASSERT_TRUE(FileHandler::Save(path, out));
    const std::string saved = home.Read("chat.dat");
    // The digest takes the first 32 characters as text, so the payload starts at index 32.
    EXPECT_EQ(saved.substr(0, 32), FileHandler::MapMd5Key("hello, chat", 11));
    EXPECT_EQ(saved.substr(32), "hello, chat");

    Talum::StringStream in;
    ASSERT_TRUE(FileHandler::Load(path, in));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.GetBuffer()), in.GetSize()), "hello, chat");

    Talum::StringStream kept;
    kept.Write(std::string("old"));
    std::string changed = saved;
    // One changed payload byte no longer fits the digest, so the load fails and kept still holds
    // its 3 old bytes.
    changed[32] = 'H';
    home.Write("chat.dat", changed);
    EXPECT_FALSE(FileHandler::Load(path, kept));
    EXPECT_EQ(kept.GetSize(), 3u);

    // An empty payload can be saved, as a file of the digest alone, but loading that file fails.
    Talum::StringStream empty;
    ASSERT_TRUE(FileHandler::Save(path, empty));
    EXPECT_EQ(home.Read("chat.dat"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(FileHandler::Load(path, kept));
    EXPECT_FALSE(FileHandler::Load(home.At("missing.dat"), kept));
}

TEST(SaveStringToFileTest, WritesTheTextAndALineFeed) {
    CommonTempHome home;
    // The string holds 8 bytes, but the text written ends at the zero byte inside it.
    EXPECT_EQ(SaveStringToFile("ios_tag", std::string("tag\0rest", 8)), 1);
    EXPECT_EQ(home.Read("Library/Caches/LocalData/ios_tag.txt"), "tag\n");
    // A second save replaces the file instead of adding to it.
    EXPECT_EQ(SaveStringToFile("ios_tag", "second"), 1);
    EXPECT_EQ(home.Read("Library/Caches/LocalData/ios_tag.txt"), "second\n");
}

}  // namespace
}  // namespace VeyGame
