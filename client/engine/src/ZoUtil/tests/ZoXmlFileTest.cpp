/*
 * Tests XML loading and saving against real files in a temporary directory. The fixture makes a
 * bundle folder, which becomes the working directory, and a home folder, which holds updated
 * copies and the list that names them. Tests write their files there, reload the list if they
 * changed it, and then load by relative name. The later tests cover input the loader must refuse
 * before parsing can do harm: deep nesting, folders, oversized files and text cut inside a
 * character.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxFile.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own directory tree. The working directory and the user directory are
// process-wide, so TearDown has to put both back, and tests of this fixture can't run in parallel
// within one process.
class ZoXmlFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // finished name is read from that same string.
        std::string pattern = (fs::temp_directory_path() / "zoxml.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot / "home");
        fs::create_directories(mRoot / "bundle");
        mPrevious = fs::current_path();
        fs::current_path(mRoot / "bundle");
        ubxSetUserDirectory((mRoot / "home").c_str());
        ubxFileInit();
    }
    void TearDown() override {
        // The working directory is left before the tree is deleted; otherwise later tests would
        // run in a folder that no longer exists.
        fs::current_path(mPrevious);
        ubxSetUserDirectory(nullptr);
        ubxFileReloadUpdateList();
        std::error_code ec;
        // The overload with an error code doesn't throw, so a failed clean-up can't fail the test.
        fs::remove_all(mRoot, ec);
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps line ends and NUL bytes exactly as the test wrote them. The temporary
        // stream closes at the end of the statement, so the file is complete when the caller loads
        // it.
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path Upgrade() const { return mRoot / "home" / "Library/Application Support/Upgrade"; }

    fs::path mRoot;
    fs::path mPrevious;
};

TEST_F(ZoXmlFileTest, SaveThenLoad) {
    TiXmlDocument out;
    ZoXmlHelper::ExportValue(&out, "A", uint32_t(5));
    ZoXmlHelper::ExportValue(&out, "B", std::string("text"));
    ASSERT_TRUE(ZoXmlSaveFile(out, "saved.xml"));
    EXPECT_TRUE(fs::exists(mRoot / "bundle" / "saved.xml"));

    TiXmlDocument in;
    ASSERT_TRUE(ZoXmlLoadFile(in, "saved.xml"));
    uint32_t a = 0;
    std::string b;
    ZoXmlHelper::ImportValue(&in, "A", a);
    ZoXmlHelper::ImportValue(&in, "B", b);
    EXPECT_EQ(a, 5u);
    EXPECT_EQ(b, "text");

    EXPECT_FALSE(ZoXmlLoadFile(in, "missing.xml"));
    // Saving doesn't create missing folders; it reports failure.
    EXPECT_FALSE(ZoXmlSaveFile(out, "no/such/folder/out.xml"));
}

// Both files have an updated copy, but only a.xml is in the list. That b.xml still comes from the
// bundle shows that a copy merely lying in the folder isn't enough.
TEST_F(ZoXmlFileTest, LoadingTakesTheUpdatedCopyWhenListed) {
    Write(mRoot / "bundle" / "UI/a.xml", "<Which>bundle</Which>");
    Write(Upgrade() / "UI/a.xml", "<Which>update</Which>");
    Write(mRoot / "bundle" / "UI/b.xml", "<Which>bundle</Which>");
    Write(Upgrade() / "UI/b.xml", "<Which>update</Which>");
    Write(Upgrade() / "Upgrade.list", "UI/a.xml\n");
    // The list was written after SetUp had run ubxFileInit, so it has to be read again.
    ubxFileReloadUpdateList();

    for (const auto& row : {std::make_pair("UI/a.xml", "update"), std::make_pair("UI/b.xml", "bundle")}) {
        TiXmlDocument doc;
        ASSERT_TRUE(ZoXmlLoadFile(doc, row.first));
        std::string which;
        ZoXmlHelper::ImportValue(&doc, "Which", which);
        EXPECT_EQ(which, row.second) << row.first;
    }

    Write(mRoot / "bundle" / "UI/bad.xml", "<Which>open");
    TiXmlDocument bad;
    EXPECT_FALSE(ZoXmlLoadFile(bad, "UI/bad.xml"));
}

// The result is the greatest number of elements open at once. In "<a><b><c/></b></a>" a and b make
// 2, and the self-closing c adds nothing. Closing tags without an opening one don't take the count
// below zero, so "</a></a><a><b>" still gives 2. Markup inside comments, CDATA and quoted values
// isn't counted.
TEST_F(ZoXmlFileTest, NestingDepthCountsWhatTheParserNests) {
    struct Row {
        const char* text;
        int depth;
    };
    const Row rows[] = {
        {"<a><b><c/></b></a>", 2},
        {"<a/><b/><c/>", 0},
        {"<a></a><b><c></c></b>", 2},
        {"<?xml version=\"1.0\" ?><a x=\"</a><b><c>\" y='>'><b/></a>", 1},
        {"<a><!-- <b><c><d> --><![CDATA[<b><c>]]></a>", 1},
        {"<a><!DOCTYPE <b>x<c>", 2},  // "<!" ends at its first ">"; the parser then opens <c>
        {"</a></a><a><b>", 2},
        {"<?xml version=\"a>b\"?><a>", -1},
        {"< a><b>", 1},
        // A close's first character recurring before the close, one cut off by the end, text after.
        {"<a><!-- - -- -> <b> --><c>", 2},
        {"<a><![CDATA[ ] ]] <b>]]", 1},
        {"<a>text</a>tail", 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ZoXmlNestingDepth(row.text, strlen(row.text), 100), row.depth) << row.text;
    }
}

TEST_F(ZoXmlFileTest, RefusesDeepNestingFoldersAndHugeFiles) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<e>";
        for (int i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    // The limit is inclusive: exactly kZoXmlMaxDepth levels load, and one more is refused.
    Write(mRoot / "bundle" / "ok.xml", nested(kZoXmlMaxDepth));
    Write(mRoot / "bundle" / "deep.xml", nested(kZoXmlMaxDepth + 1));
    // About 280 KB: enough to overflow the stack of a recursive parser.
    Write(mRoot / "bundle" / "deeper.xml", nested(40000));
    TiXmlDocument doc;
    EXPECT_TRUE(ZoXmlLoadFile(doc, "ok.xml"));
    EXPECT_FALSE(ZoXmlLoadFile(doc, "deep.xml"));
    EXPECT_FALSE(ZoXmlLoadFile(doc, "deeper.xml"));

    fs::create_directories(mRoot / "bundle" / "Sprite/Image");
    // A folder is refused with or without the trailing slash. On some platforms a folder can be
    // opened like a file, so a successful open alone proves nothing.
    EXPECT_FALSE(ZoXmlLoadFile(doc, "Sprite/Image/"));
    EXPECT_FALSE(ZoXmlLoadFile(doc, "Sprite/Image"));

    Write(mRoot / "bundle" / "empty.xml", "");
    EXPECT_FALSE(ZoXmlLoadFile(doc, "empty.xml"));
    Write(mRoot / "bundle" / "huge.xml", "<a/>");
    // The file is extended with zero bytes to one byte over the limit. Its text still starts with
    // a valid element.
    fs::resize_file(mRoot / "bundle" / "huge.xml", kZoXmlMaxFileBytes + 1);
    EXPECT_FALSE(ZoXmlLoadFile(doc, "huge.xml"));
}

TEST_F(ZoXmlFileTest, LineEndsAreNormalisedAsTheParserFileLoadingDoes) {
    // "\r\n" and a lone "\r" both count as one line end, and condensing then turns each into a
    // single space.
    Write(mRoot / "bundle" / "crlf.xml", "<A>one\r\ntwo\rthree</A>\r\n<B>2</B>");
    TiXmlDocument doc;
    ASSERT_TRUE(ZoXmlLoadFile(doc, "crlf.xml"));
    std::string a;
    ZoXmlHelper::ImportValue(&doc, "A", a);
    EXPECT_EQ(a, "one two three");  // white space condensed, as before
    uint32_t b = 0;
    ZoXmlHelper::ImportValue(&doc, "B", b);
    EXPECT_EQ(b, 2u);
}

TEST_F(ZoXmlFileTest, TextEndingInsideACharacterIsRefusedBeforeTheParserReadsPastIt) {
    using namespace std::string_literals;
    struct Row {
        std::string text;
        bool loads;
    };
    // A lead byte announces the length of its character: E4 needs two more bytes, so text ending
    // right after it is cut. The string suffix on the literals matters for the row with the NUL,
    // which would otherwise end there before it reached the file.
    const Row rows[] = {
        {"<?xml version=\"1.0\"?><a>x\xE4"s, false},         // in text
        {"<?xml version=\"1.0\"?><a b=\"\xE4"s, false},      // in a quoted value
        {"<?xml version=\"1.0\"?><\xE4"s, false},            // in a name
        {"<?xml version=\"1.0\"?><a>\xE4\xB8"s, false},      // two of three bytes
        {"<?xml version=\"1.0\"?><a>\xF0\x9F\x98"s, false},  // three of four bytes
        {"\xEF\xBB\xBF<a>x\xC3"s, false},                    // UTF-8 by its lead bytes
        {"<?xml version=\"1.0\"?><a>\xE4\0</a>"s, false},    // the parser's text ends at the NUL
        {"<?xml version=\"1.0\"?><a>\xC3\xA4</a>"s, true},   // whole characters
        {"<?xml version=\"1.0\"?><a>\xF0\x9F\x98\x80</a>"s, true},
    };
    for (const Row& row : rows) {
        Write(mRoot / "bundle" / "cut.xml", row.text);
        TiXmlDocument doc;
        EXPECT_EQ(ZoXmlLoadFile(doc, "cut.xml"), row.loads) << row.text;
        // Several rows are also malformed XML, so a failed load alone wouldn't show why. Asking
        // the check directly ties the refusal to the cut character.
        EXPECT_EQ(ZoXmlEndsInsideCharacter(row.text.c_str()), !row.loads) << row.text;
    }

    // The layout of 59 bytes that read two bytes past its buffer, in the bundle and as an update.
    const std::string cut = std::string(VEYGAME_TESTDATA_DIR) + "/engine/xml/cut_character.xml";
    TiXmlDocument doc;
    EXPECT_FALSE(ZoXmlLoadFile(doc, cut));
    fs::create_directories(Upgrade() / "UI");
    fs::copy_file(cut, Upgrade() / "UI/cut.xml");
    // The bundle copy is valid, so a refusal shows that the listed update was chosen and that the
    // loader doesn't fall back to the bundle when the update is bad.
    Write(mRoot / "bundle" / "UI/cut.xml", "<Window/>");
    Write(Upgrade() / "Upgrade.list", "UI/cut.xml\n");
    ubxFileReloadUpdateList();
    EXPECT_FALSE(ZoXmlLoadFile(doc, "UI/cut.xml"));
}

}  // namespace
