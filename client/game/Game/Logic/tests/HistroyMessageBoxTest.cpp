/*
 * Checks the message history that a player keeps per friend: its order and limits in memory, its
 * save file, and what survives when that file is damaged. Every test runs in a temporary data
 * folder with a clock it moves by hand, since saving is limited by time. Most tests add messages
 * to a board, which saves itself when the limit allows, and then look at the board, at the file's
 * bytes or at a second board that loads the same file. The damage table builds file contents byte
 * by byte with small helpers instead.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileHandler.h"
#include "HistroyMessageBox.h"
#include "Player.h"
#include "TempDataRoot.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// The clock hook takes a plain function pointer, which can capture nothing, so the current time
// lives in a file-level variable that tests advance.
std::int64_t sHistoryNow = 1700000000;
std::int64_t HistoryClock() { return sHistoryNow; }

// Binary mode keeps zero bytes and line ends as they are. A file that can't be opened reads as an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

class MessageBoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.Made());
        sHistoryNow = 1700000000;
        Player::SetDeviceClock(&HistoryClock);
        // The save clock is static and shared by all boards. Without a reset, a save in one test
        // could hold back the first save of the next.
        HistroyMessageBox::ResetSaveClock();
    }
    void TearDown() override {
        Player::SetDeviceClock(nullptr);
        HistroyMessageBox::ResetSaveClock();
    }
    // Built before SetUp and destroyed after TearDown, so the folder exists for the whole test.
    TempDataRoot root;
};

TEST_F(MessageBoxFixture, HistoryRoundTripsThroughItsFile) {
    {
        HistroyMessageBox board("ME000001");
        EXPECT_EQ(board.GetFilePath(), root.Path() + "/Library/Caches/Msg/ME000001.msg");
        board.AddHistroyMsg(1, "FRIEND01", "FRIEND01", "Ada", "hi", 500);
        board.AddHistroyMsg(2, "FRIEND02", "FRIEND02", "Bo", std::string("x\0y", 3), 400);
        board.PrepareAddSelfMsg("ME000001", "Me", "hello back");
        // A message of the player's own is first prepared without an id or time; this call files
        // it in the conversation with both.
        board.AddSelfWaittingMsg(3, "FRIEND01", 600);
        board.PrepareAddSelfMsg("ME000001", "Me", "lost");
        board.DiscardWaittingMsg("FRIEND01");
        // The prepared text was discarded just before, so nothing is waiting and id 4 adds no
        // message. The conversation therefore ends with two messages, not three.
        board.AddSelfWaittingMsg(4, "FRIEND01", 700);
        // The additions above may have used up the current save interval; the reset lets the
        // explicit save go through.
        HistroyMessageBox::ResetSaveClock();
        ASSERT_TRUE(board.SaveHistroyMsg());
    }
    HistroyMessageBox again("ME000001");
    ASSERT_EQ(again.GetSessionCount(), 2u);
    const HistroyMessageBox::SessionHistroyMsgs* first = again.GetSession("FRIEND01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->time, 500u);
    ASSERT_EQ(first->messages.size(), 2u);
    // Messages are kept newest first: id 3 at 600 comes before id 1 at 500.
    EXPECT_EQ(first->messages[0].id, 3u);
    EXPECT_EQ(first->messages[0].text3, "hello back");
    EXPECT_EQ(first->messages[0].time, 600u);
    EXPECT_EQ(first->messages[1].text2, "Ada");
    // The text holds a zero byte. It comes back whole only if its length is stored; read as a C
    // string it would end after "x".
    EXPECT_EQ(again.GetHistroyMsg("FRIEND02")->at(0).text3, std::string("x\0y", 3));
    EXPECT_EQ(again.GetHistroyMsg("NOBODY01"), nullptr);

    again.DeleteAllMsg();
    EXPECT_EQ(again.GetSessionCount(), 0u);
    EXPECT_FALSE(Exists(again.GetFilePath()));
}

TEST_F(MessageBoxFixture, ConversationsKeepTheirThreeNewestAndFiftyAtMost) {
    HistroyMessageBox board("ME000001");
    board.AddHistroyMsg(1, "FRIEND01", "F", "N", "one", 10);
    board.AddHistroyMsg(2, "FRIEND01", "F", "N", "two", 30);
    board.AddHistroyMsg(3, "FRIEND01", "F", "N", "three", 20);
    board.AddHistroyMsg(3, "FRIEND01", "F", "N", "again", 99);  // the same id: nothing changes
    // Time 5 is older than the three kept (30, 20 and 10), so this message is dropped at once.
    board.AddHistroyMsg(4, "FRIEND01", "F", "N", "four", 5);
    const std::vector<HistroyMessageBox::HistroyMsg>* list = board.GetHistroyMsg("FRIEND01");
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].text3, "two");
    EXPECT_EQ((*list)[1].text3, "three");
    EXPECT_EQ((*list)[2].text3, "one");
    // The conversation time is the earliest ever added, the dropped message's included.
    EXPECT_EQ(board.GetSession("FRIEND01")->time, 5u);

    // Adds 49 conversations, FRIEND02 to FRIEND50, with times 1002 to 1050. With FRIEND01 that
    // makes exactly fifty.
    for (int i = 2; i <= 50; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "FRIEND%02d", i);
        board.AddHistroyMsg(100 + i, key, key, "N", "t", 1000 + i);
    }
    EXPECT_EQ(board.GetSessionCount(), 50u);
    // The 51st conversation pushes out the one with the earliest time, FRIEND01 at 5.
    board.AddHistroyMsg(200, "LATECOMER", "L", "N", "t", 5000);
    EXPECT_EQ(board.GetSessionCount(), 50u);
    EXPECT_EQ(board.GetSession("FRIEND01"), nullptr);
    // A 51st conversation older than all the others is the one removed.
    board.AddHistroyMsg(201, "ANCIENT1", "A", "N", "t", 1);
    EXPECT_EQ(board.GetSession("ANCIENT1"), nullptr);
    EXPECT_NE(board.GetSession("LATECOMER"), nullptr);
}

TEST_F(MessageBoxFixture, SavesAtMostEverySixSeconds) {
    HistroyMessageBox board("ME000001");
    board.AddHistroyMsg(1, "FRIEND01", "F", "N", "one", 10);
    const std::string afterFirst = ReadFile(board.GetFilePath());
    EXPECT_FALSE(afterFirst.empty());
    sHistoryNow += 2;
    board.AddHistroyMsg(2, "FRIEND01", "F", "N", "two", 11);
    EXPECT_EQ(ReadFile(board.GetFilePath()), afterFirst);
    // Now six seconds after the first save, though four after the skipped one: the wait counts
    // from the last real save, and exactly six is enough.
    sHistoryNow += 4;
    board.AddHistroyMsg(3, "FRIEND01", "F", "N", "three", 12);
    EXPECT_NE(ReadFile(board.GetFilePath()), afterFirst);
    HistroyMessageBox reread("ME000001");
    // The second message was not saved when it was added, but the next save writes the whole
    // history, so it is not lost.
    EXPECT_EQ(reread.GetHistroyMsg("FRIEND01")->size(), 3u);
}

// Little-endian pieces of a history body.
std::string U32(std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}
// The low word comes first, which keeps all eight bytes in little-endian order.
std::string U64(std::uint64_t v) {
    return U32(static_cast<std::uint32_t>(v)) + U32(static_cast<std::uint32_t>(v >> 32));
}
std::string Text(const std::string& t) { return U32(static_cast<std::uint32_t>(t.size())) + t; }
// The layout is key, conversation time, message count, then one message: id, sender, name, text
// and time. With an eight-letter key it takes 64 bytes.
std::string Conversation(const std::string& key, std::uint64_t id) {
    return Text(key) + U64(7) + U32(1) + U64(id) + Text(key) + Text("N") + Text("msg") + U64(7);
}
std::string Digested(const std::string& content) {
    return FileHandler::MapMd5Key(content.data(), content.size()) + content;
}

TEST_F(MessageBoxFixture, DamagedFilesTable) {
    const std::string good = U32(1) + U32(2) + Conversation("FRIEND01", 1) + Conversation("FRIEND02", 2);
    // Announces three conversations but holds one; a case appends a broken second one to it.
    const std::string oneThenBad = U32(1) + U32(3) + Conversation("FRIEND01", 1);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> keys;
    };
    std::string tampered = Digested(good);
    // One bit changes after the digest was computed, so the two no longer match.
    tampered[40] ^= 1;
    // A wrong digest loads nothing. With a right digest, conversations read before the damage are
    // kept, and a huge count or length must end the reading where the bytes run out.
    const Case cases[] = {
        {"whole", Digested(good), {"FRIEND01", "FRIEND02"}},
        {"cut short", Digested(good).substr(0, 60), {}},
        {"digest wrong", tampered, {}},
        {"old form, first word 0",
         U32(0) + U32(2) + Conversation("FRIEND01", 1) + Conversation("FRIEND02", 2),
         {"FRIEND01", "FRIEND02"}},
        {"old form, first word -1", U32(0xFFFFFFFFu) + U32(1) + Conversation("FRIEND01", 1), {}},
        {"a key length of 0xFFFFFFFF",
         Digested(U32(1) + U32(2) + Conversation("FRIEND01", 1) + U32(0xFFFFFFFFu) + "k"),
         {"FRIEND01"}},
        {"a count of a billion", Digested(U32(1) + U32(1000000000u) + Conversation("FRIEND01", 1)), {"FRIEND01"}},
        {"a message count of a billion",
         Digested(oneThenBad + Text("FRIEND02") + U64(1) + U32(1000000000u) + U64(9)),
         {"FRIEND01"}},
        {"too short for a word", std::string("\0\0\0", 3), {}},
    };
    HistroyMessageBox board("ME000001");
    for (const Case& c : cases) {
        WriteFile(board.GetFilePath(), c.bytes);
        // One board serves all cases, so loading must also replace what the last case left: "cut
        // short" expects none right after "whole" loaded two.
        board.LoadHistroyMsg();
        std::vector<std::string> keys;
        for (const char* key : {"FRIEND01", "FRIEND02"}) {
            if (board.GetSession(key) != nullptr) keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_EQ(board.GetSessionCount(), c.keys.size()) << c.what;
        // Reading changes no file.
        EXPECT_EQ(ReadFile(board.GetFilePath()), c.bytes) << c.what;
    }
}

TEST_F(MessageBoxFixture, OpenIdsStayInsideTheMessageFolder) {
    HistroyMessageBox board("../up/evil");
    const std::string folder = root.Path() + "/Library/Caches/Msg/";
    ASSERT_EQ(board.GetFilePath().compare(0, folder.size(), folder), 0);
    // No further slash after the folder means the id became a single file name, so its "../" can't
    // lead out of the folder.
    EXPECT_EQ(board.GetFilePath().find('/', folder.size()), std::string::npos);
    board.AddHistroyMsg(1, "FRIEND01", "F", "N", "t", 1);
    EXPECT_TRUE(Exists(board.GetFilePath()));

    HistroyMessageBox nobody("");
    EXPECT_EQ(nobody.GetFilePath(), "");
}

TEST_F(MessageBoxFixture, NoHomeFolderNoFile) {
    // A home path longer than any path the platform can give.
    ubxSetUserDirectory(("/" + std::string(5000, 'h')).c_str());
    HistroyMessageBox board("ME000001");
    EXPECT_EQ(board.GetFilePath(), "");
    // Without a path the message still goes into memory; only the save fails.
    board.AddHistroyMsg(1, "FRIEND01", "F", "N", "t", 1);
    EXPECT_FALSE(board.SaveHistroyMsg());
    EXPECT_EQ(board.GetSessionCount(), 1u);
    ubxSetUserDirectory(root.Path().c_str());
}

}  // namespace
}  // namespace VeyGame
