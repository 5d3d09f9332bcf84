/*
 * Creates and destroys the one shared audio object, which owns its sound-effect manager.
 */
#include "ZoAudioManager.h"

#include "ZoSFXManagerNew.h"

const ZoRTTI ZoAudioManager::sRTTI("ZoAudioManager", &ZoObjectRef::sRTTI);
ZoAudioManager* ZoAudioManager::sInstance = nullptr;

void ZoAudioManager::Init() {
    if (!sInstance) {
        sInstance = new ZoAudioManager();
    }
}

void ZoAudioManager::ShutDown() {
    // Deleting null does nothing, so repeated calls are harmless, and the reset lets Init create a
    // new instance.
    delete sInstance;
    sInstance = nullptr;
}

ZoAudioManager::ZoAudioManager() : mSFXManager(new ZoSFXManagerNew()), mSFXOn(true) {}

ZoAudioManager::~ZoAudioManager() { delete mSFXManager; }

const ZoRTTI* ZoAudioManager::GetRTTI() const { return &sRTTI; }
