#pragma once

#include <cstdint>
#include <vector>

class Zo2DSActorRef;
class ZoGUIWindow;

namespace VeyGame {

// What the log-in world shows until it has pages of its own: the GUI toolkit's sample page, a
// sample gem in the middle of the screen, the sample actor playing in the lower half, a line of
// text and a gem under every finger that is down. It keeps every touch the game was offered.
// Owned by the game object. Main thread only.
class SampleScene {
public:
    struct TouchCall {
        std::uint16_t type;
        std::uint32_t id;
        std::int16_t x;
        std::int16_t y;
        std::int16_t prevX;
        std::int16_t prevY;
    };

    // Layout of the sample page.
    static constexpr const char* kSamplePage = "UI/Layout/Sample/SamplePage.zoLayout";

    SampleScene() = default;
    SampleScene(const SampleScene&) = delete;
    SampleScene& operator=(const SampleScene&) = delete;
    ~SampleScene();

    // Opens the sample page on the GUI desktop and starts the sample actor (actor 0 of
    // Sprite/Actor/Gems.xml); what is missing is left out.
    void Open();
    // Releases the actor and closes the page.
    void Close();
    bool IsOpen() const { return mOpen; }

    // Advances the actor by game seconds.
    void Update(float seconds);
    // The gems and the actor, below the GUI.
    void Draw();
    // The line of text, above the GUI.
    void DrawAboveUI();
    // Keeps the touch and tracks the fingers that are down.
    void OnTouch(std::uint16_t type, std::uint32_t id, std::int16_t x, std::int16_t y, std::int16_t prevX,
                 std::int16_t prevY);

    // Every touch offered since the start, in order.
    std::vector<TouchCall> mTouches;
    // Frames drawn while open.
    std::uint32_t mFramesDrawn = 0;
    // The playing sample actor, owned; null while closed or when it cannot be bound.
    Zo2DSActorRef* mActor = nullptr;
    // The sample page, owned by the GUI desktop; null while closed or when it could not be opened.
    ZoGUIWindow* mSamplePage = nullptr;

private:
    struct Finger {
        std::uint32_t id;
        std::int16_t x;
        std::int16_t y;
    };
    void ReleaseActor();

    std::vector<Finger> mFingers;
    bool mOpen = false;
};

}  // namespace VeyGame
