/*
 * Supplies the run-time type information of the uniform record.
 */
#include "ZoShaderProgramUnif.h"

const ZoRTTI ZoShaderProgramUnif::sRTTI("ZoShaderProgramUnif", &ZoObjectRef::sRTTI);

const ZoRTTI* ZoShaderProgramUnif::GetRTTI() const { return &sRTTI; }
