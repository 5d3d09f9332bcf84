#pragma once

#include <cstdint>
#include <map>

#include "AudioComponent.h"

namespace VeyGame {

// The timed round's music and sound effects: one sound per round event, per-sound minimum
// intervals from the sound-delay table, combo voices and a music fade for the closing bonus phase.
class VeyGameAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Music 2, the round's track.
    static constexpr int kRoundMusic = 2;
    // Seconds the music takes to fade out after the last bonus phase starts.
    static constexpr float kFadeSeconds = 0.8f;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new VeyGameAudio(); }
    void OnEvent(Talum::Event* event) override;
    void OnFinalize() override;
    void OnDestroy() override;
    void OnUpdate(float seconds) override;
    // 1 while the effect's minimum interval has not run out since it last played, else 0 (and
    // the interval starts again).
    int SFXControl(int id) override;
    void ResumeAudio() override;

    // The sound effect a combo count announces (every tenth count up to 100 its own, any other
    // 110's); 0, which a broken combo posts, announces nothing.
    static int ComboVoice(int combo);
    // The sound effect of a round event with no payload to read, 0 for none.
    static int EventSound(std::int32_t event);

    // Seconds left before a sound handle may play again.
    std::map<std::uint16_t, float> mSoundDelays;
    unsigned long mSavedBgmVolume = 0;
    int mFadeLevel = 0;

private:
    void Play(int sound, bool loop = false) { PlaySFX(sound, loop); }
    void ApplySettings();
};

}  // namespace VeyGame
