#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ZoObjectRef.h"
#include "ZoVector2.h"

// One touch record of a frame.
struct TouchInfo {
    static constexpr int16_t kDown = 0;
    static constexpr int16_t kMoved = 1;
    static constexpr int16_t kUp = 2;

    // kDown, kMoved or kUp; -1 in an empty result.
    int16_t type = -1;
    // The touch's point index; -1 in an empty result.
    int16_t pointIndex = -1;
    // In the coordinates the view reports.
    ZoVector2 position;
};

// Turns the view's raw touches into per-frame records with small stable point indices and a
// gesture state. No thresholds, no events: readers poll the state, the records and the finger
// distance between `Update` and `PostUpdate`. Main thread only.
class ZoTouchManager : public ZoObjectRef {
public:
    // Gesture states.
    static constexpr int16_t kOneDown = 0;    // one finger just went down, or is left of two
    static constexpr int16_t kTwoDown = 1;    // a second finger went down, or two are left of three
    static constexpr int16_t kThreeDown = 2;  // a third finger went down
    static constexpr int16_t kOneMove = 3;    // one finger moves or rests
    static constexpr int16_t kTwoMove = 4;    // two fingers move or rest
    static constexpr int16_t kThreeMove = 5;  // three fingers move or rest
    static constexpr int16_t kNone = 7;

    // Null outside ZoInput::Init .. ZoInput::ShutDown.
    static ZoTouchManager* sInstance;
    // Creates the singleton unless it exists.
    static void Init();
    // Deletes the singleton and clears sInstance.
    static void ShutDown();

    ZoTouchManager();

    // Queues a record of a touch as the view reports it; type is TouchInfo::kDown, kMoved or kUp.
    // touchId is the platform's identity of the touch, stable from its down to its up.
    void OnEvent(short type, unsigned long touchId, short x, short y);
    // Once a frame, before the input managers read the state; the argument is not used.
    void Update(float);
    // Once a frame, after the GUI; ends the frame and frees the indices of lifted fingers.
    void PostUpdate(float);

    // The latest record, this frame, of the n-th active touch in id order (n past the end means the
    // last one); type -1, index -1, position (0, 0) without one.
    TouchInfo GetTouchInfo(short n) const;
    // Distance in view coordinates between the records of the a-th and b-th active touches;
    // 0 when either has none.
    float GetFingersDistance(short a, short b) const;
    // Number of distinct point indices among this frame's records.
    int GetTouchCountInCurQueue() const;

    std::vector<TouchInfo> mCurQueue;
    std::vector<TouchInfo> mPrevQueue;
    int16_t mGestureState;
    int16_t mPrevGestureState;
    int16_t mFirstPoint;
    int16_t mSecondPoint;
    int16_t mThirdPoint;
    int16_t mLastPoint;
    uint16_t mActiveCount;
    // Low 32 bits of the millisecond clock at the last Update.
    uint32_t mNow;
    // When the last one-, two- and three-finger gesture started (milliseconds, clock's low bits).
    uint32_t mDownTime[3];
    // Touch id to point index. The key holds a full pointer-sized id on 64-bit platforms.
    std::map<unsigned long, int16_t> mIdMap;

private:
    // Repeats the last record of every finger that reported nothing this frame as a move.
    void ExtendTouchInfoQueue();
    void UpdateOneFinger();
    void UpdateTwoFingers();
    void UpdateThreeFingers();
};
