// The view's framebuffer: its colour target and the depth buffer that comes only with depth tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "EAGLView.h"
#include "GLContext.h"
#include "ZoColor.h"
#include "ZoPropertyZ.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"

// Named: the shell's tests are compiled together, and their helpers share names.
namespace render_target_test {

constexpr int kWidth = 8;
constexpr int kHeight = 6;

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& out, const Rgba& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// x, y from the top-left corner.
Rgba PixelAt(const std::vector<uint8_t>& rows, int x, int y) {
    const uint8_t* p = rows.data() + (size_t(y) * kWidth + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Draws flat quads over the whole view at a depth.
class FlatQuads {
public:
    FlatQuads() {
        mProgram = glCreateProgram();
        glAttachShader(mProgram, Compile(GL_VERTEX_SHADER,
                                         "attribute vec2 p; uniform float z;\n"
                                         "void main() { gl_Position = vec4(p, z, 1.0); }\n"));
        glAttachShader(mProgram, Compile(GL_FRAGMENT_SHADER,
                                         "precision mediump float; uniform vec4 c;\n"
                                         "void main() { gl_FragColor = c; }\n"));
        glBindAttribLocation(mProgram, 0, "p");
        glLinkProgram(mProgram);
    }
    ~FlatQuads() { glDeleteProgram(mProgram); }
    void Draw(float z, float r, float g, float b) {
        static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glUseProgram(mProgram);
        glUniform1f(glGetUniformLocation(mProgram, "z"), z);
        glUniform4f(glGetUniformLocation(mProgram, "c"), r, g, b, 1.0f);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glEnableVertexAttribArray(0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    GLuint mProgram = 0;
};

GLint DepthAttachmentType() {
    GLint type = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    return type;
}

class RenderTarget : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mContext = GLContext::CreateHeadless(&error);
        ASSERT_NE(nullptr, mContext) << error;
        mView.reset(new EAGLView());
        mView->setLayerSize(kWidth, kHeight);
        mView->setContext(mContext.get());
        mRender.reset(new ZoRender());
    }
    void TearDown() override {
        mQuads.reset();
        mView.reset();
    }

    // Starts a frame as the view controller does, over the whole view.
    void BeginFrame() {
        mView->setFramebuffer();
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
    }

    // A frame that draws a red quad near, then a green one behind it, depth-tested as the batch
    // does: the depth clear and the test ask the view for its depth buffer.
    void DrawDepthTestedFrame() {
        BeginFrame();
        mRender->Clear(ZoRender::kClearColor | ZoRender::kClearDepth, ZoColor(0, 0, 1, 1), 1.0f, 0);
        ZoPropertyZ depth;
        depth.mEnabled = true;
        depth.mCompareMode = 3;  // LESS
        depth.SetGLState();
        if (!mQuads) mQuads.reset(new FlatQuads());
        mQuads->Draw(-0.5f, 1, 0, 0);
        mQuads->Draw(0.5f, 0, 1, 0);
        glDisable(GL_DEPTH_TEST);
    }

    std::unique_ptr<GLContext> mContext;
    std::unique_ptr<EAGLView> mView;
    std::unique_ptr<ZoRender> mRender;
    std::unique_ptr<FlatQuads> mQuads;
};

TEST(RenderTargetOffer, TheBgraFormatIsOfferedOnlyUnderItsWholeName) {
    struct Case {
        const char* extensions;
        bool offered;
    } cases[] = {
        {"GL_EXT_texture_format_BGRA8888", true},
        {"GL_OES_depth24 GL_EXT_texture_format_BGRA8888 GL_OES_rgb8_rgba8", true},
        {"GL_OES_rgb8_rgba8 GL_EXT_texture_format_BGRA8888", true},
        {"GL_EXT_texture_format_BGRA8888x GL_OES_rgb8_rgba8", false},
        {"GL_XEXT_texture_format_BGRA8888", false},
        {"GL_EXT_texture_format_BGRA888", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offered, EAGLView::OffersBgraTexture(c.extensions)) << (c.extensions ? c.extensions : "null");
    }
}

// A known frame reads back as RGBA rows, top row first, whatever the colour target.
TEST_F(RenderTarget, AFrameReadsBackInRgbaOrderFromEitherColourTarget) {
    const bool offered = EAGLView::OffersBgraTexture(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
    for (bool bgra : {true, false}) {
        SCOPED_TRACE(bgra ? "BGRA texture where offered" : "renderbuffer");
        mView->offerBgraTarget(bgra);
        mView->setContext(nullptr);
        mView->setContext(mContext.get());
        BeginFrame();
        EXPECT_EQ(bgra && offered ? EAGLView::ColourTarget::kBgraTexture : EAGLView::ColourTarget::kRgbaRenderbuffer,
                  mView->colourTarget());
        EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
        glClearColor(51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // GL's bottom row, the picture's last.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, kWidth, 1);
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        const std::vector<uint8_t> rows = mView->readPixels();
        ASSERT_EQ(size_t(kWidth * kHeight * 4), rows.size());
        EXPECT_EQ((Rgba{51, 102, 204, 255}), PixelAt(rows, 3, 0));
        EXPECT_EQ((Rgba{51, 102, 204, 255}), PixelAt(rows, 7, kHeight - 2));
        EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(rows, 0, kHeight - 1));
        EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    }
}

TEST_F(RenderTarget, ADepthTestedFrameHidesWhatIsBehindAndFramesWithoutGoWithoutTheBuffer) {
    BeginFrame();
    EXPECT_FALSE(mView->hasDepthAttached());
    EXPECT_EQ(GL_NONE, DepthAttachmentType()) << "no frame asked for depth yet";

    DrawDepthTestedFrame();
    EXPECT_TRUE(mView->hasDepthAttached());
    EXPECT_EQ(GL_RENDERBUFFER, DepthAttachmentType());
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    GLint depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                          &depth);
    EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(mView->readPixels(), 4, 3)) << "the near quad stays over the far one";

    // The frame after a depth-tested one starts with the buffer; it draws without depth, so the
    // next one starts without.
    BeginFrame();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    BeginFrame();
    EXPECT_FALSE(mView->hasDepthAttached());
    EXPECT_EQ(GL_NONE, DepthAttachmentType());
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    EXPECT_FALSE(glIsRenderbuffer(GLuint(depth))) << "the buffer taken off is deleted, not kept";

    // Made again, the buffer is cleared as before: the picture is the same.
    DrawDepthTestedFrame();
    EXPECT_TRUE(mView->hasDepthAttached());
    EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(mView->readPixels(), 4, 3));
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST_F(RenderTarget, ADepthClearInAnotherFramebufferLeavesTheViewWithout) {
    BeginFrame();
    GLuint other = 0;
    glGenFramebuffers(1, &other);
    glBindFramebuffer(GL_FRAMEBUFFER, other);
    mRender->Clear(ZoRender::kClearDepth, ZoColor(0, 0, 0, 1), 1.0f, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, mView->getFramebuffer());
    glDeleteFramebuffers(1, &other);
    EXPECT_FALSE(mView->hasDepthAttached());
    EXPECT_EQ(GL_NONE, DepthAttachmentType());
}

// A photo's pass draws into its own target in the middle of a frame: handing the view back at its
// end asks the view for no depth buffer (one the size of the screen, for a frame that draws
// without depth), and a view that holds one keeps it cleared.
TEST_F(RenderTarget, APassEndedInAFrameLeavesTheViewWithoutADepthBuffer) {
    // The pass draws through the renderer the program runs with.
    ZoRender* const running = ZoRender::sInstance;
    ZoRender::sInstance = mRender.get();
    BeginFrame();
    {
        ZoRenderPostProcessing pass(nullptr, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
        pass.Begin();
        pass.End();
    }
    EXPECT_FALSE(mView->hasDepthAttached());
    EXPECT_EQ(GL_NONE, DepthAttachmentType());

    DrawDepthTestedFrame();
    {
        ZoRenderPostProcessing pass(nullptr, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
        pass.Begin();
        pass.End();
    }
    EXPECT_TRUE(mView->hasDepthAttached()) << "a frame drawn with depth keeps its buffer";
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    ZoRender::sInstance = running;
}

// Both buffers follow the view's size: a new layer size, and a view that fills no pixels but for
// the frame a reader redraws.
TEST_F(RenderTarget, TheDepthBufferTakesTheColoursSizeAfterAResizeAndInARedraw) {
    DrawDepthTestedFrame();
    mView->setLayerSize(kWidth / 2, kHeight / 2);
    mView->layoutSubviews();
    BeginFrame();
    EXPECT_EQ(kWidth / 2, mView->getFramebufferWidth());
    EXPECT_FALSE(mView->hasDepthAttached());
    DrawDepthTestedFrame();
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    GLint depthWidth = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &depthWidth);
    EXPECT_EQ(kWidth / 2, depthWidth);
    const std::vector<uint8_t> small = mView->readPixels();
    ASSERT_EQ(size_t(kWidth / 2 * kHeight / 2 * 4), small.size());
    EXPECT_EQ((Rgba{255, 0, 0, 255}), (Rgba{small[0], small[1], small[2], small[3]}));

    mView->setLayerSize(kWidth, kHeight);
    mView->layoutSubviews();
    int redraws = 0;
    mView->setFillsPixels(false, [&]() {
        ++redraws;
        DrawDepthTestedFrame();
        EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    });
    BeginFrame();
    EXPECT_FALSE(mView->hasDepthAttached()) << "the depth buffer went with the old framebuffer";
    const std::vector<uint8_t> rows = mView->readPixels();
    EXPECT_EQ(1, redraws);
    ASSERT_EQ(size_t(kWidth * kHeight * 4), rows.size());
    EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(rows, kWidth - 1, kHeight - 1));
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

}  // namespace render_target_test
