/*
 * Wraps one vertex attribute location for GL, with every call acting on the program-independent
 * array state of mLocation.
 */
#include "ZoShaderProgramAttr.h"

#include <GLES2/gl2.h>

#include "ZoElementSet.h"

const ZoRTTI ZoShaderProgramAttr::sRTTI("ZoShaderProgramAttr", &ZoObjectRef::sRTTI);

const ZoRTTI* ZoShaderProgramAttr::GetRTTI() const { return &sRTTI; }

void ZoShaderProgramAttr::DoBind() { glEnableVertexAttribArray(mLocation); }

void ZoShaderProgramAttr::UnBind() { glDisableVertexAttribArray(mLocation); }

void ZoShaderProgramAttr::AttachVertexAttrib(const ZoElement& element, uint32_t stride, const void* pointer) {
    // Enabled here as well, so a caller may attach without calling DoBind first; UnBind turns the
    // array off again.
    glEnableVertexAttribArray(mLocation);
    glVertexAttribPointer(mLocation, GLint(element.GetComponentCount()), element.GetGLType(), GL_FALSE, GLsizei(stride),
                          pointer);
}
