#pragma once

#include <cstdint>

#include "AudioComponent.h"

namespace VeyGame {

// Level mode's sound, the audio component of the "PuzzleWindow" scene: its music from the scene's
// finalisation on (the holiday music in the holiday window) and its effects for the game events
// that reach the entity, whoever posted them. Main thread only.
class PuzzleWindowAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Sound numbers of the sound table: level mode's music and the holiday music.
    static constexpr int kMusicLevelMode = 3;
    static constexpr int kMusicHoliday = 6;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleWindowAudio(); }
    // The music, then the level-mode effects preloaded.
    void OnFinalize() override;
    // Kind 10 only, by level mode's sound table; other events are ignored.
    void OnEvent(Talum::Event* event) override;
    // Plays the scene's music again.
    void ResumeAudio() override;

private:
    void PlayMusic();
};

}  // namespace VeyGame
