#pragma once

#include "AudioComponent.h"

namespace VeyGame {

// The timed round's result scene's sound ("Accounts"): the effects of the score page, the level-up,
// rank-up and medal pages, the share panels, the PvP result's stages and the monster map's steps,
// for the game events that reach the entity. It starts no music. Main thread only.
class AccountsAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // The score roll's loop (events 303 and 304) and the PvP search's loop (395, stopped by 392 to 394).
    static constexpr int kEffectScoreRoll = 15;
    static constexpr int kEffectSearchLoop = 27;
    // The monster map's steps: 184 + n for n 1 to 10, else this one.
    static constexpr int kEffectMapStepBase = 184;
    static constexpr int kEffectMapStepOther = 194;

    AccountsAudio() = default;
    ~AccountsAudio() override = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AccountsAudio(); }
    // Volumes from the user settings and the scene's effects preloaded.
    void OnFinalize() override;
    // Kind 10 only; other events are ignored.
    void OnEvent(Talum::Event* event) override;
    // The scene has no music to come back to.
    void ResumeAudio() override {}
};

}  // namespace VeyGame
