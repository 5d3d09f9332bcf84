#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "App/AppListener.h"
#include "Core/Singleton.h"
#include "SampleScene.h"
#include "WorldLoader.h"

namespace VeyGame {

// The game's application object and the framework's listener: it makes the game's managers in a
// fixed order, registers the component prototypes, and through the framework's hooks runs the
// timers, staged loads, socket pump and request hub, sprite visuals, world switches, audio and
// GUI desktop each frame. Owns the world loader. Main thread only.
class Game : public Talum::Singleton<Game>, public Talum::AppListener {
public:
    Game();
    // Releases the world loader, the network sessions, the platform bridge and the level data.
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void OnCreateManagers() override;
    void OnReleaseManagers() override;
    void OnInitialize() override;
    void OnRegisterComponentPrototype() override;
    void BeforeUpdateInput(float seconds) override;
    void BeforeUpdateAI(float seconds) override;
    void AfterUpdateAI(float seconds) override;
    void BeforeUpdatePhys(float step) override;
    void AfterUpdateDisplay(float seconds) override;
    void AfterUpdateHUD(float seconds) override;
    void AfterDisplay() override;
    void DisplayAboveUI() override;
    void AfterHUD() override;
    // Offers the touch to the GUI and the gesture manager; true (the framework does not see it)
    // while a control other than the desktop holds the focus or a modal window is open.
    bool BeforeProcessInput(std::uint16_t type, std::uint32_t id, std::int16_t x, std::int16_t y, std::int16_t prevX,
                            std::int16_t prevY) override;

    // One prototype of every built game component class, in the fixed order.
    void RegistComponentPrototype();

    // Set / clear the pause flag; pausing stops music and sound effects unless the round is paused.
    void Pause();
    void Resume();
    // Pause / resume music (when switched on) and sound effects for the timed round's pause.
    void GamePause();
    void GameResume();
    void TimePause();
    void TimeResume();
    // The combo timer runs out at once.
    void SetComboTime();
    // Reads the version texts from "Version/iosVersion.txt" and the bundle version.
    void LoadVersion();
    // Reads the installed resource version from "resourceVersion" (update folder first).
    void LoadUpateVersion();
    void SetDebugInfo(const std::string&) {}
    void SetChooseServer(const std::string&) {}

    WorldLoader* GetWorldLoader() const { return mWorldLoader.get(); }
    bool IsRoundPaused() const { return mRoundPaused; }
    void SetRoundPaused(bool paused) { mRoundPaused = paused; }
    // The stand-alone flag: nothing sets it yet; the server list clears it when it starts a log-in
    // or the offline start, and the lobby reads it.
    std::uint8_t mStandAlone = 0;
    std::int64_t GetPausedAt() const { return mPausedAt; }
    const std::string& GetVersion() const { return mVersion; }
    const std::string& GetUpdateVersion() const { return mUpdateVersion; }
    std::int32_t GetScreenLogLine() const { return mScreenLogLine; }
    void SetScreenLogLine(std::int32_t line) { mScreenLogLine = line; }
    SampleScene& GetSampleScene() { return mSampleScene; }

private:
    void UpdateScreenLog(float seconds);

    std::unique_ptr<WorldLoader> mWorldLoader;
    bool mRoundPaused;
    std::int64_t mPausedAt;
    std::string mVersion;
    std::string mUpdateVersion;
    std::int32_t mScreenLogLine;
    SampleScene mSampleScene;
};

}  // namespace VeyGame
