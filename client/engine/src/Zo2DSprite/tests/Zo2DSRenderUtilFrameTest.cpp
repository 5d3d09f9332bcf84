#include <string>

#include <gtest/gtest.h>

#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSpriteWorld.h"
#include "Zo2DSTestScene.h"
#include "ZoConfig.h"

using namespace zo_sprite_test;

namespace {

const ZoTestPixel kFrameBlack = {0, 0, 0, 255};
const ZoTestPixel kFrameRed = {255, 0, 0, 255};
const ZoTestPixel kFrameGreen = {0, 255, 0, 255};
const ZoTestPixel kFrameBlue = {0, 0, 255, 255};

std::string Ref(int file, int x = 0) {
    return "<ImageRef Resfile=\"" + std::to_string(file) + "\" Imageid=\"0\"><LocalTrans>" + std::to_string(x) +
           ",0,0</LocalTrans></ImageRef>";
}

std::string PartRef(int file, int id) {
    return "<ImageRef Resfile=\"" + std::to_string(file) + "\" Imageid=\"" + std::to_string(id) + "\"/>";
}

// Image files 100 (red), 101 (green), 102 (blue), each with a 10 x 10 image 0; red and green also
// hold the smaller parts of frame 3. Frame 0: red at x = 0 and green at x = 20; 1: red, green,
// blue for languages 0, 1, 2 at x = 0, 20, 40; 2: nine parts, red corners, green edges, blue
// centre; 3: the same with columns 4, 10 and 8 wide and rows 3, 10 and 6 high.
std::string UtilFrames() {
    std::string nine;
    const int grid[9] = {100, 101, 100, 101, 102, 101, 100, 101, 100};
    for (int file : grid) {
        nine += Ref(file);
    }
    return "<FrameList><Frame ID=\"0\"><ImageRefList>" + Ref(100) + Ref(101, 20) +
           "</ImageRefList></Frame><Frame ID=\"1\"><MulLanguage>True</MulLanguage><ImageRefList>" + Ref(100) +
           Ref(101, 20) + Ref(102, 40) +
           "</ImageRefList></Frame><Frame ID=\"2\"><AcceptScale>True</AcceptScale><ImageRefList>" + nine +
           "</ImageRefList></Frame><Frame ID=\"3\"><AcceptScale>True</AcceptScale><ImageRefList>" + PartRef(100, 1) +
           PartRef(101, 1) + PartRef(100, 2) + PartRef(101, 2) + PartRef(102, 0) + PartRef(101, 3) + PartRef(100, 3) +
           PartRef(101, 4) + PartRef(100, 4) + "</ImageRefList></Frame></FrameList>";
}

ZoMatrix4x4 At(float x, float y) {
    ZoMatrix4x4 m;
    m.m[12] = x;
    m.m[13] = y;
    return m;
}

class Zo2DSRenderUtilFrameTest : public Zo2DSTest {
protected:
    void SetUp() override {
        Zo2DSTest::SetUp();
        mDesign = ZoConfig::mOriDesktop;
        Zo2DSRenderUtil::Init();
        mWorld = new SpriteWorld();
        // Corners (top-left, top-right, bottom-left, bottom-right) and edges (top, left, right,
        // bottom) of frame 3.
        const std::string corners = ImageXml(1, 4, 3) + ImageXml(2, 8, 3) + ImageXml(3, 4, 6) + ImageXml(4, 8, 6);
        const std::string edges = ImageXml(1, 10, 3) + ImageXml(2, 4, 10) + ImageXml(3, 8, 10) + ImageXml(4, 10, 6);
        const struct {
            int guid;
            const char* name;
            ZoTestPixel colour;
            std::string more;
        } images[] = {
            {100, "red", kFrameRed, corners}, {101, "green", kFrameGreen, edges}, {102, "blue", kFrameBlue, ""}};
        for (const auto& image : images) {
            ASSERT_TRUE(WritePZD(mWorld->Dir() + image.name + "-tex", 10, 10, image.colour));
            mWorld->AddImageFile(uint32_t(image.guid), image.name, ImageXml(0, 10, 10) + image.more);
        }
        const uint32_t index = mWorld->AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames", UtilFrames());
        mFrames = Zo2DSFrameFileMgr::sInstance->GetFile(index);
        ASSERT_NE(nullptr, mFrames);
        mUtil = Zo2DSRenderUtil::sInstance;
        ClearView();
    }
    void TearDown() override {
        delete mWorld;
        Zo2DSRenderUtil::ShutDown();
        ZoConfig::mOriDesktop = mDesign;
        Zo2DSTest::TearDown();
    }

    SpriteWorld* mWorld = nullptr;
    Zo2DSFrameFile* mFrames = nullptr;
    Zo2DSRenderUtil* mUtil = nullptr;
    ZoVector2 mDesign;
};

}  // namespace

TEST_F(Zo2DSRenderUtilFrameTest, DrawFrameDrawsEveryReferenceWhereTheFramePlacesIt) {
    mUtil->DrawFrame(mFrames->GetFrame(0), At(5, 7), ZoColor::White, 1, 0, 0, 0);
    mUtil->DrawFrame(nullptr, At(0, 0), ZoColor::White, 1, 0, 0, 0);
    ASSERT_EQ(2u, mStep->GetElementCounter());
    mStep->RenderImmediate();
    EXPECT_EQ(kFrameRed, mGL.ReadPixel2D(6, 8));
    EXPECT_EQ(kFrameRed, mGL.ReadPixel2D(14, 16));
    EXPECT_EQ(kFrameBlack, mGL.ReadPixel2D(20, 10)) << "the gap between the two references";
    EXPECT_EQ(kFrameGreen, mGL.ReadPixel2D(26, 8));
    EXPECT_EQ(kFrameBlack, mGL.ReadPixel2D(36, 8));

    // The colour argument reaches the images.
    ClearView();
    mUtil->DrawFrame(mFrames->GetFrame(0), At(0, 0), ZoColor(0, 1, 1, 1), 1, 0, 0, 0);
    mStep->RenderImmediate();
    EXPECT_EQ(kFrameBlack, mGL.ReadPixel2D(5, 5)) << "red modulated by no red";
    EXPECT_EQ(kFrameGreen, mGL.ReadPixel2D(25, 5));
}

TEST_F(Zo2DSRenderUtilFrameTest, MultiLanguageFrameDrawsOnlyTheCurrentLanguage) {
    ZoConfig::mGlobalLang = 2;
    mUtil->DrawFrame(mFrames->GetFrame(1), At(0, 0), ZoColor::White, 1, 0, 0, 0);
    ASSERT_EQ(1u, mStep->GetElementCounter());
    mStep->RenderImmediate();
    EXPECT_EQ(kFrameBlue, mGL.ReadPixel2D(45, 5));
    EXPECT_EQ(kFrameBlack, mGL.ReadPixel2D(5, 5));
    EXPECT_EQ(kFrameBlack, mGL.ReadPixel2D(25, 5));
}

TEST_F(Zo2DSRenderUtilFrameTest, NinePartFrameStretchesKeepingItsCorners) {
    // A 128-pixel view against a 64-unit design: corners and bands are drawn twice their size.
    ZoConfig::mOriDesktop = ZoVector2(64, 64);
    Zo2DSFrame* frame = mFrames->GetFrame(2);
    mUtil->DrawFrameStrench(frame, ZoRect(0, 0, 100, 80), At(10, 20), ZoColor::White, 1, 0, 0, 0);
    ASSERT_EQ(9u, mStep->GetElementCounter());
    mStep->RenderImmediate();
    SaveViewForPeople("Zo2DSRenderUtil_NinePartFrame");

    struct Probe {
        int x, y;
        ZoTestPixel colour;
        const char* where;
    };
    // The rectangle spans (10, 20)-(110, 100) on the view; corners are 20 x 20. Stretched parts
    // filter linearly, so they are probed away from their image's edges.
    const Probe probes[] = {
        {11, 21, kFrameRed, "top-left corner"},
        {29, 39, kFrameRed, "top-left corner's far texel"},
        {108, 21, kFrameRed, "top-right corner"},
        {11, 98, kFrameRed, "bottom-left corner"},
        {108, 98, kFrameRed, "bottom-right corner"},
        {35, 30, kFrameGreen, "top band's start"},
        {82, 30, kFrameGreen, "top band's end"},
        {20, 60, kFrameGreen, "left band"},
        {100, 60, kFrameGreen, "right band"},
        {60, 90, kFrameGreen, "bottom band"},
        {40, 50, kFrameBlue, "centre"},
        {80, 72, kFrameBlue, "centre's far corner"},
        {9, 50, kFrameBlack, "left of the rectangle"},
        {111, 50, kFrameBlack, "right of the rectangle"},
        {60, 101, kFrameBlack, "below the rectangle"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.colour, mGL.ReadPixel2D(p.x, p.y)) << p.where << " at " << p.x << ", " << p.y;
    }
    // Stretched parts sample linearly from now on; the corners keep their own filter.
    for (int part = 0; part < 9; ++part) {
        const bool corner = part == 0 || part == 2 || part == 6 || part == 8;
        EXPECT_EQ(corner ? 0u : 1u, frame->mImageRefs[size_t(part)]->Filter) << part;
    }
}

TEST_F(Zo2DSRenderUtilFrameTest, BandsTakeTheirOwnPartsSizesAndTheScaleComesFromTheWidth) {
    // A design of 64 x 32 against the 128-pixel view: the width gives the scale 2, the height
    // would give 4.
    ZoConfig::mOriDesktop = ZoVector2(64, 32);
    mUtil->DrawFrameStrench(mFrames->GetFrame(3), ZoRect(0, 0, 100, 80), At(10, 10), ZoColor::White, 1, 0, 0, 0);
    ASSERT_EQ(9u, mStep->GetElementCounter());
    mStep->RenderImmediate();
    SaveViewForPeople("Zo2DSRenderUtil_NinePartUnevenFrame");
    // Columns 8, 76 and 16 pixels from x = 10; rows 6, 62 and 12 from y = 10.
    const struct {
        int x, y;
        ZoTestPixel colour;
        const char* where;
    } probes[] = {
        {12, 12, kFrameRed, "top-left corner"},
        {20, 12, kFrameGreen, "top band next to a 8-pixel corner"},
        {14, 20, kFrameGreen, "left band under a 6-pixel corner"},
        {92, 12, kFrameGreen, "top band's end"},
        {96, 12, kFrameRed, "top-right corner: 16 pixels, part 2's width"},
        {96, 50, kFrameGreen, "right band: 16 pixels, part 5's width"},
        {92, 50, kFrameBlue, "centre's right end"},
        {20, 50, kFrameBlue, "centre's left end"},
        {50, 17, kFrameBlue, "centre's top"},
        {50, 76, kFrameBlue, "centre's bottom"},
        {50, 80, kFrameGreen, "bottom band: 12 pixels, part 7's height"},
        {12, 88, kFrameRed, "bottom-left corner"},
        {108, 88, kFrameRed, "bottom-right corner"},
        {111, 50, kFrameBlack, "right of the rectangle"},
        {50, 91, kFrameBlack, "below the rectangle"},
    };
    // Stretched parts filter linearly and fade near their image's edges: only the hue counts.
    const auto hue = [](const ZoTestPixel& p) {
        if (p.r > p.g && p.r > p.b) return kFrameRed;
        if (p.g > p.r && p.g > p.b) return kFrameGreen;
        if (p.b > p.r && p.b > p.g) return kFrameBlue;
        return kFrameBlack;
    };
    for (const auto& p : probes) {
        EXPECT_EQ(p.colour, hue(mGL.ReadPixel2D(p.x, p.y))) << p.where << " at " << p.x << ", " << p.y;
    }
}

// A nine-part frame whose parts are the texels of a 3 x 3 texture, each one texel: its stretched
// parts show their texel flat to their ends, without the differing texels beside it that smooth
// sampling would blend in, and so the whole frame draws nearest. Images drawn alone afterwards are
// sampled as before.
TEST_F(Zo2DSRenderUtilFrameTest, StretchedPartsOneTexelThickShowTheirTexelFlat) {
    const ZoTestPixel texels[9] = {kFrameRed,       kFrameGreen,      {200, 0, 0, 255}, {0, 160, 0, 255},    kFrameBlue,
                                   {0, 96, 0, 255}, {120, 0, 0, 255}, {0, 64, 0, 255},  {255, 255, 255, 255}};
    ASSERT_TRUE(WritePZDTexels(mWorld->Dir() + "grid-tex", 3, 3, std::vector<ZoTestPixel>(texels, texels + 9)));
    std::string images;
    std::string refs;
    for (int part = 0; part < 9; ++part) {
        images += "<Image ID=\"" + std::to_string(part) + "\" Name=\"g" + std::to_string(part) + "\" SrcX=\"" +
                  std::to_string(part % 3) + "\" SrcY=\"" + std::to_string(part / 3) + "\" SrcW=\"1\" SrcH=\"1\"/>";
        refs += PartRef(103, part);
    }
    mWorld->AddImageFile(103, "grid", images);
    const uint32_t index = mWorld->AddFile(Zo2DSFrameFileMgr::sInstance, 201, "grid-frames",
                                           "<FrameList><Frame ID=\"0\"><AcceptScale>True</AcceptScale><ImageRefList>" +
                                               refs + "</ImageRefList></Frame></FrameList>");
    Zo2DSFrame* frame = Zo2DSFrameFileMgr::sInstance->GetFile(index)->GetFrame(0);
    ASSERT_NE(nullptr, frame);
    // A 128-pixel view against a 64-unit design: the corners and bands are 2 pixels.
    ZoConfig::mOriDesktop = ZoVector2(64, 64);
    mUtil->DrawFrameStrench(frame, ZoRect(0, 0, 50, 40), At(10, 20), ZoColor::White, 1, 0, 0, 0);
    EXPECT_FALSE(mUtil->WasOneTexelSidesAtCentre());
    mStep->RenderImmediate();
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(GL_NEAREST, filter);
    // Parts by pixel: columns 10-11, 12-57, 58-59; rows 20-21, 22-57, 58-59.
    const auto partAt = [](int x, int y) {
        const int column = x < 12 ? 0 : x < 58 ? 1 : 2;
        const int row = y < 22 ? 0 : y < 58 ? 1 : 2;
        return 3 * row + column;
    };
    for (int y = 20; y < 60; ++y) {
        for (int x = 10; x < 60; ++x) {
            ASSERT_EQ(texels[partAt(x, y)], mGL.ReadPixel2D(x, y))
                << "part " << partAt(x, y) << " at " << x << ", " << y;
        }
    }

    // The top band drawn alone, stretched as the frame stretched it, blends in its neighbours.
    ClearView();
    ZoMatrix4x4 band = At(12, 20);
    band.m[0] = 46.0f;
    band.m[5] = 2.0f;
    mUtil->DrawImage(frame->mImageRefs[1]->GetImage(), band, ZoColor::White, 1, 1, 0, 0, 0, 0, 0, 0, false);
    mStep->RenderImmediate();
    EXPECT_NE(kFrameGreen, mGL.ReadPixel2D(12, 20)) << "the red texel beside it";
    EXPECT_NE(kFrameGreen, mGL.ReadPixel2D(57, 20)) << "the dark red texel beside it";
}

TEST_F(Zo2DSRenderUtilFrameTest, StretchingNeedsANinePartFrame) {
    // Neither a plain frame nor a scalable frame that lost parts draws anything.
    mUtil->DrawFrameStrench(mFrames->GetFrame(0), ZoRect(0, 0, 100, 80), At(0, 0), ZoColor::White, 1, 0, 0, 0);
    Zo2DSFrame* frame = mFrames->GetFrame(1);
    frame->mAcceptScale = true;
    mUtil->DrawFrameStrench(frame, ZoRect(0, 0, 100, 80), At(0, 0), ZoColor::White, 1, 0, 0, 0);
    mUtil->DrawFrameStrench(nullptr, ZoRect(0, 0, 100, 80), At(0, 0), ZoColor::White, 1, 0, 0, 0);
    EXPECT_EQ(0u, mStep->GetElementCounter());
}
