#include "AccountsAudio.h"

#include <cstdint>

#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when the result scene starts, in this order.
constexpr int kResultPreloaded[] = {7, 15, 14, 16, 17, 18, 23, 24, 25, 26};

// Game events that play one effect once.
constexpr MainWindowAudio::EventSound kResultEventSounds[] = {
    {298, 7}, {305, 14}, {306, 16}, {307, 17}, {308, 18}, {312, 21}, {391, 26},
};

// The PvP result's outcomes: the search's loop stops and the outcome sounds.
constexpr MainWindowAudio::EventSound kOutcomes[] = {{392, 24}, {393, 25}, {394, 23}};

// The event's data word (the number travels in the data pointer itself).
std::int32_t DataWord(const Talum::Event& event) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(event.mData));
}

}  // namespace

const Talum::RTTI AccountsAudio::sRTTI("AccountsAudio", &AudioComponent::sRTTI);

void AccountsAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    MainWindowAudio::ApplyUserVolumes(*this);
    for (int sound : kResultPreloaded) AddSFX(sound);
}

void AccountsAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    const std::int32_t id = event->mID;
    if (MainWindowAudio::PlayTableSound(*this, kResultEventSounds, id)) return;
    for (const auto& outcome : kOutcomes) {
        if (outcome.event == id) {
            StopSFX(AddSFX(kEffectSearchLoop));
            PlaySFX(outcome.sound, false);
            return;
        }
    }
    switch (id) {
        case GameEvent_SoundSettingsChanged:
            MainWindowAudio::ApplyUserVolumes(*this);
            return;
        case GameEvent_ScoreRollStart:
            PlaySFX(kEffectScoreRoll, true);
            return;
        case GameEvent_ScoreRollEnd:
            StopSFX(AddSFX(kEffectScoreRoll));
            return;
        case GameEvent_MatchSearching:
            PlaySFX(kEffectSearchLoop, true);
            return;
        case GameEvent_BossFall: {
            const std::int32_t n = DataWord(*event);
            PlaySFX(n >= 1 && n <= 10 ? kEffectMapStepBase + n : kEffectMapStepOther, false);
            return;
        }
        default:
            return;
    }
}

}  // namespace VeyGame
