#include "PuzzleGameAudio.h"

#include <cstdlib>
#include <vector>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PuzzleGameManager.h"
#include "PuzzleNewBieSys.h"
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

// A run of consecutive level events and the consecutive sounds they play, the first event
// playing the first sound.
struct SoundRun {
    std::int32_t first;
    std::int32_t last;
    int sound;
};

// The level's events that play one sound at once.
constexpr SoundRun kImmediateSounds[] = {
    {EVENT_PUZZLE_CELL_SELECTED, EVENT_PUZZLE_CELL_SELECTED, 102},
    {EVENT_PUZZLE_SWAP_FAILED, EVENT_PUZZLE_SWAP_FAILED, 103},
    {EVENT_PUZZLE_SOUND_DROP_LAND, EVENT_PUZZLE_SOUND_DROP_LAND, 115},
    {GameEvent_UiConfirmSound, GameEvent_UiClickSound, 5},
    {EVENT_PUZZLE_SOUND_WAVE_CREATE, EVENT_PUZZLE_SOUND_REARRANGE, 122},
    {EVENT_PUZZLE_SOUND_COLLECT_1_DONE, EVENT_PUZZLE_SOUND_COLLECT_1_DONE, 53},
    {EVENT_PUZZLE_SOUND_STAGE_WIN, EVENT_PUZZLE_SOUND_TOOL_BUTTON, 57},
    {EVENT_PUZZLE_SOUND_COLLECT_1_CREATE, EVENT_PUZZLE_SOUND_COLLECT_1_FLY, 51},
    {EVENT_PUZZLE_SOUND_HAMMER_USED, EVENT_PUZZLE_GUIDE_TAP_SOUND, 63},
    {EVENT_PUZZLE_PRAISE_3, EVENT_PUZZLE_PRAISE_LAST_BLIK, 79},
    {EVENT_PUZZLE_SOUND_RAY_CRUSH, EVENT_PUZZLE_SOUND_RAY_CRUSH, 83},
    {GameEvent_CloudsGone, GameEvent_CloudsGone, 132},
    {EVENT_PUZZLE_SOUND_READY, EVENT_PUZZLE_SOUND_READY, 104},
    {EVENT_PUZZLE_SOUND_CANDY_POT_HIT, EVENT_PUZZLE_SOUND_COLLECT_2_DONE, 142},
    {EVENT_PUZZLE_SOUND_CLODS_1_CRUSH, EVENT_PUZZLE_SOUND_BOMB_EXPLODE, 149},
    {EVENT_PUZZLE_SOUND_ADD_THREE_MOVES, EVENT_PUZZLE_SOUND_MUSHROOM_CRUSH, 156},
    {EVENT_PUZZLE_SOUND_BLUEBERRY_CREATE, EVENT_PUZZLE_SOUND_TIME_BONUS_CRUSH, 161},
    {EVENT_PUZZLE_SOUND_TIME_BONUS_FLY, EVENT_PUZZLE_SOUND_TIME_BONUS_DONE, 167},
    {EVENT_PUZZLE_SOUND_TIMER_START, EVENT_PUZZLE_SOUND_TIMER_START, 169},
    {EVENT_PUZZLE_SOUND_SODA_BOTTLE_CRUSH, EVENT_PUZZLE_SOUND_SODA_BOTTLE_COLLECT, 171},
    {EVENT_PUZZLE_SOUND_SODA_BOTTLE_DONE, EVENT_PUZZLE_SOUND_SODA_BOTTLE_DONE, 170},
    {EVENT_PUZZLE_SOUND_SODA_RISE, EVENT_PUZZLE_SOUND_ICE_COLLECT_CRUSH, 173},
    {EVENT_PUZZLE_SOUND_MAOQIU_CRUSH, EVENT_PUZZLE_SOUND_MAOQIU_SPLIT, 181},
    {EVENT_PUZZLE_SOUND_CANDY_PAPER_CRUSH, EVENT_PUZZLE_SOUND_CANDY_PAPER_CRUSH, 199},
    {EVENT_PUZZLE_SOUND_TIME_ADDED, EVENT_PUZZLE_SOUND_TIME_ADDED_DONE, 166},
    {EVENT_PUZZLE_SOUND_HELP, EVENT_PUZZLE_SOUND_HELP, 200},
    {EVENT_PUZZLE_SOUND_COLLECT_1_GET, EVENT_PUZZLE_SOUND_COLLECT_1_GET, 52},
    {EVENT_WEEK_GAME_SOUND_BOSS_HIT, EVENT_PUZZLE_SOUND_STAGE_FAIL_SCORE, 201},
};

// The events whose sounds are collected and played once per frame.
constexpr SoundRun kCollectedSounds[] = {
    {EVENT_PUZZLE_SOUND_LAST_BLIK, EVENT_PUZZLE_SOUND_LAST_BLIK, 74},
    {EVENT_PUZZLE_SOUND_BOX_BREAK, EVENT_PUZZLE_SOUND_CAGE_OPEN, 54},
    {EVENT_PUZZLE_SOUND_COMBO_1, EVENT_PUZZLE_SOUND_COMBO_5, 74},
};

// The sound a run of the table gives event; 0 for none.
template <std::size_t N>
int SoundOf(const SoundRun (&runs)[N], std::int32_t event) {
    for (const SoundRun& run : runs) {
        if (event >= run.first && event <= run.last) return run.sound + (event - run.first);
    }
    return 0;
}

int ImmediateSound(std::int32_t event) { return SoundOf(kImmediateSounds, event); }

int CollectedSound(std::int32_t event) { return SoundOf(kCollectedSounds, event); }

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
