#pragma once

#include <cstdint>
#include <vector>

#include "App/AppListener.h"

class Zo2DSActorRef;
class ZoGUIWindow;

// Stands in for the game until its foundation exists: draws a sample gem, the sample actor playing
// in the lower half of the screen and a line of text each frame, a gem under every finger that is
// down, and remembers the touches it was offered. Like the game's listener, it offers every touch to the touch manager and runs the manager's update before
// the input and its post-update after the HUD.
class ShellGame : public Talum::AppListener {
public:
    struct TouchCall {
        uint16_t type;
        uint32_t id;
        int16_t x;
        int16_t y;
        int16_t prevX;
        int16_t prevY;
    };

    ShellGame() = default;
    ShellGame(const ShellGame&) = delete;
    ShellGame& operator=(const ShellGame&) = delete;
    // Releases the actor if OnDestroy did not.
    ~ShellGame() override;

    // Sets the pause flag and stops all music and sound effects.
    void Pause();
    void Resume();
    void TimePause();

    // Binds the sample actor (actor 0 of Sprite/Actor/Gems.xml) and starts it playing; no actor
    // when the actor library or the file is missing. Opens the sample page on the GUI desktop.
    void OnInitialize() override;
    // Releases the actor; runs while the sprite library still exists.
    void OnDestroy() override;
    void BeforeUpdateInput(float seconds) override;
    // Advances the actor by seconds of the game's clock unless the game is paused.
    void AfterUpdateDisplay(float seconds) override;
    // Post-updates the touch manager; unless paused, refills the music and effect channels.
    void AfterUpdateHUD(float seconds) override;
    void AfterDisplay() override;
    void AfterHUD() override;
    // Offers the touch to the GUI first: true (taken) while a control other than the desktop has
    // the focus or a modal window is open.
    bool BeforeProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX,
                            int16_t prevY) override;

    // Every touch offered since the start, in order.
    std::vector<TouchCall> mTouches;
    // Clock reading (ms) when the game was last paused.
    int64_t mPausedAt = 0;
    // Frames drawn.
    uint32_t mFramesDrawn = 0;
    // The playing sample actor, owned; null before OnInitialize, after OnDestroy or when it
    // cannot be bound.
    Zo2DSActorRef* mActor = nullptr;
    // The sample page, owned by the GUI desktop; null when it could not be opened.
    ZoGUIWindow* mSamplePage = nullptr;
    // Layout of the sample page.
    static constexpr const char* kSamplePage = "UI/Layout/Sample/SamplePage.zoLayout";

private:
    struct Finger {
        uint32_t id;
        int16_t x;
        int16_t y;
    };
    std::vector<Finger> mFingers;
};
