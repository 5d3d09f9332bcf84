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

// Game events that play one effect once.
constexpr MainWindowAudio::EventSound kEventSounds[] = {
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
    {GameEvent_GiftBoxPressed, 198},
    {GameEvent_GiftSound, 198},
    {GameEvent_PetSummoned, 30},
    {GameEvent_PetBatchSummoned, 31},
    {GameEvent_FruitLevelUp, 28},
    {GameEvent_PetSkillLearnt, 32},
    {GameEvent_PetSkillResultShown, 33},
    {GameEvent_PetSynthesized, 44},
    {GameEvent_PassStep2, 129},
    {GameEvent_PassStep5, 130},
    {GameEvent_CloudsGone, 132},
    {GameEvent_UnlockSound, 131},
    {GameEvent_BoxButtonSound, 140},
    {GameEvent_BoxOpenedSound, 141},
    {GameEvent_OneDrawReveal, 146},
    {GameEvent_TenDrawReveal, 147},
    {GameEvent_PetShieldUpgradeAnswered, 29},
};

}  // namespace

const Talum::RTTI PuzzleWindowAudio::sRTTI("PuzzleWindowAudio", &AudioComponent::sRTTI);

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
    if (MainWindowAudio::PlayTableSound(*this, kEventSounds, event->mID)) return;
    MainWindowAudio::PlaySharedEventSound(*this, *event);
}

}  // namespace VeyGame
