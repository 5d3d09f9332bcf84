#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoRTTI.h"

// The heap root of engine objects. The count starts at 1 and no engine operation raises it;
// `DeleteThis` ends the object whatever the count holds.
class ZoObjectRef : public ZoBase {
public:
    static const ZoRTTI sRTTI;

    ZoObjectRef() : mRefCount(1) {}
    ZoObjectRef(const ZoObjectRef&) : mRefCount(1) {}
    ZoObjectRef& operator=(const ZoObjectRef&) { return *this; }

    virtual const ZoRTTI* GetRTTI() const;
    virtual ~ZoObjectRef();
    // Destroys and frees the object through its deleting destructor. Owners holding a pointer
    // that may be null end it with ZoDeleteThis.
    virtual void DeleteThis();

    int32_t mRefCount;
};

// Ends obj with its `DeleteThis`; a null obj is left alone.
inline void ZoDeleteThis(ZoObjectRef* obj) {
    if (obj) {
        obj->DeleteThis();
    }
}

// Type test by the engine's records: true when obj is of the class T or derives from it.
template <class T>
bool ZoIsKindOf(const ZoObjectRef* obj) {
    return obj && obj->GetRTTI()->IsKindOf(&T::sRTTI);
}

// Cast by the type test: obj when it is a T (or derives from it), otherwise null.
template <class T>
T* ZoDynamicCast(ZoObjectRef* obj) {
    return ZoIsKindOf<T>(obj) ? static_cast<T*>(obj) : nullptr;
}

template <class T>
const T* ZoDynamicCast(const ZoObjectRef* obj) {
    return ZoIsKindOf<T>(obj) ? static_cast<const T*>(obj) : nullptr;
}
