#include "ZoAudio.h"

#include "ZoAudioLoader.h"
#include "ZoAudioManager.h"
#include "ubxSoundNew.h"

void ZoAudio::Init() {
    ubxSoundInitialize();
    ZoAudioManager::Init();
    ZoAudioLoader::Init();
}

int ZoAudio::ShutDown() {
    ZoAudioManager::ShutDown();
    ZoAudioLoader::ShutDown();
    // Once no channel is left, so that a later Init opens the device afresh.
    ubxSoundTerminate();
    return 0;
}
