/*
 * Keeps one default property per slot in a static table. Init creates the concrete kind for each
 * slot that is still null, and ShutDown deletes them and empties the table, so a later Init builds
 * a new set.
 */
#include "ZoProperty.h"

#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyS.h"
#include "ZoPropertyT.h"
#include "ZoPropertyZ.h"

const ZoRTTI ZoProperty::sRTTI("ZoProperty", &ZoObjectRef::sRTTI);

ZoProperty* ZoProperty::sDefProperties[ZoProperty::kSlotCount] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const ZoRTTI* ZoProperty::GetRTTI() const { return &sRTTI; }

void ZoProperty::Init() {
    // A second Init must not drop the first set on the floor.
    if (!sDefProperties[kAlphaBlend]) {
        sDefProperties[kAlphaBlend] = new ZoPropertyA();
    }
    if (!sDefProperties[kCull]) {
        sDefProperties[kCull] = new ZoPropertyC();
    }
    if (!sDefProperties[kStencil]) {
        sDefProperties[kStencil] = new ZoPropertyS();
    }
    if (!sDefProperties[kTexture]) {
        sDefProperties[kTexture] = new ZoPropertyT();
    }
    if (!sDefProperties[kDepth]) {
        sDefProperties[kDepth] = new ZoPropertyZ();
    }
}

void ZoProperty::ShutDown() {
    for (ZoProperty*& property : sDefProperties) {
        ZoDeleteThis(property);
        // The loop variable is a reference, so this clears the table's own entry; a stale pointer
        // would make the next Init skip the slot.
        property = nullptr;
    }
}
