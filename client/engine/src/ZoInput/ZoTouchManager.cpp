/*
 * Collects touch events between frames and derives one gesture state per frame from them. OnEvent
 * gives a touch a small index and queues a record; Update fills in fingers that were silent,
 * counts the active ids and hands the queue to the handler for that count; PostUpdate keeps the
 * queue for the next frame and frees the ids of lifted fingers. The calls have to come in that
 * order, because a lifting finger must still be counted in the frame that reports its up.
 */
#include "ZoTouchManager.h"

#include <cstddef>
#include <set>

#include "ubxTimer.h"

ZoTouchManager* ZoTouchManager::sInstance = nullptr;

void ZoTouchManager::Init() {
    if (!sInstance) {
        sInstance = new ZoTouchManager();
    }
}

void ZoTouchManager::ShutDown() {
    ZoDeleteThis(sInstance);
    // Clearing the pointer lets a later Init create a fresh manager.
    sInstance = nullptr;
}

// -1 marks an empty point slot, since 0 is a valid point index.
ZoTouchManager::ZoTouchManager()
    : mGestureState(kNone),
      mPrevGestureState(kNone),
      mFirstPoint(-1),
      mSecondPoint(-1),
      mThirdPoint(-1),
      mLastPoint(-1),
      mActiveCount(0),
      mNow(0),
      mDownTime{0, 0, 0} {}

// The index is assigned at the first event of an unknown id, whatever its type, so that every
// queued index has an entry in mIdMap until PostUpdate.
void ZoTouchManager::OnEvent(short type, unsigned long touchId, short x, short y) {
    TouchInfo info;
    info.type = type;
    info.position = ZoVector2(static_cast<float>(x), static_cast<float>(y));
    auto it = mIdMap.find(touchId);
    if (it != mIdMap.end()) {
        info.pointIndex = it->second;
    } else {
        // The lowest index no active touch holds, so indices stay small and are reused.
        std::set<int16_t> used;
        // With indices 0 and 2 in use, the search below stops at 1.
        for (const auto& entry : mIdMap) used.insert(entry.second);
        int16_t index = 0;
        while (used.count(index)) ++index;
        mIdMap.emplace(touchId, index);
        info.pointIndex = index;
    }
    mCurQueue.push_back(info);
}

void ZoTouchManager::Update(float) {
    mPrevGestureState = mGestureState;
    mNow = static_cast<uint32_t>(ubxTimerGetUST());
    // Must run before the handlers: they read only the queue, and a resting finger would otherwise
    // be missing from it.
    ExtendTouchInfoQueue();
    // Includes fingers whose up is in this frame, so the lift of one of two fingers is handled by
    // UpdateTwoFingers.
    mActiveCount = static_cast<uint16_t>(mIdMap.size());
    switch (mActiveCount) {
        case 0:
            mGestureState = kNone;
            mCurQueue.clear();
            // Drops the final up record, which PostUpdate copied here after the last finger
            // lifted.
            mPrevQueue.clear();
            mIdMap.clear();
            break;
        case 1:
            UpdateOneFinger();
            break;
        case 2:
            UpdateTwoFingers();
            break;
        case 3:
            UpdateThreeFingers();
            break;
        default:
            break;  // four or more fingers make no gesture: the state stays
    }
}

void ZoTouchManager::PostUpdate(float) {
    // The copy includes the repeated records added by ExtendTouchInfoQueue, so a finger that rests
    // for many frames keeps handing its position on.
    mPrevQueue = mCurQueue;
    for (const TouchInfo& info : mCurQueue) {
        if (info.type != TouchInfo::kUp) continue;
        for (auto it = mIdMap.begin(); it != mIdMap.end(); ++it) {
            if (it->second == info.pointIndex) {
                // The erase invalidates the iterator, so the loop has to end here.
                mIdMap.erase(it);
                break;
            }
        }
    }
    mCurQueue.clear();
}

void ZoTouchManager::ExtendTouchInfoQueue() {
    // Queued indices all come from mIdMap, so equal counts mean that no finger was silent.
    if (static_cast<size_t>(GetTouchCountInCurQueue()) >= mIdMap.size()) return;
    for (const auto& entry : mIdMap) {
        int16_t index = entry.second;
        bool reported = false;
        for (const TouchInfo& info : mCurQueue) {
            if (info.pointIndex == index) {
                reported = true;
                break;
            }
        }
        if (reported) continue;
        // Searched from the back to get the finger's newest record of the last frame.
        for (auto it = mPrevQueue.rbegin(); it != mPrevQueue.rend(); ++it) {
            if (it->pointIndex == index) {
                TouchInfo held = *it;
                // Turns a repeated down into a move, so a tap gives kOneDown for one frame and
                // kOneMove while the finger rests.
                held.type = TouchInfo::kMoved;
                mCurQueue.push_back(held);
                break;
            }
        }
    }
}

// The first down or up in queue order settles the state and ends the scan. A down leaves
// mFirstPoint alone; the slot is filled by the moves of later frames.
void ZoTouchManager::UpdateOneFinger() {
    for (const TouchInfo& info : mCurQueue) {
        int16_t p = info.pointIndex;
        mLastPoint = p;
        if (info.type == TouchInfo::kMoved) {
            if (mFirstPoint == -1) mFirstPoint = p;
            mGestureState = kOneMove;
        } else if (info.type == TouchInfo::kUp) {
            mFirstPoint = -1;
            mGestureState = kNone;
            return;
        } else if (info.type == TouchInfo::kDown) {
            mDownTime[0] = mNow;
            mGestureState = kOneDown;
            return;
        }
    }
}

// Slots are filled by moves in queue order, and a down returns before later records are looked at.
// After two downs in one frame, the next frame's repeated moves therefore set the slots to 0 and 1
// and the state to kTwoMove.
void ZoTouchManager::UpdateTwoFingers() {
    for (const TouchInfo& info : mCurQueue) {
        int16_t p = info.pointIndex;
        mLastPoint = p;
        if (info.type == TouchInfo::kMoved) {
            if (mFirstPoint == -1) {
                mFirstPoint = p;
            } else if (p != mFirstPoint && mSecondPoint == -1) {
                mSecondPoint = p;
            }
            if (mFirstPoint != -1 && mSecondPoint != -1) mGestureState = kTwoMove;
        } else if (info.type == TouchInfo::kUp) {
            if (mFirstPoint == -1) continue;
            if (mSecondPoint == -1) {
                mGestureState = kNone;
                mFirstPoint = -1;
            } else {
                mGestureState = kOneDown;
                // The remaining finger moves into the first slot: with points 0 and 1, lifting 0
                // leaves 1 and -1.
                if (p == mFirstPoint) mFirstPoint = mSecondPoint;
                mSecondPoint = -1;
            }
        } else if (info.type == TouchInfo::kDown) {
            mDownTime[1] = mNow;
            mGestureState = kTwoDown;
            return;
        }
    }
}

// Works as UpdateTwoFingers does, with a third slot. Lifting a finger closes the gap, so the
// filled slots stay at the front.
void ZoTouchManager::UpdateThreeFingers() {
    for (const TouchInfo& info : mCurQueue) {
        int16_t p = info.pointIndex;
        mLastPoint = p;
        if (info.type == TouchInfo::kMoved) {
            if (mFirstPoint == -1) {
                mFirstPoint = p;
            } else if (mSecondPoint == -1) {
                if (p != mFirstPoint) mSecondPoint = p;
            } else if (mThirdPoint == -1) {
                if (p != mFirstPoint && p != mSecondPoint) mThirdPoint = p;
            }
            if (mFirstPoint != -1 && mSecondPoint != -1 && mThirdPoint != -1) mGestureState = kThreeMove;
        } else if (info.type == TouchInfo::kUp) {
            if (mFirstPoint == -1) continue;
            if (mSecondPoint == -1) {
                mGestureState = kNone;
                mFirstPoint = -1;
            } else if (mThirdPoint != -1) {
                // Reuses the down state for the two fingers left, but mDownTime stays as it was
                // because no finger went down.
                mGestureState = kTwoDown;
                if (p == mFirstPoint) {
                    // Points 0, 1, 2 become 2, 1 when 0 lifts, and 0, 2 when 1 lifts; lifting 2
                    // just empties the third slot.
                    mFirstPoint = mThirdPoint;
                } else if (p == mSecondPoint) {
                    mSecondPoint = mThirdPoint;
                }
                mThirdPoint = -1;
            } else {
                mGestureState = kOneDown;
                if (p == mFirstPoint) mFirstPoint = mSecondPoint;
                mSecondPoint = -1;
            }
        } else if (info.type == TouchInfo::kDown) {
            mDownTime[2] = mNow;
            mGestureState = kThreeDown;
            return;
        }
    }
}

TouchInfo ZoTouchManager::GetTouchInfo(short n) const {
    TouchInfo result;
    result.position = ZoVector2(0.0f, 0.0f);
    if (mIdMap.empty() || n < 0) return result;
    int16_t index = -1;
    short i = 0;
    for (const auto& entry : mIdMap) {
        index = entry.second;  // past the end, the last entry's index remains
        if (i == n) break;
        ++i;
    }
    // A finger can report several times in a frame; the last record is the current one.
    for (auto it = mCurQueue.rbegin(); it != mCurQueue.rend(); ++it) {
        if (it->pointIndex == index) return *it;
    }
    return result;
}

// With a single active touch, both numbers can resolve to the same record, which gives 0.
float ZoTouchManager::GetFingersDistance(short a, short b) const {
    TouchInfo first = GetTouchInfo(a);
    TouchInfo second = GetTouchInfo(b);
    if (first.pointIndex == -1 || second.pointIndex == -1) return 0.0f;
    return (first.position - second.position).Length();
}

int ZoTouchManager::GetTouchCountInCurQueue() const {
    // A set, because several records of one finger count once.
    std::set<int16_t> indices;
    for (const TouchInfo& info : mCurQueue) indices.insert(info.pointIndex);
    return static_cast<int>(indices.size());
}
