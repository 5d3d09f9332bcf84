#pragma once

#include "AudioComponent.h"

namespace VeyGame {

// The weekly contest scene's sound ("WeekGame"): the contest's music from the scene's finalisation
// on (the holiday music in the holiday window) and four effects. Main thread only.
class WeekGameAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Sound numbers of the sound table: the contest's music is the lobby's.
    static constexpr int kMusicContest = 1;
    static constexpr int kMusicHoliday = 6;

    WeekGameAudio() = default;
    ~WeekGameAudio() override = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new WeekGameAudio(); }
    // Volumes from the user settings, the music, sounds 5, 6, 7 and 209 preloaded.
    void OnFinalize() override;
    // Kind 10 only: 296, 297 and 298 play 5, 6 and 7, 858 plays 209; other events nothing.
    void OnEvent(Talum::Event* event) override;
    void ResumeAudio() override;
};

}  // namespace VeyGame
