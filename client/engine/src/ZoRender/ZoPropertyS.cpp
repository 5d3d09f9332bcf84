/*
 * Defines only the type record, leaving SetGLState as ZoProperty has it.
 */
#include "ZoPropertyS.h"

const ZoRTTI ZoPropertyS::sRTTI("ZoPropertyS", &ZoProperty::sRTTI);

const ZoRTTI* ZoPropertyS::GetRTTI() const { return &sRTTI; }
