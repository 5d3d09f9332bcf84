#include "WorldIntruductionAudio.h"

#include "Event/Event.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {
// Game events 296 to 298 play sounds 5 to 7.
constexpr std::int32_t kFirstButtonEvent = 296;
constexpr std::int32_t kLastButtonEvent = 298;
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
    if (event->mID >= kFirstButtonEvent && event->mID <= kLastButtonEvent) {
        PlaySFX(kFirstButtonSound + (event->mID - kFirstButtonEvent), false);
    }
}

void WorldIntruductionAudio::ResumeAudio() { MainWindowAudio::PlaySceneMusic(*this); }

}  // namespace VeyGame
