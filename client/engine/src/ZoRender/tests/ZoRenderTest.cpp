/*
 * Exercises the renderer singleton against a live GL context: how it starts and stops, the
 * projection it derives from the resolution, and its clear, viewport, scissor and frame backdrop
 * calls. The fixture brings up the GL test context first and the renderer on top of it, then takes
 * them down in reverse. A test that shuts the renderer down itself starts it again before it
 * returns. Most drawing results are read back as pixels or as GL state, so a check sees what GL
 * holds rather than what the renderer remembers.
 */
#include <GLES2/gl2.h>

#include "ZoCamera.h"
#include "ZoDrawScene.h"
#include "ZoGLTest.h"
#include "ZoImageLoader.h"
#include "ZoMathWrap.h"
#include "ZoProperty.h"
#include "ZoRender.h"
#include "ZoSourceTexture.h"
#include "ZoStreamingManager.h"
#include "ZoTextureTestFiles.h"

namespace {

// The value starts at 0, so a name that GL rejects reads as 0, because glGetIntegerv then writes
// nothing. Use it only for single-valued state: GL_VIEWPORT, for example, writes four ints and
// would overrun the one here.
GLint GetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

class ZoRenderTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        ZoRender::Init();
    }
    void TearDown() override {
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }
};

TEST_F(ZoRenderTest, InitStartsTheServicesAndShutDownStopsThem) {
    ASSERT_NE(nullptr, ZoRender::sInstance);
    EXPECT_EQ(480u, ZoRender::sInstance->GetResolutionW());
    EXPECT_EQ(320u, ZoRender::sInstance->GetResolutionH());
    ASSERT_NE(nullptr, ZoCamera::sDefault2DCamera);
    EXPECT_EQ(ZoCamera::sDefault2DCamera, ZoRender::sInstance->GetCamera());
    // Init does not build a projection for 480 by 320. The matrix stays identity until a
    // resolution setter runs.
    EXPECT_EQ(ZoMatrix4x4::Identity, ZoCamera::sDefault2DCamera->GetProjMatrix());
    EXPECT_NE(nullptr, ZoImageLoader::sInstance);
    EXPECT_NE(nullptr, ZoStreamingManager::sInstance);
    EXPECT_NE(nullptr, ZoProperty::sDefProperties[ZoProperty::kDepth]);
    EXPECT_STREQ("ZoRender", ZoRender::sInstance->GetRTTI()->GetName());

    ZoRender::ShutDown();
    EXPECT_EQ(nullptr, ZoRender::sInstance);
    EXPECT_EQ(nullptr, ZoCamera::sDefault2DCamera);
    EXPECT_EQ(nullptr, ZoImageLoader::sInstance);
    EXPECT_EQ(nullptr, ZoStreamingManager::sInstance);
    EXPECT_EQ(nullptr, ZoProperty::sDefProperties[0]);
    // TearDown stops the renderer once more, so the test hands it back running.
    ZoRender::Init();
}

TEST_F(ZoRenderTest, ShutDownWhileTexturesDecodeLeavesTheWorkersNoLoaderToLose) {
    zo_texture_test::TempFolder folder;
    const std::string path = folder.Path() + "/big";
    ASSERT_TRUE(zo_texture_test::WritePZD(path, 512, 512, zo_texture_test::PositionPixel));
    std::vector<ZoSourceTexture*> textures;
    // The manager runs three tasks at once and no update happens in this test, so of twelve loads
    // nine are still waiting when the renderer stops. That covers both running and queued work.
    for (int i = 0; i < 12; ++i) {
        textures.push_back(ZoSourceTexture::Create(path, false, true, true));
    }
    // Workers are busy decoding now; stopping the renderer must wait for them before the loader goes.
    ZoRender::ShutDown();
    EXPECT_EQ(nullptr, ZoImageLoader::sInstance);
    // The textures outlive the loader and the manager, so deleting them must work with both
    // already gone.
    for (ZoSourceTexture* texture : textures) {
        texture->DeleteThis();
    }
    ZoRender::Init();
}

TEST_F(ZoRenderTest, ASecondInitKeepsTheFirstRenderer) {
    ZoRender* first = ZoRender::sInstance;
    // 1136 differs from the starting width of 480, so a second Init that built a new renderer or
    // reset this one would show.
    first->SetResolutionW(1136);
    ZoCamera other;
    first->mCamera = &other;
    ZoRender::Init();
    EXPECT_EQ(first, ZoRender::sInstance);
    EXPECT_EQ(1136u, ZoRender::sInstance->GetResolutionW());
    EXPECT_EQ(&other, ZoRender::sInstance->GetCamera());
    // The camera is a local that dies before TearDown runs, so the renderer must let go of it
    // here.
    first->mCamera = nullptr;
}

TEST_F(ZoRenderTest, ResolutionSettersRebuildTheOrthographicProjection) {
    ZoRender::sInstance->SetResolutionW(1136);
    ZoRender::sInstance->SetResolutionH(640);
    const float* m = ZoCamera::sDefault2DCamera->GetProjMatrix().m;
    // The first factor maps x from 0..1136 to 0..2 and the -1 in element 12 shifts that to -1..1.
    // The y factor is negative with +1 added, so y 0 lands at 1 (top) and y 640 at -1 (bottom).
    // For depth, z 0 gives -1 and z -1000 gives 1.
    const float expected[16] = {2.0f / 1136, 0, 0, 0, 0, -2.0f / 640, 0, 0, 0, 0, -0.002f, 0, -1, 1, -1, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(expected[i], m[i]) << "element " << i;
    }
    // A camera set on the renderer is the one rebuilt.
    ZoCamera other;
    ZoRender::sInstance->mCamera = &other;
    ZoRender::sInstance->SetResolutionW(100);
    // Only the assigned camera follows the new width; the default one keeps the 1136 it was last
    // built for.
    EXPECT_FLOAT_EQ(2.0f / 100, other.GetProjMatrix().m[0]);
    EXPECT_FLOAT_EQ(2.0f / 1136, ZoCamera::sDefault2DCamera->GetProjMatrix().m[0]);
    ZoRender::sInstance->mCamera = nullptr;
}

TEST_F(ZoRenderTest, ClearSelectsBuffersByMask) {
    ZoRender* render = ZoRender::sInstance;
    render->Clear(ZoRender::kClearColor, ZoColor(1, 0, 0, 1), 1.0f, 0);
    const ZoTestPixel red = {255, 0, 0, 255};
    ASSERT_EQ(red, mGL.ReadPixel2D(5, 5));

    // Mask 0 and mask 8 set the clear values but clear nothing.
    for (uint32_t mask : {0u, 8u}) {
        render->Clear(mask, ZoColor(0, 0, 1, 1), 0.25f, 7);
        EXPECT_EQ(red, mGL.ReadPixel2D(5, 5)) << mask;
        GLfloat color[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
        // Index 2 is blue, which is 1 in this colour and 0 in the red cleared before, so it proves
        // that the clear value was replaced although no pixel changed.
        EXPECT_EQ(1.0f, color[2]);
        GLfloat depth = 0;
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
        EXPECT_FLOAT_EQ(0.25f, depth);
        EXPECT_EQ(7, GetInt(GL_STENCIL_CLEAR_VALUE));
    }

    // Mask 3 clears colour and depth, mask 4 the stencil: a quad half way into the depth range
    // (window depth 0.5) drawn with "less" and "stencil equal 7" shows which buffers were cleared.
    render->SetResolutionW(64);
    render->SetResolutionH(64);
    ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    ZoQuadScene scene;
    // The z of -500 becomes -500 * -0.002 - 1 = 0 in the projection, which the default depth range
    // turns into window depth 0.5. At 64 by 64 the quad covers the whole projected area, so any
    // probed pixel will do.
    ZoBuildScene(scene, ZoRectVertices(0, 0, 64, 64, 255, 255, 255, 255, -500.0f), ZoQuadIndices(), program);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 7, 0xFF);
    const ZoTestPixel white = {255, 255, 255, 255};
    const ZoTestPixel green = {0, 255, 0, 255};

    // All three buffers are cleared. The quad passes the stencil test (7 equals 7) but fails on
    // depth, as 0.5 is not less than 0.25.
    render->Clear(3 | ZoRender::kClearStencil, ZoColor(0, 1, 0, 1), 0.25f, 7);
    EXPECT_EQ(green, mGL.ReadPixel2D(5, 5));
    scene.mesh->Render();
    EXPECT_EQ(green, mGL.ReadPixel2D(5, 5)) << "depth 0.25 hides the quad";

    // Depth alone is cleared. The stencil clear value is now 0, but the buffer keeps its 7, so
    // both tests pass and the quad appears.
    render->Clear(ZoRender::kClearDepth, ZoColor(0, 0, 0, 1), 1.0f, 0);
    EXPECT_EQ(green, mGL.ReadPixel2D(5, 5)) << "the colour stays";
    scene.mesh->Render();
    EXPECT_EQ(white, mGL.ReadPixel2D(5, 5)) << "depth 1 and the stencil value 7 let it through";

    // The stencil clear value becomes 3 while the buffer still holds 7. The quad therefore draws
    // white over the fresh green.
    render->Clear(3, ZoColor(0, 1, 0, 1), 1.0f, 3);
    scene.mesh->Render();
    EXPECT_EQ(white, mGL.ReadPixel2D(5, 5)) << "stencil not cleared: still 7";
    // Now the buffer itself holds 3, the comparison with 7 fails and the green remains.
    render->Clear(3 | ZoRender::kClearStencil, ZoColor(0, 1, 0, 1), 1.0f, 3);
    scene.mesh->Render();
    EXPECT_EQ(green, mGL.ReadPixel2D(5, 5)) << "stencil cleared to 3";

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    program->DeleteThis();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoRenderTest, ViewportAndScissorPassStraightThrough) {
    ZoRender::sInstance->SetViewport(1, 2, 30, 40);
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(1, box[0]);
    EXPECT_EQ(2, box[1]);
    EXPECT_EQ(30, box[2]);
    EXPECT_EQ(40, box[3]);
    ZoRender::sInstance->SetScissor(3, 4, 5, 6);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(3, box[0]);
    EXPECT_EQ(4, box[1]);
    EXPECT_EQ(5, box[2]);
    EXPECT_EQ(6, box[3]);
    // The scissor test itself stays the caller's business.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    // With the test on, a clear touches only the box (window coordinates, origin bottom left).
    ZoRender::sInstance->SetViewport(0, 0, 64, 64);
    // This runs while the scissor test is off, so it blackens the whole target and gives the boxed
    // clear a known background.
    ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0, 0, 0, 1), 1.0f, 0);
    glEnable(GL_SCISSOR_TEST);
    ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(1, 1, 1, 1), 1.0f, 0);
    glDisable(GL_SCISSOR_TEST);
    // A box at 3,4 of size 5 by 6 spans x 3 to 7 and y 4 to 9. Its two opposite corners must be
    // white, and the pixels one step past its right and top edges must stay black.
    EXPECT_EQ((ZoTestPixel{255, 255, 255, 255}), mGL.ReadPixelGL(3, 4));
    EXPECT_EQ((ZoTestPixel{255, 255, 255, 255}), mGL.ReadPixelGL(7, 9));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixelGL(8, 9));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixelGL(3, 10));
}

// A frame is cleared black unless a scene laid a backdrop; the backdrop's box takes the pixels whose
// centres lie in it, as a quad over the box would, and the rest stays black.
TEST_F(ZoRenderTest, AFrameIsClearedBlackOrInTheBackdropOverItsBox) {
    ZoRender& render = *ZoRender::sInstance;
    render.SetResolutionW(64);
    render.SetResolutionH(64);
    render.SetViewport(0, 0, 64, 64);
    const ZoTestPixel black{0, 0, 0, 255};
    const ZoTestPixel blue{34, 44, 86, 255};
    const ZoColor backdrop(34 / 255.0f, 44 / 255.0f, 86 / 255.0f, 0.5f);
    // Only the addresses identify the owners. Both ints hold 0, so a comparison by value would mix
    // them up.
    const int owner = 0;
    const int other = 0;
    struct Case {
        const char* what;
        // Edges are compared with pixel centres, left and top inclusive, right and bottom
        // exclusive. With left 10.6, pixel 10 (centre 10.5) is out and pixel 11 is in; with right
        // 30.5, pixel 29 is in and pixel 30, whose centre lies exactly on the edge, is out.
        float left, top, right, bottom;
        // 2D pixels (top-left origin) and what each shows.
        struct Probe {
            int32_t x, y;
            bool inside;
        } probes[4];
    } cases[] = {
        {"the whole screen", 0, 0, 64, 64, {{0, 0, true}, {63, 63, true}, {0, 63, true}, {32, 32, true}}},
        {"past the screen", -5, -5, 70, 70, {{0, 0, true}, {63, 63, true}, {63, 0, true}, {32, 32, true}}},
        {"bands above and below", 0, 8, 64, 56, {{0, 7, false}, {0, 8, true}, {63, 55, true}, {63, 56, false}}},
        {"fractions", 10.6f, 20.4f, 30.5f, 40.5f, {{10, 21, false}, {11, 20, true}, {29, 39, true}, {30, 40, false}}},
        {"beside the screen", 70, 0, 90, 64, {{0, 0, false}, {63, 0, false}, {63, 63, false}, {32, 32, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case lays its box without removing the last one, so the newest call must win.
        render.SetFrameBackdrop(&owner, backdrop, c.left, c.top, c.right, c.bottom);
        // A box wholly beside the screen still counts as a backdrop; it just takes no pixels.
        ASSERT_TRUE(render.HasFrameBackdrop());
        render.ClearFrame();
        for (const Case::Probe& p : c.probes) {
            EXPECT_EQ(p.inside ? blue : black, mGL.ReadPixel2D(p.x, p.y)) << p.x << "," << p.y;
        }
        // The scissor test is off again for what the frame draws next.
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    }

    // Only the scene that laid the backdrop takes it away; then the frame is black again.
    render.SetFrameBackdrop(&owner, backdrop, 0, 0, 64, 64);
    // A removal under another key must be ignored, so the next frame still shows blue.
    render.RemoveFrameBackdrop(&other);
    render.ClearFrame();
    EXPECT_EQ(blue, mGL.ReadPixel2D(32, 32));
    render.RemoveFrameBackdrop(&owner);
    EXPECT_FALSE(render.HasFrameBackdrop());
    render.ClearFrame();
    EXPECT_EQ(black, mGL.ReadPixel2D(32, 32));
    EXPECT_EQ(black, mGL.ReadPixel2D(0, 0));
}
