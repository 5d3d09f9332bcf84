/*
 * Both functions fetch the audio manager afresh and do nothing without it or its effects manager,
 * so a failed registration's 0xFFFF can be stored and played without a check.
 */
#include "ZoGUISound.h"

#include "ZoAudioManager.h"
#include "ZoSFXManagerNew.h"

uint16_t ZoGUIRegisterSound(const std::string& path) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (path.empty() || !audio || !audio->mSFXManager) {
        return 0xFFFF;
    }
    const int16_t id = audio->mSFXManager->AddSFX(path, 0);
    return id > 0 ? uint16_t(id) : 0xFFFF;
}

void ZoGUIPlaySound(uint16_t id) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (id == 0 || id == 0xFFFF || !audio || !audio->mSFXManager || !audio->mSFXEnable) {
        return;
    }
    audio->mSFXManager->Play(int32_t(id), false);
}
