/*
 * Turns two mode numbers into a GL blend function. SetGLState looks each mode up in its own table
 * through SrcFactor and DstFactor, and the modes matter only while blending is enabled. Everything
 * is set through ZoGLStateCache, not by direct GL calls, so that the cache's record does not fall
 * out of step with GL.
 */
#include "ZoPropertyA.h"

#include <GLES2/gl2.h>

#include "ZoGLStateCache.h"

const ZoRTTI ZoPropertyA::sRTTI("ZoPropertyA", &ZoProperty::sRTTI);

namespace {

// The two tables differ only in mode 0, so that mode 0 is the usual alpha blending on either side.
constexpr uint32_t kSrcFactors[] = {GL_SRC_ALPHA,
                                    GL_ONE,
                                    GL_ZERO,
                                    GL_SRC_ALPHA,
                                    GL_SRC_COLOR,
                                    GL_DST_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ZERO,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_ONE_MINUS_SRC_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA};
constexpr uint32_t kDstFactors[] = {GL_ONE_MINUS_SRC_ALPHA,
                                    GL_ONE,
                                    GL_ZERO,
                                    GL_SRC_ALPHA,
                                    GL_SRC_COLOR,
                                    GL_DST_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ZERO,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_ONE_MINUS_SRC_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA};
// Bounds both lookups though measured on the source table alone, so the two tables must keep the
// same length.
constexpr uint32_t kModeCount = sizeof(kSrcFactors) / sizeof(kSrcFactors[0]);

}  // namespace

const ZoRTTI* ZoPropertyA::GetRTTI() const { return &sRTTI; }

uint32_t ZoPropertyA::SrcFactor(uint32_t mode) { return mode < kModeCount ? kSrcFactors[mode] : GL_ZERO; }

uint32_t ZoPropertyA::DstFactor(uint32_t mode) { return mode < kModeCount ? kDstFactors[mode] : GL_ZERO; }

void ZoPropertyA::SetGLState() {
    if (!mEnabled) {
        // The blend function stays as it was: it has no effect while GL_BLEND is off.
        ZoGLStateCache::SetBlend(false);
        return;
    }
    ZoGLStateCache::SetBlend(true);
    // With both modes at 0, a source alpha of 0.25 weighs the source by 0.25 and the destination
    // by 0.75.
    ZoGLStateCache::BlendFunc(SrcFactor(mSrcMode), DstFactor(mDstMode));
}
