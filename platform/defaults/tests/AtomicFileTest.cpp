#include <chrono>
#include <future>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(AtomicFileTest, WaitingForOneFileDoesNotWaitForAnotherFilesWrite) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());
    const std::string held = root.Path() + "/Store/held.plist";
    const std::string other = root.Path() + "/Store/other.plist";
    ASSERT_TRUE(WriteFileAtomically(other, "other 0", 0600, 0700));
    // The held file's write stops in opening its temporary file, a pipe nobody reads yet: a disk
    // that takes its time.
    ASSERT_EQ(0, mkfifo((held + ".tmp").c_str(), 0600));
    testing::internal::CaptureStderr();
    WriteFileAtomicallyInBackground(held, "held", 0600, 0700, "Test");
    WriteFileAtomicallyInBackground(other, "other 1", 0600, 0700, "Test");
    // A guard only: the wait for the other file ends at once, however long the held write takes.
    std::future<void> otherDone = std::async(std::launch::async, [&other] { FinishBackgroundWritesTo(other); });
    const std::string untouched = root.Path() + "/Store/untouched.plist";
    std::future<void> untouchedDone =
        std::async(std::launch::async, [&untouched] { FinishBackgroundWritesTo(untouched); });
    const bool untouchedWaited = untouchedDone.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(untouchedWaited) << "a file with nothing queued waits for nothing";
    // The other file's write is queued behind the held one: it is done once the pipe is read.
    const int reader = open((held + ".tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    FinishBackgroundWritesTo(held);
    close(reader);
    otherDone.wait();
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(other, &bytes));
    EXPECT_EQ("other 1", bytes);
    // A pipe cannot be flushed to disk: the held write failed, said so, and left no file.
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("Test: cannot write \"" + held + "\""));
    EXPECT_NE(0, access(held.c_str(), F_OK));
}

}  // namespace
