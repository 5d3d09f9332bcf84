/*
 * Sets up and frees the identity and extra data of named objects; without arguments the id is
 * kInvalidID.
 */
#include "ZoObjectNEK.h"

const ZoRTTI ZoObjectNEK::sRTTI("ZoObjectNEK", &ZoObjectRef::sRTTI);

ZoObjectNEK::ZoObjectNEK() : mID(kInvalidID), mExtraSize(0), mExtraData(nullptr) {}

ZoObjectNEK::ZoObjectNEK(unsigned long id, const std::string& name)
    : mID(static_cast<uint32_t>(id)), mName(name), mExtraSize(0), mExtraData(nullptr) {}

ZoObjectNEK::~ZoObjectNEK() {
    delete[] mExtraData;
    mExtraData = nullptr;
}

const ZoRTTI* ZoObjectNEK::GetRTTI() const { return &sRTTI; }
