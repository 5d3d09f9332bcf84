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
    // Points the attribute at a client-side vertex array: element's components, read from
    // firstVertex + element offset, stride bytes apart. firstVertex is not owned and must stay
    // valid until the draw call. Values are not normalised (colour bytes arrive as 0 to 255).
    void AttachVertexAttrib(const ZoElement& element, uint32_t stride, const uint8_t* firstVertex);

    uint32_t GetLocation() const { return mLocation; }

private:
    uint32_t mLocation;
};
