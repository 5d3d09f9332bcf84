#include "PuzzleAccountsAudio.h"

#include <cstdint>

#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when the result scene starts, in this order.
constexpr int kPreloaded[] = {7, 15, 17, 46, 47, 48, 49, 50, 29};

// The result's own game events that play one effect once (besides the lobby's common ones); the
// success, failure and star cues are the stars' sounds.
constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {GameEvent_SurpassShown, 17}, {GameEvent_SuccessPanelSound, 46}, {GameEvent_FailurePanelSound, 47},
    {GameEvent_OneStarSound, 48}, {GameEvent_TwoStarsSound, 49},     {GameEvent_ThreeStarsSound, 50},
};

// Pages that come back to the result ask for its music again.
constexpr std::int32_t kMusicEvents[] = {GameEvent_PetHomeFromLevelMode, GameEvent_PetChangeFromLevelMode,
                                         GameEvent_PetEvolutionFromLevelMode};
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
    if (MainWindowAudio::PlayCommonSound(*this, id) || MainWindowAudio::PlayTableSound(*this, kEventSounds, id)) return;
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
