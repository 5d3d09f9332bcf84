#pragma once

#include <cstdint>
#include <string>

#include "LoadType.h"

namespace VeyGame {

// What the feature libraries ask of the game object above them: its world loader (switching worlds
// and the reason a world is entered for), its pause and version texts, and its resource manager.
// The game object implements it and registers it when it is made, so that no feature links the
// app; with none registered (no game object) a feature does nothing, as it did without one. Main
// thread only.
class WorldHooks {
public:
    virtual ~WorldHooks() = default;

    // Requests a switch to the world of that type, screened behind the loading cover or at once.
    virtual void Load(std::int32_t type, bool screened) = 0;
    // The level map; a fast-forwarding level replay goes back to normal speed first.
    virtual void EnterPuzzle() = 0;
    void EnterMain() { Load(LOAD_MAINWINDOW, true); }
    void EnterGame() { Load(LOAD_GAME, true); }
    void EnterAccountsMenu() { Load(LOAD_ACCOUNTS, true); }
    void EnterPuzzleGame() { Load(LOAD_PUZZLEGAME, true); }
    void EnterWeekGame() { Load(LOAD_WEEKGAME, true); }
    // The world entered last (LOAD_NONE before the first).
    virtual std::int32_t CurrentType() const = 0;
    // Set by the caller of a switch for the new world's components.
    virtual std::int32_t EntryReason() const = 0;
    virtual void SetEntryReason(std::int32_t reason) = 0;
    // Whether the weekly contest goes back to the level map (1) or the lobby (0).
    virtual std::int32_t BackToLevelMap() const = 0;
    virtual void SetBackToLevelMap(std::int32_t value) = 0;

    // The stand-alone flag the lobby reads; the server list clears it.
    virtual bool StandAlone() const = 0;
    virtual void ClearStandAlone() = 0;
    // The timed round's pause: music and sound stop or go on, and the pause flag with them.
    virtual bool IsPaused() const = 0;
    virtual void PauseRound() = 0;
    virtual void ResumeRound() = 0;
    // Music and sound effects stop or go on for a replay's halt.
    virtual void TimePause() = 0;
    virtual void TimeResume() = 0;

    // The game's version text and the installed resource version.
    virtual std::string Version() const = 0;
    virtual std::string UpdateVersion() const = 0;
    // Reads the installed resource version again after an update.
    virtual void LoadUpdateVersion() = 0;
    virtual void SetChooseServer(const std::string& server) = 0;

    // The resource manager: the staged loads of the log-in and of an update, and the textures a
    // large page unloads while it shows (at most budgetBytes stay) and reloads after.
    virtual void ProcessLoginLoad() = 0;
    virtual void ProcessUpdateLoad(bool all) = 0;
    virtual void UnloadTextures(std::int32_t budgetBytes) = 0;
    virtual void ReloadTextures() = 0;
    // The frame clock's reading now (ms).
    virtual std::int64_t FrameNow() const = 0;

    // The registered hooks (not owned), or null for none.
    static void Register(WorldHooks* hooks);
    static WorldHooks* Get();
};

}  // namespace VeyGame
