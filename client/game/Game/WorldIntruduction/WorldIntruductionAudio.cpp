/*
 * Starts the scene music at the user's volumes and turns the three button cues on the event bus
 * into sounds. OnFinalize preloads the same three numbers that OnEvent later plays, and both count
 * them from kFirstButtonSound.
 */
#include "WorldIntruductionAudio.h"

#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {
// The confirm, close and click sound cues (in this order on the bus) play sounds 5 to 7.
static_assert(GameEvent_UiCloseSound == GameEvent_UiConfirmSound + 1 &&
              GameEvent_UiClickSound == GameEvent_UiCloseSound + 1);
constexpr int kFirstButtonSound = 5;
}  // namespace

const Talum::RTTI WorldIntruductionAudio::sRTTI("WorldIntruductionAudio", &AudioComponent::sRTTI);

void WorldIntruductionAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    MainWindowAudio::ApplyUserVolumes(*this);
    MainWindowAudio::PlaySceneMusic(*this);
    for (int sound = kFirstButtonSound; sound <= kFirstButtonSound + 2; ++sound) AddSFX(sound);
}

void WorldIntruductionAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (event->mID >= GameEvent_UiConfirmSound && event->mID <= GameEvent_UiClickSound) {
        // The cue's distance from the confirm cue picks the sound: for 297 it is 297 - 296 = 1, so
        // sound 5 + 1 = 6 plays.
        PlaySFX(kFirstButtonSound + (event->mID - GameEvent_UiConfirmSound), false);
    }
}

void WorldIntruductionAudio::ResumeAudio() { MainWindowAudio::PlaySceneMusic(*this); }

}  // namespace VeyGame
