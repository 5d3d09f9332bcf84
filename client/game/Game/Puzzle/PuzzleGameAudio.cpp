#include "PuzzleGameAudio.h"

#include <cstdlib>
#include <vector>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "SettingConfig.h"
#include "SoundConfig.h"
#include "ZoAudioManager.h"
#include "ZoSFXManagerNew.h"

namespace VeyGame {

namespace {

// Sound effects the level preloads, in this order.
const std::vector<int>& PreloadOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> ids = {104, 102, 88, 7, 6, 5, 128, 127, 122, 123, 124, 125, 126, 135, 139};
        for (int id = 51; id <= 83; ++id) ids.push_back(id);
        for (int id : {115, 132, 142, 143, 144, 145, 149, 150, 151}) ids.push_back(id);
        for (int id = 156; id <= 176; ++id) ids.push_back(id);
        for (int id : {181, 182, 183, 200, 199}) ids.push_back(id);
        for (int id = 201; id <= 208; ++id) ids.push_back(id);
        return ids;
    }();
    return order;
}

// Effects preloaded per frame: the whole list is in before a stage's opening (target tip and
// ready-go) is over, and the stage's first frame waits for none of them.
constexpr std::size_t kPreloadPerFrame = 3;

// The level's events that play one sound at once: event id -> sound id.
int ImmediateSound(std::int32_t event) {
    switch (event) {
        case 36:
            return 102;
        case 38:
            return 103;
        case 43:
            return 115;
        case 296:
            return 5;
        case 297:
            return 6;
        case 298:
            return 7;
        case 325:
            return 53;
        case 335:
            return 51;
        case 336:
            return 52;
        case 357:
            return 83;
        case 615:
            return 132;
        case 726:
            return 104;
        case 774:
            return 149;
        case 775:
            return 150;
        case 776:
            return 151;
        case 799:
            return 167;
        case 800:
            return 168;
        case 803:
            return 169;
        case 815:
            return 171;
        case 816:
            return 172;
        case 817:
            return 170;
        case 822:
            return 181;
        case 823:
            return 182;
        case 824:
            return 183;
        case 844:
            return 199;
        case 845:
            return 166;
        case 846:
            return 167;
        case 847:
            return 168;
        case 848:
            return 200;
        case 849:
            return 52;
        default:
            break;
    }
    if (event >= 318 && event <= 323) return 122 + (event - 318);
    if (event >= 329 && event <= 334) return 57 + (event - 329);
    if (event >= 337 && event <= 343) return 63 + (event - 337);
    if (event >= 353 && event <= 356) return 79 + (event - 353);
    if (event >= 754 && event <= 757) return 142 + (event - 754);
    if (event >= 781 && event <= 785) return 156 + (event - 781);
    if (event >= 792 && event <= 797) return 161 + (event - 792);
    if (event >= 818 && event <= 821) return 173 + (event - 818);
    if (event >= 850 && event <= 857) return 201 + (event - 850);
    return 0;
}

// The events whose sounds are collected and played once per frame.
int CollectedSound(std::int32_t event) {
    switch (event) {
        case 324:
            return 74;
        case 326:
            return 54;
        case 327:
            return 55;
        case 328:
            return 56;
        default:
            break;
    }
    if (event >= 348 && event <= 352) return 74 + (event - 348);
    return 0;
}

}  // namespace

const Talum::RTTI PuzzleGameAudio::sRTTI("PuzzleGameAudio", &AudioComponent::sRTTI);

void PuzzleGameAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    mBgmId = 4 + (std::rand() & 1);
    PlayBGM(mBgmId);
    mSavedBgmVolume = static_cast<std::uint32_t>(GetBGMVolumn());
    mGasLoopOn = false;
    mSpecialGasLoopOn = false;
    mGasIntroLeft = 0.0f;
    mSpecialGasIntroLeft = 0.0f;
    mGasIntroTime = 1.0f;
    mSpecialGasIntroTime = 1.0f;
    mMultiSoundLimit = 1;
    mPreloaded = 0;
}

void PuzzleGameAudio::OnDestroy() {
    AudioComponent::OnDestroy();
    SetBGMVolumn(mSavedBgmVolume);
}

void PuzzleGameAudio::OnUpdate(float seconds) {
    // A sound played before its turn is registered by its play.
    const std::vector<int>& order = PreloadOrder();
    for (std::size_t n = 0; n < kPreloadPerFrame && mPreloaded < order.size(); ++n) AddSFX(order[mPreloaded++]);
    PlayAllMultiSound();
    GasStep(seconds, mSpecialGasLoopOn, mSpecialGasIntroLeft, 72, 73);
    GasStep(seconds, mGasLoopOn, mGasIntroLeft, 70, 71);
}

void PuzzleGameAudio::GasStep(float seconds, bool loopOn, float& left, int opening, int loop) {
    if (left <= 0.0f || !loopOn) return;
    left -= seconds;
    if (left > 0.0f) return;
    StopSound(opening);
    PlaySFX(loop, true);
}

void PuzzleGameAudio::StopSound(int sound) {
    // The effect's channel is the one its file was registered under.
    if (mAudioManager && mAudioManager->mSFXManager) {
        const std::int16_t channel = mAudioManager->mSFXManager->AddSFX(SoundConfig::GetSfxSound(sound), 0);
        if (channel >= 0) StopSFX(static_cast<std::uint16_t>(channel));
    }
}

void PuzzleGameAudio::AddPlayMultiSound(int sound) {
    auto found = mMultiSounds.find(sound);
    if (found == mMultiSounds.end()) {
        mMultiSounds[sound] = 1;
    } else if (found->second < mMultiSoundLimit) {
        ++found->second;
    }
}

void PuzzleGameAudio::PlayAllMultiSound() {
    // Taken first: a sound's play must not change the collection being walked.
    std::map<int, int> sounds;
    sounds.swap(mMultiSounds);
    for (const auto& entry : sounds) {
        for (int i = 0; i < entry.second; ++i) Play(entry.first);
    }
}

void PuzzleGameAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    const std::int32_t id = event->mID;
    switch (id) {
        case GameEvent_PlaySoundEffect:
            if (event->mData) {
                const int sound = *static_cast<const int*>(event->mData);
                // Outside the sound table nothing plays.
                if (!SoundConfig::GetSfxSound(sound).empty()) Play(sound);
            }
            return;
        case GameEvent_SoundSettingsChanged:
            if (ConfigCenter::self && ConfigCenter::self->GetSettingConfig()) {
                const SettingConfig* settings = ConfigCenter::self->GetSettingConfig();
                SetSFXVolumn(static_cast<unsigned long>(settings->mSfxVolume));
                SetBGMVolumn(static_cast<unsigned long>(settings->mMusicVolume));
            }
            return;
        case EVENT_PUZZLE_SOUND_GAS:
            mGasLoopOn = true;
            mGasIntroLeft = mGasIntroTime;
            Play(70);
            return;
        case EVENT_PUZZLE_SOUND_GAS_CLEAR:
            mGasLoopOn = false;
            StopSound(71);
            return;
        case EVENT_PUZZLE_SOUND_SPECIAL_GAS:
            mSpecialGasLoopOn = true;
            mSpecialGasIntroLeft = mSpecialGasIntroTime;
            Play(72);
            return;
        case EVENT_PUZZLE_SOUND_GAS_CLEAR_2:
            mSpecialGasLoopOn = false;
            StopSound(73);
            return;
        default:
            break;
    }
    if (const int collected = CollectedSound(id)) {
        AddPlayMultiSound(collected);
    } else if (const int sound = ImmediateSound(id)) {
        Play(sound);
    }
}

}  // namespace VeyGame
