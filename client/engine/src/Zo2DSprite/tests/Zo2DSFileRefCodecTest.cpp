/*
 * Checks how references to image, frame and actor files are written and read, as XML attributes
 * and as bytes, along with the outline and GUI frame values built on them. In memory a reference
 * is an index into a kind manager's table, while stored data holds the entry's Guid, so each
 * export and import passes through the tables the fixture fills. The tests write a value, compare
 * the stored form, and read it back into variables that mostly start from a different value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSOLInfo.h"
#include "Zo2DSSpriteFiles.h"
#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoXmlHelper.h"

using zo_sprite_test::ByteStream;

namespace {

// Stands for no file both as an index and as a stored Guid, so it passes through either encoding
// unchanged.
constexpr uint32_t kRefNone = 0xFFFFFFFFu;

// The three kind managers with tables of their own; no file is ever loaded from them.
class Zo2DSFileRefCodecTest : public ::testing::Test {
protected:
    // Position in each list is the index the tests use: image Guids 10, 20 and 20 get indexes 0, 1
    // and 2. The repeated 20 is there to show which entry a lookup picks.
    void SetUp() override {
        Zo2DSImageFileMgr::Init();
        Zo2DSFrameFileMgr::Init();
        Zo2DSActorFileMgr::Init();
        Add(Zo2DSImageFileMgr::sInstance, {10, 20, 20});
        Add(Zo2DSFrameFileMgr::sInstance, {30, 40});
        Add(Zo2DSActorFileMgr::sInstance, {50});
    }
    // Dropping the managers also drops their tables, so an entry added inside one test cannot
    // shift the indexes of the next.
    void TearDown() override {
        Zo2DSActorFileMgr::ShutDown();
        Zo2DSFrameFileMgr::ShutDown();
        Zo2DSImageFileMgr::ShutDown();
    }
    static void Add(Zo2DSAssetFileMgr* mgr, std::initializer_list<uint32_t> guids) {
        for (uint32_t guid : guids) {
            Zo2DSAssetFileMgr::FileInfo info;
            info.mGuid = guid;
            info.mPath = "nowhere/";
            info.mFile = std::to_string(guid) + ".xml";
            mgr->mFileInfos.push_back(info);
        }
    }
};

}  // namespace

TEST_F(Zo2DSFileRefCodecTest, XmlReferencesTranslateBetweenIndexAndGuid) {
    TiXmlElement e("E");
    // Index 2 is written as Guid 20, which reads back as index 1. With a repeated Guid a round
    // trip therefore ends at the first entry having it.
    ZoXmlHelper::ExportImage(&e, "img", 2);
    ZoXmlHelper::ExportFrame(&e, "frm", 1);
    ZoXmlHelper::ExportActor(&e, "act", 0);
    ZoXmlHelper::ExportImage(&e, "none", kRefNone);
    EXPECT_STREQ("20", e.Attribute("img"));
    EXPECT_STREQ("40", e.Attribute("frm"));
    EXPECT_STREQ("50", e.Attribute("act"));
    EXPECT_STREQ("4294967295", e.Attribute("none"));

    struct Case {
        const char* text;
        uint32_t index;
    };
    const Case cases[] = {
        {"10", 0},
        {"20", 1} /* two entries with that Guid: the first */,
        {"4294967295", kRefNone},
        {"99", kRefNone},
        {"abc", kRefNone},
        {"12x", kRefNone},
        {"-1", kRefNone},
        {"", kRefNone},
    };
    for (const Case& c : cases) {
        e.SetAttribute("ref", c.text);
        // 7 is not the expected result of a case, so an import that left the variable alone would
        // be noticed. An attribute that is present but unknown or unreadable must overwrite it
        // with kRefNone.
        uint32_t index = 7;
        ZoXmlHelper::ImportImage(&e, "ref", index);
        EXPECT_EQ(c.index, index) << "\"" << c.text << "\"";
    }
    // A missing attribute differs from a bad one: the variable keeps its value, so callers can
    // preset a default.
    uint32_t untouched = 7;
    ZoXmlHelper::ImportFrame(&e, "absent", untouched);
    EXPECT_EQ(7u, untouched);
    uint32_t frame = 0;
    ZoXmlHelper::ImportFrame(&e, "frm", frame);
    EXPECT_EQ(1u, frame);
    uint32_t actor = 5;
    ZoXmlHelper::ImportActor(&e, "act", actor);
    EXPECT_EQ(0u, actor);
    EXPECT_EQ(nullptr, Zo2DSImageFileMgr::sInstance->GetLoadedFile(1)) << "reading loads nothing";
}

TEST_F(Zo2DSFileRefCodecTest, BinaryReferencesAreTaggedGuids) {
    ByteStream out;
    ZoBinHelper::ExportFrame(&out, kRefNone);
    ZoBinHelper::ExportImage(&out, 2);
    ZoBinHelper::ExportActor(&out, 0);
    // Five bytes for each reference: the tag 4, then the Guid with its lowest byte first. They
    // follow the order of the export calls, which the imports below must repeat.
    const std::vector<uint8_t> expected = {4, 0xFF, 0xFF, 0xFF, 0xFF, 4, 20, 0, 0, 0, 4, 50, 0, 0, 0};
    EXPECT_EQ(expected, out.mBytes);
    uint32_t frame = 0;
    uint32_t image = 0;
    uint32_t actor = 9;
    EXPECT_TRUE(ZoBinHelper::ImportFrame(&out, frame));
    EXPECT_TRUE(ZoBinHelper::ImportImage(&out, image));
    EXPECT_TRUE(ZoBinHelper::ImportActor(&out, actor));
    EXPECT_EQ(kRefNone, frame);
    EXPECT_EQ(1u, image) << "Guid 20 reads back as the first entry that has it";
    EXPECT_EQ(0u, actor);
    EXPECT_FALSE(ZoBinHelper::ImportActor(&out, actor)) << "past the end";
    EXPECT_EQ(0u, actor);
}

TEST_F(Zo2DSFileRefCodecTest, OutlineSettingsInBothEncodings) {
    // These components are exact binary fractions, so they can pass through decimal text and still
    // compare equal.
    const Zo2DSOLInfo value(1, 3, ZoColor(0.5f, 0.25f, 1.0f, 0.75f));
    TiXmlElement root("R");
    TiXmlElement* e = ZoXmlHelper::ExportValue(&root, "OL", value);
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("True", e->FirstChildElement("Outline")->GetText());
    EXPECT_STREQ("3", e->FirstChildElement("OutlineWidth")->GetText());
    Zo2DSOLInfo back;
    EXPECT_NE(nullptr, ZoXmlHelper::ImportValue(&root, "OL", back));
    EXPECT_TRUE(back == value);

    // Children are read only when present.
    TiXmlElement partial("R");
    // Without a value, ExportValue adds an empty element and returns it, which lets the test build
    // an outline holding just the width.
    TiXmlElement* ol = ZoXmlHelper::ExportValue(&partial, "OL");
    // The cast picks the one-byte form of the value, matching the width's type in the outline.
    ZoXmlHelper::ExportValue(ol, "OutlineWidth", uint8_t(9));
    Zo2DSOLInfo kept(1, 1, ZoColor::Red);
    ZoXmlHelper::ImportValue(&partial, "OL", kept);
    // Only the width changes, from 1 to 9. The outline switch and colour have no child element and
    // keep their earlier values.
    EXPECT_TRUE(kept == Zo2DSOLInfo(1, 9, ZoColor::Red));
    EXPECT_EQ(nullptr, ZoXmlHelper::ImportValue(&partial, "Missing", kept));

    ByteStream bytes;
    ZoBinHelper::ExportValue(&bytes, value);
    // Each value follows a byte that equals its size: two one-byte values take 2 bytes each and
    // five four-byte values take 5 each, so 4 + 20 = 24.
    ASSERT_EQ(24u, bytes.mBytes.size());
    EXPECT_EQ((std::vector<uint8_t>{1, 1, 1, 3, 4}),
              std::vector<uint8_t>(bytes.mBytes.begin(), bytes.mBytes.begin() + 5));
    Zo2DSOLInfo fromBin;
    EXPECT_TRUE(ZoBinHelper::ImportValue(&bytes, fromBin));
    EXPECT_TRUE(fromBin == value);
}

TEST_F(Zo2DSFileRefCodecTest, GuiFrameReferences) {
    ZoGUIFrameRefWrap wrap;
    // A reference without a file still carries its frame ID, and both are stored.
    wrap.mFrame.mFrameFile = kRefNone;
    wrap.mFrame.mFrameID = 6;
    wrap.mColor = ZoColor(0, 1, 0, 0.5f);
    TiXmlElement root("R");
    ZoXmlHelper::ExportValue(&root, "Pic", wrap);
    const TiXmlElement* frame = root.FirstChildElement("Pic")->FirstChildElement("Frame");
    ASSERT_NE(nullptr, frame);
    EXPECT_STREQ("4294967295", frame->Attribute("Resfile"));
    EXPECT_STREQ("6", frame->Attribute("Frameid"));
    ZoGUIFrameRefWrap back;
    // Preset to another index, so that reading kRefNone proves the attribute was taken over.
    back.mFrame.mFrameFile = 3;
    ZoXmlHelper::ImportValue(&root, "Pic", back);
    EXPECT_EQ(kRefNone, back.mFrame.mFrameFile);
    EXPECT_EQ(6u, back.mFrame.mFrameID);
    EXPECT_EQ(wrap.mColor, back.mColor);

    wrap.mFrame.mFrameFile = 1;
    ByteStream bytes;
    ZoBinHelper::ExportValue(&bytes, wrap.mFrame);
    EXPECT_EQ(10u, bytes.mBytes.size());
    ZoBinHelper::ExportValue(&bytes, wrap);
    // The plain reference took 10 bytes, two tagged four-byte values. The wrapped one adds four
    // colour components of 5 bytes: 10 + 20 = 30.
    EXPECT_EQ(40u, bytes.mBytes.size()) << "the wrapped form is 30 bytes";
    ZoGUIFrameRef ref;
    ZoGUIFrameRefWrap wrapped;
    // The stream is read from its beginning in the order of writing, the plain reference first and
    // the wrapped one after it.
    EXPECT_TRUE(ZoBinHelper::ImportValue(&bytes, ref));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&bytes, wrapped));
    EXPECT_EQ(1u, ref.mFrameFile);
    EXPECT_EQ(1u, wrapped.mFrame.mFrameFile);
    EXPECT_EQ(wrap.mColor, wrapped.mColor);
}

TEST_F(Zo2DSFileRefCodecTest, GuiFrameReferenceFromPathAndFileLoadsTheFileAndResfileOverrides) {
    zo_sprite_test::TempFolder dir;
    ASSERT_TRUE(zo_sprite_test::WriteText(dir.Path() + "f.xml", "<FrameList/>\n"));
    Zo2DSAssetFileMgr::FileInfo info;
    // Follows Guids 30 and 40 in the frame table and so gets index 2.
    info.mGuid = 60;
    info.mPath = dir.Path();
    info.mFile = "f.xml";
    Zo2DSFrameFileMgr::sInstance->mFileInfos.push_back(info);
    // The flag is static and outlives the fixture, so it is put back at the end. With binary
    // loading on, the manager would look for the file's binary twin instead of the XML written
    // here.
    const bool binary = ZoConfig::mBinaryLoad;
    ZoConfig::mBinaryLoad = false;

    TiXmlElement root("R");
    TiXmlElement* e = ZoXmlHelper::ExportValue(&root, "Pic");
    e->SetAttribute("Path", dir.Path().c_str());
    e->SetAttribute("File", "f.xml");
    e->SetAttribute("ID", "4");
    ZoGUIFrameRef ref;
    // Unlike a Guid reference, one given by Path and File loads the file it finds. The file has no
    // frames, yet ID 4 is accepted, so the ID is not checked against its content.
    ZoXmlHelper::ImportValue(&root, "Pic", ref);
    EXPECT_EQ(2u, ref.mFrameFile);
    EXPECT_EQ(4u, ref.mFrameID);
    EXPECT_NE(nullptr, Zo2DSFrameFileMgr::sInstance->GetLoadedFile(2));

    // Path, File and ID stay on the element. Resfile and Frameid win over them: Guid 30 gives
    // index 0 in place of 2, and frame 8 replaces 4.
    e->SetAttribute("Resfile", "30");
    e->SetAttribute("Frameid", "8");
    ZoXmlHelper::ImportValue(&root, "Pic", ref);
    EXPECT_EQ(0u, ref.mFrameFile);
    EXPECT_EQ(8u, ref.mFrameID);
    ZoConfig::mBinaryLoad = binary;
}
