/*
 * Loads the shipped gem sheet through the image manager and checks that its XML and binary forms
 * agree and that its two skins draw in different colours. The fixture changes the process's
 * current folder for the length of a test, because the file paths used here are relative to the
 * resources folder.
 */
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include "Zo2DSImageTestScene.h"
#include "ZoXmlFile.h"

namespace {

// The sample set under resources/, read from its own folder as the program does.
class Zo2DSSampleResourcesTest : public Zo2DSImageTest {
protected:
    void SetUp() override {
        Zo2DSImageTest::SetUp();
        // With a null buffer getcwd allocates the result itself, so it has to be freed once
        // copied. The former folder is stored before chdir, because TearDown needs it even if a
        // later assertion ends SetUp.
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        TiXmlDocument meta;
        ASSERT_TRUE(ZoXmlLoadFile(meta, "2DSResource.meta"));
        mImages->LoadMeta(meta.FirstChildElement("Module"));
    }
    void TearDown() override {
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        Zo2DSImageTest::TearDown();
    }
    std::string mFormer;
};

}  // namespace

TEST_F(Zo2DSSampleResourcesTest, GemsDrawInTwoSkinsFromXmlAndFromTheBinaryTwin) {
    const uint32_t index = mImages->GetFileID("Sprite/Image/", "Gems.xml", true);
    ASSERT_NE(0xFFFFFFFFu, index);
    Zo2DSImageFile* xml = mImages->GetFile(index);
    ASSERT_NE(nullptr, xml);
    EXPECT_EQ(1001u, mImages->GetGuid(index));
    EXPECT_EQ(3, xml->GetAssetID("GemYellow"));

    // The twin made by the build holds the same file.
    Zo2DSImageFile bin(99, "bin");
    // This object is filled directly from the file and is not taken from the manager, so both
    // forms can be held side by side.
    ASSERT_TRUE(bin.LoadBin("Sprite/Image/Gems.xml.bin"));
    EXPECT_EQ(xml->mSCTexList, bin.mSCTexList);
    EXPECT_EQ(xml->mIDList, bin.mIDList);
    for (uint32_t id : xml->mIDList) {
        EXPECT_EQ(xml->GetImage(id)->mName, bin.GetImage(id)->mName);
        EXPECT_EQ(xml->GetImage(id)->mSrcX, bin.GetImage(id)->mSrcX);
        EXPECT_EQ(xml->GetImage(id)->mSrcY, bin.GetImage(id)->mSrcY);
    }

    // The red gem's centre, in the day skin and then in the night skin.
    ZoTestPixel centre[2];
    for (uint32_t skin = 0; skin < 2; ++skin) {
        // Selects which skin's texture the file's images use; the image and its source rectangle
        // stay the same, so only the colour should differ.
        xml->SetSCTexIndex(skin);
        ClearView();
        ZoMatrix4x4 at;
        at.m[12] = 10;
        at.m[13] = 10;
        mUtil->DrawImage(xml->GetImage(0), at, ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
        mStep->RenderImmediate();
        // The gem is drawn at (10, 10), so this reads the point 16 pixels in from its left and
        // top.
        centre[skin] = mGL.ReadPixel2D(26, 26);
        SaveViewForPeople("Zo2DSSample_Gems_skin" + std::to_string(skin));
    }
    EXPECT_EQ((ZoTestPixel{230, 40, 40, 255}), centre[0]);
    EXPECT_EQ((ZoTestPixel{120, 20, 60, 255}), centre[1]);
}
