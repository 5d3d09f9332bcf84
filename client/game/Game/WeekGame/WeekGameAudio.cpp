/*
 * Starts the contest scene's music once the component is finalised and turns entity events into
 * short effects. The effects come from one event-to-sound table, and their sounds are loaded up
 * front.
 */
#include "WeekGameAudio.h"

#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// Holds each sound that kEventSounds names, so a sound added there belongs here too.
constexpr int kPreloaded[] = {5, 6, 7, 209};

constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {GameEvent_UiConfirmSound, 5}, {GameEvent_UiCloseSound, 6}, {GameEvent_UiClickSound, 7}, {GameEvent_BoxSound, 209}};

}  // namespace

const Talum::RTTI WeekGameAudio::sRTTI("WeekGameAudio", &AudioComponent::sRTTI);

void WeekGameAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    MainWindowAudio::ApplyUserVolumes(*this);
    ResumeAudio();
    for (int sound : kPreloaded) AddSFX(sound);
}

void WeekGameAudio::ResumeAudio() { MainWindowAudio::PlaySceneMusic(*this, kMusicContest); }

void WeekGameAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    MainWindowAudio::PlayTableSound(*this, kEventSounds, event->mID);
}

}  // namespace VeyGame
