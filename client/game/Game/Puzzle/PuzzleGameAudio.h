#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "AudioComponent.h"

namespace VeyGame {

// The level entity's sound: one of the two level music tracks, the level's preloaded sound effects
// and the level's game events turned into sounds. Collected sounds play once per frame in
// ascending id; the two gas sounds play an opening and then loop until their end event.
class PuzzleGameAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;

    PuzzleGameAudio() = default;
    ~PuzzleGameAudio() override = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameAudio(); }
    // Registers with the audio manager and starts music 4 or 5; the level's effects are preloaded
    // a few a frame from the next update on.
    void OnFinalize() override;
    // Stops all sound, then gives the music the volume it had when the level began.
    void OnDestroy() override;
    // Preloads the next few effects, plays the collected sounds and turns finished gas openings
    // into loops.
    void OnUpdate(float seconds) override;
    int SFXControl(int id) override {
        (void)id;
        return 0;
    }
    void ResumeAudio() override { PlayBGM(mBgmId); }

    // Collects a sound for the next PlayAllMultiSound, at most mMultiSoundLimit times.
    void AddPlayMultiSound(int sound);
    // Plays the collected sounds in ascending id, each its count times, and forgets them.
    void PlayAllMultiSound();

    std::int32_t mMultiSoundLimit = 1;
    std::map<int, int> mMultiSounds;
    std::uint32_t mSavedBgmVolume = 0;
    std::int32_t mBgmId = 4;
    bool mSpecialGasLoopOn = false;
    float mSpecialGasIntroTime = 1.0f;
    float mSpecialGasIntroLeft = 0.0f;
    bool mGasLoopOn = false;
    float mGasIntroTime = 1.0f;
    float mGasIntroLeft = 0.0f;
    // Effects of the preload list registered so far.
    std::size_t mPreloaded = 0;

private:
    void Play(int sound) { PlaySFX(sound, false); }
    void StopSound(int sound);
    // One gas sound's opening: when it has run out, the opening stops and the loop starts.
    void GasStep(float seconds, bool loopOn, float& left, int opening, int loop);
};

}  // namespace VeyGame
