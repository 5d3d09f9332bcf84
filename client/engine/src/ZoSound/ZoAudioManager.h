#pragma once

#include "ZoObjectRef.h"

class ZoBGMManagerNew;
class ZoSFXManagerNew;

// The audio singleton: owns the music and the effect manager, holds the switches their callers
// read, and releases and re-acquires all audio around the application's pauses.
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

    // Before the application goes to the background: releases every channel, then closes the device.
    void ReleaseAudioResource();
    // When it returns: opens the device and makes the channels again. Registrations survive; what
    // played is not restarted.
    void AcquireAudioResource();
    // Pause and resume every effect while the effect switch is on.
    void PauseAllSFX();
    void ResumeAllSFX();
    void StopAllSFX();

    // Owned.
    ZoBGMManagerNew* mBGMManager;
    // Owned.
    ZoSFXManagerNew* mSFXManager;
    // Music is wanted; the game plays music only while it is on. On by default.
    bool mBGMEnable;
    // Effects are wanted; callers play effects only while it is on. On by default.
    bool mSFXEnable;
};
