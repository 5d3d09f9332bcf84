#pragma once

#include "ZoProperty.h"

// Stencil state: a slot kept for render objects; it sets nothing.
class ZoPropertyS : public ZoProperty {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override;
};
