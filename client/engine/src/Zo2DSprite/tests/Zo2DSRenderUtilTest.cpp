/*
 * Checks what the 2D draw utility stages and what reaches the screen. A test loads a small
 * generated image file, calls mUtil to draw from it, and then reads vertices and packs back from
 * mStep, or elements from a pool when one is set. RenderImmediate turns the staged geometry into
 * pixels and empties the step, so vertex counts add up between draws until it is called. Clip
 * settings and the render pool are state held by mUtil, and they affect the draws that follow.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "Zo2DSImageTestScene.h"
#include "ZoConfig.h"
#include "ZoMathWrap.h"
#include "ZoQuaternion.h"
#include "ZoRender.h"
#include "ZoStreamingManager.h"
#include "ZoTexture.h"

namespace {

using Zo2DSRenderUtilTest = Zo2DSImageTest;

// Scales about the origin and then moves: m[12] and m[13] hold the translation, so with Place(10,
// 20, 2) the point (8, 8) lands at (26, 36). The remaining entries keep the matrix's default
// values.
ZoMatrix4x4 Place(float x, float y, float scale) {
    ZoMatrix4x4 m;
    m.m[0] = scale;
    m.m[5] = scale;
    m.m[12] = x;
    m.m[13] = y;
    return m;
}

const ZoTestPixel kBlack = {0, 0, 0, 255};
const ZoTestPixel kGreen = {0, 255, 0, 255};

}  // namespace

TEST_F(Zo2DSRenderUtilTest, DrawsAnImageFromItsSourceRectangle) {
    const uint32_t index = AddImageFile(
        1, "g.xml", OneTexture("green", 16, kGreen, "<Image ID=\"0\" SrcW=\"8\" SrcH=\"8\" Alphablend=\"False\"/>"));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    ASSERT_NE(nullptr, image);
    ClearView();
    mUtil->DrawImage(image, Place(10, 20, 2), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    ASSERT_EQ(1u, mStep->GetNAPackCount()) << "an image without Alphablend is opaque";
    const auto& v = mStep->GetStagedVertex(0);
    EXPECT_EQ(10.0f, v.x);
    EXPECT_EQ(20.0f, v.y);
    // The right edge is 10 + 8 × 2 = 26. Vertex 0 is the top-left corner and vertex 1 the
    // bottom-right one.
    EXPECT_EQ(26.0f, mStep->GetStagedVertex(1).x);
    EXPECT_EQ(0.5f, mStep->GetStagedVertex(1).u) << "8 of 16 texels";
    mStep->RenderImmediate();
    EXPECT_EQ(kGreen, mGL.ReadPixel2D(11, 21));
    EXPECT_EQ(kGreen, mGL.ReadPixel2D(25, 35));
    // The quad covers x from 10 to 26 and y from 20 to 36, so this probe and the next lie just
    // past its right and bottom edges.
    EXPECT_EQ(kBlack, mGL.ReadPixel2D(27, 21));
    EXPECT_EQ(kBlack, mGL.ReadPixel2D(11, 37));
    SaveViewForPeople("Zo2DSRenderUtil_Image");

    // A texture index of -1 draws nothing.
    image->mTexture = 0xFFFFFFFFu;
    mUtil->DrawImage(image, Place(0, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    // Zero also shows that RenderImmediate removed the four vertices of the first draw.
    EXPECT_EQ(0u, mStep->GetVertexCount());
}

// One texel stretched over a board cell and asking for nearest samples its centre, where either
// filter shows it flat; asking for smooth, it keeps its texel's edges.
TEST_F(Zo2DSRenderUtilTest, OneTexelAskingForNearestSamplesItsCentre) {
    const uint32_t index = AddImageFile(
        1, "t.xml", OneTexture("texel", 16, kGreen, "<Image ID=\"0\" SrcX=\"3\" SrcY=\"5\" SrcW=\"1\" SrcH=\"1\"/>"));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    ASSERT_NE(nullptr, image);
    for (const uint32_t filter : {0u, 1u}) {
        mUtil->DrawImage(image, Place(10.3f, 20.7f, 65.78f), ZoColor::White, 1, filter, 0, 0, 0, 0, 0, 0, false);
        ASSERT_EQ(4u, mStep->GetVertexCount());
        for (uint32_t i = 0; i < 4; ++i) {
            const auto& v = mStep->GetStagedVertex(i);
            if (filter == 0) {
                // The source starts at texel (3, 5), so its centre is (3.5, 5.5); all four corners
                // carry the same coordinates.
                EXPECT_FLOAT_EQ(3.5f / 16.0f, v.u) << "corner " << i;
                EXPECT_FLOAT_EQ(5.5f / 16.0f, v.v) << "corner " << i;
            }
        }
        if (filter == 1) {
            EXPECT_FLOAT_EQ(4.0f / 16.0f, mStep->GetStagedVertex(1).u) << "smooth keeps the texel's edges";
        }
        // Empties the step so that the next filter's draw again counts four vertices and not
        // eight.
        mStep->RenderImmediate();
    }
}

TEST_F(Zo2DSRenderUtilTest, ClippingCutsTheQuadAndMovesItsTextureCoordinates) {
    const uint32_t index =
        AddImageFile(1, "c.xml", OneTexture("c", 64, kGreen, "<Image ID=\"0\" SrcW=\"64\" SrcH=\"64\"/>"));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    mUtil->SetCliped(true);
    mUtil->SetClipRT(ZoRect(0, 0, 100, 100));
    // Unclipped, the quad would be 128 pixels each way, from (60, 0) to (188, 128), crossing both
    // the right and the bottom clip edge.
    mUtil->DrawImage(image, Place(60, 0, 2), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    ASSERT_EQ(4u, mStep->GetVertexCount());
    const auto& bottomRight = mStep->GetStagedVertex(1);
    EXPECT_EQ(100.0f, bottomRight.x);
    EXPECT_EQ(100.0f, bottomRight.y);
    // 88 screen pixels at scale 2 are 44 image pixels: the right edge samples texel 20 of 64.
    EXPECT_FLOAT_EQ(20.0f / 64.0f, bottomRight.u);
    EXPECT_FLOAT_EQ(20.0f / 64.0f, mStep->GetStagedVertex(3).u);
    EXPECT_FLOAT_EQ(0.0f, mStep->GetStagedVertex(0).u);
    EXPECT_FLOAT_EQ(50.0f / 64.0f, bottomRight.v) << "28 rows below the clip at scale 2";

    // Clamped flat: nothing.
    mUtil->DrawImage(image, Place(120, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    // The image starts at x = 120, beyond the clip's right edge at 100, so clamping leaves no
    // width. The count stays at the four vertices of the first draw because nothing was rendered
    // in between.
    EXPECT_EQ(4u, mStep->GetVertexCount());
    // The rectangle's top lies exactly on the clip's bottom edge, y = 100, which leaves it no
    // height.
    mUtil->DrawRect(ZoVector2(0, 0), ZoVector2(10, 10), Place(0, 100, 1), ZoColor::White);
    EXPECT_EQ(4u, mStep->GetVertexCount());
}

TEST_F(Zo2DSRenderUtilTest, CullsWhatLiesOffTheView) {
    const uint32_t index =
        AddImageFile(1, "k.xml", OneTexture("k", 16, kGreen, "<Image ID=\"0\" SrcW=\"16\" SrcH=\"16\"/>"));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    // The image spans x from -20 to -4.
    mUtil->DrawImage(image, Place(-20, 10, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(0u, mStep->GetVertexCount()) << "wholly left of the view";
    // Turned by 90 degrees about (0, 0) at (-1, 40): only the corner of (w, 0) reaches the view.
    ZoQuaternion q;
    q.FmAxisAngle(0, 0, 1, ZoMathWrap::PI / 2);
    ZoMatrix4x4 turned;
    turned.SetRotationQuat(q);
    turned.m[12] = -1;
    turned.m[13] = 40;
    mUtil->DrawImage(image, turned, ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(0u, mStep->GetVertexCount());
    // The image spans x from -8 to 8. It is staged whole, with four vertices, because touching the
    // view is enough to keep it.
    mUtil->DrawImage(image, Place(-8, 10, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(4u, mStep->GetVertexCount()) << "partly visible";
    const ZoVector2 below[3] = {ZoVector2(0, 200), ZoVector2(5, 300), ZoVector2(9, 201)};
    mUtil->DrawPoly(below, ZoMatrix4x4::Identity, ZoColor::White);
    // A null point array is accepted and adds no vertices.
    mUtil->DrawPoly(nullptr, ZoMatrix4x4::Identity, ZoColor::White);
    EXPECT_EQ(4u, mStep->GetVertexCount());
}

TEST_F(Zo2DSRenderUtilTest, ATextureStillLoadingDrawsNothingAndInvalidatesThePool) {
    const uint32_t index =
        AddImageFile(1, "a.xml", OneTexture("slow", 16, kGreen, "<Image ID=\"0\" SrcW=\"16\" SrcH=\"16\"/>", true));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    Zo2DSRenderPool pool;
    // While a pool is set, draws are collected there instead of in the step.
    mUtil->SetRenderPool(&pool);
    mUtil->DrawImage(image, Place(0, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    // An empty pool alone could not be told from one with nothing to show; the invalid mark
    // records that a draw was left out.
    EXPECT_TRUE(pool.WasInvalid());
    EXPECT_TRUE(pool.GetElements().empty());
    // The pool is a local object, so mUtil must let go of it before the test ends. The next draw
    // then takes the direct path, which skips the loading texture as well.
    mUtil->SetRenderPool(nullptr);
    mUtil->DrawImage(image, Place(0, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(0u, mStep->GetVertexCount());

    // Once the worker has decoded it, the image draws; waiting also keeps the worker from
    // outliving the renderer at tear-down.
    ZoTexture* texture = Zo2DSTextureCache::sInstance->GetTexture(image->mTexture);
    ASSERT_NE(nullptr, texture);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A width of 0 means the texture has not arrived yet. The streaming manager is updated from
    // this thread on each turn, and the deadline makes a stuck load fail the last expectation
    // instead of hanging the test.
    while (texture->GetWidth() == 0 && std::chrono::steady_clock::now() < deadline) {
        ZoStreamingManager::sInstance->UpdateStreamingTask();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mUtil->DrawImage(image, Place(0, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(4u, mStep->GetVertexCount());
}

TEST_F(Zo2DSRenderUtilTest, GlobalCoefficientDividesSourceTextureCoordinates) {
    const uint32_t index = AddImageFile(
        1, "h.xml", OneTexture("half", 128, kGreen, "<Image ID=\"0\" SrcX=\"32\" SrcW=\"32\" SrcH=\"32\"/>"));
    Zo2DSImage* image = mImages->GetFile(index)->GetImage(0);
    ASSERT_NE(nullptr, Zo2DSTextureCache::sInstance->GetTexture(image->mTexture));
    ZoConfig::mGlobalCoef = 2;
    mUtil->DrawImage(image, Place(0, 0, 1), ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
    ASSERT_EQ(4u, mStep->GetVertexCount());
    // Source texels are halved before being divided by the texture's 128: the left edge is 32 / 2
    // / 128 = 0.125 and the right edge 64 / 2 / 128 = 0.25.
    EXPECT_FLOAT_EQ(0.125f, mStep->GetStagedVertex(0).u);
    EXPECT_FLOAT_EQ(0.25f, mStep->GetStagedVertex(1).u);
}

TEST_F(Zo2DSRenderUtilTest, RectanglesAndTrianglesGoOpaqueOnlyWhenFullyOpaque) {
    // Expected pack counts for one alpha: na for the opaque list, ha for the blended one.
    struct Case {
        float alpha;
        uint32_t na;
        uint32_t ha;
    };
    for (const Case& c : {Case{1.0f, 1, 0}, Case{0.5f, 0, 1}}) {
        mUtil->DrawRect(ZoVector2(0, 0), ZoVector2(10, 10), ZoMatrix4x4::Identity, ZoColor(1, 0, 0, c.alpha));
        EXPECT_EQ(c.na, mStep->GetNAPackCount()) << c.alpha;
        EXPECT_EQ(c.ha, mStep->GetHAPackCount()) << c.alpha;
        // Just one of the two lists has a pack in each case, so the expected count decides which
        // one may be indexed.
        const auto& pack = c.na ? mStep->GetNAPack(0) : mStep->GetHAPack(0);
        EXPECT_EQ(4u, pack.mTexEnv);
        // All bits set is the index for no texture, the same value that makes DrawImage draw
        // nothing.
        EXPECT_EQ(0xFFFFFFFFu, pack.mTexture);
        mStep->RenderImmediate();
    }
    // Colour bytes are channel × 255, truncated; channels past 1 stay at 255.
    const ZoVector2 tri[3] = {ZoVector2(0, 0), ZoVector2(10, 0), ZoVector2(0, 10)};
    Zo2DSRenderPool pool;
    mUtil->SetRenderPool(&pool);
    mUtil->DrawPoly(tri, ZoMatrix4x4::Identity, ZoColor(0.5f, 2.0f, -1.0f, 0.25f));
    ASSERT_EQ(1u, pool.GetElements().size());
    const auto* e = pool.GetElements()[0];
    EXPECT_EQ(uint32_t(Zo2DSRenderPool::HA_POLY), e->mKind);
    // 0.5 × 255 = 127.5 becomes 127 and 0.25 × 255 = 63.75 becomes 63; the red channel at 2.0 is
    // not used here, green is, and the negative blue ends at 0.
    EXPECT_EQ(127, e->mVertices[0].r);
    EXPECT_EQ(255, e->mVertices[0].g);
    EXPECT_EQ(0, e->mVertices[0].b);
    EXPECT_EQ(63, e->mVertices[0].a);
    mUtil->SetRenderPool(nullptr);
}

TEST_F(Zo2DSRenderUtilTest, ANearestPictureKeepsItsFilterOnlyWhereItStandsAtItsOwnSize) {
    // The screen's pixels to a design pixel: a picture at its own size stands e times its pixels.
    const float e = float(ZoRender::sInstance->GetResolutionW()) / float(ZoConfig::mOriDesktop.x);
    ZoMatrix4x4 turned = Place(60, 60, e);
    const float c = std::cos(0.5f);
    const float s = std::sin(0.5f);
    // Replaces the scale entries with a rotation by 0.5 radians times e. The picture keeps its own
    // size, so turning alone must cause the change to smooth.
    turned.m[0] = e * c;
    turned.m[1] = e * s;
    turned.m[4] = -e * s;
    turned.m[5] = e * c;
    struct Case {
        const char* what;
        ZoMatrix4x4 matrix;
        uint32_t filter;  // asked for
        uint32_t drawn;   // taken
    };
    const Case cases[] = {
        {"its own size, at a half pixel", Place(10.5f, 20, e), 0, 0},
        {"enlarged 1.4 times", Place(10, 20, 1.4f * e), 0, 1},
        {"enlarged twice", Place(10, 20, 2 * e), 0, 1},
        {"halved", Place(10, 20, 0.5f * e), 0, 1},
        {"turned", turned, 0, 1},
        {"smooth asked for stays smooth", Place(10, 20, e), 1, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.drawn, Zo2DSRenderUtil::FilterAtShownSize(k.filter, k.matrix, 40, 20)) << k.what;
    }
    // One texel stretched over a board cell shows flat whatever its size: it keeps nearest, unless
    // smooth is asked for; a strip one texel thin still shows its texels along its length.
    EXPECT_EQ(0u, Zo2DSRenderUtil::FilterAtShownSize(0, Place(10.3f, 20, 65.78f * e), 1, 1));
    EXPECT_EQ(0u, Zo2DSRenderUtil::FilterAtShownSize(0, turned, 1, 1));
    EXPECT_EQ(1u, Zo2DSRenderUtil::FilterAtShownSize(1, Place(10, 20, 74 * e), 1, 1));
    // The source is 1 by 20 texels, so the single-texel exception does not apply, and the doubled
    // size gives smooth.
    EXPECT_EQ(1u, Zo2DSRenderUtil::FilterAtShownSize(0, Place(10, 20, 2 * e), 1, 20));
}
