/*
 * Runs the pasteboards against a temporary user directory and uses ResetForTests to stand for a
 * restart of the process. Persistent boards must come back with their items, and a board kept in
 * memory must be gone.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Pasteboard.h"
#include "ubxFile.h"

TEST(Pasteboard, PersistentBoardsOutliveTheProcessAndOthersDoNot) {
    char folder[] = "/tmp/veygame-pasteboard-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string root = folder;
    ubxSetUserDirectory(root.c_str());
    Pasteboard::ResetForTests();

    Pasteboard::generalPasteboard()->setString("copied");
    // The slashes and dots would lead to another folder if the name were used in the path as it
    // is.
    Pasteboard* chat = Pasteboard::pasteboardWithName("content/../x", true);
    ASSERT_NE(nullptr, chat);
    chat->setPersistent(true);
    chat->setItems({{{"content", {1, 2, 3}}, {"other", {4}}}});
    Pasteboard::pasteboardWithName("memory", true)->setData({7}, "t");
    EXPECT_EQ(nullptr, Pasteboard::pasteboardWithName("absent", false));

    // The board pointers taken above end here, so the boards are looked up again.
    Pasteboard::ResetForTests();
    EXPECT_EQ("copied", Pasteboard::generalPasteboard()->string());
    Pasteboard* again = Pasteboard::pasteboardWithName("content/../x", false);
    ASSERT_NE(nullptr, again);
    EXPECT_TRUE(again->isPersistent());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), again->dataForPasteboardType("content"));
    EXPECT_TRUE(again->containsPasteboardTypes("other"));
    EXPECT_FALSE(again->containsPasteboardTypes("missing"));
    EXPECT_EQ(nullptr, Pasteboard::pasteboardWithName("memory", false));

    struct stat info;
    // The hexadecimal form of "content/../x": 63 is 'c', 2f is '/', 2e is '.'.
    const std::string file = root + "/Pasteboards/636f6e74656e742f2e2e2f78.plist";
    ASSERT_EQ(0, stat(file.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    Pasteboard::removePasteboardWithName("content/../x");
    EXPECT_NE(0, stat(file.c_str(), &info));

    Pasteboard::ResetForTests();
    ubxSetUserDirectory(nullptr);
    std::system(("rm -rf '" + root + "'").c_str());
}
