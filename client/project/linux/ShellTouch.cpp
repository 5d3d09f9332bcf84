#include "ShellTouch.h"

void ShellTouchTranslator::SetViewSize(float viewWidth, float viewHeight) {
    mViewWidth = viewWidth;
    mViewHeight = viewHeight;
}

uint32_t ShellTouchTranslator::FingerId(SDL_FingerID finger, bool release) {
    auto found = mFingers.find(finger);
    uint32_t id = 0;
    if (found == mFingers.end()) {
        // Ids are never handed out twice, as a finger's touch object is new for every touch.
        id = mNextFingerId++;
        if (mNextFingerId == 0) mNextFingerId = 2;
        if (!release) mFingers[finger] = id;
    } else {
        id = found->second;
        if (release) mFingers.erase(found);
    }
    return id;
}

bool ShellTouchTranslator::Translate(const SDL_Event& event, std::vector<ShellTouch>* out) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; their mouse echo would count them twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down == mMouseDown) return false;
        const float x = float(event.button.x);
        const float y = float(event.button.y);
        const float prevX = down ? x : mMouseX;
        const float prevY = down ? y : mMouseY;
        mMouseDown = down;
        mMouseX = x;
        mMouseY = y;
        out->push_back({down ? kTouchBegan : kTouchEnded, kMouseTouchId, x, y, prevX, prevY});
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mMouseDown) return false;
        const float x = float(event.motion.x);
        const float y = float(event.motion.y);
        out->push_back({kTouchMoved, kMouseTouchId, x, y, mMouseX, mMouseY});
        mMouseX = x;
        mMouseY = y;
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        const float x = f.x * mViewWidth;
        const float y = f.y * mViewHeight;
        const float prevX = (f.x - f.dx) * mViewWidth;
        const float prevY = (f.y - f.dy) * mViewHeight;
        if (event.type == SDL_FINGERDOWN) {
            out->push_back({kTouchBegan, FingerId(f.fingerId, false), x, y, x, y});
        } else if (event.type == SDL_FINGERMOTION) {
            // A finger that moved in no direction is a stationary touch.
            const ShellTouchPhase phase = (f.dx == 0.0f && f.dy == 0.0f) ? kTouchStationary : kTouchMoved;
            out->push_back({phase, FingerId(f.fingerId, false), x, y, prevX, prevY});
        } else {
            out->push_back({kTouchEnded, FingerId(f.fingerId, true), x, y, prevX, prevY});
        }
        return true;
    }
    default:
        return false;
    }
}
