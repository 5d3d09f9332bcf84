#pragma once

#include <cstdint>

namespace VeyGame {

// The bridge to the platform SDK. So far it counts the calls the game's frame makes into it.
class CvPlatformUtil {
public:
    // The bridge, made on first use.
    static CvPlatformUtil* GetIns();
    // Deletes the bridge; the next GetIns makes a new one.
    static void Release();

    // Starts the SDK at the end of start-up.
    void InitPlatform() { ++mInitCalls; }
    // Polls the SDK's results once a frame, even while the game is halted.
    void Update(float seconds) {
        mLastUpdate = seconds;
        ++mUpdateCalls;
    }
    // The application came back to the foreground.
    void GameResume() { ++mResumeCalls; }
    // The platform the game is logged in with; 0 when none.
    std::int32_t GetLoginPlatform() const { return mLoginPlatform; }

    std::int32_t mInitCalls = 0;
    std::int32_t mUpdateCalls = 0;
    std::int32_t mResumeCalls = 0;
    float mLastUpdate = 0.0f;
    std::int32_t mLoginPlatform = 0;

private:
    CvPlatformUtil() = default;
};

}  // namespace VeyGame
