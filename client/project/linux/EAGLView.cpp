/*
 * Builds the framebuffer when a frame first needs it, keeps its buffers at the right size and
 * reads its pixels back. setFramebuffer starts a frame and builds what is absent, draws pull in a
 * depth buffer through the hook, and presentFramebuffer ends the frame. A layout or context change
 * only deletes, so the next setFramebuffer rebuilds at the layer size held by then.
 * mFramebufferWidth and mFramebufferHeight keep the full size even while the buffers are stored as
 * one pixel.
 */
#include "EAGLView.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "GLContext.h"
#include "ScreenGeometry.h"
#include "ZoGLExtensions.h"
#include "ZoGLStateCache.h"
#include "ZoRender.h"
#include "ubxDebug.h"

namespace {

// The view whose framebuffer takes the render layer's depth buffer requests.
EAGLView* sDepthOwner = nullptr;

}  // namespace

// The context must still be alive here, since the names are deleted in it. The hook holds this
// view's pointer, so it is cleared, but only when no later view has taken it over.
EAGLView::~EAGLView() {
    deleteFramebuffer();
    if (sDepthOwner == this) {
        ZoRender::SetDepthBufferHook(nullptr);
        sDepthOwner = nullptr;
    }
}

void EAGLView::setContext(GLContext* context) {
    if (context == mContext) return;
    // The old names belong to the old context, so they go while mContext still points at it.
    deleteFramebuffer();
    mContext = context;
    // A new GL is asked again what it offers.
    mColourTarget = ColourTarget::kNone;
}

void EAGLView::setLayerSize(int32_t width, int32_t height) {
    mLayerWidth = width;
    mLayerHeight = height;
}

bool EAGLView::OffersBgraTexture(const char* extensions) {
    return ZoGLExtensions::ListHas(extensions, "GL_EXT_texture_format_BGRA8888");
}

void EAGLView::storeColourTexture(int32_t width, int32_t height) {
    // The engine's state cache knows the texture bound on the active unit: it is bound again after.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, mColourTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(GL_BGRA_EXT), width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

bool EAGLView::attachColour(int32_t width, int32_t height) {
    // An earlier failure left kRgbaRenderbuffer, which keeps later builds in this context from
    // trying the texture again; setContext puts it back to kNone.
    const bool tryTexture = mColourTarget != ColourTarget::kRgbaRenderbuffer && mBgraOffered &&
                            OffersBgraTexture(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
    if (tryTexture) {
        // Errors left by earlier calls are not this texture's.
        while (glGetError() != GL_NO_ERROR) {
        }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        mColourTexture = texture;
        // The GL may hand out a freed name again, so the state cache must drop what it remembers
        // under this one.
        ZoGLStateCache::ForgetTexture(texture);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
        storeColourTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            mColourTarget = ColourTarget::kBgraTexture;
            mFramebufferWidth = width;
            mFramebufferHeight = height;
            return true;
        }
        // Offered but not drawable into here: the renderbuffer, from now on.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glDeleteTextures(1, &texture);
        ZoGLStateCache::ForgetTexture(texture);
        mColourTexture = 0;
    }
    mColourTarget = ColourTarget::kRgbaRenderbuffer;
    GLuint colour = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    mColorRenderbuffer = colour;
    // The size is read back from the GL, so the fields hold what was stored rather than what was
    // asked for; the texture branch takes the asked size as it is.
    GLint storedWidth = 0;
    GLint storedHeight = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &storedWidth);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &storedHeight);
    mFramebufferWidth = storedWidth;
    mFramebufferHeight = storedHeight;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Builds at full size even for a view that fills no pixels: attachColour records the size that
// later reads and redraws need, and storeBuffers then shrinks the storage. Without a context
// nothing is built.
void EAGLView::createFramebuffer() {
    deleteFramebuffer();
    if (!mContext || mFramebuffer != 0) return;
    mContext->MakeCurrent();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    mFramebuffer = framebuffer;
    mStoredFull = true;

    // A layer size of 0, as before setLayerSize, becomes 1, since an attachment of no size leaves
    // a framebuffer incomplete.
    if (!attachColour(std::max(mLayerWidth, 1), std::max(mLayerHeight, 1))) {
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        ubxLog("Failed to make complete framebuffer object %x", static_cast<unsigned>(status));
    }
    // The depth buffer comes with the first draw that asks for it.
    sDepthOwner = this;
    ZoRender::SetDepthBufferHook([this]() { needDepthBuffer(); });
    mDepthUsed = false;
    if (!mFillsPixels) storeBuffers(false);
}

void EAGLView::needDepthBuffer() {
    if (!mContext || !mFramebuffer) return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (GLuint(bound) != mFramebuffer) return;
    // Set before the early return: a frame that draws with a buffer already attached must still
    // mark it used, or the next setFramebuffer would take it off.
    mDepthUsed = true;
    if (mDepthAttached) return;
    if (!mDepthRenderbuffer) {
        GLuint depth = 0;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // The colour's size now: a view that fills no pixels holds one, but for a redraw to be read.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, mStoredFull ? mFramebufferWidth : 1,
                              mStoredFull ? mFramebufferHeight : 1);
        mDepthRenderbuffer = depth;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthRenderbuffer);
    mDepthAttached = true;
}

// Gives the buffers new storage under the same names, so they stay attached. The framebuffer's
// size fields are left alone, which lets full bring the size back: 640 x 960 goes to 1 x 1 and
// again to 640 x 960. The old pixels are not kept either way.
void EAGLView::storeBuffers(bool full) {
    if (!mFramebuffer) return;
    mStoredFull = full;
    const GLsizei width = full ? mFramebufferWidth : 1;
    const GLsizei height = full ? mFramebufferHeight : 1;
    // What was queued draws into the buffers it was queued for.
    glFinish();
    if (mColourTexture) storeColourTexture(width, height);
    if (mDepthRenderbuffer) {
        glBindRenderbuffer(GL_RENDERBUFFER, mDepthRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    }
    if (mColorRenderbuffer) {
        glBindRenderbuffer(GL_RENDERBUFFER, mColorRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    }
}

void EAGLView::setFillsPixels(bool fills, std::function<void()> redraw) {
    mRedraw = std::move(redraw);
    if (fills == mFillsPixels) return;
    mFillsPixels = fills;
    if (mContext && mFramebuffer) {
        mContext->MakeCurrent();
        storeBuffers(fills);
    }
}

// Can be called repeatedly, as each name is zeroed once deleted. mColourTarget is kept, so a
// rebuild in the same context remembers a refused texture.
void EAGLView::deleteFramebuffer() {
    if (!mContext) return;
    mContext->MakeCurrent();
    if (mFramebuffer) {
        GLuint name = mFramebuffer;
        glDeleteFramebuffers(1, &name);
        mFramebuffer = 0;
    }
    if (mColorRenderbuffer) {
        GLuint name = mColorRenderbuffer;
        glDeleteRenderbuffers(1, &name);
        mColorRenderbuffer = 0;
    }
    if (mColourTexture) {
        GLuint name = mColourTexture;
        glDeleteTextures(1, &name);
        ZoGLStateCache::ForgetTexture(name);
        mColourTexture = 0;
    }
    if (mDepthRenderbuffer) {
        GLuint name = mDepthRenderbuffer;
        glDeleteRenderbuffers(1, &name);
        mDepthRenderbuffer = 0;
    }
    mDepthAttached = false;
    mDepthUsed = false;
}

void EAGLView::setFramebuffer() {
    if (!mContext) return;
    mContext->MakeCurrent();
    if (!mFramebuffer) createFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    // A frame starts: the depth buffer stays only after a frame that depth-tested. Taken off, it
    // goes: a run depth-tests seldom (a round's photo), and its pixels were kept for the rest of
    // the run.
    if (mDepthAttached && !mDepthUsed) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        GLuint name = mDepthRenderbuffer;
        glDeleteRenderbuffers(1, &name);
        mDepthRenderbuffer = 0;
        mDepthAttached = false;
    }
    // Cleared for the frame that begins. If frame 1 depth-tests and frame 2 does not, the start of
    // frame 2 keeps the buffer and the start of frame 3 deletes it.
    mDepthUsed = false;
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GetRenderRectInPixels(rect);
    glViewport(GLint(rect[0]), GLint(rect[1]), GLsizei(rect[2]), GLsizei(rect[3]));
}

bool EAGLView::presentFramebuffer() {
    if (!mContext) return false;
    mContext->MakeCurrent();
    glBindRenderbuffer(GL_RENDERBUFFER, mColorRenderbuffer);
    return mContext->Present(mFramebuffer, mFramebufferWidth, mFramebufferHeight);
}

void EAGLView::layoutSubviews() { deleteFramebuffer(); }

std::vector<uint8_t> EAGLView::readPixels() {
    std::vector<uint8_t> rows;
    RowReader reader(*this, kReadBandRows);
    if (!reader.ok()) return rows;
    const size_t rowBytes = size_t(mFramebufferWidth) * 4;
    rows.reserve(rowBytes * size_t(mFramebufferHeight));
    for (int32_t y = 0; y < mFramebufferHeight; ++y) {
        const uint8_t* row = reader.row(y);
        rows.insert(rows.end(), row, row + rowBytes);
    }
    return rows;
}

EAGLView::RowReader::RowReader(EAGLView& view, int32_t bandRows) : mView(view), mBandRows(std::max(bandRows, 1)) {
    if (!view.mContext || !view.mFramebuffer || view.mFramebufferWidth <= 0 || view.mFramebufferHeight <= 0) return;
    view.mContext->MakeCurrent();
    // mRedrawing stops a reader made inside the redraw from starting another redraw without end.
    mRedrawn = !view.mFillsPixels && view.mRedraw && !view.mRedrawing;
    if (mRedrawn) {
        view.storeBuffers(true);
        view.mRedrawing = true;
        view.mRedraw();
        view.mRedrawing = false;
        view.mContext->MakeCurrent();
    }
    mBand.resize(size_t(view.mFramebufferWidth) * 4 * size_t(std::min(mBandRows, view.mFramebufferHeight)));
    mOk = true;
}

EAGLView::RowReader::~RowReader() {
    // Back to one pixel, only when this reader did the enlarging. The view must outlive the
    // reader, which holds a reference to it.
    if (mRedrawn) mView.storeBuffers(false);
}

const uint8_t* EAGLView::RowReader::row(int32_t y) {
    const int32_t height = mView.mFramebufferHeight;
    if (!mOk || y < 0 || y >= height) return nullptr;
    const size_t rowBytes = size_t(mView.mFramebufferWidth) * 4;
    // The first call reads, as mBandCount starts at 0. A band runs downward from the row asked
    // for, so rows taken top to bottom cost one read a band, while going upward costs one a row.
    if (y < mBandTop || y >= mBandTop + mBandCount) {
        mBandTop = y;
        // With 100 rows and bands of 64, row 64 starts a band of 36, read from GL row 100 - 64 -
        // 36 = 0.
        mBandCount = std::min(mBandRows, height - y);
        glBindFramebuffer(GL_FRAMEBUFFER, mView.mFramebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // GL counts rows bottom up: the band's lowest row comes first and is turned top down.
        glReadPixels(0, height - mBandTop - mBandCount, mView.mFramebufferWidth, mBandCount, GL_RGBA, GL_UNSIGNED_BYTE,
                     mBand.data());
        // mBandCount is at least 1 here, so taking one off cannot wrap. With 3 rows, 0 and 2
        // change places and 1 stays.
        for (size_t top = 0, bottom = size_t(mBandCount) - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(mBand.begin() + std::ptrdiff_t(top * rowBytes),
                             mBand.begin() + std::ptrdiff_t((top + 1) * rowBytes),
                             mBand.begin() + std::ptrdiff_t(bottom * rowBytes));
        }
    }
    return mBand.data() + size_t(y - mBandTop) * rowBytes;
}
