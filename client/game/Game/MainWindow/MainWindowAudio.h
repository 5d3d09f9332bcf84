#pragma once

#include <cstddef>
#include <cstdint>

#include "AudioComponent.h"

namespace VeyGame {

// The lobby's sound, a second component of the "MainWindow" entity: the lobby music from the
// entity's finalisation on, and the lobby's effects for the game events that reach the entity,
// whoever posted them. Main thread only.
class MainWindowAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;
    // Sound numbers of the sound table: the lobby music and its holiday version.
    static constexpr int kMusicLobby = 1;
    static constexpr int kMusicHoliday = 6;
    // The match search loop.
    static constexpr int kEffectSearchLoop = 27;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new MainWindowAudio(); }
    // Volumes from the user settings, the lobby music, the lobby's effects preloaded.
    void OnFinalize() override;
    // Kind 10 only, by the lobby's sound table; other events are ignored.
    void OnEvent(Talum::Event* event) override;
    void ResumeAudio() override { PlaySceneMusic(*this); }

    // Shared with the other scenes that play the lobby music: the music and effect volumes of the
    // user settings, and a scene's music (the lobby's unless named; the holiday music in the holiday
    // window).
    static void ApplyUserVolumes(AudioComponent& audio);
    static void PlaySceneMusic(AudioComponent& audio, int music = kMusicLobby);
    // A game event that plays one effect once.
    struct EventSound {
        std::int32_t event;
        int sound;
    };
    // Plays the effect table gives event once; false when the table has no row for it.
    template <std::size_t N>
    static bool PlayTableSound(AudioComponent& audio, const EventSound (&table)[N], std::int32_t event) {
        for (const EventSound& row : table) {
            if (row.event == event) {
                audio.PlaySFX(row.sound, false);
                return true;
            }
        }
        return false;
    }
    // The one-effect events the lobby, level mode and the level result sound alike (buttons, hearts,
    // items, shop, pet pages); false for any other event.
    static bool PlayCommonSound(AudioComponent& audio, std::int32_t event);
    // The events the lobby and level mode sound alike: the user volumes (130), the match search
    // (391 to 397) and a pet born (409, 439, 440). False for any other event.
    static bool PlaySharedEventSound(AudioComponent& audio, const Talum::Event& event);

private:
    // Sound 34 + n for a pet born with n stars 1 to 9, else 34; then the gift sound.
    static void PlayPetBorn(AudioComponent& audio, std::int32_t stars);
};

}  // namespace VeyGame
