#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

struct ZoElement;

// One active vertex input of a linked program, found by its attribute location.
class ZoShaderProgramAttr : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    explicit ZoShaderProgramAttr(uint32_t location) : mLocation(location) {}
    const ZoRTTI* GetRTTI() const override;

    // Enables (DoBind) or disables (UnBind) the attribute's vertex array.
    void DoBind();
    void UnBind();
    // Points the attribute at element's components, stride bytes apart, from pointer: an address
    // in a client-side array (not owned, valid until the draw call), or an offset in the GL buffer
    // object bound to the array target. Values are not normalised (colour bytes arrive as 0 to 255).
    void AttachVertexAttrib(const ZoElement& element, uint32_t stride, const void* pointer);

    uint32_t GetLocation() const { return mLocation; }

private:
    uint32_t mLocation;
};
