#pragma once

// The 2D test scene with the sprite image side running: the drawing utility, the image file
// manager, and image files written to a temporary folder.

#include <string>

#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSpriteFiles.h"
#include "Zo2DSTestScene.h"
#include "ZoConfig.h"

class Zo2DSImageTest : public Zo2DSTest {
protected:
    void SetUp() override {
        Zo2DSTest::SetUp();
        mSavedBan = ZoConfig::mTexLoadFobbiden;
        mSavedCoef = ZoConfig::mGlobalCoef;
        mSavedBinary = ZoConfig::mBinaryLoad;
        ZoConfig::mTexLoadFobbiden = false;
        ZoConfig::mGlobalCoef = 0;
        ZoConfig::mBinaryLoad = false;
        Zo2DSRenderUtil::Init();
        Zo2DSImageFileMgr::Init();
        mUtil = Zo2DSRenderUtil::sInstance;
        mImages = Zo2DSImageFileMgr::sInstance;
    }
    void TearDown() override {
        Zo2DSImageFileMgr::ShutDown();
        Zo2DSRenderUtil::ShutDown();
        ZoConfig::mTexLoadFobbiden = mSavedBan;
        ZoConfig::mGlobalCoef = mSavedCoef;
        ZoConfig::mBinaryLoad = mSavedBinary;
        Zo2DSTest::TearDown();
    }

    // Lists an image file named name (in the temporary folder) under guid; returns its index.
    uint32_t AddImageFile(uint32_t guid, const std::string& name, const std::string& xml) {
        zo_sprite_test::WriteText(mDir.Path() + name, xml);
        Zo2DSAssetFileMgr::FileInfo info;
        info.mGuid = guid;
        info.mPath = mDir.Path();
        info.mFile = name;
        mImages->mFileInfos.push_back(info);
        return mImages->GetFileCount() - 1;
    }

    // An image file of one texture (a size x size PZD of colour) with the images given as XML.
    std::string OneTexture(const std::string& texture, int size, ZoTestPixel colour, const std::string& images,
                           bool async = false) {
        zo_sprite_test::WritePZD(mDir.Path() + texture, size, size, colour);
        return "<SCTexList SCTexIndex=\"0\" SCTexAsyn=\"" + std::string(async ? "True" : "False") +
               "\">"
               "<SCTex Path=\"" +
               mDir.Path() + "\" File=\"" + texture +
               "\"/></SCTexList>\n"
               "<ImageList>" +
               images + "</ImageList>\n";
    }

    zo_sprite_test::TempFolder mDir;
    Zo2DSRenderUtil* mUtil = nullptr;
    Zo2DSImageFileMgr* mImages = nullptr;
    bool mSavedBan = false;
    bool mSavedBinary = false;
    uint16_t mSavedCoef = 0;
};
