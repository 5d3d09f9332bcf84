#include <cstddef>
#include <cstdlib>
#include <string>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "SanitizerBuild.h"
#include "ZoDefaultShaders.h"
#include "ZoDrawScene.h"
#include "ZoGLTest.h"
#include "ZoMesh.h"
#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyT.h"
#include "ZoPropertyZ.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"
#include "ZoRenderTexture.h"
#include "ZoTestPrograms.h"

namespace {

// Positions pass through unchanged; the texture comes back with its colours inverted.
const char* const kPassVS =
    "attribute vec4 POSITION;\n"
    "attribute vec2 TEXCOORD0;\n"
    "varying highp vec2 uv;\n"
    "void main() { gl_Position = POSITION; uv = TEXCOORD0; }\n";
const char* const kInvertPS =
    "precision mediump float;\n"
    "varying highp vec2 uv;\n"
    "uniform sampler2D texture0;\n"
    "void main() { vec4 c = texture2D(texture0, uv); gl_FragColor = vec4(1.0 - c.rgb, 1.0); }\n";

struct QuadVertex {
    float x, y, z, u, v;
};

GLint PostGetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void ExpectViewport(GLint x, GLint y, GLint w, GLint h) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(x, viewport[0]);
    EXPECT_EQ(y, viewport[1]);
    EXPECT_EQ(w, viewport[2]);
    EXPECT_EQ(h, viewport[3]);
}

// A buffer that counts its destructions, to see who deletes supplied buffers.
class CountedBuffer : public ZoMBuffer {
public:
    CountedBuffer(const ZoElementSet& layout, ZoMBuffer::Usage usage, int* deaths)
        : ZoMBuffer(layout, 6, 0, usage, true), mDeaths(deaths) {}
    ~CountedBuffer() override { ++*mDeaths; }
    int* mDeaths;
};

}  // namespace

// A view of 48 x 40: not powers of two, so the pass's texture (64 x 64) is larger than what is drawn.
class ZoRenderPostProcessingTest : public ZoGLTest {
protected:
    ZoRenderPostProcessingTest() {
        mViewWidth = 48;
        mViewHeight = 40;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        mProgram = ZoMakeTestProgram(kPassVS, kInvertPS);
    }
    void TearDown() override {
        ZoDeleteThis(mProgram);
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }
    ZoShaderProgram* mProgram = nullptr;
};

TEST_F(ZoRenderPostProcessingTest, DefaultQuadShowsTheDrawnPartOfTheTexture) {
    struct Row {
        uint32_t width, height, glWidth, glHeight;
        float u, v;
    } rows[] = {
        {512, 512, 512, 512, 1.0f, 1.0f},
        {640, 1136, 1024, 2048, 0.625f, 0.5546875f},
        {48, 40, 64, 64, 0.75f, 0.625f},
    };
    for (const Row& r : rows) {
        ZoRenderPostProcessing pass(mProgram, r.width, r.height, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, pass.GetRenderTexture());
        EXPECT_EQ(r.glWidth, pass.GetRenderTexture()->GetWidth());
        EXPECT_EQ(r.glHeight, pass.GetRenderTexture()->GetHeight());
        EXPECT_EQ(ZoPixelFormat::RGBA8888, pass.GetRenderTexture()->GetFormat().mFormat);

        ZoMBuffer* vb = pass.GetVertexBuffer();
        ASSERT_NE(nullptr, vb);
        EXPECT_EQ(20u, vb->GetElementSet().mStride);
        EXPECT_EQ(6u, vb->GetCount());
        EXPECT_EQ(18u, vb->GetHint());
        const QuadVertex expected[6] = {
            {-1, -1, 0, 0, 0},  {1, -1, 0, r.u, 0},  {-1, 1, 0, 0, r.v},
            {1, -1, 0, r.u, 0}, {1, 1, 0, r.u, r.v}, {-1, 1, 0, 0, r.v},
        };
        const QuadVertex* got = reinterpret_cast<const QuadVertex*>(vb->GetData());
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(expected[i].x, got[i].x) << r.width << " vertex " << i;
            EXPECT_FLOAT_EQ(expected[i].y, got[i].y) << r.width << " vertex " << i;
            EXPECT_FLOAT_EQ(expected[i].u, got[i].u) << r.width << " vertex " << i;
            EXPECT_FLOAT_EQ(expected[i].v, got[i].v) << r.width << " vertex " << i;
        }
        ZoMBuffer* ib = pass.GetIndexBuffer();
        ASSERT_NE(nullptr, ib);
        EXPECT_EQ(ZoMBuffer::INDEX, ib->GetUsage());
        const uint16_t* indices = reinterpret_cast<const uint16_t*>(ib->GetData());
        for (uint16_t i = 0; i < 6; ++i) EXPECT_EQ(i, indices[i]);
    }
}

TEST_F(ZoRenderPostProcessingTest, MeshCarriesTheProgramStatesAndReferences) {
    ZoRenderPostProcessing pass(mProgram, 48, 40, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ("ZoObjectRef", pass.GetRTTI()->GetName());
    ZoMesh* mesh = pass.GetMesh();
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(mProgram, mesh->GetProgram());
    EXPECT_EQ(1u, mesh->GetSubmeshCount());
    EXPECT_EQ(uint32_t(ZoMesh::TRIANGLES), mesh->GetPrimitive());

    auto* blend = ZoDynamicCast<ZoPropertyA>(mesh->GetProperty(ZoProperty::kAlphaBlend));
    auto* cull = ZoDynamicCast<ZoPropertyC>(mesh->GetProperty(ZoProperty::kCull));
    auto* texture = ZoDynamicCast<ZoPropertyT>(mesh->GetProperty(ZoProperty::kTexture));
    auto* depth = ZoDynamicCast<ZoPropertyZ>(mesh->GetProperty(ZoProperty::kDepth));
    ASSERT_TRUE(blend && cull && texture && depth);
    EXPECT_FALSE(blend->mEnabled);
    EXPECT_EQ(2u, cull->mMode);
    ASSERT_NE(nullptr, texture->GetStage());
    EXPECT_EQ(pass.GetRenderTexture(), texture->GetStage()->mTexture);
    EXPECT_EQ(0u, texture->GetStage()->mFilter);
    EXPECT_EQ(1u, texture->GetStage()->mWrap);
    EXPECT_FALSE(depth->mEnabled);
    EXPECT_EQ(nullptr, mesh->GetProperty(ZoProperty::kStencil));

    const auto& refs = mesh->GetMBufferRefs();
    ASSERT_EQ(2u, refs.size());
    EXPECT_EQ(pass.GetVertexBuffer(), refs[0]->GetMBuffer());
    ASSERT_EQ(2u, refs[0]->GetEntryCount());
    EXPECT_EQ("POSITION", refs[0]->GetEntry(0).mName);
    EXPECT_EQ(0u, refs[0]->GetEntry(0).mSemantic);
    EXPECT_EQ("TEXCOORD", refs[0]->GetEntry(1).mName);
    EXPECT_EQ(4u, refs[0]->GetEntry(1).mSemantic);
    EXPECT_EQ(pass.GetIndexBuffer(), refs[1]->GetMBuffer());
    EXPECT_EQ("INDEX", refs[1]->GetEntry(0).mName);
    EXPECT_EQ(17u, refs[1]->GetEntry(0).mSemantic);
    EXPECT_EQ(1u, refs[1]->GetSubmeshCount());
}

TEST_F(ZoRenderPostProcessingTest, DrawingBetweenBeginAndEndComesBackThroughTheShader) {
    ZoRenderPostProcessing pass(mProgram, 48, 40, nullptr, nullptr, nullptr, nullptr);
    ZoRender* render = ZoRender::sInstance;
    render->Clear(ZoRender::kClearColor, ZoColor(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 0);

    pass.Begin();
    EXPECT_EQ(GLint(pass.GetRenderTexture()->GetFrameBuffer()), PostGetInt(GL_FRAMEBUFFER_BINDING));
    ExpectViewport(0, 0, 48, 40);
    // Begin cleared the texture to transparent black.
    // Read back, as a photo is: what was drawn into the target is done.
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixelGL(5, 5));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixelGL(60, 60));

    // A red rectangle in the top-left quarter of the 2D view, drawn through the default 2D camera.
    ZoShaderProgram* vertexColour = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    {
        ZoQuadScene scene;
        ZoBuildScene(scene, ZoRectVertices(0, 0, 24, 20, 255, 0, 0, 255), ZoQuadIndices(), vertexColour);
        scene.mesh->Update(0.0f);
        scene.mesh->Render();
    }
    // In the texture that is GL rows 20 to 39 (2D y runs downwards from the top of the viewport).
    EXPECT_EQ((ZoTestPixel{255, 0, 0, 255}), mGL.ReadPixelGL(2, 38));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixelGL(2, 18));
    pass.End();
    EXPECT_EQ(GLint(ZoRenderTexture::kViewFramebuffer), PostGetInt(GL_FRAMEBUFFER_BINDING));
    ExpectViewport(0, 0, 48, 40);
    // Nothing of it reached the view.
    EXPECT_EQ((ZoTestPixel{0, 0, 255, 255}), mGL.ReadPixel2D(2, 2));

    pass.Render();
    SaveViewForPeople("post_processing_invert");
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    const ZoTestPixel cyan = {0, 255, 255, 255}, white = {255, 255, 255, 255};
    const struct {
        int x, y;
        ZoTestPixel colour;
    } probes[] = {{0, 0, cyan},    {23, 19, cyan},  {24, 19, white}, {23, 20, white},
                  {47, 39, white}, {10, 30, white}, {40, 5, white}};
    for (const auto& p : probes) {
        EXPECT_EQ(p.colour, mGL.ReadPixel2D(p.x, p.y)) << p.x << "," << p.y;
    }
    ZoDeleteThis(vertexColour);
}

// The 2D scene draws in order, without depth: a pass's target holds no depth buffer until a draw
// tests depth, and the one made then starts at the farthest depth, as the pass's start would have
// left it, whatever the scissor and the depth mask, so that the tested draw lands.
TEST_F(ZoRenderPostProcessingTest, TheTargetsDepthBufferComesClearedWithTheFirstDepthTest) {
    ZoRenderPostProcessing pass(mProgram, 48, 40, nullptr, nullptr, nullptr, nullptr);
    ZoShaderProgram* vertexColour = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    const auto draw = [&](uint8_t r, uint8_t g) {
        ZoQuadScene scene;
        ZoBuildScene(scene, ZoRectVertices(0, 0, 24, 20, r, g, 0, 255), ZoQuadIndices(), vertexColour);
        scene.mesh->Update(0.0f);
        scene.mesh->Render();
    };
    pass.Begin();
    draw(255, 0);
    EXPECT_EQ(0u, pass.GetRenderTexture()->GetDepthBuffer()) << "a draw without depth asks for none";
    EXPECT_EQ((ZoTestPixel{255, 0, 0, 255}), mGL.ReadPixelGL(2, 38));

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDepthMask(GL_FALSE);
    ZoPropertyZ depth;
    depth.mEnabled = true;
    depth.mCompareMode = 3;  // LESS
    depth.SetGLState();
    EXPECT_NE(0u, pass.GetRenderTexture()->GetDepthBuffer());
    EXPECT_EQ(GLboolean(GL_TRUE), glIsEnabled(GL_SCISSOR_TEST)) << "the scissor is left as it was";
    GLboolean writes = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_EQ(GLboolean(GL_FALSE), writes) << "and the depth mask";
    glDisable(GL_SCISSOR_TEST);
    draw(0, 255);
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixelGL(2, 38)) << "the whole buffer at the farthest depth";
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    pass.End();
    ZoDeleteThis(vertexColour);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoRenderPostProcessingTest, WithoutRenderTextureBeginAndEndChangeNothing) {
    ZoRenderPostProcessing pass(mProgram, 32, 32, nullptr, nullptr, nullptr, nullptr);
    ZoDeleteThis(pass.mRenderTexture);
    pass.mRenderTexture = nullptr;
    ZoRender::sInstance->SetViewport(3, 4, 5, 6);
    pass.Begin();
    EXPECT_EQ(GLint(ZoRenderTexture::kViewFramebuffer), PostGetInt(GL_FRAMEBUFFER_BINDING));
    ExpectViewport(3, 4, 5, 6);
    pass.End();
    ExpectViewport(3, 4, 5, 6);
}

TEST_F(ZoRenderPostProcessingTest, PassOwnsTheBuffersTheCallerSupplies) {
    ZoElementSet quadLayout;
    quadLayout.AddElement(ZoElement::kFloat3);
    quadLayout.AddElement(ZoElement::kFloat2);
    ZoElementSet indexLayout;
    indexLayout.AddElement(ZoElement::kUShort1);

    // Buffers without references: the pass makes the references.
    int deaths = 0;
    {
        auto* vb = new CountedBuffer(quadLayout, ZoMBuffer::VERTEX, &deaths);
        auto* ib = new CountedBuffer(indexLayout, ZoMBuffer::INDEX, &deaths);
        ZoRenderPostProcessing pass(mProgram, 32, 32, vb, nullptr, ib, nullptr);
        EXPECT_EQ(vb, pass.GetVertexBuffer());
        EXPECT_EQ(ib, pass.GetIndexBuffer());
        ASSERT_EQ(2u, pass.GetMesh()->GetMBufferRefs().size());
        EXPECT_EQ(vb, pass.GetMesh()->GetMBufferRefs()[0]->GetMBuffer());
    }
    EXPECT_EQ(2, deaths);

    // References without buffers: the references' buffers become the pass's.
    deaths = 0;
    {
        auto* vb = new CountedBuffer(quadLayout, ZoMBuffer::VERTEX, &deaths);
        auto* vref = new ZoMBufferRef();
        vref->SetMBuffer(vb);
        auto* ib = new CountedBuffer(indexLayout, ZoMBuffer::INDEX, &deaths);
        auto* iref = new ZoMBufferRef();
        iref->SetMBuffer(ib);
        ZoRenderPostProcessing pass(mProgram, 32, 32, nullptr, vref, nullptr, iref);
        EXPECT_EQ(vb, pass.GetVertexBuffer());
        EXPECT_EQ(ib, pass.GetIndexBuffer());
        ASSERT_EQ(2u, pass.GetMesh()->GetMBufferRefs().size());
        EXPECT_EQ(vref, pass.GetMesh()->GetMBufferRefs()[0]);
        EXPECT_EQ(1u, vref->GetSubmeshCount());
        EXPECT_EQ(iref, pass.GetMesh()->GetMBufferRefs()[1]);
    }
    EXPECT_EQ(2, deaths);
}

// The rasteriser drawing on two threads of its own, as the program runs it (the test process has it
// draw on the calling thread): it is read when the process first opens the display, which ctest's
// runs of one test each do here.
class ZoRenderPostProcessingThreadsTest : public ZoRenderPostProcessingTest {
protected:
    void SetUp() override {
        const char* before = std::getenv("LP_NUM_THREADS");
        const std::string kept = before ? before : "";
        setenv("LP_NUM_THREADS", "2", 1);
        ZoRenderPostProcessingTest::SetUp();
        if (before) {
            setenv("LP_NUM_THREADS", kept.c_str(), 1);
        } else {
            unsetenv("LP_NUM_THREADS");
        }
    }
};

// The driver takes a framebuffer binding up only at its next draw or clear, and its work queued
// into the target holds the target after it: a pass deleted right after its End, before anything
// else is drawn (as a photo is), gives its texture's and depth buffer's storage back then, not at
// some later frame, whether something was drawn into it or not.
TEST_F(ZoRenderPostProcessingThreadsTest, APassDeletedRightAfterItsEndGivesItsStorageBackAtOnce) {
    if (SanitizerBuild::kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer's allocator keeps no heap figures";
    }
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    ZoShaderProgram* vertexColour = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    for (const bool drawn : {false, true}) {
        ZoRenderPostProcessing* pass =
            new ZoRenderPostProcessing(mProgram, 1024, 1024, nullptr, nullptr, nullptr, nullptr);
        pass->Begin();
        if (drawn) {
            // A rectangle drawn into the target, as a photo draws its page.
            ZoQuadScene scene;
            ZoBuildScene(scene, ZoRectVertices(0, 0, 24, 20, 255, 0, 0, 255), ZoQuadIndices(), vertexColour);
            scene.mesh->Update(0.0f);
            scene.mesh->Render();
        }
        // Read back, as a photo is: what was drawn into the target is done.
        mGL.ReadPixelGL(5, 5);
        pass->End();
        const std::size_t held = inUse();
        ZoDeleteThis(pass);
        const std::size_t after = inUse();
        // The colour texture alone is 4 MB (the depth buffer another 2 MB or more).
        const std::size_t colour = std::size_t(1024) * 1024 * 4;
        ASSERT_GT(held, after) << (drawn ? "drawn into" : "left blank");
        EXPECT_GE(held - after, colour) << (drawn ? "drawn into" : "left blank");
    }
    ZoDeleteThis(vertexColour);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}
