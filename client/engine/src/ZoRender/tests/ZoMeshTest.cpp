/*
 * Checks mesh drawing from the bottom up. The first tests use no fixture: elements get their
 * offsets, a buffer bounds its uploads, and a buffer reference keeps element names and picks a
 * region for a submesh. The fixture tests then build a scene from vertices and indices, render it
 * into the test view and compare single pixels, addressed from the top left. Render leaves its
 * program and blend state set, so a test that needs a known start clears the target or sets the
 * state itself.
 */
#include <cstring>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoDrawScene.h"
#include "ZoGLTest.h"
#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyZ.h"
#include "ZoRender.h"

namespace {

const ZoTestPixel kMeshBlack = {0, 0, 0, 255};
const ZoTestPixel kMeshRed = {255, 0, 0, 255};
const ZoTestPixel kMeshGreen = {0, 255, 0, 255};

// Positions given straight in clip space: no "matrixMVP" uniform.
const char* const kClipSpaceVS =
    "attribute vec4 POSITION;\n"
    "attribute vec4 COLOR;\n"
    "varying lowp vec4 color;\n"
    "varying highp vec2 texcoord0;\n"
    "void main() { gl_Position = POSITION; color = COLOR / 255.0; texcoord0 = vec2(0.0); }\n";

}  // namespace

TEST(ZoElementSetTest, AppendingElementsLaysThemOut) {
    ZoElementSet layout = ZoMake2DLayout();
    // Offsets are running sums of the element sizes: three floats take 12 bytes, the next element
    // ends at 20, and four unsigned bytes bring the stride to 24.
    EXPECT_EQ(24u, layout.mStride);
    ASSERT_EQ(3u, layout.mElements.size());
    EXPECT_EQ(0u, layout.mElements[0].mOffset);
    EXPECT_EQ(12u, layout.mElements[1].mOffset);
    EXPECT_EQ(20u, layout.mElements[2].mOffset);
    EXPECT_EQ(3u, layout.mElements[0].GetComponentCount());
    EXPECT_EQ(uint32_t(GL_FLOAT), layout.mElements[0].GetGLType());
    EXPECT_EQ(uint32_t(GL_UNSIGNED_BYTE), layout.mElements[2].GetGLType());
    EXPECT_EQ(0x08u, layout.mElements[2].GetFormatNumber());

    // A copy is rebuilt from the codes, offsets and stride included.
    ZoElementSet copy(layout);
    EXPECT_EQ(24u, copy.mStride);
    EXPECT_EQ(20u, copy.mElements[2].mOffset);
    ZoElementSet assigned;
    // The target starts with an element of its own, so the count of 3 below shows that assignment
    // replaces the old elements and does not append to them.
    assigned.AddElement(ZoElement::kUShort1);
    assigned = layout;
    EXPECT_EQ(24u, assigned.mStride);
    EXPECT_EQ(3u, assigned.mElements.size());

    ZoElementSet empty;
    EXPECT_EQ(0u, empty.mStride);
    ZoElement odd = {0x01010109u, 0};
    EXPECT_EQ(0u, odd.GetGLType());
    ZoElement index = {ZoElement::kUShort1, 0};
    EXPECT_EQ(uint32_t(GL_UNSIGNED_SHORT), index.GetGLType());
    EXPECT_EQ(2u, index.GetSize());
}

TEST(ZoMBufferTest, SizeRegionsAndBoundedUpload) {
    // With true as the last argument the buffer starts with region 0 over all its records; with
    // false, as for the index buffer below, the region list starts empty. The size is count times
    // stride: 65535 * 24 = 1572840 bytes.
    ZoMBuffer* big = new ZoMBuffer(ZoMake2DLayout(), 65535, 20, ZoMBuffer::VERTEX, true);
    EXPECT_EQ(1572840u, big->GetSize());
    EXPECT_EQ(65535u, big->GetCount());
    EXPECT_EQ(20u, big->GetHint());
    ASSERT_EQ(1u, big->GetRegions().size());
    EXPECT_EQ(0u, big->GetRegions()[0].mFirst);
    EXPECT_EQ(65535u, big->GetRegions()[0].mCount);
    EXPECT_STREQ("ZoMBuffer", big->GetRTTI()->GetName());
    big->DeleteThis();

    ZoElementSet indexLayout;
    indexLayout.AddElement(ZoElement::kUShort1);
    ZoMBuffer* indices = new ZoMBuffer(indexLayout, 4, 18, ZoMBuffer::INDEX, false);
    EXPECT_TRUE(indices->GetRegions().empty());
    EXPECT_EQ(ZoMBuffer::INDEX, indices->GetUsage());
    const uint16_t values[4] = {1, 2, 3, 4};
    EXPECT_TRUE(indices->Upload(0, 8, values));
    // Upload takes a byte offset and a byte size, not record numbers. Offset 6 is the fourth
    // 16-bit index, so the first source value, 1, replaces the 4 there, as the low-byte-first
    // comparison below expects.
    EXPECT_TRUE(indices->Upload(6, 2, values));
    EXPECT_EQ(0, std::memcmp(indices->GetData(), "\x01\x00\x02\x00\x03\x00\x01\x00", 8));
    // Past the end nothing is written.
    EXPECT_FALSE(indices->Upload(7, 2, values));
    EXPECT_FALSE(indices->Upload(0xFFFFFFF0u, 0x20, values));
    EXPECT_EQ(3, indices->GetData()[4]);
    // A region counts records and may end exactly at the end of the buffer: 2 + 2 = 4 fits the
    // four indices, 3 + 2 = 5 does not.
    EXPECT_TRUE(indices->Holds(ZoMBuffer::Region{2, 2}));
    EXPECT_FALSE(indices->Holds(ZoMBuffer::Region{3, 2}));
    indices->DeleteThis();
}

TEST(ZoMBufferRefTest, EntriesFollowTheElementCountOnly) {
    ZoMBuffer* first = new ZoMBuffer(ZoMake2DLayout(), 4, 20, ZoMBuffer::VERTEX, true);
    ZoMBuffer* same = new ZoMBuffer(ZoMake2DLayout(), 8, 20, ZoMBuffer::VERTEX, true);
    ZoElementSet two;
    two.AddElement(ZoElement::kFloat3);
    two.AddElement(ZoElement::kFloat2);
    ZoMBuffer* fewer = new ZoMBuffer(two, 4, 18, ZoMBuffer::VERTEX, true);

    ZoMBufferRef ref;
    EXPECT_EQ(0u, ref.GetEntryCount());
    EXPECT_FALSE(ref.SetEntry(0, "POSITION", 0, 0));
    // Setting a buffer makes one entry for each element, with an empty name and semantic 0 until
    // SetEntry fills it. Before that there are no entries, so even entry 0 was refused above.
    ref.SetMBuffer(first);
    ASSERT_EQ(3u, ref.GetEntryCount());
    EXPECT_EQ("", ref.GetEntry(2).mName);
    ref.SetEntry(0, "POSITION", 0, 0);
    ref.SetEntry(1, "TEXCOORD", 0, 4);
    ref.SetEntry(2, "COLOR", 0, 16);
    // Same element count: the names and numbers stay.
    ref.SetMBuffer(same);
    EXPECT_EQ(same, ref.GetMBuffer());
    EXPECT_EQ("COLOR", ref.GetEntry(2).mName);
    EXPECT_EQ(16u, ref.GetEntry(2).mSemantic);
    // Fewer elements keep the first ones.
    ref.SetMBuffer(fewer);
    ASSERT_EQ(2u, ref.GetEntryCount());
    EXPECT_EQ(4u, ref.GetEntry(1).mSemantic);
    // Null frees them; the next buffer starts empty.
    ref.SetMBuffer(nullptr);
    EXPECT_EQ(0u, ref.GetEntryCount());
    ref.SetMBuffer(first);
    ASSERT_EQ(3u, ref.GetEntryCount());
    EXPECT_EQ(0u, ref.GetEntry(0).mSemantic);
    EXPECT_EQ("", ref.GetEntry(0).mName);

    first->DeleteThis();
    same->DeleteThis();
    fewer->DeleteThis();
}

TEST(ZoMBufferRefTest, SubmeshRegionsGrowWithRegionZero) {
    ZoMBuffer* buffer = new ZoMBuffer(ZoMake2DLayout(), 10, 20, ZoMBuffer::VERTEX, true);
    // Region 0 covers the ten records. Region 1 ends exactly at the last of them (4 + 6 = 10) and
    // is usable, while region 2 would need 8 + 6 = 14.
    buffer->GetRegions().push_back(ZoMBuffer::Region{4, 6});
    buffer->GetRegions().push_back(ZoMBuffer::Region{8, 6});  // runs past the records
    ZoMBufferRef ref;
    ref.SetMBuffer(buffer);
    ref.SetSubmeshCount(1);
    EXPECT_TRUE(ref.SetRegionIndex(0, 1));
    ref.SetSubmeshCount(3);
    EXPECT_EQ(3u, ref.GetSubmeshCount());
    EXPECT_EQ(1u, ref.GetRegionIndex(0));
    EXPECT_EQ(0u, ref.GetRegionIndex(1));
    EXPECT_EQ(0u, ref.GetRegionIndex(2));
    EXPECT_FALSE(ref.SetRegionIndex(3, 1));
    ASSERT_NE(nullptr, ref.GetRegion(0));
    EXPECT_EQ(4u, ref.GetRegion(0)->mFirst);
    EXPECT_EQ(0u, ref.GetRegion(1)->mFirst);
    EXPECT_EQ(nullptr, ref.GetRegion(3));
    // A region that runs past the records, or a number beyond the three regions in the list, comes
    // back from GetRegion as null, so a caller has to test the pointer before drawing.
    ref.SetRegionIndex(2, 2);
    EXPECT_EQ(nullptr, ref.GetRegion(2));
    ref.SetRegionIndex(2, 7);
    EXPECT_EQ(nullptr, ref.GetRegion(2));
    ref.SetSubmeshCount(0);
    EXPECT_EQ(nullptr, ref.GetRegion(0));
    buffer->DeleteThis();
}

class ZoMeshTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        // Init comes after the base SetUp, which provides the GL context and the view size, and
        // before the first use of sInstance.
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        ZoRender::sInstance->Clear(ZoRender::kClearColor | ZoRender::kClearDepth, ZoColor(0, 0, 0, 1), 1.0f, 0);
        mProgram = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    }
    void TearDown() override {
        mProgram->DeleteThis();
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }

    ZoShaderProgram* mProgram = nullptr;
};

TEST_F(ZoMeshTest, AQuadLandsOnItsPixelsIndexedOrNot) {
    // Both ways of drawing must fill the same pixels; an empty index list makes the mesh draw its
    // vertices in buffer order. The clear keeps the second pass from succeeding on red left by the
    // first.
    for (bool indexed : {true, false}) {
        ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0, 0, 0, 1), 1.0f, 0);
        ZoQuadScene scene;
        std::vector<ZoTestVertex> vertices = ZoRectVertices(10, 20, 30, 10, 255, 0, 0, 255);
        if (!indexed) {
            // The same two triangles spelled out.
            vertices = {vertices[0], vertices[1], vertices[2], vertices[0], vertices[3], vertices[1]};
        }
        ZoBuildScene(scene, vertices, indexed ? ZoQuadIndices() : std::vector<uint16_t>(), mProgram);
        scene.mesh->Render();
        SaveViewForPeople(indexed ? "mesh_quad_indexed" : "mesh_quad_arrays");
        // Pixels (10..39, 20..29) from the top left are red, their neighbours black.
        EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(10, 20)) << indexed;
        // The rectangle spans x 10 to 40 and y 20 to 30. A pixel is filled when its centre lies
        // inside, so column 39 (39.5) is red and column 40 (40.5) is not.
        EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(39, 29)) << indexed;
        EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(25, 25)) << indexed;
        EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(9, 20)) << indexed;
        EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(40, 29)) << indexed;
        EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(10, 19)) << indexed;
        EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(39, 30)) << indexed;
        GLint current = -1;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        EXPECT_EQ(GLint(mProgram->GetGLName()), current) << "kept for the next draw";
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoMeshTest, FinalMatrixMovesTheMesh) {
    ZoQuadScene scene;
    ZoBuildScene(scene, ZoRectVertices(0, 0, 8, 8, 0, 255, 0, 255), ZoQuadIndices(), mProgram);
    // The local scale applies before the world translation: x runs from 40 to 40 + 8 * 2 = 56 and
    // y from 30 to 38, so column 55 is the last green one. In the opposite order the scale would
    // double the 40 too, and the quad would start at 80.
    scene.mesh->mWorldTransform.SetTranslation(ZoVector3(40, 30, 0));
    scene.mesh->mLocalTransform.SetScale(ZoVector3(2, 1, 1));
    scene.mesh->Update(0.0f);
    scene.mesh->Render();
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(40, 30));
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(55, 37));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(56, 37));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(2, 2));
}

TEST_F(ZoMeshTest, SubmeshesDrawTheirOwnRegions) {
    // Two quads in one buffer; submesh 1 draws the second through region 1 of each buffer.
    std::vector<ZoTestVertex> vertices = ZoRectVertices(0, 0, 10, 10, 255, 0, 0, 255);
    const std::vector<ZoTestVertex> second = ZoRectVertices(30, 30, 10, 10, 0, 255, 0, 255);
    vertices.insert(vertices.end(), second.begin(), second.end());
    ZoQuadScene scene;
    // The second six indices count from 0 again, not from 4. An index is relative to the first
    // record of the vertex region, so with region {4, 4} index 3 reaches vertex 7.
    ZoBuildScene(scene, vertices, {0, 1, 2, 0, 3, 1, 0, 1, 2, 0, 3, 1}, mProgram);
    scene.vertices->GetRegions()[0].mCount = 4;
    scene.vertices->GetRegions().push_back(ZoMBuffer::Region{4, 4});
    scene.indices->GetRegions()[0].mCount = 6;
    scene.indices->GetRegions().push_back(ZoMBuffer::Region{6, 6});
    scene.mesh->SetSubmeshCount(2);
    for (ZoMBufferRef* ref : scene.mesh->GetMBufferRefs()) {
        // The mesh and its buffer references each have a submesh count. The reference's count has
        // to grow first, because SetRegionIndex refuses a submesh that the reference does not
        // have.
        ref->SetSubmeshCount(2);
        ref->SetRegionIndex(1, 1);
    }
    scene.mesh->Render();
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(5, 5));
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(35, 35));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(20, 20));
}

TEST_F(ZoMeshTest, NoSubmeshesBindsAndUnbindsButDrawsNothing) {
    ZoQuadScene scene;
    ZoBuildScene(scene, ZoRectVertices(0, 0, 64, 64, 255, 0, 0, 255), ZoQuadIndices(), mProgram);
    scene.mesh->SetSubmeshCount(0);
    // Binding the program does not depend on there being a submesh, so after this call it is
    // linked and current although no pixel has changed.
    scene.mesh->Render();
    EXPECT_TRUE(mProgram->IsLinked());
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(mProgram->GetGLName()), current);
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(32, 32));
}

TEST_F(ZoMeshTest, AProgramWithoutMatrixDrawsInClipSpace) {
    ZoShaderProgram* program = ZoMakeTestProgram(kClipSpaceVS, DefaultPS_Vtx);
    ZoQuadScene scene;
    // The left half of clip space.
    const std::vector<ZoTestVertex> vertices = {
        {-1, 1, 0, 0, 0, 0, 255, 0, 255},
        {0, -1, 0, 0, 0, 0, 255, 0, 255},
        {0, 1, 0, 0, 0, 0, 255, 0, 255},
        {-1, -1, 0, 0, 0, 0, 255, 0, 255},
    };
    // The vertices follow the corner order the quad indices expect: top left, bottom right, top
    // right, bottom left. With x from -1 to 0 they fill the left half, so column 5 is green and
    // column 40 stays black.
    ZoBuildScene(scene, vertices, ZoQuadIndices(), program);
    scene.mesh->Render();
    EXPECT_EQ(nullptr, program->GetUniform("matrixMVP"));
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(5, 60));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(40, 5));
    program->DeleteThis();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoMeshTest, PropertiesApplyBeforeDrawingAndStay) {
    // Half-transparent green over red: blending mode 0 gives a mix, no blending gives green.
    ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(1, 0, 0, 1), 1.0f, 0);
    ZoQuadScene scene;
    ZoBuildScene(scene, ZoRectVertices(0, 0, 32, 64, 0, 255, 0, 128), ZoQuadIndices(), mProgram);
    ZoPropertyA* alpha = new ZoPropertyA();
    alpha->mEnabled = true;
    scene.mesh->SetProperty(ZoProperty::kAlphaBlend, alpha);
    ZoPropertyC* cull = new ZoPropertyC();
    cull->mMode = 2;
    scene.mesh->SetProperty(ZoProperty::kCull, cull);
    scene.mesh->Render();
    // Source alpha is 128 / 255, about 0.502, so red becomes 255 * 0.498 = 127 and green 255 *
    // 0.502 = 128. Alpha is mixed with the same weights: 128 * 0.502 + 255 * 0.498 = 191.
    EXPECT_TRUE(mGL.ReadPixel2D(10, 10).Near(ZoTestPixel{127, 128, 0, 191}, 2));
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(40, 10));
    // Nothing is reset after drawing.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    // The mesh reads the property object again at the next Render, so a change in place needs no
    // new SetProperty. Without blending the source pixel replaces the old one, alpha 128 included.
    alpha->mEnabled = false;
    scene.mesh->Render();
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 128}), mGL.ReadPixel2D(10, 10));
}

TEST_F(ZoMeshTest, DepthPropertyKeepsNearerContent) {
    ZoQuadScene nearScene;
    ZoQuadScene farScene;
    // The nearer quad, at z -100, is drawn first and the farther one, at z -900, second. Without
    // the depth test the later draw would win and the pixel would be red.
    ZoBuildScene(nearScene, ZoRectVertices(0, 0, 64, 64, 0, 255, 0, 255, -100.0f), ZoQuadIndices(), mProgram);
    ZoBuildScene(farScene, ZoRectVertices(0, 0, 64, 64, 255, 0, 0, 255, -900.0f), ZoQuadIndices(), mProgram);
    for (ZoQuadScene* scene : {&nearScene, &farScene}) {
        ZoPropertyZ* depth = new ZoPropertyZ();
        depth->mEnabled = true;
        scene->mesh->SetProperty(ZoProperty::kDepth, depth);
    }
    nearScene.mesh->Render();
    farScene.mesh->Render();
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(32, 32));
    glDisable(GL_DEPTH_TEST);
}

TEST_F(ZoMeshTest, ScissorBoxClipsTheDrawing) {
    ZoQuadScene scene;
    ZoBuildScene(scene, ZoRectVertices(0, 0, 64, 64, 255, 0, 0, 255), ZoQuadIndices(), mProgram);
    // The scissor box counts rows from the bottom. In a view 64 pixels high its top edge lies at
    // row 64 - 8 - 4 = 52 from the top; in x it covers columns 8 to 23.
    glEnable(GL_SCISSOR_TEST);
    // Window box from (8, 8), 16 wide and 4 high: 2D rows 52..55.
    ZoRender::sInstance->SetScissor(8, 8, 16, 4);
    scene.mesh->Render();
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(8, 55));
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(23, 52));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(24, 52));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(8, 51));
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(8, 56));
}

TEST_F(ZoMeshTest, InvisibleMeshAndMissingPiecesDrawNothing) {
    ZoQuadScene scene;
    ZoBuildScene(scene, ZoRectVertices(0, 0, 64, 64, 255, 0, 0, 255), ZoQuadIndices(), mProgram);
    // No clear comes between the checks, so the draws that must leave the view black have to come
    // before the one that succeeds.
    scene.mesh->SetVisible(false);
    scene.mesh->Render();
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(32, 32));
    scene.mesh->SetVisible(true);

    // No program.
    scene.mesh->SetProgram(nullptr);
    scene.mesh->Render();
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(32, 32));
    scene.mesh->SetProgram(mProgram);

    // An index region past the index buffer.
    scene.indices->GetRegions()[0] = ZoMBuffer::Region{4, 6};
    // Records 4 to 9 do not fit into six indices, so the submesh has no usable region and its draw
    // is left out.
    scene.mesh->Render();
    EXPECT_EQ(kMeshBlack, mGL.ReadPixel2D(32, 32));
    scene.indices->GetRegions()[0] = ZoMBuffer::Region{0, 6};
    scene.mesh->Render();
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(32, 32));
    EXPECT_STREQ("ZoMesh", scene.mesh->GetRTTI()->GetName());
    EXPECT_EQ(&ZoRenderObject::sRTTI, scene.mesh->GetRTTI()->GetBase());
}

TEST_F(ZoMeshTest, LinePrimitiveAndChildrenDrawAfterTheMesh) {
    ZoQuadScene parent;
    ZoBuildScene(parent, ZoRectVertices(0, 0, 64, 64, 255, 0, 0, 255), ZoQuadIndices(), mProgram);
    // A child mesh drawing one horizontal line across row 40.
    ZoQuadScene child;
    // y = 40.5 runs through the pixel centres of row 40; a whole number would lie on the border of
    // two rows. The line shows only if the child is drawn after its parent, whose red quad would
    // otherwise cover it.
    ZoBuildScene(child, {{0, 40.5f, 0, 0, 0, 0, 255, 0, 255}, {64, 40.5f, 0, 0, 0, 0, 255, 0, 255}}, {}, mProgram,
                 ZoMesh::LINES);
    parent.mesh->AddChild(child.mesh);
    parent.mesh->Render();
    EXPECT_EQ(kMeshGreen, mGL.ReadPixel2D(20, 40));
    EXPECT_EQ(kMeshRed, mGL.ReadPixel2D(20, 38));
    EXPECT_EQ(uint32_t(GL_POINTS), ZoMesh::PrimitiveToGL(9));
    EXPECT_EQ(uint32_t(GL_LINE_STRIP), ZoMesh::PrimitiveToGL(ZoMesh::LINE_STRIP));
    // The parent owns the child now.
    child.mesh = nullptr;
}

// Each built-in pixel shader combines a texel T and the vertex colour C as its TexEnv says.
TEST_F(ZoMeshTest, BuiltInShadersCombineTextureAndColourByTexEnv) {
    // T = (200, 100, 40, 255) in the texture, C = (128, 64, 255, 128) in the vertices.
    const GLuint texture = ZoMakeSolidTexture(200, 100, 40, 255);
    // Modulate multiplies: 200 * 128 / 255 = 100 and 100 * 64 / 255 = 25. Add sums and clamps the
    // colours, 200 + 128 = 328 to 255 and 100 + 64 = 164, but multiplies the alphas, 255 * 128 /
    // 255 = 128. Tex gives T unchanged, while Color and Vtx give C for these values.
    const struct {
        const char* name;
        const char* source;
        ZoTestPixel expected;
    } rows[] = {
        {"Tex", DefaultPS_Tex, {200, 100, 40, 255}},  {"Modulate", DefaultPS_Modulate, {100, 25, 40, 128}},
        {"Add", DefaultPS_Add, {255, 164, 255, 128}}, {"Color", DefaultPS_Color, {128, 64, 255, 128}},
        {"Vtx", DefaultPS_Vtx, {128, 64, 255, 128}},
    };
    for (const auto& row : rows) {
        ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, row.source);
        ZoQuadScene scene;
        ZoBuildScene(scene, ZoRectVertices(0, 0, 64, 64, 128, 64, 255, 128), ZoQuadIndices(), program);
        ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0, 0, 0, 0), 1.0f, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        scene.mesh->Render();
        const ZoTestPixel got = mGL.ReadPixel2D(32, 32);
        EXPECT_TRUE(got.Near(row.expected, 2)) << row.name << ": got " << got;
        program->DeleteThis();
    }
    glDeleteTextures(1, &texture);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}
