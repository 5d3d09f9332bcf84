#pragma once

#include "AudioComponent.h"

namespace VeyGame {

// The log-in scene's sound: the log-in music (its holiday version during a holiday) once the
// log-in continues after logo and update check, the click of the page's buttons and the effects
// other parts of the scene ask for.
class LoginAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Sound numbers of the sound table.
    static constexpr int kMusicLogin = 1;
    static constexpr int kMusicHoliday = 6;
    static constexpr int kEffectClick = 7;
    static constexpr int kEffectLogo = 1;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new LoginAudio(); }
    // Registers with the audio manager, takes the volumes of the user settings and preloads the
    // click and the logo effect.
    void OnFinalize() override;
    // Kind 10 only: 122 the music, 123 the effect numbered by the event's integer, 298 the click.
    void OnEvent(Talum::Event* event) override;
    void ResumeAudio() override { PlayMusic(); }

private:
    void PlayMusic();
};

}  // namespace VeyGame
