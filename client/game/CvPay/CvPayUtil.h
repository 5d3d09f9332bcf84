#pragma once

#include <cstdint>

namespace VeyGame {

// The bridge to the payment SDK. So far it counts the frames it polled.
class CvPayUtil {
public:
    // The bridge, made on first use.
    static CvPayUtil* GetIns();
    // Deletes the bridge; the next GetIns makes a new one.
    static void Release();

    // Polls the payment results once a frame, even while the game is halted.
    void Update(float seconds) {
        mLastUpdate = seconds;
        ++mUpdateCalls;
    }

    std::int32_t mUpdateCalls = 0;
    float mLastUpdate = 0.0f;

private:
    CvPayUtil() = default;
};

}  // namespace VeyGame
