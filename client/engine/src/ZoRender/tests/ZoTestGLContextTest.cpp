/*
 * Checks the GL context that the render tests draw into: its bound framebuffer, pixel reads in
 * both row orders, PNG output, a mode that refuses reads, and creation and destruction. The
 * fixture tests share one pattern: they draw into the 64 x 64 view of mGL with clears, then
 * compare what its read methods return. The last test builds a context of its own, because it has
 * to create and destroy it.
 */
#include <cstdio>
#include <string>

#include <GLES2/gl2.h>

#include "ZoGLTest.h"
#include "ZoTestGLContext.h"

using ZoTestGLContextTest = ZoGLTest;

TEST_F(ZoTestGLContextTest, ViewFramebufferIsNameOneAndBound) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLint(ZoTestGLContext::kViewFramebuffer), bound);
    // GL returns x, y, width and height, so the size is in elements 2 and 3.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(64, viewport[2]);
    EXPECT_EQ(64, viewport[3]);
    GLint depthBits = 0, stencilBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    // These are lower bounds, since a driver may give more than asked: a 24-bit depth buffer
    // passes too.
    EXPECT_GE(depthBits, 16);
    EXPECT_GE(stencilBits, 8);
}

TEST_F(ZoTestGLContextTest, ReadsBackWhatWasDrawnWithBothRowOrders) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Paint the bottom-left quarter red in window coordinates.
    glEnable(GL_SCISSOR_TEST);
    // The scissor box also limits glClear, so the red clear repaints columns and rows 0 to 31 and
    // leaves the rest blue.
    glScissor(0, 0, 32, 32);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());

    const ZoTestPixel red = {255, 0, 0, 255};
    const ZoTestPixel blue = {0, 0, 255, 255};
    EXPECT_EQ(red, mGL.ReadPixelGL(0, 0));
    EXPECT_EQ(blue, mGL.ReadPixelGL(0, 63));
    // The same pixels seen from the top-left origin of 2D drawing.
    EXPECT_EQ(red, mGL.ReadPixel2D(0, 63));
    // 2D row y is GL row 63 - y, so row 0 here is GL row 63, which stayed blue.
    EXPECT_EQ(blue, mGL.ReadPixel2D(0, 0));
    // Outside the view: transparent black, no read past the buffer.
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixelGL(64, 0));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixel2D(-1, 0));

    // Rows come top first. A byte sits at (row * 64 + column) * 4 + channel, so the red of the
    // bottom-left pixel is byte 16128.
    const std::vector<uint8_t> rows = mGL.ReadRGBA();
    ASSERT_EQ(64u * 64u * 4u, rows.size());
    EXPECT_EQ(255, rows[0 * 4 + 2]);              // top-left is blue
    EXPECT_EQ(255, rows[(63 * 64 + 0) * 4 + 0]);  // bottom-left is red
}

TEST_F(ZoTestGLContextTest, WritesAPngAndRefusesAnUnwritablePath) {
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::string path = ::testing::TempDir() + "zo_test_view.png";
    ASSERT_TRUE(mGL.WritePNG(path));
    FILE* file = std::fopen(path.c_str(), "rb");
    // An assertion, not an expectation: fread must not run on a null file.
    ASSERT_NE(nullptr, file);
    unsigned char signature[8] = {};
    EXPECT_EQ(8u, std::fread(signature, 1, 8, file));
    std::fclose(file);
    std::remove(path.c_str());
    EXPECT_EQ(0x89, signature[0]);
    EXPECT_EQ('P', signature[1]);
    EXPECT_FALSE(mGL.WritePNG("/nonexistent-folder/view.png"));
}

// A view that fills no pixels keeps its framebuffer, viewport and draw calls, refuses every read
// while it fills none, and reads what is drawn once it fills them again.
TEST_F(ZoTestGLContextTest, AViewThatFillsNoPixelsRefusesReadsUntilItFillsThemAgain) {
    ASSERT_TRUE(mGL.SetFillsPixels(false));
    EXPECT_FALSE(mGL.FillsPixels());
    // The clear is accepted without an error although its result cannot be read back.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLint(ZoTestGLContext::kViewFramebuffer), bound);
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    EXPECT_TRUE(mGL.ReadRGBA().empty());
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 0}), mGL.ReadPixel2D(0, 0));
    EXPECT_FALSE(mGL.WritePNG(::testing::TempDir() + "zo_test_unfilled.png"));
    EXPECT_NE(std::string::npos, mGL.GetError().find("fills no pixels")) << mGL.GetError();

    ASSERT_TRUE(mGL.SetFillsPixels(true));
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Green can come only from the clear made after the switch back, so this read proves that
    // drawing reaches the pixels again.
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(63, 63));
    EXPECT_EQ(64u * 64u * 4u, mGL.ReadRGBA().size());
    EXPECT_EQ(64, mGL.GetWidth());
    EXPECT_FALSE(ZoTestGLContext().SetFillsPixels(false)) << "an empty context has no view";
}

TEST(ZoTestGLContextLifeTest, RecreatedContextGetsNameOneAgainAndRejectsBadSizes) {
    ZoTestGLContext gl;
    // A zero width is refused, and the same object must still be usable for the loop below.
    EXPECT_FALSE(gl.Create(0, 10));
    EXPECT_FALSE(gl.IsValid());
    // The second round calls Create with no Destroy between, so it must replace the live context.
    // Name 1 shows that the view was again the first framebuffer made in it.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(gl.Create(16, 8)) << gl.GetError();
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(1, bound);
        EXPECT_EQ(16, gl.GetWidth());
        EXPECT_EQ(8, gl.GetHeight());
    }
    gl.Destroy();
    EXPECT_FALSE(gl.IsValid());
    EXPECT_FALSE(gl.MakeCurrent());
}
