#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

// One group of fixed-function GL state that a mesh applies before it draws. A render object holds
// up to five, one per slot (see ZoRenderObject); settings are small mode numbers turned into GL
// values through fixed tables, the same numbers that sprite files and 2D batches store.
class ZoProperty : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // The slots of a render object, in the order a mesh applies them.
    enum Slot : uint32_t {
        kAlphaBlend = 0,
        kCull = 1,
        kStencil = 2,
        kTexture = 3,
        kDepth = 4,
        kSlotCount = 5,
    };

    const ZoRTTI* GetRTTI() const override;

    // Applies the state to the current GL context. The base does nothing.
    virtual void SetGLState() {}

    // Creates one default property of each kind into sDefProperties (slot order); slots already
    // filled are kept. ShutDown deletes them. The renderer calls both.
    static void Init();
    static void ShutDown();

    static ZoProperty* sDefProperties[kSlotCount];
};
