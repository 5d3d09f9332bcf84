#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "AtomicFile.h"
#include "TempDataRoot.h"

namespace {

struct RewriteCase {
    const char* name;
    std::string held;
    mode_t heldMode;
    std::string written;
    mode_t writtenMode;
    bool leftAlone;
};

TEST(AtomicFileTest, AFileThatHoldsTheBytesAlreadyIsLeftAlone) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());
    const RewriteCase cases[] = {
        {"same bytes and bits", "<plist>1</plist>", 0600, "<plist>1</plist>", 0600, true},
        {"empty both times", "", 0600, "", 0600, true},
        {"one byte differs", "<plist>1</plist>", 0600, "<plist>2</plist>", 0600, false},
        {"held is longer", "<plist>1</plist>\n", 0600, "<plist>1</plist>", 0600, false},
        {"held is shorter", "<plist>1</plist>", 0600, "<plist>1</plist>\n", 0600, false},
        {"other bits", "<plist>1</plist>", 0644, "<plist>1</plist>", 0600, false},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = root.Path() + "/Store/file.plist";
        ASSERT_TRUE(WriteFileAtomically(path, c.held, c.heldMode, 0700));
        struct stat before;
        ASSERT_EQ(0, stat(path.c_str(), &before));
        ASSERT_TRUE(WriteFileAtomically(path, c.written, c.writtenMode, 0700));
        struct stat after;
        ASSERT_EQ(0, stat(path.c_str(), &after));
        // A rewrite renames a new file over the old one: the name points at another inode.
        EXPECT_EQ(c.leftAlone, before.st_ino == after.st_ino);
        EXPECT_EQ(c.writtenMode, after.st_mode & 07777);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, &bytes));
        EXPECT_EQ(c.written, bytes);
        EXPECT_NE(0, access((path + ".tmp").c_str(), F_OK));
        ASSERT_EQ(0, unlink(path.c_str()));
    }
}

TEST(AtomicFileTest, BackgroundWritesLandInOrderAndFailuresAreLogged) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());
    const std::string first = root.Path() + "/Store/first.plist";
    const std::string second = root.Path() + "/Store/second.plist";
    for (int i = 0; i < 50; ++i) {
        WriteFileAtomicallyInBackground(first, "first " + std::to_string(i), 0600, 0700, "Test");
        WriteFileAtomicallyInBackground(second, "second " + std::to_string(i), 0644, 0700, "Test");
    }
    FinishBackgroundWrites();
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(first, &bytes));
    EXPECT_EQ("first 49", bytes);
    ASSERT_TRUE(ReadWholeFile(second, &bytes));
    EXPECT_EQ("second 49", bytes);
    struct stat info;
    ASSERT_EQ(0, stat(first.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 07777);

    // A folder where the file should be: the write fails, says so, and leaves the folder as it was.
    const std::string blocked = root.Path() + "/Store/blocked";
    ASSERT_EQ(0, mkdir(blocked.c_str(), 0700));
    testing::internal::CaptureStderr();
    WriteFileAtomicallyInBackground(blocked, "bytes", 0600, 0700, "Test");
    FinishBackgroundWrites();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("Test: cannot write \"" + blocked + "\""));
    ASSERT_EQ(0, stat(blocked.c_str(), &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

}  // namespace
