#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectRef.h"

// An engine object with a numeric id and a name: the root of assets, GUI controls, render
// objects and textures.
class ZoObjectNEK : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // The id of an object that has none.
    static constexpr uint32_t kInvalidID = 0xFFFFFFFFu;

    ZoObjectNEK();
    ZoObjectNEK(unsigned long id, const std::string& name);
    ~ZoObjectNEK() override;

    // The extra array is owned; copying an object would free it twice.
    ZoObjectNEK(const ZoObjectNEK&) = delete;
    ZoObjectNEK& operator=(const ZoObjectNEK&) = delete;

    const ZoRTTI* GetRTTI() const override;

    uint32_t mID;
    // UTF-8 text.
    std::string mName;
    // A byte array owned by the object (allocated with new[]); subclasses and users may put
    // their own buffer here, the destructor frees it with delete[].
    uint32_t mExtraSize;
    unsigned char* mExtraData;
};
