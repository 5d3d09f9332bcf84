/*
 * Starts the scene's music and preloads its effects on finalisation, then offers each entity event
 * to the common sounds, this scene's table and the shared sounds, in that order.
 */
#include "PuzzleWindowAudio.h"

#include <cstdint>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when level mode starts, in this order.
constexpr int kPreloaded[] = {129, 130, 132, 131, 140, 141, 146, 147, 29};

// Level mode's own game events that play one effect once (besides the lobby's common ones).
constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {GameEvent_GiftBoxPressed, 198}, {GameEvent_PassStep2, 129},     {GameEvent_PassStep5, 130},
    {GameEvent_CloudsGone, 132},     {GameEvent_UnlockSound, 131},   {GameEvent_BoxButtonSound, 140},
    {GameEvent_BoxOpenedSound, 141}, {GameEvent_OneDrawReveal, 146}, {GameEvent_TenDrawReveal, 147},
};

}  // namespace

const Talum::RTTI PuzzleWindowAudio::sRTTI("PuzzleWindowAudio", &AudioComponent::sRTTI);

// The holiday state is read on each call, so ResumeAudio can bring a different track from the one
// started at finalisation. Without a ConfigCenter the normal music plays.
void PuzzleWindowAudio::PlayMusic() {
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    PlayBGM(holiday ? kMusicHoliday : kMusicLevelMode);
}

void PuzzleWindowAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    PlayMusic();
    for (int sound : kPreloaded) AddSFX(sound);
}

void PuzzleWindowAudio::ResumeAudio() { PlayMusic(); }

void PuzzleWindowAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    // The first lookup that returns true ends the search, so an event known to the common sounds
    // never reaches kEventSounds, and the shared sounds see only what both declined.
    if (MainWindowAudio::PlayCommonSound(*this, event->mID) ||
        MainWindowAudio::PlayTableSound(*this, kEventSounds, event->mID))
        return;
    MainWindowAudio::PlaySharedEventSound(*this, *event);
}

}  // namespace VeyGame
