/*
 * Wraps one channel of the platform sound layer, made with the object and released with it; the
 * layer keeps the playing state, and this class adds the time of the last Play. A sound goes in
 * through PrepareAudio, starts with Play, and Update has to be called while it plays.
 * ZoAudioChannelCache compares the recorded times when it has to pick a channel.
 */
#include "ZoAudioChannel.h"

#include <chrono>

ZoAudioChannel::ZoAudioChannel() : mSoundChannel(ubxSoundCreateChannel()), mLastPlayTime(0) {}

ZoAudioChannel::~ZoAudioChannel() {
    // A sound still attached is stopped if need be, then unprepared; in the remaining states
    // nothing is attached and the channel is just released.
    switch (ubxSoundGetState(mSoundChannel)) {
        case ubxSoundStatePlaying:
        case ubxSoundStatePaused:
            ubxSoundChannelStop(mSoundChannel);
            ubxSoundUnPrepareChannel(mSoundChannel);
            break;
        case ubxSoundStatePrepared:
        case ubxSoundStateStopped:
            ubxSoundUnPrepareChannel(mSoundChannel);
            break;
        default:
            break;
    }
    ubxSoundReleaseChannel(mSoundChannel);
}

bool ZoAudioChannel::PrepareAudio(_ubxSoundInfo* info) { return PrepareAudio(info, nullptr); }

bool ZoAudioChannel::PrepareAudio(_ubxSoundInfo* info, ubxSoundPrimed* primed) {
    if (ubxSoundGetCurrentInfo(mSoundChannel)) {
        const uint32_t state = ubxSoundGetState(mSoundChannel);
        if (state == ubxSoundStatePlaying || state == ubxSoundStatePaused) ubxSoundChannelStop(mSoundChannel);
        ubxSoundUnPrepareChannel(mSoundChannel);
    }
    if (primed) {
        ubxSoundPrepareChannelPrimed(mSoundChannel, info, primed);
    } else {
        ubxSoundPrepareChannel(mSoundChannel, info);
    }
    return true;
}

_ubxSoundInfo* ZoAudioChannel::GetCurrentSoundInfo() { return ubxSoundGetCurrentInfo(mSoundChannel); }

uint32_t ZoAudioChannel::GetState() { return ubxSoundGetState(mSoundChannel); }

void ZoAudioChannel::Play(bool loop) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1000000;
    // Microseconds stay below 1000000 and so never reach the high half: 5.25 s gives 5 *
    // 4294967296 + 250000. A plain comparison thus orders two plays, as long as the wall clock is
    // not set back.
    mLastPlayTime = seconds * (int64_t(1) << 32) + micros;
    ubxSoundChannelPlay(mSoundChannel, loop);
}

void ZoAudioChannel::Pause() { ubxSoundChannelPause(mSoundChannel); }

void ZoAudioChannel::Stop() { ubxSoundChannelStop(mSoundChannel); }

// Bypasses Play, so mLastPlayTime keeps the time of the original start.
void ZoAudioChannel::Resume() { ubxSoundChannelPlay(mSoundChannel, ubxSoundGetLoop(mSoundChannel)); }

void ZoAudioChannel::SetVolumn(uint32_t volume) { ubxSetSoundChannelVolume(mSoundChannel, volume); }

uint32_t ZoAudioChannel::GetVolumn() { return ubxGetSoundChannelVolume(mSoundChannel); }

void ZoAudioChannel::Update() { ubxSoundUpdateBuffer(mSoundChannel); }
