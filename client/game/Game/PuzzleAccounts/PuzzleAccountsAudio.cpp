#include "PuzzleAccountsAudio.h"

#include <cstdint>

#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when the result scene starts, in this order.
constexpr int kPreloaded[] = {7, 15, 17, 46, 47, 48, 49, 50, 29};

// Game events that play one effect once; 313 to 317 are the stars' sounds.
constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {108, 20}, {109, 20}, {230, 22}, {293, 2},  {294, 3},  {295, 4},   {296, 5},  {299, 5},
    {297, 6},  {298, 7},  {300, 8},  {301, 9},  {302, 10}, {307, 17},  {309, 11}, {310, 12},
    {311, 13}, {312, 21}, {313, 46}, {314, 47}, {315, 48}, {316, 49},  {317, 50}, {398, 30},
    {400, 31}, {411, 28}, {413, 32}, {415, 33}, {432, 44}, {496, 198}, {767, 29},
};

// Pages that come back to the result ask for its music again.
constexpr std::int32_t kMusicEvents[] = {424, 425, 426};
// The match search's loop, stopped when the search ends.
constexpr int kEffectSearchLoop = MainWindowAudio::kEffectSearchLoop;

}  // namespace

const Talum::RTTI PuzzleAccountsAudio::sRTTI("PuzzleAccountsAudio", &AudioComponent::sRTTI);

void PuzzleAccountsAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    MainWindowAudio::ApplyUserVolumes(*this);
    for (int sound : kPreloaded) AddSFX(sound);
}

void PuzzleAccountsAudio::ResumeAudio() { MainWindowAudio::PlaySceneMusic(*this, kMusicResult); }

void PuzzleAccountsAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    const std::int32_t id = event->mID;
    if (MainWindowAudio::PlayTableSound(*this, kEventSounds, id)) return;
    switch (id) {
        case GameEvent_ScoreRollStart:
            PlaySFX(kEffectScoreRoll, true);
            return;
        case GameEvent_ScoreRollEnd:
            StopSFX(AddSFX(kEffectScoreRoll));
            return;
        case GameEvent_MatchSearchEnded:
            // The search's end goes back to the result's music, not the lobby's.
            StopSFX(AddSFX(kEffectSearchLoop));
            ResumeAudio();
            return;
        case GameEvent_PetPagesClosed:
            StopBGM();
            return;
        default:
            break;
    }
    for (std::int32_t music : kMusicEvents) {
        if (id == music) {
            ResumeAudio();
            return;
        }
    }
    MainWindowAudio::PlaySharedEventSound(*this, *event);
}

}  // namespace VeyGame
