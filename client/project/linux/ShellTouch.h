#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <SDL.h>

// Phases of a platform touch, in the platform's order.
enum ShellTouchPhase : int32_t {
    kTouchBegan = 0,
    kTouchMoved = 1,
    kTouchStationary = 2,
    kTouchEnded = 3,
    kTouchCancelled = 4,
};

// One platform touch: its phase, the id it keeps for the life of one finger, and its location and
// previous location in view points.
struct ShellTouch {
    ShellTouchPhase phase;
    uint32_t id;
    float x;
    float y;
    float prevX;
    float prevY;
};

// Turns SDL mouse and finger events into touches. The mouse is one finger (id 1) while its left
// button is held; each SDL finger keeps one id while it is down. Positions are view points: the
// window shows the view scaled with its aspect kept and bars where the shapes differ, so a window
// position is taken back through that scale. A press or finger that comes down on a bar makes no
// touch; one that began on the picture follows the pointer even onto a bar.
class ShellTouchTranslator {
public:
    static constexpr uint32_t kMouseTouchId = 1;

    // viewWidth and viewHeight are the view's size in points.
    void SetViewSize(float viewWidth, float viewHeight);
    // The window's size in window units (mouse coordinates); until it is set, or when not positive,
    // the window is taken to be the view's size.
    void SetWindowSize(float windowWidth, float windowHeight);
    // The view point shown at a window position; false when the position lies on a bar.
    bool ToView(float windowX, float windowY, float* viewX, float* viewY) const;
    // Appends the touch event makes, if any, to out; true when it made one.
    bool Translate(const SDL_Event& event, std::vector<ShellTouch>* out);

private:
    uint32_t FingerId(SDL_FingerID finger, bool release);
    void WindowSize(float* width, float* height) const;

    float mViewWidth = 320.0f;
    float mViewHeight = 480.0f;
    float mWindowWidth = 0.0f;
    float mWindowHeight = 0.0f;
    bool mMouseDown = false;
    float mMouseX = 0.0f;
    float mMouseY = 0.0f;
    std::map<SDL_FingerID, uint32_t> mFingers;
    // Fingers that came down on a bar: ignored until lifted.
    std::set<SDL_FingerID> mBarFingers;
    uint32_t mNextFingerId = 2;
};
