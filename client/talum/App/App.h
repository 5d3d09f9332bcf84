#pragma once

#include <cstdint>

#include "Core/Singleton.h"

namespace Talum {

class AppListener;

// The framework's application: it creates the managers, loads the entity templates, registers the
// built-in component prototypes, and runs each frame's update, display and each touch in a fixed
// order around the listener's hooks. Main thread only.
class App : public Singleton<App> {
public:
    // Path of the entity templates; the JSON twin is this path + ".json".
    static constexpr const char* kTemplatePath = "Entity/EntityTemplate.xml";
    // Steps beyond this many in one frame are dropped; the shell hands over clamped frame times,
    // so only a caller passing absurd times reaches it.
    static constexpr uint32_t kMaxPhysicsSteps = 1u << 20;
    // Touch types of ProcessInput.
    static constexpr uint16_t kTouchDown = 0;
    static constexpr uint16_t kTouchMove = 1;
    static constexpr uint16_t kTouchUp = 2;

    App();
    // Runs Destroy.
    ~App() override;

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // listener (not owned) must outlive the application; physicsStep in seconds must be above 0;
    // useJson picks the JSON twin of the templates. False, and nothing done, for a null listener
    // or a step that is not above 0.
    bool Initialize(AppListener* listener, bool useJson, float physicsStep);
    void CreateManagers();
    void DoInit();
    void RegisterComponentPrototypes();
    // Deletes the managers, entity manager first; absent ones are skipped.
    void ReleaseManagers();

    // One frame of logic; answers the listener's IsAppEnd. Nothing before Initialize.
    bool Update(float seconds);
    // One frame of drawing hooks.
    void Display();
    // One touch in game points, offered to the listener first.
    void ProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY);
    // The touch to the interaction manager: type 0 down, 1 move, 2 up; others are ignored.
    void DoProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY);
    // The shut-down; the listener hears OnDestroy first and OnReleaseManagers last. Runs once.
    void Destroy();

    AppListener* GetListener() const { return mListener; }
    // Simulated time not yet stepped, below one step after every Update.
    float GetPhysicsAccumulator() const { return mPhysicsAccumulator; }
    float GetPhysicsStep() const { return mPhysicsStep; }

private:
    bool IsPaused() const;
    // Moves the frame time into the accumulator and takes the whole steps out of it.
    uint32_t TakePhysicsSteps(float seconds);

    AppListener* mListener;
    float mPhysicsAccumulator;
    float mPhysicsStep;
};

}  // namespace Talum
