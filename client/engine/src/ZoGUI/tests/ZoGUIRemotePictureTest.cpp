/*
 * Tests a picture control that shows pixels handed to it at run time, from a texture slot it takes
 * in the shared texture cache. CreateTexture fills the slot, SetSrcRT chooses the part of the
 * image to stretch over the control, and until both are done the control's background frame shows
 * instead. The tests follow slot numbers through replacement and deletion, read drawn pixels back,
 * and mark a slot as recreated to make the control reload its image from a file.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "Zo2DSTextureCache.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUIRemotePicture.h"

namespace {

class ZoGUIRemotePictureTest : public ZoGUICaptionScene {
protected:
    // w x h RGBA pixels: red inside (0, 0, inside, inside), green elsewhere.
    static std::vector<uint8_t> Pixels(int w, int h, int inside) {
        // Rows follow each other without padding, four bytes to a pixel. An inside value at least
        // as large as both sides gives an all-red image.
        std::vector<uint8_t> p(size_t(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t* q = &p[size_t((y * w + x) * 4)];
                const bool in = x < inside && y < inside;
                q[0] = in ? 255 : 0;
                q[1] = in ? 0 : 255;
                q[2] = 0;
                q[3] = 255;
            }
        }
        return p;
    }
};

TEST_F(ZoGUIRemotePictureTest, OneSlotPerControlFreedWithIt) {
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    ZoGUIRemotePicture* picture = new ZoGUIRemotePicture();
    std::vector<uint8_t> pixels = Pixels(8, 8, 4);
    picture->CreateTexture(8, 8, ZoPixelFormat::RGBA8888, pixels.data(), "");
    const uint32_t first = picture->mTextureID;
    ASSERT_NE(ZoGUIRemotePicture::kNoTexture, first);
    picture->CreateTexture(8, 8, ZoPixelFormat::RGBA8888, pixels.data(), "");
    EXPECT_EQ(first, picture->mTextureID);  // the former slot was freed first
    delete picture;
    // Asking for a slot of the same size and format returns the same number, which shows that
    // deleting the picture released it. The test now holds that slot itself and has to give it
    // back.
    const uint32_t again = palette->GetCommonTextureID(8, 8, ZoPixelFormat::RGBA8888);
    EXPECT_EQ(first, again);
    palette->DelCommonTexture(again);
}

TEST_F(ZoGUIRemotePictureTest, SourceRectangleIsStretchedOverTheControl) {
    ZoGUIRemotePicture* picture = new ZoGUIRemotePicture();
    picture->mClientPD = ZoRect(20, 20, 20, 20);  // ignored
    picture->mBackFrames.push_back(ZoGUIFrameRefWrap(Frame(2), ZoColor::White));
    Show(picture, 10, 10, 100, 100);
    std::vector<uint8_t> pixels = Pixels(64, 64, 50);
    picture->CreateTexture(64, 64, ZoPixelFormat::RGBA8888, pixels.data(), "");
    Frame();  // no source rectangle yet: the background (blue gem) shows
    EXPECT_GT(mGL.ReadPixel2D(60, 60).b, 150);

    // The 50 x 50 source covers 100 x 100 pixels, a scale of 2. Pixel 108 is 98 into the control
    // and so reads source column 49, the last red one.
    picture->SetSrcRT(ZoRect(0, 0, 50, 50));
    Frame();
    const ZoLitBox box = LitBox();
    EXPECT_EQ(10, box.left);
    EXPECT_EQ(10, box.top);
    EXPECT_EQ(110, box.right);
    EXPECT_EQ(110, box.bottom);
    EXPECT_GT(mGL.ReadPixel2D(108, 108).r, 200);  // scale 2: still inside the red image
    EXPECT_LT(mGL.ReadPixel2D(108, 108).g, 50);

    // Any colour but opaque white tints the image.
    picture->mAlpha = 0.5f;
    // The alpha was written directly to the field, so it has to be worked into the control's state
    // and the picture recorded again. Half of 255 is then about 128.
    picture->RecalcRecur();
    picture->Redraw();
    Frame();
    EXPECT_NEAR(128, mGL.ReadPixel2D(60, 60).r, 12);

    picture->DeleteTexture();
    picture->mAlpha = 1.0f;
    picture->RecalcRecur();
    Frame();
    EXPECT_GT(mGL.ReadPixel2D(60, 60).b, 150);
}

TEST_F(ZoGUIRemotePictureTest, ReloadAfterAContextLossOnlyWhenTheFileFits) {
    // The file: this view cleared to blue, 160 x 120.
    const std::string path = testing::TempDir() + "remote_picture.png";
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(mGL.WritePNG(path));

    ZoGUIRemotePicture* picture = new ZoGUIRemotePicture();
    Show(picture, 0, 0, 160, 120);
    // The uploaded image is all red and the file all blue, so the colour on screen tells which of
    // them the texture holds.
    std::vector<uint8_t> pixels = Pixels(256, 128, 256);
    picture->CreateTexture(256, 128, ZoPixelFormat::RGBA8888, pixels.data(), path);
    picture->SetSrcRT(ZoRect(0, 0, 100, 100));
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    // Sets the mark a slot carries after its texture had to be made anew, without losing the real
    // context.
    palette->mEntries[picture->mTextureID].mRecreated = true;
    Frame();  // 160 x 120 into 100 x 100: not uploaded, mark cleared
    EXPECT_FALSE(palette->GetGLChanged(picture->mTextureID));
    Frame();
    EXPECT_GT(mGL.ReadPixel2D(80, 60).r, 200);

    // The texture of 256 x 128 could have held the file all along; what the file must fit is the
    // source rectangle, now 160 x 120.
    picture->SetSrcRT(ZoRect(0, 0, 160, 120));
    palette->mEntries[picture->mTextureID].mRecreated = true;
    Frame();
    Frame();
    EXPECT_FALSE(palette->GetGLChanged(picture->mTextureID));
    EXPECT_GT(mGL.ReadPixel2D(80, 60).b, 200);
    std::remove(path.c_str());
}

}  // namespace
