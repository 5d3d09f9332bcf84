/*
 * Sets face culling from one mode number by direct GL calls; switching culling off leaves the
 * culled side and front-face winding unchanged.
 */
#include "ZoPropertyC.h"

#include <GLES2/gl2.h>

const ZoRTTI ZoPropertyC::sRTTI("ZoPropertyC", &ZoProperty::sRTTI);

const ZoRTTI* ZoPropertyC::GetRTTI() const { return &sRTTI; }

void ZoPropertyC::SetGLState() {
    if (mMode == 2) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (mMode == 1) {
        glFrontFace(GL_CCW);
    } else if (mMode == 0) {
        glFrontFace(GL_CW);
    }
}
