#pragma once

#include "ZoObjectRef.h"

class ZoSFXManagerNew;

// The audio singleton: the part the sprite code uses, its sound-effect manager and switch.
class ZoAudioManager : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // Null before Init and after ShutDown.
    static ZoAudioManager* sInstance;
    // Creates the singleton unless it exists.
    static void Init();
    static void ShutDown();

    ZoAudioManager();
    ~ZoAudioManager() override;
    ZoAudioManager(const ZoAudioManager&) = delete;
    ZoAudioManager& operator=(const ZoAudioManager&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Owned.
    ZoSFXManagerNew* mSFXManager;
    // Sound effects play only while it is on; on by default.
    bool mSFXOn;
};
