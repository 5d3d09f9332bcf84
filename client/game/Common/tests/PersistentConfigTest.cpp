/*
 * Checks the key and value files that a PersistentConfig keeps in Documents/Config: how lines are
 * read, how pairs are escaped and written, and what an object does before, while and after it is
 * open. A config is opened by name before use; its pairs reach the file on a flush, on a save
 * whose last argument is true, or on destruction. Raw files are written and compared through
 * CommonTempHome, so reading and writing are also checked apart from each other.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "CommonTempHome.h"
#include "PersistentConfig.h"

namespace {

const char* const kFile = "Documents/Config/P.cfg";

TEST(PersistentConfigTest, ReadsPairsAsTheLineSplitGivesThem) {
    struct Case {
        const char* file;
        std::map<std::string, std::string> pairs;
    };
    // No pair is listed for a:b:c or a:, which do not split into exactly one key and one value. In
    // key:value: the end colon adds no third part. A carriage return stays in the value, the first
    // of two equal keys wins, and a percent sign that starts no escape is kept.
    const Case cases[] = {
        {"a:b:c\nk:v\n", {{"k", "v"}}},
        {"a:\nk:v\n", {{"k", "v"}}},
        {":rest\n", {{"", "rest"}}},
        {"key:value:\n", {{"key", "value"}}},
        {"first:1\n\nsecond:2\n", {{"first", "1"}}},
        {"crlf:1\r\nx:2\r\n", {{"crlf", "1\r"}, {"x", "2\r"}}},
        {"dup:1\ndup:2\n", {{"dup", "1"}}},
        {"raw:50%\n", {{"raw", "50%"}}},
    };
    for (const Case& c : cases) {
        VeyGame::CommonTempHome home;
        home.Write(kFile, c.file);
        PersistentConfig config;
        ASSERT_EQ(config.OpenConfig("P"), 1);
        for (const auto& pair : c.pairs) {
            EXPECT_EQ(config.GetValueByKey(pair.first), pair.second) << c.file;
        }
        EXPECT_EQ(config.GetValueByKey("missing"), "");
    }
}

TEST(PersistentConfigTest, DuplicateKeyIsWrittenOnce) {
    VeyGame::CommonTempHome home;
    home.Write(kFile, "dup:1\ndup:2\n");
    PersistentConfig config;
    ASSERT_EQ(config.OpenConfig("P"), 1);
    ASSERT_EQ(config.FlushConfig(), 1);
    // The flush writes the pairs held in memory, so the second dup line disappears from the file.
    EXPECT_EQ(home.Read(kFile), "dup:1\n");
}

TEST(PersistentConfigTest, SpecialCharactersRoundTripAndPlainPairsStayByteForByte) {
    VeyGame::CommonTempHome home;
    {
        PersistentConfig config;
        ASSERT_EQ(config.OpenConfig("P"), 1);
        EXPECT_EQ(config.SaveKeyValue("plain", "text value", false), 1);
        EXPECT_EQ(config.SaveKeyValue("a:b", "x\ny\r%z:", false), 1);
        EXPECT_EQ(config.SaveKeyValue("empty", "", false), 1);
    }  // written on destruction
    // Colon, line feed, carriage return and percent would clash with the line format, so they are
    // stored as %3A, %0A, %0D and %25. The pairs come out in key order, not in the order they were
    // saved.
    EXPECT_EQ(home.Read(kFile), "a%3Ab:x%0Ay%0D%25z%3A\nempty:\nplain:text value\n");
    PersistentConfig config;
    ASSERT_EQ(config.OpenConfig("P"), 1);
    EXPECT_EQ(config.GetValueByKey("plain"), "text value");
    EXPECT_EQ(config.GetValueByKey("a:b"), "x\ny\r%z:");
    // A missing key gives the empty string as well, so an empty value and no value look the same
    // to a caller.
    EXPECT_EQ(config.GetValueByKey("empty"), "");
}

TEST(PersistentConfigTest, OpensOnceAndClosedObjectsDoNothing) {
    VeyGame::CommonTempHome home;
    home.Write("Documents/Config/Q.cfg", "q:1\n");
    PersistentConfig config;
    EXPECT_EQ(config.SaveKeyValue("k", "v", true), 0);
    EXPECT_EQ(config.FlushConfig(), 0);
    EXPECT_EQ(config.CloseConfig(), 0);
    ASSERT_EQ(config.OpenConfig("P"), 1);
    // The refused open leaves P current, so the save below lands in P's file.
    EXPECT_EQ(config.OpenConfig("Q"), 0);
    EXPECT_EQ(config.GetValueByKey("q"), "");
    EXPECT_EQ(config.SaveKeyValue("k", "v", true), 1);
    EXPECT_EQ(home.Read(kFile), "k:v\n");
    EXPECT_EQ(config.CloseConfig(), 1);
    // Closing drops the pairs, which lets the same object open Q next.
    EXPECT_EQ(config.GetValueByKey("k"), "");
    EXPECT_EQ(config.OpenConfig("Q"), 1);
    EXPECT_EQ(config.GetValueByKey("q"), "1");
}

TEST(PersistentConfigTest, RefusesNamesThatLeaveTheFolder) {
    VeyGame::CommonTempHome home;
    // The last name is 16 characters long with a zero byte after PLAYER_INFO_1; its length is
    // passed because a plain literal would stop at that byte and look like a valid name.
    const std::string names[] = {"", "a/b", "..", "..x", "a\\b", std::string("PLAYER_INFO_1\0/x", 16)};
    for (const std::string& name : names) {
        PersistentConfig config;
        EXPECT_EQ(config.OpenConfig(name), 0) << name;
        EXPECT_EQ(config.GetPath(), "");
    }
    PersistentConfig config;
    EXPECT_EQ(config.OpenConfig("PLAYER_INFO_123"), 1);
    EXPECT_EQ(config.GetPath(), home.At("Documents/Config/PLAYER_INFO_123.cfg"));
}

}  // namespace
