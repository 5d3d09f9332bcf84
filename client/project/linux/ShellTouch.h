#pragma once

#include <cstdint>
#include <map>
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
// button is held; each SDL finger keeps one id while it is down. Positions are view points:
// window coordinates for the mouse, and the finger's normalised position times the view size.
class ShellTouchTranslator {
public:
    static constexpr uint32_t kMouseTouchId = 1;

    // viewWidth and viewHeight are the view's size in points.
    void SetViewSize(float viewWidth, float viewHeight);
    // Appends the touch event makes, if any, to out; true when it made one.
    bool Translate(const SDL_Event& event, std::vector<ShellTouch>* out);

private:
    uint32_t FingerId(SDL_FingerID finger, bool release);

    float mViewWidth = 320.0f;
    float mViewHeight = 480.0f;
    bool mMouseDown = false;
    float mMouseX = 0.0f;
    float mMouseY = 0.0f;
    std::map<SDL_FingerID, uint32_t> mFingers;
    uint32_t mNextFingerId = 2;
};
