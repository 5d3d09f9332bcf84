#pragma once

#include <cstdint>
#include <vector>

#include "Entity/Component/Component.h"

class ZoAudioManager;

namespace VeyGame {

constexpr uint32_t kFamilyAudio = 9;

// The sound of one screen: plays its music and sound effects by the numbers of the sound table.
// Each screen's subclass reacts to that screen's events, may veto effects (SFXControl) and
// restarts its music when the game resumes (ResumeAudio). Nothing plays while the game is paused.
class AudioComponent : public Talum::Component {
public:
    static const Talum::RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyAudio;

    AudioComponent();
    ~AudioComponent() override {}

    void OnEvent(Talum::Event* event) override { (void)event; }
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AudioComponent(); }
    // Enters the component in the audio manager.
    void OnFinalize() override;
    void OnRelease() override;
    // Stops the music it started and every sound effect.
    void OnDestroy() override;
    void OnUpdate(float seconds) override { (void)seconds; }
    uint32_t GetFamily() const override { return kFamily; }
    // 0 lets sound effect id play; any other value vetoes it and is what PlaySFX returns.
    virtual int SFXControl(int id) {
        (void)id;
        return 0;
    }
    // Called when the game resumes.
    virtual void ResumeAudio() {}

    // Registers music soundId and plays it looping while the engine's music switch is on.
    void PlayBGM(int soundId);
    void StopBGM();
    // Restarts sound effect soundId; SFXControl's veto is returned, else 0.
    int PlaySFX(int soundId, bool loop);
    // Registers the effect's file without playing it; its channel id.
    uint16_t AddSFX(int soundId);
    void StopSFX(uint16_t channel);
    // Volumes 0 to 100 of all effects and all music.
    void SetSFXVolumn(unsigned long volume);
    void SetBGMVolumn(unsigned long volume);
    unsigned long GetBGMVolumn() const;

    bool mSFXOn;
    bool mBGMOn;
    // Channels of the effects this component started.
    std::vector<uint16_t> mActiveSFX;
    // The engine's audio singleton when the component was made; not owned.
    ZoAudioManager* mAudioManager;
    // The music channel this component started, -1 when none.
    int32_t mCurrentBGM;

protected:
    // The pause flag of the game (the application listener's).
    static bool IsGamePaused();
};

}  // namespace VeyGame
