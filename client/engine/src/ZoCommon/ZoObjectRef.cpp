/*
 * Roots the chain of type records, having no parent itself.
 */
#include "ZoObjectRef.h"

const ZoRTTI ZoObjectRef::sRTTI("ZoObjectRef", nullptr);

const ZoRTTI* ZoObjectRef::GetRTTI() const { return &sRTTI; }

ZoObjectRef::~ZoObjectRef() { --mRefCount; }

// Needs an object created with new.
void ZoObjectRef::DeleteThis() { delete this; }
