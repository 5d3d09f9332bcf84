/*
 * Sets the log-in scene's volumes and plays its music and effects on request. OnFinalize here only
 * prepares the effects; the music waits for its event or for ResumeAudio, and both go through
 * PlayMusic.
 */
#include "LoginAudio.h"

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "SettingConfig.h"

namespace VeyGame {

namespace {}  // namespace

const Talum::RTTI LoginAudio::sRTTI("LoginAudio", &AudioComponent::sRTTI);

void LoginAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetSettingConfig() != nullptr) {
        const SettingConfig* settings = ConfigCenter::self->GetSettingConfig();
        SetBGMVolumn(static_cast<unsigned long>(settings->mMusicVolume));
        SetSFXVolumn(static_cast<unsigned long>(settings->mSfxVolume));
    }
    AddSFX(kEffectClick);
    // This effect has no case of its own in OnEvent: it plays when event 123 carries the number 1.
    AddSFX(kEffectLogo);
}

void LoginAudio::PlayMusic() {
    // The holiday is looked up at each start, so resumed music can differ from what played before.
    // Without a config center the normal music plays.
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    PlayBGM(holiday ? kMusicHoliday : kMusicLogin);
}

void LoginAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case GameEvent_PlayMusic:
            PlayMusic();
            break;
        case GameEvent_PlaySoundEffect:
            if (event->mData != nullptr) PlaySFX(*static_cast<const int*>(event->mData), false);
            break;
        case GameEvent_UiClickSound:
            PlaySFX(kEffectClick, false);
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
