#include "ZoPropertyT.h"

#include <GLES2/gl2.h>

#include "ZoTexture.h"

const ZoRTTI ZoPropertyT::sRTTI("ZoPropertyT", &ZoProperty::sRTTI);

namespace {

constexpr uint32_t kFilters[] = {GL_NEAREST,
                                 GL_LINEAR,
                                 GL_NEAREST_MIPMAP_NEAREST,
                                 GL_NEAREST_MIPMAP_LINEAR,
                                 GL_LINEAR_MIPMAP_NEAREST,
                                 GL_LINEAR_MIPMAP_LINEAR};
constexpr uint32_t kFilterCount = sizeof(kFilters) / sizeof(kFilters[0]);

}  // namespace

ZoPropertyT::~ZoPropertyT() { delete mStage; }

const ZoRTTI* ZoPropertyT::GetRTTI() const { return &sRTTI; }

uint32_t ZoPropertyT::FilterToGL(uint32_t filter) { return filter < kFilterCount ? kFilters[filter] : 0; }

uint32_t ZoPropertyT::WrapToGL(uint32_t wrap) {
    if (wrap == 0) {
        return GL_CLAMP_TO_EDGE;
    }
    return wrap == 1 ? GL_REPEAT : 0;
}

void ZoPropertyT::SetStage(ZoTexture* texture, uint32_t filter, uint32_t wrap) {
    if (!mStage) {
        mStage = new Stage{nullptr, 0, 0};
    }
    mStage->mTexture = texture;
    mStage->mFilter = filter;
    mStage->mWrap = wrap;
}

void ZoPropertyT::SetGLState() {
    glActiveTexture(GL_TEXTURE0);
    if (!mStage || !mStage->mTexture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    mStage->mTexture->DoBind();
    const GLint filter = GLint(FilterToGL(mStage->mFilter));
    // ES 2.0 takes no mip-map mode for magnification.
    if (mStage->mFilter < 2 || mStage->mFilter >= kFilterCount) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    const GLint wrap = GLint(WrapToGL(mStage->mWrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
