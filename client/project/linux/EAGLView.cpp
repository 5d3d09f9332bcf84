#include "EAGLView.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "GLContext.h"
#include "ScreenGeometry.h"
#include "ubxDebug.h"

EAGLView::~EAGLView() { deleteFramebuffer(); }

void EAGLView::setContext(GLContext* context) {
    if (context == mContext) return;
    deleteFramebuffer();
    mContext = context;
}

void EAGLView::setLayerSize(int32_t width, int32_t height) {
    mLayerWidth = width;
    mLayerHeight = height;
}

void EAGLView::createFramebuffer() {
    deleteFramebuffer();
    if (!mContext || mFramebuffer != 0) return;
    mContext->MakeCurrent();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    mFramebuffer = framebuffer;

    // The layer's storage is an RGBA8 buffer of the layer's size.
    GLuint colour = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, std::max(mLayerWidth, 1), std::max(mLayerHeight, 1));
    mColorRenderbuffer = colour;
    GLint width = 0;
    GLint height = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    mFramebufferWidth = width;
    mFramebufferHeight = height;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);

    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    mDepthRenderbuffer = depth;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ubxLog("Failed to make complete framebuffer object %x", static_cast<unsigned>(status));
    }
    if (!mFillsPixels) storeBuffers(false);
}

void EAGLView::storeBuffers(bool full) {
    if (!mColorRenderbuffer || !mDepthRenderbuffer) return;
    const GLsizei width = full ? mFramebufferWidth : 1;
    const GLsizei height = full ? mFramebufferHeight : 1;
    // What was queued draws into the buffers it was queued for.
    glFinish();
    glBindRenderbuffer(GL_RENDERBUFFER, mColorRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepthRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, mColorRenderbuffer);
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
    if (mDepthRenderbuffer) {
        GLuint name = mDepthRenderbuffer;
        glDeleteRenderbuffers(1, &name);
        mDepthRenderbuffer = 0;
    }
}

void EAGLView::setFramebuffer() {
    if (!mContext) return;
    mContext->MakeCurrent();
    if (!mFramebuffer) createFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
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
    if (mRedrawn) mView.storeBuffers(false);
}

const uint8_t* EAGLView::RowReader::row(int32_t y) {
    const int32_t height = mView.mFramebufferHeight;
    if (!mOk || y < 0 || y >= height) return nullptr;
    const size_t rowBytes = size_t(mView.mFramebufferWidth) * 4;
    if (y < mBandTop || y >= mBandTop + mBandCount) {
        mBandTop = y;
        mBandCount = std::min(mBandRows, height - y);
        glBindFramebuffer(GL_FRAMEBUFFER, mView.mFramebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // GL counts rows bottom up: the band's lowest row comes first and is turned top down.
        glReadPixels(0, height - mBandTop - mBandCount, mView.mFramebufferWidth, mBandCount, GL_RGBA, GL_UNSIGNED_BYTE,
                     mBand.data());
        for (size_t top = 0, bottom = size_t(mBandCount) - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(mBand.begin() + std::ptrdiff_t(top * rowBytes),
                             mBand.begin() + std::ptrdiff_t((top + 1) * rowBytes),
                             mBand.begin() + std::ptrdiff_t(bottom * rowBytes));
        }
    }
    return mBand.data() + size_t(y - mBandTop) * rowBytes;
}
