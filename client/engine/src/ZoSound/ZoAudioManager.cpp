/*
 * Creates and owns the music and effect managers and passes application-wide requests on to them.
 * The sound device has to be open whenever channels exist, so releasing closes it last and
 * acquiring opens it first.
 */
#include "ZoAudioManager.h"

#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ubxSoundNew.h"

const ZoRTTI ZoAudioManager::sRTTI("ZoAudioManager", &ZoObjectRef::sRTTI);
ZoAudioManager* ZoAudioManager::sInstance = nullptr;

void ZoAudioManager::Init() {
    if (!sInstance) sInstance = new ZoAudioManager();
}

void ZoAudioManager::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

ZoAudioManager::ZoAudioManager()
    : mBGMManager(new ZoBGMManagerNew()), mSFXManager(new ZoSFXManagerNew()), mBGMEnable(true), mSFXEnable(true) {}

ZoAudioManager::~ZoAudioManager() {
    ZoDeleteThis(mBGMManager);
    ZoDeleteThis(mSFXManager);
}

const ZoRTTI* ZoAudioManager::GetRTTI() const { return &sRTTI; }

void ZoAudioManager::ReleaseAudioResource() {
    mSFXManager->ReleaseAudioResource();
    mBGMManager->ReleaseAudioResource();
    ubxSoundTerminate();
}

void ZoAudioManager::AcquireAudioResource() {
    ubxSoundInitialize();
    mSFXManager->AcquireAudioResource();
    mBGMManager->AcquireAudioResource();
}

void ZoAudioManager::PauseAllSFX() {
    if (mSFXEnable) mSFXManager->PauseAll();
}

// If the switch goes off between pausing and resuming, this call leaves the paused effects paused.
void ZoAudioManager::ResumeAllSFX() {
    if (mSFXEnable) mSFXManager->ResumeAll();
}

// Ignores the switch, so effects still sounding can be stopped after it is turned off.
void ZoAudioManager::StopAllSFX() { mSFXManager->StopAll(); }
