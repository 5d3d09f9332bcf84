#pragma once

#include <cstdint>

#include "ZoObjectRef.h"
#include "ubxSoundNew.h"

// One voice: owns a channel of the platform sound layer and remembers when it was last started.
class ZoAudioChannel : public ZoObjectRef {
public:
    ZoAudioChannel();
    // Stops a playing or paused sound and releases the source, its buffers and the layer's channel.
    ~ZoAudioChannel() override;
    ZoAudioChannel(const ZoAudioChannel&) = delete;
    ZoAudioChannel& operator=(const ZoAudioChannel&) = delete;

    // Replaces what the channel holds (stopping it first) by info, which is not owned and must
    // outlive the channel's use of it. Returns true.
    bool PrepareAudio(_ubxSoundInfo* info);
    // PrepareAudio for a stream whose start was decoded ahead; takes primed (null opens it here).
    bool PrepareAudio(_ubxSoundInfo* info, ubxSoundPrimed* primed);
    // The description last prepared; null when the channel holds none.
    _ubxSoundInfo* GetCurrentSoundInfo();
    // One of the layer's states (1 initial, 2 prepared, 4 playing, 8 paused, 16 stopped; 0 none).
    uint32_t GetState();
    // Records the play time and starts (or resumes) the sound.
    void Play(bool loop);
    void Pause();
    void Stop();
    // Plays again with the loop flag of the last play.
    void Resume();
    // volume 0-100.
    void SetVolumn(uint32_t volume);
    uint32_t GetVolumn();
    // Refills a streaming channel; ends a channel whose sound ran out.
    void Update();

    // Owned.
    ubxSoundChannel* mSoundChannel;
    // Wall clock at the last Play: seconds in the high 32 bits plus microseconds; 0 before.
    int64_t mLastPlayTime;
};
