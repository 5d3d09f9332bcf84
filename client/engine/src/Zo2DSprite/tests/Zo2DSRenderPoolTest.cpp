/*
 * Checks the render pool, which records draw elements and later replays them into the render step.
 * The first two tests only add elements, rotate or delete them, and read them back. The fixture's
 * tests replay a pool and look at the packs the step has built: NA kinds go to the opaque packs
 * and HA kinds to the blended ones. A replay does not use up the recording, so elements stay until
 * DelElement.
 */
#include <cmath>

#include "Zo2DSTestScene.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

namespace {

using Zo2DSRenderPoolTest = Zo2DSTest;
using Vertex = Zo2DSRenderPool::Vertex;

constexpr uint32_t kNone = Zo2DSRenderStep::kNoTexture;

void AddQuad(Zo2DSRenderPool& pool, uint32_t kind, float x, float y) {
    // Window y counts up from the bottom, so the box starts at 128 - (y + 10): a quad at y 0 clips
    // from 118.
    const Zo2DSQuad q = MakeQuad(x, y, x + 10, y + 10, 255, 255, 255, 255);
    // Blended quads clip to their own square (GL window coordinates of a 128-pixel-high view).
    pool.AddElement(kind, q.v, 4, kNone, 4, 0, 0, 0, int32_t(x), int32_t(118 - y), 10, 10,
                    kind == Zo2DSRenderPool::HA_QUAD);
}

}  // namespace

TEST(Zo2DSRenderPool, RecordsElementsAndForgetsThem) {
    Zo2DSRenderPool pool;
    EXPECT_FALSE(pool.WasInvalid());
    const Zo2DSQuad q = MakeQuad(1, 2, 3, 4, 9, 8, 7, 6);
    pool.AddElement(Zo2DSRenderPool::HA_POLY, q.v, 3, 5, 2, 1, 3, 4, 10, 20, 30, 40, true);
    // The count of 9 is capped at 4, so copying stops at the quad's last corner.
    pool.AddElement(Zo2DSRenderPool::NA_LINE, q.v, 9, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
    ASSERT_EQ(2u, pool.GetElements().size());
    const Zo2DSRenderPool::RenderElem& e = *pool.GetElements()[0];
    EXPECT_EQ(5u, e.mTexture);
    EXPECT_EQ(2u, e.mTexEnv);
    EXPECT_EQ(3u, e.mSrcBlend);
    EXPECT_EQ(4u, e.mDstBlend);
    EXPECT_EQ(40, e.mClipHeight);
    EXPECT_TRUE(e.mClipOn);
    EXPECT_EQ(3.0f, e.mVertices[1].x);
    EXPECT_EQ(6, e.mVertices[2].a);
    EXPECT_EQ(3.0f, pool.GetElements()[1]->mVertices[3].x) << "at most four vertices are copied";

    pool.SetInvalid(true);
    // Deleting the elements also resets the invalid flag set just before.
    pool.DelElement();
    EXPECT_TRUE(pool.GetElements().empty());
    EXPECT_FALSE(pool.WasInvalid());
}

TEST(Zo2DSRenderPool, RotatesAboutThePivotOntoTheRotatedCameraDepth) {
    struct Row {
        ZoVector3 angles;
        ZoVector2 pivot;
        Vertex in;
        float x, y, z;
    };
    const float s30 = std::sin(3.14159265f / 6), c30 = std::cos(3.14159265f / 6);
    // In the first row (20, 10) lies (10, 0) from the pivot, a quarter turn makes that (0, 10),
    // and this offset is the expected value as it stands; the z of 5 leaves no trace in -2048. In
    // the second, 30 degrees about x leave x at 20 and turn y 10 into about 8.66 with depth 5 -
    // 2048 = -2043, and the 45 about z is ignored. In the third, x 20 becomes about 17.32 with
    // depth -10 - 2048 = -2058.
    const Row rows[] = {
        {ZoVector3(0, 0, 90), ZoVector2(10, 10), {20, 10, 5, 0, 0, 0, 0, 0, 0}, 0, 10, -2048},
        // Only x is used when it is non-zero.
        {ZoVector3(30, 0, 45), ZoVector2(0, 0), {20, 10, 0, 0, 0, 0, 0, 0, 0}, 20, 10 * c30, 10 * s30 - 2048},
        {ZoVector3(0, 30, 0), ZoVector2(0, 0), {20, 10, 0, 0, 0, 0, 0, 0, 0}, 20 * c30, 10, -20 * s30 - 2048},
    };
    for (const Row& row : rows) {
        Zo2DSRenderPool pool;
        // Four equal corners let one expected point serve for all. The u and r set on corner 0
        // show that only the position is rewritten.
        Vertex vertices[4] = {row.in, row.in, row.in, row.in};
        vertices[0].u = 0.5f;
        vertices[0].r = 77;
        pool.AddElement(Zo2DSRenderPool::NA_LINE, vertices, 4, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
        pool.SetElementAngle(row.angles, row.pivot);
        const Zo2DSRenderPool::RenderElem& e = *pool.GetElements()[0];
        // The element was added with filter 0; rotating it switches the filter to 1.
        EXPECT_EQ(1u, e.mFilter);
        for (const Vertex& v : e.mVertices) {
            EXPECT_NEAR(row.x, v.x, 1e-3);
            EXPECT_NEAR(row.y, v.y, 1e-3);
            EXPECT_NEAR(row.z, v.z, 1e-3);
        }
        EXPECT_EQ(0.5f, e.mVertices[0].u);
        EXPECT_EQ(77, e.mVertices[0].r);
    }

    Zo2DSRenderPool pool;
    const Zo2DSQuad q = MakeQuad(1, 2, 3, 4, 9, 8, 7, 6);
    pool.AddElement(Zo2DSRenderPool::NA_QUAD, q.v, 4, kNone, 4, 3, 0, 0, 0, 0, 0, 0, false);
    // With all angles zero the call changes nothing: filter 3 stays, x stays 1 in spite of the
    // pivot, and z stays 0 instead of moving to -2048.
    pool.SetElementAngle(ZoVector3(0, 0, 0), ZoVector2(50, 50));
    EXPECT_EQ(3u, pool.GetElements()[0]->mFilter);
    EXPECT_EQ(1.0f, pool.GetElements()[0]->mVertices[0].x);
    EXPECT_EQ(0.0f, pool.GetElements()[0]->mVertices[0].z);
}

TEST_F(Zo2DSRenderPoolTest, ReplaysIntoTheStepInRecordingOrder) {
    Zo2DSRenderPool pool;
    const Zo2DSQuad q = MakeQuad(0, 0, 10, 10, 255, 0, 0, 255);
    pool.AddElement(Zo2DSRenderPool::HA_LINE, q.v, 2, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
    AddQuad(pool, Zo2DSRenderPool::HA_QUAD, 0, 0);
    pool.AddElement(Zo2DSRenderPool::HA_POLY, q.v, 3, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
    pool.AddElement(17, q.v, 4, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);  // unknown kind: skipped

    pool.AddElementToMgr();
    // Four elements were recorded, but kind 17 has no pack to go to. It adds neither vertices nor
    // to the element counter, hence 2 + 4 + 3 vertices and a count of 3 below.
    ASSERT_EQ(3u, mStep->GetHAPackCount());
    EXPECT_EQ(uint32_t(Zo2DSRenderStep::LINE), mStep->GetHAPack(0).mKind);
    EXPECT_EQ(uint32_t(Zo2DSRenderStep::QUAD), mStep->GetHAPack(1).mKind);
    EXPECT_TRUE(mStep->GetHAPack(1).mClipOn);
    EXPECT_EQ(118, mStep->GetHAPack(1).mClipY);
    EXPECT_EQ(uint32_t(Zo2DSRenderStep::POLY), mStep->GetHAPack(2).mKind);
    EXPECT_EQ(2u + 4u + 3u, mStep->GetVertexCount());
    EXPECT_EQ(3u, mStep->GetElementCounter());

    pool.AddElementToMgr();
    EXPECT_EQ(6u, mStep->GetHAPackCount()) << "a second replay in the frame queues everything again";
    EXPECT_EQ(4u, pool.GetElements().size()) << "the pool is unchanged";

    ClearView();
    mStep->RenderImmediate();
    // The triangle uses the quad's first three corners, (0, 0), (10, 10) and (0, 10), and so
    // covers its lower left half. (8, 3) lies outside it and shows the white quad; (2, 8) lies
    // inside and shows red, as the triangle was recorded later.
    EXPECT_EQ((ZoTestPixel{255, 255, 255, 255}), mGL.ReadPixel2D(8, 3)) << "the quad";
    EXPECT_EQ((ZoTestPixel{255, 0, 0, 255}), mGL.ReadPixel2D(2, 8)) << "the triangle in front of it";
}

TEST_F(Zo2DSRenderPoolTest, OpaqueKindsReplayIntoTheOpaquePacks) {
    Zo2DSRenderPool pool;
    const Zo2DSQuad q = MakeQuad(0, 0, 10, 10, 255, 0, 0, 255);
    pool.AddElement(Zo2DSRenderPool::NA_LINE, q.v, 2, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
    AddQuad(pool, Zo2DSRenderPool::NA_QUAD, 20, 20);
    pool.AddElement(Zo2DSRenderPool::NA_POLY, q.v, 3, kNone, 4, 0, 0, 0, 0, 0, 0, 0, false);
    pool.AddElementToMgr();
    // Three kinds make three packs, since a line, a quad and a triangle do not share one.
    EXPECT_EQ(3u, mStep->GetNAPackCount());
    EXPECT_EQ(0u, mStep->GetHAPackCount());
    // Drawing empties the step's queue, so nothing is left in it when the fixture is torn down.
    mStep->RenderImmediate();
}
