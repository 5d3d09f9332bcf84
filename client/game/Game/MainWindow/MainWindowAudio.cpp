/*
 * Turns game events into lobby sound. An entity event is looked up first in the table shared
 * between scenes, then in the lobby's own table, and last in a switch for events that need more
 * than one effect played once, such as loops, music changes or a number read from the event. The
 * first match ends the search. The class keeps no state of its own, and its static helpers take
 * the audio component to play on, so other scenes can use them too.
 */
#include "MainWindowAudio.h"

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "SettingConfig.h"

namespace VeyGame {

namespace {

// The effects preloaded when the lobby starts, in this order.
constexpr int kPreloaded[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 146, 147, 29, 148};
// Base of a run: stars 1 to 9 give effects 35 to 43.
constexpr int kEffectPetBorn = 34;
constexpr int kEffectGift = 198;

// Game events that every scene with the lobby's pages sounds alike, one effect once: the buttons,
// the hearts, the items, the shop and the pet pages.
constexpr MainWindowAudio::EventSound kCommonSounds[] = {
    {GameEvent_PropUnlocked, 20},
    {GameEvent_RandomPropUnlocked, 20},
    {GameEvent_RandomItemRollStarted, 22},
    {GameEvent_StartSound, 2},
    {GameEvent_GiveHeartSound, 3},
    {GameEvent_OwnHeartSound, 4},
    {GameEvent_UiConfirmSound, 5},
    {GameEvent_EffectSampleSound, 5},
    {GameEvent_UiCloseSound, 6},
    {GameEvent_UiClickSound, 7},
    {GameEvent_HeartBurstSound, 8},
    {GameEvent_PropChosenSound, 9},
    {GameEvent_PropTakenBackSound, 10},
    {GameEvent_ShopSound, 11},
    {GameEvent_GoldBought, 12},
    {GameEvent_HeartsBought, 13},
    {GameEvent_ShareShutterSound, 21},
    {GameEvent_PetSummoned, 30},
    {GameEvent_PetBatchSummoned, 31},
    {GameEvent_FruitLevelUp, 28},
    {GameEvent_PetSkillLearnt, 32},
    {GameEvent_PetSkillResultShown, 33},
    {GameEvent_PetSynthesized, 44},
    {GameEvent_GiftSound, 198},
    {GameEvent_PetShieldUpgradeAnswered, 29},
};

// The lobby's own game events that play one effect once.
constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {GameEvent_GiftBoxPressed, 198},
    {GameEvent_OneDrawReveal, 146},
    {GameEvent_TenDrawReveal, 147},
    {GameEvent_RewardSound, 148},
};

// The data word of GameEvent_NewPetShown, GameEvent_AbsorbSound and GameEvent_AbsorbLevelUpSound, read as a signed
// 32-bit number.
std::int32_t DataWord(const Talum::Event* event) {
    // The number is held in the pointer itself, so mData is converted and not dereferenced. Only
    // the low 32 bits count: 0xFFFFFFFF reads as -1.
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(event->mData));
}

}  // namespace

const Talum::RTTI MainWindowAudio::sRTTI("MainWindowAudio", &AudioComponent::sRTTI);

void MainWindowAudio::ApplyUserVolumes(AudioComponent& audio) {
    // Without a config centre or settings, the component keeps the volumes it has.
    const SettingConfig* settings = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    if (settings == nullptr) return;
    audio.SetBGMVolumn(static_cast<unsigned long>(settings->mMusicVolume));
    audio.SetSFXVolumn(static_cast<unsigned long>(settings->mSfxVolume));
}

void MainWindowAudio::PlaySceneMusic(AudioComponent& audio, int music) {
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    // The holiday music replaces whatever music the caller named, not just the lobby's.
    audio.PlayBGM(holiday ? kMusicHoliday : music);
}

void MainWindowAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    // The volumes are set before the music starts, so it begins at the user's level.
    ApplyUserVolumes(*this);
    PlaySceneMusic(*this);
    for (int sound : kPreloaded) AddSFX(sound);
}

void MainWindowAudio::PlayPetBorn(AudioComponent& audio, std::int32_t stars) {
    // The upper bound matters: ten stars would give 44, the effect of GameEvent_PetSynthesized.
    // Zero, negative and larger counts fall back to 34.
    audio.PlaySFX(stars >= 1 && stars <= 9 ? kEffectPetBorn + stars : kEffectPetBorn, false);
    audio.PlaySFX(kEffectGift, false);
}

bool MainWindowAudio::PlayCommonSound(AudioComponent& audio, std::int32_t event) {
    return PlayTableSound(audio, kCommonSounds, event);
}

bool MainWindowAudio::PlaySharedEventSound(AudioComponent& audio, const Talum::Event& event) {
    switch (event.mID) {
        case GameEvent_SoundSettingsChanged:
            ApplyUserVolumes(audio);
            return true;
        case GameEvent_PvpResultBegin:
            audio.PlaySFX(26, false);
            audio.StopBGM();
            return true;
        case GameEvent_PvpResultWin:
        case GameEvent_PvpResultDraw:
        case GameEvent_PvpResultLose:
        case GameEvent_MatchRivalFound: {
            // Indexed by distance from GameEvent_PvpResultWin, so win, draw and lose must stay
            // consecutive and in that order: a draw is index 1 and plays 25.
            // GameEvent_MatchRivalFound takes 26 before the index is computed.
            static constexpr int kEndSounds[] = {24, 25, 23};
            // StopSFX is given what AddSFX returns for the loop's number, so no handle has to be
            // kept from when the loop started.
            audio.StopSFX(audio.AddSFX(kEffectSearchLoop));
            audio.PlaySFX(event.mID == GameEvent_MatchRivalFound ? 26 : kEndSounds[event.mID - GameEvent_PvpResultWin],
                          false);
            return true;
        }
        case GameEvent_MatchSearching:
            // Played looping, so it needs one of the stopping cases here: a found rival, a result
            // or the end of the search.
            audio.PlaySFX(kEffectSearchLoop, true);
            audio.StopBGM();
            return true;
        case GameEvent_MatchSearchEnded:
            audio.StopSFX(audio.AddSFX(kEffectSearchLoop));
            // Brings back the music that GameEvent_MatchSearching stopped. No music is named, so
            // it is the lobby's, or the holiday one, whichever scene calls.
            PlaySceneMusic(audio);
            return true;
        case GameEvent_AbsorbLevelUpSound:
            audio.PlaySFX(45, false);
            PlayPetBorn(audio, DataWord(&event));
            return true;
        case GameEvent_NewPetShown:
        case GameEvent_AbsorbSound:
            PlayPetBorn(audio, DataWord(&event));
            return true;
        default:
            return false;
    }
}

void MainWindowAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    // Checked before the lookups because they dereference the event; the base class has already
    // been given it by then.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (PlayCommonSound(*this, event->mID) || PlayTableSound(*this, kEventSounds, event->mID)) return;
    PlaySharedEventSound(*this, *event);
}

}  // namespace VeyGame
