#pragma once

#include "ZoBase.h"

// The engine's own type record. One static record per class (its `sRTTI`), compared by address;
// records live for the whole run.
class ZoRTTI : public ZoBase {
public:
    // Both pointers are kept, not copied: name must be a literal, base a static record or null.
    // Constant-initialised, so a record exists before any static object of its class is built.
    constexpr ZoRTTI(const char* name, const ZoRTTI* base) : mName(name), mBase(base) {}

    // Exactly the class's name; files store it, so it must match the class name.
    const char* GetName() const { return mName; }
    // The record of the direct base class; null only for the root.
    const ZoRTTI* GetBase() const { return mBase; }

    // True when this record is `type` or derives from it.
    bool IsKindOf(const ZoRTTI* type) const {
        for (const ZoRTTI* r = this; r; r = r->mBase) {
            if (r == type) {
                return true;
            }
        }
        return false;
    }

private:
    const char* mName;
    const ZoRTTI* mBase;
};
