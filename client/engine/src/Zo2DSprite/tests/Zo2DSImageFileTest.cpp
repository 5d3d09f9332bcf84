/*
 * Tests Zo2DSImageFile, which holds a list of images and a list of source textures ("skins"), one
 * of which can be current. Loading a file registers each named texture in the shared texture cache
 * and stores its index. The texture data follows later, when a skin is chosen or loaded
 * automatically. The images carry the current skin's index themselves, so a switch has to update
 * them. The remaining tests compare the XML and binary forms, which don't keep the same things,
 * and feed the loaders cut or overstated files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSSceneFile.h"
#include "Zo2DSSpriteFiles.h"
#include "Zo2DSTestScene.h"
#include "ZoConfig.h"
#include "ZoXmlFile.h"

using zo_sprite_test::ReadBytes;
using zo_sprite_test::ReadText;
using zo_sprite_test::TempFolder;
using zo_sprite_test::WriteBytes;
using zo_sprite_test::WriteText;

namespace {

// Stands for "no texture" in the skin list and in an image, and for "no current skin" in
// mSCTexIndex.
constexpr uint32_t kImageNone = 0xFFFFFFFFu;

class Zo2DSImageFileTest : public Zo2DSTest {
protected:
    // The loading ban is a global setting: its old value is saved before it is lifted for the
    // test, and TearDown puts it back so that other tests are not affected.
    void SetUp() override {
        Zo2DSTest::SetUp();
        mSavedBan = ZoConfig::mTexLoadFobbiden;
        ZoConfig::mTexLoadFobbiden = false;
        mCache = Zo2DSTextureCache::sInstance;
    }
    void TearDown() override {
        ZoConfig::mTexLoadFobbiden = mSavedBan;
        Zo2DSTest::TearDown();
    }
    // A cache entry can exist without a texture. That is the state after registering, so the entry
    // alone doesn't count as loaded, and a missing entry gives false as well.
    bool Loaded(uint32_t index) { return mCache->GetEntry(index) && mCache->GetEntry(index)->mTexture; }

    // Two skins of one image file: red and blue PZD images of 8 x 8.
    std::string TwoSkins(const std::string& extraListAttributes) {
        zo_sprite_test::WritePZD(mDir.Path() + "red", 8, 8, {255, 0, 0, 255});
        zo_sprite_test::WritePZD(mDir.Path() + "blue", 8, 8, {0, 0, 255, 255});
        // SCTex and Skin elements feed one list in document order: index 0 is red, 1 is blue, 2
        // has no file. The flag values are in mixed case on purpose, as the loader accepts any of
        // them. The parameter adds further attributes to the list element, such as a chosen index.
        return "<SCTexList SCTexAuto=\"true\" " + extraListAttributes +
               ">\n"
               "  <SCTex Path=\"" +
               mDir.Path() +
               "\" File=\"red\"/>\n"
               "  <Skin Path=\"" +
               mDir.Path() +
               "\" File=\"blue\"/>\n"
               "  <SCTex Path=\"\" File=\"\"/>\n"
               "</SCTexList>\n"
               "<ImageList>\n"
               "  <Image ID=\"0\" Name=\"a\" SrcX=\"0\" SrcY=\"0\" SrcW=\"4\" SrcH=\"8\"/>\n"
               "  <Image ID=\"9\" Name=\"b\" SrcX=\"4\" SrcY=\"0\" SrcW=\"4\" SrcH=\"8\" "
               "Alphablend=\"FALSE\">\n"
               "    <Rect LT=\"1\" TP=\"2\" RT=\"3\" BM=\"4\"/>\n"
               "  </Image>\n"
               "</ImageList>\n";
    }

    TempFolder mDir;
    ZoTexturePaletteEx* mCache = nullptr;
    bool mSavedBan = false;
};

}  // namespace

TEST_F(Zo2DSImageFileTest, OlderSingleTextureFormRegistersWithoutLoading) {
    ASSERT_TRUE(WriteText(mDir.Path() + "old.xml",
                          "<ImageList TexturePath=\"tex/\" TextureFile=\"sheet\">\n"
                          "  <Image ID=\"2\" Name=\"n\" SrcW=\"5\" SrcH=\"6\"/>\n"
                          "</ImageList>\n"));
    Zo2DSImageFile file(0, "old.xml");
    ASSERT_TRUE(file.LoadXml(mDir.Path() + "old.xml"));
    // The texture named on ImageList itself becomes a list with one entry, which is also the
    // current one. The newer form has no current skin unless an index is given.
    ASSERT_EQ(1u, file.mSCTexList.size());
    EXPECT_EQ(0u, file.mSCTexIndex);
    const uint32_t texture = file.mSCTexList[0];
    ASSERT_NE(kImageNone, texture);
    EXPECT_EQ("tex/", mCache->GetFolderName(texture));
    EXPECT_EQ("sheet", mCache->GetFileName(texture));
    // Neither the folder nor the sheet is created by this test, and LoadXml still succeeds,
    // because it just registers the name.
    EXPECT_FALSE(Loaded(texture)) << "left to be loaded when first drawn";
    ASSERT_NE(nullptr, file.GetImage(2));
    EXPECT_EQ(texture, file.GetImage(2)->mTexture);
    // The Image element has no Alphablend attribute, so this is the default.
    EXPECT_TRUE(file.GetImage(2)->mAlphaBlend);
}

TEST_F(Zo2DSImageFileTest, NoCurrentSkinUntilChosenThenSwitchingRepointsEveryImage) {
    ASSERT_TRUE(WriteText(mDir.Path() + "skins.xml", TwoSkins("")));
    Zo2DSImageFile file(0, "skins.xml");
    ASSERT_TRUE(file.LoadXml(mDir.Path() + "skins.xml"));
    ASSERT_EQ(3u, file.mSCTexList.size());
    EXPECT_EQ(kImageNone, file.mSCTexIndex);
    // The nameless texture keeps its place in the list, so the skins after it would keep their
    // numbers.
    EXPECT_EQ(kImageNone, file.mSCTexList[2]) << "a source texture without a file name";
    EXPECT_EQ(kImageNone, file.GetImage(0)->mTexture);
    EXPECT_EQ(kImageNone, file.GetImage(9)->mTexture);
    const uint32_t red = file.mSCTexList[0];
    const uint32_t blue = file.mSCTexList[1];

    file.SetSCTexIndex(1);
    EXPECT_TRUE(Loaded(blue));
    EXPECT_FALSE(Loaded(red));
    // Each image holds its own copy of the texture index. One that was not updated would go on
    // pointing to the previous skin, whose texture is deleted on a switch.
    EXPECT_EQ(blue, file.GetImage(0)->mTexture);
    EXPECT_EQ(blue, file.GetImage(9)->mTexture);

    // The current index and an index past the list change nothing.
    file.SetSCTexIndex(1);
    file.SetSCTexIndex(3);
    // The list has three entries, so 3 is the first index out of range. It is ignored and not
    // clamped, which leaves blue current and loaded.
    EXPECT_EQ(1u, file.mSCTexIndex);
    EXPECT_TRUE(Loaded(blue));

    file.SetSCTexIndex(0);
    EXPECT_TRUE(Loaded(red));
    EXPECT_FALSE(Loaded(blue)) << "the old skin's texture is deleted";
    EXPECT_EQ(red, file.GetImage(9)->mTexture);

    // The empty source texture loads nothing and leaves the images without texture.
    file.SetSCTexIndex(2);
    // Index 2 is valid although its entry has no texture, so the switch does happen: red is
    // deleted and nothing replaces it.
    EXPECT_FALSE(Loaded(red));
    EXPECT_EQ(kImageNone, file.GetImage(0)->mTexture);
}

TEST_F(Zo2DSImageFileTest, AutoLoadHonoursTheLoadingBan) {
    ASSERT_TRUE(WriteText(mDir.Path() + "auto.xml", TwoSkins("SCTexIndex=\"1\"")));
    {
        // With the ban on, LoadXml must still succeed and register the skins. Just the automatic
        // texture load is held back.
        ZoConfig::mTexLoadFobbiden = true;
        Zo2DSImageFile held(0, "auto.xml");
        ASSERT_TRUE(held.LoadXml(mDir.Path() + "auto.xml"));
        EXPECT_FALSE(Loaded(held.mSCTexList[1]));
        // Restore obeys the ban too. The same call loads the texture once the ban is lifted.
        held.Restore();
        EXPECT_FALSE(Loaded(held.mSCTexList[1]));
        ZoConfig::mTexLoadFobbiden = false;
        held.Restore();
        EXPECT_TRUE(Loaded(held.mSCTexList[1]));
        // Both objects name the same texture files and so share cache entries. Deleting the
        // texture here makes sure that the check on the second object sees its own load.
        held.DelSCTex();
        EXPECT_FALSE(Loaded(held.mSCTexList[1]));
    }
    Zo2DSImageFile now(1, "auto.xml");
    ASSERT_TRUE(now.LoadXml(mDir.Path() + "auto.xml"));
    EXPECT_TRUE(Loaded(now.mSCTexList[1]));
    // Automatic loading covers the current skin, index 1, and leaves the other one registered but
    // unloaded.
    EXPECT_FALSE(Loaded(now.mSCTexList[0]));
    EXPECT_EQ(now.mSCTexList[1], now.GetImage(0)->mTexture);
}

TEST_F(Zo2DSImageFileTest, XmlRoundTripKeepsEverythingAndWritesTheHouseSpellings) {
    ASSERT_TRUE(WriteText(mDir.Path() + "in.xml", TwoSkins("SCTexAsyn=\"FALSE\" SCTexManaged=\"false\"")));
    Zo2DSImageFile file(0, "in.xml");
    ASSERT_TRUE(file.LoadXml(mDir.Path() + "in.xml"));
    EXPECT_FALSE(file.mManaged);
    // The managed setting of the file is passed on to the cache entries it registers.
    EXPECT_FALSE(mCache->GetEntry(file.mSCTexList[0])->mManaged);
    ASSERT_TRUE(file.SaveXml(mDir.Path() + "out.xml"));

    const std::string text = ReadText(mDir.Path() + "out.xml");
    EXPECT_NE(std::string::npos, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")) << text;
    // Whatever the case on input, flags are written as True and False. The index is the "none"
    // value in decimal, as this file never chose a skin.
    EXPECT_NE(std::string::npos,
              text.find("SCTexAuto=\"True\" SCTexAsyn=\"False\" SCTexManaged=\"False\" SCTexIndex=\"4294967295\""))
        << text;
    // The empty entry is written too; leaving it out would shift the index of any skin behind it.
    EXPECT_NE(std::string::npos, text.find("<SCTex Path=\"\" File=\"\" />")) << text;

    Zo2DSImageFile back(1, "out.xml");
    ASSERT_TRUE(back.LoadXml(mDir.Path() + "out.xml"));
    // The lists hold cache indices. They can be compared directly because the same folder and name
    // lead to the same entry.
    EXPECT_EQ(file.mSCTexList, back.mSCTexList);
    EXPECT_EQ((std::vector<uint32_t>{0, 9}), back.mIDList);
    const Zo2DSImage* b = back.GetImage(9);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ("b", b->mName);
    EXPECT_EQ(4, b->mSrcX);
    EXPECT_FALSE(b->mAlphaBlend);
    EXPECT_EQ(ZoRect(1, 2, 3, 4), b->mRect);
}

TEST_F(Zo2DSImageFileTest, ImageRecordHasTheDocumentedBytes) {
    Zo2DSImage image(3, "abc", kImageNone, 0, 16, 32, 8, true, nullptr);
    zo_sprite_test::ByteStream sink;
    image.SaveBin(&sink);
    // Numbers are little-endian behind a byte giving their size, and the name has a bare four-byte
    // length. The record is the ID (5 bytes), the name (4 + 3), four 16-bit values 0, 16, 32 and 8
    // (3 bytes each) and the blend flag (2), together 26. The texture is not part of it, since it
    // follows from the file's current skin.
    const std::vector<uint8_t> expected = {0x04, 0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                           'a',  'b',  'c',  0x02, 0x00, 0x00, 0x02, 0x10, 0x00,
                                           0x02, 0x20, 0x00, 0x02, 0x08, 0x00, 0x01, 0x01};
    EXPECT_EQ(expected, sink.mBytes);
}

TEST_F(Zo2DSImageFileTest, BinaryTwinKeepsTheSubFolderStoresBareNamesAndLosesTheRect) {
    ASSERT_TRUE(WriteText(mDir.Path() + "sub.xml",
                          "<SCTexList SCTexIndex=\"0\" SCTexAuto=\"False\">\n"
                          "  <SCTex Path=\"res/\" File=\"skins/blue.png\"/>\n"
                          "  <SCTex Path=\"res/\" File=\"plain\"/>\n"
                          "</SCTexList>\n"
                          "<ImageList><Image ID=\"1\" Name=\"i\" SrcW=\"2\" SrcH=\"2\"><Rect "
                          "LT=\"5\"/></Image></ImageList>\n"));
    Zo2DSImageFile file(0, "sub.xml");
    ASSERT_TRUE(file.LoadXml(mDir.Path() + "sub.xml"));
    ASSERT_TRUE(file.SaveBin(mDir.Path() + "sub.xml.bin"));

    const std::vector<uint8_t> bytes = ReadBytes(mDir.Path() + "sub.xml.bin");
    const std::string text(bytes.begin(), bytes.end());
    // "res/" and "skins/blue.png" are stored as the folder "res/skins/" and the name "blue".
    EXPECT_NE(std::string::npos, text.find("res/skins/")) << "the sub-folder moves into the folder string";
    EXPECT_EQ(std::string::npos, text.find(".png"));

    Zo2DSImageFile back(1, "sub.xml");
    ASSERT_TRUE(back.LoadBin(mDir.Path() + "sub.xml.bin"));
    ASSERT_EQ(2u, back.mSCTexList.size());
    EXPECT_EQ("res/skins/", mCache->GetFolderName(back.mSCTexList[0]));
    EXPECT_EQ("blue", mCache->GetFileName(back.mSCTexList[0]));
    EXPECT_EQ(file.mSCTexList[1], back.mSCTexList[1]) << "a name without folder or extension maps to the same entry";
    // The record holds no texture, so loading has to assign the current skin, here index 0, to the
    // image.
    EXPECT_EQ(back.mSCTexList[0], back.GetImage(1)->mTexture);
    EXPECT_EQ(ZoRect::Empty, back.GetImage(1)->mRect);
    // Rect attributes that are absent read as 0. The rectangle survives in the XML version alone,
    // so data needed after a binary load must not depend on it.
    EXPECT_EQ(ZoRect(5, 0, 0, 0), file.GetImage(1)->mRect);
}

TEST_F(Zo2DSImageFileTest, BinaryNamesAreCutAtTheFirstDotAndEmptyNamesGetNoTexture) {
    // Flags, index 0, two source textures ("f/", "x.y.z") and ("f/", ""), no images.
    std::vector<uint8_t> bytes = {1, 1, 1, 0, 1, 1, 4, 0, 0, 0, 0, 4, 2, 0, 0, 0};
    // Appends a string as the loader expects it: a four-byte little-endian length without the size
    // byte that numbers have, then the characters.
    const auto str = [&bytes](const std::string& s) {
        const uint32_t n = static_cast<uint32_t>(s.size());
        bytes.insert(bytes.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
        bytes.insert(bytes.end(), s.begin(), s.end());
    };
    str("f/");
    str("x.y.z");
    str("f/");
    str("");
    // The image count, a size byte and a zero, closes the file.
    bytes.insert(bytes.end(), {4, 0, 0, 0, 0});
    ASSERT_TRUE(WriteBytes(mDir.Path() + "dots.bin", bytes));
    Zo2DSImageFile file(0, "dots");
    ASSERT_TRUE(file.LoadBin(mDir.Path() + "dots.bin"));
    ASSERT_EQ(2u, file.mSCTexList.size());
    // The cut is at the first dot and not the last, so "x.y.z" becomes "x" and not "x.y".
    EXPECT_EQ("x", mCache->GetFileName(file.mSCTexList[0]));
    // An empty name still takes up a list position, as in the XML form.
    EXPECT_EQ(kImageNone, file.mSCTexList[1]);
}

TEST_F(Zo2DSImageFileTest, CountsLargerThanTheFileStopAtItsEnd) {
    // A source-texture count of four thousand million in a file of a few bytes.
    const std::vector<uint8_t> textures = {1,    0, 1,    0,    1,    1,    4, 0xff, 0xff, 0xff,
                                           0xff, 4, 0xff, 0xff, 0xff, 0xff, 2, 0,    0};
    ASSERT_TRUE(WriteBytes(mDir.Path() + "t.bin", textures));
    Zo2DSImageFile a(0, "t");
    // Three bytes follow the count, fewer than the four a string length needs, so not even the
    // first folder name can be read and the list stays empty.
    EXPECT_FALSE(a.LoadBin(mDir.Path() + "t.bin"));
    EXPECT_TRUE(a.mSCTexList.empty());

    // An image count past the records that follow: the complete records are kept.
    Zo2DSImageFile source(1, "i");
    source.AddAsset(new Zo2DSImage(4, "four", kImageNone, 0, 0, 1, 1, true, &source));
    ASSERT_TRUE(source.SaveBin(mDir.Path() + "i.bin"));
    std::vector<uint8_t> bytes = ReadBytes(mDir.Path() + "i.bin");
    // The image count sits before the one record: make it claim a million.
    const size_t countAt = bytes.size() - 26 - 4;
    bytes[countAt] = 0x40;
    bytes[countAt + 1] = 0x42;
    bytes[countAt + 2] = 0x0f;
    ASSERT_TRUE(WriteBytes(mDir.Path() + "i.bin", bytes));
    Zo2DSImageFile b(2, "i");
    EXPECT_FALSE(b.LoadBin(mDir.Path() + "i.bin"));
    // The load reports failure but keeps the record it could read in full. A caller can't take
    // false to mean that the object is empty.
    EXPECT_EQ((std::vector<uint32_t>{4}), b.mIDList);

    // The file on disk was altered above, so it is saved afresh before its bytes are used again.
    ASSERT_TRUE(source.SaveBin(mDir.Path() + "i.bin"));
    zo_sprite_test::ExpectTwinEndsExactly(mDir.Path(), ReadBytes(mDir.Path() + "i.bin"), 5,
                                          [](const std::string& path) {
                                              // A new object for each path keeps the images of one
                                              // attempt out of the next.
                                              Zo2DSImageFile part(4, "cut");
                                              return part.LoadBin(path);
                                          });

    Zo2DSImageFile missing(3, "m");
    EXPECT_FALSE(missing.LoadBin(mDir.Path() + "none.bin"));
    EXPECT_FALSE(missing.LoadXml(mDir.Path() + "none.xml"));
    // Text that ends inside a character, for each sprite file read from XML.
    const std::string cut = std::string(VEYGAME_TESTDATA_DIR) + "/engine/xml/cut_character.xml";
    // Parsing has to report the broken character as a failed load. The scene file reads the same
    // text to show that its loader refuses it as well.
    EXPECT_FALSE(missing.LoadXml(cut));
    Zo2DSSceneFile scene(5, "s");
    EXPECT_FALSE(scene.LoadXml(cut));
}
