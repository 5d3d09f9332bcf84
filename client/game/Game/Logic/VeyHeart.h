#pragma once

#include <cstdint>

#include "AttributeRecords.h"

namespace VeyGame {

class Player;

// The player's hearts: the count, and a refill of one heart per interval counted from the last
// refill time the server reports, so that the client adds a heart when the server would grant it.
// Golden hearts (kept by the player) count against the same cap of five.
class VeyHeart {
public:
    static constexpr std::int32_t kCap = 5;

    explicit VeyHeart(const Player* owner = nullptr) : mOwner(owner) {}

    // Takes the server's count (held to 2^31 - 1) and last refill time; the countdown is left alone.
    void SetHeartInfo(const PkgCS::heartdata& data);
    // Catches up with server time now; the hearts plus golden hearts afterwards.
    std::int64_t ResetHeartInfo(std::uint64_t now);
    // Counts down by the frame time and adds a heart when the countdown runs out.
    void OnUpdate(float seconds);

    void SetInterval(std::int32_t seconds) { mInterval = seconds; }
    void SetActive(bool active) { mActive = active; }

    std::int32_t GetHeartNum() const { return mHearts; }
    float GetCountdown() const { return mCountdown; }
    std::int32_t GetInterval() const { return mInterval; }
    std::uint64_t GetLastRefill() const { return mLastRefill; }
    bool IsActive() const { return mActive; }

    void SetCountdown(float seconds) { mCountdown = seconds; }

    // The hearts plus the owner's golden hearts, summed in 64 bits: each is a 32-bit count.
    std::int64_t Total() const;

private:
    std::int32_t mHearts = kCap;
    float mCountdown = 300.0f;
    std::int32_t mInterval = 300;
    std::uint64_t mLastRefill = 0;
    bool mActive = false;
    const Player* mOwner;
};

}  // namespace VeyGame
