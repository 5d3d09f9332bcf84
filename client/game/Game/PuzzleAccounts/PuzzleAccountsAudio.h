#pragma once

#include "AudioComponent.h"

namespace VeyGame {

// The level result scene's sound ("PuzzleAccounts"): the result's effects for the game events that
// reach the entity (the score roll, the stars, the buttons, the match search, a pet born) and its
// music when the game resumes or a page asks for it; the scene itself starts no music. Main thread.
class PuzzleAccountsAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Sound numbers of the sound table: the result's music and the holiday music.
    static constexpr int kMusicResult = 3;
    static constexpr int kMusicHoliday = 6;
    // The score roll's loop (events 303 and 304).
    static constexpr int kEffectScoreRoll = 15;

    PuzzleAccountsAudio() = default;
    ~PuzzleAccountsAudio() override = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleAccountsAudio(); }
    // Volumes from the user settings and the result's effects preloaded; no music.
    void OnFinalize() override;
    // Kind 10 only, by the result's sound table; other events are ignored.
    void OnEvent(Talum::Event* event) override;
    // The result's music (the holiday music in the holiday window).
    void ResumeAudio() override;
};

}  // namespace VeyGame
