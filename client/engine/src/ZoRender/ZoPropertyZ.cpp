/*
 * Sets the depth test and its compare function by direct GL calls.
 */
#include "ZoPropertyZ.h"

#include <GLES2/gl2.h>

#include "ZoRender.h"

const ZoRTTI ZoPropertyZ::sRTTI("ZoPropertyZ", &ZoProperty::sRTTI);

namespace {

constexpr uint32_t kCompares[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_LESS, GL_LEQUAL, GL_GREATER, GL_GEQUAL};
constexpr uint32_t kCompareCount = sizeof(kCompares) / sizeof(kCompares[0]);

}  // namespace

const ZoRTTI* ZoPropertyZ::GetRTTI() const { return &sRTTI; }

uint32_t ZoPropertyZ::CompareToGL(uint32_t mode) { return mode < kCompareCount ? kCompares[mode] : 0; }

void ZoPropertyZ::SetGLState() {
    if (!mEnabled) {
        // In GL this stops depth writes as well as the comparison.
        glDisable(GL_DEPTH_TEST);
        return;
    }
    // Asked for before the test is enabled, since GL passes every depth test when there is no
    // depth buffer.
    ZoRender::NeedDepthBuffer();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(CompareToGL(mCompareMode));
}
