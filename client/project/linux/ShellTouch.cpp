/*
 * Maps SDL's window positions back to view points and gives each press or finger an id that lasts
 * until it is lifted. Translate is the way in: it filters events, converts positions through
 * ToView and takes finger ids from FingerId. State carried between events decides what later ones
 * mean: whether the mouse is down, its last position, the ids of fingers that are down and the
 * fingers being ignored.
 */
#include "ShellTouch.h"

#include "ShellWindowScale.h"

void ShellTouchTranslator::SetViewSize(float viewWidth, float viewHeight) {
    mViewWidth = viewWidth;
    mViewHeight = viewHeight;
}

void ShellTouchTranslator::SetWindowSize(float windowWidth, float windowHeight) {
    mWindowWidth = windowWidth;
    mWindowHeight = windowHeight;
}

void ShellTouchTranslator::WindowSize(float* width, float* height) const {
    // Both sizes must be positive, so a window width is never paired with a view height.
    const bool sized = mWindowWidth > 0.0f && mWindowHeight > 0.0f;
    *width = sized ? mWindowWidth : mViewWidth;
    *height = sized ? mWindowHeight : mViewHeight;
}

// Undoes the picture's offset, then its scale: for a 320 point view shown 640 wide from x 80,
// window x 400 gives (400 - 80) * 320 / 640 = 160. On a bar the result lies outside the view, x 40
// giving -20, and is still written.
bool ShellTouchTranslator::ToView(float windowX, float windowY, float* viewX, float* viewY) const {
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    WindowSize(&windowWidth, &windowHeight);
    const ShellPictureRect picture = ShellFitPicture(windowWidth, windowHeight, mViewWidth, mViewHeight);
    // Written as a negation so that a NaN size also lands here; it keeps the divisions below from
    // a zero size.
    if (!(picture.width > 0.0f && picture.height > 0.0f)) {
        *viewX = windowX;
        *viewY = windowY;
        return true;
    }
    *viewX = (windowX - picture.x) * mViewWidth / picture.width;
    *viewY = (windowY - picture.y) * mViewHeight / picture.height;
    return picture.Contains(windowX, windowY);
}

// A finger not seen before gets a new id even on motion or release. On release that id is not
// stored, since no later event would erase it.
uint32_t ShellTouchTranslator::FingerId(SDL_FingerID finger, bool release) {
    auto found = mFingers.find(finger);
    uint32_t id = 0;
    if (found == mFingers.end()) {
        // Ids are never handed out twice, as a finger's touch object is new for every touch.
        id = mNextFingerId++;
        // After the counter wraps, counting starts again at 2, past 0 and the mouse's id 1.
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
            // Drops a second press and a release without a press, including the release of a press
            // that was refused on a bar.
            if (down == mMouseDown) return false;
            float x = 0.0f;
            float y = 0.0f;
            // ToView stands first because it fills x and y for a release too; only a press is
            // refused on a bar.
            if (!ToView(float(event.button.x), float(event.button.y), &x, &y) && down) return false;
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
            float x = 0.0f;
            float y = 0.0f;
            // The result is ignored on purpose: a drag that leaves the picture goes on.
            ToView(float(event.motion.x), float(event.motion.y), &x, &y);
            out->push_back({kTouchMoved, kMouseTouchId, x, y, mMouseX, mMouseY});
            mMouseX = x;
            mMouseY = y;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // A finger's position is a fraction of the window.
            float windowWidth = 0.0f;
            float windowHeight = 0.0f;
            WindowSize(&windowWidth, &windowHeight);
            float x = 0.0f;
            float y = 0.0f;
            float prevX = 0.0f;
            float prevY = 0.0f;
            const bool onPicture = ToView(f.x * windowWidth, f.y * windowHeight, &x, &y);
            // SDL gives the change since the last event, so the previous position needs no store
            // per finger.
            ToView((f.x - f.dx) * windowWidth, (f.y - f.dy) * windowHeight, &prevX, &prevY);
            if (event.type == SDL_FINGERDOWN && !onPicture) {
                mBarFingers.insert(f.fingerId);
                return false;
            }
            // The mark goes when the finger lifts, so a later touch with the same SDL id can start
            // on the picture.
            if (mBarFingers.count(f.fingerId) != 0) {
                if (event.type == SDL_FINGERUP) mBarFingers.erase(f.fingerId);
                return false;
            }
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
