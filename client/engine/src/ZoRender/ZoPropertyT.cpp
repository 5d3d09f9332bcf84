/*
 * Puts one texture with its sampling modes on unit 0. SetStage only records the values, in a Stage
 * made at the first call; they reach GL when SetGLState runs.
 */
#include "ZoPropertyT.h"

#include <GLES2/gl2.h>

#include "ZoGLStateCache.h"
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
    // Later calls reuse the stage, so a pointer from GetStage stays valid until the property is
    // deleted.
    if (!mStage) {
        mStage = new Stage{nullptr, 0, 0};
    }
    // Each SetGLState uses this pointer, so the texture must outlive the property or be replaced
    // here first.
    mStage->mTexture = texture;
    mStage->mFilter = filter;
    mStage->mWrap = wrap;
}

void ZoPropertyT::SetGLState() {
    ZoGLStateCache::ActiveTexture(GL_TEXTURE0);
    if (!mStage || !mStage->mTexture) {
        // Without this the draw would sample whatever texture was last bound to the unit.
        ZoGLStateCache::BindTexture2D(0);
        return;
    }
    // Binding comes first because GL ES 2.0 keeps filter and wrap in the bound texture object, not
    // in the unit.
    mStage->mTexture->DoBind();
    const GLint filter = GLint(FilterToGL(mStage->mFilter));
    // ES 2.0 takes no mip-map mode for magnification.
    if (mStage->mFilter < 2 || mStage->mFilter >= kFilterCount) {
        ZoGLStateCache::TexParameter2D(GL_TEXTURE_MAG_FILTER, filter);
    }
    ZoGLStateCache::TexParameter2D(GL_TEXTURE_MIN_FILTER, filter);
    const GLint wrap = GLint(WrapToGL(mStage->mWrap));
    ZoGLStateCache::TexParameter2D(GL_TEXTURE_WRAP_S, wrap);
    ZoGLStateCache::TexParameter2D(GL_TEXTURE_WRAP_T, wrap);
}
