/*
 * Feeds hostile property lists to the reader and expects each to be refused with an exact reason,
 * then checks that lists just inside the limits still read. Every hostile case takes three routes
 * in turn: ParsePlist on the bytes in memory, ReadPlistFile on a copy in a temporary folder, and
 * UserDefaults on that same file. The fixture makes a new folder for each test and removes it
 * afterwards. Refusals are recognised by their text on stderr, so a change of wording in PlistJson
 * has to be made here too.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "HostilePlists.h"
#include "PlistJson.h"
#include "UserDefaults.h"

namespace {

using namespace HostilePlists;

class PlistJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the template must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/veygame-plist-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mRoot = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + mRoot + "'").c_str()); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = mRoot + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a reader opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::string mRoot;
};

// Joins through a one-character std::string because a NUL written inside a literal would end the
// text when it is converted from const char*.
std::string WithNul(const char* before, const char* after) { return before + std::string(1, '\0') + after; }

TEST_F(PlistJsonTest, HostileListsAreRefusedBeforeTheLibraryRecursesOrAborts) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    std::vector<BinaryObject> doubling;
    // Array i refers to object i + 1 twice, so 41 stored objects would unfold into 2^40 copies of
    // the last text if each reference were followed.
    for (uint32_t i = 0; i < 40; ++i) doubling.push_back({ArrayHead(2), {i + 1, i + 1}});
    doubling.push_back(Text("end"));
    const Case cases[] = {
        {"xml 10,000 deep", XmlNested(10000), "nests too deep"},
        {"xml one past the limit", XmlNested(kPlistMaxDepth), "nests too deep"},
        {"binary 10,000 deep", BinaryNested(10000), "nests too deep"},
        {"binary 100,000 deep", BinaryNested(100000), "nests too deep"},
        {"binary one past the limit", BinaryNested(kPlistMaxDepth), "nests too deep"},
        // Endless nesting, stopped by the object budget of so small a file before the depth.
        {"binary array holding itself", Binary({{ArrayHead(1), {0}}}), "refers to more objects than it holds"},
        {"binary references doubling 40 times", Binary(doubling), "refers to more objects than it holds"},
        {"xml NUL inside a string", XmlDictionary(WithNul("<string>a", "b</string>")), "holds a NUL byte"},
        // The library's key accessor aborts on these, so they never reach it.
        {"binary UTF-16 key holding U+0000",
         Binary({{DictionaryHead(1), {1, 2}}, Utf16Text(std::u16string(u"k\u00e9\0y", 4)), Text("v")}),
         "holds a text with a NUL byte"},
        {"binary ASCII key holding NUL", Binary({{DictionaryHead(1), {1, 2}}, Text(WithNul("k", "y")), Text("v")}),
         "holds a text with a NUL byte"},
        {"binary key holding U+0000 deep inside",
         Binary({{ArrayHead(1), {1}},
                 {DictionaryHead(2), {2, 3, 4, 4}},
                 Text("a"),
                 Utf16Text(std::u16string(1, u'\0')),
                 Text("v")}),
         "holds a text with a NUL byte"},
        {"binary UTF-16 value holding U+0000",
         Binary({{DictionaryHead(1), {1, 2}}, Text("key"), Utf16Text(std::u16string(u"a\0", 2))}),
         "holds a text with a NUL byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as 7 so that the isNull check below proves the refused parse cleared the result,
        // not merely left it untouched.
        Json::Value value(7);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParsePlist(c.bytes, &value));
        EXPECT_EQ(std::string("PlistJson: property list \"in memory\" refused: ") + c.why + "\n",
                  testing::internal::GetCapturedStderr());
        EXPECT_TRUE(value.isNull());

        // From a file: refused as damaged, the file left as it was.
        const std::string path = Write("hostile.plist", c.bytes);
        bool damaged = false;
        testing::internal::CaptureStderr();
        EXPECT_EQ(nullptr, ReadPlistFile(path, &damaged));
        EXPECT_EQ("PlistJson: property list \"" + path + "\" refused: " + c.why + "\n",
                  testing::internal::GetCapturedStderr());
        EXPECT_TRUE(damaged);

        // User defaults start empty and leave the file for a person to look at.
        testing::internal::CaptureStderr();
        {
            // The inner scope destroys the defaults before the file is compared, so a write made
            // on destruction would show up as well.
            UserDefaults defaults(path);
            EXPECT_FALSE(defaults.hasKey("key"));
        }
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find(c.why));
        EXPECT_EQ(c.bytes, Read(path));
    }
}

TEST_F(PlistJsonTest, ListsWithinTheLimitReadAsBefore) {
    for (const std::string& bytes : {XmlNested(kPlistMaxDepth - 1), BinaryNested(kPlistMaxDepth - 1)}) {
        Json::Value value;
        ASSERT_TRUE(ParsePlist(bytes, &value));
        const Json::Value* at = &value;
        // The innermost text counts as a level: kPlistMaxDepth - 1 arrays around "end" give a
        // depth of exactly kPlistMaxDepth, the deepest list accepted.
        int depth = 1;
        while (at->isArray()) {
            ASSERT_EQ(1u, at->size());
            at = &(*at)[0];
            ++depth;
        }
        EXPECT_EQ(kPlistMaxDepth, depth);
        EXPECT_EQ("end", at->asString());
    }
    // A shared string, as writers store repeated keys, is no expansion.
    const std::vector<BinaryObject> shared{
        {std::string(1, char(0xD3)), {1, 2, 3, 4, 4, 4}}, Text("a"), Text("b"), Text("c"), Text("v")};
    Json::Value value;
    // The root lists its three keys first (1, 2, 3) and then their values (4, 4, 4), so one stored
    // "v" answers for "a", "b" and "c".
    ASSERT_TRUE(ParsePlist(Binary(shared), &value));
    EXPECT_EQ("v", value["a"].asString());
    EXPECT_EQ("v", value["c"].asString());
    // A UTF-16 key without U+0000 reads as its UTF-8 text.
    ASSERT_TRUE(ParsePlist(Binary({{DictionaryHead(1), {1, 2}}, Utf16Text(u"k\u00e9y"), Text("v")}), &value));
    // U+00E9 becomes the two bytes C3 A9 in UTF-8; the hex escape ends before "y" because that is
    // no hex digit.
    EXPECT_EQ("v", value["k\xC3\xA9y"].asString());
    ASSERT_TRUE(ParsePlist(XmlDictionary("<string>a&amp;b</string>"), &value));
    EXPECT_EQ("a&b", value["key"].asString());
}

}  // namespace
