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

}  // namespace
