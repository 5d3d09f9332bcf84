#include "AccountsAudio.h"

#include <cstdint>

#include "Event/Event.h"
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

constexpr std::int32_t kEventVolumes = 130;
constexpr std::int32_t kEventScoreRolls = 303;
constexpr std::int32_t kEventScoreRolled = 304;
constexpr std::int32_t kEventSearching = 395;
constexpr std::int32_t kEventMapStep = 481;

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
        case kEventVolumes:
            MainWindowAudio::ApplyUserVolumes(*this);
            return;
        case kEventScoreRolls:
            PlaySFX(kEffectScoreRoll, true);
            return;
        case kEventScoreRolled:
            StopSFX(AddSFX(kEffectScoreRoll));
            return;
        case kEventSearching:
            PlaySFX(kEffectSearchLoop, true);
            return;
        case kEventMapStep: {
            const std::int32_t n = DataWord(*event);
            PlaySFX(n >= 1 && n <= 10 ? kEffectMapStepBase + n : kEffectMapStepOther, false);
            return;
        }
        default:
            return;
    }
}

}  // namespace VeyGame
