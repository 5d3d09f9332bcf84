/*
 * Checks the path-splitting helpers row by row: each row gives one path and the string that each
 * of the five splitting calls must return for it. A separate test covers the turning of
 * backslashes.
 */
#include <string>

#include <gtest/gtest.h>

#include "ZoFileName.h"

namespace {

struct NameCase {
    std::string path;
    std::string pathName;
    std::string fileName;
    std::string suffName;
    std::string nonExt;
    std::string safeName;
};

TEST(ZoFileNameHelper, SplitsPaths) {
    // The suffix is cut at the last dot of the whole path, so "a.b/c" gives ".b/c" and leaves "a".
    // SafeName starts from the file name instead and gives "c".
    const NameCase cases[] = {
        {"a/b/c.png", "a/b/", "c.png", ".png", "a/b/c", "c"},
        {"a\\b.png", "a\\", "b.png", ".png", "a\\b", "b"},
        {"c.png", "", "c.png", ".png", "c", "c"},
        {"a.b/c", "a.b/", "c", ".b/c", "a", "c"},                   // the dot of a folder name
        {"a\\b/c.d.e", "a\\b/", "c.d.e", ".e", "a\\b/c.d", "c.d"},  // "/" wins over a backslash
        {"dir/", "dir/", "", "", "dir/", ""},
        {"", "", "", "", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ZoFileNameHelper::PathName(c.path), c.pathName);
        EXPECT_EQ(ZoFileNameHelper::FileName(c.path), c.fileName);
        EXPECT_EQ(ZoFileNameHelper::SuffName(c.path), c.suffName);
        EXPECT_EQ(ZoFileNameHelper::FileNameNonExt(c.path), c.nonExt);
        EXPECT_EQ(ZoFileNameHelper::SafeName(c.path), c.safeName);
    }
}

TEST(ZoFileNameHelper, UnixNameTurnsBackslashes) {
    EXPECT_EQ(ZoFileNameHelper::UnixName("a\\b\\c"), "a/b/c");
    EXPECT_EQ(ZoFileNameHelper::UnixName("a/b"), "a/b");
}

}  // namespace
