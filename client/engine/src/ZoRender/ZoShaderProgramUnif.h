#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

// One active uniform of a linked program.
class ZoShaderProgramUnif : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    ZoShaderProgramUnif(uint32_t location, uint32_t program) : mLocation(location), mProgram(program) {}
    const ZoRTTI* GetRTTI() const override;

    // The uniform location as GL gave it (a GLint kept in 32 bits).
    uint32_t GetLocation() const { return mLocation; }
    // The GL name of the program the uniform belongs to.
    uint32_t GetProgram() const { return mProgram; }

private:
    uint32_t mLocation;
    uint32_t mProgram;
};
