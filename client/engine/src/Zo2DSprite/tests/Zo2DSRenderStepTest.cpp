#include <cmath>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "Zo2DSRenderMesh.h"
#include "Zo2DSTestScene.h"
#include "ZoCommonTexture.h"
#include "ZoDefaultShaders.h"
#include "ZoMBuffer.h"
#include "ZoRectangle.h"
#include "ZoShaderProgram.h"
#include "ZoVector3.h"

namespace {

using Zo2DSRenderStepTest = Zo2DSTest;

const ZoTestPixel kStepBlack = {0, 0, 0, 255};
const ZoTestPixel kStepRed = {255, 0, 0, 255};
const ZoTestPixel kStepBlue = {0, 0, 255, 255};

const Zo2DSQuad kSmall = MakeQuad(0, 0, 4, 4, 255, 255, 255, 255);
const Zo2DSQuad kTinted = MakeQuad(0, 0, 4, 4, 255, 128, 255, 255);

// A yellow triangle in the lower left corner and a green line across above it, drawn ahead of quads
// so that the quads' vertices do not start at a multiple of four.
const Zo2DSRenderPool::Vertex kLowTriangle[3] = {
    {0, 100, 0, 0, 0, 255, 255, 0, 255}, {20, 120, 0, 0, 0, 255, 255, 0, 255}, {0, 120, 0, 0, 0, 255, 255, 0, 255}};
const Zo2DSRenderPool::Vertex kAcrossLine[2] = {{0.0f, 90.5f, 0, 0, 0, 0, 255, 0, 255},
                                                {128.0f, 90.5f, 0, 0, 0, 0, 255, 0, 255}};

// A 2 x 2 RGBA texture of the cache holding texels (row by row), by its index.
uint32_t TwoByTwoTexture(const uint8_t (&texels)[16]) {
    const uint32_t index = Zo2DSTextureCache::sInstance->GetCommonTextureID(2, 2, ZoPixelFormat::RGBA8888);
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(index))->Upload(ZoRect(0, 0, 2, 2), texels);
    return index;
}

// A 4 x 4 texture whose texel i (in row order) is red 16 i, full green, blue and alpha.
uint32_t RedRampTexture() {
    const uint32_t index = Zo2DSTextureCache::sInstance->GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888);
    std::vector<uint8_t> texels(4 * 4 * 4, 255);
    for (int i = 0; i < 16; ++i) texels[4 * i] = uint8_t(16 * i);
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(index))
        ->Upload(ZoRect(0, 0, 4, 4), texels.data());
    return index;
}

}  // namespace

TEST_F(Zo2DSRenderStepTest, StartsWithItsBuffersAndLinkedPrograms) {
    for (uint32_t i = 0; i < Zo2DSRenderStep::kProgramCount; ++i) {
        ASSERT_NE(nullptr, mStep->GetProgram(i));
        EXPECT_TRUE(mStep->GetProgram(i)->IsLinked()) << i;
    }
    EXPECT_EQ(nullptr, mStep->GetProgram(5));
    EXPECT_EQ(65535u * 24u, mStep->GetVertexBuffer()->GetSize());
    const uint16_t* quads = reinterpret_cast<const uint16_t*>(mStep->GetQuadMesh()->GetIndexBuffer()->GetData());
    const uint16_t expected[12] = {0, 1, 2, 0, 3, 1, 4, 5, 6, 4, 7, 5};
    EXPECT_TRUE(std::equal(expected, expected + 12, quads));
    EXPECT_EQ(3997, quads[5999]);
    EXPECT_EQ(6000u, mStep->GetQuadMesh()->GetIndexBuffer()->GetCount());
    EXPECT_EQ(3000u, mStep->GetListMesh()->GetIndexBuffer()->GetCount());
    EXPECT_TRUE(mStep->GetZTest());
}

TEST_F(Zo2DSRenderStepTest, OpaqueElementsJoinTheLastOpaquePackOrGoWithTheBlendedOnes) {
    // Settings other than the texture split packs too, but a quad's filter does not; lines ignore
    // theirs. A texture drawn plain is drawn modulated by white, so modulated ones, tinted or not,
    // join its pack.
    mStep->AddNARect(kSmall.v, 1, 0, 0);
    mStep->AddNARect(kSmall.v, 1, 1, 0);
    mStep->AddNARect(kTinted.v, 1, 1, 1);
    ASSERT_EQ(1u, mStep->GetNAPackCount());
    EXPECT_EQ(3u, mStep->GetNAPack(0).mElementCount);
    EXPECT_EQ(1u, mStep->GetNAPack(0).mTexEnv);
    EXPECT_TRUE(mStep->GetNAPack(0).mMixedFilters);
    mStep->AddNARect(kTinted.v, 1, 2, 0);
    EXPECT_EQ(2u, mStep->GetNAPack(1).mTexEnv);
    mStep->AddNARect(kSmall.v, 1, 3, 0);
    mStep->AddNAPoly(kSmall.v, 1, 0, 0);
    mStep->AddNALine(kSmall.v);
    mStep->AddNALine(kSmall.v);
    ASSERT_EQ(5u, mStep->GetNAPackCount());
    const Zo2DSRenderStep::Pack& lines = mStep->GetNAPack(4);
    EXPECT_EQ(2u, lines.mElementCount);
    EXPECT_EQ(Zo2DSRenderStep::kNoTexture, lines.mTexture);
    EXPECT_EQ(4u, lines.mTexEnv);

    // One that would join an earlier opaque pack than the last would be drawn before the elements
    // queued between: it goes with the blended ones, replacing what lies under it, as every opaque
    // quad after a blended one does. The frame keeps its order.
    mStep->AddNARect(kSmall.v, 2, 0, 0);
    mStep->AddNARect(kSmall.v, 1, 0, 0);
    EXPECT_EQ(6u, mStep->GetNAPackCount());
    ASSERT_EQ(1u, mStep->GetHAPackCount());
    EXPECT_EQ(Zo2DSRenderStep::kReplaceSrcMode, mStep->GetHAPack(0).mSrcBlend);
    EXPECT_EQ(Zo2DSRenderStep::kReplaceDstMode, mStep->GetHAPack(0).mDstBlend);
    mStep->AddHARect(kSmall.v, 1, 0, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddNARect(kSmall.v, 2, 0, 0);
    mStep->AddNARect(kSmall.v, 2, 0, 0);
    EXPECT_EQ(6u, mStep->GetNAPackCount());
    ASSERT_EQ(3u, mStep->GetHAPackCount());
    EXPECT_EQ(2u, mStep->GetHAPack(2).mElementCount);
    EXPECT_FALSE(mStep->DrawsOutOfOrder());
    EXPECT_EQ(4 * 4 + 3 + 4 + 2 * 2 + 5 * 4, mStep->GetVertexCount());
    EXPECT_EQ(13u, mStep->GetElementCounter());
    mStep->RenderImmediate();
    EXPECT_EQ(0u, mStep->GetVertexCount());
    EXPECT_EQ(0u, mStep->GetNAPackCount());
    EXPECT_EQ(0u, mStep->GetHAPackCount());
    EXPECT_EQ(0u, mStep->GetElementCounter());
}

TEST_F(Zo2DSRenderStepTest, PackLimits) {
    for (int i = 0; i < 1000; ++i) {
        mStep->AddNARect(kSmall.v, 7, 1, 0);
    }
    ASSERT_EQ(2u, mStep->GetNAPackCount()) << "the 1000th quad starts a pack";
    EXPECT_EQ(999u, mStep->GetNAPack(0).mElementCount);
    EXPECT_EQ(1u, mStep->GetNAPack(1).mElementCount);
    mStep->RenderImmediate();

    for (uint32_t i = 0; i < 600; ++i) {
        mStep->AddHARect(kSmall.v, i % 2, 0, 0, 0, 0, 0, 0, 0, 0, false);
    }
    ASSERT_EQ(600u, mStep->GetHAPackCount());
    mStep->AddHARect(kSmall.v, 9, 0, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(600u, mStep->GetHAPackCount());
    EXPECT_EQ(600u * 4u, mStep->GetVertexCount()) << "dropped";
    EXPECT_EQ(601u, mStep->GetElementCounter()) << "but counted";
    mStep->AddHARect(kSmall.v, 1, 0, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(2u, mStep->GetHAPack(599).mElementCount) << "the last pack still takes its own";
    mStep->RenderImmediate();

    // Past the opaque packs' limit, an opaque quad goes with the blended ones.
    for (uint32_t i = 0; i < 51; ++i) {
        mStep->AddNARect(kSmall.v, i, 0, 0);
    }
    EXPECT_EQ(50u, mStep->GetNAPackCount());
    EXPECT_EQ(1u, mStep->GetHAPackCount());
    EXPECT_EQ(51u * 4u, mStep->GetVertexCount());
}

TEST_F(Zo2DSRenderStepTest, VertexCapacityIgnoresWhatDoesNotFit) {
    // 32766 lines fill 65532 vertices (in 33 line packs).
    for (int i = 0; i < 32766; ++i) {
        mStep->AddNALine(kSmall.v);
    }
    ASSERT_EQ(65532u, mStep->GetVertexCount());
    const uint16_t counted = mStep->GetElementCounter();
    mStep->AddNARect(kSmall.v, 0, 0, 0);
    mStep->AddNAPoly(kSmall.v, 0, 0, 0);
    EXPECT_EQ(65532u, mStep->GetVertexCount());
    EXPECT_EQ(counted, mStep->GetElementCounter()) << "an ignored element changes nothing";
    mStep->AddHALine(kSmall.v);
    EXPECT_EQ(65534u, mStep->GetVertexCount());
    mStep->AddHALine(kSmall.v);
    EXPECT_EQ(65534u, mStep->GetVertexCount());
    mStep->RenderImmediate();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// Most opaque quads join the pack the quad before them went to; such a quad is staged, counted,
// ordered and bounded as any other element is.
TEST_F(Zo2DSRenderStepTest, AQuadJoiningThePackBeforeItIsStagedAsAnyElementIs) {
    const Zo2DSQuad first = MakeQuad(0, 0, 4, 4, 10, 20, 30, 255);
    const Zo2DSQuad second = MakeQuad(4, 0, 8, 4, 40, 50, 60, 255);
    mStep->AddNARect(first.v, 3, 1, 0);
    mStep->AddNARect(second.v, 3, 1, 0);
    ASSERT_EQ(1u, mStep->GetNAPackCount());
    ASSERT_EQ(2u, mStep->GetNAPack(0).mElementCount);
    EXPECT_EQ(4u, mStep->GetNAPack(0).mElements[1]);
    for (uint32_t i = 0; i < 4; ++i) {
        const Zo2DSRenderStep::Vertex& staged = mStep->GetStagedVertex(4 + i);
        EXPECT_EQ(second.v[i].x, staged.x);
        EXPECT_EQ(second.v[i].u, staged.u);
        EXPECT_EQ(40, staged.r);
        EXPECT_FLOAT_EQ(-399.98f, staged.z);
    }
    EXPECT_EQ(2u, mStep->GetElementCounter());
    EXPECT_FALSE(mStep->DrawsOutOfOrder());
    // After a blended element, an opaque quad of the earlier pack's settings goes with the blended
    // ones, in its order.
    mStep->AddHARect(kSmall.v, 3, 1, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddNARect(first.v, 3, 1, 0);
    EXPECT_EQ(2u, mStep->GetNAPack(0).mElementCount);
    EXPECT_EQ(2u, mStep->GetHAPackCount());
    EXPECT_FALSE(mStep->DrawsOutOfOrder());
    mStep->RenderImmediate();

    mStep->SetZTest(false);
    mStep->AddNARect(first.v, 3, 1, 0);
    mStep->AddNARect(second.v, 3, 1, 0);
    EXPECT_FLOAT_EQ(second.v[0].z, mStep->GetStagedVertex(4).z) << "without depth testing z stays as given";
    mStep->RenderImmediate();
    mStep->SetZTest(true);

    // Joining quads fill the staging array to 65532 vertices; the next one is ignored.
    for (int i = 0; i < 16383; ++i) {
        mStep->AddNARect(kSmall.v, 3, 0, 0);
    }
    ASSERT_EQ(65532u, mStep->GetVertexCount());
    const uint16_t counted = mStep->GetElementCounter();
    mStep->AddNARect(kSmall.v, 3, 0, 0);
    EXPECT_EQ(65532u, mStep->GetVertexCount());
    EXPECT_EQ(counted, mStep->GetElementCounter()) << "an ignored element changes nothing";
    mStep->RenderImmediate();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(Zo2DSRenderStepTest, DepthFollowsSubmissionOrderAndStopsShortOfTheNearPlane) {
    const Zo2DSQuad farAway = MakeQuad(0, 0, 4, 4, 1, 2, 3, 4);
    mStep->AddNALine(farAway.v);
    mStep->AddHARect(farAway.v, 0, 1, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddNAPoly(farAway.v, 0, 1, 0);
    EXPECT_FLOAT_EQ(-400.0f, mStep->GetStagedVertex(0).z);
    EXPECT_FLOAT_EQ(-399.98f, mStep->GetStagedVertex(5).z);
    EXPECT_FLOAT_EQ(-399.96f, mStep->GetStagedVertex(6).z);
    EXPECT_FLOAT_EQ(-399.96f, mStep->GetStagedVertex(8).z);
    EXPECT_EQ(1, mStep->GetStagedVertex(6).r) << "the rest of the vertex is copied";
    mStep->RenderImmediate();

    mStep->SetZTest(false);
    mStep->AddNAPoly(farAway.v, 0, 0, 0);
    EXPECT_FLOAT_EQ(0.0f, mStep->GetStagedVertex(0).z) << "without depth testing z stays as given";
    mStep->RenderImmediate();
    mStep->SetZTest(true);

    // A crowded frame: 20400 lines, then a quad that must still be drawn.
    ClearView();
    const Zo2DSQuad offView = MakeQuad(-50, -50, -40, -40, 0, 0, 0, 255);
    for (int i = 0; i < 20400; ++i) {
        mStep->AddNALine(offView.v);
    }
    const Zo2DSQuad red = MakeQuad(10, 10, 20, 20, 255, 0, 0, 255);
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    const float lastZ = mStep->GetStagedVertex(mStep->GetVertexCount() - 1).z;
    EXPECT_LT(lastZ, 0.0f);
    EXPECT_GE(lastZ, -400.0f);
    mStep->RenderImmediate();
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(15, 15));
}

TEST_F(Zo2DSRenderStepTest, ClipSettingsDecideWhetherABlendedQuadJoins) {
    struct Row {
        bool lastClip;
        int32_t lastBox;
        bool clip;
        int32_t box;
        bool joins;
    };
    const Row rows[] = {
        {false, 0, false, 0, true}, {false, 0, true, 5, false},  // a clipped quad never joins an unclipped pack
        {true, 5, false, 5, false},  // nor an unclipped one a clipped pack with the same box
        {true, 5, true, 5, true},   {true, 5, true, 6, false},
        {false, 5, false, 6, true},  // boxes of unclipped packs do not matter
    };
    for (const Row& row : rows) {
        mStep->AddHARect(kSmall.v, 3, 1, 0, 0, 0, row.lastBox, 0, 64, 64, row.lastClip);
        mStep->AddHARect(kSmall.v, 3, 1, 0, 0, 0, row.box, 0, 64, 64, row.clip);
        EXPECT_EQ(row.joins ? 1u : 2u, mStep->GetHAPackCount())
            << row.lastClip << " " << row.lastBox << " " << row.clip << " " << row.box;
        EXPECT_EQ(row.lastClip, mStep->GetHAPack(0).mClipOn);
        mStep->RenderImmediate();
    }
    // Triangles and lines never clip.
    mStep->AddHAPoly(kSmall.v, 3, 1, 0, 0, 0);
    EXPECT_FALSE(mStep->GetHAPack(0).mClipOn);
}

// A blended quad may be drawn with an earlier pack of its settings when nothing queued after that
// pack touches it: every pixel then sees the same draws in the same order, with fewer draws.
TEST_F(Zo2DSRenderStepTest, ABlendedQuadJoinsAnEarlierPackWhenNothingQueuedAfterItTouchesIt) {
    struct Row {
        const char* name;
        Zo2DSQuad third;  // queued after A (texture 1) at x 0-4 and B (texture 2) at x 10-14
        bool line;        // a line queued between B and the third
        bool farB;        // B's pack also holds a quad at x 30-34
        uint16_t packs;
    };
    const Row rows[] = {
        {"apart", MakeQuad(20, 0, 24, 4, 255, 255, 255, 255), false, false, 2},
        {"over B", MakeQuad(12, 0, 16, 4, 255, 255, 255, 255), false, false, 3},
        {"meeting B's edge", MakeQuad(14, 0, 18, 4, 255, 255, 255, 255), false, false, 3},
        {"below B's box", MakeQuad(10, 5, 14, 9, 255, 255, 255, 255), false, false, 2},
        {"past a line", MakeQuad(20, 0, 24, 4, 255, 255, 255, 255), true, false, 4},
        {"between B's quads", MakeQuad(20, 0, 24, 4, 255, 255, 255, 255), false, true, 2},
        {"over B's far quad", MakeQuad(32, 2, 36, 6, 255, 255, 255, 255), false, true, 3},
    };
    const Zo2DSQuad b = MakeQuad(10, 0, 14, 4, 255, 255, 255, 255);
    const Zo2DSQuad farB = MakeQuad(30, 0, 34, 4, 255, 255, 255, 255);
    for (const Row& row : rows) {
        mStep->AddHARect(kSmall.v, 1, 0, 0, 0, 0, 0, 0, 0, 0, false);
        mStep->AddHARect(b.v, 2, 0, 0, 0, 0, 0, 0, 0, 0, false);
        if (row.farB) mStep->AddHARect(farB.v, 2, 0, 0, 0, 0, 0, 0, 0, 0, false);
        if (row.line) mStep->AddHALine(b.v);
        mStep->AddHARect(row.third.v, 1, 0, 0, 0, 0, 0, 0, 0, 0, false);
        EXPECT_EQ(row.packs, mStep->GetHAPackCount()) << row.name;
        EXPECT_EQ(row.packs == 2 ? 2u : 1u, mStep->GetHAPack(0).mElementCount) << row.name;
        // Drawn out of their staging order, they still need no depth test.
        EXPECT_FALSE(mStep->DrawsOutOfOrder()) << row.name;
        mStep->RenderImmediate();
    }

    // The pixels: red and green share a pack past the additive blue between them; yellow, queued
    // over the blue, stays in front of it.
    ClearView();
    const Zo2DSQuad red = MakeQuad(0, 0, 32, 32, 255, 0, 0, 255);
    const Zo2DSQuad blue = MakeQuad(32, 0, 64, 32, 0, 0, 100, 255);
    const Zo2DSQuad green = MakeQuad(70, 0, 90, 32, 0, 255, 0, 255);
    const Zo2DSQuad yellow = MakeQuad(40, 0, 56, 32, 255, 255, 0, 255);
    mStep->AddHARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 1, 1, 0, 0, 0, 0, false);
    mStep->AddHARect(green.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddHARect(yellow.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    ASSERT_EQ(3u, mStep->GetHAPackCount());
    EXPECT_EQ(2u, mStep->GetHAPack(0).mElementCount);
    mStep->RenderImmediate();
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(10, 10));
    EXPECT_EQ((ZoTestPixel{0, 0, 100, 255}), mGL.ReadPixel2D(34, 10));
    EXPECT_EQ((ZoTestPixel{255, 255, 0, 255}), mGL.ReadPixel2D(48, 10));
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(80, 10));
}

TEST_F(Zo2DSRenderStepTest, DrawsColouredAndTexturedQuadsWhereTheyBelong) {
    ClearView();
    const Zo2DSQuad red = MakeQuad(10, 20, 30, 40, 255, 0, 0, 255);
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);

    // A 2 x 2 texture in the sprite cache, drawn over (64, 64)-(128, 128): each texel a quarter.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const uint32_t index = TwoByTwoTexture(texels);
    const Zo2DSQuad textured = MakeQuad(64, 64, 128, 128, 255, 255, 255, 255);
    mStep->AddNARect(textured.v, index, 0, 0);
    mStep->RenderImmediate();
    SaveViewForPeople("Zo2DSRenderStep_quads");

    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(10, 20));
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(29, 39));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(30, 39));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(10, 40));
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(70, 70)) << "texel (0, 0) at the top left";
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(120, 70));
    EXPECT_EQ(kStepBlue, mGL.ReadPixel2D(70, 120));
    EXPECT_EQ((ZoTestPixel{255, 255, 255, 255}), mGL.ReadPixel2D(120, 120));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(63, 63));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(Zo2DSRenderStepTest, BlendedElementsBlendAndLaterElementsCoverEarlierOnes) {
    ClearView();
    const Zo2DSQuad red = MakeQuad(0, 0, 64, 64, 255, 0, 0, 255);
    const Zo2DSQuad halfWhite = MakeQuad(0, 0, 32, 64, 255, 255, 255, 128);
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->AddHARect(halfWhite.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    // Queued blended first and opaque later at the same place: the opaque pass draws first, yet
    // the later element stays in front.
    const Zo2DSQuad blue = MakeQuad(64, 0, 128, 64, 0, 0, 255, 255);
    const Zo2DSQuad green = MakeQuad(64, 0, 128, 64, 0, 255, 0, 255);
    mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddNARect(green.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    // Additive blending (modes 1, 1).
    const Zo2DSQuad dimRed = MakeQuad(0, 64, 64, 128, 100, 0, 0, 255);
    const Zo2DSQuad dimBlue = MakeQuad(0, 64, 64, 128, 0, 0, 100, 255);
    mStep->AddHARect(dimRed.v, Zo2DSRenderStep::kNoTexture, 4, 0, 1, 1, 0, 0, 0, 0, false);
    mStep->AddHARect(dimBlue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 1, 1, 0, 0, 0, 0, false);
    mStep->RenderImmediate();
    SaveViewForPeople("Zo2DSRenderStep_blending");

    // Alpha blends too: 0.5 * 0.5 + 1 * 0.5.
    EXPECT_TRUE(mGL.ReadPixel2D(10, 10).Near(ZoTestPixel{255, 128, 128, 191}, 2));
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(40, 10));
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(100, 10));
    EXPECT_TRUE(mGL.ReadPixel2D(10, 100).Near(ZoTestPixel{100, 0, 100, 255}, 1));

    // Without depth testing too: the opaque one queued after a blended one is drawn after it.
    ClearView();
    mStep->SetZTest(false);
    mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddNARect(green.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->RenderImmediate();
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(100, 10));
    mStep->SetZTest(true);
}

namespace {

// The program's view, like the device's, has a 16-bit depth buffer (the test view's has 24 bits):
// an off-screen framebuffer of the view's size with such a buffer, bound while it lives.
class Depth16View {
public:
    Depth16View(int32_t width, int32_t height) {
        glGenFramebuffers(1, &mFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glGenRenderbuffers(2, mBuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, mBuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mBuffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, mBuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mBuffers[1]);
    }
    ~Depth16View() {
        glBindFramebuffer(GL_FRAMEBUFFER, ZoTestGLContext::kViewFramebuffer);
        glDeleteRenderbuffers(2, mBuffers);
        glDeleteFramebuffers(1, &mFramebuffer);
    }
    bool Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint mFramebuffer = 0;
    GLuint mBuffers[2] = {0, 0};
};

}  // namespace

// A label under a page: every glyph is queued right before the element that covers it, and no
// glyph may show through, whichever pass draws either and wherever in the frame the pair falls.
TEST_F(Zo2DSRenderStepTest, AnElementQueuedRightAfterAnotherCoversItOnA16BitDepthBuffer) {
    Depth16View view(mViewWidth, mViewHeight);
    ASSERT_TRUE(view.Complete());
    constexpr int kCell = 8;
    const int columns = mViewWidth / kCell;
    const int cells = columns * (mViewHeight / kCell);
    struct Row {
        const char* name;
        bool coveredBlended;
    };
    const Row rows[] = {
        {"a blended glyph under an opaque page", true},
        {"an opaque element under an opaque element of an earlier pack", false},
    };
    for (const Row& row : rows) {
        ClearView();
        // Opens the covers' pack, so that it comes before the pack of opaque covered ones.
        const Zo2DSQuad first = MakeQuad(0, 0, 1, 1, 0, 0, 255, 255);
        mStep->AddNARect(first.v, Zo2DSRenderStep::kNoTexture, 4, 0);
        for (int cell = 0; cell < cells; ++cell) {
            const float x = float(cell % columns * kCell);
            const float y = float(cell / columns * kCell);
            const Zo2DSQuad covered = MakeQuad(x, y, x + kCell, y + kCell, 255, 255, 255, 255);
            const Zo2DSQuad cover = MakeQuad(x, y, x + kCell, y + kCell, 0, 0, 255, 255);
            if (row.coveredBlended) {
                mStep->AddHARect(covered.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
            } else {
                mStep->AddNARect(covered.v, Zo2DSRenderStep::kNoTexture, 3, 0);
            }
            mStep->AddNARect(cover.v, Zo2DSRenderStep::kNoTexture, 4, 0);
        }
        mStep->RenderImmediate();
        int shown = 0;
        for (int cell = 0; cell < cells; ++cell) {
            shown +=
                mGL.ReadPixel2D(cell % columns * kCell + kCell / 2, cell / columns * kCell + kCell / 2) != kStepBlue;
        }
        EXPECT_EQ(0, shown) << row.name << ": covered elements that show of " << cells;
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(Zo2DSRenderStepTest, ClippedPacksDrawInsideTheirBoxOnly) {
    ClearView();
    const Zo2DSQuad all = MakeQuad(0, 0, 128, 128, 255, 0, 0, 255);
    mStep->AddHARect(all.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 8, 16, 32, 24, true);
    mStep->RenderImmediate();
    GLboolean scissor = GL_FALSE;
    glGetBooleanv(GL_SCISSOR_TEST, &scissor);
    EXPECT_EQ(GL_TRUE, scissor) << "the state stays as the last pack left it";
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(kStepRed, mGL.ReadPixelGL(8, 16));
    EXPECT_EQ(kStepRed, mGL.ReadPixelGL(39, 39));
    EXPECT_EQ(kStepBlack, mGL.ReadPixelGL(7, 16));
    EXPECT_EQ(kStepBlack, mGL.ReadPixelGL(40, 39));
    EXPECT_EQ(kStepBlack, mGL.ReadPixelGL(8, 40));

    // An unclipped pack switches the test off again.
    ClearView();
    glEnable(GL_SCISSOR_TEST);
    ZoGLStateCache::Invalidate();  // the test set the state round the renderer
    mStep->AddHARect(all.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 8, 16, 32, 24, false);
    mStep->RenderImmediate();
    glGetBooleanv(GL_SCISSOR_TEST, &scissor);
    EXPECT_EQ(GL_FALSE, scissor);
    EXPECT_EQ(kStepRed, mGL.ReadPixelGL(100, 100));
}

// A frame whose last pack is clipped leaves the scissor test on; the next frame must still clear
// and draw the whole view.
TEST_F(Zo2DSRenderStepTest, EachFrameStartsUnclippedWhateverTheLastFrameLeft) {
    const Zo2DSQuad green = MakeQuad(0, 0, 128, 64, 0, 255, 0, 255);
    const Zo2DSQuad red = MakeQuad(0, 0, 128, 128, 255, 0, 0, 255);
    auto frame = [&](bool withQuads) {
        ZoRender::sInstance->BeginFrame();
        ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0, 0, 0, 1), 1.0f, 0);
        if (withQuads) {
            mStep->AddHARect(green.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
            mStep->AddHARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0, 1, 1, 8, 8, 16, 16, true);
        }
        mStep->RenderImmediate();
    };
    frame(true);
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(100, 10));
    frame(false);
    SaveViewForPeople("Zo2DSRenderStep_frame_after_clipped_frame");
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(100, 10)) << "outside the last box: cleared";
    EXPECT_EQ(kStepBlack, mGL.ReadPixelGL(10, 10)) << "inside it: cleared too";
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ((std::vector<GLint>{0, 0, mViewWidth, mViewHeight}), std::vector<GLint>(viewport, viewport + 4));

    // State set round the renderer between frames (a window's present) does not fool it either.
    frame(true);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, 1, 1);
    frame(true);
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(100, 10));
    EXPECT_EQ(kStepBlack, mGL.ReadPixelGL(30, 30)) << "the clipped red stays in its box";
}

TEST_F(Zo2DSRenderStepTest, DrawsLinesAndTriangles) {
    ClearView();
    const Vertex line[2] = {{0.0f, 10.5f, 0, 0, 0, 0, 255, 0, 255}, {128.0f, 10.5f, 0, 0, 0, 0, 255, 0, 255}};
    mStep->AddHALine(line);
    const Vertex triangle[3] = {{64, 40, 0, 0, 0, 255, 255, 0, 255},
                                {120, 120, 0, 0, 0, 255, 255, 0, 255},
                                {8, 120, 0, 0, 0, 255, 255, 0, 255}};
    mStep->AddNAPoly(triangle, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->RenderImmediate();
    SaveViewForPeople("Zo2DSRenderStep_lines");
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(50, 10));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(50, 13));
    EXPECT_EQ((ZoTestPixel{255, 255, 0, 255}), mGL.ReadPixel2D(64, 100));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(12, 50));
}

// Every pack's indices name its vertices where they lie in the frame's buffer, whose start the
// arrays read from for every pack: packs of each program after a triangle and a line (so that the
// quads do not start at a multiple of four vertices), in a frame staged in drawing order and in
// one where a quad joins an earlier pack, whose vertices are copied pack by pack. Other code
// pointing the default arrays elsewhere between frames changes nothing, and a frame leaves the
// default arrays bound.
TEST_F(Zo2DSRenderStepTest, EachPackDrawsItsOwnVerticesWhereverTheyLieInTheFramesBuffer) {
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const uint32_t index = TwoByTwoTexture(texels);
    const Zo2DSQuad plain = MakeQuad(0, 0, 16, 16, 255, 255, 255, 255);
    const Zo2DSQuad tinted = MakeQuad(16, 0, 32, 16, 0, 255, 255, 255);
    const Zo2DSQuad coloured = MakeQuad(32, 0, 48, 16, 255, 0, 255, 255);
    const Zo2DSQuad late = MakeQuad(50, 0, 66, 16, 255, 255, 255, 255);
    for (const bool joining : {false, true}) {
        const std::string name = joining ? "a quad joining an earlier pack" : "staged in drawing order";
        for (int frame = 0; frame < 2; ++frame) {
            ClearView();
            mStep->AddNAPoly(kLowTriangle, Zo2DSRenderStep::kNoTexture, 4, 0);
            mStep->AddHALine(kAcrossLine);
            mStep->AddHARect(plain.v, index, 0, 0, 0, 0, 0, 0, 0, 0, false);
            mStep->AddHARect(tinted.v, index, 1, 0, 0, 0, 0, 0, 0, 0, false);
            mStep->AddHARect(coloured.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
            // Touching none of the quads after it, a plain quad joins their pack, drawn ahead of them.
            if (joining) mStep->AddHARect(late.v, index, 0, 0, 0, 0, 0, 0, 0, 0, false);
            mStep->RenderImmediate();
            EXPECT_EQ((ZoTestPixel{255, 255, 0, 255}), mGL.ReadPixel2D(4, 116)) << name << ": the triangle";
            EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(100, 90)) << name << ": the line";
            EXPECT_EQ(kStepRed, mGL.ReadPixel2D(2, 2)) << name << ": the plain quad";
            EXPECT_EQ((ZoTestPixel{0, 255, 255, 255}), mGL.ReadPixel2D(30, 14)) << name << ": the tinted quad";
            EXPECT_EQ((ZoTestPixel{255, 0, 255, 255}), mGL.ReadPixel2D(40, 8)) << name << ": the coloured quad";
            EXPECT_EQ(joining ? kStepRed : kStepBlack, mGL.ReadPixel2D(52, 2)) << name << ": the joining quad";
            GLint arrays = -1;
            glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &arrays);
            EXPECT_EQ(0, arrays) << name;
            // Another drawer's arrays, left pointing into memory of its own.
            static const float elsewhere[8] = {};
            for (GLuint location = 0; location < 3; ++location) {
                glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 0, elsewhere);
            }
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A GL without vertex array objects gets the same pixels from the shared arrays, pointed once a
// frame for each attribute location as the programs lay them out: a frame of every program (whose
// attributes lie at locations of their own where a program reads fewer of them), lines, triangles,
// opaque, blended and joining quads, drawn with the objects and then twice without, another
// drawer's arrays pointed elsewhere before each. Without them the frame leaves the arrays it
// enabled disabled, and the default arrays read the frames' buffer.
TEST_F(Zo2DSRenderStepTest, AFrameDrawnWithoutVertexArrayObjectsHasTheSamePixels) {
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 64};
    const uint32_t index = TwoByTwoTexture(texels);
    auto queueFrame = [&]() {
        ClearView();
        mStep->AddNAPoly(kLowTriangle, Zo2DSRenderStep::kNoTexture, 4, 0);
        mStep->AddHALine(kAcrossLine);
        for (uint32_t texEnv = 0; texEnv < Zo2DSRenderStep::kProgramCount; ++texEnv) {
            const float x = 20.0f * float(texEnv);
            const Zo2DSQuad opaque = MakeQuad(x, 0, x + 16, 16, 200, 100, 50, 255);
            const Zo2DSQuad blended = MakeQuad(x + 4, 8, x + 20, 40, 50, 100, 200, 160);
            mStep->AddNARect(opaque.v, index, texEnv, 0);
            mStep->AddHARect(blended.v, index, texEnv, 1, 0, 0, 0, 0, 0, 0, false);
        }
        // Touching none of the quads after it, a plain quad joins their pack, drawn ahead of them.
        const Zo2DSQuad late = MakeQuad(100, 60, 124, 84, 255, 255, 255, 255);
        mStep->AddHARect(late.v, index, 0, 0, 0, 0, 0, 0, 0, 0, false);
    };
    // Another drawer's arrays, left pointing into memory of its own.
    static const float elsewhere[8] = {};
    auto pointElsewhere = []() {
        ZoGLStateCache::BindBuffer(GL_ARRAY_BUFFER, 0);
        for (GLuint location = 0; location < 3; ++location) {
            glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 0, elsewhere);
        }
    };
    auto defaultArraysReadABuffer = []() {
        GLint buffer = 0;
        glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        return buffer != 0;
    };

    pointElsewhere();
    queueFrame();
    mStep->RenderImmediate();
    const std::vector<uint8_t> withObjects = mGL.ReadRGBA();
    EXPECT_FALSE(defaultArraysReadABuffer()) << "the objects' arrays are their own";

    mStep->SetArrayObjectsWithheld(true);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        pointElsewhere();
        queueFrame();
        mStep->RenderImmediate();
        EXPECT_TRUE(mGL.ReadRGBA() == withObjects);
        EXPECT_TRUE(defaultArraysReadABuffer());
        GLint arrays = -1;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &arrays);
        EXPECT_EQ(0, arrays);
        for (GLuint location = 0; location < Zo2DSRenderStep::kAttributeLocations; ++location) {
            GLint enabled = GL_TRUE;
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            EXPECT_EQ(GL_FALSE, enabled) << location;
        }
    }
    mStep->SetArrayObjectsWithheld(false);
    pointElsewhere();
    queueFrame();
    mStep->RenderImmediate();
    EXPECT_TRUE(mGL.ReadRGBA() == withObjects) << "the objects made before are used again";
    SaveViewForPeople("Zo2DSRenderStep_arrays");
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(Zo2DSRenderStepTest, NothingQueuedTouchesNoBuffer) {
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClearDepthf(0.5f);
    mStep->RenderImmediate();
    GLfloat depth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_FLOAT_EQ(0.5f, depth);
    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_FLOAT_EQ(0.25f, colour[0]);

    mStep->AddHALine(kSmall.v);
    mStep->AddNALine(kSmall.v);
    mStep->RenderImmediate();
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_FLOAT_EQ(1.0f, depth) << "a frame drawn out of order clears the depth buffer first";
}

// Depth is cleared and tested only for a frame drawn in another order than it was queued in; the
// pixels are the same either way. A white element modulating its sheet may join the modulating
// pack before it, which keeps the order.
TEST_F(Zo2DSRenderStepTest, AFrameDrawnInQueueOrderLeavesTheDepthBufferAlone) {
    const uint8_t grey[16] = {200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255};
    const uint32_t index = TwoByTwoTexture(grey);
    const Zo2DSQuad tinted = MakeQuad(0, 0, 16, 16, 255, 0, 255, 255);
    const Zo2DSQuad white = MakeQuad(8, 8, 24, 24, 255, 255, 255, 255);
    const Zo2DSQuad red = MakeQuad(16, 16, 32, 32, 255, 0, 0, 255);
    struct Row {
        const char* name;
        bool blended;
        bool afterBlended;
    };
    const Row rows[] = {{"opaque, in order", false, false},
                        {"blended, in order", true, false},
                        {"opaque, the white one after a blended one", false, true}};
    for (const Row& row : rows) {
        ClearView();
        glClearDepthf(0.25f);
        glClear(GL_DEPTH_BUFFER_BIT);
        if (row.blended) {
            mStep->AddHARect(tinted.v, index, 1, 0, 0, 0, 0, 0, 0, 0, false);
        } else {
            mStep->AddNARect(tinted.v, index, 1, 0);
        }
        if (row.afterBlended) {
            mStep->AddHARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
        }
        if (row.blended) {
            mStep->AddHARect(white.v, index, 1, 0, 0, 0, 0, 0, 0, 0, false);
        } else {
            mStep->AddNARect(white.v, index, 1, 0);
        }
        EXPECT_FALSE(mStep->DrawsOutOfOrder()) << row.name;
        EXPECT_EQ(1u, row.blended ? mStep->GetHAPackCount() : mStep->GetNAPackCount()) << row.name;
        mStep->RenderImmediate();
        GLfloat depth = 0;
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
        EXPECT_FLOAT_EQ(0.25f, depth) << row.name;
        EXPECT_EQ((ZoTestPixel{200, 0, 200, 255}), mGL.ReadPixel2D(4, 4)) << row.name;
        EXPECT_EQ((ZoTestPixel{200, 200, 200, 255}), mGL.ReadPixel2D(12, 12)) << row.name << ": the later one on top";
        EXPECT_EQ(row.afterBlended ? kStepRed : kStepBlack, mGL.ReadPixel2D(28, 28)) << row.name;
        EXPECT_EQ((ZoTestPixel{200, 200, 200, 255}), mGL.ReadPixel2D(20, 20))
            << row.name << ": the white one covers what was queued before it, drawn first or not";
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A quad whose corners lie on one line or one point draws no pixel: it is not queued, so it opens
// no pack, and an opaque one queued after blended ones leaves the frame in queue order (no depth
// clear or test). A quad thin but not flat is queued as any other.
TEST_F(Zo2DSRenderStepTest, AQuadThatCoversNothingIsNotQueued) {
    Zo2DSQuad slanted = MakeQuad(0, 0, 8, 8, 255, 0, 0, 255);
    slanted.v[2].x = 2;
    slanted.v[2].y = 2;
    slanted.v[3].x = 6;
    slanted.v[3].y = 6;
    struct Row {
        const char* name;
        Zo2DSQuad quad;
        bool queued;
    };
    const Row rows[] = {{"a point", MakeQuad(5, 5, 5, 5, 255, 0, 0, 255), false},
                        {"no height", MakeQuad(0, 5, 40, 5, 255, 0, 0, 255), false},
                        {"no width", MakeQuad(5, 0, 5, 40, 255, 0, 0, 255), false},
                        {"corners on a slanted line", slanted, false},
                        {"a tenth of a pixel high", MakeQuad(0, 5, 40, 5.1f, 255, 0, 0, 255), true}};
    const Zo2DSQuad blue = MakeQuad(0, 0, 32, 32, 0, 0, 255, 255);
    for (const Row& row : rows) {
        for (const bool blended : {false, true}) {
            ClearView();
            mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
            if (blended) {
                mStep->AddHARect(row.quad.v, Zo2DSRenderStep::kNoTexture, 3, 0, 0, 0, 0, 0, 0, 0, false);
            } else {
                mStep->AddNARect(row.quad.v, Zo2DSRenderStep::kNoTexture, 3, 0);
            }
            const std::string name = std::string(row.name) + (blended ? ", blended" : ", opaque");
            EXPECT_EQ(row.queued ? 8u : 4u, mStep->GetVertexCount()) << name;
            EXPECT_EQ(0u, mStep->GetNAPackCount()) << name;
            EXPECT_EQ(row.queued ? 2u : 1u, mStep->GetHAPackCount()) << name;
            EXPECT_FALSE(mStep->DrawsOutOfOrder()) << name;
            mStep->RenderImmediate();
            EXPECT_EQ(kStepBlue, mGL.ReadPixel2D(16, 16)) << name;
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A blended quad whose vertices are all see-through under blending by the source alpha changes no
// pixel (a see-through hit area): it is not queued. Any other quad of alpha 0 may still change
// pixels, and is drawn.
TEST_F(Zo2DSRenderStepTest, ABlendedQuadThatChangesNoPixelIsNotQueued) {
    Zo2DSQuad oneCornerSeen = MakeQuad(0, 0, 32, 32, 255, 0, 0, 0);
    oneCornerSeen.v[2].a = 255;
    struct Row {
        const char* name;
        Zo2DSQuad quad;
        uint32_t texEnv;
        uint32_t srcMode;
        uint32_t dstMode;
        bool queued;
    };
    // Modes by number: source 0 the source alpha, 1 one; destination 0 one minus the source alpha, 1 one.
    const Row rows[] = {{"see-through, over", MakeQuad(0, 0, 32, 32, 255, 0, 0, 0), 3, 0, 0, false},
                        {"see-through, added", MakeQuad(0, 0, 32, 32, 255, 0, 0, 0), 4, 0, 1, false},
                        {"see-through, textured", MakeQuad(0, 0, 32, 32, 255, 0, 0, 0), 1, 0, 0, false},
                        {"see-through, premultiplied", MakeQuad(0, 0, 32, 32, 255, 0, 0, 0), 3, 1, 0, true},
                        {"see-through, drawn white", MakeQuad(0, 0, 32, 32, 255, 0, 0, 0), 0, 0, 0, true},
                        {"one corner seen", oneCornerSeen, 3, 0, 0, true},
                        {"faint", MakeQuad(0, 0, 32, 32, 255, 0, 0, 3), 3, 0, 0, true}};
    const Zo2DSQuad blue = MakeQuad(0, 0, 32, 32, 0, 0, 255, 255);
    for (const Row& row : rows) {
        ClearView();
        mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
        mStep->AddHARect(row.quad.v, Zo2DSRenderStep::kNoTexture, row.texEnv, 0, row.srcMode, row.dstMode, 0, 0, 0, 0,
                         false);
        EXPECT_EQ(row.queued ? 8u : 4u, mStep->GetVertexCount()) << row.name;
        mStep->RenderImmediate();
        if (!row.queued) EXPECT_EQ(kStepBlue, mGL.ReadPixel2D(16, 16)) << row.name;
    }
    // The premultiplied one adds its colour.
    ClearView();
    mStep->AddHARect(blue.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
    mStep->AddHARect(rows[3].quad.v, Zo2DSRenderStep::kNoTexture, 3, 0, 1, 0, 0, 0, 0, 0, false);
    mStep->RenderImmediate();
    EXPECT_EQ(255, mGL.ReadPixel2D(16, 16).r);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// While on, the state log holds each draw state once, in the order first drawn, across frames;
// turning it on again empties it.
TEST_F(Zo2DSRenderStepTest, TheStateLogHoldsEachDrawStateOnceInTheOrderFirstDrawn) {
    const Zo2DSQuad red = MakeQuad(0, 0, 16, 16, 255, 0, 0, 255);
    const Zo2DSQuad faint = MakeQuad(32, 0, 48, 16, 0, 255, 0, 128);
    mStep->SetStateLogging(true);
    for (int frame = 0; frame < 2; ++frame) {
        mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
        mStep->AddHARect(faint.v, Zo2DSRenderStep::kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false);
        mStep->AddHALine(faint.v);
        mStep->RenderImmediate();
    }
    // Vertex colours without a texture are drawn by their own program, the blank texel bound
    // nearest, and the frames keep their queue order, without the depth test.
    using State = Zo2DSRenderStep::DrawState;
    const State expected[] = {{4, false, 0, ZoPixelFormat::A8, false, 0, 0, false},
                              {4, false, 0, ZoPixelFormat::A8, true, 0, 0, false},
                              {4, true, 0, ZoPixelFormat::A8, true, 0, 0, false}};
    const std::vector<State>& log = mStep->GetStateLog();
    ASSERT_EQ(3u, log.size());
    for (std::size_t i = 0; i < log.size(); ++i) EXPECT_TRUE(log[i] == expected[i]) << i;
    mStep->SetStateLogging(true);
    EXPECT_TRUE(mStep->GetStateLog().empty());
    mStep->SetStateLogging(false);
}

// A texture drawn plain is drawn by the modulating program under opaque white, whose pixels are the
// same whatever colours the element came with: plain and modulated elements of a sheet share a pack,
// which the plain program draws when its colours are all opaque white (but in a frame asked to draw
// with fewer states, which keeps the modulating program).
TEST_F(Zo2DSRenderStepTest, PlainTexturesShareTheModulatingPackWithTheSamePixels) {
    const uint8_t texels[16] = {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255};
    const uint32_t index = TwoByTwoTexture(texels);
    const Zo2DSQuad white = MakeQuad(0, 0, 16, 16, 255, 255, 255, 255);
    const Zo2DSQuad tinted = MakeQuad(16, 0, 32, 16, 255, 0, 255, 255);
    const Zo2DSQuad whiteToo = MakeQuad(0, 16, 16, 32, 255, 255, 255, 255);
    const Zo2DSQuad tintedPlain = MakeQuad(16, 16, 32, 32, 0, 255, 0, 64);
    for (const bool blended : {true, false}) {
        ClearView();
        auto add = [&](const Zo2DSQuad& quad, uint32_t texEnv) {
            if (blended) {
                mStep->AddHARect(quad.v, index, texEnv, 0, 0, 0, 0, 0, 0, 0, false);
            } else {
                mStep->AddNARect(quad.v, index, texEnv, 0);
            }
        };
        add(white, 0);
        add(tinted, 1);
        add(tintedPlain, 0);
        add(whiteToo, 1);
        const uint32_t packs = blended ? mStep->GetHAPackCount() : mStep->GetNAPackCount();
        const Zo2DSRenderStep::Pack& pack = blended ? mStep->GetHAPack(0) : mStep->GetNAPack(0);
        ASSERT_EQ(1u, packs) << "blended " << blended;
        EXPECT_EQ(1u, pack.mTexEnv);
        EXPECT_EQ(4u, pack.mElementCount);
        mStep->RenderImmediate();
        EXPECT_EQ((ZoTestPixel{200, 100, 50, 255}), mGL.ReadPixel2D(8, 8)) << "plain under white";
        EXPECT_EQ((ZoTestPixel{200, 0, 50, 255}), mGL.ReadPixel2D(24, 8)) << "modulated by a tint";
        EXPECT_EQ((ZoTestPixel{200, 100, 50, 255}), mGL.ReadPixel2D(8, 24)) << "modulated by white";
        EXPECT_EQ((ZoTestPixel{200, 100, 50, 255}), mGL.ReadPixel2D(24, 24))
            << "plain under a faint tint: the texel alone";
        GLint used = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &used);
        EXPECT_EQ(GLint(mStep->GetProgram(1)->GetGLName()), used) << "a tinted pack is modulated";

        // A pack whose colours are all opaque white is drawn plain, with the same pixels, but in a
        // frame asked to draw with fewer states, which keeps the modulating program.
        for (const bool fewer : {true, false}) {
            const std::string name = std::string(blended ? "blended" : "opaque") + (fewer ? ", fewer states" : "");
            ClearView();
            if (fewer) mStep->DrawNextFrameWithFewerStates();
            add(white, 0);
            add(whiteToo, 1);
            mStep->RenderImmediate();
            glGetIntegerv(GL_CURRENT_PROGRAM, &used);
            EXPECT_EQ(GLint(mStep->GetProgram(fewer ? 1 : 0)->GetGLName()), used) << name;
            EXPECT_EQ((ZoTestPixel{200, 100, 50, 255}), mGL.ReadPixel2D(8, 8)) << name;
            EXPECT_EQ((ZoTestPixel{200, 100, 50, 255}), mGL.ReadPixel2D(8, 24)) << name;
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// The batch hands out its own program for the texts of one it draws with, never for other vertex
// texts.
TEST_F(Zo2DSRenderStepTest, ProgramOfTextsIsTheBatchsOwnForItsTextsOnly) {
    struct Row {
        const char* vertex;
        const char* pixel;
        int texEnv;  // -1: none
    };
    const Row rows[] = {{DefaultVS, DefaultPS_Modulate, 1},
                        {DefaultVS, DefaultPS_Add, 2},
                        {DefaultVS, DefaultPS_Color, 3},
                        {DefaultVS, DefaultPS_Vtx, 4},
                        {DefaultVS, DefaultPS_Tex, 0},
                        {DefaultPS_Modulate, DefaultPS_Modulate, -1},
                        {DefaultVS, nullptr, -1}};
    for (const Row& row : rows) {
        ZoShaderProgram* expected = row.texEnv < 0 ? nullptr : mStep->GetProgram(uint32_t(row.texEnv));
        EXPECT_EQ(expected, mStep->ProgramOfTexts(row.vertex, row.pixel)) << "texEnv " << row.texEnv;
    }
}

// An element without a texture is drawn as GL draws one with no texture bound, whose texel reads
// (0, 0, 0, 1), whatever its program: black under the plain and modulating programs, its own
// colour under the adding, colour and vertex-colour ones; with blending its alpha counts.
TEST_F(Zo2DSRenderStepTest, UntexturedElementsReadAsAnUnboundTextureUnderEveryProgram) {
    const Zo2DSQuad opaque = MakeQuad(0, 0, 16, 16, 255, 0, 255, 255);
    const Zo2DSQuad half = MakeQuad(16, 0, 32, 16, 0, 255, 0, 128);
    struct Row {
        uint32_t texEnv;
        ZoTestPixel opaque;
        ZoTestPixel half;
    };
    // Alpha blends as colour does: half of the black view's 255 and half of the element's 128.
    const Row rows[] = {{0, {0, 0, 0, 255}, {0, 0, 0, 255}},
                        {1, {0, 0, 0, 255}, {0, 0, 0, 191}},
                        {2, {255, 0, 255, 255}, {0, 128, 0, 191}},
                        {3, {255, 0, 255, 255}, {0, 128, 0, 191}},
                        {4, {255, 0, 255, 255}, {0, 128, 0, 191}}};
    // Programs 3 and 4 give them the same pixels: they are drawn by the vertex colours' own program,
    // which samples nothing, but in a frame asked to draw with fewer states, which takes the texts'.
    for (const Row& row : rows) {
        for (const bool fewer : {false, true}) {
            const std::string name = "program " + std::to_string(row.texEnv) + (fewer ? ", fewer states" : "");
            ClearView();
            if (fewer) mStep->DrawNextFrameWithFewerStates();
            mStep->AddNARect(opaque.v, Zo2DSRenderStep::kNoTexture, row.texEnv, 0);
            mStep->AddHARect(half.v, Zo2DSRenderStep::kNoTexture, row.texEnv, 0, 0, 0, 0, 0, 0, 0, false);
            mStep->RenderImmediate();
            EXPECT_EQ(row.opaque, mGL.ReadPixel2D(8, 8)) << name;
            EXPECT_EQ(row.half, mGL.ReadPixel2D(24, 8)) << name << ", blended";
            if (row.texEnv >= 3) {
                GLint used = 0;
                glGetIntegerv(GL_CURRENT_PROGRAM, &used);
                EXPECT_EQ(GLint(mStep->GetProgram(fewer ? 3 : 4)->GetGLName()), used) << name;
            }
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(Zo2DSRenderStepTest, EntryTranslationTakesEffectWithTheNextScale) {
    const Zo2DSQuad red = MakeQuad(0, 0, 8, 8, 255, 0, 0, 255);
    mStep->SetEntryLocalT(ZoVector3(40, 20, 0));
    EXPECT_EQ(ZoVector3(40, 20, 0), mStep->GetEntryLocalT());
    ClearView();
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->RenderImmediate();
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(4, 4)) << "not moved yet";
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(44, 24));

    mStep->SetEntryWorldS(mStep->GetEntryWorldS());
    ClearView();
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->RenderImmediate();
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(4, 4));
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(44, 24));

    // The scale applies to the translated drawing as world × local.
    mStep->SetEntryWorldS(ZoVector3(2, 2, 1));
    EXPECT_EQ(ZoVector3(2, 2, 1), mStep->GetEntryWorldS());
    ClearView();
    mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
    mStep->RenderImmediate();
    EXPECT_EQ(kStepRed, mGL.ReadPixel2D(95, 55));
    EXPECT_EQ(kStepBlack, mGL.ReadPixel2D(44, 24));
}

namespace {

// The filter GL samples the bound texture with and whether blending is on, as the last pack left them.
struct DrawState {
    GLint minFilter;
    GLint magFilter;
    bool blend;
};

DrawState LastDrawState() {
    DrawState state{0, 0, false};
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &state.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &state.magFilter);
    state.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    return state;
}

Zo2DSQuad Turned(Zo2DSQuad quad) {
    // The texture's corners a quarter turn on: the quad's own stay where they are.
    std::swap(quad.v[2].u, quad.v[3].u);
    std::swap(quad.v[2].v, quad.v[3].v);
    return quad;
}

}  // namespace

// A quad asking for smooth filtering samples its texture nearest where each pixel samples a texel's
// centre: along each axis it stands on whole pixels at the texture's size, one texel a pixel
// (mirrored too), or holds one texel's centre all along (a strip stretched flat). It samples smooth
// anywhere else; the pixels of a texel-per-pixel quad are its texels either way.
TEST_F(Zo2DSRenderStepTest, AQuadAtItsTexturesSizeOnWholePixelsIsSampledNearest) {
    const uint32_t index = Zo2DSTextureCache::sInstance->GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888);
    ZoCommonTexture* texture = static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(index));
    std::vector<uint8_t> texels(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        texels[4 * i] = uint8_t(16 * i);
        texels[4 * i + 1] = uint8_t(255 - 16 * i);
        texels[4 * i + 2] = uint8_t(i % 2 ? 200 : 30);
        texels[4 * i + 3] = 255;
    }
    texture->Upload(ZoRect(0, 0, 4, 4), texels.data());
    struct Row {
        const char* what;
        Zo2DSQuad quad;
        GLint filter;
    };
    const Row rows[] = {
        {"its own size on whole pixels", MakeQuad(10, 20, 14, 24, 255, 255, 255, 255), GL_NEAREST},
        {"mirrored", MakeQuad(14, 20, 10, 24, 255, 255, 255, 255), GL_NEAREST},
        {"two texels of four", MakeQuad(10, 20, 12, 22, 255, 255, 255, 255, 0.25f, 0.25f, 0.75f, 0.75f), GL_NEAREST},
        {"twice its size", MakeQuad(10, 20, 18, 28, 255, 255, 255, 255), GL_LINEAR},
        {"half a pixel off", MakeQuad(10.5f, 20, 14.5f, 24, 255, 255, 255, 255), GL_LINEAR},
        {"half a texel off", MakeQuad(10, 20, 14, 24, 255, 255, 255, 255, 0.125f, 0, 1.125f, 1), GL_LINEAR},
        {"turned", Turned(MakeQuad(10, 20, 14, 24, 255, 255, 255, 255)), GL_LINEAR},
        {"a texel's centre across, one texel a pixel down",
         MakeQuad(10, 20, 19, 24, 255, 255, 255, 255, 0.375f, 0, 0.375f, 1), GL_NEAREST},
        {"a texel's centre both ways, off whole pixels",
         MakeQuad(10.5f, 20.25f, 19.5f, 27, 255, 255, 255, 255, 0.375f, 0.625f, 0.375f, 0.625f), GL_NEAREST},
        {"a texel's centre across, stretched down", MakeQuad(10, 20, 19, 28, 255, 255, 255, 255, 0.375f, 0, 0.375f, 1),
         GL_LINEAR},
        {"a texel's edge across", MakeQuad(10, 20, 19, 24, 255, 255, 255, 255, 0.25f, 0, 0.25f, 1), GL_LINEAR},
        {"two texels' centres across", MakeQuad(10, 20, 19, 24, 255, 255, 255, 255, 0.375f, 0, 0.625f, 1), GL_LINEAR},
    };
    for (const bool blended : {false, true}) {
        for (const Row& row : rows) {
            ClearView();
            if (blended) {
                mStep->AddHARect(row.quad.v, index, 1, 1, 0, 0, 0, 0, 0, 0, false);
            } else {
                mStep->AddNARect(row.quad.v, index, 1, 1);
            }
            mStep->RenderImmediate();
            const DrawState state = LastDrawState();
            EXPECT_EQ(row.filter, state.minFilter) << row.what << (blended ? ", blended" : "");
            EXPECT_EQ(row.filter, state.magFilter) << row.what << (blended ? ", blended" : "");
        }
    }
    // Asked for nearest, a quad keeps it whatever its size.
    ClearView();
    const Zo2DSQuad large = MakeQuad(10, 20, 18, 28, 255, 255, 255, 255);
    mStep->AddNARect(large.v, index, 1, 0);
    mStep->RenderImmediate();
    EXPECT_EQ(GL_NEAREST, LastDrawState().minFilter);

    // One texel a pixel, in the texture's order and mirrored.
    ClearView();
    const Zo2DSQuad straight = MakeQuad(10, 20, 14, 24, 255, 255, 255, 255);
    const Zo2DSQuad mirrored = MakeQuad(24, 20, 20, 24, 255, 255, 255, 255);
    mStep->AddNARect(straight.v, index, 1, 1);
    mStep->AddNARect(mirrored.v, index, 1, 1);
    mStep->RenderImmediate();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint8_t* t = &texels[4 * (4 * y + x)];
            const ZoTestPixel texel{t[0], t[1], t[2], 255};
            EXPECT_EQ(texel, mGL.ReadPixel2D(10 + x, 20 + y)) << x << ", " << y;
            EXPECT_EQ(texel, mGL.ReadPixel2D(23 - x, 20 + y)) << "mirrored " << x << ", " << y;
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// Quads of one texture share a pack whatever filter they ask for (the corners of a nine-part frame
// ask for nearest, its stretched edges for smooth). The pack draws in one call where one filter
// gives each quad the pixels of the filter it asks for (a quad of one texel a pixel gets them from
// either), else in runs of one filter in its order; each quad's pixels are those it has drawn alone.
TEST_F(Zo2DSRenderStepTest, QuadsAskingForBothFiltersShareAPackAndDrawInRunsWhereTheyNeedThem) {
    const uint32_t index = Zo2DSTextureCache::sInstance->GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888);
    std::vector<uint8_t> texels(4 * 4 * 4, 255);
    for (int i = 0; i < 16; ++i) {
        texels[4 * i] = uint8_t(16 * i);
        texels[4 * i + 1] = uint8_t(i % 3 ? 40 : 220);
    }
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(index))
        ->Upload(ZoRect(0, 0, 4, 4), texels.data());
    struct Quad {
        float x;     // left edge; each quad stands in a column of its own, 12 pixels wide
        bool exact;  // one texel a pixel, else stretched to twice the texture's size
        uint32_t asked;
    };
    struct Row {
        const char* what;
        std::vector<Quad> quads;
        uint64_t draws;
        GLint lastFilter;
    };
    const Row rows[] = {
        {"a frame: exact corners and stretched edges", {{0, true, 0}, {12, false, 1}, {24, true, 0}}, 1, GL_LINEAR},
        {"exact quads asking for both", {{0, true, 1}, {12, true, 0}, {24, true, 1}}, 1, GL_NEAREST},
        {"stretched quads asking for both", {{0, false, 0}, {12, false, 1}, {24, false, 0}}, 3, GL_NEAREST},
        {"an exact quad between", {{0, false, 0}, {12, true, 1}, {24, false, 0}, {36, false, 1}}, 2, GL_LINEAR},
    };
    auto make = [](const Quad& q) {
        return MakeQuad(q.x, 20, q.x + (q.exact ? 4.0f : 8.0f), q.exact ? 24.0f : 28.0f, 255, 255, 255, 255);
    };
    auto column = [&](float x) {
        std::vector<ZoTestPixel> pixels;
        for (int y = 20; y < 28; ++y) {
            for (int dx = 0; dx < 8; ++dx) pixels.push_back(mGL.ReadPixel2D(int(x) + dx, y));
        }
        return pixels;
    };
    mStep->SetAreaCounting(true);
    for (const bool blended : {false, true}) {
        for (const Row& row : rows) {
            const std::string what = std::string(row.what) + (blended ? ", blended" : "");
            auto add = [&](const Quad& q) {
                const Zo2DSQuad quad = make(q);
                if (blended) {
                    mStep->AddHARect(quad.v, index, 1, q.asked, 0, 0, 0, 0, 0, 0, false);
                } else {
                    mStep->AddNARect(quad.v, index, 1, q.asked);
                }
            };
            std::vector<std::vector<ZoTestPixel>> alone;
            for (const Quad& q : row.quads) {
                ClearView();
                add(q);
                mStep->RenderImmediate();
                alone.push_back(column(q.x));
            }
            ClearView();
            for (const Quad& q : row.quads) add(q);
            EXPECT_EQ(1u, blended ? mStep->GetHAPackCount() : mStep->GetNAPackCount()) << what;
            mStep->ResetDrawnArea();
            mStep->RenderImmediate();
            EXPECT_EQ(row.draws, mStep->GetDrawnPacks()) << what;
            EXPECT_EQ(row.lastFilter, LastDrawState().minFilter) << what;
            for (std::size_t i = 0; i < row.quads.size(); ++i) {
                EXPECT_EQ(alone[i], column(row.quads[i].x)) << what << ", quad " << i;
            }
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A frame asked to sample smooth takes smooth where nearest would give the same pixels (a quad of
// one texel a pixel, asking for either, and the blank texel) and keeps nearest where it asks for it
// and smooth would not give them; the frame after it samples nearest again.
TEST_F(Zo2DSRenderStepTest, AFrameAskedToSampleSmoothTakesSmoothWhereNearestGivesTheSamePixels) {
    const uint32_t index = RedRampTexture();
    struct Row {
        const char* what;
        Zo2DSQuad quad;
        uint32_t texture;
        uint32_t texEnv;
        uint32_t asked;
        GLint smooth;
    };
    const Row rows[] = {
        {"its own size, asking for nearest", MakeQuad(10, 20, 14, 24, 255, 255, 255, 255), index, 1, 0, GL_LINEAR},
        {"its own size, asking for smooth", MakeQuad(10, 20, 14, 24, 255, 255, 255, 255), index, 1, 1, GL_LINEAR},
        {"twice its size, asking for nearest", MakeQuad(10, 20, 18, 28, 255, 255, 255, 255), index, 1, 0, GL_NEAREST},
        {"no texture", MakeQuad(10, 20, 18, 28, 255, 0, 0, 255), Zo2DSRenderStep::kNoTexture, 4, 0, GL_LINEAR},
    };
    for (const Row& row : rows) {
        for (const bool smooth : {true, false}) {
            ClearView();
            if (smooth) mStep->DrawNextFrameWithFewerStates();
            mStep->AddNARect(row.quad.v, row.texture, row.texEnv, row.asked);
            mStep->RenderImmediate();
            const GLint expected = smooth ? row.smooth : GL_NEAREST;
            EXPECT_EQ(expected, LastDrawState().minFilter) << row.what << (smooth ? "" : ", the frame after");
            EXPECT_EQ(expected, LastDrawState().magFilter) << row.what << (smooth ? "" : ", the frame after");
            if (row.texture == index && row.quad.v[1].x - row.quad.v[0].x == 4.0f) {
                for (int x = 0; x < 4; ++x) {
                    const ZoTestPixel texel{uint8_t(16 * (12 + x)), 255, 255, 255};
                    EXPECT_EQ(texel, mGL.ReadPixel2D(10 + x, 23)) << row.what << ", texel " << x;
                }
            }
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A quad holding one texel's centre all along shows that texel flat, smooth (a frame with fewer
// states) or nearest, wherever the quad stands: every texel of the texture (textures are a power of
// two on each side) in turn.
TEST_F(Zo2DSRenderStepTest, AQuadHoldingATexelsCentreShowsThatTexelWithEitherFilter) {
    constexpr int kWidth = 8;
    constexpr int kHeight = 16;
    const uint32_t index = Zo2DSTextureCache::sInstance->GetCommonTextureID(kWidth, kHeight, ZoPixelFormat::RGBA8888);
    std::vector<uint8_t> texels(4 * kWidth * kHeight, 255);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        texels[size_t(4 * i)] = uint8_t(37 * i);
        texels[size_t(4 * i + 1)] = uint8_t(255 - 19 * i);
        texels[size_t(4 * i + 2)] = uint8_t(i % 2 ? 230 : 10);
    }
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(index))
        ->Upload(ZoRect(0, 0, kWidth, kHeight), texels.data());
    for (const bool smooth : {true, false}) {
        for (int y = 0; y < kHeight; ++y) {
            ClearView();
            if (smooth) mStep->DrawNextFrameWithFewerStates();
            // A row of the texture's texels, each stretched over 11 x 9 pixels off whole pixels.
            for (int x = 0; x < kWidth; ++x) {
                const float u = (float(x) + 0.5f) / float(kWidth);
                const float v = (float(y) + 0.5f) / float(kHeight);
                const Zo2DSQuad quad =
                    MakeQuad(3.5f + 12 * x, 40.25f, 14.5f + 12 * x, 49.25f, 255, 255, 255, 255, u, v, u, v);
                mStep->AddNARect(quad.v, index, 1, 1);
            }
            mStep->RenderImmediate();
            EXPECT_EQ(smooth ? GL_LINEAR : GL_NEAREST, LastDrawState().minFilter);
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* t = &texels[size_t(4 * (kWidth * y + x))];
                const ZoTestPixel texel{t[0], t[1], t[2], 255};
                for (const int px : {4, 9, 13}) {
                    for (const int py : {41, 45, 48}) {
                        EXPECT_EQ(texel, mGL.ReadPixel2D(12 * x + px, py))
                            << "texel " << x << ", " << y << (smooth ? ", smooth" : "");
                    }
                }
            }
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A texel stretched flat that asks for nearest keeps nearest beside quads that need smooth, at the
// cost of a run of its own, where it would have drawn smooth with them; a frame asked to draw with
// fewer states draws them all smooth. Its pixels are its texel either way.
TEST_F(Zo2DSRenderStepTest, AStretchedTexelAskingForNearestKeepsItBesideSmoothQuads) {
    const uint32_t index = RedRampTexture();
    // Texel (1, 2) over two board cells of 65.78 pixels off whole pixels, then a stretched quad.
    const float u = 1.5f / 4.0f;
    const float v = 2.5f / 4.0f;
    const Zo2DSQuad flat[2] = {MakeQuad(0.16f, 1.16f, 65.94f, 66.94f, 255, 255, 255, 255, u, v, u, v),
                               MakeQuad(65.94f, 1.16f, 131.72f, 66.94f, 255, 255, 255, 255, u, v, u, v)};
    const Zo2DSQuad stretched = MakeQuad(10, 80, 18, 88, 255, 255, 255, 255);
    const ZoTestPixel texel{uint8_t(16 * 9), 255, 255, 255};
    mStep->SetAreaCounting(true);
    for (const bool fewer : {false, true}) {
        ClearView();
        if (fewer) mStep->DrawNextFrameWithFewerStates();
        for (const Zo2DSQuad& quad : flat) mStep->AddNARect(quad.v, index, 1, 0);
        mStep->AddNARect(stretched.v, index, 1, 1);
        mStep->ResetDrawnArea();
        mStep->RenderImmediate();
        const char* what = fewer ? "with fewer states" : "with every state";
        EXPECT_EQ(fewer ? 1u : 2u, mStep->GetDrawnPacks()) << what;
        EXPECT_EQ(GL_LINEAR, LastDrawState().minFilter) << what;
        for (const int x : {0, 1, 65, 66, 127}) {
            for (const int y : {1, 33, 66}) EXPECT_EQ(texel, mGL.ReadPixel2D(x, y)) << what << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// A blended quad is drawn without blending where each of its pixels is opaque (texels without
// alpha or none, opaque vertex colours) and its blending would give the source pixel there; its
// pixels are the same.
TEST_F(Zo2DSRenderStepTest, ABlendedQuadWhosePixelsAreOpaqueIsDrawnWithoutBlending) {
    const uint32_t solid = Zo2DSTextureCache::sInstance->GetCommonTextureID(2, 2, ZoPixelFormat::RGB888);
    const uint8_t rgb[12] = {200, 100, 50, 200, 100, 50, 200, 100, 50, 200, 100, 50};
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(solid))->Upload(ZoRect(0, 0, 2, 2), rgb);
    const uint32_t withAlpha = Zo2DSTextureCache::sInstance->GetCommonTextureID(2, 2, ZoPixelFormat::RGBA8888);
    const uint8_t rgba[16] = {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255};
    static_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(withAlpha))
        ->Upload(ZoRect(0, 0, 2, 2), rgba);
    const Zo2DSQuad opaque = MakeQuad(0, 0, 16, 16, 255, 255, 255, 255);
    const Zo2DSQuad faint = MakeQuad(0, 0, 16, 16, 255, 255, 255, 128);
    const Zo2DSQuad red = MakeQuad(0, 0, 16, 16, 255, 0, 0, 255);
    struct Row {
        const char* what;
        const Zo2DSQuad& quad;
        uint32_t texture;
        uint32_t texEnv;
        uint32_t srcBlend;
        uint32_t dstBlend;
        bool blend;
        ZoTestPixel pixel;
    };
    const Row rows[] = {
        {"texels without alpha", opaque, solid, 1, 0, 0, false, {200, 100, 50, 255}},
        {"drawn plain", faint, solid, 0, 0, 0, false, {200, 100, 50, 255}},
        {"source one, destination zero", opaque, solid, 1, 1, 2, false, {200, 100, 50, 255}},
        {"no texture", opaque, Zo2DSRenderStep::kNoTexture, 4, 0, 0, false, {255, 255, 255, 255}},
        {"a faint vertex colour", faint, solid, 1, 0, 0, true, {228, 50, 25, 191}},
        {"texels with alpha", opaque, withAlpha, 1, 0, 0, true, {200, 100, 50, 255}},
        {"added", opaque, solid, 1, 1, 1, true, {255, 100, 50, 255}},
    };
    for (const Row& row : rows) {
        ClearView();
        mStep->AddNARect(red.v, Zo2DSRenderStep::kNoTexture, 4, 0);
        mStep->AddHARect(row.quad.v, row.texture, row.texEnv, 1, row.srcBlend, row.dstBlend, 0, 0, 0, 0, false);
        mStep->RenderImmediate();
        EXPECT_EQ(row.blend, LastDrawState().blend) << row.what;
        EXPECT_TRUE(mGL.ReadPixel2D(8, 8).Near(row.pixel, 2)) << row.what;
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}
