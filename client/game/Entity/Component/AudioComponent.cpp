/*
 * Plays one screen's music and effects through the engine's audio singleton, turning sound-table
 * numbers into channels. PlayBGM and PlaySFX first check the component's own switch and the pause
 * flag, register the sound, and start it only if the engine's switch allows. mCurrentBGM and
 * mActiveSFX remember the channels. OnFinalize and OnRelease enter and leave the AudioManager,
 * which passes a resume on; OnDestroy silences what is left.
 */
#include "AudioComponent.h"

#include <algorithm>

#include "App/App.h"
#include "App/AppListener.h"
#include "AudioManager.h"
#include "SoundConfig.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"

namespace VeyGame {

namespace {
// Channel states in which an effect still counts as started: initial, queued, playing.
bool StillStarted(uint32_t state) { return state == 1 || state == 2 || state == 4; }
}  // namespace

const Talum::RTTI AudioComponent::sRTTI("AudioComponent", &Talum::Component::sRTTI);

// A component made while the audio singleton is null keeps null and stays silent unless
// mAudioManager is set later; the methods using it check for that.
AudioComponent::AudioComponent()
    : mSFXOn(true), mBGMOn(true), mAudioManager(ZoAudioManager::sInstance), mCurrentBGM(-1) {}

// Without an application or a listener the game counts as running.
bool AudioComponent::IsGamePaused() {
    Talum::App* app = Talum::App::self;
    return app != nullptr && app->GetListener() != nullptr && app->GetListener()->mPaused;
}

void AudioComponent::OnFinalize() {
    mActiveSFX.clear();
    if (AudioManager::self != nullptr) {
        AudioManager::self->AddComponent(this);
    }
}

void AudioComponent::OnRelease() {
    if (AudioManager::self != nullptr) {
        AudioManager::self->RemoveComponent(this);
    }
}

void AudioComponent::OnDestroy() {
    if (mAudioManager != nullptr) {
        // A screen that started no music leaves another's playing, since StopAll is not limited to
        // one channel.
        if (mCurrentBGM != -1) {
            mAudioManager->mBGMManager->StopAll();
            mCurrentBGM = -1;
        }
        mAudioManager->StopAllSFX();
    }
    Talum::Component::OnDestroy();
}

void AudioComponent::PlayBGM(int soundId) {
    if (!mBGMOn || IsGamePaused() || mAudioManager == nullptr) {
        return;
    }
    const int16_t channel = mAudioManager->mBGMManager->AddBGM(SoundConfig::GetBgmSound(soundId), 1);
    mCurrentBGM = channel;
    // With the engine's music switch off the channel is registered and remembered but not started.
    if (mAudioManager->mBGMEnable) {
        mAudioManager->mBGMManager->Play(channel, true);
    }
}

void AudioComponent::StopBGM() {
    if (mCurrentBGM != -1 && mAudioManager != nullptr) {
        mAudioManager->mBGMManager->StopAll();
        mCurrentBGM = -1;
    }
}

int AudioComponent::PlaySFX(int soundId, bool loop) {
    if (!mSFXOn || IsGamePaused() || mAudioManager == nullptr) {
        return 0;
    }
    ZoSFXManagerNew* effects = mAudioManager->mSFXManager;
    // Dropped before SFXControl runs, so an override that reads mActiveSFX sees just the effects
    // still started.
    mActiveSFX.erase(std::remove_if(mActiveSFX.begin(), mActiveSFX.end(),
                                    [effects](uint16_t channel) { return !StillStarted(effects->GetState(channel)); }),
                     mActiveSFX.end());
    const int veto = SFXControl(soundId);
    if (veto != 0) {
        return veto;
    }
    const int16_t channel = effects->AddSFX(SoundConfig::GetSfxSound(soundId), 0);
    if (channel < 0) {
        // The file could not be registered: nothing to play or to remember.
        return 0;
    }
    // A sound already playing starts again.
    effects->Stop(channel);
    if (mAudioManager->mSFXEnable) {
        effects->Play(channel, loop);
    }
    // Replaying a sound can give a channel already in the list, which must not be entered twice.
    if (std::find(mActiveSFX.begin(), mActiveSFX.end(), uint16_t(channel)) == mActiveSFX.end()) {
        mActiveSFX.push_back(uint16_t(channel));
    }
    return 0;
}

uint16_t AudioComponent::AddSFX(int soundId) {
    if (mAudioManager == nullptr) {
        // -1 becomes 65535 in the unsigned result, so callers cannot test for a negative channel.
        return uint16_t(-1);
    }
    return uint16_t(mAudioManager->mSFXManager->AddSFX(SoundConfig::GetSfxSound(soundId), 0));
}

void AudioComponent::StopSFX(uint16_t channel) {
    if (!IsGamePaused() && mAudioManager != nullptr) {
        mAudioManager->mSFXManager->Stop(channel);
    }
}

void AudioComponent::SetSFXVolumn(unsigned long volume) {
    if (mAudioManager != nullptr) mAudioManager->mSFXManager->SetAllVolumn(uint32_t(volume));
}

void AudioComponent::SetBGMVolumn(unsigned long volume) {
    if (mAudioManager != nullptr) mAudioManager->mBGMManager->SetAllVolumn(uint32_t(volume));
}

unsigned long AudioComponent::GetBGMVolumn() const {
    return mAudioManager != nullptr ? mAudioManager->mBGMManager->GetVolumn(-1) : 0;
}

}  // namespace VeyGame
