#pragma once

#include "AudioComponent.h"

namespace VeyGame {

// The world introduction's sound: the lobby music (its holiday version in the holiday window) and
// three interface sounds.
class WorldIntruductionAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new WorldIntruductionAudio(); }
    // Volumes from the user settings, the music, sounds 5, 6 and 7 preloaded.
    void OnFinalize() override;
    // Kind 10 only: 296, 297 and 298 play sounds 5, 6 and 7 once.
    void OnEvent(Talum::Event* event) override;
    void ResumeAudio() override;
};

}  // namespace VeyGame
