/*
 * Plays the round's music and turns round events into sound effects. OnFinalize applies the
 * player's volumes, starts the music and registers the effects; from then on OnEvent picks a sound
 * by event id, either in its own switch, where a payload or the round's state decides, or through
 * the plain table in EventSound. OnUpdate counts down two kinds of state: the fade level, which
 * the last bonus phase sets, and the per-handle delays, which SFXControl sets and tests. The music
 * volume saved at the start is both the base of the fade and the value OnDestroy puts back.
 */
#include "VeyGameAudio.h"

#include <cmath>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "PatchDetails.h"
#include "Player.h"
#include "SettingConfig.h"
#include "SignedInPlayer.h"
#include "SoundConfig.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "ZoAudioManager.h"
#include "ZoSFXManagerNew.h"

namespace VeyGame {

const Talum::RTTI VeyGameAudio::sRTTI("VeyGameAudio", &AudioComponent::sRTTI);

namespace {

constexpr int kTimeAlarm = 100;
constexpr int kComboVoice10 = 89;
constexpr int kComboVoice110 = 99;

}  // namespace

// Tens map onto consecutive ids: 10 gives 89, 30 gives 89 + 3 - 1 = 91, and 100 gives 98. Counts
// such as 15, 110 or a negative one fall through to 99.
int VeyGameAudio::ComboVoice(int combo) {
    if (combo == 0) {
        return 0;
    }
    if (combo > 0 && combo <= 100 && combo % 10 == 0) {
        return kComboVoice10 + combo / 10 - 1;
    }
    return kComboVoice110;
}

// OnEvent comes here only for ids its own switch has not already answered. Zero means silence, so
// no real sound may use that id here.
int VeyGameAudio::EventSound(std::int32_t event) {
    switch (event) {
        case kEvtTimedRoundTimeOver:
            return 101;
        case kEvtTimedRoundLastBlik:
            return 106;
        case kEvtTimedRoundSlideDone:
            return 102;
        case kEvtItemMoveBackOver:
            return 103;
        case kEvtPatchDropsOver:
            return 115;
        case kEvtGoldItemCrashed:
            return 114;
        case kEvtCrossBombMade:
            return 118;
        case kEvtTimeBombBurst:
            return 116;
        case kEvtHintPatchShow:
            return 112;
        case kEvtSmileMade:
            return 108;
        case kEvtSpecialItemDropped:
            return 110;
        case kEvtSmileBurst:
            return 109;
        case kEvtGhostBurst:
            return 111;
        case kEvtTimeIconErased:
            return 113;
        case kEvtCoinErased:
            return 114;
        case kEvtWindErased:
            return 119;
        case kEvtSuperPatchEnd:
            return 107;
        case kEvtChessSkillTriggered:
            return 196;
        case kEvtUiConfirmSound:
            return 5;
        case kEvtUiCloseSound:
            return 6;
        case kEvtUiClickSound:
            return 7;
        case kEvtBuySmileSuccess:
            return 120;
        case kEvtSlipperHit:
            return 197;
        case kEvtSmileRayStart:
            return 195;
        case kEvtShieldHitByFruit:
            return 152;
        case kEvtShieldHitBySkill:
            return 153;
        case kEvtShieldHitBySlipper:
            return 154;
        case kEvtShieldBroken:
            return 155;
        case kEvtPropAttackSound:
            return 177;
        case kEvtPropAttackHitSound:
            return 178;
        case kEvtLockPropSound:
            return 179;
        case kEvtResetPropSound:
            return 180;
        default:
            return 0;
    }
}

// Without a settings object the current volumes stay as they are.
void VeyGameAudio::ApplySettings() {
    const SettingConfig* settings = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    if (settings != nullptr) {
        SetSFXVolumn(static_cast<unsigned long>(settings->mSfxVolume));
        SetBGMVolumn(static_cast<unsigned long>(settings->mMusicVolume));
    }
}

void VeyGameAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    ApplySettings();
    PlayBGM(kRoundMusic);
    // Read after ApplySettings, so that it holds the player's own music volume. Read earlier, it
    // would give the fade a wrong starting level and OnDestroy a wrong value to restore.
    mSavedBgmVolume = GetBGMVolumn();
    mFadeLevel = 0;
    mSoundDelays.clear();
    for (int id : {102, 103, 104, 105, 106, 101, 117, 121, 84,  85,  86,  87,  88,  108, 110, 109, 111,
                   116, 112, 89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  118, 113, 114, 115,
                   107, 7,   5,   6,   100, 119, 152, 153, 154, 155, 177, 178, 179, 180, 184}) {
        AddSFX(id);
    }
}

void VeyGameAudio::OnDestroy() {
    // A finished fade leaves the music at volume 0, so the saved level must go back before
    // whatever plays next.
    AudioComponent::OnDestroy();
    SetBGMVolumn(mSavedBgmVolume);
}

void VeyGameAudio::ResumeAudio() { PlayBGM(kRoundMusic); }

// The delay table is keyed by sound name while the running intervals are keyed by handle. A delay
// of 250 ms is stored as 0.25 seconds; a call inside that time returns 1 and does not lengthen the
// wait. Sounds with a delay of zero or less are not tracked at all.
int VeyGameAudio::SFXControl(int id) {
    const SFXConfig* delays = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSFXConfig() : nullptr;
    const std::int32_t ms = delays != nullptr ? delays->GetSoundDelayConfig(SoundConfig::GetSfxSound(id)) : 0;
    if (ms <= 0) {
        return 0;
    }
    const std::uint16_t handle = AddSFX(id);
    auto found = mSoundDelays.find(handle);
    if (found != mSoundDelays.end() && found->second != 0.0f) {
        return 1;
    }
    mSoundDelays[handle] = static_cast<float>(ms) / 1000.0f;
    return 0;
}

void VeyGameAudio::OnUpdate(float seconds) {
    if (mFadeLevel > 0) {
        // The step is a share of the full volume, not of the remaining one, which makes the fade
        // linear. From 80 with a frame of 0.016 seconds the step is 1.6, and 78.4 is cut to 78.
        // Because the fraction is lost every frame, the music may reach silence a little before
        // kFadeSeconds.
        const float step = static_cast<float>(mSavedBgmVolume) * seconds / kFadeSeconds;
        const int level = static_cast<int>(static_cast<float>(mFadeLevel) - step);
        mFadeLevel = level > 0 ? level : 0;
        SetBGMVolumn(static_cast<unsigned long>(mFadeLevel));
    }
    for (auto& delay : mSoundDelays) {
        if (delay.second > 0.0f) {
            // Clamped to exactly 0, because SFXControl compares with 0 to see whether the interval
            // has run out.
            delay.second = delay.second > seconds ? delay.second - seconds : 0.0f;
        }
    }
}

void VeyGameAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    // Event ids are looked up only for entity events; those of another type are left to the base
    // class.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) {
        return;
    }
    switch (event->mID) {
        case kEvtTimedRoundReadyGo: {
            const Player* player = SignedInPlayer();
            if (player != nullptr) {
                // PVP is tested first, so a PVP round gets 105 even when the bonus stage flag is
                // set. With no signed-in player the start stays silent.
                Play(player->IsPVP() ? 105 : VeyRound::IsBonusStage() ? 184 : 104);
            }
            return;
        }
        case kEvtTimedRoundLastBlik:
            Play(106);
            // A level above zero is what starts the fade in OnUpdate; there is no separate flag.
            mFadeLevel = static_cast<int>(mSavedBgmVolume);
            return;
        case kEvtComboTenReached:
            if (event->mData != nullptr) {
                if (const int voice = ComboVoice(*static_cast<const std::int32_t*>(event->mData))) {
                    Play(voice);
                }
            }
            return;
        case kEvtTimeAlarmStart:
            Play(kTimeAlarm, true);
            return;
        case kEvtTimedRoundTimeOverNotice:
            if (mAudioManager != nullptr && mAudioManager->mSFXManager != nullptr) {
                // The alarm was started as a loop, so it has to be stopped explicitly. StopSFX
                // takes a handle, which AddSFX supplies for the id.
                StopSFX(AddSFX(kTimeAlarm));
            }
            return;
        case kEvtPatchErased: {
            const auto* patch = static_cast<const PatchDetails*>(event->mData);
            if (patch == nullptr) {
                return;
            }
            switch (patch->kind) {
                case 2:
                    Play(117);
                    return;
                case 3:
                    Play(116);
                    return;
                case 5:
                    Play(121);
                    return;
                default:
                    break;
            }
            const UserGameVO& values = VeyRound::Values();
            const int combo = values.currSuperCombo;
            // Combos 1 to 4 give 84 to 87. Combo 0, combos from 5 up and everything in super mode
            // give 88.
            Play(!values.superMode && combo >= 1 && combo <= 4 ? 83 + combo : 88);
            return;
        }
        case kEvtPlaySoundEffect:
            if (event->mData != nullptr) {
                const int sound = *static_cast<const std::int32_t*>(event->mData);
                // Outside the sound table nothing plays.
                if (!SoundConfig::GetSfxSound(sound).empty()) {
                    Play(sound);
                }
            }
            return;
        case kEvtSoundSettingsChanged:
            ApplySettings();
            return;
        default:
            break;
    }
    if (const int sound = EventSound(event->mID)) {
        Play(sound);
    }
}

}  // namespace VeyGame
