/*
 * Gives a texture its own framebuffer, so that drawing can land in it instead of in the view. The
 * constructor builds the framebuffer; DoBindFrameBuffer then redirects drawing into it and
 * UnBindFrameBuffer returns drawing to the view. In between, NeedDepthBuffer can add depth storage
 * on demand. sBound remembers the texture last bound this way, and Bound checks it against GL's
 * current binding before returning it.
 */
#include "ZoRenderTexture.h"

#include <GLES2/gl2.h>

const ZoRTTI ZoRenderTexture::sRTTI("ZoRenderTexture", &ZoCommonTexture::sRTTI);

ZoRenderTexture::ZoRenderTexture(uint32_t width, uint32_t height, ZoPixelFormat format)
    : ZoCommonTexture(width, height, format), mFrameBuffer(0), mDepthBuffer(0) {
    CreateFrameBuffer();
}

namespace {

ZoRenderTexture* sBound = nullptr;

}  // namespace

ZoRenderTexture::~ZoRenderTexture() {
    // Otherwise a later framebuffer given the same GL name could make Bound return the deleted
    // texture.
    if (sBound == this) sBound = nullptr;
    DeleteFrameBuffer();
}

ZoRenderTexture* ZoRenderTexture::Bound() {
    if (!sBound) return nullptr;
    // Another framebuffer bound since (the view's, by its own call) is not this texture's.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // If this texture's framebuffer is 5 and the view's 1 was bound directly, the names differ and
    // the result is null, although sBound is still set.
    return GLuint(bound) == sBound->mFrameBuffer ? sBound : nullptr;
}

const ZoRTTI* ZoRenderTexture::GetRTTI() const { return &sRTTI; }

void ZoRenderTexture::CreateFrameBuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    mFrameBuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mGLName, 0);
    glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, kViewFramebuffer);
}

void ZoRenderTexture::NeedDepthBuffer() {
    if (mDepthBuffer != 0 || mFrameBuffer == 0) {
        return;
    }
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    mDepthBuffer = depth;
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, static_cast<GLsizei>(mWidth),
                          static_cast<GLsizei>(mHeight));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // As the pass's start would have left it: the farthest depth everywhere.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    GLfloat clearDepth = 1.0f;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
    // glClear obeys the scissor box and the depth mask, which could leave part or all of the new
    // buffer uncleared.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(clearDepth);
    glDepthMask(depthWrites);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void ZoRenderTexture::DeleteFrameBuffer() {
    if (mFrameBuffer == 0) {
        return;
    }
    GLuint framebuffer = mFrameBuffer;
    GLuint depth = mDepthBuffer;
    glDeleteFramebuffers(1, &framebuffer);
    // GL ignores the name 0, which is what a texture that never needed depth passes here.
    glDeleteRenderbuffers(1, &depth);
    mFrameBuffer = 0;
    mDepthBuffer = 0;
}

void ZoRenderTexture::DoBindFrameBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffer);
    sBound = this;
}

void ZoRenderTexture::UnBindFrameBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, kViewFramebuffer);
    sBound = nullptr;
}
