/*
 * Checks which folder a file open lands in when it is given a prefix, and how the list that steers
 * this choice is read. The first fixture lays out an update folder, a home folder and a bundle
 * whose texts name their own folder, so the text read back shows which copy was opened. The list
 * is kept between opens, so a test that rewrites the list file must call ubxFileReloadUpdateList
 * before looking again. The second fixture builds list objects directly from a string, without any
 * folder choice.
 */
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ubxFile.h"
#include "ubxLiveUpdateConstraint.h"
#include "ubxTestFolders.h"

namespace {

std::string ReadThrough(const char* path, const char* prefix) {
    ubxFile* file = ubxFileOpen(path, "rb", prefix);
    if (file == nullptr) return "<none>";
    std::string text = ReadRest(file);
    ubxFileClose(file);
    return text;
}

class ubxUpdateOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        // Three lines, the middle one empty and the last without a line feed.
        WriteTextFile(mFolders.ListFile(), "UI/a.txt\n\nUI/b.txt");
        WriteTextFile(mFolders.UpdateFolder() / "UI/a.txt", "update a");
        WriteTextFile(mFolders.UpdateFolder() / "UI/c.txt", "update c");
        WriteTextFile(mFolders.Bundle() / "UI/a.txt", "bundle a");
        WriteTextFile(mFolders.Bundle() / "UI/b.txt", "bundle b");
        WriteTextFile(mFolders.Bundle() / "UI/c.txt", "bundle c");
        WriteTextFile(mFolders.Home() / "Documents/save.txt", "home save");
        // Must come after the list file is written: lookups use the list loaded last, not the file
        // on disk.
        ubxFileReloadUpdateList();
    }

    // GoogleTest builds a new fixture object per test, so the files one test overwrites do not
    // reach the next.
    TempHomeAndBundle mFolders;
};

TEST_F(ubxUpdateOverlay, PicksTheFolderByPrefixAndList) {
    struct Case {
        const char* path;
        const char* prefix;
        const char* expected;
    };
    const Case cases[] = {
        {"UI/a.txt", ubxUpgradePrefix, "update a"},  // listed and present in the update folder
        {"UI/b.txt", ubxUpgradePrefix, "bundle b"},  // listed, absent from the update folder
        {"UI/c.txt", ubxUpgradePrefix, "bundle c"},  // present in the update folder but not listed
        {"UI/a.txt", nullptr, "bundle a"},           // no prefix: the path only
        {"/Documents/save.txt", "", "home save"},    // empty prefix: the home folder first
        {"UI/b.txt", "", "bundle b"},                // ... then the path itself
        {"save.txt", "/Documents/", "home save"},    // any other prefix is tried without the list
        {"UI/missing.txt", ubxUpgradePrefix, "<none>"},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_EQ(ReadThrough(c.path, c.prefix), c.expected)
            << c.path << " with prefix " << (c.prefix ? c.prefix : "(null)");
    }
}

TEST_F(ubxUpdateOverlay, WritesFollowTheSameRule) {
    ubxFile* listed = ubxFileOpen("UI/a.txt", "wb", ubxUpgradePrefix);
    ASSERT_NE(listed, nullptr);
    ubxFileWrite("new a", 1, 5, listed);
    // Closed before the checks below, so that buffered bytes are on disk when the file is read
    // back.
    ubxFileClose(listed);
    ubxFile* unlisted = ubxFileOpen("UI/c.txt", "wb", ubxUpgradePrefix);
    ASSERT_NE(unlisted, nullptr);
    ubxFileWrite("new c", 1, 5, unlisted);
    ubxFileClose(unlisted);

    // Both copies of each path are compared: a write that reached the wrong folder, or both
    // folders, fails one of the four checks.
    EXPECT_EQ(ReadTextFile(mFolders.UpdateFolder() / "UI/a.txt"), "new a");
    EXPECT_EQ(ReadTextFile(mFolders.Bundle() / "UI/a.txt"), "bundle a");
    EXPECT_EQ(ReadTextFile(mFolders.UpdateFolder() / "UI/c.txt"), "update c");
    EXPECT_EQ(ReadTextFile(mFolders.Bundle() / "UI/c.txt"), "new c");
}

TEST_F(ubxUpdateOverlay, ReloadTakesTheNewList) {
    EXPECT_EQ(ReadThrough("UI/c.txt", ubxUpgradePrefix), "bundle c");
    WriteTextFile(mFolders.ListFile(), "UI/c.txt\n");
    ubxFileReloadUpdateList();
    // The new list replaces the old one instead of adding to it: c is now taken from the update
    // folder, and a, no longer listed, falls back to the bundle.
    EXPECT_EQ(ReadThrough("UI/c.txt", ubxUpgradePrefix), "update c");
    EXPECT_EQ(ReadThrough("UI/a.txt", ubxUpgradePrefix), "bundle a");

    // Without a list file a reload leaves nothing listed, so c comes from the bundle although its
    // update copy still exists.
    std::filesystem::remove(mFolders.ListFile());
    ubxFileReloadUpdateList();
    EXPECT_EQ(ReadThrough("UI/c.txt", ubxUpgradePrefix), "bundle c");
}

TEST_F(ubxUpdateOverlay, TooLongJoinedPathCountsAsAbsent) {
    // A home folder deep enough that home + prefix + path passes the 512-byte buffer while the home
    // folder itself stays under its 256-byte limit.
    std::filesystem::path deepHome = mFolders.Home() / std::string(100, 'h') / std::string(100, 'h');
    std::string name = "L/" + std::string(250, 'n') + ".txt";
    std::string joined = deepHome.string() + ubxUpgradePrefix + name;
    // The temporary folder's length differs between machines, so both length conditions are
    // checked before anything relies on them.
    ASSERT_LT(deepHome.string().size(), 256u);
    // A 512-byte buffer holds 511 characters and the terminator, so 512 is the first length that
    // does not fit.
    ASSERT_GE(joined.size(), 512u);

    // The home folder is switched before the reload, so that the list is looked for under the deep
    // folder.
    ubxSetUserDirectory(deepHome.c_str());
    WriteTextFile(deepHome.string() + ubxUpgradePrefix + ubxUpgradeListName, name + "\n");
    // A cut-off join would land on this file.
    WriteTextFile(joined.substr(0, 511), "cut path");
    WriteTextFile(mFolders.Bundle() / name, "bundle long");
    ubxFileReloadUpdateList();

    EXPECT_EQ(ReadThrough(name.c_str(), ubxUpgradePrefix), "bundle long");
}

TEST_F(ubxUpdateOverlay, ConcurrentReloadAndLookUp) {
    std::atomic<bool> done(false);
    // Replaces the list again and again while the main thread looks paths up. If a lookup met an
    // empty or half-built list, a.txt would count as unlisted and read "bundle a".
    std::thread reloader([&done] {
        for (int i = 0; i < 300; ++i) ubxFileReloadUpdateList();
        done = true;
    });
    // Both counters belong to the main thread alone; only done is shared, hence atomic.
    int wrong = 0;
    int reads = 0;
    // Runs until the reloads are over, and for at least 100 reads even when the reloader finishes
    // first.
    while (!done || reads < 100) {
        // Counted instead of asserted: an early return would destroy a joinable thread, which ends
        // the program.
        if (ReadThrough("UI/a.txt", ubxUpgradePrefix) != "update a") ++wrong;
        ++reads;
    }
    reloader.join();
    EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
}

class ubxUpdateList : public ::testing::Test {
protected:
    ubxLiveUpdateConstraint Load(const std::string& content) {
        WriteTextFile(mList, content);
        return ubxLiveUpdateConstraint(mList.c_str());
    }

    TempFolder mFolder;
    // Declared after mFolder because its initialiser uses it, and members are initialised in
    // declaration order.
    std::string mList = (mFolder.Path() / "Upgrade.list").string();
};

TEST_F(ubxUpdateList, SkipsEmptyLinesAndTakesTheLastLineWithoutLineFeed) {
    ubxLiveUpdateConstraint list = Load("UI/a.txt\n\nUI/b.txt");
    EXPECT_EQ(list.Count(), 2);
    // Only membership is checked (0 or more), so the test does not fix the position of an entry.
    EXPECT_GE(list.Index("UI/a.txt"), 0);
    EXPECT_GE(list.Index("UI/b.txt"), 0);
    EXPECT_EQ(list.Index(""), -1);
    EXPECT_EQ(list.Index("UI/c.txt"), -1);
}

TEST_F(ubxUpdateList, CarriageReturnBelongsToThePath) {
    ubxLiveUpdateConstraint list = Load("UI/a.txt\r\n");
    EXPECT_EQ(list.Index("UI/a.txt"), -1);
    // Lines are split at the line feed only, so the stored path is nine characters long, the
    // carriage return included.
    EXPECT_GE(list.Index("UI/a.txt\r"), 0);
}

TEST_F(ubxUpdateList, LongLinesAreLeftOutWhole) {
    const std::string longest(255, 'x');
    const std::string tooLong(256, 'y');
    const std::string muchTooLong = std::string(300, 'z');
    // 255 characters is the longest line kept. The final over-long line has no line feed, which
    // covers the end of the file as well.
    ubxLiveUpdateConstraint list = Load(longest + "\n" + tooLong + "\n" + muchTooLong + "\nUI/after.txt\n" + tooLong);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_GE(list.Index(longest.c_str()), 0);
    EXPECT_EQ(list.Index(tooLong.c_str()), -1);
    EXPECT_EQ(list.Index(tooLong.substr(0, 255).c_str()), -1);
    // The rest of an over-long line is not a path of its own.
    EXPECT_EQ(list.Index(std::string(45, 'z').c_str()), -1);
    // Cut into pieces of 255, the 300-character line would leave 45 characters and the
    // 256-character line one; neither may turn up as an entry.
    EXPECT_EQ(list.Index(std::string(1, 'y').c_str()), -1);
    EXPECT_GE(list.Index("UI/after.txt"), 0);
}

TEST_F(ubxUpdateList, KeepsTheFirst1024Entries) {
    std::string content;
    char line[16];
    // The bound is inclusive, so one line more than the list holds is written: f0000 to f1024.
    for (int i = 0; i <= ubxLiveUpdateConstraint::kMaxEntries; ++i) {
        snprintf(line, sizeof(line), "f%04d\n", i);
        content += line;
    }
    ubxLiveUpdateConstraint list = Load(content);
    EXPECT_EQ(list.Count(), 1024);
    EXPECT_GE(list.Index("f0000"), 0);
    EXPECT_GE(list.Index("f1023"), 0);
    EXPECT_EQ(list.Index("f1024"), -1);
}

TEST_F(ubxUpdateList, MissingFileGivesAnEmptyList) {
    EXPECT_EQ(ubxLiveUpdateConstraint(nullptr).Count(), 0);
    ubxLiveUpdateConstraint list((mFolder.Path() / "absent.list").c_str());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Index("UI/a.txt"), -1);
    // A null path is answered as not found, just like an unlisted one.
    EXPECT_EQ(list.Index(nullptr), -1);
}

}  // namespace
