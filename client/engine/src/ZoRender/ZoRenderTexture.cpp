#include "ZoRenderTexture.h"

#include <GLES2/gl2.h>

const ZoRTTI ZoRenderTexture::sRTTI("ZoRenderTexture", &ZoCommonTexture::sRTTI);

ZoRenderTexture::ZoRenderTexture(uint32_t width, uint32_t height, ZoPixelFormat format)
    : ZoCommonTexture(width, height, format), mFrameBuffer(0), mDepthBuffer(0) {
    CreateFrameBuffer();
}

ZoRenderTexture::~ZoRenderTexture() { DeleteFrameBuffer(); }

const ZoRTTI* ZoRenderTexture::GetRTTI() const { return &sRTTI; }

void ZoRenderTexture::CreateFrameBuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    mFrameBuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    mDepthBuffer = depth;
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, static_cast<GLsizei>(mWidth),
                          static_cast<GLsizei>(mHeight));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mGLName, 0);
    glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, kViewFramebuffer);
}

void ZoRenderTexture::DeleteFrameBuffer() {
    if (mFrameBuffer == 0) {
        return;
    }
    GLuint framebuffer = mFrameBuffer;
    GLuint depth = mDepthBuffer;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    mFrameBuffer = 0;
    mDepthBuffer = 0;
}

void ZoRenderTexture::DoBindFrameBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffer); }

void ZoRenderTexture::UnBindFrameBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, kViewFramebuffer); }
